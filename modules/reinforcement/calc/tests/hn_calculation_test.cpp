// The beam joint calculation: the screw force by hand, an odd count checked as its whole pairs, the
// count search, a narrow secondary beam with one pair, and the faults it must not have.
#include "modules/reinforcement/calc/hn_calculation.h"

#include "calculation/calc_messages.h"
#include "calculation/testsupport/fixture_catalogue.h"
#include "calculation/testsupport/shipped_catalogue_test.h"
#include "engineering/timber/design_types.h"
#include "model/catalogue/screw.h"
#include "model/positions/reinforcement/hn_position.h"
#include "modules/reinforcement/calc/reinforcement_messages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace modules::reinforcement {
namespace {

using model::hn::THNResult;

constexpr std::int32_t hnCalculationMsgNoResistance =
    engineering::ResultMessageNumber(engineering::DesignMessageId::NoResistance);

// The default position (main beam 400 x 200, secondary beam 360 x 180 square to it, both GL24h,
// G_k 1 kN with gamma_G 1.35) over a catalogue.
struct HNFixture
{
    explicit HNFixture(const calculation::Catalogue& aCatalogue)
        : calc(aCatalogue, position, engineering::tcdEC)
    {
        position.InitDefaultValues();
        calc.InitResults();
    }
    THNResult& fullThread(double aLength) const
    {
        for (THNResult* r : position.ResultList())
            if (r->Screw->Name() == QStringLiteral("FX FT") && r->Article->Length() == aLength)
                return *r;
        throw std::logic_error("no such article");
    }
    THNResult& run(double aLength, std::int32_t n) const
    {
        THNResult& r = fullThread(aLength);
        r.AnzahlSchrauben = n;
        calc.RunChecksHN(r);
        return r;
    }

    model::THNPosition position;
    THNCalculation calc;
};

class HNShipped : public calculation::testing::ShippedCatalogueTest
{
};

TEST_F(HNShipped, DefaultJointIsDesignedAndChosen)
{
    HNFixture f(catalogue());
    ASSERT_GT(f.position.ResultList().Count(), 0);
    f.calc.Calc();
    f.calc.SelectResult();
    const THNResult* chosen = f.position.CurrentResult();
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->IsPlausible && chosen->MaxAuslastungOK);
    EXPECT_EQ(chosen->AnzahlSchrauben % 2, 0);
    EXPECT_EQ(f.position.ChoiceMessages().Count(), 0);
    EXPECT_EQ(f.position.Schrauben().FTyp, chosen->Screw->GUID());
    // V_d,S = 0.5 * 1.35 / sin 45 = 0.955 kN.
    EXPECT_NEAR(chosen->FNachweise.FScrews.FBemessungslasten.FV_dS[0], 0.955, 5e-4);
    // Every check of a screw measures that force, and its printed formula names it: buckling at
    // 0.955 kN against F_ki,Rd, the steel at 0.955 kN against F_t,Rd.
    const model::hn::TProofScrews& screws = chosen->FNachweise.FScrews;
    const QString perScrew = QString::fromUtf8("η\\;\\;=\\;\\;(V_{d,S}/");
    for (const engineering::TNachweisLC2V2* check :
         {static_cast<const engineering::TNachweisLC2V2*>(&screws.FScrew1.FThreadNT),
          static_cast<const engineering::TNachweisLC2V2*>(&screws.FScrew1.FBucklingNT),
          static_cast<const engineering::TNachweisLC2V2*>(&screws.FScrew1.FBucklingHT),
          static_cast<const engineering::TNachweisLC2V2*>(&screws.FScrew2.FTensile)})
        EXPECT_TRUE(check->FAuslastung.FFormel.startsWith(perScrew))
            << check->FAuslastung.FFormel.toStdString();
    EXPECT_NEAR(screws.FScrew1.FBucklingNT.FAuslastung.FWert[0],
                screws.FBemessungslasten.FV_dS[0] / screws.FScrew1.FBucklingNT.FF_kiRd.FF_kiRd.FWert * 100,
                1e-9);
    EXPECT_NEAR(screws.FScrew2.FTensile.FAuslastung.FWert[0],
                screws.FBemessungslasten.FV_dS[0] / screws.FScrew2.FTensile.FF_tRd.FF_tRd.FWert * 100, 1e-9);
}

