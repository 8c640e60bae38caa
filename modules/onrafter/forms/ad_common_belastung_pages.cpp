// The loads page of each design code.
#include "modules/onrafter/calc/load_normalisation.h"
#include "modules/onrafter/forms/ad_common_belastung.h"
#include "modules/onrafter/forms/ad_common_belastung_at.h"
#include "modules/onrafter/forms/ad_common_belastung_ch.h"
#include "modules/onrafter/forms/ad_common_belastung_de.h"
#include "modules/onrafter/forms/ad_common_belastung_editors.h"
#include "modules/onrafter/forms/ad_common_belastung_fr.h"
#include "modules/onrafter/forms/ad_common_belastung_it.h"
#include "modules/onrafter/forms/ad_common_belastung_uk.h"

namespace modules::onrafter {

// Builds the loads page for one design code, with one page type per national annex. A code with no
// case here, such as the code without annex, returns nullptr before any normalising, so the stored
// loads stay as they were. Otherwise the stored loads are brought into the chosen annex's lists
// before the page's Init fills its editors from them.
std::unique_ptr<TfrmADCommonBelastung> CreateBelastungForm(engineering::TTCD aDesign)
{
    std::unique_ptr<TfrmADCommonBelastung> page;
    // Each case goes through TfrmCustom::Create, so every page comes out of the same creation path
    // before Init is called on it.
    switch (aDesign) {
    case engineering::tcdEC_DE:
        page = app::TfrmCustom::Create<TfrmADCommonBelastungDE>();
        break;
    case engineering::tcdEC_UK:
        page = app::TfrmCustom::Create<TfrmADCommonBelastungUK>();
        break;
    case engineering::tcdEC_FR:
        page = app::TfrmCustom::Create<TfrmADCommonBelastungFR>();
        break;
    case engineering::tcdEC_IT:
        page = app::TfrmCustom::Create<TfrmADCommonBelastungIT>();
        break;
    case engineering::tcdEC_CH:
        page = app::TfrmCustom::Create<TfrmADCommonBelastungCH>();
        break;
    case engineering::tcdEC_AT:
        page = app::TfrmCustom::Create<TfrmADCommonBelastungAT>();
        break;
    default:
        return nullptr;
    }
    // Every stored choice must lie in the new page's lists before it shows them.
    if (model::TISBelastung* belastung = CurrentBelastung())
        NormaliseBelastung(*belastung, aDesign);
    page->Init();
    return page;
}

} // namespace modules::onrafter
