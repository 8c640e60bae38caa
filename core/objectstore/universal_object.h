// One node of the store's object trees: name, two-part identity, type, parent
// identity, server bookkeeping, status bits and the optional owned child list,
// property lists and reference list; with navigation and typed short values.
#pragma once

#include "core/objectstore/node_pool.h"
#include "core/objectstore/property_kind.h"
#include "core/objectstore/store_types.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace objectstore {

class TCustomPropertyObject;
class TIntegerList;
class TPicture;
class TPr_Error;
class TPr_GraphicLink;
class TPr_Image_Short;
class TPropertyList;
class TPropertyList_Short;
class TPropertyObject;
class TPropertyObject_Short;
class TPr_Boolean_Short;
class TPr_Double_Short;
class TPr_LongInt_Short;
class TPr_Single_Short;
class TPr_Text_Short;
class TStoreReader;
class TStoreWriter;
class TUniversalList;

class TUniversalObject : public detail::TPooledNode
{
public:
    // True when ListItem matches ValueItem.
    using TUOCompareProc =
        std::function<bool(const TUniversalObject* ListItem, const TUniversalObject* ValueItem)>;

    TUniversalObject(std::int32_t ID_, std::uint8_t ID2_, std::int32_t TypID_, std::int32_t ParentID_,
                     std::uint8_t ParentID2_, const QString& Name_, TUniversalList* ParentList_);
    // Frees the owned lists (and so every descendant); does not leave the
    // parent list (Delete does).
    virtual ~TUniversalObject();
    TUniversalObject(const TUniversalObject&) = delete;
    TUniversalObject& operator=(const TUniversalObject&) = delete;

    // ---- fields; the setters of identity, name and security mark the object changed
    QString Name() const { return FName; }
    void SetName(const QString& value);
    std::int32_t ID() const { return FID; }
    void SetID(std::int32_t value);
    std::uint8_t ID2() const { return FID2; }
    void SetID2(std::uint8_t value);
    std::int32_t ParentID() const { return FParentID; }
    void SetParentID(std::int32_t value);
    std::uint8_t ParentID2() const { return FParentID2; }
    void SetParentID2(std::uint8_t value);
    std::int32_t TypID() const { return FTypID; }
    void SetTypID(std::int32_t value);
    std::int32_t ZuordnungNr() const { return FZuordnungNr; }
    void SetZuordnungNr(std::int32_t value);
    std::int32_t SecurityValue() const { return FSecurityValue; }
    void SetSecurityValue(std::int32_t value);
    std::int32_t SortOrder() const { return FSortOrder; }
    // Marks the object changed only when the value differs.
    void SetSortOrder(std::int32_t value);
    TUniversalList* ParentList() const { return FParentList; }

    TServerInfo ServerInfo() const { return FServerInfo; }
    void SetServerInfo(TServerInfo value) { FServerInfo = value; }
    std::uint16_t ImageIndex() const { return FImageIndex; }
    void SetImageIndex(std::uint16_t value) { FImageIndex = value; }
    // Also the object-kind number of the pattern searches.
    std::uint16_t SelectedIndex() const { return FSelectedIndex; }
    void SetSelectedIndex(std::uint16_t value) { FSelectedIndex = value; }
    double LastUpdate() const { return FLastUpdate; }
    void SetLastUpdate(double value) { FLastUpdate = value; }
    std::int16_t UpdateNr() const { return FUpdateNr; }
    void SetUpdateNr(std::int16_t value) { FUpdateNr = value; }
    // The caller's tag; never owned.
    void* Data() const { return FData; }
    void SetData(void* value) { FData = value; }
    std::int32_t ObjectStatus_AsInteger() const { return FObjectStatus; }
    void SetObjectStatus_AsInteger(std::int32_t value) { FObjectStatus = value; }
    bool GetObjectStatusBit(int Index) const;
    void SetObjectStatusBit(int Index, bool NewValue);

    // ---- status bits
    std::int32_t StatusDef() const { return FStatusDef; }
    void SetStatusDef(std::int32_t value) { FStatusDef = value; }
    bool ChildsExists() const { return statusBit(0); }
    void SetChildsExists(bool value) { setStatusBit(0, value); }
    bool Properties_Loaded() const { return statusBit(1); }
    void SetProperties_Loaded(bool value) { setStatusBit(1, value); }
    bool ChildList_Loaded() const { return statusBit(2); }
    void SetChildList_Loaded(bool value) { setStatusBit(2, value); }
    bool Status_Changed() const { return statusBit(3); }
    void SetStatus_Changed(bool value) { setStatusBit(3, value); }
    bool Status_Deleted() const { return statusBit(4); }
    // True also sets Status_Changed.
    void SetStatus_Deleted(bool value);
    bool Status_Moved() const { return statusBit(5); }
    void SetStatus_Moved(bool value) { setStatusBit(5, value); }
    bool Status_Archiv() const { return statusBit(6); }
    void SetStatus_Archiv(bool value) { setStatusBit(6, value); }
    bool Status_X() const { return statusBit(7); }
    void SetStatus_X(bool value) { setStatusBit(7, value); }
    bool ParentObjStatusDeleted() const { return statusBit(8); }
    void SetParentObjStatusDeleted(bool value) { setStatusBit(8, value); }
    bool Status_NameChanged() const { return statusBit(9); }
    void SetStatus_NameChanged(bool value) { setStatusBit(9, value); }
    // Private bits 0 to 15 are status bits 15 to 30.
    bool GetPrivateStatusBit(int Index) const;
    void SetPrivateStatusBit(int Index, bool NewValue);

