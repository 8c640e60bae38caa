// The support report's data with the real report library, from designs of the shipped catalogue: the
// support row by support kind, the spacing rows, the unreinforced proof that needs no reinforcement
// followed by the reinforced proof all the same, the user's k_c,90 with its reference, and the
// summary by plausibility and utilisation.
#include "calculation/catalogue.h"
#include "model/positions/reinforcement/av_position.h"
#include "model/project/skarvel_project.h"
#include "modules/reinforcement/calc/av_calculation.h"
#include "modules/reinforcement/calc/reinforcement_messages.h"
#include "modules/reinforcement/report/av_report.h"
#include "modules/reinforcement/report/tests/reinforcement_report_fixture.h"

namespace modules::reinforcement {
namespace {

using namespace testing;

class AVReportTest
    : public ModuleReportTest<model::TAVPosition, TAVReport, &model::TSkarvelPositionList::NewAVPosition>
{
protected:
    void Prepare() override
    {
        calculation = std::make_unique<TAVCalculation>(calculation::Catalogue::of(*model::dmSkarvel),
                                                       *position, engineering::tcdEC_DE);
        calculation->InitResults();
    }

    // Designs the position and fills the report.
    ReportSubReports design()
    {
        calculation->Calc();
        calculation->SelectResult();
        EXPECT_NE(position->CurrentResult(), nullptr);
        return Fill(*report);
    }

    std::unique_ptr<TAVCalculation> calculation;
};

TEST_F(AVReportTest, SupportRowBySupportKindAndSpacingRows)
{
    const QString overhang = model::GetLanguageText(20000023);
    // The default end support: one row with width, length and overhang.
    auto subReports = design();
    EXPECT_TRUE(Contains(subReports, model::GetLanguageText(20000175)));
    EXPECT_TRUE(Contains(subReports, QStringLiteral("%1: 50 mm ").arg(overhang)));
    EXPECT_EQ(Count(subReports, QStringLiteral("SubReport_GraphicH100")), 3);
    EXPECT_TRUE(Contains(subReports, model::GetLanguageText(20000176)));

    // An intermediate support: width and length only; the distance from the support edge.
    position->Auflager().FAuflager = engineering::aufZwischen;
    subReports = design();
    EXPECT_TRUE(Contains(subReports, model::GetLanguageText(20000174)));
    EXPECT_FALSE(Contains(subReports, overhang + QStringLiteral(":")));
    EXPECT_TRUE(Contains(subReports, model::GetLanguageText(20000048)));
    EXPECT_FALSE(Contains(subReports, model::GetLanguageText(20000176)));
    // The spacing across only for more than one screw across.
    const model::av::TAVResult& r = *position->CurrentResult();
    EXPECT_EQ(Contains(subReports, model::GetLanguageText(20000177)), r.AnzahlSchrauben_90 > 1);
    EXPECT_EQ(Contains(subReports, model::GetLanguageText(20000178)), r.AnzahlSchrauben_0 > 1);
}

TEST_F(AVReportTest, ASupportThatHoldsUnreinforcedStillPrintsTheReinforcedProof)
{
    // G = 5 kN by 1.35 on 120 x 120 mm of C24: sigma = 6750 / 14400 = 0.47 N/mm2 against
    // k_c,90 f_c,90,d = 1.0 x 0.6 x 2.5 / 1.3 = 1.15 N/mm2 for the permanent load alone (a longer
    // effective contact length only helps).
    position->Belastung().FStaendigeLast = 5;
    auto subReports = design();
    ASSERT_TRUE(position->CurrentResult()->FNachweise.FAuflagerdruck.FIsAuslastungOK);
    EXPECT_TRUE(Contains(subReports, model::GetLanguageText(20000083)));
    EXPECT_FALSE(Contains(subReports, model::GetLanguageText(20000084)));
    EXPECT_TRUE(Contains(subReports, model::GetLanguageText(20000349)));
    EXPECT_TRUE(Contains(subReports, model::GetLanguageText(20000350)));

    // G = 30 kN: sigma = 40500 / 14400 = 2.81 N/mm2, more than 1.15 even on a contact length grown
    // by 30 mm at both ends (2.81 x 120 / 180 = 1.88): the unreinforced support fails and says so.
    position->Belastung().FStaendigeLast = 30;
    subReports = design();
    EXPECT_TRUE(Contains(subReports, model::GetLanguageText(20000084)));
}

TEST_F(AVReportTest, TheUsersKc90IsPrintedWithItsReference)
{
    const QString userInput = model::GetLanguageText(20000893);
    auto subReports = design();
    EXPECT_FALSE(Contains(subReports, userInput));

    position->Belastung().FUserBeiwertKc90 = true;
    position->Belastung().FBeiwertKc90 = 1.5;
    subReports = design();
    EXPECT_EQ(position->CurrentResult()->FNachweise.FAuflagerdruckVerstaerkt.Fk_c90.FWert, 1.5);
    // The reinforced proof's k_c,90 row carries the reference "user input"; the unreinforced proof
    // prints its own k_c,90 with the clause it comes from.
    EXPECT_TRUE(Contains(subReports, userInput));
    EXPECT_TRUE(Contains(subReports, QStringLiteral("6.1.5")));
}

TEST_F(AVReportTest, SummaryFollowsPlausibilityAndUtilisation)
{
    const auto summary = [this] { return FillText(*report); };
    const QString met = model::GetLanguageText(20000302);
    const QString notMet = model::GetLanguageText(20000303);
    design();
    auto* r = position->CurrentResult();
    ASSERT_TRUE(r->IsPlausible && r->MaxAuslastungOK);
    EXPECT_TRUE(summary().contains(met));
    EXPECT_FALSE(summary().contains(notMet));

    // The utilisation above 100 %: the negative summary.
    r->MaxAuslastung = 120;
    r->MaxAuslastungOK = false;
    EXPECT_TRUE(summary().contains(notMet));

    // An implausible result within its utilisation: negative too, and its error among the notes.
    r->MaxAuslastungOK = true;
    r->IsPlausible = false;
    r->FMessageList.NewMessage(msgAuflagerBreite, model::TMessageType::Error);
    EXPECT_TRUE(summary().contains(notMet));
    EXPECT_TRUE(Contains(Fill(*report), model::GetLanguageText(20000120)));
}

} // namespace
} // namespace modules::reinforcement
