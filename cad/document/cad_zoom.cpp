// Zoom, pan and rotation of the document's view.
#include "cad/document/cad_zoom.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/document/cad_spaces.h"
#include "cad/document/universal_cad_list.h"
#include "cad/gl/glkrv_scene_object.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/scene_viewer.h"
#include "cad/gl/vector_geometry.h"
#include "cad/view/cad_view.h"
#include "core/objectstore/number_list.h"

#include <QGuiApplication>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cad {

TCAD_Zoom::TCAD_Zoom(TCAD_Document* aDocument)
    : TCustomZoomRect(aDocument), MouseButtonsState([] { return QGuiApplication::mouseButtons(); }),
      FMouseInteraction(std::make_unique<TMouseInteraction>(aDocument))
{}

TCAD_Zoom::~TCAD_Zoom() = default;

double TCAD_Zoom::SelectionMargin(std::uint16_t aBrennweite)
{
    const auto margin = [](double f) { return 1 / (0.154 * std::log(f) - 0.1); };
    const double s = margin(aBrennweite);
    return std::isfinite(s) && s > 0 ? s : margin(100);
}

void TCAD_Zoom::SetButton(QToolButton* aButton, bool aDown)
{
    if (aButton != nullptr)
        aButton->setChecked(aDown);
}

void TCAD_Zoom::SaveCursor()
{
    if (TCAD_View* view = FDocument->CurrentView(); view != nullptr && view->ClientAreaGL() != nullptr) {
        FNotPanCursor = view->ClientAreaGL()->cursor().shape();
        view->ClientAreaGL()->setCursor(Qt::PointingHandCursor);
    }
}

void TCAD_Zoom::RestoreCursor()
{
    if (TCAD_View* view = FDocument->CurrentView(); view != nullptr && view->ClientAreaGL() != nullptr)
        view->ClientAreaGL()->setCursor(FNotPanCursor);
}

// ---- the view's own steps

void TCAD_Zoom::Zoom_Alles()
{
    if (TCAD_View* view = FDocument->CurrentView()) {
        view->CenterPicture();
        view->Zoom_Alles(FDocument->CurrentSpace());
    }
}

void TCAD_Zoom::ZoomAllesBtnClick()
{
    Zoom_Cancel();
    Zoom_Alles();
}

void TCAD_Zoom::Zoom_Vorher()
{
    Zoom_Cancel();
    if (TCAD_View* view = FDocument->CurrentView())
        view->Zoom_Vorher();
}

void TCAD_Zoom::Zoom_Kleiner()
{
    Zoom_Cancel();
    if (TCAD_View* view = FDocument->CurrentView())
        view->Zoom_Kleiner(nullptr);
}

void TCAD_Zoom::Zoom_Groesser()
{
    Zoom_Cancel();
    if (TCAD_View* view = FDocument->CurrentView())
        view->Zoom_Groesser(FDocument->CurrentSpace());
}

void TCAD_Zoom::Zoom(double Faktor)
{
    if (TCAD_View* view = FDocument->CurrentView())
        view->Zoom(Faktor);
}

void TCAD_Zoom::Ansicht(TViewDirection ViewDirection)
{
    if (TCAD_View* view = FDocument->CurrentView())
        view->Ansicht(ViewDirection);
}

void TCAD_Zoom::Zoom_Cancel()
{
    if (FZoom_Status >= zsWindow_FROM && FZoom_Status <= zsPan_TO)
        ZoomFenster_Stop();
    else if (FZoom_Status == zsRotate_FROM || FZoom_Status == zsRotate_TO)
        Rotate_Stop();
    FZoom_Status = zsNothing;
    EndZoomrect();
    if (TCAD_View* view = FDocument->CurrentView()) {
        SetButton(view->PanSBtn, false);
        if (view->ClientAreaCamera() != nullptr)
            view->ClientAreaCamera()->Arcball().EndDrag();
    }
    FMouseInteraction->SetCurrentState(TMouseInteraction::csNone);
}

