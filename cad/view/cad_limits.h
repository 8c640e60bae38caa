// The limits of a drawing (minimum and maximum on each axis, in extended
// precision) through which the view places its camera and fits its zoom.
#pragma once

#include "cad/geometry/cube_points.h"
#include "cad/geometry/matrix.h"
#include "cad/geometry/points.h"

namespace cad {

class TCAD_ViewDimension
{
public:
    long double Min() const { return FMin; }
    void SetMin(long double value) { FMin = value; }
    long double Max() const { return FMax; }
    void SetMax(long double value) { FMax = value; }
    void Assign(const TCAD_ViewDimension& Source)
    {
        FMin = Source.FMin;
        FMax = Source.FMax;
    }
    void Init(long double AMax, long double AMin)
    {
        FMax = AMax;
        FMin = AMin;
    }

private:
    long double FMin = 0;
    long double FMax = 0;
};

class TCAD_ViewDimensions
{
public:
    TCAD_ViewDimension& X() { return FXDimension; }
    TCAD_ViewDimension& Y() { return FYDimension; }
    TCAD_ViewDimension& Z() { return FZDimension; }
    const TCAD_ViewDimension& X() const { return FXDimension; }
    const TCAD_ViewDimension& Y() const { return FYDimension; }
    const TCAD_ViewDimension& Z() const { return FZDimension; }

    void Assign(const TCAD_ViewDimensions& Source);
    // Maxima first.
    void Init(long double XMax, long double YMax, long double ZMax, long double XMin, long double YMin,
              long double ZMin);
    // Point i takes x from the maximum when bit 0 of i is set, y by bit 1, z by bit 2.
    TPointList GetCubePoints() const;
    TCubePoints CubePoints() const;
    // The scene scale that fits the X and Y spans into a view of Width x Height
    // (100 / span, corrected by the view's aspect); 1 when both spans are zero.
    // With one span zero the other decides.
    double CalculateScaleFromLimits(int Width, int Height) const;
    // Through the projection: as TCubePoints::CalculateScaleFromCubePointsPerspective,
    // every corner inside the view about its centre; 1 when both spans are zero.
    double CalculateScaleFromLimitsPerspective(int Width, int Height,
                                               const TCubePoints::coord_convert& CAD2Screen,
                                               const Matrix& OCS) const;

private:
    TCAD_ViewDimension FYDimension;
    TCAD_ViewDimension FXDimension;
    TCAD_ViewDimension FZDimension;
};

} // namespace cad
