// The circle with its cylinders, cones and tubes.
#include "cad/entities/circle.h"

#include "cad/document/cad_ltype.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/entity_intersections.h"
#include "cad/entities/entity_xml.h"
#include "cad/entities/round_outline.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/point_utils.h"
#include "cad/geometry/xml_values.h"
#include "cad/gl/gl_functions.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace cad {

using detail::DrawSideQuad;
using detail::Raised;
using detail::TSideQuadTexture;

namespace {

// One full turn in radians, used for the line-strip step and the texture scale.
constexpr double cTwoPi = 2 * std::numbers::pi;

// The points carried to the world by the matrix.
TPointList ToWorld(TPointList aPoints, const Matrix& m)
{
    // The list comes in by value, so the caller's points stay unchanged.
    for (TPoint3D& p : aPoints)
        p = Point3DTransformProjective(p, m);
    return aPoints;
}

} // namespace

TCircle_::TCircle_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                   double Angle_, const TPoint3D& P1_, double Radius_, std::int16_t ColIndex,
                   std::int32_t LayerID, std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_,
                   std::uint8_t EntityKind_, const QString& Entityhandle)
    : TQuadricPoint_(LW, LTS, Visi, Extr, Thickness_, Angle_, P1_, ColIndex, LayerID, LinetypeID,
                     ParentEntityList_, EntityKind_, Entityhandle),
      FRadius(Radius_), FTopRadius(Radius_)
{
    // The top radius starts equal to the radius, so a new thick circle is a cylinder, not a cone.
    TCircle_::RebuildVirtualPoints();
}