// ---- zoom window

void TCAD_Zoom::ZoomFenster_Start()
{
    if (TCAD_View* view = FDocument->CurrentView())
        SetButton(view->ZoomFensterSBtn, true);
    FZoom_Status = zsWindow_FROM;
    FDocument->SaveFangOptions();
    FDocument->Fang()->SetSearchType(ftNone);
}

void TCAD_Zoom::ZoomFenster_Stop()
{
    TCAD_View* view = FDocument->CurrentView();
    if (view != nullptr)
        SetButton(view->ZoomFensterSBtn, false);
    const bool running = FZoom_Status != zsNothing;
    FZoom_Status = zsNothing;
    if (view != nullptr)
        view->SetViewStatus(vsNothing);
    FDocument->ContinueEvents();
    if (running)
        FDocument->RestoreFangOptions();
    EndZoomrect();
}

void TCAD_Zoom::ZoomFenster_Point(const TPoint3D& P1)
{
    if (FZoom_Status == zsWindow_FROM) {
        FP1 = P1;
        StartZoomrect(QPoint(int(std::lround(P1.x)), int(std::lround(P1.y))));
        FZoom_Status = zsWindow_TO;
        return;
    }
    if (FZoom_Status != zsWindow_TO)
        return;
    if (P1.x == FP1.x || P1.y == FP1.y) {
        ZoomFenster_Stop();
        return;
    }
    const int minx = int(std::lround(std::min(P1.x, FP1.x))), maxx = int(std::lround(std::max(P1.x, FP1.x)));
    const int miny = int(std::lround(std::min(P1.y, FP1.y))), maxy = int(std::lround(std::max(P1.y, FP1.y)));
    ZoomFenster_Stop();
    TCAD_View* view = FDocument->CurrentView();
    if (view == nullptr || view->ClientAreaGL() == nullptr || maxx == minx || maxy == miny)
        return;
    TGLSceneBuffer& buffer = view->ClientAreaGL()->Buffer();
    const int width = buffer.Width(), height = buffer.Height();
    // The smaller of the two ratios, so that the whole window stays in view.
    double f = double(width) / (maxx - minx);
    if (height < (maxy - miny) * f)
        f = double(height) / (maxy - miny);
    TCADCamera& camera = *view->ClientAreaCamera();
    const float cx = float(minx + maxx) / 2, cy = float(miny + maxy) / 2;
    if (camera.CameraStyle() == csOrthogonal) {
        const TAffineVector window = buffer.ScreenToWorld(int(std::lround(cx)), int(std::lround(cy)));
        const TAffineVector centre = buffer.ScreenToWorld(width / 2, height / 2);
        camera.Translate(window.x - centre.x, window.y - centre.y, 0);
    } else {
        TAffineVector window{0, 0, 0}, centre{0, 0, 0};
        buffer.ScreenVectorIntersectWithPlaneXY({cx, float(height) - cy, 0}, 0, window);
        buffer.ScreenVectorIntersectWithPlaneXY({float(width / 2), float(height - height / 2), 0}, 0, centre);
        const TAffineVector d =
            VectorTransformDirection(window - centre, view->RootGLObject()->LocalMatrix());
        camera.Translate(d.x, d.y, 0);
    }
    camera.SetSceneScale(float(double(camera.SceneScale()) * f));
    view->ReSetCamera(false);
    view->Invalidate();
}

void TCAD_Zoom::Zoom_Bereich(int minx, int maxx, int miny, int maxy)
{
    TCAD_View* view = FDocument->CurrentView();
    if (view == nullptr)
        return;
    // The corners go through the drawing and back, as the window's clicks would.
    const Matrix ocs = view->GetCurrentOCS();
    const TPoint3D a = view->Screen_to_CAD3D(QPoint(minx, miny), &ocs);
    const TPoint3D b = view->Screen_to_CAD3D(QPoint(maxx, maxy), &ocs);
    const QPoint sa = view->CAD_to_Screen(a, nullptr), sb = view->CAD_to_Screen(b, nullptr);
    ZoomFenster_Start();
    ZoomFenster_Point(TPoint3D{double(sa.x()), double(sa.y()), 0});
    ZoomFenster_Point(TPoint3D{double(sb.x()), double(sb.y()), 0});
}

