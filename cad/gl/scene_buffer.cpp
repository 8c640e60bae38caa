// Rendering a scene into a viewport, and the conversions between world and screen.
#include "cad/gl/scene_buffer.h"

#include "cad/gl/camera.h"
#include "cad/gl/gl_functions.h"
#include "cad/gl/gl_state_cache.h"
#include "cad/gl/scene.h"

#include <cmath>

namespace cad {

int SampleCount(TGLAntiAliasing aAntiAliasing)
{
    switch (aAntiAliasing) {
    case aaNone:
        return 0;
    case aa2x:
    case aa2xHQ:
        return 2;
    case aaDefault:
    case aa4x:
    case aa4xHQ:
        return 4;
    }
    return 0;
}

TGLSceneBuffer::TGLSceneBuffer() = default;
TGLSceneBuffer::~TGLSceneBuffer() = default;

void TGLSceneBuffer::SetViewport(int width, int height)
{
    FWidth = width > 0 ? width : 0;
    FHeight = height > 0 ? height : 0;
}

void TGLSceneBuffer::BeginUpdate()
{
    ++FUpdateCount;
    if (FScene)
        FScene->BeginUpdate();
}

void TGLSceneBuffer::EndUpdate()
{
    if (FUpdateCount <= 0)
        return;
    if (FScene)
        FScene->EndUpdate();
    if (--FUpdateCount == 0 && OnUpdated)
        OnUpdated();
}

void TGLSceneBuffer::PrepareMatrices()
{
    FPrepared = true;
}

TMatrix4f TGLSceneBuffer::ProjectionMatrix() const
{
    if (!FPrepared)
        return TMatrix4f::Zero();
    return FCamera ? FCamera->ProjectionMatrix(FWidth, FHeight, FRenderDPI) : TMatrix4f::Identity();
}

TMatrix4f TGLSceneBuffer::ViewMatrix() const
{
    if (!FPrepared)
        return TMatrix4f::Zero();
    return FCamera ? FCamera->ViewMatrix() : TMatrix4f::Identity();
}

TMatrix4f TGLSceneBuffer::viewProjection() const
{
    return MatrixMultiply(ViewMatrix(), ProjectionMatrix());
}

void TGLSceneBuffer::Render(GLFunctions& gl, TDrawState drawState)
{
    gl.collectGarbage();
    TGLStateCache states(gl);
    TRenderContextInfo rci;
    rci.GL = &gl;
    rci.GLStates = &states;
    rci.drawState = drawState;
    rci.buffer = this;
    rci.camera = FCamera;
    rci.viewPortWidth = FWidth;
    rci.viewPortHeight = FHeight;
    rci.renderDPI = FRenderDPI;
    rci.pixelScale = PixelScale();

    gl.glViewport(0, 0, FWidth, FHeight);
    const TVector4f bg = ConvertWinColor(FBackgroundColor);
    gl.glClearColor(bg.x, bg.y, bg.z, FBackgroundAlpha);
    gl.glClearDepth(1);
    gl.glClearStencil(0);
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    // The engine's default state: smooth shading, normals normalised (scaled
    // objects), no smoothing of lines or polygons (multisampling smooths every
    // edge alike), lines one screen pixel wide.
    gl.glShadeModel(GL_SMOOTH);
    states.SetEnabled(GL_MULTISAMPLE, SampleCount() > 0);
    states.Enable(GL_NORMALIZE);
    states.Disable(GL_LINE_SMOOTH);
    states.Disable(GL_POLYGON_SMOOTH);
    states.Disable(GL_CULL_FACE);
    states.Disable(GL_BLEND);
    states.Disable(GL_ALPHA_TEST);
    states.Disable(GL_TEXTURE_2D);
    states.SetEnabled(GL_DEPTH_TEST, DepthTest);
    gl.glDepthFunc(GL_LESS);
    states.SetDepthMask(true);
    states.SetLineWidth(rci.pixelScale);
    states.SetPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    gl.glLightModelfv(GL_LIGHT_MODEL_AMBIENT, &AmbientColor.x);
    gl.glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, TwoSideLighting ? 1 : 0);
    states.SetEnabled(GL_LIGHTING, Lighting);

