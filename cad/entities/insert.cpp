// The block reference: its matrix, drawing of the block and the attributes, extents, picking,
// nested snaps and storage.
#include "cad/entities/insert.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_layer.h"
#include "cad/entities/attrib.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/entity_xml.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/plane_geometry.h"
#include "cad/geometry/point_utils.h"
#include "cad/geometry/xml_values.h"
#include "cad/gl/gl_functions.h"

#include <cmath>

namespace cad {

namespace {

// Tolerance for comparing a scale with (1,1,1) and an extrusion with the Z axis.
constexpr float cPointTolerance = 1e-10f;

// The block list's parent matrix for the time of a nested search; the identity again afterwards,
// also when the search throws.
class TParentMatrixScope
{
public:
    TParentMatrixScope(TCAD_EntityList& aList, const Matrix& aMatrix) : FList(aList)
    {
        FList.SetParentMatrix(aMatrix);
    }
    // Restores the identity, not the matrix held before, so a scope nested on the same list leaves
    // the identity behind when it ends.
    ~TParentMatrixScope() { FList.SetParentMatrix(Matrix::Identity()); }
    // Copying is barred so the restore runs exactly once per scope.
    TParentMatrixScope(const TParentMatrixScope&) = delete;
    TParentMatrixScope& operator=(const TParentMatrixScope&) = delete;

private:
    // Held by reference: the list must outlive the scope.
    TCAD_EntityList& FList;
};

} // namespace

// The rotation is passed to the base point entity as its angle. Flag70 and Flag71 serve as the
// column and row counts of the array, and Flag44 and Flag45 as their spacings.
TInsert_::TInsert_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                   const TPoint3D& p_1, const TPoint3D& ScaleFactor, double Rotation_, double Flag44_,
                   double Flag45_, std::uint8_t Flag66_, std::uint8_t flag70_, std::uint8_t Flag71_,
                   const QString& BlockName_, std::int16_t ColIndex, std::int32_t LayerID,
                   std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                   const QString& Entityhandle)
    : TPoint_(LW, LTS, Visi, Extr, Thickness_, Rotation_, p_1, ColIndex, LayerID, LinetypeID,
              ParentEntityList_, EntityKind_, Entityhandle),
      FBlockName(BlockName_), FScale(ScaleFactor), FFlag44(Flag44_), FFlag45(Flag45_), FFlag66(Flag66_),
      FFlag70(flag70_), FFlag71(Flag71_)
{}

TInsert_::~TInsert_() = default;

namespace {
// Assigns only a different value and reports whether it did, so the setters notify only on a real
// change.
template <class T> bool StoreChanged(T& aField, const T& aValue)
{
    if (aField == aValue)
        return false;
    aField = aValue;
    return true;
}
} // namespace

// A new name that the document's block table refuses for this list is dropped silently, keeping
// the old name. An unchanged name skips the check, and without a document the name is stored
// unchecked.
void TInsert_::SetBlockName(const QString& Value)
{
    const TCAD_Document* doc = Document();
    if (Value != FBlockName && doc != nullptr &&
        doc->Blockliste()->RefusesReference(FParentEntityList, Value))
        return;
    if (StoreChanged(FBlockName, Value)) {
        NotifyChange(this);
        NotifyEntityDataChange(this);
    }
}

void TInsert_::SetScale(const TPoint3D& Value)
{
    SetPointField(FScale, Value);
}

// Both notifications fire only when the value actually changed; the same holds for the setters
// below.
void TInsert_::SetFlag44(double Value)
{
    if (StoreChanged(FFlag44, Value)) {
        NotifyChange(this);
        NotifyEntityDataChange(this);
    }
}

void TInsert_::SetFlag45(double Value)
{
    if (StoreChanged(FFlag45, Value)) {
        NotifyChange(this);
        NotifyEntityDataChange(this);
    }
}

void TInsert_::SetFlag66(std::uint8_t Value)
{
    if (StoreChanged(FFlag66, Value)) {
        NotifyChange(this);
        NotifyEntityDataChange(this);
    }
}

