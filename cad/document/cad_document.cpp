// The CAD document: creation, New, the tree's ids and positions, snap options and notices.
#include "cad/document/cad_document.h"

#include "cad/document/cad_choose.h"
#include "cad/document/cad_dimstyle.h"
#include "cad/document/cad_fang.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_layer.h"
#include "cad/document/cad_ltype.h"
#include "cad/document/cad_spaces.h"
#include "cad/document/cad_style.h"
#include "cad/document/cad_zoom.h"
#include "cad/document/fang_stack.h"
#include "cad/document/krv_cad_colors.h"
#include "cad/document/universal_cad_list.h"
#include "cad/document/view_info_adapter.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_entity.h"
#include "cad/geometry/point3d_list.h"
#include "cad/gl/font_manager.h"
#include "cad/gl/light_source.h"
#include "cad/gl/material.h"
#include "cad/view/cad_limits.h"
#include "cad/view/cad_view.h"
#include "core/objectstore/number_list.h"

namespace cad {

TGLLightSource* TCAD_ViewInfo::AddLightSource(std::unique_ptr<TGLLightSource> /*aLight*/)
{
    return nullptr;
}

TCAD_Document::TCAD_Document()
    : FCADColors(std::make_unique<TKRVCADColors>()), FMaterialLibrary(std::make_unique<TGLMaterialLibrary>()),
      FGLFontManager(std::make_unique<TFontManager>()), FGlobals(std::make_unique<TCAD_Globals>(this)),
      FLayers(std::make_unique<TCAD_LayerList>(this)), FStyles(std::make_unique<TCAD_StyleList>(this)),
      FLTypes(std::make_unique<TCAD_LTypeList>(this)), FFang(std::make_unique<TCAD_Fang>(this)),
      FBlockliste(std::make_unique<TCAD_BlockList>(this)),
      FDimStyles(std::make_unique<TCAD_DimStyleList>(this)),
      FDrawingLimits(std::make_unique<TCAD_ViewDimensions>()), FChoose(std::make_unique<TCAD_Choose>(this)),
      FZoom(std::make_unique<TCAD_Zoom>(this)), FPoint3DList_Speicher(std::make_unique<TPoint3DList>()),
      FFloors(std::make_unique<TUniversalCADList>(nullptr, this)),
      FPaperSpaces(std::make_unique<TCAD_PaperSpaceList>(this)),
      FModelSpaces(std::make_unique<TCAD_ModelSpaceList>(this)),
      FLayouts(std::make_unique<TCAD_LayoutList>(this)), FFangStack(std::make_unique<TFangStack>())
{
    // Runs after every member exists, since the body follows all initialisers. New repeats it only
    // when standard contents are requested.
    FGlobals->Initialize();
}

TCAD_Document::~TCAD_Document()
{
    // The view first: its events lead here and it must not render a half-freed drawing.
    delete FCADView.data();
    FViewInfo = nullptr;
    FCurrentSpace = nullptr;
    FCurrentFloor = FCurrentGroup = FCurrentConstruction = nullptr;
    // The entities next, while the tables they refer to are still there.
    FChoose.reset();
    FFloors.reset();
    FPaperSpaces.reset();
    FBlockliste.reset();
    // These point into tables freed afterwards by the members' own destructors, so they are nulled
    // first.
    FCurrentLayer = nullptr;
    FCurrentStyle = nullptr;
    FCurrentLType = nullptr;
    FCurrentDimStyle = nullptr;
}

TCAD_View* TCAD_Document::CurrentView() const
{
    return FCADView.data();
}

void TCAD_Document::New(bool StandardFloor_anlegen)
{
    FCurrentSpace = nullptr;
    // Both selections refer to entities and constructions, so they are cleared before the floors
    // are freed. Clearing the chosen list also unmarks its entities.
    FFang->SelectedConstr().Clear();
    FChoose->ChooseSelection().Clear();
    FCurrentFloor = FCurrentGroup = FCurrentConstruction = nullptr;
    FFloors->Clear();
    // Ids restart here and FindNextFreeID counts down from this value.
    FInitialID = -100;
    if (TCAD_View* view = CurrentView()) {
        view->SetViewStatus(vsNothing);
        if (view->ClientAreaCamera() != nullptr)
            view->ClientAreaCamera()->Viewmemory().Clear();
    }
    if (StandardFloor_anlegen)
        FGlobals->Initialize();
    FBlockliste->Clear();
    // With true, each table's Clear adds its standard entry.
    FLayers->Clear(StandardFloor_anlegen);
    FLTypes->Clear(StandardFloor_anlegen);
    FStyles->Clear(StandardFloor_anlegen);
    FDimStyles->Clear(StandardFloor_anlegen);
    FPaperSpaces->Clear();
    FModelSpaces->Clear();
    // The current space becomes index 0 of the model-space list as left by its Clear.
    FCurrentSpace = FModelSpaces->Get(0);
    FLayouts->Clear();
    FCurrentColIndex = 256;
    FDrawingLimits->Init(200, 200, 200, -200, -200, -200);
    FPoint3DList_Speicher->Clear();
    if (StandardFloor_anlegen) {
        FFloors->Initialize_Standard(cTypFloor);
        // Picks the first floor, group and construction and draws; Draw below then runs once more.
        SetCurPosition(0, 0, 0);
        if (FLayers->Count() > 0)
            FCurrentLayer = FLayers->GetLayer(0);
        if (FLTypes->Count() > 0)
            FCurrentLType = FLTypes->GetItem(0);
    }
    Draw();
}

// Hands out descending negative ids from FInitialID, skipping the document's and the tables' fixed
// ids and any id already in the hierarchy. The pass repeats until nothing moves, because a step
// can land on another taken id. Example: start -100, -100 in use, -101 a table's id: the result is
// -102 and FInitialID becomes -103.
std::int32_t TCAD_Document::FindNextFreeID()
{
    const std::int32_t fixed[] = {UniObjectID(), FLayers->UniObjectID(), FLTypes->UniObjectID(),
                                  FBlockliste->UniObjectID()};
    std::int32_t candidate = FInitialID;
    for (bool moved = true; moved;) {
        moved = false;
        for (std::int32_t id : fixed)
            if (candidate == id) {
                --candidate;
                moved = true;
            }
        if (FFloors->SearchObjectByID(candidate, false) != nullptr) {
            --candidate;
            moved = true;
        }
    }
    // The next call starts below the returned id, so it is not handed out twice even before its
    // object is stored.
    FInitialID = candidate - 1;
    return candidate;
}

void TCAD_Document::SetCurPosition(int Floorinx, int Groupinx, int Coinx)
{
    // Each level falls back to its first object when the index does not exist.
    const auto pick = [](TUniversalCADList* aList, int aIndex) -> TUniversalCADObject* {
        if (aList == nullptr || aList->Count() == 0)
            return nullptr;
        // With 3 floors, Floorinx 5 or -1 picks floor 0; an empty list gives nullptr and every
        // deeper level becomes nullptr too.
        return aIndex >= 0 && aIndex < aList->Count() ? aList->Items(aIndex) : aList->Items(0);
    };
    FCurrentFloor = pick(FFloors.get(), Floorinx);
    FCurrentGroup = FCurrentFloor != nullptr ? pick(FCurrentFloor->ChildList(), Groupinx) : nullptr;
    FCurrentConstruction = FCurrentGroup != nullptr ? pick(FCurrentGroup->ChildList(), Coinx) : nullptr;
    // The construction selection referred to the old position, so it is dropped.
    FFang->SelectedConstr().Clear();
    Draw();
}

void TCAD_Document::OnlyIndexedFloorVisible(int Index)
{
    // An Index outside the list hides every floor.
    for (int i = 0; i < FFloors->Count(); ++i) {
        TUniversalCADObject* floor = FFloors->Items(i);
        floor->SetVisible(i == Index);
        // Only the shown floor's groups and constructions are made visible; the hidden floors'
        // children keep their flags.
        if (i != Index || floor->ChildList() == nullptr)
            continue;
        for (const auto& group : *floor->ChildList()) {
            group->SetVisible(true);
            if (group->ChildList() != nullptr)
                for (const auto& construction : *group->ChildList())
                    construction->SetVisible(true);
        }
    }
}

bool TCAD_Document::IsThereAVisibleLayer(const TUniversalCADObject* Construction) const
{
    if (Construction == nullptr || Construction->Entities() == nullptr)
        return false;
    // True when any entity's layer id exists in the layer table; the layer's own state is not
    // consulted.
    for (const auto& e : *Construction->Entities())
        if (FLayers->IndexOfID(e->LayerID()) >= 0)
            return true;
    return false;
}

int TCAD_Document::GetCurrentLayerIndex() const
{
    // -1 when there is no current layer or its id is no longer in the table.
    return FCurrentLayer != nullptr ? FLayers->IndexOfID(FCurrentLayer->ID()) : -1;
}

int TCAD_Document::GetCurrentLTypeIndex() const
{
    return FCurrentLType != nullptr ? FLTypes->IndexOfID(FCurrentLType->ID()) : -1;
}

void TCAD_Document::SetMaterialLibrary(const TGLMaterialLibrary* Value)
{
    // Null and the document's own library are ignored. Copying the own library would add entries
    // to the list being read.
    if (Value == nullptr || Value == FMaterialLibrary.get())
        return;
    for (int i = 0; i < Value->Count(); ++i) {
        const TGLLibMaterial* source = Value->Item(i);
        TGLLibMaterial* copy = FMaterialLibrary->Add(source->Name());
        copy->Material().Assign(source->Material());
        // The texture's scale and offset belong to the library material, not to its material.
        copy->TextureScale = source->TextureScale;
        copy->TextureOffset = source->TextureOffset;
    }
}

void TCAD_Document::SaveFangOptions()
{
    // RestoreFangOptions pops this snapshot, so saves and restores must nest.
    FFangStack->Push({FShowAttribs, FZoom->ZoomDetailAvailable(), FFang->SearchType(), FZoom->Brennweite()});
}

void TCAD_Document::RestoreFangOptions()
{
    TFangStackItem item;
    // An empty stack leaves every option as it is.
    if (!FFangStack->Pop(item))
        return;
    FShowAttribs = item.ShowAttribs;
    FZoom->SetZoomDetailAvailable(item.ZoomAvailable);
    FFang->SetSearchType(item.SearchType);
    FZoom->SetBrennweite(item.Brennweite);
}

void TCAD_Document::ContinueEvents()
{
    // Only a window still waiting for its first point is restarted; one between points is left as
    // it is.
    if (FChoose->ChooseStatus() == csWindow_FROM)
        FChoose->ChooseFenster_Start();
}

void TCAD_Document::Notice(int aCode, int aIndex, const QString& aText) const
{
    // Without a handler the notice is dropped.
    if (FNotice)
        FNotice(aCode, aIndex, aText);
}

bool TCAD_Document::Confirm(const QString& aQuestion) const
{
    // Without a handler every question is answered no.
    return FConfirm ? FConfirm(aQuestion) : false;
}

bool TCAD_Document::IsLayerUsed(std::int32_t aLayerID) const
{
    // Either the floor hierarchy or the block list using the layer counts.
    return FFloors->IsLayerUsed(aLayerID) || FBlockliste->IsLayerUsed(aLayerID);
}

bool TCAD_Document::IsStyleUsed(const QString& aStyleName) const
{
    return FFloors->IsStyleUsed(aStyleName) || FBlockliste->IsStyleUsed(aStyleName);
}

bool TCAD_Document::IsLTypeUsed(std::int32_t aLTypeID) const
{
    // Only the floor hierarchy is searched for linetype use.
    return FFloors->IsLTypeUsed(aLTypeID);
}

std::uint32_t TCAD_Document::PickName(TCAD_Entity* aEntity)
{
    // Names run round after 2^32 - 1 and skip those still held; 0 is no name.
    do {
        ++FLastPickName;
    } while (FLastPickName == 0 || FPickNames.contains(FLastPickName));
    // The map holds the entity pointer until ReleasePickName; EntityByPickName answers from it.
    FPickNames.emplace(FLastPickName, aEntity);
    return FLastPickName;
}

TCAD_Entity* TCAD_Document::EntityByPickName(std::uint32_t aName) const
{
    const auto it = FPickNames.find(aName);
    // An unknown or released name gives nullptr.
    return it != FPickNames.end() ? it->second : nullptr;
}

void TCAD_Document::ReleasePickName(std::uint32_t aName)
{
    // Erasing an absent name does nothing; a released name can be issued again once the counter
    // wraps round.
    FPickNames.erase(aName);
}

void TCAD_Document::ClearAllLtypeELists()
{
    ClearLtypeEListsOfDocument(this);
}

} // namespace cad
