// Benchmarks of one full design of the default general connection positions over the shipped
// catalogue: every suitable article, its count search and the choice of the result, with the heap
// allocations of one design.
#include "bench/single_list_design.h"
#include "model/positions/connection/al_position.h"
#include "modules/connection/calc/al_calculation.h"
#include "modules/connection/calc/alnail_calculation.h"

namespace {

void ConnectionScrewDesign(benchmark::State& state)
{
    bench::DesignSingleList<model::TALPosition, modules::connection::TALCalculation>(
        state, [](model::TALPosition&) {}, engineering::tcdEC_DE);
}

BENCHMARK(ConnectionScrewDesign)->Unit(benchmark::kMillisecond);

// The default plates, prone to splitting, hold no shipped nail beyond two (each article stops at its
// first count); with plates not prone to splitting the 6 mm nails are searched up to their count.
void ConnectionNailDesign(benchmark::State& state)
{
    bench::DesignSingleList<model::TALNailPosition, modules::connection::TALNailCalculation>(
        state,
        [&state](model::TALNailPosition& p) { p.Seitenlaschen().FSpaltgefaehrdet = state.range(0) != 0; },
        engineering::tcdEC_DE);
}

BENCHMARK(ConnectionNailDesign)->ArgName("splitting")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
