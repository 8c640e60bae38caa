// The line, the ray and the construction line.
#include "cad/entities/line.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_ltype.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/entity_intersections.h"
#include "cad/entities/entity_xml.h"
#include "cad/entities/point.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/plane_geometry.h"
#include "cad/geometry/point3d_list.h"
#include "cad/geometry/tolerance.h"
#include "cad/geometry/xml_values.h"
#include "cad/gl/gl_functions.h"

namespace cad {

namespace {

// Ends closer than this are treated as one point and give nothing to split by line type.
constexpr float cLinePointTolerance = 1e-10f;

void Vertex(GLFunctions& gl, const TPoint3D& p)
{
    gl.glVertex3d(p.x, p.y, p.z);
}

// Maps a point through the context's map function with the given matrix, giving its screen
// position.
QPoint Project(const TFangContextInfo& FCI, const TPoint3D& p, const Matrix& m)
{
    return FCI.map_fn(p, &m);
}

} // namespace

// ---- line

TLine_::TLine_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
               const TPoint3D& p_1, const TPoint3D& p_2, std::int16_t ColIndex, std::int32_t LayerID,
               std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
               const QString& Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, Thickness_, ParentEntityList_,
                  EntityKind_, Entityhandle),
      FP1(p_1), FP2(p_2)
{}

void TLine_::SetP1(const TPoint3D& Value)
{
    SetPointField(FP1, Value);
}

void TLine_::SetP2(const TPoint3D& Value)
{
    SetPointField(FP2, Value);
}

// Skips a source that is this line or not a line; the points go through the setters so their
// change handling runs.
void TLine_::Assign(const TGLKRVSceneObject& Source)
{
    TCAD_Entity::Assign(Source);
    if (const auto* s = dynamic_cast<const TLine_*>(&Source); s != nullptr && s != this) {
        SetP1(s->FP1);
        SetP2(s->FP2);
    }
}

// Shifts both ends directly and notifies once.
void TLine_::Move_(const TPoint3D& Relativ_dPoint)
{
    FP1 = FP1 + Relativ_dPoint;
    FP2 = FP2 + Relativ_dPoint;
    NotifyChange(this);
}

// The ends actually drawn: a line draws its stored points, while the ray and the construction line
// compute theirs.
void TLine_::DrawnEnds(TPoint3D& S, TPoint3D& E)
{
    S = FP1;
    E = FP2;
}

// Dashes are tried first; only when RenderDashes returns false is a solid strip drawn in OCS. The
// push and pop keep the OCS matrix local. Thick example: S (0,0,0), E (10,0,0), extrusion (0,0,1),
// thickness 2 gives (0,0,0), (10,0,0), (10,0,2), (0,0,2), (0,0,0).
void TLine_::BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates)
{
    GLFunctions& gl = rci.gl();
    TPoint3D S, E;
    DrawnEnds(S, E);
    const TPoint3D T = FExtrusion * FThickness;
    gl.glPushMatrix();
    // The dashes carry world coordinates of their own.
    if (!RenderDashes(rci, ParentDrawStates, !IsZero(FThickness))) {
        gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
        gl.glBegin(GL_LINE_STRIP);
        Vertex(gl, S);
        Vertex(gl, E);
        // A thick line closes the outline of its band.
        if (FThickness != 0) {
            Vertex(gl, E + T);
            Vertex(gl, S + T);
            Vertex(gl, S);
        }
        gl.glEnd();
    }
    gl.glPopMatrix();
}

// Widens the extents by both ends in world coordinates, and by the raised ends when thick, then
// marks them no longer dirty.
void TLine_::RebuildExtents()
{
    const Matrix& m = GetOCS_WCS();
    WidenExtents(Point3DTransform(FP1, m));
    WidenExtents(Point3DTransform(FP2, m));
    if (FThickness != 0) {
        const TPoint3D T = FExtrusion * FThickness;
        WidenExtents(Point3DTransform(FP1 + T, m));
        WidenExtents(Point3DTransform(FP2 + T, m));
    }
    SetEntityOption(eoExtentsDirty, false);
}

