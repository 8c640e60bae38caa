// Breaks texts into printed lines: plain texts with line breaks, word wrap and ellipsis, and rich
// texts of a small HTML subset. Measured on a reference device of 7200 dots per inch with the
// unhinted report fonts; results in mm.
#pragma once

#include "reportlib/archive/report_archive.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QFont;
class QFontMetricsF;

namespace reportlib {

// One printed line; the rectangles of its runs are relative to the line's top left corner.
struct TTextLine
{
    double Height = 0;
    std::vector<TArchiveText> Runs;
    // Which paragraph of the text the line belongs to, counted from 0.
    int Paragraph = 0;
};

struct TTextBlock
{
    std::vector<TTextLine> Lines;
    double Height() const;
};

// Needs the host's QGuiApplication (fonts); keeps the fonts it has measured with.
class TTextMeasurer
{
public:
    TTextMeasurer();
    ~TTextMeasurer();
    TTextMeasurer(const TTextMeasurer&) = delete;
    TTextMeasurer& operator=(const TTextMeasurer&) = delete;

    // How far a text that does not fit is set narrower (percent of its width) before it is cut
    // or broken.
    static constexpr int cMinStretch = 80;

    double LineHeight(const TArchiveFont& font);
    double Width(const QString& text, const TArchiveFont& font);
    // The font itself when the text fits widthMm, else the font set as much narrower as needed;
    // none when even cMinStretch is too wide.
    std::optional<TArchiveFont> NarrowerToFit(const QString& text, const TArchiveFont& font, double widthMm);
    // Paragraphs split at line breaks, each wrapped to widthMm with wordWrap: lines end after
    // blanks and hyphens, never between a value and its unit ("1,087.5 mm"). A line that is still
    // too wide is set narrower; beyond that a word is broken where it must be, and a paragraph
    // without word wrap is cut with "...". Empty text gives no lines.
    TTextBlock LayoutPlain(const QString& text, const TArchiveFont& font, QRgb color, TArchiveAlign align,
                           double widthMm, bool wordWrap, bool ellipsis);
    // Markup of the rich-text subset (rich_text.h), wrapped as plain text is, left-aligned.
    TTextBlock LayoutRich(const QString& markup, const TArchiveFont& font, QRgb color, double widthMm);

private:
    struct TEntry;
    TEntry& entry(const TArchiveFont& font);
    // The word in pieces that each fit widthMm, broken between characters; at least one
    // character a piece.
    QStringList BreakAnywhere(const QString& word, const TArchiveFont& font, double widthMm);

    QImage FDevice;
    std::vector<std::unique_ptr<TEntry>> FEntries;
    QHash<QString, TEntry*> FByKey;
};

} // namespace reportlib
