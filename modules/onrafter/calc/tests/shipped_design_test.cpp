// A full design of the on-rafter positions on the shipped catalogue.
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/calc/testsupport/shipped_catalogue_test.h"
#include "modules/onrafter/calc/ad_calculation.h"
#include "modules/onrafter/calc/ad_nail_calculation.h"

#include <gtest/gtest.h>

namespace modules::onrafter {
namespace {

using ShippedDesign = calc::testing::ShippedCatalogueTest;

// Designs the position twice: the first design must be plausible, with no message of the position, and
// the second must choose the same pair.
template <class Calculation, class Position>
void expectPlausibleAndStable(Position& position, const calc::Catalogue& c)
{
    Calculation calc(c, position, engineering::tcdEC_DE);
    calc.InitResults();
    ASSERT_GT(position.ResultListSchub().Count(), 0);
    calc.Calc();
    calc.SelectFinalResult();
    const auto* schub = position.CurrentResultSchub();
    const auto* sog = position.CurrentResultSog();
    ASSERT_NE(schub, nullptr);
    ASSERT_NE(sog, nullptr);
    for (const auto& m : position.Result().FMessageList)
        ADD_FAILURE() << "position message " << m.MessageID();
    EXPECT_TRUE(position.Result().IsPlausible);
    EXPECT_TRUE(schub->IsPlausible && schub->MaxAuslastungOK);
    EXPECT_TRUE(sog->IsPlausible && sog->MaxAuslastungOK);

    calc.Calc();
    calc.SelectFinalResult();
    EXPECT_EQ(position.CurrentResultSchub(), schub);
    EXPECT_EQ(position.CurrentResultSog(), sog);
}

TEST_F(ShippedDesign, DefaultScrewPositionIsPlausibleAndStable)
{
    model::TADPosition position;
    position.InitDefaultValues();
    expectPlausibleAndStable<TADCalculation>(position, catalogue());
    EXPECT_EQ(position.Schrauben().FTypSchub, position.CurrentResultSchub()->Screw->GUID());
}

TEST_F(ShippedDesign, NailPositionIsPlausibleAndStable)
{
    // The only shipped nail for insulation is 6 mm thick: EN 1995-1-1 (8.18) asks 42 mm of the counter
    // batten, more than the 40 mm of the default build-up, so the build-up here has 60 mm counter battens
    // on a firmer insulation board.
    model::TADNailPosition position;
    position.InitDefaultValues();
    position.Konterlattung().FHoehe = 60;
    position.Daemmstoff().FDruckfestigkeit = 0.12;
    expectPlausibleAndStable<TADNailCalculation>(position, catalogue());

    // The default build-up is designed all the same, with its errors, and without a crash.
    model::TADNailPosition standard;
    standard.InitDefaultValues();
    TADNailCalculation standardCalc(catalogue(), standard, engineering::tcdEC_DE);
    standardCalc.InitResults();
    standardCalc.Calc();
    standardCalc.SelectFinalResult();
    ASSERT_NE(standard.CurrentResultSchub(), nullptr);
    EXPECT_FALSE(standard.Result().IsPlausible);
}

} // namespace
} // namespace modules::onrafter
