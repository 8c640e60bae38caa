// The inputs and the design loads of a general connection.
#include "modules/connection/calc/al_inputs.h"

#include "cad/geometry/tolerance.h"
#include "calculation/calc_messages.h"
#include "calculation/catalogue.h"
#include "engineering/timber/design_factors.h"
#include "model/catalogue/timber.h"
#include "model/message_list.h"
#include "model/positions/connection/al_position.h"
#include "modules/connection/calc/al_messages.h"
#include "modules/connection/calc/al_plates.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace modules::connection {

using engineering::TLC2Double;

namespace {

constexpr double cAlInputsDegToRad = std::numbers::pi / 180.0;

// The design force of one direction per load case.
TLC2Double designForce(const ALInputs& in, int axis)
{
    // Load case 1 carries gammaG*G alone, and load case 2 adds gammaQ*Q. For example, G=10, Q=5,
    // gammaG=1.35 and gammaQ=1.5 give {13.5, 21.0}.
    const double g = in.gammaG * in.G[axis];
    return {g, g + in.gammaQ * in.Q[axis]};
}

// This is an exact comparison with no tolerance, so any component other than 0 counts, whether
// positive or negative.
bool nonzero(const ALInputs& in, int axis)
{
    return in.G[axis] != 0 || in.Q[axis] != 0;
}

} // namespace

double ForceGrainAngle(double aDirection)
{
    // std::fmod keeps the sign of aDirection and fabs folds it to 0..180, so −90 gives 90, 135
    // gives 45, −170 gives 10 and 180 gives 0.
    const double a = std::fabs(std::fmod(aDirection, 180.0));
    return a > 90.0 ? 180.0 - a : a;
}

bool IsZeroLoad(double v)
{
    return cad::IsZero(v);
}

bool LessThan(double a, double b)
{
    // Values equal within the tolerance are not less, so a spacing that matches its minimum up to
    // rounding passes the checks.
    return a < b && !cad::SameValue(a, b);
}

ALInputs ALInputs::read(const model::TALCommonPosition& aPosition, const calculation::Catalogue& aCatalogue,
                        engineering::TTCD aDesign)
{
    ALInputs in;
    in.design = aDesign;

    const model::TALCommonTraeger& t = aPosition.Traeger();
    in.h_T = t.FHoehe;
    in.b_T = t.FBreite;
    in.TAO = t.FAbstandOben;
    in.TAU = t.FAbstandUnten;
    in.beamSpaltgefaehrdet = t.FSpaltgefaehrdet;
    // When the class is not in the catalogue, beamFound stays false and beam keeps its defaults;
    // missingClass then reports it as an error.
    if (const model::TTimber* timber = aCatalogue.findTimber(t.FFestigkeitsklasse)) {
        in.beamFound = true;
        in.beam = calculation::CatalogueAdapter::timber(*timber);
    }

    const model::TALCommonSeitenlaschen& s = aPosition.Seitenlaschen();
    in.arrangement = s.FAnordnung;
    in.horizontal = ALHorizontal(s);
    in.twoPlates = ALTwoPlates(s);
    in.steel = s.FMaterial == engineering::Steel;
    in.h_Sl = s.FHoehe;
    in.SlB = s.FBreite;
    in.SlAO = s.FAbstandOben;
    in.SlAU = s.FAbstandUnten;
    in.SlAL = s.FAbstandLinks;
    in.SlAR = s.FAbstandRechts;
    in.plateSpaltgefaehrdet = s.FSpaltgefaehrdet;
    // The plates' class is looked up even for steel plates, but missingClass ignores a missing one
    // there.
    if (const model::TTimber* timber = aCatalogue.findTimber(s.FFestigkeitsklasse)) {
        in.plateFound = true;
        in.plate = calculation::CatalogueAdapter::timber(*timber);
    }

    const model::TALCommonBelastung& b = aPosition.Belastung();
    in.nkl = b.FNutzungsklasse;
    in.kled = b.FKLED;
    in.G[0] = b.FStaendigeLastX;
    in.G[1] = b.FStaendigeLastY;
    in.G[2] = b.FStaendigeLastZ;
    in.Q[0] = b.FVeraenderlicheLastX;
    in.Q[1] = b.FVeraenderlicheLastY;
    in.Q[2] = b.FVeraenderlicheLastZ;
    in.gammaG = b.FTSBWStaendigeLast;
    in.gammaQ = b.FTSBWVeraenderlicheLast;

    const model::TALCommonFastener& f = aPosition.Fastener();
    in.alignment = f.FAnordnung;
    in.angle = f.FWinkel;
    in.minCount = f.FIsMindestanzahl;

    // The load along the plates' grain loads an edge of the beam and an end of the plates. Two plates
    // carry it in the same direction as one does, so their edges and ends are loaded alike.
    in.loadedX = in.horizontal && nonzero(in, 0);
    in.loadedZ = in.vertical() && nonzero(in, 2);

    // This comes last because the design loads need the loads, factors, alignment, angle and plate
    // arrangement read above.
    in.designLoads = CalcDesignLoadsAL(in);
    return in;
}

