// The views and scale of the build-up drawing: camera, mouse and rotations per input and view, the
// orientation of the detail's front view, ScaleDim by hand, and an empty scene without a position of
// the module.
#include "app/graphics/tests/graphic_fixture.h"
#include "cad/document/cad_zoom.h"
#include "cad/document/mouse_interaction.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/view/cad_camera.h"
#include "cad/view/cad_view.h"
#include "model/positions/connection/al_position.h"
#include "modules/onrafter/graphics/tests/ad_graphic_fixture.h"

#include <utility>
#include <vector>

namespace modules::onrafter::testing {
namespace {

using cad::TPoint3D;
using engineering::gdSattel;

::testing::AssertionResult SameMatrix(const cad::Matrix& a, const cad::Matrix& b)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::abs(a.val[r][c] - b.val[r][c]) > 1e-9)
                return ::testing::AssertionFailure()
                       << "element " << r << "," << c << ": " << a.val[r][c] << " vs " << b.val[r][c];
    return ::testing::AssertionSuccess();
}

TEST_F(ADGraphicTest, EachInputAndViewSetsItsCameraMouseAndRotations)
{
    using Rotations = std::vector<std::pair<cad::TArtRotation, double>>;
    struct Row
    {
        TADGraphicInput input;
        TADGraphicView view;
        cad::TGLCameraStyle camera;
        bool rotates;
        Rotations rotations;
    };
    const Row rows[] = {
        // The first row is the new graphic, rebuilt and reset without a view command.
        {giGebaeude, gv3D, cad::csPerspective, true, {{cad::rotX, 80}, {cad::rotZ, 45}}},
        {giGebaeude, gv2DVorn, cad::csOrthogonal, false, {{cad::rotX, 90}, {cad::rotZ, 90}}},
        {giGebaeude, gv2DSeite, cad::csOrthogonal, false, {{cad::rotX, 90}}},
        {giSystem, gv3D, cad::csPerspective, true, {{cad::rotX, 75}, {cad::rotZ, -35}}},
        {giAbstaende, gv2DVorn, cad::csOrthogonal, false, {{cad::rotX, 90}}},
        {giSchrauben, gv2DSeite, cad::csOrthogonal, false, {{cad::rotX, 90}, {cad::rotZ, -90}}},
        {giSystem, gv3D, cad::csPerspective, true, {{cad::rotX, 75}, {cad::rotZ, -35}}},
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
            EXPECT_EQ(zoom.RotateNewAxis2, (TPoint3D{0, 0, 1})) << what;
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
        const std::string what = std::to_string(row.input) + "/" + std::to_string(row.view);
        EXPECT_DOUBLE_EQ(graphic->Scale(), row.scale) << what;
        EXPECT_DOUBLE_EQ(graphic->ScaleDim(), row.scaleDim) << what;
        EXPECT_FLOAT_EQ(graphic->View()->ClientAreaCamera()->CameraZDistance(), float(row.cameraDistance))
            << what;
    }
}

TEST_F(ADGraphicTest, WithoutAPositionOfTheModuleTheSceneIsEmpty)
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
        for (const TADGraphicInput input : {giGebaeude, giSystem})
            for (const TADGraphicView view : {gv3D, gv2DVorn, gv2DSeite}) {
                show(input, view);
                EXPECT_TRUE(app::testing::GroupNames(*graphic->Document()).isEmpty()) << c.what;
            }
    }
}

} // namespace
} // namespace modules::onrafter::testing
