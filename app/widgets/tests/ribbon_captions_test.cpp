// The ribbon's large buttons in a narrow window: their captions take a second line, the widest
// saving first, until the groups fit; in a wide window they stand on one line.
#include "app/widgets/ribbon_bar.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(RibbonCaptions, LongCaptionsTakeTwoLinesOnlyWhereTheGroupsDoNotFit)
{
    TRibbonBar ribbon;
    const int tab = ribbon.AddTab(QStringLiteral("rtBemessung"), QStringLiteral("Dimensionado"));
    QList<QPointer<QAction>> actions;
    for (const char* caption : {"Dimensionar todos los productos", "Vista previa de impresión",
                                "Solicitud de presupuesto", "Documentos"}) {
        auto* action = new QAction(QString::fromUtf8(caption), &ribbon);
        action->setObjectName(QString::fromUtf8(caption));
        actions << action;
    }
    ribbon.Tab(tab).Groups.push_back({QStringLiteral("mbErgebnis"), QStringLiteral("Resultado"), 0, actions});
    ribbon.RebuildTab(tab);
    ribbon.SetCurrentTab(tab);
    const auto lines = [&](int aAction) {
        return int(ribbon.Button(tab, actions[aAction])->text().count(QLatin1Char('\n'))) + 1;
    };

    ribbon.resize(1200, 130);
    ribbon.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ribbon));
    QApplication::processEvents();
    for (int i = 0; i < actions.size(); ++i)
        EXPECT_EQ(lines(i), 1) << i;

    ribbon.resize(420, 130);
    QApplication::processEvents();
    // The longest caption first; a single word stays on one line.
    EXPECT_EQ(lines(0), 2);
    EXPECT_EQ(ribbon.Button(tab, actions[0])->text().remove(QLatin1Char('&')),
              QStringLiteral("Dimensionar todos\nlos productos"));
    EXPECT_EQ(lines(3), 1);
    QWidget* group = ribbon.GroupWidgets(tab).front();
    EXPECT_LE(group->geometry().right(), ribbon.Page(tab)->width());

    ribbon.resize(1200, 130);
    QApplication::processEvents();
    EXPECT_EQ(lines(0), 1);
}

} // namespace
} // namespace app
