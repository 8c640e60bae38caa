// The arc and the ellipse.
#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/document/cad_ltype.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/circle.h"
#include "cad/entities/entity_intersections.h"
#include "cad/entities/entity_xml.h"
#include "cad/entities/round_outline.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/plane_geometry.h"
#include "cad/geometry/point_utils.h"
#include "cad/geometry/tolerance.h"
#include "cad/geometry/xml_values.h"
#include "cad/gl/gl_functions.h"

#include <cmath>
#include <numbers>

namespace cad {

using detail::Raised;

namespace {

constexpr double cPi = std::numbers::pi;
constexpr double cTwoPi = 2 * cPi;

// The point at a multiple of a quarter turn on the circle of radius R, exactly on an axis.
TPoint3D QuarterPoint(double R, int k)
{
    // A table lookup instead of cos and sin keeps the points exactly on the axes. k is reduced
    // modulo 4, so k = 5 gives (0, R, 0).
    static constexpr double c[4] = {1, 0, -1, 0}, s[4] = {0, 1, 0, -1};
    return {R * c[k % 4], R * s[k % 4], 0};
}

} // namespace

// ---- arc

TArc_::TArc_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
             double EndAngle_, const TPoint3D& P1_, double Radius_, std::int16_t ColIndex,
             std::int32_t LayerID, std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_,
             std::uint8_t EntityKind_, const QString& Entityhandle)
    : TCircle_(LW, LTS, Visi, Extr, Thickness_, Angle_, P1_, Radius_, ColIndex, LayerID, LinetypeID,
               ParentEntityList_, EntityKind_, Entityhandle),
      FEndAngle(EndAngle_)
{
    // This only builds points for kind 4, the kind AddArc passes. An ellipse (kind 8) gets no
    // points here and builds them in its own constructor.
    TArc_::RebuildVirtualPoints();
}

// Exact comparison; any other value sends both notifications.
void TArc_::SetEndAngle(double Value)
{
    if (Value == FEndAngle)
        return;
    FEndAngle = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

// A source that is not an arc leaves FEndAngle unchanged. The circle's fields follow through
// TCircle_::Assign.
void TArc_::Assign(const TGLKRVSceneObject& Source)
{
    if (const auto* s = dynamic_cast<const TArc_*>(&Source); s != nullptr && s != this)
        SetEndAngle(s->FEndAngle);
    TCircle_::Assign(Source);
    NotifyChange(this);
}

void TArc_::Move_(const TPoint3D& Relativ_dPoint)
{
    TCircle_::Move_(Relativ_dPoint);
    NotifyChange(this);
}

// In a hatch list without cMvxFlagHatchAngles, the angles are mirrored across the x axis and
// swapped, which keeps start below end and the sweep unchanged. For example, 0.5..1.5 becomes
// about 4.78..5.78.
void TArc_::SweepAngles(double& aStart, double& aEnd) const
{
    const bool mirrored = FParentEntityList != nullptr && FParentEntityList->ListType() == eltHatchlist &&
                          (FMvxFlag & cMvxFlagHatchAngles) == 0;
    aStart = mirrored ? cTwoPi - FEndAngle : FAngle;
    aEnd = mirrored ? cTwoPi - FAngle : FEndAngle;
}

// The outline is built in the entity's own frame from the chosen angles with FSegments. BuildList
// and RebuildExtents apply GetOCS_WCS to it.
void TArc_::RebuildVirtualPoints()
{
    if (FEntityKind != 4)
        return;
    FVirtualPoints.Clear();
    double start = 0, end = 0;
    SweepAngles(start, end);
    FVirtualPoints.AddList(TPointUtils::GetArcPoints(FRadius, start, end, FSegments));
}

// Closed when both angles normalize to the same value, for example 0 and 2π.
bool TArc_::IsClosed() const
{
    return SameValue(NormalizeAngle(FAngle), NormalizeAngle(FEndAngle));
}

// The top edge of a thick arc: the outline raised by FThickness.
TPointList TArc_::TopOutline() const
{
    return Raised(FVirtualPoints.ToPointList(), {0, 0, FThickness});
}

void TArc_::BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates)
{
    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    // When RenderDashes draws the line type itself, the pushed matrix must still be popped before
    // returning.
    if (RenderDashes(rci, ParentDrawStates, FThickness != 0)) {
        gl.glPopMatrix();
        return;
    }
    // From here on the outline's entity-frame vertices are drawn in world space.
    gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
    const TPointList V = FVirtualPoints.ToPointList();
    const double t = FThickness;
    const int K = FStacks;
    // There are three cases. Zero thickness draws the outline as one strip. A filled thick arc
    // draws K rows of side quads. Otherwise a wire cage is drawn: K+1 copies of the outline plus
    // one vertical line per vertex.
    if (IsZero(t)) {
        detail::DrawStrip(gl, V);
    } else if ((FMvxFlag & cMvxFlagFilled) != 0) {
        // A band of K rows; its texture runs along the arc length A.
        const double A = FRadius * (FEndAngle - FAngle);
        const double row = t / K;
        const double h = FRadius != 0 ? std::fabs(row) / (FRadius * cTwoPi) : 0;
        // Rows are stacked by translating up by row after each one. The inner push and pop keeps
        // those translations away from the outer matrix. t < 0 is passed to DrawSideQuad.
        gl.glPushMatrix();
        for (int k = 0; k < K; ++k) {
            const double q = A != 0 ? k * std::fabs(row) / A : 0;
            for (std::size_t i = 0; i + 1 < V.size(); ++i)
                detail::DrawSideQuad(gl, V[i], V[i + 1], V[i] + TPoint3D{0, 0, row},
                                     V[i + 1] + TPoint3D{0, 0, row}, t < 0,
                                     {double(i) / FSegments, 1.0 / FSegments, q, h}, true);
            gl.glTranslated(0, 0, row);
        }
        gl.glPopMatrix();
    } else {
        // double(j)/K*t spaces K+1 outlines from z = 0 to z = t; with K = 2 and t = 3 they sit at
        // 0, 1.5 and 3.
        for (int j = 0; j <= K; ++j) {
            gl.glBegin(GL_LINE_STRIP);
            for (const TPoint3D& p : V)
                gl.glVertex3d(p.x, p.y, double(j) / K * t);
            gl.glEnd();
        }
        for (const TPoint3D& p : V) {
            gl.glBegin(GL_LINE_STRIP);
            gl.glVertex3d(p.x, p.y, 0);
            gl.glVertex3d(p.x, p.y, t);
            gl.glEnd();
        }
    }
    gl.glPopMatrix();
}