// Without a map function nothing is touched. The base edge is tested first; the raised edge is
// tested only for a positive thickness.
bool TLine_::IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    if (!FangContext.map_fn)
        return false;
    const Matrix m = MatrixCombine(&GetOCS_WCS(), FangContext.OCS).value();
    if (TCADEntityUtils::IsTouchRect_Line(Project(FangContext, FP1, m), Project(FangContext, FP2, m), RectP1,
                                          RectP2))
        return true;
    if (FThickness > 0) {
        const TPoint3D T = FExtrusion * FThickness;
        return TCADEntityUtils::IsTouchRect_Line(Project(FangContext, FP1 + T, m),
                                                 Project(FangContext, FP2 + T, m), RectP1, RectP2);
    }
    return false;
}

// Inside only when both projected ends lie in the rectangle; the raised edge is not tested.
bool TLine_::IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    if (!FangContext.map_fn)
        return false;
    const Matrix m = MatrixCombine(&GetOCS_WCS(), FangContext.OCS).value();
    const TDblRect rect = TCADEntityUtils::ScreenRect(RectP1, RectP2);
    for (const TPoint3D& p : {FP1, FP2}) {
        const QPoint s = Project(FangContext, p, m);
        if (!TCADEntityUtils::IsPointInRect({double(s.x()), double(s.y())}, rect))
            return false;
    }
    return true;
}

bool TLine_::Is_Point_Inside_Object3D(const QPoint& /*aPoint*/, const TFangContextInfo& /*FangContext*/)
{
    return false;
}

// A coarse test of the square around the cursor comes first; the line then joins the result's
// entity list even if no snap mode picks a point. Points are projected with the OCS matrix
// combined with the context's; the recorded world point uses that same matrix inside a block,
// otherwise the OCS alone.
void TLine_::ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    QPoint r1, r2;
    FangSquare(P_, FCI, r1, r2);
    if (!IsTouchRect3D(FCI, r1, r2))
        return;
    if (FCI.ExcludeEntity == this)
        return;
    Fangresult.EntityList.push_back(this);
    const Matrix& ocs = GetOCS_WCS();
    const Matrix screen = MatrixCombine(&ocs, FCI.OCS).value();
    const bool inBlock = FParentEntityList != nullptr && FParentEntityList->ListType() == eltBlock;
    const Matrix world = inBlock ? screen : ocs;
    const TPoint3D T = FExtrusion * FThickness;
    const bool thick = FThickness != 0;
    auto offer = [&](const TPoint3D& C, std::int32_t mode) {
        if (Check_closest_vertex(Project(FCI, C, screen), P_, Fangresult, mode,
                                 Point3DTransformProjective(C, world)))
            Fangresult.Entity = this;
    };
    if (IsSnapModeOn(osEndPoint)) {
        offer(FP1, osEndPoint);
        offer(FP2, osEndPoint);
        if (thick) {
            offer(FP1 + T, osEndPoint);
            offer(FP2 + T, osEndPoint);
        }
    }
    // The midpoint of P1 and P2, e.g. (0,0,0) and (10,4,0) give (5,2,0), and its raised copy when
    // thick.
    if (IsSnapModeOn(osMidPoint)) {
        const TPoint3D mid = FP1.Middle(FP2);
        offer(mid, osMidPoint);
        if (thick)
            offer(mid + T, osMidPoint);
    }
    // Needs the context's reference point FCI.P; the foot lies on the world line through the
    // transformed ends.
    if (IsSnapModeOn(osPerpendicular) && FCI.P != nullptr) {
        // Feet are world points already; they are recorded as they are.
        auto foot = [&](const TPoint3D& A, const TPoint3D& B) {
            const TPoint3D F = FCI.P->PerpendicularToLine(Point3DTransformProjective(A, world),
                                                          Point3DTransformProjective(B, world));
            if (Check_closest_vertex(Project(FCI, F, screen), P_, Fangresult, osPerpendicular, F))
                Fangresult.Entity = this;
        };
        foot(FP1, FP2);
        if (thick)
            foot(FP1 + T, FP2 + T);
    }
}

