// Drawing over the view in normalised device coordinates.
#include "cad/view/screen_overlay.h"

#include "cad/gl/gl_functions.h"
#include "cad/gl/gl_state_cache.h"
#include "cad/gl/render_context.h"

namespace cad {

void BeginScreenOverlay(TRenderContextInfo& rci)
{
    GLFunctions& gl = rci.gl();
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glPushMatrix();
    gl.glLoadIdentity();
    gl.glMatrixMode(GL_PROJECTION);
    gl.glPushMatrix();
    gl.glLoadIdentity();
    gl.glMatrixMode(GL_MODELVIEW);
    rci.GLStates->Disable(GL_LIGHTING);
    gl.glColor4f(0.5f, 0.5f, 1.0f, 0.0f);
    gl.glLineWidth(3);
    gl.glPointSize(10);
}

void EndScreenOverlay(TRenderContextInfo& rci)
{
    GLFunctions& gl = rci.gl();
    rci.GLStates->Enable(GL_LIGHTING);
    gl.glMatrixMode(GL_PROJECTION);
    gl.glPopMatrix();
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glPopMatrix();
}

} // namespace cad
