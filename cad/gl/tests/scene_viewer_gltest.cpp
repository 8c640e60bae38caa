// The widget target draws with the code of the offscreen target; textures
// reach a real context.
#include "cad/gl/camera.h"
#include "cad/gl/gl_functions.h"
#include "cad/gl/glkrv_scene_object.h"
#include "cad/gl/material.h"
#include "cad/gl/scene.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/scene_viewer.h"
#include "cad/tests/gl_test_context.h"

#include <QTest>

#include <gtest/gtest.h>

namespace cad {
namespace {

using test::GLTest;
using test::PixelNear;
using test::Rgb;

// An orthogonal camera over a root object whose event draws a quad of
// 60 x 40 units, half red and half textured.
struct QuadScene
{
    TGLScene scene;
    TGLCamera* camera;
    TGLKRVBaseRootClass* root;
    TGLLibMaterial texture{QStringLiteral("Checker")};

    QuadScene()
    {
        root = scene.Objects().AddChild(std::make_unique<TGLKRVBaseRootClass>());
        camera = scene.Objects().AddChild(std::make_unique<TGLCamera>());
        camera->SetPosition(0, 0, 100);
        camera->SetDirection({0, 0, -1, 0});
        camera->SetDepthOfView(200);
        camera->SetCameraStyle(csOrthogonal);
        camera->SetFocalLength(1);
        // Two texels: left green, right blue; drawn as they are (replace).
        QImage image(2, 1, QImage::Format_RGB32);
        image.setPixel(0, 0, qRgb(0, 255, 0));
        image.setPixel(1, 0, qRgb(0, 0, 255));
        texture.Material().Texture().SetImage(image);
        texture.Material().Texture().SetTextureMode(tmReplace);
        texture.Material().Texture().SetEnabled(true);
        root->OnRender = [this](TRenderContextInfo& rci, bool, bool) {
            GLFunctions& gl = rci.gl();
            rci.GLStates->Disable(GL_LIGHTING);
            gl.glColor3f(1, 0, 0);
            gl.glRectf(-30, -20, 0, 20);
            texture.Apply(rci);
            gl.glBegin(GL_QUADS);
            gl.glTexCoord2f(0, 0);
            gl.glVertex3f(0, -20, 0);
            gl.glTexCoord2f(1, 0);
            gl.glVertex3f(30, -20, 0);
            gl.glTexCoord2f(1, 1);
            gl.glVertex3f(30, 20, 0);
            gl.glTexCoord2f(0, 1);
            gl.glVertex3f(0, 20, 0);
            gl.glEnd();
            texture.UnApply(rci);
        };
    }
};

TEST_F(GLTest, WidgetAndOffscreenTargetDrawTheSamePicture)
{
    QuadScene s;
    TGLSceneViewer viewer;
    viewer.Buffer().SetScene(&s.scene);
    viewer.Buffer().SetCamera(s.camera);
    viewer.resize(160, 120);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    const QImage onScreen = viewer.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(viewer.ContextError().isEmpty()) << viewer.ContextError().toStdString();
    ASSERT_EQ(onScreen.size(), QSize(160, 120));

    TGLSceneBuffer buffer;
    buffer.SetScene(&s.scene);
    buffer.SetCamera(s.camera);
    const QImage offscreen = render(buffer, 160, 120);
    EXPECT_EQ(onScreen, offscreen);

    // 160 pixels show 100 units: the red half from column 32 to 80, the
    // textured half from 80 to 128, with the centres of its green and blue
    // texels (filtered linearly) at columns 92 and 116.
    EXPECT_EQ(Rgb(offscreen, 60, 60), 0xFF0000u);
    EXPECT_TRUE(PixelNear(offscreen, 92, 60, 0x00FF00u));
    EXPECT_TRUE(PixelNear(offscreen, 116, 60, 0x0000FFu));
    EXPECT_EQ(Rgb(offscreen, 10, 60), 0xFFFFFFu);
}

TEST_F(GLTest, ListsAreCompiledAgainInANewContext)
{
    // A root drawn from a compiled list in two contexts compiles once in each.
    QuadScene s;
    s.root->SetObjectStyle({});
    int builds = 0;
    struct Counting : TGLKRVSceneObject
    {
        int* builds;
        void BuildList(TRenderContextInfo& rci, TParentDrawStates) override
        {
            ++*builds;
            rci.gl().glRectf(-5, -5, 5, 5);
        }
    } object;
    object.builds = &builds;
    object.SetObjectStyle({});
    s.root->OnRender = [&](TRenderContextInfo& rci, bool, bool) { object.Render(rci, {}); };
    TGLSceneBuffer buffer;
    buffer.SetScene(&s.scene);
    buffer.SetCamera(s.camera);
    render(buffer, 40, 40);
    render(buffer, 40, 40);
    EXPECT_EQ(builds, 1);
    TGLOffscreenTarget second;
    QString error;
    ASSERT_TRUE(second.Create(40, 40, &error)) << error.toStdString();
    const QImage image = second.Render(buffer);
    EXPECT_EQ(builds, 2);
    EXPECT_NE(Rgb(image, 20, 20), 0xFFFFFFu); // the square is drawn there too
}

} // namespace
} // namespace cad
