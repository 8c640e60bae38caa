// The multiple design's grid shows its headers and numbers whole: columns as wide as their texts,
// a message cut only at its end with the whole message as tool tip, columns the user widens keep
// their width, and the fastener and diameter of the rows at the top stay in view when scrolled, with
// the grid on the screen after every scroll as a full repaint draws it.
#include "app/frame/multiple_result_grid.h"
#include "app/frame/multiple_result_grid_view.h"
#include "app/tests/gui_fixture.h"
#include "app/tests/text_walk.h"

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace app {
namespace {

class MultipleResultGrid : public testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        grid = std::make_unique<TMultipleResultGrid>();
        grid->setObjectName(QStringLiteral("grdResults"));
        const char* captions[] = {"",
                                  "",
                                  "Longueur",
                                  "Remarques",
                                  "Justificatifs bois",
                                  "Justificatifs organes d'assemblage",
                                  "Nombre d'organes d'assemblage"};
        for (int column = 0; column < gcResult; ++column)
            grid->SetCaption(column, QString::fromUtf8(captions[column]));
        grid->InitView();
    }
    void TearDown() override
    {
        grid.reset();
        FrameTest::TearDown();
    }

    // aCount results of one fastener and diameter, the first with a long message.
    void Fill(int aCount)
    {
        for (int i = 0; i < aCount; ++i)
            grid->AddResult(
                {QStringLiteral("VYX DT"), QStringLiteral("Ø 8.0 mm"),
                 QStringLiteral("%1 mm ").arg(100 + 20 * i),
                 i == 0 ? QStringLiteral("La longueur de pénétration minimale des vis de cisaillement dans "
                                         "le chevron est insuffisante !")
                        : QString(),
                 QVariant(42.5), QVariant(1234.5), QVariant(1966 + i), QVariant(i)});
        grid->expandAll();
    }

    void Show(int aWidth, int aHeight)
    {
        grid->resize(aWidth, aHeight);
        grid->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
        QApplication::processEvents();
    }

    std::unique_ptr<TMultipleResultGrid> grid;
};

TEST_F(MultipleResultGrid, HeadersAndNumbersShowWholeTheMessageEndsWithItsWholeTextAsToolTip)
{
    Fill(3);
    Show(640, 300);
    const QStringList faults = testing::TextFitFaults(grid.get(), testing::FrameTextFitRules());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    // The message is cut (the grid is narrower than it) and carries its whole text.
    const QModelIndex message =
        grid->model()->index(0, gcMessages, grid->model()->index(0, 0, grid->model()->index(0, 0)));
    EXPECT_GT(grid->sizeHintForIndex(message).width(), grid->columnWidth(gcMessages));
    EXPECT_EQ(message.data(Qt::ToolTipRole).toString(), message.data().toString());
    // Without the tool tip the walk would name it.
    grid->model()->setData(message, QString(), Qt::ToolTipRole);
    EXPECT_FALSE(testing::TextFitFaults(grid.get(), testing::FrameTextFitRules()).isEmpty());
}

TEST_F(MultipleResultGrid, InANarrowGridTheLongCaptionsTakeTwoLinesAndTheNumbersStayInView)
{
    Fill(3);
    Show(700, 300);
    EXPECT_EQ(grid->model()->headerData(gcProofScrews, Qt::Horizontal).toString(),
              QStringLiteral("Justificatifs organes\nd'assemblage"));
    EXPECT_EQ(grid->Caption(gcProofScrews), QStringLiteral("Justificatifs organes d'assemblage"));
    // Every column within the grid: the count needs no scrolling.
    EXPECT_LE(grid->header()->sectionViewportPosition(gcCount) + grid->columnWidth(gcCount),
              grid->viewport()->width());
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    const QStringList faults = testing::TextFitFaults(grid.get(), testing::FrameTextFitRules());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    // Wide, on one line again.
    grid->resize(1400, 300);
    QApplication::processEvents();
    EXPECT_EQ(grid->model()->headerData(gcProofScrews, Qt::Horizontal).toString(),
              grid->Caption(gcProofScrews));
}

