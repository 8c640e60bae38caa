// The calculation of the on-rafter module with nails: one shear and one suction result per suitable
// nail article, the nail chains with their spacings, counts and utilisations, and the choice of the
// shear/suction pair.
#pragma once

#include "model/message_list.h"
#include "model/positions/onrafter/ad_results.h"
#include "modules/onrafter/calc/ad_common_calculation.h"
#include "modules/onrafter/calc/onrafter_chain.h"
#include "modules/onrafter/calc/pair_choice.h"

#include <algorithm>

namespace model {
class TADNailPosition;
class TNail;
class TNailArticle;
enum class TNailThreadType : std::uint8_t;
} // namespace model

namespace modules::onrafter {

// A candidate pair of shear and suction nails.
using TNailCalcResult =
    TCalcResultOf<model::TNail, model::TNailArticle, model::adnail::TADNailResultSchubNails,
                  model::adnail::TADNailResultSogNails>;
using TNailCalcResultList = TCalcResultListOf<TNailCalcResult>;

// What the pair choice needs to know of the nail results.
struct NailPairTraits : OnRafterPairTraits
{
    using Pair = TNailCalcResult;
    using Schub = model::adnail::TADNailResultSchubNails;
    using Sog = model::adnail::TADNailResultSogNails;
    static const model::TNail* fastener(const model::adnail::TADNailResultNails& r) { return r.Nail; }
    static std::int32_t total(const model::adnail::TADNailResultNails& r) { return r.AnzahlNailsGesamt; }
    // The largest minimum spacing along the grain, in the counter batten and in the rafter, of the two
    // nails, mm.
    static double a(const model::adnail::TADNailResultNails& aSchub,
                    const model::adnail::TADNailResultNails& aSog)
    {
        return std::max({aSchub.Abstand_min_a_S0_CB, aSchub.Abstand_min_a_S0_R, aSog.Abstand_min_a_S0_CB,
                         aSog.Abstand_min_a_S0_R});
    }
};

// The least thickness of a member that holds a nail without pre-drilling, EN 1995-1-1 8.3.1.2 (8.18):
// max(7d, (13d - 30) rho_k / 400), mm.
double MinNailMemberThickness(double d, double rho_k);

// The factor on the withdrawal capacity of a nail whose point-side penetration l_ef lies below the full
// value, EN 1995-1-1 8.3.2 (7), (8): l_ef / (2d) - 3 below 8d for threaded nails, l_ef / (4d) - 2 below
// 12d for smooth shanks; kept within 0 and 1.
double NailWithdrawalFactor(model::TNailThreadType aThread, double l_ef, double d);

// Works on one position, which the module form gives it. Every step of both nail chains runs whatever
// earlier steps found. Articles on request are never candidates.
class TADNailCalculation : public TADCommonCalculation
{
public:
    TADNailCalculation(const calculation::Catalogue& aCatalogue, model::TADNailPosition& aPosition,
                       engineering::TTCD aDesign);

    model::TADNailPosition& Position() const { return FPosition; }
    // The pairs of the last choice.
    const TNailCalcResultList& NailResults() const { return FChoice.Pairs(); }

    // As the screw calculation's operations of the same names.
    void InitResults();
    void Calc();
    void CalcSpacingsChanged();

    void CalcAuslastungSchubNails();
    void CalcPressungDaemmung();
    void CalcSpannungKl();
    void CalcAnzahlSchubNails();
    void CalcAuslastungGesamtSchubNails();
    void CalcAuslastungSogNails();
    void CalcAnzahlSogNails();
    void CalcAuslastungGesamtSogNails();

    void SelectFinalResult();
    void SelectResult();
    void BuildCalcResultList();
    void CalcMindestSchraubenAbstaendeSchubSogNails();
    void CheckSchraubenAbstaendeSchubSogNails();
    // Hint 114 when both current nails are too short in the rafter.
    void CheckDaemmstoffdicke();

private:
    ChainInputs inputs() const;
    void calcSchub(model::adnail::TADNailResultSchubNails& r, const ChainInputs& in);
    void calcSog(model::adnail::TADNailResultSogNails& r, const ChainInputs& in);
    void verify(model::adnail::TADNailResultNails& r, const calculation::NailValues& n,
                model::adnail::TNachweiseNails& aNachweise, const ChainInputs& in, bool aSchub) const;
    void recomputeSchub(model::adnail::TADNailResultSchubNails& r, const ChainInputs& in);
    void recomputeSog(model::adnail::TADNailResultSogNails& r, const ChainInputs& in);

    model::TADNailPosition& FPosition;
    PairChoice<NailPairTraits> FChoice;
};

} // namespace modules::onrafter
