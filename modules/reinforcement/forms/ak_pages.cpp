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
    layout.AddRow(tagTraegerFestigkeitsklasse, NewChoice("cmbFestigkeitsklasseTraeger"), 20000019);
    layout.AddHeading("lblAuflagerHeader", 20000020);
    layout.AddRow(tagAuflagerAbstand, NewNumber("edAbstandAuflager"), 20000021);
    layout.AddRow(tagAuflagerBreite, NewNumber("edBreiteAuflager"), 20000018);
    layout.AddRow(tagAuflagerLaenge, NewNumber("edLaengeAuflager"), 20000022);
    layout.AddRow(tagAuflagerUeberstand, NewNumber("edUeberstandAuflager"), 20000023);
    layout.AddStretch();
}

TfrmAKBauteile::~TfrmAKBauteile() = default;

void TfrmAKBauteile::BindRow(int aTag, QWidget* aInput)
{
    if (aTag == tagTraegerFestigkeitsklasse)
        Editors().InitFestigkeitsklasse(qobject_cast<QComboBox*>(aInput), aTag);
    else
        TfrmAKPage::BindRow(aTag, aInput);
}

// ---- loads

TfrmAKBelastung::TfrmAKBelastung()
    : TfrmAKPage(20000024, {tagAbstandEinwirkung, tagStaendigeLast, tagVeraenderlicheLast})
{
    setObjectName(QStringLiteral("frmAKBelastung"));
    frame::TPageLayout& layout = Layout();
    layout.AddRow(tagAbstandEinwirkung, NewNumber("edAbstandEinwirkung"), 20000026);
    layout.AddRow(tagNutzungsklasse, NewChoice("cmbNutzungsklasse"), 20000025);
    layout.BeginGroup("lgStaendigeLast");
    layout.AddRow(tagStaendigeLast, NewNumber("edStaendigeLast"), 20000027);
    layout.AddRow(tagTSBWStaendigeLast, NewNumber("edTSBWStaendigeLast"), 20000028);
    layout.EndGroup();
    layout.BeginGroup("lgVeraenderlicheLast");
    layout.AddRow(tagVeraenderlicheLast, NewNumber("edVeraenderlicheLast"), 20000029);
    layout.AddRow(tagTSBWVeraenderlicheLast, NewNumber("edTSBWVeraenderlicheLast"), 20000028);
    layout.AddRow(tagKLED, NewChoice("cmbKLED"), 20000030);
    layout.EndGroup();
    layout.AddStretch();
}

TfrmAKBelastung::~TfrmAKBelastung() = default;

void TfrmAKBelastung::BindRow(int aTag, QWidget* aInput)
{
    if (aTag == tagNutzungsklasse)
        Editors().InitNutzungsklasse(qobject_cast<QComboBox*>(aInput), aTag);
    else if (aTag == tagKLED)
        Editors().InitKLED(qobject_cast<QComboBox*>(aInput), aTag);
    else
        TfrmAKPage::BindRow(aTag, aInput);
}

void TfrmAKBelastung::NotifyChange(int aLastChangedItem)
{
    TfrmAKPage::NotifyChange(aLastChangedItem);
    if (aLastChangedItem != model::ccDesignChanged)
        return;
    model::TAKPosition* p = AKPagePosition();
    const model::TSkarvelProject* project = app::TSkarvelEditors::Project();
    if (p != nullptr && project != nullptr && project->ProgramOptions().Design() != engineering::tcdEC_DE &&
        p->Belastung().FKLED == engineering::KurzSehrKurz)
        p->Belastung().FKLED = engineering::SehrKurz;
    InitEditors();
    frame::QueueUserChange(model::ccRecalculate);
}

// ---- screws

TfrmAKSchrauben::TfrmAKSchrauben() : TfrmAKPage(20000052, {}), FgtvAbstaende(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmAKSchrauben"));
    frame::TPageLayout& layout = Layout();
    layout.AddHeading("lblAuswahlHeader", 20000057);
    layout.AddRow(tagIsUserTyp, NewCheck("chkSchraubenTyp"), 20000058);
    auto* typ = new app::TImageComboBox(this);
    typ->setObjectName(QStringLiteral("icbSchraubenTyp"));
    typ->setIconSize(TAKEditors::cPictureSize);
    layout.AddRow(tagTyp, typ, 0);
    // The picture list takes the page's width; it has no caption.
    typ->setMinimumWidth(0);
    typ->setMaximumWidth(QWIDGETSIZE_MAX);
    typ->setMinimumHeight(TAKEditors::cPictureSize.height() + 8);
    Caption(tagTyp)->hide();
    layout.AddRow(tagIsUserLaenge, NewCheck("chkSchraubenLaenge"), 20000059);
    layout.AddRow(tagLaenge, NewChoice("cmbSchraubenLaenge"), 0);
    layout.AddHeading("lblVerschraubungHeader", 20000060);
    layout.AddRow(tagAnordnung, NewChoice("cmbAnordnung"), 20000061);
    layout.AddHeading("lblAbstaendeHeader", 20000062);
    FgtvAbstaende->setObjectName(QStringLiteral("gtvAbstaende"));
    layout.BeginGroup("lgAbstaende")->layout()->addWidget(FgtvAbstaende);
    layout.EndGroup();
    layout.AddStretch();
}

