// The view panel of a CAD document: the GL viewer with its scene, camera and
// root object, the view transformation and the conversions between drawing
// and screen, two scroll bars, nine tool buttons, the drawing and paint
// locks, and the navigation (zoom, pan, rotate, stored and standard views).
#pragma once

#include "cad/geometry/matrix.h"
#include "cad/geometry/points.h"
#include "cad/gl/glkrv_color.h"
#include "cad/gl/render_context.h"
#include "cad/gl/vector_geometry.h"
#include "cad/view/cad_camera.h"
#include "cad/view/cad_view_space.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QImage;
class QLabel;
class QScrollBar;
class QToolButton;

namespace objectstore {
class TUniversalObject;
}

namespace cad {

class TCAD_ViewDimensions;
class TGLKRVBaseRootClass;
class TGLLightSource;
class TGLScene;
class TGLSceneViewer;

// The requested mouse mode.
enum TCADViewStatus : std::uint8_t
{
    vsNothing,
    vsPan
};

// The axis of a rotation; rotO turns nothing.
enum TArtRotation : std::uint8_t
{
    rotX,
    rotY,
    rotZ,
    rotO
};

// The scroll-bar events of the Windows scroll bar.
enum TScrollCode : std::uint8_t
{
    scLineUp,
    scLineDown,
    scPageUp,
    scPageDown,
    scPosition,
    scTrack,
    scTop,
    scBottom,
    scEndScroll
};

class TCAD_View : public QWidget
{
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void(QObject* Sender)>;
    using TMouseEvent = std::function<void(QObject* Sender, Qt::MouseButton Button,
                                           Qt::KeyboardModifiers Shift, int X, int Y)>;
    using TMouseMoveEvent = std::function<void(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y)>;
    using TMouseWheelEvent =
        std::function<void(QObject* Sender, Qt::KeyboardModifiers Shift, int WheelDelta, QPoint)>;
    // Fills the limits: with ATransformed the bounds of the drawing box's eight
    // corners after the current view transformation, else in drawing coordinates.
    using TUpdateLimit = std::function<void(bool ATransformed, TCAD_ViewDimensions& ACADLimits)>;
    using TGetCurrentSpace = std::function<void(QObject* Sender, TCADViewSpace*& CurrentSpace)>;
    using TGLOnBaseRootRender =
        std::function<void(TRenderContextInfo& rci, bool renderSelf, bool renderChildren)>;

    // Button bits of VisibleZoomButtons.
    enum : int
    {
        btnZoomAlles = 1,
        btnZoomVorher = 2,
        btnZoomFenster = 4,
        btnZoomGroesser = 8,
        btnZoomKleiner = 16,
        btnPan = 32,
        btnRotate = 64,
        btnOrigin = 128,
        btnSpecial = 256
    };

    explicit TCAD_View(QWidget* parent = nullptr);
    ~TCAD_View() override;

    // ---- events; each is raised only when assigned
    TUpdateLimit UpdateLimit;
    TNotifyEvent OnCancelZoom;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TMouseWheelEvent OnMouseWheel; // stored only
    TNotifyEvent OnPaint;          // stored only
    TNotifyEvent OnPanClick;
    TGLOnBaseRootRender OnRender;
    TGLOnBaseRootRender OnAfterRender;
    TGLOnBaseRootRender OnBeforeRender;
    TNotifyEvent OnRotateClick;
    TNotifyEvent OnZoomAllesBtnClick;
    TNotifyEvent OnZoomFensterClick;
    TNotifyEvent OnZoomGroesserBtnClick;
    TNotifyEvent OnZoomKleinerBtnClick;
    TNotifyEvent OnZoomOriginBtnClick;
    TNotifyEvent OnZoomSpecialBtnClick;
    TNotifyEvent OnZoomVorherBtnClick;
    TGetCurrentSpace OnGetCurrentSpace; // stored only
    TNotifyEvent OnDblClick;

    // ---- state
    // True once the view can draw; false (for good) when no GL context can be made.
    bool initialized() const { return FInitialized; }
    // Why the view cannot draw; empty when it can.
    QString InitializationError() const { return FInitializationError; }
    TCADCamera* ClientAreaCamera() const { return FCamera; }
    TGLSceneViewer* ClientAreaGL() const { return FViewer; }
    TGLScene* ClientAreaScene() const { return FScene.get(); }
    TGLKRVBaseRootClass* RootGLObject() const { return FRootGLObject; }
    QPoint AktPanStartpunkt;

