// The document's drawing tree: floors (type 100) holding groups (101) holding constructions (102),
// each construction owning the entity list of one drawn part; with the searches, rendering,
// extents, snapping, construction pick, usage tests and clean-ups over the tree.
#pragma once

#include "cad/entities/cad_entity_list.h"
#include "cad/entities/entity_types.h"
#include "cad/gl/render_context.h"

#include <QDateTime>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace objectstore {
class TIntegerList;
}

namespace cad {

class TCAD_ChooseList;
class TCAD_Document;
class TCAD_Entity;
class TUniversalCADList;

// Type ids of the three levels; older drawings use 1, 2 and 3.
enum : std::uint8_t
{
    cTypFloor = 100,
    cTypGroup = 101,
    cTypConstruction = 102,
    cTypOldFloor = 1,
    cTypOldGroup = 2,
    cTypOldConstruction = 3
};

class TUniversalCADObject : public TCAD_ListParent
{
public:
    TUniversalCADObject(std::int32_t ID_, std::uint8_t TypID_, std::int32_t ParentID_, const QString& Name_,
                        TUniversalCADList* ParentList_);
    ~TUniversalCADObject() override;
    TUniversalCADObject(const TUniversalCADObject&) = delete;
    TUniversalCADObject& operator=(const TUniversalCADObject&) = delete;

    // Writing Name, CustomName, ID, ParentID or TypID marks the object changed (and its ancestors).
    const QString& Name() const { return FName; }
    void SetName(const QString& Value);
    const QString& CustomName() const { return FCustomName; }
    void SetCustomName(const QString& Value);
    std::int32_t ID() const { return FID; }
    void SetID(std::int32_t Value);
    std::int32_t ParentID() const { return FParentID; }
    void SetParentID(std::int32_t Value);
    std::uint8_t TypID() const { return FTypID; }
    void SetTypID(std::uint8_t Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    std::int32_t SortOrder() const { return FSortOrder; }
    void SetSortOrder(std::int32_t Value) { FSortOrder = Value; }
    bool ShellFang() const { return FShellFang; }
    void SetShellFang(bool Value) { FShellFang = Value; }
    bool CanMove() const { return FCanMove; }
    void SetCanMove(bool Value) { FCanMove = Value; }
    void* Data() const { return FData; }
    void SetData(void* Value) { FData = Value; }
    std::uint8_t StatusDef() const { return FStatusDef; }

    // Setting it also sets it on every ancestor; clearing touches only this object.
    bool Status_Changed() const { return (FStatusDef & 8) != 0; }
    void SetStatus_Changed(bool Value);
    bool Status_Deleted() const { return (FStatusDef & 16) != 0; }
    void SetStatus_Deleted(bool Value);
    bool Status_StandardObject() const { return (FStatusDef & 128) != 0; }
    void SetStatus_StandardObject(bool Value);
    // Bit 3 of CustomStatus: the object's entities changed since the users last looked.
    std::int32_t CustomStatus() const { return FCustomStatus; }
    void SetCustomStatus(std::int32_t Value) { FCustomStatus = Value; }
    bool Changed() const { return (FCustomStatus & 8) != 0; }
    void SetChanged(bool Value) { FCustomStatus = Value ? (FCustomStatus | 8) : (FCustomStatus & ~8); }

    TUniversalCADList* ParentList() const { return FParentList; }
    void SetParentList(TUniversalCADList* Value) { FParentList = Value; }
    // Created on demand (PrepareEntityList, PrepareChildList); nil before.
    TCAD_EntityList* Entities() const { return FEntities.get(); }
    TUniversalCADList* ChildList() const { return FChildList.get(); }
    TCAD_Document* GetCADDocument() const;

    // A floor or group gets its child list, a construction its entity list.
    void Initialize_Standard();
    TUniversalCADList* PrepareChildList();
    TCAD_EntityList* PrepareEntityList();
    bool HasObjectChilds() const;
    bool HasObjectEntities(bool onlyOneLevel) const;
    TUniversalCADObject* ParentObject() const;
    TUniversalCADObject* TopObject();
    QString NameWithParent(const QString& DelimiterStr) const;
    bool Parentsvisible() const;
    bool ShellFangWithParents() const;
    void ResetStatus();
    // Name, ids, type, CanMove, Visible and both status words; optionally the entities and, deep,
    // the children.
    void Assign(const TUniversalCADObject& Source, bool AssignEntities, bool AssignChildList);
    void NotifyEntityLists();

    // Own entities with the construction's draw style, else the children. Nothing for an
    // invisible or deleted object.
    void Render(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates);
    void UpdateLimits(TPoint3D& emax, TPoint3D& emin, bool OnlyVisibleConstructions);
    void FindEntities_InsideRect(const TFangContextInfo& FangContext, const QPoint& Pmin, const QPoint& Pmax,
                                 TCAD_ChooseList& Selection);
    void FindEntities_TouchedRect(const TFangContextInfo& FangContext, const QPoint& Pmin, const QPoint& Pmax,
                                  TCAD_ChooseList& Selection);
    bool Entities_InsideRect(const TFangContextInfo& FangContext, const QPoint& Pmin, const QPoint& Pmax);
    bool Entities_TouchedRect(const TFangContextInfo& FangContext, const QPoint& Pmin, const QPoint& Pmax);

    // TCAD_ListParent
    void EntityListDataChanged() override { SetChanged(true); }
    bool IsShownWithAncestors() const override { return Parentsvisible(); }

private:
    void MarkChanged() { SetStatus_Changed(true); }

    QString FName;
    std::int32_t FID;
    std::int32_t FParentID;
    std::uint8_t FTypID;
    std::uint8_t FStatusDef = 0;
    std::int32_t FSortOrder = 0;
    std::unique_ptr<TCAD_EntityList> FEntities;
    bool FVisible = true;
    TUniversalCADList* FParentList;
    std::unique_ptr<TUniversalCADList> FChildList;
    bool FShellFang = true;
    bool FCanMove = true;
    void* FData = nullptr;
    std::int32_t FCustomStatus = 8;
    QString FCustomName;
};

// An owning, ordered list of hierarchy objects. Walks go depth first in list order; an object
// that a walk skips (invisible, deleted, without ShellFang) is skipped with its descendants.
class TUniversalCADList
{
public:
    TUniversalCADList(TUniversalCADObject* ParentObject_, TCAD_Document* CADDocument_);
    ~TUniversalCADList();
    TUniversalCADList(const TUniversalCADList&) = delete;
    TUniversalCADList& operator=(const TUniversalCADList&) = delete;

