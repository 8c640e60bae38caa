// Benchmarks of one full design of the default on-rafter positions over the shipped catalogue: the
// load step, both chains on every suitable article, and the choice of the pair. Each also reports the
// heap allocations of one design.
#include "bench/design_bench.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/calc/ad_calculation.h"
#include "modules/onrafter/calc/ad_nail_calculation.h"

namespace {

void OnRafterScrewDesign(benchmark::State& state)
{
    bench::DesignBenchmark<model::TADPosition, modules::onrafter::TADCalculation>(
        state, [](const auto& calc) -> const auto& { return calc.ScrewResults(); });
}

void OnRafterNailDesign(benchmark::State& state)
{
    bench::DesignBenchmark<model::TADNailPosition, modules::onrafter::TADNailCalculation>(
        state, [](const auto& calc) -> const auto& { return calc.NailResults(); });
}

BENCHMARK(OnRafterScrewDesign)->Unit(benchmark::kMillisecond);
BENCHMARK(OnRafterNailDesign)->Unit(benchmark::kMillisecond);

} // namespace
