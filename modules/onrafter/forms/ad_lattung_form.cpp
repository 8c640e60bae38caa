// The battens page of the on-rafter modules.
#include "modules/onrafter/forms/ad_lattung_form.h"

#include "app/widgets/number_edit.h"
#include "cad/document/universal_cad_list.h"
#include "model/catalogue/timber_list.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "modules/onrafter/forms/ad_page_parts.h"
#include "modules/onrafter/graphics/ad_common_graphic.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace modules::onrafter {

using namespace model::ad;

namespace {

struct TNumberTag
{
    int tag;
    int min, max;
};

// The number editors: whole millimetres.
constexpr TNumberTag cNumberTags[] = {
    {tagKonterlattungHoehe, 30, 200}, {tagKonterlattungBreite, 50, 200},  {tagDachlattungHoehe, 0, 200},
    {tagDachlattungBreite, 0, 200},   {tagDachlattungAbstand, 250, 1000},
};

const TNumberTag* NumberTag(int aTag)
{
    for (const TNumberTag& n : cNumberTags)
        if (n.tag == aTag)
            return &n;
    return nullptr;
}

// The nail module's least timber density, kg/m³.
constexpr double cNailMinRohdichte = 350;

} // namespace

// ---- editors

TADCommonLattungEditors::TADCommonLattungEditors(TPositionProc aPosition, double aMinRohdichte)
    : FPosition(std::move(aPosition)), FMinRohdichte(aMinRohdichte)
{}

double* TADCommonLattungEditors::Field(int aTag) const
{
    model::TADCommonPosition* position = FPosition ? FPosition() : nullptr;
    if (position == nullptr)
        return nullptr;
    switch (aTag) {
    case tagKonterlattungHoehe:
        return &position->Konterlattung().FHoehe;
    case tagKonterlattungBreite:
        return &position->Konterlattung().FBreite;
    case tagDachlattungHoehe:
        return &position->Dachlattung().FHoehe;
    case tagDachlattungBreite:
        return &position->Dachlattung().FBreite;
    case tagDachlattungAbstand:
        return &position->Dachlattung().FAbstand;
    default:
        return nullptr;
    }
}

QString* TADCommonLattungEditors::Festigkeitsklasse(int aTag) const
{
    model::TADCommonPosition* position = FPosition ? FPosition() : nullptr;
    if (position == nullptr)
        return nullptr;
    switch (aTag) {
    case tagKonterlattungFestigkeitsklasse:
        return &position->Konterlattung().FFestigkeitsklasse;
    case tagDachlattungFestigkeitsklasse:
        return &position->Dachlattung().FFestigkeitsklasse;
    default:
        return nullptr;
    }
}

void TADCommonLattungEditors::InitFestigkeitsklasse(QComboBox* aComboBox, int aTag)
{
    InitCxComboBox(aComboBox, aTag);
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    if (model::dmSkarvel != nullptr && model::dmSkarvel->TimberList() != nullptr)
        for (const model::TTimber* timber : *model::dmSkarvel->TimberList())
            if (timber->Rohdichte() >= FMinRohdichte)
                aComboBox->addItem(timber->Festigkeitsklasse());
    int index = -1;
    if (const QString* stored = Festigkeitsklasse(aTag))
        for (int i = 0; i < aComboBox->count() && index < 0; ++i)
            if (aComboBox->itemText(i).compare(*stored, Qt::CaseInsensitive) == 0)
                index = i;
    SilentSetItemIndex_Combo(aComboBox, index);
}

void TADCommonLattungEditors::InitFestigkeitsklasseKonterlattung(QComboBox* aComboBox, int aTag)
{
    InitFestigkeitsklasse(aComboBox, aTag);
}

void TADCommonLattungEditors::InitFestigkeitsklasseDachlattung(QComboBox* aComboBox, int aTag)
{
    InitFestigkeitsklasse(aComboBox, aTag);
}

