// Universal lists: slots and index hints, adding and removing, reparenting,
// identity allocation, assignment and the facts of the tree.
#include "core/objectstore/universal_list.h"

#include "core/objectstore/date_time.h"
#include "core/objectstore/property_list.h"
#include "core/objectstore/property_list_short.h"
#include "core/objectstore/universal_object.h"

#include <algorithm>
#include <memory>

namespace objectstore {

namespace {

// Whether list lies in the tree of tree (or is tree itself).
bool isWithin(const TUniversalList* list, const TUniversalList* tree)
{
    for (const TUniversalList* l = list; l; l = l->ParentObject() ? l->ParentObject()->ParentList() : nullptr)
        if (l == tree)
            return true;
    return false;
}

// Every object of the tree below and including list, each before its children.
template <class Visit> void forEachInTree(const TUniversalList* list, Visit visit)
{
    for (int i = 0; i < list->Count(); ++i) {
        TUniversalObject* o = list->Get(i);
        visit(o);
        if (o->ChildList())
            forEachInTree(o->ChildList(), visit);
    }
}

} // namespace

TUniversalList::TUniversalList(TUniversalObject* ParentObject_)
    : FParentObject(ParentObject_), FLastUpdate(cNeverSavedDateTime)
{}

TUniversalList::~TUniversalList()
{
    FListStatus = lsDestroying;
    FItems.deleteAll();
}

void TUniversalList::noteIdentity(TAutoIdState& state, std::uint8_t id2, std::int32_t id)
{
    if (!state.any || id2 > state.id2) {
        state.any = true;
        state.id2 = id2;
        state.id = id;
    } else if (id2 == state.id2) {
        state.id = std::min(state.id, id);
    }
}

namespace {

// The list above: the list of the object that owns this one.
TUniversalList* listAbove(const TUniversalList* list)
{
    return list->ParentObject() ? list->ParentObject()->ParentList() : nullptr;
}

} // namespace

void TUniversalList::SetParentObject(TUniversalObject* value)
{
    autoIdsChanged();
    FParentObject = value;
    autoIdsChanged();
}

void TUniversalList::autoIdsChanged()
{
    for (TUniversalList* list = this; list; list = listAbove(list))
        list->FAutoId.known = false;
}

void TUniversalList::autoIdJoined(const TUniversalObject* item)
{
    if (item->ChildList() && item->ChildList()->Count() > 0) {
        autoIdsChanged();
        return;
    }
    for (TUniversalList* list = this; list; list = listAbove(list))
        if (list->FAutoId.known)
            noteIdentity(list->FAutoId, item->ID2(), item->ID());
}

void TUniversalList::renumber(int from)
{
    for (int i = std::max(from, 0); i < Count(); ++i)
        FItems.at(i)->FInternListIndex = i;
}

TUniversalObject* TUniversalList::Get(int Index) const
{
    return FItems.get(Index);
}

void TUniversalList::Put(int Index, TUniversalObject* Item)
{
    FItems.put(Index, Item);
    autoIdsChanged();
}

void TUniversalList::Clear()
{
    FItems.deleteAll();
    ClearListOnly();
}

void TUniversalList::ClearListOnly()
{
    FItems.forgetAll();
    FHoldsForeignObjects = false;
    autoIdsChanged();
    DeInitializeSearchNext();
    FLastUpdate = cNeverSavedDateTime;
    FUpdateNr = 0;
    FZuordnungNr = 0;
    FSuperProtection = false;
}

TUniversalObject* TUniversalList::Add(TUniversalObject* Item, bool ChangeParentList)
{
    if (!Item || !FItems.append(Item, detail::ReportGrowthFailure))
        return nullptr;
    Item->FInternListIndex = Count() - 1;
    if (ChangeParentList) {
        Item->FParentList = this;
        autoIdJoined(Item);
    } else {
        // Changes of an object of another list reach that list, not this one.
        FHoldsForeignObjects = true;
        autoIdsChanged();
    }
    return Item;
}

TUniversalObject* TUniversalList::NewItem(std::int32_t ID_, std::uint8_t ID2_, std::int32_t TypID_,
                                          const QString& Name_)
{
    auto* item = new TUniversalObject(ID_, ID2_, TypID_, GetParentID(), GetParentID2(), Name_, this);
    if (!Add(item, true)) {
        delete item;
        return nullptr;
    }
    return item;
}

TUniversalObject* TUniversalList::NewItem(const TUniversalList* ListForStartAutoIDSearch, std::int32_t TypID_,
                                          const QString& Name_)
{
    const TUniversalList* from = ListForStartAutoIDSearch ? ListForStartAutoIDSearch : TopList();
    std::int32_t id;
    std::uint8_t id2;
    from->FindNextFreeID(id, id2);
    return NewItem(id, id2, TypID_, Name_);
}

TUniversalObject* TUniversalList::CopyItem(const TUniversalObject* ItemToCopy, bool CopyProperties,
                                           bool CopyChildLists, int MaxChildLevel)
{
    if (!ItemToCopy)
        return nullptr;
    // A copy of an object of this very tree is made first, so that growing
    // this list cannot disturb the source.
    std::unique_ptr<TUniversalObject> copy(new TUniversalObject(0, 0, 0, 0, 0, QString(), this));
    copy->Assign(ItemToCopy, CopyProperties, CopyChildLists, MaxChildLevel);
    if (!Add(copy.get(), true))
        return nullptr;
    return copy.release();
}

bool TUniversalList::CopyRetureItems(const TUniversalObject* Item, bool CopyProperties,
                                     TUniversalList* DestinationList)
{
    if (!Item || !DestinationList)
        return false;
    std::vector<const TUniversalObject*> chain;
    for (const TUniversalObject* o = Item; o; o = o->ParentList() ? o->ParentList()->ParentObject() : nullptr)
        chain.push_back(o);
    DestinationList->Clear();
    TUniversalList* into = DestinationList;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        TUniversalObject* copy = into->CopyItem(*it, CopyProperties, false, 0);
        if (!copy)
            return false;
        into = copy->PrepareChildList();
    }
    return true;
}

