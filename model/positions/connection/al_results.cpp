// The nails' axial verifications.
#include "model/positions/connection/al_results.h"

#include "engineering/timber/design_factors.h"
#include "engineering/timber/fastener_resistances.h"

namespace model::alnail {

void TAxialNailProof::Calc()
{
    FMessages.clear();
    Fgamma_M = engineering::DesignFactors::GetTeilsicherheitsbeiwertVerbindung_gamma_M(FDesign, false, true);
    for (std::size_t i = 0; i < FF_axalphaRd.size(); ++i) {
        FF_axalphaRd[i] = Fk_mod[i] * FF_axalphaRk / Fgamma_M;
        // A capacity of 0 or less (a missing catalogue value) gives an infinite utilisation; a
        // compressive force counts by its magnitude, with a hint.
        FAuslastung[i] =
            engineering::Auslastung(engineering::AxialActionMagnitude(FV_d[i], FMessages), FF_axalphaRd[i]);
    }
    FNachweisGefuehrt = true;
    engineering::ApplyVerdict(*this);
}

} // namespace model::alnail
