// The on-rafter loads page of the Swiss national annex.
#include "modules/onrafter/forms/ad_common_belastung_ch.h"

#include "app/widgets/number_edit.h"
#include "model/positions/control_tags.h"
#include "model/positions/onrafter/is_belastung.h"
#include "modules/onrafter/forms/ad_common_belastung_editors.h"

#include <QCheckBox>
#include <QComboBox>

namespace modules::onrafter {

using namespace model::ad;

// Registers the Swiss inputs for tcdEC_CH. It has no AddLookup and no SetLookupTags, which matches
// InitLasteingabe's default branch: for this code only leZonen and leDirekt are offered.
TfrmADCommonBelastungCH::TfrmADCommonBelastungCH(QWidget* aParent)
    : TfrmADCommonBelastung(engineering::tcdEC_CH, aParent)
{
    setObjectName(QStringLiteral("frmADCommonBelastungCH"));
    AddSection("lblLasteingabeHeader", 20000216);
    AddInput(tagLasteingabe, NewChoice("cmbAuswahl"), 0);
    AddSection("lblDacheindeckungHeader", 20000223);
    AddInput(tagEigengewicht, NewNumber("edDacheindeckung"), 0);
    AddSection("lblWindlastHeader", 20000224);
    AddInput(tagWindlast, NewNumber("edWindlast"), 0);
    // For tcdEC_CH, countOf gives this list 6 items, ordinals 0 to 5.
    AddInput(tagWindlastzone, NewChoice("cmbWindlastzone"), 20000225);
    AddDocument(tagWindlastzone, "btnWindlastzone", QStringLiteral("WindLoadsCH.pdf"));
    AddInput(tagReferenzwertStaudruck, NewNumber("edReferenzwertStaudruck"), 20000985);
    AddInput(tagGelaendekategorie, NewChoice("cmbGelaendekategorie"), 20000943);
    AddTip(tagGelaendekategorie, 20000943, {20000999, 20001000, 20001001, 20001002});
    AddInput(tagExponierteLage, NewNumber("edExponierteLage"), 20000986);
    AddTip(tagExponierteLage, 20000986, {20001003});
    AddSection("lblSchneelastHeader", 20000227);
    AddInput(tagSchneelastBoden, NewNumber("edSchneelastBoden"), 0);
    // The altitude edit has its own object name but the shared tagHoeheUeberNN, so kValueFields
    // formats it as whole metres, like every other page's altitude.
    AddInput(tagHoeheUeberNN, NewNumber("edMeereshoehe"), 20000987);
    AddInput(tagKorrektur, NewChoice("cmbKorrektur"), 20000988);
    AddDocument(tagKorrektur, "btnKorrektur", QStringLiteral("SnowLoadsCH.pdf"));
    AddInput(tagWindexposition, NewChoice("cmbWindexposition"), 20000989);
    AddTip(tagWindexposition, 20000989, {20001004, 20001005, 20001006});
    AddInput(tagSchneefanggitter, NewCheck("chkSchneefanggitter"), 20000241);
    AddTip(tagSchneefanggitter, 20000241, {20000242});
    // The wind calculation writes the reference velocity pressure back.
    SetComputedTags({tagWindlast, tagReferenzwertStaudruck, tagSchneelastBoden});
}

// Only the four wind rows depend on the mode; the snow rows for altitude, correction and wind
// exposure stay visible in every mode.
void TfrmADCommonBelastungCH::UpdateNational(const model::TISBelastung& aBelastung)
{
    // Example: in leDirekt the four wind rows are hidden, but the reference row is still enabled
    // or disabled by the zone below, which takes effect once the mode changes back.
    const bool direct = aBelastung.FLasteingabe == engineering::leDirekt;
    ShowRow(tagWindlastzone, !direct);
    ShowRow(tagReferenzwertStaudruck, !direct);
    ShowRow(tagGelaendekategorie, !direct);
    ShowRow(tagExponierteLage, !direct);
    // The reference value is the user's only in the Alpine transition zone.
    EnableRow(tagReferenzwertStaudruck, aBelastung.FWindlastzone == engineering::TWindlastZone::wlz5);
}

// Reacts only to a change of the wind zone; other tags fall through to the early return.
void TfrmADCommonBelastungCH::NotifyNational(int aLastChangedItem)
{
    if (aLastChangedItem != tagWindlastzone)
        return;
    // In the Alpine transition zone the reference value starts at 1.1 kN/m²; raised before the
    // recalculation that the zone change queued, without a change of its own.
    if (model::TISBelastung* b = CurrentBelastung()) {
        // Example: a stored 0.9 with a minimum of 1.1 becomes 1.1; a stored 1.3 stays. The record
        // is written directly, not through StoreChanged, so this write queues neither a change
        // mark nor a recalculation.
        const double min = b->MinReferenzwertStaudruck();
        if (b->FReferenzwertStaudruck < min)
            b->FReferenzwertStaudruck = min;
    }
    // Runs after the clamp, so the edit is bound to the already raised value.
    Bind(tagReferenzwertStaudruck);
    UpdateVisibilities();
}

} // namespace modules::onrafter
