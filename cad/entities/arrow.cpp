// The straight and the curved arrow: drawing with quadrics and rings, extents, screen tests,
// moves and storage.
#include "cad/entities/arrow.h"

#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/entity_xml.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/point_utils.h"
#include "cad/geometry/xml_values.h"
#include "cad/gl/gl_functions.h"

#include <cmath>
#include <vector>

namespace cad {

namespace {

// cDeg converts the degree angles the curved arrow stores into radians.
constexpr double cArrowPi = 3.14159265358979323846;
constexpr double cDeg = cArrowPi / 180;

// Component-wise tolerance of 1e-10, used by Move_ to spot an extrusion along Z.
bool SameWithin(const TPoint3D& a, const TPoint3D& b)
{
    return std::fabs(a.x - b.x) <= 1e-10 && std::fabs(a.y - b.y) <= 1e-10 && std::fabs(a.z - b.z) <= 1e-10;
}

// The square of half the snap width around P_, y upwards as the arrows take it.
void HalfSquare(const QPoint& P_, const TFangContextInfo& FCI, QPoint& r1, QPoint& r2)
{
    // r1 gets the larger y. For P = (100, 50) and a width of 10, r1 = (95, 55) and r2 = (105, 45).
    const int w = FCI.Fangrectwidth / 2;
    r1 = QPoint(P_.x() - w, P_.y() + w);
    r2 = QPoint(P_.x() + w, P_.y() - w);
}

// Corners may come in any order. A point on the border counts as outside.
bool StrictlyInside(const QPoint& p, const QPoint& r1, const QPoint& r2)
{
    return p.x() > std::min(r1.x(), r2.x()) && p.x() < std::max(r1.x(), r2.x()) &&
           p.y() > std::min(r1.y(), r2.y()) && p.y() < std::max(r1.y(), r2.y());
}

void Vertex(GLFunctions& gl, const TPoint3D& p)
{
    gl.glVertex3d(p.x, p.y, p.z);
}

} // namespace

// ---- straight arrow

TArrow_::TArrow_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, std::int32_t ASegments,
                 double ALengthSchaft, double ARadiusSchaft, double ARadiusSpitze, double ALengthSpitze,
                 const TPoint3D& P1_, std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
                 TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle)
    : TQuadricPoint_(LW, LTS, Visi, Extr, 1, 0, P1_, ColIndex, LayerID, LinetypeID, ParentEntityList_,
                     EntityKind_, Entityhandle),
      FLengthSchaft(ALengthSchaft), FLengthSpitze(ALengthSpitze), FRadiusSchaft(ARadiusSchaft),
      FRadiusSpitze(ARadiusSpitze), FSegments(ASegments), FArrowStacks(ASegments), FLoops(ASegments)
{}

// The shape setters go through SetNotified.
void TArrow_::SetLengthSchaft(double Value)
{
    SetNotified(FLengthSchaft, Value);
}

void TArrow_::SetLengthSpitze(double Value)
{
    SetNotified(FLengthSpitze, Value);
}

void TArrow_::SetRadiusSchaft(double Value)
{
    SetNotified(FRadiusSchaft, Value);
}

void TArrow_::SetRadiusSpitze(double Value)
{
    SetNotified(FRadiusSpitze, Value);
}

void TArrow_::SetSegments(std::int32_t Value)
{
    SetNotified(FSegments, Value);
}

void TArrow_::SetStacks(std::int32_t Value)
{
    SetNotified(FArrowStacks, Value);
}

void TArrow_::SetLoops(std::int32_t Value)
{
    SetNotified(FLoops, Value);
}

// A snapshot of every value that shapes the quadrics. BuildList compares it with the last compiled
// one to decide whether the display list is stale.
TArrow_::TQuadricShape TArrow_::Shape() const
{
    TQuadricShape shape{FLengthSchaft, FLengthSpitze, FRadiusSchaft, FRadiusSpitze,
                        FSegments,     FArrowStacks,  FLoops,        {}};
    // The quadric setup depends on whether FPrivateBrush is set, so a brush change also makes the
    // shape differ.
    SetupQuadric(shape.quadric, !FPrivateBrush.isEmpty());
    return shape;
}

