// Composing archive pages: text runs with subscripts, paragraphs, rules, bands and pictures.
#include "tools/docgen/page_writer.h"

#include "reportlib/archive/report_fonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QStringList>

#include <utility>
#include <vector>

namespace docgen {

namespace {

using reportlib::TArchiveAlign;
using reportlib::TArchiveFont;

// Text is measured at the resolution the PDF writer draws with; unhinted report fonts scale
// linearly, so widths hold at every resolution.
constexpr double cMeasureDpi = 1200;
constexpr double cMmPerInch = 25.4;
// A subscript's size and how far its top lies below the base text's top, in the base size.
constexpr double cSubscriptScale = 0.72;
constexpr double cSubscriptDrop = 0.42;

// A single 1 x 1 image, built on the first call and kept, whose only role is its resolution: 1200
// / 25.4 * 1000 = 47244.09, rounded to 47244 dots per metre, so font metrics come out in pixels of
// a 1200 dpi device.
const QPaintDevice& measureDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int dotsPerMeter = qRound(cMeasureDpi / cMmPerInch * 1000);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

// Builds the report font anew on each call and measures it against the 1200 dpi image; every
// result is in device pixels and goes through toMm before use.
QFontMetricsF metricsOf(const TArchiveFont& font)
{
    return QFontMetricsF(reportlib::MakeReportFont(font), &measureDevice());
}

// One inch of 1200 device pixels gives 25.4 mm, so about 47.24 pixels make one millimetre.
double toMm(double devicePixels)
{
    return devicePixels / cMeasureDpi * cMmPerInch;
}

// One run of a marked-up text: its text and whether it is a subscript.
using TRun = std::pair<QString, bool>;

// Splits markup into plain and subscript runs in order. For "f_{ax,k}": 'f' collects into the
// plain run; at the "_{" the closing brace is found at index 7, so ("f", false) and ("ax,k", true)
// are emitted and i jumps to 7. An "_{" with no closing brace stays plain text, and a plain run is
// emitted only when it is not empty.
std::vector<TRun> runsOf(const QString& markup)
{
    std::vector<TRun> runs;
    QString current;
    for (qsizetype i = 0; i < markup.size(); ++i) {
        if (markup[i] == u'_' && i + 1 < markup.size() && markup[i + 1] == u'{') {
            const qsizetype close = markup.indexOf(u'}', i + 2);
            if (close > 0) {
                if (!current.isEmpty())
                    runs.emplace_back(std::exchange(current, QString()), false);
                runs.emplace_back(markup.mid(i + 2, close - i - 2), true);
                i = close;
                continue;
            }
        }
        current.append(markup[i]);
    }
    if (!current.isEmpty())
        runs.emplace_back(current, false);
    return runs;
}

// The subscript is the base font at 72 % of its point size, never underlined.
TArchiveFont subscriptOf(const TArchiveFont& font)
{
    TArchiveFont sub = font;
    sub.PointSize = font.PointSize * cSubscriptScale;
    sub.Underline = false;
    return sub;
}

} // namespace

// No page exists yet: Text, Line, Band and Picture write to the last page, so NewPage or
// KeepTogether must come first.
TPageWriter::TPageWriter(reportlib::TReportArchive& archive, double contentTop, double contentBottom)
    : FArchive(archive), FContentTop(contentTop), FContentBottom(contentBottom), FY(contentTop)
{}

// Earlier pages keep their items; only the position returns to the content top.
void TPageWriter::NewPage()
{
    reportlib::TArchivePage page;
    page.Size = QSizeF(TPageSetup::Width, TPageSetup::Height);
    FArchive.Pages.push_back(std::move(page));
    FY = FContentTop;
}

// Also creates the first page. A block taller than a whole page is put on a fresh page and then
// written across its bottom, rather than starting new pages forever. Example: FY 260, content
// bottom 277 and height 20 leave 17 mm, so a new page starts.
void TPageWriter::KeepTogether(double height)
{
    if (FArchive.Pages.empty() || (height > SpaceLeft() && !AtPageTop()))
        NewPage();
}

// The rectangle is one line of the font high. The returned page and item indices let TextAt change
// the text after more pages have been added.
TTextRef TPageWriter::Text(double x, double y, double width, const QString& text, const TArchiveFont& font,
                           QRgb colour, TArchiveAlign align)
{
    reportlib::TArchiveText item;
    item.Rect = QRectF(x, y, width, LineHeight(font));
    item.Font = font;
    item.Color = colour;
    item.Align = align;
    item.Text = text;
    page().Items.push_back(item);
    return {FArchive.Pages.size() - 1, page().Items.size() - 1};
}

// Aligns by the width of the whole markup, then writes each run as a left-aligned text exactly as
// wide as its own advance; subscripts sit 0.42 base ascents lower. Example: width 50 and text 30
// shift x by 20 for Right, by 10 for Center. FY is left unchanged.
double TPageWriter::Rich(double x, double y, double width, const QString& markup, const TArchiveFont& font,
                         QRgb colour, TArchiveAlign align)
{
    const double total = Width(markup, font);
    if (align == TArchiveAlign::Right)
        x += width - total;
    else if (align == TArchiveAlign::Center)
        x += (width - total) / 2;
    const TArchiveFont sub = subscriptOf(font);
    const double subTop = y + cSubscriptDrop * Ascent(font);
    for (const auto& [text, isSubscript] : runsOf(markup)) {
        const TArchiveFont& runFont = isSubscript ? sub : font;
        const double runWidth = toMm(metricsOf(runFont).horizontalAdvance(text));
        Text(x, isSubscript ? subTop : y, runWidth, text, runFont, colour);
        x += runWidth;
    }
    return total;
}

// Greedy wrapping at spaces: a word joins the line while the line still fits, and a word wider
// than the width stands alone on its line, unbroken. Empty text gives 0, three lines give three
// line heights. FY is left unchanged.
double TPageWriter::Paragraph(double x, double y, double width, const QString& markup,
                              const TArchiveFont& font, QRgb colour)
{
    const double lineHeight = LineHeight(font);
    const QStringList words = markup.split(u' ', Qt::SkipEmptyParts);
    QString line;
    double top = y;
    for (const QString& word : words) {
        const QString candidate = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && Width(candidate, font) > width) {
            Rich(x, top, width, line, font, colour);
            top += lineHeight;
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty()) {
        Rich(x, top, width, line, font, colour);
        top += lineHeight;
    }
    return top - y;
}

void TPageWriter::Line(double x1, double y1, double x2, double y2, double weightPt, QRgb colour)
{
    reportlib::TArchiveLine item;
    item.From = QPointF(x1, y1);
    item.To = QPointF(x2, y2);
    item.WeightPt = weightPt;
    item.Color = colour;
    page().Items.push_back(item);
}

void TPageWriter::Band(const QRectF& rect, QRgb colour)
{
    const double middle = rect.center().y();
    Line(rect.left(), middle, rect.right(), middle, rect.height() / cMmPerInch * 72, colour);
}

// The archive keeps the PNG bytes and the item stores only what AddPicture returns.
void TPageWriter::Picture(const QRectF& rect, const QByteArray& png)
{
    reportlib::TArchiveImage item;
    item.Rect = rect;
    item.Picture = FArchive.AddPicture(png);
    page().Items.push_back(item);
}

// std::get throws std::bad_variant_access when the referenced item is not a text.
reportlib::TArchiveText& TPageWriter::TextAt(const TTextRef& ref)
{
    return std::get<reportlib::TArchiveText>(FArchive.Pages[ref.Page].Items[ref.Item]);
}

// Sums the same run advances that Rich places, so the aligned width and the written runs agree.
double TPageWriter::Width(const QString& markup, const TArchiveFont& font)
{
    const TArchiveFont sub = subscriptOf(font);
    double width = 0;
    for (const auto& [text, isSubscript] : runsOf(markup))
        width += toMm(metricsOf(isSubscript ? sub : font).horizontalAdvance(text));
    return width;
}

double TPageWriter::Ascent(const TArchiveFont& font)
{
    return toMm(metricsOf(font).ascent());
}

double TPageWriter::LineHeight(const TArchiveFont& font)
{
    return toMm(metricsOf(font).lineSpacing());
}

// capTop is the distance from the line's top to the top of the capitals. Example: row height 6,
// cap height 2, ascent 3 give capTop 1 and a result of top + 1, so the capitals span top + 2 to
// top + 4, in the middle of the row.
double TPageWriter::CentredTop(double top, double height, const TArchiveFont& font)
{
    const QFontMetricsF metrics = metricsOf(font);
    // Centre the capitals and the part below the baseline that digits and most letters leave free.
    const double body = toMm(metrics.capHeight());
    const double capTop = toMm(metrics.ascent()) - body;
    return top + (height - body) / 2 - capTop;
}

} // namespace docgen
