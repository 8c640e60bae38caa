// Benchmarks of one full design of the default reinforcement positions (notch, support, beam joint)
// over the shipped catalogue: the count search on every suitable article and the choice of the
// result. Each also reports the heap allocations of one design.
#include "bench/single_list_design.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/positions/reinforcement/av_position.h"
#include "model/positions/reinforcement/hn_position.h"
#include "modules/reinforcement/calc/ak_calculation.h"
#include "modules/reinforcement/calc/av_calculation.h"
#include "modules/reinforcement/calc/hn_calculation.h"

namespace {

// One design per iteration of the default position of the module with its Calculation.
template <class Position, class Calculation> void design(benchmark::State& state)
{
    bench::DesignSingleList<Position, Calculation>(state, [](Position&) {});
}

void NotchReinforcementDesign(benchmark::State& state)
{
    design<model::TAKPosition, modules::reinforcement::TAKCalculation>(state);
}

void SupportReinforcementDesign(benchmark::State& state)
{
    design<model::TAVPosition, modules::reinforcement::TAVCalculation>(state);
}

// Includes the joint's screw geometry of every count tried.
void BeamJointDesign(benchmark::State& state)
{
    design<model::THNPosition, modules::reinforcement::THNCalculation>(state);
}

BENCHMARK(NotchReinforcementDesign)->Unit(benchmark::kMillisecond);
BENCHMARK(SupportReinforcementDesign)->Unit(benchmark::kMillisecond);
BENCHMARK(BeamJointDesign)->Unit(benchmark::kMillisecond);

} // namespace
