// The graphic base: the CAD form and its document, the rebuild, zooms, hover and click, pictures.
#include "app/graphics/custom_graphic.h"

#include "app/graphics/scene_occluders.h"
#include "app/graphics/text_placer.h"
#include "app/graphics/view_projection.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/document/cad_zoom.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/text.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/plane_geometry.h"
#include "cad/gl/glkrv_color.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/scene_viewer.h"
#include "cad/view/cad_main_form.h"
#include "cad/view/cad_view.h"
#include "core/objectstore/number_list.h"

#include <QApplication>
#include <QCursor>
#include <QLayout>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace app {

using cad::TUniversalCADObject;

namespace {
// The interval given to FHintThrottle. The hover pick in MouseMoving runs only when the throttle
// reports Ready.
constexpr qint64 cHintInterval = 100;
// A wheel step up followed by one down does not cancel out: 1.1 × 0.9 = 0.99.
constexpr double cZoomInFactor = 1.1;
constexpr double cZoomOutFactor = 0.9;
} // namespace

// The wheel zoom of EnableAutoZoomByMouseWheel.
class TCustomGraphic::WheelFilter : public QObject
{
public:
    explicit WheelFilter(TCustomGraphic& aGraphic) : FGraphic(aGraphic) {}

    // Only wheel events are handled, and only while the CAD form exists. A wheel event outside the
    // form's rectangle is ignored and passed on. Inside it, a positive vertical delta zooms in, a
    // zero or negative one zooms out, and the event is consumed.
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override
    {
        if (aEvent->type() != QEvent::Wheel || FGraphic.CadMainForm() == nullptr)
            return QObject::eventFilter(aWatched, aEvent);
        auto* wheel = static_cast<QWheelEvent*>(aEvent);
        const QWidget* form = FGraphic.CadMainForm();
        const QPoint p = form->mapFromGlobal(wheel->globalPosition().toPoint());
        if (p.x() < 0 || p.x() > form->width() || p.y() < 0 || p.y() > form->height()) {
            wheel->ignore();
            return false;
        }
        if (wheel->angleDelta().y() <= 0)
            FGraphic.ZoomOut();
        else
            FGraphic.ZoomIn();
        wheel->accept();
        return true;
    }

private:
    TCustomGraphic& FGraphic;
};

// Zooms all once more, after the pending layout, when the viewer is resized while it is visible and
// the last zoom all ran while it was hidden.
class TCustomGraphic::ResizeFilter : public QObject
{
public:
    explicit ResizeFilter(TCustomGraphic& aGraphic) : FGraphic(aGraphic) {}

    // Acts only while ZoomAll has flagged a zoom taken while the viewer was hidden. The flag is
    // cleared before the zoom is queued, so a burst of resize and show events zooms once. The
    // zero-delay timer lets the pending layout set the final size first, and using this filter as
    // the timer's context drops the call if the filter is destroyed.
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override
    {
        if ((aEvent->type() == QEvent::Resize || aEvent->type() == QEvent::Show) &&
            FGraphic.FZoomAllOnResize) {
            const auto* viewer = qobject_cast<const QWidget*>(aWatched);
            if (viewer != nullptr && viewer->isVisible() && !viewer->size().isEmpty()) {
                FGraphic.FZoomAllOnResize = false;
                QTimer::singleShot(0, this, [this] { FGraphic.ZoomAll(); });
            }
        }
        return QObject::eventFilter(aWatched, aEvent);
    }

private:
    TCustomGraphic& FGraphic;
};

// Lays the texts out when the viewer shows, if a layout was asked for while nobody saw it.
class TCustomGraphic::ShowFilter : public QObject
{
public:
    explicit ShowFilter(TCustomGraphic& aGraphic) : FGraphic(aGraphic) {}

    bool eventFilter(QObject* aWatched, QEvent* aEvent) override
    {
        // LayOutTexts recomputes FLayOutWhenShown from the viewer's visibility, so a view that is
        // now visible clears it.
        if (aEvent->type() == QEvent::Show && FGraphic.FLayOutWhenShown)
            FGraphic.LayOutTexts();
        return QObject::eventFilter(aWatched, aEvent);
    }

private:
    TCustomGraphic& FGraphic;
};

