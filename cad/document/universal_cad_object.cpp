// One object of the document's drawing tree: status rules, children, entities, copies and the
// per-object steps of rendering, extents and rectangle searches.
#include "cad/document/cad_choose.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity.h"
#include "core/objectstore/number_list.h"

namespace cad {

// Only the identity, name, type and owning list are set here. The child list and the entity list
// start empty and are created on demand by PrepareChildList and PrepareEntityList, or by
// Initialize_Standard.
TUniversalCADObject::TUniversalCADObject(std::int32_t ID_, std::uint8_t TypID_, std::int32_t ParentID_,
                                         const QString& Name_, TUniversalCADList* ParentList_)
    : FName(Name_), FID(ID_), FParentID(ParentID_), FTypID(TypID_), FParentList(ParentList_)
{}

TUniversalCADObject::~TUniversalCADObject()
{
    // The children first: their entity lists still reach the document through this object.
    FChildList.reset();
    // The entity list is detached from this object before it is cleared, so Clear no longer sees a
    // parent that is being destroyed.
    if (FEntities != nullptr) {
        FEntities->SetParentObject(nullptr);
        FEntities->Clear();
    }
    FEntities.reset();
}

// This setter and the ID, ParentID, TypID and CustomName setters call MarkChanged even when the
// new value equals the old one.
void TUniversalCADObject::SetName(const QString& Value)
{
    FName = Value;
    MarkChanged();
}

void TUniversalCADObject::SetCustomName(const QString& Value)
{
    FCustomName = Value;
    MarkChanged();
}

void TUniversalCADObject::SetID(std::int32_t Value)
{
    FID = Value;
    MarkChanged();
}

void TUniversalCADObject::SetParentID(std::int32_t Value)
{
    FParentID = Value;
    MarkChanged();
}

void TUniversalCADObject::SetTypID(std::uint8_t Value)
{
    FTypID = Value;
    MarkChanged();
}

// Unlike the other setters, an unchanged value returns early here, so nothing is marked changed.
void TUniversalCADObject::SetVisible(bool Value)
{
    if (FVisible == Value)
        return;
    FVisible = Value;
    MarkChanged();
}

// Clearing removes bit 8 from this object only. Setting it walks up through ParentObject and sets
// the bit on every ancestor as well. For an object two levels deep, that means the object, its
// parent and its grandparent.
void TUniversalCADObject::SetStatus_Changed(bool Value)
{
    if (!Value) {
        FStatusDef &= std::uint8_t(~8);
        return;
    }
    for (TUniversalCADObject* o = this; o != nullptr; o = o->ParentObject())
        o->FStatusDef |= 8;
}

// Only bit 16 is toggled. Unlike the name and visibility setters, this does not call MarkChanged.
void TUniversalCADObject::SetStatus_Deleted(bool Value)
{
    FStatusDef = Value ? std::uint8_t(FStatusDef | 16) : std::uint8_t(FStatusDef & ~16);
}

// Setting bit 128 also marks the object changed; clearing it does not.
void TUniversalCADObject::SetStatus_StandardObject(bool Value)
{
    FStatusDef = Value ? std::uint8_t(FStatusDef | 128) : std::uint8_t(FStatusDef & ~128);
    if (Value)
        MarkChanged();
}

// Null when the object is held by no list.
TCAD_Document* TUniversalCADObject::GetCADDocument() const
{
    return FParentList != nullptr ? FParentList->CADDocument() : nullptr;
}

// The owner of the list that holds this object. A null result ends every upward walk in this file:
// SetStatus_Changed, TopObject, NameWithParent, Parentsvisible and ShellFangWithParents.
TUniversalCADObject* TUniversalCADObject::ParentObject() const
{
    return FParentList != nullptr ? FParentList->ParentObject() : nullptr;
}

// cTypFloor and cTypGroup get a child list and cTypConstruction gets an entity list. Any other
// type gets neither.
void TUniversalCADObject::Initialize_Standard()
{
    if (FTypID == cTypFloor || FTypID == cTypGroup)
        PrepareChildList();
    else if (FTypID == cTypConstruction)
        PrepareEntityList();
}

// The list is created once and later calls return the same list. It is given the document known at
// the moment of the first call, so an object not yet in a list hands it a null document.
TUniversalCADList* TUniversalCADObject::PrepareChildList()
{
    if (FChildList == nullptr)
        FChildList = std::make_unique<TUniversalCADList>(this, GetCADDocument());
    return FChildList.get();
}

// Created once, as a standard entity list, and linked back to this object so the entities can
// reach their owner.
TCAD_EntityList* TUniversalCADObject::PrepareEntityList()
{
    if (FEntities == nullptr) {
        FEntities = std::make_unique<TCAD_EntityList>(GetCADDocument(), eltStandard);
        FEntities->SetParentObject(this);
    }
    return FEntities.get();
}

bool TUniversalCADObject::HasObjectChilds() const
{
    return FChildList != nullptr && FChildList->Count() > 0;
}

// Own entities are checked first. Unless onlyOneLevel is set, the child tree is then searched
// depth first, and the search stops at the first descendant at any depth that holds entities.
bool TUniversalCADObject::HasObjectEntities(bool onlyOneLevel) const
{
    if (FEntities != nullptr && FEntities->Count() > 0)
        return true;
    if (onlyOneLevel || FChildList == nullptr)
        return false;
    for (const auto& child : *FChildList)
        if (child->HasObjectEntities(false))
            return true;
    return false;
}

// Climbs owners until ParentObject is null; an object with no owner returns itself.
TUniversalCADObject* TUniversalCADObject::TopObject()
{
    TUniversalCADObject* o = this;
    while (TUniversalCADObject* p = o->ParentObject())
        o = p;
    return o;
}

// Each ancestor's name is prepended. With ancestors named "F" and "G", this object named "C" and
// the delimiter "/", the result is "F/G/C".
QString TUniversalCADObject::NameWithParent(const QString& DelimiterStr) const
{
    QString result = FName;
    for (const TUniversalCADObject* p = ParentObject(); p != nullptr; p = p->ParentObject())
        result = p->FName + DelimiterStr + result;
    return result;
}

// True only if this object and every ancestor are visible; the first hidden one ends the walk.
bool TUniversalCADObject::Parentsvisible() const
{
    for (const TUniversalCADObject* o = this; o != nullptr; o = o->ParentObject())
        if (!o->FVisible)
            return false;
    return true;
}

// Same walk as Parentsvisible, but on FShellFang.
bool TUniversalCADObject::ShellFangWithParents() const
{
    for (const TUniversalCADObject* o = this; o != nullptr; o = o->ParentObject())
        if (!o->FShellFang)
            return false;
    return true;
}

// Clears bits 8 and 16 together and leaves bit 128 and all other bits as they are.
void TUniversalCADObject::ResetStatus()
{
    FStatusDef &= std::uint8_t(~(8 | 16));
}

// Copies identity, flags and status. FCustomName, FShellFang and the owning list are not copied.
void TUniversalCADObject::Assign(const TUniversalCADObject& Source, bool AssignEntities, bool AssignChildList)
{
    // Without this return, clearing the own lists below would also empty the source.
    if (&Source == this)
        return;
    FName = Source.FName;
    FID = Source.FID;
    FParentID = Source.FParentID;
    FTypID = Source.FTypID;
    FCanMove = Source.FCanMove;
    FVisible = Source.FVisible;
    FStatusDef = Source.FStatusDef;
    FCustomStatus = Source.FCustomStatus;
    // The own entities are cleared even when the source has none. The list is only created when
    // there is something to copy.
    if (AssignEntities) {
        if (FEntities != nullptr)
            FEntities->Clear();
        if (Source.FEntities != nullptr && Source.FEntities->Count() > 0) {
            PrepareEntityList()->assign(Source.FEntities.get());
        }
    }
    // Children are copied one by one through CopyItem into this object's list, so every copy is
    // owned by this object, not by the source.
    if (AssignChildList) {
        if (FChildList != nullptr)
            FChildList->Clear();
        if (Source.HasObjectChilds()) {
            TUniversalCADList* children = PrepareChildList();
            for (const auto& child : *Source.FChildList)
                children->CopyItem(*child, true, false, true);
        }
    }
}

// Notifies the own entity list with itself as sender, then passes the call down the whole child
// tree.
void TUniversalCADObject::NotifyEntityLists()
{
    if (FEntities != nullptr)
        FEntities->EntitiesChanged(FEntities.get());
    if (FChildList != nullptr)
        FChildList->NotifyEntityLists();
}

// A hidden or deleted object draws nothing, and neither does its subtree.
void TUniversalCADObject::Render(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates)
{
    if (!FVisible || Status_Deleted())
        return;
    // An object that has entities draws only those and returns, so its child list is not rendered.
    // Only objects without entities recurse into their children.
    if (FEntities != nullptr && FEntities->Count() > 0) {
        TSelectDrawStyle style = sdLayer;
        // Selection wins over highlighting. When any construction is selected, this one is drawn
        // sdSelected if its FID is in that list, otherwise sdLayer, and the highlight list is not
        // consulted. Without a document the style stays sdLayer.
        if (const TCAD_Document* doc = GetCADDocument()) {
            const TCAD_Fang& fang = *doc->Fang();
            if (fang.SelectedConstr().Count() > 0)
                style = fang.SelectedConstr().IndexOfNumber(FID) >= 0 ? sdSelected : sdLayer;
            else if (fang.HighlightedConstr().Count() > 0)
                style = fang.HighlightedConstr().IndexOfNumber(FID) >= 0 ? sdHighlighted : sdLayer;
        }
        FEntities->Render_Primitives(rci, style, ParentDrawStates);
        return;
    }
    if (FChildList != nullptr)
        FChildList->Render(rci, ParentDrawStates);
}

// Deleted objects are always skipped, hidden ones only when OnlyVisibleConstructions is set.
// Unlike Render, both the own entities and the children widen emax and emin.
void TUniversalCADObject::UpdateLimits(TPoint3D& emax, TPoint3D& emin, bool OnlyVisibleConstructions)
{
    if (Status_Deleted() || (OnlyVisibleConstructions && !FVisible))
        return;
    if (FEntities != nullptr)
        FEntities->max_min_extents(emax, emin);
    if (FChildList != nullptr)
        FChildList->UpdateLimits(emax, emin, OnlyVisibleConstructions);
}

namespace {
// The own entities on a visible layer that pass the test.
template <class Test> void CollectEntities(TCAD_EntityList* aList, TCAD_ChooseList& Selection, Test aTest)
{
    // A missing entity list adds nothing.
    if (aList == nullptr)
        return;
    // Entities on a hidden layer are skipped before the rectangle test runs.
    for (const auto& e : *aList)
        if (e->IsLayerVisible() && aTest(*e))
            Selection.Add(e.get());
}
} // namespace

// The own matching entities are added before those of the children. A hidden object skips its
// whole subtree.
void TUniversalCADObject::FindEntities_InsideRect(const TFangContextInfo& FangContext, const QPoint& Pmin,
                                                  const QPoint& Pmax, TCAD_ChooseList& Selection)
{
    if (!FVisible)
        return;
    CollectEntities(FEntities.get(), Selection,
                    [&](TCAD_Entity& e) { return e.IsInsideRect3D(FangContext, Pmin, Pmax); });
    if (FChildList != nullptr)
        FChildList->FindEntities_InsideRect(FangContext, Pmin, Pmax, Selection);
}

// Same order and visibility rule as FindEntities_InsideRect, but with the touch test.
void TUniversalCADObject::FindEntities_TouchedRect(const TFangContextInfo& FangContext, const QPoint& Pmin,
                                                   const QPoint& Pmax, TCAD_ChooseList& Selection)
{
    if (!FVisible)
        return;
    CollectEntities(FEntities.get(), Selection,
                    [&](TCAD_Entity& e) { return e.IsTouchRect3D(FangContext, Pmin, Pmax); });
    if (FChildList != nullptr)
        FChildList->FindEntities_TouchedRect(FangContext, Pmin, Pmax, Selection);
}

// True at the first visible-layer entity found inside, own entities before the child tree. A
// hidden object answers false for its whole subtree.
bool TUniversalCADObject::Entities_InsideRect(const TFangContextInfo& FangContext, const QPoint& Pmin,
                                              const QPoint& Pmax)
{
    if (!FVisible)
        return false;
    if (FEntities != nullptr)
        for (const auto& e : *FEntities)
            if (e->IsLayerVisible() && e->IsInsideRect3D(FangContext, Pmin, Pmax))
                return true;
    return FChildList != nullptr && FChildList->Entities_InsideRect(FangContext, Pmin, Pmax);
}

// Same search as Entities_InsideRect, using the touch test instead.
bool TUniversalCADObject::Entities_TouchedRect(const TFangContextInfo& FangContext, const QPoint& Pmin,
                                               const QPoint& Pmax)
{
    if (!FVisible)
        return false;
    if (FEntities != nullptr)
        for (const auto& e : *FEntities)
            if (e->IsLayerVisible() && e->IsTouchRect3D(FangContext, Pmin, Pmax))
                return true;
    return FChildList != nullptr && FChildList->Entities_TouchedRect(FangContext, Pmin, Pmax);
}

} // namespace cad
