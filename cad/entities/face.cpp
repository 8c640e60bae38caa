// The 3D face and the solid.
#include "cad/entities/face.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/document/cad_globals.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/cad_nodes.h"
#include "cad/entities/entity_intersections.h"
#include "cad/entities/entity_xml.h"
#include "cad/entities/lw_polyline.h"
#include "cad/entities/polyline.h"
#include "cad/entities/round_outline.h"
#include "cad/geometry/convex_hull.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/plane_geometry.h"
#include "cad/geometry/xml_values.h"
#include "cad/gl/gl_functions.h"

namespace cad {

namespace {
constexpr float cPointTolerance = 1e-10f;

bool Same(const TPoint3D& a, const TPoint3D& b)
{
    return Point3DSameWithin(a, b, cPointTolerance);
}

void Vertex(GLFunctions& gl, const TPoint3D& p)
{
    gl.glVertex3d(p.x, p.y, p.z);
}

const QString cCornerNames[4] = {QStringLiteral("FP1"), QStringLiteral("FP2"), QStringLiteral("FP3"),
                                 QStringLiteral("FP4")};
} // namespace

T3DFace_::T3DFace_(std::uint8_t LW, double LTS, const TPoint3D& Extr_, bool Visi, const TPoint3D& p1_,
                   const TPoint3D& p2_, const TPoint3D& p3_, const TPoint3D& p4_, std::int16_t Flag70_,
                   std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
                   TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr_, ColIndex, LayerID, LinetypeID, 0, ParentEntityList_, EntityKind_,
                  Entityhandle),
      FPolyPoints{p1_, p2_, p3_, p4_}, FFlag70(std::uint8_t(Flag70_ & 0xFF))
{
    FMvxFlag |= cFaceFillFront | cFaceFillBack;
    SetEntityOption(eoExtentsDirty, true);
}

void T3DFace_::SetFlag70(std::uint8_t Value)
{
    if (Value == FFlag70)
        return;
    FFlag70 = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

TPoint3D T3DFace_::FaceNormal() const
{
    const auto& P = FPolyPoints;
    const TPoint3D u = (Same(P[1], P[0]) ? P[2] : P[1]) - P[0];
    const TPoint3D v = (Same(P[3], P[0]) ? P[2] : P[3]) - P[0];
    if (u.Normalize() == v.Normalize())
        return cZAxis;
    return u.Cross(v).Normalize();
}

std::array<TPoint3D, 4> T3DFace_::Raised() const
{
    std::array<TPoint3D, 4> r = FPolyPoints;
    for (TPoint3D& p : r)
        p = p.IncZ(FThickness);
    return r;
}

void T3DFace_::Assign(const TGLKRVSceneObject& Source)
{
    if (const auto* s = dynamic_cast<const T3DFace_*>(&Source); s != nullptr && s != this) {
        FPolyPoints = s->FPolyPoints;
        FFlag70 = s->FFlag70;
    }
    TCAD_Entity::Assign(Source);
}

void T3DFace_::BuildList(TRenderContextInfo& rci, TParentDrawStates /*ParentDrawStates*/)
{
    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
    const TCAD_Document* doc = Document();
    const bool fill = doc != nullptr && doc->Globals()->Fillmode() == 1;
    const bool front = fill && (FMvxFlag & cFaceFillFront) != 0;
    const bool back = fill && (FMvxFlag & cFaceFillBack) != 0;
    TGLPolyLineNodes nodes(this);
    for (const TPoint3D& p : FPolyPoints)
        nodes.AddNode(p.x, p.y, p.z);
    const TPoint3D n = FaceNormal();
    const bool textured = !FPrivateBrush.isEmpty();
    gl.glNormal3d(n.x, n.y, n.z);
    if (front) {
        nodes.RenderTesselatedPolygon(gl, textured, n, false);
    } else {
        gl.glBegin(GL_LINE_LOOP);
        for (const TPoint3D& p : FPolyPoints)
            Vertex(gl, p);
        gl.glEnd();
    }
    if (back) {
        const TPoint3D m = n.Negate();
        gl.glNormal3d(m.x, m.y, m.z);
        nodes.RenderTesselatedPolygon(gl, textured, m, false);
    }
    gl.glPopMatrix();
}

void T3DFace_::RenderTopQuad(TRenderContextInfo& rci, const TPoint3D& P1_, const TPoint3D& P2_,
                             const TPoint3D& P3_, const TPoint3D& P4_)
{
    const TPoint3D u = (Same(P2_, P1_) ? P4_ : P2_) - P1_;
    const TPoint3D v = (Same(P3_, P1_) ? P4_ : P3_) - P1_;
    const double a = VectorAngleXY({u.x, u.y, 0});
    if (u.Normalize().Equals(v.Normalize()))
        return;
    const TPoint3D n = u.Cross(v).Normalize();
    GLFunctions& gl = rci.gl();
    const bool texGen = !FPrivateBrush.isEmpty() && GetPolygonMode() == GL_FILL;
    if (texGen) {
        // The texture runs along the first edge in the XY plane.
        auto plane = [&](const TPoint3D& axis) {
            const TPoint3D p = Point3DRotateXY(cOrigin3D, axis.FromOcsToWcs(n), a).Normalize();
            return std::array<GLfloat, 4>{GLfloat(p.x), GLfloat(p.y), GLfloat(p.z), 0};
        };
        const auto s = plane(cXAxis), t = plane(cYAxis);
        gl.glEnable(GL_TEXTURE_GEN_S);
        gl.glEnable(GL_TEXTURE_GEN_T);
        gl.glTexGenfv(GL_S, GL_EYE_PLANE, s.data());
        gl.glTexGenfv(GL_T, GL_EYE_PLANE, t.data());
    }
    gl.glBegin(GL_TRIANGLE_STRIP);
    gl.glNormal3d(n.x, n.y, n.z);
    for (const TPoint3D& p : {P1_, P2_, P3_, P4_})
        Vertex(gl, p);
    gl.glEnd();
    if (texGen) {
        gl.glDisable(GL_TEXTURE_GEN_S);
        gl.glDisable(GL_TEXTURE_GEN_T);
    }
}

void T3DFace_::RebuildExtents()
{
    const Matrix& m = GetOCS_WCS();
    for (const TPoint3D& p : FPolyPoints)
        WidenExtents(Point3DTransform(p, m));
    SetEntityOption(eoExtentsDirty, false);
}

void T3DFace_::Move_(const TPoint3D& Relativ_dPoint)
{
    const TPoint3D d = Relativ_dPoint.FromWcsToOcs(FExtrusion);
    for (TPoint3D& p : FPolyPoints)
        p = p + d;
    NotifyChange(this);
}

void T3DFace_::ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    QPoint r1, r2;
    FangSquare(P_, FCI, r1, r2);
    if (!IsTouchRect3D(FCI, r1, r2))
        return;
    AddAsCandidate(FCI, Fangresult);
    detail::TSnapOffer offer(*this, P_, FCI, Fangresult);
    const auto& P = FPolyPoints;
    // The closing edge counts only when P4 is a corner of its own.
    const int edges = Same(P[3], P[0]) ? 3 : 4;
    if (IsSnapModeOn(osEndPoint))
        for (const TPoint3D& p : P)
            offer(p, osEndPoint);
    if (IsSnapModeOn(osMidPoint))
        for (int i = 0; i < edges; ++i)
            offer(P[i].Middle(P[(i + 1) % 4]), osMidPoint);
    const TCAD_Document* doc = Document();
    if (IsSnapModeOn(osPerpendicular) && doc != nullptr && doc->Fang() != nullptr) {
        // The foot is taken in the face's own frame, where the last picked point is carried back.
        Matrix back = offer.World();
        if (!back.CADInvert(0))
            return;
        const TPoint3D B = Point3DTransformProjective(doc->Fang()->LastPoint(), back);
        for (int i = 0; i < edges; ++i)
            offer(B.PerpendicularToLine(P[i], P[(i + 1) % 4]), osPerpendicular);
    }
}

bool T3DFace_::IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    if (!FangContext.map_fn)
        return false;
    const Matrix m = detail::ScreenMatrix(*this, FangContext);
    const std::vector<QPoint> s =
        detail::ProjectAll(TPointList(FPolyPoints.begin(), FPolyPoints.end()), FangContext, m);
    for (int i = 0; i < 4; ++i)
        if (TCADEntityUtils::IsTouchRect_Line(s[i], s[(i + 1) % 4], RectP1, RectP2))
            return true;
    return false;
}

