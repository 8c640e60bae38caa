// The lightweight circle and the disc.
#include "cad/entities/lw_circle.h"

#include "cad/document/cad_ltype.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/entity_intersections.h"
#include "cad/entities/entity_xml.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/point_utils.h"
#include "cad/geometry/xml_values.h"
#include "cad/gl/gl_functions.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace cad {

using detail::Raised;

namespace {

constexpr double cLwCircleTwoPi = 2 * std::numbers::pi;

TPointList ToWorld(const TPoint3DList& aPoints, const Matrix& m)
{
    TPointList result;
    result.reserve(std::size_t(aPoints.Count()));
    for (const TPoint3D& p : aPoints)
        result.push_back(Point3DTransformProjective(p, m));
    return result;
}

} // namespace

// ---- lightweight circle

TLWCircle_::TLWCircle_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                       double Angle_, const TPoint3D& P1_, double Radius_, std::int16_t ColIndex,
                       std::int32_t LayerID, std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_,
                       std::uint8_t EntityKind_, const QString& Entityhandle)
    : TQuadricPoint_(LW, LTS, Visi, Extr, Thickness_, Angle_, P1_, ColIndex, LayerID, LinetypeID,
                     ParentEntityList_, EntityKind_, Entityhandle),
      FRadius(Radius_)
{
    FStacks = 1;
    TLWCircle_::RebuildVirtualPoints();
}