TEST_F(MultipleResultGrid, AColumnTheUserWidensKeepsItsWidthAndTheGridScrollsSideways)
{
    Fill(3);
    Show(640, 300);
    QWidget* header = grid->header()->viewport();
    QTest::mousePress(header, Qt::LeftButton, {}, QPoint(5, 5));
    grid->header()->resizeSection(gcMessages, 900);
    QTest::mouseRelease(header, Qt::LeftButton, {}, QPoint(5, 5));
    grid->resize(600, 300);
    QApplication::processEvents();
    EXPECT_EQ(grid->columnWidth(gcMessages), 900);
    EXPECT_TRUE(grid->horizontalScrollBar()->isVisible());
    EXPECT_EQ(grid->header()->sectionResizeMode(gcLength), QHeaderView::Interactive);
}

TEST_F(MultipleResultGrid, TheGroupsOfTheTopRowsStayInViewAndAFocusedRowStaysBelowThem)
{
    Fill(30);
    Show(640, 200);
    EXPECT_TRUE(grid->KeptGroups().isEmpty());
    grid->verticalScrollBar()->setValue(10);
    QApplication::processEvents();
    const QList<QModelIndex> kept = grid->KeptGroups();
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].data().toString(), QStringLiteral("VYX DT"));
    EXPECT_EQ(kept[1].data().toString(), QStringLiteral("Ø 8.0 mm"));
    // A row scrolled to from below comes out from under them.
    ASSERT_TRUE(grid->FocusResult(QVariant(20)));
    grid->scrollTo(grid->currentIndex(), QAbstractItemView::PositionAtTop);
    const int below = int(grid->KeptGroups().size()) * grid->sizeHintForRow(0);
    EXPECT_GE(grid->visualRect(grid->currentIndex()).top(), below);
}

TEST_F(MultipleResultGrid, TheFocusedRowStaysInViewWhenRowsAboveItAreHiddenShownOrSorted)
{
    // Ten lengths without a design (no count) above twenty that design; the grid shows about eight
    // rows, so the focused fifth design row stands below the first screen.
    for (int i = 0; i < 30; ++i)
        grid->AddResult({QStringLiteral("VYX DT"), QStringLiteral("Ø 8.0 mm"),
                         QStringLiteral("%1 mm").arg(100 + 20 * i),
                         i < 10 ? QStringLiteral("Die Schubschrauben sind zu kurz!") : QString(),
                         i < 10 ? QVariant() : QVariant(42.5), i < 10 ? QVariant() : QVariant(58.2),
                         i < 10 ? QVariant() : QVariant(138), QVariant(i)});
    grid->expandAll();
    Show(640, 200);
    ASSERT_TRUE(grid->FocusResult(QVariant(14)));
    QApplication::processEvents();
    const auto inView = [this] {
        const QRect row = grid->visualRect(grid->currentIndex());
        const int kept = int(grid->KeptGroups().size()) * grid->sizeHintForRow(0);
        return row.isValid() && row.top() >= kept && row.bottom() <= grid->viewport()->height();
    };
    ASSERT_TRUE(inView());
    for (const bool hide : {true, false, true}) {
        grid->SetHideImplausible(hide);
        QApplication::processEvents();
        EXPECT_EQ(grid->FocusedResult(), QVariant(14)) << "hide " << hide;
        EXPECT_TRUE(inView()) << "hide " << hide;
    }
    // A sort, as a click on a header makes it, moves the rows under the scroll position too.
    grid->SetHideImplausible(false);
    for (const auto& [column, order] :
         {std::pair{int(gcLength), Qt::DescendingOrder}, std::pair{int(gcCount), Qt::AscendingOrder},
          std::pair{int(gcLength), Qt::AscendingOrder}}) {
        grid->SortByColumn(column, order);
        QApplication::processEvents();
        EXPECT_EQ(grid->FocusedResult(), QVariant(14)) << "column " << column;
        EXPECT_TRUE(inView()) << "column " << column;
    }
}