bool TUniversalList::Insert(int Index, TUniversalObject* Item)
{
    if (!Item || !CheckUniListIndex(Index, Count()))
        return false;
    if (!FItems.insert(Index, Item, detail::ReportGrowthFailure))
        return false;
    renumber(Index);
    if (Item->FParentList == this) {
        autoIdJoined(Item);
    } else {
        FHoldsForeignObjects = true;
        autoIdsChanged();
    }
    return true;
}

bool TUniversalList::Delete(int Index, bool DoFree)
{
    if (!FItems.remove(Index, DoFree))
        return false;
    renumber(Index);
    autoIdsChanged();
    return true;
}

bool TUniversalList::Exchange(int Index1, int Index2)
{
    if (!FItems.exchange(Index1, Index2))
        return false;
    FItems.at(Index1)->FInternListIndex = Index1;
    FItems.at(Index2)->FInternListIndex = Index2;
    return true;
}

bool TUniversalList::Exchange(TUniversalObject* Object1, TUniversalObject* Object2)
{
    const int a = IndexOfObject(Object1);
    const int b = IndexOfObject(Object2);
    return a >= 0 && b >= 0 && Exchange(a, b);
}

void TUniversalList::Move(int CurIndex, int NewIndex)
{
    FItems.move(CurIndex, NewIndex);
    renumber(std::min(CurIndex, NewIndex));
}

int TUniversalList::Remove(std::int32_t ID_, std::uint8_t ID2_, std::int32_t TypID_, bool DoFree)
{
    TUniversalObject* item = SearchObject(ID_, ID2_, TypID_, false);
    if (!item || !item->ParentList())
        return -1;
    return item->ParentList()->Remove_Objekt(item, DoFree);
}

int TUniversalList::Remove_Objekt(TUniversalObject* Item, bool DoFree)
{
    const int index = IndexOfObject(Item);
    if (index >= 0)
        Delete(index, DoFree);
    return index;
}