void TInsert_::SetFlag70(std::uint8_t Value)
{
    if (StoreChanged(FFlag70, Value)) {
        NotifyChange(this);
        NotifyEntityDataChange(this);
    }
}

void TInsert_::SetFlag71(std::uint8_t Value)
{
    if (StoreChanged(FFlag71, Value)) {
        NotifyChange(this);
        NotifyEntityDataChange(this);
    }
}

// Unlike the other setters, this one stores and notifies even when the angle is unchanged, and it
// sends no data-change notice.
void TInsert_::SetAngle(double x)
{
    FAngle = x;
    NotifyChange(this);
}

// Returns null without a document, with an empty name, for an unknown name, or when the named
// block leads back to the block holding this reference. A cyclic reference is therefore neither
// drawn nor searched.
TCAD_Block* TInsert_::Block() const
{
    const TCAD_Document* doc = Document();
    if (doc == nullptr || FBlockName.isEmpty())
        return nullptr;
    TCAD_BlockList& table = *doc->Blockliste();
    TCAD_Block* block = table.GetBlockByName(FBlockName);
    // A reference inside a block closes a cycle when its block leads back to that block, whatever
    // the type of the list that holds it.
    if (block == nullptr || FParentEntityList == nullptr)
        return block;
    // Every change of the table, its blocks or their entities (a name among them) raises the
    // generation: the walk runs again only then.
    if (!FCycleKnown || FCycleGeneration != table.Generation()) {
        // Asks whether the named block reaches the block that owns the parent list; the answer is
        // cached together with the table's generation.
        FClosesCycle = table.Reaches(FBlockName, table.BlockOfList(FParentEntityList));
        FCycleGeneration = table.Generation();
        FCycleKnown = true;
    }
    return FClosesCycle ? nullptr : block;
}

// The attribute list is created on first use, so a reference without attributes holds none.
TCAD_EntityList& TInsert_::EnsureAttribList()
{
    if (!FAttribList)
        FAttribList = std::make_unique<TCAD_EntityList>(Document(), eltAttrib);
    return *FAttribList;
}

// After the base work, every entity of the referenced block is told that its structure changed, so
// it rebuilds against the new placement.
void TInsert_::NotifyChange(TGLNotifyAble* Sender)
{
    TPoint_::NotifyChange(Sender);
    if (const TCAD_Block* block = Block())
        for (const auto& e : *block->EntityList())
            e->StructureChanged();
}

// Each matrix step applies after the ones before it: base point to origin, scale, rotation about
// Z, move to P1, then the extrusion's plane. With base (10,0,0), scale 2, no rotation and P1
// (5,5,0), block point (11,0,0) becomes (1,0,0), then (2,0,0), then (7,5,0); the base itself lands
// on (5,5,0).
void TInsert_::init_OCS_WCS_matrix(const TPoint3D& OCSaxis)
{
    // The rows of the extrusion's plane (arbitrary-axis rule).
    TPoint_::init_OCS_WCS_matrix(OCSaxis);
    const Matrix ocs = *FOCS_WCS;
    // The base point goes to the origin before scale and rotation, so that it lands on P1.
    const TCAD_Block* block = Block();
    // Without a block, no base point shift is applied.
    Matrix m = block != nullptr ? block->TranslationMatrix() : Matrix::Identity();
    m = m.MatrixMultiply(TMatrixUtils::ScaleMatrix(FScale));
    m = m.MatrixMultiply(TMatrixUtils::RotateMatrix(FAngle, cZAxis));
    m = m.MatrixMultiply(TMatrixUtils::TranslateMatrix(Fp1));
    FOCS_WCS = m.MatrixMultiply(ocs);
}

void TInsert_::RebuildOCS_WCS()
{
    // Clears the cached matrix and builds it again from the extrusion.
    FOCS_WCS.reset();
    init_OCS_WCS_matrix(FExtrusion);
}

// Nothing is built here; the block and attributes are drawn on every pass by DoRender.
void TInsert_::BuildList(TRenderContextInfo& /*rci*/, TParentDrawStates /*ParentDrawStates*/) {}

