// The rubber-band base of the interaction objects.
#include "cad/document/custom_zoom_rect.h"

#include "cad/document/cad_document.h"
#include "cad/gl/scene_viewer.h"
#include "cad/view/cad_view.h"

namespace cad {

void TCustomZoomRect::RenderZoomrect(TRenderContextInfo& rci) const
{
    // The band is drawn only when the document has a current view with a GL client area, and that
    // viewer's width and height set the size it is drawn for.
    const TCAD_View* view = FDocument != nullptr ? FDocument->CurrentView() : nullptr;
    if (view == nullptr || view->ClientAreaGL() == nullptr)
        return;
    FZoomRect.Render(rci, view->ClientAreaGL()->width(), view->ClientAreaGL()->height());
}

void TCustomZoomRect::StartZoomrect(const QPoint& Point)
{
    // Both corners start at the same point, so the band has zero size until PrepareZoomrect moves
    // its end corner.
    FZoomRect.SetZoomStartPoint(Point);
    FZoomRect.SetZoomEndPoint(Point);
    FZoomRect.BeginDrag();
}

void TCustomZoomRect::PrepareZoomrect(const QPoint& Point)
{
    FZoomRect.SetZoomEndPoint(Point);
    FZoomRect.BeginDrag();
    // Without a view or viewer, the end point still moves but no repaint is asked for.
    TCAD_View* view = FDocument != nullptr ? FDocument->CurrentView() : nullptr;
    if (view != nullptr && view->ClientAreaGL() != nullptr)
        view->ClientAreaGL()->update();
}

} // namespace cad
