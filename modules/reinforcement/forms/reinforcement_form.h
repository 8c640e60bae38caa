// What the main forms of the reinforcement modules share: creating an input page that draws on the
// module's drawing, and the calculation over the project's current position.
#pragma once

#include "calculation/catalogue.h"
#include "model/dm_skarvel.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/module_calculation.h"
#include "modules/frame/module_graphic.h"
#include "modules/frame/page_layout.h"
#include "modules/reinforcement/forms/reinforcement_page.h"

#include <memory>
#include <stdexcept>

namespace modules::reinforcement {

// The members page, the loads page or, for any other input page, the screws page, drawing on
// aGraphic.
template <class TBauteile, class TBelastung, class TSchrauben>
std::unique_ptr<frame::TfrmModulePage> CreateReinforcementPage(frame::TInputPage aPage,
                                                               app::TSkarvelGraphic* aGraphic)
{
    std::unique_ptr<TfrmReinforcementPage> page;
    switch (aPage) {
    case frame::ipBauteile:
        page = app::TfrmCustom::Create<TBauteile>();
        break;
    case frame::ipBelastung:
        page = app::TfrmCustom::Create<TBelastung>();
        break;
    default:
        page = app::TfrmCustom::Create<TSchrauben>();
        break;
    }
    page->SetGraphic(aGraphic);
    return page;
}

// The calculation TCalculation over the project's current position under the design code aDesign;
// the current position must be a TPosition, else aMissing is thrown as a logic error.
template <class TCalculation, class TPosition>
std::unique_ptr<frame::TModuleCalculation> CurrentPositionCalculation(engineering::TTCD aDesign,
                                                                      const char* aMissing)
{
    TPosition* position = frame::CurrentPositionAs<TPosition>();
    if (position == nullptr)
        throw std::logic_error(aMissing);
    return frame::MakeCalculation(
        std::make_unique<TCalculation>(calculation::Catalogue::of(*model::dmSkarvel), *position, aDesign));
}

} // namespace modules::reinforcement
