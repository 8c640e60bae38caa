// The facade screw chains on the in-code catalogue: lengths and spacings of shear and suction screws by
// hand, the spacing rules, counts over the walls, the reduction loop, and the results that must not pass.
#include "calculation/calc_messages.h"
#include "calculation/fastener_chain.h"
#include "model/catalogue/screw.h"
#include "modules/facade/calc/tests/fd_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace modules::facade {
namespace {

using namespace engineering;
using model::fd::TFDResultSchrauben;
using model::fd::TFDResultSchubSchrauben;
using model::fd::TFDResultSogSchrauben;

const double sin45 = std::sin(std::numbers::pi / 4);

// The zone areas of the default gable wall by hand (eaves 4.8045 m): long walls A 9.609, B 52.850 m²;
// gable walls A 21.965, B 42.713 m². Screws on all four walls at the spacings e_A, e_B of the long walls
// and of the wide walls, posts 0.65 m apart.
int handCount(double eLongA, double eLongB, double eWideA, double eWideB)
{
    const auto n = [](double A, double e) { return int(std::ceil(A / (e * 0.65))); };
    const int longWall = 2 * n(9.609, eLongA) + n(52.8495, eLongB);
    const int wideWall = 2 * n(21.9654, eWideA) + n(42.7128, eWideB);
    return 2 * longWall + 2 * wideWall;
}

class FacadeScrewChains : public testing::FacadeFixture
{
protected:
    template <class List> auto* resultOf(const List& aList, const model::TScrew* aScrew, double aLength)
    {
        for (auto* r : aList)
            if (r->Screw == aScrew && r->Article->Length() == aLength)
                return r;
        return static_cast<decltype(*aList.begin())>(nullptr);
    }
    TFDResultSchubSchrauben* schub(const model::TScrew* s, double L)
    {
        return resultOf(position.ResultListSchub(), s, L);
    }
    TFDResultSogSchrauben* sog(const model::TScrew* s, double L)
    {
        return resultOf(position.ResultListSog(), s, L);
    }
};

TEST_F(FacadeScrewChains, FullThreadShearScrewByHand)
{
    calculate();
    const TFDResultSchubSchrauben* r = schub(fixture.fullThread, 240);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->IsPlausible);
    // 40 / sin 45° in the counter batten, the rest of 240 after 40 + 40 + 24 mm at 45° in the post.
    const double l_ad_Uk = 240 - 104 / sin45;
    EXPECT_NEAR(r->l_ad_Kl, 56.5685, 1e-4);
    EXPECT_NEAR(r->l_ef_Kl, 56.5685 - 6, 1e-4); // less the head
    EXPECT_NEAR(r->l_ad_Uk, 92.9218, 1e-4);
    EXPECT_NEAR(r->l_ef_Uk, l_ad_Uk - 8, 1e-9); // less the tip
    EXPECT_EQ(r->Abstand_min_a_S0, 200.0);
    EXPECT_EQ(r->Abstand_min_a_E90, 24.0);

    // Design line load (0.0129231 + 0.02 + 0.65) · 1.35 · 0.65 / cos 45° = 0.847490 kN/m. Withdrawal from
    // the post (8.40a): 12 · 8 · 84.92 / (1.2 cos² 45° + sin² 45°) · k_2 (0.05 / 0.12) = 3088.1 N;
    // 0.6 · 3.0881 / 1.3 = 1.42526 kN; e = 1.6817 m. Head pull-through 10 · 10² = 1 kN gives 0.5446 m,
    // withdrawal in the batten 12 · 8 · 50.57 / 1.1 = 4.413 kN gives 2.403 m: the larger of the two
    // alternatives; tension 20 / 1.3 = 15.38 kN gives 18.2 m.
    const double f = (3.5 * 0.06 * 0.04 / 0.65 + 0.02 + 0.65) * 1.35 * 0.65 / sin45;
    const double uk = 12 * 8 * (l_ad_Uk - 8) / 1.1 * (0.05 / 0.12) / 1000 * 0.6 / 1.3;
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(r->e_Calc[i], uk / f, 1e-6) << i;
        EXPECT_NEAR(r->e_Calc[i], 1.6817, 1e-4) << i;
        EXPECT_NEAR(r->FNachweise.FKopfdurchzugKl.Fe[i], 0.4615385 / f, 1e-6);
        EXPECT_NEAR(r->FNachweise.FHerausziehenKl.Fe[i], 2.403, 1e-3);
    }
    // The insulation and the batten hold at this spacing, so the loop lowers nothing.
    ASSERT_LE(r->MaxAuslastungHolz, 100);
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(r->e[i], 1.65) << i;
    EXPECT_NEAR(r->MaxAuslastungSchrauben, 100 * 1.65 / 1.6817, 1e-2); // 98.1 %
    EXPECT_TRUE(r->MaxAuslastungOK);
    EXPECT_EQ(r->AnzahlSchraubenGesamt, handCount(1.65, 1.65, 1.65, 1.65));
    EXPECT_EQ(r->AnzahlSchraubenGesamt, 300);
}

