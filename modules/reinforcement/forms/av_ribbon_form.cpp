// The ribbon, the result panel and the multiple-design dialog of the support reinforcement module.
#include "modules/reinforcement/forms/av_ribbon_form.h"

#include "modules/reinforcement/forms/av_form.h"

namespace modules::reinforcement {

// The ribbon is built from the frame's support-module ribbon values and needs nothing else of its
// own.
TfrmAVRibbon::TfrmAVRibbon() : frame::TfrmModuleRibbon(frame::AVRibbonValues())
{
    setObjectName(QStringLiteral("frmAVRibbon"));
}

TfrmAVRibbon::~TfrmAVRibbon() = default;

std::unique_ptr<frame::TfrmModuleMultipleResult>
TfrmAVRibbon::CreateMultipleResult(frame::TModuleChoice& aChoice) const
{
    // The dialog is created through TfrmCustom::Create over the caller's aChoice and handed back
    // as its base type.
    return app::TfrmCustom::Create<TfrmAVMultipleResult>(aChoice);
}

// The panel reads ResultPanel from TfrmAV::AVValues, the same settings the main form uses, so a
// change there reaches both.
TfrmAVResult::TfrmAVResult() : frame::TfrmModuleResult(TfrmAV::AVValues().ResultPanel) {}

TfrmAVResult::~TfrmAVResult() = default;

TfrmAVMultipleResult::TfrmAVMultipleResult(frame::TModuleChoice& aChoice)
    : frame::TfrmModuleMultipleResult(aChoice, false)
{}

TfrmAVMultipleResult::~TfrmAVMultipleResult() = default;

} // namespace modules::reinforcement
