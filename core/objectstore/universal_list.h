// An ordered list that owns its universal objects; a child list belongs to the
// object that owns it. Tree operations, identities, searches, unique names,
// sorts, and the binary image of the whole tree (files, streams, byte arrays).
#pragma once

#include "core/objectstore/node_pool.h"
#include "core/objectstore/owned_array.h"
#include "core/objectstore/store_types.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QBuffer;

namespace objectstore {

class TIntegerList;
class TPropertyList_Short;
class TPropertyObject;
class TPropertyObject_Short;
class TStoreReader;
class TStoreWriter;
class TUniversalObject;
class TUniversalSaveList;

// Status codes of the image readers; 0 is success.
enum TUniListStreamStatus : int
{
    ulsOk = 0,
    ulsBusy = -1,              // the list is loading or saving, or the file is missing
    ulsNewerVersion = -2,      // a stream version above 17
    ulsOlderVersion = -3,      // a stream version below 2
    ulsNoListStart = -4,       // the body does not start with a list
    ulsReadError = -5,         // the list section could not be read
    ulsNoUniList = -6,         // neither the magic nor a packed container
    ulsWrongPassword = -7,     // the password flag and the given password do not match
    ulsPasswordProtected = -8, // enciphered images are not supported
    ulsUnpackError = -9,       // the packed container is broken or uses a method not supported
};

class TUniversalList : public detail::TPooledNode
{
public:
    // True when Item1 must come after Item2.
    using TUOCustomSortProc =
        std::function<bool(const TUniversalObject* Item1, const TUniversalObject* Item2, int Param)>;
    using TUOCustomSortProcEx = TUOCustomSortProc;
    using TNotifyEvent = std::function<void(TUniversalList* Sender)>;

    explicit TUniversalList(TUniversalObject* ParentObject_ = nullptr);
    virtual ~TUniversalList();
    TUniversalList(const TUniversalList&) = delete;
    TUniversalList& operator=(const TUniversalList&) = delete;

    int Count() const { return FItems.count(); }
    int Capacity() const { return FItems.capacity(); }
    // Out of range: the index message and nil.
    TUniversalObject* Get(int Index) const;
    // Replaces the reference without freeing the old object.
    void Put(int Index, TUniversalObject* Item);
    TUniversalObject* operator[](int Index) const { return Get(Index); }

    TUniversalObject* ParentObject() const { return FParentObject; }
    void SetParentObject(TUniversalObject* value);
    double LastUpdate() const { return FLastUpdate; }
    void SetLastUpdate(double value) { FLastUpdate = value; }
    std::int16_t UpdateNr() const { return FUpdateNr; }
    void SetUpdateNr(std::int16_t value) { FUpdateNr = value; }
    std::int32_t ZuordnungNr() const { return FZuordnungNr; }
    void SetZuordnungNr(std::int32_t value) { FZuordnungNr = value; }
    QString FileName() const { return FFileName; }
    void SetFileName(const QString& value) { FFileName = value; }
    bool SuperProtection() const { return FSuperProtection; }
    void SetSuperProtection(bool value) { FSuperProtection = value; }
    TUniListStatus ListStatus() const { return FListStatus; }
    bool ExtendedStreamAssignMode() const { return FExtendedStreamAssignMode; }
    void SetExtendedStreamAssignMode(bool value) { FExtendedStreamAssignMode = value; }
    // Called by SaveTo_File after the image is built, before the file is written.
    TNotifyEvent BeforeDirectSaveToFile;

    // ---- list operations
    void Clear();
    // Forgets the objects without freeing them and resets the list's stamps.
    void ClearListOnly();
    TUniversalObject* Add(TUniversalObject* Item, bool ChangeParentList);
    TUniversalObject* NewItem(std::int32_t ID_, std::uint8_t ID2_, std::int32_t TypID_, const QString& Name_);
    // With the next free identity of ListForStartAutoIDSearch (the top list when nil).
    TUniversalObject* NewItem(const TUniversalList* ListForStartAutoIDSearch, std::int32_t TypID_,
                              const QString& Name_);
    TUniversalObject* CopyItem(const TUniversalObject* ItemToCopy, bool CopyProperties, bool CopyChildLists,
                               int MaxChildLevel);
    // Copies the ancestors of Item from the top down, each into the child list
    // of the one before, then Item itself.
    bool CopyRetureItems(const TUniversalObject* Item, bool CopyProperties, TUniversalList* DestinationList);
    bool Insert(int Index, TUniversalObject* Item);
    bool Delete(int Index, bool DoFree);
    bool Exchange(int Index1, int Index2);
    bool Exchange(TUniversalObject* Object1, TUniversalObject* Object2);
    void Move(int CurIndex, int NewIndex);
    // Searches the whole tree and deletes the object from its own list; its
    // former index there, -1 when not found.
    int Remove(std::int32_t ID_, std::uint8_t ID2_, std::int32_t TypID_, bool DoFree);
    int Remove_Objekt(TUniversalObject* Item, bool DoFree);
    bool MoveObjectIntoOtherChildList(TUniversalObject* ObjectToMove, TUniversalList* DestinationChildList);
    bool ReserveCapacity(int NewItemCount_ToReserve);
    void ResetAllCapacity(bool WithProps);

