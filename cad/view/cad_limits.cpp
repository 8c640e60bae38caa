// Drawing limits and the zoom scales computed from them.
#include "cad/view/cad_limits.h"

namespace cad {

void TCAD_ViewDimensions::Assign(const TCAD_ViewDimensions& Source)
{
    // Copies the minimum and the maximum of each of the three axes.
    FXDimension.Assign(Source.FXDimension);
    FYDimension.Assign(Source.FYDimension);
    FZDimension.Assign(Source.FZDimension);
}

void TCAD_ViewDimensions::Init(long double XMax, long double YMax, long double ZMax, long double XMin,
                               long double YMin, long double ZMin)
{
    // TCAD_ViewDimension::Init also takes the maximum first, matching this method's argument
    // order.
    FXDimension.Init(XMax, XMin);
    FYDimension.Init(YMax, YMin);
    FZDimension.Init(ZMax, ZMin);
}

TCubePoints TCAD_ViewDimensions::CubePoints() const
{
    TCubePoints cube;
    // The cube is built from its minimum corner and its maximum corner, narrowed from long double
    // to double.
    cube.Initialize(
        TPoint3D{double(FXDimension.Min()), double(FYDimension.Min()), double(FZDimension.Min())},
        TPoint3D{double(FXDimension.Max()), double(FYDimension.Max()), double(FZDimension.Max())});
    return cube;
}

TPointList TCAD_ViewDimensions::GetCubePoints() const
{
    const TCubePoints cube = CubePoints();
    TPointList points;
    // Collects all eight corners by index 0 to 7, in the cube's own corner order.
    for (int i = 0; i < 8; ++i)
        points.push_back(cube.GetItem(i));
    return points;
}

double TCAD_ViewDimensions::CalculateScaleFromLimits(int Width, int Height) const
{
    return CubePoints().CalculateScaleFromCubePoints(Width, Height);
}

double TCAD_ViewDimensions::CalculateScaleFromLimitsPerspective(int Width, int Height,
                                                                const TCubePoints::coord_convert& CAD2Screen,
                                                                const Matrix& OCS) const
{
    // The perspective routine receives the address of this local copy, not of the caller's OCS.
    const Matrix copy = OCS;
    return CubePoints().CalculateScaleFromCubePointsPerspective(Width, Height, CAD2Screen, &copy);
}

} // namespace cad