TEST(HNCalculation, OddCountIsCheckedAsItsWholePairs)
{
    const calculation::testing::FixtureCatalogue catalogue;
    HNFixture f(catalogue.catalogue());
    // Three screws: one of each kind carries, not 1.5.
    const THNResult& r = f.run(240, 3);
    // l_ef = (240 - 6 - 8) / 2 = 113. GL24h rho_k 385: F_ax,Rk = 1 * 12 * 8 * 113 / (1.2 cos² 45 +
    // sin² 45) * (385 / 350)^0.8 / 1000 = 10.643 kN; F_ax,Rd,1 = 0.6 * 10.643 / 1.3 = 4.912 kN.
    const auto& thread = r.FNachweise.FScrews.FScrew1.FThreadNT;
    EXPECT_DOUBLE_EQ(thread.FF_axalphaRd.Fn.FWert, 1);
    EXPECT_DOUBLE_EQ(thread.FF_axalphaRd.Fn_ef.FWert, 1);
    EXPECT_NEAR(thread.FF_axalphaRd.FF_axalphaRk.FWert, 10.643, 1e-3);
    EXPECT_NEAR(thread.FF_axalphaRd.FF_axalphaRd.FWert[0], 4.912, 1e-3);
    // V_d,S = 0.955 kN on it: 19.4 %.
    EXPECT_NEAR(thread.FAuslastung.FWert[0], 0.95459 / 4.9122 * 100, 0.01);
    // The steel of one screw: n_ef = max(1^0.9, 0.9) = 1.
    EXPECT_DOUBLE_EQ(r.FNachweise.FScrews.FScrew2.FTensile.FF_tRd.Fn_ef.FWert, 1);
    EXPECT_DOUBLE_EQ(r.FNachweise.FScrews.FScrew2.FTensile.FF_tRd.Ff_tensk.FWert, 20);
    // One pair: no spacing between pairs is asked for.
    EXPECT_DOUBLE_EQ(r.Abstand_min_a_S90_NT, 0);
    EXPECT_DOUBLE_EQ(r.Abstand_min_a_S0_HT, 0);
    // Four screws: two of each kind.
    EXPECT_DOUBLE_EQ(f.run(240, 4).FNachweise.FScrews.FScrew1.FThreadNT.FF_axalphaRd.Fn.FWert, 2);
}

TEST(HNCalculation, LayoutAndGeometryByHand)
{
    const calculation::testing::FixtureCatalogue catalogue;
    HNFixture f(catalogue.catalogue());
    const THNResult& r = f.run(240, 4);
    // l_ad,k = 113 + 6, l_ad,s = 113 + 8; screw rules (12 d = 96 below both heights): a_SC = 1.5 d.
    EXPECT_DOUBLE_EQ(r.Verankerungslaenge_l_adk, 119);
    EXPECT_DOUBLE_EQ(r.Verankerungslaenge_l_ads, 121);
    EXPECT_EQ(r.Abstaende, model::atSchraubenEC5);
    EXPECT_DOUBLE_EQ(r.Abstand_min_a_E0_NT, 80);
    EXPECT_DOUBLE_EQ(r.Abstand_min_a_S90_NT, 40);
    EXPECT_DOUBLE_EQ(r.Abstand_min_a_S0_HT, 56);
    EXPECT_DOUBLE_EQ(r.Abstand_a_SC, 12);
    // Two pairs spread evenly: u = (180 - 12) / 3 = 56.
    EXPECT_DOUBLE_EQ(r.Abstand_a_E90_NT, 56);
    EXPECT_DOUBLE_EQ(r.Abstand_a_S90_NT, 56);
    EXPECT_DOUBLE_EQ(r.Abstand_a_S0_HT, 56);
    // a_MD = 119 cos 45 sin 90; the distances of the geometry 0.7071 * 119 / 2 and 400 - ... .
    EXPECT_NEAR(r.Montagemass_a_MD, 119 * std::sqrt(0.5), 1e-5);
    EXPECT_NEAR(r.Abstand_a_E0_NT, std::sqrt(0.5) * 119 / 2, 1e-5);
    EXPECT_NEAR(r.Abstand_a_E90_HT, std::sqrt(0.5) * 119 / 2, 1e-5);
    EXPECT_NEAR(r.Min_z, 360 - std::sqrt(0.5) * 245, 1e-5);
    // 42.07 is short of the end distance 10 d in the secondary beam.
    EXPECT_TRUE(r.FMessageList.HasMessage(msgAbstandHirnholzNT));
}

