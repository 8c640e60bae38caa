// What the tests of the on-rafter result forms share: the frame's fixture of a shear and suction
// pair module designed by its real calculation, over a new position of the screw or the nail module.
#pragma once

#include "model/positions/onrafter/ad_position.h"
#include "modules/frame/tests/schub_sog_design_fixture.h"
#include "modules/onrafter/calc/ad_calculation.h"
#include "modules/onrafter/calc/ad_nail_calculation.h"
#include "modules/onrafter/forms/tests/ad_new_position.h"

#include <cstdint>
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

template <class TPosition>
class DesignTest
    : public frame::testing::SchubSogDesignTest<TPosition, typename DesignOf<TPosition>::Calculation>
{
protected:
    TPosition* NewPosition(model::TSkarvelProject& aProject) override
    {
        return NewDesignablePosition<TPosition>(aProject);
    }
};

using Codes = std::vector<std::int32_t>;

} // namespace modules::onrafter::testing