bool TUniversalList::MoveObjectIntoOtherChildList(TUniversalObject* ObjectToMove,
                                                  TUniversalList* DestinationChildList)
{
    if (!ObjectToMove || !DestinationChildList || !ObjectToMove->ParentList() ||
        ObjectToMove->ParentList() == DestinationChildList)
        return false;
    // An object cannot move into its own tree.
    if (isWithin(DestinationChildList, ObjectToMove->ChildList()))
        return false;
    TUniversalList* oldList = ObjectToMove->ParentList();
    oldList->Remove_Objekt(ObjectToMove, false);
    if (oldList->ParentObject())
        oldList->ParentObject()->SetChildsExists(oldList->Count() > 0);
    if (!DestinationChildList->Add(ObjectToMove, true)) {
        oldList->Add(ObjectToMove, true);
        return false;
    }
    ObjectToMove->SetStatus_Moved(true);
    ObjectToMove->SetStatus_Changed(true);
    ObjectToMove->FParentID = DestinationChildList->GetParentID();
    ObjectToMove->FParentID2 = DestinationChildList->GetParentID2();
    if (DestinationChildList->ParentObject())
        DestinationChildList->ParentObject()->SetChildsExists(true);
    return true;
}

bool TUniversalList::ReserveCapacity(int NewItemCount_ToReserve)
{
    return FItems.reserve(NewItemCount_ToReserve, detail::ReportGrowthFailure);
}

void TUniversalList::ResetAllCapacity(bool WithProps)
{
    FItems.trim();
    for (TUniversalObject* o : FItems.all()) {
        if (o->ChildList())
            o->ChildList()->ResetAllCapacity(WithProps);
        if (!WithProps)
            continue;
        if (o->Props())
            o->Props()->ResetCapacity();
        if (o->ShortProps())
            o->ShortProps()->ResetCapacity();
        if (o->Refs())
            o->Refs()->ResetCapacity();
    }
}

int TUniversalList::IndexOfObject(const TUniversalObject* UniObject) const
{
    if (!UniObject)
        return -1;
    const int hint = UniObject->FInternListIndex;
    if (hint >= 0 && hint < Count() && FItems.at(hint) == UniObject)
        return hint;
    const int index = FItems.indexOf(UniObject);
    if (index >= 0)
        UniObject->FInternListIndex = index;
    return index;
}

int TUniversalList::IndexOfID(std::int32_t ID_, std::uint8_t ID2_) const
{
    return FItems.indexWhere([&](const TUniversalObject* o) { return o->ID() == ID_ && o->ID2() == ID2_; });
}

int TUniversalList::IndexOfName(const QString& Item_Name) const
{
    const auto asciiUpper = [](const QString& s) {
        QString out = s;
        for (QChar& c : out)
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                c = QChar(c.unicode() - 'a' + 'A');
        return out;
    };
    const QString name = asciiUpper(Item_Name);
    return FItems.indexWhere([&](const TUniversalObject* o) { return asciiUpper(o->Name()) == name; });
}

// ---------------------------------------------------------------- identities

void TUniversalList::FindNextFreeID(std::int32_t& ID_, std::uint8_t& ID2_) const
{
    // New objects count downwards from -1 so that they never meet the
    // positive ids of a server; ID2 opens a further range of negative ids
    // once one is used up. -2147483647 itself is never handed out.
    if (!FAutoId.known || FHoldsForeignObjects) {
        TAutoIdState state;
        forEachInTree(this, [&](const TUniversalObject* o) { noteIdentity(state, o->ID2(), o->ID()); });
        state.known = true;
        FAutoId = state;
    }
    std::int32_t id = -1;
    std::uint8_t id2 = 0;
    if (FAutoId.any && FAutoId.id2 > 0) {
        id = FAutoId.id;
        id2 = FAutoId.id2;
    } else if (FAutoId.any) {
        id = std::min(id, FAutoId.id);
    }
    if (id <= -2147483646) {
        ++id2;
        id = -1;
    } else {
        --id;
    }
    ID_ = id;
    ID2_ = id2;
}

std::int32_t TUniversalList::FindNextFreeID_OnlyID1() const
{
    std::int32_t id;
    std::uint8_t id2;
    FindNextFreeID(id, id2);
    return id;
}

