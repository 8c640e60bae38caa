// Property records: the common part of every record, the full record (a named
// property definition) and the short record (a value bound by id to its
// definition), with their change status and stream framing.
#pragma once

#include "core/objectstore/node_pool.h"
#include "core/objectstore/property_kind.h"
#include "core/objectstore/store_types.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace objectstore {

class TIntegerList2D;
class TPropertyList;
class TPropertyList_Short;
class TRowPropertyList_Short;
class TStoreReader;
class TStoreWriter;
class TUniversalObject;

// Start and end bytes of records and record lists in the store's streams.
enum TPropertyStreamTag : std::uint8_t
{
    tagPropertyListStart = 5,
    tagPropertyListEnd = 6,
    tagPropertyStart = 7,
    tagPropertyEnd = 8,
    tagShortListStart = 9,
    tagShortListEnd = 10,
    tagShortPropertyStart = 11,
    tagLegacyPropertySection = 20,
};

class TCustomPropertyObject : public detail::TPooledNode
{
public:
    using TGetValueAsStringEvent = std::function<void(TCustomPropertyObject* Sender, QString& Value)>;

    virtual ~TCustomPropertyObject();
    TCustomPropertyObject(const TCustomPropertyObject&) = delete;
    TCustomPropertyObject& operator=(const TCustomPropertyObject&) = delete;

    TUniversalObject* ParentObject() const { return FParentObject; }
    void SetParentObject(TUniversalObject* value) { FParentObject = value; }
    TCustomPropertyObject* SourceProperty() const { return FSourceProperty; }
    void SetSourceProperty(TCustomPropertyObject* value) { FSourceProperty = value; }

    std::int32_t ID() const { return FID; }
    void SetID(std::int32_t value);
    TPropertyKind PropertyKind() const { return FPropertyKind; }
    TServerInfo PropServerInfo() const { return FPropServerInfo; }
    void SetPropServerInfo(TServerInfo value) { FPropServerInfo = value; }

    // Status byte: bit 0 changed, 1 deleted, 2 empty, 3 new.
    std::uint8_t StatusDef() const { return FStatusDef; }
    void SetStatusDef(std::uint8_t value) { FStatusDef = value; }
    bool Status_Changed() const { return FStatusDef & 1u; }
    void SetStatus_Changed(bool value);
    bool Status_Deleted() const { return FStatusDef & 2u; }
    // True also sets the changed bit.
    void SetStatus_Deleted(bool value);
    bool Empty() const { return FStatusDef & 4u; }
    void SetEmpty(bool value);
    bool Status_New() const { return FStatusDef & 8u; }
    void SetStatus_New(bool value);

    double LastUpdate() const { return FLastUpdate; }
    void SetLastUpdate(double value) { FLastUpdate = value; }
    std::int16_t UpdateNr() const { return FUpdateNr; }
    void SetUpdateNr(std::int16_t value) { FUpdateNr = value; }
    std::int32_t PropStatus() const { return FPropStatus; }
    bool PropStatusBit(int Index) const;
    void SetPropStatusBit(int Index, bool value);

    // One row per data definition: column 0 the definition number, the others
    // its values; nil until a nonzero value is stored.
    TIntegerList2D* InternPSList() const { return FInternPSList.get(); }
    void DeletePropSourceValues(int DataDef);

    TGetValueAsStringEvent OnGetValueAsString;

    virtual int GetSaveSize() const;
    int SaveSize() const { return GetSaveSize(); }
    // Writes the whole record with its start and kind bytes.
    virtual void WriteToStream(TStoreWriter& mStream) const = 0;
    // Reads the record after its start and kind bytes, by the reader's version.
    virtual void ReadFromStream(TStoreReader& mStream);
    // -1, 0, 1; -2 when the values cannot be compared.
    virtual int CompareValue(const TCustomPropertyObject* ValueToCompare) const;
    // Copies only the value, through this record's setters; false for a
    // source whose class this kind does not take.
    virtual bool AssignValue(const TCustomPropertyObject* Source);
    // The value text, after the OnGetValueAsString event has had its say.
    QString GetValueAsString() const;
    // Numbers and dates as a double; Success false (and 0) for other kinds.
    virtual double GetValueAsDouble(bool& Success) const;

