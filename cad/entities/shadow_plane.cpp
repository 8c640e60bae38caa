// The shadow plane: stencil and scissor round the plane, and the planar projection of the drawing
// from the light.
#include "cad/entities/shadow_plane.h"

#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/light.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/gl/gl_functions.h"
#include "cad/gl/gl_state_cache.h"

#include <array>

namespace cad {

void TShadowPlane_::SetShadowingObject(TUniversalCADObject* Value)
{
    // Each of these setters returns early when the value is unchanged, so NotifyChange runs only
    // on a real change.
    if (FShadowingObject == Value)
        return;
    FShadowingObject = Value;
    NotifyChange(this);
}

void TShadowPlane_::SetShadowedLight(TLight_* Value)
{
    if (FShadowedLight == Value)
        return;
    FShadowedLight = Value;
    NotifyChange(this);
}

void TShadowPlane_::SetShadowOptions(TShadowPlaneOptions Value)
{
    if (FShadowOptions == Value)
        return;
    FShadowOptions = Value;
    NotifyChange(this);
}

void TShadowPlane_::Assign(const TGLKRVSceneObject& Source)
{
    // The plane's own values are copied first. The shadow fields are copied only from another
    // shadow plane. The light and the object are shared as pointers, not duplicated, and the two
    // event handlers are copied with them.
    TPlane_::Assign(Source);
    const auto* p = dynamic_cast<const TShadowPlane_*>(&Source);
    if (p == nullptr)
        return;
    FRendering = p->FRendering;
    FShadowingObject = p->FShadowingObject;
    FShadowedLight = p->FShadowedLight;
    FShadowColor = p->FShadowColor;
    FShadowOptions = p->FShadowOptions;
    OnBeginRenderingShadows = p->OnBeginRenderingShadows;
    OnEndRenderingShadows = p->OnEndRenderingShadows;
}

bool TShadowPlane_::EyeInFront(TRenderContextInfo& rci)
{
    std::array<GLdouble, 16> mv{};
    // The current model-view matrix decides the eye's side, so the test follows whatever transform
    // the caller has set up.
    rci.gl().glGetDoublev(GL_MODELVIEW_MATRIX, mv.data());
    const Matrix& m = GetOCS_WCS();
    const TPoint3D c = Point3DTransform(cOrigin3D, m);
    const TPoint3D n = FExtrusion;
    // Centre and normal in eye space, where the eye is the origin (column-major matrix).
    double ce[3], ne[3];
    for (int i = 0; i < 3; ++i) {
        // The centre is transformed with the translation column. The normal is transformed without
        // it, because the normal is a direction.
        ce[i] = mv[i] * c.x + mv[4 + i] * c.y + mv[8 + i] * c.z + mv[12 + i];
        ne[i] = mv[i] * n.x + mv[4 + i] * n.y + mv[8 + i] * n.z;
    }
    // The eye sits at the origin of eye space, so -ce runs from the plane's centre to the eye. For
    // example, a centre at (0,0,-5) with the normal (0,0,1) gives 5, so the eye is in front.
    return -(ce[0] * ne[0] + ce[1] * ne[1] + ce[2] * ne[2]) > 0;
}

void TShadowPlane_::DoRender(TRenderContextInfo& rci, bool renderSelf, bool /*renderChildren*/,
                             TParentDrawStates ParentDrawStates)
{
    // DrawShadow renders the shadowing object or the whole drawing, which may contain this plane.
    // The flag stops that nested call from drawing again.
    if (FRendering)
        return;
    GLFunctions& gl = rci.gl();
    FRendering = true;
    gl.glPushMatrix();
    // The destructor pops the matrix and clears the flag on every return path, including the early
    // one just below.
    struct Restore
    {
        TShadowPlane_& plane;
        GLFunctions& gl;
        ~Restore()
        {
            gl.glPopMatrix();
            plane.FRendering = false;
        }
    } restore{*this, gl};
    if (!renderSelf || !EyeInFront(rci))
        return;
    TGLStateCache& states = *rci.GLStates;
    // The enable bits pushed here are restored at the end of the function, which undoes every
    // Enable and Disable that follows, including those in DrawShadow.
    states.PushAttrib(GL_ENABLE_BIT);
    if ((FShadowOptions & spoScissor) && rci.buffer != nullptr) {
        const int w = rci.viewPortWidth, h = rci.viewPortHeight;
        // The plane's screen rectangle is widened by one pixel on each side and clipped to the
        // viewport.
        const QRect r = ScreenRect(rci).adjusted(-1, -1, 1, 1).intersected(QRect(0, 0, w, h));
        // Window coordinates count rows from the bottom.
        gl.glScissor(r.left(), h - (r.top() + r.height()), r.width(), r.height());
        states.Enable(GL_SCISSOR_TEST);
    }
    if (FShadowOptions & spoUseStencil) {
        // The stencil is cleared to 0, and every pixel the plane draws writes a 1. This marks
        // where the shadow is allowed to fall.
        gl.glClearStencil(0);
        gl.glClear(GL_STENCIL_BUFFER_BIT);
        states.Enable(GL_STENCIL_TEST);
        gl.glStencilFunc(GL_ALWAYS, 1, 1);
        gl.glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    }
    if (FShadowOptions & spoTransparent) {
        // With colour and depth writes off, the plane leaves only its stencil marks, so it stays
        // invisible.
        gl.glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        states.SetDepthMask(false);
        BuildList(rci, ParentDrawStates);
        states.SetDepthMask(true);
        gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    } else {
        TPlane_::DoRender(rci, true, false, ParentDrawStates);
    }
    // With spoIgnoreZ the shadow is drawn without depth testing.
    states.SetEnabled(GL_DEPTH_TEST, (FShadowOptions & spoIgnoreZ) == 0);
    // Without a light there is nothing to cast from, so only the plane is drawn.
    if (FShadowedLight != nullptr)
        DrawShadow(rci);
    states.PopAttrib();
}

void TShadowPlane_::DrawShadow(TRenderContextInfo& rci)
{
    GLFunctions& gl = rci.gl();
    TGLStateCache& states = *rci.GLStates;
    // The plane (a, b, c, d) through the centre, and the light as a homogeneous point; a parallel
    // light lies at infinity against its direction, so the shadow falls along it.
    const TPoint3D n = FExtrusion;
    const TPoint3D c = Point3DTransform(cOrigin3D, GetOCS_WCS());
    // The plane equation n·p + d = 0, with d chosen so the plane's centre satisfies it.
    const double plane[4] = {n.x, n.y, n.z, -(n.x * c.x + n.y * c.y + n.z * c.z)};
    double L[4];
    if (FShadowedLight->LightStyle() == lsParallel) {
        const TPoint3D d = FShadowedLight->SpotDirection();
        L[0] = -d.x, L[1] = -d.y, L[2] = -d.z, L[3] = 0;
    } else {
        const TPoint3D p = FShadowedLight->P1();
        L[0] = p.x, L[1] = p.y, L[2] = p.z, L[3] = 1;
    }
    // k is the plane equation evaluated at the light.
    const double k = plane[0] * L[0] + plane[1] * L[1] + plane[2] * L[2] + plane[3] * L[3];
    // Row i, column j for row vectors; GL's column-major array of the same matrix for column
    // vectors is this one read row by row.
    std::array<GLdouble, 16> S{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            S[std::size_t(i * 4 + j)] = (i == j ? k : 0) - L[j] * plane[i];
    gl.glPushMatrix();
    gl.glMultMatrixd(S.data());
    // Culling is off so that flattened faces are drawn whichever way they wind.
    states.Disable(GL_CULL_FACE);
    states.Enable(GL_NORMALIZE);
    // The negative offset pulls the shadow slightly towards the viewer so it wins the depth test
    // against the plane it lies on.
    gl.glPolygonOffset(-1, -1);
    states.Enable(GL_POLYGON_OFFSET_FILL);
    const bool ignored = rci.ignoreMaterials;
    // The flag is set so that rendered objects skip their materials and keep the shadow colour.
    // Its previous value is restored after rendering.
    rci.ignoreMaterials = true;
    states.Disable(GL_TEXTURE_2D);
    states.Disable(GL_LIGHTING);
    states.Disable(GL_FOG);
    gl.glColor4f(FShadowColor.x, FShadowColor.y, FShadowColor.z, FShadowColor.w);
    if (FShadowOptions & spoUseStencil) {
        states.Enable(GL_BLEND);
        states.SetBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Each pixel of the plane takes the shadow once.
        gl.glStencilFunc(GL_EQUAL, 1, 1);
        // A shadow pixel sets its stencil back to 0, so overlapping shadow faces blend only once
        // instead of darkening each other.
        gl.glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
    } else {
        states.Disable(GL_BLEND);
    }
    if (OnBeginRenderingShadows)
        OnBeginRenderingShadows(*this);
    // Without a shadowing object, the document's floors cast the shadow.
    if (FShadowingObject != nullptr)
        FShadowingObject->Render(rci, {false, rmAll});
    else if (TCAD_Document* doc = Document(); doc != nullptr && doc->Floors() != nullptr)
        doc->Floors()->Render(rci, {false, rmAll});
    if (OnEndRenderingShadows)
        OnEndRenderingShadows(*this);
    rci.ignoreMaterials = ignored;
    gl.glPopMatrix();
}

} // namespace cad
