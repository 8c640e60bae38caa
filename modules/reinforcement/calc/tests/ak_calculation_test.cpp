// The notch reinforcement calculation: hand calculations on the shipped C24, the geometry rules of
// the chain, the count search, and the faults it must not have (negative withdrawal lengths,
// missing strength classes, lost fixes, lists filled twice, loads that are not numbers).
#include "modules/reinforcement/calc/ak_calculation.h"

#include "calculation/calc_messages.h"
#include "calculation/testsupport/fixture_catalogue.h"
#include "calculation/testsupport/shipped_catalogue_test.h"
#include "engineering/timber/design_types.h"
#include "model/catalogue/screw.h"
#include "model/catalogue/timber.h"
#include "model/positions/reinforcement/ak_position.h"
#include "modules/reinforcement/calc/reinforcement_messages.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace modules::reinforcement {
namespace {

using model::ak::TAKResult;

constexpr std::int32_t msgNoResistance =
    engineering::ResultMessageNumber(engineering::DesignMessageId::NoResistance);
constexpr std::int32_t msgNotANumber =
    engineering::ResultMessageNumber(engineering::DesignMessageId::UtilisationNotANumber);

// The default position (h 240, h_ef 180, b 140, support 120 x 120 at 50 from the notch corner,
// G_k 5 kN with gamma_G 1.35, screws from below, C24) over a catalogue.
struct AKFixture
{
    explicit AKFixture(const calculation::Catalogue& aCatalogue)
        : calc(aCatalogue, position, engineering::tcdEC)
    {
        position.InitDefaultValues();
        calc.InitResults();
    }
    // The result of the article of that length of the fixture's full-thread screw.
    TAKResult& fullThread(double aLength) const
    {
        for (TAKResult* r : position.ResultList())
            if (r->Screw->Name() == QStringLiteral("FX FT") && r->Article->Length() == aLength)
                return *r;
        throw std::logic_error("no such article");
    }
    TAKResult& run(double aLength, std::int32_t n) const
    {
        TAKResult& r = fullThread(aLength);
        r.AnzahlSchrauben = n;
        calc.RunChecksAK(r);
        return r;
    }

    model::TAKPosition position;
    TAKCalculation calc;
};

class AKShipped : public calculation::testing::ShippedCatalogueTest
{
};

TEST_F(AKShipped, DesignForcesAndShearByHandOnC24)
{
    const model::TTimber* c24 = catalogue().findTimber(QStringLiteral("C24"));
    ASSERT_NE(c24, nullptr);
    ASSERT_EQ(c24->Rohdichte(), 350);
    ASSERT_EQ(c24->SchubUndTorsion(), 4.0);

    AKFixture f(catalogue());
    ASSERT_GT(f.position.ResultList().Count(), 0);
    f.calc.Calc();
    const TAKResult& r = *f.position.ResultList().GetErgebnis(0);
    const model::ak::TNachweise& nw = r.FNachweise;
    // V_d = 1.35 * 5 = 6.75 kN in both load cases.
    EXPECT_DOUBLE_EQ(nw.FBemessungslasten.FV_d[0], 6.75);
    // h_ef/h = 0.75: F_t,90,d = 1.3 * 6.75 * (3 * 0.25² - 2 * 0.25³) = 1.371 kN.
    EXPECT_NEAR(nw.FSchrauben.FBemessungslasten.FF_t90d[0], 1.371, 5e-4);
    EXPECT_NEAR(nw.FSchrauben.FBemessungslasten.FF_t90d[1], 1.371, 5e-4);
    // tau_d = 1.5 * 6750 / (0.67 * 140 * 180) = 0.600 N/mm²; f_v,d = 0.6 * 4.0 / 1.3.
    const engineering::TNachweisSchubspannungOld& schub = nw.FSchubspannungResttraeger;
    EXPECT_DOUBLE_EQ(schub.Fk_cr, 0.67);
    EXPECT_DOUBLE_EQ(schub.Fgamma_M, 1.3);
    EXPECT_NEAR(schub.Ftau_d[0], 0.600, 5e-4);
    EXPECT_NEAR(schub.FAuslastung[0], 0.59968 / (0.6 * 4.0 / 1.3) * 100, 0.01);
    EXPECT_DOUBLE_EQ(r.MaxAuslastungHolz, schub.FMaxAuslastung);

    // Some shipped screw reinforces the default notch: the choice is satisfied and written back.
    f.calc.SelectResult();
    const TAKResult* chosen = f.position.CurrentResult();
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->IsPlausible && chosen->MaxAuslastungOK);
    EXPECT_EQ(f.position.ChoiceMessages().Count(), 0);
    EXPECT_EQ(f.position.Schrauben().FTyp, chosen->Screw->GUID());
    EXPECT_EQ(f.position.Schrauben().FLaenge, chosen->Article->GUID());
}

