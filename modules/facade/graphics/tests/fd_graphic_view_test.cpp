// The views and scale of the facade drawing: camera, mouse and rotations per input and view, the
// front view of the build-up seen from outside, Scale and ScaleDim by hand, the layer groups in
// the order of the steps, and an empty scene without a facade position.
#include "app/graphics/tests/graphic_fixture.h"
#include "cad/document/cad_zoom.h"
#include "cad/document/mouse_interaction.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/view/cad_camera.h"
#include "cad/view/cad_view.h"
#include "model/positions/connection/al_position.h"
#include "modules/facade/graphics/tests/fd_graphic_fixture.h"

#include <functional>
#include <utility>
#include <vector>

namespace modules::facade::testing {
namespace {

using app::testing::GroupNames;
using cad::TPoint3D;

::testing::AssertionResult SameMatrix(const cad::Matrix& a, const cad::Matrix& b)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::abs(a.val[r][c] - b.val[r][c]) > 1e-9)
                return ::testing::AssertionFailure()
                       << "element " << r << "," << c << ": " << a.val[r][c] << " vs " << b.val[r][c];
    return ::testing::AssertionSuccess();
}

TEST_F(FDGraphicTest, EachInputAndViewSetsItsCameraMouseAndRotations)
{
    using Rotations = std::vector<std::pair<cad::TArtRotation, double>>;
    struct Row
    {
        TFDGraphicInput input;
        TFDGraphicView view;
        cad::TGLCameraStyle camera;
        bool rotates;
        TPoint3D secondAxis;
        Rotations rotations;
    };
    const TPoint3D z{0, 0, 1};
    const TPoint3D y{0, 1, 0};
    const Row rows[] = {
        // The first row is the new graphic, rebuilt and reset without a view command.
        {giGebaeude, gv3D, cad::csPerspective, true, z, {{cad::rotX, 80}, {cad::rotZ, 45}}},
        {giGebaeude, gv2DVorn, cad::csOrthogonal, false, z, {{cad::rotX, 90}, {cad::rotZ, 90}}},
        {giGebaeude, gv2DSeite, cad::csOrthogonal, false, z, {{cad::rotX, 90}}},
        {giSystem, gv3D, cad::csPerspective, true, y, {{cad::rotX, -20}, {cad::rotY, -35}}},
        {giAbstaende, gv2DVorn, cad::csOrthogonal, false, y, {}},
        {giSchrauben, gv2DSeite, cad::csOrthogonal, false, y, {{cad::rotY, -90}}},
        {giBelastung, gv3D, cad::csPerspective, true, y, {{cad::rotX, -20}, {cad::rotY, -35}}},
    };
    EXPECT_EQ(graphic->GraphicInput(), giGebaeude);
    EXPECT_EQ(graphic->GraphicView(), gv3D);
    cad::TCAD_View& view = *graphic->View();
    const cad::TMouseInteraction& mouse = graphic->Document()->Zoom()->MouseInteraction();
    const cad::TCAD_Zoom& zoom = *graphic->Document()->Zoom();
    bool first = true;
    for (const Row& row : rows) {
        const std::string what = std::to_string(row.input) + "/" + std::to_string(row.view);
        if (first)
            graphic->Rebuild_ResetView();
        else
            show(row.input, row.view);
        first = false;
        EXPECT_EQ(view.ClientAreaCamera()->CameraStyle(), row.camera) << what;
        // The left button pans in every view; the right one rotates, limited, only in 3D.
        EXPECT_TRUE(mouse.BindActions() & cad::TMouseInteraction::baPan) << what;
        EXPECT_EQ(mouse.PanMouseButton(), Qt::LeftButton) << what;
        EXPECT_EQ((mouse.BindActions() & cad::TMouseInteraction::baRotate) != 0, row.rotates) << what;
        if (row.rotates) {
            EXPECT_EQ(mouse.RotationMode(), cad::rmLimited) << what;
            EXPECT_EQ(mouse.RotationMouseButton(), Qt::RightButton) << what;
            EXPECT_EQ(zoom.RotateNewAxis1, (TPoint3D{1, 0, 0})) << what;
            EXPECT_EQ(zoom.RotateNewAxis2, row.secondAxis) << what;
            EXPECT_EQ(std::pair(zoom.RotateNewMinAngle1, zoom.RotateNewMaxAngle1), std::pair(-180.0, 180.0));
            EXPECT_EQ(std::pair(zoom.RotateNewMinAngle2, zoom.RotateNewMaxAngle2),
                      std::pair(-3600.0, 3600.0));
        }
        // The view matrix is that of the rotations, in this order, on a reset view.
        const cad::Matrix shown = view.GetCurrentOCS();
        view.Reset_Matrix();
        for (const auto& [axis, angle] : row.rotations)
            view.RotateAxis(axis, angle);
        EXPECT_TRUE(SameMatrix(shown, view.GetCurrentOCS())) << what;
    }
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
        const std::string what = std::to_string(row.input) + "/" + std::to_string(row.view);
        EXPECT_DOUBLE_EQ(graphic->Scale(), row.scale) << what;
        EXPECT_DOUBLE_EQ(graphic->ScaleDim(), row.scaleDim) << what;
        EXPECT_FLOAT_EQ(graphic->View()->ClientAreaCamera()->CameraZDistance(), float(row.cameraDistance))
            << what;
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
    struct Case
    {
        const char* what;
        std::function<void()> current;
    };
    const Case cases[] = {
        {"no current position", [] { model::dmSkarvel->Project()->SetCurrentPosition(nullptr); }},
        {"a position of another module",
         [] {
             model::TSkarvelProject& project = *model::dmSkarvel->Project();
             project.SetCurrentPosition(project.Positions().NewALPosition());
         }},
        {"no data module", [] { model::dmSkarvel.reset(); }},
    };
    for (const Case& c : cases) {
        c.current();
        for (const TFDGraphicInput input : {giGebaeude, giSystem})
            for (const TFDGraphicView view : {gv3D, gv2DVorn, gv2DSeite}) {
                show(input, view);
                EXPECT_TRUE(GroupNames(*graphic->Document()).isEmpty()) << c.what;
            }
    }
}

} // namespace
} // namespace modules::facade::testing
