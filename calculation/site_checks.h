// The load input and the site as the modules with wind loads by postcode, zone or direct value share
// them: the wind record of a run and the position's checks of the input.
#pragma once

#include "engineering/timber/design_types.h"

namespace engineering {
class TWindlast;
}

namespace model {
class TISBelastung;
class TMessageList;
} // namespace model

namespace calculation {

struct TPostcodeTables;

// A new wind record for procedure v1 under the design code: direct input or not, q_p as entered, the
// wind zone, the building height aHoehe (m) and the altitude.
void StartWindlast(engineering::TWindlast& aWind, const model::TISBelastung& aBelastung, double aHoehe,
                   engineering::TTCD aDesign);

// Whether the site search has chosen a place: a row of a load-zone table is identified by its postcode
// where it has one, else by its place name, so either of the two names a site.
bool PlaceChosen(const model::TISBelastung& aBelastung);

// The German zone rules hold where the zones come from a chosen place of the table or were chosen
// directly.
bool GermanZonesApply(const model::TISBelastung& aBelastung, engineering::TTCD aDesign);

// Adds the error of loads by postcode without a chosen place, the error of loads by place without a
// place name, the hint of a site that the design code's table (of aTables) does not hold, the error
// of a building of 10 m or more (height aHoehe, m) in the German wind zone of the North Sea islands,
// and the hint of an altitude of 0 m (its Swiss text under the Swiss code, none under the codes
// without altitude rules).
void AddSiteMessages(const model::TISBelastung& aBelastung, double aHoehe, engineering::TTCD aDesign,
                     const TPostcodeTables& aTables, model::TMessageList& aList);

} // namespace calculation
