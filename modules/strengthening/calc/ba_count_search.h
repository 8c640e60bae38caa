// The search of the screw rows and the spacing along the beam of one beam strengthening result.
#pragma once

#include <cstdint>

namespace modules::strengthening {

// What one run of the check chain gave.
struct BARun
{
    bool plausible = false;
    bool met = false;      // the utilisation is met
    double minSpacing = 0; // the larger least spacing along the grain of the two members
};

// The rows and spacings a run starts from.
struct BALayout
{
    std::int32_t rows = 1;
    double s1 = 0; // spacing in the support region
    double s2 = 0; // largest spacing allowed in the middle region
};

// aRun(layout) sets the layout on the result, runs the check chain and says what it gave. From one
// row at (aStart_s1, aStart_s2) the spacing s_1 narrows by aStep (s_2 = 2 s_1) while s_1 - aStep stays
// above the least spacing, until the utilisation is met; a spacing that cannot narrow further is
// followed by a row more at the start spacings, at most aMaxRows rows. A step that makes the result
// implausible is undone: the chain runs again at the last plausible layout, and a narrowing that
// failed is followed by a row more. A first run that is not plausible ends the search. The result
// holds the run of the layout returned.
template <class Run>
BALayout SearchRowsAndSpacing(double aStart_s1, double aStart_s2, double aStep, std::int32_t aMaxRows,
                              Run aRun)
{
    std::int32_t rows = 1;
    // Spacing step k of the current row count: k = 0 is the start.
    const auto layoutAt = [&](std::int32_t rowCount, std::int32_t k) {
        if (k == 0)
            return BALayout{rowCount, aStart_s1, aStart_s2};
        const double s1 = aStart_s1 - aStep * double(k);
        return BALayout{rowCount, s1, 2.0 * s1};
    };
    std::int32_t current = 0; // the step the result holds
    const auto runAt = [&](std::int32_t k) {
        current = k;
        return aRun(layoutAt(rows, k));
    };
    BARun first = runAt(0);
    if (!first.plausible)
        return layoutAt(rows, 0);
    for (;;) {
        if (first.met)
            return layoutAt(rows, 0);
        // Steps 1 .. last narrow to a spacing above the least one.
        std::int32_t last = 0;
        while (aStart_s1 - aStep * double(last + 1) > first.minSpacing)
            ++last;
        // The first step whose result is met or implausible; last + 1 when there is none.
        const auto stops = [](const BARun& r) { return !r.plausible || r.met; };
        std::int32_t stop = last + 1;
        BARun atStop{};
        for (std::int32_t k = 1; k <= last; ++k) {
            const BARun r = runAt(k);
            if (stops(r)) {
                stop = k;
                atStop = r;
                break;
            }
        }
        if (stop <= last && atStop.plausible) {
            if (current != stop)
                runAt(stop);
            return layoutAt(rows, stop);
        }
        // No step met the utilisation: the result stays at the last plausible step, and a row more
        // is tried.
        const std::int32_t keep = stop - 1;
        if (rows >= aMaxRows) {
            if (current != keep)
                runAt(keep);
            return layoutAt(rows, keep);
        }
        ++rows;
        const BARun widened = runAt(0);
        if (!widened.plausible) {
            --rows;
            runAt(keep);
            return layoutAt(rows, keep);
        }
        first = widened;
    }
}

} // namespace modules::strengthening
