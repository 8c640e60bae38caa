// Benchmark of one full design of the default facade position over the shipped catalogue: the load step,
// the shear and suction chains on every suitable screw article, and the choice among all their pairs.
// It also reports the heap allocations of one design.
#include "bench/design_bench.h"
#include "model/positions/facade/fd_position.h"
#include "modules/facade/calc/fd_calculation.h"

namespace {

void FacadeDesign(benchmark::State& state)
{
    bench::DesignBenchmark<model::TFDPosition, modules::facade::TFDCalculation>(
        state, [](const auto& calc) -> const auto& { return calc.ScrewResults(); });
}

BENCHMARK(FacadeDesign)->Unit(benchmark::kMillisecond);

} // namespace