// Marks a rebuild or a zoom as running. A perspective zoom handles the pending events between its
// two fits, and a change code handled there may ask for a rebuild: that rebuild would empty the floor
// under the running one, so it waits and runs once when the outermost scope ends.
class TCustomGraphic::BusyScope
{
public:
    // FBusy counts nested scopes. Only the destructor that brings it back to zero runs a deferred
    // rebuild.
    explicit BusyScope(TCustomGraphic& aGraphic) : FGraphic(aGraphic) { ++FGraphic.FBusy; }
    ~BusyScope()
    {
        // The pending flag is cleared before Rebuild, which opens its own scope. Example: ZoomAll
        // handles events, a change code asks for a rebuild, and the request is flagged. When
        // ZoomAll's scope ends, FBusy reaches 0 and the rebuild runs then.
        if (--FGraphic.FBusy == 0 && FGraphic.FRebuildPending) {
            FGraphic.FRebuildPending = false;
            FGraphic.Rebuild();
        }
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    TCustomGraphic& FGraphic;
};

// Creates the CAD main form as a frameless child, hidden until the first rebuild, and adds it to
// the parent's layout, giving the parent a zero-margin vertical layout if it has none. It then
// hooks the document's mouse and selection callbacks, sets a perspective camera and white
// background, configures object picking and lets the left button pan.
TCustomGraphic::TCustomGraphic(QWidget* aParent, const cad::TGLMaterialLibrary* aMatLib)
    : FTextPlacer(std::make_unique<TTextPlacer>())
{
    auto* form = new cad::TCADMainForm(aParent);
    FCadMainForm = form;
    form->setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
    form->setParent(aParent);
    if (aParent != nullptr) {
        if (aParent->layout() == nullptr)
            (new QVBoxLayout(aParent))->setContentsMargins(0, 0, 0, 0);
        aParent->layout()->addWidget(form);
    }
    // Shown by the first rebuild.
    form->hide();
    form->ChangeToMorvex(false, 0);
    FCadDocument = form->Document();
    if (aMatLib != nullptr)
        FCadDocument->SetMaterialLibrary(aMatLib);
    // A picture lays the texts out for its own frame, from where the drawing put them, and gives
    // the screen's layout back after.
    FCadDocument->OnPictureTexts = [this](cad::TPictureTextStep aStep, cad::TCAD_View& aView) {
        PictureTexts(aStep, aView);
    };
    FCadDocument->OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        // The pick point is stored before the idle check, so PickConstruction always measures from
        // the latest press.
        FPickX = x;
        FPickY = y;
        // The view takes the focus before the click picks: a page field that had it commits now, and
        // what its commit does to the drawing (a rebuild, the highlight cleared) is done before the
        // pick, not over it.
        if (cad::TCAD_View* view = View(); view != nullptr && !view->hasFocus())
            view->setFocus(Qt::MouseFocusReason);
        // While a zoom or a mouse interaction runs, the press belongs to it and the subclass does
        // not see it.
        if (!Idle())
            return;
        bool handled = false;
        DoMouseDown(s, b, m, x, y, handled);
    };
    FCadDocument->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        if (!Idle())
            return;
        bool handled = false;
        DoMouseUp(s, b, m, x, y, handled);
    };
    FCadDocument->OnMouseMoving = [this](QObject* s, Qt::KeyboardModifiers m, int x, int y) {
        MouseMoving(s, m, x, y);
    };
    if (cad::TCAD_View* view = View()) {
        view->OnDblClick = [this](QObject* s) { DoDblClick(s); };
        view->SetClientAreaColor(cad::clWhite);
        if (cad::TGLSceneViewer* viewer = view->ClientAreaGL()) {
            viewer->SetAntiAliasing(cad::aa4xHQ);
            FShowFilter = std::make_unique<ShowFilter>(*this);
            viewer->installEventFilter(FShowFilter.get());
        }
        if (cad::TCADCamera* camera = view->ClientAreaCamera()) {
            camera->SetCameraStyle(cad::csPerspective);
            view->SetCameraFocallength(100);
            camera->SetSceneScale(0.001f);
            camera->SetCameraZDistance(float(GetScaleFactor() * 1000));
        }
    }
    cad::TCAD_Fang& fang = *FCadDocument->Fang();
    fang.DrawAfterSearchForConstruction = false;
    fang.SetSearchType(cad::ftObject);
    fang.SetFangStyle(cad::fsRed_and_Bold);
    fang.OnConstructionsSelected = [this] { ConstructionsSelected(); };
    // Panning and picking share the left button. The mouse handlers pass presses on only while
    // Idle reports nothing in progress.
    FCadDocument->Zoom()->MouseInteraction().EnablePan(Qt::LeftButton);
    FHintThrottle.Init(cHintInterval);
}

