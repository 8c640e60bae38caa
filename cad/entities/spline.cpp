// The spline: curve points from control points or fit points, drawing, extents, screen tests,
// snaps and storage.
#include "cad/entities/spline.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_ltype.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/entity_xml.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/nurbs.h"
#include "cad/geometry/point3d_list.h"
#include "cad/geometry/polygon.h"
#include "cad/geometry/xml_node.h"
#include "cad/geometry/xml_values.h"
#include "cad/gl/gl_functions.h"

#include <algorithm>
#include <cmath>

namespace cad {

namespace {

// This curve tolerance is passed to GetNurbsCurvePoints when the curve is sampled.
constexpr double cCurveTolerance = 0.001;

bool SameWithin(const TPoint3D& a, const TPoint3D& b)
{
    // Each axis is compared on its own against an absolute 1e-10, so the setters ignore changes
    // this small.
    return std::fabs(a.x - b.x) <= 1e-10 && std::fabs(a.y - b.y) <= 1e-10 && std::fabs(a.z - b.z) <= 1e-10;
}

TPoint3D XYZ(const TPoint4D& p)
{
    // The weight w is dropped.
    return {p.x, p.y, p.z};
}

// Inside or on the border of the rectangle, corners in either order.
bool InsideOrOn(const QPoint& p, const QPoint& r1, const QPoint& r2)
{
    return p.x() >= std::min(r1.x(), r2.x()) && p.x() <= std::max(r1.x(), r2.x()) &&
           p.y() >= std::min(r1.y(), r2.y()) && p.y() <= std::max(r1.y(), r2.y());
}

// Inside or on the edge of the screen polygon (crossing rule, edges counted as inside).
bool InsideScreenPolygon(const QPoint& p, const std::vector<QPoint>& poly)
{
    const std::size_t n = poly.size();
    bool inside = false;
    // j starts at the last index, so the first edge is the closing edge from the last point to the
    // first. An empty polygon skips the loop and gives false.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const QPoint& a = poly[i];
        const QPoint& b = poly[j];
        // On the edge a-b.
        const long long cross =
            (long long)(b.x() - a.x()) * (p.y() - a.y()) - (long long)(b.y() - a.y()) * (p.x() - a.x());
        if (cross == 0 && p.x() >= std::min(a.x(), b.x()) && p.x() <= std::max(a.x(), b.x()) &&
            p.y() >= std::min(a.y(), b.y()) && p.y() <= std::max(a.y(), b.y()))
            return true;
        // The edge counts only when its ends lie on different sides of the horizontal line through
        // p, so a vertex exactly at p's height is counted once. This also guarantees that b.y()
        // differs from a.y() in the division below.
        if ((a.y() > p.y()) != (b.y() > p.y())) {
            const double x = a.x() + double(p.y() - a.y()) * (b.x() - a.x()) / double(b.y() - a.y());
            // Each crossing to the right of p flips the state, so an odd number of crossings means
            // inside.
            if (p.x() < x)
                inside = !inside;
        }
    }
    return inside;
}

void WritePointList(const TPointList& aList, TXMLNode* aParent, const QString& aName)
{
    // The list node carries the name, and each element is written as an unnamed child.
    TXMLNode* node = aParent->AddChild(QStringLiteral("list"));
    XMLSetName(node, aName);
    for (const TPoint3D& p : aList)
        XMLWritePoint3D(p, node, QString());
}

void WriteDoubleList(const std::vector<double>& aList, TXMLNode* aParent, const QString& aName)
{
    TXMLNode* node = aParent->AddChild(QStringLiteral("list"));
    XMLSetName(node, aName);
    for (double v : aList)
        XMLWriteFloat(node, QString(), v);
}

bool ReadPointList(const TXMLNode* aNode, TPointList& aList)
{
    aList.clear();
    bool ok = true;
    // A child that is not a point3d is skipped and makes the result false, while the readable
    // points are kept in order.
    for (int i = 0; i < aNode->ChildCount(); ++i) {
        const TXMLNode* c = aNode->Child(i);
        if (c->NodeName() == QLatin1String("point3d"))
            aList.push_back(XMLReadPoint3D(c));
        else
            ok = false;
    }
    return ok;
}

bool ReadDoubleList(const TXMLNode* aNode, std::vector<double>& aList)
{
    aList.clear();
    bool ok = true;
    for (int i = 0; i < aNode->ChildCount(); ++i) {
        const TXMLNode* c = aNode->Child(i);
        // The NaN default marks a child that cannot be read. Such a child is left out, so the list
        // holds only the readable values in their order.
        const double v = XMLReadFloat(c, std::nan(""));
        if (std::isnan(v))
            ok = false;
        else
            aList.push_back(v);
    }
    return ok;
}

} // namespace

