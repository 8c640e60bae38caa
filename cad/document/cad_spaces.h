// The document's space tables: paper spaces (each with its own entities and OCS), the one model
// space "Modellbereich" and the layouts that paper spaces refer to by handle. Every change of an
// item reaches its table's OnChange with the table as sender.
#pragma once

#include "cad/entities/entity_types.h"
#include "cad/geometry/matrix.h"
#include "cad/geometry/points.h"
#include "cad/view/cad_view_space.h"
#include "core/objectstore/store_types.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace cad {

class TCAD_Document;
class TCAD_Entity;
class TCAD_EntityList;

namespace detail {
inline void SetStatusBit(std::uint8_t& aByte, std::uint8_t aBit, bool aValue)
{
    aByte = aValue ? std::uint8_t(aByte | aBit) : std::uint8_t(aByte & ~aBit);
}
} // namespace detail

// What paper and model spaces share: name, handle, flags, base point and the layout they belong
// to. Texts compare case-sensitively, the description ignoring case.
class TCAD_Space : public TCADViewSpace
{
public:
    const QString& Name() const { return FName; }
    void SetName(const QString& Value);
    std::uint8_t Flag() const { return FFlag; }
    void SetFlag(std::uint8_t Value);
    const QString& XRefPath() const { return FXRefPath; }
    void SetXRefPath(const QString& Value) { FXRefPath = Value; }
    const TPoint3D& BasePoint() const { return FBasePoint; }
    void SetBasePoint(const TPoint3D& Value);
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& Value);
    const QString& LayoutObjHandle() const { return FLayoutObjHandle; }
    void SetLayoutObjHandle(const QString& Value);
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

protected:
    void SetSpaceHandle(const QString& Value);
    void DoChange();
    void AssignCommon(const TCAD_Space& Source);

    QString FName;
    QString FHandle;
    TNotifyEvent FOnChange;
    std::uint8_t FFlag = 0;
    QString FXRefPath;
    TPoint3D FBasePoint;
    QString FDescription;
    QString FLayoutObjHandle;
};

class TCAD_PaperSpace : public TCAD_Space
{
public:
    explicit TCAD_PaperSpace(TCAD_Document* ADocument);
    ~TCAD_PaperSpace() override;

    const QString& PaperSpaceHandle() const { return FHandle; }
    void SetPaperSpaceHandle(const QString& Value) { SetSpaceHandle(Value); }
    TCAD_EntityList* EntityList() const { return FEntityList.get(); }
    // Copies the entities of the given list into the own list; nil changes nothing.
    void SetEntityList(const TCAD_EntityList* Value);
    // diag(1, -1, -1, 1).
    const Matrix& OCS() const { return FMatrix; }
    const Matrix* SpaceMatrix() const override { return &FMatrix; }

    // Name, handle, flag, XRef path, base point, description, layout handle and entities; the
    // matrix stays. Fires the change event.
    void assign(const TCAD_PaperSpace& Source);
    TCAD_Entity* GetEntityByHandle(const QString& Handle) const;
    // Widens emax and emin by the entities' extents; true when any entity contributed.
    bool max_min_extents(TPoint3D& emax, TPoint3D& emin) const;

    TNotifyEvent OnAfterSaveToStream, OnAfterLoadFromStream, OnBeforeSaveToStream, OnBeforeLoadFromStream;

private:
    std::unique_ptr<TCAD_EntityList> FEntityList;
    Matrix FMatrix;
};

class TCAD_ModelSpace : public TCAD_Space
{
public:
    const QString& ModelSpaceHandle() const { return FHandle; }
    void SetModelSpaceHandle(const QString& Value) { SetSpaceHandle(Value); }
    // The model space draws under the view's own transformation.
    const Matrix* SpaceMatrix() const override { return nullptr; }
    // Name, handle, flag, XRef path, description and layout handle; fires the change event.
    void assign(const TCAD_ModelSpace& Source);
};

class TCAD_Layout
{
public:
    explicit TCAD_Layout(TCAD_Document* ADocument) : FDocument(ADocument) {}

    // Every field but the document; fires the change event.
    void assign(const TCAD_Layout& Source);
    // A paper space of the document names this layout's handle (ignoring case).
    bool IsLayoutUsed() const;
    int GetSaveSize() const;

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }
    TCAD_Document* Document() const { return FDocument; }

    // Every setter stores and fires the change event.
