// Benchmark of one full design of the default beam strengthening position over the shipped
// catalogue: the search of rows and spacing on every suitable article and the choice of the result,
// with the deflection limits of the design code as the loads page sets them.
#include "bench/single_list_design.h"
#include "model/positions/strengthening/ba_position.h"
#include "modules/strengthening/calc/ba_calculation.h"
#include "modules/strengthening/calc/ba_deflection_limits.h"

namespace {

using modules::strengthening::TCommonDeflection;

void StrengtheningDesign(benchmark::State& state)
{
    bench::DesignSingleList<model::TBAPosition, modules::strengthening::TBACalculation>(
        state, [](model::TBAPosition& position) {
            model::TBABelastung& b = position.Belastung();
            b.FDurchbiegung_winst = TCommonDeflection::GetInitValue_winst(engineering::tcdEC);
            b.FDurchbiegung_wnetfin = TCommonDeflection::GetInitValue_wnetfin(engineering::tcdEC);
            b.FDurchbiegung_wfin = TCommonDeflection::GetInitValue_wfin(engineering::tcdEC);
        });
}

BENCHMARK(StrengtheningDesign)->Unit(benchmark::kMillisecond);

} // namespace
