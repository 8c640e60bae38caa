// Short value lists and table rows.
#include "core/objectstore/property_list_short.h"

#include "core/objectstore/date_time.h"
#include "core/objectstore/pr_boolean.h"
#include "core/objectstore/pr_date_time.h"
#include "core/objectstore/pr_number.h"
#include "core/objectstore/pr_table_short.h"
#include "core/objectstore/pr_text.h"
#include "core/objectstore/property_factory.h"
#include "core/objectstore/property_list.h"
#include "core/objectstore/property_object.h"
#include "core/objectstore/property_stream.h"
#include "core/objectstore/record_list_ops.h"
#include "core/objectstore/shell_sort.h"
#include "core/objectstore/store_file.h"
#include "core/objectstore/store_messages.h"
#include "core/objectstore/store_stream.h"

#include <algorithm>

namespace objectstore {

namespace {

constexpr QStringView cShortListFailure =
    u"Beim Laden des Memory-Streams ist in einer Propertylist_Short ein Fehler aufgetreten.";

} // namespace

namespace detail {

TPropertyObject_Short* NewShortPropertyItem(TPropertyList_Short& list, TPropertyObject* SourceProperty_,
                                            int kind, bool& reported)
{
    reported = false;
    QString failure;
    TPropertyObject_Short* item =
        CreatePropertyObjectShort(kind, SourceProperty_, list.ParentObject(), failure);
    if (!item) {
        if (!failure.isEmpty()) {
            reported = true;
            ReportUniListError<EUniListError>(JoinLines(
                failure, QStringLiteral(
                             "Beim Erzeugen eines Eigenschaftswertes vom Typ %1 ist ein Fehler aufgetreten.")
                             .arg(PropertyKindName(kind))));
        }
        return nullptr;
    }
    if (!list.Add(item)) {
        delete item;
        return nullptr;
    }
    return item;
}

} // namespace detail

TPropertyList_Short::TPropertyList_Short(TUniversalObject* ParentObject_) : FParentObject(ParentObject_) {}

TPropertyList_Short::~TPropertyList_Short() = default;

TPropertyObject_Short* TPropertyList_Short::Get(int Index) const
{
    return FItems.get(Index);
}

void TPropertyList_Short::Put(int Index, TPropertyObject_Short* Item)
{
    FItems.put(Index, Item);
}

namespace {

// The short list reports a failure to reserve as a read error, and a failure
// to add as missing memory (always as a message).
void reportReserveFailure(const QString& text)
{
    ReportUniListError<EUniListReadError>(text);
}

void reportOutOfMemory(const QString&)
{
    ShowUniListMessage(QStringLiteral("Nicht genügend Speicher im System vorhanden!"), TMsgDlgType::mtError,
                       mbOK, 0);
}

} // namespace

bool TPropertyList_Short::ReserveCapacity(int NewItemCount_ToReserve)
{
    return FItems.reserve(NewItemCount_ToReserve, reportReserveFailure);
}

void TPropertyList_Short::ResetCapacity()
{
    FItems.trim();
}

void TPropertyList_Short::Clear()
{
    FItems.deleteAll();
}

void TPropertyList_Short::ClearListOnly()
{
    FItems.forgetAll();
}

TPropertyObject_Short* TPropertyList_Short::NewItem(TPropertyObject* SourceProperty_, int PK_)
{
    bool reported = false;
    return detail::NewShortPropertyItem(*this, SourceProperty_, PK_, reported);
}

TPropertyObject_Short* TPropertyList_Short::Add(TPropertyObject_Short* Item_)
{
    return Item_ && FItems.append(Item_, reportOutOfMemory) ? Item_ : nullptr;
}

bool TPropertyList_Short::Insert(TPropertyObject_Short* Item_, int Index)
{
    if (!Item_ || !CheckUniListIndex(Index, Count()))
        return false;
    return FItems.insert(Index, Item_, reportOutOfMemory);
}

TPropertyObject_Short* TPropertyList_Short::CopyItem(const TPropertyObject_Short* ItemToCopy)
{
    if (!ItemToCopy)
        return nullptr;
    auto* definition = dynamic_cast<TPropertyObject*>(ItemToCopy->SourceProperty());
    TPropertyObject_Short* copy = NewItem(definition, ItemToCopy->PropertyKind());
    if (copy)
        copy->Assign(ItemToCopy);
    return copy;
}

void TPropertyList_Short::Assign(const TPropertyList_Short* Source, bool DoResetStatus)
{
    Clear();
    if (!Source || Source == this)
        return;
    if (Source->Count() > 0)
        ReserveCapacity(Source->Count());
    for (const TPropertyObject_Short* item : Source->FItems.all()) {
        TPropertyObject_Short* copy = CopyItem(item);
        if (copy && DoResetStatus)
            copy->ResetStatus(false, false);
    }
}

void TPropertyList_Short::Assign(TPropertyObject_Short* Destination, const TPropertyObject_Short* Source,
                                 bool DoResetStatus)
{
    if (!Destination)
        return;
    Destination->Assign(Source);
    if (DoResetStatus)
        Destination->ResetStatus(false, false);
}

bool TPropertyList_Short::Delete(int Index, bool DoFree)
{
    return FItems.remove(Index, DoFree);
}

int TPropertyList_Short::Remove_ByProperty(TPropertyObject_Short* Item, bool DoFree)
{
    const int index = IndexOfProperty(Item);
    if (index >= 0)
        Delete(index, DoFree);
    return index;
}

int TPropertyList_Short::Remove_ByID(std::int32_t ID_)
{
    const int index = IndexOfID(ID_);
    if (index >= 0)
        Delete(index, true);
    return index;
}

void TPropertyList_Short::Move(int CurIndex, int NewIndex)
{
    FItems.move(CurIndex, NewIndex);
}

bool TPropertyList_Short::Exchange(int Index1, int Index2)
{
    return FItems.exchange(Index1, Index2);
}

int TPropertyList_Short::IndexOfProperty(const TPropertyObject_Short* Item) const
{
    return FItems.indexOf(Item);
}

int TPropertyList_Short::IndexOfID(std::int32_t ID_) const
{
    return detail::IndexOfRecordID(FItems, ID_);
}

TPropertyObject_Short* TPropertyList_Short::SearchProperty(std::int32_t ID_) const
{
    return detail::RecordByID(FItems, ID_);
}

double TPropertyList_Short::MaxItemDate() const
{
    return detail::MaxRecordDate(FItems);
}

void TPropertyList_Short::CustomSort(const TShortPropCustomSortProcEx& ShortPropCustomSortProcEx, int Param)
{
    if (!ShortPropCustomSortProcEx)
        return;
    detail::ShellSort(
        Count(), [&](int a, int b) { return ShortPropCustomSortProcEx(FItems.at(a), FItems.at(b), Param); },
        [&](int a, int b) { FItems.swapUnchecked(a, b); });
}

bool TPropertyList_Short::CompareListValues(const TPropertyList_Short* Source) const
{
    if (!Source || Count() == 0 || Source->Count() != Count())
        return false;
    for (int i = 0; i < Count(); ++i) {
        const TPropertyObject_Short* a = FItems.at(i);
        const TPropertyObject_Short* b = Source->FItems.at(i);
        if (a->PropertyKind() != b->PropertyKind() || a->CompareValue(b) != 0)
            return false;
    }
    return true;
}

namespace {

// Values that CountOfExistingValues compares, each with its own kind of equality.
bool sameValue(const TPropertyObject_Short* a, const TPropertyObject_Short* b)
{
    QString textA, textB;
    if (detail::TextValueOf(a, textA))
        return detail::TextValueOf(b, textB) && textA == textB;
    std::int32_t intA, intB;
    if (detail::IntegerValueOf(a, intA))
        return detail::IntegerValueOf(b, intB) && intA == intB;
    double realA, realB;
    if (detail::RealValueOf(a, realA))
        return detail::RealValueOf(b, realB) && realA == realB;
    for (TPropertyKind kind : {pkDate, pkTime}) {
        if (detail::DateValueOf(a, kind, realA))
            return detail::DateValueOf(b, kind, realB) && realA == realB;
    }
    const auto* boolA = dynamic_cast<const TPr_Boolean_Short*>(a);
    const auto* boolB = dynamic_cast<const TPr_Boolean_Short*>(b);
    return boolA && boolB && boolA->Value_Boolean() == boolB->Value_Boolean();
}

// The number of a numeric, date or time value.
bool numericValue(const TPropertyObject_Short* p, double& value)
{
    if (!p || !dynamic_cast<const TPr_CustomNum_Short*>(p) || p->PropertyKind() == pkDateTime)
        return false;
    bool ok = false;
    value = p->GetValueAsDouble(ok);
    return ok;
}

} // namespace

int TPropertyList_Short::CountOfExistingValues(const TPropertyObject_Short* SearchedValue) const
{
    if (!SearchedValue)
        return 0;
    return int(std::count_if(FItems.all().begin(), FItems.all().end(),
                             [&](const TPropertyObject_Short* p) { return sameValue(SearchedValue, p); }));
}

bool TPropertyList_Short::CalcMaxValue(std::int32_t PropertyID, double& ValueToCalc) const
{
    double value;
    if (!numericValue(SearchProperty(PropertyID), value) || !(value > ValueToCalc))
        return false;
    ValueToCalc = value;
    return true;
}

bool TPropertyList_Short::CalcMinValue(std::int32_t PropertyID, double& ValueToCalc) const
{
    double value;
    if (!numericValue(SearchProperty(PropertyID), value) || !(value < ValueToCalc))
        return false;
    ValueToCalc = value;
    return true;
}

void TPropertyList_Short::SetNumberValueTest_BySourceProperty(bool NewValue)
{
    for (TPropertyObject_Short* item : FItems.all())
        if (auto* number = dynamic_cast<TPr_CustomNum_Short*>(item))
            number->SetValueTest_BySourceProperty(NewValue);
}

void TPropertyList_Short::ResetStatus()
{
    for (TPropertyObject_Short* item : FItems.all())
        item->ResetStatus(false, false);
}

bool TPropertyList_Short::HasListChanges(TSearchTyp SearchTyp) const
{
    return detail::AnyRecordChanges(FItems, SearchTyp);
}

bool TPropertyList_Short::HasListServerInfo(const TServerInfos& ServerInfos_) const
{
    return detail::AnyRecordServerInfo(FItems, ServerInfos_);
}

void TPropertyList_Short::GetListWithChanges(TPropertyList_Short* Destination, TSearchTyp SearchTyp) const
{
    detail::CopyChangedRecords(FItems, Destination, SearchTyp);
}

bool TPropertyList_Short::conditionShows(const TPropertyList& definitions, const TPropertyObject* start,
                                         std::int32_t conditionID) const
{
    // At most one step per definition, so a chain of conditions that leads
    // back to itself ends (the value is then shown).
    const TPropertyObject* current = start;
    for (int steps = 0; steps <= definitions.Count(); ++steps) {
        const TPropertyObject* k = conditionID != 0 ? definitions.SearchProperty(conditionID) : nullptr;
        if (!k || k == current || k == start || k->PropertyKind() != pkCondition)
            return true;
        const TPropertyObject_Short* value = SearchProperty(k->ID());
        if (value && value->PropertyKind() != pkCondition)
            return true;
        const auto* condition = dynamic_cast<const TPr_Condition_Short*>(value);
        if (!condition || condition->PropStatusBit(1) || condition->PropStatusBit(2))
            return false;
        if (!condition->Status_Deleted() && !condition->Value_Condition())
            return false;
        current = k;
        conditionID = k->SourceConditionPropID();
    }
    return true;
}

bool TPropertyList_Short::IsShortPropertyToView_ByCondition(std::int32_t PropID,
                                                            const TPropertyList* SourcePropertyList) const
{
    if (!SourcePropertyList)
        return true;
    const TPropertyObject* definition = SourcePropertyList->SearchProperty(PropID);
    if (!definition)
        return true;
    return conditionShows(*SourcePropertyList, definition, definition->SourceConditionPropID());
}

namespace {

// Runs op on every row of a short table value.
template <class Op> bool forTableRows(TPropertyObject_Short* item, Op op)
{
    bool changed = false;
    for (int r = 0; r < item->TableRowCount(); ++r)
        if (TRowPropertyList_Short* row = item->TableRow(r))
            changed |= op(*row);
    return changed;
}

} // namespace

bool TPropertyList_Short::FindAndReplace_LinkDocumentID(std::uint8_t LinkTyp_, std::int32_t OldDocumentID_,
                                                        std::int32_t NewDocumentID_,
                                                        std::int32_t OldDocumentID2_,
                                                        std::int32_t NewDocumentID2_, bool SetStatus_Changed,
                                                        bool EditOnlyNotServerSavedProps)
{
    bool changed = false;
    for (TPropertyObject_Short* item : FItems.all()) {
        changed |= forTableRows(item, [&](TRowPropertyList_Short& row) {
            return row.FindAndReplace_LinkDocumentID(LinkTyp_, OldDocumentID_, NewDocumentID_,
                                                     OldDocumentID2_, NewDocumentID2_, SetStatus_Changed,
                                                     EditOnlyNotServerSavedProps);
        });
        changed |= detail::ReplaceLinkDocument(dynamic_cast<TPr_Link_Short*>(item), LinkTyp_, OldDocumentID_,
                                               NewDocumentID_, OldDocumentID2_, NewDocumentID2_,
                                               SetStatus_Changed, EditOnlyNotServerSavedProps);
    }
    return changed;
}

bool TPropertyList_Short::FindAndReplace_LinkName(std::uint8_t _LinkTyp, std::int32_t _DocumentID,
                                                  std::int32_t _DocumentID2, const QString& _NewLinkCaption,
                                                  bool ReplaceNameOnlyInNotServerSavedProps,
                                                  bool SetStatus_Changed)
{
    bool changed = false;
    for (TPropertyObject_Short* item : FItems.all()) {
        changed |= forTableRows(item, [&](TRowPropertyList_Short& row) {
            return row.FindAndReplace_LinkName(_LinkTyp, _DocumentID, _DocumentID2, _NewLinkCaption,
                                               ReplaceNameOnlyInNotServerSavedProps, SetStatus_Changed);
        });
        changed |=
            detail::ReplaceLinkName(dynamic_cast<TPr_Link_Short*>(item), _LinkTyp, _DocumentID, _DocumentID2,
                                    _NewLinkCaption, ReplaceNameOnlyInNotServerSavedProps, SetStatus_Changed);
    }
    return changed;
}

bool TPropertyList_Short::FindAndReplacePropertyID(std::int32_t OldID, std::int32_t NewID,
                                                   bool SetStatus_Changed)
{
    bool changed = false;
    for (TPropertyObject_Short* item : FItems.all()) {
        if (item->ID() != OldID)
            continue;
        item->SetID(NewID);
        if (SetStatus_Changed)
            item->SetStatus_Changed(true);
        changed = true;
    }
    return changed;
}

int TPropertyList_Short::GetSaveSize() const
{
    return detail::RecordsSaveSize(FItems, 6);
}

void TPropertyList_Short::WriteToStream(TStoreWriter& mStream) const
{
    detail::WriteRecordSection(mStream, FItems, tagShortListStart, tagShortListEnd);
}

bool TPropertyList_Short::ReadFromStream(TStoreReader& mStream)
{
    return detail::ReadPropertySection(
        mStream, cShortListFailure, [this](int count) { ReserveCapacity(count); }, [this] { Clear(); },
        [this](TStoreReader& r, int kind) -> detail::TRecordOutcome {
            if (kind == pkMultiBit)
                return detail::TRecordOutcome::Refused;
            if (kind == pkTableFormel) {
                detail::SkipTableFormelRecord(r, false);
                return detail::TRecordOutcome::Read;
            }
            bool reported = false;
            TPropertyObject_Short* item = detail::NewShortPropertyItem(*this, nullptr, kind, reported);
            if (!item)
                return reported ? detail::TRecordOutcome::Reported : detail::TRecordOutcome::Refused;
            item->ReadFromStream(r);
            return detail::TRecordOutcome::Read;
        },
        tagShortPropertyStart, tagShortListEnd);
}

// ---------------------------------------------------------------- TRowPropertyList_Short

TRowPropertyList_Short::TRowPropertyList_Short(TUniversalObject* ParentObject_,
                                               TPropertyObject_Short* OwnerTable_Short_)
    : TPropertyList_Short(ParentObject_), FOwnerTableShort(OwnerTable_Short_)
{
    setRowDefaults();
}

void TRowPropertyList_Short::setRowDefaults()
{
    FRowID = 0;
    FRowHeight = -1;
    FPropSortOrder = 0;
    FPropServerInfo = siNone;
    FStatusDef = 1u | 8u;
    FLastUpdate = cNeverSavedDateTime;
    FUpdateNr = 0;
}

void TRowPropertyList_Short::SetRowID(std::int32_t value)
{
    FRowID = value;
    SetStatus_Changed(true);
}

void TRowPropertyList_Short::SetRowHeight(std::int32_t value)
{
    FRowHeight = value;
    SetStatus_Changed(true);
}

void TRowPropertyList_Short::SetPropSortOrder(std::int16_t value)
{
    if (value != FPropSortOrder) {
        FPropSortOrder = value;
        if (FOwnerTableShort)
            FOwnerTableShort->SetStatus_Changed(true);
    }
    SetStatus_Changed(true);
}

void TRowPropertyList_Short::SetStatus_Changed(bool value)
{
    SetByteBit(FStatusDef, 0, value);
}

void TRowPropertyList_Short::SetStatus_Deleted(bool value)
{
    SetByteBit(FStatusDef, 1, value);
    if (value)
        SetStatus_Changed(true);
}

void TRowPropertyList_Short::SetStatus_New(bool value)
{
    SetByteBit(FStatusDef, 3, value);
}

int TRowPropertyList_Short::GetListIndex() const
{
    const auto* table = dynamic_cast<const TPr_Table_Short*>(FOwnerTableShort);
    return table ? table->IndexOfRow(this) : -1;
}

bool TRowPropertyList_Short::HasRowChanges(TSearchTyp SearchTyp) const
{
    const bool anyChange =
        SearchTyp == stAllChanging || SearchTyp == stObjectAllChanging || SearchTyp == stPropertyAllChanging;
    return (Status_New() && (anyChange || SearchTyp == stTableRowNew)) ||
           (Status_Changed() && (anyChange || SearchTyp == stTableRowChanged)) ||
           (Status_Deleted() && (anyChange || SearchTyp == stTableRowToDelete));
}

bool TRowPropertyList_Short::HasRowServerInfo(const TServerInfos& ServerInfos_) const
{
    return ServerInfos_.contains(FPropServerInfo);
}

void TRowPropertyList_Short::Assign(const TPropertyList_Short* Source, bool DoResetStatus)
{
    if (const auto* row = dynamic_cast<const TRowPropertyList_Short*>(Source)) {
        FRowID = row->FRowID;
        FRowHeight = row->FRowHeight;
        FPropSortOrder = row->FPropSortOrder;
        FStatusDef = row->FStatusDef;
        FPropServerInfo = row->FPropServerInfo;
        FLastUpdate = row->FLastUpdate;
        FUpdateNr = row->FUpdateNr;
    } else {
        setRowDefaults();
    }
    TPropertyList_Short::Assign(Source, DoResetStatus);
}

void TRowPropertyList_Short::ResetStatus()
{
    FStatusDef &= std::uint8_t(~(1u | 2u | 8u));
    TPropertyList_Short::ResetStatus();
}

bool TRowPropertyList_Short::HasListChanges(TSearchTyp SearchTyp) const
{
    return HasRowChanges(SearchTyp) || TPropertyList_Short::HasListChanges(SearchTyp);
}

bool TRowPropertyList_Short::HasListServerInfo(const TServerInfos& ServerInfos_) const
{
    return HasRowServerInfo(ServerInfos_) || TPropertyList_Short::HasListServerInfo(ServerInfos_);
}

int TRowPropertyList_Short::GetSaveSize() const
{
    return TPropertyList_Short::GetSaveSize() + 30;
}

void TRowPropertyList_Short::WriteToStream(TStoreWriter& w) const
{
    TPropertyList_Short::WriteToStream(w);
    w.writeI16(FPropSortOrder);
    w.writeU8(FStatusDef);
    w.writeU8(FPropServerInfo);
    w.writeF64(FLastUpdate);
    w.writeI16(FUpdateNr);
    w.writeI32(FRowID);
    w.writeI32(FRowHeight);
}

bool TRowPropertyList_Short::ReadFromStream(TStoreReader& r)
{
    if (!TPropertyList_Short::ReadFromStream(r))
        return false;
    const int version = r.version();
    FPropSortOrder = version >= 3 ? r.readI16() : 0;
    if (version >= 5) {
        FStatusDef = r.readU8();
        FPropServerInfo = TServerInfo(r.readU8());
        FLastUpdate = r.readF64();
        FUpdateNr = r.readI16();
    } else {
        const std::int16_t sortOrder = FPropSortOrder;
        setRowDefaults();
        FPropSortOrder = sortOrder;
    }
    FRowID = r.readI32();
    FRowHeight = r.readI32();
    if (!r.failed())
        return true;
    Clear();
    if (!r.reported()) {
        r.setReported();
        ReportUniListError<EUniListReadError>(cShortListFailure.toString());
    }
    return false;
}

} // namespace objectstore