    int IndexOfObject(const TUniversalObject* UniObject) const;
    int IndexOfID(std::int32_t ID_, std::uint8_t ID2_) const;
    // Case-insensitive for ASCII letters; this level only.
    int IndexOfName(const QString& Item_Name) const;

    // New identities count downwards from -1 (see the implementation).
    void FindNextFreeID(std::int32_t& ID_, std::uint8_t& ID2_) const;
    std::int32_t FindNextFreeID_OnlyID1() const;
    std::int32_t FindNextFreeTypID() const;

    // MaxChildLevel 0 copies all levels, 1 this level only, n this level and n - 1 below.
    void Assign(const TUniversalList* Source, bool OnlyOneLevel, bool CopyProperties, int MaxChildLevel,
                bool OnlyAppendNewItems);

    TUniversalList* TopList() const;
    TUniversalObject* TopItem() const;
    TUniversalObject* LastItem() const;
    std::int32_t GetParentID() const;
    std::uint8_t GetParentID2() const;
    int Level() const;
    int MaxLevel() const;
    int CountOfAllObjects() const;
    // Fills ParentOfParentList_ (which only references them) with the
    // ancestors of StartObject_, nearest first or, with StartAtTopList, outermost first.
    bool GetParentOfParent_ObjectList(const TUniversalObject* StartObject_,
                                      TUniversalList* ParentOfParentList_, bool StartAtTopList) const;

    // Some object of the list (or, with TestChildLists, below it) has changes of that type.
    bool HasListChanges(TSearchTyp SearchTyp, bool TestChildLists) const;

    // ---- change tracking, merging and traversal
    using TAddProgressProc = std::function<void(const QString& StatusText)>;

    bool HasListServerInfo(const TServerInfos& ServerInfos_, bool TestChildLists) const;
    // The objects of the whole tree with changes of that type.
    int CalcListWithChanges(TSearchTyp SearchTyp) const;
    // Counts the objects of the whole tree by status; an object is new by its
    // negative TypID (IsTypList) or ID.
    void CountOfAllObjectStatus(int& CountOfAll_Objects, int& CountOfAll_StatusNewObjects,
                                int& CountOfAll_StatusChangedObjects, int& CountOfAll_StatusDeletedObjects,
                                int& CountOfAll_OnlyStatusNewObjects, int& CountOfAll_OnlyChangedObjects,
                                int& CountOfAll_OnlyStatusDeletedObjects,
                                int& CountOfAll_OnlyDeletedChildObjects, bool IsTypList) const;
    // Fills the change set with copies of the changed objects (flat, at most
    // MaxSearchItemCount unless that is 0 or less); true when any.
    bool GetList_With_Changes(TUniversalSaveList* Destination, TSearchTyp SearchTyp, int MaxSearchItemCount);

    // A traversal snapshot: every object of the tree in pre-order, taken once,
    // returned one by one through a filter.
    void InitializeSearchNext(TSearchTyp SearchTyp, TOrderKind SearchOrderKind_);
    // The next object that passes the filter; nil at the end, which ends the traversal.
    TUniversalObject* GetNextObject();
    // Skips the descendants of the object GetNextObject returned last.
    void SkipChildObjects();
    void DeInitializeSearchNext();

    void EnumItems(const TUniEnumProc& UniEnumProc, bool WithChilds, bool WithProps, QString& UniTxt);

