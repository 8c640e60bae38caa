// The view panel: creation, layout, locks, conversions, scroll bars, mouse
// routing and the render handler. The navigation is in cad_view_navigation.cpp.
#include "cad/view/cad_view.h"

#include "cad/geometry/matrix_utils.h"
#include "cad/gl/gl_availability.h"
#include "cad/gl/gl_functions.h"
#include "cad/gl/gl_state_cache.h"
#include "cad/gl/glkrv_scene_object.h"
#include "cad/gl/light_source.h"
#include "cad/gl/scene.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/scene_viewer.h"
#include "cad/view/cad_limits.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <climits>
#include <cmath>

// Resources of a static library must be registered by name, outside any namespace.
static void initViewResources()
{
    // Registers the resource file named cad_view; the button icons under ":/cad/view/icons/" are
    // read from it.
    Q_INIT_RESOURCE(cad_view);
}

namespace cad {

namespace {

// Guards the waiter counts of every view's drawing lock.
std::recursive_mutex& unitLock()
{
    // Recursive, because TryLock calls Lock while it already holds this mutex.
    static std::recursive_mutex lock;
    return lock;
}

} // namespace

TCAD_View::TCAD_View(QWidget* parent) : QWidget(parent), FPanelFrame(std::make_unique<QImage>())
{
    // Registered before createButtons, because the buttons load their icons from these resources.
    initViewResources();
    // The style's scroll-bar thickness fixes the right panel's width and the bottom panel's
    // height.
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    scrollpanel_rechts = new QWidget(this);
    scrollpanel_rechts->setFixedWidth(extent);
    scrollpanel_unten = new QWidget(this);
    scrollpanel_unten->setFixedHeight(extent);
    createButtons();

    FScrollBar_rechts = new QScrollBar(Qt::Vertical, scrollpanel_rechts);
    FScrollBar_unten = new QScrollBar(Qt::Horizontal, scrollpanel_unten);
    for (QScrollBar* bar : {FScrollBar_rechts, FScrollBar_unten}) {
        // Both bars use 0 to 1000 with 500 as the middle; ScrollBarPosition produces values on
        // this scale, and ScrollBars_Scroll divides by 1000.
        bar->setRange(0, 1000);
        bar->setValue(500);
        bar->setPageStep(917);
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setVisible(FScrollsVisible);
        // When actionTriggered fires, sliderPosition already holds the new position while value
        // still holds the old one; ScrollBars_Scroll moves by the difference.
        connect(bar, &QAbstractSlider::actionTriggered, this,
                [this, bar](int action) { scrollAction(bar, action); });
        // Ends a drag with scEndScroll. Clicks end their scroll in scrollAction instead.
        connect(bar, &QAbstractSlider::sliderReleased, this, [this, bar] {
            int pos = bar->sliderPosition();
            if (FScrollHandlersAttached)
                ScrollBars_Scroll(bar, scEndScroll, pos);
        });
    }
    FScrollBar_rechts->move(0, 0);

    createClientArea();
    // Only the field is set; the camera keeps focal length 1 from Initialize until
    // SetCameraFocallength is called.
    FCameraFocallength = 100;
    resize(400, 300);
    // Called directly so the panels, viewer and arcball radii are laid out at once, without
    // waiting for a resize event.
    Resize();
}

TCAD_View::~TCAD_View()
{
    // Every callback is cleared first, so nothing calls back into the owner while the view is torn
    // down.
    UpdateLimit = nullptr;
    OnCancelZoom = OnPaint = OnPanClick = OnRotateClick = OnDblClick = nullptr;
    OnZoomAllesBtnClick = OnZoomFensterClick = OnZoomGroesserBtnClick = OnZoomKleinerBtnClick = nullptr;
    OnZoomOriginBtnClick = OnZoomSpecialBtnClick = OnZoomVorherBtnClick = nullptr;
    OnMouseDown = OnMouseUp = nullptr;
    OnMouseMove = nullptr;
    OnRender = OnAfterRender = OnBeforeRender = nullptr;
    // The lights are removed while the root object still exists.
    RemoveAllLightSources();
    if (FViewer) {
        // The buffer lets go of the camera and scene before the viewer is deleted. The viewer is
        // deleted here rather than with the widget's children, so it is gone before FScene is
        // reset.
        FViewer->Buffer().SetCamera(nullptr);
        FViewer->Buffer().SetScene(nullptr);
        delete FViewer;
        FViewer = nullptr;
    }
    // The scene, which owns the root object and the camera, goes last.
    FScene.reset();
}

QToolButton* TCAD_View::button(int place, const char* glyph, const QString& shortHint,
                               const QString& longHint, bool grouped)
{
    // Buttons live on the bottom panel, left of the horizontal bar.
    auto* b = new QToolButton(scrollpanel_unten);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIconSize(QSize(14, 14));
    // A missing picture leaves the button without one.
    const QIcon icon(QStringLiteral(":/cad/view/icons/%1.svg").arg(QLatin1String(glyph)));
    if (!icon.isNull())
        b->setIcon(icon);
    b->setObjectName(QLatin1String(glyph));
    b->setToolTip(shortHint);
    b->setStatusTip(longHint);
    // Only the mode buttons (window zoom, pan, rotate) stay pressed.
    b->setCheckable(grouped);
    // Place p starts at x = 15p; layoutButtons later packs the visible buttons.
    b->setGeometry(15 * place, 0, 15, scrollpanel_unten->height());
    // The slot index is the button's bit in VisibleZoomButtons and SetVisibleZoomButtons.
    FButtons[std::size_t(place)] = b;
    return b;
}

void TCAD_View::createButtons()
{
    // Raises an event only when a handler is set.
    auto raise = [](const TNotifyEvent& event, QObject* sender) {
        if (event)
            event(sender);
    };
    ZoomAllesSBtn = button(0, "ZoomAlles", QStringLiteral("Zoom Alles"),
                           QStringLiteral("Komplette Zeichnung anzeigen"), false);
    // The sender passed on is the button itself.
    connect(ZoomAllesSBtn, &QToolButton::clicked, this,
            [=, this] { raise(OnZoomAllesBtnClick, ZoomAllesSBtn); });
    ZoomVorherSBtn = button(1, "ZoomVorher", QStringLiteral("Zoom Vorher"),
                            QStringLiteral("Wiederherstellung des letzten Zoomfaktors"), false);
    connect(ZoomVorherSBtn, &QToolButton::clicked, this,
            [=, this] { raise(OnZoomVorherBtnClick, ZoomVorherSBtn); });
    ZoomFensterSBtn = button(2, "ZoomFenster", QStringLiteral("Zoom Fenster"),
                             QStringLiteral("Darstellung eines wählbaren Bereiches"), true);
    // Mode buttons call storeView, cancel any running zoom and then raise their event, in that
    // order; the sender is the view, not the button.
    connect(ZoomFensterSBtn, &QToolButton::clicked, this, [=, this] {
        storeView();
        raise(OnCancelZoom, this);
        raise(OnZoomFensterClick, this);
    });
    ZoomGroesserSBtn = button(3, "ZoomGroesser", QStringLiteral("Zoom größer"),
                              QStringLiteral("Vergrößerung der Ansicht"), false);
    connect(ZoomGroesserSBtn, &QToolButton::clicked, this,
            [=, this] { raise(OnZoomGroesserBtnClick, ZoomGroesserSBtn); });
    ZoomKleinerSBtn = button(4, "ZoomKleiner", QStringLiteral("Zoom kleiner"),
                             QStringLiteral("Verkleinerung der Ansicht"), false);
    connect(ZoomKleinerSBtn, &QToolButton::clicked, this,
            [=, this] { raise(OnZoomKleinerBtnClick, ZoomKleinerSBtn); });
    PanSBtn =
        button(5, "Pan", QStringLiteral("Pan"), QStringLiteral("Verschiebung des Anzeigebereiches"), true);
    connect(PanSBtn, &QToolButton::clicked, this, [=, this] {
        storeView();
        raise(OnCancelZoom, this);
        raise(OnPanClick, this);
    });
    RotateSBtn = button(6, "ZOOMROTATENEU", QStringLiteral("Rotation"),
                        QStringLiteral("Rotation um X-,Y- und Z-Achse"), true);
    connect(RotateSBtn, &QToolButton::clicked, this, [=, this] {
        storeView();
        raise(OnCancelZoom, this);
        raise(OnRotateClick, this);
    });
    // No long hint, so the status tip is empty.
    OriginSBtn = button(7, "ZOOMORIGIN", QStringLiteral("Zoom Original"), QString(), false);
    connect(OriginSBtn, &QToolButton::clicked, this, [=, this] {
        storeView();
        raise(OnZoomOriginBtnClick, OriginSBtn);
    });
    SpecialSBtn = button(8, "ZoomSpecial", QStringLiteral("Zoom Ankerplatte"), QString(), false);
    connect(SpecialSBtn, &QToolButton::clicked, this,
            [=, this] { raise(OnZoomSpecialBtnClick, SpecialSBtn); });
}

void TCAD_View::createClientArea()
{
    // OpenGLAvailable fills FInitializationError with the reason when OpenGL cannot be used.
    if (!OpenGLAvailable(&FInitializationError)) {
        // No half-built view: no viewer, scene or camera, and every operation does nothing.
        qWarning("CAD view: %s", qPrintable(FInitializationError));
        // Resize gives the label the viewer's area.
        FErrorLabel = new QLabel(tr("The drawing cannot be shown: %1").arg(FInitializationError), this);
        FErrorLabel->setAlignment(Qt::AlignCenter);
        FErrorLabel->setWordWrap(true);
        // FInitialized stays false, which is what the other methods test.
        return;
    }
    FScene = std::make_unique<TGLScene>();
    FViewer = new TGLSceneViewer(this);
    // The root's render hook goes to renderRoot, which applies the arcball's matrix before
    // anything is drawn.
    auto root = std::make_unique<TGLKRVBaseRootClass>();
    root->OnRender = [this](TRenderContextInfo& rci, bool renderSelf, bool renderChildren) {
        renderRoot(rci, renderSelf, renderChildren);
    };
    // The scene owns the root and the camera; the view keeps only the raw pointers AddChild
    // returns.
    FRootGLObject = FScene->Objects().AddChild(std::move(root));
    auto camera = std::make_unique<TCADCamera>();
    // Depth 2000, orthogonal, above the drawing, before the camera joins the scene.
    camera->Initialize();
    FCamera = FScene->Objects().AddChild(std::move(camera));

    TGLSceneBuffer& buffer = FViewer->Buffer();
    buffer.SetScene(FScene.get());
    buffer.SetCamera(FCamera);
    buffer.SetBackgroundColor(clWhite);
    // Any change in the scene schedules a repaint.
    FScene->AddChangeListener([this] { sceneChanged(); });
    // No painting while a BeginUpdate is open or while FCADViewPainting is set.
    FViewer->PaintAllowed = [this] { return FPaintLock == 0 && !FCADViewPainting; };
    // After each frame the image is copied into FPanelFrame, but only when enabled and a GL
    // context exists.
    FViewer->OnAfterFrame = [this] {
        if (!FDrawFramebufferToPanel || !FViewer->GL())
            return;
        // The frame as the panel shows it, top row first.
        *FPanelFrame = FViewer->ReadFrame();
    };
    FViewer->OnMouseDown = [this](QMouseEvent* e) {
        // Mouse positions are in viewer pixels, rounded to whole pixels.
        const QPoint p = e->position().toPoint();
        Mouse_Down(FViewer, e->button(), e->modifiers(), p.x(), p.y());
    };
    FViewer->OnMouseMove = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        Mouse_Move(FViewer, e->modifiers(), p.x(), p.y());
    };
    FViewer->OnMouseUp = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        Mouse_Up(FViewer, e->button(), e->modifiers(), p.x(), p.y());
    };
    FViewer->OnDblClick = [this](QMouseEvent*) { Dbl_Click(FViewer); };
    // Set last, so FInitialized is true only when the viewer, scene, root and camera all exist.
    FInitialized = true;
}

