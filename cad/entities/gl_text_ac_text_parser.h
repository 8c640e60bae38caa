// The reader of multi-line text format codes: backslash codes (heights, colours, fonts, stacked
// text, line breaks, underline and overline), braces that open and close sections, and percent
// codes (diameter, degree, plus-minus), into lines of text items.
#pragma once

#include "cad/entities/glkrv_text.h"

#include <QString>

#include <memory>
#include <vector>

namespace cad {

// The working state of a parse: the description of the text being read and the descriptions
// saved by the sections that are open.
class TGLTextCurrentParseResult
{
public:
    TGLTextCurrentParseResult();
    ~TGLTextCurrentParseResult();
    TGLTextCurrentParseResult(const TGLTextCurrentParseResult&) = delete;
    TGLTextCurrentParseResult& operator=(const TGLTextCurrentParseResult&) = delete;

    TGLTextDescription& TextDescription() { return *FTextDescription; }
    void SetTextDescription(const TGLTextDescription& Value) { FTextDescription->Assign(Value); }
    int OpenSections() const { return int(FList.size()); }

    // Saves the current description; a copy of it becomes current.
    void BeginAbschnitt();
    // Returns to the description saved by the last open section; nothing when none is open.
    void EndAbschnitt();
    void SetTextHeightAbsolute(double h);
    void SetTextHeightRelativ(double d);
    void SetTextHeightRelativEx(double f);
    void SetTextAttribsRelativ(TFontStyle aStyle, bool aInclude);
    void SetTextAttribsAbsolute(TFontStyles aStyles);

private:
    std::unique_ptr<TGLTextDescription> FTextDescription;
    std::vector<std::unique_ptr<TGLTextDescription>> FList;
};

// One parser per parse. Ordinary text becomes items of the current line, one per word with its
// trailing space; a code changes the description of the text that follows it.
class TGLTextACTextParser
{
public:
    TGLTextACTextParser();
    ~TGLTextACTextParser();
    TGLTextACTextParser(const TGLTextACTextParser&) = delete;
    TGLTextACTextParser& operator=(const TGLTextACTextParser&) = delete;

    // Parses aText (UTF-16 code units) with aStartHeight as the height (0 keeps the default 8);
    // TextLines, when given, receives a copy of the lines.
    void Parse(const QString& aText, double aStartHeight, TGLTextLines* TextLines);
    const TGLTextLines& TextLines() const { return FTextLines; }

    // Entry n of the 256-entry palette of the colour code: 0 white, 1 red, ..., 7 black, 8 grey,
    // ..., 255 white. Indexes outside 0 .. 255 give entry 255.
    static TColor PaletteColor(int n);

private:
    bool AtEnd() const { return FPos >= FText.size(); }
    // Appends ordinary characters to aPending up to the first of { } \ % and space, which it
    // consumes and returns; 0 at the end.
    char16_t ReadText(QString& aPending);
    // The characters up to aStop (consumed, not returned) or to the end.
    QString ReadUntil(char16_t aStop);
    void AddTextItem(const QString& aText);
    void ParseCode(char16_t aCode);
    void ParsePercentCode(char16_t aCode);
    void ParseHeight(const QString& aArgument);
    void ParseFont(const QString& aArgument);
    void ParseStack(const QString& aArgument);

    std::unique_ptr<TGLTextCurrentParseResult> FCurrentRes;
    QString FText;
    qsizetype FPos = 0;
    TGLTextLines FTextLines;
    TGLTextItemList* FTextItemList = nullptr;
};

} // namespace cad