model::al::TBemessungslasten CalcDesignLoadsAL(const ALInputs& in)
{
    model::al::TBemessungslasten r;
    for (int lc = 0; lc < 2; ++lc)
        r.Fk_mod[lc] = engineering::DesignFactors::GetModifikationsbeiwert_k_mod(
            in.design, in.nkl, lc == 0 ? engineering::Staendig : in.kled);
    // The Y component runs along straight fasteners and acts as the axial force for both
    // alignments.
    r.FN_d = designForce(in, 1);

    // Each angle is held per load case and reduced to the smaller one at the end.
    TLC2Double alphaT{}, alphaSl{};
    if (in.alignment == engineering::saGerade) {
        // The component across the plates' grain is not carried (see AddInputMessagesAL).
        if (in.horizontal)
            r.FV_dx = designForce(in, 0);
        else
            r.FV_dz = designForce(in, 2);
        for (int lc = 0; lc < 2; ++lc) {
            // Only one of FV_dx and FV_dz is set, so the resultant is the size of that component;
            // atan2 is skipped at zero so that Falpha is 0.
            r.FV_d[lc] = std::sqrt(r.FV_dx[lc] * r.FV_dx[lc] + r.FV_dz[lc] * r.FV_dz[lc]);
            const bool zero = IsZeroLoad(r.FV_dx[lc]) && IsZeroLoad(r.FV_dz[lc]);
            r.Falpha[lc] = zero ? 0.0 : std::atan2(r.FV_dz[lc], r.FV_dx[lc]) / cAlInputsDegToRad;
            if (IsZeroLoad(r.FV_d[lc])) {
                // With no in-plane load both angles are 90, as for a force across the grain.
                alphaT[lc] = alphaSl[lc] = 90;
            } else if (in.horizontal) {
                // Horizontal plates have their grain along X and the beam along Z. A force of 10
                // along X gives Falpha 0, so alphaSl is 0 and alphaT is 90.
                alphaT[lc] = 90 - r.Falpha[lc];
                alphaSl[lc] = r.Falpha[lc];
            } else {
                // Vertical plates share the beam's grain along Z, so both angles equal 90 −
                // Falpha; a force along Z gives 0.
                alphaT[lc] = alphaSl[lc] = 90 - r.Falpha[lc];
            }
        }
    } else if (in.alignment == engineering::saGeneigt) {
        // The inclination in radians is held in single precision, as these forces have always been
        // computed.
        const double w = double(float(in.angle * cAlInputsDegToRad));
        r.FV_d = designForce(in, in.horizontal ? 0 : 2);
        for (int lc = 0; lc < 2; ++lc) {
            // For example, w = 45°, N = 10 and V = 10 give 14.14 + 14.14 = 28.28 kN.
            r.FF_d[lc] = r.FN_d[lc] / std::sin(w) + r.FV_d[lc] / std::cos(w);
            // Only a positive in-plane force gives the plates 0; the beam gets 0 only with
            // vertical plates, whose grain the fasteners lean along.
            if (r.FV_d[lc] > 0) {
                alphaT[lc] = in.horizontal ? 90 : 0;
                alphaSl[lc] = 0;
            } else {
                alphaT[lc] = alphaSl[lc] = 90;
            }
        }
    } else {
        // Crossed fasteners are not designed; the input message says so.
        alphaT = alphaSl = {90, 90};
    }
    // For example, angles of 90 in load case 1 and 0 in load case 2 give 0.
    r.Falpha_T = std::min(alphaT[0], alphaT[1]);
    r.Falpha_Sl = std::min(alphaSl[0], alphaSl[1]);
    return r;
}

void AddInputMessagesAL(const ALInputs& in, model::TMessageList& aList)
{
    if (in.missingClass())
        aList.NewMessage(calculation::msgFestigkeitsklasseFehlt, model::TMessageType::Error);
    if (!in.designedAlignment())
        aList.NewMessage(engineering::ResultMessageNumber(engineering::DesignMessageId::InvalidArgument),
                         model::TMessageType::Error);
    // These are hints only: CalcDesignLoadsAL already leaves out the component that the plates
    // cannot carry.
    if (in.horizontal && nonzero(in, 2))
        aList.NewMessage(msgLastZNichtAufgenommen, model::TMessageType::Hint);
    if (in.vertical() && nonzero(in, 0))
        aList.NewMessage(msgLastXNichtAufgenommen, model::TMessageType::Hint);
}

} // namespace modules::connection
