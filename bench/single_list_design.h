// One full design per iteration of a module's default position with a single result list: the count
// search on every suitable article of the shipped catalogue and the choice of the result. Reports the
// articles and the heap allocations of one design.
#pragma once

#include "bench/allocation_counter.h"
#include "calculation/testsupport/shipped_catalogue.h"
#include "engineering/timber/design_types.h"

#include <benchmark/benchmark.h>

namespace bench {

// aPrepare(position) sets what the module's pages would set before the first design; aDesign is the
// design code.
template <class Position, class Calculation, class Prepare>
void DesignSingleList(benchmark::State& state, Prepare aPrepare,
                      engineering::TTCD aDesign = engineering::tcdEC)
{
    const calculation::testing::ShippedCatalogue shipped;
    if (!shipped.ok()) {
        state.SkipWithError(shipped.error().toStdString().c_str());
        return;
    }
    Position position;
    position.InitDefaultValues();
    aPrepare(position);
    Calculation calc(shipped.catalogue(), position, aDesign);
    calc.InitResults();
    // One design outside the timing fills the results once, as opening the module does.
    calc.Calc();
    calc.SelectResult();
    long allocations = 0;
    for (auto _ : state) {
        const long before = AllocationCount();
        calc.Calc();
        calc.SelectResult();
        benchmark::DoNotOptimize(position.CurrentResult());
        allocations += AllocationCount() - before;
    }
    state.counters["articles"] = double(position.ResultList().Count());
    state.counters["allocations"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}

} // namespace bench
