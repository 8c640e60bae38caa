// The facade spacing page over a real design, typed into as the user does: the wind-area columns
// of the designed walls, a spacing typed under a column stored in that column's area whatever
// columns are hidden, each row bounded by its own result, code 13 without marking the project, the
// next recalculation replacing the edit, and the plan redrawn without dimensions.
#include "app/tests/gui_fixture.h"
#include "app/widgets/number_edit.h"
#include "model/get_resources.h"
#include "modules/facade/forms/fd_abstaende_form.h"
#include "modules/facade/forms/tests/fd_design_fixture.h"
#include "modules/facade/graphics/fd_abstaende_graphic.h"
#include "modules/facade/graphics/fd_graphic.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QTableView>

namespace modules::facade::testing {
namespace {

using engineering::TFacadeWindbereich;
using engineering::TFacadeWindbereichDouble;

// The grid's area columns, 1 to 6.
enum FDSpacingColumn : int
{
    colWA = 1,
    colWB,
    colWC,
    colLA,
    colLB,
    colLC
};

std::size_t FDArea(TFacadeWindbereich aArea)
{
    return std::size_t(aArea);
}

class FDSpacingPage : public FDDesignTest
{
protected:
    void SetUp() override
    {
        FDDesignTest::SetUp();
        graphic = std::make_unique<TFDGraphic>(Panel());
        page = app::TfrmCustom::Create<TfrmFDAbstaende>();
        page->SetGraphic(graphic.get());
        page->Init();
        onCode = [this](std::int32_t aCode) { page->NotifyChange(aCode); };
        model::dmSkarvel->Project()->QueueNotifyChange(model::ccShowResult, false);
        codes.clear();
        showActive(*page, QRect(820, 40, 420, 640));
    }

    void TearDown() override
    {
        page.reset();
        graphic.reset();
        FDDesignTest::TearDown();
    }

    QString cell(int aRow, int aColumn) const
    {
        return frame::testing::SpacingCell(*page->grdSchubSog, aRow, aColumn);
    }

    // Clicks the cell, which opens its editor, types and leaves it with Enter.
    void type(int aRow, int aColumn, const QString& aText)
    {
        ASSERT_FALSE(page->grdSchubSog->isColumnHidden(aColumn)) << aColumn;
        QWidget* editor = nullptr;
        ASSERT_NO_FATAL_FAILURE(frame::testing::OpenSpacingEditor(*page->grdSchubSog, aRow, aColumn, editor));
        codes.clear();
        frame::testing::EnterSpacing(editor, aText);
    }

