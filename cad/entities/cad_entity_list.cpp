// The entity list: ownership, write bracket, events, creation by kind, copies and searches.
#include "cad/entities/cad_entity_list.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_layer.h"
#include "cad/document/cad_ltype.h"
#include "cad/entities/cad_entity.h"
#include "cad/entities/entity_kinds.h"

#include <algorithm>
#include <new>

namespace cad {

// Orders two entities by their SortOrder alone, so entities of the same rank compare equal (0)
// whatever else differs.
int TCADEntityComparer::Compare(const TCAD_Entity* Left, const TCAD_Entity* Right)
{
    const int l = Left->SortOrder();
    const int r = Right->SortOrder();
    return l < r ? -1 : (l > r ? 1 : 0);
}

// std::stable_sort keeps entities of equal SortOrder in the order they already had, so earlier
// candidates of one rank stay first.
void TCADEntityComparer::Sort(std::vector<TCAD_Entity*>& aEntities)
{
    std::stable_sort(aEntities.begin(), aEntities.end(), TCADEntityComparer());
}

// Builds an empty list tied to the given document, which may be nil; a list without a document
// gives no handles, layers or line types to its entities.
TCAD_EntityList::TCAD_EntityList(TCAD_Document* Document_, TEntityListType ListType)
    : FDocument(Document_), FListType(ListType)
{}

TCAD_EntityList::~TCAD_EntityList()
{
    // No events from a list that is going away: its owner may be half destroyed.
    FOnChange = nullptr;
    FOnDataChange = nullptr;
    FParentObject = nullptr;
    FreeAll();
}

void TCAD_EntityList::FreeAll()
{
    // Moved out first, so that nothing an entity does while it is freed sees a half-empty list.
    std::vector<std::unique_ptr<TCAD_Entity>> items;
    items.swap(FItems);
    items.clear();
}

void TCAD_EntityList::SetDrawStyle(TSelectDrawStyle Value)
{
    if (Value == FDrawStyle)
        return;
    TWriteBracket bracket(*this);
    FDrawStyle = Value;
}

void TCAD_EntityList::SetBlockColInx(std::int32_t Value)
{
    if (Value == FBlockcolinx)
        return;
    TWriteBracket bracket(*this);
    FBlockcolinx = Value;
}

void TCAD_EntityList::SetParentObject(TCAD_ListParent* Value)
{
    if (Value == FParentObject)
        return;
    TWriteBracket bracket(*this);
    FParentObject = Value;
}

// An index outside 0 to Count() - 1 gives nullptr rather than failing.
TCAD_Entity* TCAD_EntityList::GetItem(int Index) const
{
    if (Index < 0 || Index >= Count())
        return nullptr;
    return FItems[std::size_t(Index)].get();
}

// A linear search by pointer identity; -1 when the list does not hold this object.
int TCAD_EntityList::IndexOf(const TCAD_Entity* Entity) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[std::size_t(i)].get() == Entity)
            return i;
    return -1;
}

// An index out of range hands the passed item straight back, so the caller still owns it.
// Otherwise the replaced entity (possibly null) is returned to the caller with its OnChange
// cleared, so it no longer reports to this list; both events fire only after the bracket has
// closed.
std::unique_ptr<TCAD_Entity> TCAD_EntityList::SetItem(int Index, std::unique_ptr<TCAD_Entity> Item)
{
    if (Index < 0 || Index >= Count())
        return Item;
    std::unique_ptr<TCAD_Entity> old;
    {
        TWriteBracket bracket(*this);
        old = std::move(FItems[std::size_t(Index)]);
        FItems[std::size_t(Index)] = std::move(Item);
        if (old)
            old->SetOnChange(nullptr);
    }
    DoChange(this);
    DoDataChange(this);
    return old;
}

// A null entity is refused with false. The entity's OnChange is routed to EntityChanged, and a
// handle is drawn from the document's handle seed only when the entity has none. The parent list
// is not set here; AddEntityWithParent does that.
bool TCAD_EntityList::AddEntity(std::unique_ptr<TCAD_Entity> Entity)
{
    if (!Entity)
        return false;
    TWriteBracket bracket(*this);
    TCAD_Entity* e = Entity.get();
    e->SetOnChange([this](const void* Sender) { EntityChanged(Sender); });
    FItems.push_back(std::move(Entity));
    // A list without a document has no handle seed; its entities keep the handle they have.
    if (e->Entityhandle().isEmpty() && FDocument != nullptr)
        e->SetEntityhandle(FDocument->Globals()->IncHandseed());
    if (FDocument != nullptr)
        e->StructureChanged();
    DoChange(this);
    DoDataChange(this);
    return true;
}

