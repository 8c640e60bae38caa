// The base of every module drawing: one CAD form with its document inside a panel of a module form,
// the rebuild protocol (groups per layer, constructions per input quantity), hover hints and
// highlights, zooms, pictures for the report and the entity operations the drawings build with.
#pragma once

#include "app/graphics/throttle.h"

#include <QPointer>
#include <QString>
#include <Qt>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QImage;
class QObject;
class QWidget;

namespace objectstore {
class TIntegerList;
}

namespace cad {
struct Matrix;
class TArrow_;
class TCADMainForm;
class TCAD_Document;
class TCAD_EntityList;
class TCAD_View;
class TCircle_;
class TGLMaterialLibrary;
class TLine_;
class TMText_;
class TUniversalCADObject;
enum class TPictureTextStep : std::uint8_t;
struct TPoint3D;
} // namespace cad

namespace app {

class TTextPlacer;

class TCustomGraphic
{
public:
    // Receives the clicked construction, or nil.
    using TCadSelectedProc = std::function<void(cad::TUniversalCADObject*)>;
    using TConstructionList = std::vector<cad::TUniversalCADObject*>;

    // The CAD form becomes a child of aParent filling it (hidden until the first Rebuild); its
    // document takes a copy of the materials of aMatLib (nil allowed).
    TCustomGraphic(QWidget* aParent, const cad::TGLMaterialLibrary* aMatLib);
    virtual ~TCustomGraphic();
    TCustomGraphic(const TCustomGraphic&) = delete;
    TCustomGraphic& operator=(const TCustomGraphic&) = delete;

    cad::TCADMainForm* CadMainForm() const;
    cad::TCAD_Document* Document() const { return FCadDocument; }
    // The view of the document; nil only when the form has none.
    cad::TCAD_View* View() const;

    const TCadSelectedProc& OnCadSelected() const { return FOnCadSelected; }
    void SetOnCadSelected(TCadSelectedProc aValue) { FOnCadSelected = std::move(aValue); }
    // Texts turn towards the camera on every rebuild, view reset and rotation.
    bool TextLooksAtCamera() const { return FTextLooksAtCamera; }
    void SetTextLooksAtCameraFlag(bool aValue) { FTextLooksAtCamera = aValue; }
    // The construction under the pointer is highlighted.
    bool HighlightConstructions() const { return FHighlightConstructions; }
    void SetHighlightConstructions(bool aValue) { FHighlightConstructions = aValue; }
    // Scene-scale limits of every zoom; 0 or less is off (the default, -1).
    float ZoomLimitMin() const { return FZoomLimitMin; }
    float ZoomLimitMax() const { return FZoomLimitMax; }
    void SetZoomLimits(float aMin, float aMax);
    // Limits the hover evaluation to once per 100 ms.
    TThrottle& HintThrottle() { return FHintThrottle; }

    // ---- building and view
    // Inside the view's update: empties the selection and the current floor, shows the form on
    // the first call, then BeforeBuildScene, BuildScene, AfterBuildScene and, when texts look at
    // the camera, SetTextLooksAtCamera.
    void Rebuild();
    void ResetView();
    void Rebuild_ResetView();
    void Rebuild_ZoomAll();
    void ResetView_ZoomAll();
    void Rebuild_ResetView_ZoomAll();
    void Zoom(double aFactor);
    // Zoom to the whole drawing; twice for a perspective camera, with the pending events between.
    // A Rebuild asked for while a rebuild or a zoom runs (from those events) waits until it ends.
    void ZoomAll();
    void ZoomIn();
    void ZoomOut();
    // Zoom to the extents of the objects of the ids; nothing for nil or an empty list.
    void ZoomConstructionsById(const objectstore::TIntegerList* aIdList);
    void ZoomConstructionsById(const TConstructionList* aConstructionList);
    // The wheel over the CAD form zooms in (forwards) or out.
    void EnableAutoZoomByMouseWheel();

    // Turns every multi-line text of the group's constructions towards the camera.
    virtual void SetTextLooksAtCamera(cad::TUniversalCADObject* aGroup);
    // The same for every group of every floor, then LayOutTexts.
    virtual void SetTextLooksAtCamera();
    // Keeps the drawing's texts apart on the view's screen (TTextPlacer): each text, in the order it
    // was drawn, moves from its own placement only where it would cover an earlier text, a fastener or
    // a load arrow. The rebuild, the view's reset, its fits and its turns call it; nothing happens
    // while the view cannot project, and a view that is not visible is laid out when it shows.
    void LayOutTexts();
    // Where the drawing put the text (world), before the layout moved it; its place now for a text
    // that the layout does not know.
    cad::TPoint3D TextHome(const cad::TMText_& aText) const;
    // The dimension line (world) of a text that is a dimension's value (SetDimensionLine); none for
    // another text.
    std::optional<std::pair<cad::TPoint3D, cad::TPoint3D>> DimensionLine(const cad::TMText_& aText) const;

