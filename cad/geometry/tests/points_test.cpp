// Tests of the point, vector, rectangle and matrix value types.
#include "cad/geometry/matrix.h"
#include "cad/geometry/points.h"
#include "cad/geometry/tests/expect_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace cad {
namespace {

using std::numbers::pi;

using testing::expectNear;

TEST(Point3D, NormalizeAndLengths)
{
    EXPECT_EQ(TPoint3D::Make(0, 0, 0).Normalize().x, 0);
    expectNear(TPoint3D::Make(1e-13, 0, 0).Normalize(), {1, 0, 0});
    expectNear(TPoint3D::Make(1e-13, 0, 0).NormalizeOrOrigin(), {0, 0, 0}, 0);
    EXPECT_EQ(TPoint3D::Make(3, 4, 0).Norm(), 25);
    EXPECT_EQ(TPoint3D::Make(3, 4, 0).VectorLength(), 5);
    EXPECT_EQ(TPoint3D::Make(1, 2, 3).Cross({4, 5, 6}), TPoint3D::Make(-3, 6, -3));
    EXPECT_DOUBLE_EQ(double(TPoint3D::Make(1, 2, 3).Dot80({4, 5, 6})), 32);
}

TEST(Point3D, Angles)
{
    struct Case
    {
        TPoint3D p;
        double rad;
    };
    const Case cases[] = {{{0, 0, 0}, pi / 2}, {{-1, 0, 0}, pi}, {{0, -1, 0}, pi / 2}, {{1, 1, 0}, pi / 4}};
    for (const auto& c : cases)
        EXPECT_NEAR(c.p.AngleInRad(), c.rad, 1e-15) << c.p.x << "," << c.p.y;
    EXPECT_NEAR(TPoint3D::Make(-1, 0, 0).AngleInDegree(), 180, 1e-12);
}

TEST(Point2D, AnglesAndPolar)
{
    EXPECT_NEAR(TPoint2D::Make(0, -1).AngleInRad(), -pi / 2, 1e-15);
    EXPECT_EQ(TPoint2D::Make(0, 0).AngleInRad(), 0);
    EXPECT_NEAR(TPoint2D::Make(-1, 0).AngleInRad(), pi, 1e-15);
    const TPoint2D p = TPoint2D::Make(1, 1).NewPointPolar(2, 90);
    EXPECT_NEAR(p.x, 1, 1e-15);
    EXPECT_NEAR(p.y, 3, 1e-15);
    const TPoint2D r = TPoint2D::Make(2, 1).Rotate({1, 1}, 90);
    EXPECT_NEAR(r.x, 1, 1e-15);
    EXPECT_NEAR(r.y, 2, 1e-15);
    EXPECT_EQ(TPoint2D::Make(1, 2).Cross({3, 4}), -2);
}

TEST(Point3D, PolarAndRotation)
{
    expectNear(TPoint3D::Make(1, 2, 3).NewPointPolar(10, 90), {1, 12, 3}, 1e-14);
    expectNear(TPoint3D::Make(1, 0, 0).Rotate(cOrigin3D, {0, 0, 5}, 90), {0, 1, 0}, 1e-15);
    expectNear(TPoint3D::Make(1, 0, 0).Rotate(cOrigin3D, {0, 0, -1}, 90), {0, -1, 0}, 1e-15);
    // About an axis through (1, 1, 0): (2, 1, 5) turns to (1, 2, 5).
    expectNear(TPoint3D::Make(2, 1, 5).Rotate({1, 1, 0}, cZAxis, 90), {1, 2, 5}, 1e-15);
    // A zero axis only scales the offset by cos a.
    expectNear(TPoint3D::Make(2, 0, 0).Rotate(cOrigin3D, cOrigin3D, 60), {1, 0, 0}, 1e-15);
}

TEST(Point3D, Equality)
{
    EXPECT_TRUE(TPoint3D::Make(1e-13, 0, 0).Equals({0, 0, 0}));
    EXPECT_TRUE(TPoint3D::Make(1000, 0, 0).Equals({1000 + 1e-10, 0, 0}));
    EXPECT_FALSE(TPoint3D::Make(1, 0, 0).Equals({1.000001, 0, 0}));
    EXPECT_TRUE(TPoint3D::Make(1, 0, 0).Equals({1.000001, 0, 0}, 1e-5f));
    EXPECT_TRUE(TPoint3D::Make(1, 2, 3) == TPoint3D::Make(1, 2, 3 + 1e-13));
    // The plane operator is practically exact.
    EXPECT_FALSE(TPoint2D::Make(1e-13, 0) == TPoint2D::Make(0, 0));
    EXPECT_TRUE(TPoint2D::Make(1e-13, 0) != TPoint2D::Make(0, 0));
    EXPECT_TRUE(TPoint2D::Make(1e-17, 0).Equals({0, 0}));
}

TEST(Point3D, LinesAndSegments)
{
    const TPoint3D l1{0, 0, 0}, l2{10, 0, 0};
    expectNear(TPoint3D::Make(3, 4, 0).PerpendicularToLine(l1, l2), {3, 0, 0});
    EXPECT_DOUBLE_EQ(TPoint3D::Make(3, 4, 0).DistanceToLine(l1, l2), 4);
    // A degenerate line returns the point itself, not L1.
    expectNear(TPoint3D::Make(3, 4, 0).PerpendicularToLine(l1, l1), {3, 4, 0}, 0);
    // Beyond the end the nearer end point; equally far from both ends: L1.
    expectNear(TPoint3D::Make(12, 1, 0).ClosestPointOnLineSegment(l1, l2), l2, 0);
    expectNear(TPoint3D::Make(0, 5, 0).ClosestPointOnLineSegment({0, 0, -1}, {0, 0, 1}), {0, 0, 0});
    EXPECT_TRUE(TPoint3D::Make(5, 0, 0).IsOnLineSegment(l1, l2));
    EXPECT_TRUE(TPoint3D::Make(0, 0, 0).IsOnLineSegment(l1, l2));
    EXPECT_FALSE(TPoint3D::Make(11, 0, 0).IsOnLineSegment(l1, l2));
    EXPECT_FALSE(TPoint3D::Make(5, 1, 0).IsOnLineSegment(l1, l2));
    EXPECT_DOUBLE_EQ(TPoint3D::Make(5, 3, 0).DistanceToLineSegment(l1, l2), 3);
    EXPECT_DOUBLE_EQ(TPoint3D::Make(13, 4, 0).DistanceToLineSegment(l1, l2), 5);
    // In the plane the same rules hold.
    const TPoint2D c = TPoint2D::Make(-3, 4).ClosestPointOnLineSegment({0, 0}, {10, 0});
    EXPECT_EQ(c, TPoint2D::Make(0, 0));
    const TPoint2D e = TPoint2D::Make(5, 3).ClosestPointOnLineSegment({0, 0}, {10, 0});
    EXPECT_NEAR(e.x, 5, 1e-15);
    EXPECT_NEAR(e.y, 0, 1e-15);
    EXPECT_DOUBLE_EQ(TPoint2D::Make(13, 4).DistanceToLineSegment({0, 0}, {10, 0}), 5);
}

TEST(Point3D, RoundHalvesToEven)
{
    EXPECT_EQ(TPoint3D::Make(2.5, -2.5, 3.5).Round(), TPoint3D::Make(2, -2, 4));
}

TEST(PlaneConversion, StrategiesAndUnknownValues)
{
    const TPoint3D p{1, 2, 3};
    EXPECT_EQ(TPoint2D::FromPoint3D(p, csIgnoreX), TPoint2D::Make(2, 3));
    EXPECT_EQ(TPoint2D::FromPoint3D(p, csIgnoreY), TPoint2D::Make(1, 3));
    EXPECT_EQ(TPoint2D::FromPoint3D(p, csIgnoreZ), TPoint2D::Make(1, 2));
    EXPECT_EQ(TPoint2D::FromPoint3D(p, 7), TPoint2D::Make(0, 0));
    EXPECT_EQ(TPoint2D::Make(1, 2).ToPoint3D(csIgnoreY), TPoint3D::Make(1, 0, 2));
    EXPECT_EQ(TPoint2D::Make(1, 2).ToPoint3D(-1), cOrigin3D);
    EXPECT_EQ(TPoint2D::Make(1, 2).ToPoint3D(5.0), TPoint3D::Make(1, 2, 5));
    EXPECT_DOUBLE_EQ(p.Distance2D({4, 6, 100}, csIgnoreZ), 5);
}

TEST(DblRect, EdgesAreInside)
{
    const TDblRect r{0, 10, 20, -5};
    for (const TPoint2D p : {TPoint2D{0, 0}, TPoint2D{20, 10}, TPoint2D{10, -5}, TPoint2D{5, 5}})
        EXPECT_TRUE(r.IsPoint2DinRect(p)) << p.x << "," << p.y;
    EXPECT_FALSE(r.IsPoint2DinRect({20.001, 0}));
    EXPECT_FALSE(r.IsPoint2DinRect({5, 10.5}));
    EXPECT_EQ(r.TopLeft(), TPoint2D::Make(0, 10));
    EXPECT_EQ(r.BottomRight(), TPoint2D::Make(20, -5));
}

TEST(ObjectCoordinates, ArbitraryAxisRule)
{
    const TPoint3D p{1, 2, 3};
    expectNear(p.FromWcsToOcs(cZAxis), p, 0);
    expectNear(p.FromWcsToOcs(cNegZAxis), {-1, 2, -3});
    // Axis +X: Ax = (0, 1, 0), Ay = (0, 0, 1).
    expectNear(p.FromWcsToOcs(cXAxis), {2, 3, 1});
    // Just below the threshold the helper axis is +Y.
    const TPoint3D nearZ{0.01, 0, 1};
    const TPoint3D round = p.FromWcsToOcs(nearZ).FromOcsToWcs(nearZ);
    expectNear(round, p, 1e-12);
    for (const TPoint3D axis :
         {TPoint3D{1, 0, 0}, TPoint3D{0, -1, 0}, TPoint3D{0.6, 0, 0.8}, TPoint3D{1.0 / 64, 0, 1}})
        expectNear(p.FromWcsToOcs(axis).FromOcsToWcs(axis), p, 1e-12);
    // A zero axis.
    expectNear(p.FromOcsToWcs(cOrigin3D), p, 0);
    expectNear(p.FromWcsToOcs(cOrigin3D), cOrigin3D, 0);
}

TEST(MatrixOps, ProductAppliesLeftFirst)
{
    Matrix translate;
    translate.val[3][0] = 10; // move by +10 in x
    Matrix scale;
    scale.val[0][0] = 2; // then double x
    const TPoint3D p = TPoint3D::Make(1, 0, 0).Transform(translate.MatrixMultiply(scale));
    EXPECT_EQ(p, TPoint3D::Make(22, 0, 0));
    const TPoint3D q = TPoint3D::Make(1, 0, 0).Transform(scale.MatrixMultiply(translate));
    EXPECT_EQ(q, TPoint3D::Make(12, 0, 0));
}

TEST(MatrixOps, AffineIgnoresFourthColumnProjectiveDivides)
{
    Matrix m;
    m.val[0][3] = 5;
    EXPECT_EQ(TPoint3D::Make(1, 2, 3).Transform(m), TPoint3D::Make(1, 2, 3));
    // w = 1*5 + 1 = 6.
    EXPECT_EQ(TPoint3D::Make(1, 2, 3).TransformUnscaled(m), TPoint3D::Make(1.0 / 6, 2.0 / 6, 3.0 / 6));
}

TEST(MatrixOps, InvertReportsSingularMatrices)
{
    Matrix m;
    m.val[0][0] = 2;
    m.val[1][1] = 4;
    m.val[2][2] = 0.5;
    m.val[3][0] = 3;
    m.val[3][1] = -1;
    m.val[1][0] = 1; // shear
    EXPECT_DOUBLE_EQ(m.Determinant(), 4.0);
    Matrix inv = m;
    ASSERT_TRUE(inv.CADInvert(1e-40f));
    const Matrix product = m.MatrixMultiply(inv);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(product.val[i][j], i == j ? 1 : 0, 1e-15);
    const TPoint3D p{7, -3, 2.5};
    expectNear(p.Transform(m).UnTransform(m), p, 1e-14);

    Matrix singular;
    singular.val[2][2] = 0;
    EXPECT_FALSE(singular.CADInvert(1e-40f));
    EXPECT_EQ(singular, Matrix::Identity());
    Matrix flat;
    flat.val[2][2] = 0;
    EXPECT_EQ(p.UnTransform(flat), p);
    // Below a larger epsilon a regular matrix counts as singular too.
    Matrix tiny;
    tiny.val[0][0] = 1e-3;
    EXPECT_FALSE(tiny.CADInvert(1e-2f));
}

} // namespace
} // namespace cad