// ---- properties and layout

TColor TCAD_View::ClientAreaColor() const
{
    // White when no viewer exists.
    return FViewer ? FViewer->Buffer().BackgroundColor() : clWhite;
}

void TCAD_View::SetClientAreaColor(TColor value)
{
    if (FViewer) {
        FViewer->Buffer().SetBackgroundColor(value);
        // The new colour shows only after a repaint.
        Invalidate();
    }
}

void TCAD_View::SetCameraFocallength(float value)
{
    FCameraFocallength = value;
    // The field is always kept; the camera takes the value only when it exists.
    if (FCamera)
        FCamera->SetFocalLength(value);
}

int TCAD_View::ScrollPosRechts() const
{
    // The committed value, not a slider position still being dragged.
    return FScrollBar_rechts->value();
}

int TCAD_View::ScrollPosUnten() const
{
    return FScrollBar_unten->value();
}

void TCAD_View::SetViewStatus(TCADViewStatus value)
{
    // Leaving or entering pan forgets the pan start; the next mouse move in pan records a new one.
    FSollViewStatus = value;
    FPanActive = false;
    ReSet_ScrollParams();
}

void TCAD_View::SetDrawFramebufferToPanel(bool value)
{
    FDrawFramebufferToPanel = value;
}

const QImage& TCAD_View::PanelFrame() const
{
    return *FPanelFrame;
}

