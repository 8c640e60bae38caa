// Page layout as an engineer signs it, checked on the archive's pages: text stays inside the margins
// whatever its box, a value keeps its unit, a row of a table moves to the next page whole, a running
// text breaks between paragraphs, and a heading keeps with the start of what follows it. Every page
// is 100 x 100 mm with margins of 10, so content lies between 10 and 90 mm both ways.
#include "reportlib/engine/report.h"
#include "reportlib/engine/report_component.h"
#include "reportlib/engine/report_printer.h"
#include "reportlib/engine/sub_report.h"
#include "reportlib/engine/text_layout.h"
#include "reportlib/tests/report_test_support.h"

#include <gtest/gtest.h>

namespace reportlib {
namespace {

using testing::findText;
using testing::findTexts;

// Liberation Sans: a line of 8 pt is 2355 / 2048 * 8 pt = 3.2453 mm high.
constexpr double cLine8 = 2355.0 / 2048 * 8 / 72 * 25.4;
constexpr double cMm = 1e-6;

std::unique_ptr<TReport> page100()
{
    auto report = std::make_unique<TReport>();
    report->PaperSize = QSizeF(100, 100);
    report->Margins = QMarginsF(10, 10, 10, 10);
    return report;
}

TTextComponent* addText(TBand& band, TComponentKind kind, const QRectF& box, const QString& text,
                        TArchiveAlign align = TArchiveAlign::Left)
{
    auto c = std::make_unique<TTextComponent>(kind);
    c->Box = box;
    c->Text = text;
    c->Align = align;
    c->Stretch = kind != TComponentKind::Label;
    c->Font = TArchiveFont{QStringLiteral("Arial"), 8, false, false, false};
    return static_cast<TTextComponent*>(band.Add(std::move(c)));
}

// The page's detail band, below a title band that takes titleHeight of the first page.
TBand* detailBelowTitle(TReport& report, double titleHeight)
{
    report.AddBand(TBandKind::Title)->Height = titleHeight;
    TBand* detail = report.AddBand(TBandKind::Detail);
    detail->Grows = true;
    return detail;
}

// Where the ink of a run ends on the right, from the advance of its text in its own font.
double rightEnd(const TArchiveText& run, TTextMeasurer& measurer)
{
    const double width = measurer.Width(run.Text, run.Font);
    switch (run.Align) {
    case TArchiveAlign::Right:
        return run.Rect.right();
    case TArchiveAlign::Center:
        return run.Rect.center().x() + width / 2;
    case TArchiveAlign::Left:
        break;
    }
    return run.Rect.left() + width;
}

QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' ')).remove(QChar(0x2026));
}

TEST(PageLayout, TextStaysInsideTheMargins)
{
    const QString words =
        QStringLiteral("Die Schrauben werden unter 45 Grad durch die Dämmung in die Sparren "
                       "eingedreht; der Abstand der Schrauben beträgt 650 mm.");
    const QString longWord =
        QStringLiteral("Holzfaserdämmplattenunterdeckungsbefestigungsschraubenabstandsnachweis");
    const struct
    {
        const char* name;
        TComponentKind kind;
        QRectF box;
        QString text;
        TArchiveAlign align;
        bool complete; // every character printed (no ellipsis)
    } cases[] = {
        {"a memo whose box reaches past the margin", TComponentKind::Memo, QRectF(0, 0, 95, 4), words,
         TArchiveAlign::Left, true},
        {"a right-aligned memo past the margin", TComponentKind::Memo, QRectF(30, 0, 70, 4), words,
         TArchiveAlign::Right, true},
        {"an unbroken word wider than its memo", TComponentKind::Memo, QRectF(5, 0, 40, 4),
         longWord + QStringLiteral(" und ") + longWord, TArchiveAlign::Left, true},
        {"an unbroken word in a rich text", TComponentKind::RichText, QRectF(5, 0, 40, 4),
         QStringLiteral("<b>Nachweis</b> ") + longWord, TArchiveAlign::Left, true},
        {"a label that runs past the margin", TComponentKind::Label, QRectF(50, 0, 45, 4),
         QStringLiteral("Nachweis der Tragfähigkeit der Schrauben"), TArchiveAlign::Left, false},
    };
    TTextMeasurer measurer;
    for (const auto& c : cases) {
        std::unique_ptr<TReport> report = page100();
        addText(*detailBelowTitle(*report, 0), c.kind, c.box, c.text, c.align);
        const TReportArchive archive = TReportPrinter(*report).Print();
        QString printed;
        for (const TArchivePage& page : archive.Pages)
            for (const TArchiveItem& item : page.Items) {
                const auto* run = std::get_if<TArchiveText>(&item);
                if (!run)
                    continue;
                printed += run->Text;
                EXPECT_GE(run->Rect.left(), 10 - cMm) << c.name;
                EXPECT_LE(rightEnd(*run, measurer), 90 + cMm) << c.name << ": " << run->Text.toStdString();
            }
        QString expected = c.text;
        expected.remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>"));
        if (c.complete)
            EXPECT_EQ(withoutBlanks(printed), withoutBlanks(expected)) << c.name;
        else
            EXPECT_TRUE(withoutBlanks(expected).startsWith(withoutBlanks(printed))) << c.name;
    }
}