// The grid's viewport as the screen shows it: the pixels its paints since it was shown have left in
// the window, scrolled ones included.
QImage Shown(const TMultipleResultGrid& aGrid)
{
    const QWidget* viewport = aGrid.viewport();
    const QPoint at = viewport->mapTo(aGrid.window(), QPoint(0, 0));
    return aGrid.screen()
        ->grabWindow(aGrid.window()->winId(), at.x(), at.y(), viewport->width(), viewport->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The viewport painted whole, as it stands now.
QImage Repainted(const TMultipleResultGrid& aGrid)
{
    return aGrid.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(MultipleResultGrid, EveryScrollShowsWhatAFullRepaintShows)
{
    // Three fasteners of two diameters with eight lengths each: the kept groups change as the rows
    // pass under them.
    for (const char* screw : {"VYX DT", "VYX FT", "VYX ST"})
        for (const char* diameter : {"Ø 6.0 mm", "Ø 8.0 mm"})
            for (int i = 0; i < 8; ++i)
                grid->AddResult({QString::fromUtf8(screw), QString::fromUtf8(diameter),
                                 QStringLiteral("%1 mm").arg(100 + 20 * i), QString(), QVariant(40.0 + i),
                                 QVariant(50.0 + i), QVariant(4 + i), QVariant(i)});
    grid->expandAll();
    Show(640, 240);
    QScrollBar* bar = grid->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 12);
    const auto matches = [this](const char* aStep) {
        SCOPED_TRACE(aStep);
        if (testing::WaitFor([this] { return Shown(*grid) == Repainted(*grid); }))
            return true;
        const QImage shown = Shown(*grid);
        const QImage full = Repainted(*grid);
        int differing = 0;
        for (int y = 0; y < std::min(shown.height(), full.height()); ++y)
            for (int x = 0; x < std::min(shown.width(), full.width()); ++x)
                differing += shown.pixel(x, y) != full.pixel(x, y) ? 1 : 0;
        ADD_FAILURE() << differing << " pixels differ from a full repaint, scroll position "
                      << grid->verticalScrollBar()->value() << ", " << grid->horizontalScrollBar()->value();
        return false;
    };
    const auto toTop = [&] {
        grid->setCurrentIndex(grid->model()->index(0, gcLength));
        bar->setValue(0);
        grid->horizontalScrollBar()->setValue(0);
        // Each way of scrolling starts from a screen painted whole.
        grid->viewport()->update();
        return matches("top");
    };
    ASSERT_TRUE(toTop());

    // The wheel over the grid: six notches down, four up (three rows a notch).
    const QPoint over = grid->viewport()->rect().center();
    for (const int notches : {-1, -1, -1, -1, -1, -1, 1, 1, 1, 1}) {
        QWheelEvent wheel(over, grid->viewport()->mapToGlobal(over), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &wheel);
        ASSERT_TRUE(matches(notches < 0 ? "wheel down" : "wheel up"));
    }
    ASSERT_GT(bar->value(), 0);

    // The bar: its arrows and its track, down and up.
    ASSERT_TRUE(toTop());
    for (const auto action : {QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepAdd,
                              QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderSingleStepAdd,
                              QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderPageStepSub}) {
        bar->triggerAction(action);
        ASSERT_TRUE(matches("bar"));
    }

    // The keys: two pages down, a row down and up, a page and rows up.
    ASSERT_TRUE(toTop());
    grid->setFocus();
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up,
                              Qt::Key_PageUp, Qt::Key_Up, Qt::Key_Up}) {
        QTest::keyClick(grid.get(), key);
        ASSERT_TRUE(matches("key"));
    }
    ASSERT_GT(bar->value(), 0);

    // Scrolled to rows one after the other, as a focus that moves does: down through the first
    // fastener's second diameter, then up through its first one.
    ASSERT_TRUE(toTop());
    const QModelIndex first = grid->model()->index(0, 0);
    for (const auto& [diameter, from, step] : {std::tuple{1, 0, 1}, std::tuple{0, 7, -1}})
        for (int result = from; result >= 0 && result < 8; result += step) {
            grid->scrollTo(grid->model()->index(result, gcLength, grid->model()->index(diameter, 0, first)));
            ASSERT_TRUE(matches("scroll to"));
        }
}

} // namespace
} // namespace app
