// The model of a formatted text: lines of items, each item a run of characters with one look
// (font, styles, height, colour, vertical offset); line spacing and alignment; the measures of
// lines and blocks from the glyph metrics, and the box of a formatted text.
#pragma once

#include "cad/geometry/points.h"
#include "cad/gl/font_manager.h"
#include "cad/gl/glkrv_color.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace objectstore {
class TStoreReader;
class TStoreWriter;
} // namespace objectstore

namespace cad {

struct TRenderContextInfo;

enum TGLTextLineSpaceStyle : std::uint8_t
{
    lssOne,
    lssOneAndAHalf,
    lssTwo,
    lssAsDefinied
};

enum TGLTextLineSpaceType : std::uint8_t
{
    lstExact,
    lstMinimum
};

enum TGLTextHorzAdjust : std::uint8_t
{
    haLeft,
    haCenter,
    haRight,
    haAligned,
    haCentrically,
    haFitIn
};

enum TGLTextVertAdjust : std::uint8_t
{
    vaTop,
    vaCenter,
    vaBottom,
    vaBaseLine
};

struct TGLTextCharRange
{
    std::int32_t FirstChar = 0;
    std::int32_t LastChar = 0;
};

struct TGLTextBlackBox
{
    double Width = 0;
    double Height = 0;
    double Depth = 0;
};

struct TGLTextAttributes
{
    TGLTextBlackBox BlackBox;
};

using TGLTextChangeEvent = std::function<void()>;

// The spacing of the lines of a text: a factor of the first line's line pitch, and its named
// style. Each setter derives the other value.
class TGLTextLineSpace
{
public:
    double SpaceValue() const { return FSpaceValue; }
    // 1, 1.5 and 2 give their styles, any other value lssAsDefinied.
    void SetSpaceValue(double x);
    TGLTextLineSpaceStyle SpaceStyle() const { return FSpaceStyle; }
    // lssOne, lssOneAndAHalf and lssTwo set 1, 1.5 and 2; lssAsDefinied keeps the value.
    void SetSpaceStyle(TGLTextLineSpaceStyle Value);
    TGLTextLineSpaceType SpaceType() const { return FSpaceType; }
    void SetSpaceType(TGLTextLineSpaceType Value);
    // Value and style, without the type and without an event.
    void Assign(const TGLTextLineSpace& Source);

    TGLTextChangeEvent OnChange;

private:
    void Changed();

    double FSpaceValue = 1.0;
    TGLTextLineSpaceStyle FSpaceStyle = lssOne;
    TGLTextLineSpaceType FSpaceType = lstExact;
};

// Horizontal and vertical alignment of a text block.
class TGLTextAdjust
{
public:
    explicit TGLTextAdjust(TGLTextHorzAdjust aHorz = haLeft, TGLTextVertAdjust aVert = vaTop)
        : FHorz(aHorz), FVert(aVert)
    {}
    TGLTextHorzAdjust Horz() const { return FHorz; }
    void SetHorz(TGLTextHorzAdjust Value);
    TGLTextVertAdjust Vert() const { return FVert; }
    void SetVert(TGLTextVertAdjust Value);
    void Assign(const TGLTextAdjust& Source);

    TGLTextChangeEvent OnChange;

private:
    TGLTextHorzAdjust FHorz;
    TGLTextVertAdjust FVert;
};

// The look of an item. TextHeight is the cell height of its glyphs (ascent plus descent of the
// face); VerticalOffset raises (+) or lowers (-) each glyph by that share of its ink height.
class TGLTextDescription
{
public:
    const QString& Fontname() const { return FFontName; }
    void SetFontname(const QString& Value);
    TFontStyles TextStyle() const { return FTextStyles; }
    void SetTextStyle(TFontStyles Value);
    double TextHeight() const { return FTextHeight; }
    void SetTextHeight(double Value);
    // Carried and stored; no layout reads it.
    TGLTextVertAdjust VertAdjust() const { return FVertAdjust; }
    void SetVertAdjust(TGLTextVertAdjust Value);
    TColor FontColor() const { return FColor; }
    void SetFontColor(TColor Value);
    double VerticalOffset() const { return FVerticalOffset; }
    void SetVerticalOffset(double Value) { FVerticalOffset = Value; }

