// The result panel of the on-rafter modules.
#include "modules/onrafter/forms/ad_result_form.h"

#include "app/frame/dm_branding.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/forms/ad_page_parts.h"

namespace modules::onrafter {

namespace {

// Copies the fields that screw and nail results name alike.
template <class R> void SummariseCommon(const R& aResult, TADFastenerSummary& aSummary)
{
    aSummary.IsPlausible = aResult.IsPlausible;
    aSummary.MaxAuslastungHolz = aResult.MaxAuslastungHolz;
    aSummary.MaxAuslastungHolzOK = aResult.MaxAuslastungHolzOK;
}

// The name needs only the screw, but the size needs both the screw and its article. Otherwise
// those fields keep their defaults.
TADFastenerSummary Summarise(const model::ad::TADResultSchrauben& aResult)
{
    TADFastenerSummary summary;
    SummariseCommon(aResult, summary);
    summary.MaxAuslastungFastener = aResult.MaxAuslastungSchrauben;
    summary.MaxAuslastungFastenerOK = aResult.MaxAuslastungSchraubenOK;
    summary.Anzahl = aResult.AnzahlSchraubenGesamt;
    if (aResult.Screw != nullptr) {
        summary.Name = app::TdmBranding::GetScrewNameShort(*aResult.Screw);
        if (aResult.Article != nullptr)
            summary.Size = app::TdmBranding::GetSchraubeUndArtikel(*aResult.Screw, *aResult.Article);
    }
    return summary;
}

// The nail counterpart follows the same rules: the name needs only the nail, the size also needs
// the article.
TADFastenerSummary Summarise(const model::adnail::TADNailResultNails& aResult)
{
    TADFastenerSummary summary;
    SummariseCommon(aResult, summary);
    summary.MaxAuslastungFastener = aResult.MaxAuslastungNails;
    summary.MaxAuslastungFastenerOK = aResult.MaxAuslastungNailsOK;
    summary.Anzahl = aResult.AnzahlNailsGesamt;
    if (aResult.Nail != nullptr) {
        summary.Name = app::TdmBranding::GetNailName(*aResult.Nail);
        if (aResult.Article != nullptr)
            summary.Size = app::TdmBranding::GetNailAndArticle(*aResult.Nail, *aResult.Article);
    }
    return summary;
}

// Returns false, leaving all three outputs unchanged, unless a position of the module's type has
// both a current shear and a current suction result. The common flag comes from the position's
// overall result, not from the two fastener summaries.
template <class TPosition>
bool CurrentPairOf(TADFastenerSummary& aSchub, TADFastenerSummary& aSog, bool& aCommonPlausible)
{
    const auto* position = dynamic_cast<const TPosition*>(CurrentModulePosition<TPosition>());
    if (position == nullptr || position->CurrentResultSchub() == nullptr ||
        position->CurrentResultSog() == nullptr)
        return false;
    aSchub = Summarise(*position->CurrentResultSchub());
    aSog = Summarise(*position->CurrentResultSog());
    aCommonPlausible = position->Result().IsPlausible;
    return true;
}

} // namespace

TfrmADResult::TfrmADResult() : TfrmADCommonResult(20000052, false) {}

bool TfrmADResult::CurrentPair(TADFastenerSummary& aSchub, TADFastenerSummary& aSog,
                               bool& aCommonPlausible) const
{
    return CurrentPairOf<model::TADPosition>(aSchub, aSog, aCommonPlausible);
}

TfrmADNailResult::TfrmADNailResult() : TfrmADCommonResult(20000904, true) {}

bool TfrmADNailResult::CurrentPair(TADFastenerSummary& aSchub, TADFastenerSummary& aSog,
                                   bool& aCommonPlausible) const
{
    return CurrentPairOf<model::TADNailPosition>(aSchub, aSog, aCommonPlausible);
}

} // namespace modules::onrafter
