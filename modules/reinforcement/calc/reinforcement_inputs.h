// The inputs that the notch, support and beam joint calculations read alike, and the steps around
// their check chains: the screw calculations' shared ones of module_calc.
#pragma once

#include "modules/calc/screw_inputs.h"
#include "modules/calc/utilisation.h"

namespace modules::reinforcement {

using calc::CalcDesignLoads;
using calc::InitScrewResults;
using calc::MaxUtilisation;
using calc::MinUtilisation;
using calc::ScrewInputs;
using calc::ScrewResultTraits;
using calc::SearchEveryResult;
using calc::SelectScrewResult;

} // namespace modules::reinforcement
