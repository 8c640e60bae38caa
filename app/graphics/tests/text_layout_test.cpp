// The placement of texts apart: the first free candidate, the least conflict when none is free, a
// space's width between texts on one line, thick segments as obstacles, places where a text cannot be
// read, the frame the texts are seen in, the index that finds what lies near a box, and the clearance a
// pair of boxes may ask.
#include "app/graphics/text_layout.h"

#include <gtest/gtest.h>

#include <QMarginsF>

#include <cmath>
#include <random>
#include <tuple>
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
        layout.SetClearanceRule(
            [&c](const QRectF&, std::size_t, double aGap) {
                return TTextLayout::LineClearance(c.across, 6, true, 8, aGap);
            },
            9);
        layout.AddBlockedBox(Box(0, 0));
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

TEST(TextLayout, ABoxMeetsWhatLiesNearItWhereverTheIndexKeepsIt)
{
    // A crowded frame of 400 x 300 with placed boxes and segments in it and about it, thin and thick,
    // some hidden, some of the texts' own construction, and segments far beyond it (a fastener near the
    // eye: a thousand pixels wide, its axis far outside the frame): whether a box is free, and its
    // conflict, must be those of every box and segment taken one by one.
    std::mt19937 random(7);
    const auto uniform = [&random](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(random);
    };
    const QRectF frame(0, 0, 400, 300);
    const int own = 0, other = 0;
    struct Obstacle
    {
        TScreenSegment segment;
        const void* owner;
        bool hidden;
    };
    std::vector<Obstacle> obstacles;
    for (int i = 0; i < 100; ++i) {
        const QPointF a(uniform(-100, 500), uniform(-100, 400));
        obstacles.push_back(
            {{a, a + QPointF(uniform(-40, 40), uniform(-40, 40)), i % 3 == 0 ? uniform(0, 3) : 0, 0},
             i % 4 == 0   ? &own
             : i % 4 == 1 ? &other
                          : nullptr,
             i % 7 == 0});
    }
    // Far outside, thick enough to reach 15 pixels into the frame from each side; thin lines from far
    // away across it; and thick ones inside it that reach far out above and left of it.
    for (const auto& [a, b, halfWidth] : {std::tuple{QPointF(-20000, -9000), QPointF(-1000, 9000), 1015.0},
                                          {QPointF(-50, 10), QPointF(450, 10), 100.0},
                                          {QPointF(10, -50), QPointF(10, 350), 100.0},
                                          {QPointF(1400, -30000), QPointF(1400, 30000), 1015.0},
                                          {QPointF(-9000, -2000), QPointF(9000, -2000), 2015.0},
                                          {QPointF(-9000, 2300), QPointF(9000, 2300), 2015.0},
                                          {QPointF(-30000, -25000), QPointF(30000, 25000), 0.0},
                                          {QPointF(-30000, 25000), QPointF(30000, -24000), 1.0}})
        obstacles.push_back({{a, b, halfWidth, 0}, nullptr, false});
    std::vector<QRectF> blocked;
    for (int i = 0; i < 25; ++i)
        blocked.push_back(QRectF(uniform(-100, 480), uniform(-100, 380), uniform(5, 60), uniform(4, 15)));
    TTextLayout layout(3);
    layout.SetFrame(frame);
    for (const Obstacle& o : obstacles)
        layout.AddObstacle(o.segment, o.owner, 0.05);
    layout.SetHidden([&obstacles](std::size_t k) { return obstacles[k].hidden; });
    for (const QRectF& box : blocked)
        layout.AddBlockedBox(box);
    layout.SetOwner(&own);
    const auto direct = [&](const QRectF& box) {
        const QRectF wide = box.adjusted(-3, -3, 3, 3);
        double area = 0;
        for (const QRectF& b : blocked)
            if (const QRectF common = wide.intersected(b); !common.isEmpty())
                area += common.width() * common.height();
        const QRectF inside = box.intersected(frame);
        area += box.width() * box.height() - (inside.isEmpty() ? 0 : inside.width() * inside.height());
        for (const Obstacle& o : obstacles) {
            TScreenSegment s = o.segment;
            s.depth = o.owner == &own ? 0.05 : 0;
            const double in = s.depth * std::min(box.width(), box.height());
            if (!o.hidden &&
                TTextLayout::SegmentMeetsBox(s, s.depth > 0 ? box.adjusted(in, in, -in, -in) : wide))
                area += std::max(1.0, box.width() * box.height());
        }
        return area;
    };
    int free = 0, met = 0;
    for (int i = 0; i < 3000; ++i) {
        // Whole pixels, as the view's projection gives them (the frame's share is exact); one in three
        // about the frame, the others in it.
        const bool about = i % 3 == 0;
        const QRectF box(std::round(about ? uniform(-150, 520) : uniform(0, 320)),
                         std::round(about ? uniform(-150, 420) : uniform(0, 280)), std::round(uniform(8, 80)),
                         std::round(uniform(5, 20)));
        const double expected = direct(box);
        ASSERT_EQ(layout.Conflict(box), expected) << box.x() << ", " << box.y();
        ASSERT_EQ(layout.Free(box), expected == 0) << box.x() << ", " << box.y();
        ++(expected == 0 ? free : met);
    }
    // The scene has both kinds, so the comparison says something.
    EXPECT_GT(free, 100) << met;
    EXPECT_GT(met, 100) << free;
}

