// The plane: its texture ranges, the quad or the grid of tiles, extents, screen tests, snaps and
// storage.
#include "cad/entities/plane.h"

#include "cad/entities/cad_entity_list.h"
#include "cad/entities/entity_xml.h"
#include "cad/entities/round_outline.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/xml_values.h"
#include "cad/gl/gl_functions.h"
#include "cad/gl/gl_state_cache.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cad {

TPlane_::TPlane_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                 double Angle_, const TPoint3D& P1_, std::int16_t ColIndex, std::int32_t LayerID,
                 std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                 const QString& Entityhandle)
    : TPoint_(LW, LTS, Visi, Extr, Thickness_, Angle_, P1_, ColIndex, LayerID, LinetypeID, ParentEntityList_,
              EntityKind_, Entityhandle)
{}

// For values that only change the texture or tiling, not the extents: an equal value does nothing,
// and a new one marks the structure changed instead of raising a change of shape.
void TPlane_::SetVisual(float& aField, float aValue)
{
    if (aField == aValue)
        return;
    aField = aValue;
    StructureChanged();
}

// The size is geometry: it moves the extents, so it notifies as a change of shape.
void TPlane_::SetWidth(float Value)
{
    if (FWidth == Value)
        return;
    FWidth = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TPlane_::SetHeight(float Value)
{
    if (FHeight == Value)
        return;
    FHeight = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TPlane_::SetXOffset(float Value)
{
    SetVisual(FXOffset, Value);
}

void TPlane_::SetYOffset(float Value)
{
    SetVisual(FYOffset, Value);
}

// Only values above 1 are cut down; negative values pass through.
void TPlane_::SetXScope(float Value)
{
    SetVisual(FXScope, std::min(Value, 1.0f));
}

void TPlane_::SetYScope(float Value)
{
    SetVisual(FYScope, std::min(Value, 1.0f));
}

// A request for 0 tiles becomes 1.
void TPlane_::SetXTiles(std::uint32_t Value)
{
    Value = std::max<std::uint32_t>(Value, 1);
    if (FXTiles == Value)
        return;
    FXTiles = Value;
    StructureChanged();
}

void TPlane_::SetYTiles(std::uint32_t Value)
{
    Value = std::max<std::uint32_t>(Value, 1);
    if (FYTiles == Value)
        return;
    FYTiles = Value;
    StructureChanged();
}

void TPlane_::SetStyle(TPlaneStyles Value)
{
    if (FStyle == Value)
        return;
    FStyle = Value;
    StructureChanged();
}

// For example, width 4 and height 2 give (-2,-1), (2,-1), (2,1) and (-2,1).
TPointList TPlane_::Corners() const
{
    const double hw = FWidth / 2.0, hh = FHeight / 2.0;
    return {{-hw, -hh, 0}, {hw, -hh, 0}, {hw, hh, 0}, {-hw, hh, 0}};
}

void TPlane_::BuildList(TRenderContextInfo& rci, TParentDrawStates /*ParentDrawStates*/)
{
    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
    const float hw = FWidth / 2, hh = FHeight / 2;
    // Loaded or assigned values are never below one tile.
    const std::uint32_t xTiles = std::max<std::uint32_t>(FXTiles, 1),
                        yTiles = std::max<std::uint32_t>(FYTiles, 1);
    // Without tiling, s runs 0 to XScope and t runs 0 to YScope. With tiling, for example 4 tiles,
    // XScope 0.25 and XOffset 0.1, s runs 0.1 to 1.1.
    float s0 = 0, s1 = FXScope, t0 = 0, t1 = FYScope;
    if (FStyle & psTileTexture) {
        s0 = FXOffset;
        s1 = float(xTiles) * FXScope + FXOffset;
        t0 = FYOffset;
        t1 = float(yTiles) * FYScope + FYOffset;
    }
    // Depth writes are switched off only around this draw and set back to on afterwards.
    if (FNoZWrite)
        rci.GLStates->SetDepthMask(false);
    gl.glNormal3f(0, 0, 1);
    // One quad with the full texture range, wound counter-clockwise from the top-right corner.
    if (FStyle & psSingleQuad) {
        gl.glBegin(GL_QUADS);
        gl.glTexCoord2f(s1, t1);
        gl.glVertex3f(hw, hh, 0);
        gl.glTexCoord2f(s0, t1);
        gl.glVertex3f(-hw, hh, 0);
        gl.glTexCoord2f(s0, t0);
        gl.glVertex3f(-hw, -hh, 0);
        gl.glTexCoord2f(s1, t0);
        gl.glVertex3f(hw, -hh, 0);
        gl.glEnd();
    } else {
        // The grid's t counts from 0: only s takes the offset.
        const float ds = (s1 - s0) / float(xTiles), dt = (t1 - t0) / float(yTiles);
        const float tw = FWidth / float(xTiles), th = FHeight / float(yTiles);
        for (std::uint32_t y = 0; y < yTiles; ++y) {
            // One strip per tile row: for each of the xTiles + 1 columns, the upper vertex comes
            // before the lower. For example, 2 tiles across give 6 vertices.
            gl.glBegin(GL_TRIANGLE_STRIP);
            for (std::uint32_t x = 0; x <= xTiles; ++x) {
                gl.glTexCoord2f(s0 + float(x) * ds, float(y + 1) * dt);
                gl.glVertex3f(float(x) * tw - hw, float(y + 1) * th - hh, 0);
                gl.glTexCoord2f(s0 + float(x) * ds, float(y) * dt);
                gl.glVertex3f(float(x) * tw - hw, float(y) * th - hh, 0);
            }
            gl.glEnd();
        }
    }
    if (FNoZWrite)
        rci.GLStates->SetDepthMask(true);
    gl.glPopMatrix();
}

// The extents are widened by the four corners taken to world coordinates.
void TPlane_::RebuildExtents()
{
    const Matrix& m = GetOCS_WCS();
    for (const TPoint3D& c : Corners())
        WidenExtents(Point3DTransform(c, m));
    SetEntityOption(eoExtentsDirty, false);
}

// The GL matrices are read as they stand and multiplied by hand, column-major: model-view, then
// projection, then division by w. Device x = 0 on an 800-pixel viewport gives 400, and device y =
// 1 gives row 0 at the top.
QRect TPlane_::ScreenRect(TRenderContextInfo& rci)
{
    if (rci.buffer == nullptr || rci.GL == nullptr)
        return {};
    // The frame's model-view (the view's rotation included) and projection, column-major.
    std::array<GLdouble, 16> mv{}, pr{};
    rci.gl().glGetDoublev(GL_MODELVIEW_MATRIX, mv.data());
    rci.gl().glGetDoublev(GL_PROJECTION_MATRIX, pr.data());
    const int w = rci.viewPortWidth, h = rci.viewPortHeight;
    const Matrix& m = GetOCS_WCS();
    int left = 0, top = 0, right = 0, bottom = 0;
    bool first = true;
    for (const TPoint3D& c : Corners()) {
        const TPoint3D p = Point3DTransform(c, m);
        double e[4], q[4];
        for (int i = 0; i < 4; ++i)
            e[i] = mv[i] * p.x + mv[4 + i] * p.y + mv[8 + i] * p.z + mv[12 + i];
        for (int i = 0; i < 4; ++i)
            q[i] = pr[i] * e[0] + pr[4 + i] * e[1] + pr[8 + i] * e[2] + pr[12 + i] * e[3];
        // A corner with w = 0 cannot be projected, so the whole rectangle is empty.
        if (q[3] == 0)
            return {};
        const int x = int(std::lround((q[0] / q[3] + 1) / 2 * w));
        const int row = h - int(std::lround((q[1] / q[3] + 1) / 2 * h));
        if (first) {
            left = right = x;
            top = bottom = row;
            first = false;
        } else {
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    // The rectangle spans from the smallest to the largest column and row reached by any corner.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void TPlane_::Assign(const TGLKRVSceneObject& Source)
{
    // Only a plane source copies the plane values; no notification follows here.
    TPoint_::Assign(Source);
    const auto* p = dynamic_cast<const TPlane_*>(&Source);
    if (p == nullptr)
        return;
    FXOffset = p->FXOffset;
    FYOffset = p->FYOffset;
    FXScope = p->FXScope;
    FYScope = p->FYScope;
    FWidth = p->FWidth;
    FHeight = p->FHeight;
    FXTiles = p->FXTiles;
    FYTiles = p->FYTiles;
    FStyle = p->FStyle;
    FNoZWrite = p->FNoZWrite;
}

// Without a screen mapping this is false. The true argument closes the corner loop, so the side
// from corner 3 back to corner 0 is tested too.
bool TPlane_::IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    // Some side of the closed corner loop touches the rectangle.
    return FangContext.map_fn && detail::TOutlineBody(Corners(), nullptr, true, FangContext,
                                                      detail::ScreenMatrix(*this, FangContext))
                                     .TouchRect(RectP1, RectP2);
}

bool TPlane_::IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    return FangContext.map_fn && detail::OutlineInsideRect(*this, Corners(), FangContext, RectP1, RectP2);
}

// Snapping is offered only when the square around the cursor touches the outline or the cursor
// lies inside the plane. Corners and side middles are offered starting at corner 3 (-w/2, h/2).
void TPlane_::ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    if (!FCI.map_fn)
        return;
    QPoint r1, r2;
    FangSquare(P_, FCI, r1, r2);
    if (!IsTouchRect3D(FCI, r1, r2) && !Is_Point_Inside_Object3D(P_, FCI))
        return;
    AddAsCandidate(FCI, Fangresult);
    detail::TSnapOffer offer(*this, P_, FCI, Fangresult);
    const TPointList c = Corners();
    if (IsSnapModeOn(osEndPoint))
        for (const TPoint3D& p : {c[3], c[0], c[1], c[2]})
            offer(p, osEndPoint);
    if (IsSnapModeOn(osMidPoint))
        for (int i : {3, 0, 1, 2})
            offer(c[i].Middle(c[(i + 1) % 4]), osMidPoint);
}

void TPlane_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    TPoint_::SaveKindValuesToXML(aNode);
    XMLWriteFloat(aNode, QStringLiteral("FXOffset"), FXOffset);
    XMLWriteFloat(aNode, QStringLiteral("FYOffset"), FYOffset);
    XMLWriteFloat(aNode, QStringLiteral("FXScope"), FXScope);
    XMLWriteFloat(aNode, QStringLiteral("FYScope"), FYScope);
    XMLWriteFloat(aNode, QStringLiteral("FWidth"), FWidth);
    XMLWriteFloat(aNode, QStringLiteral("FHeight"), FHeight);
    XMLWriteInt(int(FXTiles), aNode, QStringLiteral("FXTiles"));
    XMLWriteInt(int(FYTiles), aNode, QStringLiteral("FYTiles"));
    XMLWriteInt(FStyle, aNode, QStringLiteral("FStyle"));
    XMLWriteBool(FNoZWrite, aNode, QStringLiteral("FNoZWrite"));
}

// Each float child is read with its current value as the fallback, and the scopes are then capped
// at 1 as the setters do.
bool TPlane_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    bool ok = TPoint_::LoadKindValuesFromXML(aNode);
    for (auto [name, field] : {std::pair{"FXOffset", &FXOffset},
                               {"FYOffset", &FYOffset},
                               {"FXScope", &FXScope},
                               {"FYScope", &FYScope},
                               {"FWidth", &FWidth},
                               {"FHeight", &FHeight}})
        if (const TXMLNode* c = XMLNamedChild(aNode, QLatin1String(name)))
            *field = float(XMLReadFloat(c, *field));
    FXScope = std::min(FXScope, 1.0f);
    FYScope = std::min(FYScope, 1.0f);
    // Zero tiles would leave the grid without a tile: refused like any value out of range.
    for (auto [name, field] : {std::pair{"FXTiles", &FXTiles}, {"FYTiles", &FYTiles}})
        if (const TXMLNode* c = XMLNamedChild(aNode, QLatin1String(name)))
            ok = XMLReadIntInRange(c, 1, 1000000, *field) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FStyle")))
        ok = XMLReadIntInRange(c, 0, psSingleQuad | psTileTexture, FStyle) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FNoZWrite")))
        FNoZWrite = XMLReadBool(c, FNoZWrite);
    return ok;
}

TPlane_* TCAD_EntityList::AddPlane(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                                   const TPoint3D& Extrusion_, double Thickness_, double Angle_,
                                   const TPoint3D& P1_)
{
    return AddNew<TPlane_>(
        [&](std::int16_t col, std::int32_t layer, std::int32_t ltype, const QString& handle) {
            // A Visibility_ of 0 means visible; the kind number is 34.
            return std::make_unique<TPlane_>(LW, LineTypeScale_, Visibility_ == 0, Extrusion_, Thickness_,
                                             Angle_, P1_, col, layer, ltype, this, 34, handle);
        });
}

} // namespace cad
