// The lightweight polyline.
#include "cad/entities/lw_polyline.h"

#include "cad/document/cad_ltype.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/cad_nodes.h"
#include "cad/entities/entity_intersections.h"
#include "cad/entities/entity_xml.h"
#include "cad/entities/polyline.h"
#include "cad/entities/round_outline.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/plane_geometry.h"
#include "cad/geometry/tolerance.h"
#include "cad/geometry/xml_values.h"
#include "cad/gl/gl_functions.h"

namespace cad {

namespace {
constexpr float cPointTolerance = 1e-10f;
} // namespace

TLWPolyline_::TLWPolyline_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                           const TPointList& Points, const TBulgeList& Bulges, double Flag38_, double Flag43_,
                           std::int16_t Flag70_, std::int16_t ColIndex, std::int32_t LayerID,
                           std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_,
                           std::uint8_t EntityKind_, const QString& Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, Thickness_, ParentEntityList_,
                  EntityKind_, Entityhandle),
      FFlag70(Flag70_), FFlag38(Flag38_), FFlag43(Flag43_)
{
    for (std::size_t i = 0; i < Points.size(); ++i)
        FVertexList.AddPoint(Points[i], i < Bulges.size() ? Bulges[i] : 0);
    UpdateVirtualPoints();
}

void TLWPolyline_::SetFlag70(std::int32_t Value)
{
    if (Value == FFlag70)
        return;
    FFlag70 = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TLWPolyline_::SetFlag38(double Value)
{
    if (Value == FFlag38)
        return;
    FFlag38 = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TLWPolyline_::SetFlag43(double Value)
{
    if (Value == FFlag43)
        return;
    FFlag43 = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TLWPolyline_::SetSegments(std::int32_t Value)
{
    if (Value == FSegments)
        return;
    FSegments = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TLWPolyline_::AddPoint(const TPoint3D& P, double B)
{
    FVertexList.AddPoint(P, B);
}

void TLWPolyline_::InsertPoint(std::int32_t Index, const TPoint3D& P, double B)
{
    auto v = std::make_unique<TMvxVertex>();
    v->FP = P;
    v->FBulge = B;
    FVertexList.Insert(Index, std::move(v));
}

void TLWPolyline_::DeletePoint(std::int32_t i)
{
    FVertexList.Delete(i);
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

bool TLWPolyline_::hasBulges() const
{
    for (int i = 0; i < FVertexList.Count(); ++i)
        if (FVertexList.Items(i).FBulge != 0)
            return true;
    return false;
}

bool TLWPolyline_::hasWidths() const
{
    for (int i = 0; i < FVertexList.Count(); ++i)
        if (FVertexList.Items(i).FStartwidth > 0 || FVertexList.Items(i).FEndwidth > 0)
            return true;
    return false;
}

void TLWPolyline_::UpdateVirtualPoints()
{
    FVirtualPoints.Clear();
    if (FVertexList.Count() > 0)
        FVirtualPoints.AddList(FVertexList.GetPolylinePoints(FFlag70, std::uint8_t(FSegments & 0xFF)));
}

void TLWPolyline_::NotifyChange(TGLNotifyAble* Sender)
{
    UpdateVirtualPoints();
    TCAD_Entity::NotifyChange(Sender);
}

void TLWPolyline_::RebuildOCS_WCS()
{
    TCAD_Entity::RebuildOCS_WCS();
    FOCS_WCS = TMatrixUtils::TranslateMatrix({0, 0, FFlag38}).MatrixMultiply(*FOCS_WCS);
}

void TLWPolyline_::Assign(const TGLKRVSceneObject& Source)
{
    if (const auto* s = dynamic_cast<const TLWPolyline_*>(&Source); s != nullptr && s != this) {
        FVertexList.Assign(&s->FVertexList);
        SetFlag70(s->FFlag70);
        SetFlag38(s->FFlag38);
        SetFlag43(s->FFlag43);
    }
    TCAD_Entity::Assign(Source);
    UpdateVirtualPoints();
}

// ---- drawing

void TLWPolyline_::RenderNodes(TRenderContextInfo& rci, const TGLPolyLineNodes& aNodes,
                               const TPoint3D& aNormal, bool aFilled, bool aInverted)
{
    GLFunctions& gl = rci.gl();
    gl.glNormal3d(aNormal.x, aNormal.y, aNormal.z);
    if (aFilled)
        aNodes.RenderTesselatedPolygon(gl, !FPrivateBrush.isEmpty(), aNormal, aInverted);
    else
        aNodes.RenderLineStrip(gl);
}

void TLWPolyline_::DrawWalls(TRenderContextInfo& rci, bool aFilled, const TGLPolyLineNodes& aNodes)
{
    GLFunctions& gl = rci.gl();
    const int n = FVirtualPoints.Count();
    if (aFilled) {
        // One face per wall, lit on both sides by the scene's two-sided lighting. A second strip the
        // other way round lies in the same plane but is cut along the other diagonal: the two would
        // fight for the depth buffer, and a translucent wall would show as streaks of both.
        for (int i = 0; i + 1 < n; ++i) {
            const TPoint3D a = FVirtualPoints[i], b = FVirtualPoints[i + 1];
            if (!a.Equals(b))
                DrawThicknessStrip(rci, a, b, false);
        }
        const TPoint3D first = FVirtualPoints.First(), last = FVirtualPoints.Last();
        if (IsClosed() && n > 2 && !last.Equals(first))
            DrawThicknessStrip(rci, last, first, false);
        gl.glTexCoord2d(0, 0);
        return;
    }
    gl.glBegin(GL_LINES);
    for (const TPoint3D& p : FVirtualPoints) {
        gl.glVertex3d(p.x, p.y, p.z);
        gl.glVertex3d(p.x, p.y, FThickness);
    }
    gl.glEnd();
    for (int k = 1; k < FStacks; ++k) {
        gl.glPushMatrix();
        gl.glTranslatef(0, 0, float(k * FThickness / FStacks));
        RenderNodes(rci, aNodes, {0, 0, 1}, false, false);
        gl.glPopMatrix();
    }
}

void TLWPolyline_::BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates)
{
    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    // The dashes leave out the thickness.
    if (RenderDashes(rci, ParentDrawStates, false)) {
        gl.glPopMatrix();
        return;
    }
    gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
    const bool filling = GetPolygonMode() != GL_LINE;
    const bool top = filling && (FMvxFlag & cLWFillTop) != 0;
    const bool bottom = filling && (FMvxFlag & cLWFillBottom) != 0;
    const bool walls = filling && (FMvxFlag & cLWFillWalls) != 0;
    const int n = FVirtualPoints.Count();
    if (n > 0) {
        TGLPolyLineNodes nodes(this);
        for (const TPoint3D& p : FVirtualPoints)
            nodes.AddNode(p.x, p.y, 0);
        const TPoint3D first = FVirtualPoints.First(), last = FVirtualPoints.Last();
        const bool endsMeet = Point3DSameWithin(first, last, cPointTolerance);
        if (IsClosed() && !endsMeet)
            nodes.AddNode(first.x, first.y, 0);
        const bool capped = (IsClosed() || endsMeet) && n > 2;
        const TPoint3D up{0, 0, 1}, down{0, 0, -1};
        if (FThickness != 0) {
            DrawWalls(rci, walls, nodes);
            if (capped) {
                auto cap = [&](bool aFilled) {
                    if (aFilled) {
                        RenderNodes(rci, nodes, down, true, true);
                        RenderNodes(rci, nodes, up, true, false);
                    } else {
                        RenderNodes(rci, nodes, up, false, false);
                    }
                    gl.glFlush();
                };
                cap(bottom);
                gl.glPushMatrix();
                gl.glTranslated(0, 0, FThickness);
                cap(top);
                gl.glPopMatrix();
            }
        } else if (capped) {
            if (top || bottom) {
                RenderNodes(rci, nodes, up, true, false);
                RenderNodes(rci, nodes, down, true, true);
            } else {
                RenderNodes(rci, nodes, down, false, false);
            }
        } else {
            RenderNodes(rci, nodes, up, false, false);
        }
    }
    gl.glPopMatrix();
}

void TLWPolyline_::RebuildExtents()
{
    const Matrix& m = GetOCS_WCS();
    for (const TPoint3D& p : FVirtualPoints) {
        WidenExtents(Point3DTransform(p, m));
        if (FThickness != 0)
            WidenExtents(Point3DTransform(p.IncZ(FThickness), m));
    }
    SetEntityOption(eoExtentsDirty, false);
}

void TLWPolyline_::Move_(const TPoint3D& Relativ_dPoint)
{
    const TPoint3D d = Relativ_dPoint.FromWcsToOcs(FExtrusion);
    for (int i = 0; i < FVertexList.Count(); ++i) {
        TMvxVertex& v = FVertexList.Items(i);
        v.FP = v.FP.Add(d.x, d.y, 0);
    }
    SetFlag38(FFlag38 + d.z);
    NotifyChange(this);
}

// ---- screen tests and snaps

void TLWPolyline_::ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    QPoint r1, r2;
    FangSquare(P_, FCI, r1, r2);
    if (!IsTouchRect3D(FCI, r1, r2))
        return;
    AddAsCandidate(FCI, Fangresult);
    if (FVertexList.Count() < 2 || FCI.ExcludeEntity == this)
        return;
    detail::TSnapOffer offer(*this, P_, FCI, Fangresult);
    detail::OfferVertexSnaps(*this, FVertexList, IsClosed(), FThickness, offer);
}

bool TLWPolyline_::IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                                 const QPoint& RectP2)
{
    if (FVirtualPoints.Count() < 2 || !FangContext.map_fn)
        return false;
    const Matrix m = detail::ScreenMatrix(*this, FangContext);
    const std::vector<QPoint> base = detail::ProjectAll(FVirtualPoints.ToPointList(), FangContext, m);
    const bool thick = FThickness != 0;
    const std::vector<QPoint> top =
        thick ? detail::ProjectAll(detail::Raised(FVirtualPoints.ToPointList(), {0, 0, FThickness}),
                                   FangContext, m)
              : std::vector<QPoint>();
    auto edge = [&](std::size_t i, std::size_t j) {
        return TCADEntityUtils::IsTouchRect_Line(base[i], base[j], RectP1, RectP2) ||
               (thick && (TCADEntityUtils::IsTouchRect_Line(top[i], top[j], RectP1, RectP2) ||
                          TCADEntityUtils::IsTouchRect_Line(base[i], top[i], RectP1, RectP2)));
    };
    for (std::size_t i = 0; i + 1 < base.size(); ++i)
        if (edge(i, i + 1))
            return true;
    return IsClosed() && edge(base.size() - 1, 0);
}

bool TLWPolyline_::IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                                  const QPoint& RectP2)
{
    return detail::OutlineInsideRect(*this, FVirtualPoints.ToPointList(), FangContext, RectP1, RectP2);
}

bool TLWPolyline_::Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext)
{
    return detail::OutlinePointInside(*this, FVirtualPoints.ToPointList(), FThickness, IsClosed(), aPoint,
                                      FangContext);
}