TEST(AKCalculation, SupportContactLengthIsExtendedAtMostByTheOverhang)
{
    // Overhang a = 10, support length 100, load 200 away: l_l = min(30, a, l, l_1 / 2) = 10 at the
    // beam end, l_r = min(30, l, l_1 / 2) = 30; l = 10 + 100 + 30 = 140 mm.
    const calculation::testing::FixtureCatalogue catalogue;
    AKFixture f(catalogue.catalogue());
    f.position.Auflager().FUeberstand = 10;
    f.position.Auflager().FLaenge = 100;
    f.position.Belastung().FAbstandEinwirkung = 200;
    const engineering::TNachweisDruckRechtwinkligLC2& druck = f.run(200, 1).FNachweise.FAuflagerdruck;
    EXPECT_EQ(druck.Fl_l.FWert, 10);
    EXPECT_EQ(druck.Fl_r.FWert, 30);
    EXPECT_EQ(druck.Fl.FWert, 140);
    // The printed line names the overhang.
    EXPECT_TRUE(druck.Fl_l.FErgebnis.contains(QStringLiteral(";\\;a\\;")))
        << druck.Fl_l.FErgebnis.toStdString();
}

TEST(AKCalculation, SpacingRulesByBeamHeight)
{
    const calculation::testing::FixtureCatalogue catalogue;
    const struct
    {
        double h;
        model::TAbstaendeTyp rules;
        double a_E0, a_E90, a_S90;
    } cases[] = {
        // d 8: h = 12 d still takes the screw rules 10 d, 4 d, 5 d (EN 1995-1-1 Table 8.6).
        {96, model::atSchraubenEC5, 80, 32, 40},
        // Below 12 d the nail rules, not pre-drilled, rho_k 350 (Table 8.2): a_3,c 10 d, a_4,c 5 d,
        // a_2 5 d.
        {95, model::atNaegelEC5, 80, 40, 40},
        // d >= 8 and h below 5 d: the end distance is at least 15 d.
        {40, model::atNaegelEC5, 80, 40, 40},
        {39, model::atNaegelEC5, 120, 40, 40},
    };
    for (const auto& c : cases) {
        AKFixture f(catalogue.catalogue());
        f.position.Traeger().FHoehe = c.h;
        const TAKResult& r = f.run(200, 2);
        EXPECT_EQ(r.Abstaende, c.rules) << c.h;
        EXPECT_DOUBLE_EQ(r.Abstand_min_a_E0, c.a_E0) << c.h;
        EXPECT_DOUBLE_EQ(r.Abstand_min_a_E90, c.a_E90) << c.h;
        EXPECT_DOUBLE_EQ(r.Abstand_min_a_S90, c.a_S90) << c.h;
        EXPECT_DOUBLE_EQ(r.Abstand_a_E0, c.a_E0) << c.h;
    }
}

TEST(AKCalculation, BeamWidthAgainstTheSpacings)
{
    const calculation::testing::FixtureCatalogue catalogue;
    const struct
    {
        double b;
        std::int32_t n;
        double a_E90, a_S90;
        bool tooNarrow;
    } cases[] = {
        // One screw on the axis: only the edge distance b/2 against 4 d = 32 can fail; the spacing
        // is 0 against 0.
        {64, 1, 32, 0, false},
        {63, 1, 31.5, 0, true},
        // Two and more: edges at 4 d, the rest evenly, against 5 d = 40.
        {140, 2, 32, 76, false},
        {140, 3, 32, 38, true},
        {144, 3, 32, 40, false},
    };
    for (const auto& c : cases) {
        AKFixture f(catalogue.catalogue());
        f.position.Traeger().FBreite = c.b;
        const TAKResult& r = f.run(200, c.n);
        EXPECT_DOUBLE_EQ(r.Abstand_a_E90, c.a_E90) << c.b << " " << c.n;
        EXPECT_DOUBLE_EQ(r.Abstand_a_S90, c.a_S90) << c.b << " " << c.n;
        EXPECT_EQ(r.FMessageList.HasMessage(msgBreiteTraeger), c.tooNarrow) << c.b << " " << c.n;
    }
}

