// The choice of the shear/suction pair: the four steps, the user's fixes, the position-level checks and
// a choice without candidates.
#include "modules/onrafter/calc/ad_calculation.h"

#include "calculation/testsupport/fixture_catalogue.h"
#include "model/catalogue/screw.h"
#include "model/catalogue/screw_list.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/calc/onrafter_messages.h"

#include <gtest/gtest.h>

#include <vector>

namespace modules::onrafter {
namespace {

using namespace engineering;

struct PairCase
{
    int schub; // the shear and the suction article; the same number on both sides is one article
    int sog;
    bool plausibleSchub, plausibleSog, plausible, ok;
    std::int32_t count;
};

// Fake catalogue objects: the choice compares their addresses only.
model::TScrew* screwNo(int i)
{
    static model::TScrew screws[4];
    return &screws[i];
}
model::TScrewArticle* articleNo(int i)
{
    static model::TScrewArticle articles[4];
    return &articles[i];
}

TEST(PairChoiceSteps, FewestFastenersAmongTheBestQualifiedPairs)
{
    const std::int32_t nc = model::cAnzahlNichtBerechenbar;
    const struct
    {
        const char* what;
        bool useSame;
        std::vector<PairCase> pairs;
        int chosen;
    } cases[] = {
        {"B: ties go to the pair built first",
         false,
         {{0, 1, true, true, true, true, 40},
          {0, 1, true, true, true, true, 30},
          {1, 0, true, true, true, true, 30}},
         1},
        {"A: the same article when asked for",
         true,
         {{0, 1, true, true, true, true, 20}, {1, 1, true, true, true, true, 30}},
         1},
        {"A finds no plausible same-article pair: B takes any plausible one",
         true,
         {{0, 1, true, true, true, true, 20}, {1, 1, true, true, false, true, 10}},
         0},
        {"C: both results plausible, the pair's own check failed (error 99)",
         false,
         {{0, 1, false, true, false, false, 10},
          {0, 1, true, true, false, true, 30},
          {1, 1, true, true, false, true, 25}},
         2},
        {"D: nothing qualifies, the first pair",
         false,
         {{0, 1, false, true, false, false, 10}, {1, 1, true, false, false, false, 5}},
         0},
        {"a count that is not computable never has the fewest",
         false,
         {{0, 1, true, true, true, true, nc}, {1, 1, true, true, true, true, 30}},
         1},
    };
    for (const auto& c : cases) {
        TCalcResultList pairs;
        for (const PairCase& k : c.pairs) {
            TCalcResult& p = pairs.NewResult();
            p.FastenerSchub = screwNo(k.schub);
            p.ArticleSchub = articleNo(k.schub);
            p.FastenerSog = screwNo(k.sog);
            p.ArticleSog = articleNo(k.sog);
            p.IsPlausibleSchub = k.plausibleSchub;
            p.IsPlausibleSog = k.plausibleSog;
            p.IsPlausible = k.plausible;
            p.MaxAuslastungOK = k.ok;
            p.Anzahl = k.count;
        }
        EXPECT_EQ(ChooseBestPair(pairs, c.useSame), &pairs[c.chosen]) << c.what;
    }
    EXPECT_EQ(ChooseBestPair(TCalcResultList(), false), nullptr);
}

TEST(PairChoiceSteps, MinimumSpacingBetweenShearAndSuctionFasteners)
{
    // d 8: a = 25 d = 200 mm; a 300 mm shear screw at 45° reaches 212.13 mm along the batten:
    // ceil(400 + 212.13) = 613 mm.
    EXPECT_DOUBLE_EQ(MinimumPairSpacing(200, 45, 300), 0.613);
    // Whole millimetres are not raised by rounding noise: 2 · 50 + cos 60° · 200 is
    // 200.00000000000003 in binary and stays 200; cos 90° · 300 is 0.
    EXPECT_DOUBLE_EQ(MinimumPairSpacing(50, 60, 200), 0.2);
    EXPECT_DOUBLE_EQ(MinimumPairSpacing(200, 90, 300), 0.4);
}

class ADScrewChoice : public ::testing::Test
{
protected:
    ADScrewChoice()
    {
        position.InitDefaultValues();
        calc = std::make_unique<TADCalculation>(fixture.catalogue(), position, tcdEC_DE);
    }
    void design()
    {
        calc->InitResults();
        calc->Calc();
        calc->SelectFinalResult();
    }

