// The module designs by name: each module's default position, its calculation and its design code, as
// the design benchmarks set them up.
#include "bench/first_design/module_designs.h"

#include "model/positions/connection/al_position.h"
#include "model/positions/facade/fd_position.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/positions/reinforcement/av_position.h"
#include "model/positions/reinforcement/hn_position.h"
#include "model/positions/strengthening/ba_position.h"
#include "modules/connection/calc/al_calculation.h"
#include "modules/connection/calc/alnail_calculation.h"
#include "modules/facade/calc/fd_calculation.h"
#include "modules/onrafter/calc/ad_calculation.h"
#include "modules/onrafter/calc/ad_nail_calculation.h"
#include "modules/reinforcement/calc/ak_calculation.h"
#include "modules/reinforcement/calc/av_calculation.h"
#include "modules/reinforcement/calc/hn_calculation.h"
#include "modules/strengthening/calc/ba_calculation.h"
#include "modules/strengthening/calc/ba_deflection_limits.h"

namespace bench {

namespace {

// Position and Calculation of one module; the pair modules choose with SelectFinalResult, the others
// with SelectResult.
template <class Position, class Calculation> class DesignOf final : public ModuleDesign
{
public:
    DesignOf(const calculation::Catalogue& aCatalogue, engineering::TTCD aDesign)
        : FCalculation(aCatalogue, initialised(FPosition), aDesign)
    {}

    Position& position() { return FPosition; }

    void InitResults() override { FCalculation.InitResults(); }
    void Design() override
    {
        FCalculation.Calc();
        if constexpr (requires { FCalculation.SelectFinalResult(); })
            FCalculation.SelectFinalResult();
        else
            FCalculation.SelectResult();
    }

private:
    static Position& initialised(Position& aPosition)
    {
        aPosition.InitDefaultValues();
        return aPosition;
    }

    Position FPosition;
    Calculation FCalculation;
};

template <class Position, class Calculation>
std::unique_ptr<DesignOf<Position, Calculation>> make(const calculation::Catalogue& aCatalogue,
                                                      engineering::TTCD aDesign)
{
    return std::make_unique<DesignOf<Position, Calculation>>(aCatalogue, aDesign);
}

} // namespace

std::unique_ptr<ModuleDesign> MakeModuleDesign(std::string_view aName,
                                               const calculation::Catalogue& aCatalogue)
{
    using namespace modules;
    using engineering::tcdEC;
    using engineering::tcdEC_DE;
    if (aName == "OnRafterScrew")
        return make<model::TADPosition, onrafter::TADCalculation>(aCatalogue, tcdEC_DE);
    if (aName == "OnRafterNail")
        return make<model::TADNailPosition, onrafter::TADNailCalculation>(aCatalogue, tcdEC_DE);
    if (aName == "Facade")
        return make<model::TFDPosition, facade::TFDCalculation>(aCatalogue, tcdEC_DE);
    if (aName == "ConnectionScrew")
        return make<model::TALPosition, connection::TALCalculation>(aCatalogue, tcdEC_DE);
    if (aName == "ConnectionNail")
        return make<model::TALNailPosition, connection::TALNailCalculation>(aCatalogue, tcdEC_DE);
    if (aName == "NotchReinforcement")
        return make<model::TAKPosition, reinforcement::TAKCalculation>(aCatalogue, tcdEC);
    if (aName == "SupportReinforcement")
        return make<model::TAVPosition, reinforcement::TAVCalculation>(aCatalogue, tcdEC);
    if (aName == "BeamJoint")
        return make<model::THNPosition, reinforcement::THNCalculation>(aCatalogue, tcdEC);
    if (aName == "Strengthening") {
        auto design = make<model::TBAPosition, strengthening::TBACalculation>(aCatalogue, tcdEC);
        // The deflection limits of the design code, as the loads page sets them.
        using strengthening::TCommonDeflection;
        model::TBABelastung& b = design->position().Belastung();
        b.FDurchbiegung_winst = TCommonDeflection::GetInitValue_winst(tcdEC);
        b.FDurchbiegung_wnetfin = TCommonDeflection::GetInitValue_wnetfin(tcdEC);
        b.FDurchbiegung_wfin = TCommonDeflection::GetInitValue_wfin(tcdEC);
        return design;
    }
    return nullptr;
}

} // namespace bench
