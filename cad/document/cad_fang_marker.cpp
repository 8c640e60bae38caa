// The snap markers: one small outline per snap mode, drawn over the scene in normalised device
// coordinates so that it keeps its pixel size whatever the camera does.
#include "cad/document/cad_fang.h"

#include "cad/document/cad_document.h"
#include "cad/entities/entity_types.h"
#include "cad/gl/gl_functions.h"
#include "cad/gl/gl_state_cache.h"
#include "cad/gl/render_context.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/scene_viewer.h"
#include "cad/view/cad_view.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

namespace cad {

namespace {
using Strip = std::vector<std::pair<double, double>>;

// Half size of a marker in pixels.
constexpr double cHalf = 5;

Strip Square()
{
    return {{-cHalf, -cHalf}, {cHalf, -cHalf}, {cHalf, cHalf}, {-cHalf, cHalf}, {-cHalf, -cHalf}};
}

Strip Octagon()
{
    Strip s;
    for (int k = 0; k <= 8; ++k) {
        const double a = k * std::numbers::pi / 4;
        s.emplace_back(cHalf * std::cos(a), cHalf * std::sin(a));
    }
    return s;
}

// The strips of a marker in pixels relative to the point, y up.
std::vector<Strip> MarkerStrips(std::int32_t aFangTag)
{
    const double d = cHalf * std::numbers::sqrt2 / 2; // the octagon's diagonal corners
    switch (aFangTag) {
    case osMidPoint:
        return {{{-cHalf, -cHalf}, {cHalf, -cHalf}, {0, cHalf}, {-cHalf, -cHalf}}};
    case osCenter:
        return {Octagon()};
    case osNode:
        return {Octagon(), {{-d, -d}, {d, d}}, {{-d, d}, {d, -d}}};
    case osQuadrant:
        return {{{0, -cHalf}, {cHalf, 0}, {0, cHalf}, {-cHalf, 0}, {0, -cHalf}}};
    case osIntersection:
        return {{{-cHalf, -cHalf}, {cHalf, cHalf}}, {{-cHalf, cHalf}, {cHalf, -cHalf}}};
    case osInsertion:
        // The outline of the union of the squares (-5, -2)..(2, 5) and (-2, -5)..(5, 2).
        return {{{-5, -2}, {-5, 5}, {2, 5}, {2, 2}, {5, 2}, {5, -5}, {-2, -5}, {-2, -2}, {-5, -2}}};
    case osPerpendicular:
        return {{{-cHalf, cHalf}, {-cHalf, -cHalf}, {cHalf, -cHalf}}, {{-cHalf, 0}, {0, 0}, {0, -cHalf}}};
    default: // osEndPoint and anything else
        return {Square()};
    }
}
} // namespace

void TCAD_Fang::RenderFangMarker(TRenderContextInfo& rci, std::int32_t FangTag, double ScreenX,
                                 double ScreenY, int ViewWidth, int ViewHeight)
{
    if (ViewWidth <= 0 || ViewHeight <= 0)
        return;
    GLFunctions& gl = rci.gl();
    gl.glMatrixMode(GL_PROJECTION);
    gl.glPushMatrix();
    gl.glLoadIdentity();
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glPushMatrix();
    gl.glLoadIdentity();
    // The colour as it is: no lighting, texture, blending or alpha test left over from the scene.
    rci.GLStates->Disable(GL_LIGHTING);
    rci.GLStates->Disable(GL_TEXTURE_2D);
    rci.GLStates->Disable(GL_BLEND);
    rci.GLStates->Disable(GL_ALPHA_TEST);
    // Opaque: an alpha of 0 is dropped by the alpha test and blending the scene may leave on.
    gl.glColor4f(0.5f, 0.5f, 1.0f, 1.0f);
    rci.GLStates->SetLineWidth(rci.pixelScale);
    gl.glPointSize(10 * rci.pixelScale);
    // Pixels to normalised device coordinates: the viewer spans -1 .. 1 on both axes.
    const double cx = 2 * ScreenX / ViewWidth - 1, cy = 2 * ScreenY / ViewHeight - 1;
    const double sx = 2.0 / ViewWidth, sy = 2.0 / ViewHeight;
    for (const Strip& strip : MarkerStrips(FangTag)) {
        gl.glBegin(GL_LINE_STRIP);
        for (const auto& [x, y] : strip)
            gl.glVertex2d(cx + x * sx, cy + y * sy);
        gl.glEnd();
    }
    gl.glMatrixMode(GL_PROJECTION);
    gl.glPopMatrix();
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glPopMatrix();
}

void TCAD_Fang::RenderFangPoint(TRenderContextInfo& rci)
{
    TCAD_View* view = FDocument != nullptr ? FDocument->CurrentView() : nullptr;
    if (view == nullptr || view->ClientAreaGL() == nullptr)
        return;
    const Matrix ocs = view->GetCurrentOCS();
    bool ok = false;
    const QPoint p = view->CAD_to_Screen(FFangPunkt, &ocs, ok);
    if (!ok)
        return;
    const TGLSceneBuffer& buffer = view->ClientAreaGL()->Buffer();
    // Screen y counts from the top, device y from the bottom.
    RenderFangMarker(rci, FFangTag, p.x(), buffer.Height() - p.y(), buffer.Width(), buffer.Height());
}

} // namespace cad