std::int32_t TUniversalList::FindNextFreeTypID() const
{
    std::int32_t typID = -1;
    forEachInTree(this, [&](const TUniversalObject* o) { typID = std::min(typID, o->TypID()); });
    // The lowest type id cannot go further down.
    return typID == std::numeric_limits<std::int32_t>::min() ? typID : typID - 1;
}

// ---------------------------------------------------------------- assignment

void TUniversalList::Assign(const TUniversalList* Source, bool OnlyOneLevel, bool CopyProperties,
                            int MaxChildLevel, bool OnlyAppendNewItems)
{
    if (Source == this)
        return;
    // A source inside this list's own tree would be freed by the clearing
    // below; it is copied first.
    if (Source && isWithin(Source, this)) {
        TUniversalList copy(nullptr);
        copy.Assign(Source, OnlyOneLevel, CopyProperties, MaxChildLevel, false);
        Assign(&copy, false, CopyProperties, 0, OnlyAppendNewItems);
        return;
    }
    if (!OnlyAppendNewItems)
        Clear();
    if (!Source || Source->Count() == 0)
        return;
    ReserveCapacity(Source->Count());
    const bool copyChildren = !OnlyOneLevel && MaxChildLevel != 1;
    const int childLevel = MaxChildLevel > 0 ? MaxChildLevel - 1 : 0;
    for (const TUniversalObject* item : Source->FItems.all())
        CopyItem(item, CopyProperties, copyChildren, childLevel);
}

// ---------------------------------------------------------------- facts of the tree

TUniversalList* TUniversalList::TopList() const
{
    const TUniversalList* list = this;
    while (list->ParentObject() && list->ParentObject()->ParentList())
        list = list->ParentObject()->ParentList();
    return const_cast<TUniversalList*>(list);
}

TUniversalObject* TUniversalList::TopItem() const
{
    const TUniversalList* top = TopList();
    return top->Count() > 0 ? top->FItems.at(0) : nullptr;
}

TUniversalObject* TUniversalList::LastItem() const
{
    return Count() > 0 ? FItems.at(Count() - 1) : nullptr;
}

std::int32_t TUniversalList::GetParentID() const
{
    return FParentObject ? FParentObject->ID() : 0;
}

std::uint8_t TUniversalList::GetParentID2() const
{
    return FParentObject ? FParentObject->ID2() : 0;
}

int TUniversalList::Level() const
{
    int level = 1;
    for (const TUniversalObject* o = FParentObject; o;
         o = o->ParentList() ? o->ParentList()->ParentObject() : nullptr)
        ++level;
    return level;
}

int TUniversalList::MaxLevel() const
{
    int result = Count() > 0 ? Level() : 1;
    for (const TUniversalObject* o : FItems.all())
        if (o->ChildList())
            result = std::max(result, o->ChildList()->MaxLevel());
    return result;
}

int TUniversalList::CountOfAllObjects() const
{
    int count = 0;
    forEachInTree(this, [&](const TUniversalObject*) { ++count; });
    return count;
}

bool TUniversalList::GetParentOfParent_ObjectList(const TUniversalObject* StartObject_,
                                                  TUniversalList* ParentOfParentList_,
                                                  bool StartAtTopList) const
{
    if (!StartObject_ || !ParentOfParentList_)
        return false;
    ParentOfParentList_->Clear();
    std::vector<TUniversalObject*> ancestors;
    for (const TUniversalObject* o = StartObject_;;) {
        TUniversalObject* parent = o->ParentList() ? o->ParentList()->ParentObject() : nullptr;
        if (!parent)
            break;
        ancestors.push_back(parent);
        o = parent;
    }
    if (StartAtTopList)
        std::reverse(ancestors.begin(), ancestors.end());
    for (TUniversalObject* o : ancestors)
        ParentOfParentList_->Add(o, false);
    return true;
}

bool TUniversalList::HasListChanges(TSearchTyp SearchTyp, bool TestChildLists) const
{
    for (const TUniversalObject* o : FItems.all()) {
        if (o->HasObjectChanges(SearchTyp, false, false))
            return true;
        if (TestChildLists && o->ChildList() && o->ChildList()->HasListChanges(SearchTyp, true))
            return true;
    }
    return false;
}

} // namespace objectstore