// The document's callbacks capture this object, so they are cleared before the form is deleted.
TCustomGraphic::~TCustomGraphic()
{
    if (FCadDocument != nullptr) {
        FCadDocument->OnMouseDown = nullptr;
        FCadDocument->OnMouseUp = nullptr;
        FCadDocument->OnMouseMoving = nullptr;
        FCadDocument->Fang()->OnConstructionsSelected = nullptr;
    }
    FCadDocument = nullptr;
    delete FCadMainForm.data();
}

cad::TCADMainForm* TCustomGraphic::CadMainForm() const
{
    return FCadMainForm.data();
}

cad::TCAD_View* TCustomGraphic::View() const
{
    return FCadDocument != nullptr ? FCadDocument->CurrentView() : nullptr;
}

void TCustomGraphic::SetZoomLimits(float aMin, float aMax)
{
    FZoomLimitMin = aMin;
    FZoomLimitMax = aMax;
}

const QString& TCustomGraphic::TextFontPrefix()
{
    // Prepended to label texts such as the axis letters of TCoordinateAxes.
    static const QString prefix = QStringLiteral("\\fArial|b0|i0|c0|p34;");
    return prefix;
}

// ---- building and view

void TCustomGraphic::Rebuild()
{
    // A rebuild asked for during another rebuild or zoom is only flagged; BusyScope runs it when
    // the outer work ends. Otherwise the floor is emptied and the form shown on first use, sized
    // to its parent. Then the three build hooks run and the texts are turned to the camera or laid
    // out.
    if (FBusy > 0) {
        FRebuildPending = true;
        return;
    }
    // busy is declared before endUpdate, so EndUpdate runs first at scope exit, and only then may
    // BusyScope start a deferred rebuild.
    const BusyScope busy(*this);
    cad::TCAD_View* view = View();
    if (view != nullptr)
        view->BeginUpdate();
    struct EndUpdate
    {
        cad::TCAD_View* view;
        ~EndUpdate()
        {
            if (view != nullptr)
                view->EndUpdate();
        }
    } endUpdate{view};
    // The selection and the text placer refer to entities that emptying the floor frees.
    FCadDocument->Fang()->SelectedConstr().Clear();
    FTextPlacer->Clear();
    if (TUniversalCADObject* floor = FCadDocument->CurrentFloor();
        floor != nullptr && floor->ChildList() != nullptr) {
        floor->ChildList()->Clear();
        // The current group and construction went with the floor's content.
        FCadDocument->SetCurrentGroup(nullptr);
        FCadDocument->SetCurrentConstruction(nullptr);
    }
    if (FCadMainForm != nullptr && !FCadMainForm->isVisible()) {
        if (QWidget* parent = FCadMainForm->parentWidget())
            FCadMainForm->resize(parent->width(), parent->height());
        FCadMainForm->show();
    }
    BeforeBuildScene();
    BuildScene();
    AfterBuildScene();
    // SetTextLooksAtCamera lays the texts out itself, so either branch ends with a layout.
    if (FTextLooksAtCamera)
        SetTextLooksAtCamera();
    else
        LayOutTexts();
}

