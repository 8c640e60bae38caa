// The rubber-band base of the document's interaction objects (entity selection, construction
// pick and snapping, zoom): the document, the band, the first window corner and the pick square.
#pragma once

#include "cad/geometry/points.h"
#include "cad/view/zoom_rect.h"

#include <QPoint>

#include <cstdint>

namespace cad {

class TCAD_Document;
struct TRenderContextInfo;

class TCustomZoomRect
{
public:
    explicit TCustomZoomRect(TCAD_Document* aDocument) : FDocument(aDocument) {}
    virtual ~TCustomZoomRect() = default;
    TCustomZoomRect(const TCustomZoomRect&) = delete;
    TCustomZoomRect& operator=(const TCustomZoomRect&) = delete;

    TCAD_Document* Document() const { return FDocument; }
    // Side of the pick and snap square in pixels.
    std::uint8_t FangRectWidth() const { return FFangRectWidth; }
    void SetFangRectWidth(std::uint8_t Value) { FFangRectWidth = Value; }
    const TZoomrect& ZoomRect() const { return FZoomRect; }

    // Draws the rubber band for the current size of the view's viewer.
    void RenderZoomrect(TRenderContextInfo& rci) const;
    // The band's end point follows the mouse; the viewer repaints.
    void PrepareZoomrect(const QPoint& Point);

protected:
    // Starts the band at the point (both corners there).
    void StartZoomrect(const QPoint& Point);
    void EndZoomrect() { FZoomRect.Enddrag(); }

    TCAD_Document* FDocument;
    TZoomrect FZoomRect;
    // The first corner of a window, screen pixels (x, y, 0).
    TPoint3D FP1;
    std::uint8_t FFangRectWidth = 10;
};

} // namespace cad