bool TCAD_EntityList::AddEntityWithParent(std::unique_ptr<TCAD_Entity> Entity)
{
    if (!Entity)
        return false;
    // Setting the parent first lets the entity reach its document (layers, colour table) before
    // AddEntity notifies.
    Entity->SetParentEntityList(this);
    return AddEntity(std::move(Entity));
}

// False, and nothing fires, when the entity is not in this list. With DoDeleteEntity false the
// entity survives, its OnChange detached so it stops reporting here.
bool TCAD_EntityList::RemoveEntity(TCAD_Entity* Entity, bool DoDeleteEntity)
{
    const int index = IndexOf(Entity);
    if (index < 0)
        return false;
    {
        TWriteBracket bracket(*this);
        std::unique_ptr<TCAD_Entity> owned = std::move(FItems[std::size_t(index)]);
        FItems.erase(FItems.begin() + index);
        if (DoDeleteEntity) {
            owned.reset();
        } else {
            owned->SetOnChange(nullptr);
            (void)owned.release(); // the caller passed the entity and owns it from here
        }
    }
    DoChange(this);
    DoDataChange(this);
    return true;
}

// An empty list fires no events.
void TCAD_EntityList::Clear()
{
    if (FItems.empty())
        return;
    {
        TWriteBracket bracket(*this);
        FreeAll();
    }
    DoChange(this);
    DoDataChange(this);
}

// Hands every entity to the caller with its OnChange detached. Only the data-change event fires,
// not OnChange, and it fires even when the list was already empty.
std::vector<std::unique_ptr<TCAD_Entity>> TCAD_EntityList::ClearListOnly()
{
    std::vector<std::unique_ptr<TCAD_Entity>> items;
    {
        TWriteBracket bracket(*this);
        items.swap(FItems);
        for (auto& e : items)
            e->SetOnChange(nullptr);
    }
    DoDataChange(this);
    return items;
}

// The kind's creator may be replaced by the one CreatorOf picks from the source or XML node, when
// it picks one. Nullptr when the kind has no creator or creation fails; otherwise the entity goes
// through AddEntity and so gets its handle and OnChange.
TCAD_Entity* TCAD_EntityList::AddNewOfKind(std::uint8_t EntityKind_, const TCAD_Entity* aSource,
                                           const TXMLNode* aNode)
{
    const TEntityKindInfo info = EntityKindInfo(EntityKind_);
    TEntityCreator create = info.Create;
    if (info.CreatorOf != nullptr)
        if (TEntityCreator other = info.CreatorOf(aSource, aNode))
            create = other;
    if (create == nullptr)
        return nullptr;
    std::unique_ptr<TCAD_Entity> entity = create(this);
    if (!entity)
        return nullptr;
    TCAD_Entity* e = entity.get();
    AddEntity(std::move(entity));
    return e;
}

// Only kinds marked ByNewItem are created here; for the others the result is nullptr, yet OnChange
// still fires once.
TCAD_Entity* TCAD_EntityList::NewItem(std::uint8_t EntityKind_)
{
    TCAD_Entity* e = nullptr;
    {
        TWriteBracket bracket(*this);
        if (EntityKindInfo(EntityKind_).ByNewItem)
            e = AddNewOfKind(EntityKind_);
    }
    DoChange(this);
    return e;
}

