// The list level of the document's drawing tree: factories, searches and the walks over the tree.
#include "cad/document/universal_cad_list.h"

#include "cad/document/cad_document.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_entity.h"
#include "core/objectstore/number_list.h"
#include "core/objectstore/store_messages.h"

#include <algorithm>

namespace cad {

namespace {
// Name given to the default floor, group and construction that the factories create;
// DeleteEmptyObjects never removes a construction with this name.
const QString cStandard = QStringLiteral("Standard");
} // namespace

// Neither pointer is owned. Either may be null: without a document, new objects get id 0 and no
// current object is set; without a parent object, GetParentID gives 0 and Level gives 1.
TUniversalCADList::TUniversalCADList(TUniversalCADObject* ParentObject_, TCAD_Document* CADDocument_)
    : FCADDocument(CADDocument_), FParentObject(ParentObject_)
{}

TUniversalCADList::~TUniversalCADList() = default;

void TUniversalCADList::Clear()
{
    // Freed from the last to the first, so that no object outlives the list it is in.
    while (!FItems.empty())
        FItems.pop_back();
}

std::vector<std::unique_ptr<TUniversalCADObject>> TUniversalCADList::ClearListOnly()
{
    // The list is left empty and the caller now owns the objects; their ParentList pointers are
    // not reset and still point at this list.
    return std::exchange(FItems, {});
}

TUniversalCADObject* TUniversalCADList::Items(int Index) const
{
    // The upper bound passed is Count() - 1, so for an empty list it is -1 and any index is out of
    // range.
    if (!objectstore::CheckUniListIndex(Index, Count() - 1))
        return nullptr;
    return FItems[std::size_t(Index)].get();
}

void TUniversalCADList::Put(int Index, std::unique_ptr<TUniversalCADObject> Item)
{
    // An index out of range does nothing and Item is freed. Otherwise the replaced object is freed
    // by the assignment, and the new item's parent list and parent id are left as they were.
    if (objectstore::CheckUniListIndex(Index, Count() - 1))
        FItems[std::size_t(Index)] = std::move(Item);
}

int TUniversalCADList::Add(std::unique_ptr<TUniversalCADObject> Item)
{
    FItems.push_back(std::move(Item));
    // Index of the object just appended, e.g. 2 when the list held two objects before.
    return Count() - 1;
}

int TUniversalCADList::AddWithParent(std::unique_ptr<TUniversalCADObject> Item)
{
    // The raw pointer is taken before the move, because Item is empty once Add has it.
    TUniversalCADObject* item = Item.get();
    const int index = Add(std::move(Item));
    // This is set after the object is already in the list; per the header, writing ParentID also
    // marks the object changed.
    item->SetParentList(this);
    item->SetParentID(GetParentID());
    return index;
}

bool TUniversalCADList::Insert(int Index, std::unique_ptr<TUniversalCADObject> Item)
{
    // Index == Count() is allowed and appends. Unlike Add, a null item is refused.
    if (Index < 0 || Index > Count() || Item == nullptr)
        return false;
    FItems.insert(FItems.begin() + Index, std::move(Item));
    return true;
}

TUniversalCADObject* TUniversalCADList::NewItem(std::int32_t ID_, std::uint8_t TypID_, const QString& Name_)
{
    // The new object is owned by this list, points back to it, and takes this list's parent id.
    FItems.push_back(std::make_unique<TUniversalCADObject>(ID_, TypID_, GetParentID(), Name_, this));
    return FItems.back().get();
}

TUniversalCADObject* TUniversalCADList::NewConstruction(const QString& Name_)
{
    const std::int32_t id = FCADDocument != nullptr ? FCADDocument->FindNextFreeID() : 0;
    TUniversalCADObject* construction = NewItem(id, cTypConstruction, Name_);
    construction->Initialize_Standard();
    // Count() is 1 only when the construction just added is the first in the list, so the first
    // construction of any list becomes its standard object.
    if (Count() == 1)
        construction->SetStatus_StandardObject(true);
    if (FCADDocument != nullptr)
        FCADDocument->SetCurrentConstruction(construction);
    return construction;
}

TUniversalCADObject* TUniversalCADList::NewGroup(const QString& Name_)
{
    const std::int32_t id = FCADDocument != nullptr ? FCADDocument->FindNextFreeID() : 0;
    TUniversalCADObject* group = NewItem(id, cTypGroup, Name_);
    group->Initialize_Standard();
    // As with constructions, only the first group of a list is marked standard by this test.
    if (Count() == 1)
        group->SetStatus_StandardObject(true);
    // Each new group gets a child list holding one standard construction named "Standard". Through
    // NewConstruction, that construction may also become the document's current construction when
    // the child list knows the document.
    group->PrepareChildList()->NewConstruction(cStandard)->SetStatus_StandardObject(true);
    // The group becomes current only after its standard construction exists.
    if (FCADDocument != nullptr)
        FCADDocument->SetCurrentGroup(group);
    return group;
}

TUniversalCADObject* TUniversalCADList::NewFloor(const QString& Name_)
{
    const std::int32_t id = FCADDocument != nullptr ? FCADDocument->FindNextFreeID() : 0;
    TUniversalCADObject* floor = NewItem(id, cTypFloor, Name_);
    floor->Initialize_Standard();
    // Floors have no first-in-list standard marking. The floor becomes current before its standard
    // group is built, so one NewFloor call creates three objects: the floor, a group "Standard"
    // and a construction "Standard".
    if (FCADDocument != nullptr)
        FCADDocument->SetCurrentFloor(floor);
    floor->PrepareChildList()->NewGroup(cStandard)->SetStatus_StandardObject(true);
    return floor;
}

TUniversalCADObject* TUniversalCADList::CopyItem(const TUniversalCADObject& ItemToCopy, bool CopyEntities,
                                                 bool /*CopyBlocks*/, bool CopyChildLists)
{
    // Id 0, type 0 and an empty name are placeholders; per the header, Assign overwrites the name,
    // ids and type from the source.
    TUniversalCADObject* item = NewItem(0, 0, QString());
    item->Assign(ItemToCopy, CopyEntities, CopyChildLists);
    return item;
}

std::unique_ptr<TUniversalCADObject> TUniversalCADList::Delete(int Index, bool DoFree, bool /*onlyonelevel*/)
{
    if (!objectstore::CheckUniListIndex(Index, Count() - 1))
        return nullptr;
    // The object is moved out before erase so that erasing the slot does not free it.
    std::unique_ptr<TUniversalCADObject> item = std::move(FItems[std::size_t(Index)]);
    FItems.erase(FItems.begin() + Index);
    // The taken object is destroyed here when this local goes out of scope.
    if (DoFree)
        return nullptr;
    return item;
}

std::unique_ptr<TUniversalCADObject> TUniversalCADList::Remove(const TUniversalCADObject* Item, bool DoFree,
                                                               bool onlyonelevel)
{
    // Matching is by identity (pointer), not by id.
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == Item)
            return Delete(int(i), DoFree, onlyonelevel);
    if (onlyonelevel || Item == nullptr)
        return nullptr;
    // ForEachObject returns false only when the visitor stopped, i.e. when Item lies somewhere
    // under o. The search then recurses into that child list. Example: a construction two levels
    // down is found under its floor, and then found again under its group before Delete takes it
    // out.
    for (const auto& o : FItems)
        if (o->ChildList() != nullptr &&
            o->ChildList()->ForEachObject([Item](TUniversalCADObject& x) { return &x != Item; }) == false)
            return o->ChildList()->Remove(Item, DoFree, false);
    return nullptr;
}

