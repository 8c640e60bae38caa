// The loads page of the beam strengthening module.
#include "modules/strengthening/forms/ba_belastung_form.h"

#include "app/frame/modal_form.h"
#include "app/widgets/number_edit.h"
#include "cad/document/universal_cad_list.h"
#include "engineering/timber/design_factors.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/positions/strengthening/ba_position.h"
#include "model/project/skarvel_project.h"
#include "model/skarvel_common_types_to_str.h"
#include "modules/strengthening/calc/ba_deflection_limits.h"
#include "modules/strengthening/forms/ba_kombinationsbeiwert_form.h"
#include "modules/strengthening/forms/ba_page_parts.h"
#include "modules/strengthening/graphics/ba_graphic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace modules::strengthening {

using namespace model::ba;
using engineering::TKLED;
using engineering::TNKL;

namespace {

// Format of one number editor on the loads page. The prefix, such as "l /" for the deflection
// divisors, is shown before the number.
struct TBelastungNumberTag
{
    int tag;
    int decimals;
    model::TValueRange range;
    const char* unit;
    const char* prefix;
};

// The number fields with the limits of the loads record, which a project file is corrected to when
// it loads (a partial factor starts at 1.00: one below would lower the design load).
const TBelastungNumberTag cBelastungNumberTags[] = {
    {tagStaendigeLast, 2, model::RangeOf(&model::TBABelastung::FStaendigeLast), "kN/m", ""},
    {tagTSBWStaendigeLast, 2, model::RangeOf(&model::TBABelastung::FTSBWStaendigeLast), "", ""},
    {tagVeraenderlicheLast, 2, model::RangeOf(&model::TBABelastung::FVeraenderlicheLast), "kN/m", ""},
    {tagTSBWVeraenderlicheLast, 2, model::RangeOf(&model::TBABelastung::FTSBWVeraenderlicheLast), "", ""},
    {tagUeberhoehung, 0, model::RangeOf(&model::TBABelastung::FUeberhoehung), "mm", ""},
    {tagDurchbiegung_winst, 0, model::RangeOf(&model::TBABelastung::FDurchbiegung_winst), "", "l /"},
    {tagDurchbiegung_wnetfin, 0, model::RangeOf(&model::TBABelastung::FDurchbiegung_wnetfin), "", "l /"},
    {tagDurchbiegung_wfin, 0, model::RangeOf(&model::TBABelastung::FDurchbiegung_wfin), "", "l /"},
};

const TBelastungNumberTag* BelastungNumberTag(int aTag)
{
    // A linear search over the small table. It returns null for tags that are not in it, such as
    // the check boxes and the lists.
    for (const TBelastungNumberTag& n : cBelastungNumberTags)
        if (n.tag == aTag)
            return &n;
    return nullptr;
}

model::TBABelastung* Belastung()
{
    // Null when no position is current; every accessor below passes that null on.
    model::TBAPosition* position = CurrentBAPosition();
    return position != nullptr ? &position->Belastung() : nullptr;
}

// Only the double fields are mapped here. The precamber is an integer field, so callers read and
// write it separately.
double* BelastungField(int aTag)
{
    model::TBABelastung* b = Belastung();
    if (b == nullptr)
        return nullptr;
    switch (aTag) {
    case tagStaendigeLast:
        return &b->FStaendigeLast;
    case tagTSBWStaendigeLast:
        return &b->FTSBWStaendigeLast;
    case tagVeraenderlicheLast:
        return &b->FVeraenderlicheLast;
    case tagTSBWVeraenderlicheLast:
        return &b->FTSBWVeraenderlicheLast;
    case tagDurchbiegung_winst:
        return &b->FDurchbiegung_winst;
    case tagDurchbiegung_wnetfin:
        return &b->FDurchbiegung_wnetfin;
    case tagDurchbiegung_wfin:
        return &b->FDurchbiegung_wfin;
    default:
        return nullptr;
    }
}

bool* UserFlag(int aTag)
{
    model::TBABelastung* b = Belastung();
    if (b == nullptr)
        return nullptr;
    switch (aTag) {
    case tagIsUserDurchbiegung_winst:
        return &b->FIsUserDurchbiegung_winst;
    case tagIsUserDurchbiegung_wnetfin:
        return &b->FIsUserDurchbiegung_wnetfin;
    case tagIsUserDurchbiegung_wfin:
        return &b->FIsUserDurchbiegung_wfin;
    default:
        return nullptr;
    }
}

// The divisor edit of a user flag.
int DivisorTag(int aFlagTag)
{
    // This works only while the flag tags and the divisor tags stay in the same order and spacing.
    // With the header's numbering, 410 − 409 + 412 = 413.
    return aFlagTag - tagIsUserDurchbiegung_winst + tagDurchbiegung_winst;
}

bool IsBelastungDrawn(int aTag)
{
    // Only the permanent and variable loads appear in the drawing and can be clicked there.
    return aTag == tagStaendigeLast || aTag == tagVeraenderlicheLast;
}

} // namespace

