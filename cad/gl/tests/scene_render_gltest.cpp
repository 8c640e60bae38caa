// Whole frames through the offscreen target: lighting with front and back
// materials, the orthogonal scale, a perspective cube, and the error of a
// framebuffer that cannot be made.
#include "cad/gl/camera.h"
#include "cad/gl/gl_functions.h"
#include "cad/gl/glkrv_color.h"
#include "cad/gl/glkrv_scene_object.h"
#include "cad/gl/light_source.h"
#include "cad/gl/scene.h"
#include "cad/gl/scene_buffer.h"
#include "cad/tests/gl_test_context.h"

#include <gtest/gtest.h>

#include <set>

namespace cad {
namespace {

using test::GLTest;
using test::MatchesGolden;
using test::Rgb;

// A scene with a camera looking down -Z from (0, 0, z) and a root object
// whose render event draws the test's geometry.
struct TestScene
{
    TGLScene scene;
    TGLSceneBuffer buffer;
    TGLCamera* camera;
    TGLKRVBaseRootClass* root;

    explicit TestScene(float cameraZ)
    {
        root = scene.Objects().AddChild(std::make_unique<TGLKRVBaseRootClass>());
        root->SetObjectStyle({osDirectDraw});
        camera = scene.Objects().AddChild(std::make_unique<TGLCamera>());
        camera->SetPosition(0, 0, cameraZ);
        camera->SetDirection({0, 0, -1, 0});
        camera->SetUp({0, 1, 0, 0});
        camera->SetDepthOfView(2 * cameraZ);
        buffer.SetScene(&scene);
        buffer.SetCamera(camera);
    }