// The arrow points along +Z. The shaft runs from 0 to lengthSchaft and the tip cone from there to
// lengthSchaft+lengthSpitze. Each group sits between its own push and pop, so the tip's
// translation does not move the shaft.
void TArrow_::BuildQuadrics(GLFunctions& gl, const TQuadricShape& aShape)
{
    // Counts how often the quadrics are generated.
    ++FQuadricBuilds;
    TGLQuadricParams q = aShape.quadric;
    gl.glPushMatrix();
    gl.glTranslated(0, 0, aShape.lengthSchaft);
    gl.gluCylinder(q, aShape.radiusSpitze, 0, aShape.lengthSpitze, aShape.segments, aShape.stacks);
    // The disks use inverted orientation and the cylinders normal orientation. q carries over from
    // the tip, so SetNormalOrientation below must come before the shaft cylinder.
    SetInvertedOrientation(q);
    gl.gluDisk(q, aShape.radiusSchaft, aShape.radiusSpitze, aShape.segments, aShape.loops);
    gl.glPopMatrix();
    gl.glPushMatrix();
    SetNormalOrientation(q);
    gl.gluCylinder(q, aShape.radiusSchaft, aShape.radiusSchaft, aShape.lengthSchaft, aShape.segments,
                   aShape.stacks);
    SetInvertedOrientation(q);
    gl.gluDisk(q, 0, aShape.radiusSchaft, aShape.segments, aShape.loops);
    gl.glPopMatrix();
}

// The display list is recompiled only when the shape differs from the one last compiled.
void TArrow_::BuildList(TRenderContextInfo& rci, TParentDrawStates /*ParentDrawStates*/)
{
    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
    const TQuadricShape shape = Shape();
    const bool stale = FCompiledShape != shape;
    const GLuint list = FQuadricList.Compile(gl, stale, [&] { BuildQuadrics(gl, shape); });
    // A zero list means none is available in this context. FCompiledShape is reset so the next
    // call counts as stale.
    if (list != 0) {
        FCompiledShape = shape;
        gl.glCallList(list);
    } else {
        // No list in this context: the quadrics are drawn directly.
        FCompiledShape.reset();
        BuildQuadrics(gl, shape);
    }
    gl.glPopMatrix();
}

// The handle and the remembered shape go together, so the next BuildList compiles afresh; the base
// then releases its own handles.
void TArrow_::DestroyListHandle()
{
    FQuadricList.DestroyHandle();
    FCompiledShape.reset();
    TQuadricPoint_::DestroyListHandle();
}

// A box of ±FRadiusSpitze in x and y, and from 0 to the full length in z, with its eight corners
// mapped to world. A tip radius of 1, a shaft of 3 and a tip of 2 give (-1,-1,0)..(1,1,5).
void TArrow_::RebuildExtents()
{
    const Matrix& m = GetOCS_WCS();
    const double r = FRadiusSpitze, h = FLengthSchaft + FLengthSpitze;
    for (const TPoint3D& p : GetBoxPointsTransformed({-r, -r, 0}, {r, r, h}, m))
        WidenExtents(p);
    SetEntityOption(eoExtentsDirty, false);
}

// The fields are written directly, without notifications; the base Assign follows.
void TArrow_::Assign(const TGLKRVSceneObject& Source)
{
    if (const auto* s = dynamic_cast<const TArrow_*>(&Source); s != nullptr && s != this) {
        FLengthSchaft = s->FLengthSchaft;
        FLengthSpitze = s->FLengthSpitze;
        FRadiusSchaft = s->FRadiusSchaft;
        FRadiusSpitze = s->FRadiusSpitze;
        FSegments = s->FSegments;
        FArrowStacks = s->FArrowStacks;
        FLoops = s->FLoops;
    }
    TQuadricPoint_::Assign(Source);
}

// Only marks the arrow as touched; no snap points are offered.
void TArrow_::ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    QPoint r1, r2;
    HalfSquare(P_, FCI, r1, r2);
    if (IsTouchRect3D(FCI, r1, r2) && FCI.ExcludeEntity != this)
        Fangresult.EntityList.push_back(this);
}

