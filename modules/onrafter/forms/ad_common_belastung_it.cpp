// The on-rafter loads page of the Italian national annex.
#include "modules/onrafter/forms/ad_common_belastung_it.h"

#include "app/widgets/number_edit.h"
#include "model/positions/control_tags.h"
#include "model/positions/onrafter/is_belastung.h"
#include "modules/onrafter/forms/ad_common_belastung_editors.h"

#include <QCheckBox>
#include <QComboBox>

namespace modules::onrafter {

using namespace model::ad;

// Registers the Italian inputs for tcdEC_IT, with the postcode lookup lgPLZ. For this code countOf
// gives the wind zone list 9 items and the terrain list 4, and the coastal distance is a value
// field with one decimal in km.
TfrmADCommonBelastungIT::TfrmADCommonBelastungIT(QWidget* aParent)
    : TfrmADCommonBelastung(engineering::tcdEC_IT, aParent)
{
    setObjectName(QStringLiteral("frmADCommonBelastungIT"));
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
    AddTip(tagGelaendekategorie, 20000943, {20000971, 20000972, 20000973, 20000974});
    AddInput(tagAbstandKueste, NewNumber("edAbstandKueste"), 20000969);
    AddTip(tagAbstandKueste, 20000969, {20000975});
    AddSection("lblSchneelastHeader", 20000227);
    AddInput(tagSchneelastBoden, NewNumber("edSchneelastBoden"), 0);
    AddInput(tagSchneelastzone, NewChoice("cmbSchneelastzone"), 20000225);
    AddTip(tagSchneelastzone, 20000240);
    // This choice row has no tip, unlike the other choices on this page; countOf gives it 3 items
    // for tcdEC_IT.
    AddInput(tagUmgebung, NewChoice("cmbUmgebung"), 20000944);
    AddInput(tagSchneefanggitter, NewCheck("chkSchneefanggitter"), 20000241);
    AddTip(tagSchneefanggitter, 20000241, {20000242});
    AddInput(tagHoeheUeberNN, NewNumber("edHoeheUeberNN"), 20000243);
    // Wind load and ground snow load are the computed tags, as on the AT and DE pages.
    SetComputedTags({tagWindlast, tagSchneelastBoden});
    // The Italian table has no altitudes: the altitude stays the user's.
    SetLookupTags({tagWindlastzone, tagSchneelastzone});
}

// Traced per mode: leDirekt hides the wind zone, terrain, coastal distance and snow zone rows;
// lePLZ shows them with both zones disabled; leZonen enables both zones. Terrain and coastal
// distance are only shown or hidden here, and the altitude and tagUmgebung rows are not touched.
void TfrmADCommonBelastungIT::UpdateNational(const model::TISBelastung& aBelastung)
{
    const auto mode = aBelastung.FLasteingabe;
    const bool direct = mode == engineering::leDirekt;
    ShowRow(tagWindlastzone, !direct);
    EnableInput(tagWindlastzone, mode == engineering::leZonen);
    ShowRow(tagGelaendekategorie, !direct);
    // The coastal distance row follows the wind rows, hidden only in leDirekt.
    ShowRow(tagAbstandKueste, !direct);
    ShowRow(tagSchneelastzone, !direct);
    EnableInput(tagSchneelastzone, mode == engineering::leZonen);
}

} // namespace modules::onrafter
