// Screen-rectangle tests behind window selection, crossing selection and snap candidates: points
// and segments against a screen rectangle, and the vertex grids that GLU draws for cylinders,
// disks and tori, projected through the caller's drawing-to-screen mapping.
#pragma once

#include "cad/entities/entity_types.h"
#include "cad/geometry/matrix.h"
#include "cad/geometry/points.h"

#include <QPoint>

namespace cad {

// Stateless; each call is independent. Screen points count y from the top of the view.
class TCADEntityUtils
{
public:
    // The rectangle spanned by two screen corners in either order, as IsPointInRect takes it.
    static TDblRect ScreenRect(const QPoint& aRectP1, const QPoint& aRectP2);
    // Left <= x <= Right and Top <= y <= Bottom; the rectangle is taken as given.
    static bool IsPointInRect(const TPoint2D& aP, const TDblRect& aRect);
    // The point lies in the rectangle spanned by the two corners, borders included.
    static bool IsTouchRect_Point(const QPoint& aPointP1, const QPoint& aRectP1, const QPoint& aRectP2);
    // Both ends lie in the rectangle with left-top corner aRectP1 and right-bottom corner aRectP2,
    // the right column and bottom row excluded; a rectangle given the other way round holds nothing.
    static bool IsLineInRect(const QPoint& aLineP1, const QPoint& aLineP2, const QPoint& aRectP1,
                             const QPoint& aRectP2);
    // The closed segment and the closed rectangle spanned by the two corners share a point.
    static bool IsTouchRect_Line(const QPoint& aLineP1, const QPoint& aLineP2, const QPoint& aRectP1,
                                 const QPoint& aRectP2);

    // The grid of gluCylinder (axis +Z from 0 to Height, radius baseRadius to topRadius, angle 0 on
    // +Y), placed by aMatrix and projected by mapfn: every tested edge inside, or some edge touching.
    // Zero Slices or Stacks test no edge: inside true, touch false.
    static bool IsInsideRect_Cylinder(double baseRadius, double topRadius, double Height, int Slices,
                                      int Stacks, const QPoint& RectP1, const QPoint& RectP2,
                                      const coord_convert& mapfn, const Matrix& aMatrix);
    static bool IsTouchRect_Cylinder(double baseRadius, double topRadius, double Height, int Slices,
                                     int Stacks, const QPoint& RectP1, const QPoint& RectP2,
                                     const coord_convert& mapfn, const Matrix& aMatrix);
    // The grid of gluPartialDisk (angles in degrees from +Y towards +X). Zero Slices, or zero
    // loops for an annulus, report no hit.
    static bool IsInsideRect_Disk(double innerRadius, double outerRadius, double startAngle,
                                  double sweepAngle, int Slices, int loops, const QPoint& RectP1,
                                  const QPoint& RectP2, const coord_convert& mapfn, const Matrix& aMatrix);
    static bool IsTouchRect_Disk(double innerRadius, double outerRadius, double startAngle, double sweepAngle,
                                 int Slices, int loops, const QPoint& RectP1, const QPoint& RectP2,
                                 const coord_convert& mapfn, const Matrix& aMatrix);
    // The segments along the ring direction of a torus section from startAngle to EndAngle
    // (degrees from +X towards +Y; an end below the start is taken one turn later). Zero Rings
    // or Sides report no hit.
    static bool IsTouchRect_Torus(double majorRadius, double minorRadius, double startAngle, double EndAngle,
                                  int Rings, int Sides, const QPoint& RectP1, const QPoint& RectP2,
                                  const coord_convert& mapfn, const Matrix& aMatrix);
};

} // namespace cad
