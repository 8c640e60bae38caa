// The scene buffer: renders a scene through a camera into a viewport of a
// GL context, and converts between world (scene) coordinates and the screen.
// The conversions are computed from camera and viewport, not read back from
// GL, so picking and snapping run without a context; before the first frame
// (or PrepareMatrices) the matrices are all zero.
#pragma once

#include "cad/gl/glkrv_color.h"
#include "cad/gl/render_context.h"
#include "cad/gl/vector_geometry.h"

#include <cstdint>
#include <functional>

namespace cad {

class GLFunctions;
class TGLCamera;
class TGLScene;
class TGLStateCache;

// Multisampling of the frames: the samples per pixel a target gives the buffer. The default is the
// engine's standard of four samples; the high-quality variants take the same count (the filter hint
// they name belongs to one vendor's drivers).
enum TGLAntiAliasing : std::uint8_t
{
    aaDefault,
    aaNone,
    aa2x,
    aa2xHQ,
    aa4x,
    aa4xHQ
};
int SampleCount(TGLAntiAliasing aAntiAliasing);

// The resolution that the engine's pixel sizes (line widths, point sizes, pick squares) are given
// for: a screen pixel. A frame at another resolution scales them by RenderDPI / cScreenDPI.
constexpr float cScreenDPI = 96;

class TGLSceneBuffer
{
public:
    using TRenderEvent = std::function<void(TRenderContextInfo& rci)>;

    TGLSceneBuffer();
    ~TGLSceneBuffer();
    TGLSceneBuffer(const TGLSceneBuffer&) = delete;
    TGLSceneBuffer& operator=(const TGLSceneBuffer&) = delete;

    TGLScene* Scene() const { return FScene; }
    void SetScene(TGLScene* scene) { FScene = scene; }
    TGLCamera* Camera() const { return FCamera; }
    void SetCamera(TGLCamera* camera) { FCamera = camera; }

    // Pixels; GL's window coordinates count rows from the bottom.
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetViewport(int width, int height);
    float RenderDPI() const { return FRenderDPI; }
    void SetRenderDPI(float dpi) { FRenderDPI = dpi > 0 ? dpi : cScreenDPI; }
    // Device pixels per screen pixel at the render resolution: 1 on screen, 3.125 at 300 dpi.
    float PixelScale() const { return FRenderDPI / cScreenDPI; }
    TGLAntiAliasing AntiAliasing() const { return FAntiAliasing; }
    void SetAntiAliasing(TGLAntiAliasing aValue) { FAntiAliasing = aValue; }
    // The samples per pixel that the anti-aliasing asks of a target (0: none).
    int SampleCount() const { return cad::SampleCount(FAntiAliasing); }

    TColor BackgroundColor() const { return FBackgroundColor; }
    void SetBackgroundColor(TColor color) { FBackgroundColor = color; }
    float BackgroundAlpha() const { return FBackgroundAlpha; }
    void SetBackgroundAlpha(float alpha) { FBackgroundAlpha = alpha; }
    // The light model's ambient colour.
    TVector4f AmbientColor{0.2f, 0.2f, 0.2f, 1};
    bool Lighting = true;
    bool DepthTest = true;
    bool TwoSideLighting = true;

    // Around the objects: BeforeRender after camera and lights are set up,
    // PostRender after the objects.
    TRenderEvent BeforeRender;
    TRenderEvent PostRender;

    // One frame into the current context of gl: garbage collection, viewport,
    // clear, projection, camera, lights, the scene's objects. Multisampling is
    // on when the anti-aliasing asks for samples (it has no effect on a target
    // without them). The frame count rises by one.
    void Render(GLFunctions& gl, TDrawState drawState = dsRendering);
    std::uint64_t FrameCount() const { return FFrameCount; }

    // Computes the matrices from camera and viewport as Render would.
    void PrepareMatrices();
    // Updates of the owner (camera or scene changes) are counted here, and the
    // scene's change notifications wait; the owner repaints only at the
    // outermost EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return FUpdateCount > 0; }
    std::function<void()> OnUpdated;

    // The matrices of the last frame (or PrepareMatrices), recomputed from the
    // current camera and viewport once they exist.
    TMatrix4f ProjectionMatrix() const;
    TMatrix4f BaseProjectionMatrix() const { return ProjectionMatrix(); }
    TMatrix4f ViewMatrix() const;
    bool HasMatrices() const { return FPrepared; }

    // World to window coordinates: x right, y up from the bottom row, z the
    // depth 0 ... 1 between near and far plane.
    TAffineVector WorldToScreen(const TAffineVector& world) const;
    // The same; false (and out unchanged) when the point cannot be projected
    // (in the eye's plane of a perspective camera, or not finite).
    bool WorldToScreen(const TAffineVector& world, TAffineVector& out) const;
    // Window coordinates (y from the bottom, z depth) to world.
    TAffineVector ScreenToWorld(const TAffineVector& screen) const;
    // A pixel with y counted from the top, on the near plane.
    TAffineVector ScreenToWorld(int x, int y) const;
    // The eye ray through a window point (y from the bottom): its point on
    // the near plane and its unit direction. Rays of an orthogonal camera are
    // parallel; those of a perspective camera meet in the eye.
    bool ScreenRay(const TAffineVector& screen, TAffineVector& origin, TAffineVector& direction) const;
    // Where the eye ray through a window point (y from the bottom) meets the
    // plane; false when it runs parallel to it.
    bool ScreenVectorIntersectWithPlane(const TAffineVector& screen, const TAffineVector& planePoint,
                                        const TAffineVector& planeNormal, TAffineVector& intersection) const;
    bool ScreenVectorIntersectWithPlaneXY(const TAffineVector& screen, float z,
                                          TAffineVector& intersection) const;

private:
    TMatrix4f viewProjection() const;

    TGLScene* FScene = nullptr;
    TGLCamera* FCamera = nullptr;
    int FWidth = 0;
    int FHeight = 0;
    float FRenderDPI = cScreenDPI;
    TGLAntiAliasing FAntiAliasing = aaDefault;
    TColor FBackgroundColor = clWhite;
    float FBackgroundAlpha = 1;
    std::uint64_t FFrameCount = 0;
    bool FPrepared = false;
    int FUpdateCount = 0;
};

} // namespace cad
