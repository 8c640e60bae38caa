// What the fastener chains of the on-rafter calculations with screws and with nails share: the
// inputs of one run, the insulation and counter-batten proofs, the spacings, utilisations and counts
// per roof area, and the reduction loop.
#pragma once

#include "engineering/timber/design_types.h"
#include "modules/calc/catalogue_adapter.h"

#include <cmath>
#include <cstdint>

namespace engineering {
struct TNachweisPressungDaemmungAufdach;
struct TNachweisSpannungKlAufdach;
class DesignMessages;
class TLoadMessageList;
} // namespace engineering

namespace model {
class TADCommonPosition;
class TMessageList;
} // namespace model

namespace modules::onrafter {

// The inputs of every chain of one run, read once from the position after the load step. Sizes in
// mm, spacings in m, forces per metre of counter batten in kN/m.
struct ChainInputs
{
    engineering::TTCD design = engineering::tcdEC;
    engineering::TGebaeude roof = engineering::gdFlach;
    double alpha = 0; // angle of the shear fasteners, degrees
    double sinAlpha = 0;
    double h_Kl = 0; // counter batten
    double b_Kl = 0;
    double h_S = 0;      // rafter
    double t_HI = 0;     // insulation
    double t_b = 0;      // boarding, 0 without
    double sigma_HI = 0; // compressive strength of the insulation, N/mm²
    double e_r = 0;      // rafter spacing, m
    bool accidental = false;
    // Timber values of the rafter and the counter-batten class; NaN when the catalogue lacks a class,
    // so that nothing computed from them passes.
    calc::TimberValues rafter;
    calc::TimberValues counterBatten;
    engineering::TLCCDouble k_modc{};
    // Axial force of one fastener per metre of counter batten, per k_mod column and roof area, in the
    // normal and the hip area: shear fasteners carry the parallel load over sin(90° - α), suction
    // fasteners the uplift without insulation.
    engineering::TLCCSection6Double fShear{};
    engineering::TLCCSection6Double fShearW{};
    engineering::TLCCSection6Double fSuction{};
    engineering::TLCCSection6Double fSuctionW{};
};

// The shear angle is the position's (screws and nails keep it in different records).
ChainInputs MakeChainInputs(const model::TADCommonPosition& aPosition, double aShearAngle,
                            engineering::TTCD aDesign, const calc::Catalogue& aCatalogue);

// Compression of the insulation under the counter batten with the fastener spacings e.
void CalcPressungDaemmung(const model::TADCommonPosition& aPosition, const ChainInputs& aInputs,
                          const engineering::TSection6Double& e,
                          engineering::TNachweisPressungDaemmungAufdach& aNachweis);
// Stresses in the counter batten, with the point loads and l_char of the compression proof.
void CalcSpannungKl(const model::TADCommonPosition& aPosition, const ChainInputs& aInputs,
                    const engineering::TNachweisPressungDaemmungAufdach& aPressung,
                    engineering::TNachweisSpannungKlAufdach& aNachweis);

// e_Max limited to 1.75 m, e truncated to whole 5 cm, both from e_Calc.
void SpacingsFromCalc(const engineering::TSection6Double& e_Calc, engineering::TSection6Double& e_Max,
                      engineering::TSection6Double& e);

// The largest fastener utilisation u = 100 e / e_Calc over the roof areas that count. An area that
// counts with e_Calc or e not above 0 (or not a number) has no admissible spacing: its utilisation is
// infinite and aNotComputable becomes true.
double FastenerUtilisation(engineering::TGebaeude aRoof, const engineering::TSection6Double& e_Calc,
                           const engineering::TSection6Double& e, bool& aNotComputable);

// Fasteners per roof area, ceil(A / (e e_r)), and their total over the areas that count; an area with a
// spacing not above 0 has no count (model::cAnzahlNichtBerechenbar), and neither has the total when
// that area counts.
void FastenerCounts(engineering::TGebaeude aRoof, const engineering::TSection6Double& A,
                    const engineering::TSection6Double& e, double e_r, engineering::TSection6Integer& aCounts,
                    std::int32_t& aTotal);

// The largest utilisation of the insulation and the counter batten over all six areas; not a number
// wins.
double TimberUtilisation(const engineering::TNachweisPressungDaemmungAufdach& aPressung,
                         const engineering::TNachweisSpannungKlAufdach& aSpannung);

// The reduction loop: for each roof area in turn, while the insulation or the counter batten is
// utilised above 100 %, the spacing goes down by 5 cm, as long as it stays above 10 cm; the spacings
// are counted in whole centimetres, so the loop ends at 0.15 m exactly. aRecompute recomputes both
// proofs for the spacings. Returns whether a spacing changed.
template <class Pressung, class Spannung, class Recompute>
bool ReduceSpacings(engineering::TSection6Double& e, const Pressung& aPressung, const Spannung& aSpannung,
                    Recompute aRecompute)
{
    bool changed = false;
    for (int i = 0; i < 6; ++i) {
        long centimetres = std::lround(e[i] * 100);
        while (aPressung.FAuslastung[i] > 100 || aSpannung.FAuslastung[i] > 100) {
            if (centimetres - 5 <= 10)
                break;
            centimetres -= 5;
            e[i] = double(centimetres) / 100;
            changed = true;
            aRecompute();
        }
    }
    return changed;
}

// Adds the messages of a design-library record to a result's list, as errors under their result
// numbers.
void AddDesignMessages(model::TMessageList& aList, const engineering::DesignMessages& aMessages);
// Adds the messages of a load record (snow, wind), as errors under their own numbers.
void AddLoadMessages(model::TMessageList& aList, const engineering::TLoadMessageList& aMessages);

// True when a is below b beyond the tolerance of the geometry routines (values equal within it pass),
// and when either is not a number.
bool LessThan(double a, double b);

} // namespace modules::onrafter