TEST_F(FacadeScrewChains, FullThreadSuctionScrewByHand)
{
    calculate();
    const TFDResultSogSchrauben* r = sog(fixture.fullThread, 240);
    ASSERT_NE(r, nullptr);
    // At 90°: 40 mm in the batten, exactly the least penetration of 40 mm, which raises nothing.
    EXPECT_EQ(r->l_ad_Kl, 40.0);
    EXPECT_EQ(r->l_ef_Kl, 34.0);
    EXPECT_EQ(r->l_ad_Uk, 136.0);
    EXPECT_EQ(r->l_ef_Uk, 100.0); // at most 100 of the thread counts
    EXPECT_TRUE(r->IsPlausible);
    EXPECT_EQ(r->Abstand_min_a_E0, 200.0);
    // Zone A: 0.5 · 1.4 · 1.5 · 0.65 = 0.6825 kN/m with k_mod 1.0. Withdrawal in the batten
    // 12 · 8 · 34 = 3.264 kN / 1.3 = 2.5108 kN gives e_Calc 3.679 m (head pull-through 0.769 kN less);
    // zone B 0.53625 kN/m gives 4.682 m. All spacings 1.75 m, the largest allowed.
    EXPECT_NEAR(r->e_Calc[0], 3.264 / 1.3 / 0.6825, 1e-9);
    EXPECT_NEAR(r->e_Calc[1], 3.264 / 1.3 / 0.53625, 1e-9);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(r->e_Max[i], 1.75) << i;
        EXPECT_EQ(r->e[i], 1.75) << i;
    }
    // The areas with a zone length count: lA is the most utilised one (lC has no length).
    EXPECT_NEAR(r->MaxAuslastungSchrauben, 100 * 1.75 / (3.264 / 1.3 / 0.6825), 1e-9);
    EXPECT_EQ(r->MaxAuslastungHolz, 0.0);
    EXPECT_EQ(r->AnzahlSchraubenGesamt, handCount(1.75, 1.75, 1.75, 1.75));
    EXPECT_EQ(r->AnzahlSchraubenGesamt, 286);
}

TEST_F(FacadeScrewChains, PartThreadHasNoThreadInTheBatten)
{
    calculate();
    const TFDResultSchubSchrauben* r = schub(fixture.partThread, 200);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->l_ef_Kl, 0.0);
    EXPECT_FALSE(r->FNachweise.FHerausziehenKl.FNachweisGefuehrt);
    // In the post: min(200 - 104 / sin 45° - 8, 100, 100) = 44.92 mm; withdrawal
    // 12 · 8 · 44.92 / 1.1 · 0.4167 = 1.6334 kN · 0.6 / 1.3 = 0.7539 kN decides over the head pull-through
    // of 10 · 15² = 2.25 kN · 0.6 / 1.3 = 1.0385 kN.
    const double l_ef_Uk = 200 - 104 / sin45 - 8;
    EXPECT_NEAR(r->l_ef_Uk, l_ef_Uk, 1e-9);
    const double f = (3.5 * 0.06 * 0.04 / 0.65 + 0.02 + 0.65) * 1.35 * 0.65 / sin45;
    EXPECT_NEAR(r->e_Calc[0], 12 * 8 * l_ef_Uk / 1.1 * (0.05 / 0.12) / 1000 * 0.6 / 1.3 / f, 1e-6);
    EXPECT_NEAR(r->e_Calc[0], 0.8896, 1e-4);
    EXPECT_DOUBLE_EQ(r->e[0], 0.85);
    EXPECT_TRUE(r->IsPlausible);
}

