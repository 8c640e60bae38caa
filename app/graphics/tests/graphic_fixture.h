// What the graphic tests share: a graphic in an 800 x 600 panel on screen with an orthogonal top
// view, the conversion of drawing points to view pixels, a drawing's picture against its golden or
// its painted pixels, and the camera, mouse and rotations a view sets.
#pragma once

#include "app/graphics/custom_graphic.h"
#include "app/tests/text_legibility.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_zoom.h"
#include "cad/document/mouse_interaction.h"
#include "cad/geometry/points.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/scene_viewer.h"
#include "cad/view/cad_camera.h"
#include "cad/view/cad_view.h"
#include "testsupport/golden_image.h"
#include "testsupport/test_data.h"

#include <QColor>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace app::testing {

inline QPoint ViewPixel(cad::TCAD_View& aView, const cad::TPoint3D& aPoint)
{
    const cad::Matrix ocs = aView.GetCurrentOCS();
    return aView.CAD_to_Screen(aPoint, &ocs);
}

// Shows a panel of 800 x 600 pixels and waits until it is on screen.
inline std::unique_ptr<QWidget> ShownPanel()
{
    auto panel = std::make_unique<QWidget>();
    panel->resize(800, 600);
    panel->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    return panel;
}

// After a rebuild: the view at the panel's size, zoomed to the drawing, conversions ready.
inline void SettleView(TCustomGraphic& aGraphic)
{
    QTest::qWait(20);
    cad::TCAD_View& view = *aGraphic.View();
    view.Resize();
    view.ClientAreaGL()->Buffer().PrepareMatrices();
    aGraphic.ZoomAll();
    view.ClientAreaGL()->Buffer().PrepareMatrices();
}

// The graphic's picture, settled and drawn 480 x 360 at aZoom, against the golden PNG at aGolden
// (a path below the source tree); empty when it matches, else what differs.
inline std::string MismatchWithGolden(TCustomGraphic& aGraphic, const std::string& aGolden,
                                      double aZoom = 0.9)
{
    SettleView(aGraphic);
    QImage picture(480, 360, QImage::Format_ARGB32);
    if (!aGraphic.DrawToBitmap(picture, aZoom))
        return "no picture";
    return testsupport::compareWithGolden(picture, testsupport::TestDataPath(aGolden.c_str()));
}

// The graphic's picture against the golden <aFolder><aName>.png as MismatchWithGolden draws it, and
// every text of it readable in the picture, laid out for the picture's frame, and on the screen.
inline void ExpectMatchesGolden(TCustomGraphic& aGraphic, const std::string& aFolder, const char* aName)
{
    const TPictureTextsCheck pictureTexts(aGraphic);
    const std::string mismatch = MismatchWithGolden(aGraphic, aFolder + aName + ".png");
    EXPECT_TRUE(mismatch.empty()) << aName << ": " << mismatch;
    EXPECT_TRUE(pictureTexts.Readable()) << aName << " in the picture";
    EXPECT_TRUE(TextsReadable(aGraphic)) << aName;
}

// How many pixels of the graphic's aWidth x aHeight picture at zoom 0.9 are not white; 0 when it
// draws no picture.
inline int PaintedPixels(TCustomGraphic& aGraphic, int aWidth, int aHeight)
{
    QImage picture(aWidth, aHeight, QImage::Format_ARGB32);
    const bool drawn = aGraphic.DrawToBitmap(picture, 0.9);
    EXPECT_TRUE(drawn);
    if (!drawn)
        return 0;
    const QImage flat = picture.convertToFormat(QImage::Format_RGB32);
    int painted = 0;
    for (int y = 0; y < flat.height(); ++y)
        for (int x = 0; x < flat.width(); ++x)
            painted += flat.pixel(x, y) != qRgb(255, 255, 255);
    return painted;
}

inline ::testing::AssertionResult SameMatrix(const cad::Matrix& a, const cad::Matrix& b)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::abs(a.val[r][c] - b.val[r][c]) > 1e-9)
                return ::testing::AssertionFailure()
                       << "element " << r << "," << c << ": " << a.val[r][c] << " vs " << b.val[r][c];
    return ::testing::AssertionSuccess();
}

