// Entities as world pieces for the intersection routines.
#include "cad/entities/intersection_pieces.h"

#include "cad/entities/cad_entity_list.h"
#include "cad/entities/face.h"
#include "cad/entities/lw_polyline.h"
#include "cad/entities/polyline.h"
#include "cad/geometry/curve_intersections.h"
#include "cad/geometry/plane_geometry.h"
#include "cad/geometry/point3d_list.h"

#include <cmath>

namespace cad::detail {

namespace {
// Two points closer than this count as one: zero-length segments, face edges between repeated
// corners and arcs whose ends coincide are all judged against it.
constexpr float cPointTolerance = 1e-10f;

// The parent list's matrix only when the entity sits in a block list; an entity with no parent
// list, or in any other list type, gets nullptr, so Placed and PlacedNormal return their input
// unchanged.
const Matrix* BlockMatrix(const TCAD_Entity& aEntity)
{
    const TCAD_EntityList* list = aEntity.ParentEntityList();
    return list != nullptr && list->ListType() == eltBlock ? &list->parentMatrix() : nullptr;
}

// Vertices in the polyline's object coordinates (z already the right one) to placed pieces.
std::vector<TPiece> Walk(const TCAD_Entity& aOwner, const TVertexList& aVertices, bool aClosed,
                         const double* aElevation)
{
    // Each consecutive pair of vertices gives one piece, and the bulge of the pair's first vertex
    // decides between straight and arc.
    std::vector<TPiece> pieces;
    const int n = aVertices.Count();
    // A single vertex on a closed polyline gives segment(0, 0), a piece with S equal to E that
    // PiecesMeet rejects.
    if (n == 0)
        return pieces;
    const TPoint3D extrusion = aOwner.Extrusion();
    const TPoint3D Np = PlacedNormal(aOwner);
    auto local = [&](int i) {
        TPoint3D p = aVertices.Items(i).FP;
        // The lightweight overload passes its elevation, which replaces every vertex's z; the
        // heavy polyline passes nullptr and keeps each vertex's own z.
        if (aElevation != nullptr)
            p.z = *aElevation;
        return p;
    };
    // Object coordinates to world through the owner's extrusion, then through the block placement
    // when there is one.
    auto world = [&](const TPoint3D& p) { return Placed(aOwner, p.FromOcsToWcs(extrusion)); };
    auto segment = [&](int i, int j) {
        TPiece piece;
        const TPoint3D a = local(i), b = local(j);
        piece.S = world(a);
        piece.E = world(b);
        const double bulge = aVertices.Items(i).FBulge;
        // Either a near-zero bulge or coinciding ends leaves the piece straight, which also keeps
        // ArcCenterFromBulge away from a zero-length chord.
        if (std::fabs(bulge) > 1e-12 && !Point3DSameWithin(a, b, cPointTolerance)) {
            TPoint3D centre;
            double radius = 0;
            ArcCenterFromBulge(a, b, centre, radius, bulge);
            const TPoint3D C = world(centre);
            piece.arc = true;
            // The curve routines take the centre and ends in the object coordinates of the placed
            // normal, so all three are converted with Np rather than with the entity's own
            // extrusion.
            piece.N = Np;
            piece.C = C.FromWcsToOcs(Np);
            piece.A = piece.S.FromWcsToOcs(Np);
            piece.B = piece.E.FromWcsToOcs(Np);
            // Measured after placing, so that a scaled block scales the arc too.
            piece.r = C.Distance(piece.S);
            // A positive bulge runs counter-clockwise from A to B, a negative one clockwise.
            piece.ccw = bulge > 0;
        }
        pieces.push_back(piece);
    };
    // Example: three vertices, closed, give pieces (0,1), (1,2) and then (2,0).
    for (int i = 0; i + 1 < n; ++i)
        segment(i, i + 1);
    if (aClosed)
        segment(n - 1, 0);
    return pieces;
}
} // namespace

TPoint3D Placed(const TCAD_Entity& aEntity, const TPoint3D& P)
{
    const Matrix* m = BlockMatrix(aEntity);
    return m != nullptr ? Point3DTransformProjective(P, *m) : P;
}

TPoint3D PlacedNormal(const TCAD_Entity& aEntity)
{
    const Matrix* m = BlockMatrix(aEntity);
    if (m == nullptr)
        return aEntity.Extrusion();
    // The extrusion is transformed as a point and the transformed origin subtracted, so a block's
    // translation drops out: a pure move by (5,0,0) maps (0,0,1) to (5,0,1) - (5,0,0) = (0,0,1).
    const TPoint3D o = Point3DTransformProjective(cOrigin3D, *m);
    return (Point3DTransformProjective(aEntity.Extrusion(), *m) - o).Normalize();
}

std::vector<TPiece> PolylinePieces(const TPolyline_& aPolyline)
{
    return Walk(aPolyline, aPolyline.VertexList(), aPolyline.IsClosed(), nullptr);
}

std::vector<TPiece> PolylinePieces(const TLWPolyline_& aPolyline)
{
    const double elevation = aPolyline.Flag38();
    return Walk(aPolyline, aPolyline.VertexList(), aPolyline.IsClosed(), &elevation);
}

std::vector<TPiece> FaceEdges(const T3DFace_& aFace)
{
    std::vector<TPiece> edges;
    const auto& P = aFace.Corners();
    // Edges run i to (i+1) mod 4; a triangle stored with P3 equal to P4 loses its P3-P4 edge and
    // yields three pieces. Face edges are always straight.
    for (int i = 0; i < 4; ++i) {
        const TPoint3D a = P[std::size_t(i)], b = P[std::size_t((i + 1) % 4)];
        if (Point3DSameWithin(a, b, cPointTolerance))
            continue;
        TPiece edge;
        edge.S = Placed(aFace, a.FromOcsToWcs(aFace.Extrusion()));
        edge.E = Placed(aFace, b.FromOcsToWcs(aFace.Extrusion()));
        edges.push_back(edge);
    }
    return edges;
}

bool PiecesMeet(const TPiece& a, const TPiece& b, TPoint3DList& aPoints)
{
    // A segment of length 0 finds nothing.
    if ((!a.arc && Point3DSameWithin(a.S, a.E, cPointTolerance)) ||
        (!b.arc && Point3DSameWithin(b.S, b.E, cPointTolerance)))
        return false;
    if (!a.arc && !b.arc) {
        TPoint3D p;
        if (!IntersectLines3D(a.S, a.E, b.S, b.E, p, true, 1e-10L))
            return false;
        aPoints.Add(p);
        return true;
    }
    // Arc routines write into a scratch list that is appended only when they report success, and
    // success also needs at least one point.
    TPoint3DList scratch;
    bool found = false;
    if (a.arc && b.arc)
        found = IntersectBulgeArcs3D(a.C, a.N, b.C, b.N, a.r, b.r, a.A, a.B, b.A, b.B, a.ccw, b.ccw, scratch);
    else if (a.arc)
        found = IntersectLineBulgeArc3D(b.S, b.E - b.S, a.C, a.N, a.r, a.A, a.B, a.ccw, scratch, true);
    else
        found = IntersectLineBulgeArc3D(a.S, a.E - a.S, b.C, b.N, b.r, b.A, b.B, b.ccw, scratch, true);
    if (found)
        aPoints.AddList(scratch);
    return found && scratch.Count() > 0;
}

bool PieceListsMeet(const std::vector<TPiece>& a, const std::vector<TPiece>& b, TPoint3DList& aPoints)
{
    // Points already in the list before the call do not count: the result is true only when some
    // pair added at least one.
    const int before = aPoints.Count();
    // No early exit: every pair is tried so that all crossings are collected.
    for (const TPiece& p : a)
        for (const TPiece& q : b)
            PiecesMeet(p, q, aPoints);
    return aPoints.Count() > before;
}

} // namespace cad::detail
