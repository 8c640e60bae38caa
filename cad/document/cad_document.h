// The CAD document: owner of a drawing's tables (colours, layers, text and dimension styles, line
// types, blocks, spaces, layouts), its tree of floors, groups and constructions, its engine globals
// with the handle seed, the current values that new entities take, the interaction objects, the
// view it creates and answers, and its off-screen pictures.
#pragma once

#include "cad/geometry/matrix.h"
#include "cad/geometry/points.h"

#include "cad/entities/entity_types.h"
#include "cad/gl/render_context.h"

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QWidget;

namespace cad {

class TCAD_BlockList;
class TCAD_Choose;
class TCAD_DimStyle;
class TCAD_DimStyleList;
class TCAD_Entity;
class TCAD_Fang;
class TCAD_LayoutList;
class TCAD_ModelSpaceList;
class TCAD_PaperSpaceList;
class TCAD_Space;
class TCAD_View;
class TCAD_ViewDimensions;
class TCAD_Zoom;
class TFangStack;
class TPoint3DList;
class TUniversalCADList;
class TXMLNode;
class TUniversalCADObject;
class TCAD_Globals;
class TCAD_Layer;
class TCAD_LayerList;
class TCAD_LType;
class TCAD_LTypeList;
class TGLLightSource;
class TGLMaterialLibrary;
class TCAD_Style;
class TCAD_StyleList;
class TFontManager;
class TKRVCADColors;

// A yes/no question to the user; true = yes.
using TConfirmCallback = std::function<bool(const QString& aQuestion)>;

// Notices of the tables: an index out of range (with the index and the table's name) and a refused
// deletion.
enum TCADNoticeCode : int
{
    cNoticeIndexError = 4,
    cNoticeCannotDelete = 703
};
using TNoticeCallback = std::function<void(int aCode, int aIndex, const QString& aText)>;
using TCADRenderEvent = std::function<void(TRenderContextInfo& rci, bool renderSelf, bool renderChildren)>;
using TCADMouseEvent =
    std::function<void(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)>;
using TCADMouseMoveEvent = std::function<void(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y)>;

// The steps of a picture at which the texts' layout of the document's owner takes part.
enum class TPictureTextStep : std::uint8_t
{
    // Before the picture's fit: every text where the drawing put it, so that neither the fit nor
    // the picture follows a layout made for another view.
    ptsHome,
    // After the fit, the texts at their picture heights: laid out for the picture's view.
    ptsLayOut,
    // The picture is done: every text back where it stood before the picture.
    ptsRestore
};
using TPictureTextEvent = std::function<void(TPictureTextStep aStep, TCAD_View& aView)>;

// A poster: the picture cut into mcols x mrows tiles, filled row by row from the top left.
struct TMetafilePrint
{
    std::vector<QImage> mfiles;
    std::uint8_t mcols = 1;
    std::uint8_t mrows = 1;
};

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
    // Takes the light into the view's scene, which owns it from then on: it lights what the view
    // draws and turns with the view, and the view frees it when it goes (a light entity that goes
    // first takes it out of the scene). Nil, the light freed, when there is no scene to take it.
    virtual TGLLightSource* AddLightSource(std::unique_ptr<TGLLightSource> aLight);
};

class TCAD_Document
{
public:
    // Empty tables but the model space; the globals are initialised, so the first handle is "01".
    // No view until Initialize.
    TCAD_Document();
    ~TCAD_Document();
    TCAD_Document(const TCAD_Document&) = delete;
    TCAD_Document& operator=(const TCAD_Document&) = delete;

    std::int32_t UniObjectID() const { return -1; }

    // Creates the view inside Parent (filling it, scroll bars hidden) and binds its events. A
    // second call keeps the view and puts it into the new parent.
    void Initialize(QWidget* Parent);
    TCAD_View* CurrentView() const;

    // Empties the drawing; with StandardFloor_anlegen the globals restart and the standard layer
    // "0", line types, text style "Standard", dimension style "Standard" and the standard floor,
    // group and construction are created and made current. The model space becomes the current
    // space, the colour index 256 (by layer), the drawing limits -200 .. 200.
    void New(bool StandardFloor_anlegen);

    // ---- storage
    // A "caddrawing" element: the handle seed, the layer and dimension-style tables, the block
    // table and the tree with every object's entity list.
    bool SaveToXML(TXMLNode* aParentNode, const QString& aName);
    // Starts the drawing anew (New with the standard objects) and reads a "caddrawing" element
    // into it: what was read stays, the first floor, group and construction become current. False
    // for another element (then nothing changed) or when anything failed.
    bool LoadFromXML(const TXMLNode* aNode);

