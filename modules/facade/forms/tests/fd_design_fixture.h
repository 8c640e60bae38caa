// What the tests of the facade result forms and the screws and spacing pages share: a facade
// position designed by the real calculation on the shipped catalogue, and the module form's part in
// the change queue stood in for (9 calculates and queues 10, 10 chooses the pair and queues 11, 11
// checks the pair, 13 recomputes the current pair), each code then handed to the forms under test.
#pragma once

#include "app/tests/drawing_fixture.h"
#include "model/dm_skarvel.h"
#include "model/positions/facade/fd_position.h"
#include "model/project/skarvel_project.h"
#include "modules/calc/catalogue.h"
#include "modules/facade/calc/fd_calculation.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace modules::facade::testing {

using Codes = std::vector<std::int32_t>;

// Gives aWidget the focus with its window active as far as Qt knows.
inline void FocusFDWidget(QWidget* aWidget)
{
    QApplication::setActiveWindow(aWidget->window());
    aWidget->setFocus(Qt::MouseFocusReason);
}

class FDDesignTest : public app::testing::DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        model::TSkarvelProject& project = *model::dmSkarvel->Project();
        project.ProgramOptions().SetDesign(engineering::tcdEC_DE);
        position = project.Positions().NewFDPosition();
        position->InitDefaultValues();
        project.SetCurrentPosition(position);
        catalogue = calc::Catalogue::of(*model::dmSkarvel);
        calculation = std::make_unique<TFDCalculation>(catalogue, *position, engineering::tcdEC_DE);
        calculation->InitResults();
        design();
        project.SetChanged(false);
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

    model::TFDPosition* position = nullptr;
    calc::Catalogue catalogue;
    std::unique_ptr<TFDCalculation> calculation;
    Codes codes;
    // What the module form passes on of each code to the forms under test.
    std::function<void(std::int32_t)> onCode;
};

} // namespace modules::facade::testing
