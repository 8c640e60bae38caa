// The paper-space, model-space and layout tables.
#include "cad/document/cad_spaces.h"

#include "cad/document/cad_document.h"
#include "cad/entities/cad_entity.h"
#include "cad/entities/cad_entity_list.h"

namespace cad {

namespace {
// Serves as both the name and the handle of the standard model space, as CreateStandardModelSpace
// sets both to it.
const QString cStandardModelSpace = QStringLiteral("Modellbereich");

// One overload per item type, so the table template's IndexOfHandle can read each kind's handle by
// a single call.
const QString& ItemHandle(const TCAD_PaperSpace& aItem)
{
    return aItem.PaperSpaceHandle();
}
const QString& ItemHandle(const TCAD_ModelSpace& aItem)
{
    return aItem.ModelSpaceHandle();
}
const QString& ItemHandle(const TCAD_Layout& aItem)
{
    return aItem.LayoutHandle();
}
} // namespace

// ---- items

void TCAD_Space::DoChange()
{
    // The sender is the space itself; a table's Hook replaces this handler with one that ignores
    // the sender and fires the table's own event.
    if (FOnChange)
        FOnChange(this);
}

void TCAD_Space::SetName(const QString& Value)
{
    // Like the other setters, an unchanged value neither stores nor fires; names compare
    // case-sensitively here.
    if (FName == Value)
        return;
    FName = Value;
    DoChange();
}

void TCAD_Space::SetSpaceHandle(const QString& Value)
{
    if (FHandle == Value)
        return;
    FHandle = Value;
    DoChange();
}

void TCAD_Space::SetFlag(std::uint8_t Value)
{
    if (FFlag == Value)
        return;
    FFlag = Value;
    DoChange();
}

void TCAD_Space::SetBasePoint(const TPoint3D& Value)
{
    if (FBasePoint.Equals(Value))
        return;
    FBasePoint = Value;
    DoChange();
}

void TCAD_Space::SetDescription(const QString& Value)
{
    // The description compares ignoring case, so a change of case alone is not stored and fires
    // nothing.
    if (FDescription.compare(Value, Qt::CaseInsensitive) == 0)
        return;
    FDescription = Value;
    DoChange();
}

void TCAD_Space::SetLayoutObjHandle(const QString& Value)
{
    // Unlike the other setters, this one stores and fires even when the value is unchanged.
    FLayoutObjHandle = Value;
    DoChange();
}

// Copies the shared fields without firing; each assign fires once afterwards.
void TCAD_Space::AssignCommon(const TCAD_Space& Source)
{
    FName = Source.FName;
    FHandle = Source.FHandle;
    FFlag = Source.FFlag;
    FXRefPath = Source.FXRefPath;
    FDescription = Source.FDescription;
    FLayoutObjHandle = Source.FLayoutObjHandle;
}

TCAD_PaperSpace::TCAD_PaperSpace(TCAD_Document* ADocument)
    : FEntityList(std::make_unique<TCAD_EntityList>(ADocument, eltStandard))
{
    // Negates the second and third diagonal entries; the rest keeps the matrix's constructed
    // values.
    FMatrix.val[1][1] = -1;
    FMatrix.val[2][2] = -1;
}

TCAD_PaperSpace::~TCAD_PaperSpace()
{
    // Drops the stored handlers and whatever they captured before the members, among them the
    // entity list, are destroyed.
    FOnChange = nullptr;
    OnAfterSaveToStream = OnAfterLoadFromStream = OnBeforeSaveToStream = OnBeforeLoadFromStream = nullptr;
}

void TCAD_PaperSpace::SetEntityList(const TCAD_EntityList* Value)
{
    // Copies into the space's own list and fires no change event.
    if (Value != nullptr)
        FEntityList->assign(Value);
}

void TCAD_PaperSpace::assign(const TCAD_PaperSpace& Source)
{
    AssignCommon(Source);
    FBasePoint = Source.FBasePoint;
    // The entities are copied into this space's own list, so the two spaces do not share entities.
    FEntityList->assign(Source.FEntityList.get());
    DoChange();
}

TCAD_Entity* TCAD_PaperSpace::GetEntityByHandle(const QString& Handle) const
{
    return FEntityList->GetEntityByHandle(Handle);
}

bool TCAD_PaperSpace::max_min_extents(TPoint3D& emax, TPoint3D& emin) const
{
    return FEntityList->max_min_extents(emax, emin);
}

void TCAD_ModelSpace::assign(const TCAD_ModelSpace& Source)
{
    AssignCommon(Source);
    DoChange();
}

void TCAD_Layout::assign(const TCAD_Layout& Source)
{
    FElev = Source.FElev;
    FFlag = Source.FFlag;
    FUCSOrthoViewType = Source.FUCSOrthoViewType;
    FTabOrder = Source.FTabOrder;
    FName = Source.FName;
    FLimMin = Source.FLimMin;
    FLimMax = Source.FLimMax;
    FExtMin = Source.FExtMin;
    FInsPt = Source.FInsPt;
    FExtMax = Source.FExtMax;
    FUCSOrg = Source.FUCSOrg;
    FUCSXDir = Source.FUCSXDir;
    FUCSYDir = Source.FUCSYDir;
    FUCSObjHandle = Source.FUCSObjHandle;
    FPaperSpaceBlockHandle = Source.FPaperSpaceBlockHandle;
    FBaseUCSObjHandle = Source.FBaseUCSObjHandle;
    FLastActiveVPort = Source.FLastActiveVPort;
    FHandle = Source.FHandle;
    DoChange();
}

bool TCAD_Layout::IsLayoutUsed() const
{
    if (FDocument == nullptr)
        return false;
    // Scans every paper space of the owning document; a layout without a document is never counted
    // as used.
    const TCAD_PaperSpaceList& spaces = *FDocument->PaperSpaces();
    for (int i = 0; i < spaces.Count(); ++i)
        if (spaces.Get(i)->LayoutObjHandle().compare(FHandle, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int TCAD_Layout::GetSaveSize() const
{
    // A fixed 190 plus the UTF-16 lengths of the six texts: name "Layout1" (7) and five
    // two-character handles (10) give 207.
    return 190 + int(FName.size() + FUCSObjHandle.size() + FPaperSpaceBlockHandle.size() +
                     FBaseUCSObjHandle.size() + FLastActiveVPort.size() + FHandle.size());
}

// ---- tables

template <class Item> int TCAD_SpaceTable<Item>::IndexOfName(const QString& Name) const
{
    // Linear scan returning the first match ignoring case, or -1.
    for (int i = 0; i < Count(); ++i)
        if (FList[std::size_t(i)]->Name().compare(Name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

template <class Item> int TCAD_SpaceTable<Item>::IndexOfHandle(const QString& Handle) const
{
    // Handles must match exactly, case included; first match wins, or -1.
    for (int i = 0; i < Count(); ++i)
        if (ItemHandle(*FList[std::size_t(i)]) == Handle)
            return i;
    return -1;
}

template <class Item> void TCAD_SpaceTable<Item>::PutItem(int Index, std::unique_ptr<Item> aItem, bool aHook)
{
    // Out-of-range indices and nil items are silently ignored, and the old item stays.
    if (Index < 0 || Index >= Count() || aItem == nullptr)
        return;
    // Hooked before the move, because aItem is empty afterwards; the assignment frees the old
    // item.
    if (aHook)
        Hook(*aItem);
    FList[std::size_t(Index)] = std::move(aItem);
    DoChange();
}

// The member templates are defined in this file, so each table's instantiation must be made here.
template class TCAD_SpaceTable<TCAD_PaperSpace>;
template class TCAD_SpaceTable<TCAD_ModelSpace>;
template class TCAD_SpaceTable<TCAD_Layout>;

TCAD_PaperSpaceList::~TCAD_PaperSpaceList() = default;

void TCAD_PaperSpaceList::Clear()
{
    // All items are freed first, then the table fires once.
    ClearItems();
    DoChange();
}

int TCAD_PaperSpaceList::Add(std::unique_ptr<TCAD_PaperSpace> Item)
{
    if (Item == nullptr)
        return -1;
    // Hooking routes every later change of the space to the table's event.
    Hook(*Item);
    FList.push_back(std::move(Item));
    DoChange();
    return Count() - 1;
}

TCAD_PaperSpace* TCAD_PaperSpaceList::NewPaperSpace(const QString& PaperSpaceName)
{
    auto space = std::make_unique<TCAD_PaperSpace>(FDocument);
    // SetName fires before the hook is in place, so no event reaches the table from creating the
    // space.
    space->SetName(PaperSpaceName);
    Hook(*space);
    FList.push_back(std::move(space));
    return FList.back().get();
}

int TCAD_PaperSpaceList::Create_Or_Find_PaperSpace(const QString& PaperSpaceName)
{
    // An existing name, ignoring case, returns its index; only a new space goes through Add and
    // fires the table's event.
    const int index = IndexOfName(PaperSpaceName);
    if (index >= 0)
        return index;
    auto space = std::make_unique<TCAD_PaperSpace>(FDocument);
    space->SetName(PaperSpaceName);
    return Add(std::move(space));
}

int TCAD_PaperSpaceList::Delete(int Index)
{
    // An invalid index is ignored; no event is fired and the result is 0 either way.
    DeleteItem(Index);
    return 0;
}

int TCAD_PaperSpaceList::Remove(const QString& Name)
{
    // The index the name had before deletion, or -1 when no space carries it.
    const int index = IndexOfName(Name);
    if (index >= 0)
        Delete(index);
    return index;
}

TCAD_Entity* TCAD_PaperSpaceList::GetEntityByHandle(const QString& Handle) const
{
    for (const auto& space : FList)
        if (TCAD_Entity* e = space->GetEntityByHandle(Handle))
            return e;
    return nullptr;
}

void TCAD_PaperSpaceList::Assign(const TCAD_PaperSpaceList& Source)
{
    if (&Source == this)
        return;
    // Clear fires once; each copied space is hooked, so its assign fires the table's event again.
    Clear();
    for (const auto& s : Source.FList)
        NewPaperSpace(s->Name())->assign(*s);
    // The document pointer and object id are taken from the source too; this table's event handler
    // is kept.
    CopyTableState(Source);
    LastUpdate = Source.LastUpdate;
    UpdateNr = Source.UpdateNr;
    Serverinfo = Source.Serverinfo;
    SecurityValue = Source.SecurityValue;
    SortOrder = Source.SortOrder;
}

TCAD_ModelSpaceList::TCAD_ModelSpaceList(TCAD_Document* ADocument) : TCAD_SpaceTable(ADocument, -8)
{
    // Creating the standard model space here makes the table non-empty from the start.
    CreateStandardModelSpace();
}

TCAD_ModelSpaceList::~TCAD_ModelSpaceList() = default;

void TCAD_ModelSpaceList::Clear()
{
    ClearItems();
    DoChange();
    // The table fires once while empty, then again as the standard model space is made.
    CreateStandardModelSpace();
}

TCAD_ModelSpace* TCAD_ModelSpaceList::NewModelSpace(const QString& ModelSpaceName)
{
    // With a space present the name is ignored: for a table holding "Modellbereich",
    // NewModelSpace("X") returns that space unchanged.
    if (FList.empty()) {
        auto space = std::make_unique<TCAD_ModelSpace>();
        space->SetName(ModelSpaceName);
        Hook(*space);
        FList.push_back(std::move(space));
    }
    DoChange();
    return FList.back().get();
}

TCAD_ModelSpace* TCAD_ModelSpaceList::CreateStandardModelSpace()
{
    TCAD_ModelSpace* space = NewModelSpace(cStandardModelSpace);
    // The hooked space fires the table's event here, so the table fires more than once for one
    // call.
    space->SetModelSpaceHandle(cStandardModelSpace);
    DoChange();
    return space;
}

void TCAD_ModelSpaceList::Assign(const TCAD_ModelSpaceList& Source)
{
    if (&Source == this)
        return;
    // The table always holds exactly one model space: the source's first is copied into it.
    ClearItems();
    // NewModelSpace returns the same space on every pass, so each source item is assigned into it
    // in turn.
    for (const auto& s : Source.FList)
        NewModelSpace(s->Name())->assign(*s);
    // An empty source still leaves the standard model space in place.
    if (FList.empty())
        CreateStandardModelSpace();
    CopyTableState(Source);
}

TCAD_LayoutList::~TCAD_LayoutList() = default;

void TCAD_LayoutList::Clear()
{
    ClearItems();
    DoChange();
}

int TCAD_LayoutList::Add(std::unique_ptr<TCAD_Layout> Item)
{
    if (Item == nullptr)
        return -1;
    // Unlike the paper-space table, adding a layout fires no table event.
    Hook(*Item);
    FList.push_back(std::move(Item));
    return Count() - 1;
}

TCAD_Layout* TCAD_LayoutList::NewItem(const QString& LayoutName)
{
    auto layout = std::make_unique<TCAD_Layout>(FDocument);
    // The layout has no handler yet, so this SetName fires nothing.
    layout->SetName(LayoutName);
    Hook(*layout);
    FList.push_back(std::move(layout));
    return FList.back().get();
}

int TCAD_LayoutList::Create_Or_Find_Layout(const QString& LayoutName)
{
    const int index = IndexOfName(LayoutName);
    if (index >= 0)
        return index;
    auto layout = std::make_unique<TCAD_Layout>(FDocument);
    layout->SetName(LayoutName);
    return Add(std::move(layout));
}

int TCAD_LayoutList::Delete(int Index)
{
    DeleteItem(Index);
    return 0;
}

int TCAD_LayoutList::Remove(const QString& Name)
{
    const int index = IndexOfName(Name);
    if (index >= 0)
        Delete(index);
    return index;
}

void TCAD_LayoutList::Assign(const TCAD_LayoutList& Source)
{
    if (&Source == this)
        return;
    // Clear fires once, and each hooked layout fires again through its assign.
    Clear();
    for (const auto& s : Source.FList)
        NewItem(s->Name())->assign(*s);
    CopyTableState(Source);
}

} // namespace cad
