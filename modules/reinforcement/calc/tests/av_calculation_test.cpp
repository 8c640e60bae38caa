// The support reinforcement calculation: the unreinforced and the reinforced proof by hand, k_c,90
// of the user, the spacings and their messages, the count search over the arrangements with its
// fallback and its bound, and degenerate catalogue data.
#include "modules/reinforcement/calc/av_calculation.h"

#include "calculation/calc_messages.h"
#include "calculation/fastener_count_search.h"
#include "calculation/testsupport/fixture_catalogue.h"
#include "calculation/testsupport/shipped_catalogue_test.h"
#include "engineering/timber/design_types.h"
#include "model/catalogue/screw.h"
#include "model/catalogue/timber.h"
#include "model/get_resources.h"
#include "model/positions/reinforcement/av_position.h"
#include "modules/reinforcement/calc/reinforcement_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace modules::reinforcement {
namespace {

using model::av::TAVResult;

constexpr std::int32_t avCalculationMsgNoResistance =
    engineering::ResultMessageNumber(engineering::DesignMessageId::NoResistance);

// The default position (beam 240 x 140, end support 120 x 120 with 50 overhang, G_k 15 kN with
// gamma_G 1.35, least distances 20, C24) over a catalogue.
struct AVFixture
{
    explicit AVFixture(const calculation::Catalogue& aCatalogue)
        : calc(aCatalogue, position, engineering::tcdEC)
    {
        position.InitDefaultValues();
        calc.InitResults();
    }
    TAVResult& fullThread(double aLength) const
    {
        for (TAVResult* r : position.ResultList())
            if (r->Screw->Name() == QStringLiteral("FX FT") && r->Article->Length() == aLength)
                return *r;
        throw std::logic_error("no such article");
    }
    // The chain on one arrangement, after a calculation has set k_c,90.
    TAVResult& run(std::int32_t n0, std::int32_t n90)
    {
        calc.Calc();
        TAVResult& r = fullThread(200);
        r.AnzahlSchrauben_0 = n0;
        r.AnzahlSchrauben_90 = n90;
        calc.RunChecksAV(r);
        return r;
    }

    model::TAVPosition position;
    TAVCalculation calc;
};

class AVShipped : public calculation::testing::ShippedCatalogueTest
{
};

TEST_F(AVShipped, UnreinforcedSupportByHandOnC24)
{
    ASSERT_EQ(catalogue().findTimber(QStringLiteral("C24"))->DruckRechtwinklig(), 2.5);
    AVFixture f(catalogue());
    ASSERT_GT(f.position.ResultList().Count(), 0);
    f.calc.Calc();
    // Computed k_c,90: 2 h = 480 is not within l_1 = 0, so 1.0.
    EXPECT_DOUBLE_EQ(f.position.Belastung().FBeiwertKc90, 1.0);
    EXPECT_TRUE(f.position.Belastung().FBeiwertKc90Norm.contains(QStringLiteral("6.1.5")));

    const TAVResult& r = *f.position.ResultList().GetErgebnis(0);
    const engineering::TNachweisDruckRechtwinkligLC2& druck = r.FNachweise.FAuflagerdruck;
    // V_d = 1.35 * 15 = 20.25 kN on b = min(140, 120) and l = 120 (no extension: l_1 / 2 = 0).
    EXPECT_DOUBLE_EQ(druck.FA_ef.FWert, 120 * 120);
    EXPECT_NEAR(druck.Fsigma_c90d.FWert[0], 1.406, 5e-4);
    // 1.40625 / (1.0 * 0.6 * 2.5 / 1.3) = 121.9 %.
    EXPECT_NEAR(druck.FAuslastung.FWert[0], 121.9, 0.05);
    EXPECT_FALSE(druck.FIsAuslastungOK);
    EXPECT_FALSE(r.FMessageList.HasMessage(msgKeineVerstaerkung));

    f.calc.SelectResult();
    const TAVResult* chosen = f.position.CurrentResult();
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->IsPlausible && chosen->MaxAuslastungOK);
    EXPECT_GE(chosen->AnzahlSchrauben_0, 2);
    EXPECT_EQ(chosen->AnzahlSchrauben, chosen->AnzahlSchrauben_0 * chosen->AnzahlSchrauben_90);
}