void TADCommonLattungEditors::InitCxCurrencyEdit(app::TNumberEdit* aCurrencyEdit, int aTag)
{
    app::TSkarvelEditors::InitCxCurrencyEdit(aCurrencyEdit, aTag);
    const int tag = app::ControlTag(aCurrencyEdit);
    const TNumberTag* n = NumberTag(tag);
    if (n == nullptr)
        return;
    SetupCurrencyEditInteger(aCurrencyEdit, n->min, n->max, QStringLiteral("mm"), true, true);
    if (const double* field = Field(tag))
        aCurrencyEdit->SetValue(*field);
}

void TADCommonLattungEditors::CurrencyEditExit(QWidget* aSender)
{
    app::TSkarvelEditors::CurrencyEditExit(aSender);
    auto* edit = qobject_cast<app::TNumberEdit*>(aSender);
    double* field = Field(app::ControlTag(aSender));
    if (edit != nullptr && field != nullptr && edit->Value() != *field) {
        *field = edit->Value();
        SetChanged();
        QueueUserChange(model::ccRecalculate);
        QueueUserChange(model::ccZoomAll);
    }
    QueueUserChange(model::ccClearHighlight);
}

void TADCommonLattungEditors::ComboBoxChange(QWidget* aSender)
{
    app::TSkarvelEditors::ComboBoxChange(aSender);
    auto* combo = qobject_cast<QComboBox*>(aSender);
    QString* stored = Festigkeitsklasse(app::ControlTag(aSender));
    if (combo == nullptr || stored == nullptr || combo->currentIndex() < 0 || combo->currentText() == *stored)
        return;
    *stored = combo->currentText();
    SetChanged();
    QueueUserChange(model::ccRecalculate);
}

void TADCommonLattungEditors::GrafikCurrencyEditCancel(QWidget* aSender)
{
    QueueUserChange(model::ccClearHighlight);
    app::TSkarvelEditors::GrafikCurrencyEditCancel(aSender);
}

// ---- page

TfrmADCommonLattung::TfrmADCommonLattung(std::unique_ptr<TADCommonLattungEditors> aEditors)
    : FEditors(std::move(aEditors))
{
    FEditors->OnGrafikEditExit = [this](QWidget* aSender) { GrafikEditExit(aSender); };
}

TfrmADCommonLattung::~TfrmADCommonLattung() = default;

void TfrmADCommonLattung::PrepareForm()
{
    FpnlHeader = AddPageHeader(*this);
    auto* body = new QWidget(this);
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(8, 8, 8, 8);
    lgMain()->addWidget(body);
    const auto row = [&](int aTag, QWidget* aEditor) {
        auto* line = new QHBoxLayout;
        auto* caption = new QLabel(body);
        line->addWidget(caption, 1);
        line->addWidget(aEditor);
        rows->addLayout(line);
        FCaptions[aTag] = caption;
    };
    const auto number = [&](int aTag) {
        auto* edit = new app::TNumberEdit(body);
        edit->setFixedWidth(90);
        FEdits[aTag] = edit;
        row(aTag, edit);
    };
    const auto strength = [&](int aTag) {
        auto* combo = new QComboBox(body);
        combo->setFixedWidth(90);
        FCombos[aTag] = combo;
        row(aTag, combo);
    };
    FlblKonterlattungHeader = AddPageHeading(body, rows);
    number(tagKonterlattungHoehe);
    number(tagKonterlattungBreite);
    strength(tagKonterlattungFestigkeitsklasse);
    FlblDachlattungHeader = AddPageHeading(body, rows);
    number(tagDachlattungHoehe);
    number(tagDachlattungBreite);
    number(tagDachlattungAbstand);
    strength(tagDachlattungFestigkeitsklasse);
    rows->addStretch(1);
}

void TfrmADCommonLattung::Init()
{
    app::TfrmCustom::Init();
    LoadResStrings();
    InitEditors();
}

