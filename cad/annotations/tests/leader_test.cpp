// Tests of the leader: its drawn path with and without hook line, the built-in arrowhead, the
// spline path and its fallback, extents and storage. The default style gives the arrow size
// A = DIMASZ x DIMSCALE = 2.5, the path offset s = 2.5 and the gap g = 0.625.
#include "cad/annotations/leader.h"
#include "cad/entities/tests/entity_test_fixture.h"
#include "cad/geometry/xml_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cad {
namespace {

using test::Near;

// Leaders fixture: reads a leader's drawing back from its recorded GL calls.
class Leaders : public test::EntityTest
{
protected:
    // The vertices of the line strip and of the arrowhead polygon.
    static std::vector<TPoint3D> strip(TLeader_& l, GLenum mode)
    {
        std::vector<TPoint3D> out;
        bool inside = false;
        for (const GLCall& c : drawCalls(l)) {
            // Vertices are kept only between a glBegin of the requested mode and its glEnd, and
            // all such primitives are concatenated into one list.
            if (c.name == "glBegin")
                inside = GLenum(c.args[0]) == mode;
            else if (c.name == "glEnd")
                inside = false;
            else if (inside && c.name == "glVertex3d")
                out.push_back({c.args[0], c.args[1], c.args[2]});
        }
        return out;
    }