void TCircle_::SetRadius(double Value)
{
    // NotifyChange rebuilds the virtual points before the base notification runs, so the outline
    // follows the new radius.
    if (Value == FRadius)
        return;
    FRadius = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TCircle_::SetTopRadius(double Value)
{
    if (Value == FTopRadius)
        return;
    FTopRadius = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TCircle_::SetSegments(std::uint8_t Value)
{
    // The value is clamped before the comparison, so setting 0, 1 or 2 while FSegments is 3 counts
    // as no change.
    Value = std::max<std::uint8_t>(Value, 3);
    if (Value == FSegments)
        return;
    FSegments = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TCircle_::SetLoops(std::int32_t Value)
{
    // Zero and negative loop counts become 1.
    Value = std::max(Value, 1);
    if (Value == FLoops)
        return;
    FLoops = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TCircle_::RebuildVirtualPoints()
{
    // The temporaries of the intersection code (kind 0) have no outline.
    if (FEntityKind != 3)
        return;
    FVirtualPoints.Clear();
    // FSegments points round the origin of the entity's frame; the centre and extrusion come in
    // later through the OCS matrix.
    FVirtualPoints.AddList(TPointUtils::GetCirclePoints(FRadius, FSegments));
}

void TCircle_::NotifyChange(TGLNotifyAble* Sender)
{
    // When the rebuild leaves the list alone, as the circle's version does for kinds other than 3,
    // the points end up empty instead of stale.
    FVirtualPoints.Clear();
    RebuildVirtualPoints();
    TQuadricPoint_::NotifyChange(Sender);
}

GLenum TCircle_::GetPolygonMode() const
{
    return (FMvxFlag & cMvxFlagFilled) != 0 ? TQuadricPoint_::GetPolygonMode() : GL_LINE;
}

void TCircle_::Assign(const TGLKRVSceneObject& Source)
{
    // Self-assignment skips the copy. Each setter sends its own notification, and then the base
    // Assign runs before one final NotifyChange.
    if (const auto* s = dynamic_cast<const TCircle_*>(&Source); s != nullptr && s != this) {
        SetRadius(s->FRadius);
        SetTopRadius(s->FTopRadius);
        SetSegments(s->FSegments);
        SetLoops(s->FLoops);
    }
    TQuadricPoint_::Assign(Source);
    NotifyChange(this);
}

void TCircle_::Move_(const TPoint3D& Relativ_dPoint)
{
    // Fp1 is in object coordinates while the move vector is in world coordinates, so the centre
    // goes to the world, is shifted there, and is brought back.
    const TPoint3D centre = Fp1.FromOcsToWcs(FExtrusion) + Relativ_dPoint;
    Fp1 = centre.FromWcsToOcs(FExtrusion);
    NotifyChange(this);
}

// ---- drawing

void TCircle_::BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates)
{
    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    // A cone's dashes run round both of its circles; a cylinder's are stacked up its wall.
    if (!RenderDashes(rci, ParentDrawStates, FThickness != 0 && FTopRadius == FRadius)) {
        // Draws into the entity's frame so that DrawBody can work round the origin; the
        // surrounding push and pop restore the caller's matrix.
        gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
        DrawBody(rci);
    }
    gl.glPopMatrix();
}

// Everything round the origin of the entity's frame.
void TCircle_::DrawBody(TRenderContextInfo& rci)
{
    GLFunctions& gl = rci.gl();
    // r is the angle field, read here as the inner radius of a ring.
    const double t = FThickness, R = FRadius, Rt = FTopRadius, r = FAngle;
    const int S = FSegments;
    const bool filled = (FMvxFlag & cMvxFlagFilled) != 0;
    const bool ring = (FMvxFlag & cMvxFlagRing) != 0;
    const bool material = !FPrivateBrush.isEmpty();

    if (t == 0) {
        if (filled) {
            // Both faces of the disk show.
            TGLQuadricParams q;
            SetupQuadric(q, material);
            const double inner = ring ? r : 0;
            gl.glPushMatrix();
            SetNormalOrientation(q);
            gl.gluDisk(q, inner, R, S, FLoops);
            SetInvertedOrientation(q);
            gl.gluDisk(q, inner, R, S, FLoops);
            gl.glPopMatrix();
        } else {
            auto strip = [&](double radius) {
                gl.glBegin(GL_LINE_STRIP);
                for (double a = 0; a < cTwoPi; a += cTwoPi / S)
                    gl.glVertex3d(radius * std::cos(a), radius * std::sin(a), 0);
                // The explicit vertex at angle 0 closes the loop whatever the stepping ends on.
                gl.glVertex3d(radius, 0, 0);
                gl.glEnd();
            };
            strip(R);
            if (ring)
                strip(r);
        }
        return;
    }

    const int n = detail::QuadricStacks(t, R);
    const bool down = t < 0;
    const TPointList V = FVirtualPoints.ToPointList();
    // The top ring sits at z = t with the top radius and has as many points as the base ring, so
    // the two can be paired into quads.
    const TPointList Top = Raised(TPointUtils::GetCirclePoints(FTopRadius, S), {0, 0, t});
    // One texture unit spans the circumference and the same length of height.
    const double h = R != 0 ? std::fabs(t) / (R * cTwoPi) : 0;
    TGLQuadricParams q;
    SetupQuadric(q, false);
    // A wall from z = 0 to t; a hanging one is drawn upwards from its lower end.
    auto wall = [&](double base, double top) {
        if (!down) {
            // gluCylinder grows along +Z from z = 0. When hanging, it starts at z = t with the
            // radii swapped, so the base radius still lands at z = 0.
            gl.gluCylinder(q, base, top, t, S, n);
        } else {
            gl.glPushMatrix();
            gl.glTranslated(0, 0, t);
            gl.gluCylinder(q, top, base, -t, S, n);
            gl.glPopMatrix();
        }
    };
    auto quads = [&](const TPointList& B, const TPointList& T, const Matrix* turn) {
        // Stops at the shorter list. Slice i takes u from i/S over a width of 1/S, so with S = 32
        // slice 4 starts at u = 0.125.
        for (std::size_t i = 0; i + 1 < B.size() && i + 1 < T.size(); ++i) {
            // The turn applies to both rings of a slice.
            auto at = [&](const TPoint3D& p) { return turn != nullptr ? Point3DTransform(p, *turn) : p; };
            DrawSideQuad(gl, at(B[i]), at(B[i + 1]), at(T[i]), at(T[i + 1]), down,
                         {double(i) / S, 1.0 / S, 0, h}, true);
        }
    };
    // The bottom cap faces against the extrusion, the top cap along it; swapped when hanging.
    auto caps = [&](double inner, bool aTopAlways) {
        if (!down)
            SetInvertedOrientation(q);
        else
            SetNormalOrientation(q);
        // The bottom disk always uses the base radius, with a hole of radius inner.
        gl.gluDisk(q, inner, R, S, n);
        // A cone that runs to a tip (top radius 0) gets no top disk unless one is forced.
        if (Rt > 0 || aTopAlways) {
            gl.glPushMatrix();
            gl.glTranslated(0, 0, t);
            if (!down)
                SetNormalOrientation(q);
            else
                SetInvertedOrientation(q);
            gl.gluDisk(q, inner, Rt, S, n);
            gl.glPopMatrix();
        }
    };

    if (ring) {
        gl.glPushMatrix();
        // Without a material the GLU wall is used; with one, the quads carry their own texture
        // coordinates.
        if (!material) {
            wall(R, Rt);
        } else {
            // Turned a quarter so that the wall's seam meets the rings' first slice.
            const Matrix quarter = TMatrixUtils::RotateMatrix(std::numbers::pi / 2, cZAxis);
            quads(V, Top, &quarter);
        }
        // In ring mode the top cap is never forced, so it appears only when the top radius is
        // positive.
        caps(r, false);
        if (!material) {
            // The inner wall is drawn with its normals toward the axis, facing into the hole.
            SetInvertedOrientation(q);
            wall(r, r);
        } else if (r != 0) {
            const TPointList I = TPointUtils::GetCirclePoints(r, S);
            // The inner ring is not turned, unlike the outer wall.
            quads(I, Raised(I, {0, 0, t}), nullptr);
        }
        gl.glPopMatrix();
        return;
    }
    SetNormalOrientation(q);
    if (!material) {
        wall(R, Rt);
        // An unfilled thick circle is an open tube without caps.
        if (filled)
            caps(0, false);
    } else {
        quads(V, Top, nullptr);
        // The caps' slices start at +Y: turned back to +X like the wall.
        gl.glPushMatrix();
        gl.glRotatef(-90, 0, 0, 1);
        // With a material the caps are drawn whether or not the body is filled.
        caps(0, true);
        gl.glPopMatrix();
    }
}

void TCircle_::RebuildExtents()
{
    const Matrix& m = GetOCS_WCS();
    for (const auto& [x, y] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
        // These are the corners of the square round the base circle; for R = 2 they are (±2, ±2,
        // 0), carried into the world by the matrix.
        WidenExtents(Point3DTransform({x * FRadius, y * FRadius, 0}, m));
        if (FThickness != 0)
            WidenExtents(Point3DTransform({x * FTopRadius, y * FTopRadius, FThickness}, m));
    }
    SetEntityOption(eoExtentsDirty, false);
}

// ---- selection and snapping

TPointList TCircle_::TopOutline() const
{
    return Raised(TPointUtils::GetCirclePoints(FTopRadius, FSegments), {0, 0, FThickness});
}

detail::TOutlineBody TCircle_::OutlineBody(const TFangContextInfo& FCI)
{
    const TPointList top = FThickness != 0 ? TopOutline() : TPointList();
    // The entity's matrix is combined with the context's OCS, so the projection starts from object
    // coordinates.
    const Matrix m = MatrixCombine(&GetOCS_WCS(), FCI.OCS).value();
    return detail::TOutlineBody(FVirtualPoints.ToPointList(), FThickness != 0 ? &top : nullptr, IsClosed(),
                                FCI, m);
}

bool TCircle_::IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    // Without a map function nothing can be projected, so the result is false.
    return FangContext.map_fn && OutlineBody(FangContext).TouchRect(RectP1, RectP2);
}

bool TCircle_::IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    return FangContext.map_fn && OutlineBody(FangContext).InsideRect(RectP1, RectP2);
}

bool TCircle_::Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext)
{
    return FangContext.map_fn && OutlineBody(FangContext).PointInside(aPoint, true);
}