    calculation::testing::FixtureCatalogue fixture;
    model::TADPosition position;
    std::unique_ptr<TADCalculation> calc;
};

TEST_F(ADScrewChoice, ChoiceIsWrittenIntoTheScrewRecordWithoutFixes)
{
    design();
    const auto* schub = position.CurrentResultSchub();
    const auto* sog = position.CurrentResultSog();
    ASSERT_NE(schub, nullptr);
    ASSERT_NE(sog, nullptr);
    EXPECT_TRUE(position.Result().IsPlausible);
    // Every pair of the four shear and four suction candidates was built.
    EXPECT_EQ(calc->ScrewResults().Count(), 16);
    const model::TADSchrauben& s = position.Schrauben();
    EXPECT_FALSE(s.FIsUserTypSchub || s.FIsUserLaengeSchub || s.FIsUserTypSog || s.FIsUserLaengeSog);
    EXPECT_EQ(s.FTypSchub, schub->Screw->GUID());
    EXPECT_EQ(s.FLaengeSchub, schub->Article->GUID());
    EXPECT_EQ(s.FTypSog, sog->Screw->GUID());
    EXPECT_EQ(s.FLaengeSog, sog->Article->GUID());
    // e_Min of the chosen pair: ceil(2 · 25 d + cos α L) / 1000.
    EXPECT_DOUBLE_EQ(position.Result().e_Min, MinimumPairSpacing(200, 45, schub->Article->Length()));
}

TEST_F(ADScrewChoice, ALengthFixFiltersByArticle)
{
    // The 160 mm partial-thread screw, fixed by its length alone.
    const model::TScrewArticle* fixed = fixture.catalogue().screwArticles->GetItem(0);
    position.Schrauben().FIsUserLaengeSchub = true;
    position.Schrauben().FLaengeSchub = fixed->GUID();
    design();
    ASSERT_NE(position.CurrentResultSchub(), nullptr);
    EXPECT_EQ(position.CurrentResultSchub()->Article, fixed);
    EXPECT_EQ(position.CurrentResultSchub()->Screw, fixture.partThread);
    EXPECT_EQ(calc->ScrewResults().Count(), 4);
    EXPECT_FALSE(position.Result().FMessageList.HasMessage(msgFestlegungEntfallen));
}

TEST_F(ADScrewChoice, AFixedScrewThatTheCatalogueLostFallsBackToTheAutomaticChoice)
{
    // An old project names a screw that a catalogue update removed.
    position.Schrauben().FIsUserTypSchub = true;
    position.Schrauben().FTypSchub = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
    design();
    ASSERT_NE(position.CurrentResultSchub(), nullptr);
    ASSERT_NE(position.CurrentResultSog(), nullptr);
    EXPECT_TRUE(position.Result().FMessageList.HasMessage(msgFestlegungEntfallen));
    EXPECT_EQ(position.Schrauben().FTypSchub, position.CurrentResultSchub()->Screw->GUID());
    // Change code 11 keeps the hint.
    calc->SelectResult();
    EXPECT_TRUE(position.Result().FMessageList.HasMessage(msgFestlegungEntfallen));
}

TEST_F(ADScrewChoice, WithoutCandidatesThereIsNoResult)
{
    fixture.partThread->SetSuitableIS(false);
    fixture.fullThread->SetSuitableIS(false);
    design();
    EXPECT_EQ(calc->ScrewResults().Count(), 0);
    EXPECT_EQ(position.CurrentResultSchub(), nullptr);
    EXPECT_EQ(position.CurrentResultSog(), nullptr);
    EXPECT_TRUE(position.Result().FMessageList.HasMessage(msgKeinKandidat));
    EXPECT_FALSE(position.Result().IsPlausible);
    EXPECT_EQ(position.Result().e_Min, 0.0);
    calc->SelectResult();
    calc->CalcSpacingsChanged();
    EXPECT_FALSE(position.Result().IsPlausible);
}

TEST_F(ADScrewChoice, SpacingsBelowTheMinimumBetweenTheScrewsChooseInStepC)
{
    // Wind of 3 kN/m² (entered directly) brings the spacings below e_Min = ceil(400 + 0.707 L) / 1000 of
    // every pair: error 99 everywhere, so the choice falls to pairs whose two screws are plausible.
    position.Belastung().FLasteingabe = leDirekt;
    position.Belastung().FWindlast = 3.0;
    design();
    const auto* schub = position.CurrentResultSchub();
    const auto* sog = position.CurrentResultSog();
    ASSERT_NE(schub, nullptr);
    EXPECT_TRUE(position.Result().FMessageList.HasMessage(msgAbstandSchubSogSchrauben));
    EXPECT_FALSE(position.Result().IsPlausible);
    EXPECT_TRUE(schub->IsPlausible);
    EXPECT_TRUE(sog->IsPlausible);
    for (const TCalcResult& p : calc->ScrewResults())
        EXPECT_FALSE(p.IsPlausible);
}

TEST_F(ADScrewChoice, PositionChecksOfThePair)
{
    model::TISBelastung& b = position.Belastung();
    b.FLasteingabe = lePLZ;
    b.FPlz.clear();
    b.FHoeheUeberNN = 0;
    position.Sparren().FAbstand = 80; // below the rafter width of 100
    design();
    const model::TMessageList& m = position.Result().FMessageList;
    EXPECT_TRUE(m.HasMessage(msgKeinePostleitzahl));
    EXPECT_TRUE(m.HasMessage(msgSeehoeheNull));
    EXPECT_TRUE(m.HasMessage(msgSparrenabstand));
    EXPECT_FALSE(position.Result().IsPlausible);

    // German zones: wind zone 4 above 10 m (error 95), snow zone 3 (hint 96); Swiss altitude 0 (hint 109).
    b.FLasteingabe = leZonen;
    b.FWindlastzone = TWindlastZone::wlz8;
    b.FSchneelastzone = TSchneelastZone::slz5;
    position.Gebaeude().FHoehe = 10;
    calc->SelectResult();
    EXPECT_TRUE(m.HasMessage(msgNordseeinseln));
    EXPECT_TRUE(m.HasMessage(msgSchneelastzone3));
    calc->SetDesign(tcdEC_CH);
    calc->SelectResult();
    EXPECT_TRUE(m.HasMessage(msgSeehoeheNullCH));
    EXPECT_FALSE(m.HasMessage(msgSeehoeheNull));
}

} // namespace
} // namespace modules::onrafter
