// How the general connection calculations combine utilisations (percent): a value that is not a
// number always wins, so that it can never pass.
#pragma once

#include "calculation/utilisation.h"
#include "engineering/timber/design_types.h"

#include <initializer_list>

namespace modules::connection {

// The larger and the smaller of two utilisations; not a number when either is.
using calculation::MaxUtilisation;
using calculation::MinUtilisation;

// ((η_t / 100)² + (η_v / 100)²) · 100: tension and lateral load of fasteners that are not smooth
// nails (EN 1995-1-1, 8.7.3 (8.28)).
double SquaredInteraction(double eta_t, double eta_v);
// η_t + η_v: smooth nails (EN 1995-1-1, 8.3.3 (8.27)).
double LinearInteraction(double eta_t, double eta_v);

// Writes the utilisation per load case, its maximum and the verdict (at most 100 % and no message)
// of a proof whose parts the calculation combined itself; FMessages holds the parts' messages.
void SetUtilisation(engineering::TNachweis& aProof, const engineering::TLC2Double& aUtilisation);

// One proof's part in the governing utilisation: whether it applies, and its largest utilisation.
struct ALProofShare
{
    bool applies = false;
    double maxUtilisation = 0;
    template <class Proof> static ALProofShare of(const Proof& p)
    {
        return {p.FNachweisGefuehrt, p.FMaxAuslastung};
    }
};

// The largest maximum of the proofs that apply; 0 when none does.
double GoverningUtilisation(std::initializer_list<ALProofShare> aProofs);

} // namespace modules::connection
