// The common part of property records, the full and short record framing,
// their change status and their stream layout by version.
#include "core/objectstore/property_object.h"

#include "core/objectstore/date_time.h"
#include "core/objectstore/number_list_2d.h"
#include "core/objectstore/property_list.h"
#include "core/objectstore/property_list_short.h"
#include "core/objectstore/store_messages.h"
#include "core/objectstore/store_stream.h"

namespace objectstore {

// Reports a list error whose message names the kinds of both records, then returns false so a
// caller can pass that result straight on.
bool RefuseForeignProperty(const TCustomPropertyObject* receiver, const TCustomPropertyObject* other)
{
    ReportUniListError<EUniListError>(
        QStringLiteral("Eine Eigenschaft vom Typ %1 kann nicht mit einer Eigenschaft vom Typ %2 "
                       "verbunden werden.")
            .arg(PropertyKindName(receiver->PropertyKind()), PropertyKindName(other->PropertyKind())));
    return false;
}

namespace {

// A copy of record in destination, or standing alone (copied through a
// temporary list that then forgets it); its parent object is parent.
template <class Record, class List>
Record* duplicateRecord(const Record* record, List* destination, TUniversalObject* parent)
{
    // With a destination, the list's CopyItem makes the copy and the list keeps it. Without one,
    // the copy goes through a temporary list, and ClearListOnly makes that list forget the copy
    // without freeing it, so the caller owns it.
    Record* copy = nullptr;
    if (destination) {
        copy = destination->CopyItem(record);
    } else {
        List temporary(nullptr);
        copy = temporary.CopyItem(record);
        temporary.ClearListOnly();
    }
    // The parent is nil whenever the caller passes nullptr, in both branches.
    if (copy)
        copy->SetParentObject(parent);
    return copy;
}

} // namespace

// ---------------------------------------------------------------- common part

TCustomPropertyObject::TCustomPropertyObject(TPropertyKind kind, TUniversalObject* parent)
    : FParentObject(parent), FPropertyKind(kind), FStatusDef(1u | 8u), FLastUpdate(cNeverSavedDateTime)
{}

TCustomPropertyObject::~TCustomPropertyObject() = default;

void TCustomPropertyObject::SetID(std::int32_t value)
{
    FID = value;
    // Any new ID marks the record changed, even when it equals the old one.
    SetStatus_Changed(true);
}

void TCustomPropertyObject::SetStatus_Changed(bool value)
{
    // FStatusDef bits: 0 changed, 1 deleted, 2 empty, 3 new. The constructor starts with 1|8, so a
    // fresh record is both new and changed.
    SetByteBit(FStatusDef, 0, value);
}

void TCustomPropertyObject::SetStatus_Deleted(bool value)
{
    SetByteBit(FStatusDef, 1, value);
    // Deleting also marks the record changed. Undeleting leaves the changed bit as it was.
    if (value)
        SetStatus_Changed(true);
}

void TCustomPropertyObject::SetEmpty(bool value)
{
    SetByteBit(FStatusDef, 2, value);
    // Setting or clearing the empty bit marks the record changed either way.
    SetStatus_Changed(true);
}

void TCustomPropertyObject::SetStatus_New(bool value)
{
    // Unlike the other status setters, this one never touches the changed bit.
    SetByteBit(FStatusDef, 3, value);
}

bool TCustomPropertyObject::PropStatusBit(int Index) const
{
    return GetIntegerBit(FPropStatus, Index);
}

void TCustomPropertyObject::SetPropStatusBit(int Index, bool value)
{
    // Unlike SetPropertyStatus on the full record, flipping a FPropStatus bit marks the record
    // changed.
    SetIntegerBit(FPropStatus, Index, value);
    SetStatus_Changed(true);
}

// FInternPSList holds one row per data definition, with the definition number in column 0.
// Example: for a row [1, 500, 7], dataDefValue(1, 1) gives 500. A missing table, a missing row or
// a column past the row's end all read as 0.
std::int32_t TCustomPropertyObject::dataDefValue(int DataDef, int column) const
{
    if (!FInternPSList)
        return 0;
    const TIntegerList* row = nullptr;
    const int index = FInternPSList->IndexOfNumber(DataDef, 0);
    if (index >= 0)
        row = FInternPSList->GetRow(index);
    if (!row || column >= row->Count())
        return 0;
    return row->Items()[std::size_t(column)];
}

void TCustomPropertyObject::setDataDefValue(int DataDef, int column, std::int32_t value, int columns)
{
    int index = FInternPSList ? FInternPSList->IndexOfNumber(DataDef, 0) : -1;
    // Writing 0 where no row exists is skipped, because an absent row already reads as 0. This
    // avoids creating a table only to hold zeros.
    if (value == 0 && index < 0)
        return;
    if (!FInternPSList) {
        FInternPSList = std::make_unique<TIntegerList2D>(columns);
        // The table is created lazily, with the caller's column count and room for two rows.
        FInternPSList->ReserveCapacity(2);
    }
    if (index < 0) {
        TIntegerList* row = FInternPSList->NewItem();
        if (!row)
            return;
        row->Put(0, DataDef);
        // NewItem returns the row itself, not its position, so the index is looked up before the
        // cell is written.
        index = FInternPSList->IndexOfRow(row);
    }
    // An existing row keeps its place even when the value written is 0. Only
    // DeletePropSourceValues removes rows.
    FInternPSList->Put(index, column, value);
    SetStatus_Changed(true);
}

void TCustomPropertyObject::DeletePropSourceValues(int DataDef)
{
    if (!FInternPSList)
        return;
    const int index = FInternPSList->IndexOfNumber(DataDef, 0);
    // Frees the definition's row without marking the record changed.
    if (index >= 0)
        FInternPSList->Delete(index, true);
}

int TCustomPropertyObject::CompareValue(const TCustomPropertyObject*) const
{
    // The common part has no value to compare, so it answers -2 for any record.
    return -2;
}

bool TCustomPropertyObject::AssignValue(const TCustomPropertyObject*)
{
    return false;
}

QString TCustomPropertyObject::GetValueAsString() const
{
    QString text = ValueText();
    // The handler may rewrite the text in place. It takes a non-const record, hence the cast.
    if (OnGetValueAsString)
        OnGetValueAsString(const_cast<TCustomPropertyObject*>(this), text);
    return text;
}

double TCustomPropertyObject::GetValueAsDouble(bool& Success) const
{
    Success = false;
    return 0;
}

void TCustomPropertyObject::ResetStatus(bool, bool)
{
    // Clears the changed, deleted and new bits. The empty bit and the other bits stay; both flags
    // are ignored at this level.
    FStatusDef &= std::uint8_t(~(1u | 2u | 8u));
}

bool TCustomPropertyObject::HasPropertyServerInfo(const TServerInfos& ServerInfos_) const
{
    return ServerInfos_.contains(FPropServerInfo);
}

void TCustomPropertyObject::SetSourcePropertyNil()
{
    FSourceProperty = nullptr;
}

void TCustomPropertyObject::assignCommon(const TCustomPropertyObject& Source)
{
    // The status and update fields are copied verbatim, so the copy carries the source's new,
    // changed and deleted flags. Kind, parent and source definition are not copied.
    FID = Source.FID;
    FPropServerInfo = Source.FPropServerInfo;
    FUpdateNr = Source.FUpdateNr;
    FLastUpdate = Source.FLastUpdate;
    FPropStatus = Source.FPropStatus;
    FStatusDef = Source.FStatusDef;
    if (Source.FInternPSList) {
        // The table is copied value by value into a table this record owns, created with the
        // source's column count when missing. If the source has no table, this record's table is
        // dropped.
        if (!FInternPSList)
            FInternPSList = std::make_unique<TIntegerList2D>(Source.FInternPSList->ColCount());
        FInternPSList->Assign(Source.FInternPSList.get());
    } else {
        FInternPSList.reset();
    }
}

int TCustomPropertyObject::GetSaveSize() const
{
    return commonSaveSize();
}

int TCustomPropertyObject::commonSaveSize() const
{
    // A fixed 30 bytes for the common fields, plus the data-definition table's own size when
    // present.
    return 30 + (FInternPSList ? FInternPSList->GetSaveSize() : 0);
}

void TCustomPropertyObject::writeCommon(TStoreWriter& w) const
{
    // The layout is kind, ID, status, server info, last update, update number, FPropStatus, then a
    // flag for the table. ReadFromStream starts at the ID, so the kind byte is consumed before it
    // runs.
    w.writeFields(std::uint8_t(FPropertyKind), std::int32_t(FID), std::uint8_t(FStatusDef),
                  std::uint8_t(FPropServerInfo), double(FLastUpdate), std::int16_t(FUpdateNr),
                  std::int32_t(FPropStatus), std::uint8_t(FInternPSList != nullptr ? 1 : 0));
    if (FInternPSList)
        FInternPSList->SaveTo_MemoryStream(w, false);
}

void TCustomPropertyObject::ReadFromStream(TStoreReader& r)
{
    // The writer always produces the newest layout. Older stream versions lack fields, which get
    // defaults here.
    const int version = r.version();
    FID = r.readI32();
    FStatusDef = r.readU8();
    FPropServerInfo = TServerInfo(r.readU8());
    if (version >= 3) {
        FLastUpdate = r.readF64();
        FUpdateNr = r.readI16();
    } else {
        FLastUpdate = cNeverSavedDateTime;
        FUpdateNr = 0;
    }
    if (version >= 11)
        FPropStatus = r.readI32();
    else if (version >= 4)
        FPropStatus = r.readU8();
    else
        FPropStatus = 0;
    if (version >= 15) {
        const bool hasTable = r.readBool();
        FInternPSList.reset();
        // A stream that has already failed skips the table, so nothing is parsed from bad data.
        if (hasTable && !r.failed()) {
            r.readU8(); // the table's tag, taken as it stands
            auto table = std::make_unique<TIntegerList2D>(0);
            // The table loads into a temporary, so a failed load leaves the record without a table
            // rather than with a partial one.
            if (table->LoadFrom_MemoryStream(r))
                FInternPSList = std::move(table);
        }
    }
}

// ---------------------------------------------------------------- full record

TPropertyObject::TPropertyObject(std::int32_t ID_, const QString& Name_, TUniversalObject* ParentObject_,
                                 TPropertyKind kind)
    : TCustomPropertyObject(kind, ParentObject_), FName(Name_)
{
    // Assigned directly rather than through SetID, which would also set the changed bit.
    FID = ID_;
}

void TPropertyObject::SetName(const QString& value)
{
    FName = value;
    SetStatus_Changed(true);
}

void TPropertyObject::SetExternFormatID(std::int32_t value)
{
    FExternFormatID = value;
    SetStatus_Changed(true);
}

void TPropertyObject::SetPropSecurityValue(std::int32_t value)
{
    FPropSecurityValue = value;
    SetStatus_Changed(true);
}

void TPropertyObject::SetPropSortOrder(std::int16_t value)
{
    // Only a real change of order marks the record changed.
    if (value == FPropSortOrder)
        return;
    FPropSortOrder = value;
    SetStatus_Changed(true);
}

void TPropertyObject::SetSourceConditionPropID(std::int32_t value)
{
    FSourceConditionPropID = value;
    SetStatus_Changed(true);
}

bool TPropertyObject::PropertyStatus(std::uint8_t Index) const
{
    return GetIntegerBit(FPropertyStatus, Index);
}

void TPropertyObject::SetPropertyStatus(std::uint8_t Index, bool value)
{
    // Unlike SetPropStatusBit, this leaves the change status untouched.
    SetIntegerBit(FPropertyStatus, Index, value);
}

bool TPropertyObject::Assign(const TPropertyObject* Source)
{
    // A nil source copies nothing and returns false.
    if (!Source)
        return false;
    assignRecord(*Source);
    return true;
}

void TPropertyObject::assignRecord(const TPropertyObject& Source)
{
    assignCommon(Source);
    FName = Source.FName;
    FExternFormatID = Source.FExternFormatID;
    FPropSecurityValue = Source.FPropSecurityValue;
    FPropSortOrder = Source.FPropSortOrder;
    FSourceConditionPropID = Source.FSourceConditionPropID;
    FPropertyStatus = Source.FPropertyStatus;
}

bool TPropertyObject::IsPropertyToView() const
{
    // Stream, error and graphic-link definitions are never shown; every other kind is.
    return FPropertyKind != pkStream && FPropertyKind != pkError && FPropertyKind != pkGraphicLink;
}

double TPropertyObject::GetMinValueAsDouble(bool& Success) const
{
    Success = false;
    return 0;
}

double TPropertyObject::GetMaxValueAsDouble(bool& Success) const
{
    Success = false;
    return 0;
}

TPropertyObject* TPropertyObject::DuplicateProperty(TPropertyList* Destination, bool SetParentObject) const
{
    // The copy keeps this record's parent only when SetParentObject is true.
    return duplicateRecord(this, Destination, SetParentObject ? FParentObject : nullptr);
}

namespace {

bool inRange(TSearchTyp st, TSearchTyp first, TSearchTyp last)
{
    // Relies on the enumerators between first and last being declared in that order, bounds
    // included.
    return st >= first && st <= last;
}

} // namespace

bool TPropertyObject::HasPropertyChanges(TSearchTyp SearchTyp) const
{
    // stAll matches every record. The three "all changing" types match any status bit, and each
    // single type matches only its own bit.
    if (SearchTyp == stAll)
        return true;
    const bool anyChange =
        SearchTyp == stAllChanging || SearchTyp == stObjectAllChanging || SearchTyp == stPropertyAllChanging;
    if (Status_New() && (anyChange || SearchTyp == stPropertyNew))
        return true;
    if (Status_Changed() && (anyChange || SearchTyp == stPropertyChanged))
        return true;
    if (Status_Deleted() && (anyChange || SearchTyp == stPropertyToDelete))
        return true;
    const TPropertyList* columns = TableColumns();
    // Column changes count only for stAllChanging and the property search types. Example: a record
    // with no bits set but a changed column, searched with stPropertyChanged, answers what its
    // columns report. stObjectAllChanging never reaches the columns.
    if (columns && (SearchTyp == stAllChanging || inRange(SearchTyp, stPropertyNew, stPropertyAllChanging)))
        return columns->HasListChanges(SearchTyp);
    return false;
}

void TPropertyObject::ResetStatus(bool Reset_Without_TableValues, bool ResetMultiListPropValues)
{
    TCustomPropertyObject::ResetStatus(Reset_Without_TableValues, ResetMultiListPropValues);
    // Columns are reset with false, so their own table columns are reset too.
    // Reset_Without_TableValues keeps only this record's own bits cleared.
    if (TPropertyList* columns = TableColumns(); columns && !Reset_Without_TableValues)
        for (int i = 0; i < columns->Count(); ++i)
            columns->Get(i)->ResetStatus(false, ResetMultiListPropValues);
}

bool TPropertyObject::HasPropertyServerInfo(const TServerInfos& ServerInfos_) const
{
    if (TCustomPropertyObject::HasPropertyServerInfo(ServerInfos_))
        return true;
    const TPropertyList* columns = TableColumns();
    // True when this record or any of its table columns carries one of the given server infos.
    return columns && columns->HasListServerInfo(ServerInfos_);
}

void TPropertyObject::SetSourcePropertyNil()
{
    TCustomPropertyObject::SetSourcePropertyNil();
    if (TPropertyList* columns = TableColumns())
        for (int i = 0; i < columns->Count(); ++i)
            columns->Get(i)->SetSourcePropertyNil();
}

bool TPropertyObject::HasProperty_NegativeUnitID() const
{
    // The full record itself answers only through its table columns. Without columns it is false.
    const TPropertyList* columns = TableColumns();
    if (!columns)
        return false;
    for (int i = 0; i < columns->Count(); ++i)
        if (columns->Get(i)->HasProperty_NegativeUnitID())
            return true;
    return false;
}

int TPropertyObject::GetSaveSize() const
{
    // Common size, plus the name's length, plus 23 fixed bytes, plus the value's own size.
    return commonSaveSize() + int(FName.size()) + 23 + valueSaveSize();
}

void TPropertyObject::WriteToStream(TStoreWriter& w) const
{
    // Start tag, common part, sort order, name, four integers and the end tag, then the value.
    // ReadFromStream reads the same order after the common part.
    w.writeU8(tagPropertyStart);
    writeCommon(w);
    w.writeI16(FPropSortOrder);
    w.writeString(FName);
    w.writeFields(std::int32_t(FExternFormatID), std::int32_t(FPropSecurityValue),
                  std::int32_t(FSourceConditionPropID), std::int32_t(FPropertyStatus),
                  std::uint8_t(tagPropertyEnd));
    writeValue(w);
}

void TPropertyObject::ReadFromStream(TStoreReader& r)
{
    TCustomPropertyObject::ReadFromStream(r);
    const int version = r.version();
    FPropSortOrder = version >= 3 ? r.readI16() : 0;
    FName = r.readString();
    FExternFormatID = r.readI32();
    FPropSecurityValue = r.readI32();
    if (version >= 11) {
        FSourceConditionPropID = r.readI32();
        FPropertyStatus = r.readI32();
    } else {
        FSourceConditionPropID = 0;
        FPropertyStatus = 0;
    }
    // Versions 12 to 14 stored data definition 1 inline. The setters move these values into the
    // definition table, which these versions do not read, and the saved status is put back so
    // loading does not leave the record marked changed.
    if (version >= 12 && version <= 14) {
        // Values of data definition 1, stored before the definition table existed.
        const std::int32_t sourceID = r.readI32();
        const std::uint8_t sourceID2 = r.readU8();
        const std::uint8_t objectArt = version >= 13 ? r.readU8() : 0;
        const std::int32_t queryCommand = version >= 14 ? r.readI32() : 0;
        const std::uint8_t status = FStatusDef;
        SetPropSourceIDex(1, sourceID);
        SetPropSourceID2ex(1, sourceID2);
        SetPropSourceObjectArtex(1, objectArt);
        SetQueryCommandex(1, queryCommand);
        FStatusDef = status;
    }
    std::uint8_t end = r.readU8();
    // Example: version 8 with n = 3 skips 3 × 13 = 39 bytes. checkCount keeps a damaged count from
    // skipping past the stream's end.
    if (end == tagLegacyPropertySection && !r.failed()) {
        // An obsolete section: n entries of u8, i32, i32 (and one more i32 after version 7).
        const std::int32_t n = r.readI32();
        const int entrySize = version > 7 ? 13 : 9;
        if (r.checkCount(n, entrySize))
            r.skip(qsizetype(n) * entrySize);
        end = r.readU8();
    }
    // The kind-specific value follows the end byte.
    readValue(r);
}

// ---------------------------------------------------------------- short record

TPropertyObject_Short::TPropertyObject_Short(TCustomPropertyObject* SourceProperty_,
                                             TUniversalObject* ParentObject_, TPropertyKind PK_)
    : TCustomPropertyObject(PK_, ParentObject_)
{
    FSourceProperty = SourceProperty_;
    // The short value takes the ID of its definition, or 0 when it has none.
    FID = SourceProperty_ ? SourceProperty_->ID() : 0;
}

bool TPropertyObject_Short::Assign(const TPropertyObject_Short* Source)
{
    if (!Source)
        return false;
    assignRecord(*Source);
    return true;
}

void TPropertyObject_Short::assignRecord(const TPropertyObject_Short& Source)
{
    // A short record carries only the common part, so that is all it copies.
    assignCommon(Source);
}

TPropertyObject_Short* TPropertyObject_Short::DuplicateProperty(TPropertyList_Short* Destination,
                                                                bool SetParentObject) const
{
    return duplicateRecord(this, Destination, SetParentObject ? FParentObject : nullptr);
}

namespace {

// Runs op on every row of a short table value; true when op was for any row.
template <class Op> bool anyTableRow(const TPropertyObject_Short& value, Op op)
{
    // Stops at the first row for which op returns true. An op that always returns false visits
    // every row. Nil rows are skipped.
    for (int r = 0; r < value.TableRowCount(); ++r)
        if (TRowPropertyList_Short* row = value.TableRow(r); row && op(*row))
            return true;
    return false;
}

} // namespace

void TPropertyObject_Short::ResetStatus(bool Reset_Without_TableValues, bool ResetMultiListPropValues)
{
    TCustomPropertyObject::ResetStatus(Reset_Without_TableValues, ResetMultiListPropValues);
    if (!Reset_Without_TableValues)
        anyTableRow(*this, [](TRowPropertyList_Short& row) {
            // Each row's own override clears its row status as well as its cells.
            row.ResetStatus();
            return false;
        });
}

bool TPropertyObject_Short::HasPropertyServerInfo(const TServerInfos& ServerInfos_) const
{
    return TCustomPropertyObject::HasPropertyServerInfo(ServerInfos_) ||
           anyTableRow(*this,
                       [&](TRowPropertyList_Short& row) { return row.HasListServerInfo(ServerInfos_); });
}

void TPropertyObject_Short::SetSourcePropertyNil()
{
    TCustomPropertyObject::SetSourcePropertyNil();
    // Cuts the definition link of every cell in every row, so no cell points to a definition that
    // is going away.
    anyTableRow(*this, [](TRowPropertyList_Short& row) {
        for (int i = 0; i < row.Count(); ++i)
            row.Get(i)->SetSourcePropertyNil();
        return false;
    });
}

bool TPropertyObject_Short::HasPropertyChanges(TSearchTyp SearchTyp) const
{
    // Rows are asked first, before stAll and the status bits. A row's own answer decides for any
    // search type.
    if (anyTableRow(*this, [&](TRowPropertyList_Short& row) { return row.HasListChanges(SearchTyp); }))
        return true;
    if (SearchTyp == stAll)
        return true;
    // Both the short-value and the reference search types match, because this list also serves as
    // the reference list.
    const bool anyChange = SearchTyp == stAllChanging || SearchTyp == stObjectAllChanging ||
                           SearchTyp == stProperty_ShortAllChanging || SearchTyp == stRefAllChanging;
    if (Status_New() && (anyChange || SearchTyp == stProperty_ShortNew || SearchTyp == stRefNew))
        return true;
    if (Status_Changed() && (anyChange || SearchTyp == stProperty_ShortChanged || SearchTyp == stRefChanged))
        return true;
    if (Status_Deleted() &&
        (anyChange || SearchTyp == stProperty_ShortToDelete || SearchTyp == stRefToDelete))
        return true;
    return false;
}

int TPropertyObject_Short::GetSaveSize() const
{
    // Common size, plus the one start tag, plus the value's size. A short record has no end tag.
    return commonSaveSize() + 1 + valueSaveSize();
}

void TPropertyObject_Short::WriteToStream(TStoreWriter& w) const
{
    w.writeU8(tagShortPropertyStart);
    writeCommon(w);
    writeValue(w);
}

void TPropertyObject_Short::ReadFromStream(TStoreReader& r)
{
    TCustomPropertyObject::ReadFromStream(r);
    const int version = r.version();
    // Only version 3 stores a 32-bit FPropStatus after the common part. It replaces the 0 that the
    // common reader set for versions below 4.
    if (version == 3)
        FPropStatus = r.readI32();
    // Version 14 stored the query result of data definition 1 inline. It is moved into the
    // definition table, and the status is restored so loading does not mark the record changed.
    if (version == 14) {
        const std::int32_t queryResult = r.readI32();
        const std::uint8_t status = FStatusDef;
        SetQueryResultex(1, queryResult);
        FStatusDef = status;
    }
    readValue(r);
}

} // namespace objectstore
