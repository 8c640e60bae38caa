// The main form of the main and secondary beam joint module.
#include "modules/reinforcement/forms/hn_form.h"

#include "model/positions/reinforcement/hn_position.h"
#include "modules/frame/module_report.h"
#include "modules/reinforcement/calc/hn_calculation.h"
#include "modules/reinforcement/forms/hn_pages.h"
#include "modules/reinforcement/forms/hn_ribbon_form.h"
#include "modules/reinforcement/forms/reinforcement_form.h"
#include "modules/reinforcement/graphics/hn_graphic.h"
#include "modules/reinforcement/report/hn_report.h"

namespace modules::reinforcement {

// Apart from the title text id and the top view first in the view menu, every value keeps the
// default of TModuleValues; TfrmHNResult builds its panel from this function's ResultPanel.
frame::TModuleValues TfrmHN::HNValues()
{
    frame::TModuleValues values;
    values.AppNameTextId = 20000009;
    values.TopViewFirst = true;
    return values;
}

TfrmHN::TfrmHN() : frame::TfrmModuleApp(HNValues())
{
    setObjectName(QStringLiteral("frmHN"));
}

TfrmHN::~TfrmHN() = default;

std::unique_ptr<frame::TModuleGraphic> TfrmHN::CreateGraphic(QWidget* aParent)
{
    auto graphic = std::make_unique<THNGraphic>(aParent);
    // The raw pointer is kept before ownership moves into what MakeGraphic returns, so it stays
    // valid only while that object lives; CreatePage hands it to each page.
    FHNGraphic = graphic.get();
    // Codes 18, 19 and 20 show the 3D, the side and the top view.
    return frame::MakeGraphic(
        std::move(graphic),
        std::array{THNGraphic::giBauteile, THNGraphic::giBelastung, THNGraphic::giSchrauben},
        std::array{THNGraphic::gv3D, THNGraphic::gv2DSeite, THNGraphic::gv2DOben});
}

std::unique_ptr<frame::TfrmModulePage> TfrmHN::CreatePage(frame::TInputPage aPage)
{
    // FHNGraphic is read here, so CreateGraphic has to run before any page is created, or every
    // page is given a null drawing.
    return CreateReinforcementPage<TfrmHNBauteile, TfrmHNBelastung, TfrmHNSchrauben>(aPage, FHNGraphic);
}

std::unique_ptr<frame::TModuleCalculation> TfrmHN::CreateCalculation(engineering::TTCD aDesign)
{
    // If the current position is not a THNPosition, this throws std::logic_error with the message
    // below instead of returning a calculation.
    return CurrentPositionCalculation<THNCalculation, model::THNPosition>(
        aDesign, "the main and secondary beam form needs a current joint position");
}

std::unique_ptr<frame::TModuleReport> TfrmHN::CreateReport(QWidget* aDrawParent1, QWidget* aDrawParent2)
{
    // Both parent widgets go to the report unchanged, for the report's drawings.
    return std::make_unique<THNReport>(aDrawParent1, aDrawParent2);
}

std::unique_ptr<frame::TfrmModuleResult> TfrmHN::CreateResultPanel()
{
    // The joint's result panel, whose settings come from HNValues().ResultPanel.
    return app::TfrmCustom::Create<TfrmHNResult>();
}

} // namespace modules::reinforcement