    // Clears the changed, deleted and new bits.
    virtual void ResetStatus(bool Reset_Without_TableValues = false, bool ResetMultiListPropValues = false);
    virtual bool HasPropertyChanges(TSearchTyp SearchTyp) const = 0;
    virtual bool HasPropertyServerInfo(const TServerInfos& ServerInfos_) const;
    virtual void SetSourcePropertyNil();

protected:
    TCustomPropertyObject(TPropertyKind kind, TUniversalObject* parent);

    virtual QString ValueText() const { return {}; }

    // Copies the common part (not parent, source, kind or event).
    void assignCommon(const TCustomPropertyObject& Source);
    void writeCommon(TStoreWriter& w) const;
    int commonSaveSize() const;

    std::int32_t dataDefValue(int DataDef, int column) const;
    void setDataDefValue(int DataDef, int column, std::int32_t value, int columns);

    TUniversalObject* FParentObject;
    TCustomPropertyObject* FSourceProperty = nullptr;
    std::int32_t FID = 0;
    TPropertyKind FPropertyKind;
    TServerInfo FPropServerInfo = siNone;
    std::uint8_t FStatusDef;
    double FLastUpdate;
    std::int16_t FUpdateNr = 0;
    std::int32_t FPropStatus = 0;
    std::unique_ptr<TIntegerList2D> FInternPSList;
};

// A named property definition; base of every full kind class.
class TPropertyObject : public TCustomPropertyObject
{
public:
    QString Name() const { return FName; }
    void SetName(const QString& value);
    std::int32_t ExternFormatID() const { return FExternFormatID; }
    void SetExternFormatID(std::int32_t value);
    std::int32_t PropSecurityValue() const { return FPropSecurityValue; }
    void SetPropSecurityValue(std::int32_t value);
    std::int16_t PropSortOrder() const { return FPropSortOrder; }
    // Marks the record changed only when the value differs.
    void SetPropSortOrder(std::int16_t value);
    // Id of the condition property that decides whether this one is shown; 0 for none.
    std::int32_t SourceConditionPropID() const { return FSourceConditionPropID; }
    void SetSourceConditionPropID(std::int32_t value);
    std::int32_t PropertyStatus_AsInteger() const { return FPropertyStatus; }
    void SetPropertyStatus_AsInteger(std::int32_t value) { FPropertyStatus = value; }
    bool PropertyStatus(std::uint8_t Index) const;
    void SetPropertyStatus(std::uint8_t Index, bool value);

    // Values of the data definitions (five columns of the definition table).
    std::int32_t PropSourceIDex(int DataDef) const { return dataDefValue(DataDef, 1); }
    void SetPropSourceIDex(int DataDef, std::int32_t value) { setDataDefValue(DataDef, 1, value, 5); }
    std::uint8_t PropSourceID2ex(int DataDef) const { return std::uint8_t(dataDefValue(DataDef, 2)); }
    void SetPropSourceID2ex(int DataDef, std::uint8_t value) { setDataDefValue(DataDef, 2, value, 5); }
    std::uint8_t PropSourceObjectArtex(int DataDef) const { return std::uint8_t(dataDefValue(DataDef, 3)); }
    void SetPropSourceObjectArtex(int DataDef, std::uint8_t value) { setDataDefValue(DataDef, 3, value, 5); }
    std::int32_t QueryCommandex(int DataDef) const { return dataDefValue(DataDef, 4); }
    void SetQueryCommandex(int DataDef, std::int32_t value) { setDataDefValue(DataDef, 4, value, 5); }

    // Copies the record fields and, in the kind classes, the value. A source
    // of another class is refused with a message (result false).
    virtual bool Assign(const TPropertyObject* Source);