void TfrmADCommonLattung::LoadResStrings()
{
    FpnlHeader->setText(QStringLiteral("  %1").arg(model::GetLanguageText(20000214)));
    FlblKonterlattungHeader->setText(model::GetLanguageText(20000207));
    FlblDachlattungHeader->setText(model::GetLanguageText(20000215));
    const std::pair<int, int> captions[] = {
        {tagKonterlattungHoehe, 20000016},
        {tagKonterlattungBreite, 20000018},
        {tagKonterlattungFestigkeitsklasse, 20000019},
        {tagDachlattungHoehe, 20000016},
        {tagDachlattungBreite, 20000018},
        {tagDachlattungAbstand, 20000021},
        {tagDachlattungFestigkeitsklasse, 20000019},
    };
    for (const auto& [tag, id] : captions)
        FCaptions.at(tag)->setText(model::GetLanguageText(id));
    // The screen tip of the strength classes, shown for 10 s.
    const QString tip = QStringLiteral("<b>%1</b><br>%2")
                            .arg(model::GetLanguageText(20000019), model::GetLanguageText(20001198));
    for (const auto& [tag, combo] : FCombos) {
        combo->setToolTip(tip);
        combo->setToolTipDuration(10000);
        FCaptions.at(tag)->setToolTip(tip);
        FCaptions.at(tag)->setToolTipDuration(10000);
    }
}

void TfrmADCommonLattung::InitEditors()
{
    for (const auto& [tag, edit] : FEdits)
        FEditors->InitCxCurrencyEdit(edit, tag);
    FEditors->InitFestigkeitsklasseKonterlattung(FCombos.at(tagKonterlattungFestigkeitsklasse),
                                                 tagKonterlattungFestigkeitsklasse);
    FEditors->InitFestigkeitsklasseDachlattung(FCombos.at(tagDachlattungFestigkeitsklasse),
                                               tagDachlattungFestigkeitsklasse);
}

void TfrmADCommonLattung::NotifyChange(int aLastChangedItem)
{
    if (NumberTag(aLastChangedItem) != nullptr && FGraphic != nullptr)
        FGraphic->HighLight(aLastChangedItem);
}

void TfrmADCommonLattung::CadSelected(cad::TUniversalCADObject* aConstruction)
{
    if (aConstruction == nullptr || FGraphic == nullptr || NumberTag(aConstruction->SortOrder()) == nullptr)
        return;
    FEditors->InitCxCurrencyEdit_Grafik(FGraphic->Edit(), aConstruction->SortOrder());
    FGraphic->ShowEdit();
}

void TfrmADCommonLattung::GrafikEditExit(QWidget* aSender)
{
    const int tag = app::ControlTag(aSender);
    if (auto it = FEdits.find(tag); it != FEdits.end())
        FEditors->InitCxCurrencyEdit(it->second, tag);
    if (FGraphic != nullptr)
        FGraphic->HideEdit();
}

app::TNumberEdit* TfrmADCommonLattung::Editor(int aTag) const
{
    const auto it = FEdits.find(aTag);
    return it != FEdits.end() ? it->second : nullptr;
}

QComboBox* TfrmADCommonLattung::Festigkeitsklasse(int aTag) const
{
    const auto it = FCombos.find(aTag);
    return it != FCombos.end() ? it->second : nullptr;
}

// ---- the two modules

TfrmADLattung::TfrmADLattung()
    : TfrmADCommonLattung(
          std::make_unique<TADCommonLattungEditors>(&CurrentModulePosition<model::TADPosition>, 0))
{}

TfrmADNailLattung::TfrmADNailLattung()
    : TfrmADCommonLattung(std::make_unique<TADCommonLattungEditors>(
          &CurrentModulePosition<model::TADNailPosition>, cNailMinRohdichte))
{}

} // namespace modules::onrafter