void TCustomGraphic::ResetView()
{
    if (cad::TCAD_View* view = View())
        view->Reset_Matrix();
    SetupView();
    if (FTextLooksAtCamera)
        SetTextLooksAtCamera();
    else
        LayOutTexts();
}

void TCustomGraphic::Rebuild_ResetView()
{
    Rebuild();
    ResetView();
}

void TCustomGraphic::Rebuild_ZoomAll()
{
    Rebuild();
    ZoomAll();
}

void TCustomGraphic::ResetView_ZoomAll()
{
    ResetView();
    ZoomAll();
}

// The zoom comes last, so it fits the view as the reset leaves it.
void TCustomGraphic::Rebuild_ResetView_ZoomAll()
{
    Rebuild();
    ResetView();
    ZoomAll();
}

// Factors above 1 zoom in and factors below 1 zoom out; the result is then clamped to the zoom
// limits.
void TCustomGraphic::Zoom(double aFactor)
{
    if (cad::TCAD_View* view = View())
        view->Zoom(aFactor);
    ApplyZoomLimits();
}

void TCustomGraphic::ZoomIn()
{
    Zoom(cZoomInFactor);
}

void TCustomGraphic::ZoomOut()
{
    Zoom(cZoomOutFactor);
}

namespace {
bool IsPerspective(const cad::TCAD_View* aView)
{
    return aView != nullptr && aView->ClientAreaCamera() != nullptr &&
           aView->ClientAreaCamera()->CameraStyle() == cad::csPerspective;
}
} // namespace

// THeldFrames makes every view keep its last frame while pending events run. Neither this
// half-fitted drawing nor another drawing being rebuilt for the same change is shown in between.
void TCustomGraphic::HandlePendingEventsUnpainted()
{
    // Every view keeps its last frame meanwhile: neither this half-fitted drawing nor another one that
    // the same change is rebuilding is drawn before the change is done.
    const cad::TGLSceneViewer::THeldFrames held;
    QApplication::processEvents();
}

// Installs the resize filter once and flags a later zoom if the viewer is hidden now. It fits the
// drawing (twice with a perspective camera), applies the limits and lays the texts out. Then it
// refits once if the layout changed the drawing's extents.
void TCustomGraphic::ZoomAll()
{
    const BusyScope busy(*this);
    if (cad::TCAD_View* view = View(); view != nullptr && view->ClientAreaGL() != nullptr) {
        if (FResizeFilter == nullptr) {
            FResizeFilter = std::make_unique<ResizeFilter>(*this);
            view->ClientAreaGL()->installEventFilter(FResizeFilter.get());
        }
        FZoomAllOnResize = !view->ClientAreaGL()->isVisible();
    }
    const auto fit = [this] {
        FCadDocument->Zoom()->Zoom_Alles();
        // A perspective camera measures the drawing on the screen: the second fit sees the first.
        if (IsPerspective(View())) {
            HandlePendingEventsUnpainted();
            FCadDocument->Zoom()->Zoom_Alles();
        }
        ApplyZoomLimits();
    };
    const auto limits = [this] {
        // The extents start inverted, so the first point that UpdateLimits reports replaces them.
        cad::TPoint3D eMax{-1e300, -1e300, -1e300}, eMin{1e300, 1e300, 1e300};
        FCadDocument->Floors()->UpdateLimits(eMax, eMin, true);
        return std::pair{eMin, eMax};
    };
    fit();
    const auto fitted = limits();
    LayOutTexts();
    // The texts the layout moved for the new scale may reach past what was fitted: the drawing is
    // fitted once more with them where they now stand.
    if (const auto laidOut = limits();
        !laidOut.first.Equals(fitted.first) || !laidOut.second.Equals(fitted.second)) {
        // At most one refit: a second change from this layout is not chased.
        fit();
        LayOutTexts();
    }
}

