// Tests of the colour table: the fixed colours, lookups, counted use and blending.
#include "cad/document/krv_cad_colors.h"

#include <gtest/gtest.h>

namespace cad {
namespace {

// Colour values carry red in the low byte: RGB(r, g, b) = r + 256 g + 65536 b.
constexpr TColor rgb(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}

TEST(KRVCADColors, FixedColoursByIndex)
{
    TKRVCADColors colors;
    ASSERT_EQ(colors.Count(), 257);
    struct Case
    {
        int index;
        TColor color;
    };
    // From the colour index table: 0 white, 1 red, 5 blue, 7 black, 11 = FF8080, 24 = 993300,
    // 250 = 545454, 256 white.
    const Case cases[] = {{0, rgb(255, 255, 255)},      {1, rgb(255, 0, 0)},
                          {5, rgb(0, 0, 255)},          {7, rgb(0, 0, 0)},
                          {11, rgb(255, 128, 128)},     {24, rgb(0x99, 0x33, 0)},
                          {250, rgb(0x54, 0x54, 0x54)}, {256, rgb(255, 255, 255)}};
    for (const Case& c : cases) {
        EXPECT_EQ(colors.Item(c.index)->AsWinColor(), c.color) << c.index;
        EXPECT_EQ(TKRVCADColors::StandardColor(c.index), c.color) << c.index;
        EXPECT_FALSE(colors.Item(c.index)->RefCountDeletion());
    }
}

TEST(KRVCADColors, BeginUseFallsBackToTheStandardColour)
{
    TKRVCADColors colors;
    TKRVCADColor* black = colors.BeginUse(7);
    EXPECT_EQ(black->AsWinColor(), rgb(0, 0, 0));
    EXPECT_EQ(black->RefCount(), 1);
    for (int index : {-1, 300, 257}) {
        TKRVCADColor* c = colors.BeginUse(index);
        EXPECT_EQ(c, colors.StdColor()) << index;
    }
    EXPECT_EQ(colors.StdColor()->RefCount(), 3);
    // The standard colour keeps its default, black; it is never freed.
    EXPECT_EQ(colors.StdColor()->AsWinColor(), 0);
    colors.EndUse(-1);
    colors.EndUse(300); // ignored
    EXPECT_EQ(colors.StdColor()->RefCount(), 2);
}

TEST(KRVCADColors, AddOrGetColorFindsTheFirstMatch)
{
    TKRVCADColors colors;
    // Pure red stands at 1 and at 10; the first match wins.
    EXPECT_EQ(colors.AddOrGetColor(255, false), 1);
    const TColor olive = rgb(1, 2, 3);
    EXPECT_EQ(colors.AddOrGetColor(olive, false), 257);
    EXPECT_EQ(colors.AddOrGetColor(olive, false), 257);
    EXPECT_EQ(colors.Count(), 258);
}

TEST(KRVCADColors, CountedDeletion)
{
    TKRVCADColors colors;
    const int once = colors.AddColor(rgb(1, 1, 1), true);
    const int twice = colors.AddColor(rgb(2, 2, 2), true);
    const int kept = colors.AddColor(rgb(3, 3, 3), false);
    ASSERT_EQ(once, 257);

    // Used twice: the first EndUse keeps it.
    TKRVCADColor* t = colors.BeginUse(twice);
    colors.BeginUse(twice);
    colors.EndUse(t);
    EXPECT_EQ(colors.Item(twice), t);

    // Used once: EndUse removes it, later entries move down.
    colors.BeginUse(once);
    colors.EndUse(once);
    EXPECT_EQ(colors.Count(), 259);
    EXPECT_EQ(colors.Item(257), t);
    EXPECT_EQ(colors.Item(258)->AsWinColor(), rgb(3, 3, 3));

    // The last use of the twice-used colour ends: removed.
    colors.EndUse(257);
    EXPECT_EQ(colors.Count(), 258);
    EXPECT_EQ(colors.Item(257)->AsWinColor(), rgb(3, 3, 3));

    // A count already at 0 with counted deletion: removed.
    const int unused = colors.AddColor(rgb(4, 4, 4), true);
    colors.EndUse(unused);
    EXPECT_EQ(colors.Count(), 258);

    // Without counted deletion it stays however often it is released.
    colors.BeginUse(kept - 2);
    colors.EndUse(kept - 2);
    colors.EndUse(kept - 2);
    EXPECT_EQ(colors.Count(), 258);
    EXPECT_EQ(colors.Item(257)->AsWinColor(), rgb(3, 3, 3));
}

TEST(KRVCADColors, BlendColors)
{
    struct Case
    {
        TColor c1, c2;
        int intensity;
        TColor expected;
    };
    const TColor black = 0, white = rgb(255, 255, 255);
    const Case cases[] = {
        {black, white, 128, rgb(128, 128, 128)}, // 255 * 128 / 255
        {black, white, 0, black},
        {black, white, 255, white},
        {black, white, 256 + 128, rgb(128, 128, 128)}, // only the low byte counts
        // Downwards per channel: 200 + (0 - 200) * 100 / 255 = 121.57 -> 122;
        // 10 + (110 - 10) * 100 / 255 = 49.2 -> 49.
        {rgb(200, 10, 0), rgb(0, 110, 0), 100, rgb(122, 49, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TKRVCADColors::BlendColors(c.c1, c.c2, c.intensity), c.expected) << c.intensity;
}

} // namespace
} // namespace cad
