// The site button of the loads pages: a place shown whole where the button is wide enough, else cut
// at the right with the whole place as tool tip.
#include "app/widgets/site_button.h"

#include <QHBoxLayout>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(SiteButton, ShowsThePlaceWholeOrCutWithItAsToolTip)
{
    // The longest place name of the German table.
    const QString place = QStringLiteral("Leutersdorf (Landkreis Schmalkalden-Meiningen)");
    QWidget page;
    auto* layout = new QHBoxLayout(&page);
    auto* button = new TSiteButton(&page);
    layout->addWidget(button);
    button->SetSite(place);
    // The layout offers the whole name.
    EXPECT_GE(button->sizeHint().width(), button->fontMetrics().horizontalAdvance(place));
    EXPECT_LT(button->minimumSizeHint().width(), button->fontMetrics().horizontalAdvance(place));

    const struct
    {
        int width;
        bool whole;
    } cases[] = {{button->sizeHint().width() + 40, true}, {120, false}};
    for (const auto& c : cases) {
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        page.resize(c.width, 60);
        layout->activate();
        ASSERT_LT(button->width(), c.width);
        EXPECT_EQ(button->Site(), place);
        if (c.whole) {
            EXPECT_EQ(button->text(), place);
            EXPECT_TRUE(button->toolTip().isEmpty());
        } else {
            EXPECT_TRUE(button->text().endsWith(QChar(0x2026))) << button->text().toStdString();
            EXPECT_TRUE(place.startsWith(button->text().chopped(1)));
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width());
            EXPECT_EQ(button->toolTip(), place);
        }
    }

    // A short site replaces it whole.
    button->SetSite(QStringLiteral("Fehmarn"));
    EXPECT_EQ(button->text(), "Fehmarn");
    EXPECT_TRUE(button->toolTip().isEmpty());
}

} // namespace
} // namespace app