void TLWCircle_::SetRadius(double Value)
{
    if (Value == FRadius)
        return;
    FRadius = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TLWCircle_::SetSegments(std::uint8_t Value)
{
    Value = std::max<std::uint8_t>(Value, 3);
    if (Value == FSegments)
        return;
    FSegments = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TLWCircle_::SetLoops(std::int32_t Value)
{
    Value = std::max(Value, 1);
    if (Value == FLoops)
        return;
    FLoops = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TLWCircle_::RebuildVirtualPoints()
{
    FVirtualPoints.Clear();
    FVirtualPoints.AddList(TPointUtils::GetCirclePoints(FRadius, FSegments));
}

void TLWCircle_::NotifyChange(TGLNotifyAble* Sender)
{
    RebuildVirtualPoints();
    TQuadricPoint_::NotifyChange(Sender);
}

GLenum TLWCircle_::GetPolygonMode() const
{
    return (FMvxFlag & cMvxFlagFilled) != 0 ? TQuadricPoint_::GetPolygonMode() : GL_LINE;
}

void TLWCircle_::RebuildOCS_WCS()
{
    TQuadricPoint_::RebuildOCS_WCS();
    *FOCS_WCS = TMatrixUtils::RotateMatrix(FAngle * cDegToRad, cZAxis).MatrixMultiply(*FOCS_WCS);
}

void TLWCircle_::Assign(const TGLKRVSceneObject& Source)
{
    if (const auto* s = dynamic_cast<const TLWCircle_*>(&Source); s != nullptr && s != this) {
        SetRadius(s->FRadius);
        SetSegments(s->FSegments);
        SetLoops(s->FLoops);
    }
    TQuadricPoint_::Assign(Source);
    NotifyChange(this);
}

void TLWCircle_::BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates)
{
    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    if (!RenderDashes(rci, ParentDrawStates, FThickness != 0)) {
        gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
        DrawBody(rci);
    }
    gl.glPopMatrix();
}

void TLWCircle_::DrawBody(TRenderContextInfo& rci)
{
    GLFunctions& gl = rci.gl();
    const double R = FRadius, Ri = HoleRadius(), T = FThickness;
    const int S = FStacks, N = FSegments, L = FLoops;
    const TPointList V = FVirtualPoints.ToPointList();
    const TPointList H = HolePoints() != nullptr ? HolePoints()->ToPointList() : TPointList();
    const bool hole = HolePoints() != nullptr;
    const bool filled = (FMvxFlag & cMvxFlagFilled) != 0;
    const bool material = !FPrivateBrush.isEmpty();

    if (T == 0 && !filled) {
        detail::DrawStrip(gl, V);
        if (hole)
            detail::DrawStrip(gl, H);
        return;
    }
    TGLQuadricParams q;
    if (T == 0) {
        // Both faces of the disk show.
        SetupQuadric(q, material);
        SetNormalOrientation(q);
        gl.gluDisk(q, Ri, R, N, L);
        SetInvertedOrientation(q);
        gl.gluDisk(q, Ri, R, N, L);
        return;
    }
    if (!filled) {
        // The outlines at every level, outer ones first, then the vertical edges.
        for (const TPointList* outline : {&V, &H}) {
            if (outline == &H && !hole)
                continue;
            for (int k = 0; k <= S; ++k)
                detail::DrawStrip(gl, Raised(*outline, {0, 0, double(k) / S * T}));
        }
        gl.glBegin(GL_LINES);
        for (const TPointList* outline : {&V, &H})
            for (const TPoint3D& p : *outline) {
                gl.glVertex3d(p.x, p.y, 0);
                gl.glVertex3d(p.x, p.y, T);
            }
        gl.glEnd();
        return;
    }
    // The bottom cap faces against the extrusion, the top cap along it; swapped when hanging.
    auto caps = [&] {
        if (T > 0)
            SetInvertedOrientation(q);
        else
            SetNormalOrientation(q);
        gl.gluDisk(q, Ri, R, N, L);
        gl.glPushMatrix();
        gl.glTranslated(0, 0, T);
        if (T > 0)
            SetNormalOrientation(q);
        else
            SetInvertedOrientation(q);
        gl.gluDisk(q, Ri, R, N, L);
        gl.glPopMatrix();
    };
    SetupQuadric(q, false);
    if (!material) {
        auto wall = [&](double radius) {
            if (T > 0) {
                gl.gluCylinder(q, radius, radius, T, N, S);
            } else {
                gl.glPushMatrix();
                gl.glTranslated(0, 0, T);
                gl.gluCylinder(q, radius, radius, -T, N, S);
                gl.glPopMatrix();
            }
        };
        SetNormalOrientation(q);
        wall(R);
        if (hole) {
            SetInvertedOrientation(q);
            wall(Ri);
        }
        caps();
        return;
    }
    // A texture wraps the walls: quads, one row per level.
    const double level = T / S;
    auto quads = [&](const TPointList& outline, double radius) {
        const double dt = radius != 0 ? std::fabs(level) / (cLwCircleTwoPi * radius) : 0;
        gl.glPushMatrix();
        for (int k = 0; k < S; ++k) {
            for (std::size_t i = 0; i + 1 < outline.size(); ++i)
                detail::DrawSideQuad(gl, outline[i], outline[i + 1], outline[i] + TPoint3D{0, 0, level},
                                     outline[i + 1] + TPoint3D{0, 0, level}, T < 0,
                                     {double(i) / N, 1.0 / N, k * dt, dt}, true);
            gl.glTranslated(0, 0, level);
        }
        gl.glPopMatrix();
    };
    quads(V, R);
    if (hole)
        quads(H, Ri);
    // The caps' slices start at +Y: turned back to +X like the outline.
    gl.glPushMatrix();
    gl.glRotatef(-90, 0, 0, 1);
    caps();
    gl.glPopMatrix();
}

void TLWCircle_::RebuildExtents()
{
    const Matrix& m = GetOCS_WCS();
    for (const TPoint3D& p : FVirtualPoints) {
        WidenExtents(Point3DTransform(p, m));
        if (FThickness != 0)
            WidenExtents(Point3DTransform(p + TPoint3D{0, 0, FThickness}, m));
    }
    SetEntityOption(eoExtentsDirty, false);
}

// ---- selection and snapping (the disc's hole is ignored)

detail::TOutlineBody TLWCircle_::OutlineBody(const TFangContextInfo& FCI)
{
    const TPointList base = FVirtualPoints.ToPointList();
    const TPointList top = FThickness != 0 ? Raised(base, {0, 0, FThickness}) : TPointList();
    const Matrix m = MatrixCombine(&GetOCS_WCS(), FCI.OCS).value();
    return detail::TOutlineBody(base, FThickness != 0 ? &top : nullptr, false, FCI, m);
}

bool TLWCircle_::IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                               const QPoint& RectP2)
{
    return FangContext.map_fn && OutlineBody(FangContext).TouchRect(RectP1, RectP2);
}

bool TLWCircle_::IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                                const QPoint& RectP2)
{
    return FangContext.map_fn && OutlineBody(FangContext).InsideRect(RectP1, RectP2);
}

bool TLWCircle_::Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext)
{
    return FangContext.map_fn && OutlineBody(FangContext).PointInside(aPoint, true);
}

void TLWCircle_::ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    if (!FCI.map_fn || FCI.ExcludeEntity == this)
        return;
    QPoint r1, r2;
    FangSquare(P_, FCI, r1, r2);
    if (!IsTouchRect3D(FCI, r1, r2) && !Is_Point_Inside_Object3D(P_, FCI))
        return;
    Fangresult.EntityList.push_back(this);
    detail::TSnapOffer offer(*this, P_, FCI, Fangresult);
    detail::OfferCircleSnaps(*this, offer, FRadius, FRadius, FThickness, FAngle);
}

