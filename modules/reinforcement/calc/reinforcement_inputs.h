// The inputs that the notch, support and beam joint calculations read alike, and the steps around
// their check chains: the screw calculations' shared ones of calculation.
#pragma once

#include "calculation/screw_inputs.h"
#include "calculation/utilisation.h"

namespace modules::reinforcement {

using calculation::CalcDesignLoads;
using calculation::InitScrewResults;
using calculation::MaxUtilisation;
using calculation::MinUtilisation;
using calculation::ScrewInputs;
using calculation::ScrewResultTraits;
using calculation::SearchEveryResult;
using calculation::SelectScrewResult;

} // namespace modules::reinforcement
