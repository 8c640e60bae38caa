// The general connection with screws on the fixture catalogue: a design by hand, the layout of the
// screws, the rules of the chain, the count search at its bound and the choice.
#include "modules/connection/calc/al_calculation.h"

#include "calculation/calc_messages.h"
#include "calculation/fastener_count_search.h"
#include "calculation/testsupport/fixture_catalogue.h"
#include "model/catalogue/screw.h"
#include "model/positions/connection/al_position.h"
#include "modules/connection/calc/al_messages.h"

#include <gtest/gtest.h>

#include <cmath>

namespace modules::connection {
namespace {

using model::al::TALResult;

class ALCalculationTest : public ::testing::Test
{
protected:
    ALCalculationTest() { position.InitDefaultValues(); }

    // The result of the screw's article of that length; InitResults first.
    TALResult& result(const model::TScrew& aScrew, double aLength)
    {
        for (TALResult* r : position.ResultList())
            if (r->Screw == &aScrew && r->Article->Length() == aLength)
                return *r;
        ADD_FAILURE() << "no article of length " << aLength;
        return **position.ResultList().begin();
    }

    // Runs the chain for one arrangement of the result.
    TALResult& arrange(const model::TScrew& aScrew, double aLength, std::int32_t n0, std::int32_t n90)
    {
        calc.InitResults();
        TALResult& r = result(aScrew, aLength);
        position.SetCurrentResult(&r);
        r.AnzahlSchrauben_n0Sl = n0;
        r.AnzahlSchrauben_n90Sl = n90;
        r.AnzahlSchrauben = n0 * n90;
        calc.RunChecksAL();
        return r;
    }

    calculation::testing::FixtureCatalogue fx;
    model::TALPosition position;
    TALCalculation calc{fx.catalogue(), position, engineering::tcdEC};
};

TEST_F(ALCalculationTest, TheDefaultPositionByHand)
{
    // Beam C24 100 deep, 180 wide, one horizontal plate C24 80 thick; G_Y = 1 kN, γ_G = 1.35: N_d
    // = 1.35 kN in both load cases, k_mod 0.6 and 0.8, γ_M = 1.3. At least two screws.
    calc.InitResults();
    ASSERT_EQ(position.ResultList().Count(), 4);
    calc.Calc();
    calc.SelectResult();

    // The screw of 160: 80 in the plate, 80 in the beam, l_ef,T = min(80 − 8, 95) = 72. The others
    // reach 120 and more into the beam, which leaves 100 − 5 = 95.
    const TALResult* chosen = position.CurrentResult();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen, &result(*fx.partThread, 160));
    for (const TALResult* r : position.ResultList())
        EXPECT_TRUE(r == chosen || r->FMessageList.HasMessage(msgZuLang));
    EXPECT_DOUBLE_EQ(chosen->Einbindetiefe_l_efT, 72);
    EXPECT_DOUBLE_EQ(chosen->Einbindetiefe_l_efSl, 75);

    // One screw: head pull-through 10 · 15² = 2.25 kN, F_Rd = 0.6 · 2.25 / 1.3 = 1.0385 kN, 130 %.
    // Two screws, n_ef = 2^0.9 = 1.86607: 4.1986 kN, F_Rd = 1.9378 and 2.5838 kN: 69.665 % and
    // 52.249 %. Withdrawal from the beam 1.86607 · 12 · 8 · 72 = 12.898 kN, F_Rd = 5.9530 kN: 22.678 %.
    EXPECT_TRUE(chosen->IsPlausible);
    EXPECT_TRUE(chosen->MaxAuslastungOK);
    EXPECT_EQ(chosen->AnzahlSchrauben, 2);
    EXPECT_EQ(chosen->AnzahlSchraubenGesamt, 2);
    const auto& p = chosen->FNachweise.FSchrauben;
    EXPECT_NEAR(p.FKopfdurchzug.FAuslastung[0], 69.665, 0.001);
    EXPECT_NEAR(p.FKopfdurchzug.FAuslastung[1], 52.249, 0.001);
    EXPECT_NEAR(p.FHerausziehenTraeger.FAuslastung[0], 22.678, 0.001);
    EXPECT_TRUE(p.FKopfdurchzug.FNachweisGefuehrt);
    EXPECT_FALSE(p.FHerausziehenSeitenlaschen.FNachweisGefuehrt); // partial thread
    EXPECT_NEAR(chosen->MaxAuslastung, 69.665, 0.001);
    EXPECT_TRUE(p.FZug.FNachweisGefuehrt);
    EXPECT_FALSE(p.FQuer.FNachweisGefuehrt);
    EXPECT_FALSE(p.FInteraktion.FNachweisGefuehrt);

