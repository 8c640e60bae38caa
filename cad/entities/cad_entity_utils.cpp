// Screen-rectangle tests of points, segments and the GLU grids of round bodies.
#include "cad/entities/cad_entity_utils.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace cad {

namespace {

constexpr double cCadEntityUtilsPi = std::numbers::pi;

// How the edges of a grid are judged: all inside, or one touching.
enum class TEdgeTest
{
    Inside,
    Touch
};

// Projects the edges of a body and stops at the first edge that decides the answer.
class TEdgeJudge
{
public:
    // The result starts at the answer that holds when no edge decides it: true for Inside and
    // false for Touch. A body whose edges are never tested keeps that value.
    TEdgeJudge(TEdgeTest aTest, const QPoint& aRectP1, const QPoint& aRectP2, const coord_convert& aMap,
               const Matrix& aMatrix)
        : FTest(aTest), FRectP1(aRectP1), FRectP2(aRectP2), FMap(aMap), FMatrix(aMatrix),
          FResult(aTest == TEdgeTest::Inside)
    {}

    // False once the answer is decided.
    bool Edge(const TPoint3D& a, const TPoint3D& b)
    {
        // Both ends go through the caller's mapping, with the copied matrix, to become screen
        // points.
        const QPoint pa = FMap(a, &FMatrix);
        const QPoint pb = FMap(b, &FMatrix);
        if (FTest == TEdgeTest::Inside) {
            if (!TCADEntityUtils::IsLineInRect(pa, pb, FRectP1, FRectP2))
                FResult = false;
        } else if (TCADEntityUtils::IsTouchRect_Line(pa, pb, FRectP1, FRectP2)) {
            FResult = true;
        }
        // The walk goes on while the result still equals its starting value. For Inside, that
        // means every edge so far lay in the rectangle; for Touch, that none has met it.
        return FResult == (FTest == TEdgeTest::Inside);
    }
    bool Result() const { return FResult; }

private:
    TEdgeTest FTest;
    QPoint FRectP1;
    QPoint FRectP2;
    // This is a reference, so the mapping must outlive the judge; the functions below create the
    // judge locally.
    const coord_convert& FMap;
    // A copy: the mapping gets its address, never the caller's matrix.
    Matrix FMatrix;
    bool FResult;
};

// Walks the edges of a GLU cylinder grid: Slices steps around the z axis and Stacks steps from z =
// 0 to Height. The radius goes linearly from baseRadius to topRadius; with base 2, top 1 and 4
// stacks, ring 2 has radius 1.5 at half the height.
bool CylinderEdges(TEdgeTest aTest, double baseRadius, double topRadius, double Height, int Slices,
                   int Stacks, const QPoint& RectP1, const QPoint& RectP2, const coord_convert& mapfn,
                   const Matrix& aMatrix)
{
    TEdgeJudge judge(aTest, RectP1, RectP2, mapfn, aMatrix);
    // Without slices, stacks or a mapping, no edge is tested and the judge's starting value comes
    // back.
    if (Slices <= 0 || Stacks <= 0 || !mapfn)
        return judge.Result();
    std::vector<double> sinA(std::size_t(Slices) + 1), cosA(std::size_t(Slices) + 1);
    for (int i = 0; i < Slices; ++i) {
        const double a = i * 2 * cCadEntityUtilsPi / Slices;
        sinA[std::size_t(i)] = std::sin(a);
        cosA[std::size_t(i)] = std::cos(a);
    }
    // The closing entry repeats angle 0, so the last ring edge ends exactly on the first vertex
    // rather than on a rounded sin(2π).
    sinA[std::size_t(Slices)] = sinA[0];
    cosA[std::size_t(Slices)] = cosA[0];
    auto z = [&](int j) { return j * Height / Stacks; };
    auto r = [&](int j) { return baseRadius - (double(j) / Stacks) * (baseRadius - topRadius); };
    auto vertex = [&](int i, int j) {
        return TPoint3D{r(j) * sinA[std::size_t(i)], r(j) * cosA[std::size_t(i)], z(j)};
    };
    // The inner rings only; the base and top rings take part through the lengthwise edges.
    for (int j = 1; j < Stacks; ++j)
        for (int i = 1; i <= Slices; ++i)
            if (!judge.Edge(vertex(i - 1, j), vertex(i, j)))
                return judge.Result();
    // These are the lengthwise edges, one line per slice from base to top; slice Slices would
    // repeat slice 0.
    for (int i = 0; i < Slices; ++i)
        for (int j = 1; j <= Stacks; ++j)
            if (!judge.Edge(vertex(i, j - 1), vertex(i, j)))
                return judge.Result();
    return judge.Result();
}

// Walks the edges of a GLU partial disk in the z = 0 plane, with start and sweep in degrees. It
// tests loops + 1 circles from the outer to the inner radius and the spokes between them.
bool DiskEdges(TEdgeTest aTest, double innerRadius, double outerRadius, double startAngle, double sweepAngle,
               int Slices, int loops, const QPoint& RectP1, const QPoint& RectP2, const coord_convert& mapfn,
               const Matrix& aMatrix)
{
    TEdgeJudge judge(aTest, RectP1, RectP2, mapfn, aMatrix);
    // Equal radii make a single circle, so loops is not needed for it.
    const bool ring = innerRadius == outerRadius;
    // Here missing slices, loops or a mapping give false for both tests.
    if (Slices <= 0 || (!ring && loops <= 0) || !mapfn)
        return false;
    // As gluPartialDisk prepares its sweep.
    if (!(sweepAngle >= -360) || sweepAngle > 360)
        sweepAngle = 360;
    // A negative sweep is turned round: start 30 with sweep -90 becomes start -60 with sweep 90.
    if (sweepAngle < 0) {
        startAngle += sweepAngle;
        sweepAngle = -sweepAngle;
    }
    const bool full = sweepAngle == 360;
    // A full disk's last spoke lies on its first, so one fewer spoke is tested.
    const int radialLines = full ? Slices : Slices + 1;
    std::vector<double> sinA(std::size_t(Slices) + 1), cosA(std::size_t(Slices) + 1);
    for (int i = 0; i <= Slices; ++i) {
        const double a =
            startAngle * cCadEntityUtilsPi / 180 + (sweepAngle * cCadEntityUtilsPi / 180) * i / Slices;
        sinA[std::size_t(i)] = std::sin(a);
        cosA[std::size_t(i)] = std::cos(a);
    }
    if (full) {
        sinA[std::size_t(Slices)] = sinA[0];
        cosA[std::size_t(Slices)] = cosA[0];
    }
    auto vertex = [&](double radius, int i) {
        return TPoint3D{radius * sinA[std::size_t(i)], radius * cosA[std::size_t(i)], 0};
    };
    if (ring) {
        for (int i = 1; i <= Slices; ++i)
            if (!judge.Edge(vertex(innerRadius, i - 1), vertex(innerRadius, i)))
                return judge.Result();
        return judge.Result();
    }
    // Loop 0 is the outer circle and loop loops the inner one: outer 4, inner 2 and loops 2 give
    // radius 3 at loop 1.
    auto r = [&](int l) { return outerRadius - (double(l) / loops) * (outerRadius - innerRadius); };
    for (int l = 0; l <= loops; ++l)
        for (int i = 1; i <= Slices; ++i)
            if (!judge.Edge(vertex(r(l), i - 1), vertex(r(l), i)))
                return judge.Result();
    // These are the spokes, each running from the outer circle to the inner one.
    for (int i = 0; i < radialLines; ++i)
        for (int l = 1; l <= loops; ++l)
            if (!judge.Edge(vertex(r(l - 1), i), vertex(r(l), i)))
                return judge.Result();
    return judge.Result();
}

} // namespace

