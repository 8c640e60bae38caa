// The entity base: attributes, change notification, coordinate system, extents and snapping.
#include "cad/entities/cad_entity.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_layer.h"
#include "cad/document/krv_cad_colors.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/geometry/convex_hull.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/plane_geometry.h"
#include "cad/geometry/point3d_list.h"
#include "cad/geometry/point_utils.h"
#include "cad/geometry/polygon.h"
#include "cad/gl/glkrv_color.h"

#include <cmath>
#include <numbers>

namespace cad {

namespace {
// Setters compare points within this distance per coordinate.
constexpr float cPointTolerance = 1e-10f;
} // namespace

// A line-type scale of 0 is stored as 1.
TCAD_Entity::TCAD_Entity(std::uint8_t LineWidth_, double LineTypeScale_, bool Visibility_,
                         const TPoint3D& Extr_, std::int16_t ColIndex_, std::int32_t LayerID_,
                         std::int32_t LinetypeID_, double Thickness_, TCAD_EntityList* ParentEntityList_,
                         std::uint8_t EntityKind_, const QString& Entityhandle_)
    : FEntityKind(EntityKind_), FParentEntityList(ParentEntityList_), FLayerID(LayerID_),
      FLineTypID(LinetypeID_), FLineTypScale(LineTypeScale_ == 0 ? 1 : LineTypeScale_),
      FVisibility(Visibility_), FLineWidth(LineWidth_), FEntityHandle(Entityhandle_), FExtrusion(Extr_),
      FThickness(Thickness_)
{
    // The colour object comes from the table as the setter takes it; an index of 0 takes none.
    SetColIndex(ColIndex_);
}

TCAD_Entity::~TCAD_Entity()
{
    // Without a document nothing is given back. The colour use and the pick name go back to the
    // document that handed them out.
    if (TCAD_Document* doc = Document()) {
        if (FEntityGLColor != nullptr)
            doc->ColorLibrary()->EndUse(FEntityGLColor);
        if (FPickName != 0)
            doc->ReleasePickName(FPickName);
    }
}

TCAD_Document* TCAD_Entity::Document() const
{
    // Nil for an entity that is in no list.
    return FParentEntityList != nullptr ? FParentEntityList->Document() : nullptr;
}

void TCAD_Entity::SetParentEntityList(TCAD_EntityList* Value)
{
    // Moving into the same list sends no notification.
    if (Value == FParentEntityList)
        return;
    FParentEntityList = Value;
    // Structural changes are forwarded to the new list's EntityChanged. The lambda captures that
    // list, so it is rebuilt on each move.
    if (Value != nullptr)
        FOnChange = [Value](const void* Sender) { Value->EntityChanged(Sender); };
    else
        FOnChange = nullptr;
    // Both the list and data listeners learn of the move, and the cached extents and matrix are
    // marked stale.
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TCAD_Entity::RebindColor()
{
    TCAD_Document* doc = Document();
    // Without a document there is no library to end the use with, so the pointer is only dropped.
    if (doc == nullptr) {
        FEntityGLColor = nullptr;
        return;
    }
    TKRVCADColors* colors = doc->ColorLibrary();
    // The old colour is released before the new one is taken, so an entity holds one use at a
    // time.
    if (FEntityGLColor != nullptr)
        colors->EndUse(FEntityGLColor);
    FEntityGLColor = colors->BeginUse(FColIndex);
}

void TCAD_Entity::SetColIndex(std::int16_t Value)
{
    // An unchanged index neither rebinds the colour nor notifies.
    if (Value == FColIndex)
        return;
    FColIndex = Value;
    RebindColor();
    // StructureChanged is used instead of NotifyChange, so extents, matrix and dash list stay
    // valid and the list's EntityChanged is not called.
    StructureChanged();
    NotifyEntityDataChange(this);
}

void TCAD_Entity::SetLayerID(std::int32_t Value)
{
    if (Value == FLayerID)
        return;
    FLayerID = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TCAD_Entity::SetLineTypeID(std::int32_t Value)
{
    if (Value == FLineTypID)
        return;
    FLineTypID = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TCAD_Entity::SetLineTypeScale(double Value)
{
    if (Value == FLineTypScale)
        return;
    FLineTypScale = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TCAD_Entity::SetVisibility(bool Value)
{
    if (Value == FVisibility)
        return;
    FVisibility = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TCAD_Entity::SetLineWidth(std::uint8_t Value)
{
    if (Value == FLineWidth)
        return;
    FLineWidth = Value;
    // The dash list is dropped here, since this path skips NotifyChange, which would otherwise
    // drop it.
    DeleteLineTypeEntityList();
    StructureChanged();
    NotifyEntityDataChange(this);
}

void TCAD_Entity::SetEntityhandle(const QString& Value)
{
    if (Value == FEntityHandle)
        return;
    FEntityHandle = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TCAD_Entity::SetExtrusion(const TPoint3D& Value)
{
    // Compared before normalizing: a value within 1e-10 per coordinate of the stored one changes
    // nothing.
    if (Point3DSameWithin(Value, FExtrusion, cPointTolerance))
        return;
    const TPoint3D n = Value.Normalize();
    FExtrusion = n;
    // The matrix is built at once. NotifyChange below still marks it stale, so GetOCS_WCS rebuilds
    // it from FExtrusion on next use.
    init_OCS_WCS_matrix(n);
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TCAD_Entity::SetPointField(TPoint3D& aField, const TPoint3D& aValue)
{
    // Shared by point setters; the same tolerance as SetExtrusion decides whether anything
    // changed.
    if (Point3DSameWithin(aValue, aField, cPointTolerance))
        return;
    aField = aValue;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TCAD_Entity::SetMvxFlag(std::int32_t Value)
{
    if (Value == FMvxFlag)
        return;
    FMvxFlag = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TCAD_Entity::SetChoosed(bool Value)
{
    // Has no early return, so notifications go out even when the bit already had that value.
    if (Value)
        FMvxFlag |= cMvxFlagChoosed;
    else
        FMvxFlag &= ~cMvxFlagChoosed;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TCAD_Entity::SetThickness(double Value)
{
    if (Value == FThickness)
        return;
    FThickness = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TCAD_Entity::SetPrivateBrush(const QString& Value)
{
    // Has no equality check. The material is rebound every time, but the extents are left as they
    // are.
    FPrivateBrush = Value;
    BindMaterial();
    NotifyEntityDataChange(this);
}

void TCAD_Entity::SetStacks(std::int32_t Value)
{
    // Zero or negative becomes 1, so SetStacks(-5) stores 1.
    if (Value <= 0)
        Value = 1;
    if (Value == FStacks)
        return;
    FStacks = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TCAD_Entity::SetLTypeEList(std::unique_ptr<TCAD_EntityList> Value)
{
    // Replaces the cached list, freeing the previous one.
    FLTypeElist = std::move(Value);
}

void TCAD_Entity::DeleteLineTypeEntityList()
{
    FLTypeElist.reset();
}

void TCAD_Entity::NotifyChange(TGLNotifyAble* Sender)
{
    // A colour or material changes the look only.
    if (dynamic_cast<TGLKRVFaceProperties*>(Sender) == nullptr) {
        // Only for senders other than face properties: the dash list is dropped and the parent
        // list's hook is called.
        DeleteLineTypeEntityList();
        if (FOnChange)
            FOnChange(Sender);
    }
    // Both caches are marked stale for every sender.
    FEntityOptions |= eoExtentsDirty | eoOCSWCSDirty;
    StructureChanged();
    // The base class runs last, after the flags are set.
    TGLKRVSceneObject::NotifyChange(Sender);
}

void TCAD_Entity::NotifyEntityDataChange(const void* /*Sender*/)
{
    // Reports this entity, not the sender.
    if (FOnDataChange)
        FOnDataChange(this);
}

void TCAD_Entity::SetEntityOption(TEntityOption aOption, bool aOn)
{
    if (aOn)
        FEntityOptions |= aOption;
    else
        FEntityOptions &= TEntityOptions(~aOption);
}

const Matrix& TCAD_Entity::GetOCS_WCS()
{
    // Lazy rebuild, also when no matrix exists yet. The extents are marked stale afterwards
    // because they depend on the matrix.
    if ((FEntityOptions & eoOCSWCSDirty) != 0 || !FOCS_WCS) {
        RebuildOCS_WCS();
        SetEntityOption(eoOCSWCSDirty, false);
        SetEntityOption(eoExtentsDirty, true);
    }
    return *FOCS_WCS;
}

void TCAD_Entity::RebuildOCS_WCS()
{
    FOCS_WCS.reset();
    // Points, splines and leaders keep world coordinates in the XY plane.
    if (FEntityKind == 1 || FEntityKind == 19 || FEntityKind == 31)
        init_OCS_WCS_matrix(cZAxis);
    else
        init_OCS_WCS_matrix(FExtrusion);
}

void TCAD_Entity::init_OCS_WCS_matrix(const TPoint3D& OCSaxis)
{
    FOCS_WCS = Matrix::Identity();
    // A line keeps world coordinates and its extrusion as it is.
    if (FEntityKind == 2)
        return;
    // FExtrusion takes the axis given. For kinds 1, 19 and 31 that means the Z axis, replacing any
    // stored extrusion.
    FExtrusion = OCSaxis;
    // The axis is not normalized here; SetExtrusion normalizes before calling.
    if (Point3DSameWithin(OCSaxis, cZAxis, cPointTolerance))
        return;
    // The arbitrary-axis rule: near the world Z axis the X axis comes from world Y.
    const TPoint3D w = (std::fabs(OCSaxis.x) < 1.0 / 64 && std::fabs(OCSaxis.y) < 1.0 / 64) ? cYAxis : cZAxis;
    // Example: axis (0,0,-1) picks world Y, giving X = (-1,0,0) and, next, Y = (0,1,0), a mirrored
    // system.
    const TPoint3D ax = w.Cross(OCSaxis).Normalize();
    const TPoint3D ay = OCSaxis.Cross(ax).Normalize();
    *FOCS_WCS = TMatrixUtilsLegacy::CreateTransformation(ax, ay, OCSaxis);
}

void TCAD_Entity::ResetExtents()
{
    FMaxExtent = cEmptyMaxExtent;
    FMinExtent = cEmptyMinExtent;
}

void TCAD_Entity::RefreshGeometryCaches()
{
    // Order matters: the matrix comes first because the extents are built from it, and the reset
    // lets the rebuild start empty.
    RebuildOCS_WCS();
    SetEntityOption(eoOCSWCSDirty, false);
    ResetExtents();
    RebuildExtents();
}

void TCAD_Entity::WidenExtents(const TPoint3D& P)
{
    // Per coordinate. Box (0,0,0)-(1,1,0) widened by (2,-1,5) becomes (0,-1,0)-(2,1,5).
    FMaxExtent = {std::max(FMaxExtent.x, P.x), std::max(FMaxExtent.y, P.y), std::max(FMaxExtent.z, P.z)};
    FMinExtent = {std::min(FMinExtent.x, P.x), std::min(FMinExtent.y, P.y), std::min(FMinExtent.z, P.z)};
}

bool TCAD_Entity::Max_Min_Extents(TPoint3D& eMax, TPoint3D& eMin)
{
    // A hidden layer or a hidden entity leaves eMax and eMin untouched.
    if (!IsLayerVisible() || !FVisibility)
        return false;
    // A block reference follows its block, whose entities may have changed unseen.
    if (FEntityKind == 9)
        FEntityOptions |= eoExtentsDirty;
    if ((FEntityOptions & eoExtentsDirty) != 0) {
        ResetExtents();
        RebuildExtents();
    }
    // A flag still set after the rebuild means no box, and the caller's box stays as it was.
    if ((FEntityOptions & eoExtentsDirty) != 0)
        return false;
    // Merges into the caller's box, so one box can gather many entities.
    eMax = {std::max(eMax.x, FMaxExtent.x), std::max(eMax.y, FMaxExtent.y), std::max(eMax.z, FMaxExtent.z)};
    eMin = {std::min(eMin.x, FMinExtent.x), std::min(eMin.y, FMinExtent.y), std::min(eMin.z, FMinExtent.z)};
    return true;
}

bool TCAD_Entity::IsLayerVisible() const
{
    const TCAD_Document* doc = Document();
    // Without a document an entity counts as visible; a layer ID with no layer counts as hidden.
    if (doc == nullptr)
        return true;
    const TCAD_Layer* layer = doc->Layers()->GetLayer_ByID(FLayerID);
    return layer != nullptr && layer->Visible();
}

void TCAD_Entity::Assign(const TGLKRVSceneObject& Source)
{
    const auto* source = dynamic_cast<const TCAD_Entity*>(&Source);
    // Assigning an entity to itself does nothing.
    if (source == this)
        return;
    // A source that is no entity copies only the base part.
    if (source == nullptr) {
        TGLKRVSceneObject::Assign(Source);
        return;
    }
    FLineTypScale = source->FLineTypScale;
    FVisibility = source->FVisibility;
    // Colour and brush go through their setters so colour use and material follow. The other
    // fields are copied silently; handle, line width, stacks and parent list are not copied.
    SetColIndex(source->FColIndex);
    FLayerID = source->FLayerID;
    FLineTypID = source->FLineTypID;
    FExtrusion = source->FExtrusion;
    SetPrivateBrush(source->FPrivateBrush);
    FThickness = source->FThickness;
    FMvxFlag = source->FMvxFlag;
    FEntityOptions = source->FEntityOptions;
    TGLKRVSceneObject::Assign(Source);
    // Marks the caches stale again, even though the options were copied from the source.
    NotifyChange(this);
}

void TCAD_Entity::Move_(const TPoint3D& /*Relativ_dPoint*/)
{
    // The base moves nothing; it only notifies.
    NotifyChange(this);
}

void TCAD_Entity::EnableLightning(bool Value)
{
    SetEntityOption(eoNoLightning, !Value);
    NotifyChange(this);
}

bool TCAD_Entity::IsIntersection(const QPoint& /*P*/, int /*inx*/, const TFangContextInfo& /*FCI*/,
                                 TFangResult& /*Fangresult*/)
{
    // The base offers no intersection.
    return false;
}

bool TCAD_Entity::UsesTextStyle(const QString& /*aStyleName*/) const
{
    return false;
}

bool TCAD_Entity::UsesDimStyle(const QString& /*aStyleHandle*/) const
{
    return false;
}

bool TCAD_Entity::Check_closest_vertex(const QPoint& aOwnPoint, const QPoint& aSearchPoint,
                                       TFangResult& aFangResult, std::int32_t aOsmodeflag,
                                       const TPoint3D& aPoint)
{
    // 64-bit: points far off the screen must not wrap round to a small distance.
    const std::int64_t dx = std::int64_t(aSearchPoint.x()) - aOwnPoint.x();
    const std::int64_t dy = std::int64_t(aSearchPoint.y()) - aOwnPoint.y();
    // Squared pixel distance; an offset of (3,4) gives 25. Only a strictly smaller distance wins,
    // so on a tie the earlier candidate stays.
    const double d = double(dx * dx + dy * dy);
    if (d >= aFangResult.SquareDistance)
        return false;
    aFangResult.SquareDistance = d;
    aFangResult.OsModeFlag = aOsmodeflag;
    aFangResult.closest_vertex = aPoint;
    return true;
}

double TCAD_Entity::NormalizeAngle(double x)
{
    constexpr double twoPi = 2 * std::numbers::pi;
    // Infinity or NaN would loop forever below. Examples: -pi/2 becomes 3pi/2, and 7 becomes about
    // 0.717.
    if (!std::isfinite(x))
        return 0;
    while (x < 0)
        x += twoPi;
    while (x >= twoPi)
        x -= twoPi;
    return x;
}

bool TCAD_Entity::Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext)
{
    // Without a mapping function nothing can be projected.
    if (!FangContext.map_fn)
        return false;
    // Extents that are out of date would test the shape the entity had before its last change.
    if ((FEntityOptions & eoExtentsDirty) != 0) {
        ResetExtents();
        RebuildExtents();
    }
    const Matrix identity;
    // A context without an OCS maps through the identity.
    const pMatrix ocs = FangContext.OCS != nullptr ? FangContext.OCS : &identity;
    TPointList2D screen;
    // The eight box corners are projected, and their screen hull is tested.
    for (const TPoint3D& corner : GetExtentsBoxPoints({FMinExtent, FMaxExtent})) {
        const QPoint s = FangContext.map_fn(corner, ocs);
        screen.push_back({double(s.x()), double(s.y())});
    }
    const TPointList2D hull = ConvexHull2D(screen);
    const TPoint2D p{double(aPoint.x()), double(aPoint.y())};
    // All corners on one pixel need exact equality; two hull points reduce the test to a segment.
    if (hull.size() == 1)
        return hull.front() == p;
    if (hull.size() == 2)
        return p.IsOnLineSegment(hull[0], hull[1]);
    TPolygon polygon;
    for (const TPoint2D& h : hull)
        polygon.Add(h);
    // A point on the hull's edge counts as inside.
    return polygon.IsPointInPolygon(p) != piOutside;
}

bool TCAD_Entity::OfferIntersections(const QPoint& P, int inx, const TFangContextInfo& FCI,
                                     TFangResult& Fangresult,
                                     const std::function<bool(const TCAD_Entity&, TPoint3DList&)>& aIntersect)
{
    if (!FCI.map_fn)
        return false;
    bool result = false;
    // Only candidates from inx on are paired with this entity; a negative inx starts at 0.
    for (std::size_t i = std::size_t(std::max(inx, 0)); i < Fangresult.EntityList.size(); ++i) {
        const TCAD_Entity* other = Fangresult.EntityList[i];
        if (other == this || other == FCI.ExcludeEntity)
            continue;
        TPoint3DList points;
        if (!aIntersect(*other, points))
            continue;
        // World points: only the context's matrix lies between them and the screen.
        for (const TPoint3D& X : points) {
            // Each point closer than the best so far takes over the result, and the entity becomes
            // this one.
            if (Check_closest_vertex(FCI.map_fn(X, FCI.OCS), P, Fangresult, osIntersection, X)) {
                Fangresult.Entity = this;
                result = true;
            }
        }
    }
    return result;
}

void TCAD_Entity::FangSquare(const QPoint& P_, const TFangContextInfo& FCI, QPoint& RectP1, QPoint& RectP2)
{
    // Integer halving: width 7 and P (10,10) give corners (7,13) and (13,7).
    const int half = FCI.Fangrectwidth / 2;
    RectP1 = QPoint(P_.x() - half, P_.y() + half);
    RectP2 = QPoint(P_.x() + half, P_.y() - half);
}

void TCAD_Entity::AddAsCandidate(const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    // The excluded entity is never added, and duplicates are not checked.
    if (FCI.ExcludeEntity != this)
        Fangresult.EntityList.push_back(this);
}

bool TCAD_Entity::IsSnapModeOn(std::int32_t aMode) const
{
    const TCAD_Document* doc = Document();
    if (doc == nullptr)
        return false;
    // Every bit of aMode must be on: mode 5 with OSMode 4 gives false. Without a document the
    // result is false.
    return (doc->Globals()->OSMode() & aMode) == aMode;
}

} // namespace cad
