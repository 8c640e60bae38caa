// Every message the beam strengthening calculation adds to its results or its choice has a text in
// every language of the message grid.
#include "app/tests/gui_fixture.h"
#include "app/tests/scene_readers.h"
#include "model/get_resources.h"
#include "model/message_list.h"
#include "modules/calc/calc_messages.h"
#include "modules/strengthening/calc/ba_messages.h"

namespace modules::strengthening::testing {
namespace {

using BAMessages = app::testing::FrameTest;

TEST_F(BAMessages, EveryBeamStrengtheningMessageNumberHasATextInEveryLanguage)
{
    const std::int32_t numbers[] = {
        msgVorbohren,
        msgZuLang,
        msgUeberhoehung,
        msgHoeheBestand,
        msgHoeheVerstaerkung,
        msgEinbindetiefeBestand,
        msgEinbindetiefeVerstaerkung,
        msgBestandZuSchmal,
        msgVerstaerkungZuSchmal,
        msgSchraubenabstand,
        calc::msgFestigkeitsklasseFehlt,
        calc::msgFestlegungEntfallen,
        calc::msgKeinKandidat,
    };
    for (const std::int32_t language : {model::kLanguageGerman, model::kLanguageEnglishUK,
                                        model::kLanguageFrench, model::kLanguageSpanish}) {
        app::testing::ScopedLanguage scoped(language);
        for (const std::int32_t number : numbers) {
            model::TMessageList list;
            list.NewMessage(number, model::TMessageType::Error);
            const QString text = model::TMessageList::GetMessageText(&*list.begin());
            EXPECT_FALSE(text.isEmpty() || text == "?") << language << ' ' << number;
        }
    }
}

} // namespace
} // namespace modules::strengthening::testing