// ---- zoom and pan to constructions

bool TCAD_Zoom::SelectionExtents(const objectstore::TIntegerList& aList, TPoint3D& emin, TPoint3D& emax,
                                 double aStart) const
{
    emin = {aStart, aStart, aStart};
    emax = {-aStart, -aStart, -aStart};
    bool any = false;
    for (int i = 0; i < aList.Count(); ++i) {
        TUniversalCADObject* o = FDocument->Floors()->SearchObjectByID(aList.Get(i), false);
        if (o == nullptr || !o->HasObjectEntities(false))
            continue;
        any = true;
        o->UpdateLimits(emax, emin, true);
    }
    return any;
}

void TCAD_Zoom::ZoomToSelection(const objectstore::TIntegerList& aList, bool aNew)
{
    TCAD_View* view = FDocument->CurrentView();
    if (view == nullptr)
        return;
    TPoint3D emin, emax;
    if (!SelectionExtents(aList, emin, emax, 2147483647.0) || emin.x > emax.x) {
        Zoom_Alles();
        return;
    }
    const double s = SelectionMargin(FBrennweite);
    const TPoint3D c = emin.Middle(emax);
    const TPoint3D lo = c + (emin - c) * s, hi = c + (emax - c) * s;
    if (aNew)
        view->Zoom_SelectedNew(FDocument->CurrentSpace(), lo, hi);
    else
        view->Zoom_Selected(FDocument->CurrentSpace(), lo, hi);
}

void TCAD_Zoom::Zoom_Selected(const objectstore::TIntegerList& SelectionList, bool OnlyIfZoomDetailAvailable)
{
    if (OnlyIfZoomDetailAvailable && !FZoomDetailAvailable)
        return;
    ZoomToSelection(SelectionList, false);
}

void TCAD_Zoom::Zoom_SelectedNew(const objectstore::TIntegerList& SelectionList)
{
    ZoomToSelection(SelectionList, true);
}

void TCAD_Zoom::Zoom_SelectedNew(std::int32_t ID)
{
    objectstore::TIntegerList list;
    list.NewItem(ID);
    ZoomToSelection(list, true);
}

void TCAD_Zoom::Pan_ToConstructions(const objectstore::TIntegerList& Selection)
{
    TCAD_View* view = FDocument->CurrentView();
    if (view == nullptr || view->ClientAreaGL() == nullptr)
        return;
    TPoint3D emin, emax;
    SelectionExtents(Selection, emin, emax, 1e10);
    const Matrix ocs = view->GetCurrentOCS();
    const QPoint a = view->CAD_to_Screen(emin, &ocs), b = view->CAD_to_Screen(emax, &ocs);
    const int width = view->ClientAreaGL()->Buffer().Width(),
              height = view->ClientAreaGL()->Buffer().Height();
    if (std::abs(b.x() - a.x()) <= width && std::abs(b.y() - a.y()) <= height) {
        const TPoint3D centre = emin.Middle(emax);
        view->AktPanStartpunkt = view->CAD_to_Screen(TPoint3D{centre.x, centre.y, 0}, &ocs);
        view->Pan(width / 2, height / 2);
    } else {
        Zoom_Selected(Selection, true);
    }
}

// ---- classic pan and rotation

void TCAD_Zoom::Pan_Start()
{
    if (TCAD_View* view = FDocument->CurrentView())
        SetButton(view->PanSBtn, true);
    FZoom_Status = zsPan_From;
    FDocument->SaveFangOptions();
    FDocument->Fang()->SetSearchType(ftNone);
    SaveCursor();
}