    // ---- pictures: the document off screen at the image's size, zoomed to all and then by the factor
    bool DrawToBitmap(QImage& aBitmap, double aZoomFactor);
    // The same picture at print resolution.
    bool DrawToMetafile(QImage& aMetafile, double aZoomFactor);

    // ---- highlight (the selection of the snap object); each ends by repainting the view
    void ClearHighlight(bool aIncludingChoosed);
    void HighlightConstruction(cad::TUniversalCADObject* aConstruction);
    // The first direct child of a group of the current floor with that name (exact case); none
    // found leaves the selection as it is.
    void HighlightConstruction(const QString& aName);
    void HighlightConstruction(int aSortOrder);
    // The first object of each name anywhere below the floors.
    void HighlightConstruction(const QString& aName1, const QString& aName2);
    // Every direct child of the current floor's groups with either sort order.
    void HighlightConstruction(int aSortOrder1, int aSortOrder2);
    void HighlightGroup(const QString& aName);
    void HighlightGroup(int aSortOrder);
    void HighlightGroup(cad::TUniversalCADObject* aGroup);

    // ---- queries and scene operations
    // The first direct child of the group (or, without one, of any group of the current floor)
    // with the sort order and the data.
    cad::TUniversalCADObject* GetConstruction(int aConstructionSortOrder, const void* aData,
                                              cad::TUniversalCADObject* aGroup) const;
    // The group of that name in the current floor, emptied, or a new one with its standard
    // construction; it becomes the current group.
    cad::TUniversalCADObject* GetOrCreateGroup(const QString& aName, int aSortOrder, bool aShellFang);
    // The entities below go into the current construction (nil without one); coordinates and sizes
    // are multiplied by GetScaleFactor. Points of circles, arrows and texts are in the object
    // coordinate system of their extrusion.
    cad::TLine_* AddLineEntity(int aColorIndex, const cad::TPoint3D& aStart, const cad::TPoint3D& aEnd,
                               int aLineWeight);
    cad::TCircle_* AddCircleEntity(const cad::TPoint3D& aExtrusion, int aColorIndex,
                                   const cad::TPoint3D& aCenter, double aRadius, double aThickness,
                                   int aSegments);
    cad::TArrow_* AddArrowEntity(const cad::TPoint3D& aExtrusion, int aColorIndex,
                                 const cad::TPoint3D& aPosition, double aRadiusShaft, double aRadiusTip,
                                 double aLengthShaft, double aLengthTip, int aSegments,
                                 const QString& aBrush);
    // Attachment 1 to 9 as in multi-line texts (5 = middle centre); rotation in degrees. The text is
    // drawn in front of every solid and takes part in LayOutTexts.
    cad::TMText_* AddTextEntity(const cad::TPoint3D& aExtrusion, int aColorIndex,
                                const cad::TPoint3D& aPosition, const QString& aText, double aHeight,
                                int aAttachment, double aRotation);
    virtual double GetScaleFactor() const { return 1.0; }
    // The text lies on a line from A to B (coordinates as AddLineEntity takes them): the layout may move
    // it along the line or outside its ends.
    void SetTextLine(const cad::TMText_* aText, const cad::TPoint3D& A, const cad::TPoint3D& B);
    // The text is the value of a dimension whose line runs from A to B (between its extension lines):
    // the layout moves it along the line or just beyond its ends, and keeps it beside the line.
    void SetDimensionLine(const cad::TMText_* aText, const cad::TPoint3D& A, const cad::TPoint3D& B);
    // A fastener or load arrow from aFrom to aTo of radius aRadius in the current construction, which
    // the texts keep clear of; the construction's own label may stand against it, not across it.
    void AddTextObstacle(const cad::TPoint3D& aFrom, const cad::TPoint3D& aTo, double aRadius);
    // A line from aFrom to aTo in the current construction that the texts of other constructions keep
    // clear of (AddLineEntity adds its lines so; an axis, an arc's pieces are added by their makers).
    void AddTextLineObstacle(const cad::TPoint3D& aFrom, const cad::TPoint3D& aTo);