TEST_F(FacadeScrewChains, DoubleThreadWithCountersunkHeadIsAnError)
{
    model::TScrew& dt = fixture.addDoubleThread(TFastenerHeadType::Countersunk);
    calculate();
    for (const TFDResultSchrauben* r : {static_cast<const TFDResultSchrauben*>(schub(&dt, 240)),
                                        static_cast<const TFDResultSchrauben*>(sog(&dt, 240))}) {
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->l_ef_Kl, 0.0);
        EXPECT_EQ(r->l_ef_Uk, 0.0);
        // No spacing from a withdrawal of 0, so no count and no pass; never 0 % "OK".
        EXPECT_FALSE(r->IsPlausible);
        EXPECT_TRUE(r->FMessageList.HasMessage(ResultMessageNumber(DesignMessageId::NoResistance)));
        EXPECT_EQ(r->AnzahlSchraubenGesamt, model::cAnzahlNichtBerechenbar);
        EXPECT_FALSE(r->MaxAuslastungOK);
    }
}

TEST_F(FacadeScrewChains, SpacingRules)
{
    const struct
    {
        double e_Calc, e_Max, e;
    } cases[] = {
        {2.0, 1.75, 1.75}, // the largest allowed spacing
        {0.437, 0.437, 0.40},
        {0.15, 0.15, 0.15},
        {0.049, 0.049, 0}, // below 5 cm: no spacing at all
    };
    for (const auto& c : cases) {
        TSection6Double e_Max{};
        TSection6Double e{};
        calculation::SpacingsFromCalc({c.e_Calc, c.e_Calc, c.e_Calc, c.e_Calc, c.e_Calc, c.e_Calc}, e_Max, e);
        EXPECT_EQ(e_Max[2], c.e_Max) << c.e_Calc;
        EXPECT_DOUBLE_EQ(e[2], c.e) << c.e_Calc;
    }

    // A spacing of 0.15 m is never lowered, however overloaded the area: 0.15 - 0.05 is not above 0.10.
    struct Proof
    {
        TSection6Double FAuslastung{};
    } pressung, spannung;
    pressung.FAuslastung.fill(500);
    TSection6Double e{0.15, 0.15, 0.15, 0.15, 0.15, 0.15};
    EXPECT_FALSE(calculation::ReduceSpacings(e, pressung, spannung, [] {}));
    EXPECT_EQ(e[0], 0.15);
}

TEST_F(FacadeScrewChains, ReductionLoopLowersTheShearSpacingsUntilTheInsulationHolds)
{
    // A high wind pressure on the insulation under the counter batten.
    position.Belastung().FLasteingabe = engineering::leDirekt;
    position.Belastung().FWindlast = 3.5;
    calculate();
    const TFDResultSchubSchrauben* r = schub(fixture.fullThread, 240);
    ASSERT_NE(r, nullptr);
    const auto& n = r->FNachweise;
    bool lowered = false;
    for (int i = 0; i < 6; ++i) {
        // Without the loop e would be e_Max truncated to 5 cm.
        lowered = lowered || r->e[i] < r->e_Max[i] - 0.05 + 1e-9;
        const bool holds = n.FPressungDaemmung.FAuslastung[i] <= 100 && n.FSpannungKl.FAuslastung[i] <= 100;
        EXPECT_TRUE(holds || r->e[i] == 0.15) << "area " << i << ", e " << r->e[i];
        // The proofs were computed with the spacing that is kept.
        EXPECT_EQ(n.FPressungDaemmung.Fe_s[i], r->e[i]);
    }
    EXPECT_TRUE(lowered);

    // The loop stops at the first spacing that holds: 5 cm more does not.
    TFDResultSchubSchrauben* current = schub(fixture.fullThread, 240);
    position.SetCurrentResultSchub(current);
    current->e[0] += 0.05;
    calc.CalcPressungDaemmung();
    calc.CalcSpannungKl();
    EXPECT_TRUE(n.FPressungDaemmung.FAuslastung[0] > 100 || n.FSpannungKl.FAuslastung[0] > 100);
}