// Normalises two corners given in any order: (10, 5) and (2, 8) give left 2, top 5, right 10,
// bottom 8.
TDblRect TCADEntityUtils::ScreenRect(const QPoint& aRectP1, const QPoint& aRectP2)
{
    return {double(std::min(aRectP1.x(), aRectP2.x())), double(std::min(aRectP1.y(), aRectP2.y())),
            double(std::max(aRectP1.x(), aRectP2.x())), double(std::max(aRectP1.y(), aRectP2.y()))};
}

// Bounds are inclusive, and the rectangle must already be normalised, as ScreenRect makes it.
bool TCADEntityUtils::IsPointInRect(const TPoint2D& aP, const TDblRect& aRect)
{
    return aRect.Left <= aP.x && aP.x <= aRect.Right && aRect.Top <= aP.y && aP.y <= aRect.Bottom;
}

// Inclusive on every side, and the corners may come in either order.
bool TCADEntityUtils::IsTouchRect_Point(const QPoint& aPointP1, const QPoint& aRectP1, const QPoint& aRectP2)
{
    return std::min(aRectP1.x(), aRectP2.x()) <= aPointP1.x() &&
           aPointP1.x() <= std::max(aRectP1.x(), aRectP2.x()) &&
           std::min(aRectP1.y(), aRectP2.y()) <= aPointP1.y() &&
           aPointP1.y() <= std::max(aRectP1.y(), aRectP2.y());
}