TSpline_::TSpline_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, const TPoint3D& P3_,
                   const TPoint3D& P4_, std::int32_t Degree_, std::uint8_t SplineFlag_, std::int16_t ColIndex,
                   std::int32_t LayerID, std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_,
                   std::uint8_t EntityKind_, const QString& Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, 0, ParentEntityList_, EntityKind_,
                  Entityhandle),
      FP3(P3_), FP4(P4_), FSplineFlag(SplineFlag_), FDegree(Degree_)
{}

void TSpline_::NotifyChange(TGLNotifyAble* Sender)
{
    TCAD_Entity::NotifyChange(Sender);
    // The curve is marked stale and recomputed immediately, so every setter that notifies leaves
    // fresh curve points behind.
    FPointsDirty = true;
    GetSplinePoints();
}

namespace {
template <class T> bool StoreChanged(T& aField, const T& aValue)
{
    // The comparison is exact, unlike the 1e-10 test that the point setters use.
    if (aField == aValue)
        return false;
    aField = aValue;
    return true;
}
} // namespace

void TSpline_::SetP3(const TPoint3D& Value)
{
    // FP3 and FP4 are passed, in the order FP4 then FP3, to the final fit in BuildFromFitPoints.
    if (!SameWithin(FP3, Value)) {
        FP3 = Value;
        NotifyChange(this);
        NotifyEntityDataChange(this);
    }
}

void TSpline_::SetP4(const TPoint3D& Value)
{
    if (!SameWithin(FP4, Value)) {
        FP4 = Value;
        NotifyChange(this);
        NotifyEntityDataChange(this);
    }
}

void TSpline_::SetKnoteTolerance(double Value)
{
    // These setters, like the flag and degree setters below, notify only on a change and rebuild
    // the curve points through NotifyChange.
    if (StoreChanged(FKnoteTolerance, Value))
        NotifyDataChange();
}

void TSpline_::SetControlPointsTolerance(double Value)
{
    if (StoreChanged(FControlPointsTolerance, Value))
        NotifyDataChange();
}

void TSpline_::SetFitTolerance(double Value)
{
    if (StoreChanged(FFitTolerance, Value))
        NotifyDataChange();
}

void TSpline_::SetSplineFlag(std::uint8_t Value)
{
    if (StoreChanged(FSplineFlag, Value))
        NotifyDataChange();
}

void TSpline_::SetDegree(std::int32_t Value)
{
    if (StoreChanged(FDegree, Value))
        NotifyDataChange();
}