bool T3DFace_::IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    if (!FangContext.map_fn)
        return false;
    const Matrix m = detail::ScreenMatrix(*this, FangContext);
    TPointList corners(FPolyPoints.begin(), FPolyPoints.end());
    if (FThickness != 0)
        for (const TPoint3D& p : Raised())
            corners.push_back(p);
    return detail::AllInRect(detail::ProjectAll(corners, FangContext, m), RectP1, RectP2);
}

bool T3DFace_::Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext)
{
    if (!FangContext.map_fn)
        return false;
    const Matrix m = detail::ScreenMatrix(*this, FangContext);
    TPointList corners(FPolyPoints.begin(), FPolyPoints.end());
    if (FThickness != 0)
        for (const TPoint3D& p : Raised())
            corners.push_back(p);
    TPointList2D screen;
    for (const QPoint& s : detail::ProjectAll(corners, FangContext, m))
        screen.push_back({double(s.x()), double(s.y())});
    std::vector<QPoint> hull;
    for (const TPoint2D& p : ConvexHull2D(screen))
        hull.push_back(QPoint(int(p.x), int(p.y)));
    if (hull.size() < 3) {
        // A face seen edge-on: its hull is a segment or a point.
        for (std::size_t i = 0; i < hull.size(); ++i)
            if (TCADEntityUtils::IsTouchRect_Line(hull[i], hull[(i + 1) % hull.size()], aPoint, aPoint))
                return true;
        return false;
    }
    return detail::PolygonHolds(hull, aPoint);
}

