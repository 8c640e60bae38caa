// The general connection reports printed through the real report library and the archive painter:
// every page of a designed default position with loads in X and Y against its golden picture, and
// the page texts, with screws and with nails.
#include "app/frame/dm_branding.h"
#include "app/report/tests/report_pdf.h"
#include "app/tests/drawing_fixture.h"
#include "calculation/catalogue.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/connection/al_position.h"
#include "model/print_dll.h"
#include "model/project/skarvel_project.h"
#include "model/project/skarvel_project_info.h"
#include "modules/connection/calc/al_calculation.h"
#include "modules/connection/calc/alnail_calculation.h"
#include "modules/connection/forms/tests/al_new_position.h"
#include "modules/connection/report/al_report.h"
#include "modules/connection/report/alnail_report.h"

namespace modules::connection {
namespace {

// The drawing fixture brings the branding, whose materials the pictures show.
template <class TPosition, class TWriter, class TCalculation>
class ALReportPdfOf : public app::testing::DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
        ASSERT_TRUE(model::dmSkarvel->PrintDLL()->IsReady());
        app::TdmBranding::SetReportLogo(QString());
        model::TSkarvelProject& project = *model::dmSkarvel->Project();
        project.ProjectInfo().InitDefaultValues();
        position = testing::NewCurrentALPosition<TPosition>();
        form = app::TfrmCustom::Create<app::testing::TReportTestForm<TWriter>>();
        form->SetAppName(QStringLiteral("General connection"));
    }
    void TearDown() override
    {
        form.reset();
        position->ClearResults();
        model::GlobalResources.reset();
        DrawingTest::TearDown();
    }

    // The default beam and plate with 1 kN permanent along X and Y and 0.5 kN variable along Y,
    // designed over the shipped catalogue.
    void design()
    {
        position->Belastung().FStaendigeLastX = 1;
        position->Belastung().FVeraenderlicheLastY = 0.5;
        TCalculation calculation(calculation::Catalogue::of(*model::dmSkarvel), *position,
                                 engineering::tcdEC_DE);
        calculation.InitResults();
        calculation.Calc();
        calculation.SelectResult();
        ASSERT_NE(position->CurrentResult(), nullptr);
    }

    TPosition* position = nullptr;
    std::unique_ptr<app::testing::TReportTestForm<TWriter>> form;
};

using ALReportPdf = ALReportPdfOf<model::TALPosition, TALReport, TALCalculation>;
using ALNailReportPdf = ALReportPdfOf<model::TALNailPosition, TALNailReport, TALNailCalculation>;

TEST_F(ALReportPdf, PagesMatchTheGoldens)
{
    design();
    app::testing::ExpectGoldenReport(
        *form, "modules/connection/report/tests/golden/al_report_page",
        {QStringLiteral("Product information"), QStringLiteral("Side plates"),
         QStringLiteral("Pullout of screw thread from beam"), QStringLiteral("Shearing of the screws"),
         QStringLiteral("Combined stress of screws"), QStringLiteral("All proofs fulfilled!"),
         QStringLiteral("responsible bearing structure planner")});
}

TEST_F(ALNailReportPdf, PagesMatchTheGoldens)
{
    // Plates not prone to splitting, which the shipped 6 mm nails fit.
    position->Seitenlaschen().FSpaltgefaehrdet = false;
    design();
    ASSERT_TRUE(position->CurrentResult()->IsPlausible);
    app::testing::ExpectGoldenReport(
        *form, "modules/connection/report/tests/golden/alnail_report_page",
        {QStringLiteral("Product information"), QStringLiteral("Side plates"),
         QStringLiteral("Pullout of screw thread from beam"), QStringLiteral("Pull-through of screw head"),
         QStringLiteral("Shear"), QStringLiteral("Combined stress of screws"),
         QStringLiteral("All proofs fulfilled!"), QStringLiteral("Fasteners of the same size")});
}

} // namespace
} // namespace modules::connection
