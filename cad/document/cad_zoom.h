// Zoom, pan and rotation of the document's view: the zoom window, classic and new pan and
// rotation, zooms to the selected constructions.
#pragma once

#include "cad/document/custom_zoom_rect.h"

#include <Qt>

#include <cstdint>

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
    explicit TCAD_Zoom(TCAD_Document* aDocument) : TCustomZoomRect(aDocument) {}

    TCADZoom_Status ZoomStatus() const { return FZoom_Status; }
    // Selections may zoom the view.
    bool ZoomDetailAvailable() const { return FZoomDetailAvailable; }
    void SetZoomDetailAvailable(bool Value) { FZoomDetailAvailable = Value; }
    // Focal length behind the margin of zooms to a selection.
    std::uint16_t Brennweite() const { return FBrennweite; }
    void SetBrennweite(std::uint16_t Value) { FBrennweite = Value; }

    // The view's own steps on the document's current space.
    void Zoom_Alles();
    void Zoom_Vorher();
    void Zoom_Kleiner();
    void Zoom_Groesser();
    void Zoom(double Faktor);

    void ZoomFenster_Start();
    void Pan_Start();
    void Rotate_Start();
    void Rotate_Stop();
    // Ends whatever zoom, pan or rotation runs.
    void Zoom_Cancel();

    // True when the event was handled.
    bool HandleMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    bool HandleMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    bool HandleMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

protected:
    TCADZoom_Status FZoom_Status = zsNothing;
    bool FZoomDetailAvailable = false;
    std::uint16_t FBrennweite = 100;
};

} // namespace cad