    TCAD_Document* CADDocument() const { return FCADDocument; }
    TUniversalCADObject* ParentObject() const { return FParentObject; }
    QDateTime LastUpdate;

    void Clear();
    // Empties the list and hands the objects back.
    [[nodiscard]] std::vector<std::unique_ptr<TUniversalCADObject>> ClearListOnly();
    int Count() const { return int(FItems.size()); }
    // The object at Index; an index out of range goes to the object store's index check (nil).
    TUniversalCADObject* Items(int Index) const;
    void Put(int Index, std::unique_ptr<TUniversalCADObject> Item);
    int Add(std::unique_ptr<TUniversalCADObject> Item);
    // Add, then the object's parent list becomes this list and its ParentID this list's GetParentID.
    int AddWithParent(std::unique_ptr<TUniversalCADObject> Item);
    bool Insert(int Index, std::unique_ptr<TUniversalCADObject> Item);
    TUniversalCADObject* NewItem(std::int32_t ID_, std::uint8_t TypID_, const QString& Name_);
    TUniversalCADObject* NewFloor(const QString& Name_);
    TUniversalCADObject* NewGroup(const QString& Name_);
    TUniversalCADObject* NewConstruction(const QString& Name_);
    TUniversalCADObject* CopyItem(const TUniversalCADObject& ItemToCopy, bool CopyEntities, bool CopyBlocks,
                                  bool CopyChildLists);
    // Takes the object at Index out of this list, with its descendants. It is freed when DoFree,
    // otherwise handed back. onlyonelevel has no further effect: the descendants go with it.
    std::unique_ptr<TUniversalCADObject> Delete(int Index, bool DoFree, bool onlyonelevel);
    // Takes this very object out of this list or, unless onlyonelevel, out of the child list at
    // any depth that holds it. Freed when DoFree, otherwise handed back; nil when not found.
    std::unique_ptr<TUniversalCADObject> Remove(const TUniversalCADObject* Item, bool DoFree,
                                                bool onlyonelevel);
    void Exchange(int Index1, int Index2);
    void Move(int CurIndex, int NewIndex);

