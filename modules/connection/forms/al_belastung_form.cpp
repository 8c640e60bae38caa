// The loads page of the general connection with screws.
#include "modules/connection/forms/al_belastung_form.h"

#include "app/widgets/number_edit.h"
#include "engineering/timber/design_factors.h"
#include "model/get_resources.h"
#include "model/message_list.h"
#include "model/positions/control_tags.h"
#include "model/skarvel_common_types_to_str.h"
#include "modules/connection/calc/al_messages.h"
#include "modules/connection/calc/al_plates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace modules::connection {

using namespace model::al;

namespace {

// Builds the loads page: number fields for the permanent and variable loads in X, Y and Z and
// their partial factors, lists for the Nutzungsklasse and the KLED, and a check box per action
// that lets the user type a factor. Edits pass through TALBelastungEditors into the current
// position; each real change calls SetChanged and queues a recalculation. NotifyChange then writes
// the standard factors back for unticked boxes and converts the KLED when the design code changes.
// UpdateVisibilities shows the X or Z load row according to the plate orientation. A red hint
// appears where a nonzero load is not carried.
constexpr double kStandardTSBWStaendig = 1.35;
// NotifyChange writes both of these back whenever the matching user box is off, so an unticked
// factor is always the standard one.
constexpr double kStandardTSBWVeraenderlich = 1.5;

// Loads in kN and partial factors with two decimals; the limits are the record's (a partial factor of
// an action is at least 1).
TALEditors::TField BelastungLoad(int aTag, double model::TALCommonBelastung::*aLoad,
                                 double* (*aField)(model::TALCommonPosition&))
{
    // Two decimals in kN; the bounds come from the record member, so the editor and the file
    // reader agree.
    return {aTag, 2, model::RangeOf(aLoad), "kN ", false, aField};
}
TALEditors::TField BelastungFactor(int aTag, double model::TALCommonBelastung::*aFactor,
                                   double* (*aField)(model::TALCommonPosition&))
{
    // Same as a load, but without a unit.
    return {aTag, 2, model::RangeOf(aFactor), "", false, aField};
}

std::vector<TALEditors::TField> BelastungFields()
{
    using P = model::TALCommonPosition;
    using B = model::TALCommonBelastung;
    // Only loads and factors are fields; the lists and the user boxes are handled by the overrides
    // below.
    return {
        BelastungLoad(tagStaendigeLastX, &B::FStaendigeLastX,
                      [](P& p) { return &p.Belastung().FStaendigeLastX; }),
        BelastungLoad(tagStaendigeLastY, &B::FStaendigeLastY,
                      [](P& p) { return &p.Belastung().FStaendigeLastY; }),
        BelastungLoad(tagStaendigeLastZ, &B::FStaendigeLastZ,
                      [](P& p) { return &p.Belastung().FStaendigeLastZ; }),
        BelastungFactor(tagTSBWStaendigeLast, &B::FTSBWStaendigeLast,
                        [](P& p) { return &p.Belastung().FTSBWStaendigeLast; }),
        BelastungLoad(tagVeraenderlicheLastX, &B::FVeraenderlicheLastX,
                      [](P& p) { return &p.Belastung().FVeraenderlicheLastX; }),
        BelastungLoad(tagVeraenderlicheLastY, &B::FVeraenderlicheLastY,
                      [](P& p) { return &p.Belastung().FVeraenderlicheLastY; }),
        BelastungLoad(tagVeraenderlicheLastZ, &B::FVeraenderlicheLastZ,
                      [](P& p) { return &p.Belastung().FVeraenderlicheLastZ; }),
        BelastungFactor(tagTSBWVeraenderlicheLast, &B::FTSBWVeraenderlicheLast,
                        [](P& p) { return &p.Belastung().FTSBWVeraenderlicheLast; }),
    };
}

engineering::TTCD BelastungDesign()
{
    const model::TSkarvelProject* project = app::TSkarvelEditors::Project();
    // Without a project, tcdEC is used, both for the offered KLED list and for converting the
    // stored one.
    return project != nullptr ? project->ProgramOptions().Design() : engineering::tcdEC;
}

// Same pattern as the members page: fill with signals blocked, then select the stored value
// silently, or nothing when findData gives -1.
void FillBelastungList(QComboBox* aComboBox, const std::vector<std::pair<QString, int>>& aItems, int aStored)
{
    {
        const QSignalBlocker blocker(aComboBox);
        aComboBox->clear();
        for (const auto& [text, value] : aItems)
            aComboBox->addItem(text, value);
    }
    app::TCustomEditors::SilentSetItemIndex_Combo(aComboBox, aComboBox->findData(aStored), true);
}

} // namespace

