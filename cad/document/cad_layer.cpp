// The layer table.
#include "cad/document/cad_layer.h"

#include "cad/document/cad_document.h"
#include "cad/document/table_lookup.h"
#include "core/objectstore/store_messages.h"

namespace cad {

namespace {
const QString cStandardLayer = QStringLiteral("0");
} // namespace

void TCAD_Layer::assign(const TCAD_Layer& Source)
{
    FName = Source.FName;
    FID = Source.FID;
    FVisible = Source.FVisible;
    FColIndex = Source.FColIndex;
    FLinetypeIndex = Source.FLinetypeIndex;
    FFlag70 = Source.FFlag70;
}

bool TCAD_Layer::IsLayerUsed() const
{
    const TCAD_Document* doc = FParentLayerList != nullptr ? FParentLayerList->Document() : nullptr;
    return doc != nullptr && doc->IsLayerUsed(FID);
}

TCAD_LayerList::~TCAD_LayerList() = default;

bool TCAD_LayerList::CheckIndex(int Index) const
{
    return objectstore::CheckUniListIndex(Index, Count() - 1);
}

void TCAD_LayerList::Clear(bool CreateStandardLayer)
{
    if (FDocument != nullptr)
        FDocument->SetCurrentLayer(nullptr);
    FLayers.clear();
    if (CreateStandardLayer) {
        TCAD_Layer* layer = NewLayer(cStandardLayer);
        if (FDocument != nullptr)
            FDocument->SetCurrentLayer(layer);
    }
}

void TCAD_LayerList::Assign(const TCAD_LayerList* Source)
{
    if (Source == this)
        return;
    if (Source == nullptr) {
        Clear(false);
        return;
    }
    Clear(true);
    for (const auto& s : Source->FLayers)
        NewLayer(s->Name())->assign(*s);
}

int TCAD_LayerList::Add(std::unique_ptr<TCAD_Layer> Layer)
{
    FLayers.push_back(std::move(Layer));
    return Count() - 1;
}

TCAD_Layer* TCAD_LayerList::NewLayer(const QString& Name)
{
    auto layer = std::make_unique<TCAD_Layer>(Name, this);
    layer->SetID(GetLocalFree_LayerID());
    TCAD_Layer* result = layer.get();
    FLayers.push_back(std::move(layer));
    return result;
}

bool TCAD_LayerList::Delete(int Index)
{
    if (!CheckIndex(Index))
        return false;
    const bool current =
        FDocument != nullptr && FDocument->CurrentLayer() == FLayers[std::size_t(Index)].get();
    if (Index == IndexOfName(cStandardLayer) || current) {
        objectstore::ShowUniListMessage(QStringLiteral("Can not delete layer"),
                                        objectstore::TMsgDlgType::mtWarning, objectstore::mbOK, 0);
        return false;
    }
    FLayers.erase(FLayers.begin() + Index);
    return true;
}

int TCAD_LayerList::Remove(const QString& Name)
{
    const int index = IndexOfName(Name);
    if (index >= 0)
        Delete(index);
    return index;
}

void TCAD_LayerList::Remove_Empty_Layers()
{
    for (int i = 0; i < Count();) {
        TCAD_Layer* layer = FLayers[std::size_t(i)].get();
        if (layer->Name() != cStandardLayer && !layer->IsLayerUsed() && FDocument != nullptr &&
            FDocument->Confirm(
                QStringLiteral("Soll der Layer %1 wirklich gelöscht werden ?").arg(layer->Name())) &&
            Delete(i))
            continue;
        ++i;
    }
}

int TCAD_LayerList::IndexOfName(const QString& Name) const
{
    return detail::LastIndexWhere(FLayers, [&](const TCAD_Layer& e) { return e.Name() == Name; });
}

int TCAD_LayerList::IndexOfHandle(const QString& Handle) const
{
    return detail::LastIndexWhere(FLayers, [&](const TCAD_Layer& e) { return e.Handle() == Handle; });
}

int TCAD_LayerList::IndexOfID(std::int32_t LayerID) const
{
    return detail::LastIndexWhere(FLayers, [&](const TCAD_Layer& e) { return e.ID() == LayerID; });
}

std::int32_t TCAD_LayerList::GetLocalFree_LayerID() const
{
    return detail::SmallestFreeID(FLayers);
}

TCAD_Layer* TCAD_LayerList::GetLayer(int Index) const
{
    if (!CheckIndex(Index))
        return nullptr;
    return FLayers[std::size_t(Index)].get();
}

void TCAD_LayerList::SetLayer(int Index, std::unique_ptr<TCAD_Layer> Layer)
{
    if (!CheckIndex(Index))
        return;
    const bool current =
        FDocument != nullptr && FDocument->CurrentLayer() == FLayers[std::size_t(Index)].get();
    FLayers[std::size_t(Index)] = std::move(Layer);
    if (current)
        FDocument->SetCurrentLayer(FLayers[std::size_t(Index)].get());
}

TCAD_Layer* TCAD_LayerList::GetLayer_ByHandle(const QString& Handle) const
{
    return detail::EntryAt(FLayers, IndexOfHandle(Handle));
}

TCAD_Layer* TCAD_LayerList::GetLayer_ByID(std::int32_t LayerID) const
{
    return detail::EntryAt(FLayers, IndexOfID(LayerID));
}

TCAD_Layer* TCAD_LayerList::GetLayer_ByName(const QString& Name) const
{
    return detail::EntryAt(FLayers, IndexOfName(Name));
}

} // namespace cad
