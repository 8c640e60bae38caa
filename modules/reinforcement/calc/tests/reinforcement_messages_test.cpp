// Every message the notch, support and beam joint calculations can raise has a text in the message
// table and in all four languages of the text table.
#include "engineering/timber/design_types.h"
#include "model/message_list.h"
#include "modules/calc/calc_messages.h"
#include "modules/reinforcement/calc/reinforcement_messages.h"
#include "testsupport/test_data.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace modules::reinforcement {
namespace {

TEST(ReinforcementMessages, EveryMessageHasATextInEveryLanguage)
{
    std::vector<std::int32_t> ids = {msgVorbohren,
                                     msgHoeheHaupttraeger,
                                     msgHoeheNebentraeger,
                                     msgEinbindetiefeKopf,
                                     msgEinbindetiefeSpitze,
                                     msgBreiteNebentraeger,
                                     msgBreiteHaupttraeger,
                                     msgAbstandHirnholzNT,
                                     msgAbstandSeitenholzHT,
                                     msgZuLang,
                                     msgHoeheTraeger,
                                     msgVerankerungslaenge,
                                     msgResthoehe,
                                     msgAbstandAuflager,
                                     msgEinbindetiefeOben,
                                     msgEinbindetiefeUnten,
                                     msgBreiteTraeger,
                                     msgKeineVerstaerkung,
                                     msgEinbindetiefe,
                                     msgMindestabstand0,
                                     msgMindestabstand90,
                                     msgAuflagerLaenge,
                                     msgAuflagerBreite,
                                     msgNebentraegerHoeher,
                                     calc::msgFestigkeitsklasseFehlt,
                                     calc::msgFestlegungEntfallen,
                                     calc::msgKeinKandidat};
    for (const engineering::DesignMessageId id : engineering::kAllDesignMessageIds)
        ids.push_back(engineering::ResultMessageNumber(id));

    // The text table: id, then English, German, French and Spanish.
    std::map<std::int32_t, QStringList> texts;
    for (const QByteArray& line : testsupport::TestData("languages/texts.tsv").split('\n')) {
        const QStringList columns = QString::fromUtf8(line).split(QLatin1Char('\t'));
        if (columns.size() >= 5)
            texts[columns[0].toInt()] = columns.mid(1, 4);
    }
    for (const std::int32_t id : ids) {
        const std::int32_t textId = model::MessageTextID(id);
        ASSERT_NE(textId, 0) << "message " << id;
        const auto found = texts.find(textId);
        ASSERT_NE(found, texts.end()) << "message " << id << ", text " << textId;
        for (const QString& text : found->second)
            EXPECT_FALSE(text.trimmed().isEmpty()) << "message " << id << ", text " << textId;
    }
}

} // namespace
} // namespace modules::reinforcement