TEST(PageLayout, ValueKeepsItsUnit)
{
    // The spacing column of the report's spacing table is 13.636 mm wide; at 8 pt "1,087.5 mm" is
    // wider than that, and the blanks of a long text break anywhere but between value and unit.
    TTextMeasurer measurer;
    const TArchiveFont font{QStringLiteral("Arial"), 8, false, false, false};
    const TTextBlock column = measurer.LayoutPlain(QStringLiteral("1,087.5 mm"), font, 0,
                                                   TArchiveAlign::Right, 13.636, true, false);
    ASSERT_EQ(column.Lines.size(), 1u);
    const TArchiveText& value = column.Lines[0].Runs[0];
    EXPECT_EQ(value.Text, QStringLiteral("1,087.5 mm"));
    EXPECT_LT(value.Font.Stretch, 100);
    EXPECT_GE(value.Font.Stretch, TTextMeasurer::cMinStretch);
    EXPECT_LE(measurer.Width(value.Text, value.Font), 13.636);

    const struct
    {
        const char* text;
        double width;
    } cases[] = {
        {"Abstand der Schrauben 1,087.5 mm, Randabstand 2,487.5 mm", 30},
        {"Festigkeit 0.05 N/mm², Rohdichte 350 kg/m³ und Neigung 45 °", 25},
        {"Ausnutzung 97 % bei 12.5 kN", 18},
    };
    for (const auto& c : cases) {
        const TTextBlock block = measurer.LayoutPlain(QString::fromUtf8(c.text), font, 0, TArchiveAlign::Left,
                                                      c.width, true, false);
        for (const TTextLine& line : block.Lines) {
            const QString text = line.Runs[0].Text;
            EXPECT_LE(measurer.Width(text, line.Runs[0].Font), c.width + cMm) << c.text;
            // No line ends in a number or begins with a unit.
            EXPECT_FALSE(text.back().isDigit()) << c.text << ": " << text.toStdString();
            for (const char* unit : {"mm", "N/", "kg", "°", "%", "kN"})
                EXPECT_FALSE(text.startsWith(QString::fromUtf8(unit)))
                    << c.text << ": " << text.toStdString();
        }
    }
    // What cannot be set narrow enough is broken rather than left past the edge.
    const TTextBlock tooLong =
        measurer.LayoutPlain(QStringLiteral("1,234,567.5 mm"), font, 0, TArchiveAlign::Left, 10, true, false);
    ASSERT_GT(tooLong.Lines.size(), 1u);
    for (const TTextLine& line : tooLong.Lines)
        EXPECT_LE(measurer.Width(line.Runs[0].Text, line.Runs[0].Font), 10 + cMm);
}

