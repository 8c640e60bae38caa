// Spacings per roof area: truncation to 5 cm, the screw utilisation, counts and the reduction loop.
#include "modules/onrafter/calc/onrafter_chain.h"

#include "engineering/onrafter/on_rafter_insulation_records.h"
#include "model/positions/onrafter/ad_results.h"

#include <gtest/gtest.h>

#include <limits>

namespace modules::onrafter {
namespace {

using namespace engineering;

TSection6Double all(double value)
{
    return {value, value, value, value, value, value};
}

TEST(OnRafterSpacings, TruncatedToFiveCentimetresAndLimited)
{
    const struct
    {
        double e_Calc, e_Max, e, u;
    } cases[] = {
        {0.37, 0.37, 0.35, 100 * 0.35 / 0.37}, // 94.6 %
        {2.3, 1.75, 1.75, 100 * 1.75 / 2.3},   // 76.1 %
        {1.75, 1.75, 1.75, 100},
        {1.15, 1.15, 1.15, 100}, // 100 · 1.15 is 114.99999999999999 in binary
        {std::numeric_limits<double>::infinity(), 1.75, 1.75, 0},
    };
    for (const auto& c : cases) {
        TSection6Double e_Max{};
        TSection6Double e{};
        SpacingsFromCalc(all(c.e_Calc), e_Max, e);
        EXPECT_EQ(e_Max[0], c.e_Max) << c.e_Calc;
        EXPECT_DOUBLE_EQ(e[5], c.e) << c.e_Calc;
        bool notComputable = true;
        EXPECT_NEAR(FastenerUtilisation(gdPult, all(c.e_Calc), e, notComputable), c.u, 1e-9) << c.e_Calc;
        EXPECT_FALSE(notComputable) << c.e_Calc;
    }
    EXPECT_NEAR(100 * 0.35 / 0.37, 94.6, 0.05);
    EXPECT_NEAR(100 * 1.75 / 2.3, 76.1, 0.05);
}

TEST(OnRafterSpacings, AnAreaWithoutSpacingIsNotComputable)
{
    // An admissible spacing below 5 cm truncates to 0; one of 0 has no resistance behind it. Either is
    // an error of the result where the area counts, never 0 % "OK".
    const struct
    {
        const char* what;
        TGebaeude roof;
        TSection6Double e_Calc;
        bool notComputable;
    } cases[] = {
        {"below 5 cm", gdPult, {0.5, 0.04, 0.5, 0.5, 0.5, 0.5}, true},
        {"no resistance", gdWalm, {0.5, 0.5, 0.5, 0.5, 0.5, 0}, true},
        {"gable, area 5 does not count", gdSattel, {0.5, 0.5, 0.5, 0.5, 0, 0}, false},
    };
    for (const auto& c : cases) {
        TSection6Double e_Max{};
        TSection6Double e{};
        SpacingsFromCalc(c.e_Calc, e_Max, e);
        bool notComputable = false;
        const double u = FastenerUtilisation(c.roof, c.e_Calc, e, notComputable);
        EXPECT_EQ(notComputable, c.notComputable) << c.what;
        EXPECT_EQ(u > 100, c.notComputable) << c.what;

        TSection6Integer counts{};
        std::int32_t total = 0;
        FastenerCounts(c.roof, all(10), e, 0.625, counts, total);
        EXPECT_EQ(total < 0, c.notComputable) << c.what;
        if (c.notComputable) {
            EXPECT_EQ(total, model::cAnzahlNichtBerechenbar) << c.what;
        }
    }
}

TEST(OnRafterSpacings, CountsOverTheAreasThatCount)
{
    // ceil(A / (e e_r)) with e_r 0.625 m: 10 / (0.35 · 0.625) = 45.7 -> 46, 4 / 0.21875 = 18.3 -> 19.
    const TSection6Double A{10, 4, 10, 4, 10, 4};
    const TSection6Double e = all(0.35);
    TSection6Integer counts{};
    std::int32_t total = 0;
    FastenerCounts(gdSattel, A, e, 0.625, counts, total);
    EXPECT_EQ(counts, (TSection6Integer{46, 19, 46, 19, 46, 19}));
    EXPECT_EQ(total, 46 + 19 + 46 + 19); // a gable roof counts areas 1 to 4
    FastenerCounts(gdWalm, A, e, 0.625, counts, total);
    EXPECT_EQ(total, 3 * (46 + 19));
    FastenerCounts(gdFlach, A, e, 0.625, counts, total);
    EXPECT_EQ(total, 0);
}

TEST(OnRafterSpacings, TimberUtilisationOverAllSixAreas)
{
    TNachweisPressungDaemmungAufdach pressung;
    TNachweisSpannungKlAufdach spannung;
    pressung.FAuslastung = {50, 60, 40, 30, 120, 20}; // area 5 counts here even on a gable roof
    spannung.FAuslastung = {70, 80, 90, 10, 10, 95};
    EXPECT_EQ(TimberUtilisation(pressung, spannung), 120.0);
    spannung.FAuslastung[2] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(TimberUtilisation(pressung, spannung)));
}

// A stand-in for the two proofs: area i is utilised to 100 · e / limit[i] percent.
struct Proof
{
    TSection6Double FAuslastung{};
};

TEST(OnRafterSpacings, ReductionLoopStopsAtTheFirstSpacingThatHolds)
{
    const struct
    {
        const char* what;
        double start;
        double limit; // the spacing at which the area is utilised to 100 %
        double end;
    } cases[] = {
        {"0.40 down to 0.30", 0.40, 0.30, 0.30},
        {"0.40 down to 0.30, just below", 0.40, 0.32, 0.30},
        {"nothing to do", 0.40, 0.45, 0.40},
        // Always overloaded: 0.20 - 0.05 = 0.15 is the last step; 0.15 - 0.05 = 0.10 is not above 0.10.
        {"down to 0.15 exactly", 0.40, 0.01, 0.15},
    };
    for (const auto& c : cases) {
        TSection6Double e = all(c.start);
        Proof pressung;
        Proof spannung;
        const auto recompute = [&] {
            for (int i = 0; i < 6; ++i)
                pressung.FAuslastung[i] = 100 * e[i] / c.limit;
        };
        recompute();
        ReduceSpacings(e, pressung, spannung, recompute);
        for (int i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(e[i], c.end) << c.what << ", area " << i + 1;
    }
}

} // namespace
} // namespace modules::onrafter