    std::unique_ptr<TFDGraphic> graphic;
    std::unique_ptr<TfrmFDAbstaende> page;
};

TEST_F(FDSpacingPage, OnlyTheLongWallsDesignedHideTheWideAreasAndAnEditLandsInItsOwnArea)
{
    model::TFDGebaeude& g = position->Gebaeude();
    g.FBreiteSeite1 = g.FBreiteSeite2 = false;
    design();
    model::dmSkarvel->Project()->QueueNotifyChange(model::ccShowResult, false);
    // The default 15 m long walls have the areas A (2 m at each end) and B (11 m) and no C.
    for (const int column : {colWA, colWB, colWC, colLC})
        EXPECT_TRUE(page->grdSchubSog->isColumnHidden(column)) << column;
    for (const int column : {colLA, colLB})
        EXPECT_FALSE(page->grdSchubSog->isColumnHidden(column)) << column;
    const QStringList captions = [this] {
        QStringList texts;
        for (int column = 0; column <= colLC; ++column)
            texts << page->grdSchubSog->model()->headerData(column, Qt::Horizontal).toString();
        return texts;
    }();
    EXPECT_EQ(captions, (QStringList{"[m ]", "WA", "WB", "WC", "LA", "LB", "LC"}));

    // Typed under LB, which the user sees as the second area column: stored in lB, nowhere else.
    auto& schub = *position->CurrentResultSchub();
    auto& sog = *position->CurrentResultSog();
    ASSERT_GT(schub.e_Max[FDArea(TFacadeWindbereich::lB)], position->Result().e_Min);
    const double typed = (schub.e_Max[FDArea(TFacadeWindbereich::lB)] + position->Result().e_Min) / 2;
    TFacadeWindbereichDouble expected = schub.e;
    expected[FDArea(TFacadeWindbereich::lB)] = typed;
    const TFacadeWindbereichDouble sogBefore = sog.e;
    type(0, colLB, QString::number(typed, 'f', 4));
    EXPECT_EQ(schub.e, expected);
    EXPECT_EQ(sog.e, sogBefore);
    EXPECT_EQ(codes, (Codes{model::ccRecomputeCurrentResult}));
}

TEST_F(FDSpacingPage, EachRowIsBoundedByItsOwnResultAndAnEditIsKeptOnlyUntilTheNextCalculation)
{
    model::TSkarvelProject& project = *model::dmSkarvel->Project();
    auto& schub = *position->CurrentResultSchub();
    auto& sog = *position->CurrentResultSog();
    // Maxima that differ per row: one bound per column would let the suction maxima bound the
    // shear row.
    schub.e_Max = TFacadeWindbereichDouble{1.2, 1.1, 1.0, 0.9, 0.8, 0.7}; // lA, lB, lC, wA, wB, wC
    sog.e_Max = TFacadeWindbereichDouble{0.6, 0.65, 0.7, 0.75, 0.8, 0.85};
    position->Result().e_Min = 0.35;
    page->InitAbstaendeSchubSog();
    // The columns WA..LC read wA, wB, wC, lA, lB, lC.
    const TFacadeWindbereich areas[] = {TFacadeWindbereich::wA, TFacadeWindbereich::wB,
                                        TFacadeWindbereich::wC, TFacadeWindbereich::lA,
                                        TFacadeWindbereich::lB, TFacadeWindbereich::lC};
    for (int column = colWA; column <= colLC; ++column) {
        const std::size_t area = FDArea(areas[column - 1]);
        EXPECT_EQ(page->UpperBound(0, column), schub.e_Max[area]) << column;
        EXPECT_EQ(page->UpperBound(1, column), sog.e_Max[area]) << column;
        EXPECT_EQ(page->LowerBound(0, column), 0.35) << column;
        EXPECT_EQ(cell(0, column), QLocale().toString(schub.e[area], 'f', 2)) << column;
    }
    EXPECT_EQ(cell(0, 0), "e1");
    EXPECT_EQ(cell(1, 0), "e2");

    // Above the row's own maximum: that maximum (LA: shear 1.2, suction 0.6).
    type(0, colLA, "1.5");
    EXPECT_EQ(schub.e[FDArea(TFacadeWindbereich::lA)], 1.2);
    EXPECT_EQ(cell(0, colLA), QLocale().toString(1.2, 'f', 2));
    type(1, colLA, "1.5");
    EXPECT_EQ(sog.e[FDArea(TFacadeWindbereich::lA)], 0.6);
    // Below e_Min: e_Min.
    type(0, colLB, "0.2");
    EXPECT_EQ(schub.e[FDArea(TFacadeWindbereich::lB)], 0.35);
    // 13 only: the edit is a result of this design, the project stays unchanged.
    EXPECT_EQ(codes, (Codes{model::ccRecomputeCurrentResult}));
    EXPECT_FALSE(project.Changed());
    // A lone "-" or nothing is no spacing: the cell keeps its value and nothing is recomputed.
    const double kept = sog.e[FDArea(TFacadeWindbereich::wA)];
    type(1, colWA, "");
    EXPECT_EQ(sog.e[FDArea(TFacadeWindbereich::wA)], kept);
    type(1, colWA, "-");
    EXPECT_EQ(sog.e[FDArea(TFacadeWindbereich::wA)], kept);
    EXPECT_TRUE(codes.empty());

    // The next recalculation computes the spacings afresh; 11 refills the grid.
    project.QueueNotifyChange(model::ccRecalculate, false);
    auto& after = *position->CurrentResultSchub();
    EXPECT_NE(after.e[FDArea(TFacadeWindbereich::lB)], 0.35);
    EXPECT_EQ(cell(0, colLB), QLocale().toString(after.e[FDArea(TFacadeWindbereich::lB)], 'f', 2));
}

TEST_F(FDSpacingPage, TheGeneralRowsAndThePlanWithoutDimensionsOnEveryCode)
{
    QStringList rows;
    for (int row = 0; row < page->grdAllgemein->model()->rowCount(); ++row)
        rows << page->grdAllgemein->model()->index(row, 0).data().toString();
    const QString endDistance =
        QStringLiteral("%1 mm ").arg(position->CurrentResultSog()->Abstand_min_a_E0, 0, 'f', 0);
    const QString edgeDistance = QStringLiteral("%1 mm ").arg(position->Result().Abstand_a_E90_Kl, 0, 'f', 0);
    EXPECT_EQ(rows,
              (QStringList{model::GetLanguageText(20000694), endDistance, model::GetLanguageText(20000695),
                           edgeDistance,
                           QStringLiteral("%1 e1 / %2 e2")
                               .arg(model::GetLanguageText(20000697), model::GetLanguageText(20000698))}));
    EXPECT_EQ(page->pnlHeader->text(), "  " + model::GetLanguageText(20000062));

    // Dimensions asked for elsewhere: any code redraws the plan without them.
    for (const int code : {int(model::ccShowSpacings), int(model::ccRecalculate), 4711}) {
        page->AbstaendeGraphic()->SetGraphicViews(Dimensions);
        page->NotifyChange(code);
        EXPECT_EQ(page->AbstaendeGraphic()->GraphicViews(), TFDAbstaendeGraphicViews()) << code;
    }
}

} // namespace
} // namespace modules::facade::testing
