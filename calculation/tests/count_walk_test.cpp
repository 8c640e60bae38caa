// The walk of the count upwards: where it stops, and its step back from a count that raises an error.
#include "calculation/count_walk.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace calculation {
namespace {

TEST(WalkCountUp, StopsWhereTheResultIsMetFailsOrReachesTheBound)
{
    const TArrangementCheck met{true, 50, true};
    const TArrangementCheck over{true, 150, false};
    const TArrangementCheck error{false, 50, false};
    const struct
    {
        const char* name;
        std::function<TArrangementCheck(std::int32_t)> check;
        std::int32_t result;
        std::vector<std::int32_t> runs;
    } cases[] = {
        {"met at the first count", [&](std::int32_t) { return met; }, 1, {1}},
        {"an error at the first count stays there", [&](std::int32_t) { return error; }, 1, {1}},
        {"met at 3", [&](std::int32_t n) { return n < 3 ? over : met; }, 3, {1, 2, 3}},
        // The count that raises an error is undone, and the chain runs again at the count before.
        {"error at 4", [&](std::int32_t n) { return n < 4 ? over : error; }, 3, {1, 2, 3, 4, 3}},
        {"never met: the bound", [&](std::int32_t) { return over; }, 24, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::int32_t> runs;
        const std::int32_t n = WalkCountUp(1, 24, [&](std::int32_t k) {
            runs.push_back(k);
            return c.check(k);
        });
        EXPECT_EQ(n, c.result) << c.name;
        if (!c.runs.empty()) {
            EXPECT_EQ(runs, c.runs) << c.name;
        }
        EXPECT_EQ(runs.back(), n) << c.name;
        EXPECT_LE(n, 24) << c.name;
    }
}

} // namespace
} // namespace calculation
