// Benchmarks of one full design of the default general connection positions over the shipped
// catalogue: every suitable article, its count search and the choice of the result.
#include "model/positions/connection/al_position.h"
#include "modules/calc/testsupport/shipped_catalogue.h"
#include "modules/connection/calc/al_calculation.h"
#include "modules/connection/calc/alnail_calculation.h"

#include <benchmark/benchmark.h>

namespace {

using modules::calc::testing::ShippedCatalogue;

// Times Calc and SelectResult of the calculation on the position; aSetUp changes the default inputs.
template <class Position, class Calculation, class SetUp> void design(benchmark::State& state, SetUp aSetUp)
{
    const ShippedCatalogue shipped;
    if (!shipped.ok()) {
        state.SkipWithError(shipped.error().toStdString().c_str());
        return;
    }
    Position position;
    position.InitDefaultValues();
    aSetUp(position);
    Calculation calc(shipped.catalogue(), position, engineering::tcdEC_DE);
    calc.InitResults();
    for (auto _ : state) {
        calc.Calc();
        calc.SelectResult();
        benchmark::DoNotOptimize(position.CurrentResult());
    }
    state.counters["articles"] = double(position.ResultList().Count());
}

void ConnectionScrewDesign(benchmark::State& state)
{
    design<model::TALPosition, modules::connection::TALCalculation>(state, [](model::TALPosition&) {});
}

BENCHMARK(ConnectionScrewDesign)->Unit(benchmark::kMillisecond);

// The default plates, prone to splitting, hold no shipped nail beyond two (each article stops at its
// first count); with plates not prone to splitting the 6 mm nails are searched up to their count.
void ConnectionNailDesign(benchmark::State& state)
{
    design<model::TALNailPosition, modules::connection::TALNailCalculation>(
        state,
        [&state](model::TALNailPosition& p) { p.Seitenlaschen().FSpaltgefaehrdet = state.range(0) != 0; });
}

BENCHMARK(ConnectionNailDesign)->ArgName("splitting")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
