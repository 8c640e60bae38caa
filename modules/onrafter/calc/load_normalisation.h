// The load record brought into the choices of a design code's loads page when the design code
// changes.
#pragma once

#include "engineering/timber/design_types.h"

namespace model {
class TISBelastung;
}

namespace modules::onrafter {

// Every stored choice that the loads page of aDesign does not offer becomes its first: an input mode
// without lookup on that page becomes the input by zones, and a wind zone, terrain category, snow zone
// or topography beyond the page's list becomes ordinal 0. Other values stay; a code without loads page
// changes nothing. Writes the record directly: marks nothing changed, queues nothing.
void NormaliseBelastung(model::TISBelastung& aBelastung, engineering::TTCD aDesign);

} // namespace modules::onrafter