// ---- editors

void TBABelastungEditors::InitCxCurrencyEdit(app::TNumberEdit* aCurrencyEdit, int aTag)
{
    // The base binds the edit first, and the tag is then read back from the edit. Tags missing
    // from the table keep only the base's setup.
    app::TSkarvelEditors::InitCxCurrencyEdit(aCurrencyEdit, aTag);
    const int tag = app::ControlTag(aCurrencyEdit);
    const TBelastungNumberTag* n = BelastungNumberTag(tag);
    if (n == nullptr)
        return;
    // Decimals, limits, unit and prefix all come from the table entry for the tag.
    SetupCurrencyEditFloat(aCurrencyEdit, n->decimals, n->range.min, n->range.max, QLatin1String(n->unit),
                           true, true, QLatin1String(n->prefix));
    if (tag == tagUeberhoehung) {
        // The precamber is an integer, so BelastungField has no entry for it and the record is
        // read directly.
        if (const model::TBABelastung* b = Belastung())
            aCurrencyEdit->SetValue(b->FUeberhoehung);
    } else if (const double* field = BelastungField(tag)) {
        aCurrencyEdit->SetValue(*field);
    }
}

void TBABelastungEditors::InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag)
{
    app::TSkarvelEditors::InitCxCheckBoxProxy(aCheckBox, aTag);
    // Setting the box silently keeps CheckBoxClick from firing and storing the value it just read.
    if (const bool* flag = UserFlag(app::ControlTag(aCheckBox)))
        SilentCheck_Box(aCheckBox, *flag);
}

void TBABelastungEditors::InitNutzungsklasse(QComboBox* aComboBox, int aTag)
{
    InitCxComboBox(aComboBox, aTag);
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    // Only service classes 1 and 2 are offered; findData gives -1 for any other stored class.
    aComboBox->addItem(QStringLiteral("1"), int(engineering::nkl1));
    aComboBox->addItem(QStringLiteral("2"), int(engineering::nkl2));
    const model::TBABelastung* b = Belastung();
    SilentSetItemIndex_Combo(aComboBox, b != nullptr ? aComboBox->findData(int(b->FNutzungsklasse)) : -1);
}

void TBABelastungEditors::InitKLED(QComboBox* aComboBox, int aTag)
{
    InitCxComboBox(aComboBox, aTag);
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    const engineering::TTCD design = CurrentDesign();
    // The list holds exactly the classes the current design code offers, in the order it gives
    // them.
    for (const TKLED k : engineering::DesignFactors::GetOfferedKLEDs(design))
        aComboBox->addItem(model::KLEDToStr(k), int(k));
    // A class the code does not offer shows as the class the calculation takes for it.
    const model::TBABelastung* b = Belastung();
    // The selection is only mapped for display; the stored class is left as it is until
    // CorrectKLED runs.
    SilentSetItemIndex_Combo(
        aComboBox,
        b != nullptr ? aComboBox->findData(int(engineering::DesignFactors::GetKLEDOfDesign(design, b->FKLED)))
                     : -1);
}

void TBABelastungEditors::CurrencyEditExit(QWidget* aSender)
{
    // The base runs even when the tag, the edit or the record is missing. The highlight is also
    // cleared in every case.
    app::TSkarvelEditors::CurrencyEditExit(aSender);
    const int tag = app::ControlTag(aSender);
    auto* edit = qobject_cast<app::TNumberEdit*>(aSender);
    const TBelastungNumberTag* n = BelastungNumberTag(tag);
    model::TBABelastung* b = Belastung();
    if (edit != nullptr && n != nullptr && b != nullptr) {
        bool changed = false;
        if (tag == tagUeberhoehung) {
            // std::lround rounds halves away from zero, so 12.5 mm becomes 13 and −0.5 becomes −1.
            // The value is stored and shown back even when it has not changed.
            const auto value = std::int32_t(std::lround(edit->Value()));
            changed = value != b->FUeberhoehung;
            b->FUeberhoehung = value;
            edit->SetValue(value);
        } else if (double* field = BelastungField(tag)) {
            // The divisors have no decimals, so 300.4 is stored as 300; loads and factors are kept
            // as typed.
            const double value = n->decimals == 0 ? std::round(edit->Value()) : edit->Value();
            // The comparison is exact, so any difference at all in a double counts as a change.
            changed = value != *field;
            *field = value;
            edit->SetValue(value);
        }
        if (changed) {
            SetChanged();
            QueueUserChange(model::ccRecalculate);
        }
    }
    QueueUserChange(model::ccClearHighlight);
}