// isHidden reads each button's own flag, so the bits stay right while the bottom panel itself is
// hidden. Example: only buttons 0 and 2 shown gives 5.
int TCAD_View::VisibleZoomButtons() const
{
    int bits = 0;
    for (std::size_t i = 0; i < FButtons.size(); ++i)
        if (!FButtons[i]->isHidden())
            bits |= 1 << i;
    return bits;
}

void TCAD_View::SetVisibleZoomButtons(int value)
{
    layoutButtons(value);
}

void TCAD_View::layoutButtons(int value)
{
    int n = 0;
    for (std::size_t i = 0; i < FButtons.size(); ++i) {
        QToolButton* b = FButtons[i];
        // Visible buttons are packed left to right without gaps. Example: value 5 puts button 0 at
        // x 0 and button 2 at x 15.
        if (value & (1 << i)) {
            b->setGeometry(15 * n, 0, 15, scrollpanel_unten->height());
            b->setVisible(true);
            ++n;
        } else {
            b->setVisible(false);
        }
    }
    // The bottom panel stays visible whenever it has buttons, even with the scroll bars off.
    scrollpanel_unten->setVisible(FScrollsVisible || value > 0);
    // 19 pixels a button here, not the button width 15.
    FScrollBar_unten->move((n + 1) * 19, 0);
}