// With an empty outline the dirty flag is left as it was.
void TArc_::RebuildExtents()
{
    // Without an outline the arc has no extent.
    if (FVirtualPoints.Count() == 0)
        return;
    // Every outline point, and its raised copy when thick, is mapped to world before widening, so
    // the box is aligned to the world axes.
    const Matrix& m = GetOCS_WCS();
    for (const TPoint3D& p : FVirtualPoints) {
        WidenExtents(Point3DTransform(p, m));
        if (FThickness != 0)
            WidenExtents(Point3DTransform(p + TPoint3D{0, 0, FThickness}, m));
    }
    SetEntityOption(eoExtentsDirty, false);
}

// A closed arc is tested as its circle. An open arc needs a thickness and a mapping function, and
// is tested against the body around its outline.
bool TArc_::Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext)
{
    if (IsClosed())
        return TCircle_::Is_Point_Inside_Object3D(aPoint, FangContext);
    // A flat open arc is picked by its touch test only.
    return FThickness != 0 && FangContext.map_fn && OutlineBody(FangContext).PointInside(aPoint, false);
}

void TArc_::ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    // An arc from an angle to itself offers nothing.
    if (IsZeroExtended(FAngle - FEndAngle))
        return;
    // Nothing is offered without a screen mapping, for the excluded entity, or when
    // IsSnapCandidate rejects the cursor. Past this check the arc is always listed in EntityList.
    if (!FCI.map_fn || FCI.ExcludeEntity == this || !IsSnapCandidate(P_, FCI))
        return;
    Fangresult.EntityList.push_back(this);
    detail::TSnapOffer offer(*this, P_, FCI, Fangresult);
    // When thick, every point is offered both at z = 0 and raised by FThickness.
    const bool thick = std::fabs(FThickness) > 1e-8;
    const TPoint3D up{0, 0, FThickness};
    auto offerBoth = [&](const TPoint3D& p, std::int32_t mode) {
        offer(p, mode);
        if (thick)
            offer(p + up, mode);
    };
    // s0..e0 is the swept range in radians, with e0 always above s0. A start of 6.11 and an end of
    // 0.17 give e0 = 0.17 + 2π ≈ 6.46.
    const double s0 = NormalizeAngleRad(FAngle);
    double e0 = NormalizeAngleRad(FEndAngle);
    if (e0 <= s0)
        e0 += cTwoPi;
    // The end points are the first and last outline points, so they follow any hatch mirroring.
    if (IsSnapModeOn(osEndPoint) && FVirtualPoints.Count() > 1) {
        offerBoth(FVirtualPoints.First(), osEndPoint);
        offerBoth(FVirtualPoints.Last(), osEndPoint);
    }
    if (IsSnapModeOn(osCenter))
        offerBoth(cOrigin3D, osCenter);
    // The ellipse offers its own mid points, quadrants and feet.
    if (FEntityKind != 4)
        return;
    // Kind 8 has returned above. The middle of s0..e0 is converted to degrees because
    // NewPointPolar is given degrees.
    if (IsSnapModeOn(osMidPoint))
        offerBoth(cOrigin3D.NewPointPolar(FRadius, (s0 + (e0 - s0) / 2) * cRadToDeg), osMidPoint);
    if (IsSnapModeOn(osQuadrant)) {
        // k covers two turns because e0 may exceed 2π. The start is included and the end is not.
        // For s0 = 6.11 and e0 = 6.46, k = 4 (2π) falls in range and QuarterPoint wraps it to (R,
        // 0, 0).
        for (int k = 0; k < 8; ++k) {
            const double a = k * cPi / 2;
            if (s0 <= a && a < e0)
                offerBoth(QuarterPoint(FRadius, k), osQuadrant);
        }
    }
    // The foot from the fang's last point. The centre is mapped to world through the offer's
    // matrix, and the direction to LastPoint gives d in degrees. Its radian value is tested in the
    // base turn and one turn up, as with the quadrants.
    const TCAD_Document* doc = Document();
    if (IsSnapModeOn(osPerpendicular) && doc != nullptr && doc->Fang() != nullptr) {
        const TPoint3D centre = Point3DTransformProjective(cOrigin3D, offer.World());
        const double d = VectorAngleXY(doc->Fang()->LastPoint() - centre);
        const double a = d * cDegToRad;
        if ((s0 <= a && a < e0) || (s0 <= a + cTwoPi && a + cTwoPi < e0))
            offerBoth(cOrigin3D.NewPointPolar(FRadius, d), osPerpendicular);
    }
}