    // (1, 2) and (2, 1) carry the same: the later pair, two screws along the plates' grain.
    EXPECT_EQ(chosen->AnzahlSchrauben_n0Sl, 2);
    EXPECT_EQ(chosen->AnzahlSchrauben_n90Sl, 1);

    EXPECT_EQ(position.Fastener().FTyp, fx.partThread->GUID());
    EXPECT_EQ(position.Fastener().FLaenge, chosen->Article->GUID());
    EXPECT_EQ(position.ChoiceMessages().Count(), 0);
}

TEST_F(ALCalculationTest, LateralCapacityTakesTheAngleBetweenLoadAndGrain)
{
    // One horizontal plate (grain along X), G_X = ±2 kN only: V_d = 1.35 · 2 = 2.7 kN in both load
    // cases, along the plates' grain (α = 0° or 180°, both 0° to the grain) and across the beam's
    // (90°). Two screws d 8 along the plate, t_1 = l_ef,Sl = 75, t_2 = l_ef,T = 72, M_y,Rk = 20000 Nmm.
    // Embedment (8.32), (8.33), (8.31): f_h,0,k = 0.082 (1 − 0.01 · 8) 350 = 26.404,
    //  k_90 = 1.35 + 0.015 · 8 = 1.47, f_h,90,k = 26.404 / 1.47 = 17.962 N/mm²;
    //  β = 17.962 / 26.404 = 0.68027.
    // Effective number (8.34) at 0°: a_1 = (5 + 7 |cos 0|) · 8 = 96 (Table 8.2),
    //  n_ef,1 = min(2, 2^0.9 (96 / 104)^0.25) = 1.86607 · 0.98019 = 1.82910; the beam's rows hold one
    //  screw each: n_ef = min(1 · 1.82910, 2 · 1) = 1.82910.
    // Rope: F_ax,Rk = min(max(12 · 8 · 75, 10 · 15²), 12 · 8 · 72) = 6.912 kN, F_ax,Rk / 4 = 1.728 kN.
    // Johansen (8.6): (a) 15.842, (b) 10.346, (c) 5.411 + 1.728, (d) 5.411 + 1.728,
    //  (e) 4.147 + 1.728, (f) 3.008 + 1.728 = 4.73597 kN governs.
    // F_v,Rd = 0.6 · 4.73597 / 1.3 = 2.18583 kN (k_mod 0.8 in load case 2: 2.91445 kN);
    //  η = 2.7 / (1.82910 · 2.18583) = 67.532 %, 2.7 / (1.82910 · 2.91445) = 50.649 %.
    // The screw axis's 90° in both members gave f_h,1 = 17.962, β = 1, mode (f) 2.757 + 1.728 =
    //  4.48508 kN and n_ef = 2: η 65.22 %, about 3.5 % less than the standard's.
    for (double load : {2.0, -2.0}) {
        model::TALCommonBelastung& b = position.Belastung();
        b.FStaendigeLastY = 0;
        b.FStaendigeLastX = load;
        const TALResult& r = arrange(*fx.partThread, 160, 2, 1);
        const engineering::TNachweisAbscherenV2& ab = r.FNachweise.FSchrauben.FAbscheren;
        const engineering::TParameterAbscheren_F_vRd& q = ab.FF_vRd;
        EXPECT_DOUBLE_EQ(q.FWinkelKraftFaser1, 0) << load;
        EXPECT_DOUBLE_EQ(q.FWinkelKraftFaser2, 90) << load;
        EXPECT_NEAR(q.Ff_h1k.FWert, 26.404, 1e-9) << load;
        EXPECT_NEAR(q.Ff_h2k.FWert, 17.961905, 1e-6) << load;
        EXPECT_NEAR(q.Fn_ef1.FWert, 1.829096, 1e-6) << load;
        EXPECT_NEAR(q.Fn_ef.FWert, 1.829096, 1e-6) << load;
        EXPECT_NEAR(q.FF_vRk.FWert, 4.735975, 1e-6) << load;
        EXPECT_NEAR(ab.FAuslastung.FWert[0], 67.5321, 1e-4) << load;
        EXPECT_NEAR(ab.FAuslastung.FWert[1], 50.6490, 1e-4) << load;
        EXPECT_TRUE(r.FNachweise.FSchrauben.FQuer.FNachweisGefuehrt) << load;
    }
}

TEST_F(ALCalculationTest, ASingleScrewSitsInTheMiddleOfTheOverlap)
{
    // Along X the overlap is the beam's width, 180; across it the plate's, 160: the screw at 90 and 80.
    const TALResult& r = arrange(*fx.partThread, 160, 1, 1);
    EXPECT_DOUBLE_EQ(r.Abstand_a_E90Tl, 90);
    EXPECT_DOUBLE_EQ(r.Abstand_a_E90Tr, 90);
    EXPECT_DOUBLE_EQ(r.Abstand_a_E0Sll, 300);
    EXPECT_DOUBLE_EQ(r.Abstand_a_E0Slr, 300);
    EXPECT_DOUBLE_EQ(r.Abstand_a_E90Slo, 80);
    EXPECT_DOUBLE_EQ(r.Abstand_a_E90Slu, 80);
    EXPECT_DOUBLE_EQ(r.Abstand_a_E0To, 300);
    EXPECT_EQ(r.Abstand_min_a_S0T, 0);
    EXPECT_EQ(r.Abstand_min_a_S90T, 0);
    EXPECT_EQ(r.Abstand_min_a_S0Sl, 0);
    EXPECT_EQ(r.Abstand_min_a_S90Sl, 0);
    EXPECT_EQ(r.Abstand_a_E0Slo, 0); // fields of vertical plates
    EXPECT_TRUE(r.FMessageList.HasMessage(msgEinzelschraube));
    EXPECT_TRUE(r.IsPlausible);

    // A plate 60 wide: 30 misses the edge distance a_4,c = 5 d = 40, so the screw moves to 40 from the
    // upper edge and leaves 20 to the lower one.
    position.Seitenlaschen().FBreite = 60;
    const TALResult& narrow = arrange(*fx.partThread, 160, 1, 1);
    EXPECT_DOUBLE_EQ(narrow.Abstand_min_a_E90Slo, 40);
    EXPECT_DOUBLE_EQ(narrow.Abstand_a_E90Slo, 40);
    EXPECT_DOUBLE_EQ(narrow.Abstand_a_E90Slu, 20);
    EXPECT_DOUBLE_EQ(narrow.Abstand_a_E0To, 310);
    EXPECT_DOUBLE_EQ(narrow.Abstand_a_E0Tu, 290);
    EXPECT_TRUE(narrow.FMessageList.HasMessage(48));
    EXPECT_FALSE(narrow.IsPlausible);

    // Two side plates: one screw on each, no hint.
    position.Seitenlaschen().FBreite = 160;
    position.Seitenlaschen().FAnordnung = model::ans2Horizontal;
    position.Traeger().FHoehe = 200;
    const TALResult& two = arrange(*fx.partThread, 160, 1, 1);
    EXPECT_EQ(two.AnzahlSchraubenGesamt, 2);
    EXPECT_FALSE(two.FMessageList.HasMessage(msgEinzelschraube));
}

TEST_F(ALCalculationTest, LargerEndDistancesOfLineAInThinBeams)
{
    model::TScrew& lineA = fx.addScrew(QStringLiteral("LA"), engineering::TScrewType::ScrewLine_A);
    lineA.SetDiameterOuterThread(8);
    lineA.SetSuitableAL(true);
    fx.addArticle(lineA, 100, 60);
    position.Traeger().FHoehe = 35;
    // 12 d > 35: laterally loaded rules, a_3,c = 10 d = 80, raised to 15 d = 120 since 5 d > 35.
    const TALResult& a = arrange(lineA, 100, 1, 2);
    EXPECT_DOUBLE_EQ(a.Abstand_min_a_E0To, 120);
    EXPECT_DOUBLE_EQ(a.Abstand_min_a_E0Tu, 120);
    // The same diameter in line D keeps 80.
    const TALResult& d = arrange(*fx.partThread, 160, 1, 2);
    EXPECT_DOUBLE_EQ(d.Abstand_min_a_E0To, 80);
}

TEST_F(ALCalculationTest, TheLoadedEdgeAndEndAreTheSameForEitherSignOfTheLoad)
{
    // One horizontal plate, an X load of 2 kN and no Y load: the load's sign chooses no other edge or
    // end (the loads page and the project file take no negative load; a calculation given one loads the
    // same). Screw d 8 in C24 (ρ_k 350): the beam's right edge takes a_4,t = (5 + 5 |sin α_T|) d = 80
    // with α_T = 90° for +2 and −90° for −2, the plates' left end a_3,t = (10 + 5 |cos α_Sl|) d = 120
    // with α_Sl = 0° and 180°. The left edge keeps a_4,c = 5 d = 40, the right end a_3,c = 10 d = 80.
    model::TALCommonBelastung& b = position.Belastung();
    b.FStaendigeLastY = 0;
    for (const double x : {2.0, -2.0}) {
        SCOPED_TRACE(x);
        b.FStaendigeLastX = x;
        position.Seitenlaschen().FAnordnung = model::ans1Horizontal;
        position.Traeger().FHoehe = 100;
        const TALResult& one = arrange(*fx.partThread, 160, 2, 1);
        EXPECT_DOUBLE_EQ(one.Abstand_min_a_E90Tr, 80);
        EXPECT_DOUBLE_EQ(one.Abstand_min_a_E90Tl, 40);
        EXPECT_DOUBLE_EQ(one.Abstand_min_a_E0Sll, 120);
        EXPECT_DOUBLE_EQ(one.Abstand_min_a_E0Slr, 80);
        EXPECT_FALSE(one.FNachweise.FSchrauben.FZug.FNachweisGefuehrt);
        EXPECT_TRUE(one.FNachweise.FSchrauben.FQuer.FNachweisGefuehrt);

        // Two horizontal plates carry the X load in the same direction: the same loaded edge and end,
        // also in a beam of 200 ≥ 12 d, which without a loaded edge would take the rules of axially
        // loaded screws (a_2,CG = 4 d = 32).
        position.Seitenlaschen().FAnordnung = model::ans2Horizontal;
        position.Traeger().FHoehe = 200;
        const TALResult& two = arrange(*fx.partThread, 160, 2, 1);
        EXPECT_DOUBLE_EQ(two.Abstand_min_a_E90Tr, 80);
        EXPECT_DOUBLE_EQ(two.Abstand_min_a_E90Tl, 40);
        EXPECT_DOUBLE_EQ(two.Abstand_min_a_E0Sll, 120);
    }
}

TEST_F(ALCalculationTest, SteelPlatesWithACylinderHead)
{
    position.Seitenlaschen().FMaterial = engineering::Steel;
    position.Seitenlaschen().FAnordnung = model::ans1Vertikal;
    position.Seitenlaschen().FHoehe = 10;
    position.Seitenlaschen().FAbstandOben = 300;
    position.Seitenlaschen().FAbstandUnten = 300;
    position.Belastung().FStaendigeLastZ = 2;
    const TALResult& r = arrange(*fx.fullThread, 200, 2, 2);
    EXPECT_TRUE(r.FMessageList.HasMessage(msgZylinderkopfStahl));
    EXPECT_TRUE(r.FMessageList.HasMessage(msgStahlDicke));
    EXPECT_TRUE(r.FMessageList.HasMessage(msgBlockScheren));
    EXPECT_FALSE(r.FMessageList.HasMessage(msgSeitenlaschenHoehe));
    EXPECT_FALSE(r.FMessageList.HasMessage(msgEinbindetiefeSeitenlaschen));
    const auto& p = r.FNachweise.FSchrauben;
    EXPECT_FALSE(p.FHerausziehenSeitenlaschen.FNachweisGefuehrt);
    EXPECT_FALSE(p.FKopfdurchzug.FNachweisGefuehrt);
    EXPECT_EQ(p.FAbscheren.FF_vRd.FMaterial1, engineering::tcmStahl);
    // Steel plates: e_2 = 1.5 d across the loaded direction, e_1 = 3 d, p_1 = 3.75 d along it (Z).
    EXPECT_DOUBLE_EQ(r.Abstand_min_a_E90Sll, 12);
    EXPECT_DOUBLE_EQ(r.Abstand_min_a_E0Slo, 24);
    EXPECT_DOUBLE_EQ(r.Abstand_min_a_S0Sl, 30);
}

TEST_F(ALCalculationTest, ZeroResistancesNeverPass)
{
    // A tensile capacity missing from the catalogue reads as 0.
    fx.partThread->SetTensileCapacity(0);
    const TALResult& r = arrange(*fx.partThread, 160, 2, 1);
    EXPECT_TRUE(std::isinf(r.MaxAuslastung));
    EXPECT_FALSE(r.MaxAuslastungOK);
    EXPECT_TRUE(r.FMessageList.HasMessage(
        engineering::ResultMessageNumber(engineering::DesignMessageId::NoResistance)));
    EXPECT_FALSE(r.IsPlausible);

    // A double thread has no effective length in either member.
    model::TScrew& dt = fx.addScrew(QStringLiteral("DT"), engineering::TScrewType::ScrewLine_E);
    dt.SetDiameterOuterThread(8);
    dt.SetThreadType(engineering::TScrewThreadType::Double);
    dt.SetSuitableAL(true);
    fx.addArticle(dt, 160, 60);
    const TALResult& d = arrange(dt, 160, 2, 1);
    EXPECT_TRUE(d.FMessageList.HasMessage(msgEinbindetiefeTraeger));
    EXPECT_TRUE(d.FMessageList.HasMessage(msgEinbindetiefeSeitenlaschen));
}

TEST_F(ALCalculationTest, TheSearchEndsAtItsBound)
{
    // Members far larger than any screw field and a load no hundred screws carry: every count stays
    // plausible and none meets the utilisation.
    position.Traeger().FBreite = 1e5;
    position.Traeger().FAbstandOben = position.Traeger().FAbstandUnten = 1e5;
    position.Seitenlaschen().FBreite = 1e5;
    position.Seitenlaschen().FAbstandLinks = position.Seitenlaschen().FAbstandRechts = 1e5;
    position.Belastung().FStaendigeLastY = 1e4;
    calc.InitResults();
    calc.Calc();
    const TALResult& r = result(*fx.partThread, 160);
    EXPECT_EQ(r.AnzahlSchrauben, calculation::cMaxFastenerCount);
    EXPECT_TRUE(r.IsPlausible);
    EXPECT_FALSE(r.MaxAuslastungOK);

    // The choice falls back to the smallest utilisation and says nothing more.
    calc.SelectResult();
    EXPECT_EQ(position.CurrentResult(), &r);
    EXPECT_EQ(position.ChoiceMessages().Count(), 0);
}

TEST_F(ALCalculationTest, InitResultsTwiceAddsNothingTwice)
{
    calc.InitResults();
    const model::al::TALResult* first = *position.ResultList().begin();
    calc.InitResults();
    EXPECT_EQ(position.ResultList().Count(), 4);
    EXPECT_EQ(*position.ResultList().begin(), first);
}

TEST_F(ALCalculationTest, AMissingStrengthClassIsAnError)
{
    position.Traeger().FFestigkeitsklasse = QStringLiteral("C99");
    calc.InitResults();
    calc.Calc();
    for (const TALResult* r : position.ResultList()) {
        EXPECT_TRUE(r->FMessageList.HasMessage(calculation::msgFestigkeitsklasseFehlt));
        EXPECT_FALSE(r->IsPlausible);
    }
    calc.SelectResult();
    EXPECT_EQ(position.CurrentResult(), *position.ResultList().begin());

    // Steel plates do without a class of their own.
    position.Traeger().FFestigkeitsklasse = QStringLiteral("C24");
    position.Seitenlaschen().FFestigkeitsklasse = QStringLiteral("C99");
    position.Seitenlaschen().FMaterial = engineering::Steel;
    const TALResult& r = arrange(*fx.partThread, 160, 2, 1);
    EXPECT_FALSE(r.FMessageList.HasMessage(calculation::msgFestigkeitsklasseFehlt));
}

TEST_F(ALCalculationTest, ChoiceWithoutResultsOrWithFixesThatNameNone)
{
    // Nothing initialised: no result, an error for the form to show.
    calc.Calc();
    calc.SelectResult();
    EXPECT_EQ(position.CurrentResult(), nullptr);
    EXPECT_TRUE(position.ChoiceMessages().HasMessage(calculation::msgKeinKandidat));
    EXPECT_TRUE(position.Fastener().FTyp.isEmpty());

    // A fixed screw and length that the catalogue no longer has: the automatic choice, with a hint.
    model::TALCommonFastener& f = position.Fastener();
    f.FIsUserTyp = f.FIsUserLaenge = true;
    f.FTyp = QStringLiteral("{00000000-0000-0000-0000-000000000000}");
    f.FLaenge = f.FTyp;
    calc.InitResults();
    calc.Calc();
    calc.SelectResult();
    EXPECT_EQ(position.CurrentResult(), &result(*fx.partThread, 160));
    EXPECT_TRUE(position.ChoiceMessages().HasMessage(calculation::msgFestlegungEntfallen));
    EXPECT_FALSE(position.ChoiceMessages().HasErrors());
    EXPECT_EQ(f.FTyp, fx.partThread->GUID());

    // Fixed screw and length are taken whatever their state.
    f.FTyp = fx.fullThread->GUID();
    f.FLaenge = result(*fx.fullThread, 240).Article->GUID();
    calc.SelectResult();
    EXPECT_EQ(position.CurrentResult(), &result(*fx.fullThread, 240));
    EXPECT_FALSE(position.CurrentResult()->IsPlausible);
    EXPECT_EQ(position.ChoiceMessages().Count(), 0);
}

TEST_F(ALCalculationTest, TwoPlatesHalveTheUsableLength)
{
    position.Seitenlaschen().FAnordnung = model::ans2Horizontal;
    const TALResult& r = arrange(*fx.partThread, 160, 2, 1);
    EXPECT_TRUE(r.FMessageList.HasMessage(msgZuLang)); // 80 > (100 − 5) / 2
    EXPECT_EQ(r.AnzahlSchraubenGesamt, 4);
}

} // namespace
} // namespace modules::connection
