// Tests of the matrix builders and conversions and of the curve point arrays.
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/point_utils.h"
#include "cad/geometry/tests/expect_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace cad {
namespace {

using std::numbers::pi;

using testing::expectNear;

TEST(MatrixUtils, BuildersMapPointsAsStated)
{
    struct Case
    {
        const char* name;
        Matrix m;
        TPoint3D in;
        TPoint3D out;
    };
    const Case cases[] = {
        // The legacy rotations turn by -a: cos 0, sin 1 is -90 degrees about Z.
        {"ZRotateMatrix(0, 1)", TMatrixUtilsLegacy::ZRotateMatrix(0, 1), {1, 0, 0}, {0, -1, 0}},
        {"XRotateMatrix(0, 1)", TMatrixUtilsLegacy::XRotateMatrix(0, 1), {0, 1, 0}, {0, 0, -1}},
        {"YRotateMatrix(0, 1)", TMatrixUtilsLegacy::YRotateMatrix(0, 1), {1, 0, 0}, {0, 0, 1}},
        {"RotateMatrix(pi/2, Z)", TMatrixUtils::RotateMatrix(pi / 2, {0, 0, 1}), {1, 0, 0}, {0, 1, 0}},
        {"RotateMatrix(pi/2, 3X)", TMatrixUtils::RotateMatrix(pi / 2, {3, 0, 0}), {0, 1, 0}, {0, 0, 1}},
        {"TransformationMatrix",
         TMatrixUtils::TransformationMatrix({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}),
         {0, 1, 0},
         {1, 0, 0}},
        {"CreateTransformation",
         TMatrixUtilsLegacy::CreateTransformation({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}),
         {1, 0, 0},
         {0, 1, 0}},
        {"ScaleMatrix(p)", TMatrixUtils::ScaleMatrix(TPoint3D{2, 3, 4}), {1, 1, 1}, {2, 3, 4}},
        {"ScaleMatrix(f)", TMatrixUtils::ScaleMatrix(0.5), {2, 4, 6}, {1, 2, 3}},
        {"TranslateMatrix", TMatrixUtils::TranslateMatrix({1, 2, 3}), {1, 1, 1}, {2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectNear(Point3DTransform(c.in, c.m), c.out, 1e-15);
    }
    // The axis-angle rotation agrees with the point rotation for an oblique axis.
    const TPoint3D axis{1, 2, 3};
    expectNear(Point3DTransform({4, -1, 2}, TMatrixUtils::RotateMatrix(0.7, axis)),
               TPoint3D{4, -1, 2}.Rotate(cOrigin3D, axis, 0.7 * cRadToDeg), 1e-14);
}

TEST(MatrixUtils, CombineOptionalMatrices)
{
    const Matrix t1 = TMatrixUtils::TranslateMatrix({1, 0, 0});
    const Matrix t2 = TMatrixUtils::TranslateMatrix({0, 2, 0});
    EXPECT_FALSE(MatrixCombine(nullptr, nullptr).has_value());
    EXPECT_EQ(MatrixCombine(&t1, nullptr), t1);
    EXPECT_EQ(MatrixCombine(nullptr, &t2), t2);
    EXPECT_EQ(MatrixCombine(&t1, &t2), TMatrixUtils::TranslateMatrix({1, 2, 0}));
    // Scale first, then translate: (1, 0, 0) -> (2, 0, 0) -> (3, 0, 0).
    const Matrix s = TMatrixUtils::ScaleMatrix(2);
    expectNear(Point3DTransform({1, 0, 0}, *MatrixCombine(&s, &t1)), {3, 0, 0});
}

TEST(MatrixUtils, DirectionsThroughTheInverse)
{
    expectNear(MatrixExtrusionDirection(Matrix()), {0, 0, 1});
    // The Z axis through the inverse of a quarter turn about X is +Y.
    expectNear(MatrixExtrusionDirection(TMatrixUtils::RotateMatrix(pi / 2, cXAxis)), {0, 1, 0}, 1e-7);
    expectNear(MatrixXAxisDirection(TMatrixUtils::RotateMatrix(pi / 2, cZAxis)), {0, -1, 0}, 1e-7);
    // A singular matrix inverts to the identity.
    expectNear(MatrixExtrusionDirection(Matrix::Zero()), {0, 0, 1});
    // A point-like result has no direction: the axis itself.
    Matrix m;
    m.val[3][2] = 1; // translation (0, 0, 1): the inverse moves (0, 0, 1) to the origin
    expectNear(MatrixExtrusionDirection(m), {0, 0, 1});
}

TEST(MatrixUtils, WcsToOcsAgreesWithThePointRoutine)
{
    for (const TPoint3D& axis : {TPoint3D{0, 0, 1}, TPoint3D{0, 0, -1}, TPoint3D{1, 0, 0},
                                 TPoint3D{0.6, 0, 0.8}, TPoint3D{0.01, 0, 0.99994999875}}) {
        const TPoint3D p{1, 2, 3};
        expectNear(Point3DWcsToOcs(axis, p), p.FromWcsToOcs(axis), 1e-10);
    }
    expectNear(Point3DWcsToOcs({0, 0, -1}, {1, 2, 3}), {-1, 2, -3});
}

TEST(MatrixUtils, SceneLayerConversions)
{
    Matrix m = TMatrixUtils::TranslateMatrix({1.5, 2, 3});
    m.val[0][1] = 0.1;
    const TMatrix4f f = MatrixToGLMatrix(m);
    EXPECT_EQ(f.m[3][0], 1.5f);
    EXPECT_EQ(f.m[0][1], 0.1f);
    EXPECT_EQ(MatrixToGLDblMatrix(m).m[0][1], 0.1);
    EXPECT_EQ(GLMatrixToMatrix(f).val[0][1], double(0.1f));
    const TAffineVector v = Point3DToAffineVector({1, 2, 3});
    EXPECT_EQ(v.z, 3.0f);
    EXPECT_EQ(GLVectorToPoint3D({1, 2, 3, 9}), TPoint3D::Make(1, 2, 3));
    QPoint p(5, 5);
    ScreenPointMax(p, {3, 8});
    EXPECT_EQ(p, QPoint(5, 8));
    ScreenPointMin(p, {3, 9});
    EXPECT_EQ(p, QPoint(3, 8));
}

TEST(PointUtils, ArcPointCounts)
{
    struct Case
    {
        const char* name;
        double start, end;
        int segments;
        std::size_t count;
        TPoint3D first, last;
    };
    const Case cases[] = {
        // A quarter of 32 segments: 8 points from angle 0 to pi/2.
        {"quarter", 0, pi / 2, 32, 8, {1, 0, 0}, {0, 1, 0}},
        // End below start is raised by 2 pi: 3pi/2 .. 5pi/2 is a half turn, 16 points.
        {"through 0", 3 * pi / 2, pi / 2, 32, 16, {0, -1, 0}, {0, 1, 0}},
        {"full turn", 0, 2 * pi, 32, 32, {1, 0, 0}, {1, 0, 0}},
        {"tiny sweep", 0, 1e-3, 32, 4, {1, 0, 0}, {std::cos(1e-3), std::sin(1e-3), 0}},
        // Both above 2 pi: 7 - 2 pi .. 8 - 2 pi, 1/(2 pi) x 32 = 5.09 -> 5 points.
        {"both above 2pi", 7, 8, 32, 5, {std::cos(7.0), std::sin(7.0), 0}, {std::cos(8.0), std::sin(8.0), 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPointList points = TPointUtils::GetArcPoints(1, c.start, c.end, c.segments);
        ASSERT_EQ(points.size(), c.count);
        expectNear(points.front(), c.first);
        expectNear(points.back(), c.last);
    }
    // The half turn through angle 0 passes (1, 0, 0) counter-clockwise: x > 0 throughout.
    for (const TPoint3D& p : TPointUtils::GetArcPoints(1, 3 * pi / 2, pi / 2, 32))
        EXPECT_GE(p.x, -1e-12);
    // The centre moves the points and keeps its z.
    expectNear(TPointUtils::GetArcPoints({10, 0, 5}, 2, 0, pi / 2, 32)[0], {12, 0, 5});
}

TEST(PointUtils, CirclesPolygonsSquares)
{
    const TPointList circle = TPointUtils::GetCirclePoints(2, 4);
    const TPointList expected{{2, 0, 0}, {0, 2, 0}, {-2, 0, 0}, {0, -2, 0}, {2, 0, 0}};
    ASSERT_EQ(circle.size(), expected.size());
    for (std::size_t i = 0; i < circle.size(); ++i)
        expectNear(circle[i], expected[i], 1e-15);
    EXPECT_TRUE(TPointUtils::GetCirclePoints(2, 0).empty());

    const TPointList square{{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    const TPointList polygon = TPointUtils::GetRegularPolygon(4, 2, 0);
    ASSERT_EQ(polygon.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        expectNear(polygon[i], square[i], 1e-15);

    EXPECT_EQ(TPointUtils::GetSquarePoints({1, 1, 3}, 2),
              (TPointList{{0, 0, 3}, {2, 0, 3}, {2, 2, 3}, {0, 2, 3}}));
}

TEST(PointUtils, EllipseArcs)
{
    const TPointList full = GetEllipseArcPoints({10, 0, 0}, 0.5, 0, 2 * pi);
    ASSERT_EQ(full.size(), 33u);
    expectNear(full.front(), {10, 0, 0}, 1e-14);
    expectNear(full[8], {0, 5, 0}, 1e-14); // a quarter turn: the end of the minor axis
    expectNear(full.back(), {10, 0, 0}, 1e-14);
    // A quarter sweep: 0.25 x 32 = 8 points.
    EXPECT_EQ(GetEllipseArcPoints({10, 0, 0}, 0.5, 0, pi / 2).size(), 8u);
    // Major axis along +Y: parameter 0 at (0, 10), a quarter turn on at (-5, 0); moved by the centre.
    const TPointList turned = GetEllipseArcPointsAt({1, 1, 2}, {0, 10, 0}, 0.5, 0, pi / 2);
    expectNear(turned.front(), {1, 11, 2}, 1e-14);
    expectNear(turned.back(), {-4, 1, 2}, 1e-14);
}

TEST(PointUtils, BoxCorners)
{
    EXPECT_EQ(
        GetExtentsBoxPoints({{0, 0, 0}, {1, 2, 3}}),
        (TPointList{{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {1, 2, 0}, {0, 0, 3}, {1, 0, 3}, {0, 2, 3}, {1, 2, 3}}));
    // GetBoxPoints takes a coordinate from A when its bit is set.
    const TPointList box = GetBoxPoints({1, 2, 3}, {0, 0, 0});
    EXPECT_EQ(box[0], TPoint3D::Make(0, 0, 0));
    EXPECT_EQ(box[5], TPoint3D::Make(1, 0, 3));
    const TPointList moved =
        GetBoxPointsTransformed({1, 2, 3}, {0, 0, 0}, TMatrixUtils::TranslateMatrix({1, 1, 1}));
    EXPECT_EQ(moved[7], TPoint3D::Make(2, 3, 4));
}

} // namespace
} // namespace cad
