// The rubber band.
#include "cad/view/zoom_rect.h"

#include "cad/gl/gl_functions.h"
#include "cad/gl/render_context.h"
#include "cad/view/screen_overlay.h"

namespace cad {

void TZoomrect::Render(TRenderContextInfo& rci, int ViewWidth, int ViewHeight) const
{
    // A zero or negative view size returns here, before the divisions below could divide by it.
    if (!FDragging || ViewWidth <= 0 || ViewHeight <= 0)
        return;
    GLFunctions& gl = rci.gl();
    BeginScreenOverlay(rci);
    // Pixels (y from the top) to -1 ... 1, y upwards.
    const float x0 = float(2 * FStartPoint.x()) / float(ViewWidth) - 1;
    // The y axis is flipped because pixels count down from the top. For a view height of 200 and a
    // pixel y of 50: 2*(200-50)/200 - 1 = 0.5, which lies above the centre.
    const float y0 = float(2 * (ViewHeight - FStartPoint.y())) / float(ViewHeight) - 1;
    const float x1 = float(2 * FEndPoint.x()) / float(ViewWidth) - 1;
    const float y1 = float(2 * (ViewHeight - FEndPoint.y())) / float(ViewHeight) - 1;
    gl.glBegin(GL_LINE_LOOP);
    gl.glVertex3f(x0, y0, 0);
    gl.glVertex3f(x0, y1, 0);
    gl.glVertex3f(x1, y1, 0);
    gl.glVertex3f(x1, y0, 0);
    gl.glEnd();
    EndScreenOverlay(rci);
}

} // namespace cad