TEST(TextLayout, OnlyAPlaceThatIsFreeOtherwiseIsAskedWhetherItCanBeRead)
{
    // Four candidates: on an earlier text, across a screw, then two free; every place is unreadable but
    // the last, and only the free ones are asked.
    TTextLayout layout(3);
    layout.AddBlockedBox(Box(0, 0));
    layout.AddObstacle({{-10, 45}, {40, 45}, 1});
    std::vector<QRectF> asked;
    layout.SetUnreadable([&asked](const QRectF& aBox) {
        asked.push_back(aBox);
        return aBox.top() < 80;
    });
    bool free = false;
    EXPECT_EQ(layout.Place({Box(5, 0), Box(0, 40), Box(0, 60), Box(0, 100)}, &free), 3);
    EXPECT_TRUE(free);
    EXPECT_EQ(asked, (std::vector<QRectF>{Box(0, 60), Box(0, 100)}));
    // Nothing free: the least conflict is asked of the places that could still be the least. With two
    // earlier texts the candidates meet them by 280 + 28, 80 + 8 and 210 + 210 square pixels (the gap
    // of 3 included); the second with its unreadable 300 is the least, and the third meets more than
    // that already.
    asked.clear();
    TTextLayout nowhere(3);
    nowhere.SetUnreadable([&asked](const QRectF& aBox) {
        asked.push_back(aBox);
        return true;
    });
    nowhere.AddBlockedBox(Box(0, 0));
    nowhere.AddBlockedBox(Box(0, 12));
    EXPECT_EQ(nowhere.Place({Box(5, 0), Box(25, 0), Box(2, 6)}, &free), 1);
    EXPECT_FALSE(free);
    EXPECT_EQ(asked, (std::vector<QRectF>{Box(5, 0), Box(25, 0)}));
}

TEST(TextLayout, TheClearanceBetweenTwoBoxesMayDependOnThePair)
{
    // A rule that keeps 10 pixels between boxes side by side on one line (their heights overlap) and
    // the gap above and below.
    TTextLayout layout(2);
    layout.SetClearanceRule(
        [&layout](const QRectF& aBox, std::size_t aPlaced, double aGap) {
            const QRectF& other = layout.Placed()[aPlaced];
            const bool oneLine = aBox.top() < other.bottom() && other.top() < aBox.bottom();
            return oneLine ? QMarginsF(10, aGap, 10, aGap) : QMarginsF(aGap, aGap, aGap, aGap);
        },
        10);
    layout.AddBlockedBox(Box(0, 0));
    struct Case
    {
        const char* what;
        QRectF box;
        bool free;
    };
    const Case cases[] = {
        {"5 pixels to the right on its line", Box(35, 0), false},
        {"11 pixels to the right on its line", Box(41, 0), true},
        {"5 pixels to the left, a little lower", Box(-35, 4), false},
        {"3 pixels below", Box(0, 13), true},
        {"1 pixel below", Box(0, 11), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layout.Free(c.box), c.free) << c.what;
}

} // namespace
} // namespace app
