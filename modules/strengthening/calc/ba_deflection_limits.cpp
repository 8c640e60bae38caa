// psi_2 by row and the default deflection limits by design code.
#include "modules/strengthening/calc/ba_deflection_limits.h"

namespace modules::strengthening {

namespace {

// The divisors n of the three limits span / n, in the order instantaneous, net final and final
// deflection.
struct Divisors
{
    double winst;
    double wnetfin;
    double wfin;
};

// Four codes have their own divisors. The other listed codes break out of the switch and share the
// closing default, as does any value outside the enumeration.
Divisors divisors(engineering::TTCD aDesign)
{
    switch (aDesign) {
    case engineering::tcdEC_DE:
        return {300, 300, 200};
    case engineering::tcdEC_UK:
        return {400, 300, 250};
    case engineering::tcdEC_FR:
        return {300, 200, 125};
    case engineering::tcdEC_AT:
        return {300, 250, 200};
    case engineering::tcdEC:
    case engineering::tcdEC_IT:
    case engineering::tcdEC_CZ:
    case engineering::tcdDIN:
    case engineering::tcdEC_CH:
        break;
    }
    return {400, 300, 225};
}

} // namespace

double GetKombinationsbeiwert_psi_2(std::int32_t aIndex)
{
    return calculation::Kombinationsbeiwert_psi_2(aIndex);
}

// Returns the divisor, not the limit itself: tcdEC_UK gives 400, so a 5000 mm span allows 12.5 mm.
double TCommonDeflection::GetInitValue_winst(engineering::TTCD aDesign)
{
    return divisors(aDesign).winst;
}

double TCommonDeflection::GetInitValue_wnetfin(engineering::TTCD aDesign)
{
    return divisors(aDesign).wnetfin;
}

double TCommonDeflection::GetInitValue_wfin(engineering::TTCD aDesign)
{
    return divisors(aDesign).wfin;
}

} // namespace modules::strengthening