// M maps the entity frame into the context's frame, and T adds the shaft length for the tip parts.
// The arrow is touched when any of four parts is: the shaft tube, its end disk, the tip cone, or
// the ring at the tip's base.
bool TArrow_::IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    if (!FangContext.map_fn)
        return false;
    const Matrix& ocs = GetOCS_WCS();
    const Matrix M = MatrixCombine(&ocs, FangContext.OCS).value();
    const Matrix T = TMatrixUtils::TranslateMatrix({0, 0, FLengthSchaft}).MatrixMultiply(M);
    const coord_convert& f = FangContext.map_fn;
    return TCADEntityUtils::IsTouchRect_Cylinder(FRadiusSchaft, FRadiusSchaft, FLengthSchaft, FSegments,
                                                 FArrowStacks, RectP1, RectP2, f, M) ||
           TCADEntityUtils::IsTouchRect_Disk(0, FRadiusSchaft, 0, 360, FSegments, FLoops, RectP1, RectP2, f,
                                             M) ||
           TCADEntityUtils::IsTouchRect_Cylinder(FRadiusSpitze, 0, FLengthSpitze, FSegments, FArrowStacks,
                                                 RectP1, RectP2, f, T) ||
           TCADEntityUtils::IsTouchRect_Disk(FRadiusSchaft, FRadiusSpitze, 0, 360, FSegments, FLoops, RectP1,
                                             RectP2, f, T);
}

// Inside requires all four parts that IsTouchRect3D tests to lie inside.
bool TArrow_::IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    if (!FangContext.map_fn)
        return false;
    const Matrix& ocs = GetOCS_WCS();
    const Matrix M = MatrixCombine(&ocs, FangContext.OCS).value();
    const Matrix T = TMatrixUtils::TranslateMatrix({0, 0, FLengthSchaft}).MatrixMultiply(M);
    const coord_convert& f = FangContext.map_fn;
    return TCADEntityUtils::IsInsideRect_Cylinder(FRadiusSchaft, FRadiusSchaft, FLengthSchaft, FSegments,
                                                  FArrowStacks, RectP1, RectP2, f, M) &&
           TCADEntityUtils::IsInsideRect_Disk(0, FRadiusSchaft, 0, 360, FSegments, FLoops, RectP1, RectP2, f,
                                              M) &&
           TCADEntityUtils::IsInsideRect_Cylinder(FRadiusSpitze, 0, FLengthSpitze, FSegments, FArrowStacks,
                                                  RectP1, RectP2, f, T) &&
           TCADEntityUtils::IsInsideRect_Disk(FRadiusSchaft, FRadiusSpitze, 0, 360, FSegments, FLoops, RectP1,
                                              RectP2, f, T);
}

// Calls the TCAD_Entity version directly, bypassing TQuadricPoint_.
bool TArrow_::Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext)
{
    return TCAD_Entity::Is_Point_Inside_Object3D(aPoint, FangContext);
}

// With the extrusion along Z the base move applies.
void TArrow_::Move_(const TPoint3D& Relativ_dPoint)
{
    if (SameWithin(FExtrusion, cZAxis)) {
        TQuadricPoint_::Move_(Relativ_dPoint);
        return;
    }
    // Otherwise P1 goes to world, is moved there, and comes back into the OCS of FExtrusion.
    SetP1((Fp1.FromOcsToWcs(FExtrusion) + Relativ_dPoint).FromWcsToOcs(FExtrusion));
    NotifyChange(this);
}

void TArrow_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    TQuadricPoint_::SaveKindValuesToXML(aNode);
    XMLWriteFloat(aNode, QStringLiteral("FLengthSchaft"), FLengthSchaft);
    XMLWriteFloat(aNode, QStringLiteral("FLengthSpitze"), FLengthSpitze);
    XMLWriteFloat(aNode, QStringLiteral("FRadiusSchaft"), FRadiusSchaft);
    XMLWriteFloat(aNode, QStringLiteral("FRadiusSpitze"), FRadiusSpitze);
    XMLWriteInt(FSegments, aNode, QStringLiteral("FSegments"));
    XMLWriteInt(FArrowStacks, aNode, QStringLiteral("FArrowStacks"));
    XMLWriteInt(FLoops, aNode, QStringLiteral("FLoops"));
}

