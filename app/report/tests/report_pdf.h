// Test helpers of the report writers printed through the real report library and the archive
// painter: a main form whose report body is one writer's, the report as a PDF with its pages as
// pictures, and the pages against their goldens.
#pragma once

#include "app/frame/app_form.h"
#include "app/report/report_prepare.h"
#include "app/tests/gui_fixture.h"
#include "reportlib/archive/archive_painter.h"
#include "reportlib/archive/report_archive.h"
#include "testsupport/golden_image.h"
#include "testsupport/test_data.h"

#include <QBuffer>
#include <QImage>
#include <QPdfDocument>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace app::testing {

// A main form whose report body is the writer's; the writer draws on the form's hidden drawing
// parents, as a module's main form has it.
template <class TWriter> class TReportTestForm : public app::TfrmApp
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
inline void PrintReportPages(app::TfrmApp& aForm, QPdfDocument& aDocument, QBuffer& aPdf,
                             std::vector<QImage>& aPages)
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    app::TReportFailure failure;
    ASSERT_TRUE(aForm.ReportPrepare(stream, &failure)) << app::ReportFailureText(failure).toStdString();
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

// The text of every page of a PDF, in order, and its page count; empty and 0 when it does not load.
inline QString PdfText(const QByteArray& aPdf, int& aPageCount)
{
    QBuffer buffer;
    buffer.setData(aPdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    aPageCount = 0;
    if (!app::testing::WaitFor([&] { return document.status() == QPdfDocument::Status::Ready; }))
        return QString();
    aPageCount = document.pageCount();
    QString text;
    for (int page = 0; page < aPageCount; ++page)
        text += document.getAllText(page).text();
    return text;
}

// Every page of the form's report against aGolden_<page>.png, "Page n of m" on every page, and the
// texts somewhere in the report.
inline void ExpectGoldenReport(app::TfrmApp& aForm, const char* aGolden, const QStringList& aTexts)
{
    QPdfDocument document;
    QBuffer pdf;
    std::vector<QImage> pages;
    PrintReportPages(aForm, document, pdf, pages);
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

} // namespace app::testing
