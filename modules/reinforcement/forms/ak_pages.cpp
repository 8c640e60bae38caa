// The input pages of the notch reinforcement module.
#include "modules/reinforcement/forms/ak_pages.h"

#include "app/widgets/image_combo_box.h"
#include "app/widgets/number_edit.h"
#include "cad/document/universal_cad_list.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "modules/reinforcement/graphics/ak_graphic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

namespace modules::reinforcement {

using namespace model::ak;

namespace {

// Lays out the notch module's three input pages on the shared page layout. Each row ties a control
// tag to a new editor widget and a caption text id. The tag sets passed to the base constructors
// list the values the drawing shows. The members and loads pages build on TfrmAKPage. The screws
// page builds on the shared screws page, with its own TAKEditors and two dimension ids of
// TAKGraphic, and adds the arrangement row before the spacings. SpacingRows reads the current
// position's current result each time it is called, so the listed spacings follow whichever result
// is chosen.
model::TAKPosition* AKPagePosition()
{
    return frame::CurrentPositionAs<model::TAKPosition>();
}

} // namespace

// ---- members

TfrmAKBauteile::TfrmAKBauteile()
    : TfrmAKPage(20000014, {tagTraegerHoehe, tagTraegerHoeheResttraeger, tagTraegerBreite, tagAuflagerAbstand,
                            tagAuflagerBreite, tagAuflagerLaenge, tagAuflagerUeberstand})
{
    setObjectName(QStringLiteral("frmAKBauteile"));
    frame::TPageLayout& layout = Layout();
    layout.AddHeading("lblTraegerHeader", 20000015);
    layout.AddRow(tagTraegerHoehe, NewNumber("edHoeheTraeger"), 20000016);
    layout.AddRow(tagTraegerHoeheResttraeger, NewNumber("edHoeheResttraeger"), 20000017);
    layout.AddRow(tagTraegerBreite, NewNumber("edBreiteTraeger"), 20000018);
    // The strength class is a list row and is not in the tag set given to the constructor above.
    layout.AddRow(tagTraegerFestigkeitsklasse, NewChoice("cmbFestigkeitsklasseTraeger"), 20000019);
    layout.AddHeading("lblAuflagerHeader", 20000020);
    layout.AddRow(tagAuflagerAbstand, NewNumber("edAbstandAuflager"), 20000021);
    // The support's width reuses caption 20000018 from the beam's width row.
    layout.AddRow(tagAuflagerBreite, NewNumber("edBreiteAuflager"), 20000018);
    layout.AddRow(tagAuflagerLaenge, NewNumber("edLaengeAuflager"), 20000022);
    layout.AddRow(tagAuflagerUeberstand, NewNumber("edUeberstandAuflager"), 20000023);
    layout.AddStretch();
}

TfrmAKBauteile::~TfrmAKBauteile() = default;

// ---- loads

TfrmAKBelastung::TfrmAKBelastung()
    : TfrmAKPage(20000024, {tagAbstandEinwirkung, tagStaendigeLast, tagVeraenderlicheLast})
{
    setObjectName(QStringLiteral("frmAKBelastung"));
    frame::TPageLayout& layout = Layout();
    layout.AddRow(tagAbstandEinwirkung, NewNumber("edAbstandEinwirkung"), 20000026);
    // The service class sits above the two load groups, beside the load distance.
    layout.AddRow(tagNutzungsklasse, NewChoice("cmbNutzungsklasse"), 20000025);
    // The groups under their headings, as the beam joint's loads page has them.
    layout.BeginGroup("lgStaendigeLast");
    layout.AddHeading("lblStaendigeLastHeader", 20000027);
    // The heading and the load row share text 20000027. The same holds for 20000029 in the
    // variable group.
    layout.AddRow(tagStaendigeLast, NewNumber("edStaendigeLast"), 20000027);
    layout.AddRow(tagTSBWStaendigeLast, NewNumber("edTSBWStaendigeLast"), 20000028);
    layout.EndGroup();
    layout.BeginGroup("lgVeraenderlicheLast");
    layout.AddHeading("lblVeraenderlicheHeader", 20000029);
    layout.AddRow(tagVeraenderlicheLast, NewNumber("edVeraenderlicheLast"), 20000029);
    // Both partial factor rows use caption 20000028. Only their group tells them apart.
    layout.AddRow(tagTSBWVeraenderlicheLast, NewNumber("edTSBWVeraenderlicheLast"), 20000028);
    // The load-duration class belongs to the variable load's group.
    layout.AddRow(tagKLED, NewChoice("cmbKLED"), 20000030);
    layout.EndGroup();
    layout.AddStretch();
}

TfrmAKBelastung::~TfrmAKBelastung() = default;

// ---- screws

TfrmAKSchrauben::TfrmAKSchrauben()
    : TfrmReinforcementSchrauben(std::make_unique<TAKEditors>(),
                                 {TAKGraphic::idAbstandE0, TAKGraphic::idSchraubenabstand})
{
    setObjectName(QStringLiteral("frmAKSchrauben"));
    // The arrangement row is added before AddAbstaende, so it stands above the spacings.
    Layout().AddRow(tagAnordnung, NewChoice("cmbAnordnung"), 20000061);
    AddAbstaende();
}

TfrmAKSchrauben::~TfrmAKSchrauben() = default;

std::vector<std::pair<std::int32_t, double>> TfrmAKSchrauben::SpacingRows() const
{
    const model::TAKPosition* p = AKPagePosition();
    // With no current position or no computed result, the page gets no spacing rows.
    const model::ak::TAKResult* r = p != nullptr ? p->CurrentResult() : nullptr;
    if (r == nullptr)
        return {};
    // Each row pairs a caption text id with a value in millimetres.
    std::vector<std::pair<std::int32_t, double>> rows{{20000176, r->Abstand_a_E0},
                                                      {20000179, r->Abstand_a_E90}};
    // With AnzahlSchrauben 1 the page shows a_E0 and a_E90. With 3 screws, a_S90 follows as a
    // third row.
    if (r->AnzahlSchrauben > 1)
        rows.emplace_back(20000177, r->Abstand_a_S90);
    return rows;
}

} // namespace modules::reinforcement
