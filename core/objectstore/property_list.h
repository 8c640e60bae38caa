// The list of full property records of an object or a type: creation by kind,
// search by id and name, free ids and names, sorts, conditions, the
// find-and-replace family of the scalar kinds and its stream section (5 ... 6).
#pragma once

#include "core/objectstore/node_pool.h"
#include "core/objectstore/owned_array.h"
#include "core/objectstore/property_kind.h"
#include "core/objectstore/store_types.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace objectstore {

class TIntegerList;
class TPr_Choose;
class TPr_Error;
class TPr_GraphicLink;
class TPr_Table;
class TPropertyList_Short;
class TPropertyObject;
class TStoreReader;
class TStoreWriter;
class TUniversalList;
class TUniversalObject;

class TPropertyList : public detail::TPooledNode
{
public:
    // True when Item1 must come after Item2.
    using TPropCustomSortProc =
        std::function<bool(const TPropertyObject* Item1, const TPropertyObject* Item2)>;

    explicit TPropertyList(TUniversalObject* ParentObject_);
    ~TPropertyList();
    TPropertyList(const TPropertyList&) = delete;
    TPropertyList& operator=(const TPropertyList&) = delete;

    int Count() const { return FItems.count(); }
    int Capacity() const { return FItems.capacity(); }
    TUniversalObject* ParentObject() const { return FParentObject; }
    void SetParentObject(TUniversalObject* value) { FParentObject = value; }

    // Out of range: the index message and nil.
    TPropertyObject* Get(int Index) const;
    // Puts the record in that place without freeing the old one.
    void Put(int Index, TPropertyObject* Item);
    TPropertyObject* operator[](int Index) const { return Get(Index); }

    void Clear();
    // Forgets the records without freeing them.
    void ClearListOnly();
    // A new record of that kind, appended; nil (nothing appended) when the
    // kind has no class or cannot be created.
    TPropertyObject* NewItem(std::int32_t ID_, const QString& Name_, int PropertyKind_);
    // Takes the record itself; the list owns it from then on.
    TPropertyObject* Add(TPropertyObject* Item_);
    TPropertyObject* CopyItem(const TPropertyObject* ItemToCopy);
    TPropertyObject* AddOrUpdate(const TPropertyObject* Item);
    void UpdateWithOtherList(const TPropertyList* ListWithNews);
    void Assign(const TPropertyList* Source);
    static void Assign(TPropertyObject* Destination, const TPropertyObject* Source);

    bool Delete(int Index, bool DoFree);
    int Remove_ByProperty(TPropertyObject* Item, bool DoFree);
    int Remove_ByName(const QString& Name_);
    int Remove_ByID(std::int32_t ID_);
    void Move(int CurIndex, int NewIndex);

    int IndexOfProperty(const TPropertyObject* Item) const;
    int IndexOfName(const QString& Name_) const;
    int CountOfNames(const QString& Name_) const;
    int IndexOfID(std::int32_t ID_) const;
    TPropertyObject* SearchProperty(std::int32_t ID_) const;
    TPropertyObject* SearchPropertyByName(const QString& PropName) const;
    // The first choice record of that choice object; nil when none.
    TPr_Choose* SearchPropertyByChooseID(std::int32_t ChooseID_) const;
    // The last table record whose columns hold a choice column of that choice
    // object, with that column in ColProp; nil and nil when none.
    TPr_Table* SearchPropertyTableByChooseID(std::int32_t ChooseID_, TPr_Choose*& ColProp) const;

    // The first id not in the list, counting down from min(StartID, -1).
    std::int32_t FindNextFreeID(std::int32_t StartID) const;
    // CurName, or CurName followed by the first free number (names compared ignoring case).
    QString FindName_AlsEindeutig(const QString& CurName) const;

    QString GetStringValueByPropertyName(const QString& Name_) const;
    std::int32_t GetIntegerValueByPropertyName(const QString& Name_) const;
    double GetDoubleValueByPropertyName(const QString& Name_) const;
    std::int16_t MaxPropSortOrder() const;
    double MaxItemDate() const;
    int CountOfPropViewObjects() const;

    void SortOrderSort();
    void AlphaSort_ByPropertyNames(bool A_to_Z);
    void CustomSort(const TPropCustomSortProc& PropCustomSortProc);
    // Puts every condition before the properties that depend on it.
    void ConditionSort();
    bool IsPropertyToView_ByCondition(int PropIndex, bool IsTypProperty) const;

    // Find and replace after ids were re-numbered; true when anything changed.
    bool FindAndReplace_UnitDefID(std::int32_t OldUnitDefID_, std::int32_t NewUnitDefID_,
                                  bool SetStatus_Changed, bool EditOnlyNotServerSavedProps);
    bool FindAndReplace_PropSourceID(std::int32_t OldID, std::uint8_t OldID2, std::int32_t NewID,
                                     std::uint8_t NewID2, bool SetStatus_Changed, int DataDef);
    bool FindAndReplace_DocumentID(std::uint8_t LinkTyp_, std::int32_t OldDocumentID_,
                                   std::int32_t NewDocumentID_, std::int32_t OldDocumentID2_,
                                   std::int32_t NewDocumentID2_, bool SetStatus_Changed,
                                   bool EditOnlyNotServerSavedProps);
    bool FindAndReplace_LinkName(std::uint8_t _LinkTyp, std::int32_t _DocumentID, std::int32_t _DocumentID2,
                                 const QString& _NewLinkCaption, bool ReplaceNameOnlyInNotServerSavedProps,
                                 bool SetStatus_Changed);
    bool FindAndReplace_SourceConditionID(std::int32_t OldValue, std::int32_t NewValue,
                                          bool DoSetStatus_Changed);