TEST_F(FacadeScrewChains, AWindAreaWithoutSpacingIsNotComputable)
{
    // 40 kN/m² of cladding: e_Calc of the shear screws falls below 5 cm.
    position.Belastung().FEigengewicht = 40;
    calculate();
    const TFDResultSchubSchrauben* r = schub(fixture.fullThread, 240);
    ASSERT_NE(r, nullptr);
    EXPECT_LT(r->e_Calc[0], 0.05);
    EXPECT_EQ(r->e[0], 0.0);
    EXPECT_TRUE(r->FMessageList.HasMessage(calculation::msgAbstandNichtBerechenbarWindbereich));
    EXPECT_FALSE(r->IsPlausible);
    EXPECT_EQ(r->AnzahlSchraubenGesamt, model::cAnzahlNichtBerechenbar);
    EXPECT_EQ(r->MaxAuslastungSchrauben, std::numeric_limits<double>::infinity());
    EXPECT_FALSE(r->MaxAuslastungOK);
}

TEST_F(FacadeScrewChains, LoadsThatAreNotNumbersNeverPass)
{
    // The ninth wind zone is not a German one: q_p is not a number, and no suction screw passes. A
    // counter-batten class the catalogue lacks leaves no shear screw passing either; nothing crashes.
    position.Belastung().FWindlastzone = TWindlastZone::wlz9;
    position.Konterlattung().FFestigkeitsklasse = QStringLiteral("C99");
    design();
    for (const TFDResultSogSchrauben* r : position.ResultListSog()) {
        EXPECT_FALSE(r->IsPlausible);
        EXPECT_FALSE(r->MaxAuslastungOK);
    }
    for (const TFDResultSchubSchrauben* r : position.ResultListSchub()) {
        EXPECT_FALSE(r->IsPlausible);
        EXPECT_FALSE(r->MaxAuslastungOK);
    }
    const model::TMessageList& m = position.Result().FMessageList;
    EXPECT_TRUE(m.HasMessage(std::int32_t(TLoadMessage::lmWindlastZoneUngueltig)));
    EXPECT_TRUE(m.HasMessage(calculation::msgFestigkeitsklasseFehlt));
    EXPECT_FALSE(position.Result().IsPlausible);
}

TEST_F(FacadeScrewChains, ErrorsBeforeTheProofsLeaveNothingOfAnEarlierRun)
{
    calculate();
    TFDResultSchubSchrauben* r = schub(fixture.fullThread, 240);
    ASSERT_TRUE(r->IsPlausible);
    // Posts of 60 mm: (60 - 5) / sin 45° = 77.8 mm is less than the 92.9 mm of the screw in the post.
    position.Pfosten().FHoehe = 60;
    calc.Calc();
    EXPECT_TRUE(r->FMessageList.HasMessage(calculation::msgZuLangSchub));
    EXPECT_EQ(r->e[0], 0.0);
    EXPECT_EQ(r->e_Calc[0], 0.0);
    EXPECT_EQ(r->AnzahlSchraubenGesamt, model::cAnzahlNichtBerechenbar);
    EXPECT_FALSE(r->MaxAuslastungHolzOK);
    EXPECT_FALSE(r->MaxAuslastungOK);
}

TEST_F(FacadeScrewChains, SpacingsSetByTheUser)
{
    design();
    TFDResultSchubSchrauben* s = position.CurrentResultSchub();
    TFDResultSogSchrauben* g = position.CurrentResultSog();
    ASSERT_TRUE(s && g && s->IsPlausible && g->IsPlausible);

    // Other spacings: counts and utilisations follow them (change code 13).
    s->e.fill(1.0);
    g->e.fill(1.0);
    calc.CalcSpacingsChanged();
    EXPECT_EQ(s->AnzahlSchraubenGesamt, handCount(1.0, 1.0, 1.0, 1.0));
    EXPECT_NEAR(s->MaxAuslastungSchrauben, 100 * 1.0 / s->e_Calc[0], 1e-9);
    EXPECT_TRUE(s->IsPlausible);

    // A spacing of 0 is an error of the result, never a division by zero.
    g->e[int(TFacadeWindbereich::wB)] = 0;
    calc.CalcSpacingsChanged();
    EXPECT_TRUE(g->FMessageList.HasMessage(calculation::msgAbstandNichtBerechenbarWindbereich));
    EXPECT_EQ(g->AnzahlSchraubenGesamt, model::cAnzahlNichtBerechenbar);
    EXPECT_FALSE(g->MaxAuslastungOK);
    EXPECT_FALSE(g->IsPlausible);
}

} // namespace
} // namespace modules::facade
