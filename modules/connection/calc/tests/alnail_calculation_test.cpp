// The general connection with nails on the fixture catalogue: the layout of the nail field, the
// minimum distances, the nail proofs by hand, the count search and the choice.
#include "modules/connection/calc/alnail_calculation.h"

#include "calculation/calc_messages.h"
#include "calculation/testsupport/fixture_catalogue.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/timber.h"
#include "model/positions/connection/al_position.h"
#include "modules/connection/calc/al_messages.h"
#include "modules/connection/calc/al_utilisation.h"

#include <gtest/gtest.h>

namespace modules::connection {
namespace {

using model::alnail::TALNailResult;

const std::int32_t msgNoResistance =
    engineering::ResultMessageNumber(engineering::DesignMessageId::NoResistance);

class ALNailTest : public ::testing::Test
{
protected:
    ALNailTest()
    {
        position.InitDefaultValues();
        // The fixture's 6 mm nail needs 14 d = 84 in timber prone to splitting; these plates are 80 thick.
        position.Seitenlaschen().FSpaltgefaehrdet = false;
    }

    TALNailResult& result(const model::TNail& aNail, double aLength)
    {
        for (TALNailResult* r : position.ResultList())
            if (r->Nail == &aNail && r->Article->Length() == aLength)
                return *r;
        ADD_FAILURE() << "no article of length " << aLength;
        return **position.ResultList().begin();
    }

    TALNailResult& arrange(const model::TNail& aNail, double aLength, std::int32_t n0, std::int32_t n90)
    {
        calc.InitResults();
        TALNailResult& r = result(aNail, aLength);
        position.SetCurrentResult(&r);
        r.NumberFasteners_n0Sl = n0;
        r.NumberFasteners_n90Sl = n90;
        r.NumberFasteners = n0 * n90;
        calc.RunChecksALNail();
        return r;
    }

    model::TNail& addNail(const QString& aName, model::TNailThreadType aThread, double d)
    {
        return fx.addConnectionNail(aName, aThread, d);
    }

