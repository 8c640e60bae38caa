// The calculation of the on-rafter module with screws: one shear and one suction result per suitable
// screw article, the chains of checks and verifications that give their spacings, counts and
// utilisations, and the choice of the shear/suction pair.
#pragma once

#include "model/message_list.h"
#include "model/positions/onrafter/ad_results.h"
#include "modules/onrafter/calc/ad_common_calculation.h"
#include "modules/onrafter/calc/onrafter_chain.h"
#include "modules/onrafter/calc/pair_choice.h"

#include <algorithm>

namespace model {
class TADPosition;
class TScrew;
class TScrewArticle;
} // namespace model

namespace modules::onrafter {

// A candidate pair of shear and suction screws.
using TCalcResult = TCalcResultOf<model::TScrew, model::TScrewArticle, model::ad::TADResultSchubSchrauben,
                                  model::ad::TADResultSogSchrauben>;
using TCalcResultList = TCalcResultListOf<TCalcResult>;

// What the pair choice needs to know of the screw results.
struct ScrewPairTraits : OnRafterPairTraits, calculation::ScrewPairResultTraits
{
    using Pair = TCalcResult;
    using Schub = model::ad::TADResultSchubSchrauben;
    using Sog = model::ad::TADResultSogSchrauben;
};

// Works on one position, which the module form gives it (the project's current one). Lengths mm,
// spacings m, utilisations percent.
class TADCalculation : public TADCommonCalculation
{
public:
    TADCalculation(const calculation::Catalogue& aCatalogue, model::TADPosition& aPosition,
                   engineering::TTCD aDesign);

    model::TADPosition& Position() const { return FPosition; }
    // The pairs of the last choice.
    const TCalcResultList& ScrewResults() const { return FChoice.Pairs(); }

    // One shear and one suction result per suitable screw article, in catalogue order; results
    // already in the lists are kept and not added twice.
    void InitResults();
    // Change code 9: the load step, then the shear chain on every shear result and the suction chain
    // on every suction result. The current results are the last of each list afterwards.
    void Calc();
    // Change code 13: the spacings of the current results were set by the user; utilisations and
    // counts follow them. No verification, no reduction loop, IsPlausible unchanged.
    void CalcSpacingsChanged();

    // The recomputations of the current shear result.
    void CalcAuslastungSchubSchrauben();
    void CalcPressungDaemmung();
    void CalcSpannungKl();
    void CalcAnzahlSchubSchrauben();
    void CalcAuslastungGesamtSchubSchrauben();
    // The recomputations of the current suction result.
    void CalcAuslastungSogSchrauben();
    void CalcAnzahlSogSchrauben();
    void CalcAuslastungGesamtSogSchrauben();

    // Change code 10: the pairs, the choice, the current results and the write-back of the four GUIDs
    // into the screw record. When the user's fixes match no pair (a fixed article that a catalogue
    // update removed), the choice is made without them and says so; without any candidate the
    // position has no current pair.
    void SelectFinalResult();
    // Change code 11: the position-level checks of the current pair into the position's result.
    void SelectResult();
    // The pairs under the user's fixes.
    void BuildCalcResultList();
    void CalcMindestSchraubenAbstaendeSchubSogSchrauben();
    void CheckSchraubenAbstaendeSchubSogSchrauben();

private:
    ChainInputs inputs() const;
    void calcSchub(model::ad::TADResultSchubSchrauben& r, const ChainInputs& in);
    void calcSog(model::ad::TADResultSogSchrauben& r, const ChainInputs& in);
    // The four screw verifications and the spacings of one result with the given axial forces and angle.
    void verify(model::ad::TADResultSchrauben& r, const calculation::ScrewValues& s,
                model::ad::TNachweiseSchrauben& n, const ChainInputs& in, bool aSchub) const;
    void auslastungSchub(model::ad::TADResultSchubSchrauben& r, const ChainInputs& in);
    void recomputeSchub(model::ad::TADResultSchubSchrauben& r, const ChainInputs& in);
    void auslastungSog(model::ad::TADResultSogSchrauben& r, const ChainInputs& in);

    model::TADPosition& FPosition;
    PairChoice<ScrewPairTraits> FChoice;
};

} // namespace modules::onrafter
