// The scene buffer without a context: its frame as recorded calls, and the
// conversions between world and screen computed from camera and viewport.
#include "cad/gl/camera.h"
#include "cad/gl/glkrv_scene_object.h"
#include "cad/gl/light_source.h"
#include "cad/gl/recording_gl.h"
#include "cad/gl/scene.h"
#include "cad/gl/scene_buffer.h"
#include "cad/tests/recorded_calls.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cad {
namespace {

using test::CallsMatch;
using test::Only;

struct Scene
{
    TGLScene scene;
    TGLSceneBuffer buffer;
    TGLCamera* camera = scene.Objects().AddChild(std::make_unique<TGLCamera>());

    Scene(TGLCameraStyle style, int width, int height)
    {
        camera->SetPosition(0, 0, 1000);
        camera->SetDirection({0, 0, -1, 0});
        camera->SetDepthOfView(2000);
        camera->SetCameraStyle(style);
        camera->SetFocalLength(style == csOrthogonal ? 1 : 50);
        buffer.SetScene(&scene);
        buffer.SetCamera(camera);
        buffer.SetViewport(width, height);
    }
};

TEST(SceneBuffer, MatricesAreZeroUntilTheFirstFrame)
{
    Scene s(csOrthogonal, 400, 300);
    EXPECT_TRUE(s.buffer.ProjectionMatrix().IsZero());
    EXPECT_TRUE(s.buffer.ViewMatrix().IsZero());
    RecordingGL gl;
    s.buffer.Render(gl);
    EXPECT_FALSE(s.buffer.ProjectionMatrix().IsZero());
    EXPECT_EQ(s.buffer.FrameCount(), 1u);
}

TEST(SceneBuffer, OrthogonalProjectionByHand)
{
    // 400 x 200 pixels, scale 2, bias 1, focal length 1: the longer side shows
    // 100 / 2 = 50 units, so a point 10 units right of the eye ray lies 80
    // pixels right of the centre (8 pixels a unit), 5 units up 40 pixels up.
    Scene s(csOrthogonal, 400, 200);
    s.camera->SetSceneScale(2);
    s.buffer.PrepareMatrices();
    const TAffineVector p = s.buffer.WorldToScreen({10, 5, 0});
    EXPECT_NEAR(p.x, 280, 1e-3);
    EXPECT_NEAR(p.y, 140, 1e-3);
    // Bias 2 doubles what is shown, focal length 4 quarters it.
    s.camera->SetNearPlaneBias(2);
    s.camera->SetFocalLength(4);
    EXPECT_NEAR(s.buffer.WorldToScreen({10, 0, 0}).x, 200 + 80 * 2, 1e-3);
    // Depth: the near plane lies just below the camera, the far plane
    // DepthOfView further; z = 0 is half-way and so at depth about 0.5.
    EXPECT_NEAR(s.buffer.WorldToScreen({0, 0, 0}).z, 0.5, 1e-3);
}

TEST(SceneBuffer, PerspectiveProjectionByHand)
{
    // 200 x 200 pixels at 96 dpi, focal length 50: near plane
    // 50 x 2 x 96 / (25.4 x 200) = 1.8898 units before the eye, 0.5 units half
    // wide at scale 1; a point 100 units off the ray at 1000 units distance
    // shows 100 / 1000 x 1.8898 / 0.5 x 100 = 37.8 pixels right of the centre.
    Scene s(csPerspective, 200, 200);
    s.buffer.PrepareMatrices();
    EXPECT_NEAR(s.camera->NearPlane(200, 200, 96), 1.88976, 1e-4);
    EXPECT_NEAR(s.buffer.WorldToScreen({100, 0, 0}).x, 100 + 37.795, 1e-2);
}

TEST(SceneBuffer, WorldScreenWorldRoundTripWithinHalfAPixel)
{
    for (TGLCameraStyle style : {csOrthogonal, csPerspective}) {
        Scene s(style, 640, 480);
        s.camera->SetSceneScale(style == csOrthogonal ? 0.25f : 1);
        s.buffer.PrepareMatrices();
        for (float x : {-150.0f, 0.0f, 37.5f, 180.0f})
            for (float y : {-120.0f, 3.0f, 90.0f}) {
                const TAffineVector world{x, y, 0};
                const TAffineVector screen = s.buffer.WorldToScreen(world);
                // Back from the pixel through the eye ray onto the plane z = 0.
                TAffineVector hit;
                ASSERT_TRUE(s.buffer.ScreenVectorIntersectWithPlaneXY(screen, 0, hit));
                const TAffineVector again = s.buffer.WorldToScreen(hit);
                EXPECT_LT(std::hypot(again.x - screen.x, again.y - screen.y), 0.5)
                    << style << " " << x << " " << y;
                EXPECT_NEAR(hit.x, x, 0.05);
                EXPECT_NEAR(hit.y, y, 0.05);
            }
    }
}

TEST(SceneBuffer, OrthogonalEyeRaysAreParallel)
{
    Scene s(csOrthogonal, 300, 300);
    s.buffer.PrepareMatrices();
    TAffineVector o1, d1, o2, d2;
    ASSERT_TRUE(s.buffer.ScreenRay({10, 20, 0}, o1, d1));
    ASSERT_TRUE(s.buffer.ScreenRay({290, 250, 0}, o2, d2));
    EXPECT_NEAR(d1.z, -1, 1e-6);
    EXPECT_NEAR(d2.z, -1, 1e-6);
    // A ray along the plane does not meet it.
    TAffineVector hit;
    EXPECT_FALSE(s.buffer.ScreenVectorIntersectWithPlane({10, 20, 0}, {0, 0, 0}, {1, 0, 0}, hit));
    // A pixel with y from the top: row 0 is the top edge, 50 units up at scale 1.
    EXPECT_NEAR(s.buffer.ScreenToWorld(150, 0).y, 50, 1e-3);
}

TEST(SceneBuffer, FrameSetsUpStateCameraLightsAndObjects)
{
    Scene s(csOrthogonal, 100, 50);
    auto* root = s.scene.Objects().AddChild(std::make_unique<TGLKRVBaseRootClass>());
    root->SetObjectStyle({osDirectDraw});
    int rendered = 0;
    root->OnRender = [&](TRenderContextInfo& rci, bool, bool) {
        ++rendered;
        EXPECT_EQ(rci.viewPortWidth, 100);
        EXPECT_EQ(rci.drawState, dsPrinting);
    };
    auto* light = s.scene.Objects().AddChild(std::make_unique<TGLLightSource>());
    light->SetPosition(1, 2, 3);
    s.buffer.SetBackgroundColor(0x0000FF);
    RecordingGL gl;
    s.buffer.Render(gl, dsPrinting);
    EXPECT_EQ(rendered, 1);
    EXPECT_EQ(gl.firstError(), GLenum(0));
    EXPECT_EQ(gl.matrixDepth(GL_MODELVIEW), 1);
    EXPECT_TRUE(
        CallsMatch(Only(gl.calls(), {"glViewport", "glClearColor", "glClear", "glMatrixMode"}),
                   {
                       {"glViewport", {0, 0, 100, 50}},
                       {"glClearColor", {1, 0, 0, 1}},
                       {"glClear", {GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT}},
                       {"glMatrixMode", {GL_PROJECTION}},
                       {"glMatrixMode", {GL_MODELVIEW}},
                   }));
    // No smoothing of lines; light 0 on at its position, the other seven off.
    EXPECT_FALSE(gl.enabled(GL_LINE_SMOOTH));
    EXPECT_TRUE(gl.enabled(GL_LIGHT0));
    EXPECT_FALSE(gl.enabled(GL_LIGHT1));
    const auto lights = gl.callsNamed("glLightfv");
    ASSERT_FALSE(lights.empty());
    EXPECT_TRUE(CallsMatch({lights.front()}, {{"glLightfv", {GL_LIGHT0, GL_POSITION, 1, 2, 3, 1}}}));
}

// Anti-aliasing asks the target for samples and switches multisampling on; the frame's line width
// (and every width an object sets through the render context) is in screen pixels, so a frame at
// print resolution draws it wider by 300 / 96.
struct FrameCase
{
    const char* name;
    TGLAntiAliasing antiAliasing;
    float dpi;
    int samples;
    bool multisample;
    float lineWidth;
};

const FrameCase cFrames[] = {
    {"engine default on screen", aaDefault, 96, 4, true, 1},
    {"four times, high quality", aa4xHQ, 96, 4, true, 1},
    {"two times", aa2x, 96, 2, true, 1},
    {"none", aaNone, 96, 0, false, 1},
    {"print resolution", aaDefault, 300, 4, true, 3.125f},
};

TEST(SceneBuffer, AntiAliasingAndLineWidthByResolution)
{
    for (const FrameCase& c : cFrames) {
        Scene s(csOrthogonal, 100, 50);
        s.buffer.SetAntiAliasing(c.antiAliasing);
        s.buffer.SetRenderDPI(c.dpi);
        EXPECT_EQ(s.buffer.SampleCount(), c.samples) << c.name;
        auto* root = s.scene.Objects().AddChild(std::make_unique<TGLKRVBaseRootClass>());
        root->SetObjectStyle({osDirectDraw});
        float pixelScale = 0;
        root->OnRender = [&](TRenderContextInfo& rci, bool, bool) { pixelScale = rci.pixelScale; };
        RecordingGL gl;
        s.buffer.Render(gl);
        EXPECT_EQ(gl.enabled(GL_MULTISAMPLE), c.multisample) << c.name;
        EXPECT_FLOAT_EQ(pixelScale, c.lineWidth) << c.name;
        EXPECT_TRUE(CallsMatch(Only(gl.calls(), {"glLineWidth"}), {{"glLineWidth", {c.lineWidth}}}))
            << c.name;
    }
}

} // namespace
} // namespace cad