void TCAD_Zoom::Pan_Point(const TPoint3D& /*P1*/)
{
    if (FZoom_Status != zsPan_From)
        return;
    FZoom_Status = zsPan_TO;
    if (TCAD_View* view = FDocument->CurrentView())
        view->SetViewStatus(vsPan);
}

void TCAD_Zoom::Pan_Stop()
{
    TCAD_View* view = FDocument->CurrentView();
    if (view != nullptr) {
        SetButton(view->PanSBtn, false);
        view->SetViewStatus(vsNothing);
    }
    FZoom_Status = zsNothing;
    FDocument->RestoreFangOptions();
    RestoreCursor();
}

void TCAD_Zoom::Rotate_Start()
{
    FZoom_Status = zsRotate_FROM;
    FDocument->SaveFangOptions();
    FDocument->Fang()->SetSearchType(ftNone);
    if (TCAD_View* view = FDocument->CurrentView(); view != nullptr && view->ClientAreaGL() != nullptr)
        view->ClientAreaGL()->update();
    SaveCursor();
}

void TCAD_Zoom::Rotate_Point(const TPoint3D& /*P1*/)
{
    if (FZoom_Status == zsRotate_FROM) {
        if (TCAD_View* view = FDocument->CurrentView();
            view != nullptr && view->ClientAreaCamera() != nullptr)
            view->ClientAreaCamera()->Arcball().BeginDrag();
        FZoom_Status = zsRotate_TO;
    } else if (FZoom_Status == zsRotate_TO) {
        Rotate_Stop();
    }
}

void TCAD_Zoom::Rotate_Move(int X, int Y)
{
    TCAD_View* view = FDocument->CurrentView();
    if (view == nullptr || view->ClientAreaCamera() == nullptr)
        return;
    view->ClientAreaCamera()->Arcball().MouseMove(X, Y);
    view->ReSetCamera(false);
    view->ClientAreaGL()->update();
}

void TCAD_Zoom::Rotate_Stop()
{
    TCAD_View* view = FDocument->CurrentView();
    const bool running = FZoom_Status == zsRotate_FROM || FZoom_Status == zsRotate_TO;
    if (view != nullptr) {
        SetButton(view->RotateSBtn, false);
        if (view->ClientAreaCamera() != nullptr)
            view->ClientAreaCamera()->Arcball().EndDrag();
    }
    FZoom_Status = zsNothing;
    if (running) {
        FDocument->RestoreFangOptions();
        RestoreCursor();
    }
    if (view != nullptr)
        view->Invalidate();
}

// ---- new pan and rotation

TMouseInteraction::TCursorState TCAD_Zoom::RotationState() const
{
    switch (FMouseInteraction->RotationMode()) {
    case rmXorY:
        return TMouseInteraction::csRotateXorYPending;
    case rmLimited:
        return TMouseInteraction::csRotateLimited;
    default:
        return TMouseInteraction::csRotateXandY;
    }
}

void TCAD_Zoom::PanNew_Activate(bool aSticky)
{
    FPanNewSticky = aSticky;
    FMouseInteraction->SetCurrentState(TMouseInteraction::csPan);
    if (TCAD_View* view = FDocument->CurrentView())
        view->SetForceMouseMoveEvent(true);
}

void TCAD_Zoom::PanNew_Start()
{
    FZoom_Status = zsPanNew;
    if (TCAD_View* view = FDocument->CurrentView())
        view->SetViewStatus(vsPan);
    FMouseInteraction->SetCurrentState(TMouseInteraction::csPan);
}

void TCAD_Zoom::PanNew_Stop()
{
    FZoom_Status = zsNothing;
    if (TCAD_View* view = FDocument->CurrentView()) {
        view->SetViewStatus(vsNothing);
        view->SetForceMouseMoveEvent(false);
    }
    if (!FPanNewSticky)
        FMouseInteraction->SetCurrentState(TMouseInteraction::csNone);
}

