// The views and scale of the build-up drawing: camera, mouse and rotations per input and view, the
// orientation of the detail's front view, ScaleDim by hand, and an empty scene without a position of
// the module.
#include "app/graphics/tests/graphic_fixture.h"
#include "app/tests/module_graphic_fixture.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/view/cad_view.h"
#include "modules/onrafter/graphics/tests/ad_graphic_fixture.h"

#include <utility>
#include <vector>

namespace modules::onrafter::testing {
namespace {

using cad::TPoint3D;
using engineering::gdSattel;

TEST_F(ADGraphicTest, EachInputAndViewSetsItsCameraMouseAndRotations)
{
    using Row = app::testing::TViewRow<TADGraphicInput, TADGraphicView>;
    const TPoint3D z{0, 0, 1};
    const Row rows[] = {
        // The first row is the new graphic, rebuilt and reset without a view command.
        {giGebaeude, gv3D, {cad::csPerspective, true, z, {{cad::rotX, 80}, {cad::rotZ, 45}}}},
        {giGebaeude, gv2DVorn, {cad::csOrthogonal, false, z, {{cad::rotX, 90}, {cad::rotZ, 90}}}},
        {giGebaeude, gv2DSeite, {cad::csOrthogonal, false, z, {{cad::rotX, 90}}}},
        {giSystem, gv3D, {cad::csPerspective, true, z, {{cad::rotX, 75}, {cad::rotZ, -35}}}},
        {giAbstaende, gv2DVorn, {cad::csOrthogonal, false, z, {{cad::rotX, 90}}}},
        {giSchrauben, gv2DSeite, {cad::csOrthogonal, false, z, {{cad::rotX, 90}, {cad::rotZ, -90}}}},
        {giSystem, gv3D, {cad::csPerspective, true, z, {{cad::rotX, 75}, {cad::rotZ, -35}}}},
    };
    EXPECT_EQ(graphic->GraphicInput(), giGebaeude);
    EXPECT_EQ(graphic->GraphicView(), gv3D);
    app::testing::ExpectViewSettings(*graphic, rows);
}

TEST_F(ADGraphicTest, TheCoordinateAxesAreBuiltInTheProductsColours)
{
    // x 92, y 172, z 12, not the axes' own defaults.
    EXPECT_EQ(app::testing::AxisArrowColours(*graphic), (std::vector<int>{92, 172, 12}));
}

TEST_F(ADNailGraphicTest, TheCoordinateAxesAreBuiltInTheProductsColours)
{
    EXPECT_EQ(app::testing::AxisArrowColours(*graphic), (std::vector<int>{92, 172, 12}));
}

TEST_F(ADGraphicTest, DetailFrontViewShowsZUpAndTheFrontEndTowardsTheViewer)
{
    show(giSystem, gv2DVorn);
    app::testing::SettleView(*graphic);
    cad::TCAD_View& view = *graphic->View();
    // The viewing direction points from the drawing to the viewer: the front end (-y) faces him.
    const TPoint3D towardsViewer = cad::MatrixExtrusionDirection(view.GetCurrentOCS()).Normalize();
    EXPECT_NEAR(towardsViewer.y, -1, 1e-9);
    const QPoint origin = app::testing::ViewPixel(view, {0, 0, 0});
    const QPoint above = app::testing::ViewPixel(view, {0, 0, 100});
    const QPoint right = app::testing::ViewPixel(view, {100, 0, 0});
    EXPECT_LT(above.y(), origin.y() - 10);
    EXPECT_EQ(above.x(), origin.x());
    EXPECT_GT(right.x(), origin.x() + 10);
    EXPECT_EQ(right.y(), origin.y());

    // The same reading of the view in the overview's 3D view: the viewer looks from above.
    show(giGebaeude, gv3D);
    EXPECT_GT(cad::MatrixExtrusionDirection(view.GetCurrentOCS()).z, 0.1);
}

TEST_F(ADGraphicTest, ScaleAndScaleDimFollowTheLargestExtentOfTheView)
{
    // Detail (rafters 650 mm apart, 200 mm high, no boarding, insulation 100, battens 40): l = 2750,
    // w = 3 x 650 = 1950, c = 200 + 100 + 40 = 340, ScaleDim = largest / 1250.
    // Overview 15 x 10 x 9 m: largest / 500.
    struct Row
    {
        TADGraphicInput input;
        TADGraphicView view;
        double scale, scaleDim, cameraDistance;
    };
    const Row rows[] = {
        {giSystem, gv3D, 0.5, 2750 / 1250.0, 1000},     // 2.2
        {giSystem, gv2DVorn, 0.5, 1950 / 1250.0, 1000}, // 1.56
        {giAbstaende, gv2DSeite, 0.5, 2750 / 1250.0, 1000},
        // Scaled like the fastener page, also on a first build.
        {giBelastung, gv3D, 0.5, 2750 / 1250.0, 1000},
        {giGebaeude, gv3D, 1, 15 / 500.0, 50},      // 0.03
        {giGebaeude, gv2DVorn, 1, 15 / 500.0, 50},  // 0.03
        {giGebaeude, gv2DSeite, 1, 10 / 500.0, 50}, // 0.02
    };
    for (const Row& row : rows) {
        graphic = std::make_unique<TTestADGraphic>(Panel());
        show(row.input, row.view);
        app::testing::ExpectScales(*graphic, row.scale, row.scaleDim, row.cameraDistance,
                                   std::to_string(row.input) + "/" + std::to_string(row.view));
    }
}

TEST_F(ADGraphicTest, WithoutAPositionOfTheModuleTheSceneIsEmpty)
{
    app::testing::ForEachProjectWithoutModulePosition([this](const char* aWhat) {
        for (const TADGraphicInput input : {giGebaeude, giSystem})
            for (const TADGraphicView view : {gv3D, gv2DVorn, gv2DSeite}) {
                show(input, view);
                EXPECT_TRUE(app::testing::GroupNames(*graphic->Document()).isEmpty()) << aWhat;
            }
    });
}

} // namespace
} // namespace modules::onrafter::testing