TfrmAKSchrauben::~TfrmAKSchrauben() = default;

void TfrmAKSchrauben::Init()
{
    TfrmAKPage::Init();
    // One column without header, grid lines or focus frame; rows grow with their text.
    FgtvAbstaende->setSelectionMode(QAbstractItemView::NoSelection);
    FgtvAbstaende->setFocusPolicy(Qt::NoFocus);
    FgtvAbstaende->setFrameShape(QFrame::NoFrame);
    FgtvAbstaende->setWordWrap(true);
    FgtvAbstaende->setMinimumHeight(6 * FgtvAbstaende->fontMetrics().height() + 12);
}

void TfrmAKSchrauben::BindRow(int aTag, QWidget* aInput)
{
    switch (aTag) {
    case tagIsUserTyp:
    case tagIsUserLaenge:
        Editors().InitCxCheckBox(qobject_cast<QCheckBox*>(aInput), aTag);
        break;
    case tagTyp:
        Editors().InitSchraubenTyp(static_cast<app::TImageComboBox*>(aInput), aTag);
        break;
    case tagLaenge:
        Editors().InitSchraubenLaenge(qobject_cast<QComboBox*>(aInput), aTag);
        break;
    case tagAnordnung:
        Editors().InitAnordnung(qobject_cast<QComboBox*>(aInput), aTag);
        break;
    default:
        TfrmAKPage::BindRow(aTag, aInput);
        break;
    }
}

void TfrmAKSchrauben::NotifyChange(int aLastChangedItem)
{
    TfrmAKPage::NotifyChange(aLastChangedItem);
    switch (aLastChangedItem) {
    case model::ccShowResult:
        for (const int tag : {tagIsUserTyp, tagTyp, tagIsUserLaenge, tagLaenge})
            BindRow(tag, Input(tag));
        InitAbstaende();
        break;
    case tagIsUserTyp:
    case tagTyp:
        // A fixed length belongs to the screw it was fixed for.
        if (model::TAKPosition* p = AKPagePosition())
            p->Schrauben().FIsUserLaenge = false;
        BindRow(tagIsUserLaenge, Input(tagIsUserLaenge));
        break;
    default:
        break;
    }
    UpdateVisibilities();
}

void TfrmAKSchrauben::UpdateVisibilities()
{
    TfrmAKPage::UpdateVisibilities();
    const model::TAKPosition* p = AKPagePosition();
    const bool userTyp = p != nullptr && p->Schrauben().FIsUserTyp;
    Input(tagTyp)->setEnabled(userTyp);
    Input(tagIsUserLaenge)->setEnabled(userTyp);
    Input(tagLaenge)->setEnabled(p != nullptr && p->Schrauben().FIsUserLaenge);
}

void TfrmAKSchrauben::CadSelected(cad::TUniversalCADObject* aConstruction)
{
    if (aConstruction == nullptr || Graphic() == nullptr)
        return;
    const int id = aConstruction->SortOrder();
    if (id >= TAKGraphic::idAbstandE0 && id <= TAKGraphic::idSchraubenabstand)
        Graphic()->ClearHighlight(true);
}

void TfrmAKSchrauben::InitAbstaende()
{
    FgtvAbstaende->clear();
    const model::TAKPosition* p = AKPagePosition();
    const model::ak::TAKResult* r = p != nullptr ? p->CurrentResult() : nullptr;
    if (r == nullptr)
        return;
    QFont title = FgtvAbstaende->font();
    title.setBold(true);
    const auto pair = [&](std::int32_t aTitleId, double aValue) {
        auto* head = new QListWidgetItem(model::GetLanguageText(aTitleId), FgtvAbstaende);
        head->setFont(title);
        new QListWidgetItem(QString::asprintf("%.0f ", aValue) + QStringLiteral("mm "), FgtvAbstaende);
    };
    pair(20000176, r->Abstand_a_E0);
    pair(20000179, r->Abstand_a_E90);
    if (r->AnzahlSchrauben > 1)
        pair(20000177, r->Abstand_a_S90);
}

} // namespace modules::reinforcement
