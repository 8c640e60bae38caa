// The calculation of the support reinforcement module: one result per suitable screw article, the
// check chain of a support reinforced by screws against compression perpendicular to the grain, the
// search of the screw count over the arrangements of each count, and the choice of the result.
#pragma once

#include "calculation/catalogue.h"
#include "calculation/skarvel_calculation.h"
#include "model/project/fastener_pair.h"

#include <cstdint>

namespace model {
class TAVPosition;
namespace av {
struct TAVResult;
}
} // namespace model

namespace calculation {
struct ScrewInputs;
}

namespace modules::reinforcement {

// Works on one position, the project's current one, which the module form gives it. Lengths mm,
// forces kN, utilisations percent.
class TAVCalculation : public calculation::TSkarvelCalculation
{
public:
    TAVCalculation(const calculation::Catalogue& aCatalogue, model::TAVPosition& aPosition,
                   engineering::TTCD aDesign);

    model::TAVPosition& Position() const { return FPosition; }

    // One result per article of every screw offered for this module, in catalogue order; results
    // already in the list are kept and not added twice.
    void InitResults();
    // k_c,90 of the position (the user's, with the reference "Nutzereingabe", or computed), then the
    // count search on every result, in list order; the last result is current afterwards.
    void Calc();
    // Chooses the current result under the user's fixes and writes its screw and article back into
    // the screw record (calculation::SelectResultOf). A fix that names no result any more, or a list without
    // a result, leaves its message in the position's choice messages; without a result the position
    // has no current one.
    void SelectResult();

    // From 2 screws upwards, each count tried in its arrangements i x n/i (i a divisor of n, i >= 2);
    // stops at the first count with a plausible arrangement that meets the utilisation, else falls
    // back to the last count with a plausible one after calculation::cMaxCountMisses misses or at
    // calculation::cMaxFastenerCount (calculation::FindFastenerCount). The result holds the best arrangement
    // of its count. Both operations take the position's k_c,90 as Calc last set it.
    void FindScrewCountAV(model::av::TAVResult& aResult);
    // One run of the check chain at the result's AnzahlSchrauben_0 x AnzahlSchrauben_90.
    void RunChecksAV(model::av::TAVResult& aResult) const;

private:
    struct Inputs;
    Inputs inputs() const;
    void setKc90();
    void runChecks(model::av::TAVResult& r, const Inputs& in, const calculation::ScrewInputs& s) const;
    void findScrewCount(model::av::TAVResult& r, const Inputs& in, const calculation::ScrewInputs& s);

    calculation::Catalogue FCatalogue;
    model::TAVPosition& FPosition;
    engineering::TTCD FDesign;
    model::TFastenerPairList FPairs; // the arrangements of the count under trial
};

} // namespace modules::reinforcement
