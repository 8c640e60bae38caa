// Test support of the printed reports and the modules' end-to-end tests: a form's report prepared as
// the print preview prepares it, painted into a PDF by the archive painter and loaded, the text and
// the goldens of its pages, its bytes printed twice, the preview of a writer that fails, and a
// project saved, reopened and saved again; and a main form whose report body is one writer's.
#pragma once

#include "app/frame/app_form.h"
#include "app/report/print_preview.h"
#include "app/report/print_preview_command.h"
#include "app/report/report_prepare.h"
#include "app/report/tests/report_checks.h"
#include "app/tests/gui_fixture.h"
#include "app/tests/text_legibility.h"
#include "model/project/skarvel_project.h"
#include "reportlib/archive/archive_painter.h"
#include "reportlib/archive/report_archive.h"
#include "testsupport/golden_image.h"
#include "testsupport/test_data.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPdfDocument>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace app::testing {

// Loads aBytes into aDocument over aPdf (which must outlive the document's use).
inline void LoadPdf(const QByteArray& aBytes, QBuffer& aPdf, QPdfDocument& aDocument)
{
    aPdf.setData(aBytes);
    ASSERT_TRUE(aPdf.open(QIODevice::ReadOnly));
    aDocument.load(&aPdf);
    ASSERT_TRUE(WaitFor([&] { return aDocument.status() == QPdfDocument::Status::Ready; }));
}

// The laid-out pages of aForm's report, as the report library printed them.
inline void PrintReportArchive(TfrmApp& aForm, reportlib::TReportArchive& aArchive)
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    TReportFailure failure;
    ASSERT_TRUE(aForm.ReportPrepare(stream, &failure)) << ReportFailureText(failure).toStdString();
    ASSERT_EQ(reportlib::ReadArchive(stream.data(), aArchive), reportlib::TArchiveStatus::Ok);
}

// The report of aForm as a PDF in aDocument; its laid-out pages pass the checks of a report an
// engineer signs (report_checks.h), and the texts of its pictures read (text_legibility.h).
inline void PrintReportPdf(TfrmApp& aForm, QBuffer& aPdf, QPdfDocument& aDocument)
{
    reportlib::TReportArchive archive;
    {
        const TReportPicturesTextsCheck pictureTexts;
        ASSERT_NO_FATAL_FAILURE(PrintReportArchive(aForm, archive));
        EXPECT_TRUE(pictureTexts.Readable()) << aForm.GetAppName().toStdString() << "'s report pictures";
    }
    ExpectSignableReport(archive);
    QBuffer painted;
    painted.open(QIODevice::WriteOnly);
    ASSERT_TRUE(reportlib::WriteArchivePdf(archive, painted));
    // For a look at the pages (pdftoppm): VYX_REPORT_PDF_DIR names a folder that takes
    // "<application name>.pdf".
    if (const QString folder = qEnvironmentVariable("VYX_REPORT_PDF_DIR"); !folder.isEmpty()) {
        QFile file(QStringLiteral("%1/%2.pdf").arg(folder, aForm.GetAppName()));
        if (file.open(QIODevice::WriteOnly))
            file.write(painted.data());
    }
    LoadPdf(painted.data(), aPdf, aDocument);
}

// The form's report printed twice as the print preview prints it: the same PDF bytes both times,
// the pictures rendered anew (the PDF holds no date of its writing).
inline void ExpectReproduciblePdf(TfrmApp& aForm)
{
    const auto print = [&aForm] {
        QBuffer stream;
        stream.open(QIODevice::ReadWrite);
        TReportFailure failure;
        EXPECT_TRUE(aForm.ReportPrepare(stream, &failure)) << ReportFailureText(failure).toStdString();
        reportlib::TReportArchive archive;
        EXPECT_EQ(reportlib::ReadArchive(stream.data(), archive), reportlib::TArchiveStatus::Ok);
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        EXPECT_TRUE(reportlib::WriteArchivePdf(archive, pdf));
        return pdf.data();
    };
    const QByteArray first = print();
    ASSERT_TRUE(first.startsWith("%PDF"));
    const QByteArray second = print();
    EXPECT_TRUE(second == first) << "the second PDF differs: " << second.size() << " bytes against "
                                 << first.size();
}

// The text of every page; each page must carry its footer "Page n of m".
inline QString PdfText(QPdfDocument& aDocument)
{
    QString all;
    for (int page = 0; page < aDocument.pageCount(); ++page) {
        const QString text = aDocument.getAllText(page).text();
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(aDocument.pageCount())))
            << page;
        all += text;
    }
    return all;
}

