// The calculation of the facade module: the wind areas of the walls and the loads of one run, one shear
// and one suction result per suitable screw article with the chains of checks and verifications that give
// their spacings, counts and utilisations per wind area, and the choice of the shear/suction pair.
#pragma once

#include "calculation/catalogue.h"
#include "calculation/catalogue_adapter.h"
#include "calculation/fastener_chain.h"
#include "calculation/pair_choice.h"
#include "calculation/skarvel_calculation.h"
#include "engineering/facade/common_facade.h"
#include "engineering/timber/design_types.h"

#include <array>
#include <cstdint>

namespace model {
class TFDPosition;
class TScrew;
class TScrewArticle;
class TMessageList;
namespace fd {
struct TFDResultSchrauben;
struct TFDResultSchubSchrauben;
struct TFDResultSogSchrauben;
struct TNachweiseSchrauben;
} // namespace fd
} // namespace model

namespace modules::facade {

using engineering::TFacadeWindbereich;
using engineering::TFacadeWindbereichDetail;
using engineering::TFacadeWindbereichDetailDouble;
using engineering::TFacadeWindbereichDouble;
using engineering::TLC2FacadeWindbereichDouble;

// A candidate pair of shear and suction screws.
using TCalcResult =
    calculation::TCalcResultOf<model::TScrew, model::TScrewArticle, model::fd::TFDResultSchubSchrauben,
                               model::fd::TFDResultSogSchrauben>;
using TCalcResultList = calculation::TCalcResultListOf<TCalcResult>;

// The checks of the position that do not depend on the pair: the design code, the building's
// plausibility (CheckGebaeude), the walls, the load input and the site, the posts and the shear angle,
// the loads the library could not determine, strength classes of the posts and both battens missing
// from the catalogue.
void AddPositionMessages(const model::TFDPosition& aPosition, engineering::TTCD aDesign,
                         const calculation::Catalogue& aCatalogue, model::TMessageList& aList);

// The inputs without which no load of the run can be determined: another design code than the German
// one, a post spacing not above 0, a shear angle whose cosine is not above 0. The load step then gives
// NaN for every design value, and the position checks say why.
bool InputsBlockDesign(const model::TFDPosition& aPosition, engineering::TTCD aDesign);

// What the pair choice needs to know of the facade screw results.
struct FacadePairTraits : calculation::ScrewPairResultTraits
{
    using Pair = TCalcResult;
    using Schub = model::fd::TFDResultSchubSchrauben;
    using Sog = model::fd::TFDResultSogSchrauben;
    // The check of e_Min covers the six spacings of a result.
    static double smallestSpacing(const model::TFDPosition& aPosition,
                                  const model::fd::TFDResultSchrauben& r);
    static void positionMessages(const model::TFDPosition& aPosition, engineering::TTCD aDesign,
                                 const calculation::Catalogue& aCatalogue, model::TMessageList& aList)
    {
        AddPositionMessages(aPosition, aDesign, aCatalogue, aList);
    }
};

// The inputs of every chain of one run, read once from the position after the load step. Sizes in mm,
// spacings in m, line loads in kN/m, loads on the insulation and the counter batten in N/m².
struct ChainInputs
{
    engineering::TTCD design = engineering::tcdEC_DE;
    double alpha = 0; // angle of the shear screws to the wall, degrees
    double h_Kl = 0;  // counter batten
    double b_Kl = 0;
    double h_P = 0; // post: depth into which the screws go, and width
    double b_P = 0;
    double t_D = 0; // insulation
    double t_S = 0; // boarding
    double f_D = 0; // compressive strength of the insulation, N/mm²
    double E_D = 0; // modulus of the insulation, N/mm²
    double e_P = 0; // post spacing, m
    double e_b = 0; // supporting-batten spacing, m
    double a_E90_Kl = 0;
    double a_E90_Uk = 0;
    // Timber values of the post and the counter-batten class; NaN when the catalogue lacks a class.
    calculation::TimberValues post;
    calculation::TimberValues counterBatten;
    engineering::TLC2Double k_mod{};
    TFacadeWindbereichDouble fShear{};   // design line load along the shear screws
    TFacadeWindbereichDouble fSuction{}; // design suction line load on the suction screws
    TFacadeWindbereichDouble w_pDaemmung{};
    TFacadeWindbereichDouble w_pKonterlatte{};
    double dDaemmung = 0;
    double dKonterlatte = 0;
    // The areas with a zone length: only they count in the maxima.
    calculation::AreaMask counts{};
    // The four walls (long 1, long 2, wide 1, wide 2): whether each is designed, and its zone areas, m².
    std::array<bool, 4> walls{};
    std::array<TFacadeWindbereichDetailDouble, 4> wallAreas{};
};

// Works on one position, which the module form gives it (the project's current one). Building and zone
// lengths in m, members in mm, spacings in m, loads in kN/m² and kN/m, utilisations in percent.
class TFDCalculation : public calculation::TSkarvelCalculation
{
public:
    TFDCalculation(const calculation::Catalogue& aCatalogue, model::TFDPosition& aPosition,
                   engineering::TTCD aDesign);

