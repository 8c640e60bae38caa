// Tests of the vertex list, the bulge geometry, the cube points and the plane routines.
#include "cad/geometry/cube_points.h"
#include "cad/geometry/plane_geometry.h"
#include "cad/geometry/tests/expect_points.h"
#include "cad/geometry/vertex_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace cad {
namespace {

using std::numbers::pi;

using testing::expectNear;

TEST(PlaneGeometry, AnglesAndRadii)
{
    EXPECT_NEAR(NormalizeAngleRad(-pi / 2), 3 * pi / 2, 1e-15);
    EXPECT_EQ(NormalizeAngleRad(2 * pi), 2 * pi);
    EXPECT_NEAR(NormalizeAngleRad(5 * pi), pi, 1e-15);
    EXPECT_NEAR(NormalizeAngleRad(1e17), std::fmod(1e17, 2 * pi), 1e-9); // no endless loop

    struct Case
    {
        TPoint3D v;
        double degrees;
    };
    const Case directions[] = {
        {{0, -1, 0}, 270}, {{-1, 0, 0}, 180}, {{1e-9, 1e-9, 1e-9}, 0}, {{1, 1, 0}, 45}, {{0, 0, 5}, 90}};
    for (const Case& c : directions)
        EXPECT_NEAR(VectorAngleXY(c.v), c.degrees, 1e-12) << c.v.x << "," << c.v.y << "," << c.v.z;

    // Right angle at C = origin between (0, 1) and (1, 0); a circle through
    // (1, 0), (0, 1) and the origin has the hypotenuse sqrt 2 as diameter.
    EXPECT_NEAR(VertexAngleDeg({1, 0, 0}, {0, 1, 0}, cOrigin3D), 90, 1e-12);
    EXPECT_EQ(VertexAngleDeg({1, 0, 0}, {0, 1, 0}, {1, 0, 0}), 0);
    EXPECT_NEAR(CircleRadiusFrom3Points({1, 0, 0}, {0, 1, 0}, cOrigin3D), std::sqrt(2.0) / 2, 1e-12);
    EXPECT_EQ(CircleRadiusFrom3Points({1, 0, 0}, {2, 0, 0}, {1, 0, 0}), 0);

    expectNear(Point3DRotateXY(cOrigin3D, {1, 0, 7}, 90), {0, 1, 0});
    EXPECT_EQ(Point3DRotateXY({1, 1, 4}, {1, 1 + 1e-11, 4}, 90), TPoint3D::Make(1, 1, 4));
    EXPECT_TRUE(Point3DSameWithin({1, 2, 3}, {1, 2, 3 + 1e-17}));
    EXPECT_FALSE(Point3DSameWithin({1, 2, 3}, {1, 2, 3.001}, 1e-4f));
}

TEST(PlaneGeometry, ArcFromBulge)
{
    struct Case
    {
        double bulge;
        TPoint3D center;
        double radius;
    };
    // A half circle on the chord (0,0,0)-(2,0,0) has centre (1,0,0) and radius 1
    // for either sign; bulge tan(90/4) = sqrt 2 - 1 is a quarter circle with
    // centre (1, -1) below the chord (counter-clockwise) and radius sqrt 2.
    const Case cases[] = {{1, {1, 0, 0}, 1},
                          {-1, {1, 0, 0}, 1},
                          {std::sqrt(2.0) - 1, {1, 1, 0}, std::sqrt(2.0)},
                          {1 - std::sqrt(2.0), {1, -1, 0}, std::sqrt(2.0)}};
    for (const Case& c : cases) {
        TPoint3D center;
        double radius = 0;
        ArcCenterFromBulge({0, 0, 0}, {2, 0, 0}, center, radius, c.bulge);
        SCOPED_TRACE(c.bulge);
        expectNear(center, c.center);
        EXPECT_NEAR(radius, c.radius, 1e-12);
    }
    TPoint3D untouched{9, 9, 9};
    double radius = 5;
    ArcCenterFromBulge({0, 0, 0}, {2, 0, 0}, untouched, radius, 0);
    EXPECT_EQ(untouched, TPoint3D::Make(9, 9, 9));
    EXPECT_EQ(radius, 5);

    double start = 0, end = 0;
    GetArcAnglesRad({1, 0, 0}, {0, 0, 0}, {2, 0, 0}, start, end);
    EXPECT_NEAR(start, pi, 1e-12);
    EXPECT_NEAR(end, 2 * pi, 1e-12); // 0 is raised by a full turn
}

TVertexList listOf(std::initializer_list<std::pair<TPoint3D, double>> vertices)
{
    TVertexList list;
    for (const auto& [p, bulge] : vertices)
        list.AddPoint(p, bulge);
    return list;
}

TEST(VertexList, BulgedOutline)
{
    for (double bulge : {1.0, -1.0}) {
        SCOPED_TRACE(bulge);
        const TVertexList list = listOf({{{0, 0, 0}, bulge}, {{2, 0, 0}, 0}});
        const TPointList points = list.GetPolylinePoints(0, 32);
        // V0, then a half turn of 32 segments per turn: 16 points from V0 to V1.
        ASSERT_EQ(points.size(), 17u);
        expectNear(points[0], {0, 0, 0});
        expectNear(points[1], {0, 0, 0});
        expectNear(points.back(), {2, 0, 0});
        // Counter-clockwise from V0 (bulge 1) runs below the chord, through (1, -1);
        // clockwise (bulge -1) above it, through (1, 1). Every point lies on the
        // unit circle about (1, 0, 0).
        double extremeY = 0;
        for (const TPoint3D& p : points) {
            EXPECT_NEAR(p.Distance({1, 0, 0}), 1, 1e-12);
            EXPECT_LE(p.y * bulge, 1e-12);
            extremeY = std::max(extremeY, std::fabs(p.y));
        }
        // 16 points at pi/15 steps come within cos(pi/30) of the apex.
        EXPECT_NEAR(extremeY, std::cos(pi / 30), 1e-12);
        // With 30 segments per turn the half turn has 15 points at pi/14 steps:
        // arc point 7 (outline point 8) is the apex (1, -1) for bulge 1, (1, 1) for -1.
        const TPointList apex = list.GetPolylinePoints(0, 30);
        ASSERT_EQ(apex.size(), 16u);
        expectNear(apex[8], {1, -bulge, 0});
    }
}

TEST(VertexList, StraightOutlinesOpenAndClosed)
{
    const TVertexList list = listOf({{{0, 0, 0}, 0}, {{1, 0, 0}, 0}, {{1, 1, 0}, 0}});
    EXPECT_EQ(list.GetPolylinePoints(0, 32), (TPointList{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
    EXPECT_EQ(list.GetPolylinePoints(1, 32), (TPointList{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}}));
    const TVertexList single = listOf({{{3, 3, 0}, 0}});
    EXPECT_EQ(single.GetPolylinePoints(1, 32), (TPointList{{3, 3, 0}, {3, 3, 0}}));
    EXPECT_TRUE(TVertexList().GetPolylinePoints(1, 32).empty());
    EXPECT_TRUE(TVertexList().GetPolylinePoints(1, false, 32).empty());

    // A bulge of 1e-13 is straight for the first form only.
    const TVertexList tiny = listOf({{{0, 0, 0}, 1e-13}, {{2, 0, 0}, 0}});
    EXPECT_EQ(tiny.GetPolylinePoints(0, 32).size(), 2u);
    EXPECT_GE(tiny.GetPolylinePoints(0, false, 32).size(), 5u); // V0 and an arc of at least 4 points
}

TEST(VertexList, SplineFrameControlPoints)
{
    TVertexList list = listOf({{{0, 0, 0}, 0}, {{1, 0, 0}, 0}, {{2, 0, 0}, 0}});
    list.Items(1).FFlag70 = TMvxVertex::cSplineFrameControlPoint;
    EXPECT_EQ(list.GetPolylinePoints(0, false, 32), (TPointList{{0, 0, 0}, {2, 0, 0}}));
    EXPECT_EQ(list.GetPolylinePoints(0, true, 32), (TPointList{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    list.Items(0).FFlag70 = TMvxVertex::cSplineFrameControlPoint;
    // A closed frame whose first vertex is a control point closes on it only with the frame.
    EXPECT_EQ(list.GetPolylinePoints(1, false, 32), (TPointList{{2, 0, 0}}));
    EXPECT_EQ(list.GetPolylinePoints(1, true, 32), (TPointList{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 0}}));
}

TEST(VertexList, EditingAndTransforms)
{
    TVertexList list = listOf({{{1, 0, 0}, 0.5}});
    EXPECT_EQ(list.Items(0).FExtrusion, cZAxis);
    list.Items(0).FHandle = "1A";
    list.Rotate(90);
    expectNear(list.Items(0).FP, {0, 1, 0});
    list.Move({1, 1, 1});
    expectNear(list.ToPointList()[0], {1, 2, 1});
    EXPECT_EQ(list.ToBulgeList(), (TBulgeList{0.5}));
    EXPECT_THROW(list.Insert(2, std::make_unique<TMvxVertex>()), std::out_of_range);
    list.Insert(0, std::make_unique<TMvxVertex>());
    EXPECT_EQ(list.Items(0).FExtrusion, cOrigin3D); // a vertex made directly keeps (0, 0, 0)

    TVertexList copy;
    copy.Assign(&list);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.Items(1).FHandle, "1A");
    EXPECT_EQ(copy.Items(1).FBulge, 0.5);
    copy.Assign(nullptr);
    EXPECT_EQ(copy.Count(), 0);
    EXPECT_THROW(copy.Items(0), std::out_of_range);

    TVertexList ocs = listOf({{{1, 2, 3}, 0}});
    ocs.FromWcsToOcs({0, 0, -1});
    expectNear(ocs.Items(0).FP, {-1, 2, -3});
    ocs.FromOcsToWcs({0, 0, -1});
    expectNear(ocs.Items(0).FP, {1, 2, 3});
}

TEST(PlaneGeometry, PointInPolygon)
{
    const TPointList square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    EXPECT_TRUE(PointInPolygonXY({0.5, 0.5, 0}, square));
    EXPECT_FALSE(PointInPolygonXY({1.5, 0.5, 0}, square));
    EXPECT_FALSE(PointInPolygonXY({0.5, 0.5, 0}, {}));
    // Either orientation.
    const TPointList clockwise{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    EXPECT_TRUE(PointInPolygonXY({0.5, 0.5, 0}, clockwise));
}

TEST(PlaneGeometry, JitterLines)
{
    EXPECT_EQ(GetJitterLinePoints({0, 0, 0}, {4, 0, 0}, {0, 1, 0}, 1, 0, 0),
              (TPointList{{0, 0, 0}, {4, 0, 0}}));
    EXPECT_EQ(GetJitterLinePoints({1, 1, 1}, {1, 1, 1}, {0, 1, 0}, 1, 5, 0),
              (TPointList{{1, 1, 1}, {1, 1, 1}}));
    EXPECT_EQ(GetJitterLinePoints({0, 0, 0}, {4, 0, 0}, {0, 1, 0}, 1, 3, 3),
              (TPointList{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}));
    struct Case
    {
        int type;
        double low, high;
    };
    // Amplitude 2: type 0 offsets in [0, 2), type 1 in (-2, 0], type 2 in [-2, 2).
    for (const Case& c : {Case{0, 0, 1.98}, Case{1, -1.98, 0}, Case{2, -2, 1.96}}) {
        const TPointList points = GetJitterLinePoints({0, 0, 0}, {10, 0, 0}, {0, 5, 0}, 2, 50, c.type);
        ASSERT_EQ(points.size(), 52u);
        for (std::size_t k = 1; k <= 50; ++k) {
            EXPECT_NEAR(points[k].x, 10.0 / 51 * double(k), 1e-12);
            EXPECT_GE(points[k].y, c.low - 1e-12);
            EXPECT_LE(points[k].y, c.high + 1e-12);
        }
    }
}

TEST(CubePoints, CornersAndScale)
{
    TCubePoints cube;
    cube.Initialize({0, 0, 0}, {10, 10, 2});
    EXPECT_EQ(cube.GetItem(0), TPoint3D::Make(0, 0, 0));
    EXPECT_EQ(cube.GetItem(7), TPoint3D::Make(10, 10, 2));
    EXPECT_EQ(cube.GetItem(5), TPoint3D::Make(10, 0, 2));
    EXPECT_THROW(cube.GetItem(8), std::out_of_range);
    EXPECT_EQ(cube.MaxZ(), 2);

    // 200 x 100 view, 10 x 10 extent: 200 >= 10 x (100 / 10) and g = 2, so 100 / (2 x 10) = 5.
    EXPECT_EQ(cube.CalculateScaleFromCubePoints(200, 100), 5);
    // 100 x 200 view: g = 0.5 and 100 < 10 x 20, so 100 / (10 x 200 / 100) = 5.
    EXPECT_EQ(cube.CalculateScaleFromCubePoints(100, 200), 5);
    // A flat extent (no height) is fitted by its width: g = 2 > 1, so 100 / 10.
    TCubePoints flat;
    flat.Initialize({0, 0, 0}, {10, 0, 0});
    EXPECT_EQ(flat.CalculateScaleFromCubePoints(200, 100), 10);

    TCubePoints point;
    point.Initialize({1, 1, 1}, {1, 1, 1});
    EXPECT_EQ(point.CalculateScaleFromCubePoints(200, 100), 1);

    // Screen = 2 x world about the view's centre (100, 50): the corners reach 10 pixels from it either
    // way; min(100 / 10, 50 / 10) x 0.95.
    const auto centred = [](const TPoint3D& p, pMatrix) {
        return QPoint(int(100 + 2 * (p.x - 5)), int(50 + 2 * (p.y - 5)));
    };
    EXPECT_DOUBLE_EQ(cube.CalculateScaleFromCubePointsPerspective(200, 100, centred, nullptr), 4.75);
    // The same corners in the view's top left corner (0 ... 20): the scale about the centre keeps the
    // corner at 0 inside only at 1; min(100 / 100, 50 / 50) x 0.95.
    const auto toScreen = [](const TPoint3D& p, pMatrix) { return QPoint(int(2 * p.x), int(2 * p.y)); };
    EXPECT_DOUBLE_EQ(cube.CalculateScaleFromCubePointsPerspective(200, 100, toScreen, nullptr), 0.95);

    Matrix shift;
    shift.val[3][0] = 5;
    cube.Transform(shift);
    EXPECT_EQ(cube.MinX(), 5);
}

} // namespace
} // namespace cad
