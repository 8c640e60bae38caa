// The rubber band of the window zoom and the window selection: a rectangle
// between two viewer pixels, drawn in normalised device coordinates over the view.
#pragma once

#include <QPoint>

namespace cad {

struct TRenderContextInfo;

class TZoomrect
{
public:
    // Viewer pixels, y from the top.
    QPoint ZoomStartPoint() const { return FStartPoint; }
    void SetZoomStartPoint(QPoint p) { FStartPoint = p; }
    QPoint ZoomEndPoint() const { return FEndPoint; }
    void SetZoomEndPoint(QPoint p) { FEndPoint = p; }
    bool Dragging() const { return FDragging; }
    void BeginDrag() { FDragging = true; }
    void Enddrag() { FDragging = false; }
    // A closed line of width 3 in (0.5, 0.5, 1.0) through the four corners;
    // nothing while idle.
    void Render(TRenderContextInfo& rci, int ViewWidth, int ViewHeight) const;

private:
    QPoint FStartPoint;
    QPoint FEndPoint;
    bool FDragging = false;
};

} // namespace cad