    // The font prefix of every text of the drawings.
    static const QString& TextFontPrefix();
    // Turns every multi-line text of the list towards the viewer of the view transformation
    // aViewOCS, with aExtraAngle (degrees) added to the rotation.
    static void TurnTextsToView(cad::TCAD_EntityList& aEntities, const cad::Matrix& aViewOCS,
                                double aExtraAngle);

protected:
    virtual void SetupView() = 0;
    virtual void BuildScene() = 0;
    virtual void BeforeBuildScene() {}
    virtual void AfterBuildScene() {}
    // The hover: hint, highlight and cursor of the construction under the pointer.
    virtual void MouseMoving(QObject* aSender, Qt::KeyboardModifiers aShift, int aX, int aY);
    virtual void DoCadSelected(cad::TUniversalCADObject* aConstruction);
    virtual void DoConstructionSelected(cad::TUniversalCADObject* /*aConstruction*/) {}
    virtual void DoDblClick(QObject* /*aSender*/) {}
    virtual void DoMouseDown(QObject* /*aSender*/, Qt::MouseButton /*aButton*/,
                             Qt::KeyboardModifiers /*aShift*/, int /*aX*/, int /*aY*/, bool& /*aHandled*/)
    {}
    virtual void DoMouseUp(QObject* /*aSender*/, Qt::MouseButton /*aButton*/,
                           Qt::KeyboardModifiers /*aShift*/, int /*aX*/, int /*aY*/, bool& /*aHandled*/)
    {}
    // Called first on every hover; setting aHandled skips the evaluation.
    virtual void DoMouseMove(QObject* /*aSender*/, Qt::KeyboardModifiers /*aShift*/, int /*aX*/, int /*aY*/,
                             bool& /*aHandled*/)
    {}
    virtual void ShowHintText(const QString& aText);
    virtual void HideHintText();
    virtual Qt::CursorShape GetConstructionCursor(cad::TUniversalCADObject* aConstruction);
    virtual QString GetHintText(cad::TUniversalCADObject* aConstruction);
    // Of the constructions under the pointer, the nearest to it (the smallest square about the pointer
    // that one of its entities touches, nought when the pointer lies on it) among those of an input
    // quantity or a result, else among the others (axes, outlines); the earlier of equally near ones.
    // Nil for an empty list.
    virtual cad::TUniversalCADObject* PickConstruction(const TConstructionList& aList);
    // A construction of an input quantity or a result, sorted by its editor's tag or its id (not 0),
    // which a pick prefers to the drawing's axes and outlines.
    virtual bool IsInputConstruction(const cad::TUniversalCADObject& aConstruction) const;

private:
    class WheelFilter;
    class ResizeFilter;
    class ShowFilter;
    class BusyScope;

    void ConstructionsSelected();
    // LayOutTexts for aView: the document's own view or a picture's.
    void LayOutTexts(cad::TCAD_View& aView);
    // The texts of a picture (cad::TPictureTextStep): kept and put home before its fit, laid out for
    // its view, given back to the screen's layout after.
    void PictureTexts(cad::TPictureTextStep aStep, cad::TCAD_View& aView);
    // Whether a text still belongs to the drawing, as the drawing stands now.
    std::function<bool(const cad::TMText_*)> LiveTexts() const;
    // The pending events (the viewer's new size among them) between the two fits of a perspective
    // zoom, with the frames of every view held.
    void HandlePendingEventsUnpainted();
    bool Idle() const;
    void ApplyZoomLimits();
    void Invalidate();
    // The objects of the ids, found below the current floor, each once, in the order of the ids.
    TConstructionList ConstructionsOf(const objectstore::TIntegerList& aIds) const;
    void Select(const std::vector<std::int32_t>& aIds);
    template <class Match> cad::TUniversalCADObject* FindInGroups(Match aMatch) const;

    // Owned; the pointer clears itself when the parent panel went first and took the form along.
    QPointer<cad::TCADMainForm> FCadMainForm;
    cad::TCAD_Document* FCadDocument = nullptr;
    TCadSelectedProc FOnCadSelected;
    bool FTextLooksAtCamera = false;
    bool FHighlightConstructions = false;
    TThrottle FHintThrottle;
    float FZoomLimitMax = -1;
    float FZoomLimitMin = -1;
    std::unique_ptr<WheelFilter> FWheelFilter;
    // Fits the drawing again once the viewer has the size it shows at, when the last zoom all ran
    // while it was hidden (a drawing built before its window shows, whose viewer still has its
    // first, small size).
    std::unique_ptr<ResizeFilter> FResizeFilter;
    bool FZoomAllOnResize = false;
    // Lays the texts out when the viewer shows; whether a layout waits for it.
    std::unique_ptr<ShowFilter> FShowFilter;
    bool FLayOutWhenShown = false;
    // Rebuilds and zooms running, and whether a Rebuild waits for them to end.
    int FBusy = 0;
    bool FRebuildPending = false;
    std::unique_ptr<TTextPlacer> FTextPlacer;
    // Where the pointer was at the last move or press, in view pixels: the point a pick measures from.
    int FPickX = 0;
    int FPickY = 0;
};

} // namespace app