void TCAD_View::SetScrollsVisible(bool value)
{
    FScrollsVisible = value;
    FScrollBar_rechts->setVisible(value);
    FScrollBar_unten->setVisible(value);
    // Each panel follows its bar's own hidden flag; buttons and sizes are then laid out again.
    scrollpanel_rechts->setVisible(!FScrollBar_rechts->isHidden());
    scrollpanel_unten->setVisible(!FScrollBar_unten->isHidden());
    layoutButtons(VisibleZoomButtons());
    Resize();
}

void TCAD_View::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The base handler runs first, then the view lays out its own parts.
    Resize();
}

void TCAD_View::Resize()
{
    const int w = width(), h = height();
    const bool right = !scrollpanel_rechts->isHidden(), bottom = !scrollpanel_unten->isHidden();
    const int rw = scrollpanel_rechts->width(), bh = scrollpanel_unten->height();
    // The viewer gets what the shown panels leave, never below 0. Example: 400 x 300 with both
    // panels of 16 gives 384 x 284.
    const int vw = std::max(0, w - (right ? rw : 0)), vh = std::max(0, h - (bottom ? bh : 0));
    // The bottom panel spans the width, the right panel the height above it.
    scrollpanel_unten->setGeometry(0, h - bh, w, bh);
    // The right panel is only vh high, so the bottom-right corner belongs to the bottom panel.
    scrollpanel_rechts->setGeometry(w - rw, 0, rw, vh);
    FScrollBar_rechts->setGeometry(0, 0, rw, vh);
    if (FViewer) {
        FViewer->setGeometry(0, 0, vw, vh);
        FViewer->Buffer().SetViewport(vw, vh);
        // The radii are half the viewer, so the viewer's centre is the arcball's centre.
        FCamera->Arcball().SetXRadius(float(vw) / 2);
        FCamera->Arcball().SetYRadius(float(vh) / 2);
    }
    if (FErrorLabel)
        FErrorLabel->setGeometry(0, 0, vw, vh);
    layoutButtons(VisibleZoomButtons());
    // The bar fills the rest of the bottom panel less the right panel's width. Example: width 400,
    // bar at 95, right width 16 gives 289.
    FScrollBar_unten->resize(std::max(0, scrollpanel_unten->width() - rw - FScrollBar_unten->x()), bh);
    // A new size changes which limits are on screen, so the bars are measured again.
    ReSet_ScrollParams();
}

int TCAD_View::viewerWidth() const
{
    // The buffer's size, which Resize sets to the viewer's area.
    return FViewer ? FViewer->Buffer().Width() : 0;
}

int TCAD_View::viewerHeight() const
{
    return FViewer ? FViewer->Buffer().Height() : 0;
}

// ---- locks

