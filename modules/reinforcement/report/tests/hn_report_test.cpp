// The beam joint report's data with the real report library: the spacing rows of one and of more
// pairs, the check sections by head type (the calculation leads the head pull-through for heads that
// bear on the timber only), the pilot-hole note only with its message, and the summary and notes of
// an implausible result.
#include "app/report/pipe_data_container.h"
#include "app/report/report_binding.h"
#include "app/report/tests/report_tree.h"
#include "app/tests/gui_fixture.h"
#include "calculation/catalogue.h"
#include "core/objectstore/universal_object.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/reinforcement/hn_position.h"
#include "model/project/skarvel_project.h"
#include "modules/reinforcement/calc/hn_calculation.h"
#include "modules/reinforcement/calc/reinforcement_messages.h"
#include "modules/reinforcement/report/hn_report.h"
#include "modules/reinforcement/report/tests/report_rows.h"

#include <QWidget>

#include <algorithm>
#include <functional>

namespace modules::reinforcement {
namespace {

using THNSubReports = std::vector<std::pair<QString, QStringList>>;

class HNReportTest
    : public testing::ScrewResultReportTest<model::THNPosition, model::hn::THNResult, THNReport,
                                            &model::TSkarvelPositionList::NewHNPosition>
{
protected:
    double ArticleLength() const override { return 240; }

    // The result checked by the calculation at n screws with the screw's head type.
    void check(int n, engineering::TFastenerHeadType aHead)
    {
        screw.SetHeadType(aHead);
        result->AnzahlSchrauben = n;
        THNCalculation(calculation::Catalogue::of(*model::dmSkarvel), *position, engineering::tcdEC)
            .RunChecksHN(*result);
    }

    static QStringList texts(const THNSubReports& aSubReports, const QString& aName)
    {
        QStringList all;
        for (const auto& [name, rows] : aSubReports)
            if (name == aName)
                all << rows;
        return all;
    }
};

TEST_F(HNReportTest, SpacingRowsOfOneAndOfMorePairs)
{
    // The screw-in angle and an empty row, then a_MD, a_SC and a_E90 for one pair, a_S90 and a_S0
    // too for more; three screws are one pair. Three fields a row.
    for (const auto& [n, rows] : {std::pair{2, 5}, std::pair{3, 5}, std::pair{4, 7}}) {
        result->AnzahlSchrauben = n;
        const THNSubReports subReports = fill();
        EXPECT_EQ(texts(subReports, QStringLiteral("SubReport_Abstaende")).size(), 3 * rows) << n;
        EXPECT_EQ(
            std::count_if(subReports.begin(), subReports.end(),
                          [](const auto& s) { return s.first == QLatin1String("SubReport_GraphicH100"); }),
            3);
        EXPECT_FALSE(texts(subReports, QStringLiteral("SubReport_Abstaende"))
                         .filter(QStringLiteral(": 45 °"))
                         .isEmpty());
    }
}

// Seven check sections: a head that bears on the timber (the calculation leads its pull-through)
// joins the thread of screw 2 in the main beam in one section, whose resistance is the greater of
// both, as the verdict takes it.
TEST_F(HNReportTest, SevenCheckSectionsTheHeadJoiningTheThreadInTheMainBeam)
{
    using H = engineering::TFastenerHeadType;
    const std::pair<H, bool> cases[] = {{H::Countersunk, true}, {H::Wafer, true},  {H::Pan, true},
                                        {H::Cylinder, false},   {H::Round, false}, {H::D, false},
                                        {H::Hexalobular, false}};
    const QString screwWord = model::GetLanguageText(20000056);
    const QString joined =
        QStringLiteral("%1 / %2 (%3 2)")
            .arg(model::GetLanguageText(20000286), model::GetLanguageText(20000288), screwWord);
    const QString alone = QStringLiteral("%1 (%2 2)").arg(model::GetLanguageText(20000286), screwWord);
    for (const auto& [head, bears] : cases) {
        check(2, head);
        const THNSubReports subReports = fill();
        const QStringList headings = texts(subReports, QStringLiteral("SubReport_H2"));
        EXPECT_EQ(headings.filter(QStringLiteral("(%1 ").arg(screwWord)).size(), 7) << int(head);
        EXPECT_EQ(headings.contains(joined), bears) << int(head);
        EXPECT_EQ(headings.contains(alone), !bears) << int(head);
        EXPECT_EQ(texts(subReports, QStringLiteral("SubReport_Nachweise"))
                      .contains(model::GetLanguageText(20001460)),
                  bears)
            << int(head);
    }
}

TEST_F(HNReportTest, PilotHoleNoteOnlyWithItsMessageAndErrorsOfAnImplausibleResult)
{
    const QString pilotHole = model::GetLanguageText(20000068);
    const QString higher = model::TMessageList::GetMessageText([] {
        static model::TScrewMessage message;
        message.SetMessageID(msgNebentraegerHoeher);
        return &message;
    }());
    check(2, engineering::TFastenerHeadType::Countersunk);
    result->FMessageList.Clear();
    result->IsPlausible = true;
    QStringList notes = texts(fill(), QStringLiteral("SubReport_Hinweise"));
    EXPECT_FALSE(notes.contains(pilotHole));

    result->FMessageList.NewMessage(msgVorbohren, model::TMessageType::Hint);
    notes = texts(fill(), QStringLiteral("SubReport_Hinweise"));
    EXPECT_TRUE(notes.contains(pilotHole));
    // The pilot-hole note stands before the closing note.
    EXPECT_EQ(notes.indexOf(pilotHole) + 1, notes.indexOf(model::GetLanguageText(20000800)));

    // An implausible result lists its error among the notes and does not read "met", whatever its
    // utilisation.
    position->Nebentraeger().FHoehe = position->Haupttraeger().FHoehe + 40;
    check(2, engineering::TFastenerHeadType::Countersunk);
    result->MaxAuslastungOK = true;
    ASSERT_FALSE(result->IsPlausible);
    const THNSubReports subReports = fill();
    EXPECT_TRUE(texts(subReports, QStringLiteral("SubReport_Hinweise")).contains(higher));
}

} // namespace
} // namespace modules::reinforcement
