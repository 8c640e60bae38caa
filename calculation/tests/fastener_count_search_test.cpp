// The fastener-count search: the arrangements of a count, the counts tried, the miss rule and the
// bound, on scripted check chains.
#include "calculation/fastener_count_search.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace calculation {
namespace {

using Arrangement = std::pair<std::int32_t, std::int32_t>;

// A check chain that answers from a table and records what it was asked.
struct ScriptedChain
{
    std::map<Arrangement, TArrangementCheck> answers;
    std::vector<Arrangement> asked;

    TArrangementCheck operator()(std::int32_t dir0, std::int32_t dir90)
    {
        asked.emplace_back(dir0, dir90);
        const auto it = answers.find({dir0, dir90});
        return it == answers.end() ? TArrangementCheck{} : it->second;
    }
};

TEST(TryFastenerPairs, EveryDivisorFromOneScrewAlongTheGrain)
{
    const struct
    {
        std::int32_t n;
        std::vector<Arrangement> pairs;
    } cases[] = {
        {1, {{1, 1}}},
        {7, {{1, 7}, {7, 1}}}, // a prime count: one row or one column
        {12, {{1, 12}, {2, 6}, {3, 4}, {4, 3}, {6, 2}, {12, 1}}},
    };
    for (const auto& c : cases) {
        model::TFastenerPairList pairs;
        ScriptedChain chain;
        const TCountTrial t = TryFastenerPairs(pairs, c.n, 1, std::ref(chain));
        // Nothing plausible: the first pair is the best one and is checked again.
        std::vector<Arrangement> expected = c.pairs;
        if (c.pairs.size() > 1)
            expected.push_back(c.pairs.front());
        EXPECT_EQ(chain.asked, expected) << "n " << c.n;
        EXPECT_FALSE(t.plausible);
        EXPECT_FALSE(t.suitable);
    }
}

TEST(TryFastenerPairs, ModulesMayStartAtTwoAlongTheGrain)
{
    model::TFastenerPairList pairs;
    ScriptedChain chain;
    TryFastenerPairs(pairs, 6, 2, std::ref(chain));
    EXPECT_EQ(chain.asked, (std::vector<Arrangement>{{2, 3}, {3, 2}, {6, 1}, {2, 3}}));
    chain.asked.clear();
    const TCountTrial t = TryFastenerPairs(pairs, 1, 2, std::ref(chain));
    EXPECT_TRUE(chain.asked.empty());
    EXPECT_FALSE(t.plausible);
}

TEST(TryFastenerPairs, TheBestPlausiblePairIsLeftOnTheResult)
{
    model::TFastenerPairList pairs;
    ScriptedChain chain;
    // (2, 3) and (3, 2) tie at 80 %: the later one, with more fasteners along the grain, wins.
    chain.answers = {{{1, 6}, {false, 10, true}},
                     {{2, 3}, {true, 80, true}},
                     {{3, 2}, {true, 80, true}},
                     {{6, 1}, {true, 120, false}}};
    const TCountTrial t = TryFastenerPairs(pairs, 6, 1, std::ref(chain));
    EXPECT_TRUE(t.plausible);
    EXPECT_TRUE(t.suitable);
    EXPECT_EQ(chain.asked.back(), Arrangement(3, 2));
    EXPECT_EQ(chain.asked.size(), 5u);

    // When the best pair was the last one checked, the result already holds it.
    chain.asked.clear();
    chain.answers = {{{1, 5}, {true, 90, true}}, {{5, 1}, {true, 90, true}}};
    TryFastenerPairs(pairs, 5, 1, std::ref(chain));
    EXPECT_EQ(chain.asked, (std::vector<Arrangement>{{1, 5}, {5, 1}}));
}

// A count search whose counts answer from a table: plausible, suitable.
struct ScriptedCounts
{
    std::map<std::int32_t, TCountTrial> answers;
    TCountTrial otherwise;
    std::vector<std::int32_t> tried;

