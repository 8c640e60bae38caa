// The ribbon logo's place in the tab area at two resolutions, and its picture.
#include "app/frame/ribbon_logo.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(RibbonLogo, SitsAtTheRightOfTheTabAreaScaledWithTheResolution)
{
    const QRect tabArea(40, 24, 1000, 92);
    struct Case
    {
        int ppi, width, height, fromRight, fromTop;
    } const cases[] = {
        // Ceil(ppi x 129 / 96), Ceil(ppi x 55 / 96), Ceil(ppi x 10 / 96), Ceil(ppi x 11 / 96).
        {96, 129, 55, 10, 11},
        {144, 194, 83, 15, 17},
    };
    for (const Case& c : cases) {
        const QRect logo = RibbonLogoRect(tabArea, c.ppi);
        EXPECT_EQ(logo.width(), c.width) << c.ppi;
        EXPECT_EQ(logo.height(), c.height) << c.ppi;
        EXPECT_EQ((tabArea.x() + tabArea.width()) - (logo.x() + logo.width()), c.fromRight) << c.ppi;
        EXPECT_EQ(logo.y() - tabArea.y(), c.fromTop) << c.ppi;
    }
}

TEST(RibbonLogo, IsDrawnInsideItsRectangleOnly)
{
    QImage canvas(600, 100, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        DrawRibbonLogo(painter, canvas.rect(), 96);
    }
    const QRect logo = RibbonLogoRect(canvas.rect(), 96);
    int inked = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixel(x, y) == qRgb(255, 255, 255))
                continue;
            ASSERT_TRUE(logo.contains(x, y)) << x << "," << y;
            ++inked;
        }
    }
    EXPECT_GT(inked, logo.width() * logo.height() / 20);

    // An area narrower than the logo and its margin (the groups of the tab fill the rest): nothing.
    QImage narrow(600, 100, QImage::Format_ARGB32_Premultiplied);
    narrow.fill(Qt::white);
    {
        QPainter painter(&narrow);
        DrawRibbonLogo(painter, QRect(470, 0, 130, 100), 96);
    }
    for (int y = 0; y < narrow.height(); ++y)
        for (int x = 0; x < narrow.width(); ++x)
            ASSERT_EQ(narrow.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

} // namespace
} // namespace app