    // ---- the drawing tree
    TUniversalCADList* Floors() const { return FFloors.get(); }
    TUniversalCADObject* CurrentFloor() const { return FCurrentFloor; }
    void SetCurrentFloor(TUniversalCADObject* Value) { FCurrentFloor = Value; }
    TUniversalCADObject* CurrentGroup() const { return FCurrentGroup; }
    void SetCurrentGroup(TUniversalCADObject* Value) { FCurrentGroup = Value; }
    TUniversalCADObject* CurrentConstruction() const { return FCurrentConstruction; }
    void SetCurrentConstruction(TUniversalCADObject* Value) { FCurrentConstruction = Value; }
    // The next id for a new object of the tree: from -100 downwards, past the ids of the document,
    // its tables and every object of the tree.
    std::int32_t FindNextFreeID();
    // The floor, group and construction at these indexes become current (falling back to the
    // first of each level); the selection is cleared.
    void SetCurPosition(int Floorinx, int Groupinx, int Coinx);
    // Hides every floor but the one at Index, which is shown with all its groups and constructions.
    void OnlyIndexedFloorVisible(int Index);
    // An entity of the construction lies on a layer of the table.
    bool IsThereAVisibleLayer(const TUniversalCADObject* Construction) const;
    int GetCurrentLayerIndex() const;
    int GetCurrentLTypeIndex() const;
    // Copies the materials of Value into the document's own library.
    void SetMaterialLibrary(const TGLMaterialLibrary* Value);

    // ---- spaces and limits
    TCAD_PaperSpaceList* PaperSpaces() const { return FPaperSpaces.get(); }
    TCAD_ModelSpaceList* ModelSpaces() const { return FModelSpaces.get(); }
    TCAD_LayoutList* Layouts() const { return FLayouts.get(); }
    // The space that is shown: the model space or a paper space; nil before New.
    TCAD_Space* CurrentSpace() const { return FCurrentSpace; }
    void SetCurrentSpace(TCAD_Space* Value) { FCurrentSpace = Value; }
    TCAD_ViewDimensions& DrawingLimits() const { return *FDrawingLimits; }
    // The view's limit query: the extents of the current space (or -200 .. 200 for an empty one)
    // into the drawing limits; with ATransformed the bounds of the limit box's corners through
    // the space's matrix (the view's OCS for the model space) into ACADLimits, else a copy.
    void UpdateTLimit(bool ATransformed, TCAD_ViewDimensions& ACADLimits);
    TPoint3DList& Point3DList_Speicher() const { return *FPoint3DList_Speicher; }

    // ---- rendering and pictures
    // The tree in two passes: solid entities, then blended ones.
    void Render(TRenderContextInfo& rci, bool renderSelf, bool renderChildren);
    void DoBeforeRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren);
    // Rubber bands of the running interaction and the snap marker, then OnAfterRender.
    void DoAfterRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren);
    TCADRenderEvent OnBeforeRender;
    TCADRenderEvent OnAfterRender;
    // Repaints the view.
    void Draw();
    void DrawAndReNewOldZoom();
    // The view's current picture at the image's size; nothing for a null image or without a view.
    void DrawBitmap(QImage& ABitmap, int dpi = 300);
    // The drawing through a temporary view of the image's size with the document view's camera;
    // with aScale zoomed to the whole drawing and then by aZoomFactor. False when no picture
    // could be made (no view, no GL context).
    bool DrawBitmap2(QImage& aBitmap, double aZoomFactor, bool aScale);
    // The picture for the report: as DrawBitmap2 with aScale, the whole image.
    bool DrawMetafile(QImage& AMetafile, double Korrekturfaktor);
    // A poster: one picture of mcols x mrows times the first tile's size, cut into the tiles in
    // the order top left, top right, ..., bottom right.
    bool DrawMetafile(TMetafilePrint& metaarray, double Korrekturfaktor);
    // Renders of the temporary view so far: one a picture.
    int PictureRenderCount() const { return FPictureRenderCount; }
    // The least height of a text in a picture, in points as the picture prints at its resolution
    // (300 dpi), measured as the height of its glyphs (its figures and capitals); 0, the default,
    // draws texts as they are. A smaller text is enlarged about its insertion point for the picture
    // (four times at most: a text seen nearly edge-on stays small) and has its height back after.
    double PictureMinTextHeight() const { return FPictureMinTextHeight; }
    void SetPictureMinTextHeight(double aPoints) { FPictureMinTextHeight = aPoints > 0 ? aPoints : 0; }
    // The layout of the drawing's texts takes part in every picture (TPictureTextStep, with the
    // picture's view); none by default: the texts print where they stand.
    TPictureTextEvent OnPictureTexts;

    // ---- interaction
    TCAD_Choose* Choose() const { return FChoose.get(); }
    TCAD_Zoom* Zoom() const { return FZoom.get(); }
    bool ShowAttribs() const { return FShowAttribs; }
    void SetShowAttribs(bool Value) { FShowAttribs = Value; }
    // Pushes ShowAttribs, the zoom's detail flag and focal length and the snap search type.
    void SaveFangOptions();
    // Pops them back; an empty stack changes nothing.
    void RestoreFangOptions();
    const TFangStack& FangStack() const { return *FFangStack; }
    void ContinueEvents();
    // The search context for the view as it is now: pick square, drawing-to-screen mapping and
    // current OCS.
    TFangContextInfo FangContext(std::uint8_t aFangRectWidth);
    void DoCADViewMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                            int Y);
    void DoCADViewMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void DoCADViewMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    TCADMouseEvent OnMouseDown;
    TCADMouseEvent OnMouseUp;
    TCADMouseMoveEvent OnMouseMoving;

    // A snap input was cancelled (TCAD_Fang::FangCancel).
    std::function<void()> OnAbortFang;

    // ---- notices of the tables (index errors, refused deletions); nothing without a handler
    void Notice(int aCode, int aIndex, const QString& aText) const;
    void SetNoticeHandler(TNoticeCallback aHandler) { FNotice = std::move(aHandler); }

    TKRVCADColors* ColorLibrary() const { return FCADColors.get(); }
    TCAD_Globals* Globals() const { return FGlobals.get(); }
    TCAD_LayerList* Layers() const { return FLayers.get(); }
    TCAD_StyleList* Styles() const { return FStyles.get(); }
    TCAD_DimStyleList* DimStyles() const { return FDimStyles.get(); }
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
    TCAD_DimStyle* CurrentDimStyle() const { return FCurrentDimStyle; }
    void SetCurrentDimStyle(TCAD_DimStyle* Value) { FCurrentDimStyle = Value; }
    TCAD_LType* GetCurrentLType() const { return FCurrentLType; }
    void SetCurrentLType(TCAD_LType* Value) { FCurrentLType = Value; }
    // Normally empty, so that each new entity takes a fresh handle.
    const QString& CurrentEntityhandle() const { return FEntityhandle; }
    void SetCurrentEntityhandle(const QString& Value) { FEntityhandle = Value; }

    // Asks the user a yes/no question; without a handler the answer is no.
    bool Confirm(const QString& aQuestion) const;
    void SetConfirmHandler(TConfirmCallback aHandler) { FConfirm = std::move(aHandler); }

    // An entity of the drawing (tree or blocks) lies on the layer with that id.
    bool IsLayerUsed(std::int32_t aLayerID) const;
    // A text of the drawing uses the text style of that name (case-sensitive).
    bool IsStyleUsed(const QString& aStyleName) const;
    // An entity of the drawing's hierarchy uses the line type with that id.
    bool IsLTypeUsed(std::int32_t aLTypeID) const;
    // Drops the cached dash lists of every entity.
    void ClearAllLtypeELists();