// A null or empty list does nothing. A perspective camera gets the same two fits as ZoomAll.
void TCustomGraphic::ZoomConstructionsById(const objectstore::TIntegerList* aIdList)
{
    if (aIdList == nullptr || aIdList->Count() == 0)
        return;
    const BusyScope busy(*this);
    FCadDocument->Zoom()->Zoom_SelectedNew(*aIdList);
    if (IsPerspective(View())) {
        HandlePendingEventsUnpainted();
        FCadDocument->Zoom()->Zoom_SelectedNew(*aIdList);
    }
    ApplyZoomLimits();
    LayOutTexts();
}

// Null entries are skipped, and the IDs of the rest go through the ID overload.
void TCustomGraphic::ZoomConstructionsById(const TConstructionList* aConstructionList)
{
    if (aConstructionList == nullptr)
        return;
    objectstore::TIntegerList ids;
    for (const TUniversalCADObject* o : *aConstructionList)
        if (o != nullptr)
            ids.NewItem(o->ID());
    ZoomConstructionsById(&ids);
}

// A limit of 0 or below turns that bound off. For example, with a minimum of 0.0005, a scene scale
// of 0.0003 is raised to 0.0005.
void TCustomGraphic::ApplyZoomLimits()
{
    cad::TCAD_View* view = View();
    if (view == nullptr || view->ClientAreaCamera() == nullptr)
        return;
    cad::TCADCamera& camera = *view->ClientAreaCamera();
    // The scene scale stays between the minimum and the maximum.
    if (FZoomLimitMin > 0 && camera.SceneScale() < FZoomLimitMin)
        camera.SetSceneScale(FZoomLimitMin);
    if (FZoomLimitMax > 0 && camera.SceneScale() > FZoomLimitMax)
        camera.SetSceneScale(FZoomLimitMax);
}

// Installs the filter only once, on the GL viewer if there is one, otherwise on the view.
void TCustomGraphic::EnableAutoZoomByMouseWheel()
{
    if (FWheelFilter != nullptr || View() == nullptr)
        return;
    FWheelFilter = std::make_unique<WheelFilter>(*this);
    QWidget* target =
        View()->ClientAreaGL() != nullptr ? static_cast<QWidget*>(View()->ClientAreaGL()) : View();
    target->installEventFilter(FWheelFilter.get());
}

// ---- texts facing the camera

void TCustomGraphic::TurnTextsToView(cad::TCAD_EntityList& aEntities, const cad::Matrix& aViewOCS,
                                     double aExtraAngle)
{
    // Each text keeps its world position: it is converted out of its old coordinate system and
    // into the plane of the view's normal, then turned to the screen's x direction plus
    // aExtraAngle.
    const cad::TPoint3D normal = cad::MatrixExtrusionDirection(aViewOCS);
    const cad::TPoint3D screenX = cad::MatrixXAxisDirection(aViewOCS);
    const double angle = cad::VectorAngleXY(screenX.FromWcsToOcs(normal)) + aExtraAngle;
    for (const auto& entity : aEntities) {
        auto* text = dynamic_cast<cad::TMText_*>(entity.get());
        if (text == nullptr)
            continue;
        const cad::TPoint3D world = text->P1().FromOcsToWcs(text->Extrusion());
        text->SetP1(world.FromWcsToOcs(normal));
        text->SetAngle(angle);
        text->SetExtrusion(normal);
        // The cached geometry is refreshed after position, angle and normal change.
        text->RefreshGeometryCaches();
    }
}

void TCustomGraphic::SetTextLooksAtCamera(TUniversalCADObject* aGroup)
{
    cad::TCAD_View* view = View();
    // Does nothing for a null or empty group or when there is no view.
    if (aGroup == nullptr || aGroup->ChildList() == nullptr || aGroup->ChildList()->Count() == 0 ||
        view == nullptr)
        return;
    const cad::Matrix ocs = view->GetCurrentOCS();
    for (const auto& construction : *aGroup->ChildList())
        if (construction->Entities() != nullptr && construction->Entities()->Count() > 0)
            TurnTextsToView(*construction->Entities(), ocs, 0);
}

