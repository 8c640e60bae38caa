// The beam strengthening calculation: results, the check chain on a result, the search of rows and
// spacing, and the choice.
#include "modules/strengthening/calc/ba_calculation.h"

#include "calculation/calc_messages.h"
#include "calculation/screw_inputs.h"
#include "model/positions/strengthening/ba_position.h"
#include "modules/strengthening/calc/ba_chain.h"
#include "modules/strengthening/calc/ba_count_search.h"
#include "modules/strengthening/calc/ba_messages.h"

#include <algorithm>

namespace modules::strengthening {

using model::TMessageType;
using model::ba::TBAResult;

namespace {

// More rows than this are not tried: a result still not met there keeps it (not met).
constexpr std::int32_t cMaxSchraubenreihen = calculation::cMaxFastenerCount;

// A result whose composite beam cannot be verified: no proofs, no utilisation met.
void notVerified(TBAResult& r)
{
    r.FNachweise = {};
    r.MaxAuslastungHolz = r.MaxAuslastungSchrauben = r.MaxAuslastung = 0;
    r.MaxAuslastungHolzOK = r.MaxAuslastungSchraubenOK = r.MaxAuslastungOK = false;
}

void runChecks(TBAResult& r, const BAInputs& in, const calculation::ScrewInputs& s)
{
    model::TMessageList& m = r.FMessageList;
    m.Clear();
    if (!in.timberBT || !in.timberVT) {
        // Without the strength classes nothing can be verified.
        m.NewMessage(calculation::msgFestigkeitsklasseFehlt, TMessageType::Error);
        notVerified(r);
        r.IsPlausible = false;
        return;
    }
    LayOutBA(r, in, s);
    // Without a screw in the support region there is no composite beam to verify: its proofs would
    // divide by the middle region's spacing of 0 and only add messages of that.
    if (m.HasMessage(msgStuetzweiteZuKurz))
        notVerified(r);
    else
        VerifyBA(r, in, s);
    r.IsPlausible = !m.HasErrors();
}

void findScrewCount(TBAResult& r, const BAInputs& in, const calculation::ScrewInputs& s)
{
    SearchRowsAndSpacing(TBACalculation::cStartSpacing_s1, TBACalculation::cStartSpacing_s2,
                         TBACalculation::cSpacingStep, cMaxSchraubenreihen, [&](const BALayout& layout) {
                             r.AnzahlSchraubenreihen = layout.rows;
                             r.Abstand_a_S0 = {layout.s1, layout.s2};
                             runChecks(r, in, s);
                             return BARun{r.IsPlausible, r.MaxAuslastungOK,
                                          std::max(r.Abstand_min_a_S0_BT, r.Abstand_min_a_S0_VT)};
                         });
}

} // namespace

TBACalculation::TBACalculation(const calculation::Catalogue& aCatalogue, model::TBAPosition& aPosition,
                               engineering::TTCD aDesign)
    : FCatalogue(aCatalogue), FPosition(aPosition), FDesign(aDesign)
{}

BAInputs TBACalculation::inputs() const
{
    return BAInputs::of(FPosition, FCatalogue, FDesign);
}

void TBACalculation::InitResults()
{
    calculation::InitScrewResults(FPosition, FCatalogue,
                                  [](const model::TScrew& s) { return s.SuitableBA(); });
}

void TBACalculation::Calc()
{
    const BAInputs in = inputs();
    calculation::SearchEveryResult(
        FPosition, [&](TBAResult& r, const calculation::ScrewInputs& s) { findScrewCount(r, in, s); });
}

void TBACalculation::SelectResult()
{
    calculation::SelectScrewResult(FPosition);
}

void TBACalculation::FindScrewCountBA(TBAResult& aResult) const
{
    findScrewCount(aResult, inputs(), calculation::ScrewInputs::of(aResult.Screw, aResult.Article));
}

void TBACalculation::RunChecksBA(TBAResult& aResult) const
{
    runChecks(aResult, inputs(), calculation::ScrewInputs::of(aResult.Screw, aResult.Article));
}

} // namespace modules::strengthening
