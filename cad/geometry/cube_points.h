// The eight corners of an extent box and the zoom scale that fits them into a view.
#pragma once

#include "cad/geometry/matrix.h"
#include "cad/geometry/points.h"

#include <QPoint>

#include <array>
#include <functional>

namespace cad {

class TCubePoints
{
public:
    // Maps a point (with an optional object matrix) to an integer screen point.
    using coord_convert = std::function<QPoint(const TPoint3D& P, pMatrix OCS)>;

    // Corner i takes x from emax when bit 0 of i is set (else emin), y by bit 1, z by bit 2.
    void Initialize(const TPoint3D& emin, const TPoint3D& emax);
    double MinX() const;
    double MinY() const;
    double MinZ() const;
    double MaxX() const;
    double MaxY() const;
    double MaxZ() const;
    void Transform(const Matrix& M);
    // Zoom scale (100 / extent, corrected by the view's aspect) that fits the
    // corners' XY extent into a view of Width x Height; 1 for a point.
    double CalculateScaleFromCubePoints(double Width, double Height) const;
    // Through the projection, which scales about the view's centre: 0.95 x the
    // smaller of half the Width over the corners' farthest screen distance from
    // the centre across, and half the Height over the farthest distance up or
    // down (a view turned off its axes projects the corners off the centre, and
    // every corner must stay inside); a span of zero pixels takes the Width or
    // Height itself. 1 for a point.
    double CalculateScaleFromCubePointsPerspective(double Width, double Height,
                                                   const coord_convert& CAD2Screen, pMatrix OCS) const;
    // Index must lie in 0 ... 7 (std::out_of_range otherwise).
    TPoint3D GetItem(int Index) const;
    void SetItem(int Index, const TPoint3D& Value);

private:
    double extreme(double TPoint3D::*coord, bool largest) const;

    std::array<TPoint3D, 8> FPoints{};
};

} // namespace cad