void TUniversalCADList::Exchange(int Index1, int Index2)
{
    // If either index is out of range, nothing is swapped.
    if (objectstore::CheckUniListIndex(Index1, Count() - 1) &&
        objectstore::CheckUniListIndex(Index2, Count() - 1))
        std::swap(FItems[std::size_t(Index1)], FItems[std::size_t(Index2)]);
}

void TUniversalCADList::Move(int CurIndex, int NewIndex)
{
    // Both indices are checked against the list before the move.
    if (CurIndex == NewIndex || !objectstore::CheckUniListIndex(CurIndex, Count() - 1) ||
        !objectstore::CheckUniListIndex(NewIndex, Count() - 1))
        return;
    // NewIndex is a position in the list after the removal. Example: [A,B,C] with Move(0,2)
    // becomes [B,C] and then [B,C,A]. Since NewIndex <= Count() - 1, it is at most the shortened
    // size, so the insert stays valid.
    auto item = std::move(FItems[std::size_t(CurIndex)]);
    FItems.erase(FItems.begin() + CurIndex);
    FItems.insert(FItems.begin() + NewIndex, std::move(item));
}

// Exact, case-sensitive match on this level only; -1 when absent.
int TUniversalCADList::IndexOfName(const QString& Item_Name) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[std::size_t(i)]->Name() == Item_Name)
            return i;
    return -1;
}

