// The load pages of the facade module.
#include "modules/facade/forms/fd_belastung_form.h"

#include "app/frame/modal_form.h"
#include "app/frame/skarvel_plz_suche.h"
#include "app/widgets/number_edit.h"
#include "app/widgets/site_button.h"
#include "calculation/postcode_lookup.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/positions/facade/fd_position.h"
#include "model/project/skarvel_project.h"
#include "model/skarvel_common_types_to_str.h"
#include "modules/frame/page_layout.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace modules::facade {

using namespace model::fd;
using engineering::leDirekt;
using engineering::lePLZ;
using engineering::leZonen;
using engineering::TLasteingabe;
using engineering::TWindlastZone;

namespace {

// The combo items and the tooltip both take the zones as the ordinals 0 to 7 of TWindlastZone.
constexpr int kZoneCount = 8; // wlz1 to wlz8

// Reads through a pointer to member on the current position's loads and returns null without one.
// This is why the field accessors below ignore the position they are passed.
double* BelastungField(double model::TISBelastung::*aField)
{
    model::TISBelastung* b = TFDBelastungEditors::Belastung();
    return b != nullptr ? &(b->*aField) : nullptr;
}

std::vector<TFDNumberField> BelastungDEFields()
{
    // Each editor is limited by the model range of its member, the loads get two decimals and the
    // height above sea level whole metres.
    return {
        {tagEigengewicht, 2, model::RangeOf(&model::TISBelastung::FEigengewicht), "kN/m² ", false,
         [](model::TFDPosition&) { return BelastungField(&model::TISBelastung::FEigengewicht); }},
        {tagWindlast, 2, model::RangeOf(&model::TISBelastung::FWindlast), "kN/m² ", false,
         [](model::TFDPosition&) { return BelastungField(&model::TISBelastung::FWindlast); }},
        {tagHoeheUeberNN, 0, model::RangeOf(&model::TISBelastung::FHoeheUeberNN), "m ", false,
         [](model::TFDPosition&) { return BelastungField(&model::TISBelastung::FHoeheUeberNN); }},
    };
}

} // namespace

// ---- editors

model::TISBelastung* TFDBelastungEditors::Belastung()
{
    model::TFDPosition* position = CurrentFDPosition();
    return position != nullptr ? &position->Belastung() : nullptr;
}

TFDBelastungDEEditors::TFDBelastungDEEditors() : TFDBelastungEditors(BelastungDEFields()) {}

void TFDBelastungDEEditors::InitLasteingabe(QComboBox* aComboBox, int aTag)
{
    // The base initialisation runs first. The list is then rebuilt under a blocker so that
    // clearing and adding items cannot reach ComboBoxChange and overwrite the stored mode.
    InitCxComboBox(aComboBox, aTag);
    {
        const QSignalBlocker blocker(aComboBox);
        aComboBox->clear();
        // Each item's data is the enum ordinal, so the shown order postcode, zones, direct is
        // independent of the enum values; findData gives -1, selecting nothing, for no position or
        // a value not in the list.
        for (const TLasteingabe mode : {lePLZ, leZonen, leDirekt})
            aComboBox->addItem(model::LasteingabeToStr(mode), int(mode));
    }
    const model::TISBelastung* b = Belastung();
    SilentSetItemIndex_Combo(aComboBox, b != nullptr ? aComboBox->findData(int(b->FLasteingabe)) : -1);
}

void TFDBelastungDEEditors::InitWindlastzone(QComboBox* aComboBox, int aTag)
{
    InitCxComboBox(aComboBox, aTag);
    {
        const QSignalBlocker blocker(aComboBox);
        aComboBox->clear();
        // A stored zone outside 0 to 7 finds no item, and the combo then shows no selection.
        for (int zone = 0; zone < kZoneCount; ++zone)
            aComboBox->addItem(model::WindlastZoneToStr(TWindlastZone(zone), engineering::tcdEC_DE), zone);
    }
    const model::TISBelastung* b = Belastung();
    SilentSetItemIndex_Combo(aComboBox, b != nullptr ? aComboBox->findData(int(b->FWindlastzone)) : -1);
}