bool TLWPolyline_::IsIntersection(const QPoint& P, int inx, const TFangContextInfo& FCI,
                                  TFangResult& Fangresult)
{
    return OfferIntersections(
        P, inx, FCI, Fangresult, [this](const TCAD_Entity& other, TPoint3DList& points) {
            const auto* partner = dynamic_cast<const TLWPolyline_*>(&other);
            return partner != nullptr && IntersectLWPolylineLWPolyline(*partner, *this, points);
        });
}

void TLWPolyline_::SplitByLineType(TLTypeSplitter& aSplitter)
{
    if (FVirtualPoints.Count() < 2)
        return;
    const Matrix& m = GetOCS_WCS();
    TPointList base, top;
    for (const TPoint3D& p : FVirtualPoints) {
        base.push_back(Point3DTransformProjective(p, m));
        top.push_back(Point3DTransformProjective(p.IncZ(FThickness), m));
    }
    aSplitter.Outline(base, true);
    if (FThickness == 0)
        return;
    // The edges rise from the ends of the pieces of the base outline only.
    const TPointList ends = aSplitter.PieceEnds();
    aSplitter.Outline(top, true);
    const TPoint3D rise = FExtrusion * FThickness;
    for (const TPoint3D& p : ends)
        aSplitter.Edge(p, p + rise);
}