void TBABelastungEditors::ComboBoxChange(QWidget* aSender)
{
    // Unlike the members page, the base runs first for every tag; tags other than these two then
    // return without storing anything.
    app::TSkarvelEditors::ComboBoxChange(aSender);
    auto* combo = qobject_cast<QComboBox*>(aSender);
    model::TBABelastung* b = Belastung();
    if (combo == nullptr || b == nullptr || combo->currentIndex() < 0)
        return;
    const int value = combo->currentData().toInt();
    switch (app::ControlTag(aSender)) {
    case tagNutzungsklasse:
        // Choosing the value already stored returns before SetChanged, so the project is not
        // marked changed.
        if (TNKL(value) == b->FNutzungsklasse)
            return;
        b->FNutzungsklasse = TNKL(value);
        break;
    case tagKLED:
        if (TKLED(value) == b->FKLED)
            return;
        b->FKLED = TKLED(value);
        break;
    default:
        return;
    }
    SetChanged();
    QueueUserChange(model::ccRecalculate);
}

void TBABelastungEditors::CheckBoxClick(QWidget* aSender)
{
    app::TSkarvelEditors::CheckBoxClick(aSender);
    auto* check = qobject_cast<QCheckBox*>(aSender);
    bool* flag = UserFlag(app::ControlTag(aSender));
    // No box, a tag that is not a user flag, or a state matching the stored flag all store
    // nothing.
    if (check == nullptr || flag == nullptr || check->isChecked() == *flag)
        return;
    *flag = check->isChecked();
    SetChanged();
    QueueUserChange(model::ccRecalculate);
}

// ---- page

TfrmBABelastung::TfrmBABelastung() : FEditors(std::make_unique<TBABelastungEditors>())
{
    setObjectName(QStringLiteral("frmBABelastung"));
    // When the drawing's editor is left, control comes back to this page so it can rebind its own
    // editor for that tag.
    FEditors->OnGrafikEditExit = [this](QWidget* aSender) { GrafikEditExit(aSender); };
}

TfrmBABelastung::~TfrmBABelastung() = default;

void TfrmBABelastung::PrepareForm()
{
    QVBoxLayout* rows = AddHeaderAndBody();
    QWidget* body = rows->parentWidget();
    const auto number = [&](int aTag, const char* aName) { AddNumberRow(rows, aTag, aName); };
    // Lists on this page are added with a width of 150.
    const auto list = [&](int aTag, const char* aName) { AddListRow(rows, aTag, aName, 150); };
    // A deflection limit: its flag as the caption, its divisor beside it.
    const auto limit = [&](int aFlagTag, const char* aCheckName, const char* aEditName,
                           const char* aCaption) {
        auto* line = new QHBoxLayout;
        auto* check = new QCheckBox(QString::fromLatin1(aCaption), body);
        check->setObjectName(QLatin1String(aCheckName));
        auto* edit = new app::TNumberEdit(body);
        edit->setObjectName(QLatin1String(aEditName));
        edit->setFixedWidth(110);
        line->addWidget(check, 1);
        line->addWidget(edit);
        rows->addLayout(line);
        FChecks[aFlagTag] = check;
        // The divisor edit is registered under the divisor tag, not the flag tag. That is why
        // InitEditors and UpdateVisibilities find it with FEdits.at(tagDurchbiegung_…).
        FEdits[DivisorTag(aFlagTag)] = edit;
    };
    list(tagNutzungsklasse, "cmbNutzungsklasse");
    rows->addSpacing(8);
    FlblStaendigeLastHeader = AddPageHeading(body, rows);
    number(tagStaendigeLast, "edStaendigeLast");
    number(tagTSBWStaendigeLast, "edTSBWStaendigeLast");
    rows->addSpacing(8);
    FlblVeraenderlicheHeader = AddPageHeading(body, rows);
    number(tagVeraenderlicheLast, "edVeraenderlicheLast");
    number(tagTSBWVeraenderlicheLast, "edTSBWVeraenderlicheLast");
    list(tagKLED, "cmbKLED");
    rows->addSpacing(8);
    FlblDurchbiegungHeader = AddPageHeading(body, rows);
    FbtnKombinationsbeiwert = new QPushButton(body);
    FbtnKombinationsbeiwert->setObjectName(QStringLiteral("btnKombinationsbeiwert"));
    // AddPageRow returns the row's left label; LoadResStrings gives it its text.
    FliKombinationsbeiwertLeft = AddPageRow(body, rows, FbtnKombinationsbeiwert);
    connect(FbtnKombinationsbeiwert, &QPushButton::clicked, this, [this] { btnKombinationsbeiwertClick(); });
    number(tagUeberhoehung, "edUeberhoehung");
    // These captions are fixed symbols passed here; LoadResStrings does not replace them with
    // language texts.
    limit(tagIsUserDurchbiegung_winst, "chkDurchbiegung_winst", "edDurchbiegung_winst", "winst");
    limit(tagIsUserDurchbiegung_wnetfin, "chkDurchbiegung_wnetfin", "edDurchbiegung_wnetfin", "wnet,fin");
    limit(tagIsUserDurchbiegung_wfin, "chkDurchbiegung_wfin", "edDurchbiegung_wfin", "wfin");
    rows->addStretch(1);
}