void TInsert_::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                        TParentDrawStates ParentDrawStates)
{
    // The matrix follows the block's base point, which may have changed unseen.
    SetEntityOption(eoOCSWCSDirty, true);
    TPoint_::DoRender(rci, renderSelf, renderChildren, ParentDrawStates);
    const TCAD_Document* doc = Document();
    // Block entities take the draw style of the list holding this reference, or the layer style
    // when there is no such list.
    const TSelectDrawStyle ownStyle = FParentEntityList != nullptr ? FParentEntityList->DrawStyle() : sdLayer;
    TParentDrawStates states = ParentDrawStates;
    // A reference chosen in all-entities mode passes its choice down, so the block entities draw
    // as chosen too.
    if (!states.ParentChoosed && states.ParentRenderMode == rmAll)
        states.ParentChoosed = Choosed();

    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
    if (TCAD_Block* block = Block()) {
        TCAD_EntityList& list = *block->EntityList();
        {
            TWriteBracket bracket(list);
            std::int32_t color = FColIndex;
            // Colour 256 is resolved to the colour of the reference's layer; with no document or
            // no such layer, it passes on as 256.
            if (color == 256 && doc != nullptr)
                if (const TCAD_Layer* layer = doc->Layers()->GetLayer_ByID(FLayerID))
                    color = layer->ColIndex();
            list.SetBlockColInx(color);
            list.SetBlockMaterialInfo(MaterialInfo());
            list.SetDrawStyle(ownStyle);
        }
        // Draws Flag70 columns by Flag71 rows of copies, spaced Flag44 and Flag45 in block units
        // inside the pushed matrix, so the spacing scales and turns with the reference. For
        // example, 2 columns and 3 rows with spacings 10 and 5 give copies at x 0 and 10 and y 0,
        // 5 and 10. A count of 0 draws nothing.
        for (int c = 0; c < FFlag70; ++c)
            for (int r = 0; r < FFlag71; ++r) {
                gl.glPushMatrix();
                gl.glTranslated(c * FFlag44, r * FFlag45, 0);
                block->Render(rci, states);
                gl.glPopMatrix();
            }
    }
    gl.glPopMatrix();

    // Attributes are drawn after the pop, in their own coordinates, with the reference's
    // unresolved colour index and the original parent draw states.
    if (FAttribList) {
        {
            TWriteBracket bracket(*FAttribList);
            FAttribList->SetBlockColInx(FColIndex);
            FAttribList->SetDrawStyle(ownStyle);
        }
        for (const auto& e : *FAttribList) {
            // Attributes on hidden layers are skipped.
            if (!e->IsLayerVisible())
                continue;
            if (auto* a = dynamic_cast<TAttrib_*>(e.get()))
                a->SetInsertRotation(FAngle);
            e->Render(rci, ParentDrawStates);
        }
    }
}

// Rebuilds the matrix, then widens the extents by the attributes as they stand and by the eight
// corners of the block's box in world coordinates. A missing or empty block, or one without
// extents, leaves the extents marked dirty even when the attributes widened them.
void TInsert_::RebuildExtents()
{
    RebuildOCS_WCS();
    SetEntityOption(eoOCSWCSDirty, false);
    const Matrix& m = *FOCS_WCS;
    if (FAttribList) {
        TPoint3D aMax = cEmptyMaxExtent, aMin = cEmptyMinExtent;
        if (FAttribList->max_min_extents(aMax, aMin)) {
            WidenExtents(aMax);
            WidenExtents(aMin);
            SetEntityOption(eoExtentsDirty, false);
        }
    }
    TCAD_Block* block = Block();
    if (block == nullptr || block->EntityList()->Count() == 0) {
        SetEntityOption(eoExtentsDirty, true);
        return;
    }
    TPoint3D bMax = cEmptyMaxExtent, bMin = cEmptyMinExtent;
    if (!block->EntityList()->max_min_extents(bMax, bMin)) {
        SetEntityOption(eoExtentsDirty, true);
        return;
    }
    for (const TPoint3D& p : GetBoxPointsTransformed(bMin, bMax, m))
        WidenExtents(p);
    // The last copy of the array, placed in world units as an approximation that ignores the
    // rotation.
    if (FFlag70 > 1 || FFlag71 > 1) {
        // For example, 3 columns spaced 10 at x scale 2 place the last copy 40 units further along
        // x.
        const Matrix last = m.MatrixMultiply(TMatrixUtils::TranslateMatrix(
            {(FFlag70 - 1) * FFlag44 * FScale.x, (FFlag71 - 1) * FFlag45 * FScale.y, 0}));
        for (const TPoint3D& p : GetBoxPointsTransformed(bMin, bMax, last))
            WidenExtents(p);
    }
    SetEntityOption(eoExtentsDirty, false);
}