    // Font name, styles, height, vertical adjustment and offset; the colour stays.
    void Assign(const TGLTextDescription& Source);

    // The binary form, little-endian: version 1 (int32), styles (one byte, bit 0 bold, 1 italic,
    // 2 underline, 3 strike-out), the name's byte count (int32) and its UTF-16 code units, the
    // height (double), the vertical adjustment (byte) and the colour (int32). The offset is not
    // stored.
    void WriteData(objectstore::TStoreWriter& w) const;
    // Reads the binary form. A version other than 1 ends the record after the version word and
    // leaves the description as it was (true). A name byte count that is negative, odd or larger
    // than the bytes left, a vertical adjustment out of range, or a record cut short is refused:
    // false with the reason in aError, nothing read past the faulty field and the description
    // unchanged.
    bool ReadData(objectstore::TStoreReader& r, QString* aError = nullptr);

    TGLTextChangeEvent OnChanged;

private:
    void Changed();

    QString FFontName = QStringLiteral("Arial");
    TFontStyles FTextStyles;
    double FTextHeight = 8.0;
    TGLTextVertAdjust FVertAdjust = vaBaseLine;
    TColor FColor = 0;
    double FVerticalOffset = 0;
};

// A run of characters with one description. Its glyphs come from a shared font entry, which
// Prepare fetches; measures and drawing are in glyph units (the caller scales by the height).
class TGLTextItem
{
public:
    TGLTextItem();
    ~TGLTextItem();
    TGLTextItem(const TGLTextItem&) = delete;
    TGLTextItem& operator=(const TGLTextItem&) = delete;

    const QString& Text() const { return FString; }
    void SetText(const QString& Value);
    float Extrusion() const { return FExtrusion; }
    void SetExtrusion(float Value);
    const TGLTextDescription& TextDescription() const { return FTextDescription; }
    TGLTextDescription& TextDescription() { return FTextDescription; }
    void SetTextDescription(const TGLTextDescription& Value);
    // Smallest and largest character code; (2147483647, -2147483647) for an empty text.
    TGLTextCharRange CharRange() const;
    const std::shared_ptr<TFontEntry>& TextFontEntry() const { return FTextFontEntry; }

    // The description with its colour, a fresh font entry and the text.
    void Assign(const TGLTextItem& Source);
    // Fetches the font entry of the description's face and styles with the item's characters,
    // unless it holds one; nothing for an empty text or without a manager.
    void Prepare(TFontManager* aFontManager);
    void Release() { FTextFontEntry.reset(); }

    // The sum of the advances, the largest ascent and the smallest descent (each starting at 0),
    // in glyph units; zeros without a font entry. Characters the face lacks add nothing.
    double Advance() const;
    double Ascent() const;
    double Descent() const;
    // The glyphs one after the other from the origin, each raised by the vertical offset.
    void BuildList(TRenderContextInfo& rci) const;

    TGLTextChangeEvent OnChange;

private:
    void Changed();