// Turns the texts of every group on every floor, then lays them out once.
void TCustomGraphic::SetTextLooksAtCamera()
{
    for (const auto& floor : *FCadDocument->Floors()) {
        if (floor->ChildList() == nullptr || floor->ChildList()->Count() == 0)
            continue;
        for (const auto& group : *floor->ChildList())
            SetTextLooksAtCamera(group.get());
    }
    LayOutTexts();
}

// The position the placer has recorded as the text's home, or else the text's current world
// position.
cad::TPoint3D TCustomGraphic::TextHome(const cad::TMText_& aText) const
{
    return FTextPlacer->Home(&aText).value_or(aText.P1().FromOcsToWcs(aText.Extrusion()));
}

std::optional<std::pair<cad::TPoint3D, cad::TPoint3D>>
TCustomGraphic::DimensionLine(const cad::TMText_& aText) const
{
    return FTextPlacer->DimensionLine(&aText);
}

// FLayOutWhenShown stays set while the GL viewer is hidden, and ShowFilter uses it to lay out on
// the next show.
void TCustomGraphic::LayOutTexts()
{
    cad::TCAD_View* view = View();
    if (view == nullptr)
        return;
    // The texts are laid out for the screen where they show: a view that nobody sees (a report's
    // drawing, whose pictures lay their texts out each for itself) is laid out when it shows.
    FLayOutWhenShown = view->ClientAreaGL() != nullptr && !view->ClientAreaGL()->isVisible();
    if (!FLayOutWhenShown)
        LayOutTexts(*view);
}

// Takes a snapshot of every text entity the document holds now. The returned predicate owns the
// set, so it stays valid after return, but it does not see texts created or freed later.
std::function<bool(const cad::TMText_*)> TCustomGraphic::LiveTexts() const
{
    std::unordered_set<const cad::TMText_*> live;
    FCadDocument->Floors()->ForEachObject([&live](TUniversalCADObject& aObject) {
        if (aObject.Entities() != nullptr)
            for (const auto& entity : *aObject.Entities())
                if (const auto* text = dynamic_cast<const cad::TMText_*>(entity.get()))
                    live.insert(text);
        return true;
    });
    return [live = std::move(live)](const cad::TMText_* aText) { return live.count(aText) > 0; };
}

void TCustomGraphic::LayOutTexts(cad::TCAD_View& aView)
{
    // Stops when there is nothing to place, or before the first frame: a buffer under 2 pixels or
    // a zero projection has nothing to project against.
    if (aView.ClientAreaGL() == nullptr || FTextPlacer->TextCount() == 0)
        return;
    const cad::TGLSceneBuffer& buffer = aView.ClientAreaGL()->Buffer();
    if (buffer.Width() < 2 || buffer.Height() < 2 || buffer.ProjectionMatrix().IsZero())
        return;
    const cad::Matrix ocs = aView.GetCurrentOCS();
    const int height = buffer.Height();
    const TViewProjection projection(buffer, ocs);
    const auto project = [&projection](const cad::TPoint3D& aWorld, QPointF& aScreen) {
        return projection.ToPixels(aWorld, aScreen);
    };
    // The members hide the lines behind them; the texts need not keep clear of those.
    const TSceneOccluders occluders(*FCadDocument, ocs, buffer);
    FTextPlacer->LayOut(
        project, LiveTexts(), QRectF(0, 0, buffer.Width(), height), buffer.PixelScale(),
        [&occluders](const cad::TPoint3D& aWorld) { return occluders.Hidden(aWorld); },
        [&occluders](const QPointF& aScreen) { return occluders.ShownColour(aScreen); });
}