bool TLine_::IsIntersection(const QPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    // The line keeps world coordinates: its matrix is the identity.
    return OfferIntersections(P, inx, FCI, Fangresult,
                              [this](const TCAD_Entity& other, TPoint3DList& points) {
                                  return IntersectLineWith(*this, other, points, true);
                              });
}

// Splits the stored coordinates as they are, while the ray transforms its ends first; a line of
// near-zero length is skipped.
void TLine_::SplitByLineType(TLTypeSplitter& aSplitter)
{
    if (Point3DSameWithin(FP1, FP2, cLinePointTolerance))
        return;
    aSplitter.Run(FP1, FP2);
}

// Writes only the two points; Load reads them back and keeps a point whose child is missing,
// always returning true.
void TLine_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    XMLWritePoint3D(FP1, aNode, QStringLiteral("FP1"));
    XMLWritePoint3D(FP2, aNode, QStringLiteral("FP2"));
}

bool TLine_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FP1")))
        FP1 = XMLReadPoint3D(c);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FP2")))
        FP2 = XMLReadPoint3D(c);
    return true;
}

// ---- ray

TRay_::TRay_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
             const TPoint3D& p_1, const TPoint3D& p_2, std::int16_t ColIndex, std::int32_t LayerID,
             std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
             const QString& Entityhandle)
    : TLine_(LW, LTS, Visi, Extr, Thickness_, p_1, p_2.Normalize(), ColIndex, LayerID, LinetypeID,
             ParentEntityList_, EntityKind_, Entityhandle)
{}

// P2 holds the unit direction; the end is P1 + P2 × FLength, e.g. P1 (1,0,0), direction
// (0.6,0.8,0) and length 10 give (7,8,0). It is kept in FCalculatedP2.
void TRay_::DrawnEnds(TPoint3D& S, TPoint3D& E)
{
    FCalculatedP2 = FP1 + FP2 * FLength;
    S = FP1;
    E = FCalculatedP2;
}

void TRay_::Assign(const TGLKRVSceneObject& Source)
{
    TLine_::Assign(Source);
    // The drawn length is part of what a copy shows.
    if (const auto* s = dynamic_cast<const TRay_*>(&Source); s != nullptr && s != this)
        FLength = s->FLength;
}

// Only the start point widens the extents.
void TRay_::RebuildExtents()
{
    WidenExtents(FP1);
    SetEntityOption(eoExtentsDirty, false);
}

// A ray offers no snap points, is never caught by a rectangle and takes part in no intersections;
// the point test is the base one.
void TRay_::ClosestVertex(const QPoint&, const TFangContextInfo&, TFangResult&) {}

bool TRay_::IsInsideRect3D(const TFangContextInfo&, const QPoint&, const QPoint&)
{
    return false;
}

bool TRay_::Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext)
{
    return TCAD_Entity::Is_Point_Inside_Object3D(aPoint, FangContext);
}

bool TRay_::IsTouchRect3D(const TFangContextInfo&, const QPoint&, const QPoint&)
{
    return false;
}

// Only the start moves; the direction stays. SetP1 notifies, and NotifyChange follows as well.
void TRay_::Move_(const TPoint3D& Relativ_dPoint)
{
    SetP1(FP1 + Relativ_dPoint);
    NotifyChange(this);
}

bool TRay_::IsIntersection(const QPoint&, int, const TFangContextInfo&, TFangResult&)
{
    return false;
}

// The drawn ends are transformed to world coordinates before splitting, and nothing is split when
// they coincide, as with FLength 0.
void TRay_::SplitByLineType(TLTypeSplitter& aSplitter)
{
    TPoint3D S, E;
    DrawnEnds(S, E);
    const Matrix& m = GetOCS_WCS();
    const TPoint3D a = Point3DTransformProjective(S, m), b = Point3DTransformProjective(E, m);
    if (!Point3DSameWithin(a, b, cLinePointTolerance))
        aSplitter.Run(a, b);
}

