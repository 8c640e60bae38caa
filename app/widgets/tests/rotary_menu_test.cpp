// The rotary menu pops up centred on its anchor, and inside the anchor's window at the window's edges.
#include "app/widgets/rotary_menu.h"

#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(RotaryMenu, PopsUpCentredOnItsAnchorAndInsideTheAnchorsWindowAtItsEdges)
{
    QWidget window;
    window.setGeometry(100, 100, 700, 500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* anchor = new QPushButton(&window);
    TRotaryMenu menu(&window, 250, 80, 280);
    QPixmap picture(32, 32);
    picture.fill(Qt::gray);
    for (int i = 0; i < 7; ++i)
        menu.AddItem(QStringLiteral("item %1").arg(i), picture);

    struct Case
    {
        const char* what;
        QRect anchor; // in the window
        bool centred;
    };
    const Case cases[] = {
        {"in the middle", {330, 230, 45, 75}, true},
        // The view menu's options button in the drawing's top right corner.
        {"in the top right corner", {655, 0, 45, 75}, false},
        {"at the left edge", {0, 230, 45, 75}, false},
        {"in the bottom right corner", {655, 425, 45, 75}, false},
    };
    for (const Case& c : cases) {
        anchor->setGeometry(c.anchor);
        menu.PopupAt(anchor);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu)) << c.what;
        // The part that shows: the items' side of the disc.
        const QRect shown = menu.mask().boundingRect().translated(menu.pos());
        EXPECT_TRUE(window.geometry().contains(shown)) << c.what;
        const QPoint anchorCentre = anchor->mapToGlobal(anchor->rect().center());
        const QPoint menuCentre = menu.pos() + QPoint(menu.width() / 2, menu.height() / 2);
        EXPECT_EQ(menuCentre == anchorCentre, c.centred) << c.what;
        // The pointer on the anchor's middle stays on the menu, which closes when the mouse leaves it.
        EXPECT_TRUE(menu.mask().contains(menu.mapFromGlobal(anchorCentre))) << c.what;
        // Every item stays where the mouse finds it.
        for (int i = 0; i < menu.Count(); ++i)
            EXPECT_EQ(menu.ItemAt(menu.ItemCenter(i)), i) << c.what;
        menu.hide();
    }
}

} // namespace
} // namespace app
