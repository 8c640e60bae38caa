// The line-type table, its standard set and the complex elements of patterns.
#include "cad/document/cad_ltype.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/document/table_lookup.h"
#include "cad/geometry/tolerance.h"
#include "core/objectstore/store_messages.h"

#include <cmath>

namespace cad {

namespace {
const QString cContinuous = QStringLiteral("Continuous");
} // namespace

// ---- complex elements

double TComplexLineType::OffsetLength() const
{
    return std::sqrt(Flag44 * Flag44 + Flag45 * Flag45);
}

int TComplexLineTypeList::Add(const TComplexLineType& ComplexLineType)
{
    FList.push_back(ComplexLineType);
    return Count() - 1;
}

TComplexLineType& TComplexLineTypeList::NewItem()
{
    FList.emplace_back();
    return FList.back();
}

void TComplexLineTypeList::Delete(int Index)
{
    if (objectstore::CheckUniListIndex(Index, Count() - 1))
        FList.erase(FList.begin() + Index);
}

int TComplexLineTypeList::IndexOf(const TComplexLineType& ComplexLineType) const
{
    const double length = ComplexLineType.OffsetLength();
    for (int i = 0; i < Count(); ++i)
        if (IsZeroExtended(FList[std::size_t(i)].OffsetLength() - length))
            return i;
    return -1;
}

int TComplexLineTypeList::Remove(const TComplexLineType& Value)
{
    const int index = IndexOf(Value);
    if (index >= 0)
        FList.erase(FList.begin() + index);
    return index;
}

TComplexLineType* TComplexLineTypeList::GetItem(int Index)
{
    return objectstore::CheckUniListIndex(Index, Count() - 1) ? &FList[std::size_t(Index)] : nullptr;
}

const TComplexLineType* TComplexLineTypeList::GetItem(int Index) const
{
    return objectstore::CheckUniListIndex(Index, Count() - 1) ? &FList[std::size_t(Index)] : nullptr;
}

void TComplexLineTypeList::SetItem(int Index, const TComplexLineType& Value)
{
    if (objectstore::CheckUniListIndex(Index, Count() - 1))
        FList[std::size_t(Index)] = Value;
}

// ---- line type

void TCAD_LType::Assign(const TCAD_LType& Source)
{
    FName = Source.FName;
    FID = Source.FID;
    FFlag70 = Source.FFlag70;
    FDescription = Source.FDescription;
    FFlag72 = Source.FFlag72;
    FHandle = Source.FHandle;
    FLinestyle.Assign(Source.FLinestyle);
}

bool TCAD_LType::IsLTypeUsed() const
{
    if (FHandle.isEmpty() && FID < 5)
        return true;
    const TCAD_Document* doc = FParentlist != nullptr ? FParentlist->Document() : nullptr;
    return doc != nullptr && doc->IsLTypeUsed(FID);
}

bool TCAD_LType::IsPatterned() const
{
    return FLinestyle.Flag73() != 0 && !FHandle.isEmpty();
}

// ---- table

TCAD_LTypeList::~TCAD_LTypeList() = default;

bool TCAD_LTypeList::CheckIndex(int Index) const
{
    return objectstore::CheckUniListIndex(Index, Count() - 1);
}

void TCAD_LTypeList::Clear(bool CreateStandard)
{
    if (FDocument != nullptr)
        FDocument->SetCurrentLType(nullptr);
    FLTypes.clear();
    if (CreateStandard) {
        CreateStandardLTypes();
        if (FDocument != nullptr)
            FDocument->SetCurrentLType(FLTypes.front().get());
    }
}

void TCAD_LTypeList::CreateStandardLTypes()
{
    struct Standard
    {
        const char* name;
        const char* description;
        std::vector<double> elements;
        double patternLength;
    };
    const Standard standards[] = {
        {"Continuous", "Solid __________", {}, 0},
        {"Dashed line", "Dashed line - - - - - ", {5, -5}, 10},
        {"Dotted line", "Dotted line . . . . . . .", {-5, 0}, 5},
        {"Dash-dotted line", "Dash-dotted line - . - . - . - ", {5, -5, 0, -5}, 15},
        {"Dash-dot-dotted line", "Dash-dot-dotted line - . . - . .", {5, -5, 0, -5, 0, -5}, 20},
    };
    for (const Standard& s : standards) {
        TCAD_LType* lt = NewLType(QString::fromUtf8(s.name));
        lt->SetFlag70(0);
        lt->SetDescription(QString::fromUtf8(s.description));
        if (FDocument != nullptr)
            lt->SetHandle(FDocument->Globals()->IncHandseed());
        TLinestyle& style = lt->Linestyle();
        style.SetDashlength(s.elements);
        style.SetFlag73(std::uint8_t(s.elements.size()));
        style.SetPatternLength(s.patternLength);
        for (std::size_t i = 0; i < s.elements.size(); ++i)
            style.complexelement().NewItem();
    }
}

int TCAD_LTypeList::Add(std::unique_ptr<TCAD_LType> LType)
{
    FLTypes.push_back(std::move(LType));
    return Count() - 1;
}

TCAD_LType* TCAD_LTypeList::NewLType(const QString& LType_Name)
{
    auto lt = std::make_unique<TCAD_LType>(LType_Name, this);
    lt->SetID(GetLocalFree_LTypeID());
    TCAD_LType* result = lt.get();
    FLTypes.push_back(std::move(lt));
    return result;
}

bool TCAD_LTypeList::Delete(int Index)
{
    if (!CheckIndex(Index))
        return false;
    const TCAD_LType* lt = FLTypes[std::size_t(Index)].get();
    if (lt->Name() == cContinuous || (FDocument != nullptr && FDocument->GetCurrentLType() == lt)) {
        objectstore::ShowUniListMessage(QStringLiteral("Can not delete LType"),
                                        objectstore::TMsgDlgType::mtWarning, objectstore::mbOK, 0);
        return false;
    }
    FLTypes.erase(FLTypes.begin() + Index);
    return true;
}

int TCAD_LTypeList::IndexOfName(const QString& LTypeName) const
{
    return detail::LastIndexWhere(FLTypes, [&](const TCAD_LType& e) { return e.Name() == LTypeName; });
}

int TCAD_LTypeList::IndexOfHandle(const QString& LTypeHandle) const
{
    return detail::LastIndexWhere(FLTypes, [&](const TCAD_LType& e) { return e.Handle() == LTypeHandle; });
}

int TCAD_LTypeList::IndexOfID(std::int32_t LTypeID) const
{
    return detail::LastIndexWhere(FLTypes, [&](const TCAD_LType& e) { return e.ID() == LTypeID; });
}

TCAD_LType* TCAD_LTypeList::GetLType_ByName(const QString& Name) const
{
    return detail::EntryAt(FLTypes, IndexOfName(Name));
}

TCAD_LType* TCAD_LTypeList::GetLType_ByHandle(const QString& LType_Handle_) const
{
    return detail::EntryAt(FLTypes, IndexOfHandle(LType_Handle_));
}

TCAD_LType* TCAD_LTypeList::GetLType_ByID(std::int32_t LType_ID_) const
{
    return detail::EntryAt(FLTypes, IndexOfID(LType_ID_));
}

std::int32_t TCAD_LTypeList::GetLocalFree_LTypeID() const
{
    return detail::SmallestFreeID(FLTypes);
}

TCAD_LType* TCAD_LTypeList::GetItem(int Index) const
{
    return CheckIndex(Index) ? FLTypes[std::size_t(Index)].get() : nullptr;
}

void TCAD_LTypeList::SetItem(int Index, std::unique_ptr<TCAD_LType> LType)
{
    if (!CheckIndex(Index))
        return;
    const bool current =
        FDocument != nullptr && FDocument->GetCurrentLType() == FLTypes[std::size_t(Index)].get();
    FLTypes[std::size_t(Index)] = std::move(LType);
    if (current)
        FDocument->SetCurrentLType(FLTypes[std::size_t(Index)].get());
}

} // namespace cad
