// The engine fixture as PDF through the archive painter: its pages rendered by QtPdf match the
// golden pages, and its text can be read back.
#include "reportlib/archive/archive_painter.h"
#include "reportlib/engine/report.h"
#include "reportlib/engine/report_printer.h"
#include "reportlib/tests/report_test_support.h"
#include "testsupport/file_size_limit.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace reportlib {
namespace {

QByteArray contents(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ReportPdf, EngineFixtureMatchesGoldenPages)
{
    testing::TEngineHandlers handlers;
    const std::unique_ptr<TReport> report = testing::loadEngineReport(handlers);
    ASSERT_TRUE(report);
    const TReportArchive archive = TReportPrinter(*report).Print();
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QString error;
    ASSERT_TRUE(WriteArchivePdf(archive, pdf, &error)) << error.toStdString();
    EXPECT_TRUE(pdf.data().startsWith("%PDF"));

    const std::vector<QImage> pages = testing::renderPdf(pdf.data(), 75);
    ASSERT_EQ(pages.size(), 3u);
    testing::expectGoldenPages(pages, "reportlib/engine/tests/data/engine_page");

    QBuffer in;
    in.setData(pdf.data());
    in.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&in);
    ASSERT_EQ(document.status(), QPdfDocument::Status::Ready);
    EXPECT_TRUE(document.getAllText(1).text().contains(QLatin1String("Page 2 of 3")));
    EXPECT_TRUE(document.getAllText(2).text().contains(QLatin1String("A block kept together")));
}

TEST(ReportPdf, TheSameArchiveGivesTheSameBytesAtAnyTime)
{
    testing::TEngineHandlers handlers;
    const std::unique_ptr<TReport> report = testing::loadEngineReport(handlers);
    ASSERT_TRUE(report);
    const TReportArchive archive = TReportPrinter(*report).Print();
    const auto write = [&] {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        EXPECT_TRUE(WriteArchivePdf(archive, pdf));
        return pdf.data();
    };
    const QByteArray first = write();
    // Qt dates the document to the second it was written; the writer leaves no date in it, so
    // two PDFs written in different seconds are alike too.
    EXPECT_FALSE(first.contains("/CreationDate"));
    EXPECT_TRUE(first.contains("/Creator"));
    EXPECT_EQ(write(), first);
    // Blanking kept the offsets of the cross-reference table: the PDF still opens with its pages.
    QBuffer in;
    in.setData(first);
    in.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&in);
    ASSERT_EQ(document.status(), QPdfDocument::Status::Ready);
    EXPECT_EQ(document.pageCount(), 3);
}

TEST(ReportPdf, ArchiveWithoutPagesGivesNoPdf)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QString error;
    EXPECT_FALSE(WriteArchivePdf(TReportArchive(), pdf, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(pdf.data().isEmpty());
}

TEST(ReportPdf, APdfThatDoesNotFitKeepsTheOldFileAndSaysWhy)
{
    testing::TEngineHandlers handlers;
    const std::unique_ptr<TReport> report = testing::loadEngineReport(handlers);
    ASSERT_TRUE(report);
    const TReportArchive archive = TReportPrinter(*report).Print();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    QString error;
    ASSERT_TRUE(WriteArchivePdf(archive, file, &error)) << error.toStdString();
    const QByteArray whole = contents(file);
    EXPECT_TRUE(whole.startsWith("%PDF"));
    EXPECT_TRUE(whole.trimmed().endsWith("%%EOF"));
    ASSERT_GT(whole.size(), 8192);

    // Under an 8 KB file-size limit the PDF is cut off on the disk: no cut-off file takes the old
    // one's place, and the reason is the disk's, not "Unknown error".
    {
        const testsupport::TFileSizeLimit limit(8192);
        EXPECT_FALSE(WriteArchivePdf(archive, file, &error));
    }
    EXPECT_EQ(error, QStringLiteral("the file is too large for the file system or the file-size limit"));
    EXPECT_EQ(contents(file), whole);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("report.pdf")});
}

} // namespace
} // namespace reportlib