// Copies through the setters, so a block name that the table refuses for this list is not taken
// and each changed field notifies. The attribute list is dropped, then rebuilt from the source's,
// or left absent when the source's is empty. Assigning to itself runs only the base and the final
// notification.
void TInsert_::Assign(const TGLKRVSceneObject& Source)
{
    TPoint_::Assign(Source);
    if (const auto* s = dynamic_cast<const TInsert_*>(&Source); s != nullptr && s != this) {
        SetBlockName(s->FBlockName);
        SetScale(s->FScale);
        SetFlag44(s->FFlag44);
        SetFlag45(s->FFlag45);
        SetFlag66(s->FFlag66);
        SetFlag70(s->FFlag70);
        SetFlag71(s->FFlag71);
        FAttribList.reset();
        if (s->FAttribList && s->FAttribList->Count() > 0)
            EnsureAttribList().CopyEntityList(s->FAttribList.get());
    }
    NotifyChange(this);
}

// Puts this reference's matrix before the context's, mapping block units to the screen.
Matrix TInsert_::SearchMatrix(const TFangContextInfo& FCI)
{
    const Matrix& own = GetOCS_WCS();
    return MatrixCombine(&own, FCI.OCS).value();
}

// Adds the reference as a candidate when its square is touched and offers the insertion point
// snap. Then every block entity in every array copy searches with the copy offset applied before
// the reference matrix.
void TInsert_::ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    QPoint r1, r2;
    FangSquare(P_, FCI, r1, r2);
    if (!IsTouchRect3D(FCI, r1, r2))
        return;
    AddAsCandidate(FCI, Fangresult);
    const Matrix C = SearchMatrix(FCI);
    if (IsSnapModeOn(osInsertion)) {
        // The local origin is the block's base point, which the matrix puts on the insertion point.
        const TCAD_Block* b = Block();
        // Without a block, the origin serves as the base.
        const TPoint3D base = b != nullptr ? b->BasePoint() : cOrigin3D;
        const bool inBlock = FParentEntityList != nullptr && FParentEntityList->ListType() == eltBlock;
        // Inside a block, the world position also passes through that list's parent matrix, which
        // an enclosing reference's search sets for its duration.
        const Matrix world =
            inBlock ? GetOCS_WCS().MatrixMultiply(FParentEntityList->parentMatrix()) : GetOCS_WCS();
        if (Check_closest_vertex(FCI.map_fn(base, &C), P_, Fangresult, osInsertion,
                                 Point3DTransformProjective(base, world)))
            Fangresult.Entity = this;
    }
    TCAD_Block* block = Block();
    // With zero columns there are no copies to search.
    if (block == nullptr || FFlag70 == 0)
        return;
    TCAD_EntityList& list = *block->EntityList();
    // While the nested search runs, the block list's parent matrix is this reference's matrix, so
    // nested references inside it can compute world positions.
    TParentMatrixScope scope(list, GetOCS_WCS());
    for (int c = 0; c < FFlag70; ++c)
        for (int r = 0; r < FFlag71; ++r) {
            const Matrix m = TMatrixUtils::TranslateMatrix({c * FFlag44, r * FFlag45, 0}).MatrixMultiply(C);
            TFangContextInfo inner = FCI;
            inner.OCS = &m;
            for (const auto& e : list)
                e->ClosestVertex(P_, inner, Fangresult);
        }
}

