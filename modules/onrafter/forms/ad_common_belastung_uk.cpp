// The on-rafter loads page of the UK national annex.
#include "modules/onrafter/forms/ad_common_belastung_uk.h"

#include "app/widgets/number_edit.h"
#include "model/positions/control_tags.h"
#include "model/positions/onrafter/is_belastung.h"
#include "modules/onrafter/forms/ad_common_belastung_editors.h"

#include <QCheckBox>
#include <QComboBox>

namespace modules::onrafter {

using namespace model::ad;

// Builds the rows in page order: each AddSection starts a heading and each AddInput binds a tag to
// an editor with a text id. AddTip attaches a text id with extra ids to a row, and AddDocument
// links a PDF to the row of its tag. The wind load and the ground snow load are the tags passed to
// SetComputedTags.
TfrmADCommonBelastungUK::TfrmADCommonBelastungUK(QWidget* aParent)
    : TfrmADCommonBelastung(engineering::tcdEC_UK, aParent)
{
    setObjectName(QStringLiteral("frmADCommonBelastungUK"));
    AddSection("lblLasteingabeHeader", 20000216);
    AddInput(tagLasteingabe, NewChoice("cmbAuswahl"), 0);
    AddSection("lblDacheindeckungHeader", 20000223);
    AddInput(tagEigengewicht, NewNumber("edDacheindeckung"), 0);
    AddSection("lblWindlastHeader", 20000224);
    AddInput(tagWindlast, NewNumber("edWindlast"), 0);
    AddInput(tagWindgeschwindigkeit, NewNumber("edWindgeschwindigkeit"), 20000979);
    AddDocument(tagWindgeschwindigkeit, "btnWindgeschwindigkeit", QStringLiteral("WindLoadsUK.pdf"));
    AddInput(tagGelaendekategorie, NewChoice("cmbGelaendekategorie"), 20000943);
    AddTip(tagGelaendekategorie, 20000943, {20001162, 20001163, 20001164});
    AddInput(tagAbstandKueste, NewNumber("edAbstandKueste"), 20001157);
    AddInput(tagAbstandStadtrand, NewNumber("edAbstandStadtrand"), 20001158);
    AddSection("lblSchneelastHeader", 20000227);
    AddInput(tagSchneelastBoden, NewNumber("edSchneelastBoden"), 0);
    AddInput(tagSchneelastzone, NewChoice("cmbSchneelastzone"), 20000225);
    AddDocument(tagSchneelastzone, "btnSchneelastzone", QStringLiteral("SnowLoadsUK.pdf"));
    AddInput(tagAussergewoehnlicheSchneelast, NewCheck("chkAussergewoehnlicheSchneelast"), 20000962);
    // Only this input passes the extra true argument. It is also the one row that UpdateNational
    // toggles with ShowInput instead of ShowRow.
    AddInput(tagAussergewoehnlicheSchneelastBeiwert, NewNumber("edAussergewoehnlicheSchneelastBeiwert"), 0,
             true);
    AddTip(tagAussergewoehnlicheSchneelastBeiwert, 20000962, {20001165});
    AddInput(tagSchneefanggitter, NewCheck("chkSchneefanggitter"), 20000241);
    AddTip(tagSchneefanggitter, 20000241, {20000242});
    AddInput(tagHoeheUeberNN, NewNumber("edHoeheUeberNN"), 20000243);
    SetComputedTags({tagWindlast, tagSchneelastBoden});
}

// In direct entry (leDirekt) this hides the velocity, terrain, coast distance, town-edge distance
// and snow zone rows, and the wind load and ground snow rows are never touched here. Example:
// terrain gk3 with zone entry shows the town-edge row, while gk3 with direct entry hides it.
void TfrmADCommonBelastungUK::UpdateNational(const model::TISBelastung& aBelastung)
{
    const bool direct = aBelastung.FLasteingabe == engineering::leDirekt;
    ShowRow(tagWindgeschwindigkeit, !direct);
    ShowRow(tagGelaendekategorie, !direct);
    ShowRow(tagAbstandKueste, !direct);
    // The distance to the town edge counts in towns only.
    ShowRow(tagAbstandStadtrand,
            !direct && aBelastung.FGelaendekategorie == engineering::TGelaendekategorie::gk3);
    ShowRow(tagSchneelastzone, !direct);
    // This follows only the exceptional-snow flag, not the entry mode, so the factor shows
    // whenever that flag is set, even in direct entry.
    ShowInput(tagAussergewoehnlicheSchneelastBeiwert, aBelastung.FAussergewoehnlicheSchneelast);
}

} // namespace modules::onrafter
