// The dimension-style table.
#include "cad/document/cad_dimstyle.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_block.h"

namespace cad {

namespace {
// Compared case-sensitively in IsDimStyleUsed and Delete, whereas IndexOfName ignores case.
const QString cStandardDimStyle = QStringLiteral("Standard");
// Passed as the text of index-error notices.
const QString cTableName = QStringLiteral("DimStylelist");

// Returns the index of the first style satisfying aPred, or -1; every lookup of the table goes
// through this.
template <class Pred>
int FirstIndexWhere(const std::vector<std::unique_ptr<TCAD_DimStyle>>& aItems, Pred aPred)
{
    for (std::size_t i = 0; i < aItems.size(); ++i)
        if (aPred(*aItems[i]))
            return int(i);
    return -1;
}
} // namespace

TCAD_DimStyle::TCAD_DimStyle(const QString& Name, TCAD_DimStyleList* List)
    : FDimStyle_Name(Name), FParentDimStyleList(List)
{
    if (List != nullptr) {
        // The id is taken while this style is not yet in the table. NewDimStyle appends it right
        // after, and that keeps the ids distinct.
        FDimStyle_ID = List->GetLocalFree_DimStyleID();
        if (List->doc() != nullptr)
            FDimStyle_Handle = List->doc()->Globals()->IncHandseed();
    }
}

void TCAD_DimStyle::FillWithDefault()
{
// Expands to one assignment per variable of VYX_CAD_DIMSTYLE_VARS, e.g. FDIMASZ = 2.5.
#define VYX_CAD_DIMSTYLE_DEFAULT(type, name, def) F##name = def;
    VYX_CAD_DIMSTYLE_VARS(VYX_CAD_DIMSTYLE_DEFAULT)
#undef VYX_CAD_DIMSTYLE_DEFAULT
}

void TCAD_DimStyle::assign(const TCAD_DimStyle& Source)
{
// Fields are assigned directly, bypassing Store, so copying does not itself mark the table
// changed.
#define VYX_CAD_DIMSTYLE_COPY(type, name, def) F##name = Source.F##name;
    VYX_CAD_DIMSTYLE_VARS(VYX_CAD_DIMSTYLE_COPY)
#undef VYX_CAD_DIMSTYLE_COPY
    FDimStyle_Handle = Source.FDimStyle_Handle;
    FDimStyle_Name = Source.FDimStyle_Name;
}

bool TCAD_DimStyle::IsDimStyleUsed() const
{
    // Counting "Standard" as used keeps it from ever being reported unused.
    if (FDimStyle_Name == cStandardDimStyle)
        return true;
    const TCAD_Document* doc = FParentDimStyleList != nullptr ? FParentDimStyleList->doc() : nullptr;
    if (doc == nullptr)
        return false;
    // A reference from either the floor hierarchy or the block list counts; the hierarchy is
    // checked first.
    return doc->Floors()->IsDimStyleUsed(FDimStyle_Handle) ||
           doc->Blockliste()->IsDimStyleUsed(FDimStyle_Handle);
}

int TCAD_DimStyle::GetSavesize() const
{
    // A fixed 232 plus the character counts of the nine text fields. Name "ISO", handle "1A" and
    // default texts (four "00" blocks, "STANDARD") give 232 + 3 + 2 + 8 + 8 = 253.
    return 232 +
           int(FDimStyle_Name.size() + FDimStyle_Handle.size() + FDIMAPOST.size() + FDIMBLK.size() +
               FDIMBLK1.size() + FDIMBLK2.size() + FDIMLDRBLK.size() + FDIMPOST.size() + FDIMTXSTY.size());
}

void TCAD_DimStyle::MarkTableChanged()
{
    // A style outside any table has nothing to mark.
    if (FParentDimStyleList != nullptr)
        FParentDimStyleList->SetChanged(true);
}

TCAD_DimStyleList::TCAD_DimStyleList(TCAD_Document* Document) : FDocument(Document)
{
    // Clear(false) leaves the table empty with no current style. Through SetChanged, a new table
    // reports both Changed and Status_Changed.
    Clear(false);
    FCustomStatus = 8;
}

TCAD_DimStyleList::~TCAD_DimStyleList() = default;

bool TCAD_DimStyleList::CheckIndex(int Index) const
{
    if (Index >= 0 && Index < Count())
        return true;
    // Without a document the bad index is only refused; Get then returns nullptr.
    if (FDocument != nullptr)
        FDocument->Notice(cNoticeIndexError, Index, cTableName);
    return false;
}

void TCAD_DimStyleList::Clear(bool CreateStandardStyle)
{
    // The current style is dropped before the styles are freed, so the document never points at a
    // freed style.
    if (FDocument != nullptr)
        FDocument->SetCurrentDimStyle(nullptr);
    FDimStyles.clear();
    if (CreateStandardStyle) {
        TCAD_DimStyle* style = NewDimStyleEx(cStandardDimStyle);
        if (FDocument != nullptr)
            FDocument->SetCurrentDimStyle(style);
    }
    SetChanged(true);
}

int TCAD_DimStyleList::NewDimStyle(const QString& DimStyle_Name)
{
    // Names collide regardless of case: "iso" is refused while "ISO" exists.
    if (IndexOfName(DimStyle_Name) >= 0)
        return -1;
    auto style = std::make_unique<TCAD_DimStyle>(DimStyle_Name, this);
    style->FillWithDefault();
    FDimStyles.push_back(std::move(style));
    SetChanged(true);
    return Count() - 1;
}

TCAD_DimStyle* TCAD_DimStyleList::NewDimStyleEx(const QString& DimStyle_Name)
{
    const int index = NewDimStyle(DimStyle_Name);
    return index >= 0 ? FDimStyles[std::size_t(index)].get() : nullptr;
}

int TCAD_DimStyleList::Add(const TCAD_DimStyle& DimStyle)
{
    const int index = NewDimStyle(DimStyle.Name());
    if (index < 0)
        return -1;
    TCAD_DimStyle& entry = *FDimStyles[std::size_t(index)];
    // The entry's own id is saved before assign and restored after, so the table's ids stay
    // distinct while the name and handle come from the source.
    const std::int32_t ownID = entry.ID();
    entry.assign(DimStyle);
    entry.SetID(ownID);
    return index;
}

int TCAD_DimStyleList::Create_Or_Find_DimStyle(const QString& DimStyleName)
{
    const int index = IndexOfName(DimStyleName);
    return index >= 0 ? index : NewDimStyle(DimStyleName);
}

bool TCAD_DimStyleList::Delete(int Index)
{
    if (!CheckIndex(Index))
        return false;
    const TCAD_DimStyle& style = *FDimStyles[std::size_t(Index)];
    const TCAD_DimStyle* current = FDocument != nullptr ? FDocument->CurrentDimStyle() : nullptr;
    // Refused when the name is exactly "Standard" or when the id matches the document's current
    // style.
    if (style.Name() == cStandardDimStyle || (current != nullptr && current->ID() == style.ID())) {
        if (FDocument != nullptr)
            FDocument->Notice(cNoticeCannotDelete, Index, QString());
        return false;
    }
    FDimStyles.erase(FDimStyles.begin() + Index);
    SetChanged(true);
    return true;
}

int TCAD_DimStyleList::Remove(const QString& DimStyle_Name)
{
    const int index = IndexOfName(DimStyle_Name);
    // Returns the index found even when Delete refuses, and -1 for an unknown name. The table is
    // marked changed in every case.
    if (index >= 0)
        Delete(index);
    SetChanged(true);
    return index;
}

void TCAD_DimStyleList::Rename(TCAD_DimStyle* DimStyle, const QString& New_Name)
{
    // A null style is skipped, but the table is still marked changed.
    if (DimStyle != nullptr)
        DimStyle->SetName(New_Name);
    SetChanged(true);
}

TCAD_DimStyle* TCAD_DimStyleList::Get(int Index) const
{
    return CheckIndex(Index) ? FDimStyles[std::size_t(Index)].get() : nullptr;
}

void TCAD_DimStyleList::Put(int Index, std::unique_ptr<TCAD_DimStyle> Item)
{
    if (!CheckIndex(Index))
        return;
    // The previous style is destroyed; the new item's id and parent link are whatever the caller
    // gave it.
    FDimStyles[std::size_t(Index)] = std::move(Item);
    SetChanged(true);
}

int TCAD_DimStyleList::IndexOfName(const QString& Name) const
{
    // Both sides are uppercased, so "standard" finds "Standard".
    const QString key = Name.toUpper();
    return FirstIndexWhere(FDimStyles, [&key](const TCAD_DimStyle& s) { return s.Name().toUpper() == key; });
}

int TCAD_DimStyleList::IndexOfHandle(const QString& Handle) const
{
    const QString key = Handle.toUpper();
    return FirstIndexWhere(FDimStyles,
                           [&key](const TCAD_DimStyle& s) { return s.Handle().toUpper() == key; });
}

int TCAD_DimStyleList::IndexOfID(std::int32_t ID) const
{
    return FirstIndexWhere(FDimStyles, [ID](const TCAD_DimStyle& s) { return s.ID() == ID; });
}

TCAD_DimStyle* TCAD_DimStyleList::GetDimStyle_ByName(const QString& Name) const
{
    const int index = IndexOfName(Name);
    return index >= 0 ? FDimStyles[std::size_t(index)].get() : nullptr;
}

TCAD_DimStyle* TCAD_DimStyleList::GetDimStyle_ByHandle(const QString& Handle) const
{
    const int index = IndexOfHandle(Handle);
    return index >= 0 ? FDimStyles[std::size_t(index)].get() : nullptr;
}

TCAD_DimStyle* TCAD_DimStyleList::GetDimStyle_ByID(std::int32_t ID) const
{
    const int index = IndexOfID(ID);
    return index >= 0 ? FDimStyles[std::size_t(index)].get() : nullptr;
}

QString TCAD_DimStyleList::GetDimStyleNameByHandle(const QString& Handle) const
{
    const TCAD_DimStyle* style = GetDimStyle_ByHandle(Handle);
    return style != nullptr ? style->Name() : QString();
}

QString TCAD_DimStyleList::GetDimStyleNameByID(std::int32_t ID) const
{
    const TCAD_DimStyle* style = GetDimStyle_ByID(ID);
    return style != nullptr ? style->Name() : QString();
}

QString TCAD_DimStyleList::GetDimStyleHandleByName(const QString& Name) const
{
    const TCAD_DimStyle* style = GetDimStyle_ByName(Name);
    return style != nullptr ? style->Handle() : QString();
}

std::int32_t TCAD_DimStyleList::GetLocalFree_DimStyleID() const
{
    std::int32_t id = 0;
    // Counts up from 0 past each id in use, e.g. ids {0, 1, 3} give 2; each step rescans the
    // table.
    while (IndexOfID(id) >= 0)
        ++id;
    return id;
}

int TCAD_DimStyleList::GetSavesize() const
{
    // Two bytes for the table plus each style's own size.
    int size = 2;
    for (const auto& s : FDimStyles)
        size += s->GetSavesize();
    return size;
}

void TCAD_DimStyleList::SetChanged(bool Value)
{
    // Setting true raises both bit 8 of FCustomStatus and Status_Changed. Setting false clears
    // only the FCustomStatus bit.
    FCustomStatus = Value ? (FCustomStatus | 8) : (FCustomStatus & ~8);
    if (Value)
        SetStatus_Changed(true);
}

} // namespace cad