// Touched when any block entity in any array copy touches the rectangle, or when any attribute
// without bit 1 in its flag does. A reference whose block cannot be found touches nothing, its
// attributes included.
bool TInsert_::IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    TCAD_Block* block = Block();
    if (block == nullptr)
        return false;
    const Matrix C = SearchMatrix(FangContext);
    for (int c = 0; c < FFlag70; ++c)
        for (int r = 0; r < FFlag71; ++r) {
            // The array copies in block units, before the reference's matrix.
            const Matrix m = TMatrixUtils::TranslateMatrix({c * FFlag44, r * FFlag45, 0}).MatrixMultiply(C);
            TFangContextInfo inner = FangContext;
            inner.OCS = &m;
            for (const auto& e : *block->EntityList())
                if (e->IsTouchRect3D(inner, RectP1, RectP2))
                    return true;
        }
    if (FAttribList)
        for (const auto& e : *FAttribList) {
            const auto* a = dynamic_cast<const TAttrib_*>(e.get());
            if (a != nullptr && (a->AttribFlag() & 1) != 0)
                continue;
            // Attributes are tested with the outer context, since they lie in their own
            // coordinates.
            if (e->IsTouchRect3D(FangContext, RectP1, RectP2))
                return true;
        }
    return false;
}

// Only the copy at the insertion point is tested, with no array offsets; attributes without bit 1
// in their flag follow, tested with the outer context.
bool TInsert_::Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext)
{
    if (TCAD_Block* block = Block()) {
        const Matrix C = SearchMatrix(FangContext);
        TFangContextInfo inner = FangContext;
        inner.OCS = &C;
        for (const auto& e : *block->EntityList())
            if (e->Is_Point_Inside_Object3D(aPoint, inner))
                return true;
    }
    if (FAttribList)
        for (const auto& e : *FAttribList) {
            const auto* a = dynamic_cast<const TAttrib_*>(e.get());
            if (a != nullptr && (a->AttribFlag() & 1) != 0)
                continue;
            if (e->Is_Point_Inside_Object3D(aPoint, FangContext))
                return true;
        }
    return false;
}

// An empty block name counts as inside and an unresolved one as outside. Otherwise every block
// entity of the first copy, except those of kind 7, must lie inside; attributes are not checked.
bool TInsert_::IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    if (FBlockName.isEmpty())
        return true;
    TCAD_Block* block = Block();
    if (block == nullptr)
        return false;
    const Matrix C = SearchMatrix(FangContext);
    TFangContextInfo inner = FangContext;
    inner.OCS = &C;
    for (const auto& e : *block->EntityList()) {
        if (e->EntityKind() == 7)
            continue;
        if (!e->IsInsideRect3D(inner, RectP1, RectP2))
            return false;
    }
    return true;
}

// Runs for each occurrence of this reference in the candidate list from inx on, and only at unit
// scale. It intersects the block's entities among themselves in every array copy, shifts a found
// vertex by the copy offset, and copies it into Fangresult; a later hit overwrites an earlier one.
// The return value is false in every case, so results reach the caller only through Fangresult.
bool TInsert_::IsIntersection(const QPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    for (std::size_t i = std::size_t(std::max(inx, 0)); i < Fangresult.EntityList.size(); ++i) {
        if (Fangresult.EntityList[i] != this)
            continue;
        TCAD_Block* block = Block();
        if (block == nullptr || !Point3DSameWithin(FScale, {1, 1, 1}, cPointTolerance))
            continue;
        TCAD_EntityList& list = *block->EntityList();
        std::vector<TCAD_Entity*> sorted;
        for (const auto& e : list)
            sorted.push_back(e.get());
        // The working list is the block's entities, sorted; each entity searches from the next
        // index on, so each pair is tried once per copy.
        TCADEntityComparer::Sort(sorted);
        TParentMatrixScope scope(list, GetOCS_WCS());
        for (std::size_t a = 0; a < sorted.size(); ++a)
            for (int c = 0; c < FFlag70; ++c)
                for (int r = 0; r < FFlag71; ++r) {
                    const Matrix T = TMatrixUtils::TranslateMatrix({c * FFlag44, r * FFlag45, 0});
                    TFangResult work = Fangresult;
                    work.EntityList = sorted;
                    TFangContextInfo inner = FCI;
                    inner.OCS = &T;
                    if (sorted[a]->IsIntersection(P, int(a) + 1, inner, work)) {
                        Fangresult.closest_vertex = Point3DTransform(work.closest_vertex, T);
                        Fangresult.OsModeFlag = work.OsModeFlag;
                        Fangresult.SquareDistance = work.SquareDistance;
                    }
                }
    }
    return false;
}

