// Intersections between entities.
#include "cad/entities/entity_intersections.h"

#include "cad/entities/cad_entity_list.h"
#include "cad/entities/circle.h"
#include "cad/entities/face.h"
#include "cad/entities/intersection_pieces.h"
#include "cad/entities/line.h"
#include "cad/entities/lw_circle.h"
#include "cad/entities/lw_polyline.h"
#include "cad/entities/plane.h"
#include "cad/entities/polyline.h"
#include "cad/geometry/curve_intersections.h"
#include "cad/geometry/plane_geometry.h"
#include "cad/geometry/point3d_list.h"

#include <cmath>
#include <numbers>

namespace cad {

using detail::Placed;
using detail::PlacedNormal;
using detail::TPiece;

namespace {

// A circle as the curve routines take it: centre in the object coordinates of its normal.
struct TPlacedCircle
{
    // The centre is stored in the object coordinates of N, not in world coordinates, so C means
    // nothing without the N beside it.
    TPoint3D C;
    TPoint3D N;
    // The radius is passed through unchanged. A zero radius reaches the curve routines when
    // CircleRadius matches neither circle class.
    double r;
};

// The circle placed by its block: the extrusion turned by the block matrix, the centre carried
// to the world, placed and expressed in the placed extrusion's object coordinates.
TPlacedCircle PlacedCircle(const TPoint_& aEntity, double aRadius)
{
    // The order of steps matters. P1 is stored in the object coordinates of the entity's own
    // extrusion, so it goes to world with that extrusion first. It is then placed by the block,
    // and only then expressed in the frame of the placed normal N, which differs from the
    // extrusion when the block turns it.
    const TPoint3D N = PlacedNormal(aEntity);
    const TPoint3D centre = Placed(aEntity, aEntity.P1().FromOcsToWcs(aEntity.Extrusion()));
    return {centre.FromWcsToOcs(N), N, aRadius};
}

// The radius is looked up by class: the circle class is tried first, then the lightweight one. Any
// other class gives 0, so the routines then see a circle of zero radius.
double CircleRadius(const TQuadricPoint_& aCircle)
{
    if (const auto* c = dynamic_cast<const TCircle_*>(&aCircle))
        return c->Radius();
    if (const auto* c = dynamic_cast<const TLWCircle_*>(&aCircle))
        return c->Radius();
    return 0;
}

// Success is judged by whether the list grew, not by the routine's return value. A list of 3 that
// ends with 5 gives true; one that stays at 3 gives false, however many points the caller put in
// before.
bool CirclesMeet(const TPlacedCircle& a, const TPlacedCircle& b, TPoint3DList& aPoints)
{
    const int before = aPoints.Count();
    IntersectCircles3D(a.C, a.N, b.C, b.N, a.r, b.r, aPoints);
    return aPoints.Count() > before;
}

// The line's ends, placed.
TPiece LinePiece(const TLine_& aLine)
{
    TPiece piece;
    piece.S = Placed(aLine, aLine.P1());
    piece.E = Placed(aLine, aLine.P2());
    return piece;
}

bool LineMeetsCircle(const TLine_& aLine, const TPlacedCircle& c, TPoint3DList& aPoints, bool aOnSegment)
{
    // The line goes in as its placed start S and the vector from S to its placed end E, both in
    // world coordinates.
    const TPiece l = LinePiece(aLine);
    return IntersectLineCircle3D(l.S, l.E - l.S, c.C, c.N, c.r, aPoints, aOnSegment);
}

// The straight line against the pieces, each piece's points appended when it found some.
bool LineMeetsPieces(const TPiece& aLine, const std::vector<TPiece>& aPieces, TPoint3DList& aPoints,
                     bool aOnSegment)
{
    // The count taken before the loop lets the result say whether any piece added a point,
    // whatever the list held on entry.
    const int before = aPoints.Count();
    for (const TPiece& p : aPieces) {
        // An arc piece is met in its own bulge frame (centre, normal, radius, start and end
        // angles, direction). Its points go to a scratch list first, so only a successful call
        // appends them.
        if (p.arc) {
            TPoint3DList scratch;
            if (IntersectLineBulgeArc3D(aLine.S, aLine.E - aLine.S, p.C, p.N, p.r, p.A, p.B, p.ccw, scratch,
                                        aOnSegment))
                aPoints.AddList(scratch);
        } else if (!Point3DSameWithin(p.S, p.E, 1e-10f)) {
            // This is reached only for a straight piece with distinct ends; a zero-length piece
            // (ends within 1e-10) has no direction and is skipped. Each straight piece gives at
            // most one point, found by closest approach.
            TPoint3D x;
            if (IntersectLines3D(aLine.S, aLine.E, p.S, p.E, x, aOnSegment, 1e-10L))
                aPoints.Add(x);
        }
    }
    return aPoints.Count() > before;
}

bool CircleMeetsPieces(const TQuadricPoint_& aCircle, const std::vector<TPiece>& aPieces,
                       TPoint3DList& aPoints)
{
    // The circle is placed once for all pieces and met whole. Straight pieces are always bounded
    // to their ends (aOnSegment true), whatever the caller wants.
    const TPlacedCircle c = PlacedCircle(aCircle, CircleRadius(aCircle));
    const int before = aPoints.Count();
    for (const TPiece& p : aPieces) {
        TPoint3DList scratch;
        const bool found =
            p.arc ? IntersectCircleBulgeArc3D(c.C, c.N, p.C, p.N, c.r, p.r, p.A, p.B, p.ccw, scratch)
                  : IntersectLineCircle3D(p.S, p.E - p.S, c.C, c.N, c.r, scratch, true);
        if (found)
            aPoints.AddList(scratch);
    }
    return aPoints.Count() > before;
}

bool ArcMeetsPieces(const TArc_& aArc, const std::vector<TPiece>& aPieces, TPoint3DList& aPoints)
{
    // The arc's own start and end angles bound its points. Straight pieces are bounded to their
    // ends, as in CircleMeetsPieces.
    const TPlacedCircle a = PlacedCircle(aArc, aArc.Radius());
    const int before = aPoints.Count();
    for (const TPiece& p : aPieces) {
        TPoint3DList scratch;
        const bool found = p.arc ? IntersectArcBulgeArc3D(a.C, a.N, p.C, p.N, a.r, p.r, aArc.Angle(),
                                                          aArc.EndAngle(), p.A, p.B, p.ccw, scratch)
                                 : IntersectLineArc3D(p.S, p.E - p.S, a.C, a.N, a.r, aArc.Angle(),
                                                      aArc.EndAngle(), scratch, true);
        if (found)
            aPoints.AddList(scratch);
    }
    return aPoints.Count() > before;
}

// The ellipse in its own plane as a circle: centre, major axis angle, semi-axes, plane normal.
struct TPlacedEllipse
{
    TPoint3D C; // object coordinates of N
    TPoint3D N;
    // This is the major axis angle from the x axis of N's object coordinates, in radians.
    double theta = 0;
    // This is the major semi-axis length measured after placing, so a block's scale changes it.
    double a = 0;
    // The entity's Radius is used here as the minor-to-major axis ratio, not as a length.
    double ratio = 0;
};

TPlacedEllipse PlacedEllipse(const TEllipse_& aEllipse)
{
    TPlacedEllipse e;
    e.N = PlacedNormal(aEllipse);
    const TPoint3D centre = aEllipse.P1().FromOcsToWcs(aEllipse.Extrusion());
    const TPoint3D placedCentre = Placed(aEllipse, centre);
    // P2 is the major semi-axis as a world vector from the centre.
    const TPoint3D axis = (Placed(aEllipse, centre + aEllipse.P2()) - placedCentre).FromWcsToOcs(e.N);
    // The axis is found by placing the centre and the axis tip separately and subtracting them, so
    // the block's turn and scale reach it. It is then taken into N's frame to get its in-plane
    // angle and length.
    e.C = placedCentre.FromWcsToOcs(e.N);
    // VectorAngleXY's result is taken as degrees and turned into radians for cos and sin.
    e.theta = VectorAngleXY(axis) * std::numbers::pi / 180;
    // Only x and y count: in N's frame the axis lies in the plane, so any z that is left is
    // dropped.
    e.a = std::hypot(axis.x, axis.y);
    e.ratio = aEllipse.Radius();
    return e;
}

// The segment S-E against the placed ellipse. In the ellipse's frame the minor axis is stretched
// by 1 / ratio (ratio up to 1), or the major axis by the ratio (ratio above 1), which makes it a
// circle round the origin of radius a, or ratio x a.
bool SegmentMeetsEllipse(const TPoint3D& S, const TPoint3D& E, const TPlacedEllipse& e, TPoint3DList& aPoints,
                         bool aOnSegment)
{
    // A zero, negative or NaN ratio or axis length gives no points. The negated comparisons also
    // catch NaN, and the check keeps 1 / ratio from dividing by zero.
    if (!(e.ratio > 0) || !(e.a > 0))
        return false;
    const double c = std::cos(e.theta), s = std::sin(e.theta);
    // Worked case: a = 10 and ratio 0.5 give fx 1, fy 2 and radius 10, so the minor axis end (0,
    // 5) maps to (0, 10) on the circle. Ratio 2 gives fx 2, fy 1 and radius 20, so the major end
    // (10, 0) maps to (20, 0) and the other axis end (0, 20) stays where it is.
    const double fx = e.ratio > 1 ? e.ratio : 1, fy = e.ratio > 1 ? 1 : 1 / e.ratio;
    const double radius = e.ratio > 1 ? e.ratio * e.a : e.a;
    // Into the stretched frame: the point goes to N's object coordinates and the centre moves to
    // the origin. It is turned by minus theta so the major axis lies on x, then scaled. z is set
    // to 0, so a point off the plane is projected onto it.
    auto forward = [&](const TPoint3D& P) {
        const TPoint3D q = P.FromWcsToOcs(e.N) - e.C;
        return TPoint3D{(c * q.x + s * q.y) * fx, (-s * q.x + c * q.y) * fy, 0};
    };
    // This is the exact inverse of forward: the scale is undone before the turn, the centre is
    // added back, and the point returns to world coordinates.
    auto backward = [&](const TPoint3D& q) {
        const double x = q.x / fx, y = q.y / fy;
        return (TPoint3D{c * x - s * y, s * x + c * y, 0} + e.C).FromOcsToWcs(e.N);
    };
    const TPoint3D a = forward(S), b = forward(E);
    TPoint3DList scratch;
    // The circle is met round the origin with normal z. The stretch is linear, so crossings of the
    // stretched segment map back to crossings of the original one, and with aOnSegment they stay
    // within it.
    if (!IntersectLineCircle3D(a, b - a, cOrigin3D, cZAxis, radius, scratch, aOnSegment))
        return false;
    for (const TPoint3D& q : scratch)
        aPoints.Add(backward(q));
    // Points are appended only after the circle routine succeeds, so a failed call leaves the
    // caller's list as it was.
    return scratch.Count() > 0;
}

// Each piece as a straight segment against the ellipse.
bool EllipseMeetsPieces(const TEllipse_& aEllipse, const std::vector<TPiece>& aPieces, TPoint3DList& aPoints)
{
    const TPlacedEllipse e = PlacedEllipse(aEllipse);
    // The ellipse is placed once for all pieces. found is written after the ||, so every piece is
    // still tested after an earlier hit.
    bool found = false;
    for (const TPiece& p : aPieces)
        found = SegmentMeetsEllipse(p.S, p.E, e, aPoints, true) || found;
    return found;
}

// A polyline's segments with their bulges ignored.
std::vector<TPiece> Straightened(std::vector<TPiece> aPieces)
{
    // The vector is taken by value, so the caller's pieces keep their flags. With the flags
    // cleared, each bulged segment counts as its chord from S to E.
    for (TPiece& p : aPieces)
        p.arc = false;
    return aPieces;
}

} // namespace

// ---- lines

bool IntersectLinePolygon(const TPoint3D& P1, const TPoint3D& P2, const TPointList& aPolygon,
                          TPoint3DList& aPoints, bool aOnSegment)
{
    // The list is cleared first, unlike the other routines here, so the result reflects only this
    // call's points.
    aPoints.Clear();
    const std::size_t n = aPolygon.size();
    // The index wraps with (i + 1) % n, so the last vertex joins the first. An empty polygon gives
    // no edges and false; a single vertex gives one edge from the point to itself.
    for (std::size_t i = 0; i < n; ++i) {
        TPoint3D p;
        double mua = 0, mub = 0;
        if (!IntersectLines3DParams(P1, P2, aPolygon[i], aPolygon[(i + 1) % n], p, mua, mub, aOnSegment,
                                    1e-10L))
            continue;
        // mub, the place on the polygon edge, must lie in 0..1 with a 1e-8 slack, so edges stay
        // bounded even when aOnSegment is off. IndexOf drops a repeated point, such as a corner
        // hit through both edges that share it.
        if (mub >= -1e-8 && mub <= 1.00000001 && aPoints.IndexOf(p) == -1)
            aPoints.Add(p);
    }
    return aPoints.Count() > 0;
}

bool IntersectLinePlane(const TLine_& aLine, const TPoint3D& aPlanePoint, const TPoint3D& aPlaneNormal,
                        TPoint3DList& aPoints, bool aOnSegment)
{
    // The normal is normalised before the fourth coefficient is built. Normal (0, 0, 2) through
    // (0, 0, 5) gives (0, 0, 1, -5), which is the plane z = 5.
    const TPoint3D N = aPlaneNormal.Normalize();
    const TPoint4D plane{N.x, N.y, N.z, -N.Dot(aPlanePoint)};
    TPoint3D p;
    // The routine's code chooses the case: 1 is one crossing, 2 is the line lying in the plane,
    // and any other code adds nothing.
    switch (IntersectLinePlaneCoeffs(aLine.P1(), (aLine.P2() - aLine.P1()).Normalize(), plane, p)) {
    case 1:
        if (!aOnSegment || p.IsOnLineSegment(aLine.P1(), aLine.P2()))
            aPoints.Add(p);
        break;
    case 2:
        aPoints.Add(aLine.P1());
        break;
    default:
        break;
    }
    // The result is the list's count, so a caller passing a non-empty list gets true even when no
    // point was added.
    return aPoints.Count() > 0;
}

bool IntersectLineLine(const TLine_& L1, const TLine_& L2, TPoint3D& aPoint, bool aOnSegment)
{
    // Both lines are placed by their blocks before the closest approach test, so lines in
    // different blocks compare in world coordinates.
    return IntersectLines3D(Placed(L1, L1.P1()), Placed(L1, L1.P2()), Placed(L2, L2.P1()),
                            Placed(L2, L2.P2()), aPoint, aOnSegment, 1e-10L);
}

bool IntersectLineCircle(const TLine_& aLine, const TCircle_& aCircle, TPoint3DList& aPoints, bool aOnSegment)
{
    return LineMeetsCircle(aLine, PlacedCircle(aCircle, aCircle.Radius()), aPoints, aOnSegment);
}

bool IntersectLineLWCircle(const TLine_& aLine, const TLWCircle_& aCircle, TPoint3DList& aPoints,
                           bool aOnSegment)
{
    return LineMeetsCircle(aLine, PlacedCircle(aCircle, aCircle.Radius()), aPoints, aOnSegment);
}

bool IntersectLineDisc(const TLine_& aLine, const TDisc_& aDisc, TPoint3DList& aPoints, bool aOnSegment)
{
    // Both rings share the disc's placed centre and normal; only the radius differs between the
    // two calls.
    return LineMeetsCircle(aLine, PlacedCircle(aDisc, aDisc.Radius()), aPoints, aOnSegment) ||
           LineMeetsCircle(aLine, PlacedCircle(aDisc, aDisc.InnerRadius()), aPoints, aOnSegment);
}

bool IntersectLineArc(const TLine_& aLine, const TArc_& aArc, TPoint3DList& aPoints, bool aOnSegment)
{
    const TPlacedCircle a = PlacedCircle(aArc, aArc.Radius());
    const TPiece l = LinePiece(aLine);
    // The arc's stored start and end angles go in as they are, and the routine takes the arc
    // between them.
    return IntersectLineArc3D(l.S, l.E - l.S, a.C, a.N, a.r, aArc.Angle(), aArc.EndAngle(), aPoints,
                              aOnSegment);
}

bool IntersectLineEllipse(const TLine_& aLine, const TEllipse_& aEllipse, TPoint3DList& aPoints,
                          bool aOnSegment)
{
    const TPiece l = LinePiece(aLine);
    return SegmentMeetsEllipse(l.S, l.E, PlacedEllipse(aEllipse), aPoints, aOnSegment);
}

bool IntersectLineLWPolyline(const TLine_& aLine, const TLWPolyline_& aPolyline, TPoint3DList& aPoints,
                             bool aOnSegment)
{
    return LineMeetsPieces(LinePiece(aLine), detail::PolylinePieces(aPolyline), aPoints, aOnSegment);
}

bool IntersectLinePolyline(const TLine_& aLine, const TPolyline_& aPolyline, TPoint3DList& aPoints,
                           bool aOnSegment)
{
    return LineMeetsPieces(LinePiece(aLine), detail::PolylinePieces(aPolyline), aPoints, aOnSegment);
}

bool IntersectLine3DFace(const TLine_& aLine, const T3DFace_& aFace, TPoint3DList& aPoints, bool aOnSegment)
{
    return LineMeetsPieces(LinePiece(aLine), detail::FaceEdges(aFace), aPoints, aOnSegment);
}

// ---- circles and arcs

bool IntersectCircleCircle(const TCircle_& C1, const TCircle_& C2, TPoint3DList& aPoints)
{
    // Each circle is placed by its own block, so circles from different blocks compare in world
    // coordinates.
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
    // The circle's radius comes by class through CircleRadius, and the arc's from the arc itself.
    // Only the arc is limited by angles; the circle is whole.
    const TPlacedCircle c = PlacedCircle(aCircle, CircleRadius(aCircle));
    const TPlacedCircle a = PlacedCircle(aArc, aArc.Radius());
    return IntersectCircleArc3D(c.C, c.N, a.C, a.N, c.r, a.r, aArc.Angle(), aArc.EndAngle(), aPoints);
}

bool IntersectQuadricLWPolyline(const TQuadricPoint_& aCircle, const TLWPolyline_& aPolyline,
                                TPoint3DList& aPoints)
{
    return CircleMeetsPieces(aCircle, detail::PolylinePieces(aPolyline), aPoints);
}

bool IntersectQuadricPolyline(const TQuadricPoint_& aCircle, const TPolyline_& aPolyline,
                              TPoint3DList& aPoints)
{
    return CircleMeetsPieces(aCircle, detail::PolylinePieces(aPolyline), aPoints);
}

bool IntersectQuadric3DFace(const TQuadricPoint_& aCircle, const T3DFace_& aFace, TPoint3DList& aPoints)
{
    return CircleMeetsPieces(aCircle, detail::FaceEdges(aFace), aPoints);
}

bool IntersectArcArc(const TArc_& A1, const TArc_& A2, TPoint3DList& aPoints)
{
    const TPlacedCircle a = PlacedCircle(A1, A1.Radius());
    const TPlacedCircle b = PlacedCircle(A2, A2.Radius());
    return IntersectArcs3D(a.C, a.N, b.C, b.N, a.r, b.r, A1.Angle(), A1.EndAngle(), A2.Angle(), A2.EndAngle(),
                           aPoints);
}

bool IntersectArc3DFace(const TArc_& aArc, const T3DFace_& aFace, TPoint3DList& aPoints)
{
    return ArcMeetsPieces(aArc, detail::FaceEdges(aFace), aPoints);
}

bool IntersectArcPolyline(const TArc_& aArc, const TPolyline_& aPolyline, TPoint3DList& aPoints)
{
    return ArcMeetsPieces(aArc, detail::PolylinePieces(aPolyline), aPoints);
}

// ---- faces and polylines

bool Intersect3DFace3DFace(const T3DFace_& F1, const T3DFace_& F2, TPoint3DList& aPoints)
{
    return detail::PieceListsMeet(detail::FaceEdges(F1), detail::FaceEdges(F2), aPoints);
}

bool Intersect3DFaceLWPolyline(const T3DFace_& aFace, const TLWPolyline_& aPolyline, TPoint3DList& aPoints)
{
    return detail::PieceListsMeet(detail::PolylinePieces(aPolyline), detail::FaceEdges(aFace), aPoints);
}

bool Intersect3DFacePolyline(const T3DFace_& aFace, const TPolyline_& aPolyline, TPoint3DList& aPoints)
{
    return detail::PieceListsMeet(detail::PolylinePieces(aPolyline), detail::FaceEdges(aFace), aPoints);
}

bool IntersectPolylinePolyline(const TPolyline_& P1, const TPolyline_& P2, TPoint3DList& aPoints)
{
    return detail::PieceListsMeet(detail::PolylinePieces(P1), detail::PolylinePieces(P2), aPoints);
}

bool IntersectLWPolylineLWPolyline(const TLWPolyline_& P1, const TLWPolyline_& P2, TPoint3DList& aPoints)
{
    return detail::PieceListsMeet(detail::PolylinePieces(P1), detail::PolylinePieces(P2), aPoints);
}

bool IntersectEllipsePolyline(const TEllipse_& aEllipse, const TPolyline_& aPolyline, TPoint3DList& aPoints)
{
    return EllipseMeetsPieces(aEllipse, Straightened(detail::PolylinePieces(aPolyline)), aPoints);
}

bool IntersectEllipse3DFace(const TEllipse_& aEllipse, const T3DFace_& aFace, TPoint3DList& aPoints)
{
    return EllipseMeetsPieces(aEllipse, detail::FaceEdges(aFace), aPoints);
}

// ---- dispatch

namespace {
// A circle or lightweight circle against the outline kinds.
bool QuadricWithOutline(const TQuadricPoint_& aCircle, const TCAD_Entity& aOther, TPoint3DList& aPoints)
{
    // The classes are tried in this order, and an entity of none of the three kinds gives false.
    if (const auto* lw = dynamic_cast<const TLWPolyline_*>(&aOther))
        return IntersectQuadricLWPolyline(aCircle, *lw, aPoints);
    if (const auto* polyline = dynamic_cast<const TPolyline_*>(&aOther))
        return IntersectQuadricPolyline(aCircle, *polyline, aPoints);
    if (const auto* face = dynamic_cast<const T3DFace_*>(&aOther))
        return IntersectQuadric3DFace(aCircle, *face, aPoints);
    return false;
}
} // namespace

bool IntersectLineWith(const TLine_& aLine, const TCAD_Entity& aOther, TPoint3DList& aPoints, bool aOnSegment)
{
    // Line against line gives at most one point, added only when the two lines meet.
    if (const auto* other = dynamic_cast<const TLine_*>(&aOther)) {
        TPoint3D p;
        if (!IntersectLineLine(aLine, *other, p, aOnSegment))
            return false;
        aPoints.Add(p);
        return true;
    }
    // The casts are tried in this order and the first match wins. Ellipse comes before arc, and
    // disc before lightweight circle before circle, so reordering would send a kind to another
    // kind's routine.
    if (const auto* face = dynamic_cast<const T3DFace_*>(&aOther))
        return IntersectLine3DFace(aLine, *face, aPoints, aOnSegment);
    if (const auto* ellipse = dynamic_cast<const TEllipse_*>(&aOther))
        return IntersectLineEllipse(aLine, *ellipse, aPoints, aOnSegment);
    if (const auto* arc = dynamic_cast<const TArc_*>(&aOther))
        return IntersectLineArc(aLine, *arc, aPoints, aOnSegment);
    if (const auto* disc = dynamic_cast<const TDisc_*>(&aOther))
        return IntersectLineDisc(aLine, *disc, aPoints, aOnSegment);
    if (const auto* lwCircle = dynamic_cast<const TLWCircle_*>(&aOther))
        return IntersectLineLWCircle(aLine, *lwCircle, aPoints, aOnSegment);
    if (const auto* circle = dynamic_cast<const TCircle_*>(&aOther))
        return IntersectLineCircle(aLine, *circle, aPoints, aOnSegment);
    if (const auto* lw = dynamic_cast<const TLWPolyline_*>(&aOther))
        return IntersectLineLWPolyline(aLine, *lw, aPoints, aOnSegment);
    if (const auto* polyline = dynamic_cast<const TPolyline_*>(&aOther))
        return IntersectLinePolyline(aLine, *polyline, aPoints, aOnSegment);
    // The unbounded plane of a plane entity (its rectangle does not limit the point).
    if (const auto* plane = dynamic_cast<const TPlane_*>(&aOther))
        return IntersectLinePlane(aLine, Placed(*plane, plane->P1().FromOcsToWcs(plane->Extrusion())),
                                  PlacedNormal(*plane), aPoints, aOnSegment);
    return false;
}

bool IntersectCircleWith(const TCircle_& aCircle, const TCAD_Entity& aOther, TPoint3DList& aPoints)
{
    // An ellipse is turned away before the arc test, so it never reaches the arc routine.
    if (dynamic_cast<const TEllipse_*>(&aOther) != nullptr)
        return false;
    if (const auto* arc = dynamic_cast<const TArc_*>(&aOther))
        return IntersectQuadricArc(aCircle, *arc, aPoints);
    if (const auto* circle = dynamic_cast<const TCircle_*>(&aOther))
        return IntersectCircleCircle(aCircle, *circle, aPoints);
    // Everything else goes to the outline kinds, which give false for any kind they do not name.
    return QuadricWithOutline(aCircle, aOther, aPoints);
}

bool IntersectArcWith(const TArc_& aArc, const TCAD_Entity& aOther, TPoint3DList& aPoints)
{
    // An ellipse is no arc of a circle: its radius is its axis ratio.
    if (dynamic_cast<const TEllipse_*>(&aOther) != nullptr)
        return false;
    if (const auto* arc = dynamic_cast<const TArc_*>(&aOther))
        return IntersectArcArc(aArc, *arc, aPoints);
    if (const auto* face = dynamic_cast<const T3DFace_*>(&aOther))
        return IntersectArc3DFace(aArc, *face, aPoints);
    if (const auto* polyline = dynamic_cast<const TPolyline_*>(&aOther))
        return IntersectArcPolyline(aArc, *polyline, aPoints);
    return false;
}

bool IntersectEllipseWith(const TEllipse_& aEllipse, const TCAD_Entity& aOther, TPoint3DList& aPoints)
{
    // Circles, arcs and ellipses give no points with an ellipse.
    if (const auto* face = dynamic_cast<const T3DFace_*>(&aOther))
        return IntersectEllipse3DFace(aEllipse, *face, aPoints);
    if (const auto* polyline = dynamic_cast<const TPolyline_*>(&aOther))
        return IntersectEllipsePolyline(aEllipse, *polyline, aPoints);
    return false;
}

bool IntersectLWCircleWith(const TLWCircle_& aCircle, const TCAD_Entity& aOther, TPoint3DList& aPoints)
{
    // This follows the same order as IntersectCircleWith, except that the lightweight circle is
    // tried before the circle.
    if (dynamic_cast<const TEllipse_*>(&aOther) != nullptr)
        return false;
    if (const auto* arc = dynamic_cast<const TArc_*>(&aOther))
        return IntersectQuadricArc(aCircle, *arc, aPoints);
    if (const auto* circle = dynamic_cast<const TLWCircle_*>(&aOther))
        return IntersectLWCircleLWCircle(aCircle, *circle, aPoints);
    if (const auto* circle = dynamic_cast<const TCircle_*>(&aOther))
        return IntersectLWCircleCircle(aCircle, *circle, aPoints);
    return QuadricWithOutline(aCircle, aOther, aPoints);
}

} // namespace cad
