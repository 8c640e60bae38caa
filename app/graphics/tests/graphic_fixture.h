// What the graphic tests share: a graphic in an 800 x 600 panel on screen with an orthogonal top
// view, the conversion of drawing points to view pixels, and a drawing's picture against its golden.
#pragma once

#include "app/graphics/custom_graphic.h"
#include "cad/document/cad_document.h"
#include "cad/geometry/points.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/scene_viewer.h"
#include "cad/view/cad_view.h"
#include "testsupport/golden_image.h"
#include "testsupport/test_data.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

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

} // namespace app::testing