int TUniversalCADList::IndexOfID(std::int32_t ID_) const
{
    // Only this level is searched; -1 when no object has the id.
    for (int i = 0; i < Count(); ++i)
        if (FItems[std::size_t(i)]->ID() == ID_)
            return i;
    return -1;
}

int TUniversalCADList::IndexOfObject(const TUniversalCADObject* UniObject) const
{
    return UniObject != nullptr ? IndexOfID(UniObject->ID()) : -1;
}

bool TUniversalCADList::ForEachObject(const std::function<bool(TUniversalCADObject&)>& aVisit) const
{
    // Pre-order: the visitor sees an object, then all of its descendants, before the next sibling.
    // A false result from any depth ends every level at once.
    for (const auto& o : FItems) {
        if (!aVisit(*o))
            return false;
        if (o->ChildList() != nullptr && !o->ChildList()->ForEachObject(aVisit))
            return false;
    }
    return true;
}

TUniversalCADObject*
TUniversalCADList::FindFirst(const std::function<bool(const TUniversalCADObject&)>& aTest,
                             bool OnlyOneLevel) const
{
    // The same pre-order as ForEachObject, so with nested matches the parent wins over its
    // children.
    for (const auto& o : FItems) {
        if (aTest(*o))
            return o.get();
        if (!OnlyOneLevel && o->ChildList() != nullptr)
            if (TUniversalCADObject* found = o->ChildList()->FindFirst(aTest, false))
                return found;
    }
    return nullptr;
}

TUniversalCADObject* TUniversalCADList::SearchObjectByID(std::int32_t ID_, bool OnlyOneLevel) const
{
    return FindFirst([ID_](const TUniversalCADObject& o) { return o.ID() == ID_; }, OnlyOneLevel);
}

TUniversalCADObject* TUniversalCADList::SearchObjectBySortOrder(std::int32_t SortOrder_,
                                                                bool OnlyOneLevel) const
{
    return FindFirst([SortOrder_](const TUniversalCADObject& o) { return o.SortOrder() == SortOrder_; },
                     OnlyOneLevel);
}

TUniversalCADObject* TUniversalCADList::SearchObjectByName(const QString& Name_, bool OnlyOneLevel,
                                                           bool CheckUppercase) const
{
    // CheckUppercase set means case-insensitive, so "wall" finds "Wall".
    const Qt::CaseSensitivity cs = CheckUppercase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return FindFirst([&](const TUniversalCADObject& o) { return o.Name().compare(Name_, cs) == 0; },
                     OnlyOneLevel);
}

TUniversalCADObject* TUniversalCADList::SearchObjectByEntityList(const TCAD_EntityList* EntityList_,
                                                                 bool OnlyOneLevel) const
{
    // Pointer comparison. A null EntityList_ finds the first object whose entity list was never
    // prepared.
    return FindFirst([EntityList_](const TUniversalCADObject& o) { return o.Entities() == EntityList_; },
                     OnlyOneLevel);
}

bool TUniversalCADList::FindAndReplace_ParentID(std::int32_t OldParentID_, std::int32_t NewParentID_,
                                                bool SetStatus_Changed, bool StopAfterFirstObject)
{
    bool replaced = false;
    ForEachObject([&](TUniversalCADObject& o) {
        if (o.ParentID() != OldParentID_)
            return true;
        // Writing the parent id marks the object changed in any case.
        o.SetParentID(NewParentID_);
        if (SetStatus_Changed)
            o.SetStatus_Changed(true);
        replaced = true;
        // Returning false stops the whole walk after the first replacement.
        return !StopAfterFirstObject;
    });
    return replaced;
}

