// The search for the fastener count that walks upwards one fastener at a time, as the calculations
// with one row of fasteners or pairs share it.
#pragma once

#include "calculation/fastener_count_search.h"

#include <cstdint>

namespace calculation {

// aCheck(n) sets the count n on the result, runs the check chain and says what it gave. From aFirst
// the count rises by one while the result is plausible and its utilisation not met and the count is
// below aLast. A count that makes the result implausible is undone: the chain runs again at the count
// before, so that the result describes that count. Returns the count the result holds; a result that
// is implausible at aFirst stays there.
template <class Check> std::int32_t WalkCountUp(std::int32_t aFirst, std::int32_t aLast, Check aCheck)
{
    std::int32_t n = aFirst;
    TArrangementCheck c = aCheck(n);
    while (c.plausible && !c.utilisationOK && n < aLast) {
        c = aCheck(++n);
        if (!c.plausible) {
            aCheck(--n);
            break;
        }
    }
    return n;
}

} // namespace calculation