// Missing nodes keep their current values. Floats are not range checked.
bool TArrow_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    bool ok = TQuadricPoint_::LoadKindValuesFromXML(aNode);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FLengthSchaft")))
        FLengthSchaft = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FLengthSpitze")))
        FLengthSpitze = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FRadiusSchaft")))
        FRadiusSchaft = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FRadiusSpitze")))
        FRadiusSpitze = XMLReadFloat(c, 0);
    // The read comes first in each expression, so a failed integer makes the result false while
    // later fields are still read. Integers must lie within 0..100000.
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FSegments")))
        ok = XMLReadIntInRange(c, 0, 100000, FSegments) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FArrowStacks")))
        ok = XMLReadIntInRange(c, 0, 100000, FArrowStacks) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FLoops")))
        ok = XMLReadIntInRange(c, 0, 100000, FLoops) && ok;
    return ok;
}

// ---- curved arrow

TRoundArrow_::TRoundArrow_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr,
                           std::int32_t ASegments, double AStartAngle, double AEndAngle, double ARadius,
                           double ARadiusSchaft, double ARadiusSpitze, double ALengthSpitze,
                           const TPoint3D& P1_, std::int16_t ColIndex, std::int32_t LayerID,
                           std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_,
                           std::uint8_t EntityKind_, const QString& Entityhandle)
    : TPoint_(LW, LTS, Visi, Extr, 0, 0, P1_, ColIndex, LayerID, LinetypeID, ParentEntityList_, EntityKind_,
              Entityhandle),
      FStartAngle(AStartAngle), FLengthSpitze(ALengthSpitze), FEndAngle(AEndAngle), FRadius(ARadius),
      FRadiusSchaft(ARadiusSchaft), FRadiusSpitze(ARadiusSpitze), FSegments(ASegments)
{
    // Nodes are built at once, so the arrow can be drawn before any change.
    RebuildNodes();
}

void TRoundArrow_::SetSchaftStartAngle(double Value)
{
    SetNotified(FStartAngle, Value);
}

void TRoundArrow_::SetSchaftEndAngle(double Value)
{
    SetNotified(FEndAngle, Value);
}

void TRoundArrow_::SetRadius(double Value)
{
    SetNotified(FRadius, Value);
}

void TRoundArrow_::SetRadiusSchaft(double Value)
{
    SetNotified(FRadiusSchaft, Value);
}

void TRoundArrow_::SetRadiusSpitze(double Value)
{
    SetNotified(FRadiusSpitze, Value);
}

void TRoundArrow_::SetLengthSpitze(double Value)
{
    SetNotified(FLengthSpitze, Value);
}

