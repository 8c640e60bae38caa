// Printing the engine fixture (a 100 x 150 mm page, margins 10, header 20, footer 10, so content
// from 30 to 130 mm): positions of the header, footer and sub-reports from the template geometry,
// a stretching memo that crosses a page break, a sub-report kept together, a band flagged out of
// space, and the page count of two passes.
#include "reportlib/engine/data_pipeline.h"
#include "reportlib/engine/report.h"
#include "reportlib/engine/report_component.h"
#include "reportlib/engine/report_error.h"
#include "reportlib/engine/report_printer.h"
#include "reportlib/engine/sub_report.h"
#include "reportlib/tests/report_test_support.h"

#include <gtest/gtest.h>

namespace reportlib {
namespace {

using testing::findText;
using testing::findTexts;

// Liberation Sans (for Arial): ascender 1854, descender 434 and line gap 67 of 2048 units per em,
// so a line of 10 pt takes 2355 / 2048 * 10 pt = 11.499 pt = 4.0567 mm.
constexpr double cLine10 = 2355.0 / 2048 * 10 / 72 * 25.4;
constexpr double cReportPrinterMm = 0.01;

TSubReport* subReport(TReport& report, const QString& name)
{
    for (TReportComponent* c : report.AllComponents())
        if (c->Name() == name)
            return static_cast<TSubReport*>(c);
    return nullptr;
}

class ReportPrinter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FReport = testing::loadEngineReport(FHandlers);
        ASSERT_TRUE(FReport);
    }
    TReportArchive print() { return TReportPrinter(*FReport).Print(); }

    testing::TEngineHandlers FHandlers;
    std::unique_ptr<TReport> FReport;
};

TEST_F(ReportPrinter, HeaderAndFooterSitOnEveryPageWhereTheTemplatePutsThem)
{
    const TReportArchive archive = print();
    ASSERT_EQ(archive.Pages.size(), 3u);
    for (int page = 0; page < 3; ++page) {
        const TArchivePage& p = archive.Pages[size_t(page)];
        EXPECT_EQ(p.Size, QSizeF(100, 150));
        // Title: the left margin, the top margin.
        const auto title = findTexts(archive, QStringLiteral("Engine test report"));
        ASSERT_EQ(title.size(), 3u);
        EXPECT_EQ(title[size_t(page)].Run.Rect.topLeft(), QPointF(10, 10));
        EXPECT_TRUE(title[size_t(page)].Run.Font.Bold);
        // The square logo in its 20 x 10 box at 60/0, kept square and aligned right: 10 x 10 at 80.
        // The header line at the bottom of its box 0/15, 80 x 5: y = 10 + 15 + 5 = 30.
        // The footer at 150 - 10 - 10 = 130; its line at its top, its text 2 mm lower, centred.
        int images = 0;
        std::vector<double> lines;
        for (const TArchiveItem& item : p.Items) {
            if (const auto* i = std::get_if<TArchiveImage>(&item)) {
                ++images;
                EXPECT_EQ(i->Rect, QRectF(80, 10, 10, 10));
            } else if (const auto* l = std::get_if<TArchiveLine>(&item)) {
                EXPECT_EQ(l->From.x(), 10);
                EXPECT_EQ(l->To.x(), 90);
                EXPECT_EQ(l->From.y(), l->To.y());
                EXPECT_EQ(l->WeightPt, 0.5);
                lines.push_back(l->From.y());
            }
        }
        EXPECT_EQ(images, 1);
        EXPECT_EQ(lines, (std::vector<double>{30, 130}));
        const auto footer = findTexts(archive, QStringLiteral("Footer of the engine test"));
        ASSERT_EQ(footer.size(), 3u);
        EXPECT_EQ(footer[size_t(page)].Run.Rect, QRectF(10, 132, 80, footer[0].Run.Rect.height()));
        EXPECT_EQ(footer[size_t(page)].Run.Align, TArchiveAlign::Center);
        EXPECT_EQ(footer[size_t(page)].Run.Color, 0xff848484);
    }
}

