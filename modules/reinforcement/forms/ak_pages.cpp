// The input pages of the notch reinforcement module.
#include "modules/reinforcement/forms/ak_pages.h"

#include "app/widgets/number_edit.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "modules/reinforcement/graphics/ak_graphic.h"

#include <QComboBox>
#include <QLabel>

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
    : TfrmReinforcementPage(20000014, std::make_unique<TAKEditors>(),
                            {tagTraegerHoehe, tagTraegerHoeheResttraeger, tagTraegerBreite,
                             tagAuflagerAbstand, tagAuflagerBreite, tagAuflagerLaenge, tagAuflagerUeberstand})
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

TAKEditors& TfrmAKBauteile::AKEditors() const
{
    return static_cast<TAKEditors&>(Editors());
}

void TfrmAKBauteile::BindRow(int aTag, QWidget* aInput)
{
    if (aTag == tagTraegerFestigkeitsklasse)
        AKEditors().InitFestigkeitsklasse(qobject_cast<QComboBox*>(aInput), aTag);
    else
        TfrmReinforcementPage::BindRow(aTag, aInput);
}

// ---- loads

TfrmAKBelastung::TfrmAKBelastung()
    : TfrmReinforcementPage(20000024, std::make_unique<TAKEditors>(),
                            {tagAbstandEinwirkung, tagStaendigeLast, tagVeraenderlicheLast})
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
        ChoiceEditors().InitNutzungsklasse(qobject_cast<QComboBox*>(aInput), aTag);
    else if (aTag == tagKLED)
        ChoiceEditors().InitKLED(qobject_cast<QComboBox*>(aInput), aTag);
    else
        TfrmReinforcementPage::BindRow(aTag, aInput);
}

void TfrmAKBelastung::NotifyChange(int aLastChangedItem)
{
    TfrmReinforcementPage::NotifyChange(aLastChangedItem);
    if (aLastChangedItem == model::ccDesignChanged)
        DesignChanged();
}

// ---- screws

TfrmAKSchrauben::TfrmAKSchrauben()
    : TfrmReinforcementSchrauben(std::make_unique<TAKEditors>(), TAKGraphic::idAbstandE0,
                                 TAKGraphic::idSchraubenabstand)
{
    setObjectName(QStringLiteral("frmAKSchrauben"));
    frame::TPageLayout& layout = Layout();
    layout.AddHeading("lblVerschraubungHeader", 20000060);
    layout.AddRow(tagAnordnung, NewChoice("cmbAnordnung"), 20000061);
    AddAbstaende();
}

TfrmAKSchrauben::~TfrmAKSchrauben() = default;

void TfrmAKSchrauben::BindRow(int aTag, QWidget* aInput)
{
    if (aTag == tagAnordnung)
        static_cast<TAKEditors&>(Editors()).InitAnordnung(qobject_cast<QComboBox*>(aInput), aTag);
    else
        TfrmReinforcementSchrauben::BindRow(aTag, aInput);
}

void TfrmAKSchrauben::FillAbstaende()
{
    const model::TAKPosition* p = AKPagePosition();
    const model::ak::TAKResult* r = p != nullptr ? p->CurrentResult() : nullptr;
    if (r == nullptr)
        return;
    AddAbstand(model::GetLanguageText(20000176), r->Abstand_a_E0);
    AddAbstand(model::GetLanguageText(20000179), r->Abstand_a_E90);
    if (r->AnzahlSchrauben > 1)
        AddAbstand(model::GetLanguageText(20000177), r->Abstand_a_S90);
}

} // namespace modules::reinforcement
