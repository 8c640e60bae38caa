// The delivered templates printed through the exports with a sample report that uses every
// sub-report of "Common": golden pages of the PDF, its page texts and footer, the header's
// components where the template puts them, and the edge cases of the page text and headings.
#include "core/objectstore/universal_object.h"
#include "reportlib/archive/archive_painter.h"
#include "reportlib/archive/report_archive.h"
#include "reportlib/tests/kw_print_library.h"
#include "reportlib/tests/report_data.h"
#include "reportlib/tests/report_test_support.h"
#include "reportlib/tests/sample_report.h"

#include <QBuffer>
#include <QPdfDocument>

#include <gtest/gtest.h>

namespace reportlib {
namespace {

using testing::findText;
using testing::findTexts;
using testing::TKwPrintLibrary;
using testing::TReportData;

// The master's content area: 16 (top margin) + 23.548 (header band) + 6 (its bottom offset).
constexpr double cContentTop = 16 + 23.548 + 6;
constexpr double cFooterTop = 297 - 20 - 13.229;

TReportArchive print(TKwPrintLibrary& library, const testing::TReportStreams& streams)
{
    int result = -99;
    const QByteArray bytes = library.Report(streams.Statics, streams.Pipelines, &result);
    EXPECT_EQ(result, 0);
    TReportArchive archive;
    EXPECT_EQ(ReadArchive(bytes, archive), TArchiveStatus::Ok);
    return archive;
}

QByteArray pdfOf(const TReportArchive& archive)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QString error;
    EXPECT_TRUE(WriteArchivePdf(archive, pdf, &error)) << error.toStdString();
    return pdf.data();
}

TEST(SampleReport, PagesMatchTheGoldens)
{
    TKwPrintLibrary library;
    const TReportArchive archive = print(library, testing::SampleReport());
    const QByteArray pdf = pdfOf(archive);
    const std::vector<QImage> pages = testing::renderPdf(pdf, 60);
    ASSERT_GE(pages.size(), 3u);
    testing::expectGoldenPages(pages, "reportlib/exports/tests/data/sample_report_page");

    QBuffer in;
    in.setData(pdf);
    in.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&in);
    ASSERT_EQ(document.status(), QPdfDocument::Status::Ready);
    const int count = document.pageCount();
    EXPECT_EQ(count, int(pages.size()));
    for (int page = 0; page < count; ++page) {
        const QString text = document.getAllText(page).text();
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(count))) << page;
        for (const char* footer : {"VyxSkarvel Timber Fastenings", "Example Street 1", "12345 Sample Town",
                                   "P.O. Box 10", "Phone +49 000 000000", "info@example.org"})
            EXPECT_TRUE(text.contains(QLatin1String(footer))) << page << " " << footer;
        EXPECT_TRUE(text.contains(QStringLiteral("On-rafter insulation with screws"))) << page;
    }
    EXPECT_TRUE(document.getAllText(count - 1).text().contains(QLatin1String("All proofs fulfilled!")));
}