private:
    class ViewInfoAdapter;
    // A view of this document without owner, sized to the image, with the document view's camera.
    std::unique_ptr<TCAD_View> MakePictureView(const QImage& aImage);
    bool RenderPicture(QImage& aImage, double aZoomFactor, bool aScale);
    void BindView(TCAD_View& aView, bool aAll);
    void UpdateLimitFor(TCAD_View* aView, bool ATransformed, TCAD_ViewDimensions& ACADLimits);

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
    std::unique_ptr<TCAD_DimStyleList> FDimStyles;
    std::unique_ptr<TCAD_ViewDimensions> FDrawingLimits;
    std::unique_ptr<TCAD_Choose> FChoose;
    std::unique_ptr<TCAD_Zoom> FZoom;
    std::unique_ptr<TPoint3DList> FPoint3DList_Speicher;
    std::unique_ptr<TUniversalCADList> FFloors;
    std::unique_ptr<TCAD_PaperSpaceList> FPaperSpaces;
    std::unique_ptr<TCAD_ModelSpaceList> FModelSpaces;
    std::unique_ptr<TCAD_LayoutList> FLayouts;
    std::unique_ptr<TFangStack> FFangStack;
    // The view lives in its parent widget; the document frees it unless the parent did.
    QPointer<TCAD_View> FCADView;
    std::unique_ptr<ViewInfoAdapter> FViewInfoAdapter;
    TCAD_ViewInfo* FViewInfo = nullptr;
    TCAD_Space* FCurrentSpace = nullptr;
    TUniversalCADObject* FCurrentFloor = nullptr;
    TUniversalCADObject* FCurrentGroup = nullptr;
    TUniversalCADObject* FCurrentConstruction = nullptr;
    TCAD_DimStyle* FCurrentDimStyle = nullptr;
    std::int32_t FInitialID = -100;
    bool FShowAttribs = false;
    Matrix FFangOCS;
    int FPictureRenderCount = 0;
    double FPictureMinTextHeight = 0;
    TNoticeCallback FNotice;
    std::int16_t FCurrentColIndex = 0;
    TCAD_Layer* FCurrentLayer = nullptr;
    TCAD_Style* FCurrentStyle = nullptr;
    TCAD_LType* FCurrentLType = nullptr;
    QString FEntityhandle;
    TConfirmCallback FConfirm;
};

} // namespace cad
