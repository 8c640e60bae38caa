// The opaque faces of a drawing that hide points behind them from the view: a solid quad, a prism
// of a closed polyline with its caps and walls, and no face where the drawing has none; and the colour
// the faces show at a point of the screen.
#include "app/graphics/scene_occluders.h"

#include "app/graphics/skarvel_graphic.h"
#include "app/graphics/tests/graphic_fixture.h"
#include "cad/entities/face.h"
#include "cad/gl/material.h"
#include "cad/view/cad_camera.h"

#include <QImage>

namespace app {
namespace {

using cad::TPoint3D;

// A top view (the eye above, looking down -z) of a solid quad 120 x 60 at z = -10 round the origin,
// and a prism 40 x 40 at x 100 to 140 standing from z = 0 to z = 30.
class TFacesGraphic : public TSkarvelGraphic
{
public:
    using TSkarvelGraphic::TSkarvelGraphic;

protected:
    void SetupView() override { View()->ClientAreaCamera()->SetCameraStyle(cad::csOrthogonal); }
    void BuildScene() override
    {
        GetOrCreateGroup(QStringLiteral("Members"), 0, false);
        AddConstruction(QStringLiteral("Members"), 0, false);
        AddQuadSolid({0, 0, 1}, {-60, -30, -10}, {60, -30, -10}, {60, 30, -10}, {-60, 30, -10}, QString());
        AddClosedPolyline({0, 0, 1}, {{100, -20, 0}, {140, -20, 0}, {140, 20, 0}, {100, 20, 0}}, 30,
                          QString());
    }
};

TEST(SceneOccluders, APointIsHiddenWhereAFaceLiesBetweenItAndTheEye)
{
    const std::unique_ptr<QWidget> panel = testing::ShownPanel();
    TFacesGraphic graphic(panel.get());
    graphic.Rebuild_ResetView();
    testing::SettleView(graphic);
    cad::TCAD_View& view = *graphic.View();
    const TSceneOccluders occluders(*graphic.Document(), view.GetCurrentOCS(), view.ClientAreaGL()->Buffer());
    // The quad, and the prism's bottom, top and four walls.
    EXPECT_EQ(occluders.FaceCount(), 7);
    struct Case
    {
        const char* what;
        TPoint3D at;
        bool hidden;
    };
    const Case cases[] = {
        {"under the quad", {0, 0, -20}, true},
        {"above the quad", {0, 0, 5}, false},
        // A line drawn on a face shows.
        {"on the quad", {10, 10, -10}, false},
        {"beside the quad", {80, 0, -20}, false},
        {"inside the prism, under its top", {120, 0, 15}, true},
        {"on the prism's top", {120, 0, 30}, false},
        {"below the prism", {120, 0, -50}, true},
        {"beside the prism", {160, 0, -50}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(occluders.Hidden(c.at), c.hidden) << c.what;
}

// A top view of two quads side by side at z = 0, x from -100 to 0 and from 0 to 100: the left one of
// a dark blue texture (#203060), the right one of a texture that is see-through but for a few pixels;
// a quad of the dark texture 50 above the right one's far end, at x 60 to 100; beyond them (y 60 to
// 100) a plain quad of colour 250 (#545454), x -100 to 0, and one of the dark texture that lets half
// of the white ground through, x 0 to 100.
class TTexturedGraphic : public TSkarvelGraphic
{
public:
    explicit TTexturedGraphic(QWidget* aParent) : TSkarvelGraphic(aParent)
    {
        QImage dark(8, 8, QImage::Format_ARGB32);
        dark.fill(QColor(0x20, 0x30, 0x60));
        FLibrary.AddTextureMaterial(QStringLiteral("Dark"), dark);
        QImage clear(8, 8, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        clear.setPixel(0, 0, qRgba(0, 0, 0, 255));
        FLibrary.AddTextureMaterial(QStringLiteral("Clear"), clear);
        cad::TGLLibMaterial* half = FLibrary.AddTextureMaterial(QStringLiteral("Half"), dark);
        half->Material().SetBlendingMode(cad::bmTransparency);
        half->Material().FrontProperties().Diffuse().SetAlpha(0.5f);
        Document()->SetMaterialLibrary(&FLibrary);
    }

protected:
    void SetupView() override { View()->ClientAreaCamera()->SetCameraStyle(cad::csOrthogonal); }
    void BuildScene() override
    {
        GetOrCreateGroup(QStringLiteral("Members"), 0, false);
        AddConstruction(QStringLiteral("Members"), 0, false);
        AddQuadSolid({0, 0, 1}, {-100, -50, 0}, {0, -50, 0}, {0, 50, 0}, {-100, 50, 0},
                     QStringLiteral("Dark"));
        AddQuadSolid({0, 0, 1}, {0, -50, 0}, {100, -50, 0}, {100, 50, 0}, {0, 50, 0},
                     QStringLiteral("Clear"));
        AddQuadSolid({0, 0, 1}, {60, -50, 50}, {100, -50, 50}, {100, 50, 50}, {60, 50, 50},
                     QStringLiteral("Dark"));
        AddQuadSolid({0, 0, 1}, {-100, 60, 0}, {0, 60, 0}, {0, 100, 0}, {-100, 100, 0}, QString())
            ->SetColIndex(250);
        AddQuadSolid({0, 0, 1}, {0, 60, 0}, {100, 60, 0}, {100, 100, 0}, {0, 100, 0}, QStringLiteral("Half"));
    }

private:
    cad::TGLMaterialLibrary FLibrary;
};

TEST(SceneOccluders, TheColourAtAPointIsWhatTheFacesThereShow)
{
    const std::unique_ptr<QWidget> panel = testing::ShownPanel();
    TTexturedGraphic graphic(panel.get());
    graphic.Rebuild_ResetView();
    testing::SettleView(graphic);
    cad::TCAD_View& view = *graphic.View();
    const TSceneOccluders occluders(*graphic.Document(), view.GetCurrentOCS(), view.ClientAreaGL()->Buffer());
    struct Case
    {
        const char* what;
        TPoint3D at;
        QColor colour;
    };
    const Case cases[] = {
        {"the dark quad", {-50, 0, 0}, QColor(0x20, 0x30, 0x60)},
        // Its texture's colour is not what the face shows.
        {"the see-through quad", {30, 0, 0}, QColor()},
        {"the dark quad above it", {80, 0, 0}, QColor(0x20, 0x30, 0x60)},
        {"beside them", {0, 130, 0}, QColor()},
        // A face without a texture shows its own colour, not the white ground.
        {"the plain quad", {-50, 80, 0}, QColor(0x54, 0x54, 0x54)},
        // Half of #203060 over white: (0x20 + 0xff) / 2, (0x30 + 0xff) / 2, (0x60 + 0xff) / 2.
        {"the half see-through quad", {50, 80, 0}, QColor(0x90, 0x98, 0xb0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(occluders.ShownColour(testing::ViewPixel(view, c.at)), c.colour) << c.what;
}

} // namespace
} // namespace app