TALBelastungEditors::TALBelastungEditors(int aServiceClasses)
    : TALEditors(BelastungFields()), FServiceClasses(aServiceClasses)
{}

void TALBelastungEditors::InitNutzungsklasse(QComboBox* aComboBox, int aTag)
{
    InitCxComboBox(aComboBox, aTag);
    const model::TALCommonPosition* position = CurrentALCommonPosition();
    std::vector<std::pair<QString, int>> items;
    const engineering::TNKL classes[] = {engineering::nkl1, engineering::nkl2, engineering::nkl3};
    // FServiceClasses caps the offer, and never beyond 3. For example, 2 offers "1" and "2"; a
    // stored nkl3 then matches nothing and stays unselected. A value of 0 gives an empty list.
    for (int i = 0; i < FServiceClasses && i < 3; ++i)
        items.emplace_back(QString::number(i + 1), classes[i]);
    FillBelastungList(aComboBox, items, position != nullptr ? position->Belastung().FNutzungsklasse : -1);
}

void TALBelastungEditors::InitKLED(QComboBox* aComboBox, int aTag)
{
    InitCxComboBox(aComboBox, aTag);
    using engineering::DesignFactors;
    const engineering::TTCD design = BelastungDesign();
    std::vector<std::pair<QString, int>> items;
    // The offered classes depend on the design code, which is why NotifyChange rebuilds the
    // editors on a design change.
    for (const engineering::TKLED kled : DesignFactors::GetOfferedKLEDs(design))
        items.emplace_back(model::KLEDToStr(kled), kled);
    // A class the code does not offer shows as the class the calculation takes for it.
    const model::TALCommonPosition* position = CurrentALCommonPosition();
    FillBelastungList(
        aComboBox, items,
        position != nullptr ? DesignFactors::GetKLEDOfDesign(design, position->Belastung().FKLED) : -1);
}

void TALBelastungEditors::InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag)
{
    TALEditors::InitCxCheckBoxProxy(aCheckBox, aTag);
    const model::TALCommonPosition* position = CurrentALCommonPosition();
    if (position == nullptr)
        return;
    // Each box is set silently from its own record flag, so initialising queues no change.
    const int tag = app::ControlTag(aCheckBox);
    if (tag == tagUserTSBWStaendigeLast)
        SilentCheck_Box(aCheckBox, position->Belastung().FUserTSBWStaendigeLast);
    else if (tag == tagUserTSBWVeraenderlicheLast)
        SilentCheck_Box(aCheckBox, position->Belastung().FUserTSBWVeraenderlicheLast);
}

void TALBelastungEditors::CheckBoxClick(QWidget* aSender)
{
    TALEditors::CheckBoxClick(aSender);
    auto* box = qobject_cast<QCheckBox*>(aSender);
    model::TALCommonPosition* position = CurrentALCommonPosition();
    if (box == nullptr || position == nullptr)
        return;
    bool* flag = nullptr;
    if (app::ControlTag(aSender) == tagUserTSBWStaendigeLast)
        flag = &position->Belastung().FUserTSBWStaendigeLast;
    else if (app::ControlTag(aSender) == tagUserTSBWVeraenderlicheLast)
        flag = &position->Belastung().FUserTSBWVeraenderlicheLast;
    // Unrelated boxes and unchanged states return without marking a change.
    if (flag == nullptr || *flag == box->isChecked())
        return;
    *flag = box->isChecked();
    // The tag goes first, so the standard factor is back in the record before the calculation runs.
    SetChanged();
    frame::QueueUserChange(model::ccRecalculate);
}

void TALBelastungEditors::ComboBoxChange(QWidget* aSender)
{
    TALEditors::ComboBoxChange(aSender);
    auto* combo = qobject_cast<QComboBox*>(aSender);
    model::TALCommonPosition* position = CurrentALCommonPosition();
    if (combo == nullptr || position == nullptr || combo->currentIndex() < 0)
        return;
    // The value comes from the item data, not the visible text; for the Nutzungsklasse that is the
    // TNKL, not the number shown.
    const int value = combo->currentData().toInt();
    model::TALCommonBelastung& loads = position->Belastung();
    switch (app::ControlTag(aSender)) {
    case tagNutzungsklasse:
        if (value == loads.FNutzungsklasse)
            return;
        loads.FNutzungsklasse = engineering::TNKL(value);
        break;
    case tagKLED:
        if (value == loads.FKLED)
            return;
        loads.FKLED = engineering::TKLED(value);
        break;
    default:
        // Other combo tags return before SetChanged, so only these two lists mark the page changed
        // here.
        return;
    }
    // Both cases reach this point only with a value that differs from the record.
    SetChanged();
    frame::QueueUserChange(model::ccRecalculate);
}

