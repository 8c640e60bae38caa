// The views and scale of the facade drawing: camera, mouse and rotations per input and view, the
// front view of the build-up seen from outside, Scale and ScaleDim by hand, the layer groups in
// the order of the steps, and an empty scene without a facade position.
#include "app/graphics/tests/graphic_fixture.h"
#include "app/tests/module_graphic_fixture.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/view/cad_view.h"
#include "modules/facade/graphics/tests/fd_graphic_fixture.h"

#include <utility>
#include <vector>

namespace modules::facade::testing {
namespace {

using app::testing::GroupNames;
using cad::TPoint3D;

TEST_F(FDGraphicTest, EachInputAndViewSetsItsCameraMouseAndRotations)
{
    using Row = app::testing::TViewRow<TFDGraphicInput, TFDGraphicView>;
    const TPoint3D z{0, 0, 1};
    const TPoint3D y{0, 1, 0};
    const Row rows[] = {
        // The first row is the new graphic, rebuilt and reset without a view command.
        {giGebaeude, gv3D, {cad::csPerspective, true, z, {{cad::rotX, 80}, {cad::rotZ, 45}}}},
        {giGebaeude, gv2DVorn, {cad::csOrthogonal, false, z, {{cad::rotX, 90}, {cad::rotZ, 90}}}},
        {giGebaeude, gv2DSeite, {cad::csOrthogonal, false, z, {{cad::rotX, 90}}}},
        {giSystem, gv3D, {cad::csPerspective, true, y, {{cad::rotX, -20}, {cad::rotY, -35}}}},
        {giAbstaende, gv2DVorn, {cad::csOrthogonal, false, y, {}}},
        {giSchrauben, gv2DSeite, {cad::csOrthogonal, false, y, {{cad::rotY, -90}}}},
        {giBelastung, gv3D, {cad::csPerspective, true, y, {{cad::rotX, -20}, {cad::rotY, -35}}}},
    };
    EXPECT_EQ(graphic->GraphicInput(), giGebaeude);
    EXPECT_EQ(graphic->GraphicView(), gv3D);
    app::testing::ExpectViewSettings(*graphic, rows);
}

TEST_F(FDGraphicTest, TheCoordinateAxesAreBuiltInTheProductsColours)
{
    // x 92, y 172, z 12, not the axes' own defaults.
    EXPECT_EQ(app::testing::AxisArrowColours(*graphic), (std::vector<int>{92, 172, 12}));
}

TEST_F(FDGraphicTest, BuildUpFrontViewLooksAtTheWallFromOutside)
{
    show(giSystem, gv2DVorn);
    app::testing::SettleView(*graphic);
    cad::TCAD_View& view = *graphic->View();
    // The viewer stands in front of the wall (+z), x to the right and the posts upright.
    const TPoint3D towardsViewer = cad::MatrixExtrusionDirection(view.GetCurrentOCS()).Normalize();
    EXPECT_NEAR(towardsViewer.z, 1, 1e-9);
    const QPoint origin = app::testing::ViewPixel(view, {0, 0, 0});
    const QPoint above = app::testing::ViewPixel(view, {0, 100, 0});
    const QPoint right = app::testing::ViewPixel(view, {100, 0, 0});
    EXPECT_LT(above.y(), origin.y() - 10);
    EXPECT_EQ(above.x(), origin.x());
    EXPECT_GT(right.x(), origin.x() + 10);
    EXPECT_EQ(right.y(), origin.y());
}

TEST_F(FDGraphicTest, ScaleAndScaleDimFollowTheReferenceLengthOfTheView)
{
    // Build-up: posts 1000 mm apart, depth D = 200 + 24 + 136 + 40 = 400 mm; R is the largest of
    // the post length 2900, 3 x 1000 and D seen in the view, ScaleDim = R / 1250.
    // Building 30 x 12 m, 9 m high: R is the largest of its extents in the view, ScaleDim = R / 500.
    position->Pfosten().FAbstand = 1000;
    position->Pfosten().FHoehe = 200;
    position->Schalung().FDicke = 24;
    position->Daemmstoff().FDicke = 136;
    position->Konterlattung().FHoehe = 40;
    setBuilding(engineering::gdSattel, 30, 12, 9, 40);
    struct Row
    {
        TFDGraphicInput input;
        TFDGraphicView view;
        double scale, scaleDim, cameraDistance;
    };
    const Row rows[] = {
        {giSystem, gv3D, 0.4, 2.4, 1000},          // R 3000
        {giAbstaende, gv2DVorn, 0.4, 2.4, 1000},   // R 3000
        {giSchrauben, gv2DSeite, 0.4, 2.32, 1000}, // R 2900
        // Never set by a page; scaled like the members page, also on a first build.
        {giBelastung, gv3D, 0.4, 2.4, 1000},
        {giGebaeude, gv3D, 1, 0.06, 50},       // R 30
        {giGebaeude, gv2DVorn, 1, 0.06, 50},   // R 30
        {giGebaeude, gv2DSeite, 1, 0.024, 50}, // R 12
    };
    for (const Row& row : rows) {
        graphic = std::make_unique<TTestFDGraphic>(Panel());
        show(row.input, row.view);
        app::testing::ExpectScales(*graphic, row.scale, row.scaleDim, row.cameraDistance,
                                   std::to_string(row.input) + "/" + std::to_string(row.view));
    }
    // Depth beats the others when it is the largest: D = 3100 in 3D and the side view.
    position->Daemmstoff().FDicke = 2836;
    show(giSystem, gv2DSeite);
    EXPECT_DOUBLE_EQ(graphic->ScaleDim(), 3100 / 1250.0);
}

TEST_F(FDGraphicTest, LayerGroupsComeInTheOrderOfTheSteps)
{
    const QStringList overview = {"Lights", "Raender", "Dimensions", "Gebaeude"};
    const QStringList buildUp = {"Lights",  "Raender",  "Schrauben",  "Dimensions",
                                 "Pfosten", "Schalung", "Daemmstoff", "Konterlattung"};
    const QStringList withoutDimensions = {"Lights",   "Raender",    "Schrauben",    "Pfosten",
                                           "Schalung", "Daemmstoff", "Konterlattung"};
    const std::pair<TFDGraphicInput, QStringList> rows[] = {{giGebaeude, overview},
                                                            {giSystem, buildUp},
                                                            {giAbstaende, buildUp},
                                                            {giSchrauben, withoutDimensions},
                                                            {giBelastung, withoutDimensions}};
    for (const auto& [input, groups] : rows)
        for (const TFDGraphicView view : {gv3D, gv2DVorn, gv2DSeite}) {
            show(input, view);
            EXPECT_EQ(GroupNames(*graphic->Document()), groups) << int(input) << "/" << int(view);
        }
    // Writing the input alone leaves the scene as it was until the next rebuild.
    show(giSystem, gv3D);
    graphic->SetGraphicInput(giGebaeude);
    EXPECT_EQ(GroupNames(*graphic->Document()), buildUp);
    graphic->Rebuild();
    EXPECT_EQ(GroupNames(*graphic->Document()), overview);
}

TEST_F(FDGraphicTest, WithoutAFacadePositionTheSceneIsEmpty)
{
    app::testing::ForEachProjectWithoutModulePosition([this](const char* aWhat) {
        for (const TFDGraphicInput input : {giGebaeude, giSystem})
            for (const TFDGraphicView view : {gv3D, gv2DVorn, gv2DSeite}) {
                show(input, view);
                EXPECT_TRUE(app::testing::GroupNames(*graphic->Document()).isEmpty()) << aWhat;
            }
    });
}

} // namespace
} // namespace modules::facade::testing
