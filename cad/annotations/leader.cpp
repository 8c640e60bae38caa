// The leader: path points, straight and spline drawing, arrowheads, extents, picking and storage.
#include "cad/annotations/leader.h"

#include "cad/annotations/dimension.h"

#include "cad/document/cad_dimstyle.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/entity_xml.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/plane_geometry.h"
#include "cad/geometry/point3d_list.h"
#include "cad/geometry/xml_values.h"
#include "cad/gl/gl_functions.h"
#include "cad/gl/gl_state_cache.h"

#include <cmath>

namespace cad {

namespace {

// Assigns only when the value differs and reports whether it did, so the setters below notify only
// on a real change. A NaN double never compares equal and always counts as changed.
template <class T> bool StoreChanged(T& aField, const T& aValue)
{
    if (aField == aValue)
        return false;
    aField = aValue;
    return true;
}

// True when no coordinate is NaN or infinite. RebuildSpline discards the whole curve if it
// contains one such point.
bool Finite(const TPoint3D& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The arrow blocks whose tip lies one path offset inside the leader's first point.
bool IsInsetArrowBlock(const QString& aName)
{
    // QStringList::contains is case-sensitive by default, so a block name must match exactly.
    // GetPathPoint uses this only when the leader's own style names an arrow block.
    static const QStringList cNames = {"_ClosedBlank", "_Open",     "_Closed",   "_Origin",   "_Origin2",
                                       "_Open90",      "_Open30",   "_Dot",      "_DotBlank", "_DatumBlank",
                                       "_DatumFilled", "_BoxBlank", "_BoxFilled"};
    return cNames.contains(aName);
}

} // namespace

TLeader_::TLeader_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, std::int16_t ColIndex,
                   std::int32_t LayerID, std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_,
                   std::uint8_t EntityKind_, const QString& Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, 0, ParentEntityList_, EntityKind_,
                  Entityhandle)
{}

TLeader_::~TLeader_() = default;

// Each setter stores through StoreChanged and, only on a change, runs NotifyChange (which also
// sets soPointsDirty) and NotifyEntityDataChange. SetSplineOptions takes the same path, so a
// changed value comes back with soPointsDirty set.
#define VYX_LEADER_SETTER(name, field, type)                                                                 \
    void TLeader_::Set##name(type Value)                                                                     \
    {                                                                                                        \
        if (StoreChanged(field, Value)) {                                                                    \
            NotifyChange(this);                                                                              \
            NotifyEntityDataChange(this);                                                                    \
        }                                                                                                    \
    }
VYX_LEADER_SETTER(PathType, FPathType, std::uint8_t)
VYX_LEADER_SETTER(ArrowheadOn, FArrowheadon, std::uint8_t)
VYX_LEADER_SETTER(HooklineOnXDir, FHooklineonxdir, std::uint8_t)
VYX_LEADER_SETTER(HasHookLine, Fhashookline, std::uint8_t)
VYX_LEADER_SETTER(AnnoType, Fannotype, std::int16_t)
VYX_LEADER_SETTER(ColorForByBlock, FColorForByBlock, std::int16_t)
VYX_LEADER_SETTER(AnnoHeight, FAnnoheight, double)
VYX_LEADER_SETTER(Annowidth, FAnnowidth, double)
VYX_LEADER_SETTER(DimstyleObjHandle, FDimstyleObjHandle, const QString&)
VYX_LEADER_SETTER(AnnotationHandle, FAnnotationhandle, const QString&)
VYX_LEADER_SETTER(SplineOptions, FSplineOptions, TSplineOptions)
#undef VYX_LEADER_SETTER

void TLeader_::SetXDir(const TPoint3D& Value)
{
    SetPointField(FXdir, Value);
}

void TLeader_::SetOffsetToBlockInsp(const TPoint3D& Value)
{
    SetPointField(FOffsetToBlockInsPt, Value);
}

void TLeader_::SetLeaderPoints(const TPointList& Value)
{
    // Unlike the setters above, this notifies even when the new list is equal, and the notify
    // marks the spline for rebuilding.
    FLeaderPoints = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

// Null without a document or a style table; otherwise whatever the table returns for
// FDimstyleObjHandle.
TCAD_DimStyle* TLeader_::OwnStyle() const
{
    const TCAD_Document* doc = Document();
    return doc != nullptr && doc->DimStyles() != nullptr
               ? doc->DimStyles()->GetDimStyle_ByHandle(FDimstyleObjHandle)
               : nullptr;
}

// The document's global dimension style, used wherever the leader's own style is missing.
TCAD_DimStyle* TLeader_::CurrentStyle() const
{
    const TCAD_Document* doc = Document();
    return doc != nullptr && doc->Globals() != nullptr ? &doc->Globals()->Dimstyle() : nullptr;
}

// The own style wins only when its scaled size is positive. The current style is taken as is, even
// at zero, and the result is 0 without either. Example: DIMASZ 0.18 with DIMSCALE 10 gives 1.8.
double TLeader_::ArrowSize() const
{
    if (const TCAD_DimStyle* s = OwnStyle(); s != nullptr && s->DIMASZ() * s->DIMSCALE() > 0)
        return s->DIMASZ() * s->DIMSCALE();
    const TCAD_DimStyle* g = CurrentStyle();
    return g != nullptr ? g->DIMASZ() * g->DIMSCALE() : 0;
}

// Unlike ArrowSize this is DIMASZ without DIMSCALE, so with the style above the path moves in by
// 0.18 while the arrow is 1.8 long. A nonpositive own value falls back to the current style.
double TLeader_::PathOffset() const
{
    const TCAD_DimStyle* s = OwnStyle();
    const TCAD_DimStyle* g = CurrentStyle();
    double v = s != nullptr ? s->DIMASZ() : (g != nullptr ? g->DIMASZ() : 0);
    if (v <= 0 && g != nullptr)
        v = g->DIMASZ();
    return v;
}

// Uses the magnitude, since a negative DIMGAP is allowed. The own style comes first, then the
// current one, else 0.
double TLeader_::Gap() const
{
    const TCAD_DimStyle* s = OwnStyle();
    if (s == nullptr)
        s = CurrentStyle();
    return s != nullptr ? std::fabs(s->DIMGAP() * s->DIMSCALE()) : 0;
}

TPoint3D TLeader_::HookDirection() const
{
    return FHooklineonxdir == 1 ? FXdir : FXdir * -1.0;
}

// The angle is in degrees, and after fabs values over 180 fold back by 180. So 170 counts as near
// horizontal, while 200 folds to 20 and does not. Fewer than two points count as horizontal.
bool TLeader_::LastSegmentNearHorizontal() const
{
    const std::size_t n = FLeaderPoints.size();
    if (n < 2)
        return true;
    double c = std::fabs(VectorAngleXY(FLeaderPoints[n - 1] - FLeaderPoints[n - 2]));
    if (c > 180)
        c -= 180;
    return c <= 15 || c >= 165;
}

// Indices outside the list give the origin rather than failing.
TPoint3D TLeader_::GetPathPoint(int i) const
{
    const int n = int(FLeaderPoints.size());
    if (i < 0 || i >= n)
        return cOrigin3D;
    const TPoint3D& Pi = FLeaderPoints[std::size_t(i)];
    // The tip moves in by PathOffset along the first segment only when the arrowhead is on and
    // that segment is at least twice the offset long. Example: P0=(0,0), P1=(10,0) and offset 0.18
    // give (0.18,0).
    if (i == 0) {
        if (n < 2 || FArrowheadon != 1)
            return Pi;
        const double s = PathOffset();
        const TPoint3D d = FLeaderPoints[1] - Pi;
        if (d.VectorLength() < 2 * s)
            return Pi;
        const TPoint3D inset = Pi + d.Normalize() * s;
        const TCAD_DimStyle* style = OwnStyle();
        // With an arrow block in the own style, the tip moves in only for blocks named in the
        // inset list; a block that cannot be found leaves the tip where it is.
        if (style != nullptr && style->DIMLDRBLK() != QLatin1String("00")) {
            const TCAD_Document* doc = Document();
            const TCAD_Block* b =
                doc != nullptr ? doc->Blockliste()->GetBlockByHandle(style->DIMLDRBLK()) : nullptr;
            return b != nullptr && IsInsetArrowBlock(b->BlockName()) ? inset : Pi;
        }
        // Without an own arrow block, only the spline path moves the tip in.
        return FPathType == 1 ? inset : Pi;
    }
    // Middle points, and the last point without a hook line, are returned unchanged.
    if (i < n - 1 || Fhashookline != 1)
        return Pi;
    // The last point moves back against the hook direction by PathOffset only when an annotation
    // is set ("00" means none) and the last segment is steep.
    if (FAnnotationhandle == QLatin1String("00") || LastSegmentNearHorizontal())
        return Pi;
    return Pi - HookDirection() * PathOffset();
}

// Every change reported through here marks the spline out of date, so the next BuildList rebuilds
// it.
void TLeader_::NotifyChange(TGLNotifyAble* Sender)
{
    TCAD_Entity::NotifyChange(Sender);
    FSplineOptions |= soPointsDirty;
}

bool TLeader_::RebuildSpline()
{
    // Cleared first so any failure below leaves an empty curve, which BuildList then draws as a
    // straight path.
    FSplinePoints.clear();
    FControlPoints.clear();
    FKnotValue.clear();
    const int n = int(FLeaderPoints.size());
    if (n < 2)
        return false;
    // Fit points are the drawn path points except the last, which stays the raw end even when
    // GetPathPoint(n−1) is moved back.
    TPointList fit;
    for (int j = 0; j < n; ++j)
        fit.push_back(j == n - 1 ? FLeaderPoints[std::size_t(j)] : GetPathPoint(j));
    // Clamped cubic knots over the chord lengths; a zero chord leaves the system without a
    // solution.
    TDoubleArray knots(4, 0.0);
    double sum = 0;
    for (int j = 0; j + 1 < n; ++j) {
        const double chord =
            j == n - 2 ? FLeaderPoints[std::size_t(n - 1)].Distance(FLeaderPoints[std::size_t(n - 2)])
                       : GetPathPoint(j + 1).Distance(GetPathPoint(j));
        // Written as !(chord > 1e-10) so that a NaN chord also fails.
        if (!(chord > 1e-10))
            return false;
        sum += chord;
        knots.push_back(sum);
    }
    // Four leading zeros, the running chord sums and three trailing copies give n+6 knots for the
    // n+2 control points of a cubic. Example: chords 3 and 4 give 0,0,0,0,3,7,7,7,7.
    for (int k = 0; k < 3; ++k)
        knots.push_back(sum);
    TPointList4D control(std::size_t(n) + 2, TPoint4D{0, 0, 0, 1});
    // Only the end control points are set beforehand; the inner ones stay zero with weight 1 until
    // the solve fills them.
    control.front() = fit.front().ToPoint4d(1);
    control.back() = fit.back().ToPoint4d(1);
    const TPoint3D start = (fit[1] - fit[0]).Normalize();
    // With a hook line, the end tangent is the reversed hook direction; otherwise it points from
    // the end back along the last chord.
    const TPoint3D end =
        Fhashookline == 1 ? HookDirection() * -1.0 : (fit[std::size_t(n - 2)] - fit.back()).Normalize();
    TPointList4D solved;
    if (!SplineFitPointsToControlPoints(control, fit, knots, solved, end, start))
        return false;
    TPoint3DList curve;
    if (!GetNurbsCurvePoints(fit, solved, knots, curve, 0.001, 3))
        return false;
    for (const TPoint3D& p : curve)
        if (!Finite(p))
            return false;
    FSplinePoints.assign(curve.begin(), curve.end());
    FControlPoints = solved;
    FKnotValue = knots;
    // True only when the evaluation yielded points.
    return !FSplinePoints.empty();
}

// Draws a filled triangle from the tip P0 to base points aBase ± A/6 across the first segment. The
// cross direction comes from the extrusion and the segment, so it lies in the leader's plane.
// Example: A=1.8 gives a base 0.6 wide. Needs at least two points.
void TLeader_::DrawBuiltInArrow(TRenderContextInfo& rci, const TPoint3D& aBase, double A)
{
    const TPoint3D& P0 = FLeaderPoints[0];
    const TPoint3D u = (FLeaderPoints[1] - P0).Normalize();
    const TPoint3D w = FExtrusion.Cross(u).Normalize();
    GLFunctions& gl = rci.gl();
    gl.glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT);
    // Culling is off so the triangle shows from either side, and the attribute pop restores it.
    gl.glDisable(GL_CULL_FACE);
    gl.glBegin(GL_POLYGON);
    const TPoint3D b1 = aBase - w * (A / 6), b2 = aBase + w * (A / 6);
    gl.glVertex3d(P0.x, P0.y, P0.z);
    gl.glVertex3d(b1.x, b1.y, b1.z);
    gl.glVertex3d(b2.x, b2.y, b2.z);
    gl.glEnd();
    gl.glPopAttrib();
}

void TLeader_::DrawArrowBlock(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates, TCAD_Block& aBlock)
{
    GLFunctions& gl = rci.gl();
    // The block is placed without the leader's matrix.
    gl.glPopMatrix();
    // The push keeps the stack depth BuildList expects, so its final glPopMatrix still balances.
    gl.glPushMatrix();
    const TPoint3D& P0 = FLeaderPoints[0];
    // The angle points from the second path point toward the tip and is converted from degrees to
    // radians. The block is then scaled by ArrowSize and moved to the tip.
    const double angle = VectorAngleXY(P0 - GetPathPoint(1)) * M_PI / 180.0;
    Matrix m = TMatrixUtils::RotateMatrix(angle, cZAxis);
    m = m.MatrixMultiply(TMatrixUtils::ScaleMatrix(ArrowSize()));
    m = m.MatrixMultiply(TMatrixUtils::TranslateMatrix(P0));
    gl.glMultMatrixd(MatrixToGLDblMatrix(m).data());
    RenderOwnedBlock(*this, aBlock, rci, ParentDrawStates);
}

// Draws one line strip for the path and hook, then the arrowhead, inside the leader's OCS-to-WCS
// matrix. Fewer than two points draw nothing.
void TLeader_::BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates)
{
    const int n = int(FLeaderPoints.size());
    if (n < 2)
        return;
    const bool spline = FPathType == 1;
    if (spline && (FSplineOptions & soPointsDirty) != 0) {
        // A system without a solution draws the straight path.
        RebuildSpline();
        // The dirty flag is cleared even when the rebuild fails, so a leader whose spline has no
        // solution stays straight until its next change.
        FSplineOptions &= TSplineOptions(~soPointsDirty);
    }
    const bool curved = spline && !FSplinePoints.empty();
    const double A = ArrowSize();
    const double g = Gap();
    const TPoint3D h = HookDirection();
    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
    gl.glBegin(GL_LINE_STRIP);
    auto vertex = [&gl](const TPoint3D& p) { gl.glVertex3d(p.x, p.y, p.z); };
    if (curved) {
        for (const TPoint3D& p : FSplinePoints)
            vertex(p);
        // The curve ends at the raw last point, and the hook adds the annotation width plus the
        // gap along the hook direction.
        if (Fhashookline == 1)
            vertex(FLeaderPoints.back() + h * (FAnnowidth + g));
    } else {
        vertex(GetPathPoint(0));
        for (int i = 1; i < n - 1; ++i)
            vertex(FLeaderPoints[std::size_t(i)]);
        if (Fhashookline == 1) {
            const TPoint3D L = GetPathPoint(n - 1);
            vertex(L);
            // A steep last segment lengthens the hook by one arrow size. Example: width 10, gap
            // 0.9 and arrow 1.8 give 12.7.
            vertex(L + h * (FAnnowidth + g + (LastSegmentNearHorizontal() ? 0 : A)));
        } else {
            vertex(FLeaderPoints.back());
        }
    }
    gl.glEnd();
    const TPoint3D& P0 = FLeaderPoints[0];
    // A curved leader needs a first segment longer than twice the arrow size. A straight one needs
    // the tip to lie more than one arrow size from the second path point.
    const bool arrowRoom = curved ? FLeaderPoints[1].Distance(P0) > 2 * A : GetPathPoint(1).Distance(P0) > A;
    if (FArrowheadon == 1 && arrowRoom) {
        const TCAD_DimStyle* style = OwnStyle();
        // An arrow block from the own style is drawn only if its handle resolves. With no own
        // style, or "00", the built-in triangle is used; its base lies one arrow size along the
        // first segment on straight paths, or at the curve's start on curves.
        if (style != nullptr && style->DIMLDRBLK() != QLatin1String("00")) {
            const TCAD_Document* doc = Document();
            if (TCAD_Block* b =
                    doc != nullptr ? doc->Blockliste()->GetBlockByHandle(style->DIMLDRBLK()) : nullptr)
                DrawArrowBlock(rci, ParentDrawStates, *b);
        } else {
            const TPoint3D u = (FLeaderPoints[1] - P0).Normalize();
            DrawBuiltInArrow(rci, curved ? FSplinePoints.front() : P0 + u * A, A);
        }
    }
    // Pops the matrix pushed above, or the one DrawArrowBlock pushed in its place.
    gl.glPopMatrix();
}