void TSpline_::NotifyDataChange()
{
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TSpline_::SetSplinePoints(const TPointList& Value)
{
    // NotifyDataChange runs NotifyChange, which marks the points dirty and recomputes them from
    // the control or fit points.
    FSplinePoints = Value;
    NotifyDataChange();
}

void TSpline_::SetControlPoints(const TPointList4D& Value)
{
    FControlPoints = Value;
    NotifyDataChange();
}

void TSpline_::SetFitPoints(const TPointList& Value)
{
    FFitPoints = Value;
    NotifyDataChange();
}

void TSpline_::SetKnotValue(const std::vector<double>& Value)
{
    FKnotValue = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TSpline_::BuildFromFitPoints()
{
    // The caller must supply at least one fit point, because F[0] is read unconditionally.
    const TPointList F = FFitPoints;
    const std::size_t N = F.size();
    // The build starts from a degenerate curve at the first fit point: two fit points, four equal
    // control points of weight 1 and eight zero knots.
    FFitPoints = {F[0], F[0]};
    FControlPoints.assign(4, F[0].ToPoint4d(1));
    FKnotValue.assign(8, 0);
    const TPoint3D zero;
    for (std::size_t k = 1; k < N; ++k) {
        const std::size_t m = FFitPoints.size();
        const std::size_t c = FControlPoints.size();
        // Every inner fit point is replaced by a helper 1e-5 beside it; the last one is doubled.
        TPointList r(FFitPoints.begin(), FFitPoints.begin() + std::ptrdiff_t(m - 1));
        // H lies 1e-5 from F[k] towards the fit point before the current last one, and keeps
        // F[k]'s height.
        const TPoint3D toPrevious = FFitPoints[m - 2] - F[k];
        const double length = toPrevious.VectorLength();
        const TPoint3D D = length > 0 ? toPrevious * (1 / length) : zero;
        TPoint3D H = F[k] + D * (1.0 / 100000);
        H.z = F[k].z;
        r.push_back(H);
        r.push_back(F[k]);
        // The control list keeps all entries, then appends F[k], so it grows by one each step,
        // just as the fit list does.
        TPointList4D control(FControlPoints.begin(), FControlPoints.begin() + std::ptrdiff_t(c - 1));
        control.push_back(FControlPoints[c - 1]);
        control.push_back(F[k].ToPoint4d(1));
        // For example, k=1 with F0=(0,0,0) and F1=(10,0,0) gives H=(9.99999,0,0) and r={F0,H,F1}.
        // The knots are then 0,0,0,0,9.99999 followed by four copies of 10.99999.
        std::vector<double> knots(m + 7, 0.0);
        for (std::size_t i = 0; i + 1 < m; ++i)
            knots[i + 4] = knots[i + 3] + r[i + 1].Distance(r[i]);
        // The last four knots repeat the final chord length plus 1.
        for (std::size_t i = m + 3; i <= m + 6; ++i)
            knots[i] = knots[m + 2] + 1;
        TPointList4D result;
        // This interim fit uses zero end vectors. If it fails, the appended control points are
        // kept as they are.
        if (SplineFitPointsToControlPoints(control, r, knots, result, zero, zero))
            control = result;
        FFitPoints = r;
        FControlPoints = control;
        FKnotValue = knots;
    }
    const std::size_t m = FFitPoints.size();
    const std::size_t c = FControlPoints.size();
    // A spline flag of 1 closes the curve: the last fit point and the last control point become
    // the first fit point.
    if (FSplineFlag == 1 && m >= 2) {
        FFitPoints[m - 1] = FFitPoints[0];
        FControlPoints[c - 1] = FFitPoints[m - 1].ToPoint4d(1);
        // The knot list holds the fit count plus 6 entries, so these are the four last knots. They
        // are set to the previous knot plus the closing chord.
        const double end = FKnotValue[m + 1] + FFitPoints[m - 1].Distance(FFitPoints[m - 2]);
        for (std::size_t i = m + 2; i < std::min(m + 6, FKnotValue.size()); ++i)
            FKnotValue[i] = end;
    }
    TPointList4D result;
    // If the final fit with FP4 and FP3 fails, the control points from the loop are kept.
    if (SplineFitPointsToControlPoints(FControlPoints, FFitPoints, FKnotValue, result, FP4, FP3))
        FControlPoints = result;
}

const TPointList& TSpline_::GetSplinePoints()
{
    // The points are cached until NotifyChange or loading marks them dirty.
    if (!FPointsDirty)
        return FSplinePoints;
    FSplinePoints.clear();
    TPoint3DList list;
    // Control points are derived from fit points only when none exist yet. Once derived, they are
    // reused.
    if (FControlPoints.empty() && !FFitPoints.empty())
        BuildFromFitPoints();
    // With two control points or fewer the list stays empty, so the curve has no points.
    if (FControlPoints.size() > 2)
        GetNurbsCurvePoints(FFitPoints, FControlPoints, FKnotValue, list, cCurveTolerance, FDegree);
    FSplinePoints = list.ToPointList();
    // A curve that does not evaluate (a singular fit) has no points rather than broken ones.
    for (const TPoint3D& p : FSplinePoints)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            FSplinePoints.clear();
            break;
        }
    // The flag is cleared even when the points were dropped, so a failed curve is not retried
    // until the next change.
    FPointsDirty = false;
    return FSplinePoints;
}

void TSpline_::BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates)
{
    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    // A patterned linetype draws the curve in dashes. Otherwise the cached points are drawn as one
    // plain strip in the entity's frame.
    TCAD_LType* ltype = FParentEntityList != nullptr ? FParentEntityList->GetEntityLType(*this) : nullptr;
    if (ltype != nullptr && ltype->IsPatterned()) {
        RenderLineTypeEntityList(*ltype, rci, ParentDrawStates);
    } else {
        gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
        gl.glBegin(GL_LINE_STRIP);
        // This reads the cache directly and relies on NotifyChange or loading having already
        // filled it.
        for (const TPoint3D& p : FSplinePoints)
            gl.glVertex3d(p.x, p.y, p.z);
        gl.glEnd();
    }
    gl.glPopMatrix();
    // The control frame: continuous, through the control points in world coordinates.
    if (FrameShown() && FControlPoints.size() >= 2) {
        gl.glBegin(GL_LINE_STRIP);
        for (const TPoint4D& p : FControlPoints)
            gl.glVertex3d(p.x, p.y, p.z);
        gl.glEnd();
    }
}