QString TUniversalCADList::FindName_AlsEindeutig(const QString& CurName) const
{
    // An empty name gives an empty string rather than a numbered one.
    if (CurName.isEmpty())
        return QString();
    const TUniversalCADList* top = this;
    // Climbs to the list whose parent object has no parent list, so the name is checked against
    // the whole tree, not just this level.
    while (top->FParentObject != nullptr && top->FParentObject->ParentList() != nullptr)
        top = top->FParentObject->ParentList();
    const auto taken = [top](const QString& name) {
        return top->FindFirst([&name](const TUniversalCADObject& o) { return o.Name() == name; }, false) !=
               nullptr;
    };
    if (!taken(CurName))
        return CurName;
    // A number is appended directly, counting up from 1. Example: with "Wall" and "Wall1" taken,
    // "Wall2" is returned.
    for (int n = 1;; ++n) {
        const QString candidate = CurName + QString::number(n);
        if (!taken(candidate))
            return candidate;
    }
}

std::int32_t TUniversalCADList::GetParentID() const
{
    // A list without a parent object gives 0, which is also the parent id that its new objects
    // get.
    return FParentObject != nullptr ? FParentObject->ID() : 0;
}

int TUniversalCADList::CountOfAllObjects() const
{
    int count = 0;
    // Every object at every depth counts, e.g. 3 for a single floor with its standard group and
    // construction.
    ForEachObject([&count](TUniversalCADObject&) {
        ++count;
        return true;
    });
    return count;
}

TUniversalCADList* TUniversalCADList::TopList()
{
    TUniversalCADList* list = this;
    while (list->FParentObject != nullptr && list->FParentObject->ParentList() != nullptr)
        list = list->FParentObject->ParentList();
    return list;
}

int TUniversalCADList::Level() const
{
    // Example: under a floor (type 100) this gives 2, and under a group (type 101) it gives 3.
    return FParentObject == nullptr ? 1 : FParentObject->TypID() - 98;
}

void TUniversalCADList::MarkStandard(TUniversalCADObject* aObject)
{
    // The standard bit without touching Status_Changed.
    const bool changed = aObject->Status_Changed();
    // If the object was not changed before, the changed bit is cleared again after the standard
    // bit is set.
    aObject->SetStatus_StandardObject(true);
    if (!changed)
        aObject->SetStatus_Changed(false);
}

void TUniversalCADList::Initialize_Standard(std::uint8_t TypID)
{
    TUniversalCADObject* object = nullptr;
    // Types other than the three new-style ids create nothing. A floor or group brings its own
    // nested standard objects, but only the object created at this level goes through
    // MarkStandard.
    if (TypID == cTypFloor)
        object = NewFloor(cStandard);
    else if (TypID == cTypGroup)
        object = NewGroup(cStandard);
    else if (TypID == cTypConstruction)
        object = NewConstruction(cStandard);
    if (object != nullptr)
        MarkStandard(object);
}

void TUniversalCADList::UpdateLimits(TPoint3D& emax, TPoint3D& emin, bool OnlyVisibleConstructions)
{
    for (const auto& o : FItems) {
        // With the flag set, an invisible object is skipped with its descendants. Deleted objects
        // are not skipped here.
        if (OnlyVisibleConstructions && !o->Visible())
            continue;
        if (o->Entities() != nullptr)
            o->Entities()->max_min_extents(emax, emin);
        if (o->ChildList() != nullptr)
            o->ChildList()->UpdateLimits(emax, emin, OnlyVisibleConstructions);
    }
}

void TUniversalCADList::Render(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates)
{
    // Visibility and deletion are checked in each object's Render, not here.
    for (const auto& o : FItems)
        o->Render(rci, ParentDrawStates);
}

void TUniversalCADList::NotifyEntityLists()
{
    for (const auto& o : FItems)
        o->NotifyEntityLists();
}

void TUniversalCADList::PunktFang(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult,
                                  bool StopAfterFirstSuccess)
{
    // The same Fangresult is passed through every entity list, so each call sees the result found
    // so far.
    for (const auto& o : FItems) {
        if (!o->Visible() || o->Status_Deleted())
            continue;
        if (o->Entities() != nullptr) {
            o->Entities()->ClosestVertex(P_, FCI, Fangresult);
            // When stopping after the first success, the check runs both after the own entities
            // and after the children.
            if (StopAfterFirstSuccess && Fangresult.Entity != nullptr)
                return;
        }
        if (o->ChildList() != nullptr)
            o->ChildList()->PunktFang(P_, FCI, Fangresult, StopAfterFirstSuccess);
        if (StopAfterFirstSuccess && Fangresult.Entity != nullptr)
            return;
    }
}

