// Fastener pairs: index access, the plausible and suitable checks and the choice of the best pair.
#include "model/project/fastener_pair.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace model {
namespace {

struct TPairCase
{
    double utilisation;
    bool plausible;
    bool ok;
};

void fill(TFastenerPairList& list, const std::vector<TPairCase>& cases)
{
    int n = 0;
    for (const TPairCase& c : cases) {
        TFastenerPair* pair = list.NewPair(++n, 1);
        pair->FMaxAuslastung = c.utilisation;
        pair->FIsPlausible = c.plausible;
        pair->FMaxAuslastungOK = c.ok;
    }
}

TEST(FastenerPairList, NewPairsAndIndexAccess)
{
    TFastenerPairList list;
    const TFastenerPair* pair = list.NewPair(2, 3);
    EXPECT_EQ(pair->FDir0, 2);
    EXPECT_EQ(pair->FDir90, 3);
    EXPECT_FALSE(pair->FIsPlausible);
    EXPECT_EQ(pair->FMaxAuslastung, 0.0);
    EXPECT_FALSE(pair->FMaxAuslastungOK);
    list.NewPair(6, 1);
    EXPECT_EQ(list.GetPair(0), pair);
    EXPECT_EQ(list.GetPair(1)->FDir0, 6);
    EXPECT_EQ(list.GetPair(-1), nullptr);
    EXPECT_EQ(list.GetPair(2), nullptr);
    EXPECT_EQ(TFastenerPairList().GetBestPair(), nullptr);
}

// Clear keeps the pairs' memory for the next ones: a reused pair must come back as a new one.
TEST(FastenerPairList, PairsAfterClearStartFresh)
{
    TFastenerPairList list;
    fill(list, {{95, true, true}, {40, true, true}});
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.GetBestPair(), nullptr);
    const TFastenerPair* pair = list.NewPair(4, 2);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(pair->FDir0, 4);
    EXPECT_EQ(pair->FDir90, 2);
    EXPECT_FALSE(pair->FIsPlausible);
    EXPECT_EQ(pair->FMaxAuslastung, 0.0);
    EXPECT_FALSE(pair->FMaxAuslastungOK);
    EXPECT_FALSE(list.HasPlausiblePairs());
}

TEST(FastenerPairList, BestPairIsTheLastPlausibleOneWithTheSmallestUtilisation)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* what;
        std::vector<TPairCase> pairs;
        int best; // index of the expected pair
        bool plausible;
        bool suitable;
    } cases[] = {
        {"ties: the later one", {{80, true, true}, {60, true, true}, {60, true, true}}, 2, true, true},
        {"implausible ones never count",
         {{10, false, true}, {70, true, false}, {90, true, true}},
         1,
         true,
         true},
        {"none plausible: the first", {{50, false, true}, {20, false, true}}, 0, false, false},
        {"NaN is never the smallest", {{nan, true, false}, {120, true, false}}, 1, true, false},
        {"no finite utilisation: the first plausible",
         {{5, false, false}, {inf, true, false}, {nan, true, false}},
         1,
         true,
         false},
    };
    for (const auto& c : cases) {
        TFastenerPairList list;
        fill(list, c.pairs);
        EXPECT_EQ(list.GetBestPair(), list.GetPair(c.best)) << c.what;
        EXPECT_EQ(list.HasPlausiblePairs(), c.plausible) << c.what;
        EXPECT_EQ(list.HasSuitablePairs(), c.suitable) << c.what;
    }
}

} // namespace
} // namespace model
