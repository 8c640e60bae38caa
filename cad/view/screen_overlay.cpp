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
    // The colour as it is and opaque: no lighting, texture, blending or alpha test left over from
    // the scene (an alpha of 0 under blending would only punch gaps into the drawing).
    rci.GLStates->Disable(GL_LIGHTING);
    rci.GLStates->Disable(GL_TEXTURE_2D);
    rci.GLStates->Disable(GL_BLEND);
    rci.GLStates->Disable(GL_ALPHA_TEST);
    gl.glColor4f(0.5f, 0.5f, 1.0f, 1.0f);
    rci.GLStates->SetLineWidth(3 * rci.pixelScale);
    gl.glPointSize(10 * rci.pixelScale);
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
