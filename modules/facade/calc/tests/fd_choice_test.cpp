// The facade pair choice on the in-code catalogue: the position checks, e_Min and error 99, the user's
// fixes, candidates that are not added twice, and a choice without candidates.
#include "calculation/calc_messages.h"
#include "model/catalogue/screw.h"
#include "modules/facade/calc/tests/fd_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace modules::facade {
namespace {

using namespace engineering;

using FacadeChoice = testing::FacadeFixture;

TEST_F(FacadeChoice, PositionChecks)
{
    const struct
    {
        const char* what;
        void (*change)(model::TFDPosition&);
        TTCD design;
        std::int32_t message;
        bool plausible;
    } cases[] = {
        {"no wall",
         [](model::TFDPosition& p) {
             p.Gebaeude().FLangeSeite1 = p.Gebaeude().FLangeSeite2 = p.Gebaeude().FBreiteSeite1 =
                 p.Gebaeude().FBreiteSeite2 = false;
         },
         tcdEC_DE, calculation::msgKeineGebaeudeseite, false},
        {"no postcode", [](model::TFDPosition& p) { p.Belastung().FLasteingabe = lePLZ; }, tcdEC_DE,
         calculation::msgKeinePostleitzahl, false},
        {"North Sea islands, 10 m",
         [](model::TFDPosition& p) {
             p.Belastung().FWindlastzone = TWindlastZone::wlz8;
             p.Gebaeude().FHoehe = 10;
         },
         tcdEC_DE, calculation::msgNordseeinseln, false},
        {"altitude 0", [](model::TFDPosition& p) { p.Belastung().FHoeheUeberNN = 0; }, tcdEC_DE,
         calculation::msgSeehoeheNull, true},
        {"posts closer than wide", [](model::TFDPosition& p) { p.Pfosten().FAbstand = 90; }, tcdEC_DE,
         calculation::msgPfostenabstand, false},
        {"Swiss code, altitude 0", [](model::TFDPosition& p) { p.Belastung().FHoeheUeberNN = 0; }, tcdEC_CH,
         calculation::msgSeehoeheNullCH, false},
        {"Swiss code", [](model::TFDPosition&) {}, tcdEC_CH, calculation::msgNurDeutscheNorm, false},
    };
    for (const auto& c : cases) {
        model::TFDPosition p;
        p.InitDefaultValues();
        p.Daemmstoff().FDicke = 40;
        c.change(p);
        TFDCalculation fd(fixture.catalogue(), p, c.design);
        fd.InitResults();
        fd.Calc();
        fd.SelectFinalResult();
        EXPECT_TRUE(p.Result().FMessageList.HasMessage(c.message)) << c.what;
        EXPECT_EQ(p.Result().IsPlausible, c.plausible) << c.what;
    }
}

TEST_F(FacadeChoice, APlaceWithoutPostcodeIsASiteUnderTheGermanZoneRules)
{
    // A district the German table lists by name alone, as the search writes it.
    model::TISBelastung& b = position.Belastung();
    b.FLasteingabe = lePLZ;
    b.FPlz.clear();
    b.FOrt = QStringLiteral("Fehmarn");
    design();
    EXPECT_FALSE(position.Result().FMessageList.HasMessage(calculation::msgKeinePostleitzahl));
    EXPECT_TRUE(position.Result().IsPlausible);

    // The zone rules hold for it: the North Sea islands under a building of 10 m.
    b.FWindlastzone = TWindlastZone::wlz8;
    position.Gebaeude().FHoehe = 10;
    design();
    EXPECT_TRUE(position.Result().FMessageList.HasMessage(calculation::msgNordseeinseln));
    EXPECT_FALSE(position.Result().FMessageList.HasMessage(calculation::msgKeinePostleitzahl));
}

TEST_F(FacadeChoice, MinimumSpacingBetweenShearAndSuctionScrews)
{
    design();
    const auto* schub = position.CurrentResultSchub();
    const auto* sog = position.CurrentResultSog();
    ASSERT_TRUE(schub && sog);
    EXPECT_TRUE(position.Result().IsPlausible);
    // e_Min = ceil(L sin(90° - 45°) + 2 · 25 · 8) / 1000.
    const double L = schub->Article->Length();
    EXPECT_DOUBLE_EQ(position.Result().e_Min, std::ceil(L * std::sin(std::numbers::pi / 4) + 400) / 1000);

    // Spacings of 0.30 m against an e_Min of 0.35 m: error 99.
    position.Result().FMessageList.Clear();
    position.Result().e_Min = 0.35;
    position.CurrentResultSchub()->e.fill(0.30);
    calc.CheckSchraubenAbstaendeSchubSogSchrauben();
    EXPECT_TRUE(position.Result().FMessageList.HasMessage(calculation::msgAbstandSchubSogSchrauben));
    // The checks of the pair on change code 11 find it too, and the position is not plausible.
    calc.SelectResult();
    EXPECT_TRUE(position.Result().FMessageList.HasMessage(calculation::msgAbstandSchubSogSchrauben));
    EXPECT_FALSE(position.Result().IsPlausible);
}

TEST_F(FacadeChoice, ChoiceIsWrittenBackAndFixesFilterThePairs)
{
    design();
    const model::TFDSchrauben& s = position.Schrauben();
    const auto* schub = position.CurrentResultSchub();
    ASSERT_NE(schub, nullptr);
    EXPECT_EQ(s.FTypSchub, schub->Screw->GUID());
    EXPECT_EQ(s.FLaengeSchub, schub->Article->GUID());
    EXPECT_EQ(s.FTypSog, position.CurrentResultSog()->Screw->GUID());
    EXPECT_EQ(s.FLaengeSog, position.CurrentResultSog()->Article->GUID());
    EXPECT_FALSE(s.FIsUserTypSchub || s.FIsUserLaengeSchub || s.FIsUserTypSog || s.FIsUserLaengeSog);
    // Four articles in each role, every pair built.
    EXPECT_EQ(calc.ScrewResults().Count(), 16);

    // A fixed shear type: only pairs with that shear screw.
    position.Schrauben().FIsUserTypSchub = true;
    position.Schrauben().FTypSchub = fixture.partThread->GUID();
    calc.SelectFinalResult();
    EXPECT_EQ(calc.ScrewResults().Count(), 8);
    for (const TCalcResult& p : calc.ScrewResults())
        EXPECT_EQ(p.FastenerSchub, fixture.partThread);
    EXPECT_EQ(position.CurrentResultSchub()->Screw, fixture.partThread);
    EXPECT_FALSE(position.Result().FMessageList.HasMessage(calculation::msgFestlegungEntfallen));

    // A fixed article that the catalogue no longer has: the choice goes on without the fixes and says so.
    position.Schrauben().FIsUserLaengeSchub = true;
    position.Schrauben().FLaengeSchub = QStringLiteral("{00000000-0000-0000-0000-000000000000}");
    calc.SelectFinalResult();
    EXPECT_EQ(calc.ScrewResults().Count(), 16);
    ASSERT_NE(position.CurrentResultSchub(), nullptr);
    EXPECT_TRUE(position.Result().FMessageList.HasMessage(calculation::msgFestlegungEntfallen));
    EXPECT_TRUE(position.Schrauben().FIsUserLaengeSchub);
}

TEST_F(FacadeChoice, TheFewestScrewsWithTiesToThePairBuiltFirst)
{
    design();
    const TCalcResult* best = nullptr;
    for (const TCalcResult& p : calc.ScrewResults())
        if (p.IsPlausible && p.MaxAuslastungOK && (!best || p.Anzahl < best->Anzahl))
            best = &p;
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(position.CurrentResultSchub(), best->ResultSchub);
    EXPECT_EQ(position.CurrentResultSog(), best->ResultSog);
    EXPECT_EQ(best->Anzahl,
              best->ResultSchub->AnzahlSchraubenGesamt + best->ResultSog->AnzahlSchraubenGesamt);
    // Every suction article carries the suction at 1.75 m: the pairs of the best shear screw tie, and the
    // one built first is chosen.
    int ties = 0;
    for (const TCalcResult& p : calc.ScrewResults())
        ties += p.IsPlausible && p.MaxAuslastungOK && p.Anzahl == best->Anzahl;
    EXPECT_GT(ties, 1);
}

TEST_F(FacadeChoice, SameScrewWhenAskedFor)
{
    // Without the wish the fewest screws win with different shear and suction articles; with it, the
    // same article in both roles, as long as such a pair passes.
    design();
    const auto* schub = position.CurrentResultSchub();
    const auto* sog = position.CurrentResultSog();
    ASSERT_TRUE(schub && sog);
    ASSERT_NE(schub->Article, sog->Article);
    position.Schrauben().FUseSameScrew = true;
    calc.SelectFinalResult();
    schub = position.CurrentResultSchub();
    sog = position.CurrentResultSog();
    ASSERT_TRUE(schub && sog);
    EXPECT_EQ(schub->Screw, sog->Screw);
    EXPECT_EQ(schub->Article, sog->Article);
    EXPECT_TRUE(position.Result().IsPlausible);
}

TEST_F(FacadeChoice, ResultsAreNotAddedTwice)
{
    calc.InitResults();
    calc.InitResults();
    EXPECT_EQ(position.ResultListSchub().Count(), 4);
    EXPECT_EQ(position.ResultListSog().Count(), 4);
}

TEST_F(FacadeChoice, NoCandidateLeavesNoResult)
{
    fixture.partThread->SetSuitableIS(false);
    fixture.fullThread->SetSuitableIS(false);
    design();
    EXPECT_EQ(calc.ScrewResults().Count(), 0);
    EXPECT_EQ(position.CurrentResultSchub(), nullptr);
    EXPECT_EQ(position.CurrentResultSog(), nullptr);
    EXPECT_TRUE(position.Result().FMessageList.HasMessage(calculation::msgKeinKandidat));
    EXPECT_FALSE(position.Result().IsPlausible);
    EXPECT_EQ(position.Result().e_Min, 0.0);
    EXPECT_TRUE(position.Schrauben().FTypSchub.isEmpty());
    // Change code 13 without a current pair does nothing.
    calc.CalcSpacingsChanged();
}

} // namespace
} // namespace modules::facade