bool TLWCircle_::IsIntersection(const QPoint& P, int inx, const TFangContextInfo& FCI,
                                TFangResult& Fangresult)
{
    return OfferIntersections(P, inx, FCI, Fangresult,
                              [this](const TCAD_Entity& other, TPoint3DList& points) {
                                  return IntersectLWCircleWith(*this, other, points);
                              });
}

void TLWCircle_::SplitByLineType(TLTypeSplitter& aSplitter)
{
    const Matrix& m = GetOCS_WCS();
    aSplitter.Outline(ToWorld(FVirtualPoints, m), false);
    if (const TPoint3DList* hole = HolePoints())
        aSplitter.Outline(ToWorld(*hole, m), false);
}

void TLWCircle_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    TQuadricPoint_::SaveKindValuesToXML(aNode);
    XMLWriteFloat(aNode, QStringLiteral("FRadius"), FRadius);
    XMLWriteInt(FSegments, aNode, QStringLiteral("FSegments"));
    XMLWriteInt(FLoops, aNode, QStringLiteral("FLoops"));
}

bool TLWCircle_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    bool ok = TQuadricPoint_::LoadKindValuesFromXML(aNode);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FRadius")))
        FRadius = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FSegments")))
        ok = XMLReadIntInRange(c, 3, 255, FSegments) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FLoops")))
        ok = XMLReadIntInRange(c, 1, std::numeric_limits<std::int32_t>::max(), FLoops) && ok;
    RebuildVirtualPoints();
    return ok;
}

// ---- disc

TDisc_::TDisc_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
               const TPoint3D& P1_, double Radius_, double InnerRadius_, std::int16_t ColIndex,
               std::int32_t LayerID, std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_,
               std::uint8_t EntityKind_, const QString& Entityhandle)
    : TLWCircle_(LW, LTS, Visi, Extr, Thickness_, Angle_, P1_, Radius_, ColIndex, LayerID, LinetypeID,
                 ParentEntityList_, EntityKind_, Entityhandle),
      FInnerRadius(InnerRadius_)
{
    TDisc_::RebuildVirtualPoints();
}

void TDisc_::RebuildVirtualPoints()
{
    TLWCircle_::RebuildVirtualPoints();
    FInnerPoints.Clear();
    FInnerPoints.AddList(TPointUtils::GetCirclePoints(FInnerRadius, FSegments));
}

void TDisc_::Assign(const TGLKRVSceneObject& Source)
{
    if (const auto* s = dynamic_cast<const TDisc_*>(&Source); s != nullptr && s != this)
        FInnerRadius = s->FInnerRadius;
    TLWCircle_::Assign(Source);
    NotifyChange(this);
}

bool TDisc_::IsIntersection(const QPoint&, int, const TFangContextInfo&, TFangResult&)
{
    return false;
}

void TDisc_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    TLWCircle_::SaveKindValuesToXML(aNode);
    XMLWriteFloat(aNode, QStringLiteral("FInnerRadius"), FInnerRadius);
}

bool TDisc_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    const bool ok = TLWCircle_::LoadKindValuesFromXML(aNode);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FInnerRadius")))
        FInnerRadius = XMLReadFloat(c, 0);
    RebuildVirtualPoints();
    return ok;
}

// ---- factories

TLWCircle_* TCAD_EntityList::AddLWCircle(const TPoint3D& Extrusion_, const TPoint3D& P1_, double Radius_)
{
    return AddNew<TLWCircle_>(
        [&](std::int16_t col, std::int32_t layer, std::int32_t ltype, const QString& handle) {
            return std::make_unique<TLWCircle_>(1, 1, true, Extrusion_, 0, 0, P1_, Radius_, col, layer, ltype,
                                                this, 38, handle);
        });
}

TDisc_* TCAD_EntityList::AddDisc(const TPoint3D& Extrusion_, const TPoint3D& P1_, double Radius_,
                                 double InnerRadius_)
{
    return AddNew<TDisc_>(
        [&](std::int16_t col, std::int32_t layer, std::int32_t ltype, const QString& handle) {
            return std::make_unique<TDisc_>(1, 1, true, Extrusion_, 0, 0, P1_, Radius_, InnerRadius_, col,
                                            layer, ltype, this, 39, handle);
        });
}

} // namespace cad