    // Updates the object of this level with Item's identity (or TypID) from
    // Item, or copies Item in.
    TUniversalObject* AddOrUpdate(const TUniversalObject* Item, bool WithProperties, bool IsTypObject,
                                  bool DoResetStatus);
    // As AddOrUpdate, taking only newer data into an object that exists.
    TUniversalObject* AddOrUpdate_WithTime(const TUniversalObject* Item, bool WithProperties,
                                           bool UseLastUpdateTimeProperties, bool UseLastUpdateTimeTables,
                                           bool IsTypObject, bool& NewObjectCreated, bool& ListObjectChanged,
                                           bool AssignImageIndex, bool& ImageIndexChanged,
                                           bool& OnlySecurityChanged,
                                           TUniversalObject* SearchedObjectToUpdate, bool TestOnlyLastUpdate);
    // AddOrUpdate for every object of the other list's tree (objects without
    // identity or type identity are passed over with a message).
    void Update_WithOtherList(TUniversalList* OtherList, bool IsTypList, bool AcceptIDValue_0,
                              bool AcceptTypIDValue_0, bool SearchParentObject);
    // Copies the items in as new objects; Progress, when given, is told about
    // each item ("Bearbeite: " and its name) before it is copied.
    void AddAsNewItems(const TUniversalList* ItemList_, bool WithProperties_, bool WithChildLists_,
                       bool AutoID_, bool PropertyAutoID_, bool NameNichtMehrfach_,
                       bool PropertyID_Unveraendert_, const TAddProgressProc& Progress,
                       TUniversalList* MainTopList);

    void UpdateImageIndex_WithTypList(const TUniversalList* TypList_, bool OnlyOneLevel);
    // The latest LastUpdate of the objects (and, unless TestOnlyObjects, of
    // their properties); 0 for an empty list.
    double MaxItemDate(bool TestOnlyObjects, bool OnlyOneLevel) const;
    double MaxItemDateByParent(std::int32_t _ParentID) const;
    bool ConvertPropertyKind_ImagesToStreams();
    bool ConvertPropertyKind_StreamsToImages();

    // Pattern searches; the options are bits of the search object's ObjectStatus.
    bool SearchNameEx(const TUniversalObject* SearchObject, TUniversalList* ResultList, int& ResultCount,
                      std::uint16_t ObjectArtAsSelectedIndex, std::int32_t ObjectZuordnungTyp) const;
    bool SearchRefEx(const TUniversalObject* SearchObject, TUniversalList* ResultList, int& ResultCount,
                     std::uint16_t ObjectArtAsSelectedIndex, std::int32_t ObjectZuordnungTyp) const;
    bool SearchPropNameEx(const TUniversalObject* SearchObject, TUniversalList* ResultList, int& ResultCount,
                          std::uint16_t ObjectArtAsSelectedIndex, bool SearchInTableCols) const;

    // ---- searches (pre-order; this level only with OnlyOneLevel)
    TUniversalObject* SearchObject(std::int32_t ID_, std::uint8_t ID2_, std::int32_t TypID_,
                                   bool OnlyOneLevel) const;
    TUniversalObject* SearchObjectByID(std::int32_t ID_, std::uint8_t ID2_, bool OnlyOneLevel) const;
    TUniversalObject* SearchObjectByParentID(std::int32_t ParentID_, std::uint8_t ParentID2_,
                                             bool OnlyOneLevel) const;
    TUniversalObject* SearchObjectByParent(std::int32_t ParentID_, std::uint8_t ParentID2_,
                                           std::int32_t TypID_, bool OnlyOneLevel) const;
    TUniversalObject* SearchObjectByTypID(std::int32_t TypID_, bool OnlyOneLevel) const;
    TUniversalObject* SearchObjectBySecurityValue(std::int32_t SecurityValue_, bool OnlyOneLevel) const;
    TUniversalObject* SearchObjectBySortOrder(std::int32_t SortOrder_, bool OnlyOneLevel) const;
    TUniversalObject* SearchObjectByZuordnungNr(std::int32_t ZuordnungNr_, bool OnlyOneLevel) const;
    TUniversalObject* SearchObjectByImageIndex(std::uint16_t ImageIndex_, bool OnlyOneLevel) const;
    TUniversalObject* SearchObjectBySelectedIndex(std::uint16_t SelectedIndex_, bool OnlyOneLevel) const;
    TUniversalObject* SearchObjectByData(const void* Data_, bool OnlyOneLevel) const;
    // The first object with a graphic link to that construction of that drawing.
    TUniversalObject* SearchObjectByConstruction(std::int32_t ConstructionID_, std::int32_t ZeichnungsID_,
                                                 bool OnlyOneLevel) const;
    TUniversalObject* SearchObjectByName(const QString& Item_Name, bool OnlyOneLevel,
                                         bool CompareLowerCase) const;
    TUniversalObject* SearchObjectByNameAndParentID(const QString& Item_Name, std::int32_t Item_ParentID,
                                                    bool OnlyOneLevel, bool CompareLowerCase) const;
    TUniversalObject* SearchObjectByNameAndSelectedIndex(const QString& Item_Name,
                                                         std::uint16_t Item_SelectedIndex, bool OnlyOneLevel,
                                                         bool CompareLowerCase) const;
    TUniversalObject* SearchObjectByRef(const TPropertyList_Short* Ref_, bool OnlyOneLevel) const;
    TPropertyObject* SearchPropertyByName(const QString& PropertyName_, bool OnlyOneLevel) const;
    TPropertyObject* SearchPropertyByID(std::int32_t TypID_, std::int32_t PropID_, bool OnlyOneLevel) const;
    TPropertyObject_Short* SearchShortPropertyByID(std::int32_t TypID_, std::int32_t PropID_,
                                                   bool OnlyOneLevel, bool UseTypID) const;
    QString NameOfTypID(std::int32_t TypID_, bool OnlyOneLevel) const;
    std::int32_t TypIDOfName(const QString& Name_, bool OnlyOneLevel) const;
    void GetAllTypID(TIntegerList* TypIDList, bool OnlyOneLevel) const;