bool TCircle_::IsSnapCandidate(const QPoint& P_, const TFangContextInfo& FCI)
{
    QPoint r1, r2;
    FangSquare(P_, FCI, r1, r2);
    // The snap square round the cursor touches the outline, or the cursor lies inside the closed
    // body.
    return IsTouchRect3D(FCI, r1, r2) || Is_Point_Inside_Object3D(P_, FCI);
}

void TCircle_::ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    // The entity the context excludes never takes part, and neither does one that fails the
    // candidate test.
    if (!FCI.map_fn || FCI.ExcludeEntity == this || !IsSnapCandidate(P_, FCI))
        return;
    // The entity is listed before its snap points are offered.
    Fangresult.EntityList.push_back(this);
    detail::TSnapOffer offer(*this, P_, FCI, Fangresult);
    detail::OfferCircleSnaps(*this, offer, FRadius, FTopRadius, FThickness, 0);
}

bool TCircle_::IsIntersection(const QPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    return OfferIntersections(P, inx, FCI, Fangresult,
                              [this](const TCAD_Entity& other, TPoint3DList& points) {
                                  // Called for each other entity that OfferIntersections supplies;
                                  // the intersection points are collected into points.
                                  return IntersectCircleWith(*this, other, points);
                              });
}

void TCircle_::SplitByLineType(TLTypeSplitter& aSplitter)
{
    const Matrix& m = GetOCS_WCS();
    const bool ring = (FMvxFlag & cMvxFlagRing) != 0;
    // The outlines are handed over in world coordinates, each marked with false.
    aSplitter.Outline(ToWorld(FVirtualPoints.ToPointList(), m), false);
    if (ring)
        aSplitter.Outline(ToWorld(TPointUtils::GetCirclePoints(FAngle, FSegments), m), false);
    // The top circles are split only for cones; for an equal-radius cylinder, BuildList asks
    // RenderDashes to stack the dashes instead.
    if (FThickness != 0 && FTopRadius != FRadius) {
        const TPoint3D up{0, 0, FThickness};
        aSplitter.Outline(ToWorld(Raised(TPointUtils::GetCirclePoints(FTopRadius, FSegments), up), m), false);
        if (ring)
            aSplitter.Outline(ToWorld(Raised(TPointUtils::GetCirclePoints(FAngle, FSegments), up), m), false);
    }
}