TEST(PageLayout, RowAtThePageEndMovesWhole)
{
    // Three stretching columns of a spacing table below a title of 75 mm: 5 mm are left, room for
    // one line (3.245 mm) of the middle column, which takes two or more.
    std::unique_ptr<TReport> report = page100();
    TBand* row = detailBelowTitle(*report, 75);
    addText(*row, TComponentKind::Memo, QRectF(0, 0, 25, 3.969), QStringLiteral("Area 1 (eaves)"));
    addText(*row, TComponentKind::Memo, QRectF(26, 0, 25, 3.969),
            QStringLiteral("shear screws 8 x 300 mm, inclined at 45°"));
    addText(*row, TComponentKind::Memo, QRectF(52, 0, 13.636, 3.969), QStringLiteral("2,487.5 mm"),
            TArchiveAlign::Right);
    const TReportArchive archive = TReportPrinter(*report).Print();
    ASSERT_EQ(archive.Pages.size(), 2u);
    EXPECT_TRUE(archive.Pages[0].Items.empty());
    for (const char* cell : {"Area 1", "shear screws", "300 mm", "2,487.5 mm"}) {
        const testing::TFoundText found = findText(archive, QString::fromUtf8(cell));
        EXPECT_EQ(found.Page, 1) << cell;
    }
    EXPECT_EQ(findText(archive, QStringLiteral("Area 1")).Run.Rect.top(), 10);
    EXPECT_EQ(findTexts(archive, QStringLiteral("2,487.5 mm")).size(), 1u);

    // A row taller than a page still breaks: nothing else could print it.
    std::unique_ptr<TReport> tall = page100();
    TBand* tallRow = detailBelowTitle(*tall, 75);
    QStringList lines;
    for (int i = 1; i <= 30; ++i)
        lines << QStringLiteral("Zeile %1").arg(i);
    addText(*tallRow, TComponentKind::Memo, QRectF(0, 0, 25, 3.969), QStringLiteral("Bemerkung"));
    addText(*tallRow, TComponentKind::Memo, QRectF(26, 0, 40, 3.969), lines.join(QLatin1Char('\n')));
    // One line on the first page (5 mm), 24 on the next (80 mm take 77.9), the last five after.
    const TReportArchive broken = TReportPrinter(*tall).Print();
    EXPECT_EQ(findText(broken, QStringLiteral("Zeile 1")).Page, 0);
    EXPECT_EQ(findText(broken, QStringLiteral("Zeile 25")).Page, 1);
    EXPECT_EQ(findText(broken, QStringLiteral("Zeile 26")).Page, 2);
}

TEST(PageLayout, RunningTextBreaksBetweenParagraphs)
{
    // Notes of two lines each, one memo alone in its band: a page break never leaves one line of
    // a note behind.
    std::unique_ptr<TReport> report = page100();
    QStringList notes;
    for (int i = 1; i <= 20; ++i)
        notes << QStringLiteral("Note %1: the first line of the note and its second line.").arg(i);
    addText(*detailBelowTitle(*report, 5), TComponentKind::Memo, QRectF(0, 0, 50, 3.969),
            notes.join(QLatin1Char('\n')));
    const TReportArchive archive = TReportPrinter(*report).Print();
    std::vector<testing::TFoundText> printed;
    for (size_t p = 0; p < archive.Pages.size(); ++p)
        for (const TArchiveItem& item : archive.Pages[p].Items)
            if (const auto* t = std::get_if<TArchiveText>(&item))
                printed.push_back(testing::TFoundText{int(p), *t});
    // 75 mm take 23 lines (74.6 mm): the eleventh note ends on line 22, the twelfth moves on whole.
    ASSERT_EQ(printed.size(), 40u);
    for (size_t i = 0; i < printed.size(); i += 2) {
        const int note = int(i / 2) + 1;
        EXPECT_TRUE(printed[i].Run.Text.startsWith(QStringLiteral("Note %1:").arg(note))) << note;
        EXPECT_EQ(printed[i].Page, note <= 11 ? 0 : 1) << note;
        EXPECT_EQ(printed[i + 1].Page, printed[i].Page) << "the second line of note " << note;
        EXPECT_NEAR(printed[i + 1].Run.Rect.top() - printed[i].Run.Rect.top(), cLine8, 0.001) << note;
    }
}

