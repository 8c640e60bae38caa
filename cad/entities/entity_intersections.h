// Intersections between entities, the routines behind intersection snapping. Entities in a block
// list are first placed by their list's parent matrix; results are world points.
#pragma once

#include "cad/geometry/points.h"

namespace cad {

class TArc_;
class TCAD_Entity;
class TCircle_;
class TEllipse_;
class TLWCircle_;
class TLine_;
class TPoint3DList;
class TQuadricPoint_;

// The intersection of two lines by closest approach (tolerance 1e-10); with aOnSegment only
// points within both segments.
bool IntersectLineLine(const TLine_& L1, const TLine_& L2, TPoint3D& aPoint, bool aOnSegment);
// The intersection points of a line with another entity, chosen by the other's class; false for a
// class without a routine. With aOnSegment only points within the line's segment count.
bool IntersectLineWith(const TLine_& aLine, const TCAD_Entity& aOther, TPoint3DList& aPoints,
                       bool aOnSegment);

// Circles of every kind with each other: both placed, then the circles' crossing points.
bool IntersectCircleCircle(const TCircle_& C1, const TCircle_& C2, TPoint3DList& aPoints);
bool IntersectLWCircleLWCircle(const TLWCircle_& C1, const TLWCircle_& C2, TPoint3DList& aPoints);
bool IntersectLWCircleCircle(const TLWCircle_& C1, const TCircle_& C2, TPoint3DList& aPoints);
// A circle or lightweight circle against an arc: the crossing points on the arc.
bool IntersectQuadricArc(const TQuadricPoint_& aCircle, const TArc_& aArc, TPoint3DList& aPoints);
// Arc against arc: the crossing points on both arcs.
bool IntersectArcArc(const TArc_& A1, const TArc_& A2, TPoint3DList& aPoints);

// The intersection points of a round entity with another entity, chosen by the other's class
// (most derived first); false for a pair without a routine. An ellipse meets no circle, arc or
// ellipse.
bool IntersectCircleWith(const TCircle_& aCircle, const TCAD_Entity& aOther, TPoint3DList& aPoints);
bool IntersectArcWith(const TArc_& aArc, const TCAD_Entity& aOther, TPoint3DList& aPoints);
bool IntersectEllipseWith(const TEllipse_& aEllipse, const TCAD_Entity& aOther, TPoint3DList& aPoints);
bool IntersectLWCircleWith(const TLWCircle_& aCircle, const TCAD_Entity& aOther, TPoint3DList& aPoints);

} // namespace cad
