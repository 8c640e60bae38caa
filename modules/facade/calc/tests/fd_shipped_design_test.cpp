// A full design of the default facade position on the shipped catalogue.
#include "calculation/testsupport/shipped_catalogue_test.h"
#include "model/catalogue/screw.h"
#include "model/positions/facade/fd_position.h"
#include "modules/facade/calc/fd_calculation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace modules::facade {
namespace {

using ShippedDesign = calculation::testing::ShippedCatalogueTest;
using engineering::TFacadeWindbereich;

// The screws of the default gable building (15 x 10 x 9 m, 40°, eaves 4.8045 m) with all four walls
// designed and posts 0.65 m apart, by hand from the zone areas: long walls A 2 · 4.8045 = 9.609 m² twice
// and B 11 · 4.8045 = 52.850 m²; gable walls A 3 (4.8045 + 3 tan 40°) = 21.965 m² twice and
// B 4 (4.8045 + 7 tan 40°) = 42.713 m².
int handCount(const engineering::TFacadeWindbereichDouble& e)
{
    const auto n = [](double A, double spacing) { return int(std::ceil(A / (spacing * 0.65))); };
    const int longWall =
        2 * n(9.609, e[int(TFacadeWindbereich::lA)]) + n(52.8495, e[int(TFacadeWindbereich::lB)]);
    const int wideWall =
        2 * n(21.9654, e[int(TFacadeWindbereich::wA)]) + n(42.7128, e[int(TFacadeWindbereich::wB)]);
    return 2 * longWall + 2 * wideWall;
}

TEST_F(ShippedDesign, DefaultFacadePositionIsPlausibleAndStable)
{
    model::TFDPosition position;
    position.InitDefaultValues();
    TFDCalculation calc(catalogue(), position, engineering::tcdEC_DE);
    calc.InitResults();
    ASSERT_GT(position.ResultListSchub().Count(), 0);
    calc.Calc();
    calc.SelectFinalResult();
    // Every pair of shear and suction article.
    EXPECT_EQ(calc.ScrewResults().Count(),
              position.ResultListSchub().Count() * position.ResultListSog().Count());

    const auto* schub = position.CurrentResultSchub();
    const auto* sog = position.CurrentResultSog();
    ASSERT_NE(schub, nullptr);
    ASSERT_NE(sog, nullptr);
    for (const auto& m : position.Result().FMessageList)
        ADD_FAILURE() << "position message " << m.MessageID();
    EXPECT_TRUE(position.Result().IsPlausible);
    EXPECT_TRUE(schub->IsPlausible && schub->MaxAuslastungOK);
    EXPECT_TRUE(sog->IsPlausible && sog->MaxAuslastungOK);
    EXPECT_EQ(schub->AnzahlSchraubenGesamt, handCount(schub->e));
    EXPECT_EQ(sog->AnzahlSchraubenGesamt, handCount(sog->e));
    EXPECT_EQ(position.Schrauben().FTypSchub, schub->Screw->GUID());
    EXPECT_EQ(position.Schrauben().FLaengeSog, sog->Article->GUID());

    // No plausible pair has fewer screws.
    for (const TCalcResult& p : calc.ScrewResults()) {
        if (p.IsPlausible && p.MaxAuslastungOK) {
            EXPECT_GE(p.Anzahl, schub->AnzahlSchraubenGesamt + sog->AnzahlSchraubenGesamt);
        }
    }

    calc.Calc();
    calc.SelectFinalResult();
    EXPECT_EQ(position.CurrentResultSchub(), schub);
    EXPECT_EQ(position.CurrentResultSog(), sog);
}

} // namespace
} // namespace modules::facade
