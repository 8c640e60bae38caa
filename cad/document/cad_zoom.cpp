// Zoom, pan and rotation of the document's view.
#include "cad/document/cad_zoom.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_spaces.h"
#include "cad/gl/scene_viewer.h"
#include "cad/view/cad_view.h"

#include <QToolButton>

#include <cmath>

namespace cad {

void TCAD_Zoom::Zoom_Alles()
{
    if (TCAD_View* view = FDocument->CurrentView()) {
        view->CenterPicture();
        view->Zoom_Alles(FDocument->CurrentSpace());
    }
}

void TCAD_Zoom::Zoom_Vorher()
{
    if (TCAD_View* view = FDocument->CurrentView())
        view->Zoom_Vorher();
}

void TCAD_Zoom::Zoom_Kleiner()
{
    if (TCAD_View* view = FDocument->CurrentView())
        view->Zoom_Kleiner(nullptr);
}

void TCAD_Zoom::Zoom_Groesser()
{
    if (TCAD_View* view = FDocument->CurrentView())
        view->Zoom_Groesser(FDocument->CurrentSpace());
}

void TCAD_Zoom::Zoom(double Faktor)
{
    if (TCAD_View* view = FDocument->CurrentView())
        view->Zoom(Faktor);
}

void TCAD_Zoom::ZoomFenster_Start()
{
    FDocument->SaveFangOptions();
    FZoom_Status = zsWindow_FROM;
}

void TCAD_Zoom::Pan_Start()
{
    FDocument->SaveFangOptions();
    FZoom_Status = zsPan_From;
}

void TCAD_Zoom::Rotate_Start()
{
    FDocument->SaveFangOptions();
    FZoom_Status = zsRotate_FROM;
}

void TCAD_Zoom::Rotate_Stop()
{
    if (FZoom_Status == zsRotate_FROM || FZoom_Status == zsRotate_TO) {
        FZoom_Status = zsNothing;
        FDocument->RestoreFangOptions();
    }
}

void TCAD_Zoom::Zoom_Cancel()
{
    const bool running = FZoom_Status != zsNothing;
    FZoom_Status = zsNothing;
    EndZoomrect();
    if (running)
        FDocument->RestoreFangOptions();
    if (TCAD_View* view = FDocument->CurrentView()) {
        for (QToolButton* b : {view->ZoomFensterSBtn, view->PanSBtn, view->RotateSBtn})
            if (b != nullptr)
                b->setChecked(false);
        view->SetViewStatus(vsNothing);
        view->Invalidate();
    }
}

bool TCAD_Zoom::HandleMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers /*Shift*/, int X, int Y)
{
    if (Button != Qt::LeftButton)
        return false;
    TCAD_View* view = FDocument->CurrentView();
    switch (FZoom_Status) {
    case zsWindow_FROM:
        FP1 = TPoint3D{double(X), double(Y), 0};
        StartZoomrect(QPoint(X, Y));
        FZoom_Status = zsWindow_TO;
        return true;
    case zsWindow_TO: {
        const QPoint p1(int(std::lround(FP1.x)), int(std::lround(FP1.y)));
        if (view != nullptr && X != p1.x() && Y != p1.y()) {
            // The window's longer side relative to the viewer decides the factor.
            const double fx = double(view->ClientAreaGL()->width()) / std::abs(X - p1.x());
            const double fy = double(view->ClientAreaGL()->height()) / std::abs(Y - p1.y());
            view->AktPanStartpunkt = QPoint((X + p1.x()) / 2, (Y + p1.y()) / 2);
            view->Pan(view->ClientAreaGL()->width() / 2, view->ClientAreaGL()->height() / 2);
            view->Zoom(std::min(fx, fy));
        }
        Zoom_Cancel();
        return true;
    }
    case zsPan_From:
    case zsPan_TO:
        if (view != nullptr)
            view->AktPanStartpunkt = QPoint(X, Y);
        FZoom_Status = zsPan_TO;
        return true;
    default:
        return false;
    }
}

bool TCAD_Zoom::HandleMouseMove(Qt::KeyboardModifiers /*Shift*/, int X, int Y)
{
    if (FZoom_Status == zsWindow_TO) {
        PrepareZoomrect(QPoint(X, Y));
        return true;
    }
    if (FZoom_Status == zsPan_TO) {
        if (TCAD_View* view = FDocument->CurrentView()) {
            view->Pan(X, Y);
            view->AktPanStartpunkt = QPoint(X, Y);
        }
        return true;
    }
    return false;
}

bool TCAD_Zoom::HandleMouseUp(Qt::MouseButton /*Button*/, Qt::KeyboardModifiers /*Shift*/, int /*X*/,
                              int /*Y*/)
{
    if (FZoom_Status == zsPan_TO) {
        FZoom_Status = zsPan_From;
        return true;
    }
    return false;
}

} // namespace cad