// Every page at 60 dpi against its golden "<aGoldenPrefix>_<page>.png" (a path from the repository
// root).
inline void ExpectPdfMatchesGoldens(QPdfDocument& aDocument, const char* aGoldenPrefix)
{
    for (int page = 0; page < aDocument.pageCount(); ++page) {
        const QImage picture = aDocument.render(page, (aDocument.pagePointSize(page) * 60.0 / 72.0).toSize());
        const QString golden =
            QStringLiteral("%1_%2.png").arg(QString::fromUtf8(aGoldenPrefix)).arg(page + 1);
        EXPECT_EQ(
            testsupport::compareWithGolden(picture, testsupport::TestDataPath(golden.toUtf8().constData())),
            "")
            << golden.toStdString();
    }
}

// The print preview of aForm whose writer throws shows the failed step and no PDF.
inline void ExpectPreviewShowsFailedFillContent(TfrmApp& aForm)
{
    TfrmSkarvelPrintPreview preview;
    EXPECT_FALSE(RefreshPrintPreview(aForm, preview, nullptr));
    EXPECT_TRUE(preview.lblMessage()->text().contains(QStringLiteral("ReportFillContent")))
        << preview.lblMessage()->text().toStdString();
    EXPECT_TRUE(preview.PdfBytes().isEmpty());
}

// aProject saved to aFirst, reopened and saved to aSecond: the same bytes.
inline void ExpectSaveReopenSaveAlike(model::TSkarvelProject& aProject, const QString& aFirst,
                                      const QString& aSecond)
{
    ASSERT_TRUE(aProject.SaveToFile(aFirst));
    ASSERT_EQ(aProject.LoadFromFile(aFirst), model::lpSuccess);
    ASSERT_TRUE(aProject.SaveToFile(aSecond));
    const auto bytes = [](const QString& aPath) {
        QFile file(aPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_FALSE(bytes(aFirst).isEmpty());
    EXPECT_EQ(bytes(aFirst), bytes(aSecond));
}

// A main form whose report body is the writer's; the writer draws on the form's hidden drawing
// parents, as a module's main form has it.
template <class TWriter> class TReportTestForm : public TfrmApp
{
public:
    void ReportFillContent() override
    {
        if (!FWriter)
            FWriter = std::make_unique<TWriter>(FDrawParent1, FDrawParent2);
        FWriter->ReportFillContent();
    }
    QString GetAppName() const override { return FAppName; }
    void SetAppName(const QString& aName) { FAppName = aName; }
    void DoFormMouseWheel(Qt::KeyboardModifiers, int, const QPoint&, bool&) override {}

private:
    std::unique_ptr<TWriter> FWriter;
    QString FAppName;
};

// The form's report as a PDF document, and its pages at 60 dpi.
inline void PrintReportPages(TfrmApp& aForm, QPdfDocument& aDocument, QBuffer& aPdf,
                             std::vector<QImage>& aPages)
{
    PrintReportPdf(aForm, aPdf, aDocument);
    for (int page = 0; page < aDocument.pageCount(); ++page)
        aPages.push_back(aDocument.render(page, (aDocument.pagePointSize(page) * 60.0 / 72.0).toSize()));
}

// The text of every page of a PDF, in order, and its page count; empty and 0 when it does not load.
inline QString PdfText(const QByteArray& aPdf, int& aPageCount)
{
    QBuffer buffer;
    buffer.setData(aPdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    aPageCount = 0;
    if (!WaitFor([&] { return document.status() == QPdfDocument::Status::Ready; }))
        return QString();
    aPageCount = document.pageCount();
    QString text;
    for (int page = 0; page < aPageCount; ++page)
        text += document.getAllText(page).text();
    return text;
}

// Every page of the form's report against aGolden_<page>.png, "Page n of m" on every page, the
// texts somewhere in the report, and the same PDF bytes when it is printed again.
inline void ExpectGoldenReport(TfrmApp& aForm, const char* aGolden, const QStringList& aTexts)
{
    QPdfDocument document;
    QBuffer pdf;
    PrintReportPdf(aForm, pdf, document);
    ASSERT_GT(document.pageCount(), 0);
    ExpectPdfMatchesGoldens(document, aGolden);
    const QString all = PdfText(document);
    for (const QString& expected : aTexts)
        EXPECT_TRUE(all.contains(expected)) << expected.toStdString();
    ExpectReproduciblePdf(aForm);
}

} // namespace app::testing