    calculation::testing::FixtureCatalogue fx;
    model::TALNailPosition position;
    TALNailCalculation calc{fx.catalogue(), position, engineering::tcdEC};
};

TEST_F(ALNailTest, TheNailFieldOnTheDefaultOverlap)
{
    // Across the beam (X) the overlap is its width, 180; along it (Z) the plate's width, 160. Two
    // nails across: margins and spacing 180 / 3 = 60 in the beam; the plate reaches 300 − 90 = 210
    // further to either side.
    const TALNailResult& r = arrange(*fx.ringNail, 160, 2, 1);
    EXPECT_DOUBLE_EQ(r.Abstand_a_E90Tl, 60);
    EXPECT_DOUBLE_EQ(r.Abstand_a_S90T, 60);
    EXPECT_DOUBLE_EQ(r.Abstand_a_E90Tr, 60);
    EXPECT_DOUBLE_EQ(r.Abstand_a_E0Sll, 270);
    EXPECT_DOUBLE_EQ(r.Abstand_a_S0Sl, 60);
    EXPECT_DOUBLE_EQ(r.Abstand_a_E90Slo, 80);
    EXPECT_DOUBLE_EQ(r.Abstand_a_E90Slu, 80);
    // A single row across: no spacing needed there.
    EXPECT_EQ(r.Abstand_min_a_S0T, 0);
    EXPECT_EQ(r.Abstand_min_a_S90Sl, 0);
    EXPECT_TRUE(r.IsPlausible);
    EXPECT_EQ(r.Montagemass_ml, 0);

    // A plate end 50 left of the axis, inside the beam's half width 90: the beam's left edge distance is
    // the plate's end distance plus 40. The even 140 / 3 misses a_3,c = 10 d = 60 in the plate, so the
    // first nail moves to 60.
    position.Seitenlaschen().FAbstandLinks = 50;
    const TALNailResult& s = arrange(*fx.ringNail, 160, 2, 1);
    EXPECT_DOUBLE_EQ(s.Abstand_a_E0Sll, 60);
    EXPECT_DOUBLE_EQ(s.Abstand_a_E90Tl, 100);
    EXPECT_DOUBLE_EQ(s.Abstand_a_S90T, 140 - 60 - 30);
}

TEST_F(ALNailTest, SteelPlatesTakeTheHoleRules)
{
    model::TNail& d4 = addNail(QStringLiteral("N4"), model::TNailThreadType::Ring, 4);
    position.Seitenlaschen().FMaterial = engineering::Steel;
    position.Seitenlaschen().FAnordnung = model::ans1Vertikal;
    position.Seitenlaschen().FHoehe = 5;
    position.Seitenlaschen().FAbstandOben = 300;
    position.Belastung().FStaendigeLastZ = 2;
    // Along Z, loaded: e_1 = 3 d = 12, p_1 = 3.75 d = 15; across, unloaded: e_2 = 1.5 d = 6, p_2 = 3 d = 12.
    const TALNailResult& r = arrange(d4, 160, 2, 2);
    EXPECT_DOUBLE_EQ(r.Abstand_min_a_E0Slo, 12);
    EXPECT_DOUBLE_EQ(r.Abstand_min_a_S0Sl, 15);
    EXPECT_DOUBLE_EQ(r.Abstand_min_a_E0Slu, 12);
    EXPECT_DOUBLE_EQ(r.Abstand_min_a_E90Sll, 6);
    EXPECT_DOUBLE_EQ(r.Abstand_min_a_S90Sl, 12);
    EXPECT_TRUE(r.FMessageList.HasMessage(msgStahlDicke));
    EXPECT_TRUE(r.FMessageList.HasMessage(msgBlockScheren));
    EXPECT_FALSE(r.FMessageList.HasMessage(msgSeitenlaschenHoehe));
    EXPECT_FALSE(r.FMessageList.HasMessage(msgEinbindetiefeSeitenlaschen));
    EXPECT_EQ(r.FProofs.FFastener.FShear.FF_vRd.FMaterial1, engineering::tcmStahl);
    EXPECT_FALSE(r.FProofs.FFastener.FHeadPullThrough.FNachweisGefuehrt);
}

TEST_F(ALNailTest, SteelPlatesHoldTheHeadSoTheBeamsWithdrawalAloneIsTheTension)
{
    // A weak head: f_head,k 1, 1 · 13² = 0.169 kN per nail against the thread's 0.852 kN in the beam.
    // In timber plates its pull-through governs the tension.
    fx.ringNail->SetHeadPullThrough(1);
    position.Traeger().FHoehe = 200;
    const TALNailResult& timber = arrange(*fx.ringNail, 160, 2, 1);
    const auto& tp = timber.FProofs.FFastener;
    ASSERT_TRUE(tp.FHeadPullThrough.FNachweisGefuehrt);
    EXPECT_GT(tp.FHeadPullThrough.FAuslastung[0], tp.FThreadTraeger.FAuslastung[0]);
    EXPECT_EQ(tp.FTension.FAuslastung[0], tp.FHeadPullThrough.FAuslastung[0]);

    // Steel plates 5 thick: the 160 nail reaches 155 into the beam, l_ef = min(155 − 1.5 · 6, 105) =
    // 105, 2 · 6 · 105 = 1.26 kN per nail. Two nails, N_d = 1.35 kN, γ_M 1.3: k_mod 0.6 gives
    // 1.35 / (0.6 · 2.52 / 1.3) = 116.071 %, k_mod 0.8 87.054 %. The head bears on steel: no proof.
    position.Seitenlaschen().FMaterial = engineering::Steel;
    position.Seitenlaschen().FHoehe = 5;
    const TALNailResult& steel = arrange(*fx.ringNail, 160, 2, 1);
    const auto& sp = steel.FProofs.FFastener;
    EXPECT_FALSE(sp.FHeadPullThrough.FNachweisGefuehrt);
    EXPECT_NEAR(sp.FTension.FAuslastung[0], 116.071, 0.001);
    EXPECT_NEAR(sp.FTension.FAuslastung[1], 87.054, 0.001);
    EXPECT_NEAR(steel.MaxUtilization, 116.071, 0.001);

    // A nail without a head pull-through value at all still designs in steel plates.
    fx.ringNail->SetHeadPullThrough(0);
    const TALNailResult& noHead = arrange(*fx.ringNail, 160, 2, 1);
    EXPECT_FALSE(noHead.FMessageList.HasMessage(msgNoResistance));
    EXPECT_TRUE(noHead.IsPlausible);
}

TEST_F(ALNailTest, LoadedEdgesByTheLoadsMagnitude)
{
    // One horizontal plate, X load only, negative: the beam's right edge and the plates' left end are
    // loaded; with the load along the plates' grain α_T = −90°, α_Sl = 180°: a_4,t = (5 + 5) d = 60,
    // a_3,t = (10 + 5) d = 90.
    position.Belastung().FStaendigeLastY = 0;
    position.Belastung().FStaendigeLastX = -1;
    const TALNailResult& r = arrange(*fx.ringNail, 160, 2, 1);
    EXPECT_DOUBLE_EQ(r.Abstand_min_a_E90Tr, 60);
    EXPECT_DOUBLE_EQ(r.Abstand_min_a_E90Tl, 30);
    EXPECT_DOUBLE_EQ(r.Abstand_min_a_E0Sll, 90);
    // X load only: no tension proof, a lateral one.
    EXPECT_FALSE(r.FProofs.FFastener.FTension.FNachweisGefuehrt);
    EXPECT_TRUE(r.FProofs.FFastener.FShear.FNachweisGefuehrt);
    // A load against the plates' grain acts along it: a row of three nails at a_1 = 45 = 7.5 d counts
    // 3^k_ef with k_ef = 0.7 + 0.15 · 0.5 / 3 = 0.725 (8.17, Table 8.1): 2.21775 in the plates, not 3;
    // across the beam's grain each of its rows counts fully.
    const TALNailResult& three = arrange(*fx.ringNail, 160, 3, 1);
    const engineering::TParameterAbscheren_F_vRd& q = three.FProofs.FFastener.FShear.FF_vRd;
    EXPECT_DOUBLE_EQ(q.FWinkelKraftFaser1, 0);
    EXPECT_DOUBLE_EQ(q.FWinkelKraftFaser2, 90);
    EXPECT_DOUBLE_EQ(three.Abstand_a_S0Sl, 45);
    EXPECT_NEAR(q.Fn_ef1.FWert, 2.217752, 1e-6);
    EXPECT_NEAR(q.Fn_ef.FWert, 2.217752, 1e-6);
}

TEST_F(ALNailTest, TheDefaultPositionByHand)
{
    // Ring nail d 6, f_ax,k 2, f_head,k 6, d_h 13. The 160 nail: 80 in the plate, 80 in the beam,
    // l_ef = min(80 − 1.5 · 6, 105) = 71 ≥ 8 d: 2 · 6 · 71 = 0.852 kN per nail; head 6 · 13² = 1.014 kN.
    // N_d = 1.35 kN, k_mod 0.6, γ_M 1.3: n nails carry 0.6 · 0.852 n / 1.3; n = 3 gives 114.4 %,
    // n = 4 85.83 %. The 120 nail reaches only 40 into the beam: l_ef = 31 < 6 d, no withdrawal at all.
    calc.InitResults();
    ASSERT_EQ(position.ResultList().Count(), 2);
    calc.Calc();
    calc.SelectResult();
    const TALNailResult& r = result(*fx.ringNail, 160);
    ASSERT_EQ(position.CurrentResult(), &r);
    EXPECT_EQ(r.NumberFasteners, 4);
    EXPECT_EQ(r.NumberFasteners_n0Sl, 4); // equal utilisations: the later arrangement
    EXPECT_NEAR(r.FProofs.FFastener.FThreadTraeger.FF_axalphaRk, 4 * 0.852, 1e-9);
    EXPECT_NEAR(r.FProofs.FFastener.FHeadPullThrough.FF_axalphaRk, 4 * 1.014, 1e-9);
    EXPECT_NEAR(r.MaxUtilization, 85.827, 0.001);
    EXPECT_TRUE(r.MaxUtilizationOK);
    // Y loads only: neither lateral proof nor interaction.
    EXPECT_FALSE(r.FProofs.FFastener.FShear.FNachweisGefuehrt);
    EXPECT_FALSE(r.FProofs.FFastener.FInteraction.FNachweisGefuehrt);
    EXPECT_EQ(position.Fastener().FTyp, fx.ringNail->GUID());

    const TALNailResult& shortNail = result(*fx.ringNail, 120);
    EXPECT_EQ(shortNail.FProofs.FFastener.FThreadTraeger.FF_axalphaRk, 0);
    EXPECT_TRUE(shortNail.FMessageList.HasMessage(msgNoResistance));
    EXPECT_FALSE(shortNail.IsPlausible);
    EXPECT_EQ(shortNail.NumberFasteners, 2); // implausible at two: the search ends there
}

TEST_F(ALNailTest, WithdrawalFactorsStayWithinZeroAndOne)
{
    const struct
    {
        model::TNailThreadType thread;
        double l_ef_d, factor;
    } cases[] = {
        {model::TNailThreadType::Ring, 7, 0.5},    // 7 d / 2 d − 3
        {model::TNailThreadType::Screw, 8, 1},     // full from 8 d
        {model::TNailThreadType::Ring, 6, 0},      // at 6 d nothing
        {model::TNailThreadType::Ring, 5, 0},      // −0.5: kept at 0
        {model::TNailThreadType::Smooth, 10, 0.5}, // 10 d / 4 d − 2
        {model::TNailThreadType::Smooth, 12, 1},   {model::TNailThreadType::Smooth, 7, 0},
    };
    for (const auto& c : cases) {
        calculation::NailValues v;
        v.thread = c.thread;
        v.d = 4;
        EXPECT_DOUBLE_EQ(TALNailCalculation::GetWithdrawalFactorNail(v, c.l_ef_d * 4), c.factor) << c.l_ef_d;
    }
}

TEST_F(ALNailTest, InteractionOfSmoothAndOtherNails)
{
    // η_t 60 %, η_v 50 %: 110 % for smooth nails, 61 % for the others.
    EXPECT_DOUBLE_EQ(LinearInteraction(60, 50), 110);
    EXPECT_DOUBLE_EQ(SquaredInteraction(60, 50), 61);

    // Through the chain: loads in X and Y, variable, medium-term (smooth nails take no lasting axial
    // load).
    model::TNail& smooth = addNail(QStringLiteral("SM"), model::TNailThreadType::Smooth, 6);
    model::TALCommonBelastung& b = position.Belastung();
    b.FStaendigeLastY = 0;
    b.FVeraenderlicheLastY = 0.3;
    b.FVeraenderlicheLastX = 0.3;
    for (const model::TNail* nail : {static_cast<model::TNail*>(&smooth), fx.ringNail}) {
        const TALNailResult& r = arrange(*nail, 160, 2, 2);
        const auto& p = r.FProofs.FFastener;
        ASSERT_TRUE(p.FInteraction.FNachweisGefuehrt);
        const double t = p.FTension.FAuslastung[1], v = p.FShear.FAuslastung.FWert[1];
        EXPECT_GT(t, 0);
        EXPECT_GT(v, 0);
        EXPECT_DOUBLE_EQ(p.FInteraction.FAuslastung[1],
                         nail == &smooth ? LinearInteraction(t, v) : SquaredInteraction(t, v));
        EXPECT_EQ(p.FInteraction.FAuslastung[0], 0); // no load in load case 1
    }
}

TEST_F(ALNailTest, SmoothNailsUnderLastingAxialLoad)
{
    model::TNail& smooth = addNail(QStringLiteral("SM"), model::TNailThreadType::Smooth, 6);
    for (auto kled : {engineering::Staendig, engineering::Lang, engineering::Mittel}) {
        position.Belastung().FKLED = kled;
        const TALNailResult& r = arrange(smooth, 160, 2, 1);
        EXPECT_EQ(r.FMessageList.HasMessage(msgGlattschaftAxial), kled != engineering::Mittel);
    }
    // The permanent Y load is there in every class.
    position.Belastung().FKLED = engineering::Mittel;
    position.Belastung().FStaendigeLastY = 0;
    position.Belastung().FVeraenderlicheLastY = 1;
    EXPECT_FALSE(arrange(smooth, 160, 2, 1).FMessageList.HasMessage(msgGlattschaftAxial));
}

TEST_F(ALNailTest, MembersThatNeedPreDrilling)
{
    // A nail above 6 mm, or timber above 500 kg/m³, needs pre-drilled holes: the spacings of Table 8.2
    // used here do not hold then.
    model::TNail& thick = addNail(QStringLiteral("N7"), model::TNailThreadType::Ring, 7);
    EXPECT_TRUE(arrange(thick, 160, 2, 1).FMessageList.HasMessage(msgVorbohrenErforderlich));
    EXPECT_FALSE(arrange(*fx.ringNail, 160, 2, 1).FMessageList.HasMessage(msgVorbohrenErforderlich));
    fx.addTimber(QStringLiteral("D40"), engineering::tcmLH, 550);
    position.Traeger().FFestigkeitsklasse = QStringLiteral("D40");
    const TALNailResult& dense = arrange(*fx.ringNail, 160, 2, 1);
    EXPECT_TRUE(dense.FMessageList.HasMessage(msgVorbohrenErforderlich));
    EXPECT_FALSE(dense.IsPlausible);
    // Steel plates: only the beam counts.
    position.Traeger().FFestigkeitsklasse = QStringLiteral("C24");
    position.Seitenlaschen().FFestigkeitsklasse = QStringLiteral("D40");
    position.Seitenlaschen().FMaterial = engineering::Steel;
    EXPECT_FALSE(arrange(*fx.ringNail, 160, 2, 1).FMessageList.HasMessage(msgVorbohrenErforderlich));
}

TEST_F(ALNailTest, ServiceClassAndTheSingleNail)
{
    position.Belastung().FNutzungsklasse = engineering::nkl3;
    EXPECT_TRUE(arrange(*fx.ringNail, 160, 1, 1).FMessageList.HasMessage(msgNutzungsklasse));
    position.Belastung().FNutzungsklasse = engineering::nkl2;
    const TALNailResult& one = arrange(*fx.ringNail, 160, 1, 1);
    EXPECT_FALSE(one.FMessageList.HasMessage(msgNutzungsklasse));
    EXPECT_TRUE(one.FMessageList.HasMessage(msgEinzelnagel));
    EXPECT_EQ(one.NumberFastenersGesamt, 1);
}

TEST_F(ALNailTest, TwoPlausibleAndThreeToTwelveNot)
{
    // A beam 90 wide and plates 60 wide hold exactly two nails side by side (30 + 30 + 30 at a_4,c and
    // a_2 = 5 d); a load two nails cannot carry. Counts 3 to 12 find no arrangement: back to two.
    position.Traeger().FBreite = 90;
    position.Seitenlaschen().FBreite = 60;
    position.Belastung().FStaendigeLastY = 50;
    calc.InitResults();
    calc.Calc();
    const TALNailResult& r = result(*fx.ringNail, 160);
    EXPECT_EQ(r.NumberFasteners, 2);
    EXPECT_EQ(r.NumberFasteners_n0Sl, 2);
    EXPECT_TRUE(r.IsPlausible);
    EXPECT_FALSE(r.MaxUtilizationOK);

    // Without the minimum of two, one nail comes first; 0.27 kN is 68.7 % of its withdrawal capacity.
    position.Fastener().FIsMindestanzahl = false;
    position.Belastung().FStaendigeLastY = 0.2;
    calc.Calc();
    EXPECT_EQ(r.NumberFasteners, 1);
    EXPECT_TRUE(r.MaxUtilizationOK);
}

TEST_F(ALNailTest, TheModelFilterAndTheChoice)
{
    calc.InitResults();
    calc.InitResults();
    EXPECT_EQ(position.ResultList().Count(), 2);
    // The fixture nail is of model A: with its filter off no result may be chosen.
    position.Fastener().FFilterModelA = false;
    calc.Calc();
    calc.SelectResult();
    for (const TALNailResult* r : position.ResultList())
        EXPECT_FALSE(r->Allowed);
    EXPECT_EQ(position.CurrentResult(), nullptr);
    EXPECT_TRUE(position.ChoiceMessages().HasMessage(calculation::msgKeinKandidat));

    // A fixed nail no longer in the catalogue: chosen without it.
    position.Fastener().FFilterModelA = true;
    position.Fastener().FIsUserTyp = true;
    position.Fastener().FTyp = QStringLiteral("{00000000-0000-0000-0000-000000000000}");
    calc.Calc();
    calc.SelectResult();
    EXPECT_EQ(position.CurrentResult(), &result(*fx.ringNail, 160));
    EXPECT_TRUE(position.ChoiceMessages().HasMessage(calculation::msgFestlegungEntfallen));
}

} // namespace
} // namespace modules::connection