    TCountTrial operator()(std::int32_t n)
    {
        tried.push_back(n);
        const auto it = answers.find(n);
        return it == answers.end() ? otherwise : it->second;
    }
};

std::vector<std::int32_t> range(std::int32_t from, std::int32_t to)
{
    std::vector<std::int32_t> v;
    for (std::int32_t n = from; n <= to; ++n)
        v.push_back(n);
    return v;
}

const TCountTrial cPlausible{true, false};
const TCountTrial cSuitable{true, true};
const TCountTrial cImplausible{false, false};

TEST(FindFastenerCount, StopsAtTheFirstSuitableCount)
{
    ScriptedCounts counts;
    counts.answers = {{1, cPlausible}, {2, cPlausible}, {3, cSuitable}};
    EXPECT_EQ(FindFastenerCount(TCountSearchRule{1, 1, 2}, std::ref(counts)), 3);
    EXPECT_EQ(counts.tried, range(1, 3));
}

TEST(FindFastenerCount, AnImplausibleCountOfTwoEndsTheSearch)
{
    // The minimum of two fasteners: the first count is 2, and it stays there.
    ScriptedCounts withMinimum;
    withMinimum.otherwise = cImplausible;
    EXPECT_EQ(FindFastenerCount(TCountSearchRule{2, 2, 2}, std::ref(withMinimum)), 2);
    EXPECT_EQ(withMinimum.tried, range(2, 2));

    // Without it: one fastener, then two, both implausible.
    ScriptedCounts without;
    without.otherwise = cImplausible;
    EXPECT_EQ(FindFastenerCount(TCountSearchRule{1, 1, 2}, std::ref(without)), 2);
    EXPECT_EQ(without.tried, range(1, 2));
}

TEST(FindFastenerCount, TenMissesInARowReturnToTheLastPlausibleCount)
{
    // 3 plausible but over-utilised, 4 to 13 implausible: stop after 13 and design 3 again.
    ScriptedCounts counts;
    counts.answers = {{1, cPlausible}, {2, cPlausible}, {3, cPlausible}};
    counts.otherwise = cImplausible;
    EXPECT_EQ(FindFastenerCount(TCountSearchRule{1, 1, 2}, std::ref(counts)), 3);
    std::vector<std::int32_t> expected = range(1, 13);
    expected.push_back(3);
    EXPECT_EQ(counts.tried, expected);

    // A plausible count in between starts the misses again.
    ScriptedCounts again;
    again.answers = {{2, cPlausible}, {7, cPlausible}};
    again.otherwise = cImplausible;
    EXPECT_EQ(FindFastenerCount(TCountSearchRule{2, 2, 2}, std::ref(again)), 7);
    expected = range(2, 17);
    expected.push_back(7);
    EXPECT_EQ(again.tried, expected);
}

TEST(FindFastenerCount, EndsAtTheBound)
{
    // Every count plausible, none meets the utilisation: the search ends at the bound, not designed
    // again, and the result stays not met.
    ScriptedCounts always;
    always.otherwise = cPlausible;
    EXPECT_EQ(FindFastenerCount(TCountSearchRule{1, 1, 2}, std::ref(always)), cMaxFastenerCount);
    EXPECT_EQ(always.tried, range(1, cMaxFastenerCount));

    // Misses that run into the bound return to the last plausible count.
    ScriptedCounts late;
    late.otherwise = cPlausible;
    for (std::int32_t n = cMaxFastenerCount - 4; n <= cMaxFastenerCount; ++n)
        late.answers[n] = cImplausible;
    EXPECT_EQ(FindFastenerCount(TCountSearchRule{1, 1, 2}, std::ref(late)), cMaxFastenerCount - 5);
    EXPECT_EQ(late.tried.size(), std::size_t(cMaxFastenerCount + 1));
    EXPECT_EQ(late.tried.back(), cMaxFastenerCount - 5);
}

} // namespace
} // namespace calculation
