// Intersections between entities.
#include "cad/entities/entity_intersections.h"

#include "cad/entities/cad_entity_list.h"
#include "cad/entities/line.h"
#include "cad/geometry/curve_intersections.h"
#include "cad/geometry/point3d_list.h"

namespace cad {

namespace {
// A point of an entity in world coordinates: entities of a block list are placed by its matrix.
TPoint3D Placed(const TCAD_Entity& aEntity, const TPoint3D& P)
{
    const TCAD_EntityList* list = aEntity.ParentEntityList();
    return list != nullptr && list->ListType() == eltBlock ? Point3DTransform(P, list->parentMatrix()) : P;
}
} // namespace

bool IntersectLineLine(const TLine_& L1, const TLine_& L2, TPoint3D& aPoint, bool aOnSegment)
{
    return IntersectLines3D(Placed(L1, L1.P1()), Placed(L1, L1.P2()), Placed(L2, L2.P1()),
                            Placed(L2, L2.P2()), aPoint, aOnSegment, 1e-10L);
}

bool IntersectLineWith(const TLine_& aLine, const TCAD_Entity& aOther, TPoint3DList& aPoints, bool aOnSegment)
{
    if (const auto* other = dynamic_cast<const TLine_*>(&aOther)) {
        TPoint3D p;
        if (!IntersectLineLine(aLine, *other, p, aOnSegment))
            return false;
        aPoints.Add(p);
        return true;
    }
    return false;
}

} // namespace cad