// NotifyChange in this class also rebuilds the nodes.
void TRoundArrow_::SetSegments(std::int32_t Value)
{
    if (FSegments == Value)
        return;
    FSegments = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

// Any change that goes through NotifyChange refreshes FNodes after the base handles the notice.
void TRoundArrow_::NotifyChange(TGLNotifyAble* Sender)
{
    TPoint_::NotifyChange(Sender);
    RebuildNodes();
}

// Nodes lie on the circle of FRadius in the plane z = 0, from the start to the end angle in
// degrees.
void TRoundArrow_::RebuildNodes()
{
    FNodes.clear();
    const double s = FStartAngle * cDeg;
    double e = FEndAngle * cDeg;
    // An end below the start adds a turn, so 300° to 30° sweeps 90°.
    if (FEndAngle < FStartAngle)
        e += 2 * cArrowPi;
    const double sweep = e - s;
    // The node count is the sweep's share of FSegments per full turn. A 90° sweep with 16 segments
    // gives 4.
    const float share = float(sweep / (2 * cArrowPi) * FSegments);
    // A share below 0.5, or one that is not finite, leaves no nodes, and BuildList then draws
    // nothing.
    if (!std::isfinite(share) || share < 0.5f)
        return;
    const long n = std::lrintf(share); // halves to even
    if (n == 1) {
        // A single node: the tube has no length, only the caps and the tip are drawn.
        FNodes.push_back({FRadius * std::cos(e), FRadius * std::sin(e), 0});
        return;
    }
    // n−1 steps put nodes on both the start and the end angle. Four nodes over 90° sit 30° apart.
    const double step = sweep / double(n - 1);
    for (long h = 0; h < n; ++h)
        FNodes.push_back(
            {FRadius * std::cos(s + double(h) * step), FRadius * std::sin(s + double(h) * step), 0});
}

// The tangent at the end angle, pointing toward increasing angle: an end of 0° gives about (0, 1,
// 0).
TPoint3D TRoundArrow_::TipDirection() const
{
    const double a = (FEndAngle + 90) * cDeg;
    return {std::cos(a), std::sin(a), 0};
}

namespace {

// The ring of radius r around c, square to the tangent t: aSegments + 1 vertices, the last on the
// first.
std::vector<TPoint3D> Ring(const TPoint3D& c, const TPoint3D& t, double r, int aSegments)
{
    // u is Z×t, perpendicular to t. When t is vertical that product vanishes and X×t is used
    // instead. A zero t falls back to the fixed axes X and Z.
    TPoint3D u = cZAxis.Cross(t), v;
    if (u.VectorLength() < 1e-7) {
        if (t.VectorLength() < 1e-7) {
            u = cXAxis;
            v = cZAxis;
        } else {
            u = cXAxis.Cross(t).Normalize();
            v = t.Cross(u);
        }
    } else {
        u = u.Normalize();
        v = t.Cross(u);
    }
    v = v.Normalize();
    std::vector<TPoint3D> ring;
    // The last vertex repeats the first and closes the ring. BuildList calls this only with
    // FSegments ≥ 1.
    for (int i = 0; i <= aSegments; ++i) {
        const double a = 2 * cArrowPi * i / aSegments;
        ring.push_back(c + (u * std::cos(a) + v * std::sin(a)) * r);
    }
    return ring;
}

// One normal serves the whole fan. aReverse walks the ring backwards to flip the winding.
void Fan(GLFunctions& gl, const TPoint3D& normal, const TPoint3D& centre, const std::vector<TPoint3D>& ring,
         bool aReverse)
{
    gl.glNormal3d(normal.x, normal.y, normal.z);
    gl.glBegin(GL_TRIANGLE_FAN);
    Vertex(gl, centre);
    if (aReverse)
        for (auto it = ring.rbegin(); it != ring.rend(); ++it)
            Vertex(gl, *it);
    else
        for (const TPoint3D& p : ring)
            Vertex(gl, p);
    gl.glEnd();
}

// The normal comes from AB×AC. The strip order A, B, C, D gives triangles ABC and BCD.
void Quad(GLFunctions& gl, const TPoint3D& A, const TPoint3D& B, const TPoint3D& C, const TPoint3D& D)
{
    const TPoint3D n = (B - A).Cross(C - A).Normalize();
    gl.glNormal3d(n.x, n.y, n.z);
    gl.glBegin(GL_TRIANGLE_STRIP);
    Vertex(gl, A);
    Vertex(gl, B);
    Vertex(gl, C);
    Vertex(gl, D);
    gl.glEnd();
}

} // namespace

// Nothing is drawn without nodes or segments.
void TRoundArrow_::BuildList(TRenderContextInfo& rci, TParentDrawStates /*ParentDrawStates*/)
{
    if (FNodes.empty() || FSegments < 1)
        return;
    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
    const std::size_t n = FNodes.size();
    // The start tangent is computed from the angle rather than from the nodes; it caps the tube's
    // first ring.
    const double a0 = (FStartAngle + 90) * cDeg;
    const TPoint3D t0{std::cos(a0), std::sin(a0), 0};
    std::vector<TPoint3D> previous = Ring(FNodes.front(), t0, FRadiusSchaft, FSegments);
    Fan(gl, t0, FNodes.front(), previous, true);
    const TPoint3D te = TipDirection();
    // Inner nodes use the central difference of their neighbours as tangent, and the last node
    // uses the exact tip direction.
    for (std::size_t i = 1; i < n; ++i) {
        const TPoint3D t = i + 1 == n ? te : (FNodes[i + 1] - FNodes[i - 1]).Normalize();
        const std::vector<TPoint3D> current = Ring(FNodes[i], t, FRadiusSchaft, FSegments);
        // Each band between consecutive rings is drawn twice with opposite winding, so it shows
        // from both sides.
        for (int k = 0; k < FSegments; ++k) {
            const std::size_t a = std::size_t(k), b = std::size_t(k) + 1;
            Quad(gl, current[a], current[b], previous[a], previous[b]);
            Quad(gl, previous[a], previous[b], current[a], current[b]);
        }
        previous = current;
    }
    // At the last node: the tube's end cap, the tip's base disk drawn both ways, and the cone as a
    // fan from the apex down to the base ring.
    const TPoint3D& last = FNodes.back();
    Fan(gl, te, last, Ring(last, te, FRadiusSchaft, FSegments), false);
    const std::vector<TPoint3D> base = Ring(last, te, FRadiusSpitze, FSegments);
    Fan(gl, te, last, base, false);
    Fan(gl, te * -1, last, base, true);
    Fan(gl, te, last + te * FLengthSpitze, base, false);
    gl.glPopMatrix();
}

// A box around the full circle regardless of the sweep, with r the larger radius. With R = 10, a
// shaft of 1 and a tip of 2, the box is (-12,-12,-2)..(12,12,2). FLengthSpitze is not part of it.
void TRoundArrow_::RebuildExtents()
{
    const double r = std::max(FRadiusSpitze, FRadiusSchaft), R = FRadius + r;
    for (const TPoint3D& p : GetBoxPointsTransformed({-R, -R, -r}, {R, R, r}, GetOCS_WCS()))
        WidenExtents(p);
    SetEntityOption(eoExtentsDirty, false);
}

// The fields are written directly and P1 is set through SetP1.
void TRoundArrow_::Assign(const TGLKRVSceneObject& Source)
{
    if (const auto* s = dynamic_cast<const TRoundArrow_*>(&Source); s != nullptr && s != this) {
        FStartAngle = s->FStartAngle;
        FLengthSpitze = s->FLengthSpitze;
        FEndAngle = s->FEndAngle;
        FRadius = s->FRadius;
        FRadiusSchaft = s->FRadiusSchaft;
        FRadiusSpitze = s->FRadiusSpitze;
        FSegments = s->FSegments;
        SetP1(s->Fp1);
    }
    TPoint_::Assign(Source);
    // The direct writes do not notify, so the nodes are rebuilt here.
    RebuildNodes();
}

// Only marks the arrow as touched, as the straight arrow does.
void TRoundArrow_::ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    QPoint r1, r2;
    HalfSquare(P_, FCI, r1, r2);
    if (IsTouchRect3D(FCI, r1, r2) && FCI.ExcludeEntity != this)
        Fangresult.EntityList.push_back(this);
}