// Extents cover only the stored vertices, mapped to world coordinates, without the hook or the
// spline's bulge. With fewer than two points the dirty flag stays set.
void TLeader_::RebuildExtents()
{
    if (FLeaderPoints.size() < 2)
        return;
    const Matrix& m = GetOCS_WCS();
    for (const TPoint3D& p : FLeaderPoints)
        WidenExtents(Point3DTransformProjective(p, m));
    SetEntityOption(eoExtentsDirty, false);
}

// The curve, control points and knots are not copied; marking them dirty makes the next draw
// rebuild them from the copied vertices. Self-assignment and other entity kinds copy only the base
// part.
void TLeader_::Assign(const TGLKRVSceneObject& Source)
{
    TCAD_Entity::Assign(Source);
    if (const auto* s = dynamic_cast<const TLeader_*>(&Source); s != nullptr && s != this) {
        FPathType = s->FPathType;
        FArrowheadon = s->FArrowheadon;
        FHooklineonxdir = s->FHooklineonxdir;
        Fhashookline = s->Fhashookline;
        Fannotype = s->Fannotype;
        FColorForByBlock = s->FColorForByBlock;
        FXdir = s->FXdir;
        FOffsetToBlockInsPt = s->FOffsetToBlockInsPt;
        FDimstyleObjHandle = s->FDimstyleObjHandle;
        FLeaderPoints = s->FLeaderPoints;
        FAnnowidth = s->FAnnowidth;
        FAnnoheight = s->FAnnoheight;
        FAnnotationhandle = s->FAnnotationhandle;
        FSplineOptions |= soPointsDirty;
    }
}