    TColor ClientAreaColor() const;
    void SetClientAreaColor(TColor value);
    bool ForceMouseMoveEvent() const { return FForceMouseMoveEvent; }
    void SetForceMouseMoveEvent(bool value) { FForceMouseMoveEvent = value; }
    bool ScrollsVisible() const { return FScrollsVisible; }
    void SetScrollsVisible(bool value);
    int VisibleZoomButtons() const;
    void SetVisibleZoomButtons(int value);
    float CameraFocallength() const { return FCameraFocallength; }
    void SetCameraFocallength(float value);
    Matrix CurrentOCS() { return GetCurrentOCS(); }
    int ScrollPosRechts() const;
    int ScrollPosUnten() const;
    TCADViewStatus ViewStatus() const { return FSollViewStatus; }
    void SetViewStatus(TCADViewStatus value);
    bool DrawFramebufferToPanel() const { return FDrawFramebufferToPanel; }
    void SetDrawFramebufferToPanel(bool value);
    // The last frame, kept after each render while DrawFramebufferToPanel is set.
    const QImage& PanelFrame() const;
    double ZoomSchrittweite() const { return FZoomSchrittweite; }
    int PaintLock() const { return FPaintLock; }

    // The buttons (the document's zoom controller presses the grouped ones).
    QToolButton* ZoomAllesSBtn = nullptr;
    QToolButton* ZoomVorherSBtn = nullptr;
    QToolButton* ZoomFensterSBtn = nullptr;
    QToolButton* ZoomGroesserSBtn = nullptr;
    QToolButton* ZoomKleinerSBtn = nullptr;
    QToolButton* PanSBtn = nullptr;
    QToolButton* RotateSBtn = nullptr;
    QToolButton* OriginSBtn = nullptr;
    QToolButton* SpecialSBtn = nullptr;
    QScrollBar* ScrollBarRechts() const { return FScrollBar_rechts; }
    QScrollBar* ScrollBarUnten() const { return FScrollBar_unten; }
    QWidget* ScrollPanelRechts() const { return scrollpanel_rechts; }
    QWidget* ScrollPanelUnten() const { return scrollpanel_unten; }

    // ---- locks
    // The drawing lock: taken while the view transformation is read; a thread
    // holding it may enter again.
    void Lock();
    // Takes the lock only when nobody holds or waits for it; true: the caller
    // holds it and must UnLock.
    bool TryLock();
    void UnLock();
    // The paint lock: nests freely; the view repaints once at the outermost EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    // Repaints the viewer (unless the paint lock is held).
    virtual void Invalidate();

    // ---- view transformation and conversions
    // The arcball's rotation, then the root object's matrix.
    Matrix GetCurrentOCS();
    void Reset_Matrix();
    // Pixels with y counted from the top of the viewer; (0, 0) before the
    // first frame and when the projection fails.
    QPoint CAD_to_Screen(const TPoint3D& P, pMatrix OCS);
    // The same; ok false when no point could be computed (nothing rendered
    // yet, or a degenerate projection).
    QPoint CAD_to_Screen(const TPoint3D& P, pMatrix OCS, bool& ok);
    // The scene point under a pixel (y from the top) on the near plane; OCS is not used.
    TPoint3D Screen_to_CAD3D(QPoint P1, pMatrix OCS);
    // The drawing point where the eye ray through a pixel (y counted from the
    // bottom) meets the plane given in drawing coordinates.
    TPoint3D Screen_to_CAD3D(QPoint P1, const TPoint3D& PlanePoint, const TPoint3D& PlaneNormal);
    TMatrix4f BaseProjectionMatrix() const;

    // ---- camera, scroll bars, lights
    void ReSetCamera(bool aDepthOfViewOnly);
    void ReSet_ScrollParams();
    void ScrollBars_Scroll(QScrollBar* Sender, TScrollCode ScrollCode, int& ScrollPos);
    void CenterPicture();
    void Move(double Ax, double Ay, double Az);
    // The light becomes a child of the root object.
    void AddLightSource(std::unique_ptr<TGLLightSource> Item);
    void RemoveAllLightSources();
    void SaveParamsToUniObject(objectstore::TUniversalObject* UO) const;
    // Lays out viewer, panels, buttons and bars for the current size.
    void Resize();
    // A shown bar's position for the projected drawing from min to max with
    // the viewer's centre at centre: 1000 - trunc(1000 / (max - min) x (max - centre)).
    // None when the extent is empty or the result out of range (the bar keeps its position).
    static std::optional<int> ScrollBarPosition(int min, int max, int centre);

