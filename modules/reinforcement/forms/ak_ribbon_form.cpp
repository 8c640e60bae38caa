// The ribbon, the result panel and the multiple-design dialog of the notch reinforcement module.
#include "modules/reinforcement/forms/ak_ribbon_form.h"

#include "modules/reinforcement/forms/ak_form.h"

namespace modules::reinforcement {

// Builds the ribbon, the result panel and the multiple-result dialog of the notch module from the
// frame's forms. The ribbon takes frame::AKRibbonValues. The panel takes its settings from
// TfrmAK::AKValues. The ribbon creates the dialog for a given choice.
TfrmAKRibbon::TfrmAKRibbon() : frame::TfrmModuleRibbon(frame::AKRibbonValues())
{
    setObjectName(QStringLiteral("frmAKRibbon"));
}

TfrmAKRibbon::~TfrmAKRibbon() = default;

std::unique_ptr<frame::TfrmModuleMultipleResult>
TfrmAKRibbon::CreateMultipleResult(frame::TModuleChoice& aChoice) const
{
    // The dialog is created through TfrmCustom, and the ribbon's choice is passed on to it.
    return app::TfrmCustom::Create<TfrmAKMultipleResult>(aChoice);
}

// Reads the panel settings from the form's values, so the form and this panel cannot disagree on
// the members column.
TfrmAKResult::TfrmAKResult() : frame::TfrmModuleResult(TfrmAK::AKValues().ResultPanel) {}

TfrmAKResult::~TfrmAKResult() = default;

TfrmAKMultipleResult::TfrmAKMultipleResult(frame::TModuleChoice& aChoice)
    : frame::TfrmModuleMultipleResult(aChoice, true)
{}

TfrmAKMultipleResult::~TfrmAKMultipleResult() = default;

} // namespace modules::reinforcement