void TCAD_Zoom::PanNew_Deactivate()
{
    FPanNewSticky = false;
    PanNew_Stop();
}

void TCAD_Zoom::RotateNew_Activate(bool aSticky)
{
    FRotateNewSticky = aSticky;
    FMouseInteraction->SetCurrentState(RotationState());
}

void TCAD_Zoom::RotateNew_Start(int aX, int aY)
{
    FZoom_Status = zsRotateNew;
    FRotateNewLastPos = QPoint(aX, aY);
    FRotateNewDirection = rdNone;
    FMouseInteraction->SetCurrentState(RotationState());
}

void TCAD_Zoom::RotateNew(int aX, int aY)
{
    TCAD_View* view = FDocument->CurrentView();
    if (view == nullptr || view->RootGLObject() == nullptr)
        return;
    TGLKRVBaseRootClass& root = *view->RootGLObject();
    const TRotateNewMode mode = FMouseInteraction->RotationMode();
    const int dx = aX - FRotateNewLastPos.x(), dy = aY - FRotateNewLastPos.y();
    if (mode == rmXorY && FRotateNewDirection == rdNone) {
        // The first movement decides; a diagonal one turns about Y.
        if (std::abs(dx) < std::abs(dy)) {
            FRotateNewDirection = rdX;
            FMouseInteraction->SetCurrentState(TMouseInteraction::csRotateX);
        } else {
            FRotateNewDirection = rdY;
            FMouseInteraction->SetCurrentState(TMouseInteraction::csRotateY);
        }
    }
    const auto turnRoot = [&root](const TAffineVector& axis, double degrees) {
        const TMatrix4f turn = RotationMatrix(axis, float(degrees * std::numbers::pi / 180));
        root.SetMatrix(MatrixMultiply(root.LocalMatrix(), turn));
    };
    if (mode == rmXandY || (mode == rmXorY && FRotateNewDirection == rdX))
        turnRoot({1, 0, 0}, dy * RotateNewAngleMod);
    if (mode == rmXandY || (mode == rmXorY && FRotateNewDirection == rdY))
        turnRoot({0, 1, 0}, dx * RotateNewAngleMod);
    if (mode == rmLimited) {
        const double d1 =
            std::clamp(0.6 * RotateNewAngleMod * -dy, RotateNewMinAngle1 - FRotateNewLimitedAngle1,
                       RotateNewMaxAngle1 - FRotateNewLimitedAngle1);
        const double d2 =
            std::clamp(0.6 * RotateNewAngleMod * -dx, RotateNewMinAngle2 - FRotateNewLimitedAngle2,
                       RotateNewMaxAngle2 - FRotateNewLimitedAngle2);
        root.RotateAbsolute({float(RotateNewAxis1.x), float(RotateNewAxis1.y), float(RotateNewAxis1.z)},
                            float(d1));
        const TPoint3D& a2 = RotateNewAxis2;
        const float f2 = float(d2);
        if (a2.x == 1 && a2.y == 0 && a2.z == 0)
            root.Pitch(f2);
        else if (a2.x == -1 && a2.y == 0 && a2.z == 0)
            root.Pitch(-f2);
        else if (a2.x == 0 && a2.y == 1 && a2.z == 0)
            root.Turn(f2);
        else if (a2.x == 0 && a2.y == -1 && a2.z == 0)
            root.Turn(-f2);
        else if (a2.x == 0 && a2.y == 0 && a2.z == 1)
            root.Roll(f2);
        else if (a2.x == 0 && a2.y == 0 && a2.z == -1)
            root.Roll(-f2);
        FRotateNewLimitedAngle1 += d1;
        FRotateNewLimitedAngle2 += d2;
    }
    FRotateNewLastPos = QPoint(aX, aY);
    view->ReSetCamera(true);
    if (view->ClientAreaGL() != nullptr)
        view->ClientAreaGL()->update();
}