    // ---- owned collections
    TUniversalList* ChildList() const { return FChildList; }
    TPropertyList* Props() const { return FProps; }
    TPropertyList_Short* ShortProps() const { return FShortProps; }
    TPropertyList_Short* Refs() const { return FRefs; }
    // Takes over the given reference list and frees the one it replaces.
    void SetRefs(TPropertyList_Short* value);
    TUniversalList* PrepareChildList();
    TPropertyList* PreparePropertyList();
    TPropertyList_Short* PreparePropertyListShort();
    // Creates the reference list as a copy of the template when there is none
    // and the template is not empty; the reference list or nil.
    TPropertyList_Short* PrepareRefList(const TPropertyList_Short* RefVorlage_);
    void FreeAndNilChildList();
    void FreeAndNilRefList();
    void FreeAndNilPropertyList();
    void FreeAndNilShortPropertyList();
    bool HasObjectProps() const;
    bool HasObjectShortProps() const;
    bool HasObjectRefs() const;
    // akAll: any child; another kind: a child whose security value grants it.
    bool HasObjectChilds(TAccessKind MinAccessKind) const;

    void ResetStatus(bool WithProps);
    // A nil source deletes and frees this object. MaxChildLevel 0 copies all
    // levels of children, 1 none below the copied child list, n n - 1 below it.
    void Assign(const TUniversalObject* Source, bool AssignProps, bool AssignChildList, int MaxChildLevel);
    // A copy owned by the caller, not added to any list.
    TUniversalObject* DuplicateObject(bool SetParentList, bool WithProps_And_ShortProps,
                                      bool WithChildLists) const;
    // Removes the object from its parent list and frees it.
    void Delete();

    // The object itself or one of its descendants of TreeStartObject.
    bool IsObjectOneChild(const TUniversalObject* TreeStartObject) const;
    int GetListIndex() const;
    TUniversalObject* GetFirstChild() const;
    TUniversalObject* GetLastChild() const;
    TUniversalObject* GetFirstSibling() const;
    TUniversalObject* GetLastSibling() const;
    TUniversalObject* GetNextSibling() const;
    TUniversalObject* GetPrevSibling() const;
    // The next sibling, else the next sibling of the nearest ancestor with one.
    TUniversalObject* GetNextSiblingEx() const;
    // Pre-order successor and predecessor in the whole tree.
    TUniversalObject* GetNext() const;
    TUniversalObject* GetPrev() const;
    TUniversalObject* GetNext(TSearchTyp SearchTyp) const;
    TUniversalObject* GetPrev(TSearchTyp SearchTyp) const;
    TUniversalObject* GetNextSibling(TSearchTyp SearchTyp) const;
    TUniversalObject* GetPrevSibling(TSearchTyp SearchTyp) const;
    TUniversalObject* GetNext(const TUOCompareProc& CompareProc, const TUniversalObject* ValueItem) const;
    TUniversalObject* GetPrev(const TUOCompareProc& CompareProc, const TUniversalObject* ValueItem) const;
    TUniversalObject* GetNextSibling(const TUOCompareProc& CompareProc,
                                     const TUniversalObject* ValueItem) const;
    TUniversalObject* GetPrevSibling(const TUOCompareProc& CompareProc,
                                     const TUniversalObject* ValueItem) const;

    // Change test by search type; with TestOwnChildList also the child list
    // (and with TestAllChildLists every list below it).
    bool HasObjectChanges(TSearchTyp SearchTyp, bool TestOwnChildList, bool TestAllChildLists) const;

    // The object's server result is in the set, or one of its property,
    // short-property or reference lists reports one; with TestOwnChildList
    // also its child list (and with TestAllChildLists every list below it).
    bool HasObjectServerInfo(const TServerInfos& ServerInfos_, bool TestOwnChildList,
                             bool TestAllChildLists) const;
    // Takes the source's data only when it is newer (by update number and time
    // stamp, or by time stamp alone), and with UseLastUpdateTimeProperties
    // property by property; see the implementation for the rules.
    void Assign_OnlyNewerData(const TUniversalObject* Source, bool AssignProps,
                              bool UseLastUpdateTimeProperties, bool UseLastUpdateTimeTables,
                              bool ResetStatusAssignedData, bool AssignData, bool AssignImageIndex,
                              bool& ListObjectChanged, bool TestOnlyLastUpdate, bool& OnlySecurityChanged);

