// What the tests of the on-rafter result forms share: a module's position designed by its real
// calculation on the shipped catalogue, and the module form's part in the change queue stood in
// for (9 calculates and queues 10, 10 chooses the pair and queues 11, 11 checks the pair, 13
// recomputes the current pair), each code then handed to the forms under test.
#pragma once

#include "app/tests/drawing_fixture.h"
#include "model/dm_skarvel.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/project/skarvel_project.h"
#include "modules/calc/catalogue.h"
#include "modules/onrafter/calc/ad_calculation.h"
#include "modules/onrafter/calc/ad_nail_calculation.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace modules::onrafter::testing {

template <class TPosition> struct DesignOf;
template <> struct DesignOf<model::TADPosition>
{
    using Calculation = TADCalculation;
};
template <> struct DesignOf<model::TADNailPosition>
{
    using Calculation = TADNailCalculation;
};

template <class TPosition> class DesignTest : public app::testing::DrawingTest
{
protected:
    using Calculation = typename DesignOf<TPosition>::Calculation;

    void SetUp() override
    {
        DrawingTest::SetUp();
        model::TSkarvelProject& project = *model::dmSkarvel->Project();
        if constexpr (std::is_same_v<TPosition, model::TADPosition>) {
            position = project.Positions().NewADPosition();
            position->InitDefaultValues();
        } else {
            position = project.Positions().NewADNailPosition();
            position->InitDefaultValues();
            // The shipped nail is 6 mm thick: EN 1995-1-1 (8.18) asks 42 mm of the counter batten,
            // more than the default 40 mm, so the build-up has 60 mm counter battens on a firmer
            // insulation board and the design is plausible.
            position->Konterlattung().FHoehe = 60;
            position->Daemmstoff().FDruckfestigkeit = 0.12;
        }
        project.SetCurrentPosition(position);
        catalogue = calc::Catalogue::of(*model::dmSkarvel);
        calculation = std::make_unique<Calculation>(catalogue, *position, engineering::tcdEC_DE);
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
    calc::Catalogue catalogue;
    std::unique_ptr<Calculation> calculation;
    std::vector<std::int32_t> codes;
    // What the module form passes on of each code to the forms under test.
    std::function<void(std::int32_t)> onCode;
};

using Codes = std::vector<std::int32_t>;

} // namespace modules::onrafter::testing