// A picture calls this in three steps: home returns the live texts to their home positions and
// keeps only those, layout places them for the picture's view, and restore gives back the screen's
// positions.
void TCustomGraphic::PictureTexts(cad::TPictureTextStep aStep, cad::TCAD_View& aView)
{
    if (FTextPlacer->TextCount() == 0)
        return;
    switch (aStep) {
    case cad::TPictureTextStep::ptsHome: {
        const TTextPlacer::TLive live = LiveTexts();
        FTextPlacer->Keep(live);
        FTextPlacer->PutHome(live);
        break;
    }
    case cad::TPictureTextStep::ptsLayOut:
        LayOutTexts(aView);
        break;
    case cad::TPictureTextStep::ptsRestore:
        FTextPlacer->GiveBack(LiveTexts());
        break;
    }
}

// ---- pictures

bool TCustomGraphic::DrawToBitmap(QImage& aBitmap, double aZoomFactor)
{
    return FCadDocument->DrawBitmap2(aBitmap, aZoomFactor, true);
}

bool TCustomGraphic::DrawToMetafile(QImage& aMetafile, double aZoomFactor)
{
    return FCadDocument->DrawMetafile(aMetafile, aZoomFactor);
}

// ---- hover and click

bool TCustomGraphic::Idle() const
{
    // Idle means no zoom step and no mouse interaction in progress.
    const cad::TCAD_Zoom& zoom = *FCadDocument->Zoom();
    return zoom.ZoomStatus() == cad::zsNothing &&
           zoom.MouseInteraction().CurrentState() == cad::TMouseInteraction::csNone;
}

// Maps picked IDs to constructions under the current floor. Unknown IDs are skipped, and a
// construction appears once, at its first ID.
TCustomGraphic::TConstructionList TCustomGraphic::ConstructionsOf(const objectstore::TIntegerList& aIds) const
{
    TConstructionList result;
    const TUniversalCADObject* floor = FCadDocument->CurrentFloor();
    if (floor == nullptr || floor->ChildList() == nullptr)
        return result;
    for (int i = 0; i < aIds.Count(); ++i) {
        TUniversalCADObject* o = floor->ChildList()->SearchObjectByID(aIds.Get(i), false);
        if (o != nullptr && std::find(result.begin(), result.end(), o) == result.end())
            result.push_back(o);
    }
    return result;
}

void TCustomGraphic::MouseMoving(QObject* aSender, Qt::KeyboardModifiers aShift, int aX, int aY)
{
    FPickX = aX;
    FPickY = aY;
    const cad::TCAD_Zoom& zoom = *FCadDocument->Zoom();
    // During a rotation, the texts follow the camera even though the rest of the hover waits for
    // Idle.
    if (FTextLooksAtCamera && zoom.ZoomStatus() == cad::zsRotateNew)
        SetTextLooksAtCamera();
    if (!Idle())
        return;
    bool handled = false;
    DoMouseMove(aSender, aShift, aX, aY, handled);
    // A subclass that handled the move, or a throttle not yet ready, skips the pick, hint and
    // cursor update.
    if (handled || !FHintThrottle.Ready())
        return;
    objectstore::TIntegerList ids;
    FCadDocument->Fang()->IsConstructionAtPoint(aX, aY, &ids);
    TUniversalCADObject* c = PickConstruction(ConstructionsOf(ids));
    cad::TCAD_View* view = View();
    QWidget* cursorWidget = view != nullptr ? static_cast<QWidget*>(view->ClientAreaGL()) : nullptr;
    if (c != nullptr) {
        ShowHintText(GetHintText(c));
        if (c->CanMove()) {
            if (FHighlightConstructions) {
                objectstore::TIntegerList& highlighted = FCadDocument->Fang()->HighlightedConstr();
                highlighted.Clear();
                highlighted.NewItem(c->ID());
            }
            if (cursorWidget != nullptr)
                cursorWidget->setCursor(GetConstructionCursor(c));
        }
    } else {
        HideHintText();
        if (FHighlightConstructions) {
            FCadDocument->Fang()->HighlightedConstr().Clear();
            // Repaints so that the removed highlight disappears.
            Invalidate();
        }
        if (cursorWidget != nullptr)
            cursorWidget->setCursor(Qt::ArrowCursor);
    }
}

