// The minimum spacings and end and edge distances of the screws of a general connection.
#pragma once

namespace model::al {
struct TALResult;
}

namespace calculation {
struct ScrewValues;
}

namespace modules::connection {

struct ALInputs;

// Writes the sixteen minima of the result for its screw and arrangement (AnzahlSchrauben_n0Sl,
// AnzahlSchrauben_n90Sl): the beam's and the plates' rule set by the alignment, the loaded ends and
// edges and the member thicknesses; the product lines' larger end distances in thin members; no
// spacing in a single row. The plate fields of the other arrangement are 0.
void CalcMinSpacingsAL(const ALInputs& aInputs, const calculation::ScrewValues& aScrew,
                       model::al::TALResult& aResult);

} // namespace modules::connection