    TGLLightSource* addLight(float x, float y, float z)
    {
        auto light = std::make_unique<TGLLightSource>();
        light->SetPosition(x, y, z);
        light->LightStyle = lsOmni;
        return scene.Objects().AddChild(std::move(light));
    }
};

void box(GLFunctions& gl, float x0, float y0, float z0, float x1, float y1, float z1)
{
    const float c[8][3] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0},
                           {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}};
    const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                              {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    gl.glBegin(GL_LINES);
    for (const auto& e : edges) {
        gl.glVertex3fv(c[e[0]]);
        gl.glVertex3fv(c[e[1]]);
    }
    gl.glEnd();
}

TEST_F(GLTest, LitTriangleShowsFrontAndBackMaterial)
{
    TestScene s(100);
    s.camera->SetCameraStyle(csOrthogonal);
    s.camera->SetFocalLength(1);
    s.addLight(0, 0, 100);
    TGLKRVFaceProperties front, back;
    front.Diffuse().Initialize({0.9f, 0.1f, 0.1f, 1});
    front.Ambient().Initialize({0.2f, 0, 0, 1});
    back.Diffuse().Initialize({0.1f, 0.1f, 0.9f, 1});
    back.Ambient().Initialize({0, 0, 0.2f, 1});
    s.root->OnRender = [&](TRenderContextInfo& rci, bool, bool) {
        GLFunctions& gl = rci.gl();
        front.Apply(rci, cmFront);
        back.Apply(rci, cmBack);
        gl.glBegin(GL_TRIANGLES);
        // Counter-clockwise towards the camera: its front face shows.
        gl.glNormal3f(0, 0, 1);
        gl.glVertex3f(-45, -30, 0);
        gl.glVertex3f(-5, -30, 0);
        gl.glVertex3f(-25, 30, 0);
        // Clockwise towards the camera: its back face shows, lit from the
        // side of its back through two-sided lighting.
        gl.glNormal3f(0, 0, -1);
        gl.glVertex3f(5, -30, 0);
        gl.glVertex3f(25, 30, 0);
        gl.glVertex3f(45, -30, 0);
        gl.glEnd();
    };
    const QImage image = render(s.buffer, 160, 120);
    // 160 pixels show 100 units: (-25, 0) lies at (40, 60), (25, 0) at (120, 60).
    const QColor left(image.pixel(40, 60)), right(image.pixel(120, 60));
    EXPECT_GT(left.red(), 150);
    EXPECT_LT(left.blue(), 60);
    EXPECT_GT(right.blue(), 150);
    EXPECT_LT(right.red(), 60);
    EXPECT_EQ(Rgb(image, 80, 5), 0xFFFFFFu);
    EXPECT_TRUE(MatchesGolden(image, "gl/tests/golden/lit_triangle.png"));
}

TEST_F(GLTest, OrthogonalScaleOneShowsOneHundredUnitsOnTheLongerSide)
{
    TestScene s(1000);
    s.camera->SetCameraStyle(csOrthogonal);
    s.camera->SetFocalLength(1);
    s.buffer.Lighting = false;
    s.root->OnRender = [&](TRenderContextInfo& rci, bool, bool) {
        GLFunctions& gl = rci.gl();
        gl.glColor3f(0, 0, 0);
        // Edges half a pixel off the pixel borders, so each lights one column.
        box(gl, -40.25f, -25.25f, -20, 40.25f, 25.25f, 20);
    };
    const QImage flat = render(s.buffer, 200, 200);
    // Two pixels a unit: x = -40.25 at column 19.5, x = 40.25 at 180.5; y = 25.25 at row 49.5.
    for (int row : {60, 100, 140}) {
        EXPECT_EQ(Rgb(flat, 19, row), 0u) << row;
        EXPECT_EQ(Rgb(flat, 180, row), 0u) << row;
        EXPECT_EQ(Rgb(flat, 18, row), 0xFFFFFFu) << row;
        EXPECT_EQ(Rgb(flat, 181, row), 0xFFFFFFu) << row;
    }
    EXPECT_EQ(Rgb(flat, 100, 49), 0u);
    EXPECT_EQ(Rgb(flat, 100, 150), 0u);
    EXPECT_EQ(Rgb(flat, 100, 100), 0xFFFFFFu);

    // Seen obliquely, the same box is the golden.
    s.root->Pitch(-60);
    s.root->Turn(30);
    EXPECT_TRUE(MatchesGolden(render(s.buffer, 200, 200), "gl/tests/golden/ortho_wire_box.png"));
}

TEST_F(GLTest, PerspectiveCube)
{
    TestScene s(200);
    s.camera->SetCameraStyle(csPerspective);
    s.camera->SetFocalLength(50);
    s.addLight(100, 150, 300);
    TGLKRVFaceProperties grey;
    grey.Diffuse().Initialize({0.7f, 0.7f, 0.7f, 1});
    s.root->Pitch(-25);
    s.root->Turn(35);
    s.root->OnRender = [&](TRenderContextInfo& rci, bool, bool) {
        GLFunctions& gl = rci.gl();
        grey.Apply(rci, cmFront);
        grey.Apply(rci, cmBack);
        const float h = 25;
        struct Face
        {
            float n[3];
            float v[4][3];
        };
        const Face faces[6] = {
            {{0, 0, 1}, {{-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}}},
            {{0, 0, -1}, {{-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}}},
            {{1, 0, 0}, {{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}}},
            {{-1, 0, 0}, {{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}}},
            {{0, 1, 0}, {{-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}}},
            {{0, -1, 0}, {{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}}},
        };
        gl.glBegin(GL_QUADS);
        for (const Face& f : faces) {
            gl.glNormal3fv(f.n);
            for (const auto& v : f.v)
                gl.glVertex3fv(v);
        }
        gl.glEnd();
    };
    const QImage image = render(s.buffer, 200, 200);
    EXPECT_NE(Rgb(image, 100, 100), 0xFFFFFFu); // the cube covers the centre
    EXPECT_EQ(Rgb(image, 2, 2), 0xFFFFFFu);
    EXPECT_TRUE(MatchesGolden(image, "gl/tests/golden/cube_in_central_projection.png"));
}

// The colours of the pixels as a set of grey levels of a black-on-white picture.
std::set<int> GreyLevels(const QImage& image)
{
    std::set<int> levels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            levels.insert(qGray(image.pixel(x, y)));
    return levels;
}

TEST_F(GLTest, FramesAreMultisampledAndResolvedWithAFallback)
{
    // A black triangle with a steep edge: multisampled, the edge pixels take grey levels between.
    TestScene s(100);
    s.camera->SetCameraStyle(csOrthogonal);
    s.camera->SetFocalLength(1);
    s.buffer.Lighting = false;
    s.root->OnRender = [&](TRenderContextInfo& rci, bool, bool) {
        GLFunctions& gl = rci.gl();
        gl.glColor3f(0, 0, 0);
        gl.glBegin(GL_TRIANGLES);
        gl.glVertex3f(-40, -40, 0);
        gl.glVertex3f(40, -40, 0);
        gl.glVertex3f(-10, 40, 0);
        gl.glEnd();
    };
    const QImage smooth = render(s.buffer, 100, 100);
    EXPECT_EQ(target().RequestedSamples(), 4);
    EXPECT_GE(target().Samples(), 4);
    EXPECT_GT(GreyLevels(smooth).size(), 3u);

    s.buffer.SetAntiAliasing(aaNone);
    const QImage hard = render(s.buffer, 100, 100);
    EXPECT_EQ(target().Samples(), 0);
    EXPECT_EQ(GreyLevels(hard), (std::set<int>{0, 255}));

    // A driver that offers no multisampling: the same picture, single-sampled.
    s.buffer.SetAntiAliasing(aaDefault);
    target().SetSampleLimit(0);
    QString error;
    ASSERT_TRUE(target().SetSamples(4, &error)) << error.toStdString();
    const QImage fallback = render(s.buffer, 100, 100);
    target().SetSampleLimit(-1);
    EXPECT_EQ(target().Samples(), 0);
    EXPECT_EQ(fallback, hard);
    ASSERT_TRUE(target().SetSamples(4, &error)) << error.toStdString();
}

TEST_F(GLTest, LinesKeepTheirWeightAtPrintResolution)
{
    // A horizontal line one screen pixel wide: 1 pixel at 96 dpi, 300 / 96 = 3.125 pixels at 300
    // dpi, measured as the sum of the darkness down a column (1 for a black pixel).
    TestScene s(100);
    s.camera->SetCameraStyle(csOrthogonal);
    s.camera->SetFocalLength(1);
    s.buffer.Lighting = false;
    s.root->OnRender = [&](TRenderContextInfo& rci, bool, bool) {
        GLFunctions& gl = rci.gl();
        rci.GLStates->SetLineWidth(rci.pixelScale);
        gl.glColor3f(0, 0, 0);
        gl.glBegin(GL_LINES);
        gl.glVertex3f(-40, 0.3f, 0);
        gl.glVertex3f(40, 0.3f, 0);
        gl.glEnd();
    };
    const auto weight = [](const QImage& image) {
        double dark = 0;
        for (int y = 0; y < image.height(); ++y)
            dark += (255 - qGray(image.pixel(image.width() / 2, y))) / 255.0;
        return dark;
    };
    const double screen = weight(render(s.buffer, 96, 96));
    s.buffer.SetRenderDPI(300);
    const double print = weight(render(s.buffer, 300, 300));
    EXPECT_NEAR(screen, 1, 0.15);
    EXPECT_NEAR(print, 3.125, 0.3);
}

TEST_F(GLTest, AnImpossibleFramebufferIsAClearError)
{
    QString error;
    EXPECT_FALSE(target().Resize(1 << 20, 16, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("not possible"))) << error.toStdString();
    EXPECT_FALSE(target().IsValid());
    TGLSceneBuffer buffer;
    EXPECT_TRUE(target().Render(buffer).isNull());
    // The next picture test gets a framebuffer again.
    ASSERT_TRUE(target().Resize(32, 32, &error)) << error.toStdString();
}

} // namespace
} // namespace cad
