// What the fastener chains of the on-rafter calculations with screws and with nails share: the
// inputs of one run, the insulation and counter-batten proofs, the spacings, utilisations and counts
// per roof area, and the reduction loop.
#pragma once

#include "calculation/catalogue_adapter.h"
#include "calculation/fastener_chain.h"
#include "engineering/timber/design_types.h"

#include <cmath>
#include <cstdint>

namespace engineering {
struct TNachweisPressungDaemmungAufdach;
struct TNachweisSpannungKlAufdach;
} // namespace engineering

namespace model {
class TADCommonPosition;
}

namespace modules::onrafter {

using calculation::AddDesignMessages;
using calculation::AddLoadMessages;
using calculation::LessThan;
using calculation::ReduceSpacings;
using calculation::SpacingsFromCalc;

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
    calculation::TimberValues rafter;
    calculation::TimberValues counterBatten;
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
                            engineering::TTCD aDesign, const calculation::Catalogue& aCatalogue);

// Compression of the insulation under the counter batten with the fastener spacings e.
void CalcPressungDaemmung(const model::TADCommonPosition& aPosition, const ChainInputs& aInputs,
                          const engineering::TSection6Double& e,
                          engineering::TNachweisPressungDaemmungAufdach& aNachweis);
// Stresses in the counter batten, with the point loads and l_char of the compression proof.
void CalcSpannungKl(const model::TADCommonPosition& aPosition, const ChainInputs& aInputs,
                    const engineering::TNachweisPressungDaemmungAufdach& aPressung,
                    engineering::TNachweisSpannungKlAufdach& aNachweis);

// The roof areas that count in the sums and maxima of the roof form.
calculation::AreaMask CountingMask(engineering::TGebaeude aRoof);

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

} // namespace modules::onrafter