    PrepareMatrices();
    const TMatrix4f projection = ProjectionMatrix();
    const TMatrix4f view = ViewMatrix();
    gl.glMatrixMode(GL_PROJECTION);
    gl.glLoadMatrixf(projection.data());
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glLoadMatrixf(view.data());

    if (FScene)
        FScene->SetupLights(rci);
    if (BeforeRender)
        BeforeRender(rci);
    if (FScene)
        FScene->Objects().RenderChildren(rci);
    if (PostRender)
        PostRender(rci);
    gl.glFlush();
    ++FFrameCount;
}

TAffineVector TGLSceneBuffer::WorldToScreen(const TAffineVector& world) const
{
    TAffineVector out{0, 0, 0};
    WorldToScreen(world, out);
    return out;
}

bool TGLSceneBuffer::WorldToScreen(const TAffineVector& world, TAffineVector& out) const
{
    const TVector4f clip = VectorTransform({world.x, world.y, world.z, 1}, viewProjection());
    if (clip.w == 0 || !std::isfinite(clip.w))
        return false;
    const float ndcX = clip.x / clip.w, ndcY = clip.y / clip.w, ndcZ = clip.z / clip.w;
    const TAffineVector r{(ndcX + 1) * 0.5f * float(FWidth), (ndcY + 1) * 0.5f * float(FHeight),
                          (ndcZ + 1) * 0.5f};
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.z))
        return false;
    out = r;
    return true;
}

TAffineVector TGLSceneBuffer::ScreenToWorld(const TAffineVector& screen) const
{
    TMatrix4f inverse;
    if (FWidth <= 0 || FHeight <= 0 || !MatrixInvert(viewProjection(), inverse))
        return {0, 0, 0};
    const TVector4f ndc{2 * screen.x / float(FWidth) - 1, 2 * screen.y / float(FHeight) - 1, 2 * screen.z - 1,
                        1};
    const TVector4f w = VectorTransform(ndc, inverse);
    if (w.w == 0)
        return {0, 0, 0};
    return {w.x / w.w, w.y / w.w, w.z / w.w};
}

TAffineVector TGLSceneBuffer::ScreenToWorld(int x, int y) const
{
    return ScreenToWorld(TAffineVector{float(x), float(FHeight - y), 0});
}

bool TGLSceneBuffer::ScreenRay(const TAffineVector& screen, TAffineVector& origin,
                               TAffineVector& direction) const
{
    TMatrix4f inverse;
    if (FWidth <= 0 || FHeight <= 0 || !MatrixInvert(viewProjection(), inverse))
        return false;
    origin = ScreenToWorld(TAffineVector{screen.x, screen.y, 0});
    const TAffineVector far = ScreenToWorld(TAffineVector{screen.x, screen.y, 1});
    direction = VectorNormalize(far - origin);
    return VectorLength(direction) > 0;
}

bool TGLSceneBuffer::ScreenVectorIntersectWithPlane(const TAffineVector& screen,
                                                    const TAffineVector& planePoint,
                                                    const TAffineVector& planeNormal,
                                                    TAffineVector& intersection) const
{
    TAffineVector origin, direction;
    if (!ScreenRay(screen, origin, direction))
        return false;
    const float denominator = VectorDot(direction, planeNormal);
    if (std::fabs(denominator) < 1e-12f)
        return false;
    const float t = VectorDot(planePoint - origin, planeNormal) / denominator;
    intersection = origin + direction * t;
    return true;
}

bool TGLSceneBuffer::ScreenVectorIntersectWithPlaneXY(const TAffineVector& screen, float z,
                                                      TAffineVector& intersection) const
{
    return ScreenVectorIntersectWithPlane(screen, {0, 0, z}, {0, 0, 1}, intersection);
}

} // namespace cad
