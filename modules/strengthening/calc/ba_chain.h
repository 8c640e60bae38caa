// The check chain of the beam strengthening calculation, in two halves: the geometry and layout of
// the screws (steps 1 to 10) and the verifications of the composite beam and its screws (steps 11 to
// 15). Used by TBACalculation; the inputs are read once per calculation. The report asks it which
// heads have a head pull-through proof.
#pragma once

#include "calculation/catalogue_adapter.h"
#include "engineering/timber/common_base_screw_types.h"
#include "engineering/timber/design_types.h"

#include <optional>

namespace model {
class TBAPosition;
class TBABelastung;
namespace ba {
struct TBAResult;
}
} // namespace model

namespace calculation {
struct Catalogue;
struct ScrewInputs;
} // namespace calculation

namespace modules::strengthening {

// What the chain reads of the position. BT the existing beam, VT the reinforcing beam; mm, the span
// l in mm.
struct BAInputs
{
    double h_BT = 0;
    double b_BT = 0;
    double h_VT = 0;
    double b_VT = 0;
    bool oben = true; // the reinforcing beam lies on top of the existing beam
    double l_A = 0;   // support length
    double span = 0;  // m
    double l = 0;     // span, mm
    double w_c = 0;   // precamber
    std::optional<calculation::TimberValues> timberBT;
    std::optional<calculation::TimberValues> timberVT;
    const model::TBABelastung* belastung = nullptr;
    engineering::TTCD design = engineering::tcdEC;

    static BAInputs of(const model::TBAPosition& aPosition, const calculation::Catalogue& aCatalogue,
                       engineering::TTCD aDesign);
};

// sin 45 degrees, as the sine of pi / 4: the screws' angle to the beam axis.
double Sin45();

// Heads that bear on the timber (countersunk, wafer, pan) hold the screw in the reinforcing beam
// besides its thread: only they have a head pull-through proof.
bool HeadBearsBA(engineering::TFastenerHeadType aHead);

// Steps 1 to 10: precamber, pilot hole, member heights, lengths of the screw in both members,
// penetration, screw length, least distances, rows across the width with the mounting dimension,
// screws along the beam with the total count, and the distances against their minima. Needs both
// strength classes.
void LayOutBA(model::ba::TBAResult& r, const BAInputs& in, const calculation::ScrewInputs& s);

// Steps 11 to 15: design loads and internal forces, the composite beam at t0 and t-infinity with the
// stress proofs per region, the deflection, the sixteen screw proofs and the utilisations. A message
// of the design library (an unusable divisor, a resistance of 0) becomes an error of the result.
void VerifyBA(model::ba::TBAResult& r, const BAInputs& in, const calculation::ScrewInputs& s);

} // namespace modules::strengthening
