// The list of short property values of an object (also its reference list),
// and one row of a short table value; their stream sections (9 ... 10).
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
class TPr_GraphicLink_Short;
class TPropertyList;
class TPropertyObject;
class TPropertyObject_Short;
class TStoreReader;
class TStoreWriter;
class TUniversalList;
class TUniversalObject;

class TPropertyList_Short : public detail::TPooledNode
{
public:
    // True when Item1 must come after Item2.
    using TShortPropCustomSortProcEx = std::function<bool(const TPropertyObject_Short* Item1,
                                                          const TPropertyObject_Short* Item2, int Param)>;

    explicit TPropertyList_Short(TUniversalObject* ParentObject_);
    virtual ~TPropertyList_Short();
    TPropertyList_Short(const TPropertyList_Short&) = delete;
    TPropertyList_Short& operator=(const TPropertyList_Short&) = delete;

    int Count() const { return FItems.count(); }
    int Capacity() const { return FItems.capacity(); }
    TUniversalObject* ParentObject() const { return FParentObject; }
    void SetParentObject(TUniversalObject* value) { FParentObject = value; }
    // The definitions the values belong to; kept for the list's users, not owned.
    TPropertyList* SourcePropertyList() const { return FSourcePropertyList; }
    void SetSourcePropertyList(TPropertyList* value) { FSourcePropertyList = value; }

    TPropertyObject_Short* Get(int Index) const;
    void Put(int Index, TPropertyObject_Short* Item);
    TPropertyObject_Short* operator[](int Index) const { return Get(Index); }

    void Clear();
    void ClearListOnly();
    // A new value of that kind bound to the definition; nil when the kind has
    // no short class or cannot be created.
    TPropertyObject_Short* NewItem(TPropertyObject* SourceProperty_, int PK_);
    // Takes the record itself; the list owns it from then on.
    TPropertyObject_Short* Add(TPropertyObject_Short* Item_);
    bool Insert(TPropertyObject_Short* Item_, int Index);
    TPropertyObject_Short* CopyItem(const TPropertyObject_Short* ItemToCopy);
    virtual void Assign(const TPropertyList_Short* Source, bool DoResetStatus);
    static void Assign(TPropertyObject_Short* Destination, const TPropertyObject_Short* Source,
                       bool DoResetStatus);

    bool Delete(int Index, bool DoFree);
    int Remove_ByProperty(TPropertyObject_Short* Item, bool DoFree);
    int Remove_ByID(std::int32_t ID_);
    void Move(int CurIndex, int NewIndex);
    bool Exchange(int Index1, int Index2);

    int IndexOfProperty(const TPropertyObject_Short* Item) const;
    int IndexOfID(std::int32_t ID_) const;
    TPropertyObject_Short* SearchProperty(std::int32_t ID_) const;
    double MaxItemDate() const;

    void CustomSort(const TShortPropCustomSortProcEx& ShortPropCustomSortProcEx, int Param);
    // Both non-empty, equally long, and value by value of the same kind and equal.
    bool CompareListValues(const TPropertyList_Short* Source) const;
    // Values equal to SearchedValue's (texts, integers, reals, dates, times, Booleans).
    int CountOfExistingValues(const TPropertyObject_Short* SearchedValue) const;
    bool CalcMaxValue(std::int32_t PropertyID, double& ValueToCalc) const;
    bool CalcMinValue(std::int32_t PropertyID, double& ValueToCalc) const;
    void SetNumberValueTest_BySourceProperty(bool NewValue);

    virtual void ResetStatus();
    virtual bool HasListChanges(TSearchTyp SearchTyp) const;
    virtual bool HasListServerInfo(const TServerInfos& ServerInfos_) const;
    void GetListWithChanges(TPropertyList_Short* Destination, TSearchTyp SearchTyp) const;

    bool IsShortPropertyToView_ByCondition(std::int32_t PropID,
                                           const TPropertyList* SourcePropertyList) const;
    // Binds the values to the definitions of their type; values that fit no
    // definition are offered for deletion (with value messages on).
    void ReferenzUpdate(TPropertyList* ObjectTyp_PropertyList);
    void EnumItems(const TUniEnumProc& UniEnumProc, QString& UniTxt);

    bool FindAndReplace_LinkDocumentID(std::uint8_t LinkTyp_, std::int32_t OldDocumentID_,
                                       std::int32_t NewDocumentID_, std::int32_t OldDocumentID2_,
                                       std::int32_t NewDocumentID2_, bool SetStatus_Changed,
                                       bool EditOnlyNotServerSavedProps);
    bool FindAndReplace_LinkName(std::uint8_t _LinkTyp, std::int32_t _DocumentID, std::int32_t _DocumentID2,
                                 const QString& _NewLinkCaption, bool ReplaceNameOnlyInNotServerSavedProps,
                                 bool SetStatus_Changed);
    bool FindAndReplacePropertyID(std::int32_t OldID, std::int32_t NewID, bool SetStatus_Changed);
    // Find and replace in choice values (tables included) and graphic links.
    // A choice value without definition is first bound to the definitions of
    // its object's type in TypList.
    bool FindAndReplace_ChooseRowIDValues(std::int32_t ChooseID_, std::int32_t TableID_,
                                          std::int32_t OldRowID_, std::int32_t NewRowID_,
                                          bool SetStatus_Changed, TUniversalList* TypList,
                                          bool EditOnlyNotServerSavedProps);
    bool FindAndReplace_GraphicLink_ID(std::uint8_t _GraphicTyp, std::int32_t _OldID, std::int32_t _NewID,
                                       bool SetStatus_Changed, bool EditOnlyNotServerSavedProps);
    bool FindAndReplace_GraphicLinkPropertyPageID(std::int32_t OldPageID, std::int32_t NewPageID,
                                                  bool SetStatus_Changed);
    // Every occurrence of the old construction id in graphic links of that drawing.
    bool FindAndReplace_ConstructionIDs(std::int32_t ZeichnungsID_, std::int32_t _OldConstrID,
                                        std::int32_t _NewConstrID, bool SetStatus_Changed,
                                        bool EditOnlyNotServerSavedProps);

