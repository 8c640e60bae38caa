// The on-rafter loads page of the French national annex.
#include "modules/onrafter/forms/ad_common_belastung_fr.h"

#include "app/widgets/number_edit.h"
#include "model/positions/control_tags.h"
#include "model/positions/onrafter/is_belastung.h"
#include "modules/onrafter/forms/ad_common_belastung_editors.h"

#include <QCheckBox>
#include <QComboBox>

namespace modules::onrafter {

using namespace model::ad;

// Registers the French inputs for tcdEC_FR, with the postcode lookup lgPLZ. Unlike DE, the
// exceptional snow flag is computed, not looked up, and it has a ground value input of its own.
TfrmADCommonBelastungFR::TfrmADCommonBelastungFR(QWidget* aParent)
    : TfrmADCommonBelastung(engineering::tcdEC_FR, aParent)
{
    setObjectName(QStringLiteral("frmADCommonBelastungFR"));
    AddSection("lblLasteingabeHeader", 20000216);
    AddInput(tagLasteingabe, NewChoice("cmbAuswahl"), 0);
    AddLookup("lgPLZ", "btnPLZ", 20000245);
    AddSection("lblDacheindeckungHeader", 20000223);
    AddInput(tagEigengewicht, NewNumber("edDacheindeckung"), 0);
    AddSection("lblWindlastHeader", 20000224);
    AddInput(tagWindlast, NewNumber("edWindlast"), 0);
    AddInput(tagWindlastzone, NewChoice("cmbWindlastzone"), 20000225);
    AddTip(tagWindlastzone, 20000239);
    AddInput(tagGelaendekategorie, NewChoice("cmbGelaendekategorie"), 20000943);
    // Five tip lines here, matching countOf's 5 terrain categories for tcdEC_FR.
    AddTip(tagGelaendekategorie, 20000943, {20000953, 20000954, 20000955, 20000956, 20000957});
    AddSection("lblSchneelastHeader", 20000227);
    AddInput(tagSchneelastBoden, NewNumber("edSchneelastBoden"), 0);
    AddInput(tagSchneelastzone, NewChoice("cmbSchneelastzone"), 20000225);
    AddTip(tagSchneelastzone, 20000240);
    AddInput(tagUmgebung, NewChoice("cmbUmgebung"), 20000944);
    // Two tip lines, matching countOf's 2 items of this list for tcdEC_FR.
    AddTip(tagUmgebung, 20000944, {20000958, 20000959});
    AddInput(tagAussergewoehnlicheSchneelast, NewCheck("chkAussergewoehnlicheSchneelast"), 20000962);
    AddInput(tagAussergewoehnlicheSchneelastBoden, NewNumber("edAussergewoehnlicheSchneelastBoden"), 0, true);
    AddTip(tagAussergewoehnlicheSchneelastBoden, 20000962, {20000960});
    AddInput(tagSchneefanggitter, NewCheck("chkSchneefanggitter"), 20000241);
    AddTip(tagSchneefanggitter, 20000241, {20000242});
    AddInput(tagHoeheUeberNN, NewNumber("edHoeheUeberNN"), 20000243);
    // The snow calculation writes the exceptional snow flag and its ground value back.
    SetComputedTags({tagWindlast, tagSchneelastBoden, tagAussergewoehnlicheSchneelast,
                     tagAussergewoehnlicheSchneelastBoden});
    // The exceptional snow flag is deliberately left out of the lookup tags; it appears among the
    // computed tags above instead.
    SetLookupTags({tagWindlastzone, tagSchneelastzone, tagHoeheUeberNN});
}

// Traced per mode: leDirekt hides the wind and snow zone rows and enables the flag and its value;
// lePLZ shows both zones disabled and disables the flag; leZonen enables the zones but not the
// flag. The terrain row is only shown or hidden.
void TfrmADCommonBelastungFR::UpdateNational(const model::TISBelastung& aBelastung)
{
    const auto mode = aBelastung.FLasteingabe;
    const bool direct = mode == engineering::leDirekt;
    ShowRow(tagWindlastzone, !direct);
    EnableInput(tagWindlastzone, mode == engineering::leZonen);
    ShowRow(tagGelaendekategorie, !direct);
    ShowRow(tagSchneelastzone, !direct);
    EnableInput(tagSchneelastzone, mode == engineering::leZonen);
    // The flag is user-editable only in leDirekt; in the other modes it is one of the computed
    // tags.
    EnableInput(tagAussergewoehnlicheSchneelast, direct);
    // Visibility follows the flag alone, in any mode. Example: in leZonen with the flag set, the
    // value is shown but disabled, since the condition below also needs leDirekt.
    ShowInput(tagAussergewoehnlicheSchneelastBoden, aBelastung.FAussergewoehnlicheSchneelast);
    EnableInput(tagAussergewoehnlicheSchneelastBoden, direct && aBelastung.FAussergewoehnlicheSchneelast);
}

} // namespace modules::onrafter