    // Copies of the records with changes of that type; each copy's source is
    // its original.
    void GetListWithChanges(TPropertyList* Destination, TSearchTyp SearchTyp) const;
    void SetAllProps_Status_Changed();
    bool HasListChanges(TSearchTyp SearchTyp) const;
    bool HasListServerInfo(const TServerInfos& ServerInfos_) const;

    // Find and replace in choice records (and the choice columns of tables)
    // and graphic links; true when anything changed.
    bool FindAndReplace_ChooseID(std::int32_t OldChooseObjectID_, std::int32_t NewChooseObjectID_,
                                 bool SetStatus_Changed);
    bool FindAndReplace_ChooseRowIDValues(std::int32_t ChooseID_, std::int32_t TableID_,
                                          std::int32_t OldRowID_, std::int32_t NewRowID_,
                                          bool SetStatus_Changed, bool EditOnlyNotServerSavedProps);
    bool FindAndReplace_GraphicLink_ID(std::uint8_t _GraphicTyp, std::int32_t _OldID, std::int32_t _NewID,
                                       bool SetStatus_Changed, bool EditOnlyNotServerSavedProps);
    // Every occurrence of the old construction id in graphic links of that drawing.
    bool FindAndReplace_ConstructionIDs(std::int32_t ZeichnungsID_, std::int32_t _OldConstrID,
                                        std::int32_t _NewConstrID, bool SetStatus_Changed,
                                        bool EditOnlyNotServerSavedProps);

    // ---- error records (each with the id 999 and the name "Fehler")
    TPr_Error* NewError(std::int32_t FehlerNummer_, std::uint8_t Schweregrad_, const QString& Sender_,
                        std::uint8_t FehlerObjektOrt_, std::int32_t FehlerObjektIndex_,
                        const QString& FehlermeldungEinfach_, const QString& FehlermeldungErweitert_);
    // The first error record of that place and index; nil when none.
    TPr_Error* GetError(std::uint8_t FehlerObjektOrt_, std::int32_t FehlerObjektIndex_) const;
    TPr_Error* GetFirstError() const;
    int CountOfAllErrorProps() const;
    // Deletes and frees every error record; how many there were.
    int Delete_AllErrors();
    // Moves the error records, last first, into ErrorList, which owns them
    // from then on; nothing for a nil list.
    void Move_AllErrors_ToErrorList(TPropertyList* ErrorList);

    // ---- CAD construction links (graphic-link records)
    int CountOfAllCADConstructions() const;
    // A new graphic link with the next free id below -1 to that construction of that drawing.
    TPr_GraphicLink* NewCADConstruction(std::int32_t ConstructionID_, std::int32_t ZeichnungsID_);
    TPr_GraphicLink* FindFirstCADConstruction() const;
    // The first graphic link whose id has no value in the object's short
    // values; nil for a nil list.
    TPr_GraphicLink*
    FindFirstUnAssignedCADConstruction(const TPropertyList_Short* ObjectPropertyList_Short) const;
    // The first graphic link of that drawing whose construction ids hold the id.
    TPr_GraphicLink* SearchConstruction(std::int32_t ConstructionID_, std::int32_t ZeichnungsID_) const;
    // The first graphic link of that drawing whose construction ids equal the
    // list, number by number.
    TPr_GraphicLink* SearchConstructionByList(const TIntegerList* ConstructionIDList_,
                                              std::int32_t ZeichnungsID_) const;

    // Replaces every picture record by a stream record holding the picture
    // value (or back), with the same id, name and place; true when any was
    // converted. A record that cannot be converted stays as it is.
    bool ConvertPropertyKind_ImagesToStreams();
    bool ConvertPropertyKind_StreamsToImages();
    // The pattern search in the names of the records (or, with
    // SearchInTableCols, of the columns of the table records); each hit adds
    // a copy of the parent object holding the record to ResultList.
    bool SearchPropNameEx(const TUniversalObject* SearchObject, TUniversalList* ResultList, int& ResultCount,
                          std::uint16_t ObjectArtAsSelectedIndex, const TPropertyObject* TableProp,
                          bool SearchInTableCols) const;

    // Reports the list to the callback: start, each record (start and end), end.
    void EnumItems(const TUniEnumProc& UniEnumProc, QString& UniTxt);

    bool ReserveCapacity(int NewItemCount_ToReserve);
    void ResetCapacity();

    int GetSaveSize() const;
    // The section: 5, count, records, 6.
    void WriteToStream(TStoreWriter& mStream) const;
    // Reads a section whose start byte the caller has read; false (and the
    // list empty) when it fails.
    bool ReadFromStream(TStoreReader& mStream);

private:
    bool conditionShows(const TPropertyObject* start, std::int32_t conditionID) const;

    detail::TOwnedArray<TPropertyObject> FItems;
    TUniversalObject* FParentObject;
};

} // namespace objectstore
