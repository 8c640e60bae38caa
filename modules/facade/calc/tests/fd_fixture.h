// The fixture of the facade tests on the in-code catalogue: the default position with 40 mm of
// insulation, so that the 240 mm screws of the catalogue reach the posts at 45°.
#pragma once

#include "calculation/testsupport/fixture_catalogue.h"
#include "model/positions/facade/fd_position.h"
#include "modules/facade/calc/fd_calculation.h"

#include <gtest/gtest.h>

namespace modules::facade::testing {

class FacadeFixture : public ::testing::Test
{
protected:
    FacadeFixture()
    {
        position.InitDefaultValues();
        position.Daemmstoff().FDicke = 40;
    }
    // The results, the load step and both chains on every result.
    void calculate()
    {
        calc.InitResults();
        calc.Calc();
    }
    // The same, then the choice.
    void design()
    {
        calculate();
        calc.SelectFinalResult();
    }

    calculation::testing::FixtureCatalogue fixture;
    model::TFDPosition position;
    TFDCalculation calc{fixture.catalogue(), position, engineering::tcdEC_DE};
};

} // namespace modules::facade::testing
