// The on-rafter loads page of the Austrian national annex.
#include "modules/onrafter/forms/ad_common_belastung_at.h"

#include "app/widgets/number_edit.h"
#include "model/positions/control_tags.h"
#include "model/positions/onrafter/is_belastung.h"
#include "modules/onrafter/forms/ad_common_belastung_editors.h"

#include <QCheckBox>
#include <QComboBox>

namespace modules::onrafter {

using namespace model::ad;

// Registers the Austrian inputs by tag with the base page for design code tcdEC_AT. For that code
// the editors' InitLasteingabe offers leOrt, leZonen and leDirekt, so this page adds the place
// lookup lgOrt where the DE, FR and IT pages add the postcode lookup lgPLZ.
TfrmADCommonBelastungAT::TfrmADCommonBelastungAT(QWidget* aParent)
    : TfrmADCommonBelastung(engineering::tcdEC_AT, aParent)
{
    setObjectName(QStringLiteral("frmADCommonBelastungAT"));
    AddSection("lblLasteingabeHeader", 20000216);
    AddInput(tagLasteingabe, NewChoice("cmbAuswahl"), 0);
    AddLookup("lgOrt", "btnOrt", 20000218);
    AddSection("lblDacheindeckungHeader", 20000223);
    AddInput(tagEigengewicht, NewNumber("edDacheindeckung"), 0);
    AddSection("lblWindlastHeader", 20000224);
    AddInput(tagWindlast, NewNumber("edWindlast"), 0);
    AddInput(tagWindgeschwindigkeit, NewNumber("edWindgeschwindigkeit"), 20000979);
    AddInput(tagGelaendekategorie, NewChoice("cmbGelaendekategorie"), 20000943);
    AddTip(tagGelaendekategorie, 20000943, {20000980, 20000981, 20000982});
    AddSection("lblSchneelastHeader", 20000227);
    AddInput(tagSchneelastBoden, NewNumber("edSchneelastBoden"), 0);
    AddInput(tagSchneelastzone, NewChoice("cmbSchneelastzone"), 20000225);
    AddDocument(tagSchneelastzone, "btnSchneelastzone", QStringLiteral("SnowLoadsAT.pdf"), 20000983);
    AddInput(tagSchneefanggitter, NewCheck("chkSchneefanggitter"), 20000241);
    AddTip(tagSchneefanggitter, 20000241, {20000242});
    AddInput(tagHoeheUeberNN, NewNumber("edHoeheUeberNN"), 20000243);
    // Terrain category is named in neither list, while wind velocity, snow zone and altitude are
    // the lookup tags.
    SetComputedTags({tagWindlast, tagSchneelastBoden});
    SetLookupTags({tagWindgeschwindigkeit, tagSchneelastzone, tagHoeheUeberNN});
}

// Traced per mode: leDirekt hides the wind velocity, terrain and snow zone rows; leZonen shows all
// three and enables velocity and snow zone; leOrt shows them with velocity and snow zone disabled.
// The terrain row is only shown or hidden here, never enabled or disabled.
void TfrmADCommonBelastungAT::UpdateNational(const model::TISBelastung& aBelastung)
{
    const auto mode = aBelastung.FLasteingabe;
    const bool direct = mode == engineering::leDirekt;
    ShowRow(tagWindgeschwindigkeit, !direct);
    // Both enable conditions below test leZonen, so leOrt and leDirekt leave velocity and snow
    // zone disabled.
    EnableRow(tagWindgeschwindigkeit, mode == engineering::leZonen);
    ShowRow(tagGelaendekategorie, !direct);
    ShowRow(tagSchneelastzone, !direct);
    EnableInput(tagSchneelastzone, mode == engineering::leZonen);
}

} // namespace modules::onrafter
