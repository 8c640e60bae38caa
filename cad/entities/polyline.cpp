// The full polyline.
#include "cad/entities/polyline.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_ltype.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/entity_intersections.h"
#include "cad/entities/entity_xml.h"
#include "cad/entities/round_outline.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/tolerance.h"
#include "cad/geometry/xml_values.h"
#include "cad/gl/gl_functions.h"

namespace cad {

namespace {
void PolylineVertex(GLFunctions& gl, const TPoint3D& p)
{
    gl.glVertex3d(p.x, p.y, p.z);
}
} // namespace

TPolyline_::TPolyline_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, const TPoint3D& P1_,
                       double Thickness_, const TVertexList* VertexList_, double StartWidth_,
                       double EndWidth_, std::uint8_t Flag70_, std::int16_t ColIndex, std::int32_t LayerID,
                       std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                       const QString& Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, Thickness_, ParentEntityList_,
                  EntityKind_, Entityhandle),
      FP1(P1_), FFlag70(Flag70_), FStartWidth(StartWidth_), FEndWidth(EndWidth_)
{
    FVertexList.Assign(VertexList_);
    UpdateVirtualPoints();
}

void TPolyline_::SetFlag70(std::int32_t Value)
{
    if (Value == FFlag70)
        return;
    FFlag70 = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TPolyline_::SetStartWidth(double Value)
{
    if (Value == FStartWidth)
        return;
    FStartWidth = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TPolyline_::SetEndWidth(double Value)
{
    if (Value == FEndWidth)
        return;
    FEndWidth = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TPolyline_::SetP1(const TPoint3D& Value)
{
    SetPointField(FP1, Value);
}

void TPolyline_::AddPoint(const TPoint3D& P)
{
    FVertexList.NewItem().FP = P;
    NotifyChange(nullptr);
}

void TPolyline_::UpdateVirtualPoints()
{
    FVirtualPoints.Clear();
    Fsplfrm_pts.Clear();
    const int n = FVertexList.Count();
    if (n == 0)
        return;
    const bool fitted = (FFlag70 & (cPolylineCurveFit | cPolylineSplineFit)) != 0;
    for (int i = 0; i < n; ++i) {
        const TMvxVertex& v = FVertexList.Items(i);
        if (fitted && v.IsSplineFrameControlPoint()) {
            Fsplfrm_pts.Add(v.FP);
            // An open fitted polyline runs from its first to its last control vertex.
            if ((i == 0 || i == n - 1) && !IsClosed())
                FVirtualPoints.Add(v.FP);
        } else {
            FVirtualPoints.Add(v.FP);
        }
    }
}

void TPolyline_::NotifyChange(TGLNotifyAble* Sender)
{
    UpdateVirtualPoints();
    TCAD_Entity::NotifyChange(Sender);
}

void TPolyline_::Assign(const TGLKRVSceneObject& Source)
{
    if (const auto* s = dynamic_cast<const TPolyline_*>(&Source); s != nullptr && s != this) {
        FP1 = s->FP1;
        FFlag70 = s->FFlag70;
        FStartWidth = s->FStartWidth;
        FEndWidth = s->FEndWidth;
        FVertexList.Assign(&s->FVertexList);
    }
    TCAD_Entity::Assign(Source);
    NotifyChange(nullptr);
}

void TPolyline_::BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates)
{
    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    if (!RenderDashes(rci, ParentDrawStates, FThickness != 0)) {
        gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
        const TCAD_Document* doc = Document();
        if ((FFlag70 & cPolylineSplineFit) != 0 && doc != nullptr && doc->Globals()->SPLFrame() == 1 &&
            Fsplfrm_pts.Count() > 0) {
            TPointList frame = Fsplfrm_pts.ToPointList();
            if (IsClosed())
                frame.push_back(frame.front());
            detail::DrawStrip(gl, frame);
        }
        // Every polyline shows its outline, a flat (2D) one too: it would otherwise be invisible
        // with a continuous line type.
        if (FVirtualPoints.Count() > 0) {
            TPointList strip = FVirtualPoints.ToPointList();
            if (IsClosed() && !strip.back().Equals(strip.front()))
                strip.push_back(strip.front());
            detail::DrawStrip(gl, strip);
            if (!IsZero(FThickness)) {
                gl.glPushMatrix();
                gl.glTranslated(0, 0, FThickness);
                detail::DrawStrip(gl, strip);
                gl.glPopMatrix();
                for (const TPoint3D& p : FVirtualPoints) {
                    gl.glBegin(GL_LINE_STRIP);
                    PolylineVertex(gl, p);
                    PolylineVertex(gl, p.IncZ(FThickness));
                    gl.glEnd();
                }
            }
        }
    }
    gl.glPopMatrix();
}

void TPolyline_::WidenByVirtualPoints(double aThickness)
{
    const Matrix& m = GetOCS_WCS();
    for (const TPoint3D& p : FVirtualPoints) {
        WidenExtents(Point3DTransform(p, m));
        if (!IsZero(aThickness))
            WidenExtents(Point3DTransform(p.IncZ(aThickness), m));
    }
}

void TPolyline_::RebuildExtents()
{
    WidenByVirtualPoints(FThickness);
    SetEntityOption(eoExtentsDirty, false);
}

void TPolyline_::Move_(const TPoint3D& Relativ_dPoint)
{
    for (int i = 0; i < FVertexList.Count(); ++i) {
        TMvxVertex& v = FVertexList.Items(i);
        v.FP = (v.FP.FromOcsToWcs(FExtrusion) + Relativ_dPoint).FromWcsToOcs(FExtrusion);
    }
    NotifyChange(this);
}

void detail::OfferVertexSnaps(const TCAD_Entity& aEntity, const TVertexList& aVertices, bool aClosed,
                              double aThickness, TSnapOffer& aOffer)
{
    const int n = aVertices.Count();
    const TPoint3D T{0, 0, aThickness};
    const bool thick = aThickness != 0;
    if (aEntity.IsSnapModeOn(osEndPoint)) {
        for (int i = 0; i < n; ++i)
            aOffer(aVertices.Items(i).FP, osEndPoint);
        if (thick)
            for (int i = 0; i < n; ++i)
                aOffer(aVertices.Items(i).FP + T, osEndPoint);
    }
    if (aEntity.IsSnapModeOn(osMidPoint) && n > 0) {
        auto mid = [&](int a, int b) {
            if (aVertices.Items(a).FBulge != 0)
                return;
            const TPoint3D m = aVertices.Items(a).FP.Middle(aVertices.Items(b).FP);
            aOffer(m, osMidPoint);
            if (thick)
                aOffer(m + T, osMidPoint);
        };
        for (int i = 0; i + 1 < n; ++i)
            mid(i, i + 1);
        if (aClosed)
            mid(n - 1, 0);
    }
}

void TPolyline_::ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    if (FVertexList.Count() < 2)
        return;
    QPoint r1, r2;
    FangSquare(P_, FCI, r1, r2);
    if (!IsTouchRect3D(FCI, r1, r2))
        return;
    AddAsCandidate(FCI, Fangresult);
    detail::TSnapOffer offer(*this, P_, FCI, Fangresult);
    detail::OfferVertexSnaps(*this, FVertexList, IsClosed(), 0, offer);
}

bool TPolyline_::IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                               const QPoint& RectP2)
{
    if (FVirtualPoints.Count() < 2 || !FangContext.map_fn)
        return false;
    const Matrix m = detail::ScreenMatrix(*this, FangContext);
    const std::vector<QPoint> base = detail::ProjectAll(FVirtualPoints.ToPointList(), FangContext, m);
    const std::vector<QPoint> top =
        FThickness != 0 ? detail::ProjectAll(detail::Raised(FVirtualPoints.ToPointList(), {0, 0, FThickness}),
                                             FangContext, m)
                        : std::vector<QPoint>();
    for (std::size_t i = 0; i + 1 < base.size(); ++i) {
        if (TCADEntityUtils::IsTouchRect_Line(base[i], base[i + 1], RectP1, RectP2))
            return true;
        if (!top.empty() && TCADEntityUtils::IsTouchRect_Line(top[i], base[i], RectP1, RectP2))
            return true;
    }
    return IsClosed() && TCADEntityUtils::IsTouchRect_Line(base.back(), base.front(), RectP1, RectP2);
}