// Only the six loads are passed as tags; the two factor editors have no row of their own and are
// bound next to their boxes in BindRow.
TfrmALBelastung::TfrmALBelastung(const char* aObjectName, int aServiceClasses)
    : TfrmALPage(std::make_unique<TALBelastungEditors>(aServiceClasses), 20000024,
                 {tagStaendigeLastX, tagStaendigeLastY, tagStaendigeLastZ, tagVeraenderlicheLastX,
                  tagVeraenderlicheLastY, tagVeraenderlicheLastZ})
{
    setObjectName(QLatin1String(aObjectName));
    frame::TPageLayout& layout = Layout();
    layout.AddRow(tagNutzungsklasse, NewChoice("cmbNutzungsklasse"), 20000025);
    layout.AddHeading("lblStaendigeLastHeader", 20000027);
    // X and Z get a group with a hint because only one of them is carried for a given plate
    // orientation; Y is a plain row.
    AddDirectionRow("lgStaendigeLastX", tagStaendigeLastX, "edStaendigeLastX", 20001040, true);
    layout.AddRow(tagStaendigeLastY, NewNumber("edStaendigeLastY"), 20001041);
    AddDirectionRow("lgStaendigeLastZ", tagStaendigeLastZ, "edStaendigeLastZ", 20001042, false);
    // Each factor is one row: the user box as caption, and its number editor beside it.
    AddFactorRow(tagUserTSBWStaendigeLast, "chkTSBWStaendigeLast", tagTSBWStaendigeLast,
                 "edTSBWStaendigeLast");
    layout.AddHeading("lblVeraenderlicheHeader", 20000029);
    AddDirectionRow("lgVeraenderlicheLastX", tagVeraenderlicheLastX, "edVeraenderlicheLastX", 20001040, true);
    layout.AddRow(tagVeraenderlicheLastY, NewNumber("edVeraenderlicheLastY"), 20001041);
    AddDirectionRow("lgVeraenderlicheLastZ", tagVeraenderlicheLastZ, "edVeraenderlicheLastZ", 20001042,
                    false);
    AddFactorRow(tagUserTSBWVeraenderlicheLast, "chkTSBWVeraenderlicheLast", tagTSBWVeraenderlicheLast,
                 "edTSBWVeraenderlicheLast");
    layout.AddRow(tagKLED, NewChoice("cmbKLED"), 20000030);
    layout.AddStretch();
}

void TfrmALBelastung::AddDirectionRow(const char* aGroup, int aTag, const char* aName, int aCaptionId,
                                      bool aAlongX)
{
    // The row is wrapped in a group, so that UpdateVisibilities can hide the row and its hint
    // together.
    QWidget* group = Layout().BeginGroup(aGroup);
    Layout().AddRow(aTag, NewNumber(aName), aCaptionId);
    Layout().EndGroup();
    auto* hint = new QLabel(group);
    // The tag makes the name unique between the four hints.
    hint->setObjectName(QStringLiteral("lblHint%1").arg(aTag));
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("QLabel { color: #b00000; }"));
    group->layout()->addWidget(hint);
    // The record drives LoadResStrings (hint text) and UpdateVisibilities (which of group and hint
    // shows).
    FDirectionRows.push_back({aTag, aAlongX, group, hint});
}

void TfrmALBelastung::AddFactorRow(int aCheckTag, const char* aCheckName, int aFactorTag,
                                   const char* aFactorName)
{
    QCheckBox* box = NewCheck(aCheckName);
    // The box is the caption of the factor's editor, which stands where the other rows have theirs.
    Layout().AddRow(aCheckTag, box, 20000028);
    app::TNumberEdit* edit = NewNumber(aFactorName);
    // The editor gets its tag here because it is placed beside the box rather than added through
    // AddRow.
    app::SetControlTag(edit, aFactorTag);
    Layout().AddBesideLastInput(edit, frame::TPageLayout::kInputWidth);
    (aFactorTag == tagTSBWStaendigeLast ? FFactorStaendige : FFactorVeraenderliche) = edit;
}

QLabel* TfrmALBelastung::Hint(int aTag) const
{
    for (const TDirectionRow& row : FDirectionRows)
        if (row.tag == aTag)
            return row.hint;
    return nullptr;
}

TALBelastungEditors& TfrmALBelastung::BelastungEditors() const
{
    return static_cast<TALBelastungEditors&>(Editors());
}

