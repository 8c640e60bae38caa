// The on-rafter loads page of the German national annex.
#include "modules/onrafter/forms/ad_common_belastung_de.h"

#include "app/widgets/number_edit.h"
#include "model/positions/control_tags.h"
#include "model/positions/onrafter/is_belastung.h"
#include "modules/onrafter/forms/ad_common_belastung_editors.h"

#include <QCheckBox>
#include <QComboBox>

namespace modules::onrafter {

using namespace model::ad;

// Registers the German inputs for tcdEC_DE, with the postcode lookup lgPLZ. The exceptional snow
// flag is one of the lookup tags here, which FR does not have.
TfrmADCommonBelastungDE::TfrmADCommonBelastungDE(QWidget* aParent)
    : TfrmADCommonBelastung(engineering::tcdEC_DE, aParent)
{
    setObjectName(QStringLiteral("frmADCommonBelastungDE"));
    AddSection("lblLasteingabeHeader", 20000216);
    AddInput(tagLasteingabe, NewChoice("cmbAuswahl"), 0);
    AddLookup("lgPLZ", "btnPLZ", 20000245);
    AddSection("lblDacheindeckungHeader", 20000223);
    AddInput(tagEigengewicht, NewNumber("edDacheindeckung"), 0);
    AddSection("lblWindlastHeader", 20000224);
    AddInput(tagWindlast, NewNumber("edWindlast"), 0);
    AddInput(tagWindlastzone, NewChoice("cmbWindlastzone"), 20000225);
    // These zone tips take only one number, unlike the tips below that also pass a list.
    AddTip(tagWindlastzone, 20000239);
    AddSection("lblSchneelastHeader", 20000227);
    AddInput(tagSchneelastBoden, NewNumber("edSchneelastBoden"), 0);
    AddInput(tagSchneelastzone, NewChoice("cmbSchneelastzone"), 20000225);
    AddTip(tagSchneelastzone, 20000240);
    AddInput(tagAussergewoehnlicheSchneelast, NewCheck("chkNDT"), 20000237);
    AddTip(tagAussergewoehnlicheSchneelast, 20000237, {20000238});
    AddInput(tagSchneefanggitter, NewCheck("chkSchneefanggitter"), 20000241);
    AddTip(tagSchneefanggitter, 20000241, {20000242});
    AddInput(tagHoeheUeberNN, NewNumber("edHoeheUeberNN"), 20000243);
    SetComputedTags({tagWindlast, tagSchneelastBoden});
    // The terrain category and roof weight are absent here; wind and snow zones, the flag and
    // altitude are the lookup tags.
    SetLookupTags({tagWindlastzone, tagSchneelastzone, tagAussergewoehnlicheSchneelast, tagHoeheUeberNN});
}

// Traced per mode: lePLZ shows both zone rows but disables them and the flag; leZonen enables the
// zones and the flag; leDirekt hides the zone rows and enables the flag. The flag's row is never
// hidden, and the altitude row is not touched here.
void TfrmADCommonBelastungDE::UpdateNational(const model::TISBelastung& aBelastung)
{
    const auto mode = aBelastung.FLasteingabe;
    ShowRow(tagWindlastzone, mode != engineering::leDirekt);
    EnableInput(tagWindlastzone, mode == engineering::leZonen);
    ShowRow(tagSchneelastzone, mode != engineering::leDirekt);
    EnableInput(tagSchneelastzone, mode == engineering::leZonen);
    // The lowland flag comes from the table in postcode mode.
    EnableInput(tagAussergewoehnlicheSchneelast, mode != engineering::lePLZ);
}

} // namespace modules::onrafter
