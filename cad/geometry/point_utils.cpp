// Point arrays of curves and boxes.
#include "cad/geometry/point_utils.h"

#include "cad/geometry/matrix.h"
#include "cad/geometry/plane_geometry.h"

#include <cmath>
#include <numbers>

namespace cad {

namespace {
constexpr double cFullCircle = 2 * std::numbers::pi;
}

TPointList TPointUtils::GetArcPoints(const TPoint3D& aCenter, double aRadius, double aStartAngle,
                                     double aEndAngle, int aSegments)
{
    if (aEndAngle > cFullCircle && aStartAngle > cFullCircle) {
        aEndAngle -= cFullCircle;
        aStartAngle -= cFullCircle;
    }
    if (aEndAngle < aStartAngle)
        aEndAngle += cFullCircle;
    const double sweep = aEndAngle - aStartAngle;
    const int n = detail::ArcPointCount(sweep, aSegments, 1e-6, aSegments);
    return detail::ArcPoints(aCenter, aRadius, aStartAngle, sweep, n);
}

TPointList TPointUtils::GetArcPoints(double aRadius, double aStartAngle, double aEndAngle, int aSegments)
{
    return GetArcPoints(cOrigin3D, aRadius, aStartAngle, aEndAngle, aSegments);
}

TPointList TPointUtils::GetCirclePoints(const TPoint3D& aCenter, double aRadius, int aSegments)
{
    TPointList result;
    if (aSegments < 1)
        return result;
    const double step = cFullCircle / aSegments;
    result.reserve(std::size_t(aSegments) + 1);
    for (int i = 0; i <= aSegments; ++i) {
        const double a = i * step;
        result.push_back({aCenter.x + aRadius * std::cos(a), aCenter.y + aRadius * std::sin(a), aCenter.z});
    }
    return result;
}

TPointList TPointUtils::GetCirclePoints(double aRadius, int aSegments)
{
    return GetCirclePoints(cOrigin3D, aRadius, aSegments);
}

TPointList TPointUtils::GetRegularPolygon(int aVertices, double aDiameter, double aStartAngleRad)
{
    TPointList result;
    if (aVertices < 1)
        return result;
    const double r = aDiameter / 2;
    const double step = cFullCircle / aVertices;
    result.reserve(std::size_t(aVertices));
    for (int i = 0; i < aVertices; ++i) {
        const double a = aStartAngleRad + i * step;
        result.push_back({r * std::cos(a), r * std::sin(a), 0});
    }
    return result;
}

TPointList TPointUtils::GetSquarePoints(const TPoint3D& aCenter, double aLength)
{
    const double h = aLength / 2;
    const double x = aCenter.x, y = aCenter.y, z = aCenter.z;
    return {{x - h, y - h, z}, {x + h, y - h, z}, {x + h, y + h, z}, {x - h, y + h, z}};
}

TPointList GetEllipseArcPoints(const TPoint3D& aMajorAxis, double aRatio, double aStartParam,
                               double aEndParam)
{
    const double R = aMajorAxis.VectorLength();
    const double phi = VectorAngleXY(aMajorAxis);
    // Parameters are counted from the minor axis here and turned into place below.
    double a = aStartParam - std::numbers::pi / 2;
    double b = aEndParam - std::numbers::pi / 2;
    if (a > cFullCircle && b > cFullCircle) {
        a -= cFullCircle;
        b -= cFullCircle;
    }
    const int n = detail::ArcPointCount(b - a, 32, 1e-5, 33);
    const double step = (b - a) / (n - 1);
    const double theta = (phi - 270) * cDegToRad;
    const double cs = std::cos(theta);
    const double sn = std::sin(theta);
    TPointList result;
    result.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        const double t = a + i * step;
        const double x = aRatio * R * std::cos(t);
        const double y = R * std::sin(t);
        result.push_back({x * cs - y * sn, x * sn + y * cs, aMajorAxis.z});
    }
    return result;
}

TPointList GetEllipseArcPointsAt(const TPoint3D& aCenter, const TPoint3D& aMajorAxis, double aRatio,
                                 double aStartParam, double aEndParam)
{
    TPointList result = GetEllipseArcPoints(aMajorAxis, aRatio, aStartParam, aEndParam);
    for (TPoint3D& p : result)
        p = p + aCenter;
    return result;
}

namespace detail {
TPoint3D BoxCorner(int i, const TPoint3D& aSet, const TPoint3D& aClear)
{
    return {(i & 1) ? aSet.x : aClear.x, (i & 2) ? aSet.y : aClear.y, (i & 4) ? aSet.z : aClear.z};
}
} // namespace detail

TPointList GetBoxPoints(const TPoint3D& A, const TPoint3D& B)
{
    TPointList result;
    for (int i = 0; i < 8; ++i)
        result.push_back(detail::BoxCorner(i, A, B));
    return result;
}

TPointList GetBoxPointsTransformed(const TPoint3D& A, const TPoint3D& B, const Matrix& M)
{
    TPointList result = GetBoxPoints(A, B);
    for (TPoint3D& p : result)
        p = Point3DTransformProjective(p, M);
    return result;
}

TPointList GetExtentsBoxPoints(const std::pair<TPoint3D, TPoint3D>& aExtents)
{
    TPointList result;
    for (int i = 0; i < 8; ++i)
        result.push_back(detail::BoxCorner(i, aExtents.second, aExtents.first));
    return result;
}

} // namespace cad