    TPropertyObject* SearchPropertyByName(const QString& PropertyName_) const;
    TPropertyObject* SearchPropertyByID(std::int32_t PropID_) const;
    TPropertyObject_Short* SearchShortPropertyByID(std::int32_t PropID_) const;
    // The value text of the named property; empty without properties.
    QString GetStringValueByPropertyName(const QString& PropertyName_) const;

    // A graphic link to that construction of that drawing (or with exactly
    // those construction ids): the property list's first, else the
    // short-property list's; nil when none.
    TCustomPropertyObject* SearchConstruction(std::int32_t ConstructionID_, std::int32_t ZeichnungsID_) const;
    TCustomPropertyObject* SearchConstructionByList(const TIntegerList* ConstructionList_,
                                                    std::int32_t ZeichnungsID_) const;
    // The first graphic link of the property list.
    TPr_GraphicLink* SearchFirstCADConstruction() const;
    // The error record of that place; when there is none, the first error
    // record if OnFailGiveFirstError, else nil. Nil without properties.
    TPr_Error* GetError(std::uint8_t FehlerObjektOrt_, std::int32_t FehlerObjektIndex_,
                        bool OnFailGiveFirstError) const;
    // This object or its nearest ancestor with a graphic link among its short
    // values; nil when none.
    TUniversalObject* GetPrevObject_WithGraphicLink();

    // ---- typed short values: the value first, then the property id
    TPropertyObject_Short* FindShortProperty(std::int32_t PropID) const;
    // The short property of that id, created when missing; nil when the id
    // holds a property of another kind.
    TPropertyObject_Short* GetOrCreateShortProperty(TPropertyKind PropertyKind, std::int32_t PropID);
    TPr_Text_Short* SetShortValue_Text(const QString& Value, std::int32_t PropID);
    TPr_LongInt_Short* SetShortValue_LongInt(std::int32_t Value, std::int32_t PropID);
    TPr_Single_Short* SetShortValue_Single(float Value, std::int32_t PropID);
    TPr_Double_Short* SetShortValue_Double(double Value, std::int32_t PropID);
    TPr_Boolean_Short* SetShortValue_Boolean(bool Value, std::int32_t PropID);
    // The property keeps a copy of the picture (an empty picture for nil).
    TPr_Image_Short* SetShortValue_Image(const TPicture* Value, std::int32_t PropID);
    TPr_Text_Short* GetShortValue_Text(std::int32_t PropID, QString& Value) const;
    TPr_LongInt_Short* GetShortValue_LongInt(std::int32_t PropID, std::int32_t& Value) const;
    TPr_Single_Short* GetShortValue_Single(std::int32_t PropID, float& Value) const;
    TPr_Double_Short* GetShortValue_Double(std::int32_t PropID, double& Value) const;
    TPr_Boolean_Short* GetShortValue_Boolean(std::int32_t PropID, bool& Value) const;

    // ---- stream (object record, tag 3 ... 4)
    // Size estimate of the object's record and everything below it.
    int GetSaveSize() const;
    int SaveSize() const { return GetSaveSize(); }
    void WriteToStream(TStoreWriter& mStream) const;
    // Reads the record after its start tag; false when it failed (reported).
    bool ReadFromStream(TStoreReader& mStream);

private:
    friend class TUniversalList;
    friend class TUniversalSaveObject;

    bool statusBit(int bit) const;
    void setStatusBit(int bit, bool value);
    void markChanged() { setStatusBit(3, true); }
    // The lists above learn that an identity in their tree changed.
    void identityChanged();
    TUniversalObject* stepSibling(int direction) const;

    QString FName;
    std::int32_t FID;
    std::uint8_t FID2;
    std::int32_t FParentID;
    std::uint8_t FParentID2;
    std::int32_t FTypID;
    std::int32_t FZuordnungNr = 0;
    TUniversalList* FParentList;
    std::int32_t FStatusDef = 0;
    TServerInfo FServerInfo = siNone;
    std::uint16_t FImageIndex = 0;
    std::uint16_t FSelectedIndex = 0;
    double FLastUpdate;
    std::int16_t FUpdateNr = 0;
    void* FData = nullptr;
    TUniversalList* FChildList = nullptr;
    TPropertyList* FProps = nullptr;
    TPropertyList_Short* FShortProps = nullptr;
    TPropertyList_Short* FRefs = nullptr;
    std::int32_t FSecurityValue = 0;
    std::int32_t FSortOrder = 0;
    std::int32_t FObjectStatus = 0;
    // Cached index in the parent list; a hint, repaired on use.
    mutable int FInternListIndex = 0;
};

} // namespace objectstore
