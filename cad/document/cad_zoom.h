// Zoom, pan and rotation of the document's view: the zoom window, classic pan and arcball
// rotation from the view's buttons, the new pan and rotation on bound mouse buttons, and zooms and
// pans to constructions.
#pragma once

#include "cad/document/custom_zoom_rect.h"
#include "cad/document/mouse_interaction.h"
#include "cad/view/cad_camera.h"

#include <Qt>

#include <cstdint>
#include <functional>
#include <memory>

class QToolButton;

namespace objectstore {
class TIntegerList;
}

namespace cad {

enum TCADZoom_Status : std::uint8_t
{
    zsNothing,
    zsWindow_FROM,
    zsWindow_TO,
    zsPan_From,
    zsPan_TO,
    zsRotate_FROM,
    zsRotate_TO,
    zsRotateNew,
    zsPanNew
};

class TCAD_Zoom : public TCustomZoomRect
{
public:
    enum TRotateNewDirection : std::uint8_t
    {
        rdNone,
        rdX,
        rdY
    };

    explicit TCAD_Zoom(TCAD_Document* aDocument);
    ~TCAD_Zoom() override;

    TCADZoom_Status ZoomStatus() const { return FZoom_Status; }
    // Selections may zoom the view.
    bool ZoomDetailAvailable() const { return FZoomDetailAvailable; }
    void SetZoomDetailAvailable(bool Value) { FZoomDetailAvailable = Value; }
    // Focal length behind the margin of zooms to a selection.
    std::uint16_t Brennweite() const { return FBrennweite; }
    void SetBrennweite(std::uint16_t Value) { FBrennweite = Value; }
    // The factor by which a zoom to a selection widens the box: 1 / (0.154 ln f - 0.1), about 1.64
    // at 100. Focal lengths for which that is no finite positive number (below about 2) take the
    // margin of 100.
    static double SelectionMargin(std::uint16_t aBrennweite);
    TMouseInteraction& MouseInteraction() const { return *FMouseInteraction; }
    TRotateNewMode RotateNewMode() const { return FMouseInteraction->RotationMode(); }
    void SetRotateNewMode(TRotateNewMode Value) { FMouseInteraction->SetRotationMode(Value); }
    TRotateNewDirection RotateNewDirection() const { return FRotateNewDirection; }
    // Degrees per pixel of mouse movement.
    double RotateNewAngleMod = 1.5;
    double RotateNewCurrentAngle1() const { return FRotateNewLimitedAngle1; }
    double RotateNewCurrentAngle2() const { return FRotateNewLimitedAngle2; }
    double RotateNewMinAngle1 = 0, RotateNewMaxAngle1 = 90;
    double RotateNewMinAngle2 = -90, RotateNewMaxAngle2 = 90;
    TPoint3D RotateNewAxis1, RotateNewAxis2;
    bool RotateNewSticky() const { return FRotateNewSticky; }
    bool PanNewSticky() const { return FPanNewSticky; }
    // The mouse buttons held at this moment (the application's state; tests replace it).
    std::function<Qt::MouseButtons()> MouseButtonsState;

    // ---- the view's own steps
    void Zoom_Alles();
    void ZoomAllesBtnClick();
    void Zoom_Vorher();
    void Zoom_Kleiner();
    void Zoom_Groesser();
    void Zoom(double Faktor);
    void Ansicht(TViewDirection ViewDirection);
    // Ends whatever zoom window, pan or rotation runs.
    void Zoom_Cancel();

    // ---- zoom window
    void ZoomFenster_Start();
    // A corner in screen pixels: the first starts the band, the second zooms (unless it shares
    // x or y with the first).
    void ZoomFenster_Point(const TPoint3D& P1);
    void ZoomFenster_Stop();
    void Zoom_Bereich(int minx, int maxx, int miny, int maxy);

    // ---- zoom and pan to constructions (ids of the tree)
    void Zoom_Selected(const objectstore::TIntegerList& SelectionList, bool OnlyIfZoomDetailAvailable);
    void Zoom_SelectedNew(const objectstore::TIntegerList& SelectionList);
    void Zoom_SelectedNew(std::int32_t ID);
    void Pan_ToConstructions(const objectstore::TIntegerList& Selection);

    // ---- classic pan and rotation
    void Pan_Start();
    void Pan_Point(const TPoint3D& P1);
    void Pan_Stop();
    void Rotate_Start();
    void Rotate_Point(const TPoint3D& P1);
    void Rotate_Move(int X, int Y);
    void Rotate_Stop();

    // ---- new pan and rotation
    void PanNew_Activate(bool aSticky);
    void PanNew_Start();
    void PanNew_Stop();
    void PanNew_Deactivate();
    void RotateNew_Activate(bool aSticky);
    void RotateNew_Start(int aX, int aY);
    void RotateNew(int aX, int aY);
    void RotateNew_Stop();
    void RotateNew_Deactivate();
    void RotateNew_ResetAngles();

    // True when the event was handled.
    bool HandleMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    bool HandleMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    bool HandleMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

private:
    void SetStatus(TCADZoom_Status aStatus) { FZoom_Status = aStatus; }
    void SetButton(QToolButton* aButton, bool aDown);
    void SaveCursor();
    void RestoreCursor();
    TMouseInteraction::TCursorState RotationState() const;
    // The joined extents of the listed objects; false when none has entities.
    bool SelectionExtents(const objectstore::TIntegerList& aList, TPoint3D& emin, TPoint3D& emax,
                          double aStart) const;
    void ZoomToSelection(const objectstore::TIntegerList& aList, bool aNew);

    TCADZoom_Status FZoom_Status = zsNothing;
    bool FZoomDetailAvailable = false;
    std::uint16_t FBrennweite = 100;
    Qt::CursorShape FNotPanCursor = Qt::ArrowCursor;
    QPoint FRotateNewLastPos;
    TRotateNewDirection FRotateNewDirection = rdNone;
    double FRotateNewLimitedAngle1 = 0;
    double FRotateNewLimitedAngle2 = 0;
    std::unique_ptr<TMouseInteraction> FMouseInteraction;
    bool FRotateNewSticky = false;
    bool FPanNewSticky = false;

    friend class TMouseInteraction;
};

} // namespace cad