TEST_F(ReportPrinter, TwoPassesGiveThePageCount)
{
    const TReportArchive archive = print();
    ASSERT_EQ(archive.Pages.size(), 3u);
    for (int page = 1; page <= 3; ++page) {
        const auto found = findTexts(archive, QStringLiteral("Page %1 of 3").arg(page));
        ASSERT_EQ(found.size(), 1u) << page;
        EXPECT_EQ(found[0].Page, page - 1);
        // Right-aligned in its box 40/10, 40 wide.
        EXPECT_EQ(found[0].Run.Rect.topLeft(), QPointF(50, 20));
        EXPECT_EQ(found[0].Run.Align, TArchiveAlign::Right);
    }
    // One pass does not know the count.
    FReport->Passes = 1;
    EXPECT_EQ(findTexts(print(), QStringLiteral("Page 2 of ")).size(), 1u);
}

TEST_F(ReportPrinter, StretchingMemoCrossesThePageBreak)
{
    const TReportArchive archive = print();
    // "Intro" prints its title band 8 + 2 high at 30; "Notes" follows at 40, 5 mm further in.
    const testing::TFoundText intro = findText(archive, QStringLiteral("Introduction"));
    EXPECT_EQ(intro.Page, 0);
    EXPECT_EQ(intro.Run.Rect.topLeft(), QPointF(10, 30));
    // 90 mm are left for the notes: 22 lines of 4.0567 mm (89.2 mm).
    for (int n = 1; n <= 22; ++n) {
        const testing::TFoundText note = findText(archive, QStringLiteral("Note %1:").arg(n));
        EXPECT_EQ(note.Page, 0) << n;
        EXPECT_NEAR(note.Run.Rect.top(), 40 + (n - 1) * cLine10, cReportPrinterMm * n) << n;
        EXPECT_EQ(note.Run.Rect.left(), 15);
    }
    // The rest goes on at the top of the next page, 3 mm lower: the sub-report's overflow offset.
    for (int n = 23; n <= 25; ++n) {
        const testing::TFoundText note = findText(archive, QStringLiteral("Note %1:").arg(n));
        EXPECT_EQ(note.Page, 1) << n;
        EXPECT_NEAR(note.Run.Rect.top(), 33 + (n - 23) * cLine10, cReportPrinterMm * 3) << n;
    }
}

TEST_F(ReportPrinter, KeepTogetherMovesTheSubReportWhole)
{
    // "Block" (a 10 mm title and 19 lines: 87.1 mm) does not fit below the notes on page 2
    // (33 + 3 lines + 1 = 46.2), but on a page of 100 mm: it starts page 3 at its top.
    const TReportArchive archive = print();
    const testing::TFoundText heading = findText(archive, QStringLiteral("A block kept together"));
    EXPECT_EQ(heading.Page, 2);
    EXPECT_EQ(heading.Run.Rect.topLeft(), QPointF(10, 30));
    EXPECT_EQ(findText(archive, QStringLiteral("Block line 19")).Page, 2);

    // Without keep-together it starts on page 2 right below the notes and breaks.
    subReport(*FReport, QStringLiteral("Block"))->KeepTogether = false;
    const TReportArchive loose = print();
    const testing::TFoundText looseHeading = findText(loose, QStringLiteral("A block kept together"));
    EXPECT_EQ(looseHeading.Page, 1);
    EXPECT_NEAR(looseHeading.Run.Rect.top(), 33 + 3 * cLine10 + 1, cReportPrinterMm * 3);
    EXPECT_EQ(findText(loose, QStringLiteral("Block line 1")).Page, 1);
    EXPECT_EQ(findText(loose, QStringLiteral("Block line 19")).Page, 2);
}

