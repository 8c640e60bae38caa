// The main form of the support reinforcement module.
#include "modules/reinforcement/forms/av_form.h"

#include "model/dm_skarvel.h"
#include "model/positions/reinforcement/av_position.h"
#include "model/project/skarvel_project.h"
#include "modules/calc/catalogue.h"
#include "modules/frame/module_calculation.h"
#include "modules/frame/module_report.h"
#include "modules/reinforcement/calc/av_calculation.h"
#include "modules/reinforcement/forms/av_pages.h"
#include "modules/reinforcement/forms/av_ribbon_form.h"
#include "modules/reinforcement/graphics/av_graphic.h"
#include "modules/reinforcement/report/av_report.h"

#include <stdexcept>

namespace modules::reinforcement {

frame::TModuleValues TfrmAV::AVValues()
{
    frame::TModuleValues values;
    values.AppNameTextId = 20000010;
    values.ResultPanel.MembersColumn = false;
    return values;
}

TfrmAV::TfrmAV() : frame::TfrmModuleApp(AVValues())
{
    setObjectName(QStringLiteral("frmAV"));
}

TfrmAV::~TfrmAV() = default;

std::unique_ptr<frame::TModuleGraphic> TfrmAV::CreateGraphic(QWidget* aParent)
{
    auto graphic = std::make_unique<TAVGraphic>(aParent);
    FAVGraphic = graphic.get();
    // Codes 18, 19 and 20 show the 3D, the side and the front view.
    return frame::MakeGraphic(std::move(graphic), std::array{giBauteile, giBelastung, giSchrauben},
                              std::array{gv3D, gv2DSeite, gv2DVorn});
}

std::unique_ptr<frame::TfrmModulePage> TfrmAV::CreatePage(frame::TInputPage aPage)
{
    std::unique_ptr<TfrmReinforcementPage> page;
    switch (aPage) {
    case frame::ipBauteile:
        page = app::TfrmCustom::Create<TfrmAVBauteile>();
        break;
    case frame::ipBelastung:
        page = app::TfrmCustom::Create<TfrmAVBelastung>();
        break;
    default:
        page = app::TfrmCustom::Create<TfrmAVSchrauben>();
        break;
    }
    page->SetGraphic(FAVGraphic);
    return page;
}

std::unique_ptr<frame::TModuleCalculation> TfrmAV::CreateCalculation()
{
    model::TSkarvelProject* project = model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
    auto* position =
        project != nullptr ? dynamic_cast<model::TAVPosition*>(project->CurrentPosition()) : nullptr;
    if (position == nullptr)
        throw std::logic_error("the support reinforcement form needs a current support position");
    return frame::MakeCalculation(std::make_unique<TAVCalculation>(
        calc::Catalogue::of(*model::dmSkarvel), *position, project->ProgramOptions().Design()));
}

std::unique_ptr<frame::TModuleReport> TfrmAV::CreateReport(QWidget* aDrawParent1, QWidget* aDrawParent2)
{
    return std::make_unique<TAVReport>(aDrawParent1, aDrawParent2);
}

std::unique_ptr<frame::TfrmModuleResult> TfrmAV::CreateResultPanel()
{
    return app::TfrmCustom::Create<TfrmAVResult>();
}

} // namespace modules::reinforcement