TEST(AKCalculation, AScrewLongerThanTheBeamLessFiveMillimetresIsTooLongEitherWay)
{
    const calculation::testing::FixtureCatalogue catalogue;
    for (const auto anordnung : {engineering::antOben, engineering::antUnten}) {
        for (const double h : {205.0, 204.0}) {
            AKFixture f(catalogue.catalogue());
            f.position.Traeger().FHoehe = h;
            f.position.Traeger().FHoeheResttraeger = 150;
            f.position.Schrauben().FAnordnung = anordnung;
            const TAKResult& r = f.run(200, 1);
            EXPECT_EQ(r.FMessageList.HasMessage(msgZuLang), h < 205) << int(anordnung) << " " << h;
        }
    }
}

TEST(AKCalculation, AnchoringLengthsByArrangement)
{
    const calculation::testing::FixtureCatalogue catalogue;
    AKFixture f(catalogue.catalogue());
    // From below, c = h - h_ef = 60: l_ef,o = L - c - l_tip, l_ef,u = c - l_head.
    TAKResult& r = f.run(200, 1);
    EXPECT_DOUBLE_EQ(r.Einbindetiefe_l_efo, 200 - 60 - 8);
    EXPECT_DOUBLE_EQ(r.Einbindetiefe_l_efu, 60 - 6);
    EXPECT_DOUBLE_EQ(r.Verankerungslaenge_l_ado, 140);
    EXPECT_DOUBLE_EQ(r.Verankerungslaenge_l_adu, 60);
    // From above: l_ef,o = h_ef - l_head, l_ef,u = L - h_ef - l_tip.
    f.position.Schrauben().FAnordnung = engineering::antOben;
    f.calc.RunChecksAK(r);
    EXPECT_DOUBLE_EQ(r.Einbindetiefe_l_efo, 180 - 6);
    EXPECT_DOUBLE_EQ(r.Einbindetiefe_l_efu, 200 - 180 - 8);
    EXPECT_DOUBLE_EQ(r.Verankerungslaenge_l_ado, 180);
    EXPECT_DOUBLE_EQ(r.Verankerungslaenge_l_adu, 20);
    // 4 d = 32 > 20 below the crack plane.
    EXPECT_TRUE(r.FMessageList.HasMessage(msgEinbindetiefeUnten));
}

TEST(AKCalculation, ThreadThatDoesNotReachIntoTheBeamFailsTheWithdrawal)
{
    calculation::testing::FixtureCatalogue catalogue;
    // From below the head sits in the 60 mm below the crack plane; a head 70 long leaves the
    // thread there -10 mm. The head alone would hold, but the thread check must fail, not pass
    // with a negative utilisation.
    catalogue.fullThread->SetLengthHead(70);
    AKFixture f(catalogue.catalogue());
    const TAKResult& r = f.run(200, 2);
    EXPECT_DOUBLE_EQ(r.Einbindetiefe_l_efu, -10);
    const auto& hz = r.FNachweise.FSchrauben.FHerausziehen;
    EXPECT_FALSE(hz.FHerausziehenUnten.FIsAuslastungOK);
    EXPECT_GT(hz.FHerausziehenUnten.FMaxAuslastung, 100);
    EXPECT_FALSE(hz.FIsAuslastungOK);
    EXPECT_TRUE(r.FMessageList.HasMessage(msgNoResistance));
    EXPECT_FALSE(r.IsPlausible);
}