void TCAD_Zoom::RotateNew_Stop()
{
    FZoom_Status = zsNothing;
    FRotateNewDirection = rdNone;
    if (FRotateNewSticky && FMouseInteraction->RotationMode() == rmXorY)
        FMouseInteraction->SetCurrentState(TMouseInteraction::csRotateXorYPending);
    else
        FMouseInteraction->SetCurrentState(TMouseInteraction::csNone);
}

void TCAD_Zoom::RotateNew_Deactivate()
{
    FRotateNewSticky = false;
    RotateNew_Stop();
}

void TCAD_Zoom::RotateNew_ResetAngles()
{
    FRotateNewLimitedAngle1 = FRotateNewLimitedAngle2 = 0;
}

// ---- mouse routing

bool TCAD_Zoom::HandleMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers /*Shift*/, int X, int Y)
{
    if (Button == Qt::RightButton || Button == Qt::MiddleButton) {
        FMouseInteraction->MouseDown(X, Y, Button);
        if (FZoom_Status == zsRotateNew || FRotateNewSticky) {
            RotateNew_Start(X, Y);
            return true;
        }
        if (FZoom_Status == zsPanNew || FPanNewSticky) {
            PanNew_Start();
            return true;
        }
        return false;
    }
    if (Button != Qt::LeftButton)
        return false;
    const TPoint3D p{double(X), double(Y), 0};
    if (FZoom_Status == zsWindow_FROM || FZoom_Status == zsWindow_TO) {
        ZoomFenster_Point(p);
        return true;
    }
    FMouseInteraction->MouseDown(X, Y, Button);
    switch (FZoom_Status) {
    case zsPan_TO:
        Pan_Stop();
        return true;
    case zsPan_From:
        Pan_Point(p);
        return true;
    case zsRotate_FROM:
    case zsRotate_TO:
        Rotate_Point(p);
        return true;
    default:
        break;
    }
    if (FZoom_Status == zsRotateNew || FRotateNewSticky) {
        RotateNew_Start(X, Y);
        return true;
    }
    if (FZoom_Status == zsPanNew || FPanNewSticky) {
        PanNew_Start();
        return true;
    }
    return false;
}

bool TCAD_Zoom::HandleMouseMove(Qt::KeyboardModifiers /*Shift*/, int X, int Y)
{
    const Qt::MouseButtons held = MouseButtonsState ? MouseButtonsState() : Qt::MouseButtons();
    const bool anyHeld = (held & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) != 0;
    if (FZoom_Status == zsRotateNew && !FRotateNewSticky && !anyHeld)
        RotateNew_Stop();
    if (FZoom_Status == zsPanNew && !FPanNewSticky && !anyHeld)
        PanNew_Stop();
    if (FZoom_Status == zsRotate_TO && (held & Qt::LeftButton)) {
        Rotate_Move(X, Y);
        return true;
    }
    if (FZoom_Status == zsWindow_TO) {
        PrepareZoomrect(QPoint(X, Y));
        return true;
    }
    if (FZoom_Status == zsRotateNew) {
        RotateNew(X, Y);
        return true;
    }
    return false;
}

bool TCAD_Zoom::HandleMouseUp(Qt::MouseButton /*Button*/, Qt::KeyboardModifiers /*Shift*/, int X, int Y)
{
    const TPoint3D p{double(X), double(Y), 0};
    if (FZoom_Status == zsRotate_FROM || FZoom_Status == zsRotate_TO) {
        Rotate_Point(p);
        Rotate_Stop();
    }
    // A release away from the first corner ends the window: press, drag and release zooms too.
    if (FZoom_Status == zsWindow_TO &&
        (std::abs(p.x - FP1.x) > 1e-10 || std::abs(p.y - FP1.y) > 1e-10 || std::abs(p.z - FP1.z) > 1e-10))
        ZoomFenster_Point(p);
    if (FZoom_Status == zsRotateNew)
        RotateNew_Stop();
    if (FZoom_Status == zsPanNew)
        PanNew_Stop();
    return false;
}

} // namespace cad