void TCAD_View::Lock()
{
    {
        // The count is raised under the unit lock before blocking on FLock, so TryLock also counts
        // threads still waiting.
        std::lock_guard guard(unitLock());
        ++FLockCount;
    }
    FLock.lock();
}

void TCAD_View::UnLock()
{
    // FLock is released first, then the count is lowered under the unit lock.
    FLock.unlock();
    std::lock_guard guard(unitLock());
    --FLockCount;
}

bool TCAD_View::TryLock()
{
    std::lock_guard guard(unitLock());
    // A count of 0 means nobody holds or waits for FLock, and the unit lock stops anyone from
    // joining, so the Lock below does not block.
    const bool free = FLockCount == 0;
    if (free)
        Lock(); // enters the unit-wide lock again, which it may
    return free;
}

void TCAD_View::BeginUpdate()
{
    // Nested calls only count; PaintAllowed stays false while the count is above 0.
    ++FPaintLock;
    if (FViewer)
        FViewer->Buffer().BeginUpdate();
}

void TCAD_View::EndUpdate()
{
    // Post-decrement: only the outermost EndUpdate sees 1 and repaints. Example: two BeginUpdate
    // calls; the first EndUpdate sees 2, the second sees 1.
    const int was = FPaintLock--;
    if (was == 1)
        Invalidate();
    if (FViewer)
        FViewer->Buffer().EndUpdate();
}

void TCAD_View::Invalidate()
{
    // update only schedules a paint; nothing is drawn here.
    if (FViewer)
        FViewer->update();
}

void TCAD_View::sceneChanged()
{
    if (FViewer)
        FViewer->update();
}

// ---- view transformation and conversions

Matrix TCAD_View::GetCurrentOCS()
{
    Matrix result;
    // An uninitialised view returns a default-constructed Matrix.
    if (!FInitialized)
        return result;
    // The Unlock guard releases the lock on every exit, including exceptions.
    Lock();
    struct Unlock
    {
        TCAD_View* view;
        ~Unlock() { view->UnLock(); }
    } unlock{this};
    // The root object's GL matrix, converted to a Matrix.
    result = result.MatrixMultiply(GLMatrixToMatrix(FRootGLObject->LocalMatrix()));
    // Row vectors: the arcball's rotation first, then the root object's matrix.
    result = GLMatrixToMatrix(FCamera->Arcball().Matrix()).MatrixMultiply(result);
    return result;
}

void TCAD_View::Reset_Matrix()
{
    FCurrentOCS = Matrix();
    // This value remains only when no root object exists; otherwise GetCurrentOCS replaces it.
    FCurrentOCS.val[1][1] = -1;
    FCurrentOCS.val[2][2] = -1;
    if (FRootGLObject) {
        FRootGLObject->ResetMatrix();
        FCurrentOCS = GetCurrentOCS();
    }
    if (FCamera)
        FCamera->Arcball().Init(1);
}

QPoint TCAD_View::CAD_to_Screen(const TPoint3D& P, pMatrix OCS)
{
    // The success flag is dropped; failures show only as (0, 0).
    bool ok = false;
    return CAD_to_Screen(P, OCS, ok);
}

QPoint TCAD_View::CAD_to_Screen(const TPoint3D& P, pMatrix OCS, bool& ok)
{
    // On every failure ok stays false and the result is (0, 0).
    ok = false;
    if (!FInitialized)
        return {0, 0};
    // A null OCS means the view's current transformation.
    const Matrix m = OCS ? *OCS : GetCurrentOCS();
    const TPoint3D t = Point3DTransform(P, m);
    const TGLSceneBuffer& buffer = FViewer->Buffer();
    // Nothing rendered yet: callers rely on (0, 0).
    if (buffer.ProjectionMatrix().IsZero() && buffer.ViewMatrix().IsZero())
        return {0, 0};
    TAffineVector s;
    if (!buffer.WorldToScreen({float(t.x), float(t.y), float(t.z)}, s))
        return {0, 0};
    // Half of INT_MAX keeps the later int conversion and the row flip in range.
    constexpr float limit = float(INT_MAX / 2);
    if (std::fabs(s.x) > limit || std::fabs(s.y) > limit)
        return {0, 0};
    ok = true;
    // Nearest pixel, ties to even; rows from the top.
    return {int(std::lrint(s.x)), viewerHeight() - int(std::lrint(s.y))};
}