    model::TFDPosition& Position() const { return FPosition; }
    engineering::TTCD Design() const { return FDesign; }
    // The code of the next run (the program's code may change while the module is open).
    void SetDesign(engineering::TTCD aDesign) { FDesign = aDesign; }
    const calculation::Catalogue& Catalogue() const { return FCatalogue; }
    // The pairs of the last choice.
    const TCalcResultList& ScrewResults() const { return FChoice.Pairs(); }

    // One shear and one suction result per suitable screw article, in catalogue order; results already
    // in the lists are kept and not added twice.
    void InitResults();
    // Change code 9: the load step, then the shear chain on every shear result and the suction chain on
    // every suction result. The current results are the last of each list afterwards.
    void Calc();
    // Change code 13: the spacings of the current results were set by the user; utilisations and counts
    // follow them, without new proofs or a new choice.
    void CalcSpacingsChanged();

    // The load step and its steps, in the order it runs them.
    void CalcCommonFD();
    void CalcLaengeWindbereiche();
    void CalcLaengeWindbereicheDetail();
    void CalcFlaecheWindbereiche();
    void CalcWindlastenFD();
    void CalcAussendruckbeiwerte();
    void CalcWinddruck();
    void CalcEigenlastenFD();
    void CalcBemessungswerteFD();
    void CalcModifikationsbeiwerteFD();
    void CalcRandabstaende();

    // The wind area has a length and a wall of its kind is designed.
    static bool AreaExist(const model::TFDPosition& aPosition, TFacadeWindbereich aBereich);
    // The detail zone of the long (L) or wide (W) walls has a length and a wall of that kind is designed.
    static bool AreaDetailLExist(const model::TFDPosition& aPosition, TFacadeWindbereichDetail aDetail);
    static bool AreaDetailWExist(const model::TFDPosition& aPosition, TFacadeWindbereichDetail aDetail);
    // The largest of the values of the areas with a zone length, at least 0; not a number wins.
    static double GetMaxAuslastungBereiche(const model::TFDPosition& aPosition,
                                           const TFacadeWindbereichDouble& aValues);
    // The same over both load cases of each such area.
    static double GetMaxAuslastungBereicheLC2(const model::TFDPosition& aPosition,
                                              const TLC2FacadeWindbereichDouble& aValues);
    // The screw utilisation 100 e / e_Calc of each area of a result; infinite where it has no
    // admissible spacing.
    static TFacadeWindbereichDouble AuslastungBereiche(const model::fd::TFDResultSchrauben& aResult);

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
    // into the screw record, then the checks of the chosen pair. When the user's fixes match no pair, the
    // choice is made without them and says so; without any candidate the position has no current pair.
    void SelectFinalResult();
    // Change code 11: the position-level checks of the current pair into the position's result.
    void SelectResult();
    // The pairs under the user's fixes.
    void BuildCalcResultList();
    void CalcMindestSchraubenAbstaendeSchubSogSchrauben();
    void CheckSchraubenAbstaendeSchubSogSchrauben();

private:
    ChainInputs inputs() const;
    void calcSchub(model::fd::TFDResultSchubSchrauben& r, const ChainInputs& in);
    void calcSog(model::fd::TFDResultSogSchrauben& r, const ChainInputs& in);
    // The four screw verifications and the spacings of one result.
    void verify(model::fd::TFDResultSchrauben& r, const calculation::ScrewValues& s,
                model::fd::TNachweiseSchrauben& n, const ChainInputs& in, bool aSchub) const;
    // The proofs of the insulation and of the counter batten with the spacings of a shear result.
    void pressung(model::fd::TFDResultSchubSchrauben& r, const ChainInputs& in) const;
    void spannung(model::fd::TFDResultSchubSchrauben& r, const ChainInputs& in) const;
    void recomputeSchub(model::fd::TFDResultSchubSchrauben& r, const ChainInputs& in);
    void recomputeSog(model::fd::TFDResultSogSchrauben& r, const ChainInputs& in);

    calculation::Catalogue FCatalogue;
    engineering::TTCD FDesign;
    model::TFDPosition& FPosition;
    calculation::PairChoice<FacadePairTraits> FChoice;
};

} // namespace modules::facade
