// The on-rafter reports printed through the real report library and the archive painter: every
// page against its golden picture, the page texts, and the five pictures drawn; the pictures of every
// roof form readable.
#include "app/frame/dm_branding.h"
#include "app/report/tests/report_pdf.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project_info.h"
#include "modules/onrafter/forms/tests/ad_design_fixture.h"
#include "modules/onrafter/report/ad_nail_report.h"
#include "modules/onrafter/report/ad_report.h"

namespace modules::onrafter {
namespace {

// Wraps the shared report test form for one writer and sets the application name when the form is
// constructed, before anything is printed from it.
template <class TWriter> class TADReportTestForm : public app::testing::TReportTestForm<TWriter>
{
public:
    TADReportTestForm() { this->SetAppName(QStringLiteral("On-rafter insulation")); }
};

// Maps a position type to its report writer and the path stem of its golden page pictures. Only
// the two specialisations below exist, so any other position type fails to compile where this is
// used.
template <class TPosition> struct ADPdfWriterOf;
template <> struct ADPdfWriterOf<model::TADPosition>
{
    using Writer = TADReport;
    // Stem from which ExpectGoldenReport finds the golden pictures of the screw report's pages.
    static constexpr const char* golden = "modules/onrafter/report/tests/golden/ad_report_page";
};
template <> struct ADPdfWriterOf<model::TADNailPosition>
{
    using Writer = TADNailReport;
    static constexpr const char* golden = "modules/onrafter/report/tests/golden/ad_nail_report_page";
};

// The design fixture's SetUp runs first, so a designed position exists before the report form is
// made. English resources, a ready print library, an empty report logo and default project info
// then fix what the pages show. The form is created last, for the writer matching the position
// type.
template <class TPosition> class ADReportPdfTest : public testing::DesignTest<TPosition>
{
protected:
    void SetUp() override
    {
        testing::DesignTest<TPosition>::SetUp();
        model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
        ASSERT_TRUE(model::dmSkarvel->PrintDLL()->IsReady());
        app::TdmBranding::SetReportLogo(QString());
        model::dmSkarvel->Project()->ProjectInfo().InitDefaultValues();
        form = app::TfrmCustom::Create<TADReportTestForm<typename ADPdfWriterOf<TPosition>::Writer>>();
    }
    // Undoes SetUp in reverse order: the form goes first, then the global resources, then the
    // design fixture.
    void TearDown() override
    {
        form.reset();
        model::GlobalResources.reset();
        testing::DesignTest<TPosition>::TearDown();
    }

    // Owns the report form: created in SetUp, destroyed first in TearDown.
    std::unique_ptr<TADReportTestForm<typename ADPdfWriterOf<TPosition>::Writer>> form;
};

using ScrewReportPdf = ADReportPdfTest<model::TADPosition>;
using NailReportPdf = ADReportPdfTest<model::TADNailPosition>;

// Every printed page must match its golden picture, and each listed text must appear in the page
// texts. The default position prints a gabled roof, so the loop in the next test covers only the
// other two roof forms.
TEST_F(ScrewReportPdf, PagesMatchTheGoldens)
{
    app::testing::ExpectGoldenReport(*form, ADPdfWriterOf<model::TADPosition>::golden,
                                     {QStringLiteral("Product information"), QStringLiteral("Shear screws"),
                                      QStringLiteral("Suction screws"), QStringLiteral("Gabled roof"),
                                      QStringLiteral("Pullout of shear screw from counter lath"),
                                      QStringLiteral("Tension of counter batten"),
                                      QStringLiteral("All proofs fulfilled!"),
                                      QStringLiteral("responsible bearing structure planner")});
}

// Each roof form is designed and printed in turn within the one fixture, so later forms start from
// the state the earlier ones left behind.
TEST_F(ScrewReportPdf, ThePicturesOfEveryRoofFormRead)
{
    // The report draws its pictures larger than the screen, with texts at least as high as its small
    // text: the overhangs at the eaves and the slopes of the hip roof must read there too.
    for (const engineering::TGebaeude roof : {engineering::gdPult, engineering::gdWalm}) {
        // Changing the roof form alone is not enough: the building values are reset to that form's
        // defaults, and the position is designed again before printing.
        position->Gebaeude().FGebaeude = roof;
        position->Gebaeude().InitDefaultValues(false);
        design();
        // Constructed before printing and queried afterwards, so it collects the pictures drawn
        // while the archive is printed. It reports how many were drawn and whether their texts can
        // be read.
        const app::testing::TReportPicturesTextsCheck pictures;
        reportlib::TReportArchive archive;
        ASSERT_NO_FATAL_FAILURE(app::testing::PrintReportArchive(*form, archive));
        // The roof form is streamed so that a failure names the form it came from.
        EXPECT_GT(pictures.Pictures(), 0) << roof;
        EXPECT_TRUE(pictures.Readable()) << roof;
    }
}

TEST_F(NailReportPdf, PagesMatchTheGoldens)
{
    app::testing::ExpectGoldenReport(*form, ADPdfWriterOf<model::TADNailPosition>::golden,
                                     {QStringLiteral("Shear nails"), QStringLiteral("Suction nails"),
                                      QStringLiteral("Pullout of shear nails from rafters"),
                                      QStringLiteral("Utilization suction nails"),
                                      QStringLiteral("All proofs fulfilled!")});
}

} // namespace
} // namespace modules::onrafter