TEST(HNCalculation, NarrowSecondaryBeamWithOnePairStaysFiniteAndReportsBothWidths)
{
    const calculation::testing::FixtureCatalogue catalogue;
    HNFixture f(catalogue.catalogue());
    // One pair needs 2 * 4 d + 1.5 d = 76 mm: 70 leaves -6.
    f.position.Nebentraeger().FBreite = 70;
    const THNResult& r = f.run(240, 2);
    EXPECT_DOUBLE_EQ(r.Abstand_a_E90_NT, 32);
    EXPECT_DOUBLE_EQ(r.Abstand_a_S90_NT, -6);
    EXPECT_DOUBLE_EQ(r.Abstand_a_S0_HT, -6);
    for (const double v :
         {r.Abstand_a_E0_NT, r.Abstand_a_E90_HT, r.Min_z, r.Montagemass_a_MD, r.MaxAuslastung})
        EXPECT_TRUE(std::isfinite(v)) << v;
    EXPECT_TRUE(r.FMessageList.HasMessage(msgBreiteNebentraeger));
    EXPECT_TRUE(r.FMessageList.HasMessage(msgBreiteHaupttraeger));
    EXPECT_FALSE(r.IsPlausible);
}

TEST(HNCalculation, CountSearchFromTwoToTwentyFourOnWholePairs)
{
    calculation::testing::FixtureCatalogue catalogue;
    // A length whose pairs fit the default joint: l_ad,k = 239 gives the end distance
    // 0.7071 * 239 / 2 = 84.5 >= 10 d, and its tip stays 17 mm inside the secondary beam.
    catalogue.addArticle(*catalogue.fullThread, 480, 474);
    {
        // A secondary beam higher than the main beam: an error at two screws keeps two.
        HNFixture f(catalogue.catalogue());
        f.position.Nebentraeger().FHoehe = 420;
        THNResult& r = f.fullThread(240);
        f.calc.FindScrewCountHN(r);
        EXPECT_EQ(r.AnzahlSchrauben, 2);
        EXPECT_FALSE(r.IsPlausible);
        EXPECT_TRUE(r.FMessageList.HasMessage(msgNebentraegerHoeher));
    }
    {
        // Wide members under a load no count carries: 24, plausible, not met.
        HNFixture f(catalogue.catalogue());
        f.position.Nebentraeger().FBreite = 2000;
        f.position.Haupttraeger().FBreite = 2000;
        f.position.Belastung().FStaendigeLast = 1000;
        THNResult& r = f.fullThread(480);
        f.calc.FindScrewCountHN(r);
        EXPECT_EQ(r.AnzahlSchrauben, THNCalculation::cMaxAnzahlSchrauben);
        EXPECT_TRUE(r.IsPlausible);
        EXPECT_FALSE(r.MaxAuslastungOK);
    }
    {
        // One pair fits a secondary beam 100 wide, two do not: the walk steps back from 4 to 3, which
        // carries as one pair, and the result shows the 2 screws that carry.
        HNFixture f(catalogue.catalogue());
        f.position.Nebentraeger().FBreite = 100;
        f.position.Belastung().FStaendigeLast = 1000;
        THNResult& r = f.fullThread(480);
        f.calc.FindScrewCountHN(r);
        EXPECT_EQ(r.AnzahlSchrauben, 2);
        EXPECT_TRUE(r.IsPlausible);
        EXPECT_FALSE(r.MaxAuslastungOK);
        EXPECT_FALSE(r.FMessageList.HasMessage(msgBreiteNebentraeger));
    }
}