    // ---- unique names
    QString FindName_AlsEindeutig(const QString& CurName, bool OnlyOneLevel, bool CompareLowerCase,
                                  bool MustNumberExtensionToFirstName) const;
    QString FindName_AlsEindeutig_WithParentID(const QString& CurName, std::int32_t CurParentID,
                                               bool OnlyOneLevel) const;
    QString FindName_AlsEindeutig_WithSelectedIndex(const QString& CurName, std::uint16_t CurSelectedIndex,
                                                    bool OnlyOneLevel) const;

    // ---- find and replace; true when anything was replaced
    bool FindAndReplace_ObjectID(std::int32_t OldID_, std::int32_t NewID_, std::uint8_t OldID2_,
                                 std::uint8_t NewID2_, bool SetStatus_Changed);
    bool FindAndReplace_TypID(std::int32_t OldTypID_, std::int32_t NewTypID_, bool SetStatus_Changed);
    bool FindAndReplace_ZuordnungNr(std::int32_t OldZuordnungNr_, std::int32_t NewZuordnungNr_,
                                    bool SetStatus_Changed);
    bool FindAndReplace_ShortPropID(std::int32_t TypID_, std::int32_t OldPropID_, std::int32_t NewPropID_,
                                    bool SetStatus_Changed, bool UseTypID);
    bool FindAndReplace_SortOrder(std::int32_t TypID_, std::int32_t OldSortOrder_, std::int32_t NewSortOrder_,
                                  bool SetStatus_Changed);
    bool FindAndReplace_ParentID(std::int32_t OldParentID_, std::uint8_t OldParentID2_,
                                 std::int32_t NewParentID_, std::uint8_t NewParentID2_,
                                 bool SetStatus_Changed, bool StopAfterFirstObject);
    bool FindAndReplace_UnitDefID(std::int32_t OldUnitDefID_, std::int32_t NewUnitDefID_,
                                  bool SetStatus_Changed, bool EditOnlyNotServerSavedProps);
    bool FindAndReplace_DocumentID(std::uint8_t LinkTyp_, std::int32_t OldDocumentID_,
                                   std::int32_t NewDocumentID_, std::int32_t OldDocumentID2_,
                                   std::int32_t NewDocumentID2_, bool SetStatus_Changed,
                                   bool EditOnlyNotServerSavedProps_);
    bool FindAndReplace_ChooseID(std::int32_t OldChooseObjectID_, std::int32_t NewChooseObjectID_,
                                 bool SetStatus_Changed);
    bool FindAndReplace_GraphicLink_ID(std::uint8_t GraphicTyp, std::int32_t OldID, std::int32_t NewID,
                                       bool SetStatus_Changed, bool EditOnlyNotServerSavedProps);
    bool FindAndReplace_ChooseRowIDValues(std::int32_t ChooseID_, std::int32_t TableID_,
                                          std::int32_t OldRowID_, std::int32_t NewRowID_,
                                          bool SetStatus_Changed, TUniversalList* TypList,
                                          bool EditOnlyNotServerSavedProps);

    // ---- sorts (child lists first unless OnlyOneLevel)
    void AlphaSort(bool A_to_Z, bool OnlyOneLevel);
    void SortOrderSort(bool OnlyOneLevel, bool SortAscending);
    void RefSort(bool OnlyOneLevel);
    void CustomSort(const TUOCustomSortProc& UOCustomSortProc, bool OnlyOneLevel, int Param);
    void CustomSortEx(const TUOCustomSortProcEx& UOCustomSortProcEx, bool OnlyOneLevel, int Param);

