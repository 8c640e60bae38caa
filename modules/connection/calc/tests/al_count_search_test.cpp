// The count search of the general connection on scripted check chains: the arrangements of a count,
// the minimum of two, the ten-miss rule and the bound.
#include "modules/connection/calc/al_inputs.h"

#include "model/project/fastener_pair.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace modules::connection {
namespace {

using Arrangement = std::pair<std::int32_t, std::int32_t>;

// Runs the search with a chain whose verdict depends on the count and the arrangement, and records
// every arrangement it was asked for.
struct Search
{
    using Chain = std::function<calculation::TArrangementCheck(std::int32_t n, std::int32_t dir0)>;
    explicit Search(Chain aChain, bool aMinCount = false) : chain(std::move(aChain)), minCount(aMinCount) {}

    Chain chain;
    bool minCount = false;
    std::vector<Arrangement> runs;
    std::int32_t count = 0;
    Arrangement last;

    std::int32_t run()
    {
        ALInputs in;
        in.minCount = minCount;
        model::TFastenerPairList pairs;
        FindFastenerCountAL(in, pairs, count, [&](std::int32_t dir0, std::int32_t dir90) {
            runs.emplace_back(dir0, dir90);
            last = {dir0, dir90};
            return chain(count, dir0);
        });
        return count;
    }
    std::vector<std::int32_t> counts() const
    {
        std::vector<std::int32_t> v;
        for (const auto& [dir0, dir90] : runs)
            if (v.empty() || v.back() != dir0 * dir90)
                v.push_back(dir0 * dir90);
        return v;
    }
};

const calculation::TArrangementCheck cMet{true, 80, true};
const calculation::TArrangementCheck cOver{true, 150, false};
const calculation::TArrangementCheck cError{false, 50, false};

std::vector<std::int32_t> range(std::int32_t from, std::int32_t to)
{
    std::vector<std::int32_t> v;
    for (std::int32_t n = from; n <= to; ++n)
        v.push_back(n);
    return v;
}

TEST(ALCountSearch, ArrangementsOfACount)
{
    // One screw: (1, 1) only. A prime count: one row or one column. Equal utilisations: the later pair,
    // more along the plates' grain.
    Search s{[](std::int32_t n, std::int32_t) { return n < 7 ? cOver : cMet; }};
    EXPECT_EQ(s.run(), 7);
    EXPECT_EQ(s.runs.front(), Arrangement(1, 1));
    EXPECT_EQ((std::vector<Arrangement>(s.runs.end() - 2, s.runs.end())),
              (std::vector<Arrangement>{{1, 7}, {7, 1}}));
    EXPECT_EQ(s.last, Arrangement(7, 1));
}

TEST(ALCountSearch, TheMinimumOfTwoStartsAndStaysAtTwo)
{
    Search s{[](std::int32_t, std::int32_t) { return cError; }, true};
    EXPECT_EQ(s.run(), 2);
    EXPECT_EQ(s.counts(), range(2, 2));
    EXPECT_EQ(s.last, Arrangement(1, 2)); // nothing plausible: the first pair

    // Without it: implausible at one and at two screws stops at two.
    Search without{[](std::int32_t, std::int32_t) { return cError; }};
    EXPECT_EQ(without.run(), 2);
    EXPECT_EQ(without.counts(), range(1, 2));

    // Plausible but over-utilised at one screw: on to two.
    Search over{[](std::int32_t n, std::int32_t) { return n == 1 ? cOver : cMet; }};
    EXPECT_EQ(over.run(), 2);
}

TEST(ALCountSearch, TenMissesReturnToTheLastPlausibleCount)
{
    // 3 plausible and over-utilised, 4 to 13 implausible: stop after 13 and design 3 again.
    Search s{[](std::int32_t n, std::int32_t) { return n <= 3 ? cOver : cError; }, true};
    EXPECT_EQ(s.run(), 3);
    std::vector<std::int32_t> expected = range(2, 13);
    expected.push_back(3);
    EXPECT_EQ(s.counts(), expected);
    EXPECT_EQ(s.last, Arrangement(3, 1));
}

TEST(ALCountSearch, TheBound)
{
    Search s{[](std::int32_t, std::int32_t) { return cOver; }, true};
    EXPECT_EQ(s.run(), calculation::cMaxFastenerCount);
    EXPECT_EQ(s.counts().back(), calculation::cMaxFastenerCount);
}

} // namespace
} // namespace modules::connection
