// Intersections between entities.
#include "cad/entities/entity_intersections.h"

#include "cad/entities/cad_entity_list.h"
#include "cad/entities/circle.h"
#include "cad/entities/line.h"
#include "cad/entities/lw_circle.h"
#include "cad/geometry/curve_intersections.h"
#include "cad/geometry/point3d_list.h"

namespace cad {

namespace {
// A point of an entity in world coordinates: entities of a block list are placed by its matrix.
TPoint3D Placed(const TCAD_Entity& aEntity, const TPoint3D& P)
{
    const TCAD_EntityList* list = aEntity.ParentEntityList();
    return list != nullptr && list->ListType() == eltBlock
               ? Point3DTransformProjective(P, list->parentMatrix())
               : P;
}

// A circle as the curve routines take it: centre in the object coordinates of its extrusion.
struct TPlacedCircle
{
    TPoint3D C;
    TPoint3D N;
    double r;
};

// The circle placed by its block: the extrusion turned by the block matrix, the centre carried
// to the world, placed and expressed in the placed extrusion's object coordinates.
TPlacedCircle PlacedCircle(const TPoint_& aEntity, double aRadius)
{
    const TCAD_EntityList* list = aEntity.ParentEntityList();
    if (list == nullptr || list->ListType() != eltBlock)
        return {aEntity.P1(), aEntity.Extrusion(), aRadius};
    const Matrix& m = list->parentMatrix();
    const TPoint3D o = Point3DTransformProjective(cOrigin3D, m);
    const TPoint3D N = (Point3DTransformProjective(aEntity.Extrusion(), m) - o).Normalize();
    const TPoint3D centre = Placed(aEntity, aEntity.P1().FromOcsToWcs(aEntity.Extrusion()));
    return {centre.FromWcsToOcs(N), N, aRadius};
}

double CircleRadius(const TQuadricPoint_& aCircle)
{
    if (const auto* c = dynamic_cast<const TCircle_*>(&aCircle))
        return c->Radius();
    if (const auto* c = dynamic_cast<const TLWCircle_*>(&aCircle))
        return c->Radius();
    return 0;
}

bool CirclesMeet(const TPlacedCircle& a, const TPlacedCircle& b, TPoint3DList& aPoints)
{
    const int before = aPoints.Count();
    IntersectCircles3D(a.C, a.N, b.C, b.N, a.r, b.r, aPoints);
    return aPoints.Count() > before;
}
} // namespace

bool IntersectLineLine(const TLine_& L1, const TLine_& L2, TPoint3D& aPoint, bool aOnSegment)
{
    return IntersectLines3D(Placed(L1, L1.P1()), Placed(L1, L1.P2()), Placed(L2, L2.P1()),
                            Placed(L2, L2.P2()), aPoint, aOnSegment, 1e-10L);
}

bool IntersectCircleCircle(const TCircle_& C1, const TCircle_& C2, TPoint3DList& aPoints)
{
    return CirclesMeet(PlacedCircle(C1, C1.Radius()), PlacedCircle(C2, C2.Radius()), aPoints);
}

bool IntersectLWCircleLWCircle(const TLWCircle_& C1, const TLWCircle_& C2, TPoint3DList& aPoints)
{
    return CirclesMeet(PlacedCircle(C1, C1.Radius()), PlacedCircle(C2, C2.Radius()), aPoints);
}

bool IntersectLWCircleCircle(const TLWCircle_& C1, const TCircle_& C2, TPoint3DList& aPoints)
{
    return CirclesMeet(PlacedCircle(C1, C1.Radius()), PlacedCircle(C2, C2.Radius()), aPoints);
}

bool IntersectQuadricArc(const TQuadricPoint_& aCircle, const TArc_& aArc, TPoint3DList& aPoints)
{
    const TPlacedCircle c = PlacedCircle(aCircle, CircleRadius(aCircle));
    const TPlacedCircle a = PlacedCircle(aArc, aArc.Radius());
    return IntersectCircleArc3D(c.C, c.N, a.C, a.N, c.r, a.r, aArc.Angle(), aArc.EndAngle(), aPoints);
}

bool IntersectArcArc(const TArc_& A1, const TArc_& A2, TPoint3DList& aPoints)
{
    const TPlacedCircle a = PlacedCircle(A1, A1.Radius());
    const TPlacedCircle b = PlacedCircle(A2, A2.Radius());
    return IntersectArcs3D(a.C, a.N, b.C, b.N, a.r, b.r, A1.Angle(), A1.EndAngle(), A2.Angle(), A2.EndAngle(),
                           aPoints);
}

bool IntersectCircleWith(const TCircle_& aCircle, const TCAD_Entity& aOther, TPoint3DList& aPoints)
{
    if (dynamic_cast<const TEllipse_*>(&aOther) != nullptr)
        return false;
    if (const auto* arc = dynamic_cast<const TArc_*>(&aOther))
        return IntersectQuadricArc(aCircle, *arc, aPoints);
    if (const auto* circle = dynamic_cast<const TCircle_*>(&aOther))
        return IntersectCircleCircle(aCircle, *circle, aPoints);
    return false;
}

bool IntersectArcWith(const TArc_& aArc, const TCAD_Entity& aOther, TPoint3DList& aPoints)
{
    // An ellipse is no arc of a circle: its radius is its axis ratio.
    if (dynamic_cast<const TEllipse_*>(&aOther) != nullptr)
        return false;
    if (const auto* arc = dynamic_cast<const TArc_*>(&aOther))
        return IntersectArcArc(aArc, *arc, aPoints);
    return false;
}

bool IntersectEllipseWith(const TEllipse_& /*aEllipse*/, const TCAD_Entity& /*aOther*/,
                          TPoint3DList& /*aPoints*/)
{
    // Circles, arcs and ellipses give no points with an ellipse.
    return false;
}

bool IntersectLWCircleWith(const TLWCircle_& aCircle, const TCAD_Entity& aOther, TPoint3DList& aPoints)
{
    if (dynamic_cast<const TEllipse_*>(&aOther) != nullptr)
        return false;
    if (const auto* arc = dynamic_cast<const TArc_*>(&aOther))
        return IntersectQuadricArc(aCircle, *arc, aPoints);
    if (const auto* circle = dynamic_cast<const TLWCircle_*>(&aOther))
        return IntersectLWCircleLWCircle(aCircle, *circle, aPoints);
    if (const auto* circle = dynamic_cast<const TCircle_*>(&aOther))
        return IntersectLWCircleCircle(aCircle, *circle, aPoints);
    return false;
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
