// The module main form's base: the view menu's codes, the held zoom and the message font.
#include "app/frame/app_form.h"

#include "app/platform/screen.h"
#include "app/tests/fake_module.h"
#include "app/tests/gui_fixture.h"
#include "app/widgets/rotary_menu.h"
#include "model/dm_skarvel.h"
#include "model/project/skarvel_project.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace app {
namespace {

class AppForm : public testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        project()->SetOnChange([this](std::int32_t aCode, bool aUser) {
            codes << aCode;
            EXPECT_TRUE(aUser);
        });
        form = TfrmCustom::Create<testing::FakeAppForm>();
        form->Init();
        form->resize(1024, 707);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override
    {
        form.reset();
        FrameTest::TearDown();
    }

    static model::TSkarvelProject* project() { return model::dmSkarvel->Project(); }

    // Hovers the options button, which pops the menu up.
    TRotaryMenu* openMenu()
    {
        QTest::mouseMove(form->imgGraphicOptions(), QPoint(20, 30));
        EXPECT_TRUE(testing::WaitFor([this] { return form->mdGraphic()->isVisible(); }));
        return form->mdGraphic();
    }

    int count(int aCode) const { return int(codes.count(aCode)); }

    std::unique_ptr<testing::FakeAppForm> form;
    QList<int> codes;
};

TEST_F(AppForm, PanelsAreSizedAndColoured)
{
    EXPECT_EQ(form->pnlInput()->width(), 325);
    EXPECT_EQ(form->pnlResult()->size(), QSize(325, 70));
    EXPECT_EQ(form->pnlMessages()->height(), 70);
    EXPECT_EQ(form->pnlBottomLine()->height(), 3);
    EXPECT_EQ(form->pnlBottomLine()->palette().color(QPalette::Window), QColor(38, 125, 212));
    EXPECT_EQ(form->pnlResult()->palette().color(QPalette::Window), QColor(129, 178, 234));
    EXPECT_EQ(form->pnlMessages()->palette().color(QPalette::Window), QColor(129, 178, 234));
    EXPECT_EQ(form->pnlInput()->palette().color(QPalette::Window), QColor(255, 255, 255));
    // The options button sits in the graphic's top right corner.
    const QRect button = form->imgGraphicOptions()->geometry();
    EXPECT_EQ(button.size(), QSize(45, 75));
    EXPECT_EQ(button.x() + button.width(), form->pnlGraphic()->width());
    EXPECT_EQ(button.y(), 0);
    // The message list grows its rows with their text.
    form->ShowMessages(
        {QStringLiteral("Short"), QString(QStringLiteral("A long message text. ")).repeated(12)});
    QListWidget* list = form->grdMessages();
    EXPECT_GT(list->visualItemRect(list->item(1)).height(), list->visualItemRect(list->item(0)).height());
}

TEST_F(AppForm, EachViewMenuItemQueuesItsCode)
{
    TRotaryMenu* menu = openMenu();
    ASSERT_EQ(menu->Count(), 7);
    EXPECT_EQ(menu->ItemName(0), "2DVorn.png");
    EXPECT_EQ(menu->ItemName(6), "ZoomIn.png");
    for (int item = 0; item < 5; ++item)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->ItemCenter(item));
    EXPECT_EQ(codes, (QList<int>{20, 19, 18, 17, 16}));
    // A click between the items queues nothing.
    QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(menu->width() / 2, menu->height() / 2));
    EXPECT_EQ(codes.size(), 5);
}

TEST_F(AppForm, ItemsLieOnTheLeftArcFromTopToBottom)
{
    TRotaryMenu* menu = openMenu();
    const QPoint centre(menu->width() / 2, menu->height() / 2);
    // 80 degrees is just right of straight up, 180 straight left, 280 just right of straight down.
    EXPECT_LT(menu->ItemCenter(0).y(), centre.y() - 80);
    EXPECT_GT(menu->ItemCenter(0).x(), centre.x());
    EXPECT_EQ(menu->ItemCenter(3).y(), centre.y());
    EXPECT_LT(menu->ItemCenter(3).x(), centre.x() - 80);
    EXPECT_GT(menu->ItemCenter(6).y(), centre.y() + 80);
    EXPECT_GT(menu->ItemCenter(6).x(), centre.x());
    for (int item = 0; item < 7; ++item)
        EXPECT_EQ(menu->ItemAt(menu->ItemCenter(item)), item);
    // The options button sits in the drawing's top right corner: the menu, centred on it where it
    // fits, moves in until the part that shows lies inside the window, and stays under the pointer.
    const QRect shown = menu->mask().boundingRect().translated(menu->pos());
    EXPECT_TRUE(form->window()->geometry().contains(shown));
    const QPoint button = form->imgGraphicOptions()->mapToGlobal(form->imgGraphicOptions()->rect().center());
    EXPECT_TRUE(menu->mask().contains(menu->mapFromGlobal(button)));
}

TEST_F(AppForm, HoldingZoomInRepeatsUntilReleased)
{
    TRotaryMenu* menu = openMenu();
    QElapsedTimer held;
    QTest::mousePress(menu, Qt::LeftButton, {}, menu->ItemCenter(6));
    held.start();
    QTest::qWait(1000);
    QTest::mouseRelease(menu, Qt::LeftButton, {}, menu->ItemCenter(6));
    const qint64 elapsed = held.elapsed();
    const int repeats = count(14);
    // One code for every 20 ms held: about 50 in the second, the last period not yet complete. Ticks
    // due after the last timer event before the release are lost, so a loaded machine gives a few less.
    EXPECT_LE(repeats, elapsed / 20);
    EXPECT_GE(repeats, 40);
    EXPECT_EQ(count(14), codes.size());
    EXPECT_FALSE(form->ZoomRepeating());
    QTest::qWait(100);
    EXPECT_EQ(count(14), repeats);
}

TEST_F(AppForm, ZoomStopsWhenTheMenuClosesOrTheMouseLeavesIt)
{
    TRotaryMenu* menu = openMenu();
    QTest::mousePress(menu, Qt::LeftButton, {}, menu->ItemCenter(5));
    ASSERT_TRUE(testing::WaitFor([this] { return count(15) >= 3; }));
    menu->close();
    EXPECT_FALSE(form->ZoomRepeating());
    const int afterClose = count(15);
    QTest::qWait(100);
    EXPECT_EQ(count(15), afterClose);

    menu = openMenu();
    QTest::mousePress(menu, Qt::LeftButton, {}, menu->ItemCenter(6));
    ASSERT_TRUE(testing::WaitFor([this] { return count(14) >= 3; }));
    // Dragging out of the round menu closes it.
    QTest::mouseMove(menu, QPoint(3, 3));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(form->ZoomRepeating());
    const int afterLeave = count(14);
    QTest::qWait(100);
    EXPECT_EQ(count(14), afterLeave);
}

TEST_F(AppForm, TheMessageFontScalesWithTheResolution)
{
    EXPECT_EQ(form->grdMessages()->font().pointSize(), 8);
    SetPixelsPerInch(120);
    auto scaled = TfrmCustom::Create<testing::FakeAppForm>();
    SetPixelsPerInch(0);
    EXPECT_EQ(scaled->grdMessages()->font().pointSize(), 10);
}

} // namespace
} // namespace app