void TfrmBABelastung::Init()
{
    app::TfrmCustom::Init();
    // The divisor defaults are written before the editors are bound, so the divisor edits show
    // them. UpdateVisibilities runs last because it reads the flags and psi_2.
    LoadResStrings();
    InitDurchbiegung();
    InitEditors();
    UpdateVisibilities();
}

void TfrmBABelastung::LoadResStrings()
{
    FpnlHeader->setText(QStringLiteral("  %1").arg(model::GetLanguageText(20000024)));
    FlblStaendigeLastHeader->setText(model::GetLanguageText(20000027));
    FlblVeraenderlicheHeader->setText(model::GetLanguageText(20000029));
    FlblDurchbiegungHeader->setText(model::GetLanguageText(20000317));
    FliKombinationsbeiwertLeft->setText(model::GetLanguageText(20000318));
    // Both partial factors use the same caption ID, and each load row repeats its heading's ID.
    const std::pair<int, int> captions[] = {
        {tagNutzungsklasse, 20000025},         {tagStaendigeLast, 20000027},
        {tagTSBWStaendigeLast, 20000028},      {tagVeraenderlicheLast, 20000029},
        {tagTSBWVeraenderlicheLast, 20000028}, {tagKLED, 20000030},
        {tagUeberhoehung, 20000319},
    };
    for (const auto& [tag, id] : captions)
        FCaptions.at(tag)->setText(model::GetLanguageText(id));
}

void TfrmBABelastung::InitEditors()
{
    FEditors->InitNutzungsklasse(FCombos.at(tagNutzungsklasse), tagNutzungsklasse);
    for (const int tag :
         {tagStaendigeLast, tagTSBWStaendigeLast, tagVeraenderlicheLast, tagTSBWVeraenderlicheLast})
        FEditors->InitCxCurrencyEdit(FEdits.at(tag), tag);
    FEditors->InitKLED(FCombos.at(tagKLED), tagKLED);
    FEditors->InitCxCurrencyEdit(FEdits.at(tagUeberhoehung), tagUeberhoehung);
    // FChecks is a std::map, so the boxes are bound in ascending order of their tags.
    for (const auto& [tag, check] : FChecks)
        FEditors->InitCxCheckBox(check, tag);
    for (const int tag : {tagDurchbiegung_winst, tagDurchbiegung_wnetfin, tagDurchbiegung_wfin})
        FEditors->InitCxCurrencyEdit(FEdits.at(tag), tag);
}

// A divisor is overwritten with the design code's default only while its user flag is off; a value
// fixed by the user is kept.
void TfrmBABelastung::InitDurchbiegung()
{
    model::TBABelastung* b = Belastung();
    if (b == nullptr)
        return;
    const engineering::TTCD design = CurrentDesign();
    if (!b->FIsUserDurchbiegung_winst)
        b->FDurchbiegung_winst = TCommonDeflection::GetInitValue_winst(design);
    if (!b->FIsUserDurchbiegung_wnetfin)
        b->FDurchbiegung_wnetfin = TCommonDeflection::GetInitValue_wnetfin(design);
    if (!b->FIsUserDurchbiegung_wfin)
        b->FDurchbiegung_wfin = TCommonDeflection::GetInitValue_wfin(design);
}

