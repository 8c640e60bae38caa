// The placement of texts apart: the first free candidate, the least conflict when none is free, a
// space's width between texts on one line, thick segments as obstacles, places where a text cannot be
// read, and the frame the texts are seen in.
#include "app/graphics/text_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

// A box of a text 30 wide and 10 high whose top left corner is (x, y).
QRectF Box(double x, double y)
{
    return QRectF(x, y, 30, 10);
}

TEST(TextLayout, EachTextTakesItsFirstCandidateThatMeetsNothingPlacedBefore)
{
    struct Case
    {
        const char* what;
        std::vector<QRectF> placed;
        std::vector<QRectF> candidates;
        int chosen;
    };
    const Case cases[] = {
        {"nothing placed: its own placement", {}, {Box(0, 0), Box(50, 0)}, 0},
        {"clear of the earlier text by more than the gap", {Box(0, 0)}, {Box(0, 13), Box(50, 0)}, 0},
        // 2 pixels apart with a gap of 3: too close.
        {"within the gap", {Box(0, 0)}, {Box(0, 12), Box(0, 40)}, 1},
        {"on the earlier text: the next free one", {Box(0, 0)}, {Box(5, 0), Box(20, 0), Box(40, 0)}, 2},
        // Every candidate meets: the one that meets least (20 x 10 + gaps against 5 x 10 + gaps).
        {"nothing free: the least overlap", {Box(0, 0)}, {Box(10, 0), Box(25, 0)}, 1},
        {"two equal conflicts: the earlier", {Box(0, 0)}, {Box(10, 0), Box(-10, 0)}, 0},
        {"no candidates", {Box(0, 0)}, {}, -1},
    };
    for (const Case& c : cases) {
        TTextLayout layout(3);
        for (const QRectF& box : c.placed)
            layout.AddBlockedBox(box);
        EXPECT_EQ(layout.Place(c.candidates), c.chosen) << c.what;
        // The chosen box blocks the texts that follow.
        EXPECT_EQ(layout.Placed().size(), c.placed.size() + (c.chosen >= 0 ? 1 : 0)) << c.what;
    }
}

TEST(TextLayout, ALaterTextGivesWayToAnEarlierOneNeverTheOtherWayRound)
{
    TTextLayout layout(3);
    // "2.20" at its place, then "2.00" at the same place: the later one moves to its second place.
    EXPECT_EQ(layout.Place({Box(100, 100), Box(100, 115)}), 0);
    EXPECT_EQ(layout.Place({Box(100, 100), Box(100, 115)}), 1);
    EXPECT_EQ(layout.Placed().back(), Box(100, 115));
}

