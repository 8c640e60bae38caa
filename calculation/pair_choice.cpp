// The spacing between the shear and the suction fastener of a pair.
#include "calculation/pair_choice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace calculation {

double ShearAngleCosine(double aAlpha)
{
    return std::cos(aAlpha * std::numbers::pi / 180.0);
}

double MinimumPairSpacing(double a, double aAlpha, double L)
{
    return MinimumPairSpacingOfCosine(a, ShearAngleCosine(aAlpha), L);
}

double MinimumPairSpacingOfCosine(double a, double aCosAlpha, double L)
{
    double millimetres = 2 * a + aCosAlpha * L;
    // Whole millimetres up; a length within rounding noise of a whole millimetre is that millimetre
    // (cos 60° · 200 is 100.00000000000003 in binary).
    const double whole = std::round(millimetres);
    if (std::fabs(millimetres - whole) <= 1e-9 * std::max(1.0, whole))
        millimetres = whole;
    return std::ceil(millimetres) / 1000;
}

} // namespace calculation
