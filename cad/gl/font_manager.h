// Outline glyphs of the drawing texts: one display list per character, built from the font's
// outline by the GLU tessellator and shared by every text of the same face and style; the
// character metrics, which measuring needs, come without a GL context.
#pragma once

#include "cad/gl/enum_set.h"
#include "cad/gl/gl_types.h"

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

class QRawFont;

namespace cad {

class GLContextResources;
class GLFunctions;

enum TFontStyle : std::uint8_t
{
    fsBold,
    fsItalic,
    fsUnderline,
    fsStrikeOut
};
using TFontStyles = TEnumSet<TFontStyle>;

// The metrics of one character in glyph units: the font's cell height (ascent plus descent) is
// one unit, so a text of height h is its glyphs scaled by h. Y counts upwards from the baseline.
struct TGlyphMetrics
{
    // Left and top of the black box (the glyph's ink) from the origin.
    double OriginX = 0;
    double OriginY = 0;
    double BlackBoxX = 0;
    double BlackBoxY = 0;
    // The step to the next character's origin.
    double CellIncX = 0;

    double Ascent() const { return OriginY; }
    // Negative for characters that reach below the baseline.
    double Descent() const { return OriginY - BlackBoxY; }
    double Advance() const { return CellIncX; }
};

// The glyphs of one face in one style and depth. Metrics are read from the font on first use of
// a character; the display lists are compiled in each GL context that draws the entry. An entry
// that has no font (no GUI application, or no installed face at all) has no characters.
class TFontEntry
{
public:
    TFontEntry(const QString& aName, TFontStyles aStyles, double aExtrusion);
    ~TFontEntry();
    TFontEntry(const TFontEntry&) = delete;
    TFontEntry& operator=(const TFontEntry&) = delete;

    const QString& Name() const { return FName; }
    TFontStyles Styles() const { return FStyles; }
    double Extrusion() const { return FExtrusion; }
    // The installed family that draws the name; empty without a font.
    QString Family() const;
    bool HasFont() const { return FRawFont != nullptr; }
    // The face's ascent and descent (both positive), in glyph units; their sum is 1.
    double FontAscent() const { return FFontAscent; }
    double FontDescent() const { return FFontDescent; }

    // Nil when the face has no glyph for the character.
    const TGlyphMetrics* Metrics(char16_t c);
    // Reads the metrics of every character of the text ahead of use.
    void AddCharacters(const QString& aCharacters);
    // The front-face triangles of the character at the origin, in glyph units; empty when the face
    // lacks it.
    const std::vector<std::array<double, 3>>& GlyphTriangles(char16_t c);

    // Calls the character's display list in gl's context, compiling it there first. The list
    // draws the glyph at the origin and then moves the origin by the advance. False, drawing
    // nothing, when the face lacks the character or GL gives no list name.
    bool CallGlyph(GLFunctions& gl, char16_t c);
    // Display lists that this entry holds in gl's context.
    int ListCount(const GLFunctions& gl) const;

private:
    struct Glyph
    {
        bool present = false;
        TGlyphMetrics metrics;
        // Front-face triangles at z = 0 and the closed contours, in glyph units.
        std::vector<std::array<double, 3>> triangles;
        std::vector<std::vector<std::array<double, 2>>> contours;
        bool outlined = false;
    };
    struct ContextLists
    {
        std::weak_ptr<GLContextResources> context;
        std::unordered_map<char16_t, GLuint> lists;
    };

    Glyph& GlyphOf(char16_t c);
    void Outline(char16_t c, Glyph& g);
    void Draw(GLFunctions& gl, const Glyph& g) const;
    ContextLists* ListsFor(const GLFunctions& gl, bool aCreate);

    QString FName;
    TFontStyles FStyles;
    double FExtrusion;
    std::unique_ptr<QRawFont> FRawFont;
    // Glyph units per pixel of the raw font.
    double FUnit = 0;
    double FFontAscent = 0;
    double FFontDescent = 0;
    std::unordered_map<char16_t, Glyph> FGlyphs;
    std::vector<ContextLists> FContexts;
};

// Hands out font entries shared by every client that asks for the same face, styles and depth;
// an entry lives while a client holds it. Works without a GL context.
class TFontManager
{
public:
    // The entry of the face with the characters' metrics read; the deviation of the outlines is
    // the platform's (they are flattened to about a five-hundredth of the cell).
    std::shared_ptr<TFontEntry> GetFontBase(const QString& aFontName, const QString& aCharacters,
                                            double aDeviation, double aExtrusion, TFontStyles aStyles);
    // Entries that some client still holds.
    int EntryCount() const;

    // The installed family that stands for a face name of the drawings: Arial is Liberation Sans,
    // Times New Roman Liberation Serif, Segoe UI, Tahoma and Symbol DejaVu Sans; other names
    // stand for themselves.
    static QString FamilyFor(const QString& aFontName);

private:
    using Key = std::tuple<QString, std::uint32_t, double>;
    mutable std::map<Key, std::weak_ptr<TFontEntry>> FEntries;
};

} // namespace cad
