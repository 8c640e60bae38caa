// The search for the number of fasteners of a connection that the calculations with rows and columns
// of fasteners share: the counts tried in turn with their bound, and the arrangements of one count.
#pragma once

#include "model/project/fastener_pair.h"

#include <cstdint>

namespace calculation {

// The largest count a search tries. A count whose arrangements stay plausible but never meet the
// utilisation (a load far beyond what the fastener carries) ends the search here; the result keeps
// the last plausible count and stays not met.
inline constexpr std::int32_t cMaxFastenerCount = 100;

// Counts in a row without a plausible arrangement after which the search returns to the last count
// that had one.
inline constexpr std::int32_t cMaxCountMisses = 10;

// What the arrangements of one count gave.
struct TCountTrial
{
    bool plausible = false; // some arrangement passes every check
    bool suitable = false;  // some arrangement passes every check and meets its utilisation
};

// What the check chain gave for one arrangement.
struct TArrangementCheck
{
    bool plausible = false;
    double utilisation = 0; // percent
    bool utilisationOK = false;
};

// Tries every arrangement (i, n / i) of the count n, for i from aFirstDir0 up to n that divides n, in
// that order: aCheck(dir0, dir90) sets the arrangement on the result, runs the check chain and says
// what it gave. Then the result is left designed for the best pair of the list (the plausible pair
// with the smallest utilisation, the later of equal ones; the first pair when none is plausible); the
// chain runs once more for it unless it was the last pair checked, which the result still holds.
template <class Check>
TCountTrial TryFastenerPairs(model::TFastenerPairList& aPairs, std::int32_t aCount, std::int32_t aFirstDir0,
                             Check aCheck)
{
    aPairs.Clear();
    for (std::int32_t i = aFirstDir0; i <= aCount; ++i)
        if (i > 0 && aCount % i == 0)
            aPairs.NewPair(i, aCount / i);
    for (int k = 0; k < aPairs.Count(); ++k) {
        model::TFastenerPair& pair = *aPairs.GetPair(k);
        const TArrangementCheck c = aCheck(pair.FDir0, pair.FDir90);
        pair.FIsPlausible = c.plausible;
        pair.FMaxAuslastung = c.utilisation;
        pair.FMaxAuslastungOK = c.utilisationOK;
    }
    const model::TFastenerPair* best = aPairs.GetBestPair();
    if (!best)
        return {};
    if (best != aPairs.GetPair(aPairs.Count() - 1))
        aCheck(best->FDir0, best->FDir90);
    return {aPairs.HasPlausiblePairs(), aPairs.HasSuitablePairs()};
}

// How a module's search starts and when it stops early.
struct TCountSearchRule
{
    std::int32_t first = 1;    // the first count tried
    std::int32_t fallback = 1; // the count returned to when no count tried was plausible
    // A count that ends the search at once when it has no plausible arrangement (the result keeps its
    // state); 0 for none.
    std::int32_t stopWhenImplausible = 0;
};

// Raises the count from aRule.first until aTrial(n) finds a suitable arrangement. A count without a
// plausible arrangement is a miss; after cMaxCountMisses misses in a row, or at cMaxFastenerCount, the
// search returns to the last plausible count (or the fallback) and tries it once more, so that the
// result holds it. Returns the count the result is designed for.
template <class Trial> std::int32_t FindFastenerCount(const TCountSearchRule& aRule, Trial aTrial)
{
    std::int32_t lastPlausible = aRule.fallback;
    std::int32_t misses = 0;
    for (std::int32_t n = aRule.first;; ++n) {
        const TCountTrial t = aTrial(n);
        if (t.plausible) {
            misses = 0;
            lastPlausible = n;
            if (t.suitable || n >= cMaxFastenerCount)
                return n;
            continue;
        }
        if (n == aRule.stopWhenImplausible)
            return n;
        if (++misses >= cMaxCountMisses || n >= cMaxFastenerCount) {
            aTrial(lastPlausible);
            return lastPlausible;
        }
    }
}

} // namespace calculation
