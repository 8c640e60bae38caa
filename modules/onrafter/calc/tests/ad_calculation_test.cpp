// The chains of the on-rafter screw calculation on the in-code catalogue.
#include "modules/onrafter/calc/ad_calculation.h"

#include "calculation/testsupport/fixture_catalogue.h"
#include "model/catalogue/screw.h"
#include "model/catalogue/screw_list.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/calc/onrafter_messages.h"

#include <gtest/gtest.h>

#include <memory>

namespace modules::onrafter {
namespace {

using namespace engineering;
using model::ad::TADResultSchubSchrauben;
using model::ad::TADResultSogSchrauben;

class ADScrewChains : public ::testing::Test
{
protected:
    ADScrewChains()
    {
        position.InitDefaultValues();
        calc = std::make_unique<TADCalculation>(fixture.catalogue(), position, tcdEC_DE);
    }

    // The results of a fixture screw and the article of that length.
    template <class List> auto* resultOf(const List& aList, const model::TScrew* aScrew, double aLength)
    {
        for (auto* r : aList)
            if (r->Screw == aScrew && r->Article->Length() == aLength)
                return r;
        return static_cast<typename List::value_type*>(nullptr);
    }
    TADResultSchubSchrauben* schub(const model::TScrew* s, double l)
    {
        return resultOf(position.ResultListSchub(), s, l);
    }
    TADResultSogSchrauben* sog(const model::TScrew* s, double l)
    {
        return resultOf(position.ResultListSog(), s, l);
    }

    void run()
    {
        calc->InitResults();
        calc->Calc();
    }

    calculation::testing::FixtureCatalogue fixture;
    model::TADPosition position;
    std::unique_ptr<TADCalculation> calc;
};

TEST_F(ADScrewChains, CandidatesOnceEachInCatalogueOrder)
{
    fixture.partThread->SetSuitableIS(true);
    calc->InitResults();
    calc->InitResults();
    ASSERT_EQ(position.ResultListSchub().Count(), 4);
    ASSERT_EQ(position.ResultListSog().Count(), 4);
    EXPECT_EQ(position.ResultListSchub().GetErgebnis(0)->Article->Length(), 160.0);
    EXPECT_EQ(position.ResultListSog().GetErgebnis(3)->Screw, fixture.fullThread);

    model::TScrew& unsuitable =
        fixture.addScrew(QStringLiteral("not for insulation"), TScrewType::ScrewLine_E);
    fixture.addArticle(unsuitable, 200, 190);
    calc->InitResults();
    EXPECT_EQ(position.ResultListSchub().Count(), 4);
}

TEST_F(ADScrewChains, DefaultPositionVerifiesBothRoles)
{
    run();
    const TADResultSchubSchrauben* r = schub(fixture.fullThread, 240);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->IsPlausible);
    // Full thread at 45°: l_ad,Kl = 40 / sin 45° = 56.57, minus the 6 mm head; in the rafter
    // 240 - (40 + 100) / sin 45° = 42.01, less the 8 mm tip.
    EXPECT_NEAR(r->l_ad_Kl, 56.5685, 1e-4);
    EXPECT_NEAR(r->l_ef_Kl, 50.5685, 1e-4);
    EXPECT_NEAR(r->l_ad_S, 42.0101, 1e-4);
    EXPECT_NEAR(r->l_ef_S, 34.0101, 1e-4);
    EXPECT_EQ(r->Abstand_min_a_S0, 200.0);
    EXPECT_EQ(r->Abstand_min_a_E90, 24.0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(r->e_Calc[i], 0.0) << i;
        EXPECT_GT(r->AnzahlSchrauben[i], 0) << i;
    }
    EXPECT_EQ(r->AnzahlSchraubenGesamt,
              r->AnzahlSchrauben[0] + r->AnzahlSchrauben[1] + r->AnzahlSchrauben[2] + r->AnzahlSchrauben[3]);

    // A partial thread has no thread in the counter batten: only the head holds it there.
    const TADResultSchubSchrauben* part = schub(fixture.partThread, 200);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->l_ef_Kl, 0.0);
    EXPECT_FALSE(part->FNachweise.FHerausziehenKl.FNachweisGefuehrt);
    EXPECT_EQ(part->FNachweise.FHerausziehenKl.Fe, TSection6Double{});
    EXPECT_EQ(part->e_Calc[0], std::min(part->FNachweise.FKopfdurchzugKl.Fe[0],
                                        std::min(part->FNachweise.FHerausziehenS.Fe[0],
                                                 part->FNachweise.FZugfestigkeit.Fe[0])));
}

TEST_F(ADScrewChains, ThickAndSoftInsulationReduceTheRafterWithdrawal)
{
    // k_1 = min(1, 200 / 300), k_2 = min(1, 0.06 / 0.12) = 0.5. The suction screws are verified even
    // though they are now far too short.
    position.Daemmstoff().FDicke = 300;
    position.Daemmstoff().FDruckfestigkeit = 0.06;
    run();
    const TADResultSogSchrauben* r = sog(fixture.fullThread, 240);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->FNachweise.FHerausziehenS.Fk_1, 200.0 / 300.0, 1e-15);
    EXPECT_EQ(r->FNachweise.FHerausziehenS.Fk_2, 0.5);
    EXPECT_TRUE(r->FMessageList.HasMessage(msgEinbindetiefeSparrenSog));
}