// The shaft is tested as a torus section over the stored start and end angles. The tip is tested
// as a cone in its own frame.
bool TRoundArrow_::IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                                 const QPoint& RectP2)
{
    if (!FangContext.map_fn)
        return false;
    const Matrix& ocs = GetOCS_WCS();
    const Matrix M = MatrixCombine(&ocs, FangContext.OCS).value();
    if (TCADEntityUtils::IsTouchRect_Torus(FRadius, FRadiusSchaft, FStartAngle, FEndAngle, FSegments,
                                           FSegments, RectP1, RectP2, FangContext.map_fn, M))
        return true;
    // The tip in the frame whose +Z is the tip direction, at the arc's end.
    const TPoint3D z = TipDirection();
    // x = −(Z×z) and y = z×x give a frame whose z follows the tip.
    const TPoint3D x = cZAxis.Cross(z).Normalize() * -1;
    const TPoint3D end{FRadius * std::cos(FEndAngle * cDeg), FRadius * std::sin(FEndAngle * cDeg), 0};
    // That frame is then moved to the arc's end point and combined with M.
    const Matrix tip = TMatrixUtilsLegacy::CreateTransformation(x, z.Cross(x), z)
                           .MatrixMultiply(TMatrixUtils::TranslateMatrix(end));
    return TCADEntityUtils::IsTouchRect_Cylinder(FRadiusSpitze, 0, FLengthSpitze, FSegments, FSegments,
                                                 RectP1, RectP2, FangContext.map_fn, tip.MatrixMultiply(M));
}

