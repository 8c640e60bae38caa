// One full design per iteration of a module's default position over the shipped catalogue: the
// calculation (load step and both fastener chains on every suitable article) and the choice of the pair,
// with the heap allocations of one design.
#pragma once

#include "bench/allocation_counter.h"
#include "calculation/testsupport/shipped_catalogue.h"
#include "engineering/timber/design_types.h"

#include <benchmark/benchmark.h>

namespace bench {

// Position is the module's position, Calculation its calculation; aPairs(calc) gives the pair list the
// choice builds.
template <class Position, class Calculation, class Pairs>
void DesignBenchmark(benchmark::State& state, Pairs aPairs)
{
    const calculation::testing::ShippedCatalogue shipped;
    if (!shipped.ok()) {
        state.SkipWithError(shipped.error().toStdString().c_str());
        return;
    }
    Position position;
    position.InitDefaultValues();
    Calculation calc(shipped.catalogue(), position, engineering::tcdEC_DE);
    calc.InitResults();
    // One design outside the timing fills the results once, as opening the module does.
    calc.Calc();
    calc.SelectFinalResult();
    long allocations = 0;
    for (auto _ : state) {
        const long before = AllocationCount();
        calc.Calc();
        calc.SelectFinalResult();
        allocations += AllocationCount() - before;
        benchmark::DoNotOptimize(position.Result().e_Min);
    }
    state.counters["articles"] = double(position.ResultListSchub().Count());
    state.counters["pairs"] = double(aPairs(calc).Count());
    state.counters["allocations"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}

} // namespace bench