    // ---- the binary image (version 17 unless told otherwise; 0 means 17)
    int GetSaveSize() const;
    int SaveSize() const { return GetSaveSize(); }
    bool SaveTo_File(const QString& FileName, bool UsePacker, const QString& Passwort, bool SaveFileName,
                     int SaveToVersion);
    bool SaveTo_DefaultFile(bool UsePacker, const QString& Passwort);
    // Empties the caller's buffer, writes the image and leaves the position at its end.
    bool SaveTo_ExternMemoryStream(QBuffer& ExternStream, bool UsePacker, const QString& Passwort,
                                   int SaveToVersion);
    // The image as a byte array (empty when it could not be written).
    QByteArray SaveTo_OleVariant(bool UsePacker, const QString& Passwort, int SaveToVersion);
    bool SaveTo_OleVariantEx(QByteArray& OleVarList, bool UsePacker, const QString& Passwort,
                             int SaveToVersion);
    bool LoadFrom_File(const QString& FileName, const QString& Passwort, bool SaveFileName);
    bool LoadFrom_FileEx(const QString& FileName, const QString& Passwort, int& StreamVersion,
                         bool SaveFileName);
    // Reads the image from position 0; without ModifyStreamAllowed the
    // caller's buffer stays as it was.
    bool LoadFrom_ExternMemoryStream(QBuffer& ExternStream, const QString& Passwort,
                                     bool ModifyStreamAllowed);
    // 0 on success, else the status code of TUniListStreamStatus.
    int LoadFrom_OleVariant(const QByteArray& OleVarArray, const QString& Passwort);
    // The file's raw bytes; ErrorCode 0, -1 (missing file or busy list), -2 (reading failed).
    QByteArray CopyUniListFile_ToOleVariant(const QString& FileName, int& ErrorCode) const;

    // The list section after its start tag 1: stamps, count, object records, end tag 2.
    void WriteToStream(TStoreWriter& mStream) const;
    // Reads a list section after its start tag; false (and the list empty) when it failed.
    bool ReadFromStream(TStoreReader& mStream);

protected:
    friend class TUniversalObject;

    void renumber(int from);
    template <class Pred> TUniversalObject* searchTree(Pred pred, bool OnlyOneLevel) const;
    template <class Pred> void sortTree(Pred mustSwap, bool OnlyOneLevel);
    // The checks every saving entry point starts with; false after a message.
    bool checkNotBusy() const;
    bool checkSaveVersion(int& SaveToVersion) const;
    // Writes the image (header and body), packed when asked; false after the
    // failure was reported.
    bool buildImage(QByteArray& image, bool UsePacker, const QString& Passwort, int SaveToVersion);
    // Refuses a password and unpacks a packed container in place: the status code.
    int prepareImage(QByteArray& image, const QString& Passwort) const;
    // Replaces the content by the (unpacked) image: the status code.
    int readImage(const QByteArray& image, int* StreamVersion);

    // What FindNextFreeID starts from, for the whole tree below this list: the highest ID2 in use
    // and the lowest ID among the objects with it. An object that joins the tree updates it; when an
    // object leaves or changes its identity, this list and every list above it forget it and the
    // next search walks the tree once. A list that holds objects of other lists never keeps it.
    struct TAutoIdState
    {
        bool known = false;
        bool any = false;
        std::uint8_t id2 = 0;
        std::int32_t id = 0;
    };
    mutable TAutoIdState FAutoId;
    bool FHoldsForeignObjects = false;
    static void noteIdentity(TAutoIdState& state, std::uint8_t id2, std::int32_t id);
    // This list and every list above it forget what FindNextFreeID starts from.
    void autoIdsChanged();
    // An object joined this list.
    void autoIdJoined(const TUniversalObject* item);

    detail::TOwnedArray<TUniversalObject> FItems;
    TUniversalObject* FParentObject;
    double FLastUpdate;
    std::int16_t FUpdateNr = 0;
    std::int32_t FZuordnungNr = 0;
    QString FFileName;
    bool FSuperProtection = false;
    // Marked saving while a const writer runs.
    mutable TUniListStatus FListStatus = lsReady;
    bool FExtendedStreamAssignMode = false;

    // The traversal snapshot: filter, objects, position (-1 before the
    // first) and phase (0 normal; 1 and 2 the two passes of orDeletedLast).
    TSearchTyp FGet_UniListSearchTyp = stAll;
    std::vector<TUniversalObject*> FGet_UniListSearchArray;
    int FGet_UniListLastIndex = -1;
    int FSearchNextKind = 0;
};

} // namespace objectstore