void TSpline_::SplitByLineType(TLTypeSplitter& aSplitter)
{
    // The curve points are passed fresh, computing them first if they are stale.
    aSplitter.Outline(GetSplinePoints(), true);
}

bool TSpline_::FrameShown() const
{
    const TCAD_Document* doc = Document();
    // Without a document the frame is never shown.
    return doc != nullptr && doc->Globals()->SPLFrame() == 1;
}

void TSpline_::RebuildExtents()
{
    const Matrix& m = GetOCS_WCS();
    // An empty curve leaves the extents marked dirty.
    if (!FSplinePoints.empty()) {
        for (const TPoint3D& p : FSplinePoints)
            WidenExtents(Point3DTransform(p, m));
        SetEntityOption(eoExtentsDirty, false);
    }
    // The control points widen the extents untransformed, just as BuildList draws them after the
    // placement matrix is popped.
    if (FrameShown())
        for (const TPoint4D& p : FControlPoints)
            WidenExtents(XYZ(p));
}

void TSpline_::Assign(const TGLKRVSceneObject& Source)
{
    TCAD_Entity::Assign(Source);
    if (auto* s = dynamic_cast<const TSpline_*>(&Source); s != nullptr && s != this) {
        // The source's points are taken through GetSplinePoints so they are current. The
        // NotifyChange below then recomputes them here from the copied data.
        FSplinePoints = const_cast<TSpline_*>(s)->GetSplinePoints();
        FControlPoints = s->FControlPoints;
        FFitPoints = s->FFitPoints;
        FP3 = s->FP3;
        FP4 = s->FP4;
        FSplineFlag = s->FSplineFlag;
        FDegree = s->FDegree;
        FKnotValue = s->FKnotValue;
        FKnoteTolerance = s->FKnoteTolerance;
        FControlPointsTolerance = s->FControlPointsTolerance;
        FFitTolerance = s->FFitTolerance;
        NotifyChange(this);
        NotifyEntityDataChange(this);
    }
}