    QString FString;
    float FExtrusion = 0;
    TGLTextDescription FTextDescription;
    std::shared_ptr<TFontEntry> FTextFontEntry;
};

namespace detail {
// The owning list pattern of items and lines: out-of-range indexes give nil or do nothing, and
// every change fires OnChange.
template <class T> class TGLTextList
{
public:
    TGLTextList() = default;
    TGLTextList(const TGLTextList&) = delete;
    TGLTextList& operator=(const TGLTextList&) = delete;
    virtual ~TGLTextList() = default;

    int Count() const { return int(FItems.size()); }
    T* GetItem(int Index) const
    {
        return Index >= 0 && Index < Count() ? FItems[std::size_t(Index)].get() : nullptr;
    }
    int IndexOf(const T* Item) const
    {
        for (int i = 0; i < Count(); ++i)
            if (FItems[std::size_t(i)].get() == Item)
                return i;
        return -1;
    }
    // Appends; -1 for nil.
    int Add(std::unique_ptr<T> Item)
    {
        if (Item == nullptr)
            return -1;
        Prepared(*Item);
        Item->OnChange = [this] { Changed(); };
        FItems.push_back(std::move(Item));
        Changed();
        return Count() - 1;
    }
    // A new element that reports its changes to this list, appended.
    T* AddNew()
    {
        auto item = std::make_unique<T>();
        T* result = item.get();
        Add(std::move(item));
        return result;
    }
    // Assigns Value into the element at Index.
    void SetItem(int Index, const T* Value)
    {
        if (T* item = GetItem(Index); item != nullptr && Value != nullptr)
            item->Assign(*Value);
    }
    void Delete(int Index)
    {
        if (Index < 0 || Index >= Count())
            return;
        FItems.erase(FItems.begin() + Index);
        Changed();
    }
    void Delete(const T* Item) { Delete(IndexOf(Item)); }
    void Clear()
    {
        FreeAll();
        Changed();
    }
    void Assign(const TGLTextList& Source)
    {
        if (&Source == this)
            return;
        FreeAll();
        for (const auto& s : Source.FItems) {
            auto item = std::make_unique<T>();
            item->OnChange = [this] { Changed(); };
            item->Assign(*s);
            FItems.push_back(std::move(item));
        }
        Changed();
    }

    typename std::vector<std::unique_ptr<T>>::const_iterator begin() const { return FItems.begin(); }
    typename std::vector<std::unique_ptr<T>>::const_iterator end() const { return FItems.end(); }

    TGLTextChangeEvent OnChange;

protected:
    // What an element gives up when it joins the list.
    virtual void Prepared(T& /*Item*/) {}

private:
    void Changed()
    {
        if (OnChange)
            OnChange();
    }
    // Last first, as the elements were built.
    void FreeAll()
    {
        while (!FItems.empty())
            FItems.pop_back();
    }

    std::vector<std::unique_ptr<T>> FItems;
};
} // namespace detail

// One line of a text.
class TGLTextItemList : public detail::TGLTextList<TGLTextItem>
{
public:
    void PrepareAll(TFontManager* aFontManager);
    void ReleaseAll();

protected:
    // An item joining a line gives its font entry back.
    void Prepared(TGLTextItem& Item) override { Item.Release(); }
};

// The lines of a text.
class TGLTextLines : public detail::TGLTextList<TGLTextItemList>
{
public:
    void PrepareAll(TFontManager* aFontManager);
    void ReleaseAll();
};

// The measures of one line from the items' font entries, h the item's height: width = sum of
// h x advances, ascent = max of h x ascents, descent = min of h x descents, depth = largest
// extrusion; all start at 0.
struct TGLTextLineMeasures
{
    double Width = 0;
    double Ascent = 0;
    double Descent = 0;
    double Depth = 0;
};
TGLTextLineMeasures MeasureTextLine(const TGLTextItemList& aLine);

// Lines follow each other at the first line's ascent x 5/3 x the spacing factor.
constexpr double cLinePitchFactor = 1.6666666666666667;

// The block of n >= 1 lines: the widest line, a0 + (n - 1) x a0 x 5/3 x aSpaceValue - d(n-1)
// high (a0 the first line's ascent, d(n-1) the last line's descent), the deepest line. Zeros for
// no lines.
TGLTextBlackBox MeasureTextBlock(const TGLTextLines& aLines, double aSpaceValue);

// The world-aligned box of a formatted text (format codes parsed at aStartHeight) placed as it
// is drawn: aligned by Adjust (vaCenter and vaTop move it down by half and all of its height,
// haCenter and haRight left by half and all of its width), widened by aXScale along X and turned
// counter-clockwise by aAngle radians about Z. Measured from the face metrics, without a GL
// context. boxMin and boxMax are widened by its corners; nothing happens without Adjust.
void MeasureFormattedText(TPoint3D& boxMin, TPoint3D& boxMax, const TGLTextAdjust* Adjust,
                          TFontManager* aFontManager, const QString& aText, double aSpaceValue,
                          double aXScale, double aAngle, double aStartHeight);

// Draws the glyphs of aText from aEntry one after the other under the polygon attribute group;
// each is raised by aVerticalOffset x its ink height. Characters the entry lacks are skipped.
void DrawGlyphRun(TRenderContextInfo& rci, TFontEntry& aEntry, const QString& aText, double aVerticalOffset);

} // namespace cad
