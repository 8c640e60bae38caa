// Intersections between entities, the routines behind intersection snapping. Entities in a block
// list are first placed by their list's parent matrix; results are world points.
#pragma once

#include "cad/geometry/points.h"

namespace cad {

class TCAD_Entity;
class TLine_;
class TPoint3DList;

// The intersection of two lines by closest approach (tolerance 1e-10); with aOnSegment only
// points within both segments.
bool IntersectLineLine(const TLine_& L1, const TLine_& L2, TPoint3D& aPoint, bool aOnSegment);
// The intersection points of a line with another entity, chosen by the other's class; false for a
// class without a routine. With aOnSegment only points within the line's segment count.
bool IntersectLineWith(const TLine_& aLine, const TCAD_Entity& aOther, TPoint3DList& aPoints,
                       bool aOnSegment);

} // namespace cad