    int IndexOfName(const QString& Item_Name) const;
    int IndexOfID(std::int32_t ID_) const;
    // The first object with the same id (not necessarily the same object).
    int IndexOfObject(const TUniversalCADObject* UniObject) const;
    TUniversalCADObject* SearchObjectByID(std::int32_t ID_, bool OnlyOneLevel) const;
    TUniversalCADObject* SearchObjectBySortOrder(std::int32_t SortOrder_, bool OnlyOneLevel) const;
    TUniversalCADObject* SearchObjectByName(const QString& Name_, bool OnlyOneLevel,
                                            bool CheckUppercase) const;
    TUniversalCADObject* SearchObjectByEntityList(const TCAD_EntityList* EntityList_,
                                                  bool OnlyOneLevel) const;
    bool FindAndReplace_ParentID(std::int32_t OldParentID_, std::int32_t NewParentID_, bool SetStatus_Changed,
                                 bool StopAfterFirstObject);
    QString FindName_AlsEindeutig(const QString& CurName) const;
    std::int32_t GetParentID() const;
    int CountOfAllObjects() const;
    TUniversalCADList* TopList();
    // 1 for a list without parent object, 2 under a floor, 3 under a group.
    int Level() const;
    void Initialize_Standard(std::uint8_t TypID);

    void UpdateLimits(TPoint3D& emax, TPoint3D& emin, bool OnlyVisibleConstructions);
    void Render(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates);
    void NotifyEntityLists();
    // The closest snap point to the screen point over the visible, not deleted objects.
    void PunktFang(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult,
                   bool StopAfterFirstSuccess);
    // Adds the ids of the constructions under the point or touching the screen rectangle.
    void SearchConstruction_FromCAD3D(const QPoint& P, const TFangContextInfo& FangContext,
                                      const QPoint& Pmin, const QPoint& Pmax,
                                      objectstore::TIntegerList& SelectionList);
    void FindEntities_InsideRect(const TFangContextInfo& FangContext, const QPoint& Pmin, const QPoint& Pmax,
                                 TCAD_ChooseList& Selection);
    void FindEntities_TouchedRect(const TFangContextInfo& FangContext, const QPoint& Pmin, const QPoint& Pmax,
                                  TCAD_ChooseList& Selection);
    bool Entities_InsideRect(const TFangContextInfo& FangContext, const QPoint& Pmin, const QPoint& Pmax);
    bool Entities_TouchedRect(const TFangContextInfo& FangContext, const QPoint& Pmin, const QPoint& Pmax);

    // Usage tests over every entity of the tree, visible or not.
    bool IsLayerUsed(std::int32_t LayerID_) const;
    bool IsLTypeUsed(std::int32_t LTypeID_) const;
    bool IsStyleUsed(const QString& Stylename_) const;
    bool IsDimStyleUsed(const QString& DimStyleHandle_) const;
    void DeleteNotUsedEntities(const QStringList& Entityhandlelist);
    void DeleteEmptyObjects();
    TCAD_Entity* GetEntityByHandle(const QString& ahandle, bool onlyonelevel) const;

    // Every object of the tree, depth first; the visitor returns false to stop. False when stopped.
    bool ForEachObject(const std::function<bool(TUniversalCADObject&)>& aVisit) const;

    std::vector<std::unique_ptr<TUniversalCADObject>>::const_iterator begin() const { return FItems.begin(); }
    std::vector<std::unique_ptr<TUniversalCADObject>>::const_iterator end() const { return FItems.end(); }

private:
    bool AnyEntity(const std::function<bool(const TCAD_Entity&)>& aTest) const;
    TUniversalCADObject* FindFirst(const std::function<bool(const TUniversalCADObject&)>& aTest,
                                   bool OnlyOneLevel) const;
    void MarkStandard(TUniversalCADObject* aObject);

    TCAD_Document* FCADDocument;
    std::vector<std::unique_ptr<TUniversalCADObject>> FItems;
    TUniversalCADObject* FParentObject;
};

// Drops the cached dash lists of every entity of the document's tree and blocks (nil: nothing).
void ClearLtypeEListsOfDocument(TCAD_Document* aDocument);
void ClearLtypeEListsOfList(TUniversalCADList* aList);

} // namespace cad