bool TPolyline_::IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                                const QPoint& RectP2)
{
    return detail::OutlineInsideRect(*this, FVirtualPoints.ToPointList(), FangContext, RectP1, RectP2);
}

bool TPolyline_::Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext)
{
    return detail::OutlinePointInside(*this, FVirtualPoints.ToPointList(), FThickness, IsClosed(), aPoint,
                                      FangContext);
}

bool TPolyline_::IsIntersection(const QPoint& P, int inx, const TFangContextInfo& FCI,
                                TFangResult& Fangresult)
{
    return OfferIntersections(
        P, inx, FCI, Fangresult, [this](const TCAD_Entity& other, TPoint3DList& points) {
            const auto* partner = dynamic_cast<const TPolyline_*>(&other);
            return partner != nullptr && IntersectPolylinePolyline(*partner, *this, points);
        });
}

void TPolyline_::SplitByLineType(TLTypeSplitter& aSplitter)
{
    const Matrix& m = GetOCS_WCS();
    TPointList points;
    for (const TPoint3D& p : GetPolyPoints())
        points.push_back(Point3DTransformProjective(p, m));
    if (IsClosed() && !points.empty())
        points.push_back(points.front());
    aSplitter.Outline(points, true);
}

void TPolyline_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    XMLWriteInt(FFlag70, aNode, QStringLiteral("FFlag70"));
    XMLWriteFloat(aNode, QStringLiteral("FStartWidth"), FStartWidth);
    XMLWriteFloat(aNode, QStringLiteral("FEndWidth"), FEndWidth);
    XMLWritePoint3D(FP1, aNode, QStringLiteral("FP1"));
    XMLWriteVertexList(FVertexList, aNode, QStringLiteral("VertexList"));
}