void TfrmBABelastung::CorrectKLED()
{
    model::TBABelastung* b = Belastung();
    // This changes only the stored class. Marking the project changed and queuing a recalculation
    // are left to the caller.
    if (b != nullptr)
        b->FKLED = engineering::DesignFactors::GetKLEDOfDesign(CurrentDesign(), b->FKLED);
}

void TfrmBABelastung::NotifyChange(int aLastChangedItem)
{
    // The order matters. The class and the defaults are corrected before InitEditors, so the lists
    // and divisor edits reload the corrected values, and only then is a recalculation queued.
    switch (aLastChangedItem) {
    case model::ccDesignChanged:
    case tagIsUserDurchbiegung_winst:
    case tagIsUserDurchbiegung_wnetfin:
    case tagIsUserDurchbiegung_wfin:
        CorrectKLED();
        InitDurchbiegung();
        InitEditors();
        QueueUserChange(model::ccRecalculate);
        break;
    case tagStaendigeLast:
    case tagVeraenderlicheLast:
        if (FGraphic != nullptr)
            FGraphic->HighLight(aLastChangedItem);
        break;
    default:
        break;
    }
    // This runs for every change code, so the enabled divisors and the psi_2 text always follow
    // the record.
    UpdateVisibilities();
}

void TfrmBABelastung::UpdateVisibilities()
{
    const model::TBABelastung* b = Belastung();
    // Painting is paused so the three enable changes and the new button text appear together.
    setUpdatesEnabled(false);
    FEdits.at(tagDurchbiegung_winst)->setEnabled(b != nullptr && b->FIsUserDurchbiegung_winst);
    FEdits.at(tagDurchbiegung_wnetfin)->setEnabled(b != nullptr && b->FIsUserDurchbiegung_wnetfin);
    FEdits.at(tagDurchbiegung_wfin)->setEnabled(b != nullptr && b->FIsUserDurchbiegung_wfin);
    const double psi2 =
        TfrmBAKombinationsbeiwert::GetKombinationsbeiwert_psi_2(b != nullptr ? b->FKombinationsbeiwert : -1);
    // The value is formatted by the current locale with one decimal, so 0.3 shows as "ψ2 = 0,3"
    // under a German locale.
    FbtnKombinationsbeiwert->setText(QString::fromUtf8("ψ2 = %1").arg(QLocale().toString(psi2, 'f', 1)));
    setUpdatesEnabled(true);
}

void TfrmBABelastung::btnKombinationsbeiwertClick()
{
    const auto dialog = app::TfrmCustom::Create<TfrmBAKombinationsbeiwert>();
    dialog->Init();
    // Cancelling the dialog changes nothing.
    if (app::ShowModalForm(*dialog, this) != objectstore::mrOk)
        return;
    const std::optional<std::int32_t> chosen = dialog->GetKombinationsbeiwert();
    model::TBABelastung* b = Belastung();
    model::TSkarvelProject* project = app::TSkarvelEditors::Project();
    // An empty choice, a missing record or project, or the row already stored all leave the record
    // and the project untouched.
    if (!chosen || b == nullptr || project == nullptr || *chosen == b->FKombinationsbeiwert)
        return;
    b->FKombinationsbeiwert = *chosen;
    // The choice has no tag of its own: marking the project changed queues the recalculation.
    project->SetLastChangedItem(model::ccRecalculate);
    FEditors->SetChanged();
}

void TfrmBABelastung::CadSelected(cad::TUniversalCADObject* aConstruction)
{
    // Only the two loads can be edited from the drawing; any other clicked object is ignored.
    if (aConstruction == nullptr || FGraphic == nullptr || !IsBelastungDrawn(aConstruction->SortOrder()))
        return;
    FEditors->InitCxCurrencyEdit_Grafik(FGraphic->Edit(), aConstruction->SortOrder());
    FGraphic->ShowEdit();
}

void TfrmBABelastung::GrafikEditExit(QWidget* aSender)
{
    const int tag = app::ControlTag(aSender);
    // Both drawn loads have rows, so at() finds their edits. Any other tag rebinds nothing, but
    // the drawing's editor is still hidden.
    if (IsBelastungDrawn(tag))
        FEditors->InitCxCurrencyEdit(FEdits.at(tag), tag);
    if (FGraphic != nullptr)
        FGraphic->HideEdit();
}

QCheckBox* TfrmBABelastung::CheckBox(int aTag) const
{
    // Null for any tag that is not one of the three deflection flags.
    const auto it = FChecks.find(aTag);
    return it != FChecks.end() ? it->second : nullptr;
}

} // namespace modules::strengthening
