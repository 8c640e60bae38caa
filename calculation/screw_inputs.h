// What the calculations with one result per screw article share: the screw and article of a result
// read once, the design loads of a loads record, what the choice and the count searches read of a
// result, and the three steps around the check chain (the results of the screws offered for the
// module, the search on every result, the choice).
#pragma once

#include "calculation/catalogue.h"
#include "calculation/catalogue_adapter.h"
#include "calculation/fastener_count_search.h"
#include "calculation/result_candidates.h"
#include "calculation/result_choice.h"
#include "engineering/timber/design_loads.h"
#include "model/catalogue/screw_list.h"

#include <cstdint>

namespace calculation {

// The screw and article of one result in the design library's units, with the product rules that
// do not depend on the count.
struct ScrewInputs
{
    ScrewValues screw;
    ScrewArticleValues article;
    bool pilotHole = false;  // the approval asks for a pilot hole
    double minThickness = 0; // least member thickness, mm

    // Zeros for a missing screw or article.
    static ScrewInputs of(const model::TScrew* aScrew, const model::TScrewArticle* aArticle);
};

// Design loads of the two load cases from a loads record (FNutzungsklasse, FKLED, FStaendigeLast,
// FTSBWStaendigeLast, FVeraenderlicheLast, FTSBWVeraenderlicheLast): k_mod and V_d.
template <class Belastung>
void CalcDesignLoads(engineering::TBemessungslastenLC2& aLoads, engineering::TTCD aDesign,
                     const Belastung& aBelastung)
{
    aLoads.FDesign = aDesign;
    aLoads.FNKL = aBelastung.FNutzungsklasse;
    aLoads.FKLED = aBelastung.FKLED;
    aLoads.FG_k = aBelastung.FStaendigeLast;
    aLoads.Fgamma_G = aBelastung.FTSBWStaendigeLast;
    aLoads.FQ_k = aBelastung.FVeraenderlicheLast;
    aLoads.Fgamma_Q = aBelastung.FTSBWVeraenderlicheLast;
    engineering::DesignLoads::CalcBemessungslastenLC2(aLoads);
}

// What the shared choice (ChooseResult) and the count searches read of a screw result with Screw,
// Article, IsPlausible, MaxAuslastung(OK) and AnzahlSchrauben.
template <class R> struct ScrewResultTraits
{
    static const model::TScrew* fastener(const R& r) { return r.Screw; }
    static const model::TScrewArticle* article(const R& r) { return r.Article; }
    static bool plausible(const R& r) { return r.IsPlausible; }
    static bool utilisationOK(const R& r) { return r.MaxAuslastungOK; }
    static double utilisation(const R& r) { return r.MaxAuslastung; }
    static std::int32_t count(const R& r) { return r.AnzahlSchrauben; }
    static bool allowed(const R&) { return true; }
    // What the last run of the check chain left in the result.
    static TArrangementCheck check(const R& r) { return {r.IsPlausible, r.MaxAuslastung, r.MaxAuslastungOK}; }
};

// One result per article of every screw for which aSuitable(screw) holds (the module's flag), in
// catalogue order; results already in the list are kept and not added twice.
template <class Position, class Suitable>
void InitScrewResults(Position& aPosition, const Catalogue& aCatalogue, Suitable aSuitable)
{
    AddFastenerResults<ScrewResultTraits<typename Position::TResult>>(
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
    SelectResultOf<ScrewResultTraits<typename Position::TResult>>(aPosition, aPosition.Schrauben());
}

} // namespace calculation