TEST(AKCalculation, CountSearchStaysWithinTwentyFourAndStepsBackFromAnError)
{
    const calculation::testing::FixtureCatalogue catalogue;
    {
        // A load no count carries, on a beam wide enough for 24 screws: 24, plausible, not met.
        AKFixture f(catalogue.catalogue());
        f.position.Traeger().FBreite = 2000;
        f.position.Belastung().FStaendigeLast = 1000;
        TAKResult& r = f.fullThread(200);
        f.calc.FindScrewCountAK(r);
        EXPECT_EQ(r.AnzahlSchrauben, TAKCalculation::cMaxAnzahlSchrauben);
        EXPECT_TRUE(r.IsPlausible);
        EXPECT_FALSE(r.MaxAuslastungOK);
    }
    {
        // The default beam (b 140) takes two screws; the third does not fit: back to two.
        AKFixture f(catalogue.catalogue());
        f.position.Belastung().FStaendigeLast = 1000;
        TAKResult& r = f.fullThread(200);
        f.calc.FindScrewCountAK(r);
        EXPECT_EQ(r.AnzahlSchrauben, 2);
        EXPECT_TRUE(r.IsPlausible);
        EXPECT_FALSE(r.FMessageList.HasMessage(msgBreiteTraeger));
        EXPECT_DOUBLE_EQ(r.Abstand_a_S90, 76);
    }
    {
        // An error at one screw (h_ef/h below 0.5) leaves the result at one screw.
        AKFixture f(catalogue.catalogue());
        f.position.Traeger().FHoeheResttraeger = 110;
        TAKResult& r = f.fullThread(200);
        f.calc.FindScrewCountAK(r);
        EXPECT_EQ(r.AnzahlSchrauben, 1);
        EXPECT_FALSE(r.IsPlausible);
        EXPECT_TRUE(r.FMessageList.HasMessage(msgResthoehe));
    }
}

TEST(AKCalculation, LoadsThatAreNotNumbersNeverPass)
{
    const calculation::testing::FixtureCatalogue catalogue;
    AKFixture f(catalogue.catalogue());
    f.position.Belastung().FStaendigeLast = std::numeric_limits<double>::quiet_NaN();
    const TAKResult& r = f.run(200, 1);
    EXPECT_FALSE(r.MaxAuslastungOK);
    EXPECT_FALSE(r.MaxAuslastungHolzOK);
    EXPECT_FALSE(r.MaxAuslastungSchraubenOK);
    EXPECT_TRUE(r.FMessageList.HasMessage(msgNotANumber));
    EXPECT_FALSE(r.IsPlausible);
}

TEST(AKCalculation, MissingStrengthClassRemovedFixesAndAnEmptyListDoNotCrash)
{
    calculation::testing::FixtureCatalogue catalogue;
    {
        AKFixture f(catalogue.catalogue());
        f.position.Traeger().FFestigkeitsklasse = QStringLiteral("C99");
        f.calc.Calc();
        for (const TAKResult* r : f.position.ResultList()) {
            EXPECT_TRUE(r->FMessageList.HasMessage(calculation::msgFestigkeitsklasseFehlt));
            EXPECT_FALSE(r->IsPlausible);
            EXPECT_EQ(r->AnzahlSchrauben, 1);
        }
        // Nothing plausible: the first result.
        f.calc.SelectResult();
        EXPECT_EQ(f.position.CurrentResult(), f.position.ResultList().GetErgebnis(0));
    }
    {
        // Fixed GUIDs that a catalogue update removed: the automatic choice, with the hint.
        AKFixture f(catalogue.catalogue());
        f.position.Schrauben().FIsUserTyp = true;
        f.position.Schrauben().FTyp = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
        f.position.Schrauben().FIsUserLaenge = true;
        f.position.Schrauben().FLaenge = QStringLiteral("{00000000-0000-0000-0000-000000000002}");
        f.calc.Calc();
        f.calc.SelectResult();
        const TAKResult* chosen = f.position.CurrentResult();
        ASSERT_NE(chosen, nullptr);
        EXPECT_TRUE(f.position.ChoiceMessages().HasMessage(calculation::msgFestlegungEntfallen));
        EXPECT_FALSE(f.position.ChoiceMessages().HasErrors());
        EXPECT_EQ(f.position.Schrauben().FTyp, chosen->Screw->GUID());
        EXPECT_EQ(f.position.Schrauben().FLaenge, chosen->Article->GUID());
    }
    {
        // Re-creating the module form fills the list again: no result twice.
        AKFixture f(catalogue.catalogue());
        EXPECT_EQ(f.position.ResultList().Count(), 4);
        f.calc.InitResults();
        EXPECT_EQ(f.position.ResultList().Count(), 4);
    }
    {
        // No screw offered for the module: no result, and no current one.
        catalogue.partThread->SetSuitableAK(false);
        catalogue.fullThread->SetSuitableAK(false);
        AKFixture f(catalogue.catalogue());
        EXPECT_EQ(f.position.ResultList().Count(), 0);
        f.calc.Calc();
        f.calc.SelectResult();
        EXPECT_TRUE(f.position.ChoiceMessages().HasMessage(calculation::msgKeinKandidat));
        EXPECT_EQ(f.position.CurrentResult(), nullptr);
    }
}

} // namespace
} // namespace modules::reinforcement
