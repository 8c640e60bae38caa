// The on-rafter reports printed through the real report library and the archive painter: every
// page against its golden picture, the page texts, and the five pictures drawn.
#include "app/frame/app_form.h"
#include "app/frame/dm_branding.h"
#include "app/report/report_prepare.h"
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
template <class TWriter> class TReportTestForm : public app::TfrmApp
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

template <class TPosition> struct PdfWriterOf;
template <> struct PdfWriterOf<model::TADPosition>
{
    using Writer = TADReport;
    static constexpr const char* golden = "modules/onrafter/report/tests/golden/ad_report_page";
};
template <> struct PdfWriterOf<model::TADNailPosition>
{
    using Writer = TADNailReport;
    static constexpr const char* golden = "modules/onrafter/report/tests/golden/ad_nail_report_page";
};

template <class TPosition> class ReportPdf : public testing::DesignTest<TPosition>
{
protected:
    void SetUp() override
    {
        testing::DesignTest<TPosition>::SetUp();
        model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
        ASSERT_TRUE(model::dmSkarvel->PrintDLL()->IsReady());
        app::TdmBranding::SetReportLogo(QString());
        model::dmSkarvel->Project()->ProjectInfo().InitDefaultValues();
        form = app::TfrmCustom::Create<TReportTestForm<typename PdfWriterOf<TPosition>::Writer>>();
    }
    void TearDown() override
    {
        form.reset();
        model::GlobalResources.reset();
        testing::DesignTest<TPosition>::TearDown();
    }

public:
    // The report as a PDF document, and its pages at 60 dpi.
    void print(QPdfDocument& aDocument, QBuffer& aPdf, std::vector<QImage>& aPages)
    {
        QBuffer stream;
        stream.open(QIODevice::ReadWrite);
        app::TReportFailure failure;
        ASSERT_TRUE(form->ReportPrepare(stream, &failure)) << app::ReportFailureText(failure).toStdString();
        reportlib::TReportArchive archive;
        ASSERT_EQ(reportlib::ReadArchive(stream.data(), archive), reportlib::TArchiveStatus::Ok);
        aPdf.open(QIODevice::ReadWrite);
        ASSERT_TRUE(reportlib::WriteArchivePdf(archive, aPdf));
        aPdf.seek(0);
        aDocument.load(&aPdf);
        ASSERT_TRUE(app::testing::WaitFor([&] { return aDocument.status() == QPdfDocument::Status::Ready; }));
        for (int page = 0; page < aDocument.pageCount(); ++page) {
            const QSizeF points = aDocument.pagePointSize(page);
            aPages.push_back(aDocument.render(page, (points * 60.0 / 72.0).toSize()));
        }
    }

protected:
    std::unique_ptr<TReportTestForm<typename PdfWriterOf<TPosition>::Writer>> form;
};

using ScrewReportPdf = ReportPdf<model::TADPosition>;
using NailReportPdf = ReportPdf<model::TADNailPosition>;

template <class Fixture>
void ExpectGoldenReport(Fixture& aTest, const char* aGolden, const QStringList& aTexts)
{
    QPdfDocument document;
    QBuffer pdf;
    std::vector<QImage> pages;
    aTest.print(document, pdf, pages);
    ASSERT_FALSE(pages.empty());
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const QString golden = QStringLiteral("%1_%2.png").arg(QString::fromLatin1(aGolden)).arg(page + 1);
        EXPECT_EQ(testsupport::compareWithGolden(pages[page],
                                                 testsupport::TestDataPath(golden.toUtf8().constData())),
                  "")
            << golden.toStdString();
    }
    QString all;
    for (int page = 0; page < document.pageCount(); ++page) {
        const QString text = document.getAllText(page).text();
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(document.pageCount())));
        all += text;
    }
    for (const QString& expected : aTexts)
        EXPECT_TRUE(all.contains(expected)) << expected.toStdString();
}

TEST_F(ScrewReportPdf, PagesMatchTheGoldens)
{
    ExpectGoldenReport(*this, PdfWriterOf<model::TADPosition>::golden,
                       {QStringLiteral("Product information"), QStringLiteral("Shear screws"),
                        QStringLiteral("Suction screws"), QStringLiteral("Gabled roof"),
                        QStringLiteral("Pullout of shear screw from counter lath"),
                        QStringLiteral("Tension of counter batten"), QStringLiteral("All proofs fulfilled!"),
                        QStringLiteral("responsible bearing structure planner")});
}

TEST_F(NailReportPdf, PagesMatchTheGoldens)
{
    ExpectGoldenReport(*this, PdfWriterOf<model::TADNailPosition>::golden,
                       {QStringLiteral("Shear nails"), QStringLiteral("Suction nails"),
                        QStringLiteral("Pullout of shear nails from rafters"),
                        QStringLiteral("Utilization suction nails"),
                        QStringLiteral("All proofs fulfilled!")});
}

} // namespace
} // namespace modules::onrafter
