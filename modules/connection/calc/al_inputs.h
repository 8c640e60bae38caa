// The inputs of one design of a general connection (beam, side plates, loads, fastener alignment),
// read once from the position and the catalogue for the screw and the nail calculation, and the
// design loads that follow from them.
#pragma once

#include "calculation/catalogue_adapter.h"
#include "calculation/fastener_count_search.h"
#include "engineering/timber/design_types.h"
#include "model/positions/connection/al_records.h"
#include "model/positions/connection/al_results.h"

#include <cstdint>

namespace model {
class TALCommonPosition;
class TMessageList;
} // namespace model

namespace calculation {
struct Catalogue;
}

namespace modules::connection {

// Geometry: X horizontal in the joint plane, Y along straight fasteners, Z vertical; the beam's grain
// runs along Z. Lengths mm, forces kN, angles degrees. [0] of a load triple is X, [1] Y, [2] Z.
struct ALInputs
{
    engineering::TTCD design = engineering::tcdEC;

    // The beam: depth along the fastener axis, width (centred on the joint axis), reach above and
    // below the joint axis; its strength class, when the catalogue has it.
    double h_T = 0;
    double b_T = 0;
    double TAO = 0;
    double TAU = 0;
    bool beamSpaltgefaehrdet = false;
    bool beamFound = false;
    calculation::TimberValues beam;

    // The side plates: thickness, width across their grain (centred), reach above and below (vertical
    // plates) or left and right (horizontal plates) of the joint axis.
    model::TAnordnungSeitenlaschen arrangement = model::ans1Horizontal;
    bool horizontal = true;
    bool twoPlates = false;
    bool steel = false;
    double h_Sl = 0;
    double SlB = 0;
    double SlAO = 0;
    double SlAU = 0;
    double SlAL = 0;
    double SlAR = 0;
    bool plateSpaltgefaehrdet = false;
    bool plateFound = false; // the plates' strength class is in the catalogue (read for steel too)
    calculation::TimberValues plate;

    engineering::TNKL nkl = engineering::nkl1;
    engineering::TKLED kled = engineering::Staendig;
    double G[3] = {0, 0, 0}; // characteristic permanent load
    double Q[3] = {0, 0, 0}; // characteristic variable load
    double gammaG = 0;
    double gammaQ = 0;

    engineering::TFastenerAlignment alignment = engineering::saGerade;
    std::int32_t angle = 90; // inclination of inclined fasteners to the joint plane
    bool minCount = false;   // at least two fasteners

    // A load along the plates' grain, with one plate or two: an X load of horizontal plates loads the
    // beam's right edge and the plates' left end, a Z load of vertical plates the beam's lower end and
    // the plates' upper end (steel plates: the loaded direction at both ends). Any component other
    // than 0 loads them, and its sign chooses no other edge or end. The loads pages and the project
    // file keep every component at 0 or above: a negative one reaches only a calculation that is given
    // its loads directly.
    bool loadedX = false;
    bool loadedZ = false;

    model::al::TBemessungslasten designLoads;

    static ALInputs read(const model::TALCommonPosition& aPosition, const calculation::Catalogue& aCatalogue,
                         engineering::TTCD aDesign);

    bool inclined() const { return alignment == engineering::saGeneigt; }
    bool vertical() const { return !horizontal; }
    // A strength class that the design needs is not in the catalogue (the plates' only for timber).
    bool missingClass() const { return !beamFound || (!steel && !plateFound); }
    // The alignment is one the calculation designs (straight or inclined).
    bool designedAlignment() const
    {
        return alignment == engineering::saGerade || alignment == engineering::saGeneigt;
    }
    // The angle between fastener axis and the grain of the beam and of the plates: the inclination for
    // inclined fasteners (in the beam only with vertical plates, whose grain they lean along), else 90.
    double axisAngleBeam() const { return inclined() && vertical() ? angle : 90.0; }
    double axisAnglePlates() const { return inclined() ? angle : 90.0; }
    // The angle of the fastener axis to the joint plane: 90 for straight fasteners.
    double axisAngle() const { return inclined() ? angle : 90.0; }
};

// The design loads per load case: load case 1 the permanent load alone, load case 2 the permanent and
// the variable load. k_mod by the design code and the service class for permanent and for the
// variable load's duration; the axial force from Y; for straight fasteners the in-plane resultant of
// the component along the plates' grain with its angle, for inclined fasteners the in-plane force and
// the axial force N/sin w + V/cos w of the fastener; the angles between force and grain in beam and
// plates (the smaller of the two load cases).
model::al::TBemessungslasten CalcDesignLoadsAL(const ALInputs& aInputs);

// The messages that depend on the inputs alone: a missing strength class (error), an alignment the
// calculation does not design (error), and a load component that the arrangement of the plates does
// not carry (hint naming it).
void AddInputMessagesAL(const ALInputs& aInputs, model::TMessageList& aList);

// The count search of both variants on one result: from one fastener, or two with the minimum of two;
// a count of two without a plausible arrangement ends the search. aCount is the result's count field,
// aCheck the check of one arrangement (see calculation::TryFastenerPairs).
template <class Check>
void FindFastenerCountAL(const ALInputs& aInputs, model::TFastenerPairList& aPairs, std::int32_t& aCount,
                         Check aCheck)
{
    const std::int32_t first = aInputs.minCount ? 2 : 1;
    calculation::FindFastenerCount(calculation::TCountSearchRule{first, first, 2}, [&](std::int32_t n) {
        aCount = n;
        return calculation::TryFastenerPairs(aPairs, n, 1, aCheck);
    });
}

// The angle between the line of a force and the grain, 0 to 90 degrees, from the angle of the
// force's direction to the grain (Falpha_T, Falpha_Sl: −180 to 180): a force against the grain
// (180) acts along it, one at −90 across it. The embedment strength and the effective number of a
// row (EN 1995-1-1 8.5.1.1, (8.31) to (8.34), 8.3.1.1 (8.17)) take this angle.
double ForceGrainAngle(double aDirection);

// True when v is 0 within the tolerance of the spacing and load comparisons (1e-12).
bool IsZeroLoad(double v);
// a < b by more than the relative tolerance 1e-12 (at least 1e-12).
bool LessThan(double a, double b);

} // namespace modules::connection