// IntersectArcWith supplies the candidate points; OfferIntersections does the rest.
bool TArc_::IsIntersection(const QPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    return OfferIntersections(P, inx, FCI, Fangresult,
                              [this](const TCAD_Entity& other, TPoint3DList& points) {
                                  return IntersectArcWith(*this, other, points);
                              });
}

// Outline points are mapped to world before the splitter sees them.
void TArc_::SplitByLineType(TLTypeSplitter& aSplitter)
{
    const Matrix& m = GetOCS_WCS();
    TPointList points = FVirtualPoints.ToPointList();
    for (TPoint3D& p : points)
        p = Point3DTransformProjective(p, m);
    aSplitter.Outline(points, false);
}

// Circle values first, then FEndAngle.
void TArc_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    TCircle_::SaveKindValuesToXML(aNode);
    XMLWriteFloat(aNode, QStringLiteral("FEndAngle"), FEndAngle);
}

// A missing FEndAngle node keeps the current value. The points are rebuilt because the angles may
// have changed. The result reflects only the circle part.
bool TArc_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    const bool ok = TCircle_::LoadKindValuesFromXML(aNode);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FEndAngle")))
        FEndAngle = XMLReadFloat(c, 0);
    RebuildVirtualPoints();
    return ok;
}

// ---- ellipse

TEllipse_::TEllipse_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                     double Angle_, double EndAngle_, const TPoint3D& P1_, const TPoint3D& P2_,
                     double Radius_, std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
                     TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                     const QString& Entityhandle)
    : TArc_(LW, LTS, Visi, Extr, Thickness_, Angle_, EndAngle_, P1_, Radius_, ColIndex, LayerID, LinetypeID,
            ParentEntityList_, EntityKind_, Entityhandle),
      FP2(P2_)
{
    // Kind 8 only; TArc_'s constructor skipped this object.
    TEllipse_::RebuildVirtualPoints();
}

void TEllipse_::SetP2(const TPoint3D& Value)
{
    SetPointField(FP2, Value);
}

// P2 is set through SetP2 before the arc's Assign copies the rest.
void TEllipse_::Assign(const TGLKRVSceneObject& Source)
{
    if (const auto* s = dynamic_cast<const TEllipse_*>(&Source); s != nullptr && s != this)
        SetP2(s->FP2);
    TArc_::Assign(Source);
    NotifyChange(this);
}

// The major axis FP2 is brought into the entity frame. FRadius holds the ratio that AddEllipse
// passes in the radius slot.
void TEllipse_::RebuildVirtualPoints()
{
    if (FEntityKind != 8)
        return;
    FVirtualPoints.Clear();
    double start = 0, end = 0;
    SweepAngles(start, end);
    FVirtualPoints.AddList(GetEllipseArcPoints(FP2.FromWcsToOcs(FExtrusion), FRadius, start, end));
}

