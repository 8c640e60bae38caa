// The beam strengthening calculation: the composite beam by hand, the layout rules at their edges, the
// verifications, the choice, and the faults it must not have.
#include "modules/strengthening/calc/ba_calculation.h"

#include "calculation/calc_messages.h"
#include "calculation/testsupport/fixture_catalogue.h"
#include "calculation/testsupport/shipped_catalogue_test.h"
#include "model/catalogue/screw.h"
#include "model/catalogue/timber.h"
#include "model/positions/strengthening/ba_position.h"
#include "modules/strengthening/calc/ba_deflection_limits.h"
#include "modules/strengthening/calc/ba_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

namespace modules::strengthening {
namespace {

using model::ba::TBAResult;

const double cSin45 = std::sin(std::numbers::pi / 4);

// The default position (existing beam 220 x 120, reinforcing beam 160 x 120 on top, both C24, support
// 120, span 3.75 m, g_k 5 kN/m with gamma_G 1.35) with the design code's deflection limits (EN: 400,
// 300, 225), as the loads page sets them.
struct BAFixture
{
    explicit BAFixture(const calculation::Catalogue& aCatalogue)
        : calc(aCatalogue, position, engineering::tcdEC)
    {
        position.InitDefaultValues();
        model::TBABelastung& b = position.Belastung();
        b.FDurchbiegung_winst = TCommonDeflection::GetInitValue_winst(engineering::tcdEC);
        b.FDurchbiegung_wnetfin = TCommonDeflection::GetInitValue_wnetfin(engineering::tcdEC);
        b.FDurchbiegung_wfin = TCommonDeflection::GetInitValue_wfin(engineering::tcdEC);
        calc.InitResults();
    }
    TBAResult& result(const model::TScrew& aScrew, double aLength) const
    {
        for (TBAResult* r : position.ResultList())
            if (r->Screw == &aScrew && r->Article->Length() == aLength)
                return *r;
        throw std::logic_error("no such article");
    }
    TBAResult& run(const model::TScrew& aScrew, double aLength, std::int32_t aRows, double s_1 = 250,
                   double s_2 = 500) const
    {
        TBAResult& r = result(aScrew, aLength);
        r.AnzahlSchraubenreihen = aRows;
        r.Abstand_a_S0 = {s_1, s_2};
        calc.RunChecksBA(r);
        return r;
    }

