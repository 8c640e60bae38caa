// The plausibility test of an on-rafter building.
#include "modules/onrafter/calc/check_gebaeude.h"

#include "model/positions/onrafter/ad_common_records.h"

#include <cmath>
#include <numbers>

namespace modules::onrafter {

using engineering::gdPult;
using engineering::gdSattel;
using engineering::gdWalm;

TGebaeudeCheck CheckGebaeude(const model::TADCommonGebaeude& aGebaeude)
{
    const model::TADCommonGebaeude& g = aGebaeude;
    const double tanA = std::tan(g.FNeigungTraufe * std::numbers::pi / 180);
    // Half the eaves-to-eaves width in plan.
    const double halfSpan = g.FBreite / 2 + g.FUeberstandTraufe;
    TGebaeudeCheck check;
    double r = 0;
    switch (g.FGebaeude) {
    case gdPult:
        r = g.FHoehe - (g.FBreite + 2 * g.FUeberstandTraufe) * tanA;
        break;
    case gdSattel:
        r = g.FHoehe - halfSpan * tanA;
        break;
    case gdWalm: {
        r = g.FHoehe - halfSpan * tanA;
        const double tanH = std::tan(g.FNeigungWalm * std::numbers::pi / 180);
        const double halfLength = (g.FLaenge + 2 * g.FUeberstandGiebelWalm) / 2;
        check.WalmflaechenUeberlappen =
            !(std::isfinite(tanH) && tanH > 0) || !(halfLength >= tanA * halfSpan / tanH);
        break;
    }
    default:
        break;
    }
    check.TraufeUnterGelaende = !(r >= 0);
    return check;
}

} // namespace modules::onrafter
