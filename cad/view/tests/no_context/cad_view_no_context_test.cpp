// A view whose OpenGL context cannot be made says so, stays uninitialised,
// and its operations do nothing.
#include "cad/view/cad_limits.h"
#include "cad/view/cad_view.h"
#include "testsupport/gui_test_application.h"

#include <gtest/gtest.h>

namespace cad {
namespace {

TEST(ViewWithoutContext, ReportsAndDoesNothing)
{
    // The minimal platform makes no OpenGL contexts.
    qputenv("QT_QPA_PLATFORM", "minimal");
    testsupport::guiTestApplication();
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("minimal"));

    TCAD_View view;
    EXPECT_FALSE(view.initialized());
    EXPECT_FALSE(view.InitializationError().isEmpty());
    EXPECT_EQ(view.ClientAreaGL(), nullptr);
    EXPECT_EQ(view.ClientAreaCamera(), nullptr);
    int asked = 0;
    view.UpdateLimit = [&](bool, TCAD_ViewDimensions&) { ++asked; };
    view.Zoom(2);
    view.Zoom_Alles(nullptr);
    view.Zoom_Vorher();
    view.RotateAxis(rotX, 30);
    view.Ansicht(vdFront);
    view.Pan(10, 10);
    view.Reset_Matrix();
    view.resize(300, 200);
    view.Resize();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(view.GetCurrentOCS(), Matrix());
    bool ok = true;
    EXPECT_EQ(view.CAD_to_Screen({1, 2, 3}, nullptr, ok), QPoint(0, 0));
    EXPECT_FALSE(ok);
    EXPECT_EQ(view.Screen_to_CAD3D(QPoint(5, 5), nullptr), (TPoint3D{0, 0, 0}));
}

} // namespace
} // namespace cad
