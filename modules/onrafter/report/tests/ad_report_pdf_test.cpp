// The on-rafter reports printed through the real report library and the archive painter: every
// page against its golden picture, the page texts, and the five pictures drawn.
#include "app/frame/app_form.h"
#include "app/frame/dm_branding.h"
#include "app/report/report_prepare.h"
#include "app/report/tests/report_pages.h"
#include "app/tests/gui_fixture.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project_info.h"
#include "modules/onrafter/forms/tests/ad_design_fixture.h"
#include "modules/onrafter/report/ad_nail_report.h"
#include "modules/onrafter/report/ad_report.h"
#include "reportlib/archive/archive_painter.h"
#include "reportlib/archive/report_archive.h"
#include "testsupport/golden_image.h"
#include "testsupport/test_data.h"

#include <QBuffer>
#include <QPdfDocument>

namespace modules::onrafter {
namespace {

// A module main form whose report body is the writer's; the writer draws on the form's hidden
// drawing parents, as the module's main form has it.
template <class TWriter> class TADReportTestForm : public app::TfrmApp
{
public:
    void ReportFillContent() override
    {
        if (!FWriter)
            FWriter = std::make_unique<TWriter>(FDrawParent1, FDrawParent2);
        FWriter->ReportFillContent();
    }
    QString GetAppName() const override { return QStringLiteral("On-rafter insulation"); }
    void DoFormMouseWheel(Qt::KeyboardModifiers, int, const QPoint&, bool&) override {}

private:
    std::unique_ptr<TWriter> FWriter;
};

template <class TPosition> struct ADPdfWriterOf;
template <> struct ADPdfWriterOf<model::TADPosition>
{
    using Writer = TADReport;
    static constexpr const char* golden = "modules/onrafter/report/tests/golden/ad_report_page";
};
template <> struct ADPdfWriterOf<model::TADNailPosition>
{
    using Writer = TADNailReport;
    static constexpr const char* golden = "modules/onrafter/report/tests/golden/ad_nail_report_page";
};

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
    void TearDown() override
    {
        form.reset();
        model::GlobalResources.reset();
        testing::DesignTest<TPosition>::TearDown();
    }

public:
    void print(QPdfDocument& aDocument, QBuffer& aPdf, std::vector<QImage>& aPages)
    {
        app::testing::PrintReportPages(*form, aDocument, aPdf, aPages);
    }

protected:
    std::unique_ptr<TADReportTestForm<typename ADPdfWriterOf<TPosition>::Writer>> form;
};

using ScrewReportPdf = ADReportPdfTest<model::TADPosition>;
using NailReportPdf = ADReportPdfTest<model::TADNailPosition>;

template <class Fixture>
void ADExpectGoldenReport(Fixture& aTest, const char* aGolden, const QStringList& aTexts)
{
    QPdfDocument document;
    QBuffer pdf;
    std::vector<QImage> pages;
    aTest.print(document, pdf, pages);
    app::testing::ExpectGoldenReport(document, pages, aGolden, aTexts);
}

TEST_F(ScrewReportPdf, PagesMatchTheGoldens)
{
    ADExpectGoldenReport(*this, ADPdfWriterOf<model::TADPosition>::golden,
                         {QStringLiteral("Product information"), QStringLiteral("Shear screws"),
                          QStringLiteral("Suction screws"), QStringLiteral("Gabled roof"),
                          QStringLiteral("Pullout of shear screw from counter lath"),
                          QStringLiteral("Tension of counter batten"),
                          QStringLiteral("All proofs fulfilled!"),
                          QStringLiteral("responsible bearing structure planner")});
}

TEST_F(NailReportPdf, PagesMatchTheGoldens)
{
    ADExpectGoldenReport(*this, ADPdfWriterOf<model::TADNailPosition>::golden,
                         {QStringLiteral("Shear nails"), QStringLiteral("Suction nails"),
                          QStringLiteral("Pullout of shear nails from rafters"),
                          QStringLiteral("Utilization suction nails"),
                          QStringLiteral("All proofs fulfilled!")});
}

} // namespace
} // namespace modules::onrafter