TPoint3D TCAD_View::Screen_to_CAD3D(QPoint P1, pMatrix)
{
    if (!FInitialized)
        return {0, 0, 0};
    // The OCS argument is ignored; the buffer maps the pixel as given, without flipping y.
    const TAffineVector w = FViewer->Buffer().ScreenToWorld(P1.x(), P1.y());
    return {w.x, w.y, w.z};
}

TPoint3D TCAD_View::Screen_to_CAD3D(QPoint P1, const TPoint3D& PlanePoint, const TPoint3D& PlaneNormal)
{
    if (!FInitialized)
        return {0, 0, 0};
    const Matrix ocs = GetCurrentOCS();
    // The plane's point is moved into the frame the buffer works in.
    const TPoint3D point = Point3DTransformProjective(PlanePoint, ocs);
    // The normal is a direction: turned, not moved.
    const TPoint3D origin = Point3DTransform(TPoint3D{0, 0, 0}, ocs);
    // Example: an OCS that shifts by (5, 0, 0) maps the normal (0, 0, 1) to (5, 0, 1); subtracting
    // the mapped origin (5, 0, 0) gives back (0, 0, 1).
    const TPoint3D normal = Point3DTransform(PlaneNormal, ocs).Subtract(origin);
    TAffineVector hit{0, 0, 0};
    // The pixel's ray is intersected with the plane in the transformed frame; the result is mapped
    // back with the inverse OCS.
    FViewer->Buffer().ScreenVectorIntersectWithPlane(
        {float(P1.x()), float(P1.y()), 0}, {float(point.x), float(point.y), float(point.z)},
        {float(normal.x), float(normal.y), float(normal.z)}, hit);
    Matrix inverse = ocs;
    (void)inverse.CADInvert(1e-40f); // a singular matrix becomes the identity
    return Point3DTransformProjective(TPoint3D{hit.x, hit.y, hit.z}, inverse);
}

TMatrix4f TCAD_View::BaseProjectionMatrix() const
{
    // A zero matrix when no viewer exists.
    return FViewer ? FViewer->Buffer().BaseProjectionMatrix() : TMatrix4f::Zero();
}

// ---- camera, scroll bars, lights

bool TCAD_View::limits(bool transformed, TCAD_ViewDimensions& result)
{
    // Without the owner's callback, result is left untouched and false is returned.
    if (!UpdateLimit)
        return false;
    // transformed is handed on as is; the owner decides what it means.
    UpdateLimit(transformed, result);
    return true;
}

void TCAD_View::ReSetCamera(bool aDepthOfViewOnly)
{
    TCAD_ViewDimensions l;
    // Needs both a camera and the owner's limits; otherwise nothing changes.
    if (FCamera && limits(true, l))
        FCamera->ReSetCameraWithLimits(l, aDepthOfViewOnly);
}

std::optional<int> TCAD_View::ScrollBarPosition(int min, int max, int centre)
{
    // A zero span has no position.
    if (max == min)
        return std::nullopt;
    // Example: min 0, max 400, centre 100: 1000 / 400 * 300 = 750, so the position is 250. A
    // centred view gives 500.
    const float product = float(1000.0 / (double(max) - min) * (double(max) - centre));
    // Infinite or huge values are rejected before the int conversion.
    if (!std::isfinite(product) || std::fabs(product) > 1e9f)
        return std::nullopt;
    // trunc rounds toward zero before the subtraction.
    return 1000 - int(std::trunc(product));
}

