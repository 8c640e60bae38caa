// A full design of the on-rafter positions on the shipped catalogue.
#include "calculation/testsupport/shipped_catalogue_test.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/calc/ad_calculation.h"
#include "modules/onrafter/calc/ad_nail_calculation.h"

#include <gtest/gtest.h>

namespace modules::onrafter {
namespace {

using ShippedDesign = calculation::testing::ShippedCatalogueTest;

// Designs the position twice: the first design must be plausible, with no message of the position, and
// the second must choose the same pair.
template <class Calculation, class Position>
void expectPlausibleAndStable(Position& position, const calculation::Catalogue& c)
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

TEST_F(ShippedDesign, DefaultNailPositionIsPlausibleAndStable)
{
    // The default counter batten of 40 mm (C24) takes nails of d <= 5.7 mm without pre-drilling, EN
    // 1995-1-1 (8.18): max(7 d, (13 d - 30) 350 / 400) <= 40. The shipped 5.5 mm ring nail is the one.
    model::TADNailPosition position;
    position.InitDefaultValues();
    expectPlausibleAndStable<TADNailCalculation>(position, catalogue());
    EXPECT_EQ(position.CurrentResultSchub()->Nail->DiameterThread(), 5.5);
    EXPECT_EQ(position.CurrentResultSog()->Nail->DiameterThread(), 5.5);
}

TEST_F(ShippedDesign, NailPositionWithThickerCounterBattensIsPlausibleAndStable)
{
    // 60 mm counter battens on a firmer insulation board, which the 6 mm nails may be driven into too
    // (8.18: 42 mm).
    model::TADNailPosition position;
    position.InitDefaultValues();
    position.Konterlattung().FHoehe = 60;
    position.Daemmstoff().FDruckfestigkeit = 0.12;
    expectPlausibleAndStable<TADNailCalculation>(position, catalogue());
}

} // namespace
} // namespace modules::onrafter
