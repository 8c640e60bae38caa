// The text-style table.
#include "cad/document/cad_style.h"

#include "cad/document/cad_document.h"
#include "cad/document/table_lookup.h"
#include "core/objectstore/store_messages.h"

namespace cad {

namespace {
const QString cStandardStyle = QStringLiteral("Standard");
} // namespace

TCAD_Style::TCAD_Style(const QString& Name, TCAD_StyleList* StyleList)
    : FName(Name), FID(StyleList != nullptr ? StyleList->GetLocalFree_StyleID() : 0),
      FParentStyleList(StyleList)
{}

void TCAD_Style::assign(const TCAD_Style& Source)
{
    FName = Source.FName;
    FHandle = Source.FHandle;
    FID = Source.FID;
    FStyleflag = Source.FStyleflag;
    FHeight = Source.FHeight;
    FWidthFactor = Source.FWidthFactor;
    FObliqueAngle = Source.FObliqueAngle;
    FTextGenerationFlag = Source.FTextGenerationFlag;
    FLastHeight = Source.FLastHeight;
    FPrimaryFontFileName = Source.FPrimaryFontFileName;
    FBigFontFileName = Source.FBigFontFileName;
}

bool TCAD_Style::IsStyleUsed() const
{
    const TCAD_Document* doc = FParentStyleList != nullptr ? FParentStyleList->Document() : nullptr;
    return doc != nullptr && doc->IsStyleUsed(FName);
}

TCAD_StyleList::~TCAD_StyleList() = default;

bool TCAD_StyleList::CheckIndex(int Index) const
{
    return objectstore::CheckUniListIndex(Index, Count() - 1);
}

void TCAD_StyleList::Clear(bool CreateStandardStyle)
{
    if (FDocument != nullptr)
        FDocument->SetCurrentStyle(nullptr);
    FStyles.clear();
    if (CreateStandardStyle) {
        TCAD_Style* style = NewStyle(cStandardStyle);
        if (FDocument != nullptr)
            FDocument->SetCurrentStyle(style);
    }
}

int TCAD_StyleList::Add(std::unique_ptr<TCAD_Style> Style)
{
    FStyles.push_back(std::move(Style));
    return Count() - 1;
}

TCAD_Style* TCAD_StyleList::NewStyle(const QString& Name)
{
    auto style = std::make_unique<TCAD_Style>(Name, this);
    TCAD_Style* result = style.get();
    FStyles.push_back(std::move(style));
    return result;
}

bool TCAD_StyleList::Delete(int Index)
{
    if (!CheckIndex(Index))
        return false;
    const TCAD_Style* current = FDocument != nullptr ? FDocument->CurrentStyle() : nullptr;
    if (Index == IndexOfName(cStandardStyle) || (current != nullptr && Index == IndexOfID(current->ID()))) {
        objectstore::ShowUniListMessage(QStringLiteral("Can not delete style"),
                                        objectstore::TMsgDlgType::mtWarning, objectstore::mbOK, 0);
        return false;
    }
    if (FStyles[std::size_t(Index)].get() == current)
        FDocument->SetCurrentStyle(nullptr);
    FStyles.erase(FStyles.begin() + Index);
    return true;
}

int TCAD_StyleList::IndexOfName(const QString& Name) const
{
    return detail::LastIndexWhere(FStyles, [&](const TCAD_Style& e) { return e.Name() == Name; });
}

int TCAD_StyleList::IndexOfHandle(const QString& Handle) const
{
    return detail::LastIndexWhere(FStyles, [&](const TCAD_Style& e) { return e.Handle() == Handle; });
}

int TCAD_StyleList::IndexOfID(std::int32_t StyleID) const
{
    return detail::LastIndexWhere(FStyles, [&](const TCAD_Style& e) { return e.ID() == StyleID; });
}

TCAD_Style* TCAD_StyleList::GetStyle_ByName(const QString& Name) const
{
    return detail::EntryAt(FStyles, IndexOfName(Name));
}

TCAD_Style* TCAD_StyleList::GetStyle_ByHandle(const QString& Handle) const
{
    return detail::EntryAt(FStyles, IndexOfHandle(Handle));
}

std::int32_t TCAD_StyleList::GetLocalFree_StyleID() const
{
    return detail::SmallestFreeID(FStyles);
}

TCAD_Style* TCAD_StyleList::Get(int Index) const
{
    if (!CheckIndex(Index))
        return nullptr;
    return FStyles[std::size_t(Index)].get();
}

void TCAD_StyleList::Put(int Index, std::unique_ptr<TCAD_Style> Style)
{
    if (!CheckIndex(Index))
        return;
    const bool current =
        FDocument != nullptr && FDocument->CurrentStyle() == FStyles[std::size_t(Index)].get();
    FStyles[std::size_t(Index)] = std::move(Style);
    if (current)
        FDocument->SetCurrentStyle(FStyles[std::size_t(Index)].get());
}

} // namespace cad
