// The list of full property records.
#include "core/objectstore/property_list.h"

#include "core/objectstore/pr_boolean.h"
#include "core/objectstore/pr_number.h"
#include "core/objectstore/pr_text.h"
#include "core/objectstore/property_factory.h"
#include "core/objectstore/property_object.h"
#include "core/objectstore/property_stream.h"
#include "core/objectstore/record_list_ops.h"
#include "core/objectstore/shell_sort.h"
#include "core/objectstore/store_file.h"
#include "core/objectstore/store_locale.h"
#include "core/objectstore/store_messages.h"
#include "core/objectstore/store_stream.h"

#include <algorithm>

namespace objectstore {

TPropertyList::TPropertyList(TUniversalObject* ParentObject_) : FParentObject(ParentObject_) {}

TPropertyList::~TPropertyList() = default;

TPropertyObject* TPropertyList::Get(int Index) const
{
    return FItems.get(Index);
}

void TPropertyList::Put(int Index, TPropertyObject* Item)
{
    FItems.put(Index, Item);
}

bool TPropertyList::ReserveCapacity(int NewItemCount_ToReserve)
{
    return FItems.reserve(NewItemCount_ToReserve, detail::ReportGrowthFailure);
}

void TPropertyList::ResetCapacity()
{
    FItems.trim();
}

void TPropertyList::Clear()
{
    FItems.deleteAll();
}

void TPropertyList::ClearListOnly()
{
    FItems.forgetAll();
}

TPropertyObject* TPropertyList::NewItem(std::int32_t ID_, const QString& Name_, int PropertyKind_)
{
    bool reported = false;
    return detail::NewPropertyItem(*this, ID_, Name_, PropertyKind_, reported);
}

namespace detail {

TPropertyObject* NewPropertyItem(TPropertyList& list, std::int32_t ID_, const QString& Name_, int kind,
                                 bool& reported)
{
    reported = false;
    QString failure;
    TPropertyObject* item = CreatePropertyObject(kind, ID_, Name_, list.ParentObject(), failure);
    if (!item) {
        if (!failure.isEmpty()) {
            reported = true;
            ReportUniListError<EUniListError>(JoinLines(
                failure,
                QStringLiteral("Beim Erzeugen einer Eigenschaft vom Typ %1 ist ein Fehler aufgetreten.")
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

TPropertyObject* TPropertyList::Add(TPropertyObject* Item_)
{
    return Item_ && FItems.append(Item_, detail::ReportGrowthFailure) ? Item_ : nullptr;
}

TPropertyObject* TPropertyList::CopyItem(const TPropertyObject* ItemToCopy)
{
    if (!ItemToCopy)
        return nullptr;
    TPropertyObject* copy = NewItem(ItemToCopy->ID(), ItemToCopy->Name(), ItemToCopy->PropertyKind());
    if (copy)
        copy->Assign(ItemToCopy);
    return copy;
}

TPropertyObject* TPropertyList::AddOrUpdate(const TPropertyObject* Item)
{
    if (!Item)
        return nullptr;
    TPropertyObject* result = SearchProperty(Item->ID());
    if (result)
        result->Assign(Item);
    else
        result = CopyItem(Item);
    if (result)
        result->ResetStatus(false, false);
    return result;
}

void TPropertyList::UpdateWithOtherList(const TPropertyList* ListWithNews)
{
    if (!ListWithNews)
        return;
    for (const TPropertyObject* item : ListWithNews->FItems.all())
        AddOrUpdate(item);
}

void TPropertyList::Assign(const TPropertyList* Source)
{
    Clear();
    if (!Source || Source == this)
        return;
    if (Source->Count() > 0)
        ReserveCapacity(Source->Count());
    for (const TPropertyObject* item : Source->FItems.all())
        CopyItem(item);
}

void TPropertyList::Assign(TPropertyObject* Destination, const TPropertyObject* Source)
{
    if (Destination)
        Destination->Assign(Source);
}

bool TPropertyList::Delete(int Index, bool DoFree)
{
    return FItems.remove(Index, DoFree);
}

int TPropertyList::Remove_ByProperty(TPropertyObject* Item, bool DoFree)
{
    const int index = IndexOfProperty(Item);
    if (index >= 0)
        Delete(index, DoFree);
    return index;
}

int TPropertyList::Remove_ByName(const QString& Name_)
{
    const int index = IndexOfName(Name_);
    if (index >= 0)
        Delete(index, true);
    return index;
}

int TPropertyList::Remove_ByID(std::int32_t ID_)
{
    const int index = IndexOfID(ID_);
    if (index >= 0)
        Delete(index, true);
    return index;
}

void TPropertyList::Move(int CurIndex, int NewIndex)
{
    FItems.move(CurIndex, NewIndex);
}

int TPropertyList::IndexOfProperty(const TPropertyObject* Item) const
{
    return FItems.indexOf(Item);
}

int TPropertyList::IndexOfName(const QString& Name_) const
{
    const QString upper = UpperTextLocale(Name_);
    return FItems.indexWhere([&](const TPropertyObject* p) { return UpperTextLocale(p->Name()) == upper; });
}

int TPropertyList::CountOfNames(const QString& Name_) const
{
    const QString upper = UpperTextLocale(Name_);
    return int(std::count_if(FItems.all().begin(), FItems.all().end(),
                             [&](const TPropertyObject* p) { return UpperTextLocale(p->Name()) == upper; }));
}

int TPropertyList::IndexOfID(std::int32_t ID_) const
{
    return detail::IndexOfRecordID(FItems, ID_);
}

TPropertyObject* TPropertyList::SearchProperty(std::int32_t ID_) const
{
    return detail::RecordByID(FItems, ID_);
}

TPropertyObject* TPropertyList::SearchPropertyByName(const QString& PropName) const
{
    const int index = IndexOfName(PropName);
    return index >= 0 ? FItems.at(index) : nullptr;
}

std::int32_t TPropertyList::FindNextFreeID(std::int32_t StartID) const
{
    std::int32_t id = std::min<std::int32_t>(StartID, -1);
    // At most Count ids can be taken, so this ends long before the range does.
    while (IndexOfID(id) >= 0)
        --id;
    return id;
}

QString TPropertyList::FindName_AlsEindeutig(const QString& CurName) const
{
    if (CurName.isEmpty())
        return {};
    QString candidate = CurName;
    for (int n = 1; IndexOfName(candidate) >= 0; ++n)
        candidate = CurName + QString::number(n);
    return candidate;
}

QString TPropertyList::GetStringValueByPropertyName(const QString& Name_) const
{
    const int index = IndexOfName(Name_);
    const auto* text = index >= 0 ? dynamic_cast<const TPr_Text*>(FItems.at(index)) : nullptr;
    return text ? text->Value_Text() : QString();
}

std::int32_t TPropertyList::GetIntegerValueByPropertyName(const QString& Name_) const
{
    const int index = IndexOfName(Name_);
    const auto* number = index >= 0 ? dynamic_cast<const TPr_CustomNumInteger*>(FItems.at(index)) : nullptr;
    return number ? number->GetValueAsInteger() : 0;
}

double TPropertyList::GetDoubleValueByPropertyName(const QString& Name_) const
{
    const int index = IndexOfName(Name_);
    const auto* number = index >= 0 ? dynamic_cast<const TPr_CustomNumReal*>(FItems.at(index)) : nullptr;
    return number ? number->GetValueAsDouble() : 0;
}

std::int16_t TPropertyList::MaxPropSortOrder() const
{
    std::int16_t result = 0;
    for (const TPropertyObject* item : FItems.all())
        result = std::max(result, item->PropSortOrder());
    return result;
}

double TPropertyList::MaxItemDate() const
{
    return detail::MaxRecordDate(FItems);
}

int TPropertyList::CountOfPropViewObjects() const
{
    return int(std::count_if(FItems.all().begin(), FItems.all().end(),
                             [](const TPropertyObject* p) { return p->IsPropertyToView(); }));
}

void TPropertyList::CustomSort(const TPropCustomSortProc& PropCustomSortProc)
{
    if (!PropCustomSortProc)
        return;
    detail::ShellSort(
        Count(), [&](int a, int b) { return PropCustomSortProc(FItems.at(a), FItems.at(b)); },
        [&](int a, int b) { FItems.swapUnchecked(a, b); });
}

void TPropertyList::SortOrderSort()
{
    CustomSort([](const TPropertyObject* a, const TPropertyObject* b) {
        return a->PropSortOrder() > b->PropSortOrder();
    });
}

void TPropertyList::AlphaSort_ByPropertyNames(bool A_to_Z)
{
    CustomSort([A_to_Z](const TPropertyObject* a, const TPropertyObject* b) {
        const bool greater = CompareTextLocale(a->Name(), b->Name()) > 0;
        return A_to_Z ? greater : !greater;
    });
}

void TPropertyList::ConditionSort()
{
    // Each pass moves one condition in front of the first record that depends
    // on it; a chain of conditions that leads back to itself would move
    // records for ever, so the number of passes is bounded.
    const int maxPasses = Count() * Count() + 1;
    for (int pass = 0; pass < maxPasses; ++pass) {
        bool moved = false;
        for (int i = 0; i < Count() && !moved; ++i) {
            const std::int32_t condition = FItems.at(i)->SourceConditionPropID();
            if (condition >= 0)
                continue;
            const int at = IndexOfID(condition);
            if (at > i) {
                Move(at, i);
                moved = true;
            }
        }
        if (!moved)
            return;
    }
}

bool TPropertyList::conditionShows(const TPropertyObject* start, std::int32_t conditionID) const
{
    // Follows the chain of conditions; at most Count steps, so a chain that
    // leads back to itself ends (the property is then shown).
    const TPropertyObject* current = start;
    for (int steps = 0; steps <= Count(); ++steps) {
        const TPropertyObject* k = conditionID != 0 ? SearchProperty(conditionID) : nullptr;
        if (!k || k == current || k == start)
            return true;
        const auto* condition = dynamic_cast<const TPr_Condition*>(k);
        if (!condition)
            return true;
        if (!condition->Status_Deleted() && !condition->Value_Condition())
            return false;
        current = k;
        conditionID = k->SourceConditionPropID();
    }
    return true;
}

bool TPropertyList::IsPropertyToView_ByCondition(int PropIndex, bool IsTypProperty) const
{
    if (IsTypProperty)
        return true;
    const TPropertyObject* item = Get(PropIndex);
    if (!item)
        return true;
    return conditionShows(item, item->SourceConditionPropID());
}

bool TPropertyList::FindAndReplace_UnitDefID(std::int32_t OldUnitDefID_, std::int32_t NewUnitDefID_,
                                             bool SetStatus_Changed, bool EditOnlyNotServerSavedProps)
{
    bool changed = false;
    for (TPropertyObject* item : FItems.all()) {
        if (TPropertyList* columns = item->TableColumns()) {
            changed |= columns->FindAndReplace_UnitDefID(OldUnitDefID_, NewUnitDefID_, SetStatus_Changed,
                                                         EditOnlyNotServerSavedProps);
            continue;
        }
        auto* number = dynamic_cast<TPr_CustomNum*>(item);
        if (!number || item->PropertyKind() == pkDateTime || number->UnitDefID() != OldUnitDefID_)
            continue;
        if (EditOnlyNotServerSavedProps && item->ID() > 0)
            continue;
        detail::ReplaceQuietly(item, SetStatus_Changed, [&] { number->SetUnitDefID(NewUnitDefID_); });
        changed = true;
    }
    return changed;
}

bool TPropertyList::FindAndReplace_PropSourceID(std::int32_t OldID, std::uint8_t OldID2, std::int32_t NewID,
                                                std::uint8_t NewID2, bool SetStatus_Changed, int DataDef)
{
    bool changed = false;
    for (TPropertyObject* item : FItems.all()) {
        if (item->PropSourceIDex(DataDef) != OldID || item->PropSourceID2ex(DataDef) != OldID2)
            continue;
        detail::ReplaceQuietly(item, SetStatus_Changed, [&] {
            item->SetPropSourceIDex(DataDef, NewID);
            item->SetPropSourceID2ex(DataDef, NewID2);
        });
        changed = true;
    }
    return changed;
}

bool TPropertyList::FindAndReplace_DocumentID(std::uint8_t LinkTyp_, std::int32_t OldDocumentID_,
                                              std::int32_t NewDocumentID_, std::int32_t OldDocumentID2_,
                                              std::int32_t NewDocumentID2_, bool SetStatus_Changed,
                                              bool EditOnlyNotServerSavedProps)
{
    bool changed = false;
    for (TPropertyObject* item : FItems.all()) {
        if (TPropertyList* columns = item->TableColumns())
            changed |= columns->FindAndReplace_DocumentID(LinkTyp_, OldDocumentID_, NewDocumentID_,
                                                          OldDocumentID2_, NewDocumentID2_, SetStatus_Changed,
                                                          EditOnlyNotServerSavedProps);
        else
            changed |= detail::ReplaceLinkDocument(dynamic_cast<TPr_Link*>(item), LinkTyp_, OldDocumentID_,
                                                   NewDocumentID_, OldDocumentID2_, NewDocumentID2_,
                                                   SetStatus_Changed, EditOnlyNotServerSavedProps);
    }
    return changed;
}

bool TPropertyList::FindAndReplace_LinkName(std::uint8_t _LinkTyp, std::int32_t _DocumentID,
                                            std::int32_t _DocumentID2, const QString& _NewLinkCaption,
                                            bool ReplaceNameOnlyInNotServerSavedProps, bool SetStatus_Changed)
{
    bool changed = false;
    for (TPropertyObject* item : FItems.all()) {
        if (TPropertyList* columns = item->TableColumns())
            changed |=
                columns->FindAndReplace_LinkName(_LinkTyp, _DocumentID, _DocumentID2, _NewLinkCaption,
                                                 ReplaceNameOnlyInNotServerSavedProps, SetStatus_Changed);
        else
            changed |= detail::ReplaceLinkName(dynamic_cast<TPr_Link*>(item), _LinkTyp, _DocumentID,
                                               _DocumentID2, _NewLinkCaption,
                                               ReplaceNameOnlyInNotServerSavedProps, SetStatus_Changed);
    }
    return changed;
}

bool TPropertyList::FindAndReplace_SourceConditionID(std::int32_t OldValue, std::int32_t NewValue,
                                                     bool DoSetStatus_Changed)
{
    bool changed = false;
    for (TPropertyObject* item : FItems.all()) {
        if (item->SourceConditionPropID() != OldValue)
            continue;
        detail::ReplaceQuietly(item, DoSetStatus_Changed, [&] { item->SetSourceConditionPropID(NewValue); });
        changed = true;
    }
    return changed;
}

void TPropertyList::GetListWithChanges(TPropertyList* Destination, TSearchTyp SearchTyp) const
{
    detail::CopyChangedRecords(FItems, Destination, SearchTyp);
}

void TPropertyList::SetAllProps_Status_Changed()
{
    for (TPropertyObject* item : FItems.all())
        item->SetStatus_Changed(true);
}

bool TPropertyList::HasListChanges(TSearchTyp SearchTyp) const
{
    return detail::AnyRecordChanges(FItems, SearchTyp);
}

bool TPropertyList::HasListServerInfo(const TServerInfos& ServerInfos_) const
{
    return detail::AnyRecordServerInfo(FItems, ServerInfos_);
}

int TPropertyList::GetSaveSize() const
{
    return detail::RecordsSaveSize(FItems, 5);
}

void TPropertyList::WriteToStream(TStoreWriter& mStream) const
{
    detail::WriteRecordSection(mStream, FItems, tagPropertyListStart, tagPropertyListEnd);
}

bool TPropertyList::ReadFromStream(TStoreReader& mStream)
{
    static constexpr QStringView failure =
        u"Beim Laden des Memory-Streams ist in einer Propertyliste ein Fehler aufgetreten.";
    return detail::ReadPropertySection(
        mStream, failure, [this](int count) { ReserveCapacity(count); }, [this] { Clear(); },
        [this](TStoreReader& r, int kind) -> detail::TRecordOutcome {
            if (kind == pkULMOUser || kind == pkMultiBit)
                return detail::TRecordOutcome::Refused;
            if (kind == pkTableFormel) {
                detail::SkipTableFormelRecord(r, true);
                return detail::TRecordOutcome::Read;
            }
            bool reported = false;
            TPropertyObject* item = detail::NewPropertyItem(*this, 0, QString(), kind, reported);
            if (!item)
                return reported ? detail::TRecordOutcome::Reported : detail::TRecordOutcome::Refused;
            item->ReadFromStream(r);
            return detail::TRecordOutcome::Read;
        },
        tagPropertyStart, tagPropertyListEnd);
}

} // namespace objectstore