void TUniversalCADList::SearchConstruction_FromCAD3D(const QPoint& P, const TFangContextInfo& FangContext,
                                                     const QPoint& Pmin, const QPoint& Pmax,
                                                     objectstore::TIntegerList& SelectionList)
{
    for (const auto& o : FItems) {
        if (!o->Visible() || !o->ShellFang() || o->Status_Deleted())
            continue;
        // Both the current and the old construction type id count.
        const bool isConstruction = o->TypID() == cTypConstruction || o->TypID() == cTypOldConstruction;
        if (o->Entities() != nullptr) {
            for (const auto& e : *o->Entities()) {
                if (!e->IsLayerVisible())
                    continue;
                if (e->IsTouchRect3D(FangContext, Pmin, Pmax) ||
                    e->Is_Point_Inside_Object3D(P, FangContext)) {
                    // Entities of floors or groups are tested but add nothing. A construction's id
                    // is added at most once, because the loop breaks on its first hit.
                    if (isConstruction) {
                        SelectionList.NewItem(o->ID());
                        break;
                    }
                }
            }
        }
        // Children are searched whether or not this object matched.
        if (o->ChildList() != nullptr)
            o->ChildList()->SearchConstruction_FromCAD3D(P, FangContext, Pmin, Pmax, SelectionList);
    }
}

void TUniversalCADList::FindEntities_InsideRect(const TFangContextInfo& FangContext, const QPoint& Pmin,
                                                const QPoint& Pmax, TCAD_ChooseList& Selection)
{
    for (const auto& o : FItems)
        o->FindEntities_InsideRect(FangContext, Pmin, Pmax, Selection);
}

void TUniversalCADList::FindEntities_TouchedRect(const TFangContextInfo& FangContext, const QPoint& Pmin,
                                                 const QPoint& Pmax, TCAD_ChooseList& Selection)
{
    for (const auto& o : FItems)
        o->FindEntities_TouchedRect(FangContext, Pmin, Pmax, Selection);
}

namespace {
// Any visible object of the tree has an own entity on a visible layer, without bit 64 of its
// MvxFlag, that passes the rectangle test; invisible objects are skipped with their descendants.
template <class Test> bool AnyEntityInRect(const TUniversalCADList& aList, Test aTest)
{
    constexpr std::int32_t cNoRectTest = 64;
    // The loop runs over the begin/end iterators of the list, which is all that AnyEntityInRect
    // uses.
    for (const auto& o : aList) {
        if (!o->Visible())
            continue;
        if (o->Entities() != nullptr)
            for (const auto& e : *o->Entities())
                if ((e->MvxFlag() & cNoRectTest) == 0 && e->IsLayerVisible() && aTest(*e))
                    return true;
        if (o->ChildList() != nullptr && AnyEntityInRect(*o->ChildList(), aTest))
            return true;
    }
    return false;
}
} // namespace

bool TUniversalCADList::Entities_InsideRect(const TFangContextInfo& FangContext, const QPoint& Pmin,
                                            const QPoint& Pmax)
{
    // True when some qualifying entity lies fully inside the rectangle.
    return AnyEntityInRect(*this, [&](TCAD_Entity& e) { return e.IsInsideRect3D(FangContext, Pmin, Pmax); });
}

bool TUniversalCADList::Entities_TouchedRect(const TFangContextInfo& FangContext, const QPoint& Pmin,
                                             const QPoint& Pmax)
{
    // True when some qualifying entity touches the rectangle.
    return AnyEntityInRect(*this, [&](TCAD_Entity& e) { return e.IsTouchRect3D(FangContext, Pmin, Pmax); });
}

bool TUniversalCADList::AnyEntity(const std::function<bool(const TCAD_Entity&)>& aTest) const
{
    // The visitor returns false on a match, so ForEachObject stops and returns false; the negation
    // turns that into true. Invisible and deleted objects are included.
    return !ForEachObject([&aTest](TUniversalCADObject& o) {
        if (o.Entities() != nullptr)
            for (const auto& e : *o.Entities())
                if (aTest(*e))
                    return false;
        return true;
    });
}