void TInsert_::Move_(const TPoint3D& Relativ_dPoint)
{
    // P1 is kept in OCS. With the Z axis as extrusion, OCS and WCS agree and the offset is added
    // directly; otherwise P1 goes to world, moves, and comes back.
    if (Point3DSameWithin(FExtrusion, cZAxis, cPointTolerance))
        Fp1 = Fp1 + Relativ_dPoint;
    else
        Fp1 = (Fp1.FromOcsToWcs(FExtrusion) + Relativ_dPoint).FromWcsToOcs(FExtrusion);
    SetEntityOption(eoOCSWCSDirty, true);
    if (FAttribList) {
        TWriteBracket bracket(*FAttribList);
        // Attributes move by the world offset.
        FAttribList->Move_AllEntities(Relativ_dPoint);
    }
    NotifyChange(this);
}

// Writes the reference's own fields after the base ones, and the attribute list only when it
// exists.
void TInsert_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    TPoint_::SaveKindValuesToXML(aNode);
    XMLWriteStr(FBlockName, aNode, QStringLiteral("FBlockName"));
    XMLWritePoint3D(FScale, aNode, QStringLiteral("FScale"));
    XMLWriteFloat(aNode, QStringLiteral("FFlag44"), FFlag44);
    XMLWriteFloat(aNode, QStringLiteral("FFlag45"), FFlag45);
    XMLWriteInt(FFlag66, aNode, QStringLiteral("FFlag66"));
    XMLWriteInt(FFlag70, aNode, QStringLiteral("FFlag70"));
    XMLWriteInt(FFlag71, aNode, QStringLiteral("FFlag71"));
    if (FAttribList)
        FAttribList->SaveToXML(aNode, QStringLiteral("AttribList"));
}

// A missing child leaves its field as it was. An unreadable float falls back to 0, and a count
// outside 0..255 makes the result false while loading goes on.
bool TInsert_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    bool ok = TPoint_::LoadKindValuesFromXML(aNode);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FBlockName")))
        FBlockName = XMLReadStr(c, QString());
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FScale")))
        FScale = XMLReadPoint3D(c);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag44")))
        FFlag44 = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag45")))
        FFlag45 = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag66")))
        ok = XMLReadIntInRange(c, 0, 255, FFlag66) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag70")))
        ok = XMLReadIntInRange(c, 0, 255, FFlag70) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag71")))
        ok = XMLReadIntInRange(c, 0, 255, FFlag71) && ok;
    // Old attributes are dropped before loading, so none survive from an earlier state.
    FAttribList.reset();
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("AttribList")))
        ok = EnsureAttribList().LoadFromXML(c) && ok;
    return ok;
}

// ---- factory

TInsert_* TCAD_EntityList::AddInsert(std::uint8_t LW, double LTS, std::uint8_t Visibility_,
                                     const TPoint3D& Extr, double Thickness_, double Rotation_,
                                     const QString& Blockname_, const TPoint3D& StartPoint_,
                                     const TPoint3D& Scale_, double Flag44_, double Flag45_,
                                     std::uint8_t Flag66_, std::uint8_t Flag70_, std::uint8_t Flag71_)
{
    // Returns null, adding nothing, when the table refuses the block name for this list.
    if (FDocument != nullptr && FDocument->Blockliste()->RefusesReference(this, Blockname_))
        return nullptr;
    return AddNew<TInsert_>(
        [&](std::int16_t col, std::int32_t layer, std::int32_t ltype, const QString& handle) {
            // A visibility of 0 means visible; the new entity is of kind 9 and belongs to this
            // list.
            return std::make_unique<TInsert_>(LW, LTS, Visibility_ == 0, Extr, Thickness_, StartPoint_,
                                              Scale_, Rotation_, Flag44_, Flag45_, Flag66_, Flag70_, Flag71_,
                                              Blockname_, col, layer, ltype, this, 9, handle);
        });
}

} // namespace cad