// ---- storage

void TCircle_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    // The base values are written first, then this kind's values.
    TQuadricPoint_::SaveKindValuesToXML(aNode);
    XMLWriteFloat(aNode, QStringLiteral("FRadius"), FRadius);
    XMLWriteFloat(aNode, QStringLiteral("FTopRadius"), FTopRadius);
    XMLWriteInt(FSegments, aNode, QStringLiteral("FSegments"));
    XMLWriteInt(FLoops, aNode, QStringLiteral("FLoops"));
}

bool TCircle_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    bool ok = TQuadricPoint_::LoadKindValuesFromXML(aNode);
    // A missing element keeps the current value.
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FRadius")))
        FRadius = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FTopRadius")))
        FTopRadius = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FSegments")))
        ok = XMLReadIntInRange(c, 3, 255, FSegments) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FLoops")))
        ok = XMLReadIntInRange(c, 1, std::numeric_limits<std::int32_t>::max(), FLoops) && ok;
    // The load bypasses the setters, so the outline is rebuilt here from the loaded radius and
    // segments without any notification.
    RebuildVirtualPoints();
    return ok;
}

// ---- factory

TCircle_* TCAD_EntityList::AddCircle(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                                     const TPoint3D& Extrusion_, double Thickness_, double Angle_,
                                     const TPoint3D& P1_, double Radius_)
{
    return AddNew<TCircle_>(
        [&](std::int16_t col, std::int32_t layer, std::int32_t ltype, const QString& handle) {
            // A visibility of 0 means visible, and the kind is set to 3. AddNew supplies the
            // colour, layer, linetype and handle.
            return std::make_unique<TCircle_>(LW, LineTypeScale_, Visibility_ == 0, Extrusion_, Thickness_,
                                              Angle_, P1_, Radius_, col, layer, ltype, this, 3, handle);
        });
}

} // namespace cad