void TFDBelastungDEEditors::ComboBoxChange(QWidget* aSender)
{
    TFDBelastungEditors::ComboBoxChange(aSender);
    auto* combo = qobject_cast<QComboBox*>(aSender);
    model::TISBelastung* b = Belastung();
    // An empty combo (index -1) or no position leaves the model alone.
    if (combo == nullptr || b == nullptr || combo->currentIndex() < 0)
        return;
    const int ordinal = combo->currentData().toInt();
    switch (app::ControlTag(aSender)) {
    case tagLasteingabe:
        // Selecting the value already stored returns without marking the project changed or
        // queueing a recalculation.
        if (ordinal == int(b->FLasteingabe))
            return;
        b->FLasteingabe = TLasteingabe(ordinal);
        break;
    case tagWindlastzone:
        if (ordinal == int(b->FWindlastzone))
            return;
        b->FWindlastzone = TWindlastZone(ordinal);
        break;
    default:
        return;
    }
    // Only a real change of mode or zone reaches here: the project is marked changed, then a
    // recalculation is queued.
    SetChanged();
    QueueUserChange(model::ccRecalculate);
}

// ---- page

TfrmFDBelastungDE::TfrmFDBelastungDE(QWidget* aParent)
    : TfrmFDBelastung(aParent), FEditors(std::make_unique<TFDBelastungDEEditors>()),
      FLayout(std::make_unique<TFDPageLayout>(*this))
{
    setObjectName(QStringLiteral("frmFDBelastungDE"));
    TFDPageLayout& l = *FLayout;
    l.SetTitleId(20000024);
    l.AddHeading("lblLasteingabeHeader", 20000216);
    auto* auswahl = new QComboBox(this);
    auswahl->setObjectName(QStringLiteral("cmbAuswahl"));
    l.AddRow(tagLasteingabe, auswahl, 0);
    // The postcode button sits in its own group so UpdateVisibilities can hide it as a whole
    // outside postcode mode.
    FlgPLZ = l.BeginGroup("lgPLZ");
    FbtnPLZ = new app::TSiteButton(this);
    FbtnPLZ->setObjectName(QStringLiteral("btnPLZ"));
    l.AddWideRow(tagOrtSuche, FbtnPLZ, 20000245);
    l.EndGroup();
    connect(FbtnPLZ, &QPushButton::clicked, this, [this] { btnPLZClick(); });
    l.AddHeading("lblFassadenbekleidungHeader", 20001022);
    auto* bekleidung = new app::TNumberEdit(this);
    bekleidung->setObjectName(QStringLiteral("edFassadenbekleidung"));
    l.AddRow(tagEigengewicht, bekleidung, 0);
    l.AddHeading("lblWindlastHeader", 20000224);
    auto* windlast = new app::TNumberEdit(this);
    windlast->setObjectName(QStringLiteral("edWindlast"));
    l.AddRow(tagWindlast, windlast, 0);
    // The zone row is grouped so that it can be hidden in direct input mode.
    FlgWindlastzone = l.BeginGroup("lgWindlastzone");
    auto* zone = new QComboBox(this);
    zone->setObjectName(QStringLiteral("cmbWindlastzone"));
    zone->setToolTipDuration(10000);
    l.AddRow(tagWindlastzone, zone, 20000225);
    l.EndGroup();
    auto* hoehe = new app::TNumberEdit(this);
    hoehe->setObjectName(QStringLiteral("edHoeheUeberNN"));
    l.AddRow(tagHoeheUeberNN, hoehe, 20000243);
    // What the last lookup could not take from the table; hidden while empty.
    FlblMessage = frame::NewPageMessage(this);
    // The message and the stretch are added to lgMain after the layout's rows, so the message sits
    // below the last row.
    lgMain()->addWidget(FlblMessage);
    lgMain()->addStretch(1);
}

TfrmFDBelastungDE::~TfrmFDBelastungDE() = default;

void TfrmFDBelastungDE::Init()
{
    // Headings are coloured and texts loaded before the editors bind the values; the visibilities
    // come last because they read the bound widgets.
    TfrmFDBelastung::Init();
    FLayout->ColourHeadings();
    LoadResStrings();
    InitEditors();
    UpdateVisibilities();
}

void TfrmFDBelastungDE::LoadResStrings()
{
    TfrmFDBelastung::LoadResStrings();
    FLayout->LoadResStrings();
    // No load-zone map is shipped: the tip names the zones instead.
    QString tip = QStringLiteral("<b>%1</b>").arg(model::GetLanguageText(20000239).toHtmlEscaped());
    for (int zone = 0; zone < kZoneCount; ++zone)
        tip += QStringLiteral("<br>") +
               model::WindlastZoneToStr(TWindlastZone(zone), engineering::tcdEC_DE).toHtmlEscaped();
    FLayout->Input(tagWindlastzone)->setToolTip(tip);
    // Not every row need have a caption label, so this may be null.
    if (QLabel* caption = FLayout->Caption(tagWindlastzone))
        caption->setToolTip(tip);
}