TEST(AVCalculation, ReinforcedSupportByHand)
{
    const calculation::testing::FixtureCatalogue catalogue;
    AVFixture f(catalogue.catalogue());
    f.calc.Calc();
    TAVResult& r = f.fullThread(200);
    // Two screws along the grain meet it.
    ASSERT_EQ(r.AnzahlSchrauben, 2);
    EXPECT_EQ(r.AnzahlSchrauben_0, 2);
    EXPECT_EQ(r.AnzahlSchrauben_90, 1);
    // a_A = ceil(max(d_h / 2, 20)) = 20; from the beam end a_E0 = ceil(max(5 + 50, 50 + 20, 10 d)) = 80;
    // a_S0 = (120 + 50 - 80 - 20) / 1 = 70; one screw across: on the axis.
    EXPECT_DOUBLE_EQ(r.Abstand_a_A, 20);
    EXPECT_DOUBLE_EQ(r.Abstand_a_E0, 80);
    EXPECT_DOUBLE_EQ(r.Abstand_a_S0, 70);
    EXPECT_DOUBLE_EQ(r.Abstand_a_E90, 70);
    EXPECT_DOUBLE_EQ(r.Abstand_min_a_S90, 0);
    EXPECT_DOUBLE_EQ(r.Einbindetiefe_l_ef, 200 - 6 - 8);

    const auto& v = r.FNachweise.FAuflagerdruckVerstaerkt;
    // One screw: F_ax,Rd = 0.6 * 12 * 8 * 186 / 1.3 / 1000 = 8.241 kN (EN 1995-1-1 (8.40a), alpha 90,
    // rho_k = rho_a); its buckling resistance is larger.
    EXPECT_NEAR(v.FF_axalphaRd.FF_axalphaRd.FWert[0], 8.2412, 1e-4);
    EXPECT_GT(v.FF_kiRd.FF_kiRd.FWert, 8.2412);
    // l_ef,2 = l + (n_0 - 1) a_1 + min(l, a_1,c) = 200 + 70 + 80 = 350.
    EXPECT_DOUBLE_EQ(v.Fl_ef2.FWert, 350);
    // F_90,Rd = min(1.0 * 120 * 120 * f + 2 * 8.241, 120 * 350 * f) with f = 0.6 * 2.5 / 1.3.
    const double f_c90d = 0.6 * 2.5 / 1.3;
    const double F_90Rd = std::min(120 * 120 * f_c90d / 1000 + 2 * 8.24123, 120 * 350 * f_c90d / 1000);
    EXPECT_NEAR(v.FF_90Rd.FWert[0], F_90Rd, 1e-4);
    EXPECT_NEAR(r.MaxAuslastung, 20.25 / F_90Rd * 100, 1e-3);
    EXPECT_TRUE(r.IsPlausible);
    EXPECT_TRUE(r.MaxAuslastungOK);
}

TEST(AVCalculation, TheUsersKc90CountsInTheReinforcedProofOnly)
{
    const calculation::testing::FixtureCatalogue catalogue;
    AVFixture f(catalogue.catalogue());
    f.position.Belastung().FUserBeiwertKc90 = true;
    f.position.Belastung().FBeiwertKc90 = 1.5;
    f.calc.Calc();
    EXPECT_DOUBLE_EQ(f.position.Belastung().FBeiwertKc90, 1.5);
    EXPECT_EQ(f.position.Belastung().FBeiwertKc90Norm, model::GetLanguageText(20000893));
    const TAVResult& r = f.fullThread(200);
    EXPECT_DOUBLE_EQ(r.FNachweise.FAuflagerdruck.Fk_c90.FWert, 1.0);
    EXPECT_DOUBLE_EQ(r.FNachweise.FAuflagerdruckVerstaerkt.Fk_c90.FWert, 1.5);
    EXPECT_EQ(r.FNachweise.FAuflagerdruckVerstaerkt.Fk_c90.FNorm, f.position.Belastung().FBeiwertKc90Norm);
}

TEST(AVCalculation, SpacingsAcrossTheGrainAndWhichMemberIsTooNarrow)
{
    const calculation::testing::FixtureCatalogue catalogue;
    const struct
    {
        double b_T, b_A;
        double a_E90, a_S90;
        std::int32_t message; // 0: none
    } cases[] = {
        // Edges at max((b_T - b_A) / 2 + d_h / 2, (b_T - b_A) / 2 + 20, 4 d); spacing against 5 d.
        {140, 120, 32, 76, 0},
        // The beam narrower than the support: the beam is too narrow.
        {60, 120, 32, -4, msgBreiteTraeger},
        // The support narrower than the beam: the support is too narrow.
        {120, 60, 50, 20, msgAuflagerBreite},
    };
    for (const auto& c : cases) {
        AVFixture f(catalogue.catalogue());
        f.position.Traeger().FBreite = c.b_T;
        f.position.Auflager().FBreite = c.b_A;
        const TAVResult& r = f.run(2, 2);
        EXPECT_EQ(r.AnzahlSchrauben, 4);
        EXPECT_DOUBLE_EQ(r.Abstand_a_E90, c.a_E90) << c.b_T << " " << c.b_A;
        EXPECT_DOUBLE_EQ(r.Abstand_a_S90, c.a_S90) << c.b_T << " " << c.b_A;
        EXPECT_EQ(r.FMessageList.HasMessage(msgBreiteTraeger), c.message == msgBreiteTraeger) << c.b_T;
        EXPECT_EQ(r.FMessageList.HasMessage(msgAuflagerBreite), c.message == msgAuflagerBreite) << c.b_T;
    }
}