    model::TBAPosition position;
    TBACalculation calc;
};

// The fixture catalogue with a 400 mm article of the countersunk screw (d 8): 226.3 mm in the
// reinforcing beam, 173.7 mm in the existing beam.
struct Catalogue400 : calculation::testing::FixtureCatalogue
{
    Catalogue400() { addArticle(*partThread, 400, 100); }
};

TEST(BACalculation, CompositeBeamByTheGammaMethodByHand)
{
    const Catalogue400 catalogue;
    BAFixture f(catalogue.catalogue());
    const TBAResult& r = f.run(*catalogue.partThread, 400, 1);
    // l_ad,k = 160 / sin 45 = 226.274, l_ad,s = 400 - 226.274; l_ef,k = 226.274 - 5, l_ef,s = 173.726 - 8.
    EXPECT_NEAR(r.Verankerungslaenge_l_adk, 226.2742, 1e-4);
    EXPECT_NEAR(r.Verankerungslaenge_l_ads, 173.7258, 1e-4);
    EXPECT_NEAR(r.Einbindetiefe_l_efk, 221.2742, 1e-4);
    EXPECT_NEAR(r.Einbindetiefe_l_efs, 165.7258, 1e-4);
    // a_MD = max(c 12.73, E0_VT 80, ...) = 80; q = (3750 - 120) / 4 = 907.5: n_1 = trunc(827.5 / 250) + 1
    // = 4; p = 80 + 750 + 400 sin 45 + 5 = 1117.84; r = 1815 - 1117.84 = 697.16: n_2 = ceil(697.16 / 500)
    // = 2, s_2 = 5 trunc(348.58 / 5) = 345; 2 (4 + 2) screws per row.
    EXPECT_DOUBLE_EQ(r.Montagemass_a_MD, 80);
    EXPECT_EQ(r.AnzahlSchraubenBereich[0], 4);
    EXPECT_EQ(r.AnzahlSchraubenBereich[1], 2);
    EXPECT_DOUBLE_EQ(r.Abstand_a_S0[1], 345);
    EXPECT_EQ(r.AnzahlSchrauben, 12);
    // EN 1995-1-1 Annex B with the library's section values 0.9 b h and 0.9 b h³ / 12 and E_0,mean
    // 11000: K_ser = 780 * 8^0.2 * 173.726^0.4 = 9303.76 N/mm; s_ef = 0.75 * 250 + 0.25 * 345 = 273.75;
    // in service at t-infinity K = K_ser / 1.6: gamma_1 = 1 / (1 + pi² E A_1 s_ef / (K l²)) = 0.137355,
    // a_2 = gamma_1 E A_1 (160 + 220) / 2 / (gamma_1 E A_1 + E A_2) = 17.2561, a_1 = 172.7439,
    // EI_ef = E I_1 + E I_2 + gamma_1 E A_1 a_1² + E A_2 a_2² = 2.316567e12 N mm².
    const auto& b = r.FNachweise.FSpannungenSchrauben.FBiegestab;
    EXPECT_NEAR(b.FK_ser, 9303.76, 0.01);
    EXPECT_NEAR(b.Fs_ef, 273.75, 1e-9);
    EXPECT_NEAR(b.FGebrauchstauglichkeit_too.Fgamma_1, 0.137355, 1e-6);
    EXPECT_NEAR(b.FGebrauchstauglichkeit_too.Fa_2, 17.2561, 1e-4);
    EXPECT_NEAR(b.FGebrauchstauglichkeit_too.Fa_1, 172.7439, 1e-4);
    EXPECT_NEAR(b.FGebrauchstauglichkeit_too.FEI_ef / 1e12, 2.316567, 1e-6);
    // At t0 with K_u = 2/3 K_ser: gamma_1 = 0.145182; at t-infinity K_u / 1.6: 0.095963.
    EXPECT_NEAR(b.FTragfaehigkeit_t0.Fgamma_1, 0.145182, 1e-6);
    EXPECT_NEAR(b.FTragfaehigkeit_too.Fgamma_1, 0.095963, 1e-6);
    // w_inst = 5 * 5 * 3750^4 / (384 * 2.316567e12) = 5.5576 mm against 3750 / 400 = 9.375 mm.
    const auto& w = r.FNachweise.FDurchbiegung;
    EXPECT_NEAR(w.Fw_inst, 5.5576, 1e-4);
    EXPECT_NEAR(w.FAuslastung[0], 5.5576 / 9.375 * 100, 2e-3);
    EXPECT_TRUE(r.IsPlausible);
}

TEST(BACalculation, LayoutRulesAtTheirEdges)
{
    Catalogue400 catalogue;
    model::TTimber& d30 = catalogue.addTimber(QStringLiteral("D30"), engineering::tcmLH, 530);
    d30.SetEModulParallel(11000);
    const model::TScrew& screw = *catalogue.partThread;
    {
        // A precamber of l / 100 = 37 passes, 38 does not.
        BAFixture f(catalogue.catalogue());
        f.position.Auflager().FStuetzweite = 3.7;
        f.position.Belastung().FUeberhoehung = 37;
        EXPECT_FALSE(f.run(screw, 400, 1).FMessageList.HasMessage(msgUeberhoehung));
        f.position.Belastung().FUeberhoehung = 38;
        EXPECT_TRUE(f.run(screw, 400, 1).FMessageList.HasMessage(msgUeberhoehung));
    }
    {
        // 12 d = 96: a reinforcing beam of 96 takes Table 8.6, one of 95 the nail distances (rho 350).
        BAFixture f(catalogue.catalogue());
        f.position.Verstaerkungstraeger().FHoehe = 96;
        const TBAResult& screws = f.run(screw, 400, 2);
        EXPECT_EQ(screws.Abstaende, model::atSchraubenEC5);
        EXPECT_DOUBLE_EQ(screws.Abstand_min_a_E90_VT, 32);
        EXPECT_DOUBLE_EQ(screws.Abstand_min_a_S0_BT, 56);
        f.position.Verstaerkungstraeger().FHoehe = 95;
        const TBAResult& nails = f.run(screw, 400, 2);
        EXPECT_EQ(nails.Abstaende, model::atNaegelEC5);
        EXPECT_DOUBLE_EQ(nails.Abstand_min_a_E90_VT, 40);                   // 5 d
        EXPECT_DOUBLE_EQ(nails.Abstand_min_a_S90_BT, 40);                   // 5 d
        EXPECT_DOUBLE_EQ(nails.Abstand_min_a_E0_BT, 80);                    // 10 d
        EXPECT_NEAR(nails.Abstand_min_a_S0_VT, (5 + 7 * cSin45) * 8, 1e-9); // (5 + 7 cos 45) d
    }
    {
        // d 8 and a member of 39 < 5 d: both end distances at least 15 d = 120; at 40 they stay 10 d.
        BAFixture f(catalogue.catalogue());
        f.position.Verstaerkungstraeger().FHoehe = 39;
        const TBAResult& low = f.run(screw, 400, 1);
        EXPECT_DOUBLE_EQ(low.Abstand_min_a_E0_VT, 120);
        EXPECT_DOUBLE_EQ(low.Abstand_min_a_E0_BT, 120);
        f.position.Verstaerkungstraeger().FHoehe = 40;
        const TBAResult& at = f.run(screw, 400, 1);
        EXPECT_DOUBLE_EQ(at.Abstand_min_a_E0_VT, 80);
        EXPECT_DOUBLE_EQ(at.Abstand_min_a_E0_BT, 80);
    }
    {
        // One row: no row spacing, the edge distances are half the widths.
        BAFixture f(catalogue.catalogue());
        f.position.Bestandstraeger().FBreite = 140;
        const TBAResult& r = f.run(screw, 400, 1);
        EXPECT_DOUBLE_EQ(r.Abstand_min_a_S90_BT, 0);
        EXPECT_DOUBLE_EQ(r.Abstand_a_S90_VT, 0);
        EXPECT_DOUBLE_EQ(r.Abstand_a_E90_BT, 70);
        EXPECT_DOUBLE_EQ(r.Abstand_a_E90_VT, 60);
    }
    {
        // Equal widths, three rows, nail distances with the existing beam in D30 (7 d = 56 at the
        // edge) and the reinforcing beam in C24 (5 d = 40): the even split 30 is too small, and the
        // rows start from the reinforcing beam's least edge distance: s = (120 - 80) / 2 = 20, the
        // existing beam's edge (120 - 40) / 2 = 40, which it reports.
        BAFixture f(catalogue.catalogue());
        f.position.Bestandstraeger().FFestigkeitsklasse = QStringLiteral("D30");
        f.position.Verstaerkungstraeger().FHoehe = 95;
        const TBAResult& r = f.run(screw, 400, 3);
        EXPECT_DOUBLE_EQ(r.Abstand_a_E90_VT, 40);
        EXPECT_DOUBLE_EQ(r.Abstand_a_S90_VT, 20);
        EXPECT_DOUBLE_EQ(r.Abstand_a_S90_BT, 20);
        EXPECT_DOUBLE_EQ(r.Abstand_a_E90_BT, 40);
        EXPECT_TRUE(r.FMessageList.HasMessage(msgBestandZuSchmal));
        EXPECT_TRUE(r.FMessageList.HasMessage(msgVerstaerkungZuSchmal));
    }
    {
        // The tip may end 5 mm (along the axis) before the underside of the existing beam, not later.
        BAFixture f(catalogue.catalogue());
        const double limit = 220 / cSin45 - 5 + 160 / cSin45;
        catalogue.addArticle(screw, limit - 1e-9, 100);
        catalogue.addArticle(screw, limit + 1e-6, 100);
        f.calc.InitResults();
        EXPECT_FALSE(f.run(screw, limit - 1e-9, 1).FMessageList.HasMessage(msgZuLang));
        EXPECT_TRUE(f.run(screw, limit + 1e-6, 1).FMessageList.HasMessage(msgZuLang));
    }
}

TEST(BACalculation, AMiddleRegionWithoutScrewsIsAnError)
{
    Catalogue400 catalogue;
    catalogue.addArticle(*catalogue.partThread, 2000, 100);
    BAFixture f(catalogue.catalogue());
    f.position.Bestandstraeger().FHoehe = 2000;
    {
        // Span 1.4 m: q = 320, n_1 = 1; p = 80 + 400 sin 45 + 5 = 367.84; r = 640 - 367.84 = 272.16
        // leaves room for one screw at 270.
        f.position.Auflager().FStuetzweite = 1.4;
        const TBAResult& r = f.run(*catalogue.partThread, 400, 1);
        EXPECT_EQ(r.AnzahlSchraubenBereich[1], 1);
        EXPECT_DOUBLE_EQ(r.Abstand_a_S0[1], 270);
        EXPECT_FALSE(r.FMessageList.HasMessage(msgSchraubenabstand));
    }
    {
        // Span 1.0 m with the 2000 mm screw: p = 80 + 2000 sin 45 + 5 = 1499.2, r = 440 - 1499.2 =
        // -1059.2 < -s_2: no screw in the middle region (not -2), the total keeps the support region's.
        f.position.Auflager().FStuetzweite = 1.0;
        const TBAResult& r = f.run(*catalogue.partThread, 2000, 2);
        EXPECT_EQ(r.AnzahlSchraubenBereich[0], 1);
        EXPECT_EQ(r.AnzahlSchraubenBereich[1], 0);
        EXPECT_DOUBLE_EQ(r.Abstand_a_S0[1], 0);
        EXPECT_EQ(r.AnzahlSchrauben, 4);
        EXPECT_TRUE(r.FMessageList.HasMessage(msgSchraubenabstand));
        EXPECT_FALSE(r.IsPlausible);
    }
}

TEST(BACalculation, AFirstScrewBeyondTheSupportRegionIsAnError)
{
    Catalogue400 catalogue;
    BAFixture f(catalogue.catalogue());
    // On top, d 8: a_MD = max(c 12.73, E0_VT 80, 80 - 120 - ...) = 80. Support 120, span 0.44 m: the
    // support region ends at q = (440 - 120) / 4 = 80, so the first screw stands at its end: n_1 = 1,
    // and only the middle region (from 80 + 400 sin 45 + 5 = 367.8 > 160) stays empty.
    f.position.Auflager().FStuetzweite = 0.44;
    {
        const TBAResult& r = f.run(*catalogue.partThread, 400, 1);
        EXPECT_FALSE(r.FMessageList.HasMessage(msgStuetzweiteZuKurz));
        EXPECT_EQ(r.AnzahlSchraubenBereich[0], 1);
        EXPECT_TRUE(r.FMessageList.HasMessage(msgSchraubenabstand));
    }
    // A span one millimetre shorter puts q at 79.75 before the first screw: the span is too short for
    // this screw and beam, which names the cause in place of the middle region's spacing, whatever the
    // spacing; the first screw alone is counted, per row and half beam.
    f.position.Auflager().FStuetzweite = 0.439;
    for (const double s_1 : {250.0, 60.0}) {
        const TBAResult& r = f.run(*catalogue.partThread, 400, 2, s_1, 2 * s_1);
        EXPECT_TRUE(r.FMessageList.HasMessage(msgStuetzweiteZuKurz));
        EXPECT_FALSE(r.FMessageList.HasMessage(msgSchraubenabstand));
        EXPECT_FALSE(r.IsPlausible);
        EXPECT_EQ(r.AnzahlSchraubenBereich[0], 1);
        EXPECT_EQ(r.AnzahlSchraubenBereich[1], 0);
        EXPECT_EQ(r.AnzahlSchrauben, 4);
    }
    // A support longer than the span leaves no clear span: the same error and still a positive count
    // (the rule alone gives n_1 = trunc((-375 - 80) / 250) + 1 = 0 and no screw at all).
    f.position.Auflager().FStuetzweite = 1.0;
    f.position.Auflager().FLaenge = 2500;
    const TBAResult& r = f.run(*catalogue.partThread, 400, 1);
    EXPECT_TRUE(r.FMessageList.HasMessage(msgStuetzweiteZuKurz));
    EXPECT_EQ(r.AnzahlSchrauben, 2);
}

TEST(BACalculation, VerificationsOfTheMembers)
{
    Catalogue400 catalogue;
    BAFixture f(catalogue.catalogue());
    f.position.Verstaerkungstraeger().FFestigkeitsklasse = QStringLiteral("GL24h");
    const auto& t0 = [](const TBAResult& r) -> const engineering::TBereichBalkenaufdoppelung& {
        return r.FNachweise.FSpannungenSchrauben.FZeitpunkt_t0.FMittelbereich;
    };
    {
        // On top: the reinforcing beam (glulam) in bending with compression, the existing beam in
        // bending with tension; Q_k = 0: both load cases carry 1.35 * 5, and load case 1 governs by its
        // k_mod 0.6 against 0.8.
        const TBAResult& r = f.run(*catalogue.partThread, 400, 1);
        EXPECT_DOUBLE_EQ(t0(r).FBiegungDruck.FBiegung.Fh, 160);
        EXPECT_EQ(t0(r).FBiegungDruck.FBiegung.FMaterial, engineering::tcmBSH);
        EXPECT_DOUBLE_EQ(t0(r).FBiegungZug.FZug.Fh, 220);
        EXPECT_EQ(t0(r).FSchub.FMaterial, engineering::tcmNH);
        EXPECT_DOUBLE_EQ(t0(r).FSchub.Ff_vk, 4.0);
        const auto& bending = t0(r).FBiegungZug.FBiegung.FAuslastung;
        EXPECT_NEAR(bending[0] / bending[1], 0.8 / 0.6, 1e-9);
        EXPECT_DOUBLE_EQ(t0(r).FSchrauben.FZugfestigkeit.FMaxAuslastung,
                         t0(r).FSchrauben.FZugfestigkeit.FAuslastung[0]);
    }
    {
        // Below: the roles swap; the shear stays on the existing beam.
        f.position.Verstaerkungstraeger().FAnordnung = engineering::antUnten;
        const TBAResult& r = f.run(*catalogue.partThread, 400, 1);
        EXPECT_DOUBLE_EQ(t0(r).FBiegungDruck.FDruck.Fh, 220);
        EXPECT_EQ(t0(r).FBiegungDruck.FBiegung.FMaterial, engineering::tcmNH);
        EXPECT_DOUBLE_EQ(t0(r).FBiegungZug.FBiegung.Fh, 160);
        EXPECT_EQ(t0(r).FBiegungZug.FZug.FMaterial, engineering::tcmBSH);
        EXPECT_EQ(t0(r).FSchub.FMaterial, engineering::tcmNH);
    }
}

TEST(BACalculation, DeflectionLimitsPrecamberAndUnusableValues)
{
    Catalogue400 catalogue;
    BAFixture f(catalogue.catalogue());
    {
        // The precamber counts against the net final deflection only: (w_fin - w_c) / (l / 300).
        f.position.Belastung().FUeberhoehung = 10;
        const TBAResult& r = f.run(*catalogue.partThread, 400, 1);
        const auto& w = r.FNachweise.FDurchbiegung;
        // w_fin = (1 + 0.6) w_inst with Q_k = 0.
        EXPECT_NEAR(w.Fw_fin, 1.6 * w.Fw_inst, 1e-9);
        EXPECT_NEAR(w.FAuslastung[2], (w.Fw_fin - 10) / 12.5 * 100, 1e-9);
        EXPECT_NEAR(w.FAuslastung[1], w.Fw_fin / (3750.0 / 225) * 100, 1e-9);
    }
    {
        // A limit divisor of 0 fails the result with a message.
        f.position.Belastung().FDurchbiegung_wfin = 0;
        const TBAResult& r = f.run(*catalogue.partThread, 400, 1);
        EXPECT_TRUE(r.FMessageList.HasErrors());
        EXPECT_FALSE(r.IsPlausible);
        EXPECT_FALSE(r.MaxAuslastungOK);
    }
    {
        // A density that is not a number reaches the utilisations: they never pass.
        f.position.Belastung().FDurchbiegung_wfin = 225;
        catalogue.c24->SetEModulParallel(std::nan(""));
        const TBAResult& r = f.run(*catalogue.partThread, 400, 1);
        EXPECT_FALSE(r.MaxAuslastungOK);
        EXPECT_FALSE(r.MaxAuslastungHolzOK);
    }
}

TEST(BACalculation, HeadPullThroughCarriesOnlyForBearingHeads)
{
    Catalogue400 catalogue;
    BAFixture f(catalogue.catalogue());
    // A thin reinforcing beam: 30 / sin 45 - 5 = 37.4 mm of thread in it carry 12 * 8 * 37.4 / (1.2 *
    // 0.5 + 0.5) = 3.27 kN; a head pull-through parameter of 30 gives the countersunk head 30 * 15² =
    // 6.75 kN.
    f.position.Verstaerkungstraeger().FHoehe = 30;
    catalogue.partThread->SetHeadPullThrough(30);
    catalogue.addArticle(*catalogue.fullThread, 400, 394);
    f.calc.InitResults();
    const auto anchorage = [](const TBAResult& r) {
        const auto& s = r.FNachweise.FSpannungenSchrauben.FZeitpunkt_t0.FAuflagerbereich.FSchrauben;
        return std::pair{s.FHerausziehenVerstaerkung.FMaxAuslastung,
                         s.FKopfdurchzugVerstaerkung.FMaxAuslastung};
    };
    // The countersunk head with its ample pull-through: the screws' utilisation is not the thread's.
    const TBAResult& cs = f.run(*catalogue.partThread, 400, 1);
    const auto [wCs, kCs] = anchorage(cs);
    EXPECT_LT(kCs, wCs);
    EXPECT_LT(cs.MaxAuslastungSchrauben, wCs);
    // The cylinder head: the thread alone.
    const TBAResult& cyl = f.run(*catalogue.fullThread, 400, 1);
    EXPECT_GE(cyl.MaxAuslastungSchrauben, anchorage(cyl).first);
}

TEST(BACalculation, ChoiceAndTheFaultsItMustNotHave)
{
    Catalogue400 catalogue;
    {
        // A strength class missing from the catalogue: an error on every result, no crash; the fixed
        // pair is shown although it is not plausible.
        BAFixture f(catalogue.catalogue());
        f.position.Bestandstraeger().FFestigkeitsklasse = QStringLiteral("C99");
        f.calc.Calc();
        for (const TBAResult* r : f.position.ResultList()) {
            EXPECT_TRUE(r->FMessageList.HasMessage(calculation::msgFestigkeitsklasseFehlt));
            EXPECT_FALSE(r->IsPlausible);
        }
        TBAResult& fixed = f.result(*catalogue.fullThread, 200);
        f.position.Schrauben().FIsUserTyp = f.position.Schrauben().FIsUserLaenge = true;
        f.position.Schrauben().FTyp = fixed.Screw->GUID();
        f.position.Schrauben().FLaenge = fixed.Article->GUID();
        f.calc.SelectResult();
        EXPECT_EQ(f.position.CurrentResult(), &fixed);
        // A second InitResults adds nothing.
        const int count = f.position.ResultList().Count();
        f.calc.InitResults();
        EXPECT_EQ(f.position.ResultList().Count(), count);
    }
    {
        // Fixes that name no result: the automatic choice, with a hint.
        BAFixture f(catalogue.catalogue());
        f.calc.Calc();
        f.position.Schrauben().FIsUserTyp = true;
        f.position.Schrauben().FTyp = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
        f.calc.SelectResult();
        ASSERT_NE(f.position.CurrentResult(), nullptr);
        EXPECT_TRUE(f.position.ChoiceMessages().HasMessage(calculation::msgFestlegungEntfallen));
        EXPECT_EQ(f.position.Schrauben().FTyp, f.position.CurrentResult()->Screw->GUID());
    }
    {
        // No screw offered: no result, with an error.
        BAFixture f(calculation::Catalogue{});
        f.calc.Calc();
        f.calc.SelectResult();
        EXPECT_EQ(f.position.CurrentResult(), nullptr);
        EXPECT_TRUE(f.position.ChoiceMessages().HasMessage(calculation::msgKeinKandidat));
    }
}

class BAShipped : public calculation::testing::ShippedCatalogueTest
{
};

TEST_F(BAShipped, DefaultPositionChoosesTheFewestScrews)
{
    BAFixture f(catalogue());
    ASSERT_GT(f.position.ResultList().Count(), 0);
    f.calc.Calc();
    f.calc.SelectResult();
    const TBAResult* chosen = f.position.CurrentResult();
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->IsPlausible && chosen->MaxAuslastungOK);
    for (const TBAResult* r : f.position.ResultList()) {
        if (r->IsPlausible && r->MaxAuslastungOK) {
            EXPECT_GE(r->AnzahlSchrauben, chosen->AnzahlSchrauben);
        }
    }
    EXPECT_EQ(f.position.Schrauben().FLaenge, chosen->Article->GUID());
}

TEST_F(BAShipped, AShortSpanUnderADeepReinforcingBeamBelowIsNotMet)
{
    // Existing beam 240 x 120, reinforcing beam 400 x 120 below, both C24, support 120, span 1.00 m,
    // g_k 1.2, q_k 1.6. Below, a_MD >= c + h_VT > 400, beyond the support region's end at (1000 - 120)
    // / 4 = 220: no article fits, each says why, and so does the choice.
    BAFixture f(catalogue());
    model::TBAPosition& p = f.position;
    p.Bestandstraeger().FHoehe = 240;
    p.Verstaerkungstraeger().FAnordnung = engineering::antUnten;
    p.Verstaerkungstraeger().FHoehe = 400;
    p.Auflager().FLaenge = 120;
    p.Auflager().FStuetzweite = 1.0;
    p.Belastung().FStaendigeLast = 1.2;
    p.Belastung().FVeraenderlicheLast = 1.6;
    f.calc.Calc();
    f.calc.SelectResult();
    for (const TBAResult* r : p.ResultList()) {
        EXPECT_TRUE(r->FMessageList.HasMessage(msgStuetzweiteZuKurz)) << r->Article->Length();
        EXPECT_FALSE(r->IsPlausible);
        EXPECT_GT(r->AnzahlSchrauben, 0);
    }
    ASSERT_NE(p.CurrentResult(), nullptr);
    EXPECT_TRUE(p.ChoiceMessages().HasMessage(calculation::msgKeinPlausiblesErgebnis));
    EXPECT_TRUE(p.ChoiceMessages().HasMessage(msgStuetzweiteZuKurz));
    // Besides, the choice names only faults of the articles' lengths: no middle region's spacing and
    // no proof of a composite beam that has no screw in its support region.
    const std::int32_t named[] = {calculation::msgKeinPlausiblesErgebnis, msgStuetzweiteZuKurz, msgZuLang,
                                  msgEinbindetiefeBestand, msgEinbindetiefeVerstaerkung};
    for (const model::TScrewMessage& m : p.ChoiceMessages())
        EXPECT_NE(std::find(std::begin(named), std::end(named), m.MessageID()), std::end(named))
            << m.MessageID();
}

// Where the screws of a result lie along the beam, in mm from the inner face of the left support, as
// the drawing lays them out: heads at a_MD + i s_1 in the support region, then at j s_2 beyond the last
// of them; from the head the screw runs L sin 45 along the beam, towards mid-span from a reinforcing
// beam on top, towards the beam end from one below.
struct ScrewSpan
{
    double head;
    double leavesReinforcing; // where the screw passes from the reinforcing into the existing beam
    double tip;
};

std::vector<ScrewSpan> ScrewSpans(const TBAResult& r, double h_VT, bool aOben)
{
    std::vector<ScrewSpan> spans;
    const double along = r.Article->Length() * cSin45;
    const double toward = aOben ? 1.0 : -1.0;
    const auto add = [&](double aHead) {
        spans.push_back({aHead, aHead + toward * h_VT, aHead + toward * along});
    };
    const auto [n_1, n_2] = std::pair{r.AnzahlSchraubenBereich[0], r.AnzahlSchraubenBereich[1]};
    const double lastSupport = r.Montagemass_a_MD + double(n_1 - 1) * r.Abstand_a_S0[0];
    for (std::int32_t i = 0; i < n_1; ++i)
        add(r.Montagemass_a_MD + double(i) * r.Abstand_a_S0[0]);
    for (std::int32_t j = 1; j <= n_2; ++j)
        add(lastSupport + double(j) * r.Abstand_a_S0[1]);
    return spans;
}

TEST_F(BAShipped, EveryMetDesignKeepsItsScrewsInsideItsHalfOfTheBeam)
{
    // The existing beam 240 x 120 C24 under light loads, so that short spans are met as well.
    const double spans[] = {0.6, 0.8, 1.0, 1.2, 1.5, 2.0, 3.0, 4.5};
    const double depths[] = {80, 160, 240, 400};
    const double supports[] = {60, 120, 300, 2500};
    int met[2] = {0, 0}; // below, on top
    for (const bool oben : {true, false})
        for (const double h_VT : depths)
            for (const double l_A : supports)
                for (const double span : spans) {
                    BAFixture f(catalogue());
                    model::TBAPosition& p = f.position;
                    p.Bestandstraeger().FHoehe = 240;
                    p.Bestandstraeger().FBreite = 120;
                    p.Verstaerkungstraeger().FAnordnung = oben ? engineering::antOben : engineering::antUnten;
                    p.Verstaerkungstraeger().FHoehe = h_VT;
                    p.Verstaerkungstraeger().FBreite = 120;
                    p.Auflager().FLaenge = l_A;
                    p.Auflager().FStuetzweite = span;
                    p.Belastung().FStaendigeLast = 1.2;
                    p.Belastung().FVeraenderlicheLast = 1.6;
                    f.calc.Calc();
                    const double half = (1000 * span - l_A) / 2;
                    for (const TBAResult* r : p.ResultList()) {
                        SCOPED_TRACE(::testing::Message()
                                     << (oben ? "on top" : "below") << ", h_VT " << h_VT << ", support "
                                     << l_A << ", span " << span << ": " << r->Article->Length() << " mm, d "
                                     << r->Screw->DiameterOuterThread());
                        // No count is 0 or negative, met or not.
                        EXPECT_GE(r->AnzahlSchraubenBereich[0], 1);
                        EXPECT_GE(r->AnzahlSchraubenBereich[1], 0);
                        EXPECT_GT(r->AnzahlSchrauben, 0);
                        if (!r->IsPlausible || !r->MaxAuslastungOK)
                            continue;
                        ++met[oben];
                        for (const ScrewSpan& s : ScrewSpans(*r, h_VT, oben)) {
                            // The head and the part in the reinforcing beam lie between the support
                            // and mid-span, the tip in the existing beam, which reaches l_A further out.
                            EXPECT_GE(std::min(s.head, s.leavesReinforcing), 0);
                            EXPECT_LE(std::max({s.head, s.leavesReinforcing, s.tip}), half);
                            EXPECT_GE(s.tip, -l_A);
                        }
                    }
                }
    // The sweep holds met designs on both sides.
    EXPECT_GT(met[0], 0);
    EXPECT_GT(met[1], 0);
}

} // namespace
} // namespace modules::strengthening
