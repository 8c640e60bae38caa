// The colour table with the fixed colours of the AutoCAD Color Index.
#include "cad/document/krv_cad_colors.h"

#include <algorithm>
#include <cmath>

namespace cad {

namespace {

// The fixed colours by colour index, as hexadecimal RRGGBB (red in the high byte here, unlike
// the colour values of the table).
constexpr std::uint32_t cStandardRGB[cStandardColorCount] = {
    0xFFFFFF, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0x000000, 0x808080, 0xC0C0C0,
    0xFF0000, 0xFF8080, 0xA60000, 0xA65353, 0x800000, 0x804040, 0x4C0000, 0x4C2626, 0x260000, 0x261313,
    0xFF4000, 0xFF9F80, 0xA62900, 0xA66853, 0x993300, 0x805040, 0x4C1300, 0x4C3026, 0x260A00, 0x261813,
    0xFF8000, 0xFFBF80, 0xA65300, 0xA67C53, 0x804000, 0x806040, 0x4C2600, 0x4C3926, 0x261300, 0x261D13,
    0xFFBF00, 0xFFDF80, 0xA67C00, 0xA69153, 0x806000, 0x807040, 0x4C3900, 0x4C4326, 0x261D00, 0x262113,
    0xFFFF00, 0xFFFF80, 0xA6A600, 0xA6A653, 0x808000, 0x808040, 0x4C4C00, 0x4C4C26, 0x262600, 0x262613,
    0xBFFF00, 0xDFFF80, 0x7CA600, 0x91A653, 0x608000, 0x708040, 0x394C00, 0x434C26, 0x1D2600, 0x212613,
    0x80FF00, 0xBFFF80, 0x53A600, 0x7CA653, 0x408000, 0x608040, 0x264C00, 0x394C26, 0x132600, 0x1D2613,
    0x40FF00, 0x9FFF80, 0x1EA600, 0x68A653, 0x208000, 0x508040, 0x134C00, 0x304C26, 0x0A2600, 0x182613,
    0x00FF00, 0x80FF80, 0x00A600, 0x53A653, 0x009000, 0x408040, 0x004C00, 0x264C26, 0x002600, 0x132613,
    0x00FF40, 0x80FF9F, 0x00A629, 0x53A668, 0x008020, 0x408050, 0x004C13, 0x264C30, 0x00260A, 0x132618,
    0x00FF80, 0x80FFBF, 0x00A653, 0x53A67C, 0x008040, 0x408060, 0x004C26, 0x264C39, 0x002613, 0x13261D,
    0x00FFBF, 0x80FFDF, 0x00A67C, 0x53A691, 0x008060, 0x408070, 0x004C39, 0x264C43, 0x00261D, 0x132621,
    0x00FFFF, 0x80FFFF, 0x00A6A6, 0x53A6A6, 0x008080, 0x408080, 0x004C4C, 0x264C4C, 0x002626, 0x132626,
    0x00BFFF, 0x80DFFF, 0x007CA6, 0x5391A6, 0x006080, 0x407080, 0x00394C, 0x26434C, 0x001D26, 0x132126,
    0x0080FF, 0x80BFFF, 0x0053A6, 0x537CA6, 0x004080, 0x406080, 0x00264C, 0x26394C, 0x001326, 0x131D26,
    0x0040FF, 0x809FFF, 0x0029A6, 0x5368A6, 0x002080, 0x405080, 0x00134C, 0x26304C, 0x000A26, 0x131826,
    0x0000FF, 0x8080FF, 0x0000A6, 0x5353A6, 0x000080, 0x404080, 0x00004C, 0x26264C, 0x000026, 0x131326,
    0x4000FF, 0x9F80FF, 0x2900A6, 0x6853A6, 0x200080, 0x504080, 0x13004C, 0x30264C, 0x0A0026, 0x181326,
    0x8000FF, 0xBF80FF, 0x5300A6, 0x7C53A6, 0x400080, 0x604080, 0x26004C, 0x39264C, 0x130026, 0x1D1326,
    0xBF00FF, 0xDF80FF, 0x7C00A6, 0x9153A6, 0x600080, 0x704080, 0x39004C, 0x43264C, 0x1D0026, 0x211326,
    0xFF00FF, 0xFF80FF, 0xA600A6, 0xA653A6, 0x800080, 0x804080, 0x4C004C, 0x4C264C, 0x260026, 0x261326,
    0xFF00BF, 0xFF80DF, 0xA6007C, 0xA65391, 0x800060, 0x804070, 0x4C0039, 0x4C2643, 0x26001D, 0x261321,
    0xFF0080, 0xFF80BF, 0xA60053, 0xA6537C, 0x800040, 0x804060, 0x4C0026, 0x4C2639, 0x260013, 0x26131D,
    0xFF0040, 0xFF809F, 0x9F0029, 0xA65368, 0x800020, 0x804050, 0x4C0013, 0x4C2630, 0x26000A, 0x261318,
    0x545454, 0x767676, 0x989898, 0xBBBBBB, 0xDDDDDD, 0xFFFFFF, 0xFFFFFF,
};

// Swaps the red and blue bytes and keeps green. For example, 0xFF8000 becomes 0x0080FF, with red
// in the low byte as the table's colour values expect.
TColor RGBToWinColor(std::uint32_t rgb)
{
    return TColor(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

// (c1 + (c2 - c1) * i / 255) rounded to the nearest integer. The quotient is exact in integers,
// and with the odd divisor 255 it never lies halfway.
std::uint32_t BlendChannel(std::uint32_t c1, std::uint32_t c2, int i)
{
    // For i in 0..255 the numerator is never negative, so integer division rounds down and adding
    // half the divisor rounds to nearest. Example: c1 = 10, c2 = 20, i = 128 gives numerator 3830,
    // and (7660 + 255) / 510 = 15, matching 15.02.
    const int numerator = (int(c2) - int(c1)) * i + int(c1) * 255;
    return std::uint32_t((2 * numerator + 255) / 510);
}

} // namespace

// Both face property objects are created with this colour as their owner. Whether the colour is
// freed at use count 0 is fixed here and cannot change later.
TKRVCADColor::TKRVCADColor(TKRVCADColors* aOwnerList, bool aRefCountDeletion)
    : FRefCountDeletion(aRefCountDeletion), FOwnerList(aOwnerList),
      FFrontProperties(std::make_unique<TGLKRVFaceProperties>(this)),
      FBackProperties(std::make_unique<TGLKRVFaceProperties>(this))
{}

TKRVCADColor::~TKRVCADColor() = default;

void TKRVCADColor::MvxSetColor(TColor aColor)
{
    FFrontProperties->MvxSetColor(aColor);
    FBackProperties->MvxSetColor(aColor);
}

// FStdColor is created first and kept outside FList, so table indexes 0..256 map exactly onto the
// fixed colours. The reserve makes the 257 appends a single allocation.
TKRVCADColors::TKRVCADColors() : FStdColor(std::make_unique<TKRVCADColor>(this))
{
    FList.reserve(cStandardColorCount);
    for (int i = 0; i < cStandardColorCount; ++i)
        AddColor(StandardColor(i), false);
}

TKRVCADColors::~TKRVCADColors()
{
    // The standard colour is freed first, then the table entries from last to first.
    FStdColor.reset();
    while (!FList.empty())
        FList.pop_back();
}

TColor TKRVCADColors::StandardColor(int aColorIndex)
{
    if (aColorIndex < 0 || aColorIndex >= cStandardColorCount)
        return 0;
    return RGBToWinColor(cStandardRGB[aColorIndex]);
}

int TKRVCADColors::AddColor(std::unique_ptr<TKRVCADColor> aColor)
{
    // The table takes ownership and sets itself as the owner, replacing whatever owner the object
    // had.
    aColor->FOwnerList = this;
    FList.push_back(std::move(aColor));
    return Count() - 1;
}

int TKRVCADColors::AddColor(TColor Color, bool RefCountDeletion)
{
    auto color = std::make_unique<TKRVCADColor>(this, RefCountDeletion);
    color->MvxSetColor(Color);
    return AddColor(std::move(color));
}

int TKRVCADColors::AddOrGetColor(TColor aColor, bool aRefCountDeletion)
{
    // A linear search that compares each entry's front emission read back as a colour. If several
    // entries hold the value, the lowest index is returned.
    for (int i = 0; i < Count(); ++i)
        if (FList[std::size_t(i)]->AsWinColor() == aColor)
            return i;
    return AddColor(aColor, aRefCountDeletion);
}

TKRVCADColor* TKRVCADColors::Item(int Index) const
{
    if (Index < 0 || Index >= Count())
        return nullptr;
    return FList[std::size_t(Index)].get();
}

TKRVCADColor* TKRVCADColors::BeginUse(int ColorIndex)
{
    // An index outside the table, including -1, falls back to the standard colour, and its count
    // is raised too. EndUse(-1) lowers it again.
    TKRVCADColor* color = Item(ColorIndex);
    if (color == nullptr)
        color = FStdColor.get();
    ++color->FRefCount;
    return color;
}

void TKRVCADColors::EndUse(TKRVCADColor* aColor)
{
    if (aColor == nullptr)
        return;
    // The count never drops below 0, so an extra EndUse leaves it at 0.
    if (aColor->FRefCount > 0)
        --aColor->FRefCount;
    // An entry is freed only when all three hold: its count is 0, it was added with counted
    // deletion, and it is not the standard colour.
    if (aColor->FRefCount != 0 || !aColor->FRefCountDeletion || aColor == FStdColor.get())
        return;
    // Only an entry of this table is freed; later entries move one index down.
    const auto it =
        std::find_if(FList.begin(), FList.end(), [aColor](const auto& c) { return c.get() == aColor; });
    if (it != FList.end())
        FList.erase(it);
}

void TKRVCADColors::EndUse(int ColorIndex)
{
    // -1 is the only index outside the table that is acted on, and it lowers the standard colour's
    // count.
    if (ColorIndex == -1)
        EndUse(FStdColor.get());
    else if (TKRVCADColor* color = Item(ColorIndex))
        EndUse(color);
}

TColor TKRVCADColors::BlendColors(TColor aColor1, TColor aColor2, int aIntensity)
{
    // Only the low byte of the intensity counts, so 256 acts as 0 and 255 gives aColor2 exactly.
    // Example: blending 0 and 255 at 128 gives 128 in each channel.
    const int i = aIntensity & 0xFF;
    const auto c1 = std::uint32_t(aColor1), c2 = std::uint32_t(aColor2);
    std::uint32_t result = 0;
    // Only three channels are blended, at shifts 0, 8 and 16. Any bits above the low 24 of either
    // colour are dropped from the result.
    for (int shift = 0; shift <= 16; shift += 8)
        result |= BlendChannel((c1 >> shift) & 0xFF, (c2 >> shift) & 0xFF, i) << shift;
    return TColor(result);
}

} // namespace cad