// Both ends inside is enough, because a rectangle is convex. aRectP1 must be the upper-left
// corner, since the test takes no min or max of the corners.
bool TCADEntityUtils::IsLineInRect(const QPoint& aLineP1, const QPoint& aLineP2, const QPoint& aRectP1,
                                   const QPoint& aRectP2)
{
    // The right column and the bottom row lie outside, as in a platform rectangle.
    auto in = [&](const QPoint& p) {
        return aRectP1.x() <= p.x() && p.x() < aRectP2.x() && aRectP1.y() <= p.y() && p.y() < aRectP2.y();
    };
    return in(aLineP1) && in(aLineP2);
}

bool TCADEntityUtils::IsTouchRect_Line(const QPoint& aLineP1, const QPoint& aLineP2, const QPoint& aRectP1,
                                       const QPoint& aRectP2)
{
    const double minX = std::min(aRectP1.x(), aRectP2.x()), maxX = std::max(aRectP1.x(), aRectP2.x());
    const double minY = std::min(aRectP1.y(), aRectP2.y()), maxY = std::max(aRectP1.y(), aRectP2.y());
    const double x1 = aLineP1.x(), y1 = aLineP1.y(), x2 = aLineP2.x(), y2 = aLineP2.y();
    // A segment whose bounding box misses the rectangle is rejected at once.
    if (std::min(x1, x2) > maxX || std::max(x1, x2) < minX || std::min(y1, y2) > maxY ||
        std::max(y1, y2) < minY)
        return false;
    const double dx = x2 - x1, dy = y2 - y1;
    auto between = [](double v, double lo, double hi) { return lo <= v && v <= hi; };
    // The segment's line is tested against the left, top and right edges in turn. A line through
    // the rectangle meets its border twice, so at least one of these three is hit. Example:
    // rectangle (0,0)-(10,10) and segment (-5,5)-(5,15); at x = 0 the line has y = 10, within
    // 0..10, so the result is true.
    if (dx != 0 && between(y1 + dy / dx * (minX - x1), minY, maxY))
        return true;
    if (dy != 0 && between(x1 + dx / dy * (minY - y1), minX, maxX))
        return true;
    if (dx != 0 && between(y1 + dy / dx * (maxX - x1), minY, maxY))
        return true;
    // What remains is a single point, and it touches when it lies in the rectangle.
    if (dx == 0 && dy == 0)
        return between(x1, minX, maxX) && between(y1, minY, maxY);
    return false;
}