std::vector<QPoint> TSpline_::ScreenPoints(const TFangContextInfo& FCI)
{
    // The caller must have checked map_fn, because it is called for every point.
    const Matrix& ocs = GetOCS_WCS();
    const Matrix m = MatrixCombine(&ocs, FCI.OCS).value();
    std::vector<QPoint> result;
    for (const TPoint3D& p : GetSplinePoints())
        result.push_back(FCI.map_fn(p, &m));
    return result;
}

bool TSpline_::IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    if (!FangContext.map_fn)
        return false;
    const std::vector<QPoint> s = ScreenPoints(FangContext);
    // A single point or an empty curve has no edge to touch.
    if (s.size() < 2)
        return false;
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        if (TCADEntityUtils::IsTouchRect_Line(s[i], s[i + 1], RectP1, RectP2))
            return true;
    // A closed spline adds the edge from its last point back to its first.
    return Closed() && TCADEntityUtils::IsTouchRect_Line(s.back(), s.front(), RectP1, RectP2);
}

bool TSpline_::IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    if (!FangContext.map_fn)
        return false;
    // An empty curve passes the loop and counts as inside.
    for (const QPoint& p : ScreenPoints(FangContext))
        if (!InsideOrOn(p, RectP1, RectP2))
            return false;
    return true;
}

bool TSpline_::Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext)
{
    if (!Closed() || !FangContext.map_fn)
        return false;
    const std::vector<QPoint> s = ScreenPoints(FangContext);
    // Only a closed curve with at least three screen points encloses an area.
    return s.size() >= 3 && InsideScreenPolygon(aPoint, s);
}

void TSpline_::ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    QPoint r1, r2;
    FangSquare(P_, FCI, r1, r2);
    // Snaps are offered only when the curve crosses the pick square.
    if (!IsTouchRect3D(FCI, r1, r2))
        return;
    if (FCI.ExcludeEntity == this)
        return;
    // The entity is listed as a candidate even when none of its snaps beats the current result.
    Fangresult.EntityList.push_back(this);
    const Matrix& ocs = GetOCS_WCS();
    const Matrix screen = MatrixCombine(&ocs, FCI.OCS).value();
    const bool inBlock = FParentEntityList != nullptr && FParentEntityList->ListType() == eltBlock;
    // Inside a block the world point also goes through the context's matrix, as in TSnapOffer.
    const Matrix world = inBlock ? screen : ocs;
    auto offer = [&](const TPoint3D& C, std::int32_t mode) {
        if (Check_closest_vertex(FCI.map_fn(C, &screen), P_, Fangresult, mode,
                                 Point3DTransformProjective(C, world)))
            Fangresult.Entity = this;
    };
    const std::size_t n = FControlPoints.size();
    // The endpoint snaps use the two first and two last control points. For example, n=5 gives
    // indices 0, 1, 3 and 4, while n=2 offers 0 and 1 twice.
    if (IsSnapModeOn(osEndPoint) && n >= 2)
        for (std::size_t i : {std::size_t(0), std::size_t(1), n - 2, n - 1})
            offer(XYZ(FControlPoints[i]), osEndPoint);
    const TPointList& points = GetSplinePoints();
    // The midpoint is the middle sample by index, not by length: 7 points give index 3 and 8 give
    // index 4.
    if (IsSnapModeOn(osMidPoint) && !points.empty())
        offer(points[points.size() / 2], osMidPoint);
}