bool TUniversalCADList::IsLayerUsed(std::int32_t LayerID_) const
{
    return AnyEntity([LayerID_](const TCAD_Entity& e) { return e.LayerID() == LayerID_; });
}

bool TUniversalCADList::IsLTypeUsed(std::int32_t LTypeID_) const
{
    return AnyEntity([LTypeID_](const TCAD_Entity& e) { return e.LineTypeID() == LTypeID_; });
}

bool TUniversalCADList::IsStyleUsed(const QString& Stylename_) const
{
    return AnyEntity([&Stylename_](const TCAD_Entity& e) { return e.UsesTextStyle(Stylename_); });
}

bool TUniversalCADList::IsDimStyleUsed(const QString& DimStyleHandle_) const
{
    return AnyEntity([&DimStyleHandle_](const TCAD_Entity& e) { return e.UsesDimStyle(DimStyleHandle_); });
}

void TUniversalCADList::DeleteNotUsedEntities(const QStringList& Entityhandlelist)
{
    ForEachObject([&Entityhandlelist](TUniversalCADObject& o) {
        TCAD_EntityList* list = o.Entities();
        if (list == nullptr)
            return true;
        // Backwards, so that removing an entity does not shift the ones still to be visited. An
        // empty handle list removes every entity.
        for (int i = list->Count() - 1; i >= 0; --i) {
            TCAD_Entity* e = list->GetItem(i);
            if (!Entityhandlelist.contains(e->Entityhandle())) {
                list->RemoveEntity(e, true);
                // Each object that lost an entity is marked changed.
                o.SetStatus_Changed(true);
            }
        }
        return true;
    });
}

void TUniversalCADList::DeleteEmptyObjects()
{
    // Backwards, because erase shifts later items. Children are cleaned before their parent is
    // tested.
    for (int i = Count() - 1; i >= 0; --i) {
        TUniversalCADObject* o = FItems[std::size_t(i)].get();
        if (o->ChildList() != nullptr)
            o->ChildList()->DeleteEmptyObjects();
        // Only constructions without entities at any depth and not named "Standard" are
        // candidates.
        if (o->TypID() != cTypConstruction || o->HasObjectEntities(false) || o->Name() == cStandard)
            continue;
        // An object with a negative id is erased from the list; any other is only flagged deleted
        // and stays in the list.
        if (o->ID() < 0) {
            // This must be cleared before erase frees the object, so the document holds no
            // dangling current construction.
            if (FCADDocument != nullptr && FCADDocument->CurrentConstruction() == o)
                FCADDocument->SetCurrentConstruction(nullptr);
            FItems.erase(FItems.begin() + i);
        } else {
            o->SetStatus_Deleted(true);
        }
    }
}

TCAD_Entity* TUniversalCADList::GetEntityByHandle(const QString& ahandle, bool onlyonelevel) const
{
    // The first match in pre-order wins: own entities before the children, then the next sibling.
    for (const auto& o : FItems) {
        if (o->Entities() != nullptr)
            if (TCAD_Entity* e = o->Entities()->GetEntityByHandle(ahandle))
                return e;
        if (!onlyonelevel && o->ChildList() != nullptr)
            if (TCAD_Entity* e = o->ChildList()->GetEntityByHandle(ahandle, false))
                return e;
    }
    return nullptr;
}

void ClearLtypeEListsOfList(TUniversalCADList* aList)
{
    // A null list does nothing.
    if (aList == nullptr)
        return;
    aList->ForEachObject([](TUniversalCADObject& o) {
        if (o.Entities() != nullptr)
            o.Entities()->ClearAllLtypeELists();
        return true;
    });
}

void ClearLtypeEListsOfDocument(TCAD_Document* aDocument)
{
    if (aDocument == nullptr)
        return;
    // Floors is the top list of the tree. The block list is cleared separately because its
    // entities are not in the tree.
    ClearLtypeEListsOfList(aDocument->Floors());
    aDocument->Blockliste()->ClearAllLtypeELists();
}

} // namespace cad