void TCAD_View::ReSet_ScrollParams()
{
    if (!FInitialized)
        return;
    // Read before the matrices are checked, so the lock in GetCurrentOCS is taken either way.
    const Matrix ocs = GetCurrentOCS();
    if (!FViewer->Buffer().HasMatrices())
        return; // nothing rendered yet: no projection to measure with
    const bool attached = FScrollHandlersAttached;
    FScrollHandlersAttached = false;
    // The scroll handlers ignore input until this guard puts back the earlier flag on every
    // return.
    struct Reattach
    {
        bool& flag;
        bool value;
        ~Reattach() { flag = value; }
    } reattach{FScrollHandlersAttached, attached};
    // cx and cy are the viewer's centre pixel.
    const int w = viewerWidth(), h = viewerHeight(), cx = w / 2, cy = h / 2;
    TCAD_ViewDimensions l;
    // Without limits, or with the bars switched off, visibility and positions stay as they were.
    if (!limits(false, l) || !FScrollsVisible)
        return;
    // The screen box of the eight projected corners; a corner that fails to project counts as (0,
    // 0).
    int minX = INT_MAX, minY = INT_MAX, maxX = -INT_MAX, maxY = -INT_MAX;
    for (const TPoint3D& p : l.GetCubePoints()) {
        const QPoint s = CAD_to_Screen(p, &ocs);
        minX = std::min(minX, s.x()), maxX = std::max(maxX, s.x());
        minY = std::min(minY, s.y()), maxY = std::max(maxY, s.y());
    }
    // The box is widened to contain the centre. Example: corners at x 50 to 150 with cx 200 give
    // maxX 200.
    minX = std::min(minX, cx), maxX = std::max(maxX, cx);
    minY = std::min(minY, cy), maxY = std::max(maxY, cy);
    // Inside means between 10% and 90% of the size. Example: width 400 allows x from 40 to 360.
    auto inside = [](int v, int size) { return v >= 0.1 * size && v <= 0.9 * size; };
    // The horizontal bar hides only when the whole box lies inside in x.
    FScrollBar_unten->setVisible(!(inside(minX, w) && inside(maxX, w)));
    // When the bar and its panel disagree, the buttons and the panel are laid out again.
    if (FScrollBar_unten->isHidden() != scrollpanel_unten->isHidden())
        layoutButtons(VisibleZoomButtons());
    FScrollBar_rechts->setVisible(!(inside(minY, h) && inside(maxY, h)));
    if (FScrollBar_rechts->isHidden() != scrollpanel_rechts->isHidden())
        scrollpanel_rechts->setVisible(!FScrollBar_rechts->isHidden());
    // A position is set only on a shown bar with a non-zero span.
    if (!FScrollBar_unten->isHidden())
        if (const auto pos = ScrollBarPosition(minX, maxX, cx))
            FScrollBar_unten->setValue(*pos);
    if (!FScrollBar_rechts->isHidden())
        if (const auto pos = ScrollBarPosition(minY, maxY, cy))
            FScrollBar_rechts->setValue(*pos);
}

void TCAD_View::scrollAction(QScrollBar* bar, int action)
{
    // Input is ignored while ReSet_ScrollParams adjusts the bars.
    if (!FScrollHandlersAttached)
        return;
    TScrollCode code = scTrack;
    // Qt's slider actions become scroll codes; slider moves and any other action count as scTrack.
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        code = scLineDown;
        break;
    case QAbstractSlider::SliderSingleStepSub:
        code = scLineUp;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        code = scPageDown;
        break;
    case QAbstractSlider::SliderPageStepSub:
        code = scPageUp;
        break;
    case QAbstractSlider::SliderToMinimum:
        code = scTop;
        break;
    case QAbstractSlider::SliderToMaximum:
        code = scBottom;
        break;
    default:
        code = scTrack;
    }
    // The position the action leads to; value still holds the old one.
    int pos = bar->sliderPosition();
    ScrollBars_Scroll(bar, code, pos);
    // A click ends its scroll once the bar has taken its new position.
    if (code != scTrack)
        QTimer::singleShot(0, this, [this, bar] {
            int now = bar->sliderPosition();
            ScrollBars_Scroll(bar, scEndScroll, now);
        });
}

void TCAD_View::ScrollBars_Scroll(QScrollBar* Sender, TScrollCode ScrollCode, int& ScrollPos)
{
    try {
        // The bar counts as locked from its first step until scEndScroll.
        if (ScrollCode != scEndScroll)
            FScrollbarlocked = true;
        double dx = 0, dy = 0;
        int d = 0, e = 0;
        TCAD_ViewDimensions l;
        if (Sender == FScrollBar_unten) {
            FScrollUnten_Scrolling = true;
            // Steps on the 0 to 1000 scale: new position minus old value.
            d = ScrollPos - Sender->value();
            if (d != 0 && limits(true, l))
                dx = -double(d) * double(l.X().Max() - l.X().Min()) / 1000;
        } else if (Sender == FScrollBar_rechts) {
            FScrollRechts_Scrolling = true;
            e = ScrollPos - Sender->value();
            if (e != 0 && limits(true, l))
                dy = -double(e) * double(l.Y().Max() - l.Y().Min()) / 1000;
        }
        // The end clears every flag and measures the bars again before any move.
        if (ScrollCode == scEndScroll) {
            FScrollbarlocked = FScrollUnten_Scrolling = FScrollRechts_Scrolling = false;
            ReSet_ScrollParams();
        }
        if (d != 0 || e != 0) {
            // The camera moves, then the view repaints.
            Move(-dx, dy, 0);
            Invalidate();
        }
    } catch (...) {
        // Scrolling leaves the view as it was when anything fails.
    }
}

