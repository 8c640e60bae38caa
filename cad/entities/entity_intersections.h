// Intersections between entities, the routines behind intersection snapping and the hatch cut.
// Entities in a block list are first placed by their list's parent matrix; results are world
// points appended to the caller's list. Polylines are walked segment by segment, bulged segments
// as arcs; an ellipse is met as the circle it becomes when scaled along its minor axis.
#pragma once

#include "cad/geometry/points.h"

namespace cad {

class T3DFace_;
class TArc_;
class TCAD_Entity;
class TCircle_;
class TDisc_;
class TEllipse_;
class TLWCircle_;
class TLWPolyline_;
class TLine_;
class TPoint3DList;
class TPolyline_;
class TQuadricPoint_;

// The line P1-P2 cut by every edge of the closed polygon, the closing edge last: the list is
// cleared first, and a point is taken once. The polygon's edges are always bounded; with
// aOnSegment the line is too.
bool IntersectLinePolygon(const TPoint3D& P1, const TPoint3D& P2, const TPointList& aPolygon,
                          TPoint3DList& aPoints, bool aOnSegment);
// The line against the plane through aPlanePoint with normal aPlaneNormal (world coordinates): the
// crossing point (with aOnSegment only within the segment), or the line's first point when it lies
// in the plane.
bool IntersectLinePlane(const TLine_& aLine, const TPoint3D& aPlanePoint, const TPoint3D& aPlaneNormal,
                        TPoint3DList& aPoints, bool aOnSegment);

// The intersection of two lines by closest approach (tolerance 1e-10); with aOnSegment only
// points within both segments.
bool IntersectLineLine(const TLine_& L1, const TLine_& L2, TPoint3D& aPoint, bool aOnSegment);
bool IntersectLineCircle(const TLine_& aLine, const TCircle_& aCircle, TPoint3DList& aPoints,
                         bool aOnSegment);
bool IntersectLineLWCircle(const TLine_& aLine, const TLWCircle_& aCircle, TPoint3DList& aPoints,
                           bool aOnSegment);
// The outer ring; the inner one only when the outer ring gives nothing.
bool IntersectLineDisc(const TLine_& aLine, const TDisc_& aDisc, TPoint3DList& aPoints, bool aOnSegment);
bool IntersectLineArc(const TLine_& aLine, const TArc_& aArc, TPoint3DList& aPoints, bool aOnSegment);
// The whole ellipse, whatever its start and end parameter.
bool IntersectLineEllipse(const TLine_& aLine, const TEllipse_& aEllipse, TPoint3DList& aPoints,
                          bool aOnSegment);
bool IntersectLineLWPolyline(const TLine_& aLine, const TLWPolyline_& aPolyline, TPoint3DList& aPoints,
                             bool aOnSegment);
bool IntersectLinePolyline(const TLine_& aLine, const TPolyline_& aPolyline, TPoint3DList& aPoints,
                           bool aOnSegment);
bool IntersectLine3DFace(const TLine_& aLine, const T3DFace_& aFace, TPoint3DList& aPoints, bool aOnSegment);

// Circles of every kind with each other: both placed, then the circles' crossing points.
bool IntersectCircleCircle(const TCircle_& C1, const TCircle_& C2, TPoint3DList& aPoints);
bool IntersectLWCircleLWCircle(const TLWCircle_& C1, const TLWCircle_& C2, TPoint3DList& aPoints);
bool IntersectLWCircleCircle(const TLWCircle_& C1, const TCircle_& C2, TPoint3DList& aPoints);
// A circle or lightweight circle against an arc, a polyline or a face.
bool IntersectQuadricArc(const TQuadricPoint_& aCircle, const TArc_& aArc, TPoint3DList& aPoints);
bool IntersectQuadricLWPolyline(const TQuadricPoint_& aCircle, const TLWPolyline_& aPolyline,
                                TPoint3DList& aPoints);
bool IntersectQuadricPolyline(const TQuadricPoint_& aCircle, const TPolyline_& aPolyline,
                              TPoint3DList& aPoints);
bool IntersectQuadric3DFace(const TQuadricPoint_& aCircle, const T3DFace_& aFace, TPoint3DList& aPoints);
// Arc against arc: the crossing points on both arcs.
bool IntersectArcArc(const TArc_& A1, const TArc_& A2, TPoint3DList& aPoints);
bool IntersectArc3DFace(const TArc_& aArc, const T3DFace_& aFace, TPoint3DList& aPoints);
bool IntersectArcPolyline(const TArc_& aArc, const TPolyline_& aPolyline, TPoint3DList& aPoints);
// Faces and polylines among each other: every edge or segment of the first against every one of
// the second.
bool Intersect3DFace3DFace(const T3DFace_& F1, const T3DFace_& F2, TPoint3DList& aPoints);
bool Intersect3DFaceLWPolyline(const T3DFace_& aFace, const TLWPolyline_& aPolyline, TPoint3DList& aPoints);
bool Intersect3DFacePolyline(const T3DFace_& aFace, const TPolyline_& aPolyline, TPoint3DList& aPoints);
bool IntersectPolylinePolyline(const TPolyline_& P1, const TPolyline_& P2, TPoint3DList& aPoints);
bool IntersectLWPolylineLWPolyline(const TLWPolyline_& P1, const TLWPolyline_& P2, TPoint3DList& aPoints);
// The ellipse against every segment (straight, bulges ignored) or edge.
bool IntersectEllipsePolyline(const TEllipse_& aEllipse, const TPolyline_& aPolyline, TPoint3DList& aPoints);
bool IntersectEllipse3DFace(const TEllipse_& aEllipse, const T3DFace_& aFace, TPoint3DList& aPoints);

// The intersection points of an entity with another entity, chosen by the other's class (most
// derived first); false for a pair without a routine. A pair is met from the side of the entity
// that comes first in a snap result, so each kind names only the kinds that sort after it.
bool IntersectLineWith(const TLine_& aLine, const TCAD_Entity& aOther, TPoint3DList& aPoints,
                       bool aOnSegment);
bool IntersectCircleWith(const TCircle_& aCircle, const TCAD_Entity& aOther, TPoint3DList& aPoints);
bool IntersectArcWith(const TArc_& aArc, const TCAD_Entity& aOther, TPoint3DList& aPoints);
bool IntersectEllipseWith(const TEllipse_& aEllipse, const TCAD_Entity& aOther, TPoint3DList& aPoints);
bool IntersectLWCircleWith(const TLWCircle_& aCircle, const TCAD_Entity& aOther, TPoint3DList& aPoints);

} // namespace cad