void TSpline_::Move_(const TPoint3D& Relativ_dPoint)
{
    // All three lists move in the entity's frame, and the weights stay unchanged. NotifyChange
    // then recomputes the curve from the moved data.
    for (TPoint3D& p : FSplinePoints)
        p = p + Relativ_dPoint;
    for (TPoint4D& p : FControlPoints) {
        p.x += Relativ_dPoint.x;
        p.y += Relativ_dPoint.y;
        p.z += Relativ_dPoint.z;
    }
    for (TPoint3D& p : FFitPoints)
        p = p + Relativ_dPoint;
    NotifyChange(this);
}

void TSpline_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    XMLWritePoint3D(FP3, aNode, QStringLiteral("FP3"));
    XMLWritePoint3D(FP4, aNode, QStringLiteral("FP4"));
    XMLWriteFloat(aNode, QStringLiteral("FKnoteTolerance"), FKnoteTolerance);
    XMLWriteFloat(aNode, QStringLiteral("FControlPointsTolerance"), FControlPointsTolerance);
    XMLWriteFloat(aNode, QStringLiteral("FFitTolerance"), FFitTolerance);
    XMLWriteInt(FSplineFlag, aNode, QStringLiteral("FSplineFlag"));
    XMLWriteInt(FDegree, aNode, QStringLiteral("FDegree"));
    TPointList controls;
    std::vector<double> weights;
    // The control points are stored as an xyz list plus a separate weights list with the same
    // order.
    for (const TPoint4D& p : FControlPoints) {
        controls.push_back(XYZ(p));
        weights.push_back(p.w);
    }
    WritePointList(controls, aNode, QStringLiteral("FControlPoints"));
    WriteDoubleList(weights, aNode, QStringLiteral("FWeights"));
    WritePointList(FFitPoints, aNode, QStringLiteral("FFitPoints"));
    WriteDoubleList(FKnotValue, aNode, QStringLiteral("FKnotValue"));
}

bool TSpline_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    bool ok = true;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FP3")))
        FP3 = XMLReadPoint3D(c);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FP4")))
        FP4 = XMLReadPoint3D(c);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FKnoteTolerance")))
        FKnoteTolerance = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FControlPointsTolerance")))
        FControlPointsTolerance = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFitTolerance")))
        FFitTolerance = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FSplineFlag")))
        ok = XMLReadIntInRange(c, 0, 255, FSplineFlag) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FDegree")))
        ok = XMLReadIntInRange(c, 1, 64, FDegree) && ok;
    TPointList controls;
    std::vector<double> weights;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FControlPoints")))
        ok = ReadPointList(c, controls) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FWeights")))
        ok = ReadDoubleList(c, weights) && ok;
    // The control list is always rebuilt, even without an FControlPoints child. A control point
    // with no matching weight gets weight 1.
    FControlPoints.clear();
    for (std::size_t i = 0; i < controls.size(); ++i)
        FControlPoints.push_back(controls[i].ToPoint4d(i < weights.size() ? weights[i] : 1));
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFitPoints")))
        ok = ReadPointList(c, FFitPoints) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FKnotValue")))
        ok = ReadDoubleList(c, FKnotValue) && ok;
    // The curve is recomputed from the loaded data, so a document stores no curve points of its
    // own.
    FPointsDirty = true;
    GetSplinePoints();
    return ok;
}

// ---- factory

TSpline_* TCAD_EntityList::AddSpline(std::uint8_t LW, double LTS, std::uint8_t Visibility_,
                                     const TPoint3D& Extr, const TPoint3D& P3_, const TPoint3D& P4_,
                                     std::uint8_t SplineFlag_, std::int32_t Degree_)
{
    return AddNew<TSpline_>(
        [&](std::int16_t col, std::int32_t layer, std::int32_t ltype, const QString& handle) {
            // The spline is visible when Visibility_ is 0 and is of kind 19.
            return std::make_unique<TSpline_>(LW, LTS, Visibility_ == 0, Extr, P3_, P4_, Degree_, SplineFlag_,
                                              col, layer, ltype, this, 19, handle);
        });
}

} // namespace cad
