// What the tests of the facade result forms, the screws and spacing pages and the report share: the
// frame's fixture of a shear and suction pair module designed by its real calculation, over a new
// facade position (German design code).
#pragma once

#include "model/positions/facade/fd_position.h"
#include "modules/facade/calc/fd_calculation.h"
#include "modules/frame/tests/schub_sog_design_fixture.h"

#include <QApplication>

#include <cstdint>
#include <vector>

namespace modules::facade::testing {

using Codes = std::vector<std::int32_t>;

// Gives aWidget the focus with its window active as far as Qt knows.
inline void FocusFDWidget(QWidget* aWidget)
{
    QApplication::setActiveWindow(aWidget->window());
    aWidget->setFocus(Qt::MouseFocusReason);
}

class FDDesignTest : public frame::testing::SchubSogDesignTest<model::TFDPosition, TFDCalculation>
{
protected:
    void SetUp() override
    {
        SchubSogDesignTest::SetUp();
        model::dmSkarvel->Project()->SetChanged(false);
    }

    model::TFDPosition* NewPosition(model::TSkarvelProject& aProject) override
    {
        aProject.ProgramOptions().SetDesign(engineering::tcdEC_DE);
        model::TFDPosition* created = aProject.Positions().NewFDPosition();
        created->InitDefaultValues();
        return created;
    }
};

} // namespace modules::facade::testing