void TfrmALBelastung::BindRow(int aTag, QWidget* aInput)
{
    // Null for non-combo inputs; only the two list tags use it.
    auto* combo = qobject_cast<QComboBox*>(aInput);
    switch (aTag) {
    case tagNutzungsklasse:
        BelastungEditors().InitNutzungsklasse(combo, aTag);
        break;
    case tagKLED:
        BelastungEditors().InitKLED(combo, aTag);
        break;
    case tagUserTSBWStaendigeLast:
        BelastungEditors().InitCxCheckBox(qobject_cast<QCheckBox*>(aInput), aTag);
        // The factor editor is bound together with its box, because it is not a row that the base
        // would bind itself.
        BelastungEditors().InitCxCurrencyEdit(FFactorStaendige, tagTSBWStaendigeLast);
        break;
    case tagUserTSBWVeraenderlicheLast:
        BelastungEditors().InitCxCheckBox(qobject_cast<QCheckBox*>(aInput), aTag);
        BelastungEditors().InitCxCurrencyEdit(FFactorVeraenderliche, tagTSBWVeraenderlicheLast);
        break;
    default:
        TfrmALPage::BindRow(aTag, aInput);
        break;
    }
}

void TfrmALBelastung::LoadResStrings()
{
    TfrmALPage::LoadResStrings();
    for (const TDirectionRow& row : FDirectionRows)
        row.hint->setText(model::GetLanguageText(
            model::MessageTextID(row.alongX ? msgLastXNichtAufgenommen : msgLastZNichtAufgenommen)));
    const QString tip = QStringLiteral("<b>%1</b><br>%2<br><br>%3")
                            .arg(model::GetLanguageText(20000025), model::GetLanguageText(20001194),
                                 model::GetLanguageText(20001195));
    Combo(tagNutzungsklasse)->setToolTip(tip);
    const QString factorTip = QStringLiteral("<b>%1</b><br>%2")
                                  .arg(model::GetLanguageText(20000028), model::GetLanguageText(20001196));
    // Both boxes get the same tip, since each one means the same for its own action.
    Check(tagUserTSBWStaendigeLast)->setToolTip(factorTip);
    Check(tagUserTSBWVeraenderlicheLast)->setToolTip(factorTip);
}

void TfrmALBelastung::NotifyChange(int aLastChangedItem)
{
    model::TALCommonPosition* position = CurrentALCommonPosition();
    if (position != nullptr) {
        model::TALCommonBelastung& loads = position->Belastung();
        // The stored KLED is converted to the class the new code takes for it, and the editors are
        // rebuilt so that the list offers that code's classes.
        if (aLastChangedItem == model::ccDesignChanged) {
            loads.FKLED = engineering::DesignFactors::GetKLEDOfDesign(BelastungDesign(), loads.FKLED);
            InitEditors();
            frame::QueueUserChange(model::ccRecalculate);
        } else if (aLastChangedItem == tagUserTSBWStaendigeLast ||
                   aLastChangedItem == tagUserTSBWVeraenderlicheLast) {
            // Both factors are checked, whichever box changed. For example, unticking the
            // permanent box writes 1.35 back before the editors show it again. A ticked box keeps
            // the typed value.
            if (!loads.FUserTSBWStaendigeLast)
                loads.FTSBWStaendigeLast = kStandardTSBWStaendig;
            if (!loads.FUserTSBWVeraenderlicheLast)
                loads.FTSBWVeraenderlicheLast = kStandardTSBWVeraenderlich;
            InitEditors();
        }
    }
    // The base runs last, after the record holds the converted or restored values.
    TfrmALPage::NotifyChange(aLastChangedItem);
}

void TfrmALBelastung::UpdateVisibilities()
{
    TfrmALPage::UpdateVisibilities();
    const model::TALCommonPosition* position = CurrentALCommonPosition();
    if (position == nullptr)
        return;
    const bool horizontal = ALHorizontal(position->Seitenlaschen());
    const model::TALCommonBelastung& loads = position->Belastung();
    for (const TDirectionRow& row : FDirectionRows) {
        // Carried when the direction matches the plates: horizontal plates carry X, vertical
        // plates carry Z.
        const bool carried = row.alongX == horizontal;
        const double* value = Editors().Field(row.tag);
        // A missing field counts as unloaded.
        const bool loaded = value != nullptr && *value != 0;
        // For example, with horizontal plates and a Z load of 2.5, the Z row stays visible with
        // its red hint; with a Z load of 0, both are hidden.
        ShowRow(row.group, carried || loaded);
        ShowRow(row.hint, !carried && loaded);
    }
    // A factor can be typed only while its user box is ticked; otherwise it shows the standard
    // value.
    FFactorStaendige->setEnabled(loads.FUserTSBWStaendigeLast);
    FFactorVeraenderliche->setEnabled(loads.FUserTSBWVeraenderlicheLast);
}

} // namespace modules::connection