    // A point in the XY plane at the given length and angle in degrees.
    static TPoint3D polar(double length, double degrees)
    {
        return {length * std::cos(degrees * M_PI / 180), length * std::sin(degrees * M_PI / 180), 0};
    }
};

TEST_F(Leaders, ArrowheadOnlyWhenTheFirstSegmentIsLongerThanIt)
{
    struct Case
    {
        double length;
        bool arrow;
    };
    // The arrow length A is 2.5: a first segment of 2.6 gets an arrowhead, while one of 2.5 or
    // shorter gets none.
    for (const Case& c : {Case{10, true}, Case{2.6, true}, Case{2.5, false}, Case{1, false}}) {
        TLeader_* l = list.AddLeader({{0, 0, 0}, {c.length, 0, 0}});
        const auto line = strip(*l, GL_LINE_STRIP);
        // The line strip keeps two vertices whether or not an arrowhead is drawn.
        ASSERT_EQ(line.size(), 2u) << c.length;
        EXPECT_TRUE(Near(line[1], {c.length, 0, 0}));
        const auto arrow = strip(*l, GL_POLYGON);
        if (!c.arrow) {
            EXPECT_TRUE(arrow.empty()) << c.length;
            continue;
        }
        // Length A, base A / 3 = 0.833.
        ASSERT_EQ(arrow.size(), 3u) << c.length;
        // The arrowhead's tip is the leader's first point, and its base lies at x = A = 2.5.
        EXPECT_TRUE(Near(arrow[0], {0, 0, 0}));
        EXPECT_NEAR(arrow[1].x, 2.5, 1e-12);
        EXPECT_NEAR(arrow[1].Distance(arrow[2]), 2.5 / 3, 1e-12);
    }
}

TEST_F(Leaders, HookLineByTheLastSegmentsAngle)
{
    const double width = 20, g = 0.625, A = 2.5, s = 2.5;
    struct Case
    {
        const char* name;
        double degrees;
        const char* annotation;
        TPoint3D hookStartOffset; // from the last point
        double hookLength;
    };
    // A last segment at 10 degrees counts as near horizontal, so its hook starts at the last point
    // and runs width + g. At 60 degrees the hook runs width + g + A, and with an annotation handle
    // other than "00" it also starts s back along X.
    const Case cases[] = {
        {"10 degrees: straight on", 10, "1F", {0, 0, 0}, width + g},
        {"60 degrees with annotation: back by s", 60, "1F", {-s, 0, 0}, width + g + A},
        {"60 degrees without annotation", 60, "00", {0, 0, 0}, width + g + A},
    };
    for (const Case& c : cases) {
        // The last point is 10 from the origin at the case's angle.
        const TPoint3D last = polar(10, c.degrees);
        TLeader_* l = list.AddLeader({{0, 0, 0}, last});
        l->SetHasHookLine(1);
        l->SetAnnowidth(width);
        l->SetAnnotationHandle(c.annotation);
        const auto line = strip(*l, GL_LINE_STRIP);
        // The strip holds the first point, the hook's start and its end.
        ASSERT_EQ(line.size(), 3u) << c.name;
        EXPECT_TRUE(Near(line[1], last + c.hookStartOffset)) << c.name;
        EXPECT_TRUE(Near(line[2], last + c.hookStartOffset + TPoint3D{c.hookLength, 0, 0})) << c.name;
    }
    // Against XDir when the hook does not run along it.
    TLeader_* l = list.AddLeader({{0, 0, 0}, {10, 0, 0}});
    l->SetHasHookLine(1);
    l->SetHooklineOnXDir(0);
    EXPECT_TRUE(Near(strip(*l, GL_LINE_STRIP).back(), {10 - g, 0, 0}));
}

TEST_F(Leaders, NearHorizontalSegments)
{
    // These angles show that a last segment within about 15 degrees of the X axis, in either
    // direction, counts as near horizontal: 14.9 and 165.1 do, 16 and 164 do not.
    for (double degrees : {0.0, 10.0, 14.9, 165.1, 170.0, 180.0, 350.0})
        EXPECT_TRUE(list.AddLeader({{0, 0, 0}, polar(10, degrees)})->LastSegmentNearHorizontal()) << degrees;
    for (double degrees : {16.0, 60.0, 90.0, 164.0, 250.0})
        EXPECT_FALSE(list.AddLeader({{0, 0, 0}, polar(10, degrees)})->LastSegmentNearHorizontal()) << degrees;
}

TEST_F(Leaders, TooFewPointsDrawNothingAndHaveNoExtents)
{
    // Both an empty leader and a one-point leader are tried, with hook and spline path on.
    for (const TPointList& points : {TPointList{}, TPointList{{5, 5, 0}}}) {
        TLeader_* l = list.AddLeader(points);
        l->SetHasHookLine(1);
        l->SetPathType(1);
        EXPECT_TRUE(drawCalls(*l).empty());
        // Rebuilding with fewer than two points leaves the extents dirty and finds no box.
        l->ResetExtents();
        l->RebuildExtents();
        EXPECT_TRUE(l->EntityOptions() & eoExtentsDirty);
        TPoint3D mx = cEmptyMaxExtent, mn = cEmptyMinExtent;
        EXPECT_FALSE(l->Max_Min_Extents(mx, mn));
    }
}

TEST_F(Leaders, SplinePathThroughThePoints)
{
    TLeader_* l = list.AddLeader({{0, 0, 0}, {20, 10, 0}, {40, 10, 0}});
    l->SetPathType(1);
    const auto curve = strip(*l, GL_LINE_STRIP);
    ASSERT_GT(curve.size(), 3u);
    // From the tip moved in by s along the first segment to the last point.
    EXPECT_TRUE(Near(curve.front(), TPoint3D{20, 10, 0}.Normalize() * 2.5, 1e-6));
    EXPECT_TRUE(Near(curve.back(), {40, 10, 0}, 1e-3));
    // Drawing evaluated the spline points and cleared their dirty flag.
    EXPECT_FALSE(l->SplineOptions() & TLeader_::soPointsDirty);
    // Passes the middle point.
    double nearest = 1e9;
    for (const TPoint3D& p : curve)
        nearest = std::min(nearest, p.Distance({20, 10, 0}));
    EXPECT_LT(nearest, 0.05);
    // Any change makes it evaluate again.
    l->SetAnnowidth(5);
    // Setting the width marks the points dirty again.
    EXPECT_TRUE(l->SplineOptions() & TLeader_::soPointsDirty);
}

TEST_F(Leaders, SingularSplineDrawsTheStraightPath)
{
    // The repeated point (10,0,0) makes the spline singular, so the straight path is drawn through
    // all 4 points, with every coordinate finite.
    TLeader_* l = list.AddLeader({{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {20, 5, 0}});
    l->SetPathType(1);
    const auto line = strip(*l, GL_LINE_STRIP);
    ASSERT_EQ(line.size(), 4u);
    for (const TPoint3D& p : line)
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_TRUE(Near(line[3], {20, 5, 0}));
}

TEST_F(Leaders, ExtentsCoverThePoints)
{
    // With no hook, the box is the smallest and largest coordinates of the points.
    TLeader_* l = list.AddLeader({{0, 0, 0}, {20, 10, 0}, {40, 5, 0}});
    TPoint3D mx = cEmptyMaxExtent, mn = cEmptyMinExtent;
    ASSERT_TRUE(l->Max_Min_Extents(mx, mn));
    EXPECT_TRUE(Near(mn, {0, 0, 0}));
    EXPECT_TRUE(Near(mx, {40, 10, 0}));
}

TEST_F(Leaders, StoresItsPoints)
{
    TLeader_* l = list.AddLeader({{0, 0, 0}, {20, 10, 0}, {40, 10, 0}});
    l->SetHasHookLine(1);
    l->SetAnnowidth(12.5);
    l->SetAnnotationHandle("1F");
    TXMLNode root("root");
    ASSERT_TRUE(list.SaveToXML(&root, "l"));
    TCAD_EntityList other(&doc, eltStandard);
    // The saved list is loaded into a second list of the same document.
    ASSERT_TRUE(other.LoadFromXML(root.Child(0)));
    auto* back = dynamic_cast<TLeader_*>(other.GetItem(0));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->LeaderPoints().size(), 3u);
    EXPECT_TRUE(Near(back->LeaderPoints()[1], {20, 10, 0}));
    EXPECT_EQ(back->Annowidth(), 12.5);
    EXPECT_EQ(back->AnnotationHandle(), "1F");
    // A copy keeps its class and its points.
    auto* copy = dynamic_cast<TLeader_*>(list.CopyItem(l));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->LeaderPoints().size(), 3u);
}

} // namespace
} // namespace cad
