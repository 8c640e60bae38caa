// Line breaking and measuring of report texts.
#include "reportlib/engine/text_layout.h"

#include "reportlib/archive/report_fonts.h"
#include "reportlib/engine/rich_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <cmath>

namespace reportlib {

namespace {

constexpr double cReferenceDpi = 7200;
constexpr double cMmPerUnit = 25.4 / cReferenceDpi;
constexpr double cEpsilon = 1e-9;

QString fontKey(const TArchiveFont& f)
{
    return QStringLiteral("%1|%2|%3%4%5|%6")
        .arg(f.Family)
        .arg(f.PointSize, 0, 'g', 10)
        .arg(int(f.Bold))
        .arg(int(f.Italic))
        .arg(int(f.Underline))
        .arg(f.Stretch);
}

QStringList paragraphsOf(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

QString trimmedRight(const QString& s)
{
    qsizetype end = s.size();
    while (end > 0 && s[end - 1].isSpace())
        --end;
    return s.left(end);
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// "1,087.5", "-0.85", "(2": a number, perhaps signed or after an opening bracket.
bool isNumber(const QString& word)
{
    static const QRegularExpression number(QStringLiteral("^[(\\[=≈<>≤≥±+\\-\u2212]*\\d[\\d.,'\u2009]*$"));
    return number.match(word).hasMatch();
}

// "mm", "kN", "N/mm²", "kg/m³", "%", "°", "mm)," : a short word that names a unit.
bool isUnit(const QString& word)
{
    static const QRegularExpression unit(
        QStringLiteral("^(%|‰|°[A-Za-z]?|[A-Za-zµμΩ][A-Za-zµμΩ²³\u207b¹/·.]*)[,;:.)\\]]*$"));
    return word.size() <= 12 && unit.match(word).hasMatch();
}

// Where a line may end: after a run of blanks, and after a hyphen inside a word; never between a
// value and its unit. Each piece holds its word and the blanks after it.
std::vector<qsizetype> breakPoints(const QString& s)
{
    std::vector<qsizetype> ends;
    qsizetype wordStart = 0;
    qsizetype i = 0;
    while (i < s.size()) {
        if (isBlank(s[i])) {
            qsizetype blanksEnd = i;
            while (blanksEnd < s.size() && isBlank(s[blanksEnd]))
                ++blanksEnd;
            qsizetype nextEnd = blanksEnd;
            while (nextEnd < s.size() && !isBlank(s[nextEnd]))
                ++nextEnd;
            const bool glued = blanksEnd < s.size() && isNumber(s.mid(wordStart, i - wordStart)) &&
                               isUnit(s.mid(blanksEnd, nextEnd - blanksEnd));
            if (!glued)
                ends.push_back(blanksEnd);
            wordStart = blanksEnd;
            i = blanksEnd;
            continue;
        }
        if (s[i] == QLatin1Char('-') && i > 0 && i + 1 < s.size() && s[i - 1].isLetter() &&
            s[i + 1].isLetter())
            ends.push_back(i + 1);
        ++i;
    }
    if (ends.empty() || ends.back() != s.size())
        ends.push_back(s.size());
    return ends;
}

} // namespace

struct TTextMeasurer::TEntry
{
    QFont Font;
    std::unique_ptr<QFontMetricsF> Metrics;
};

double TTextBlock::Height() const
{
    double h = 0;
    for (const TTextLine& line : Lines)
        h += line.Height;
    return h;
}

TTextMeasurer::TTextMeasurer() : FDevice(1, 1, QImage::Format_ARGB32_Premultiplied)
{
    const int dotsPerMeter = qRound(cReferenceDpi / 0.0254);
    FDevice.setDotsPerMeterX(dotsPerMeter);
    FDevice.setDotsPerMeterY(dotsPerMeter);
}

TTextMeasurer::~TTextMeasurer() = default;

TTextMeasurer::TEntry& TTextMeasurer::entry(const TArchiveFont& font)
{
    const QString key = fontKey(font);
    if (TEntry* e = FByKey.value(key))
        return *e;
    auto e = std::make_unique<TEntry>();
    e->Font = MakeReportFont(font);
    e->Metrics = std::make_unique<QFontMetricsF>(e->Font, &FDevice);
    TEntry* raw = e.get();
    FEntries.push_back(std::move(e));
    FByKey.insert(key, raw);
    return *raw;
}

double TTextMeasurer::LineHeight(const TArchiveFont& font)
{
    return entry(font).Metrics->lineSpacing() * cMmPerUnit;
}

double TTextMeasurer::Width(const QString& text, const TArchiveFont& font)
{
    return entry(font).Metrics->horizontalAdvance(text) * cMmPerUnit;
}

std::optional<TArchiveFont> TTextMeasurer::NarrowerToFit(const QString& text, const TArchiveFont& font,
                                                         double widthMm)
{
    const double natural = Width(text, font);
    if (natural <= widthMm + cEpsilon)
        return font;
    // The stretch that fits, in whole percent, checked against the condensed font's own advances.
    for (int stretch = int(std::floor(font.Stretch * widthMm / natural)); stretch >= cMinStretch; --stretch) {
        TArchiveFont narrower = font;
        narrower.Stretch = stretch;
        if (Width(text, narrower) <= widthMm + cEpsilon)
            return narrower;
    }
    return std::nullopt;
}

QStringList TTextMeasurer::BreakAnywhere(const QString& word, const TArchiveFont& font, double widthMm)
{
    QStringList pieces;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    qsizetype start = 0;
    qsizetype fits = -1;
    for (qsizetype at = graphemes.toNextBoundary(); at != -1; at = graphemes.toNextBoundary()) {
        if (fits > start && Width(word.mid(start, at - start), font) > widthMm + cEpsilon) {
            pieces << word.mid(start, fits - start);
            start = fits;
        }
        fits = at;
    }
    if (start < word.size())
        pieces << word.mid(start);
    return pieces;
}

TTextBlock TTextMeasurer::LayoutPlain(const QString& text, const TArchiveFont& font, QRgb color,
                                      TArchiveAlign align, double widthMm, bool wordWrap, bool ellipsis)
{
    TTextBlock block;
    if (text.isEmpty())
        return block;
    const double lineHeight = LineHeight(font);
    int paragraphIndex = 0;
    const auto addLine = [&](const QString& s, const TArchiveFont& f) {
        TTextLine line;
        line.Height = lineHeight;
        line.Paragraph = paragraphIndex;
        line.Runs.push_back(TArchiveText{QRectF(0, 0, widthMm, lineHeight), f, color, align, s});
        block.Lines.push_back(std::move(line));
    };
    // A line that is too wide is set narrower; what still does not fit is cut or broken.
    const auto addFitted = [&](const QString& s) {
        if (std::optional<TArchiveFont> fitted = NarrowerToFit(s, font, widthMm))
            return addLine(s, *fitted);
        if (ellipsis || !wordWrap)
            return addLine(entry(font).Metrics->elidedText(s, Qt::ElideRight, widthMm / cMmPerUnit), font);
        for (const QString& piece : BreakAnywhere(s, font, widthMm))
            addLine(piece, font);
    };
    const QStringList paragraphs = paragraphsOf(text);
    for (; paragraphIndex < paragraphs.size(); ++paragraphIndex) {
        const QString& paragraph = paragraphs[paragraphIndex];
        if (!wordWrap || paragraph.isEmpty()) {
            addFitted(paragraph);
            continue;
        }
        // Greedy: each line takes as many pieces as fit; a piece wider than a line stands alone.
        qsizetype lineStart = 0;
        qsizetype lineEnd = 0;
        for (const qsizetype end : breakPoints(paragraph)) {
            if (lineEnd > lineStart &&
                Width(trimmedRight(paragraph.mid(lineStart, end - lineStart)), font) > widthMm + cEpsilon) {
                addFitted(trimmedRight(paragraph.mid(lineStart, lineEnd - lineStart)));
                lineStart = lineEnd;
            }
            lineEnd = end;
        }
        if (lineEnd > lineStart)
            addFitted(trimmedRight(paragraph.mid(lineStart, lineEnd - lineStart)));
    }
    return block;
}

TTextBlock TTextMeasurer::LayoutRich(const QString& markup, const TArchiveFont& font, QRgb color,
                                     double widthMm)
{
    TTextBlock block;
    const double baseHeight = LineHeight(font);
    int paragraphIndex = -1;
    for (const TRichParagraph& paragraph : ParseRichText(markup)) {
        ++paragraphIndex;
        TTextLine line;
        line.Paragraph = paragraphIndex;
        double x = 0;
        const auto finishLine = [&] {
            // Blanks at the end of a line take no room.
            while (!line.Runs.empty()) {
                TArchiveText& last = line.Runs.back();
                const QString trimmed = trimmedRight(last.Text);
                if (trimmed.size() == last.Text.size())
                    break;
                if (trimmed.isEmpty()) {
                    line.Runs.pop_back();
                    continue;
                }
                last.Text = trimmed;
                last.Rect.setWidth(Width(trimmed, last.Font));
                break;
            }
            if (line.Height <= 0)
                line.Height = baseHeight;
            block.Lines.push_back(std::move(line));
            line = TTextLine();
            line.Paragraph = paragraphIndex;
            x = 0;
        };
        const auto place = [&](const QString& word, const TArchiveFont& f, double h) {
            const double advance = Width(word, f);
            if (!line.Runs.empty() && line.Runs.back().Font == f) {
                TArchiveText& run = line.Runs.back();
                run.Text += word;
                run.Rect.setWidth(run.Rect.width() + advance);
            } else {
                line.Runs.push_back(
                    TArchiveText{QRectF(x, 0, advance, h), f, color, TArchiveAlign::Left, word});
            }
            line.Height = qMax(line.Height, h);
            x += advance;
        };
        for (const TRichFragment& fragment : paragraph) {
            TArchiveFont f = font;
            f.Bold = f.Bold || fragment.Bold;
            f.Italic = f.Italic || fragment.Italic;
            f.Underline = f.Underline || fragment.Underline;
            const double h = LineHeight(f);
            // Words with the blanks that follow them.
            qsizetype start = 0;
            for (const qsizetype end : breakPoints(fragment.Text)) {
                const QString word = fragment.Text.mid(start, end - start);
                start = end;
                const QString bare = trimmedRight(word);
                const double w = Width(bare, f);
                if (x > 0 && x + w > widthMm + cEpsilon)
                    finishLine();
                if (x == 0 && bare.isEmpty())
                    continue;
                if (x > 0 || w <= widthMm + cEpsilon) {
                    place(word, f, h);
                    continue;
                }
                // A word wider than the line: narrower, or broken where it must be.
                if (std::optional<TArchiveFont> fitted = NarrowerToFit(bare, f, widthMm)) {
                    place(word, *fitted, h);
                    continue;
                }
                const QStringList pieces = BreakAnywhere(bare, f, widthMm);
                for (qsizetype i = 0; i < pieces.size(); ++i) {
                    if (i > 0)
                        finishLine();
                    place(i + 1 == pieces.size() ? pieces[i] + word.mid(bare.size()) : pieces[i], f, h);
                }
            }
        }
        finishLine();
    }
    return block;
}

} // namespace reportlib