// Grows the capacity by the count on top of the current capacity, not the current size. A count of
// 0 gives false with no change, and a failed allocation gives false with the list unchanged.
bool TCAD_EntityList::ReserveCapacity(std::uint16_t ItemCount_ToReserve)
{
    if (ItemCount_ToReserve == 0)
        return false;
    try {
        FItems.reserve(FItems.capacity() + ItemCount_ToReserve);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// shrink_to_fit is only a request; the capacity may stay as it is.
void TCAD_EntityList::ResetCapacity()
{
    FItems.shrink_to_fit();
}

// SetChoosed always notifies, so every entity fires its change events here, even those whose flag
// already had the value.
void TCAD_EntityList::ChooseAll(bool aChoosed)
{
    TWriteBracket bracket(*this);
    for (auto& e : FItems)
        e->SetChoosed(aChoosed);
}

TCAD_Entity* TCAD_EntityList::GetEntityByHandle(const QString& ahandle) const
{
    for (const auto& e : FItems)
        if (e->Entityhandle() == ahandle)
            return e.get();
    return nullptr;
}

// Dropping the cached dash lists makes each entity build them again from its line type the next
// time it is drawn.
void TCAD_EntityList::ClearAllLtypeELists()
{
    for (auto& e : FItems)
        e->DeleteLineTypeEntityList();
}

// Nullptr for a null source or a kind no creator can make; in that case the bracket closes by
// scope and no event fires. Assign does not copy the handle, so the copy keeps the fresh one
// AddEntity drew. OnChange is set again after Assign so that the copy reports to this list
// whatever Assign left.
TCAD_Entity* TCAD_EntityList::CopyItem(const TCAD_Entity* SourceItem)
{
    if (SourceItem == nullptr)
        return nullptr;
    TCAD_Entity* copy = nullptr;
    {
        TWriteBracket bracket(*this);
        // Every kind with a class, also those that NewItem leaves to their factories.
        copy = AddNewOfKind(SourceItem->EntityKind(), SourceItem);
        if (copy == nullptr)
            return nullptr;
        copy->Assign(*SourceItem);
        copy->SetOnChange([this](const void* Sender) { EntityChanged(Sender); });
    }
    DoChange(this);
    return copy;
}

// Appends copies to the existing entities rather than replacing them, and takes over the source's
// document first so the copies draw handles from it.
void TCAD_EntityList::CopyEntityList(const TCAD_EntityList* SourceList)
{
    if (SourceList == nullptr)
        return;
    FDocument = SourceList->FDocument;
    // By count, so that copying a list into itself doubles it once.
    const int n = SourceList->Count();
    for (int i = 0; i < n; ++i)
        CopyItem(SourceList->GetItem(i));
}

// Copying from itself does nothing. A null source just empties the list and keeps the document and
// draw style. Otherwise the document, draw style, block colour index, copies of every entity and
// the list flag are taken over, and the data-change event fires before OnChange.
void TCAD_EntityList::assign(const TCAD_EntityList* Source)
{
    if (Source == this)
        return;
    {
        TWriteBracket bracket(*this);
        FreeAll();
        if (Source != nullptr) {
            FItems.reserve(std::size_t(Source->Count()));
            FDocument = Source->FDocument;
            FDrawStyle = Source->FDrawStyle;
            FBlockcolinx = Source->FBlockcolinx;
            for (const auto& e : Source->FItems)
                CopyItem(e.get());
            FListFlag = Source->FListFlag;
        }
    }
    DoDataChange(this);
    DoChange(this);
}

void TCAD_EntityList::Render_Primitives(TRenderContextInfo& rci, TSelectDrawStyle DrawStyle,
                                        TParentDrawStates ParentDrawStates)
{
    // The list's draw style is stored before drawing because GetDrawLineWidth reads it for each
    // entity.
    SetDrawStyle(DrawStyle);
    for (const auto& e : FItems) {
        if (!e->Visibility())
            continue;
        if (FDocument != nullptr) {
            const TCAD_Layer* layer = FDocument->Layers()->GetLayer_ByID(e->LayerID());
            if (layer == nullptr || !layer->Visible())
                continue;
        }
        // Block references filter their own block's entities.
        const bool insert = e->EntityKind() == 9;
        bool draw = false;
        // In-front entities are left out of the solid and transparent passes and drawn only in the
        // in-front pass or with rmAll. For example, a blended entity that is not in front draws in
        // rmTransparentOnly and rmAll only.
        switch (ParentDrawStates.ParentRenderMode) {
        case rmAll:
            draw = true;
            break;
        case rmSolidOnly:
            draw = insert || (!e->IsBlended() && !e->InFront());
            break;
        case rmTransparentOnly:
            draw = insert || (e->IsBlended() && !e->InFront());
            break;
        case rmInFrontOnly:
            draw = insert || e->InFront();
            break;
        }
        if (draw)
            e->Render(rci, ParentDrawStates);
    }
}

// Adds 1 for a chosen entity, or for any entity of a block or line-type list whose parent is
// chosen, and 1 more for a bold snap style while selected or highlighted. Example: width 1,
// chosen, sdSelected with fsRed_and_Bold gives 3. The sum is capped at 255.
std::uint8_t TCAD_EntityList::GetDrawLineWidth(const TCAD_Entity& aEntity,
                                               TParentDrawStates ParentDrawStates) const
{
    int width = aEntity.LineWidth();
    if (((FListType == eltBlock || FListType == eltLinetype) && ParentDrawStates.ParentChoosed) ||
        aEntity.Choosed())
        ++width;
    if ((FDrawStyle == sdSelected || FDrawStyle == sdHighlighted) && FDocument != nullptr) {
        const TCADFang_Style style = FDocument->Fang()->FangStyle();
        if (style == fsFangBold || style == fsRed_and_Bold || style == fsBlendedAndBold ||
            style == fsBlendedAndBold_OnlyBlendTextures)
            ++width;
    }
    return std::uint8_t(std::min(width, 255));
}

// An unknown ID falls back to the first line type. "ByLayer" takes the layer's line-type index,
// and a result of "ByBlock" (also reached through the layer) takes the document's current line
// type in a block list, else the first. Nullptr without a document or with an empty table.
TCAD_LType* TCAD_EntityList::GetEntityLType(const TCAD_Entity& aEntity) const
{
    if (FDocument == nullptr)
        return nullptr;
    const TCAD_LTypeList& ltypes = *FDocument->LTypes();
    if (ltypes.Count() == 0)
        return nullptr;
    TCAD_LType* first = ltypes.GetItem(0);
    TCAD_LType* ltype = ltypes.GetLType_ByID(aEntity.LineTypeID());
    if (ltype == nullptr)
        ltype = first;
    if (ltype->Name() == QLatin1String("ByLayer")) {
        // A layer that does not exist, or an index outside the table, draws with the first.
        const TCAD_Layer* layer = FDocument->Layers()->GetLayer_ByID(aEntity.LayerID());
        const int index = layer != nullptr ? layer->LinetypeIndex() : -1;
        ltype = index >= 0 && index < ltypes.Count() ? ltypes.GetItem(index) : first;
    }
    if (ltype->Name() == QLatin1String("ByBlock")) {
        ltype = FListType == eltBlock && FDocument->GetCurrentLType() != nullptr
                    ? FDocument->GetCurrentLType()
                    : first;
    }
    return ltype;
}

// Every entity is asked, with no early stop, and the result is true when at least one widened the
// extents. The caller starts emax and emin at the empty extents or at earlier values.
bool TCAD_EntityList::max_min_extents(TPoint3D& emax, TPoint3D& emin)
{
    TWriteBracket bracket(*this);
    bool any = false;
    for (auto& e : FItems)
        if (e->Max_Min_Extents(emax, emin))
            any = true;
    return any;
}

// Each entity offers its points into the same result, which keeps the nearest candidate across the
// whole list.
void TCAD_EntityList::ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    for (auto& e : FItems)
        e->ClosestVertex(P_, FCI, Fangresult);
}

void TCAD_EntityList::Move_AllEntities(const TPoint3D& Relativ_dPoint)
{
    for (auto& e : FItems)
        e->Move_(Relativ_dPoint);
}

// A list without a parent object calls every entity visible, without checking it. With a parent,
// only a standard list with a document can show an entity, and then only when the entity, the
// parent's ancestors and the entity's layer are all visible.
bool TCAD_EntityList::GetEntityVisible(const TCAD_Entity* AEntity) const
{
    if (FParentObject == nullptr)
        return true;
    if (AEntity == nullptr || !AEntity->Visibility() || !FParentObject->IsShownWithAncestors())
        return false;
    if (FListType != eltStandard || FDocument == nullptr)
        return false;
    const TCAD_Layer* layer = FDocument->Layers()->GetLayer_ByID(AEntity->LayerID());
    return layer != nullptr && layer->Visible();
}

// Without a document the values are 0 and an empty handle. A missing current layer or line type is
// replaced by the first one of its table and also stored as the document's current one; an empty
// table leaves the ID at 0.
void TCAD_EntityList::GetCurrentIndexValues(std::int16_t& ColIndex, std::int32_t& LayerID,
                                            std::int32_t& LinetypeID, QString& Entityhandle)
{
    TWriteBracket bracket(*this);
    ColIndex = 0;
    LayerID = 0;
    LinetypeID = 0;
    Entityhandle.clear();
    if (FDocument == nullptr)
        return;
    ColIndex = FDocument->CurrentColIndex();
    TCAD_Layer* layer = FDocument->CurrentLayer();
    if (layer == nullptr && FDocument->Layers()->Count() > 0) {
        layer = FDocument->Layers()->GetLayer(0);
        FDocument->SetCurrentLayer(layer);
    }
    if (layer != nullptr)
        LayerID = layer->ID();
    TCAD_LType* ltype = FDocument->GetCurrentLType();
    if (ltype == nullptr && FDocument->LTypes()->Count() > 0) {
        ltype = FDocument->LTypes()->GetItem(0);
        FDocument->SetCurrentLType(ltype);
    }
    if (ltype != nullptr)
        LinetypeID = ltype->ID();
    Entityhandle = FDocument->CurrentEntityhandle();
}

// Forwards an entity's change to the list's OnChange with the entity, not the list, as sender.
void TCAD_EntityList::EntityChanged(const void* Sender)
{
    TWriteBracket bracket(*this);
    DoChange(Sender);
}

// Fires one change event per entity of the other list, each with that entity as sender; a null
// list is ignored.
void TCAD_EntityList::EntitiesChanged(const TCAD_EntityList* AEntities)
{
    if (AEntities == nullptr)
        return;
    for (const auto& e : AEntities->FItems)
        EntityChanged(e.get());
}

void TCAD_EntityList::DoChange(const void* obj)
{
    TWriteBracket bracket(*this);
    if (FOnChange)
        FOnChange(obj);
}

// The parent object hears of the data change before the list's own handler fires; no write bracket
// is opened here.
void TCAD_EntityList::DoDataChange(const void* obj)
{
    if (FParentObject != nullptr)
        FParentObject->EntityListDataChanged();
    if (FOnDataChange)
        FOnDataChange(obj);
}

} // namespace cad
