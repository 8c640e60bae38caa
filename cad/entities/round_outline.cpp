// Shared pieces of the round entities.
#include "cad/entities/round_outline.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/entities/cad_entity.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/plane_geometry.h"
#include "cad/geometry/polygon.h"
#include "cad/gl/gl_functions.h"

#include <cmath>
#include <numbers>

namespace cad::detail {

namespace {

// More stacks than this show nothing finer on any screen.
constexpr double cMaxQuadricStacks = 4096;

// Sends the point's three coordinates to glVertex3d; the side quads and the line strips both use
// it.
void Vertex(GLFunctions& gl, const TPoint3D& p)
{
    gl.glVertex3d(p.x, p.y, p.z);
}

} // namespace

bool PolygonHolds(const std::vector<QPoint>& aCorners, const QPoint& aPoint)
{
    TPolygon polygon;
    for (const QPoint& c : aCorners)
        polygon.Add({double(c.x()), double(c.y())});
    // Each integer corner is converted to a double first. Any result other than piOutside counts,
    // so a point exactly on an edge or a corner is held too.
    return polygon.IsPointInPolygon({double(aPoint.x()), double(aPoint.y())}) != piOutside;
}

Matrix ScreenMatrix(TCAD_Entity& aEntity, const TFangContextInfo& FCI)
{
    // The entity's own placement comes first and the context's matrix second, so the result takes
    // object coordinates all the way to what map_fn expects as its matrix.
    return MatrixCombine(&aEntity.GetOCS_WCS(), FCI.OCS).value();
}

std::vector<QPoint> ProjectAll(const TPointList& aPoints, const TFangContextInfo& FCI, const Matrix& aMatrix)
{
    std::vector<QPoint> result;
    // Without a projection function no point can be placed on the screen, so the result stays
    // empty.
    if (!FCI.map_fn)
        return result;
    result.reserve(aPoints.size());
    for (const TPoint3D& p : aPoints)
        result.push_back(FCI.map_fn(p, &aMatrix));
    return result;
}

bool AllInRect(const std::vector<QPoint>& aPoints, const QPoint& RectP1, const QPoint& RectP2)
{
    // ScreenRect orders the two corners, so they may be given in either order. An empty point list
    // passes the loop and gives true.
    const TDblRect rect = TCADEntityUtils::ScreenRect(RectP1, RectP2);
    for (const QPoint& p : aPoints)
        if (!TCADEntityUtils::IsPointInRect({double(p.x()), double(p.y())}, rect))
            return false;
    return true;
}

bool OutlineInsideRect(TCAD_Entity& aEntity, const TPointList& aPoints, const TFangContextInfo& FCI,
                       const QPoint& RectP1, const QPoint& RectP2)
{
    // ProjectAll returns an empty list without map_fn, and AllInRect would report an empty list as
    // inside. This guard makes a missing map_fn give false instead.
    if (!FCI.map_fn)
        return false;
    return AllInRect(ProjectAll(aPoints, FCI, ScreenMatrix(aEntity, FCI)), RectP1, RectP2);
}

bool OutlinePointInside(TCAD_Entity& aEntity, const TPointList& aPoints, double aThickness, bool aClosed,
                        const QPoint& aPoint, const TFangContextInfo& FCI)
{
    if (!FCI.map_fn || aPoints.empty())
        return false;
    // The top is the base moved by aThickness along the Z axis of the entity's frame. It is used
    // only when the thickness is not zero.
    const TPointList top = Raised(aPoints, {0, 0, aThickness});
    // A thickness of zero passes no top, so the body is flat and only the base outline is tested.
    const TOutlineBody body(aPoints, aThickness != 0 ? &top : nullptr, aClosed, FCI,
                            ScreenMatrix(aEntity, FCI));
    // aClosed is used twice, as the outline's closed flag and as the caps flag, so only a closed
    // outline is hit inside its base and top polygons.
    return body.PointInside(aPoint, aClosed);
}

int QuadricStacks(double aThickness, double aRadius)
{
    // Returning early avoids dividing by zero.
    if (aRadius == 0)
        return 1;
    // One stack for each full circumference of height. For example, a thickness of 10 and a radius
    // of 1 give 10 / 6.283 = 1.59, which rounds up to 2. A thickness of 0 gives 0, which the clamp
    // below raises to 1.
    const double n = std::ceil(std::fabs(aThickness / (aRadius * 2 * std::numbers::pi)));
    if (!std::isfinite(n))
        return 1;
    // A very thin body, such as radius 1e-9 with thickness 1, gives a huge count that is capped at
    // 4096.
    return int(std::clamp(n, 1.0, cMaxQuadricStacks));
}

void DrawSideQuad(GLFunctions& gl, TPoint3D B0, TPoint3D B1, TPoint3D T0, TPoint3D T1, bool aDownwards,
                  const TSideQuadTexture& aTexture, bool aBothSides)
{
    const TPoint3D u = B1 - B0;
    const TPoint3D v = T0 - B0;
    // u runs along the base edge and v runs up the wall. If either has zero length, the quad has
    // no area.
    if (u.VectorLength() == 0 || v.VectorLength() == 0)
        return;
    // When the edge and the rise point the same way, the four points lie on one line and there is
    // no face to draw.
    if (u.Normalize() == v.Normalize())
        return;
    // For a counter-clockwise base the normal points outward. For example, B0=(1,0,0), B1=(0,1,0)
    // and a rise of (0,0,1) give u=(-1,1,0) and u×v=(1,1,0), which points away from the origin.
    TPoint3D n = u.Cross(v).Normalize();
    // Swapping base and top reverses the strip's winding, so the normal is turned to match. The
    // texture coordinates stay with their strip slots, so t0 now lies on the former top.
    if (aDownwards) {
        std::swap(B0, T0);
        std::swap(B1, T1);
        n = -n;
    }
    const double s0 = aTexture.s, s1 = aTexture.s + aTexture.ds;
    const double t0 = aTexture.t, t1 = aTexture.t + aTexture.dt;
    // A strip of B0, B1, T0, T1 makes the two triangles of the quad. All four vertices share one
    // flat normal.
    gl.glBegin(GL_TRIANGLE_STRIP);
    gl.glNormal3d(n.x, n.y, n.z);
    gl.glTexCoord2d(s0, t0);
    Vertex(gl, B0);
    gl.glTexCoord2d(s1, t0);
    Vertex(gl, B1);
    gl.glTexCoord2d(s0, t1);
    Vertex(gl, T0);
    gl.glTexCoord2d(s1, t1);
    Vertex(gl, T1);
    gl.glEnd();
    if (!aBothSides)
        return;
    // Each pair is swapped, so the winding reverses and the back face gets the opposite normal.
    // Because s0 now sits at B1, the texture is mirrored along the edge.
    gl.glBegin(GL_TRIANGLE_STRIP);
    gl.glNormal3d(-n.x, -n.y, -n.z);
    gl.glTexCoord2d(s0, t0);
    Vertex(gl, B1);
    gl.glTexCoord2d(s1, t0);
    Vertex(gl, B0);
    gl.glTexCoord2d(s0, t1);
    Vertex(gl, T1);
    gl.glTexCoord2d(s1, t1);
    Vertex(gl, T0);
    gl.glEnd();
}

void DrawStrip(GLFunctions& gl, const TPointList& aPoints)
{
    // The strip is not closed back to its first point. An empty list gives an empty begin/end
    // pair.
    gl.glBegin(GL_LINE_STRIP);
    for (const TPoint3D& p : aPoints)
        Vertex(gl, p);
    gl.glEnd();
}

TPointList Raised(const TPointList& aPoints, const TPoint3D& aOffset)
{
    TPointList result;
    result.reserve(aPoints.size());
    for (const TPoint3D& p : aPoints)
        result.push_back(p + aOffset);
    return result;
}

// ---- outline body

TOutlineBody::TOutlineBody(const TPointList& aBase, const TPointList* aTop, bool aClosed,
                           const TFangContextInfo& aFCI, const Matrix& aMatrix)
    : FClosed(aClosed), FThick(aTop != nullptr)
{
    // Without map_fn both lists stay empty. TouchRect and PointInside then give false, and
    // InsideRect gives true.
    if (!aFCI.map_fn)
        return;
    auto project = [&](const TPointList& points) {
        std::vector<QPoint> result;
        result.reserve(points.size() + 1);
        for (const TPoint3D& p : points)
            result.push_back(aFCI.map_fn(p, &aMatrix));
        return result;
    };
    FBase = project(aBase);
    if (aTop != nullptr)
        FTop = project(*aTop);
}

bool TOutlineBody::TouchRect(const QPoint& RectP1, const QPoint& RectP2) const
{
    // The pts.size() - 1 consecutive edges come first. A closed outline adds the edge from its
    // last point back to its first.
    auto edges = [&](const std::vector<QPoint>& pts) {
        const std::size_t n = pts.size();
        for (std::size_t i = 0; i + 1 < n; ++i)
            if (TCADEntityUtils::IsTouchRect_Line(pts[i], pts[i + 1], RectP1, RectP2))
                return true;
        return FClosed && n > 0 && TCADEntityUtils::IsTouchRect_Line(pts[n - 1], pts[0], RectP1, RectP2);
    };
    if (edges(FBase))
        return true;
    // A flat body has no top, so the base edges are all there is to test.
    if (!FThick)
        return false;
    // Each vertical edge joins base point k to top point k. The loop stops before the last base
    // point and never runs past the end of the top.
    for (std::size_t k = 0; k + 1 < FBase.size() && k < FTop.size(); ++k)
        if (TCADEntityUtils::IsTouchRect_Line(FBase[k], FTop[k], RectP1, RectP2))
            return true;
    return edges(FTop);
}

bool TOutlineBody::InsideRect(const QPoint& RectP1, const QPoint& RectP2) const
{
    const TDblRect rect = TCADEntityUtils::ScreenRect(RectP1, RectP2);
    auto inside = [&](const std::vector<QPoint>& pts) {
        for (const QPoint& p : pts)
            if (!TCADEntityUtils::IsPointInRect({double(p.x()), double(p.y())}, rect))
                return false;
        return true;
    };
    // A flat body has an empty top, which passes, so only the base points decide the result.
    return inside(FBase) && inside(FTop);
}

bool TOutlineBody::PointInside(const QPoint& aPoint, bool aCaps) const
{
    if (aCaps) {
        // A polygon of two points or fewer has no area and is not tested.
        if (FBase.size() > 2 && PolygonHolds(FBase, aPoint))
            return true;
        if (FThick && FTop.size() > 2 && PolygonHolds(FTop, aPoint))
            return true;
    }
    // The wall quads need a top point above every base point.
    if (!FThick || FBase.empty() || FTop.size() < FBase.size())
        return false;
    // Quad i goes round base i, base i+1, top i+1 and top i, so its corners form a simple
    // four-sided polygon.
    for (std::size_t i = 0; i + 1 < FBase.size(); ++i)
        if (PolygonHolds({FBase[i], FBase[i + 1], FTop[i + 1], FTop[i]}, aPoint))
            return true;
    // An outline that repeats its first point as its last already gets its closing wall from the
    // loop above. Only an outline whose ends differ needs this extra quad, and only when caps are
    // asked for.
    const std::size_t last = FBase.size() - 1;
    return aCaps && FBase[0] != FBase[last] &&
           PolygonHolds({FBase[last], FBase[0], FTop[0], FTop[last]}, aPoint);
}

// ---- snaps

TSnapOffer::TSnapOffer(TCAD_Entity& aEntity, const QPoint& P_, const TFangContextInfo& FCI,
                       TFangResult& Fangresult)
    : FEntity(aEntity), FP(P_), FFCI(FCI), FResult(Fangresult)
{
    const Matrix& ocs = aEntity.GetOCS_WCS();
    // FScreen takes a point of the entity's frame to the space that the context's map_fn projects
    // from.
    FScreen = MatrixCombine(&ocs, FCI.OCS).value();
    const TCAD_EntityList* list = aEntity.ParentEntityList();
    // Inside a block list the recorded world point also goes through the context's matrix.
    // Elsewhere only the entity's own placement is applied.
    FWorld = list != nullptr && list->ListType() == eltBlock ? FScreen : ocs;
}

void TSnapOffer::operator()(const TPoint3D& C, std::int32_t aMode)
{
    // With no projection the snap point cannot be compared with the pick point, so nothing is
    // offered.
    if (!FFCI.map_fn)
        return;
    // Check_closest_vertex receives the projected point, the pick point and the world point. When
    // it returns true, this entity becomes the result's Entity.
    if (TCAD_Entity::Check_closest_vertex(FFCI.map_fn(C, &FScreen), FP, FResult, aMode,
                                          Point3DTransformProjective(C, FWorld)))
        FResult.Entity = &FEntity;
}

void OfferCircleSnaps(TCAD_Entity& aEntity, TSnapOffer& aOffer, double R, double Rt, double t,
                      double aFrameTurnDeg)
{
    // Any thickness above 1e-8 in either direction counts as a separate top worth snapping to.
    const bool thick = std::fabs(t) > 1e-8;
    if (aEntity.IsSnapModeOn(osCenter)) {
        aOffer(cOrigin3D, osCenter);
        if (thick)
            aOffer({0, 0, t}, osCenter);
    }
    if (aEntity.IsSnapModeOn(osQuadrant)) {
        // The quarter turns 0, 90, 180 and 270 degrees, with exact axis points.
        for (const auto& [c, s] : {std::pair{1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}, {0.0, -1.0}}) {
            // For example, R=2 offers (2,0,0), (0,2,0), (-2,0,0) and (0,-2,0). A thick circle
            // repeats these at height t with radius Rt.
            aOffer({R * c, R * s, 0}, osQuadrant);
            if (thick)
                aOffer({Rt * c, Rt * s, t}, osQuadrant);
        }
    }
    const TCAD_Document* doc = aEntity.Document();
    // The perpendicular snap needs the snap object's last picked point, so it is skipped without a
    // document or a snap object.
    if (aEntity.IsSnapModeOn(osPerpendicular) && doc != nullptr && doc->Fang() != nullptr) {
        // The centre goes through the same matrix that records world points, so it is compared
        // with the last point in the same space.
        const TPoint3D centre = Point3DTransformProjective(cOrigin3D, aOffer.World());
        const double d = VectorAngleXY(doc->Fang()->LastPoint() - centre);
        // The frame's turn is taken off the world angle. For example, a last point due north of
        // the centre (90°) in a frame turned 30° gives a frame angle of 60°, which lands at 90°
        // once the frame's turn is applied.
        aOffer(cOrigin3D.NewPointPolar(R, d - aFrameTurnDeg), osPerpendicular);
    }
}

} // namespace cad::detail