bool T3DFace_::IsIntersection(const QPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    return OfferIntersections(P, inx, FCI, Fangresult,
                              [this](const TCAD_Entity& other, TPoint3DList& points) {
                                  if (const auto* face = dynamic_cast<const T3DFace_*>(&other))
                                      return Intersect3DFace3DFace(*face, *this, points);
                                  if (const auto* lw = dynamic_cast<const TLWPolyline_*>(&other))
                                      return Intersect3DFaceLWPolyline(*this, *lw, points);
                                  if (const auto* pl = dynamic_cast<const TPolyline_*>(&other))
                                      return Intersect3DFacePolyline(*this, *pl, points);
                                  return false;
                              });
}

void T3DFace_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    for (int i = 0; i < 4; ++i)
        XMLWritePoint3D(FPolyPoints[std::size_t(i)], aNode, cCornerNames[i]);
    XMLWriteInt(FFlag70, aNode, QStringLiteral("FFlag70"));
}

bool T3DFace_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    for (int i = 0; i < 4; ++i)
        if (const TXMLNode* c = XMLNamedChild(aNode, cCornerNames[i]))
            FPolyPoints[std::size_t(i)] = XMLReadPoint3D(c);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag70")))
        return XMLReadIntInRange(c, 0, 255, FFlag70);
    return true;
}

// ---- solid

