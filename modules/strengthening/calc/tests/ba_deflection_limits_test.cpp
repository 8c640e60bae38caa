// psi_2 of the rows of EN 1990 Table A1.1 and the default span divisors of the deflection limits.
#include "modules/strengthening/calc/ba_deflection_limits.h"

#include <gtest/gtest.h>

#include <array>

namespace modules::strengthening {
namespace {

TEST(BADeflectionLimits, Psi2ByRow)
{
    const std::array<double, 13> psi2 = {0.3, 0.3, 0.6, 0.6, 0.8, 0.6, 0.3, 0, 0.2, 0.2, 0, 0, 0};
    for (std::int32_t i = 0; i < 13; ++i)
        EXPECT_DOUBLE_EQ(GetKombinationsbeiwert_psi_2(i), psi2[std::size_t(i)]) << i;
    EXPECT_DOUBLE_EQ(GetKombinationsbeiwert_psi_2(-1), 0);
    EXPECT_DOUBLE_EQ(GetKombinationsbeiwert_psi_2(13), 0);
}

TEST(BADeflectionLimits, DivisorsByDesignCode)
{
    using namespace engineering;
    struct Case
    {
        TTCD design;
        double winst, wnetfin, wfin;
    };
    const Case cases[] = {
        {tcdEC, 400, 300, 225},    {tcdEC_DE, 300, 300, 200}, {tcdEC_UK, 400, 300, 250},
        {tcdEC_FR, 300, 200, 125}, {tcdEC_IT, 400, 300, 225}, {tcdEC_CZ, 400, 300, 225},
        {tcdDIN, 400, 300, 225},   {tcdEC_CH, 400, 300, 225}, {tcdEC_AT, 300, 250, 200},
        {TTCD(42), 400, 300, 225}, // a code outside the enumeration
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(TCommonDeflection::GetInitValue_winst(c.design), c.winst) << int(c.design);
        EXPECT_DOUBLE_EQ(TCommonDeflection::GetInitValue_wnetfin(c.design), c.wnetfin) << int(c.design);
        EXPECT_DOUBLE_EQ(TCommonDeflection::GetInitValue_wfin(c.design), c.wfin) << int(c.design);
    }
}

} // namespace
} // namespace modules::strengthening
