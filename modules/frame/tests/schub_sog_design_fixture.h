// What the tests of the result forms, the fastener and spacing pages and the reports of the shear
// and suction pair modules share: a position of the module designed by its real calculation on the
// shipped catalogue, and the module form's part in the change queue stood in for (9 calculates and
// queues 10, 10 chooses the pair and queues 11, 11 checks the pair, 13 recomputes the current pair),
// each code then handed to the forms under test.
#pragma once

#include "app/frame/custom_form.h"
#include "app/frame/multiple_result_grid_view.h"
#include "app/tests/drawing_fixture.h"
#include "app/tests/gui_fixture.h"
#include "app/widgets/number_edit.h"
#include "calculation/catalogue.h"
#include "model/dm_skarvel.h"
#include "model/project/skarvel_project.h"

#include <QApplication>
#include <QStringList>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace modules::frame::testing {

template <class TPosition, class TCalculation> class SchubSogDesignTest : public app::testing::DrawingTest
{
protected:
    using Calculation = TCalculation;

    // A new position of the module with its defaults, in the project.
    virtual TPosition* NewPosition(model::TSkarvelProject& aProject) = 0;

    void SetUp() override
    {
        DrawingTest::SetUp();
        model::TSkarvelProject& project = *model::dmSkarvel->Project();
        position = NewPosition(project);
        project.SetCurrentPosition(position);
        catalogue = calculation::Catalogue::of(*model::dmSkarvel);
        calculation = std::make_unique<TCalculation>(catalogue, *position, engineering::tcdEC_DE);
        calculation->InitResults();
        design();
        project.SetOnChange([this, &project](std::int32_t aCode, bool) {
            codes.push_back(aCode);
            switch (aCode) {
            case model::ccRecalculate:
                calculation->Calc();
                project.QueueNotifyChange(model::ccChooseResult, false);
                break;
            case model::ccChooseResult:
                calculation->SelectFinalResult();
                project.QueueNotifyChange(model::ccShowResult, false);
                break;
            case model::ccShowResult:
                calculation->SelectResult();
                break;
            case model::ccRecomputeCurrentResult:
                calculation->CalcSpacingsChanged();
                break;
            default:
                break;
            }
            if (onCode)
                onCode(aCode);
        });
    }

    void TearDown() override
    {
        model::dmSkarvel->Project()->SetOnChange(nullptr);
        onCode = nullptr;
        calculation.reset();
        DrawingTest::TearDown();
    }

    // The full design as codes 9, 10 and 11 run it.
    void design()
    {
        calculation->Calc();
        calculation->SelectFinalResult();
        calculation->SelectResult();
    }

    // Shows the form beside the drawing panel and makes it the active window.
    static void showActive(QWidget& aForm, const QRect& aGeometry)
    {
        aForm.setGeometry(aGeometry);
        aForm.show();
        QApplication::setActiveWindow(&aForm);
        aForm.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&aForm, 5000));
    }

    TPosition* position = nullptr;
    calculation::Catalogue catalogue;
    std::unique_ptr<TCalculation> calculation;
    std::vector<std::int32_t> codes;
    // What the module form passes on of each code to the forms under test.
    std::function<void(std::int32_t)> onCode;
};

// A pair module's multiple-design dialog over the position its fixture TBase designed.
template <class TBase, class TDialog> class MultipleResultDialogTest : public TBase
{
protected:
    void TearDown() override
    {
        dialog.reset();
        TBase::TearDown();
    }

    void open()
    {
        dialog = app::TfrmCustom::Create<TDialog>();
        dialog->Init();
    }

    // The texts of the result rows (not the groups) of a grid: "length|messages|timber|fasteners|count".
    static QStringList resultRows(const app::TMultipleResultGrid& aGrid)
    {
        QStringList rows;
        for (const QString& row : aGrid.VisibleRows())
            if (!row.endsWith("||||"))
                rows << row;
        return rows;
    }

    std::unique_ptr<TDialog> dialog;
};

// The text of a cell of a spacing page's grid.
inline QString SpacingCell(const QTableView& aGrid, int aRow, int aColumn)
{
    return aGrid.model()->index(aRow, aColumn).data().toString();
}

// Clicks a cell of a spacing page's grid, which opens its editor, and gives the editor (the focus).
inline void OpenSpacingEditor(QTableView& aGrid, int aRow, int aColumn, QWidget*& aEditor)
{
    QApplication::setActiveWindow(aGrid.window());
    aGrid.setFocus();
    const QModelIndex index = aGrid.model()->index(aRow, aColumn);
    QTest::mouseClick(aGrid.viewport(), Qt::LeftButton, {}, aGrid.visualRect(index).center());
    if (!aGrid.isPersistentEditorOpen(index) && aGrid.currentIndex() == index)
        aGrid.edit(index);
    ASSERT_TRUE(app::testing::WaitFor(
        [] { return qobject_cast<app::TNumberEdit*>(QApplication::focusWidget()) != nullptr; }));
    aEditor = QApplication::focusWidget();
}

// Types into a spacing cell's editor and leaves it with Enter. The editor opens with its number
// selected: typing replaces it, Delete empties it.
inline void EnterSpacing(QWidget* aEditor, const QString& aText)
{
    if (aText.isEmpty())
        QTest::keyClick(aEditor, Qt::Key_Delete);
    QTest::keyClicks(aEditor, aText);
    QTest::keyClick(aEditor, Qt::Key_Return);
}

} // namespace modules::frame::testing
