// The new on-rafter position of the tests that design it: the screw or the nail module's defaults,
// the nail module's build-up made plausible for the shipped nail.
#pragma once

#include "model/positions/onrafter/ad_position.h"
#include "model/project/skarvel_position_list.h"
#include "model/project/skarvel_project.h"

#include <type_traits>

namespace modules::onrafter::testing {

template <class TPosition> TPosition* NewDesignablePosition(model::TSkarvelProject& aProject)
{
    TPosition* position = nullptr;
    if constexpr (std::is_same_v<TPosition, model::TADPosition>) {
        position = aProject.Positions().NewADPosition();
        position->InitDefaultValues();
    } else {
        position = aProject.Positions().NewADNailPosition();
        position->InitDefaultValues();
        // The shipped nail is 6 mm thick: EN 1995-1-1 (8.18) asks 42 mm of the counter batten,
        // more than the default 40 mm, so the build-up has 60 mm counter battens on a firmer
        // insulation board and the design is plausible.
        position->Konterlattung().FHoehe = 60;
        position->Daemmstoff().FDruckfestigkeit = 0.12;
    }
    return position;
}

} // namespace modules::onrafter::testing