void TCAD_View::CenterPicture()
{
    // 500 is the middle of the 0 to 1000 range.
    FScrollBar_rechts->setValue(500);
    FScrollBar_unten->setValue(500);
}

void TCAD_View::Move(double Ax, double Ay, double Az)
{
    if (!FInitialized)
        return;
    // ReSetCamera(false) then puts z back to the limits' top plus CameraZDistance, so with limits
    // only the x and y shift remains.
    FCamera->Translate(float(Ax), float(Ay), float(Az));
    ReSetCamera(false);
    // The stored OCS is refreshed after the move.
    FCurrentOCS = GetCurrentOCS();
}

void TCAD_View::AddLightSource(std::unique_ptr<TGLLightSource> Item)
{
    // A null item, or a view with no root, is ignored.
    if (FRootGLObject && Item)
        FRootGLObject->AddChild(std::move(Item));
}

void TCAD_View::RemoveAllLightSources()
{
    if (!FRootGLObject)
        return;
    // Walks backwards so each removal leaves the indices not yet visited unchanged.
    for (int i = FRootGLObject->Count() - 1; i >= 0; --i)
        if (auto* light = dynamic_cast<TGLLightSource*>(FRootGLObject->Child(i)))
            FRootGLObject->Remove(light, true); // its own children stay with the root
}

// Writes nothing.
void TCAD_View::SaveParamsToUniObject(objectstore::TUniversalObject*) const {}

// ---- render handler

void TCAD_View::renderRoot(TRenderContextInfo& rci, bool renderSelf, bool renderChildren)
{
    GLFunctions& gl = rci.gl();
    // The PopMatrix guard pops the matrix on every exit, including exceptions from the callbacks.
    gl.glPushMatrix();
    struct PopMatrix
    {
        GLFunctions& gl;
        ~PopMatrix() { gl.glPopMatrix(); }
    } popMatrix{gl};
    // The arcball's rotation applies to everything the render callbacks draw.
    gl.glMultMatrixf(FCamera->Arcball().Matrix().data());
    if (OnBeforeRender)
        OnBeforeRender(rci, renderSelf, renderChildren);
    if (OnRender)
        OnRender(rci, renderSelf, renderChildren);
    // The attributes are saved, and depth test and lighting turned off, so the arcball and the
    // after-render drawing show on top, unlit; the PopAttrib guard restores the saved state.
    rci.GLStates->PushAttrib(GL_ALL_ATTRIB_BITS);
    struct PopAttrib
    {
        TGLStateCache& states;
        ~PopAttrib() { states.PopAttrib(); }
    } popAttrib{*rci.GLStates};
    rci.GLStates->Disable(GL_DEPTH_TEST);
    rci.GLStates->Disable(GL_LIGHTING);
    FCamera->Arcball().Render(rci);
    if (OnAfterRender)
        OnAfterRender(rci, renderSelf, renderChildren);
    rci.GLStates->Enable(GL_LIGHTING);
    rci.GLStates->Enable(GL_DEPTH_TEST);
}

// ---- mouse routing

void TCAD_View::Mouse_Down(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    // Only passed on to the owner's handler.
    if (OnMouseDown)
        OnMouseDown(Sender, Button, Shift, X, Y);
}

void TCAD_View::Mouse_Up(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    if (OnMouseUp)
        OnMouseUp(Sender, Button, Shift, X, Y);
}

void TCAD_View::Dbl_Click(QObject* Sender)
{
    if (OnDblClick)
        OnDblClick(Sender);
}

void TCAD_View::Mouse_Move(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y)
{
    if (!FInitialized)
        return;
    // With FForceMouseMoveEvent set, the owner gets every move first, in pan mode too.
    if (FForceMouseMoveEvent && OnMouseMove)
        OnMouseMove(Sender, Shift, X, Y);
    // In pan mode the first move records the start point and later moves pan from it.
    if (FSollViewStatus == vsPan) {
        if (FPanActive) {
            Pan(X, Y);
        } else {
            AktPanStartpunkt = QPoint(X, Y);
            FPanActive = true;
        }
    } else if (!FForceMouseMoveEvent && OnMouseMove) {
        OnMouseMove(Sender, Shift, X, Y);
    }
}

} // namespace cad
