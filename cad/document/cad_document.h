// The CAD document: owner of a drawing's tables (colours, layers, text styles, blocks), its
// engine globals with the handle seed and the current values that new entities take.
#pragma once

#include "cad/geometry/matrix.h"
#include "cad/geometry/points.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

namespace cad {

class TCAD_BlockList;
class TCAD_Entity;
class TCAD_Fang;
class TCAD_Globals;
class TCAD_Layer;
class TCAD_LayerList;
class TCAD_LType;
class TCAD_LTypeList;
class TGLMaterialLibrary;
class TCAD_Style;
class TCAD_StyleList;
class TFontManager;
class TKRVCADColors;

// A yes/no question to the user; true = yes.
using TConfirmCallback = std::function<bool(const QString& aQuestion)>;

// What the entities ask of the view that shows the document.
class TCAD_ViewInfo
{
public:
    virtual ~TCAD_ViewInfo() = default;
    // The drawing point P, through the optional matrix OCS, as a screen point (y from the top).
    virtual QPoint CAD_to_Screen(const TPoint3D& P, pMatrix OCS) const = 0;
    // The size of the view's drawing area in pixels.
    virtual int ViewerWidth() const = 0;
    virtual int ViewerHeight() const = 0;
};

class TCAD_Document
{
public:
    // Empty tables; the globals are initialised, so the first handle is "01".
    TCAD_Document();
    ~TCAD_Document();
    TCAD_Document(const TCAD_Document&) = delete;
    TCAD_Document& operator=(const TCAD_Document&) = delete;

    std::int32_t UniObjectID() const { return -1; }

    // Empties the drawing's tables; with StandardFloor_anlegen the globals restart and the
    // standard layer "0", the standard line types and the text style "Standard" are created and
    // made current. The colour index becomes 256 (by layer).
    void New(bool StandardFloor_anlegen);

    TKRVCADColors* ColorLibrary() const { return FCADColors.get(); }
    TCAD_Globals* Globals() const { return FGlobals.get(); }
    TCAD_LayerList* Layers() const { return FLayers.get(); }
    TCAD_StyleList* Styles() const { return FStyles.get(); }
    TCAD_BlockList* Blockliste() const { return FBlockliste.get(); }
    TCAD_LTypeList* LTypes() const { return FLTypes.get(); }
    TGLMaterialLibrary* MaterialLibrary() const { return FMaterialLibrary.get(); }
    TCAD_Fang* Fang() const { return FFang.get(); }
    // The outline glyphs of the drawing's texts.
    TFontManager* FontManager() const { return FGLFontManager.get(); }
    // The view that shows the document; nil without one. Not owned.
    TCAD_ViewInfo* ViewInfo() const { return FViewInfo; }
    void SetViewInfo(TCAD_ViewInfo* Value) { FViewInfo = Value; }

    // Picking names entities by 32-bit ids that lead back to them: the id of the entity, given on
    // first use; the entity of an id (nil when none); the id given up when the entity goes.
    std::uint32_t PickName(TCAD_Entity* aEntity);
    TCAD_Entity* EntityByPickName(std::uint32_t aName) const;
    void ReleasePickName(std::uint32_t aName);

    // The values that the entity factories give new entities.
    std::int16_t CurrentColIndex() const { return FCurrentColIndex; }
    void SetCurrentColIndex(std::int16_t Value) { FCurrentColIndex = Value; }
    TCAD_Layer* CurrentLayer() const { return FCurrentLayer; }
    void SetCurrentLayer(TCAD_Layer* Value) { FCurrentLayer = Value; }
    TCAD_Style* CurrentStyle() const { return FCurrentStyle; }
    void SetCurrentStyle(TCAD_Style* Value) { FCurrentStyle = Value; }
    TCAD_LType* GetCurrentLType() const { return FCurrentLType; }
    void SetCurrentLType(TCAD_LType* Value) { FCurrentLType = Value; }
    // Normally empty, so that each new entity takes a fresh handle.
    const QString& CurrentEntityhandle() const { return FEntityhandle; }
    void SetCurrentEntityhandle(const QString& Value) { FEntityhandle = Value; }

    // Asks the user a yes/no question; without a handler the answer is no.
    bool Confirm(const QString& aQuestion) const;
    void SetConfirmHandler(TConfirmCallback aHandler) { FConfirm = std::move(aHandler); }

    // An entity of the drawing lies on the layer with that id.
    bool IsLayerUsed(std::int32_t aLayerID) const;
    // A text of the drawing uses the text style of that name (case-sensitive).
    bool IsStyleUsed(const QString& aStyleName) const;
    // An entity of the drawing's hierarchy uses the line type with that id.
    bool IsLTypeUsed(std::int32_t aLTypeID) const;
    // Drops the cached dash lists of every entity.
    void ClearAllLtypeELists();

private:
    // Declared first, freed last: every entity returns its colour and its pick name when it is
    // freed.
    std::unique_ptr<TKRVCADColors> FCADColors;
    std::unordered_map<std::uint32_t, TCAD_Entity*> FPickNames;
    std::uint32_t FLastPickName = 0;
    std::unique_ptr<TGLMaterialLibrary> FMaterialLibrary;
    std::unique_ptr<TFontManager> FGLFontManager;
    std::unique_ptr<TCAD_Globals> FGlobals;
    std::unique_ptr<TCAD_LayerList> FLayers;
    std::unique_ptr<TCAD_StyleList> FStyles;
    std::unique_ptr<TCAD_LTypeList> FLTypes;
    std::unique_ptr<TCAD_Fang> FFang;
    std::unique_ptr<TCAD_BlockList> FBlockliste;
    TCAD_ViewInfo* FViewInfo = nullptr;
    std::int16_t FCurrentColIndex = 0;
    TCAD_Layer* FCurrentLayer = nullptr;
    TCAD_Style* FCurrentStyle = nullptr;
    TCAD_LType* FCurrentLType = nullptr;
    QString FEntityhandle;
    TConfirmCallback FConfirm;
};

} // namespace cad
