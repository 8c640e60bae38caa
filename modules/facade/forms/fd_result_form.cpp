// The result panel of the facade module.
#include "modules/facade/forms/fd_result_form.h"

#include "app/frame/dm_branding.h"
#include "model/catalogue/screw.h"
#include "model/positions/facade/fd_position.h"
#include "modules/facade/forms/fd_page_parts.h"

namespace modules::facade {

namespace {

// Copies the result's verdicts and its total screw count; a null result leaves the default
// summary. The name needs a screw, and the size needs both a screw and its article.
frame::TFastenerSummary FDResultSummary(const model::fd::TFDResultSchrauben* aResult)
{
    frame::TFastenerSummary summary;
    if (aResult == nullptr)
        return summary; // not plausible: "-"
    summary.IsPlausible = aResult->IsPlausible;
    summary.MaxAuslastungHolz = aResult->MaxAuslastungHolz;
    summary.MaxAuslastungHolzOK = aResult->MaxAuslastungHolzOK;
    summary.MaxAuslastungFastener = aResult->MaxAuslastungSchrauben;
    summary.MaxAuslastungFastenerOK = aResult->MaxAuslastungSchraubenOK;
    summary.Anzahl = aResult->AnzahlSchraubenGesamt;
    if (aResult->Screw != nullptr) {
        summary.Name = app::TdmBranding::GetScrewNameShort(*aResult->Screw);
        if (aResult->Article != nullptr)
            summary.Size = app::TdmBranding::GetSchraubeUndArtikel(*aResult->Screw, *aResult->Article);
    }
    return summary;
}

} // namespace

TfrmFDResult::TfrmFDResult() : frame::TfrmSchubSogResult(20000052, false) {}

bool TfrmFDResult::CurrentPair(frame::TFastenerSummary& aSchub, frame::TFastenerSummary& aSog,
                               bool& aCommonPlausible) const
{
    const model::TFDPosition* position = CurrentFDPosition();
    // Without a facade position the pair is reported missing and the outputs are left untouched.
    if (position == nullptr)
        return false;
    // Each side is summarised on its own: a missing current shear or suction result gives that
    // side the default summary, while the other side is still filled.
    aSchub = FDResultSummary(position->CurrentResultSchub());
    aSog = FDResultSummary(position->CurrentResultSog());
    // The common verdict comes from the position's overall result, not from either screw result.
    aCommonPlausible = position->Result().IsPlausible;
    return true;
}

} // namespace modules::facade
