// The plausibility check of a facade building.
#include "modules/facade/calc/fd_check_gebaeude.h"

#include "model/positions/facade/fd_position.h"

#include <cmath>
#include <numbers>

namespace modules::facade {

using engineering::gdFlach;
using engineering::gdPult;
using engineering::gdWalm;

TFDGebaeudeCheck CheckGebaeude(const model::TFDGebaeude& g)
{
    const double tanA = std::tan(g.FNeigungTraufe * std::numbers::pi / 180);
    TFDGebaeudeCheck check;
    // A flat roof keeps h = 0, so it never fails the eaves rule, whatever pitch it stores; e.g.
    // gable B = 10, H = 9, 60°: h = 9 - 5·1.732 = 0.34.
    double h = 0;
    if (g.FGebaeude == gdPult)
        h = g.FHoehe - g.FBreite * tanA;
    else if (g.FGebaeude != gdFlach)
        h = g.FHoehe - g.FBreite / 2 * tanA;
    if (g.FGebaeude == gdWalm) {
        const double tanB = std::tan(g.FNeigungWalm * std::numbers::pi / 180);
        // A 0° hip gives tanB = 0 and fails as overlap instead of dividing by zero.
        const bool usable = std::isfinite(tanB) && tanB > 1e-12;
        check.WalmflaechenUeberlappen = !usable || !(g.FLaenge / 2 >= g.FBreite / 2 * tanA / tanB);
    }
    // Written as !(h >= 0) so a NaN height also fails.
    check.TraufeUnterGelaende = !(h >= 0);
    return check;
}

} // namespace modules::facade