// Combines the leader's own matrix with the context's OCS; the picking methods use it to project
// vertices to the screen.
Matrix TLeader_::SearchMatrix(const TFangContextInfo& FCI)
{
    const Matrix& own = GetOCS_WCS();
    return MatrixCombine(&own, FCI.OCS).value();
}

bool TLeader_::IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    if (FLeaderPoints.size() < 2)
        return false;
    const Matrix C = SearchMatrix(FangContext);
    // Only the straight segments between stored vertices are tested, also for spline paths and
    // without the hook.
    for (std::size_t i = 0; i + 1 < FLeaderPoints.size(); ++i)
        if (TCADEntityUtils::IsTouchRect_Line(FangContext.map_fn(FLeaderPoints[i], &C),
                                              FangContext.map_fn(FLeaderPoints[i + 1], &C), RectP1, RectP2))
            return true;
    return false;
}

bool TLeader_::IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    // Every stored vertex must project inside the rectangle, so an empty leader never counts as
    // inside.
    if (FLeaderPoints.empty())
        return false;
    const Matrix C = SearchMatrix(FangContext);
    const TDblRect rect = TCADEntityUtils::ScreenRect(RectP1, RectP2);
    for (const TPoint3D& p : FLeaderPoints) {
        const QPoint s = FangContext.map_fn(p, &C);
        if (!TCADEntityUtils::IsPointInRect({double(s.x()), double(s.y())}, rect))
            return false;
    }
    return true;
}