    // False for streams, errors and graphic links.
    bool IsPropertyToView() const;
    // A numeric property with a negative unit definition, or a table with such a column.
    virtual bool HasProperty_NegativeUnitID() const;
    virtual double GetMinValueAsDouble(bool& Success) const;
    virtual double GetMaxValueAsDouble(bool& Success) const;
    // The column definitions of a table record; nil for every other kind.
    virtual TPropertyList* TableColumns() const { return nullptr; }

    // A copy in Destination (or standing alone without one); its parent
    // object is this record's when SetParentObject, else nil.
    TPropertyObject* DuplicateProperty(TPropertyList* Destination, bool SetParentObject) const;
    // Removes the record from its parent object's property list and frees it
    // (only frees it without such a list; a record not in the list stays).
    void Delete();
    // The position in the parent object's property list; -1 without one.
    int GetListIndex() const;

    // A table value answers for its column properties too.
    bool HasPropertyChanges(TSearchTyp SearchTyp) const override;
    void ResetStatus(bool Reset_Without_TableValues = false, bool ResetMultiListPropValues = false) override;
    bool HasPropertyServerInfo(const TServerInfos& ServerInfos_) const override;
    void SetSourcePropertyNil() override;
    int GetSaveSize() const override;
    void WriteToStream(TStoreWriter& mStream) const override;
    void ReadFromStream(TStoreReader& mStream) override;

protected:
    TPropertyObject(std::int32_t ID_, const QString& Name_, TUniversalObject* ParentObject_,
                    TPropertyKind kind);

    void assignRecord(const TPropertyObject& Source);
    // Writes the value part after the framing; the kinds override it.
    virtual void writeValue(TStoreWriter&) const {}
    virtual void readValue(TStoreReader&) {}
    virtual int valueSaveSize() const { return 0; }

private:
    QString FName;
    std::int32_t FExternFormatID = 0;
    std::int32_t FPropSecurityValue = 0;
    std::int16_t FPropSortOrder = 0;
    std::int32_t FSourceConditionPropID = 0;
    std::int32_t FPropertyStatus = 0;
};

// A value bound to its definition; base of every short kind class.
class TPropertyObject_Short : public TCustomPropertyObject
{
public:
    std::int32_t QueryResultex(int DataDef) const { return dataDefValue(DataDef, 1); }
    void SetQueryResultex(int DataDef, std::int32_t value) { setDataDefValue(DataDef, 1, value, 2); }

    // Takes the definition's current value; nothing without a definition.
    virtual void SetStandardValue() {}
    // Copies the value and the record fields; a source of another class is
    // refused with a message (result false).
    virtual bool Assign(const TPropertyObject_Short* Source);

    TPropertyObject_Short* DuplicateProperty(TPropertyList_Short* Destination, bool SetParentObject) const;
    // As for full records, with the parent object's short-property list.
    void Delete();
    int GetListIndex() const;

    // The rows of a short table value; none for every other kind.
    virtual int TableRowCount() const { return 0; }
    virtual TRowPropertyList_Short* TableRow(int) const { return nullptr; }

    // A table value answers for its rows too.
    bool HasPropertyChanges(TSearchTyp SearchTyp) const override;
    void ResetStatus(bool Reset_Without_TableValues = false, bool ResetMultiListPropValues = false) override;
    bool HasPropertyServerInfo(const TServerInfos& ServerInfos_) const override;
    void SetSourcePropertyNil() override;
    int GetSaveSize() const override;
    void WriteToStream(TStoreWriter& mStream) const override;
    void ReadFromStream(TStoreReader& mStream) override;

protected:
    TPropertyObject_Short(TCustomPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                          TPropertyKind PK_);

    void assignRecord(const TPropertyObject_Short& Source);
    virtual void writeValue(TStoreWriter&) const {}
    virtual void readValue(TStoreReader&) {}
    virtual int valueSaveSize() const { return 0; }
};

// Reports a record that cannot take a value or definition of another kind;
// always false.
bool RefuseForeignProperty(const TCustomPropertyObject* receiver, const TCustomPropertyObject* other);

} // namespace objectstore