TEST_F(ReportPrinter, OutOfSpaceFlagBreaksThePage)
{
    // "Tail" begins at 30 + 10 + 19 lines = 117.08 on page 3, 12.92 mm above the footer.
    const double tailTop = 30 + 10 + 19 * cLine10;
    const TReportArchive fits = print();
    const testing::TFoundText tail = findText(fits, QStringLiteral("The end"));
    EXPECT_EQ(tail.Page, 2);
    EXPECT_NEAR(tail.Run.Rect.top(), tailTop, cReportPrinterMm * 19);

    FHandlers.MinSpace = 12.8;
    EXPECT_EQ(findText(print(), QStringLiteral("The end")).Page, 2);

    FHandlers.MinSpace = 13;
    const TReportArchive flagged = print();
    ASSERT_EQ(flagged.Pages.size(), 4u);
    const testing::TFoundText moved = findText(flagged, QStringLiteral("The end"));
    EXPECT_EQ(moved.Page, 3);
    EXPECT_EQ(moved.Run.Rect.topLeft(), QPointF(10, 30));
    EXPECT_EQ(findTexts(flagged, QStringLiteral("Page 4 of 4")).size(), 1u);
}

TEST_F(ReportPrinter, PrintingTwiceGivesTheSamePages)
{
    const QByteArray first = WriteArchive(print());
    EXPECT_EQ(WriteArchive(print()), first);
}

TEST(ReportPrinterBands, GrowingBandMovesWholeRatherThanCutOffASingleComponent)
{
    // Paper 100 x 100, margins 10: content from 10 to 90. A title band of 75 leaves 5 mm, room for a
    // memo line (4.06 mm) but not for the 8 mm label beside it.
    TReport report;
    report.PaperSize = QSizeF(100, 100);
    report.Margins = QMarginsF(10, 10, 10, 10);
    report.AddBand(TBandKind::Title)->Height = 75;
    TBand* detail = report.AddBand(TBandKind::Detail);
    detail->Grows = true;
    auto memo = std::make_unique<TTextComponent>(TComponentKind::Memo);
    memo->Box = QRectF(0, 0, 40, 4);
    memo->Stretch = true;
    memo->Font.PointSize = 10;
    memo->Text = QStringLiteral("eins\nzwei\ndrei");
    auto label = std::make_unique<TTextComponent>(TComponentKind::Label);
    label->Box = QRectF(50, 0, 30, 8);
    label->Text = QStringLiteral("Formel");
    detail->Add(std::move(memo));
    TReportComponent* rigid = detail->Add(std::move(label));
    const TReportArchive together = TReportPrinter(report).Print();
    EXPECT_EQ(findText(together, QStringLiteral("eins")).Page, 1);
    EXPECT_EQ(findText(together, QStringLiteral("eins")).Run.Rect.top(), 10);
    EXPECT_EQ(findText(together, QStringLiteral("Formel")).Page, 1);

    // Text lines alone are split: the first line stays on the first page.
    detail->Remove(rigid);
    const TReportArchive split = TReportPrinter(report).Print();
    EXPECT_EQ(findText(split, QStringLiteral("eins")).Page, 0);
    EXPECT_EQ(findText(split, QStringLiteral("eins")).Run.Rect.top(), 85);
    EXPECT_EQ(findText(split, QStringLiteral("zwei")).Page, 1);
}

TEST(ReportPrinterLimits, RunawayReportIsStoppedWithAnError)
{
    // A detail band taller than the page with a label, one page per record, more records than pages
    // allowed.
    TReport report;
    report.PaperSize = QSizeF(100, 100);
    report.Margins = QMarginsF(10, 10, 10, 10);
    struct TManyRecords : TDataPipeline
    {
        QString Name() const override { return QStringLiteral("Many"); }
        int RecordCount() const override { return TReportPrinter::cMaxPages + 1; }
        std::optional<QString> FieldText(const QString&) override { return std::nullopt; }
        TReportPicture FieldPicture(const QString&) override { return TReportPicture(); }
    } pipeline;
    report.DataPipeline = &pipeline;
    TBand* detail = report.AddBand(TBandKind::Detail);
    detail->Height = 700;
    auto label = std::make_unique<TTextComponent>(TComponentKind::Label);
    label->Box = QRectF(0, 0, 30, 8);
    label->Text = QStringLiteral("Record");
    detail->Add(std::move(label));
    EXPECT_THROW(TReportPrinter(report).Print(), EReportError);
}

} // namespace
} // namespace reportlib
