// What the on-rafter calculations with screws and with nails add to the shared pair choice: the
// position-level checks and the roof areas over which the spacings of a pair are checked.
#pragma once

#include "calculation/pair_choice.h"
#include "model/message_list.h"
#include "modules/onrafter/calc/ad_common_calculation.h"
#include "modules/onrafter/calc/onrafter_chain.h"
#include "modules/onrafter/calc/onrafter_messages.h"

namespace model {
class TADCommonPosition;
}

namespace modules::onrafter {

using calculation::ChooseBestPair;
using calculation::MinimumPairSpacing;
using calculation::PairChoice;
using calculation::TCalcResultListOf;
using calculation::TCalcResultOf;

// The checks of the position that do not depend on the pair (a building that cannot stand, load
// input, site, rafter spacing, the loads the library could not determine, strength classes missing
// from the catalogue), added to the list.
void AddPositionMessages(const model::TADCommonPosition& aPosition, engineering::TTCD aDesign,
                         const calculation::Catalogue& aCatalogue, model::TMessageList& aList);

// The smallest spacing e over the roof areas that count; infinite when none counts.
double SmallestSpacing(engineering::TGebaeude aRoof, const engineering::TSection6Double& e);

// The traits of the pair choice that screws and nails share on a roof.
struct OnRafterPairTraits
{
    // The check of e_Min covers the roof areas that count.
    template <class Position, class Result>
    static double smallestSpacing(const Position& aPosition, const Result& r)
    {
        return SmallestSpacing(aPosition.Gebaeude().FGebaeude, r.e);
    }
    static void positionMessages(const model::TADCommonPosition& aPosition, engineering::TTCD aDesign,
                                 const calculation::Catalogue& aCatalogue, model::TMessageList& aList)
    {
        AddPositionMessages(aPosition, aDesign, aCatalogue, aList);
    }
};

} // namespace modules::onrafter