// Tests the eight corners of the world box from Max_Min_Extents, not the arrow's surface; a
// failure counts as not inside.
bool TRoundArrow_::IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                                  const QPoint& RectP2)
{
    if (!FangContext.map_fn)
        return false;
    TPoint3D eMax = cEmptyMaxExtent, eMin = cEmptyMinExtent;
    if (!Max_Min_Extents(eMax, eMin))
        return false;
    // Every corner must map strictly inside the rectangle.
    for (const TPoint3D& p : GetBoxPoints(eMin, eMax))
        if (!StrictlyInside(FangContext.map_fn(p, FangContext.OCS), RectP1, RectP2))
            return false;
    return true;
}

// No Z-axis shortcut here. Fp1 is written directly, and NotifyChange then rebuilds the nodes.
void TRoundArrow_::Move_(const TPoint3D& Relativ_dPoint)
{
    Fp1 = (Fp1.FromOcsToWcs(FExtrusion) + Relativ_dPoint).FromWcsToOcs(FExtrusion);
    NotifyChange(this);
}

void TRoundArrow_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    TPoint_::SaveKindValuesToXML(aNode);
    XMLWriteFloat(aNode, QStringLiteral("FStartAngle"), FStartAngle);
    XMLWriteFloat(aNode, QStringLiteral("FLengthSpitze"), FLengthSpitze);
    XMLWriteFloat(aNode, QStringLiteral("FEndAngle"), FEndAngle);
    XMLWriteFloat(aNode, QStringLiteral("FRadius"), FRadius);
    XMLWriteFloat(aNode, QStringLiteral("FRadiusSchaft"), FRadiusSchaft);
    XMLWriteFloat(aNode, QStringLiteral("FRadiusSpitze"), FRadiusSpitze);
    XMLWriteInt(FSegments, aNode, QStringLiteral("FSegments"));
}

// Same rules as the straight arrow. Missing nodes keep their values and only FSegments is range
// checked.
bool TRoundArrow_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    bool ok = TPoint_::LoadKindValuesFromXML(aNode);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FStartAngle")))
        FStartAngle = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FLengthSpitze")))
        FLengthSpitze = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FEndAngle")))
        FEndAngle = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FRadius")))
        FRadius = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FRadiusSchaft")))
        FRadiusSchaft = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FRadiusSpitze")))
        FRadiusSpitze = XMLReadFloat(c, 0);
    // The nodes are rebuilt from the loaded values, because these direct writes do not notify.
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FSegments")))
        ok = XMLReadIntInRange(c, 0, 100000, FSegments) && ok;
    RebuildNodes();
    return ok;
}

// ---- factories

TArrow_* TCAD_EntityList::AddArrow(std::uint8_t LW, double LineTypeScale, std::uint8_t Visibility_,
                                   const TPoint3D& Extr, std::int32_t ASegments, double ARadiusSchaft,
                                   double ARadiusSpitze, double ALengthSpitze, double ALengthSchaft,
                                   const TPoint3D& P1_)
{
    // Kind 25. AddArrow takes the radii before the lengths, and the constructor takes the shaft
    // length first; the lambda reorders them.
    return AddNew<TArrow_>(
        [&](std::int16_t col, std::int32_t layer, std::int32_t ltype, const QString& handle) {
            return std::make_unique<TArrow_>(LW, LineTypeScale, Visibility_ == 0, Extr, ASegments,
                                             ALengthSchaft, ARadiusSchaft, ARadiusSpitze, ALengthSpitze, P1_,
                                             col, layer, ltype, this, 25, handle);
        });
}

TRoundArrow_* TCAD_EntityList::AddRoundArrow(std::uint8_t LW, double LineTypeScale, std::uint8_t Visibility_,
                                             const TPoint3D& Extr, std::int32_t ASegments, double AStartAngle,
                                             double AEndAngle, double ARadius, double ARadiusSchaft,
                                             double ARadiusSpitze, double ALengthSpitze, const TPoint3D& P1_)
{
    // Kind 24; the arguments pass in the constructor's own order.
    return AddNew<TRoundArrow_>([&](std::int16_t col, std::int32_t layer, std::int32_t ltype,
                                    const QString& handle) {
        return std::make_unique<TRoundArrow_>(LW, LineTypeScale, Visibility_ == 0, Extr, ASegments,
                                              AStartAngle, AEndAngle, ARadius, ARadiusSchaft, ARadiusSpitze,
                                              ALengthSpitze, P1_, col, layer, ltype, this, 24, handle);
    });
}

} // namespace cad
