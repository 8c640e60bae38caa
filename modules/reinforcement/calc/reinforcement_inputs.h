// The inputs that the notch, support and beam joint calculations read alike: the screw and article
// of a result, read once per calculation, and the design loads of a loads record.
#pragma once

#include "engineering/timber/design_loads.h"
#include "modules/calc/catalogue_adapter.h"
#include "modules/calc/fastener_count_search.h"

#include <cstdint>

namespace model {
class TScrew;
class TScrewArticle;
} // namespace model

namespace modules::reinforcement {

// The screw and article of one result in the design library's units, with the product rules that
// do not depend on the count.
struct ScrewInputs
{
    calc::ScrewValues screw;
    calc::ScrewArticleValues article;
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

// What the shared choice (calc::ChooseResult) and the count searches read of a result of the notch,
// support or beam joint calculation.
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
    static calc::TArrangementCheck check(const R& r)
    {
        return {r.IsPlausible, r.MaxAuslastung, r.MaxAuslastungOK};
    }
};

// NaN-preserving maximum and minimum of two utilisations: a value that is not a number wins, so it
// can never be hidden by a comparison.
double MaxUtilisation(double a, double b);
double MinUtilisation(double a, double b);

} // namespace modules::reinforcement
