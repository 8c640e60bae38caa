// The multiple design's grid shows its headers and numbers whole: columns as wide as their texts,
// a message cut only at its end with the whole message as tool tip, columns the user widens keep
// their width, and the fastener and diameter of the rows at the top stay in view when scrolled.
#include "app/frame/multiple_result_grid.h"
#include "app/frame/multiple_result_grid_view.h"
#include "app/tests/gui_fixture.h"
#include "app/tests/text_walk.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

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

} // namespace
} // namespace app