// What a view of a drawing sets: the camera; whether the right button rotates it, limited, about x
// and aSecondAxis; and the rotations that give its matrix on a reset view, in their order.
struct TViewSetting
{
    cad::TGLCameraStyle camera;
    bool rotates;
    cad::TPoint3D secondAxis;
    std::vector<std::pair<cad::TArtRotation, double>> rotations;
};

// The view the graphic shows against aSetting; the view's matrix is rebuilt from the rotations.
inline void ExpectViewSetting(TCustomGraphic& aGraphic, const TViewSetting& aSetting,
                              const std::string& aWhat)
{
    cad::TCAD_View& view = *aGraphic.View();
    const cad::TCAD_Zoom& zoom = *aGraphic.Document()->Zoom();
    const cad::TMouseInteraction& mouse = zoom.MouseInteraction();
    EXPECT_EQ(view.ClientAreaCamera()->CameraStyle(), aSetting.camera) << aWhat;
    // The left button pans in every view; the right one rotates, limited, only in 3D.
    EXPECT_TRUE(mouse.BindActions() & cad::TMouseInteraction::baPan) << aWhat;
    EXPECT_EQ(mouse.PanMouseButton(), Qt::LeftButton) << aWhat;
    EXPECT_EQ((mouse.BindActions() & cad::TMouseInteraction::baRotate) != 0, aSetting.rotates) << aWhat;
    if (aSetting.rotates) {
        EXPECT_EQ(mouse.RotationMode(), cad::rmLimited) << aWhat;
        EXPECT_EQ(mouse.RotationMouseButton(), Qt::RightButton) << aWhat;
        EXPECT_EQ(zoom.RotateNewAxis1, (cad::TPoint3D{1, 0, 0})) << aWhat;
        EXPECT_EQ(zoom.RotateNewAxis2, aSetting.secondAxis) << aWhat;
        EXPECT_EQ(std::pair(zoom.RotateNewMinAngle1, zoom.RotateNewMaxAngle1), std::pair(-180.0, 180.0));
        EXPECT_EQ(std::pair(zoom.RotateNewMinAngle2, zoom.RotateNewMaxAngle2), std::pair(-3600.0, 3600.0));
    }
    // The view matrix is that of the rotations, in this order, on a reset view.
    const cad::Matrix shown = view.GetCurrentOCS();
    view.Reset_Matrix();
    for (const auto& [axis, angle] : aSetting.rotations)
        view.RotateAxis(axis, angle);
    EXPECT_TRUE(SameMatrix(shown, view.GetCurrentOCS())) << aWhat;
}

// One input of a drawing in one of its views and what that view sets.
template <class TInput, class TView> struct TViewRow
{
    TInput input;
    TView view;
    TViewSetting setting;
};

// Each row's input shown in its view against its setting; the first row is the new graphic, rebuilt
// and reset without a view command.
template <class TGraphic, class TRows> void ExpectViewSettings(TGraphic& aGraphic, const TRows& aRows)
{
    bool first = true;
    for (const auto& row : aRows) {
        if (first) {
            aGraphic.Rebuild_ResetView();
        } else {
            aGraphic.SetGraphicInput(row.input);
            aGraphic.ChangeView(row.view);
        }
        first = false;
        ExpectViewSetting(aGraphic, row.setting, std::to_string(row.input) + "/" + std::to_string(row.view));
    }
}

// The graphic's scale, dimension scale and camera distance.
template <class TGraphic>
void ExpectScales(TGraphic& aGraphic, double aScale, double aScaleDim, double aCameraDistance,
                  const std::string& aWhat)
{
    EXPECT_DOUBLE_EQ(aGraphic.Scale(), aScale) << aWhat;
    EXPECT_DOUBLE_EQ(aGraphic.ScaleDim(), aScaleDim) << aWhat;
    EXPECT_FLOAT_EQ(aGraphic.View()->ClientAreaCamera()->CameraZDistance(), float(aCameraDistance)) << aWhat;
}

} // namespace app::testing
