// The three steps around the check chains that the notch, support and beam joint calculations share:
// the results of the screws offered for the module, the count search on every result, and the choice.
#pragma once

#include "model/catalogue/screw_list.h"
#include "modules/calc/catalogue.h"
#include "modules/calc/result_candidates.h"
#include "modules/calc/result_choice.h"
#include "modules/reinforcement/calc/reinforcement_inputs.h"

namespace modules::reinforcement {

// One result per article of every screw for which aSuitable(screw) holds (the module's flag), in
// catalogue order; results already in the list are kept and not added twice.
template <class Position, class Suitable>
void InitScrewResults(Position& aPosition, const calc::Catalogue& aCatalogue, Suitable aSuitable)
{
    calc::AddFastenerResults<ScrewResultTraits<typename Position::TResult>>(
        aPosition.ResultList(), aCatalogue.screws, aCatalogue.screwArticles, aSuitable,
        [](const model::TScrewArticle& a) { return a.GUIDScrew(); });
}

// aSearch(result, its screw inputs) on every result in list order; the last result is current
// afterwards.
template <class Position, class Search> void SearchEveryResult(Position& aPosition, Search aSearch)
{
    typename Position::TResult* last = nullptr;
    for (auto* r : aPosition.ResultList()) {
        aSearch(*r, ScrewInputs::of(r->Screw, r->Article));
        last = r;
    }
    aPosition.SetCurrentResult(last);
}

// The choice under the fixes of the position's screw record, written back into it.
template <class Position> void SelectScrewResult(Position& aPosition)
{
    calc::SelectResultOf<ScrewResultTraits<typename Position::TResult>>(aPosition, aPosition.Schrauben());
}

} // namespace modules::reinforcement