TEST(PageLayout, HeadingKeepsWithWhatFollows)
{
    // A heading of 5 mm, then a sub-report of four one-line paragraphs. Below a title of 72 mm the
    // heading fits (82 to 87) but not the first line after it (to 90.25).
    const struct
    {
        const char* name;
        double title;
        bool keepWithNext;
        int headingPage;
        double headingTop;
        int firstLinePage;
    } cases[] = {
        {"kept with its first lines", 72, true, 1, 10, 1},
        {"alone at the bottom without keeping", 72, false, 0, 82, 1},
        {"room for the heading and two lines", 65, true, 0, 75, 0},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TReport> report = page100();
        TBand* detail = detailBelowTitle(*report, c.title);
        auto heading = std::make_unique<TSubReport>();
        heading->Box = QRectF(0, 0, 80, 5);
        heading->KeepWithNext = c.keepWithNext;
        TTextComponent* text =
            addText(*heading->ChildReport()->AddBand(TBandKind::Title), TComponentKind::Label,
                    QRectF(0, 0, 80, 5), QStringLiteral("Verifications"));
        text->Font.Bold = true;
        heading->ChildReport()->Band(TBandKind::Title)->Height = 5;
        auto body = std::make_unique<TSubReport>();
        body->Box = QRectF(0, 5, 80, 5);
        TBand* bodyDetail = body->ChildReport()->AddBand(TBandKind::Detail);
        bodyDetail->Grows = true;
        addText(*bodyDetail, TComponentKind::Memo, QRectF(0, 0, 80, 3.969),
                QStringLiteral("Line one\nLine two\nLine three\nLine four"));
        body->ShiftRelativeTo = detail->Add(std::move(heading));
        detail->Add(std::move(body));

        const TReportArchive archive = TReportPrinter(*report).Print();
        const testing::TFoundText found = findText(archive, QStringLiteral("Verifications"));
        EXPECT_EQ(found.Page, c.headingPage) << c.name;
        EXPECT_NEAR(found.Run.Rect.top(), c.headingTop, cMm) << c.name;
        const testing::TFoundText first = findText(archive, QStringLiteral("Line one"));
        EXPECT_EQ(first.Page, c.firstLinePage) << c.name;
        if (first.Page == found.Page) {
            EXPECT_NEAR(first.Run.Rect.top(), c.headingTop + 5, cMm) << c.name;
        }
        EXPECT_EQ(findText(archive, QStringLiteral("Line four")).Page, int(archive.Pages.size()) - 1)
            << c.name;
    }
}

// A block kept together (four lines, 12.98 mm, and a blank band of 10 mm below them, as a spacer) and a
// line after it. The block needs room for its lines only: its blank space may fall past the page's
// end, and blank space that does not fit ends the page rather than open the next one.
TEST(PageLayout, BlankSpaceBelowABlockNeitherMovesItNorOpensThePageAfter)
{
    const struct
    {
        const char* name;
        double title;
        int blockPage;
        double blockTop;
        double afterTop;
    } cases[] = {
        // 20 mm are left: the lines fit (70 to 82.98; with the blank to 92.98 they would not), the
        // blank does not, and the line after them starts the next page at its top.
        {"lines fit, blank does not", 60, 0, 70, 10},
        // 5 mm are left: the lines move on, and the blank follows them on the next page.
        {"lines do not fit", 75, 1, 10, 10 + 4 * cLine8 + 10},
        // 30 mm are left: lines, blank and the line after them (4 mm) fit.
        {"all fits", 50, 0, 60, 60 + 4 * cLine8 + 10},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TReport> report = page100();
        TBand* detail = detailBelowTitle(*report, c.title);
        auto block = std::make_unique<TSubReport>();
        block->Box = QRectF(0, 0, 80, 5);
        block->KeepTogether = true;
        TBand* lines = block->ChildReport()->AddBand(TBandKind::Detail);
        lines->Grows = true;
        addText(*lines, TComponentKind::Memo, QRectF(0, 0, 80, 3.969),
                QStringLiteral("Line one\nLine two\nLine three\nLine four"));
        block->ChildReport()->AddBand(TBandKind::Summary)->Height = 10;
        auto after = std::make_unique<TSubReport>();
        after->Box = QRectF(0, 5, 80, 5);
        addText(*after->ChildReport()->AddBand(TBandKind::Title), TComponentKind::Label, QRectF(0, 0, 80, 4),
                QStringLiteral("After"));
        after->ChildReport()->Band(TBandKind::Title)->Height = 4;
        after->ShiftRelativeTo = detail->Add(std::move(block));
        detail->Add(std::move(after));

        const TReportArchive archive = TReportPrinter(*report).Print();
        const testing::TFoundText first = findText(archive, QStringLiteral("Line one"));
        EXPECT_EQ(first.Page, c.blockPage) << c.name;
        EXPECT_NEAR(first.Run.Rect.top(), c.blockTop, cMm) << c.name;
        EXPECT_EQ(findText(archive, QStringLiteral("Line four")).Page, c.blockPage) << c.name;
        const testing::TFoundText end = findText(archive, QStringLiteral("After"));
        EXPECT_NEAR(end.Run.Rect.top(), c.afterTop, 1e-3) << c.name;
    }
}

} // namespace
} // namespace reportlib