TEST_F(ADScrewChains, ASuctionScrewWithErrorsIsStillVerifiedAndCounted)
{
    // Rafter 100 mm: a 240 mm screw at 90° ends 240 - 140 = 100 mm deep, more than 100 - 5 (error 85).
    position.Sparren().FHoehe = 100;
    run();
    const TADResultSogSchrauben* r = sog(fixture.fullThread, 240);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->FMessageList.HasMessage(msgZuLangSog));
    EXPECT_FALSE(r->IsPlausible);
    EXPECT_GT(r->e_Calc[0], 0.0);
    EXPECT_GT(r->AnzahlSchraubenGesamt, 0);

    // A shear screw with an error is not verified: at 45° the 200 mm screw reaches only
    // 200 - 140 / sin 45° = 2 mm into the rafter (error 68).
    const TADResultSchubSchrauben* s = schub(fixture.fullThread, 200);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->FMessageList.HasMessage(msgEinbindetiefeSparrenSchub));
    EXPECT_EQ(s->e_Calc, TSection6Double{});
    EXPECT_EQ(s->AnzahlSchraubenGesamt, model::cAnzahlNichtBerechenbar);
    EXPECT_FALSE(s->MaxAuslastungOK);
}

TEST_F(ADScrewChains, ASkippedShearChainKeepsNothingOfAnEarlierRun)
{
    run();
    const TADResultSchubSchrauben* r = schub(fixture.fullThread, 240);
    ASSERT_GT(r->e_Calc[0], 0.0);
    // 200 mm of insulation: 240 - 240 / sin 45° < 40 mm in the rafter (error 68) from now on.
    position.Daemmstoff().FDicke = 200;
    calc->Calc();
    ASSERT_TRUE(r->FMessageList.HasMessage(msgEinbindetiefeSparrenSchub));

    model::TADPosition fresh;
    fresh.InitDefaultValues();
    fresh.Daemmstoff().FDicke = 200;
    TADCalculation freshCalc(fixture.catalogue(), fresh, tcdEC_DE);
    freshCalc.InitResults();
    freshCalc.Calc();
    const TADResultSchubSchrauben* f = resultOf(fresh.ResultListSchub(), fixture.fullThread, 240.0);
    EXPECT_EQ(r->e_Calc, TSection6Double{});
    EXPECT_EQ(r->e_Calc, f->e_Calc);
    EXPECT_EQ(r->e, f->e);
    EXPECT_EQ(r->FNachweise.FHerausziehenS.Fe, f->FNachweise.FHerausziehenS.Fe);
    EXPECT_EQ(r->FNachweise.FKopfdurchzugKl.FF_axalphaRd, f->FNachweise.FKopfdurchzugKl.FF_axalphaRd);
    EXPECT_EQ(r->AnzahlSchraubenGesamt, f->AnzahlSchraubenGesamt);
    EXPECT_EQ(r->MaxAuslastung, f->MaxAuslastung);
}

TEST_F(ADScrewChains, NarrowCounterBattenIsOneErrorFromTwoChecks)
{
    // b_Kl 40 is below the 50 mm of an 8 mm screw, and its half, 20, below the edge distance 3d = 24.
    position.Konterlattung().FBreite = 40;
    run();
    const TADResultSchubSchrauben* r = schub(fixture.fullThread, 240);
    int count = 0;
    for (const auto& m : r->FMessageList)
        count += m.MessageID() == msgKonterlatteBreiteSchub;
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(r->IsPlausible);
}

TEST_F(ADScrewChains, DoubleThreadWithCountersunkHeadHasNoSpacing)
{
    // Neither thread of a double-thread screw with a countersunk head counts: no withdrawal resistance,
    // spacing 0, so no count can be given and the result is an error, not 0 % "OK".
    model::TScrew& dt = fixture.addDoubleThread(TFastenerHeadType::Countersunk);
    run();
    for (const auto* r : {static_cast<const model::ad::TADResultSchrauben*>(schub(&dt, 240)),
                          static_cast<const model::ad::TADResultSchrauben*>(sog(&dt, 240))}) {
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->l_ef_Kl, 0.0);
        EXPECT_EQ(r->l_ef_S, 0.0);
        EXPECT_TRUE(r->FMessageList.HasMessage(msgAbstandNichtBerechenbar));
        EXPECT_EQ(r->AnzahlSchraubenGesamt, model::cAnzahlNichtBerechenbar);
        EXPECT_FALSE(r->MaxAuslastungOK);
        EXPECT_FALSE(r->IsPlausible);
    }
}

TEST_F(ADScrewChains, UserSpacingsChangeUtilisationAndCountOnly)
{
    run();
    TADResultSchubSchrauben* r = schub(fixture.fullThread, 240);
    position.SetCurrentResultSchub(r);
    ASSERT_TRUE(r->IsPlausible);
    const std::int32_t before = r->AnzahlSchraubenGesamt;
    // Change code 13 with a spacing larger than e_Calc: the screws are overloaded, the flag stays.
    for (int i = 0; i < 6; ++i)
        r->e[i] = r->e_Calc[i] * 2;
    calc->CalcSpacingsChanged();
    EXPECT_GT(r->MaxAuslastungSchrauben, 100.0);
    EXPECT_FALSE(r->MaxAuslastungOK);
    EXPECT_TRUE(r->IsPlausible);
    EXPECT_LT(r->AnzahlSchraubenGesamt, before);
}

TEST_F(ADScrewChains, AStrengthClassMissingFromTheCatalogueIsAnError)
{
    position.Sparren().FFestigkeitsklasse = QStringLiteral("C99");
    run();
    calc->SelectFinalResult();
    EXPECT_TRUE(position.Result().FMessageList.HasMessage(msgFestigkeitsklasseFehlt));
    EXPECT_FALSE(position.Result().IsPlausible);
    for (const auto* r : position.ResultListSog())
        EXPECT_FALSE(r->IsPlausible);
}

} // namespace
} // namespace modules::onrafter