void TRay_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    TLine_::SaveKindValuesToXML(aNode);
    XMLWriteFloat(aNode, QStringLiteral("FLength"), FLength);
}

// A missing FLength keeps the current length; 0 is the fallback handed to XMLReadFloat.
bool TRay_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    const bool ok = TLine_::LoadKindValuesFromXML(aNode);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FLength")))
        FLength = XMLReadFloat(c, 0);
    return ok;
}

// ---- construction line

TXLine_::TXLine_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                 const TPoint3D& p_1, const TPoint3D& p_2, std::int16_t ColIndex, std::int32_t LayerID,
                 std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                 const QString& Entityhandle)
    : TRay_(LW, LTS, Visi, Extr, Thickness_, p_1, p_2, ColIndex, LayerID, LinetypeID, ParentEntityList_,
            EntityKind_, Entityhandle)
{}

// Centred on P1: P1 ± P2 × FLength / 2, e.g. origin, direction (1,0,0) and length 100 give
// (-50,0,0) and (50,0,0).
void TXLine_::DrawnEnds(TPoint3D& S, TPoint3D& E)
{
    FCalculatedP1 = FP1 - FP2 * (FLength / 2);
    FCalculatedP2 = FP1 + FP2 * (FLength / 2);
    S = FCalculatedP1;
    E = FCalculatedP2;
}

void TXLine_::RebuildExtents()
{
    // A construction line has no extent of its own.
    SetEntityOption(eoExtentsDirty, false);
}

// The offset is ignored, so moving leaves a construction line where it is.
void TXLine_::Move_(const TPoint3D&) {}

// Uses the ray's splitting of the drawn ends.
void TXLine_::SplitByLineType(TLTypeSplitter& aSplitter)
{
    TRay_::SplitByLineType(aSplitter);
}

// ---- factories

namespace {
// Shared by the three factories below: Visibility_ 0 means visible, and aKind gives the entity
// kind.
template <class E>
E* AddStraight(TCAD_EntityList& aList, std::uint8_t aKind, std::uint8_t LW, double LineTypeScale_,
               std::uint8_t Visibility_, const TPoint3D& Extrusion_, double Thickness_, const TPoint3D& P1_,
               const TPoint3D& P2_)
{
    return aList.AddNew<E>(
        [&](std::int16_t col, std::int32_t layer, std::int32_t ltype, const QString& handle) {
            return std::make_unique<E>(LW, LineTypeScale_, Visibility_ == 0, Extrusion_, Thickness_, P1_, P2_,
                                       col, layer, ltype, &aList, aKind, handle);
        });
}
} // namespace

TLine_* TCAD_EntityList::AddLine(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                                 const TPoint3D& Extrusion_, double Thickness_, const TPoint3D& P1_,
                                 const TPoint3D& P2_)
{
    return AddStraight<TLine_>(*this, 2, LW, LineTypeScale_, Visibility_, Extrusion_, Thickness_, P1_, P2_);
}

// Kind 18; the ray's constructor normalises P2_ into the direction, e.g. (3,4,0) becomes
// (0.6,0.8,0).
TRay_* TCAD_EntityList::AddRay(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                               const TPoint3D& Extrusion_, double Thickness_, const TPoint3D& P1_,
                               const TPoint3D& P2_)
{
    return AddStraight<TRay_>(*this, 18, LW, LineTypeScale_, Visibility_, Extrusion_, Thickness_, P1_, P2_);
}

TXLine_* TCAD_EntityList::AddXLine(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                                   const TPoint3D& Extrusion_, double Thickness_, const TPoint3D& P1_,
                                   const TPoint3D& P2_)
{
    // Kind 37; P2_ is the direction, normalised by the ray's constructor.
    return AddStraight<TXLine_>(*this, 37, LW, LineTypeScale_, Visibility_, Extrusion_, Thickness_, P1_, P2_);
}

} // namespace cad