    // ---- mouse routing (viewer pixels)
    void Mouse_Down(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Mouse_Move(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void Mouse_Up(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Dbl_Click(QObject* Sender);

    // ---- navigation
    // Stores the view, then multiplies the scene scale.
    void Zoom(double Faktor);
    void Zoom_Groesser(TCADViewSpace* CurrentSpace);
    void Zoom_Kleiner(QObject* Sender);
    // The whole drawing (limits from UpdateLimit).
    void Zoom_Alles(TCADViewSpace* CurrentSpace);
    void Zoom_Alles(quint16 height, quint16 width);
    // The box from Myemin to Myemax in coordinates of the space.
    void Zoom_Selected(TCADViewSpace* CurrentSpace, const TPoint3D& Myemin, const TPoint3D& Myemax);
    void Zoom_SelectedNew(TCADViewSpace* CurrentSpace, const TPoint3D& Myemin, const TPoint3D& Myemax);
    // Back to the newest stored view; nothing with fewer than two stored.
    void Zoom_Vorher();
    // Moves the camera so the drawing follows the mouse from AktPanStartpunkt to (Ax, Ay).
    void Pan(int Ax, int Ay);
    // Degrees.
    void RotateAxis(TArtRotation ArtRotation, double ArtAngle);
    void RotateAxis(const TPoint3D& Vector, double Angle);
    // A standard view, then the owner is asked to zoom to the whole drawing.
    void Ansicht(TViewDirection ViewDirection);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createButtons();
    void createClientArea();
    QToolButton* button(int place, const char* glyph, const QString& shortHint, const QString& longHint,
                        bool grouped);
    void layoutButtons(int value);
    void renderRoot(TRenderContextInfo& rci, bool renderSelf, bool renderChildren);
    void sceneChanged();
    void storeView();
    void cancelZoom();
    bool limits(bool transformed, TCAD_ViewDimensions& result);
    int viewerWidth() const;
    int viewerHeight() const;
    void zoomFrame(const std::function<void()>& body);
    // Moves the perspective camera across until the screen box of the limits' corners is centred on
    // the view: a turned view projects the box's near corners off the middle, and a fit about the
    // middle would leave one side short and cut the other.
    void centreProjectedLimits(const TCAD_ViewDimensions& aLimits);
    void rotateRoot(const std::function<void()>& turn);
    void scrollAction(QScrollBar* bar, int action);

    bool FInitialized = false;
    QString FInitializationError;
    bool FPanActive = false;
    bool FCADViewPainting = false;
    Matrix FCurrentOCS;
    std::recursive_mutex FLock;
    int FLockCount = 0;
    bool FDrawFramebufferToPanel = false;
    std::unique_ptr<QImage> FPanelFrame;
    int FPaintLock = 0;
    bool FScrollbarlocked = false;
    bool FScrollRechts_Scrolling = false;
    bool FScrollsVisible = true;
    bool FScrollUnten_Scrolling = false;
    bool FScrollHandlersAttached = true;
    TCADViewStatus FSollViewStatus = vsNothing;
    double FZoomSchrittweite = 1.25;
    bool FForceMouseMoveEvent = false;
    QScrollBar* FScrollBar_rechts = nullptr;
    QScrollBar* FScrollBar_unten = nullptr;
    QWidget* scrollpanel_rechts = nullptr;
    QWidget* scrollpanel_unten = nullptr;
    QLabel* FErrorLabel = nullptr;
    float FCameraFocallength = 100;
    std::unique_ptr<TGLScene> FScene;
    TGLKRVBaseRootClass* FRootGLObject = nullptr;
    TCADCamera* FCamera = nullptr;
    TGLSceneViewer* FViewer = nullptr;
    std::array<QToolButton*, 9> FButtons{};
    int FVisibleButtons = 511;
};

} // namespace cad