TEST(AVCalculation, NoPlausibleCountFallsBackToTwoInOneRow)
{
    const calculation::testing::FixtureCatalogue catalogue;
    const struct
    {
        const char* name;
        double minAbstand0;
        double l_A;
        std::int32_t message;
    } cases[] = {
        // 2 x 70 exceeds the support length 120, whatever the count.
        {"least distance", 70, 120, msgMindestabstand0},
        // From the beam end a_E0 = 80 and a_A = 20 leave (100 + 50 - 100) / (n_0 - 1) <= 50 < 7 d
        // for every arrangement: ten counts without a plausible one, then back to 2 x 1.
        {"support too short", 20, 100, msgAuflagerLaenge},
    };
    for (const auto& c : cases) {
        AVFixture f(catalogue.catalogue());
        f.position.Schrauben().FMinAbstand0 = c.minAbstand0;
        f.position.Auflager().FLaenge = c.l_A;
        f.calc.Calc();
        const TAVResult& r = f.fullThread(200);
        EXPECT_EQ(r.AnzahlSchrauben, 2) << c.name;
        EXPECT_EQ(r.AnzahlSchrauben_0, 2) << c.name;
        EXPECT_EQ(r.AnzahlSchrauben_90, 1) << c.name;
        EXPECT_FALSE(r.IsPlausible) << c.name;
        EXPECT_TRUE(r.FMessageList.HasMessage(c.message)) << c.name;
    }
}

TEST(AVCalculation, ASupportThatHoldsAloneStillGetsItsScrewsWithTheHint)
{
    const calculation::testing::FixtureCatalogue catalogue;
    AVFixture f(catalogue.catalogue());
    // sigma = 6.75 / 14400 mm²: 40.6 % without screws.
    f.position.Belastung().FStaendigeLast = 5;
    f.calc.Calc();
    TAVResult& r = f.fullThread(200);
    EXPECT_TRUE(r.FMessageList.HasMessage(msgKeineVerstaerkung));
    EXPECT_TRUE(r.IsPlausible);
    EXPECT_EQ(r.AnzahlSchrauben, 2);
}

TEST(AVCalculation, CountSearchEndsAtItsBoundAndOnDegenerateScrews)
{
    calculation::testing::FixtureCatalogue catalogue;
    {
        // A support so large that every count has a valid arrangement, under a load none carries:
        // the bound ends the search, the result plausible and not met.
        AVFixture f(catalogue.catalogue());
        f.position.Auflager().FLaenge = 30000;
        f.position.Auflager().FBreite = 30000;
        f.position.Traeger().FBreite = 30000;
        f.position.Belastung().FStaendigeLast = 1e7;
        TAVResult& r = f.fullThread(200);
        f.calc.FindScrewCountAV(r);
        EXPECT_EQ(r.AnzahlSchrauben, calculation::cMaxFastenerCount);
        EXPECT_TRUE(r.IsPlausible);
        EXPECT_FALSE(r.MaxAuslastungOK);
    }
    {
        // A diameter of 0: no spacing ever stops the search, and the screw has no resistance.
        catalogue.fullThread->SetDiameterOuterThread(0);
        AVFixture f(catalogue.catalogue());
        TAVResult& r = f.fullThread(200);
        f.calc.FindScrewCountAV(r);
        EXPECT_LE(r.AnzahlSchrauben, calculation::cMaxFastenerCount);
        EXPECT_FALSE(r.IsPlausible);
        EXPECT_FALSE(r.MaxAuslastungOK);
        EXPECT_TRUE(r.FMessageList.HasMessage(avCalculationMsgNoResistance));
    }
}

TEST(AVCalculation, MissingStrengthClassAndRemovedFixesDoNotCrash)
{
    const calculation::testing::FixtureCatalogue catalogue;
    AVFixture f(catalogue.catalogue());
    f.position.Traeger().FFestigkeitsklasse = QStringLiteral("C99");
    f.position.Schrauben().FIsUserTyp = true;
    f.position.Schrauben().FTyp = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
    f.calc.Calc();
    for (const TAVResult* r : f.position.ResultList()) {
        EXPECT_TRUE(r->FMessageList.HasMessage(calculation::msgFestigkeitsklasseFehlt));
        EXPECT_FALSE(r->IsPlausible);
    }
    f.calc.SelectResult();
    EXPECT_EQ(f.position.CurrentResult(), f.position.ResultList().GetErgebnis(0));
    EXPECT_TRUE(f.position.ChoiceMessages().HasMessage(calculation::msgFestlegungEntfallen));
    f.calc.InitResults();
    EXPECT_EQ(f.position.ResultList().Count(), 4);
}

} // namespace
} // namespace modules::reinforcement