// A leader has no area, so a point is never inside it.
bool TLeader_::Is_Point_Inside_Object3D(const QPoint& /*aPoint*/, const TFangContextInfo& /*FangContext*/)
{
    return false;
}

// Picking runs in stages. The cursor's capture square must touch the leader before it becomes a
// candidate, and only with end-point snap on is every stored vertex, not just the two ends,
// offered as a snap point.
void TLeader_::ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    if (FLeaderPoints.size() < 2)
        return;
    QPoint r1, r2;
    FangSquare(P_, FCI, r1, r2);
    if (!IsTouchRect3D(FCI, r1, r2))
        return;
    AddAsCandidate(FCI, Fangresult);
    if (!IsSnapModeOn(osEndPoint))
        return;
    const Matrix C = SearchMatrix(FCI);
    const bool inBlock = FParentEntityList != nullptr && FParentEntityList->ListType() == eltBlock;
    // Inside a block list, the reported world point also applies the parent list's matrix.
    const Matrix world =
        inBlock ? GetOCS_WCS().MatrixMultiply(FParentEntityList->parentMatrix()) : GetOCS_WCS();
    for (const TPoint3D& p : FLeaderPoints)
        if (Check_closest_vertex(FCI.map_fn(p, &C), P_, Fangresult, osEndPoint,
                                 Point3DTransformProjective(p, world)))
            Fangresult.Entity = this;
}