// Narrows the picker's selection to the one construction PickConstruction prefers, keeping it only
// if it can move. The hook still receives that construction, or null, either way.
void TCustomGraphic::ConstructionsSelected()
{
    if (cad::TCAD_View* view = View())
        view->setFocus();
    objectstore::TIntegerList& selection = FCadDocument->Fang()->SelectedConstr();
    TUniversalCADObject* c = PickConstruction(ConstructionsOf(selection));
    selection.Clear();
    if (c != nullptr && c->CanMove())
        selection.NewItem(c->ID());
    DoConstructionSelected(c);
}

void TCustomGraphic::DoCadSelected(TUniversalCADObject* aConstruction)
{
    if (FOnCadSelected)
        FOnCadSelected(aConstruction);
}

void TCustomGraphic::ShowHintText(const QString& aText)
{
    cad::TCAD_View* view = View();
    if (view == nullptr)
        return;
    // The tool tip is set only when the text changes, so hovering over the same construction does
    // not show it again. An empty text clears it without showing anything.
    if (view->toolTip() != aText) {
        view->setToolTip(aText);
        if (!aText.isEmpty())
            QToolTip::showText(QCursor::pos(), aText, view);
    }
}

void TCustomGraphic::HideHintText()
{
    if (cad::TCAD_View* view = View(); view != nullptr && !view->toolTip().isEmpty()) {
        view->setToolTip(QString());
        QToolTip::hideText();
    }
}

Qt::CursorShape TCustomGraphic::GetConstructionCursor(TUniversalCADObject* /*aConstruction*/)
{
    return Qt::PointingHandCursor;
}

QString TCustomGraphic::GetHintText(TUniversalCADObject* /*aConstruction*/)
{
    return QString();
}

bool TCustomGraphic::IsInputConstruction(const TUniversalCADObject& aConstruction) const
{
    // A construction with a non-zero sort order counts as input and is preferred by
    // PickConstruction.
    return aConstruction.SortOrder() != 0;
}

// Ranks each candidate by the pair (input first, nearness), compared lexicographically, and ties
// keep the earlier one. Example: a non-input construction under the pointer ranks (1, 0), an input
// construction 3 pixels away ranks (0, 3), and the input one wins.
TUniversalCADObject* TCustomGraphic::PickConstruction(const TConstructionList& aList)
{
    if (aList.size() < 2)
        return aList.empty() ? nullptr : aList.front();
    // With a picking rectangle 10 pixels wide, half is 5, so the squares tried have half sides 1
    // to 5, and a miss ranks 6.
    const int half = FCadDocument->Fang()->FangRectWidth() / 2;
    const cad::TFangContextInfo context = FCadDocument->FangContext(FCadDocument->Fang()->FangRectWidth());
    const QPoint at(FPickX, FPickY);
    // The half side of the smallest square about the pointer that an entity touches; half + 1 for a
    // construction that only its entities' boxes hold.
    const auto nearness = [&](TUniversalCADObject& aConstruction) {
        if (aConstruction.Entities() == nullptr)
            return half + 1;
        for (const auto& e : *aConstruction.Entities())
            if (e->IsLayerVisible() && e->Is_Point_Inside_Object3D(at, context))
                return 0;
        for (int r = 1; r <= half; ++r)
            for (const auto& e : *aConstruction.Entities())
                if (e->IsLayerVisible() && e->IsTouchRect3D(context, at - QPoint(r, r), at + QPoint(r, r)))
                    return r;
        return half + 1;
    };
    TUniversalCADObject* best = nullptr;
    // bestRank is read only once best is set, so its initial value is never compared.
    std::pair<int, int> bestRank{};
    for (TUniversalCADObject* c : aList) {
        if (c == nullptr)
            continue;
        const std::pair<int, int> rank{IsInputConstruction(*c) ? 0 : 1, nearness(*c)};
        if (best == nullptr || rank < bestRank) {
            best = c;
            bestRank = rank;
        }
    }
    return best;
}

void TCustomGraphic::Invalidate()
{
    if (cad::TCAD_View* view = View())
        view->Invalidate();
}

} // namespace app