#define VYX_CAD_LAYOUT_PROPS(X)                                                                              \
    X(double, Elev, FElev)                                                                                   \
    X(std::int16_t, Flag, FFlag)                                                                             \
    X(std::int16_t, UCSOrthoViewType, FUCSOrthoViewType)                                                     \
    X(std::int16_t, TabOrder, FTabOrder)                                                                     \
    X(QString, Name, FName)                                                                                  \
    X(TPoint2D, LimMin, FLimMin)                                                                             \
    X(TPoint2D, LimMax, FLimMax)                                                                             \
    X(TPoint3D, ExtMin, FExtMin)                                                                             \
    X(TPoint3D, InsPt, FInsPt)                                                                               \
    X(TPoint3D, ExtMax, FExtMax)                                                                             \
    X(TPoint3D, UCSOrg, FUCSOrg)                                                                             \
    X(TPoint3D, UCSXDir, FUCSXDir)                                                                           \
    X(TPoint3D, UCSYDir, FUCSYDir)                                                                           \
    X(QString, UCSObjHandle, FUCSObjHandle)                                                                  \
    X(QString, PaperSpaceBlockHandle, FPaperSpaceBlockHandle)                                                \
    X(QString, BaseUCSObjHandle, FBaseUCSObjHandle)                                                          \
    X(QString, LastActiveVPort, FLastActiveVPort)                                                            \
    X(QString, LayoutHandle, FHandle)
#define VYX_CAD_LAYOUT_ACCESSORS(type, prop, field)                                                          \
    const type& prop() const                                                                                 \
    {                                                                                                        \
        return field;                                                                                        \
    }                                                                                                        \
    void Set##prop(const type& Value)                                                                        \
    {                                                                                                        \
        field = Value;                                                                                       \
        DoChange();                                                                                          \
    }
    VYX_CAD_LAYOUT_PROPS(VYX_CAD_LAYOUT_ACCESSORS)
#undef VYX_CAD_LAYOUT_ACCESSORS

private:
    void DoChange()
    {
        if (FOnChange)
            FOnChange(this);
    }

    TNotifyEvent FOnChange;
    double FElev = 0;
    std::int16_t FFlag = 0;
    std::int16_t FUCSOrthoViewType = 0;
    std::int16_t FTabOrder = 0;
    QString FName;
    TPoint2D FLimMin, FLimMax;
    TPoint3D FExtMin, FInsPt, FExtMax, FUCSOrg, FUCSXDir, FUCSYDir;
    QString FUCSObjHandle, FPaperSpaceBlockHandle, FBaseUCSObjHandle, FLastActiveVPort, FHandle;
    TCAD_Document* FDocument;
};

// The common part of the three tables: owned items in order, status bits, the change event
// (sender: the table) and the lookups. Names compare ignoring case, handles case-sensitively.
template <class Item> class TCAD_SpaceTable
{
public:
    TCAD_SpaceTable(TCAD_Document* ADocument, std::int32_t aUniObjectID)
        : FDocument(ADocument), FUniObjectID(aUniObjectID)
    {}
    TCAD_SpaceTable(const TCAD_SpaceTable&) = delete;
    TCAD_SpaceTable& operator=(const TCAD_SpaceTable&) = delete;

    TCAD_Document* Document() const { return FDocument; }
    std::int32_t UniObjectID() const { return FUniObjectID; }
    int Count() const { return int(FList.size()); }
    // Nil outside the range.
    Item* Get(int Index) const
    {
        return Index >= 0 && Index < Count() ? FList[std::size_t(Index)].get() : nullptr;
    }
    int IndexOfName(const QString& Name) const;
    int IndexOfHandle(const QString& Handle) const;
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }
    bool Status_Changed() const { return (FStatusDef & 8) != 0; }
    void SetStatus_Changed(bool Value) { detail::SetStatusBit(FStatusDef, 8, Value); }
    bool Status_Deleted() const { return (FStatusDef & 16) != 0; }
    void SetStatus_Deleted(bool Value) { detail::SetStatusBit(FStatusDef, 16, Value); }

protected:
    // Routes the item's changes to the table's event.
    void Hook(Item& aItem)
    {
        aItem.SetOnChange([this](const void*) { DoChange(); });
    }
    void DoChange()
    {
        if (FOnChange)
            FOnChange(this);
    }
    void ClearItems() { FList.clear(); }
    // Ignored outside the range; else frees the old item and fires the table's event.
    void PutItem(int Index, std::unique_ptr<Item> aItem, bool aHook);
    void DeleteItem(int Index)
    {
        if (Index >= 0 && Index < Count())
            FList.erase(FList.begin() + Index);
    }
    void CopyTableState(const TCAD_SpaceTable& Source)
    {
        FDocument = Source.FDocument;
        FUniObjectID = Source.FUniObjectID;
        FStatusDef = Source.FStatusDef;
    }

    std::vector<std::unique_ptr<Item>> FList;
    TCAD_Document* FDocument;
    std::int32_t FUniObjectID;
    std::uint8_t FStatusDef = 0;
    TNotifyEvent FOnChange;
};

