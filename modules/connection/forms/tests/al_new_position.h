// A fresh general connection position of either module for the tests: its defaults, made the
// project's current one.
#pragma once

#include "model/dm_skarvel.h"
#include "model/positions/connection/al_position.h"
#include "model/project/skarvel_project.h"

#include <type_traits>

namespace modules::connection::testing {

template <class TPosition> TPosition* NewALPositionOf(model::TSkarvelProject& aProject)
{
    TPosition* position = nullptr;
    if constexpr (std::is_same_v<TPosition, model::TALNailPosition>)
        position = aProject.Positions().NewALNailPosition();
    else
        position = aProject.Positions().NewALPosition();
    position->InitDefaultValues();
    aProject.SetCurrentPosition(position);
    return position;
}

// The same in the program's project, under the German design code.
template <class TPosition> TPosition* NewCurrentALPosition()
{
    model::TSkarvelProject& project = *model::dmSkarvel->Project();
    project.ProgramOptions().SetDesign(engineering::tcdEC_DE);
    return NewALPositionOf<TPosition>(project);
}

} // namespace modules::connection::testing
