// The application menu's recent list against long paths and narrow windows: shortened in the middle,
// the full path as tool tip, the numbers in one column, the pop-up within its window.
#include "app/widgets/ribbon_application_menu.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace app {
namespace {

// "name (folder/)" as the recent-file list shows a path.
TRecentEntry Entry(const QString& aFolder, const QString& aName)
{
    return {aFolder + aName, QStringLiteral("%1 (%2)").arg(aName, aFolder), false};
}

TEST(RibbonApplicationMenu, RecentPathsFitTheWindowShortenedInTheMiddle)
{
    QString deep = QStringLiteral("/home/anna/");
    for (int i = 0; i < 30; ++i)
        deep += QStringLiteral("Unterordner %1/").arg(i);
    QList<TRecentEntry> entries;
    entries << Entry(deep, QStringLiteral("Dach Süd & Nord.vyx"));
    for (int i = 2; i <= 15; ++i)
        entries << Entry(QStringLiteral("/p/"), QStringLiteral("p%1.vyx").arg(i));

    struct Case
    {
        const char* what;
        int windowWidth;
        int anchorLeft; // the application button's place in the window
    } const cases[] = {
        {"wide window", 1200, 10},
        {"narrower than the menu's usual width", 420, 10},
        {"button near the right edge", 900, 800},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.setGeometry(40, 40, c.windowWidth, 600);
        auto* anchor = new QPushButton(QStringLiteral("File"), &window);
        anchor->setGeometry(c.anchorLeft, 0, 60, 24);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        TRibbonApplicationMenu menu(&window);
        menu.SetRecentEntries(entries);
        menu.PopupBelow(anchor);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));

        const QRect room(window.mapToGlobal(QPoint(0, 0)), window.size());
        EXPECT_LE(menu.width(), c.windowWidth) << c.what;
        EXPECT_GE(menu.geometry().left(), room.left()) << c.what;
        EXPECT_LE(menu.geometry().right(), room.right()) << c.what;

        // The long entry keeps the start of its name and the end of its folder.
        const QString shown = menu.RecentShownText(0);
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << c.what << ": " << shown.toStdString();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Dach"))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QStringLiteral("29/)"))) << shown.toStdString();
        const QWidget* button = menu.RecentButton(0);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(shown), menu.RecentTextRect(0).width()) << c.what;
        EXPECT_LE(button->mapTo(&menu, menu.RecentTextRect(0).topRight()).x(), menu.width()) << c.what;
        EXPECT_EQ(button->toolTip(), entries[0].Text);
        // A short entry is shown whole.
        EXPECT_EQ(menu.RecentShownText(14), entries[14].DisplayText) << c.what;

        // 1 to 15 right-aligned in one column; every text starts at the same place.
        for (int i = 1; i < entries.size(); ++i) {
            EXPECT_EQ(menu.RecentNumberRect(i).right(), menu.RecentNumberRect(0).right()) << i;
            EXPECT_EQ(menu.RecentButton(i)->mapTo(&menu, menu.RecentTextRect(i).topLeft()).x(),
                      button->mapTo(&menu, menu.RecentTextRect(0).topLeft()).x())
                << i;
        }
        EXPECT_GE(menu.RecentNumberRect(0).width(),
                  button->fontMetrics().horizontalAdvance(QStringLiteral("15")));
        menu.close();
    }
}

} // namespace
} // namespace app
