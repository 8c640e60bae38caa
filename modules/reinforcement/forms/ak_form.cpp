// The main form of the notch reinforcement module.
#include "modules/reinforcement/forms/ak_form.h"

#include "model/positions/reinforcement/ak_position.h"
#include "modules/frame/module_report.h"
#include "modules/reinforcement/calc/ak_calculation.h"
#include "modules/reinforcement/forms/ak_pages.h"
#include "modules/reinforcement/forms/ak_ribbon_form.h"
#include "modules/reinforcement/forms/reinforcement_form.h"
#include "modules/reinforcement/graphics/ak_graphic.h"
#include "modules/reinforcement/report/ak_report.h"

namespace modules::reinforcement {

// Supplies the notch types to the module frame's factory methods. The frame asks for the graphic,
// each input page, the calculation, the report and the result panel. CreateGraphic keeps a raw
// pointer to the drawing it hands over, and CreatePage passes that pointer to the pages. A page
// created before the graphic would therefore receive null. AKValues is static so that TfrmAKResult
// can build its panel from the same values the form uses, keeping the members column in step.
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
    // Ownership passes to the frame. The kept pointer is valid only while the frame holds the
    // graphic, and it is what AKGraphic() returns and what the pages receive.
    FAKGraphic = graphic.get();
    // Codes 18, 19 and 20 show the 3D, the side and the front view.
    return frame::MakeGraphic(std::move(graphic), std::array{giBauteile, giBelastung, giSchrauben},
                              std::array{gv3D, gv2DSeite, gv2DVorn});
}

std::unique_ptr<frame::TfrmModulePage> TfrmAK::CreatePage(frame::TInputPage aPage)
{
    // The template picks the members, loads or screws page from aPage and hands each one the same
    // drawing.
    return CreateReinforcementPage<TfrmAKBauteile, TfrmAKBelastung, TfrmAKSchrauben>(aPage, FAKGraphic);
}

std::unique_ptr<frame::TModuleCalculation> TfrmAK::CreateCalculation(engineering::TTCD aDesign)
{
    // The calculation is tied to the project's current position. The text is the one the template
    // has for the case where that position is not a notch position.
    return CurrentPositionCalculation<TAKCalculation, model::TAKPosition>(
        aDesign, "the notch reinforcement form needs a current notch position");
}

std::unique_ptr<frame::TModuleReport> TfrmAK::CreateReport(QWidget* aDrawParent1, QWidget* aDrawParent2)
{
    return std::make_unique<TAKReport>(aDrawParent1, aDrawParent2);
}

std::unique_ptr<frame::TfrmModuleResult> TfrmAK::CreateResultPanel()
{
    // Created through TfrmCustom. The panel's settings come from AKValues, so the members column
    // shown here matches the form.
    return app::TfrmCustom::Create<TfrmAKResult>();
}

} // namespace modules::reinforcement
