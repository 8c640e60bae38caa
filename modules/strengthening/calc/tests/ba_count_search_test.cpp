// The search of rows and spacing on scripted check chains: the narrowing in 5 mm steps, a row more when
// the spacing cannot narrow, and the steps that make a result implausible undone.
#include "modules/strengthening/calc/ba_count_search.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace modules::strengthening {
namespace {

// Runs the search on a chain given as a function of the layout; records every layout run.
struct Script
{
    std::function<BARun(const BALayout&)> chain;
    std::vector<BALayout> runs;

    BALayout search(std::int32_t aMaxRows = 100)
    {
        runs.clear();
        return SearchRowsAndSpacing(250, 500, 5, aMaxRows, [this](const BALayout& l) {
            runs.push_back(l);
            return chain(l);
        });
    }
};

TEST(BACountSearch, NarrowsDownToTheLeastSpacingThenAddsARow)
{
    // m = 56: 250, 245, ..., 65, 60; 55 is not above 56. Met with two rows at 200.
    Script s{[](const BALayout& l) { return BARun{true, l.rows == 2 && l.s1 <= 200, 56}; }, {}};
    const BALayout end = s.search();
    ASSERT_GE(s.runs.size(), 40u);
    for (std::size_t i = 0; i < 39; ++i) {
        EXPECT_EQ(s.runs[i].rows, 1);
        EXPECT_DOUBLE_EQ(s.runs[i].s1, 250 - 5.0 * double(i));
        EXPECT_DOUBLE_EQ(s.runs[i].s2, i == 0 ? 500 : 2 * s.runs[i].s1);
    }
    EXPECT_DOUBLE_EQ(s.runs[38].s1, 60);
    EXPECT_EQ(s.runs[39].rows, 2);
    EXPECT_DOUBLE_EQ(s.runs[39].s1, 250);
    EXPECT_DOUBLE_EQ(s.runs[39].s2, 500);
    EXPECT_EQ(end.rows, 2);
    EXPECT_DOUBLE_EQ(end.s1, 200);
    EXPECT_DOUBLE_EQ(s.runs.back().s1, 200);
}

TEST(BACountSearch, ALeastSpacingOf245OrMoreAddsARowAtOnce)
{
    {
        // 250 - 5 is not above 245: a row more at once.
        Script s{[](const BALayout& l) { return BARun{true, l.rows == 3, 245}; }, {}};
        const BALayout end = s.search();
        ASSERT_EQ(s.runs.size(), 3u);
        EXPECT_EQ(s.runs[1].rows, 2);
        EXPECT_DOUBLE_EQ(s.runs[1].s1, 250);
        EXPECT_EQ(end.rows, 3);
    }
    {
        // 245 is above 240: one step to 245, then a row more.
        Script s{[](const BALayout& l) { return BARun{true, l.rows == 2, 240}; }, {}};
        s.search();
        ASSERT_EQ(s.runs.size(), 3u);
        EXPECT_DOUBLE_EQ(s.runs[1].s1, 245);
        EXPECT_EQ(s.runs[2].rows, 2);
    }
}

TEST(BACountSearch, StepsThatMakeTheResultImplausibleAreUndone)
{
    {
        // The first run is not plausible: the search ends there.
        Script s{[](const BALayout&) { return BARun{false, false, 56}; }, {}};
        const BALayout end = s.search();
        EXPECT_EQ(s.runs.size(), 1u);
        EXPECT_EQ(end.rows, 1);
    }
    {
        // Narrowing below 240 is implausible (the middle region loses its screws): back to 240, then
        // a row more; the third row does not fit: back to two rows at their last spacing, rerun.
        Script s{[](const BALayout& l) { return BARun{l.s1 >= 240 && l.rows <= 2, false, 56}; }, {}};
        const BALayout end = s.search();
        EXPECT_EQ(end.rows, 2);
        EXPECT_DOUBLE_EQ(end.s1, 240);
        EXPECT_DOUBLE_EQ(end.s2, 480);
        const BALayout& last = s.runs.back();
        EXPECT_EQ(last.rows, 2);
        EXPECT_DOUBLE_EQ(last.s1, 240);
        // 250, 245, 240, 235 (not plausible), then two rows at 250.
        EXPECT_DOUBLE_EQ(s.runs[3].s1, 235);
        EXPECT_EQ(s.runs[4].rows, 2);
        EXPECT_DOUBLE_EQ(s.runs[4].s1, 250);
    }
    {
        // Plausible but never met: the rows stop at the bound.
        Script s{[](const BALayout&) { return BARun{true, false, 245}; }, {}};
        const BALayout end = s.search(4);
        EXPECT_EQ(end.rows, 4);
        EXPECT_EQ(s.runs.size(), 4u);
    }
}

} // namespace
} // namespace modules::strengthening