TEST(SampleReport, HeaderAndFooterWhereTheMasterPutsThem)
{
    TKwPrintLibrary library;
    const TReportArchive archive = print(library, testing::SampleReport());
    ASSERT_GE(archive.Pages.size(), 3u);
    // In the header band at the top margin 16, the region Header1 at 0/0, the left margin 21.
    const testing::TFoundText title = findText(archive, QStringLiteral("On-rafter insulation with screws"));
    EXPECT_EQ(title.Page, 0);
    EXPECT_NEAR(title.Run.Rect.left(), 21 + 1.323, 1e-9);
    EXPECT_NEAR(title.Run.Rect.top(), 16 + 0.968, 1e-9);
    EXPECT_EQ(title.Run.Rect.width(), 60);
    EXPECT_TRUE(title.Run.Font.Bold);
    EXPECT_EQ(title.Run.Font.PointSize, 8);
    EXPECT_EQ(title.Run.Color, 0xff848484);
    const testing::TFoundText info2 = findText(archive, QStringLiteral("VyxSkarvel Version 0.1.0"));
    EXPECT_NEAR(info2.Run.Rect.left(), 21 + 1.323, 1e-9);
    EXPECT_NEAR(info2.Run.Rect.top(), 16 + 18.256, 1e-9);
    const testing::TFoundText pages = findText(archive, QStringLiteral("Page 2 of"));
    EXPECT_EQ(pages.Page, 1);
    EXPECT_EQ(pages.Run.Rect.topLeft(), QPointF(21 + 111.125, 16 + 18.256));
    EXPECT_EQ(pages.Run.Rect.width(), 65.128);
    EXPECT_EQ(pages.Run.Align, TArchiveAlign::Right);

    // The product logo (384 x 354 pixels at 600 dpi: 16.256 x 14.986 mm) stretched into its box
    // 16.282 x 15 keeping its aspect: scale 15 / 14.986, 16.271 wide, aligned right at 181.379 + 16.282.
    const double logoWidth = 384 * 15.0 / 354;
    bool logoFound = false;
    for (const TArchiveItem& item : archive.Pages[0].Items)
        if (const auto* image = std::get_if<TArchiveImage>(&item);
            image && image->Rect.top() > 16.9 && image->Rect.left() > 180) {
            logoFound = true;
            EXPECT_NEAR(image->Rect.left(), 21 + 160.379 + 16.282 - logoWidth, 1e-6);
            EXPECT_NEAR(image->Rect.top(), 16 + 1.058, 1e-9);
            EXPECT_NEAR(image->Rect.width(), logoWidth, 1e-6);
            EXPECT_NEAR(image->Rect.height(), 15, 1e-9);
        }
    EXPECT_TRUE(logoFound);

    // The header line at the bottom of its box 0/21.96, 1.323 high; the footer line at the footer's top.
    std::vector<double> lines;
    for (const TArchiveItem& item : archive.Pages[1].Items)
        if (const auto* line = std::get_if<TArchiveLine>(&item)) {
            lines.push_back(line->From.y());
            EXPECT_EQ(line->From.x(), 21);
            EXPECT_EQ(line->To.x(), 21 + 177);
            EXPECT_EQ(line->WeightPt, 0.75);
        }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0], 16 + 21.96 + 1.323, 1e-9);
    EXPECT_NEAR(lines[1], cFooterTop, 1e-9);
    const testing::TFoundText footer = findText(archive, QStringLiteral("VyxSkarvel Timber Fastenings"));
    EXPECT_NEAR(footer.Run.Rect.left(), 21 + 52.652, 1e-9);
    EXPECT_NEAR(footer.Run.Rect.top(), cFooterTop + 0.265, 1e-9);
    EXPECT_EQ(footer.Run.Align, TArchiveAlign::Center);
    // The two address lines of Footer_Info_3, one below the other, centred in 35 mm.
    const testing::TFoundText street = findText(archive, QStringLiteral("Example Street 1"));
    const testing::TFoundText town = findTexts(archive, QStringLiteral("12345 Sample Town"))[0];
    EXPECT_NEAR(street.Run.Rect.top(), cFooterTop + 3.704, 1e-9);
    EXPECT_GT(town.Run.Rect.top(), street.Run.Rect.top());
    EXPECT_EQ(street.Run.Rect.width(), 35);

    // The first heading at the top of the content.
    const testing::TFoundText input = findText(archive, QStringLiteral("Input"));
    EXPECT_EQ(input.Page, 0);
    EXPECT_NEAR(input.Run.Rect.left(), 21, 1e-9);
    EXPECT_NEAR(input.Run.Rect.top(), cContentTop, 1e-9);
}

TEST(SampleReport, PageTextPatterns)
{
    TKwPrintLibrary library;
    // No pattern: an empty page text.
    testing::TSampleOptions none;
    none.PagePattern = QString();
    const TReportArchive plain = print(library, testing::SampleReport(none));
    for (const TArchivePage& page : plain.Pages)
        for (const TArchiveItem& item : page.Items)
            if (const auto* t = std::get_if<TArchiveText>(&item)) {
                EXPECT_FALSE(t->Rect.left() == 21 + 111.125 && t->Rect.top() == 16 + 18.256)
                    << t->Text.toStdString();
            }
    // A pattern with more than two placeholders and other percent signs prints them as they are.
    testing::TSampleOptions odd;
    odd.PagePattern = QStringLiteral("%s %n %d of %d %d%");
    const TReportArchive oddArchive = print(library, testing::SampleReport(odd));
    const int count = int(oddArchive.Pages.size());
    EXPECT_EQ(findTexts(oddArchive, QStringLiteral("%s %n 2 of %1 %d%").arg(count)).size(), 1u);
}

TEST(SampleReport, HeadingWithoutValueKeepsItsLine)
{
    TKwPrintLibrary library;
    TReportData data;
    objectstore::TUniversalObject* common = data.Module(QStringLiteral("Common"));
    data.Sub(common, QStringLiteral("SubReport_H1"));
    data.StaticKeys(data.Sub(common, QStringLiteral("SubReport_H2")),
                    {{QStringLiteral("H2_Text"), QStringLiteral("After")}});
    int result = -99;
    TReportArchive archive;
    ASSERT_EQ(ReadArchive(library.Report(TReportData().Bytes(), data.Bytes(), &result), archive),
              TArchiveStatus::Ok);
    // The empty heading takes its title band, 4.233, and its bottom offset, 2.
    EXPECT_NEAR(findText(archive, QStringLiteral("After")).Run.Rect.top(), cContentTop + 4.233 + 2, 1e-9);
}

TEST(SampleReport, LogoOfTheTemplateStays)
{
    TKwPrintLibrary library;
    TReportData statics;
    statics.StaticPicture(statics.Module(QStringLiteral("Master")), QStringLiteral("Header_Logo"),
                          TReportData::Picture(50, 50, Qt::red));
    int result = -99;
    TReportArchive archive;
    ASSERT_EQ(ReadArchive(library.Report(statics.Bytes(), TReportData().Bytes(), &result), archive),
              TArchiveStatus::Ok);
    ASSERT_EQ(archive.Pictures().size(), 1u);
    EXPECT_EQ(QImage::fromData(archive.Pictures()[0]).size(), QSize(384, 354));
}

} // namespace
} // namespace reportlib
