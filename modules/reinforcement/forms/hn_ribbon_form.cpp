// The ribbon, the result panel and the multiple-design dialog of the main and secondary beam joint
// module.
#include "modules/reinforcement/forms/hn_ribbon_form.h"

#include "modules/reinforcement/forms/hn_form.h"

namespace modules::reinforcement {

TfrmHNRibbon::TfrmHNRibbon() : frame::TfrmModuleRibbon(frame::HNRibbonValues())
{
    setObjectName(QStringLiteral("frmHNRibbon"));
}

TfrmHNRibbon::~TfrmHNRibbon() = default;

std::unique_ptr<frame::TfrmModuleMultipleResult>
TfrmHNRibbon::CreateMultipleResult(frame::TModuleChoice& aChoice) const
{
    return app::TfrmCustom::Create<TfrmHNMultipleResult>(aChoice);
}

TfrmHNResult::TfrmHNResult() : frame::TfrmModuleResult(TfrmHN::HNValues().ResultPanel) {}

TfrmHNResult::~TfrmHNResult() = default;

TfrmHNMultipleResult::TfrmHNMultipleResult(frame::TModuleChoice& aChoice)
    : frame::TfrmModuleMultipleResult(aChoice, false)
{}

TfrmHNMultipleResult::~TfrmHNMultipleResult() = default;

} // namespace modules::reinforcement
