// Universal objects: fields and status bits, owned collections, assignment,
// navigation, change tests, the typed short values and the lookups of
// properties, error records and CAD construction links.
#include "core/objectstore/universal_object.h"

#include "core/objectstore/date_time.h"
#include "core/objectstore/pr_boolean.h"
#include "core/objectstore/pr_error.h"
#include "core/objectstore/pr_graphic_link.h"
#include "core/objectstore/pr_image.h"
#include "core/objectstore/pr_number.h"
#include "core/objectstore/pr_text.h"
#include "core/objectstore/property_list.h"
#include "core/objectstore/property_list_short.h"
#include "core/objectstore/property_object.h"
#include "core/objectstore/store_messages.h"
#include "core/objectstore/universal_list.h"

#include <memory>

namespace objectstore {

TUniversalObject::TUniversalObject(std::int32_t ID_, std::uint8_t ID2_, std::int32_t TypID_,
                                   std::int32_t ParentID_, std::uint8_t ParentID2_, const QString& Name_,
                                   TUniversalList* ParentList_)
    : FName(Name_), FID(ID_), FID2(ID2_), FParentID(ParentID_), FParentID2(ParentID2_), FTypID(TypID_),
      FParentList(ParentList_), FLastUpdate(cNeverSavedDateTime)
{
    markChanged();
}

TUniversalObject::~TUniversalObject()
{
    delete FProps;
    delete FRefs;
    delete FChildList;
    delete FShortProps;
}

bool TUniversalObject::statusBit(int bit) const
{
    return GetIntegerBit(FStatusDef, bit);
}

void TUniversalObject::setStatusBit(int bit, bool value)
{
    SetIntegerBit(FStatusDef, bit, value);
}

void TUniversalObject::SetName(const QString& value)
{
    FName = value;
    markChanged();
}

void TUniversalObject::SetID(std::int32_t value)
{
    FID = value;
    identityChanged();
    markChanged();
}

void TUniversalObject::SetID2(std::uint8_t value)
{
    FID2 = value;
    identityChanged();
    markChanged();
}

void TUniversalObject::identityChanged()
{
    if (FParentList)
        FParentList->autoIdsChanged();
}

void TUniversalObject::SetParentID(std::int32_t value)
{
    FParentID = value;
    markChanged();
}

void TUniversalObject::SetParentID2(std::uint8_t value)
{
    FParentID2 = value;
    markChanged();
}

void TUniversalObject::SetTypID(std::int32_t value)
{
    FTypID = value;
    markChanged();
}

void TUniversalObject::SetZuordnungNr(std::int32_t value)
{
    FZuordnungNr = value;
    markChanged();
}

void TUniversalObject::SetSecurityValue(std::int32_t value)
{
    FSecurityValue = value;
    markChanged();
}

void TUniversalObject::SetSortOrder(std::int32_t value)
{
    if (value == FSortOrder)
        return;
    FSortOrder = value;
    markChanged();
}

void TUniversalObject::SetStatus_Deleted(bool value)
{
    setStatusBit(4, value);
    if (value)
        markChanged();
}

bool TUniversalObject::GetObjectStatusBit(int Index) const
{
    return GetIntegerBit(FObjectStatus, Index);
}

void TUniversalObject::SetObjectStatusBit(int Index, bool NewValue)
{
    SetIntegerBit(FObjectStatus, Index, NewValue);
}

bool TUniversalObject::GetPrivateStatusBit(int Index) const
{
    return Index >= 0 && Index <= 15 && statusBit(Index + 15);
}

void TUniversalObject::SetPrivateStatusBit(int Index, bool NewValue)
{
    if (Index >= 0 && Index <= 15)
        setStatusBit(Index + 15, NewValue);
}

// ---------------------------------------------------------------- collections

void TUniversalObject::SetRefs(TPropertyList_Short* value)
{
    if (value == FRefs)
        return;
    delete FRefs;
    FRefs = value;
    if (FRefs)
        FRefs->SetParentObject(this);
}

TUniversalList* TUniversalObject::PrepareChildList()
{
    if (!FChildList)
        FChildList = new TUniversalList(this);
    return FChildList;
}

TPropertyList* TUniversalObject::PreparePropertyList()
{
    if (!FProps)
        FProps = new TPropertyList(this);
    return FProps;
}

TPropertyList_Short* TUniversalObject::PreparePropertyListShort()
{
    if (!FShortProps)
        FShortProps = new TPropertyList_Short(this);
    return FShortProps;
}

TPropertyList_Short* TUniversalObject::PrepareRefList(const TPropertyList_Short* RefVorlage_)
{
    if (!FRefs && RefVorlage_ && RefVorlage_->Count() > 0) {
        FRefs = new TPropertyList_Short(this);
        for (int i = 0; i < RefVorlage_->Count(); ++i)
            FRefs->CopyItem(RefVorlage_->Get(i));
    }
    return FRefs;
}

void TUniversalObject::FreeAndNilChildList()
{
    delete FChildList;
    FChildList = nullptr;
    identityChanged();
}

void TUniversalObject::FreeAndNilRefList()
{
    delete FRefs;
    FRefs = nullptr;
}

void TUniversalObject::FreeAndNilPropertyList()
{
    delete FProps;
    FProps = nullptr;
}

void TUniversalObject::FreeAndNilShortPropertyList()
{
    delete FShortProps;
    FShortProps = nullptr;
}

bool TUniversalObject::HasObjectProps() const
{
    return FProps && FProps->Count() > 0;
}

bool TUniversalObject::HasObjectShortProps() const
{
    return FShortProps && FShortProps->Count() > 0;
}

bool TUniversalObject::HasObjectRefs() const
{
    return FRefs && FRefs->Count() > 0;
}

bool TUniversalObject::HasObjectChilds(TAccessKind MinAccessKind) const
{
    if (!FChildList || FChildList->Count() == 0)
        return false;
    if (MinAccessKind == akAll)
        return true;
    for (int i = 0; i < FChildList->Count(); ++i)
        if (GetIntegerBit(FChildList->FItems.at(i)->FSecurityValue, MinAccessKind))
            return true;
    return false;
}

void TUniversalObject::ResetStatus(bool WithProps)
{
    for (int bit : {3, 4, 5, 8, 9})
        setStatusBit(bit, false);
    if (!WithProps)
        return;
    if (FProps)
        for (int i = 0; i < FProps->Count(); ++i)
            FProps->Get(i)->ResetStatus(false, false);
    if (FShortProps)
        FShortProps->ResetStatus();
    if (FRefs)
        FRefs->ResetStatus();
}

// ---------------------------------------------------------------- copies

void TUniversalObject::Assign(const TUniversalObject* Source, bool AssignProps, bool AssignChildList,
                              int MaxChildLevel)
{
    if (!Source) {
        Delete();
        return;
    }
    if (Source == this)
        return;
    // A source inside this object's own tree would be freed while its lists
    // are emptied; it is copied first.
    if (Source->IsObjectOneChild(this)) {
        std::unique_ptr<TUniversalObject> copy(Source->DuplicateObject(false, AssignProps, AssignChildList));
        Assign(copy.get(), AssignProps, AssignChildList, MaxChildLevel);
        return;
    }
    FName = Source->FName;
    FID = Source->FID;
    FID2 = Source->FID2;
    identityChanged();
    FParentID = Source->FParentID;
    FParentID2 = Source->FParentID2;
    FTypID = Source->FTypID;
    FZuordnungNr = Source->FZuordnungNr;
    FSecurityValue = Source->FSecurityValue;
    FLastUpdate = Source->FLastUpdate;
    FUpdateNr = Source->FUpdateNr;
    FData = Source->FData;
    FStatusDef = Source->FStatusDef;
    FServerInfo = Source->FServerInfo;
    FSortOrder = Source->FSortOrder;
    FObjectStatus = Source->FObjectStatus;
    FSelectedIndex = Source->FSelectedIndex;
    FImageIndex = Source->FImageIndex;
    if (AssignProps) {
        if (FProps)
            FProps->Clear();
        if (Source->HasObjectProps())
            PreparePropertyList()->Assign(Source->FProps);
        if (FShortProps)
            FShortProps->Clear();
        if (Source->HasObjectShortProps())
            PreparePropertyListShort()->Assign(Source->FShortProps, false);
    }
    FreeAndNilRefList();
    if (Source->HasObjectRefs()) {
        FRefs = new TPropertyList_Short(this);
        FRefs->Assign(Source->FRefs, false);
    }
    if (AssignChildList) {
        if (FChildList)
            FChildList->Clear();
        if (Source->FChildList && Source->FChildList->Count() > 0)
            PrepareChildList()->Assign(Source->FChildList, false, AssignProps, MaxChildLevel, false);
    }
}

TUniversalObject* TUniversalObject::DuplicateObject(bool SetParentList, bool WithProps_And_ShortProps,
                                                    bool WithChildLists) const
{
    auto* copy = new TUniversalObject(0, 0, 0, 0, 0, QString(), SetParentList ? FParentList : nullptr);
    copy->Assign(this, WithProps_And_ShortProps, WithChildLists, 0);
    return copy;
}

void TUniversalObject::Delete()
{
    if (FParentList)
        FParentList->Remove_Objekt(this, false);
    delete this;
}

// ---------------------------------------------------------------- navigation

bool TUniversalObject::IsObjectOneChild(const TUniversalObject* TreeStartObject) const
{
    for (const TUniversalObject* o = this; o; o = o->FParentList ? o->FParentList->ParentObject() : nullptr)
        if (o == TreeStartObject)
            return true;
    return false;
}

int TUniversalObject::GetListIndex() const
{
    return FParentList ? FParentList->IndexOfObject(this) : -1;
}

TUniversalObject* TUniversalObject::GetFirstChild() const
{
    return FChildList && FChildList->Count() > 0 ? FChildList->FItems.at(0) : nullptr;
}

TUniversalObject* TUniversalObject::GetLastChild() const
{
    return FChildList && FChildList->Count() > 0 ? FChildList->FItems.at(FChildList->Count() - 1) : nullptr;
}

TUniversalObject* TUniversalObject::GetFirstSibling() const
{
    return FParentList && FParentList->Count() > 0 ? FParentList->FItems.at(0) : nullptr;
}

TUniversalObject* TUniversalObject::GetLastSibling() const
{
    return FParentList && FParentList->Count() > 0 ? FParentList->FItems.at(FParentList->Count() - 1)
                                                   : nullptr;
}

TUniversalObject* TUniversalObject::stepSibling(int direction) const
{
    if (!FParentList)
        return nullptr;
    const int index = FParentList->IndexOfObject(this) + direction;
    if (index < 0 || index >= FParentList->Count())
        return nullptr;
    return FParentList->FItems.at(index);
}

TUniversalObject* TUniversalObject::GetNextSibling() const
{
    return stepSibling(1);
}

TUniversalObject* TUniversalObject::GetPrevSibling() const
{
    return stepSibling(-1);
}

TUniversalObject* TUniversalObject::GetNextSiblingEx() const
{
    for (const TUniversalObject* o = this; o; o = o->FParentList ? o->FParentList->ParentObject() : nullptr)
        if (TUniversalObject* next = o->GetNextSibling())
            return next;
    return nullptr;
}

TUniversalObject* TUniversalObject::GetNext() const
{
    if (TUniversalObject* child = GetFirstChild())
        return child;
    return GetNextSiblingEx();
}

TUniversalObject* TUniversalObject::GetPrev() const
{
    TUniversalObject* prev = GetPrevSibling();
    if (!prev)
        return FParentList ? FParentList->ParentObject() : nullptr;
    while (TUniversalObject* last = prev->GetLastChild())
        prev = last;
    return prev;
}

namespace {

// Steps with step until an object passes the test; nil at the end.
template <class Step, class Test>
TUniversalObject* stepUntil(const TUniversalObject* from, Step step, Test test)
{
    for (TUniversalObject* o = step(from); o; o = step(o))
        if (test(o))
            return o;
    return nullptr;
}

} // namespace

TUniversalObject* TUniversalObject::GetNext(TSearchTyp SearchTyp) const
{
    return stepUntil(
        this, [](const TUniversalObject* o) { return o->GetNext(); },
        [SearchTyp](const TUniversalObject* o) { return o->HasObjectChanges(SearchTyp, false, false); });
}

TUniversalObject* TUniversalObject::GetPrev(TSearchTyp SearchTyp) const
{
    return stepUntil(
        this, [](const TUniversalObject* o) { return o->GetPrev(); },
        [SearchTyp](const TUniversalObject* o) { return o->HasObjectChanges(SearchTyp, false, false); });
}

TUniversalObject* TUniversalObject::GetNextSibling(TSearchTyp SearchTyp) const
{
    return stepUntil(
        this, [](const TUniversalObject* o) { return o->GetNextSibling(); },
        [SearchTyp](const TUniversalObject* o) { return o->HasObjectChanges(SearchTyp, false, false); });
}

TUniversalObject* TUniversalObject::GetPrevSibling(TSearchTyp SearchTyp) const
{
    return stepUntil(
        this, [](const TUniversalObject* o) { return o->GetPrevSibling(); },
        [SearchTyp](const TUniversalObject* o) { return o->HasObjectChanges(SearchTyp, false, false); });
}

TUniversalObject* TUniversalObject::GetNext(const TUOCompareProc& CompareProc,
                                            const TUniversalObject* ValueItem) const
{
    if (!CompareProc)
        return nullptr;
    return stepUntil(
        this, [](const TUniversalObject* o) { return o->GetNext(); },
        [&](const TUniversalObject* o) { return CompareProc(o, ValueItem); });
}

TUniversalObject* TUniversalObject::GetPrev(const TUOCompareProc& CompareProc,
                                            const TUniversalObject* ValueItem) const
{
    if (!CompareProc)
        return nullptr;
    return stepUntil(
        this, [](const TUniversalObject* o) { return o->GetPrev(); },
        [&](const TUniversalObject* o) { return CompareProc(o, ValueItem); });
}

TUniversalObject* TUniversalObject::GetNextSibling(const TUOCompareProc& CompareProc,
                                                   const TUniversalObject* ValueItem) const
{
    if (!CompareProc)
        return nullptr;
    return stepUntil(
        this, [](const TUniversalObject* o) { return o->GetNextSibling(); },
        [&](const TUniversalObject* o) { return CompareProc(o, ValueItem); });
}

TUniversalObject* TUniversalObject::GetPrevSibling(const TUOCompareProc& CompareProc,
                                                   const TUniversalObject* ValueItem) const
{
    if (!CompareProc)
        return nullptr;
    return stepUntil(
        this, [](const TUniversalObject* o) { return o->GetPrevSibling(); },
        [&](const TUniversalObject* o) { return CompareProc(o, ValueItem); });
}

bool TUniversalObject::HasObjectChanges(TSearchTyp SearchTyp, bool TestOwnChildList,
                                        bool TestAllChildLists) const
{
    const auto is = [SearchTyp](std::initializer_list<TSearchTyp> types) {
        for (TSearchTyp t : types)
            if (t == SearchTyp)
                return true;
        return false;
    };
    const auto within = [SearchTyp](TSearchTyp first, TSearchTyp last) {
        return SearchTyp == stAllChanging || (SearchTyp >= first && SearchTyp <= last);
    };
    if (SearchTyp == stAll)
        return true;
    if (is({stAllChanging, stObjectNew, stObjectAllChanging}) && FID < 0)
        return true;
    if (is({stAllChanging, stObjectTypNew, stObjectAllChanging}) && FTypID < 0)
        return true;
    if (is({stAllChanging, stObjectChanged, stObjectAllChanging}) && Status_Changed())
        return true;
    if (is({stAllChanging, stObjectToDelete, stObjectAllChanging}) && Status_Deleted())
        return true;
    if (FProps && within(stPropertyNew, stPropertyAllChanging) && FProps->HasListChanges(SearchTyp))
        return true;
    if (FShortProps && within(stProperty_ShortNew, stProperty_ShortAllChanging) &&
        FShortProps->HasListChanges(SearchTyp))
        return true;
    if (FRefs && within(stRefNew, stRefAllChanging) && FRefs->HasListChanges(SearchTyp))
        return true;
    return TestOwnChildList && FChildList && FChildList->HasListChanges(SearchTyp, TestAllChildLists);
}

// ---------------------------------------------------------------- properties

TPropertyObject* TUniversalObject::SearchPropertyByName(const QString& PropertyName_) const
{
    return HasObjectProps() ? FProps->SearchPropertyByName(PropertyName_) : nullptr;
}

TPropertyObject* TUniversalObject::SearchPropertyByID(std::int32_t PropID_) const
{
    return HasObjectProps() ? FProps->SearchProperty(PropID_) : nullptr;
}

TPropertyObject_Short* TUniversalObject::SearchShortPropertyByID(std::int32_t PropID_) const
{
    return FindShortProperty(PropID_);
}

QString TUniversalObject::GetStringValueByPropertyName(const QString& PropertyName_) const
{
    const TPropertyObject* p = SearchPropertyByName(PropertyName_);
    return p ? p->GetValueAsString() : QString();
}

TCustomPropertyObject* TUniversalObject::SearchConstruction(std::int32_t ConstructionID_,
                                                            std::int32_t ZeichnungsID_) const
{
    if (TCustomPropertyObject* link =
            FProps ? FProps->SearchConstruction(ConstructionID_, ZeichnungsID_) : nullptr)
        return link;
    return FShortProps ? FShortProps->SearchConstruction(ConstructionID_, ZeichnungsID_) : nullptr;
}

TCustomPropertyObject* TUniversalObject::SearchConstructionByList(const TIntegerList* ConstructionList_,
                                                                  std::int32_t ZeichnungsID_) const
{
    if (TCustomPropertyObject* link =
            FProps ? FProps->SearchConstructionByList(ConstructionList_, ZeichnungsID_) : nullptr)
        return link;
    return FShortProps ? FShortProps->SearchConstructionByList(ConstructionList_, ZeichnungsID_) : nullptr;
}

TPr_GraphicLink* TUniversalObject::SearchFirstCADConstruction() const
{
    return FProps ? FProps->FindFirstCADConstruction() : nullptr;
}

TPr_Error* TUniversalObject::GetError(std::uint8_t FehlerObjektOrt_, std::int32_t FehlerObjektIndex_,
                                      bool OnFailGiveFirstError) const
{
    if (!FProps)
        return nullptr;
    if (TPr_Error* error = FProps->GetError(FehlerObjektOrt_, FehlerObjektIndex_))
        return error;
    return OnFailGiveFirstError ? FProps->GetFirstError() : nullptr;
}

TUniversalObject* TUniversalObject::GetPrevObject_WithGraphicLink()
{
    for (TUniversalObject* o = this; o; o = o->FParentList ? o->FParentList->ParentObject() : nullptr)
        if (o->FShortProps && o->FShortProps->CADConstructionCount(0) > 0)
            return o;
    return nullptr;
}

TPropertyObject_Short* TUniversalObject::FindShortProperty(std::int32_t PropID) const
{
    return HasObjectShortProps() ? FShortProps->SearchProperty(PropID) : nullptr;
}

TPropertyObject_Short* TUniversalObject::GetOrCreateShortProperty(TPropertyKind PropertyKind,
                                                                  std::int32_t PropID)
{
    TPropertyList_Short* list = PreparePropertyListShort();
    TPropertyObject_Short* p = list->SearchProperty(PropID);
    if (!p) {
        p = list->NewItem(nullptr, PropertyKind);
        if (p)
            p->SetID(PropID);
    }
    return p && p->PropertyKind() == PropertyKind ? p : nullptr;
}

namespace {

template <class Short, class Setter>
Short* setShortValue(TUniversalObject& object, TPropertyKind kind, std::int32_t PropID, Setter set)
{
    auto* p = dynamic_cast<Short*>(object.GetOrCreateShortProperty(kind, PropID));
    if (p)
        set(*p);
    return p;
}

template <class Short, class T, class Getter>
Short* getShortValue(const TUniversalObject& object, std::int32_t PropID, T& Value, Getter get)
{
    Value = T{};
    auto* p = dynamic_cast<Short*>(object.FindShortProperty(PropID));
    if (p)
        Value = get(*p);
    return p;
}

} // namespace

TPr_Text_Short* TUniversalObject::SetShortValue_Text(const QString& Value, std::int32_t PropID)
{
    return setShortValue<TPr_Text_Short>(*this, pkText, PropID,
                                         [&](TPr_Text_Short& p) { p.SetValue_Text(Value); });
}

TPr_LongInt_Short* TUniversalObject::SetShortValue_LongInt(std::int32_t Value, std::int32_t PropID)
{
    return setShortValue<TPr_LongInt_Short>(*this, pkLongInt, PropID,
                                            [&](TPr_LongInt_Short& p) { p.SetValue_LongInt(Value); });
}

TPr_Single_Short* TUniversalObject::SetShortValue_Single(float Value, std::int32_t PropID)
{
    return setShortValue<TPr_Single_Short>(*this, pkSingle, PropID,
                                           [&](TPr_Single_Short& p) { p.SetValue_Single(Value); });
}

TPr_Double_Short* TUniversalObject::SetShortValue_Double(double Value, std::int32_t PropID)
{
    return setShortValue<TPr_Double_Short>(*this, pkDouble, PropID,
                                           [&](TPr_Double_Short& p) { p.SetValue_Double(Value); });
}

TPr_Boolean_Short* TUniversalObject::SetShortValue_Boolean(bool Value, std::int32_t PropID)
{
    return setShortValue<TPr_Boolean_Short>(*this, pkBoolean, PropID,
                                            [&](TPr_Boolean_Short& p) { p.SetValue_Boolean(Value); });
}

TPr_Image_Short* TUniversalObject::SetShortValue_Image(const TPicture* Value, std::int32_t PropID)
{
    return setShortValue<TPr_Image_Short>(*this, pkImage, PropID,
                                          [&](TPr_Image_Short& p) { p.SetValue_Image(Value); });
}

TPr_Text_Short* TUniversalObject::GetShortValue_Text(std::int32_t PropID, QString& Value) const
{
    return getShortValue<TPr_Text_Short>(*this, PropID, Value,
                                         [](TPr_Text_Short& p) { return p.Value_Text(); });
}

TPr_LongInt_Short* TUniversalObject::GetShortValue_LongInt(std::int32_t PropID, std::int32_t& Value) const
{
    return getShortValue<TPr_LongInt_Short>(*this, PropID, Value,
                                            [](TPr_LongInt_Short& p) { return p.Value_LongInt(); });
}

TPr_Single_Short* TUniversalObject::GetShortValue_Single(std::int32_t PropID, float& Value) const
{
    return getShortValue<TPr_Single_Short>(*this, PropID, Value,
                                           [](TPr_Single_Short& p) { return p.Value_Single(); });
}

TPr_Double_Short* TUniversalObject::GetShortValue_Double(std::int32_t PropID, double& Value) const
{
    return getShortValue<TPr_Double_Short>(*this, PropID, Value,
                                           [](TPr_Double_Short& p) { return p.Value_Double(); });
}

TPr_Boolean_Short* TUniversalObject::GetShortValue_Boolean(std::int32_t PropID, bool& Value) const
{
    return getShortValue<TPr_Boolean_Short>(*this, PropID, Value,
                                            [](TPr_Boolean_Short& p) { return p.Value_Boolean(); });
}

} // namespace objectstore
