// The main form of the support reinforcement module.
#include "modules/reinforcement/forms/av_form.h"

#include "model/positions/reinforcement/av_position.h"
#include "modules/frame/module_report.h"
#include "modules/reinforcement/calc/av_calculation.h"
#include "modules/reinforcement/forms/av_pages.h"
#include "modules/reinforcement/forms/av_ribbon_form.h"
#include "modules/reinforcement/forms/reinforcement_form.h"
#include "modules/reinforcement/graphics/av_graphic.h"
#include "modules/reinforcement/report/av_report.h"

namespace modules::reinforcement {

// Supplies the support types to the module frame's factory methods: graphic, input pages,
// calculation, report and result panel. CreateGraphic keeps a raw pointer to the drawing it gives
// the frame, and CreatePage passes that pointer to the pages. A page created before the graphic
// would receive null. AVValues is static so that TfrmAVResult can share its panel settings. Unlike
// the notch module, the support module sets the members column off.
frame::TModuleValues TfrmAV::AVValues()
{
    frame::TModuleValues values;
    values.AppNameTextId = 20000010;
    // The result panel has no members column, whereas the notch form sets this to true.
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
    // The frame takes ownership. The kept pointer serves AVGraphic() and the pages only while the
    // frame holds the graphic.
    FAVGraphic = graphic.get();
    // Codes 18, 19 and 20 show the 3D, the side and the front view.
    return frame::MakeGraphic(std::move(graphic), std::array{giBauteile, giBelastung, giSchrauben},
                              std::array{gv3D, gv2DSeite, gv2DVorn});
}

std::unique_ptr<frame::TfrmModulePage> TfrmAV::CreatePage(frame::TInputPage aPage)
{
    // The template picks the members, loads or screws page from aPage and gives each one the
    // support's drawing.
    return CreateReinforcementPage<TfrmAVBauteile, TfrmAVBelastung, TfrmAVSchrauben>(aPage, FAVGraphic);
}

std::unique_ptr<frame::TModuleCalculation> TfrmAV::CreateCalculation(engineering::TTCD aDesign)
{
    return CurrentPositionCalculation<TAVCalculation, model::TAVPosition>(
        aDesign, "the support reinforcement form needs a current support position");
}

std::unique_ptr<frame::TModuleReport> TfrmAV::CreateReport(QWidget* aDrawParent1, QWidget* aDrawParent2)
{
    return std::make_unique<TAVReport>(aDrawParent1, aDrawParent2);
}

std::unique_ptr<frame::TfrmModuleResult> TfrmAV::CreateResultPanel()
{
    // Created through TfrmCustom. Its panel settings come from AVValues.
    return app::TfrmCustom::Create<TfrmAVResult>();
}

} // namespace modules::reinforcement
