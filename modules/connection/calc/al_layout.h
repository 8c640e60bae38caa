// The layout of the fastener field of a general connection on the overlap of beam and side plate, with
// the spacings and end and edge distances it gives in both members and the installation dimensions of
// inclined fasteners, and the check of those values against their minima; the screw and the nail
// calculation share both.
#pragma once

#include "model/positions/connection/al_results.h"

#include <cstdint>

namespace model {
class TMessageList;
}

namespace modules::connection {

struct ALInputs;

// One spacing or distance of a result: its minimum and its actual value.
struct ALSpacingField
{
    double model::al::TALAbstaende::*minimum;
    double model::al::TALAbstaende::*actual;
};

// The sixteen fields, in the order of the result.
namespace fields {
inline constexpr ALSpacingField E0To{&model::al::TALAbstaende::Abstand_min_a_E0To,
                                     &model::al::TALAbstaende::Abstand_a_E0To};
inline constexpr ALSpacingField S0T{&model::al::TALAbstaende::Abstand_min_a_S0T,
                                    &model::al::TALAbstaende::Abstand_a_S0T};
inline constexpr ALSpacingField E0Tu{&model::al::TALAbstaende::Abstand_min_a_E0Tu,
                                     &model::al::TALAbstaende::Abstand_a_E0Tu};
inline constexpr ALSpacingField E90Tl{&model::al::TALAbstaende::Abstand_min_a_E90Tl,
                                      &model::al::TALAbstaende::Abstand_a_E90Tl};
inline constexpr ALSpacingField S90T{&model::al::TALAbstaende::Abstand_min_a_S90T,
                                     &model::al::TALAbstaende::Abstand_a_S90T};
inline constexpr ALSpacingField E90Tr{&model::al::TALAbstaende::Abstand_min_a_E90Tr,
                                      &model::al::TALAbstaende::Abstand_a_E90Tr};
inline constexpr ALSpacingField E0Sll{&model::al::TALAbstaende::Abstand_min_a_E0Sll,
                                      &model::al::TALAbstaende::Abstand_a_E0Sll};
inline constexpr ALSpacingField S0Sl{&model::al::TALAbstaende::Abstand_min_a_S0Sl,
                                     &model::al::TALAbstaende::Abstand_a_S0Sl};
inline constexpr ALSpacingField E0Slr{&model::al::TALAbstaende::Abstand_min_a_E0Slr,
                                      &model::al::TALAbstaende::Abstand_a_E0Slr};
inline constexpr ALSpacingField E0Slo{&model::al::TALAbstaende::Abstand_min_a_E0Slo,
                                      &model::al::TALAbstaende::Abstand_a_E0Slo};
inline constexpr ALSpacingField E0Slu{&model::al::TALAbstaende::Abstand_min_a_E0Slu,
                                      &model::al::TALAbstaende::Abstand_a_E0Slu};
inline constexpr ALSpacingField E90Slo{&model::al::TALAbstaende::Abstand_min_a_E90Slo,
                                       &model::al::TALAbstaende::Abstand_a_E90Slo};
inline constexpr ALSpacingField S90Sl{&model::al::TALAbstaende::Abstand_min_a_S90Sl,
                                      &model::al::TALAbstaende::Abstand_a_S90Sl};
inline constexpr ALSpacingField E90Slu{&model::al::TALAbstaende::Abstand_min_a_E90Slu,
                                       &model::al::TALAbstaende::Abstand_a_E90Slu};
inline constexpr ALSpacingField E90Sll{&model::al::TALAbstaende::Abstand_min_a_E90Sll,
                                       &model::al::TALAbstaende::Abstand_a_E90Sll};
inline constexpr ALSpacingField E90Slr{&model::al::TALAbstaende::Abstand_min_a_E90Slr,
                                       &model::al::TALAbstaende::Abstand_a_E90Slr};
inline constexpr ALSpacingField kAll[] = {E0To,  S0T,   E0Tu,  E90Tl,  S90T,  E90Tr,  E0Sll,  S0Sl,
                                          E0Slr, E0Slo, E0Slu, E90Slo, S90Sl, E90Slu, E90Sll, E90Slr};
} // namespace fields

// The plates' three fields of each direction of the current arrangement, in the order (start,
// spacing, end), and the beam's. Along the plates' grain: X for horizontal, Z for vertical plates.
struct ALDirectionFields
{
    ALSpacingField beam[3];
    ALSpacingField plate[3];
};
ALDirectionFields AlongFields(const ALInputs& aInputs);
ALDirectionFields AcrossFields(const ALInputs& aInputs);

// What the layout needs of the fastener: the counts along and across the plates' grain, the diameter
// d and the lengths of the fastener inside the beam and inside the plate (mm).
struct ALFastenerGeometry
{
    std::int32_t n0 = 1;
    std::int32_t n90 = 1;
    double d = 0;
    double l_adT = 0;
    double l_adSl = 0;
};

// Lays out the n0 x n90 fasteners on the overlap and writes every actual spacing and distance and the
// installation dimensions (0 where the arrangement or the alignment has none). Each direction first
// takes the even layout; where that misses a minimum (or, for inclined fasteners along the grain,
// leaves the first tip less than 5 mm inside the beam or the last fastener outside the plate), the
// outermost fasteners move to the smallest distances that meet the minima of both members. Nothing
// is refused: a short overlap gives negative values, which the check reports.
void ArrangeFastenersAL(const ALInputs& aInputs, const ALFastenerGeometry& aFastener,
                        model::al::TALAbstaende& aResult);

// Compares every actual value of the arrangement with its minimum (beam first, then the plates) and
// adds an error for each that falls short beyond the tolerance; for inclined fasteners also whether
// the last fastener with its clearance stays inside the beam and the plate.
void CheckSpacingsAL(const ALInputs& aInputs, const ALFastenerGeometry& aFastener,
                     const model::al::TALAbstaende& aResult, model::TMessageList& aList);

} // namespace modules::connection
