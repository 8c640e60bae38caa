// Tests of the screen-rectangle tests: points and segments, and the GLU grids of round bodies.
#include "cad/entities/cad_entity_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace cad {
namespace {

using U = TCADEntityUtils;

TEST(CADEntityUtils, PointTests)
{
    const TDblRect r{0, 0, 10, 5}; // Left, Top, Right, Bottom: screen y grows downwards
    EXPECT_TRUE(U::IsPointInRect({10, 5}, r));
    EXPECT_TRUE(U::IsPointInRect({0, 0}, r));
    EXPECT_FALSE(U::IsPointInRect({5, 6}, r));
    // Corners in either order.
    for (const auto& [p1, p2] :
         {std::pair{QPoint(0, 0), QPoint(10, 5)}, std::pair{QPoint(10, 5), QPoint(0, 0)},
          std::pair{QPoint(10, 0), QPoint(0, 5)}}) {
        EXPECT_TRUE(U::IsTouchRect_Point({10, 5}, p1, p2));
        EXPECT_TRUE(U::IsTouchRect_Point({0, 3}, p1, p2));
        EXPECT_FALSE(U::IsTouchRect_Point({11, 3}, p1, p2));
    }
}

TEST(CADEntityUtils, SegmentInsideExcludesTheRightAndBottomBorder)
{
    const QPoint tl(0, 0), br(10, 10);
    struct Case
    {
        QPoint a, b;
        bool inside, touch;
    };
    const Case cases[] = {
        {{1, 1}, {9, 9}, true, true},       {{0, 0}, {5, 5}, true, true}, // left and top border: inside
        {{1, 1}, {10, 5}, false, true},    // right border: outside, but touching
        {{1, 1}, {5, 10}, false, true},    // bottom border
        {{-5, 5}, {15, 5}, false, true},   // crosses with both ends outside
        {{5, -5}, {5, 15}, false, true},   // crosses top to bottom
        {{9, -3}, {13, 1}, false, false},  // passes beside the corner (10, 0), boxes overlapping
        {{11, -1}, {12, 5}, false, false}, // outside on the right
        {{10, 10}, {10, 10}, false, true}, // one pixel on the corner
        {{11, 10}, {11, 10}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(U::IsLineInRect(c.a, c.b, tl, br), c.inside) << c.a.x() << "," << c.a.y();
        EXPECT_EQ(U::IsTouchRect_Line(c.a, c.b, tl, br), c.touch) << c.a.x() << "," << c.a.y();
        // Touch takes the corners in any order; inside holds nothing when they are reversed.
        EXPECT_EQ(U::IsTouchRect_Line(c.a, c.b, br, tl), c.touch);
        EXPECT_FALSE(U::IsLineInRect(c.a, c.b, br, tl));
    }
}

// A mapping that records every point it projects, one unit a pixel.
struct Recorder
{
    std::vector<TPoint3D> points;
    coord_convert map()
    {
        return [this](const TPoint3D& p, pMatrix m) {
            const TPoint3D w = m != nullptr ? p.Transform(*m) : p;
            points.push_back(p);
            return QPoint(int(std::lround(w.x)), int(std::lround(w.y)));
        };
    }
    // Angles of the recorded points in degrees from +Y towards +X, as GLU counts them.
    std::vector<double> gluAngles() const
    {
        std::vector<double> a;
        for (const TPoint3D& p : points)
            a.push_back(std::atan2(p.x, p.y) * 180 / std::numbers::pi);
        return a;
    }
};

const QPoint cFar1(-100000, -100000), cFar2(100000, 100000);

TEST(CADEntityUtils, DiskSweepsAreNormalisedAsGluPartialDiskDoes)
{
    const Matrix id;
    // A sweep of -90 from 0 covers -90 .. 0.
    Recorder rec;
    EXPECT_TRUE(U::IsInsideRect_Disk(1, 2, 0, -90, 9, 1, cFar1, cFar2, rec.map(), id));
    const std::vector<double> a = rec.gluAngles();
    EXPECT_NEAR(*std::min_element(a.begin(), a.end()), -90, 1e-9);
    EXPECT_NEAR(*std::max_element(a.begin(), a.end()), 0, 1e-9);
    // Arcs: 2 rings x 9 slices; radial lines: 10 (an open sector) x 1 loop; two points each.
    EXPECT_EQ(rec.points.size(), 2u * (2 * 9 + 10));

    // 400 and -400 become the full circle with Slices radial lines.
    for (double sweep : {400.0, -400.0}) {
        Recorder full;
        EXPECT_TRUE(U::IsInsideRect_Disk(1, 2, 30, sweep, 8, 1, cFar1, cFar2, full.map(), id));
        EXPECT_EQ(full.points.size(), 2u * (2 * 8 + 8)) << sweep;
        const std::vector<double> fa = full.gluAngles();
        // The arcs of the full circle close on the first vertex at 30 degrees.
        EXPECT_NEAR(fa[2 * 7 + 1], 30, 1e-9);
    }
    // Equal radii: one ring of Slices arcs, no radial lines.
    Recorder ring;
    EXPECT_TRUE(U::IsInsideRect_Disk(2, 2, 0, 360, 6, 3, cFar1, cFar2, ring.map(), id));
    EXPECT_EQ(ring.points.size(), 2u * 6);
}

TEST(CADEntityUtils, ZeroCountsReportNoHit)
{
    const Matrix id;
    Recorder rec;
    EXPECT_FALSE(U::IsTouchRect_Disk(1, 2, 0, 360, 0, 1, cFar1, cFar2, rec.map(), id));
    EXPECT_FALSE(U::IsInsideRect_Disk(1, 2, 0, 360, 8, 0, cFar1, cFar2, rec.map(), id));
    EXPECT_FALSE(U::IsTouchRect_Torus(10, 1, 0, 90, 0, 8, cFar1, cFar2, rec.map(), id));
    EXPECT_FALSE(U::IsTouchRect_Torus(10, 1, 0, 90, 4, 0, cFar1, cFar2, rec.map(), id));
    EXPECT_TRUE(rec.points.empty());
    // A cylinder without slices or stacks tests no edge: inside, never touching.
    EXPECT_TRUE(U::IsInsideRect_Cylinder(1, 1, 5, 0, 3, cFar1, cFar2, rec.map(), id));
    EXPECT_FALSE(U::IsTouchRect_Cylinder(1, 1, 5, 8, 0, cFar1, cFar2, rec.map(), id));
}

TEST(CADEntityUtils, CylinderEdges)
{
    const Matrix id;
    // Stacks 1: the Slices lengthwise edges only.
    Recorder one;
    EXPECT_TRUE(U::IsInsideRect_Cylinder(2, 1, 5, 6, 1, cFar1, cFar2, one.map(), id));
    EXPECT_EQ(one.points.size(), 2u * 6);
    // Stacks 3: 2 inner rings of 6 arcs, then 6 x 3 lengthwise edges; a cone narrows to the top.
    Recorder three;
    EXPECT_TRUE(U::IsInsideRect_Cylinder(2, 1, 6, 6, 3, cFar1, cFar2, three.map(), id));
    EXPECT_EQ(three.points.size(), 2u * (2 * 6 + 6 * 3));
    EXPECT_EQ(three.points[0], TPoint3D({0, 2 - 1.0 / 3, 2})); // ring 1 at z 2, angle 0 on +Y
    // The axis is the matrix's: moved by 100 in x, the body leaves a rectangle round the origin.
    Matrix moved;
    moved.val[3][0] = 100;
    Recorder r;
    EXPECT_TRUE(U::IsTouchRect_Cylinder(2, 2, 5, 8, 1, {-3, -3}, {3, 3}, r.map(), Matrix()));
    EXPECT_FALSE(U::IsTouchRect_Cylinder(2, 2, 5, 8, 1, {-3, -3}, {3, 3}, r.map(), moved));
    // The touch test stops at the first touching edge.
    Recorder first;
    EXPECT_TRUE(U::IsTouchRect_Cylinder(2, 2, 5, 8, 4, cFar1, cFar2, first.map(), id));
    EXPECT_EQ(first.points.size(), 2u);
}

TEST(CADEntityUtils, TorusSectionThroughZero)
{
    const Matrix id;
    // 270 .. 90 runs through 0 and spans 180 degrees: ring angles from 270 to 450.
    Recorder rec;
    EXPECT_FALSE(U::IsTouchRect_Torus(10, 1, 270, 90, 4, 6, {1000, 1000}, {1001, 1001}, rec.map(), id));
    EXPECT_EQ(rec.points.size(), 2u * 4 * 7);
    double lo = 1e9, hi = -1e9;
    for (const TPoint3D& p : rec.points) {
        double a = std::atan2(p.y, p.x) * 180 / std::numbers::pi;
        if (a < 0)
            a += 360;
        // The section from 270 through 0 to 90: count 0 .. 90 as 360 .. 450.
        if (a <= 90 + 1e-9)
            a += 360;
        lo = std::min(lo, a);
        hi = std::max(hi, a);
    }
    EXPECT_NEAR(lo, 270, 1e-6);
    EXPECT_NEAR(hi, 450, 1e-6);
    // The section touches a rectangle round its middle at angle 0, (11, 0).
    EXPECT_TRUE(U::IsTouchRect_Torus(10, 1, 270, 90, 4, 6, {10, -1}, {12, 1}, rec.map(), id));
}

} // namespace
} // namespace cad
