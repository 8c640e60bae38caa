// The on-rafter nail calculation: member thicknesses and the withdrawal factor of EN 1995-1-1, the nail
// chains and the choice with nails.
#include "modules/onrafter/calc/ad_nail_calculation.h"

#include "calculation/testsupport/fixture_catalogue.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/nail_list.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/calc/onrafter_messages.h"

#include <gtest/gtest.h>

#include <memory>

namespace modules::onrafter {
namespace {

using namespace engineering;
using model::TNailThreadType;

TEST(NailRules, MemberThicknessWithoutPreDrilling)
{
    // EN 1995-1-1 (8.18): t = max(7d, (13d - 30) rho_k / 400).
    const struct
    {
        double d, rho_k, t;
    } cases[] = {
        {4, 350, 28}, // max(28, 22 · 350 / 400 = 19.25)
        {4, 450, 28}, // max(28, 24.75)
        {6, 450, 54}, // max(42, 48 · 450 / 400 = 54)
        {6, 350, 42}, // max(42, 42)
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(MinNailMemberThickness(c.d, c.rho_k), c.t) << "d " << c.d << ", rho_k " << c.rho_k;
}

TEST(NailRules, WithdrawalFactorBelowTheFullPenetration)
{
    // EN 1995-1-1 8.3.2 (8): l_ef / (2d) - 3 between 6d and 8d for threaded nails; (7): l_ef / (4d) - 2
    // between 8d and 12d for smooth nails; nothing below, the full value above.
    const double d = 4;
    const struct
    {
        TNailThreadType thread;
        double l_ef, factor;
    } cases[] = {
        {TNailThreadType::Ring, 6 * d, 0},      {TNailThreadType::Ring, 7 * d, 0.5},
        {TNailThreadType::Screw, 8 * d, 1},     {TNailThreadType::Ring, 20 * d, 1},
        {TNailThreadType::Ring, 5 * d, 0}, // would be -0.5
        {TNailThreadType::Ring, -10, 0},        {TNailThreadType::Smooth, 8 * d, 0},
        {TNailThreadType::Smooth, 10 * d, 0.5}, {TNailThreadType::Smooth, 12 * d, 1},
        {TNailThreadType::Smooth, 6 * d, 0}, // would be -0.5
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(NailWithdrawalFactor(c.thread, c.l_ef, d), c.factor)
            << int(c.thread) << " at l_ef " << c.l_ef;
}

class ADNailChains : public ::testing::Test
{
protected:
    ADNailChains()
    {
        position.InitDefaultValues();
        // A build-up for 6 mm nails: (8.18) asks 42 mm of the counter batten.
        position.Konterlattung().FHoehe = 60;
        position.Daemmstoff().FDruckfestigkeit = 0.12;
        calc = std::make_unique<TADNailCalculation>(fixture.catalogue(), position, tcdEC_DE);
    }
    void design()
    {
        calc->InitResults();
        calc->Calc();
        calc->SelectFinalResult();
    }
    template <class List> auto* resultOf(const List& aList, double aLength)
    {
        for (auto* r : aList)
            if (r->Article->Length() == aLength)
                return r;
        return static_cast<typename List::value_type*>(nullptr);
    }

    calculation::testing::FixtureCatalogue fixture;
    model::TADNailPosition position;
    std::unique_ptr<TADNailCalculation> calc;
};

TEST_F(ADNailChains, LengthsAndMinimumSpacings)
{
    design();
    const auto* r = resultOf(position.ResultListSchub(), 160.0);
    ASSERT_NE(r, nullptr);
    // At 70°: 60 / sin 70° = 63.85 in the counter batten; 160 - (60 + 35) / sin 70° = 58.90 in the
    // rafter, less the point of 1.5 d = 9; the thread of 105 mm is longer.
    EXPECT_NEAR(r->l_ad_Kl, 63.8507, 1e-4);
    EXPECT_NEAR(r->l_ad_S, 58.9031, 1e-4);
    EXPECT_NEAR(r->l_ef_S, 49.9031, 1e-4);
    EXPECT_NEAR(r->l_efC_S, 49.9031, 1e-4);
    // EN 1995-1-1 Table 8.2, not pre-drilled, rho_k 350, d >= 5: a_1 = (5 + 7 |cos 70°|) d, a_4,c = 5d.
    EXPECT_NEAR(r->Abstand_min_a_S0_CB, (5 + 7 * 0.3420201) * 6, 1e-5);
    EXPECT_EQ(r->Abstand_min_a_E90_CB, 30.0);
    // The head in the counter batten: d_h² f_head,k = 169 · 6 N, no density term.
    EXPECT_NEAR(r->FNachweise.FKopfdurchzugKl.FF_axalphaRk, 1.014, 1e-12);
    // Withdrawal from the rafter: f_ax,k d l_ef k_1 k_2 = 2 · 6 · 49.90 · 1 · 1 N (l_ef above 8d).
    EXPECT_NEAR(r->FNachweise.FHerausziehenS.FF_axalphaRk, 2 * 6 * 49.9031 / 1000, 1e-6);

    const auto* sog = resultOf(position.ResultListSog(), 160.0);
    // The suction nail at 90°: a_3,t = (10 + 5 cos 90°) d of a straight nail.
    EXPECT_NEAR(sog->Abstand_min_a_E0, 60.0, 1e-9);
    EXPECT_NEAR(sog->l_ad_S, 160 - 95, 1e-12);
}

TEST_F(ADNailChains, ANailResultWithErrorsStillGetsSpacingsAndCounts)
{
    position.Konterlattung().FHoehe = 40; // below the 42 mm of a 6 mm nail
    design();
    const auto* r = resultOf(position.ResultListSchub(), 160.0);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->FMessageList.HasMessage(msgKonterlatteHoeheSchubNail));
    EXPECT_FALSE(r->IsPlausible);
    EXPECT_GT(r->e_Calc[0], 0.0);
    EXPECT_GT(r->e[0], 0.0);
    EXPECT_GT(r->AnzahlNailsGesamt, 0);
    // No chain compares with the e_Min of an earlier choice: error 100 belongs to the pair.
    for (const auto* s : position.ResultListSchub())
        EXPECT_FALSE(s->FMessageList.HasMessage(msgAbstandSchubSogNails));
    for (const auto* s : position.ResultListSog())
        EXPECT_FALSE(s->FMessageList.HasMessage(msgAbstandSchubSogNails));
}

TEST_F(ADNailChains, TooThickInsulationGivesTheHintToUseScrews)
{
    position.Daemmstoff().FDicke = 200;
    design();
    ASSERT_NE(position.CurrentResultSchub(), nullptr);
    EXPECT_TRUE(position.CurrentResultSchub()->FMessageList.HasMessage(msgEinbindetiefeSparrenSchubNail));
    EXPECT_TRUE(position.CurrentResultSog()->FMessageList.HasMessage(msgEinbindetiefeSparrenSogNail));
    EXPECT_TRUE(position.Result().FMessageList.HasMessage(msgDaemmstoffZuDick));
    // 160 - 295 / sin 70° is negative: no withdrawal resistance, which never passes.
    const auto* r = resultOf(position.ResultListSchub(), 160.0);
    EXPECT_LE(r->FNachweise.FHerausziehenS.FF_axalphaRk, 0.0);
    EXPECT_EQ(r->FNachweise.FHerausziehenS.Fe, TSection6Double{});
    EXPECT_TRUE(r->FMessageList.HasMessage(msgAbstandNichtBerechenbar));
    EXPECT_FALSE(r->MaxAuslastungOK);
}

TEST_F(ADNailChains, ArticlesOnRequestAreNoCandidates)
{
    fixture.catalogue().nailArticles->GetItem(0)->SetOnRequest(true);
    design();
    ASSERT_EQ(position.ResultListSchub().Count(), 1);
    EXPECT_EQ(position.ResultListSchub().GetErgebnis(0)->Article->Length(), 160.0);
    EXPECT_EQ(position.ResultListSog().Count(), 1);
}

TEST_F(ADNailChains, ChoiceWithTheSameNailAndItsMinimumSpacing)
{
    design();
    const auto* schub = position.CurrentResultSchub();
    const auto* sog = position.CurrentResultSog();
    ASSERT_NE(schub, nullptr);
    ASSERT_NE(sog, nullptr);
    // FUseSameNail is the default of the nail record.
    EXPECT_TRUE(position.Nails().FUseSameNail);
    EXPECT_EQ(position.Nails().FTypSchub, schub->Nail->GUID());
    EXPECT_EQ(position.Nails().FLaengeSog, sog->Article->GUID());
    // e_Min = ceil(cos 70° L + 2a) / 1000 with a the largest of the four a_1 values.
    const double a = NailPairTraits::a(*schub, *sog);
    EXPECT_DOUBLE_EQ(position.Result().e_Min, MinimumPairSpacing(a, 70, schub->Article->Length()));
}

} // namespace
} // namespace modules::onrafter