class TCAD_PaperSpaceList : public TCAD_SpaceTable<TCAD_PaperSpace>
{
public:
    explicit TCAD_PaperSpaceList(TCAD_Document* ADocument) : TCAD_SpaceTable(ADocument, -6) {}
    ~TCAD_PaperSpaceList();

    void Clear();
    // -1 for nil; else hooks and appends the item and fires the table's event.
    int Add(std::unique_ptr<TCAD_PaperSpace> Item);
    // A new paper space of that name, hooked and appended (no table event).
    TCAD_PaperSpace* NewPaperSpace(const QString& PaperSpaceName);
    int Create_Or_Find_PaperSpace(const QString& PaperSpaceName);
    // Frees the item at a valid index; always 0.
    int Delete(int Index);
    int Remove(const QString& Name);
    void Put(int Index, std::unique_ptr<TCAD_PaperSpace> Item) { PutItem(Index, std::move(Item), true); }
    TCAD_PaperSpace* GetPaperSpace(const QString& Name) const { return Get(IndexOfName(Name)); }
    TCAD_PaperSpace* GetPaperSpace_ByHandle(const QString& Handle) const
    {
        return Get(IndexOfHandle(Handle));
    }
    // The first entity of that handle in any paper space, in table order.
    TCAD_Entity* GetEntityByHandle(const QString& Handle) const;
    void Assign(const TCAD_PaperSpaceList& Source);

    std::int32_t SecurityValue = 2147483647;
    std::int32_t SortOrder = 0;
    std::int16_t UpdateNr = 0;
    QDateTime LastUpdate;
    objectstore::TServerInfo Serverinfo{};
    TNotifyEvent OnAfterSaveToStream, OnAfterLoadFromStream, OnBeforeSaveToStream, OnBeforeLoadFromStream;
};

// Always holds exactly one model space: the standard one after creation and after Clear.
class TCAD_ModelSpaceList : public TCAD_SpaceTable<TCAD_ModelSpace>
{
public:
    explicit TCAD_ModelSpaceList(TCAD_Document* ADocument);
    ~TCAD_ModelSpaceList();

    void Clear();
    // The last model space when there is one; else a new one of that name. Fires the table's event.
    TCAD_ModelSpace* NewModelSpace(const QString& ModelSpaceName);
    // "Modellbereich", with the handle "Modellbereich".
    TCAD_ModelSpace* CreateStandardModelSpace();
    void Put(int Index, std::unique_ptr<TCAD_ModelSpace> Item) { PutItem(Index, std::move(Item), true); }
    TCAD_ModelSpace* GetModelSpace(const QString& Name) const { return Get(IndexOfName(Name)); }
    TCAD_ModelSpace* GetModelSpace_ByHandle(const QString& Handle) const
    {
        return Get(IndexOfHandle(Handle));
    }
    void Assign(const TCAD_ModelSpaceList& Source);
};

class TCAD_LayoutList : public TCAD_SpaceTable<TCAD_Layout>
{
public:
    explicit TCAD_LayoutList(TCAD_Document* ADocument) : TCAD_SpaceTable(ADocument, -7) {}
    ~TCAD_LayoutList();

    void Clear();
    // -1 for nil; else hooks and appends the item (no table event).
    int Add(std::unique_ptr<TCAD_Layout> Item);
    TCAD_Layout* NewItem(const QString& LayoutName);
    int Create_Or_Find_Layout(const QString& LayoutName);
    int Delete(int Index);
    int Remove(const QString& Name);
    // The layout table does not hook the new item.
    void Put(int Index, std::unique_ptr<TCAD_Layout> Item) { PutItem(Index, std::move(Item), false); }
    TCAD_Layout* GetLayout(const QString& Name) const { return Get(IndexOfName(Name)); }
    TCAD_Layout* GetLayout_ByHandle(const QString& Handle) const { return Get(IndexOfHandle(Handle)); }
    void Assign(const TCAD_LayoutList& Source);
};

} // namespace cad