    // ---- CAD construction links (graphic-link values)
    // Graphic links of that graphic type; all of them for 0.
    int CADConstructionCount(std::uint8_t GraphicTyp_) const;
    TPr_GraphicLink_Short* SearchConstruction(std::int32_t ConstructionID_, std::int32_t ZeichnungsID_) const;
    TPr_GraphicLink_Short* SearchConstructionByList(const TIntegerList* ConstructionIDList_,
                                                    std::int32_t ZeichnungsID_) const;
    // The first graphic link of that drawing.
    TPr_GraphicLink_Short* GetFirstGraphicLink(std::int32_t ZeichnungsID_) const;
    // Fills Destination (emptied first) with this list's graphic links
    // themselves, by ascending priority, links of equal priority in list
    // order; Destination does not own them. Their number, -1 for a nil
    // Destination or a failure.
    int GetSortedCADConstructionList(std::vector<TPr_GraphicLink_Short*>* Destination) const;

    bool ReserveCapacity(int NewItemCount_ToReserve);
    void ResetCapacity();

    virtual int GetSaveSize() const;
    // The section: 9, count, values, 10.
    virtual void WriteToStream(TStoreWriter& mStream) const;
    // Reads a section whose start byte the caller has read; false (and the
    // list empty) when it fails.
    virtual bool ReadFromStream(TStoreReader& mStream);

protected:
    bool conditionShows(const TPropertyList& definitions, const TPropertyObject* start,
                        std::int32_t conditionID) const;

    detail::TOwnedArray<TPropertyObject_Short> FItems;
    TUniversalObject* FParentObject;
    TPropertyList* FSourcePropertyList = nullptr;
};

// One row of a short table value: its cells are the list's values.
class TRowPropertyList_Short : public TPropertyList_Short
{
public:
    TRowPropertyList_Short(TUniversalObject* ParentObject_, TPropertyObject_Short* OwnerTable_Short_);

    std::int32_t RowID() const { return FRowID; }
    void SetRowID(std::int32_t value);
    // -1: the row has no height of its own.
    std::int32_t RowHeight() const { return FRowHeight; }
    void SetRowHeight(std::int32_t value);
    TPropertyObject_Short* OwnerTableShort() const { return FOwnerTableShort; }
    void SetOwnerTableShort(TPropertyObject_Short* value) { FOwnerTableShort = value; }
    std::int16_t PropSortOrder() const { return FPropSortOrder; }
    // A new order marks the owner table changed; the row is marked changed in any case.
    void SetPropSortOrder(std::int16_t value);
    TServerInfo PropServerInfo() const { return FPropServerInfo; }
    void SetPropServerInfo(TServerInfo value) { FPropServerInfo = value; }
    std::uint8_t StatusDef() const { return FStatusDef; }
    void SetStatusDef(std::uint8_t value) { FStatusDef = value; }
    bool Status_Changed() const { return FStatusDef & 1u; }
    void SetStatus_Changed(bool value);
    bool Status_Deleted() const { return FStatusDef & 2u; }
    void SetStatus_Deleted(bool value);
    bool Status_New() const { return FStatusDef & 8u; }
    void SetStatus_New(bool value);
    double LastUpdate() const { return FLastUpdate; }
    void SetLastUpdate(double value) { FLastUpdate = value; }
    std::int16_t UpdateNr() const { return FUpdateNr; }
    void SetUpdateNr(std::int16_t value) { FUpdateNr = value; }

    // The row's place in its owner table; -1 without owner.
    int GetListIndex() const;

    bool HasRowChanges(TSearchTyp SearchTyp) const;
    bool HasRowServerInfo(const TServerInfos& ServerInfos_) const;

    // Copies the row's own fields (the creation defaults from a source that is
    // no row), then the cells; the row's own status is not reset.
    void Assign(const TPropertyList_Short* Source, bool DoResetStatus) override;
    void ResetStatus() override;
    bool HasListChanges(TSearchTyp SearchTyp) const override;
    bool HasListServerInfo(const TServerInfos& ServerInfos_) const override;
    int GetSaveSize() const override;
    void WriteToStream(TStoreWriter& mStream) const override;
    // Reads the row after the start byte (9) of its cell list.
    bool ReadFromStream(TStoreReader& mStream) override;

private:
    void setRowDefaults();

    std::int32_t FRowID = 0;
    std::int32_t FRowHeight = -1;
    TPropertyObject_Short* FOwnerTableShort;
    std::int16_t FPropSortOrder = 0;
    TServerInfo FPropServerInfo = siNone;
    std::uint8_t FStatusDef = 0;
    double FLastUpdate = 0;
    std::int16_t FUpdateNr = 0;
};

} // namespace objectstore