// Same grid as CylinderEdges; true only when every tested edge lies inside.
bool TCADEntityUtils::IsInsideRect_Cylinder(double baseRadius, double topRadius, double Height, int Slices,
                                            int Stacks, const QPoint& RectP1, const QPoint& RectP2,
                                            const coord_convert& mapfn, const Matrix& aMatrix)
{
    return CylinderEdges(TEdgeTest::Inside, baseRadius, topRadius, Height, Slices, Stacks, RectP1, RectP2,
                         mapfn, aMatrix);
}

bool TCADEntityUtils::IsTouchRect_Cylinder(double baseRadius, double topRadius, double Height, int Slices,
                                           int Stacks, const QPoint& RectP1, const QPoint& RectP2,
                                           const coord_convert& mapfn, const Matrix& aMatrix)
{
    return CylinderEdges(TEdgeTest::Touch, baseRadius, topRadius, Height, Slices, Stacks, RectP1, RectP2,
                         mapfn, aMatrix);
}

// Same grid as DiskEdges; true only when every tested edge lies inside.
bool TCADEntityUtils::IsInsideRect_Disk(double innerRadius, double outerRadius, double startAngle,
                                        double sweepAngle, int Slices, int loops, const QPoint& RectP1,
                                        const QPoint& RectP2, const coord_convert& mapfn,
                                        const Matrix& aMatrix)
{
    return DiskEdges(TEdgeTest::Inside, innerRadius, outerRadius, startAngle, sweepAngle, Slices, loops,
                     RectP1, RectP2, mapfn, aMatrix);
}

bool TCADEntityUtils::IsTouchRect_Disk(double innerRadius, double outerRadius, double startAngle,
                                       double sweepAngle, int Slices, int loops, const QPoint& RectP1,
                                       const QPoint& RectP2, const coord_convert& mapfn,
                                       const Matrix& aMatrix)
{
    return DiskEdges(TEdgeTest::Touch, innerRadius, outerRadius, startAngle, sweepAngle, Slices, loops,
                     RectP1, RectP2, mapfn, aMatrix);
}

// Walks a torus section about the z axis from startAngle to EndAngle in degrees, with Rings steps
// along it and Sides steps around the tube. Only the edges between neighbouring rings are
// projected.
bool TCADEntityUtils::IsTouchRect_Torus(double majorRadius, double minorRadius, double startAngle,
                                        double EndAngle, int Rings, int Sides, const QPoint& RectP1,
                                        const QPoint& RectP2, const coord_convert& mapfn,
                                        const Matrix& aMatrix)
{
    if (Rings <= 0 || Sides <= 0 || !mapfn)
        return false;
    // An end before the start wraps once: start 300 and end 60 give a sweep of 120 degrees.
    if (EndAngle < startAngle)
        EndAngle += 360;
    const double ringStep = (EndAngle - startAngle) * cCadEntityUtilsPi / 180 / Rings;
    const double sideStep = 2 * cCadEntityUtilsPi / Sides;
    auto vertex = [&](double a, double b) {
        const double d = majorRadius + minorRadius * std::cos(b);
        return TPoint3D{std::cos(a) * d, std::sin(a) * d, minorRadius * std::sin(b)};
    };
    TEdgeJudge judge(TEdgeTest::Touch, RectP1, RectP2, mapfn, aMatrix);
    double a0 = startAngle * cCadEntityUtilsPi / 180;
    for (int k = 1; k <= Rings; ++k) {
        const double a1 = a0 + ringStep;
        // m runs to Sides + 1, so b passes 2π, which repeats b = 0, and goes one step further.
        for (int m = 1; m <= Sides + 1; ++m) {
            const double b = m * sideStep;
            // The first touching edge answers true at once.
            if (!judge.Edge(vertex(a1, b), vertex(a0, b)))
                return true;
        }
        a0 = a1;
    }
    return false;
}

} // namespace cad
