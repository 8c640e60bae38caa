// The serviceability inputs of the beam strengthening module that do not depend on a position: the
// combination factor psi_2 of a row of EN 1990 Table A1.1 and the default span divisors of the three
// deflection limits per design code. The loads page, the report and the deflection check read them.
#pragma once

#include "calculation/combination_factors.h"
#include "engineering/timber/design_types.h"

#include <cstdint>

namespace modules::strengthening {

// The rows the loads record stores as FKombinationsbeiwert, 0 to 12 (calculation::KombinationsbeiwertRow).
using calculation::cKombinationsbeiwertRows;

// psi_2 of the row; 0 for an index outside 0 to 12.
double GetKombinationsbeiwert_psi_2(std::int32_t aIndex);

// Default divisors n of the deflection limits span / n by design code; a code outside the enumeration
// gives those of tcdEC (400, 300, 225).
class TCommonDeflection
{
public:
    static double GetInitValue_winst(engineering::TTCD aDesign);
    static double GetInitValue_wnetfin(engineering::TTCD aDesign);
    static double GetInitValue_wfin(engineering::TTCD aDesign);
};

} // namespace modules::strengthening