void TLeader_::Move_(const TPoint3D& Relativ_dPoint)
{
    // With a non-Z extrusion the vertices are OCS values, so each is taken to world coordinates,
    // shifted there and taken back. The offset is therefore a world displacement; NotifyChange
    // then marks the spline dirty.
    const bool plain = Point3DSameWithin(FExtrusion, cZAxis, 1e-10f);
    for (TPoint3D& p : FLeaderPoints)
        p = plain ? p + Relativ_dPoint
                  : (p.FromOcsToWcs(FExtrusion) + Relativ_dPoint).FromWcsToOcs(FExtrusion);
    NotifyChange(this);
}

bool TLeader_::UsesDimStyle(const QString& aStyleHandle) const
{
    // Only the leader's own style counts, not the document's current style it may fall back to.
    return FDimstyleObjHandle == aStyleHandle;
}

// Spline options, curve, control points and knots are not written; loading marks the curve dirty
// so it is rebuilt.
void TLeader_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    XMLWriteInt(FPathType, aNode, QStringLiteral("FPathType"));
    XMLWriteInt(FArrowheadon, aNode, QStringLiteral("FArrowheadon"));
    XMLWriteInt(FHooklineonxdir, aNode, QStringLiteral("FHooklineonxdir"));
    XMLWriteInt(Fhashookline, aNode, QStringLiteral("Fhashookline"));
    XMLWriteInt(Fannotype, aNode, QStringLiteral("Fannotype"));
    XMLWriteInt(FColorForByBlock, aNode, QStringLiteral("FColorForByBlock"));
    XMLWriteFloat(aNode, QStringLiteral("FAnnoheight"), FAnnoheight);
    XMLWriteFloat(aNode, QStringLiteral("FAnnowidth"), FAnnowidth);
    XMLWritePoint3D(FXdir, aNode, QStringLiteral("FXdir"));
    XMLWritePoint3D(FOffsetToBlockInsPt, aNode, QStringLiteral("FOffsetToBlockInsPt"));
    XMLWriteStr(FDimstyleObjHandle, aNode, QStringLiteral("FDimstyleObjHandle"));
    XMLWriteStr(FAnnotationhandle, aNode, QStringLiteral("FAnnotationhandle"));
    // Points go under a child list named LeaderPoints, one unnamed point each, in path order.
    TXMLNode* points = aNode->AddChild(QStringLiteral("list"));
    XMLSetName(points, QStringLiteral("LeaderPoints"));
    for (const TPoint3D& p : FLeaderPoints)
        XMLWritePoint3D(p, points, QString());
}

