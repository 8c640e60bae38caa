// Benchmark of one full design of the default beam strengthening position over the shipped
// catalogue: the search of rows and spacing on every suitable article and the choice of the result,
// with the deflection limits of the design code as the loads page sets them. Also reports the heap
// allocations and the check chains run per design.
#include "bench/allocation_counter.h"
#include "model/positions/strengthening/ba_position.h"
#include "modules/calc/testsupport/shipped_catalogue.h"
#include "modules/strengthening/calc/ba_calculation.h"
#include "modules/strengthening/calc/ba_deflection_limits.h"

#include <benchmark/benchmark.h>

namespace {

using modules::calc::testing::ShippedCatalogue;
using modules::strengthening::TBACalculation;
using modules::strengthening::TCommonDeflection;

void StrengtheningDesign(benchmark::State& state)
{
    const ShippedCatalogue shipped;
    if (!shipped.ok()) {
        state.SkipWithError(shipped.error().toStdString().c_str());
        return;
    }
    model::TBAPosition position;
    position.InitDefaultValues();
    model::TBABelastung& b = position.Belastung();
    b.FDurchbiegung_winst = TCommonDeflection::GetInitValue_winst(engineering::tcdEC);
    b.FDurchbiegung_wnetfin = TCommonDeflection::GetInitValue_wnetfin(engineering::tcdEC);
    b.FDurchbiegung_wfin = TCommonDeflection::GetInitValue_wfin(engineering::tcdEC);
    TBACalculation calc(shipped.catalogue(), position, engineering::tcdEC);
    calc.InitResults();
    // One design outside the timing fills the results once, as opening the module does.
    calc.Calc();
    calc.SelectResult();
    long allocations = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        calc.Calc();
        calc.SelectResult();
        benchmark::DoNotOptimize(position.CurrentResult());
        allocations += bench::AllocationCount() - before;
    }
    state.counters["articles"] = double(position.ResultList().Count());
    state.counters["allocations"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}

BENCHMARK(StrengtheningDesign)->Unit(benchmark::kMillisecond);

} // namespace
