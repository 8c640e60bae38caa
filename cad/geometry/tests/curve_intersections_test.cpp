// Tests of the line, plane, circle and arc intersections.
#include "cad/geometry/curve_intersections.h"
#include "cad/geometry/point3d_list.h"

#include <gtest/gtest.h>

#include <numbers>

namespace cad {
namespace {

using std::numbers::pi;

void expectPoints(const TPoint3DList& list, const TPointList& expected, double tol = 1e-9)
{
    ASSERT_EQ(list.Count(), int(expected.size()));
    for (int i = 0; i < list.Count(); ++i) {
        EXPECT_NEAR(list.GetItem(i).x, expected[std::size_t(i)].x, tol) << "point " << i;
        EXPECT_NEAR(list.GetItem(i).y, expected[std::size_t(i)].y, tol) << "point " << i;
        EXPECT_NEAR(list.GetItem(i).z, expected[std::size_t(i)].z, tol) << "point " << i;
    }
}

TEST(CurveIntersections, LinesInSpace)
{
    struct Case
    {
        const char* name;
        TPoint3D P1, P2, Q1, Q2;
        bool onSegments;
        bool result;
        TPoint3D point;
    };
    const Case cases[] = {
        {"crossing", {0, 0, 0}, {2, 0, 0}, {1, -1, 0}, {1, 1, 0}, true, true, {1, 0, 0}},
        {"meeting at an end point", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 5, 0}, true, true, {1, 0, 0}},
        {"beyond the segments", {0, 0, 0}, {1, 0, 0}, {3, -1, 0}, {3, 1, 0}, true, false, {3, 0, 0}},
        {"infinite lines", {0, 0, 0}, {1, 0, 0}, {3, -1, 0}, {3, 1, 0}, false, true, {3, 0, 0}},
        // Skew by 0.2: squared gap 0.04, 0.04^4 = 2.6e-6 <= 1e-5; the point lies on line P.
        {"skew 0.2 apart", {0, 0, 0}, {1, 0, 0}, {0.5, -1, 0.2}, {0.5, 1, 0.2}, false, true, {0.5, 0, 0}},
        // Skew by 0.3: 0.09^4 = 6.6e-5 > 1e-5.
        {"skew 0.3 apart", {0, 0, 0}, {1, 0, 0}, {0.5, -1, 0.3}, {0.5, 1, 0.3}, false, false, {}},
        {"parallel", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, false, false, {}},
        // Coincident: the foot of Q1 on line P.
        {"coincident", {0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {5, 0, 0}, false, true, {3, 0, 0}},
        {"degenerate", {1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {1, 0, 0}, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPoint3D point{-9, -9, -9};
        ASSERT_EQ(IntersectLines3D(c.P1, c.P2, c.Q1, c.Q2, point, c.onSegments, 1e-10L), c.result);
        if (c.result) {
            EXPECT_NEAR(point.x, c.point.x, 1e-12);
            EXPECT_NEAR(point.y, c.point.y, 1e-12);
            EXPECT_NEAR(point.z, c.point.z, 1e-12);
        }
    }
    double mua = 0, mub = 0;
    TPoint3D point;
    ASSERT_TRUE(
        IntersectLines3DParams({0, 0, 0}, {4, 0, 0}, {1, -1, 0}, {1, 3, 0}, point, mua, mub, true, 0));
    EXPECT_NEAR(mua, 0.25, 1e-15);
    EXPECT_NEAR(mub, 0.25, 1e-15);
}

TEST(CurveIntersections, LinesInThePlane)
{
    TPoint2D point;
    ASSERT_TRUE(IntersectLines2D({0, 0}, {2, 2}, {0, 2}, {2, 0}, point, true));
    EXPECT_NEAR(point.x, 1, 1e-15);
    EXPECT_NEAR(point.y, 1, 1e-15);
    EXPECT_TRUE(IntersectLines2D({0, 0}, {1, 0}, {3, -1}, {3, 1}, point, false));
    EXPECT_FALSE(IntersectLines2D({0, 0}, {1, 0}, {3, -1}, {3, 1}, point, true));
    EXPECT_TRUE(IntersectLines2D({0, 0}, {1, 0}, {1 + 1e-11, -1}, {1 + 1e-11, 1}, point, true));
    // Parallel lines never intersect in the plane, even coincident ones.
    EXPECT_FALSE(IntersectLines2D({0, 0}, {1, 0}, {0, 1}, {1, 1}, point, false));
    EXPECT_FALSE(IntersectLines2D({0, 0}, {1, 0}, {3, 0}, {5, 0}, point, false));
}

TEST(CurveIntersections, PlanesAndRays)
{
    TPoint3D point;
    // The plane z = 2 as 0x + 0y + 1z - 2 = 0.
    EXPECT_EQ(IntersectLinePlaneCoeffs({1, 1, 0}, {0, 0, 5}, {0, 0, 1, -2}, point), 1);
    EXPECT_EQ(point, TPoint3D::Make(1, 1, 2));
    EXPECT_EQ(IntersectLinePlaneCoeffs({1, 1, 2}, {1, 0, 0}, {0, 0, 1, -2}, point), 2);
    EXPECT_EQ(IntersectLinePlaneCoeffs({1, 1, 0}, {1, 0, 0}, {0, 0, 1, -2}, point), 0);

    EXPECT_TRUE(IntersectRayPlane({0, 0, 5}, {0, 0, -2}, {0, 0, 1}, {0, 0, 1}, point));
    EXPECT_EQ(point, TPoint3D::Make(0, 0, 1));
    point = {7, 7, 7};
    EXPECT_FALSE(IntersectRayPlane({0, 0, 5}, {0, 0, 2}, {0, 0, 1}, {0, 0, 1}, point)); // pointing away
    EXPECT_FALSE(IntersectRayPlane({0, 0, 5}, {1, 0, 0}, {0, 0, 1}, {0, 0, 1}, point)); // parallel
    EXPECT_EQ(point, TPoint3D::Make(7, 7, 7));

    TPoint3D linePoint, lineDir;
    // z = 0 and y = 3 (centre z is the offset along the extrusion) meet in the line y = 3, z = 0.
    ASSERT_TRUE(IntersectPlanes({0, 0, 0}, {0, 0, 1}, {0, 0, 3}, {0, 1, 0}, linePoint, lineDir));
    EXPECT_EQ(linePoint, TPoint3D::Make(0, 3, 0));
    EXPECT_EQ(lineDir, TPoint3D::Make(-1, 0, 0));
    EXPECT_FALSE(IntersectPlanes({0, 0, 0}, {0, 0, 1}, {0, 0, 3}, {0, 0, 1}, linePoint, lineDir));
    EXPECT_FALSE(IntersectPlanes({0, 0, 0}, {0, 0, 1}, {0, 0, 3}, {0, 0, -1}, linePoint, lineDir));
}

TEST(CurveIntersections, LineAndCircle)
{
    struct Case
    {
        const char* name;
        TPoint3D L0, D, C, N;
        double r;
        bool onSegment;
        bool result;
        TPointList points;
    };
    const Case cases[] = {
        // Through the circle: t = (-D.w +- sqrt disc)/a, the + root first.
        {"secant", {-10, 0, 0}, {20, 0, 0}, {0, 0, 0}, {0, 0, 1}, 5, true, true, {{5, 0, 0}, {-5, 0, 0}}},
        {"tangent", {-10, 5, 0}, {20, 0, 0}, {0, 0, 0}, {0, 0, 1}, 5, true, true, {{0, 5, 0}}},
        {"segment too short", {-10, 0, 0}, {4, 0, 0}, {0, 0, 0}, {0, 0, 1}, 5, true, false, {}},
        {"infinite line",
         {-10, 0, 0},
         {4, 0, 0},
         {0, 0, 0},
         {0, 0, 1},
         5,
         false,
         true,
         {{5, 0, 0}, {-5, 0, 0}}},
        {"missing", {-10, 6, 0}, {20, 0, 0}, {0, 0, 0}, {0, 0, 1}, 5, true, false, {}},
        // Circle in the plane x = 5 (extrusion +X: OCS axes Ax = +Y, Ay = +Z, centre (0, 0, 5) in the OCS):
        // the line along Y through (5, 0, 0) meets it at (5, +-2, 0).
        {"other plane",
         {5, -10, 0},
         {0, 20, 0},
         {0, 0, 5},
         {1, 0, 0},
         2,
         true,
         true,
         {{5, 2, 0}, {5, -2, 0}}},
        // Crossing the circle's plane on the rim, and away from it.
        {"through the rim", {3, 4, 5}, {0, 0, -1}, {0, 0, 0}, {0, 0, 1}, 5, false, true, {{3, 4, 0}}},
        {"through the disc", {1, 1, 5}, {0, 0, -1}, {0, 0, 0}, {0, 0, 1}, 5, false, false, {}},
        {"ray pointing away", {3, 4, 5}, {0, 0, 1}, {0, 0, 0}, {0, 0, 1}, 5, false, false, {}},
        {"no length", {5, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, 5, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPoint3DList list;
        EXPECT_EQ(IntersectLineCircle3D(c.L0, c.D, c.C, c.N, c.r, list, c.onSegment), c.result);
        expectPoints(list, c.points, 1e-6);
    }
}

TEST(CurveIntersections, LineAndArc)
{
    // The arc 0 .. pi/2 of radius 5 and the X axis through its centre: only (5, 0, 0) remains.
    TPoint3DList list;
    EXPECT_TRUE(IntersectLineArc3D({-10, 0, 0}, {20, 0, 0}, {0, 0, 0}, {0, 0, 1}, 5, 0, pi / 2, list, true));
    expectPoints(list, {{5, 0, 0}});
    list.Clear();
    EXPECT_FALSE(
        IntersectLineArc3D({-10, -1, 0}, {20, 0, 0}, {0, 0, 0}, {0, 0, 1}, 5, 0, pi / 2, list, true));
    EXPECT_EQ(list.Count(), 0);

    // By end points: counter-clockwise from A = (5, 0) to B = (0, 5) keeps (5, 0, 0);
    // the other way round (from B counter-clockwise to A) keeps both.
    list.Clear();
    EXPECT_TRUE(IntersectLineBulgeArc3D({-10, 0, 0}, {20, 0, 0}, {0, 0, 0}, {0, 0, 1}, 5, {5, 0, 0},
                                        {0, 5, 0}, true, list, true));
    expectPoints(list, {{5, 0, 0}});
    list.Clear();
    EXPECT_TRUE(IntersectLineBulgeArc3D({-10, 0, 0}, {20, 0, 0}, {0, 0, 0}, {0, 0, 1}, 5, {5, 0, 0},
                                        {0, 5, 0}, false, list, true));
    expectPoints(list, {{5, 0, 0}, {-5, 0, 0}});
}

TEST(CurveIntersections, CircleAndCircle)
{
    struct Case
    {
        const char* name;
        TPoint3D C1, N1, C2, N2;
        double r1, r2;
        TPointList points;
    };
    const TPoint3D Z{0, 0, 1};
    const Case cases[] = {
        // a = 0.5, h = sqrt(25/64 - 1/4) = 0.375, u = (0, -8): (4, -3) first.
        {"two points", {0, 0, 0}, Z, {8, 0, 0}, Z, 5, 5, {{4, -3, 0}, {4, 3, 0}}},
        {"touching outside", {0, 0, 0}, Z, {8, 0, 0}, Z, 5, 3, {{5, 0, 0}}},
        {"touching inside", {0, 0, 0}, Z, {2, 0, 0}, Z, 5, 3, {{5, 0, 0}}},
        {"equal concentric", {0, 0, 0}, Z, {0, 0, 0}, Z, 5, 5, {}},
        {"inside apart", {0, 0, 0}, Z, {1, 0, 0}, Z, 5, 2, {}},
        {"far apart", {0, 0, 0}, Z, {20, 0, 0}, Z, 5, 5, {}},
        // Opposite extrusion: OCS (-8, 0, 0) of (0, 0, -1) is world (8, 0, 0).
        {"opposite extrusion", {0, 0, 0}, Z, {-8, 0, 0}, {0, 0, -1}, 5, 5, {{4, -3, 0}, {4, 3, 0}}},
        // Circle 2 about world (8, 0, 0) in the plane y = 0 (extrusion +Y: Ax = -X, so its
        // OCS centre is (-8, 0, 0)); the planes meet in the X axis, where circle 1 has
        // (+-5, 0, 0) and circle 2 (5, 0, 0) and (11, 0, 0).
        {"different planes", {0, 0, 0}, Z, {-8, 0, 0}, {0, 1, 0}, 5, 3, {{5, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPoint3DList list;
        EXPECT_EQ(IntersectCircles3D(c.C1, c.N1, c.C2, c.N2, c.r1, c.r2, list), !c.points.empty());
        expectPoints(list, c.points, 1e-6);
    }
}

TEST(CurveIntersections, CirclesAndArcs)
{
    const TPoint3D Z{0, 0, 1};
    // Circles of radius 5 about the origin and (8, 0, 0) meet in (4, -3) and (4, 3):
    // at +-0.6435 rad about the origin and pi -+ 0.6435 about (8, 0, 0).
    TPoint3DList list;
    EXPECT_TRUE(IntersectCircleArc3D({0, 0, 0}, Z, {8, 0, 0}, Z, 5, 5, pi, 3 * pi / 2, list));
    expectPoints(list, {{4, -3, 0}});

    list.Clear();
    EXPECT_TRUE(
        IntersectCircleBulgeArc3D({0, 0, 0}, Z, {8, 0, 0}, Z, 5, 5, {8, 5, 0}, {8, -5, 0}, true, list));
    expectPoints(list, {{4, -3, 0}, {4, 3, 0}});

    // Both points on both arcs: the list is replaced.
    list.Clear();
    list.Add(99, 99, 99);
    EXPECT_TRUE(IntersectArcs3D({0, 0, 0}, Z, {8, 0, 0}, Z, 5, 5, -1, 1, 2, 4.2, list));
    expectPoints(list, {{4, -3, 0}, {4, 3, 0}});

    // Only (4, 3) lies on arc 1 (0 .. 1 rad): appended after what the list held.
    list.Clear();
    list.Add(99, 99, 99);
    EXPECT_TRUE(IntersectArcs3D({0, 0, 0}, Z, {8, 0, 0}, Z, 5, 5, 0, 1, 2, 4.2, list));
    expectPoints(list, {{99, 99, 99}, {4, 3, 0}});

    list.Clear();
    EXPECT_FALSE(IntersectArcs3D({0, 0, 0}, Z, {8, 0, 0}, Z, 5, 5, 0, 1, 3.5, 4.2, list));
    EXPECT_EQ(list.Count(), 0);

    // Arc 2 by end points from (8, 5) counter-clockwise to (8, -5): the half facing the origin.
    list.Clear();
    EXPECT_TRUE(
        IntersectArcBulgeArc3D({0, 0, 0}, Z, {8, 0, 0}, Z, 5, 5, -1, 0, {8, 5, 0}, {8, -5, 0}, true, list));
    expectPoints(list, {{4, -3, 0}});
    list.Clear();
    EXPECT_TRUE(IntersectBulgeArcs3D({0, 0, 0}, Z, {8, 0, 0}, Z, 5, 5, {0, -5, 0}, {0, 5, 0}, {8, 5, 0},
                                     {8, -5, 0}, true, true, list));
    expectPoints(list, {{4, -3, 0}, {4, 3, 0}});
}

} // namespace
} // namespace cad