TEST(HNCalculation, SecondaryBeamHigherThanTheMainBeamHasAMessageOfItsOwn)
{
    calculation::testing::FixtureCatalogue catalogue;
    const double tMin = calculation::TSkarvelCalculation::GetMinTimberThickness(*catalogue.fullThread);
    ASSERT_GT(tMin, 10.0);
    struct Case
    {
        double h, H;
        bool higher, tooLow;
    };
    const Case cases[] = {
        {400, 360, true, false},       // higher than the main beam: not "too low"
        {tMin - 10, 400, false, true}, // below the screw's least thickness: "too low" alone
        {360, 360, false, false},      // as high as the main beam: neither
    };
    for (const Case& c : cases) {
        HNFixture f(catalogue.catalogue());
        f.position.Nebentraeger().FHoehe = c.h;
        f.position.Haupttraeger().FHoehe = c.H;
        const THNResult& r = f.run(240, 2);
        EXPECT_EQ(r.FMessageList.HasMessage(msgNebentraegerHoeher), c.higher) << c.h << " over " << c.H;
        EXPECT_EQ(r.FMessageList.HasMessage(msgHoeheNebentraeger), c.tooLow) << c.h << " over " << c.H;
    }
}

TEST(HNCalculation, ResistanceOfZeroMissingClassRemovedFixesEmptyAndFilledListsDoNotPass)
{
    calculation::testing::FixtureCatalogue catalogue;
    {
        HNFixture f(catalogue.catalogue());
        f.position.Haupttraeger().FFestigkeitsklasse = QStringLiteral("GL99");
        f.position.Schrauben().FIsUserTyp = true;
        f.position.Schrauben().FTyp = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
        f.calc.Calc();
        for (const THNResult* r : f.position.ResultList()) {
            EXPECT_TRUE(r->FMessageList.HasMessage(calculation::msgFestigkeitsklasseFehlt));
            EXPECT_FALSE(r->IsPlausible);
        }
        f.calc.SelectResult();
        EXPECT_EQ(f.position.CurrentResult(), f.position.ResultList().GetErgebnis(0));
        EXPECT_TRUE(f.position.ChoiceMessages().HasMessage(calculation::msgFestlegungEntfallen));
        f.calc.InitResults();
        EXPECT_EQ(f.position.ResultList().Count(), 4);
    }
    {
        // No screw offered for the joint: no result, with an error, and no crash.
        HNFixture f(calculation::Catalogue{});
        f.calc.Calc();
        f.calc.SelectResult();
        EXPECT_EQ(f.position.CurrentResult(), nullptr);
        EXPECT_TRUE(f.position.ChoiceMessages().HasMessage(calculation::msgKeinKandidat));
    }
    {
        // A withdrawal parameter of 0: the thread carries nothing and the result fails.
        catalogue.fullThread->SetWithdrawal(0);
        HNFixture f(catalogue.catalogue());
        const THNResult& r = f.run(240, 2);
        EXPECT_TRUE(r.FMessageList.HasMessage(hnCalculationMsgNoResistance));
        EXPECT_FALSE(r.MaxAuslastungOK);
        EXPECT_FALSE(r.IsPlausible);
    }
}

} // namespace
} // namespace modules::reinforcement
