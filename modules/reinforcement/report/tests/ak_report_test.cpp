// The notch report's data with the real report library: the spacing rows by screw count, the head
// pull-through left out when it was not performed, the pilot-hole note only with its message, the
// three pictures, the summary of an implausible result, and its PDF printed twice alike.
#include "app/report/pipe_data_container.h"
#include "app/report/report_binding.h"
#include "app/report/tests/report_pdf.h"
#include "app/report/tests/report_tree.h"
#include "app/tests/gui_fixture.h"
#include "core/objectstore/universal_object.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/project/skarvel_project.h"
#include "modules/reinforcement/calc/reinforcement_messages.h"
#include "modules/reinforcement/report/ak_report.h"
#include "modules/reinforcement/report/tests/reinforcement_report_fixture.h"
#include "modules/reinforcement/report/tests/report_rows.h"

#include <QWidget>

#include <functional>

namespace modules::reinforcement {
namespace {

class AKReportTest
    : public testing::ScrewResultReportTest<model::TAKPosition, model::ak::TAKResult, TAKReport,
                                            &model::TSkarvelPositionList::NewAKPosition>
{
protected:
    double ArticleLength() const override { return 160; }

    void Prepare() override
    {
        ScrewResultReportTest::Prepare();
        result->IsPlausible = true;
        result->MaxAuslastungOK = true;
        result->Abstand_a_E0 = 60;
        result->Abstand_a_E90 = 70;
        result->Abstand_a_S90 = 0;
        result->AnzahlSchrauben = 1;
    }

    static bool contains(const std::vector<std::pair<QString, QStringList>>& aSubReports,
                         const QString& aText)
    {
        return std::any_of(aSubReports.begin(), aSubReports.end(),
                           [&](const auto& s) { return s.second.contains(aText); });
    }
};

TEST_F(AKReportTest, ThePdfWithItsThreePicturesIsTheSameBytesWhenPrintedAgain)
{
    const auto form = app::TfrmCustom::Create<app::testing::TReportTestForm<TAKReport>>();
    form->SetAppName(QStringLiteral("Notch reinforcement"));
    app::testing::ExpectReproduciblePdf(*form);
}

TEST_F(AKReportTest, SpacingsHeadPullThroughAndPilotHoleNote)
{
    const QString pilotHole = model::GetLanguageText(20000068);
    const QString headPullThrough = model::GetLanguageText(20000359);
    auto subReports = fill();
    // One screw: a_E0 and a_E90 only.
    for (const auto& [name, texts] : subReports)
        if (name == QLatin1String("SubReport_Abstaende")) {
            EXPECT_EQ(texts.size(), 2 * 3) << texts.join(QLatin1Char('|')).toStdString();
        }
    EXPECT_EQ(testing::Count(subReports, QStringLiteral("SubReport_Abstaende")), 1);
    EXPECT_EQ(testing::Count(subReports, QStringLiteral("SubReport_GraphicH100")), 3);
    EXPECT_FALSE(contains(subReports, headPullThrough));
    EXPECT_FALSE(contains(subReports, pilotHole));

    // Two screws add a_S90; a performed head pull-through and message 1 show.
    result->AnzahlSchrauben = 2;
    result->Abstand_a_S90 = 80;
    result->FNachweise.FSchrauben.FHerausziehen.FKopfdurchzug.FNachweisGefuehrt = true;
    result->FMessageList.NewMessage(msgVorbohren, model::TMessageType::Hint);
    subReports = fill();
    for (const auto& [name, texts] : subReports)
        if (name == QLatin1String("SubReport_Abstaende")) {
            EXPECT_EQ(texts.size(), 3 * 3);
        }
    // The head joins the thread on its side of the crack plane in one block: above it, by the
    // arrangement of the made-up record (screws from above).
    EXPECT_TRUE(contains(subReports,
                         QStringLiteral("%1 / %2").arg(model::GetLanguageText(20000356), headPullThrough)));
    EXPECT_TRUE(contains(subReports, model::GetLanguageText(20001460)));
    EXPECT_TRUE(contains(subReports, pilotHole));
}

} // namespace
} // namespace modules::reinforcement
