// The main form of the notch reinforcement module.
#include "modules/reinforcement/forms/ak_form.h"

#include "model/dm_skarvel.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/project/skarvel_project.h"
#include "modules/calc/catalogue.h"
#include "modules/frame/module_calculation.h"
#include "modules/frame/module_page_form.h"
#include "modules/frame/module_report.h"
#include "modules/reinforcement/calc/ak_calculation.h"
#include "modules/reinforcement/forms/ak_pages.h"
#include "modules/reinforcement/forms/ak_ribbon_form.h"
#include "modules/reinforcement/graphics/ak_graphic.h"
#include "modules/reinforcement/report/ak_report.h"

#include <stdexcept>

namespace modules::reinforcement {

frame::TModuleValues TfrmAK::AKValues()
{
    frame::TModuleValues values;
    values.AppNameTextId = 20000012;
    values.ResultPanel.MembersColumn = true;
    return values;
}

TfrmAK::TfrmAK() : frame::TfrmModuleApp(AKValues())
{
    setObjectName(QStringLiteral("frmAK"));
}

TfrmAK::~TfrmAK() = default;

std::unique_ptr<frame::TModuleGraphic> TfrmAK::CreateGraphic(QWidget* aParent)
{
    auto graphic = std::make_unique<TAKGraphic>(aParent);
    FAKGraphic = graphic.get();
    // Codes 18, 19 and 20 show the 3D, the side and the front view.
    return frame::MakeGraphic(std::move(graphic), std::array{giBauteile, giBelastung, giSchrauben},
                              std::array{gv3D, gv2DSeite, gv2DVorn});
}

std::unique_ptr<frame::TfrmModulePage> TfrmAK::CreatePage(frame::TInputPage aPage)
{
    std::unique_ptr<TfrmReinforcementPage> page;
    switch (aPage) {
    case frame::ipBauteile:
        page = app::TfrmCustom::Create<TfrmAKBauteile>();
        break;
    case frame::ipBelastung:
        page = app::TfrmCustom::Create<TfrmAKBelastung>();
        break;
    default:
        page = app::TfrmCustom::Create<TfrmAKSchrauben>();
        break;
    }
    page->SetGraphic(FAKGraphic);
    return page;
}

std::unique_ptr<frame::TModuleCalculation> TfrmAK::CreateCalculation()
{
    model::TSkarvelProject* project = model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
    auto* position =
        project != nullptr ? dynamic_cast<model::TAKPosition*>(project->CurrentPosition()) : nullptr;
    if (position == nullptr)
        throw std::logic_error("the notch reinforcement form needs a current notch position");
    return frame::MakeCalculation(std::make_unique<TAKCalculation>(
        calc::Catalogue::of(*model::dmSkarvel), *position, project->ProgramOptions().Design()));
}

std::unique_ptr<frame::TModuleReport> TfrmAK::CreateReport(QWidget* aDrawParent1, QWidget* aDrawParent2)
{
    return std::make_unique<TAKReport>(aDrawParent1, aDrawParent2);
}

std::unique_ptr<frame::TfrmModuleResult> TfrmAK::CreateResultPanel()
{
    return app::TfrmCustom::Create<TfrmAKResult>();
}

} // namespace modules::reinforcement