void TLWPolyline_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    XMLWriteInt(FFlag70, aNode, QStringLiteral("FFlag70"));
    XMLWriteFloat(aNode, QStringLiteral("FFlag38"), FFlag38);
    XMLWriteFloat(aNode, QStringLiteral("FFlag43"), FFlag43);
    XMLWriteInt(FSegments, aNode, QStringLiteral("FSegments"));
    XMLWriteVertexList(FVertexList, aNode, QStringLiteral("VertexList"));
}

bool TLWPolyline_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    bool ok = true;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag70")))
        FFlag70 = XMLReadInt(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag38")))
        FFlag38 = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag43")))
        FFlag43 = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FSegments")))
        FSegments = XMLReadInt(c, 32);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("VertexList")))
        ok = XMLReadVertexList(FVertexList, c) && ok;
    // The elevation lives in the matrix.
    SetEntityOption(eoOCSWCSDirty, true);
    UpdateVirtualPoints();
    return ok;
}

// ---- factory

TLWPolyline_* TCAD_EntityList::AddLWPolyLine(std::uint8_t LW, double LTS, std::uint8_t Visibility_,
                                             const TPoint3D& Extr, double Thickness_,
                                             const TPointList2D& Points_, const std::vector<double>& Bulges_,
                                             std::int16_t Flag70_, double Flag38_, double Flag43_)
{
    TPointList points;
    for (const TPoint2D& p : Points_)
        points.push_back({p.x, p.y, 0});
    return AddNew<TLWPolyline_>([&](std::int16_t col, std::int32_t layer, std::int32_t ltype,
                                    const QString& handle) {
        return std::make_unique<TLWPolyline_>(LW, LTS, Visibility_ == 0, Extr, Thickness_, points, Bulges_,
                                              Flag38_, Flag43_, Flag70_, col, layer, ltype, this, 12, handle);
    });
}

} // namespace cad
