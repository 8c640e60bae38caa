// NaN-preserving combination of utilisations.
#include "calculation/utilisation.h"

#include <algorithm>
#include <cmath>

namespace calculation {

// MaxUtilisation(80, NaN) gives NaN, whereas std::max(80, NaN) would give 80 because 80 < NaN is
// false.
double MaxUtilisation(double a, double b)
{
    if (std::isnan(a))
        return a;
    if (std::isnan(b))
        return b;
    return std::max(a, b);
}

double MinUtilisation(double a, double b)
{
    if (std::isnan(a))
        return a;
    if (std::isnan(b))
        return b;
    return std::min(a, b);
}

} // namespace calculation
