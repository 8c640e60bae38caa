// Extent-box corners and the zoom scale to fit them.
#include "cad/geometry/cube_points.h"

#include "cad/geometry/list_index.h"
#include "cad/geometry/point_utils.h"
#include "cad/geometry/tolerance.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace cad {

void TCubePoints::Initialize(const TPoint3D& emin, const TPoint3D& emax)
{
    for (int i = 0; i < 8; ++i)
        FPoints[std::size_t(i)] = detail::BoxCorner(i, emax, emin);
}

double TCubePoints::extreme(double TPoint3D::*coord, bool largest) const
{
    double r = largest ? -2147483647.0 : 2147483647.0;
    for (const TPoint3D& p : FPoints)
        r = largest ? std::max(r, p.*coord) : std::min(r, p.*coord);
    return r;
}

double TCubePoints::MinX() const
{
    return extreme(&TPoint3D::x, false);
}
double TCubePoints::MinY() const
{
    return extreme(&TPoint3D::y, false);
}
double TCubePoints::MinZ() const
{
    return extreme(&TPoint3D::z, false);
}
double TCubePoints::MaxX() const
{
    return extreme(&TPoint3D::x, true);
}
double TCubePoints::MaxY() const
{
    return extreme(&TPoint3D::y, true);
}
double TCubePoints::MaxZ() const
{
    return extreme(&TPoint3D::z, true);
}

void TCubePoints::Transform(const Matrix& M)
{
    for (TPoint3D& p : FPoints)
        p = Point3DTransform(p, M);
}

double TCubePoints::CalculateScaleFromCubePoints(double Width, double Height) const
{
    const double dx = MaxX() - MinX();
    const double dy = MaxY() - MinY();
    if (IsZeroExtended(dx) && IsZeroExtended(dy))
        return 1;
    const double g = Width / Height;
    // A flat extent (no height) is limited by its width.
    const bool heightLimited = !IsZeroExtended(dy) && Width >= dx * (Height / dy);
    if (heightLimited)
        return g <= 1 ? 100 / dy : 100 / (g * dy);
    return g <= 1 ? 100 / (dx * Height / Width) : 100 / dx;
}

double TCubePoints::CalculateScaleFromCubePointsPerspective(double Width, double Height,
                                                            const coord_convert& CAD2Screen,
                                                            pMatrix OCS) const
{
    if (IsZeroExtended(MaxX() - MinX()) && IsZeroExtended(MaxY() - MinY()))
        return 1;
    int minX = INT_MAX, minY = INT_MAX, maxX = -INT_MAX, maxY = -INT_MAX;
    for (const TPoint3D& p : FPoints) {
        const QPoint s = CAD2Screen(p, OCS);
        minX = std::min(minX, s.x());
        minY = std::min(minY, s.y());
        maxX = std::max(maxX, s.x());
        maxY = std::max(maxY, s.y());
    }
    // The scale acts about the view's centre: the corner farthest from it on either side decides.
    const double cx = Width / 2, cy = Height / 2;
    const double reachX = std::max(std::fabs(maxX - cx), std::fabs(minX - cx));
    const double reachY = std::max(std::fabs(maxY - cy), std::fabs(minY - cy));
    const double sx = maxX == minX || reachX == 0 ? Width : cx / reachX;
    const double sy = maxY == minY || reachY == 0 ? Height : cy / reachY;
    return std::min(sx, sy) * 0.95;
}

TPoint3D TCubePoints::GetItem(int Index) const
{
    detail::CheckListIndex(Index, 8);
    return FPoints[std::size_t(Index)];
}

void TCubePoints::SetItem(int Index, const TPoint3D& Value)
{
    detail::CheckListIndex(Index, 8);
    FPoints[std::size_t(Index)] = Value;
}

} // namespace cad
