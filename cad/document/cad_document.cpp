// The CAD document and its tables.
#include "cad/document/cad_document.h"

#include "cad/document/cad_fang.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_layer.h"
#include "cad/document/cad_ltype.h"
#include "cad/document/cad_style.h"
#include "cad/document/krv_cad_colors.h"
#include "cad/entities/cad_block.h"
#include "cad/gl/font_manager.h"
#include "cad/gl/material.h"

namespace cad {

TCAD_Document::TCAD_Document()
    : FCADColors(std::make_unique<TKRVCADColors>()), FMaterialLibrary(std::make_unique<TGLMaterialLibrary>()),
      FGLFontManager(std::make_unique<TFontManager>()), FGlobals(std::make_unique<TCAD_Globals>(this)),
      FLayers(std::make_unique<TCAD_LayerList>(this)), FStyles(std::make_unique<TCAD_StyleList>(this)),
      FLTypes(std::make_unique<TCAD_LTypeList>(this)), FFang(std::make_unique<TCAD_Fang>(this)),
      FBlockliste(std::make_unique<TCAD_BlockList>(this))
{
    FGlobals->Initialize();
}

TCAD_Document::~TCAD_Document()
{
    // The entities first, while the tables they refer to are still there.
    FBlockliste.reset();
    FCurrentLayer = nullptr;
    FCurrentStyle = nullptr;
    FCurrentLType = nullptr;
}

void TCAD_Document::New(bool StandardFloor_anlegen)
{
    if (StandardFloor_anlegen)
        FGlobals->Initialize();
    FBlockliste->Clear();
    FLayers->Clear(StandardFloor_anlegen);
    FLTypes->Clear(StandardFloor_anlegen);
    FStyles->Clear(StandardFloor_anlegen);
    FCurrentColIndex = 256;
    if (StandardFloor_anlegen && FLayers->Count() > 0)
        FCurrentLayer = FLayers->GetLayer(0);
    if (StandardFloor_anlegen && FLTypes->Count() > 0)
        FCurrentLType = FLTypes->GetItem(0);
}

bool TCAD_Document::Confirm(const QString& aQuestion) const
{
    return FConfirm ? FConfirm(aQuestion) : false;
}

bool TCAD_Document::IsLayerUsed(std::int32_t aLayerID) const
{
    return FBlockliste->IsLayerUsed(aLayerID);
}

bool TCAD_Document::IsStyleUsed(const QString& aStyleName) const
{
    return FBlockliste->IsStyleUsed(aStyleName);
}

bool TCAD_Document::IsLTypeUsed(std::int32_t /*aLTypeID*/) const
{
    // The hierarchy of floors, groups and constructions holds the drawing's entities; without it
    // no entity uses a line type.
    return false;
}

std::uint32_t TCAD_Document::PickName(TCAD_Entity* aEntity)
{
    // Names run round after 2^32 - 1 and skip those still held; 0 is no name.
    do {
        ++FLastPickName;
    } while (FLastPickName == 0 || FPickNames.contains(FLastPickName));
    FPickNames.emplace(FLastPickName, aEntity);
    return FLastPickName;
}

TCAD_Entity* TCAD_Document::EntityByPickName(std::uint32_t aName) const
{
    const auto it = FPickNames.find(aName);
    return it != FPickNames.end() ? it->second : nullptr;
}

void TCAD_Document::ReleasePickName(std::uint32_t aName)
{
    FPickNames.erase(aName);
}

void TCAD_Document::ClearAllLtypeELists()
{
    FBlockliste->ClearAllLtypeELists();
}

} // namespace cad
