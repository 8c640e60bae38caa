// Benchmarks of one full design of the default on-rafter positions over the shipped catalogue: the
// load step, both chains on every suitable article, and the choice of the pair. Each also reports the
// heap allocations of one design.
#include "bench/allocation_counter.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/calc/testsupport/shipped_catalogue.h"
#include "modules/onrafter/calc/ad_calculation.h"
#include "modules/onrafter/calc/ad_nail_calculation.h"

#include <benchmark/benchmark.h>

namespace {

using modules::calc::testing::ShippedCatalogue;

// One design per iteration of the default position of the module: Position, its Calculation, and the
// pair list the choice builds.
template <class Position, class Calculation, class Pairs> void design(benchmark::State& state, Pairs aPairs)
{
    const ShippedCatalogue shipped;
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
        const long before = bench::AllocationCount();
        calc.Calc();
        calc.SelectFinalResult();
        allocations += bench::AllocationCount() - before;
        benchmark::DoNotOptimize(position.Result().e_Min);
    }
    state.counters["articles"] = double(position.ResultListSchub().Count());
    state.counters["pairs"] = double(aPairs(calc).Count());
    state.counters["allocations"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}

void OnRafterScrewDesign(benchmark::State& state)
{
    design<model::TADPosition, modules::onrafter::TADCalculation>(
        state, [](const auto& calc) -> const auto& { return calc.ScrewResults(); });
}

void OnRafterNailDesign(benchmark::State& state)
{
    design<model::TADNailPosition, modules::onrafter::TADNailCalculation>(
        state, [](const auto& calc) -> const auto& { return calc.NailResults(); });
}

BENCHMARK(OnRafterScrewDesign)->Unit(benchmark::kMillisecond);
BENCHMARK(OnRafterNailDesign)->Unit(benchmark::kMillisecond);

} // namespace