TEST(TextLayout, AThickSegmentIsAnObstacleWhereItsWidthReachesTheBox)
{
    struct Case
    {
        const char* what;
        TScreenSegment segment;
        bool meets;
    };
    // The box (0, 0) to (30, 10).
    const Case cases[] = {
        {"crossing it", {{-10, 5}, {40, 5}, 0}, true},
        {"inside it", {{10, 2}, {20, 8}, 0}, true},
        {"below it, thin", {{-10, 14}, {40, 14}, 0}, false},
        {"below it, 5 thick", {{-10, 14}, {40, 14}, 5}, true},
        {"ending before it", {{-20, 5}, {-2, 5}, 1}, false},
        {"diagonal past its corner", {{32, -5}, {45, 8}, 1}, false},
        {"a point in it", {{15, 5}, {15, 5}, 0}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TTextLayout::SegmentMeetsBox(c.segment, Box(0, 0)), c.meets) << c.what;

    TTextLayout layout(3);
    // A screw across the first place: the text takes the second.
    layout.AddObstacle({{-10, 5}, {40, 5}, 2});
    EXPECT_EQ(layout.Place({Box(0, 0), Box(0, 20)}), 1);

    // A segment with a depth (a text's own line; here reaching in by 0.3 of the box's height counts)
    // may touch the text's edge or reach 2 pixels into it, not cross it.
    struct Own
    {
        const char* what;
        TScreenSegment arrow;
        int chosen;
    };
    const Own own[] = {
        {"against its right edge", {{31, -20}, {31, 30}, 1, 0.3}, 0},
        {"2 pixels into it", {{28, -20}, {28, 30}, 0, 0.3}, 0},
        {"across it", {{15, -20}, {15, 30}, 1, 0.3}, 1},
    };
    for (const Own& o : own) {
        TTextLayout mine(3);
        mine.AddObstacle(o.arrow);
        EXPECT_EQ(mine.Place({Box(0, 0), Box(100, 0)}), o.chosen) << o.what;
    }
}

TEST(TextLayout, TextsOnOneLineKeepASpaceOfTheSmallerApart)
{
    // "5.00" at (0, 0), its space 8 wide; the next text's space 6 wide: beside it on its line a gap of
    // 5 is too little (less than 6), 7 will do; above it the gap of 3 is enough.
    struct Case
    {
        const char* what;
        QRectF candidate;
        bool across;
        bool free;
    };
    const Case cases[] = {
        {"5 apart on its line", Box(35, 0), true, false},
        {"5 apart on its line, a little lower", Box(35, 4), true, false},
        {"7 apart on its line", Box(37, 0), true, true},
        {"3 above it", Box(10, -13), true, true},
        // Up the screen, the other beside it does not run on from its line.
        {"5 apart, running up the screen", Box(35, 0), false, true},
    };
    for (const Case& c : cases) {
        TTextLayout layout(3);
        layout.AddPlacedText(Box(0, 0), true, 8);
        layout.SetText(c.across, 6);
        bool free = false;
        layout.Place({c.candidate}, &free);
        EXPECT_EQ(free, c.free) << c.what;
    }
}

TEST(TextLayout, ATextKeepsOffPlacesWhereItCannotBeRead)
{
    // Everything left of x = 50 lies behind a dark face: the first place there counts as met.
    TTextLayout layout(3);
    layout.SetUnreadable([](const QRectF& aBox) { return aBox.left() < 50; });
    bool free = false;
    EXPECT_EQ(layout.Place({Box(0, 0), Box(60, 0)}, &free), 1);
    EXPECT_TRUE(free);
    // Nowhere readable: the first, as with any conflict of the same size.
    TTextLayout nowhere(3);
    nowhere.SetUnreadable([](const QRectF&) { return true; });
    EXPECT_EQ(nowhere.Place({Box(0, 0), Box(60, 0)}, &free), 0);
    EXPECT_FALSE(free);
    // WCAG 2.1: black on white 21:1; black on #808080 5.32:1; black on the blue of a roof, #38579b
    // (relative luminance 0.2126 * 0.0395 + 0.7152 * 0.0953 + 0.0722 * 0.3278 = 0.100), 3.00:1.
    EXPECT_NEAR(TTextLayout::ContrastRatio(Qt::black, Qt::white), 21, 1e-9);
    EXPECT_NEAR(TTextLayout::ContrastRatio(QColor(0x80, 0x80, 0x80), Qt::black), 5.32, 0.005);
    EXPECT_NEAR(TTextLayout::ContrastRatio(Qt::black, QColor(0x38, 0x57, 0x9b)), 3.00, 0.01);
}

TEST(TextLayout, ATextStaysInsideItsFrameWhereItCan)
{
    struct Case
    {
        const char* what;
        std::vector<QRectF> candidates;
        int chosen;
        bool free;
    };
    // The frame (0, 0) to (100, 50); an earlier text at (40, 20).
    const Case cases[] = {
        {"half above the frame: the next, inside", {Box(10, -5), Box(10, 5)}, 1, true},
        {"against the frame's edge is inside", {Box(70, 40), Box(10, 5)}, 0, true},
        // Meeting the earlier text by 28 x 8 (with the gap) against outside by 5 x 10: the least.
        {"nothing free: the least of frame and text", {Box(35, 15), Box(75, 10)}, 1, false},
    };
    for (const Case& c : cases) {
        TTextLayout layout(3);
        layout.SetFrame(QRectF(0, 0, 100, 50));
        layout.AddBlockedBox(Box(40, 20));
        bool free = !c.free;
        EXPECT_EQ(layout.Place(c.candidates, &free), c.chosen) << c.what;
        EXPECT_EQ(free, c.free) << c.what;
    }
    // Without a frame nothing is outside.
    TTextLayout open(3);
    EXPECT_EQ(open.Place({Box(10, -500)}), 0);
}

} // namespace
} // namespace app
