// A view's projection taken once gives every point to the bit as the view's scene buffer does, both
// ways, for a plan and a turned perspective view.
#include "app/graphics/view_projection.h"

#include "app/graphics/skarvel_graphic.h"
#include "app/graphics/tests/graphic_fixture.h"
#include "cad/gl/scene_buffer.h"
#include "cad/view/cad_camera.h"

#include <cstring>

namespace app {
namespace {

using cad::TPoint3D;

// A solid quad 120 x 60 round the origin, seen by the camera of the style given.
class TQuadGraphic : public TSkarvelGraphic
{
public:
    // Keeps the camera style until SetupView hands it to the view's client-area camera, so each
    // graphic is built with the style under test.
    TQuadGraphic(QWidget* aParent, cad::TGLCameraStyle aStyle) : TSkarvelGraphic(aParent), FStyle(aStyle) {}

protected:
    void SetupView() override { View()->ClientAreaCamera()->SetCameraStyle(FStyle); }
    void BuildScene() override
    {
        GetOrCreateGroup(QStringLiteral("Members"), 0, false);
        AddConstruction(QStringLiteral("Members"), 0, false);
        // The quad lies flat in z = 0, facing +z, with corners at ±60 and ±30, which makes it 120
        // by 60.
        AddQuadSolid({0, 0, 1}, {-60, -30, 0}, {60, -30, 0}, {60, 30, 0}, {-60, 30, 0}, QString());
    }

private:
    cad::TGLCameraStyle FStyle;
};

// Compares the bits rather than using ==, so 0.0 and -0.0 count as different.
bool SameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(ViewProjection, GivesEveryPointAsTheViewsBufferDoes)
{
    const std::unique_ptr<QWidget> panel = testing::ShownPanel();
    for (const cad::TGLCameraStyle style : {cad::csOrthogonal, cad::csPerspective}) {
        SCOPED_TRACE(style == cad::csOrthogonal ? "orthogonal" : "perspective");
        TQuadGraphic graphic(panel.get(), style);
        graphic.Rebuild_ResetView();
        testing::SettleView(graphic);
        cad::TCAD_View& view = *graphic.View();
        // Turns the view off plan, so that x, y and z all change the projected point.
        view.RotateAxis(cad::rotX, -55);
        view.RotateAxis(cad::rotZ, 30);
        const cad::TGLSceneBuffer& buffer = view.ClientAreaGL()->Buffer();
        const cad::Matrix ocs = view.GetCurrentOCS();
        // Built once, after the turns, from the buffer and the coordinate system as they stand
        // then.
        const TViewProjection projection(buffer, ocs);
        int projected = 0;
        // Points over and far beyond the drawing, in front of the eye and behind it.
        for (double x = -3000; x <= 3000; x += 123.5)
            for (double y = -3000; y <= 3000; y += 231.25)
                for (double z = -5000; z <= 5000; z += 1250) {
                    // Both sides get the same floats: the point is moved into the view's
                    // coordinate system and narrowed to float, as the buffer takes it.
                    const TPoint3D t = cad::Point3DTransform({x, y, z}, ocs);
                    const cad::TAffineVector scene{float(t.x), float(t.y), float(t.z)};
                    cad::TAffineVector mine{}, its{};
                    const bool projects = projection.SceneToWindow(scene, mine);
                    // The two must also agree on which points fail to project, such as those
                    // behind the eye.
                    ASSERT_EQ(projects, buffer.WorldToScreen(scene, its)) << x << ", " << y << ", " << z;
                    if (!projects)
                        continue;
                    ++projected;
                    ASSERT_TRUE(SameBits(mine.x, its.x) && SameBits(mine.y, its.y) && SameBits(mine.z, its.z))
                        << x << ", " << y << ", " << z;
                    QPointF pixels;
                    ASSERT_TRUE(projection.ToPixels({x, y, z}, pixels));
                    // Pixel y counts down from the top and the buffer's y counts up, so a height
                    // of 600 and its.y of 100 give 500.
                    EXPECT_EQ(pixels, QPointF(its.x, buffer.Height() - its.y));
                    const cad::TAffineVector back = projection.WindowToScene(mine);
                    const cad::TAffineVector itsBack = buffer.ScreenToWorld(its);
                    ASSERT_TRUE(SameBits(back.x, itsBack.x) && SameBits(back.y, itsBack.y) &&
                                SameBits(back.z, itsBack.z))
                        << x << ", " << y << ", " << z;
                }
        // The grid has 49 × 26 × 9 = 11466 points; requiring more than 1000 to project keeps the
        // test from passing on points that never project.
        EXPECT_GT(projected, 1000);
    }
}

} // namespace
} // namespace app