// TArc_::ClosestVertex returns for kind 8 before its circle-only snaps, so it adds just the end
// points and centre.
void TEllipse_::ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    if (IsZeroExtended(FAngle - FEndAngle))
        return;
    // End points and centre.
    TArc_::ClosestVertex(P_, FCI, Fangresult);
    if (!FCI.map_fn || FCI.ExcludeEntity == this)
        return;
    QPoint r1, r2;
    // Beyond the arc's checks, a snap square around the cursor must touch the ellipse.
    FangSquare(P_, FCI, r1, r2);
    if (!IsTouchRect3D(FCI, r1, r2))
        return;
    // The axis as the outline uses it, in the entity's own frame.
    const TPoint3D axis = FP2.FromWcsToOcs(FExtrusion);
    // a is the semi-major length and b = ratio·a. at(u) is the point at parameter u. With a = 4,
    // ratio 0.5 and theta = 0, at(π/2) = (0, 2, 0).
    const double theta = VectorAngleXY(axis) * cDegToRad;
    const double a = axis.VectorLength(), b = FRadius * a;
    const TPoint3D major{std::cos(theta), std::sin(theta), 0}, minor{-std::sin(theta), std::cos(theta), 0};
    auto at = [&](double u) { return major * (a * std::cos(u)) + minor * (b * std::sin(u)); };
    detail::TSnapOffer offer(*this, P_, FCI, Fangresult);
    const bool thick = std::fabs(FThickness) > 1e-8;
    auto offerBoth = [&](const TPoint3D& p, std::int32_t mode) {
        offer(p, mode);
        if (thick)
            offer(p.SetZ(FThickness), mode);
    };
    // The midpoint uses the mean of the raw angles.
    if (IsSnapModeOn(osMidPoint))
        offerBoth(at((FAngle + FEndAngle) / 2), osMidPoint);
    if (IsSnapModeOn(osQuadrant)) {
        // The axis ends within the swept parameters, both ends included.
        const double s0 = NormalizeAngleRad(FAngle - cPi / 2);
        double e0 = NormalizeAngleRad(FEndAngle - cPi / 2);
        if (e0 <= s0)
            e0 += cTwoPi;
        for (int k = 0; k < 8; ++k) {
            const double g = k * cPi / 2;
            if (s0 <= g && g <= e0)
                offerBoth(at(g + cPi / 2), osQuadrant);
        }
    }
}

// IntersectEllipseWith supplies the candidate points.
bool TEllipse_::IsIntersection(const QPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    return OfferIntersections(P, inx, FCI, Fangresult,
                              [this](const TCAD_Entity& other, TPoint3DList& points) {
                                  return IntersectEllipseWith(*this, other, points);
                              });
}

// Arc values first, then FP2, the same order Load reads them in.
void TEllipse_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    TArc_::SaveKindValuesToXML(aNode);
    XMLWritePoint3D(FP2, aNode, QStringLiteral("FP2"));
}

// A missing FP2 keeps the current axis; the outline is rebuilt from whatever was read.
bool TEllipse_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    const bool ok = TArc_::LoadKindValuesFromXML(aNode);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FP2")))
        FP2 = XMLReadPoint3D(c);
    RebuildVirtualPoints();
    return ok;
}

// ---- factories

TArc_* TCAD_EntityList::AddArc(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                               const TPoint3D& Extrusion_, double Thickness_, double Angle_, double EndAngle_,
                               const TPoint3D& P1_, double Radius_)
{
    // Visibility_ 0 means visible. Kind 4 is fixed here. Colour, layer, line type and handle
    // arrive from AddNew through the lambda.
    return AddNew<TArc_>([&](std::int16_t col, std::int32_t layer, std::int32_t ltype,
                             const QString& handle) {
        return std::make_unique<TArc_>(LW, LineTypeScale_, Visibility_ == 0, Extrusion_, Thickness_, Angle_,
                                       EndAngle_, P1_, Radius_, col, layer, ltype, this, 4, handle);
    });
}

TEllipse_* TCAD_EntityList::AddEllipse(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                                       const TPoint3D& Extrusion_, double Thickness_, double Angle_,
                                       double EndAngle_, const TPoint3D& P1_, const TPoint3D& P2_,
                                       double Ratio_)
{
    // Kind 8; Ratio_ is passed in the constructor's radius slot.
    return AddNew<TEllipse_>(
        [&](std::int16_t col, std::int32_t layer, std::int32_t ltype, const QString& handle) {
            return std::make_unique<TEllipse_>(LW, LineTypeScale_, Visibility_ == 0, Extrusion_, Thickness_,
                                               Angle_, EndAngle_, P1_, P2_, Ratio_, col, layer, ltype, this,
                                               8, handle);
        });
}

} // namespace cad
