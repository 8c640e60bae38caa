// The checks of the load input and the site that the modules with wind loads by postcode, zone or
// direct value share.
#pragma once

#include "engineering/timber/design_types.h"

namespace model {
class TISBelastung;
class TMessageList;
} // namespace model

namespace modules::calc {

// The German zone rules hold where the zones come from a postcode or were chosen directly.
bool GermanZonesApply(const model::TISBelastung& aBelastung, engineering::TTCD aDesign);

// Adds the error of a missing postcode, the error of a building of 10 m or more (height aHoehe, m) in the
// German wind zone of the North Sea islands, and the hint of an altitude of 0 m (its Swiss text under the
// Swiss code, none under the codes without altitude rules).
void AddSiteMessages(const model::TISBelastung& aBelastung, double aHoehe, engineering::TTCD aDesign,
                     model::TMessageList& aList);

} // namespace modules::calc
