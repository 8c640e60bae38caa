// Combined utilisations of the general connection.
#include "modules/connection/calc/al_utilisation.h"

#include <algorithm>
#include <cmath>

namespace modules::connection {

namespace {
// The limit, in percent, that each proof set by SetUtilisation is judged against.
constexpr double cAlUtilisationMaxAuslastung = 100.0;
}

// Works in fractions and returns percent: η_t 60 and η_v 70 give 0.36 + 0.49 = 0.85, so 85.
double SquaredInteraction(double eta_t, double eta_v)
{
    const double t = eta_t / 100.0, v = eta_v / 100.0;
    return (t * t + v * v) * 100.0;
}

double LinearInteraction(double eta_t, double eta_v)
{
    return eta_t + eta_v;
}

void SetUtilisation(engineering::TNachweis& aProof, const engineering::TLC2Double& aUtilisation)
{
    aProof.FAuslastung = aUtilisation;
    // MaxUtilisation passes a not-a-number value in either load case through, so the maximum, and
    // with it the verdict, cannot pass.
    aProof.FMaxAuslastung = MaxUtilisation(aUtilisation[0], aUtilisation[1]);
    aProof.FMaxMoeglicheAuslastung = cAlUtilisationMaxAuslastung;
    aProof.FIsAuslastungOK =
        engineering::IsAuslastungOK(aProof.FMaxAuslastung, aProof.FMaxMoeglicheAuslastung, aProof.FMessages);
}

double GoverningUtilisation(std::initializer_list<ALProofShare> aProofs)
{
    double result = 0;
    for (const ALProofShare& proof : aProofs)
        if (proof.applies)
            result = MaxUtilisation(result, proof.maxUtilisation);
    return result;
}

} // namespace modules::connection