// Absent elements keep their current values, except the points, which are cleared first, so a node
// without LeaderPoints loads a leader with none. ok is and-ed after each read, so one failure
// makes the result false while reading goes on.
bool TLeader_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    bool ok = true;
    // Integers are read within their field's range: 0 to 255 for bytes, the int16 range for
    // shorts.
    auto readByte = [&](const char* name, std::uint8_t& field) {
        if (const TXMLNode* c = XMLNamedChild(aNode, QLatin1String(name)))
            ok = XMLReadIntInRange(c, 0, 255, field) && ok;
    };
    auto readShort = [&](const char* name, std::int16_t& field) {
        if (const TXMLNode* c = XMLNamedChild(aNode, QLatin1String(name)))
            ok = XMLReadIntInRange(c, -32768, 32767, field) && ok;
    };
    readByte("FPathType", FPathType);
    readByte("FArrowheadon", FArrowheadon);
    readByte("FHooklineonxdir", FHooklineonxdir);
    readByte("Fhashookline", Fhashookline);
    readShort("Fannotype", Fannotype);
    readShort("FColorForByBlock", FColorForByBlock);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FAnnoheight")))
        FAnnoheight = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FAnnowidth")))
        FAnnowidth = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FXdir")))
        FXdir = XMLReadPoint3D(c);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FOffsetToBlockInsPt")))
        FOffsetToBlockInsPt = XMLReadPoint3D(c);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FDimstyleObjHandle")))
        FDimstyleObjHandle = XMLReadStr(c, QString());
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FAnnotationhandle")))
        FAnnotationhandle = XMLReadStr(c, QString());
    FLeaderPoints.clear();
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("LeaderPoints")))
        for (int i = 0; i < c->ChildCount(); ++i) {
            // Any child that is not a point3d is skipped and marks the load as failed.
            if (c->Child(i)->NodeName() == QLatin1String("point3d"))
                FLeaderPoints.push_back(XMLReadPoint3D(c->Child(i)));
            else
                ok = false;
        }
    // No notification is sent here; the dirty flag alone makes the next draw rebuild the curve.
    FSplineOptions |= soPointsDirty;
    return ok;
}

// ---- factory

TLeader_* TCAD_EntityList::AddLeader(const TPointList& Points_, const QString& DimStyleHandle_)
{
    // Creates kind 31, visible and with Z extrusion, using the colour, layer, linetype and handle
    // passed to the lambda. XDir starts as the X axis, so with the default HooklineOnXDir of 1 a
    // hook runs along +X.
    return AddNew<TLeader_>(
        [&](std::int16_t col, std::int32_t layer, std::int32_t ltype, const QString& handle) {
            auto e = std::make_unique<TLeader_>(1, 1.0, true, cZAxis, col, layer, ltype, this, 31, handle);
            e->SetLeaderPoints(Points_);
            e->SetDimstyleObjHandle(DimStyleHandle_);
            e->SetXDir(cXAxis);
            return e;
        });
}

} // namespace cad