void TfrmFDBelastungDE::Bind(int aTag)
{
    QWidget* input = FLayout->Input(aTag);
    // Every number edit binds through InitCxCurrencyEdit, and the two combos through their own
    // list setup; any other tag, such as the postcode button, binds nothing here.
    if (auto* edit = qobject_cast<app::TNumberEdit*>(input))
        FEditors->InitCxCurrencyEdit(edit, aTag);
    else if (aTag == tagLasteingabe)
        FEditors->InitLasteingabe(qobject_cast<QComboBox*>(input), aTag);
    else if (aTag == tagWindlastzone)
        FEditors->InitWindlastzone(qobject_cast<QComboBox*>(input), aTag);
}

void TfrmFDBelastungDE::InitEditors()
{
    TfrmFDBelastung::InitEditors();
    // tagOrtSuche is left out because its button was wired to btnPLZClick in the constructor.
    for (const int tag : {tagLasteingabe, tagEigengewicht, tagWindlast, tagWindlastzone, tagHoeheUeberNN})
        Bind(tag);
}

void TfrmFDBelastungDE::NotifyChange(int aLastChangedItem)
{
    TfrmFDBelastung::NotifyChange(aLastChangedItem);
    model::TISBelastung* b = TFDBelastungEditors::Belastung();
    if (b == nullptr)
        return;
    switch (aLastChangedItem) {
    case model::ccRecalculate:
        // After a recalculation the wind load edit is bound again so it shows the value now
        // stored.
        Bind(tagWindlast);
        UpdateVisibilities();
        break;
    case tagLasteingabe:
        if (b->FLasteingabe == lePLZ)
            FbtnPLZ->click();
        UpdateVisibilities();
        break;
    case tagOrtSuche:
        // FLookup keeps the outcome of the latest lookup for SiteNote in UpdateVisibilities; zone
        // and height are then rebound from the loads.
        FLookup = app::TfrmSkarvelPLZSuche::SetValuesByPlzOrt(*b);
        Bind(tagWindlastzone);
        Bind(tagHoeheUeberNN);
        UpdateVisibilities();
        break;
    default:
        break;
    }
}

void TfrmFDBelastungDE::UpdateVisibilities()
{
    TfrmFDBelastung::UpdateVisibilities();
    const model::TISBelastung* b = TFDBelastungEditors::Belastung();
    if (b == nullptr)
        return;
    const TLasteingabe mode = b->FLasteingabe;
    // Repainting is switched off while several widgets change and switched back on at the end; no
    // path returns in between.
    setUpdatesEnabled(false);
    FlgPLZ->setVisible(mode == lePLZ);
    FbtnPLZ->SetSite(app::TfrmSkarvelPLZSuche::ShownSite(*b));
    FlblMessage->setText(mode == lePLZ ? app::TfrmSkarvelPLZSuche::SiteNote(*b, FLookup) : QString());
    // The label is hidden whenever it is empty, which includes every mode other than postcode.
    FlblMessage->setVisible(!FlblMessage->text().isEmpty());
    // The wind load can be typed only in direct mode and the zone chosen only in zone mode. In
    // postcode mode the zone row stays visible but disabled, showing the zone the lookup set.
    FLayout->Input(tagWindlast)->setEnabled(mode == leDirekt);
    FLayout->Input(tagWindlastzone)->setEnabled(mode == leZonen);
    FlgWindlastzone->setVisible(mode != leDirekt);
    setUpdatesEnabled(true);
}

void TfrmFDBelastungDE::btnPLZClick()
{
    // Without a position no dialog opens, yet both changes are still queued.
    if (model::TISBelastung* b = TFDBelastungEditors::Belastung()) {
        std::unique_ptr<app::TfrmSkarvelPLZSuche> dialog =
            app::TfrmCustom::Create<app::TfrmSkarvelPLZSuche>();
        dialog->SetBelastung(b);
        dialog->Init();
        app::ShowModalForm(*dialog, window());
    }
    // Also after Cancel: the unchanged place is looked up again, then recalculated.
    QueueUserChange(tagOrtSuche);
    // The lookup notification is queued before the recalculation so the values are refreshed
    // first.
    QueueUserChange(model::ccRecalculate);
}

std::unique_ptr<TfrmFDBelastung> CreateBelastungFormFD(engineering::TTCD aDesign)
{
    // Only the German Eurocode design has a facade load page; every other design gives null, which
    // callers must handle.
    if (aDesign != engineering::tcdEC_DE)
        return nullptr;
    std::unique_ptr<TfrmFDBelastungDE> page = app::TfrmCustom::Create<TfrmFDBelastungDE>();
    // The page is initialised before it is returned, so its editors are already bound and filled.
    page->Init();
    return page;
}

} // namespace modules::facade
