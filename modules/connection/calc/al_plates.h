// How the side plates of a general connection sit on the beam, read alike by the calculation, the
// pages, the drawing and the report.
#pragma once

#include "model/positions/connection/al_records.h"

namespace modules::connection {

// Horizontal plates (one or two) lie below the beam; vertical ones beside it.
inline bool ALHorizontal(const model::TALCommonSeitenlaschen& aPlates)
{
    return aPlates.FAnordnung == model::ans1Horizontal || aPlates.FAnordnung == model::ans2Horizontal;
}

// A plate on each face of the beam.
inline bool ALTwoPlates(const model::TALCommonSeitenlaschen& aPlates)
{
    return aPlates.FAnordnung == model::ans2Horizontal || aPlates.FAnordnung == model::ans2Vertikal;
}

} // namespace modules::connection