bool TPolyline_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    bool ok = true;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag70")))
        FFlag70 = XMLReadInt(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FStartWidth")))
        FStartWidth = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FEndWidth")))
        FEndWidth = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FP1")))
        FP1 = XMLReadPoint3D(c);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("VertexList")))
        ok = XMLReadVertexList(FVertexList, c) && ok;
    UpdateVirtualPoints();
    return ok;
}

// ---- factories

TPolyline_* TCAD_EntityList::AddPolyLine(std::uint8_t LW, double LTS, std::uint8_t Visibility_,
                                         const TPoint3D& Extr, const TPoint3D& P1_, double Thickness_,
                                         const TVertexList* VertexList_, double StartWidth_, double EndWidth_,
                                         std::uint8_t Flag70_)
{
    return AddNew<TPolyline_>(
        [&](std::int16_t col, std::int32_t layer, std::int32_t ltype, const QString& handle) {
            return std::make_unique<TPolyline_>(LW, LTS, Visibility_ == 0, Extr, P1_, Thickness_, VertexList_,
                                                StartWidth_, EndWidth_, Flag70_, col, layer, ltype, this, 21,
                                                handle);
        });
}

TPolyline_* TCAD_EntityList::AddPolyLine(std::uint8_t LW, double LTS, std::uint8_t Visibility_,
                                         const TPoint3D& Extr, const TPoint3D& P1_, double Thickness_,
                                         const TPointList& Points_, double StartWidth_, double EndWidth_,
                                         std::uint8_t Flag70_)
{
    TVertexList vertices;
    for (const TPoint3D& p : Points_)
        vertices.NewItem().FP = p;
    return AddPolyLine(LW, LTS, Visibility_, Extr, P1_, Thickness_, &vertices, StartWidth_, EndWidth_,
                       Flag70_);
}

} // namespace cad