TSolid_::TSolid_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& p1_, const TPoint3D& p2_,
                 const TPoint3D& p3_, const TPoint3D& p4_, const TPoint3D& Extrusion_, double Thickness_,
                 std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
                 TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle)
    : T3DFace_(LW, LTS, Extrusion_, Visi, p1_, p2_, p3_, p4_, 0, ColIndex, LayerID, LinetypeID,
               ParentEntityList_, EntityKind_, Entityhandle)
{
    FThickness = Thickness_;
}

void TSolid_::Assign(const TGLKRVSceneObject& Source)
{
    T3DFace_::Assign(Source);
    if (const auto* s = dynamic_cast<const TSolid_*>(&Source); s != nullptr && s != this)
        SetThickness(s->FThickness);
}

void TSolid_::BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates)
{
    if (FThickness == 0) {
        T3DFace_::BuildList(rci, ParentDrawStates);
        return;
    }
    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
    std::array<TPoint3D, 4> P = FPolyPoints, R = Raised();
    for (int i = 0; i < 4; ++i)
        DrawThicknessFace(rci, P[i], P[(i + 1) % 4], false);
    // Hanging down, the caps change places and so keep facing outwards.
    if (FThickness < 0)
        std::swap(P, R);
    RenderTopQuad(rci, P[1], P[0], P[2], P[3]);
    RenderTopQuad(rci, R[0], R[1], R[3], R[2]);
    gl.glPopMatrix();
}

void TSolid_::RebuildExtents()
{
    T3DFace_::RebuildExtents();
    if (FThickness != 0) {
        const Matrix& m = GetOCS_WCS();
        for (const TPoint3D& p : Raised())
            WidenExtents(Point3DTransform(p, m));
    }
}

bool TSolid_::IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    if (T3DFace_::IsTouchRect3D(FangContext, RectP1, RectP2))
        return true;
    if (FThickness == 0 || !FangContext.map_fn)
        return false;
    const Matrix m = detail::ScreenMatrix(*this, FangContext);
    const auto R = Raised();
    const std::vector<QPoint> base =
        detail::ProjectAll(TPointList(FPolyPoints.begin(), FPolyPoints.end()), FangContext, m);
    const std::vector<QPoint> top = detail::ProjectAll(TPointList(R.begin(), R.end()), FangContext, m);
    for (int i = 0; i < 4; ++i)
        if (TCADEntityUtils::IsTouchRect_Line(top[i], top[(i + 1) % 4], RectP1, RectP2))
            return true;
    for (int i = 0; i < 4; ++i)
        if (TCADEntityUtils::IsTouchRect_Line(top[i], base[i], RectP1, RectP2))
            return true;
    return false;
}

// ---- factories

T3DFace_* TCAD_EntityList::Add3DFace(std::uint8_t LW, double LineTypeScale_, const TPoint3D& Extr_,
                                     std::uint8_t Visibility_, const TPoint3D& P1_, const TPoint3D& P2_,
                                     const TPoint3D& P3_, const TPoint3D& P4_, std::int16_t Flag70_)
{
    return AddNew<T3DFace_>(
        [&](std::int16_t col, std::int32_t layer, std::int32_t ltype, const QString& handle) {
            return std::make_unique<T3DFace_>(LW, LineTypeScale_, Extr_, Visibility_ == 0, P1_, P2_, P3_, P4_,
                                              Flag70_, col, layer, ltype, this, 13, handle);
        });
}

TSolid_* TCAD_EntityList::AddSolid(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& P1_,
                                   const TPoint3D& P2_, const TPoint3D& P3_, const TPoint3D& P4_,
                                   const TPoint3D& Extrusion_, double Thickness_)
{
    return AddNew<TSolid_>(
        [&](std::int16_t col, std::int32_t layer, std::int32_t ltype, const QString& handle) {
            return std::make_unique<TSolid_>(LW, LTS, Visibility_ == 0, P1_, P2_, P3_, P4_, Extrusion_,
                                             Thickness_, col, layer, ltype, this, 14, handle);
        });
}

} // namespace cad
