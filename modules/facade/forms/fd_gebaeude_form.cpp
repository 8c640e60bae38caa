// The building page of the facade module.
#include "modules/facade/forms/fd_gebaeude_form.h"

#include "app/platform/message_box.h"
#include "app/widgets/number_edit.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/positions/facade/fd_position.h"
#include "model/project/skarvel_project.h"
#include "model/skarvel_common_types_to_str.h"
#include "modules/facade/calc/fd_check_gebaeude.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

#include <cmath>

namespace modules::facade {

using namespace model::fd;
using engineering::gdFlach;
using engineering::gdPult;
using engineering::gdSattel;
using engineering::gdWalm;
using engineering::TGebaeude;

namespace {

model::TFDGebaeude* CurrentGebaeude()
{
    // Null when no facade position is current; every caller below checks for that and then does
    // nothing or falls back.
    model::TFDPosition* position = CurrentFDPosition();
    return position != nullptr ? &position->Gebaeude() : nullptr;
}

// Lengths in m, pitches in whole degrees; every value changes the drawn building.
std::vector<TFDNumberField> GebaeudeFields()
{
    // Decimals 0 marks the two pitches, which StoredValue truncates; each getter points into the
    // position it is handed, so a field always edits the current position's building.
    return {
        {tagLaenge, 2, model::RangeOf(&model::TFDGebaeude::FLaenge), "m ", true,
         [](model::TFDPosition& p) { return &p.Gebaeude().FLaenge; }},
        {tagBreite, 2, model::RangeOf(&model::TFDGebaeude::FBreite), "m ", true,
         [](model::TFDPosition& p) { return &p.Gebaeude().FBreite; }},
        {tagHoehe, 2, model::RangeOf(&model::TFDGebaeude::FHoehe), "m ", true,
         [](model::TFDPosition& p) { return &p.Gebaeude().FHoehe; }},
        {tagNeigungTraufe, 0, model::RangeOf(&model::TFDGebaeude::FNeigungTraufe), "° ", true,
         [](model::TFDPosition& p) { return &p.Gebaeude().FNeigungTraufe; }},
        {tagNeigungWalm, 0, model::RangeOf(&model::TFDGebaeude::FNeigungWalm), "° ", true,
         [](model::TFDPosition& p) { return &p.Gebaeude().FNeigungWalm; }},
    };
}

bool* WallFlag(model::TFDGebaeude& g, int aTag)
{
    // Null for any tag that is not one of the four walls, which the check-box handlers use to
    // ignore other boxes.
    switch (aTag) {
    case tagLangeSeite1:
        return &g.FLangeSeite1;
    case tagLangeSeite2:
        return &g.FLangeSeite2;
    case tagBreiteSeite1:
        return &g.FBreiteSeite1;
    case tagBreiteSeite2:
        return &g.FBreiteSeite2;
    default:
        return nullptr;
    }
}

} // namespace

// ---- editors

TFDGebaeudeEditors::TFDGebaeudeEditors() : TFDEditors(GebaeudeFields()) {}

void TFDGebaeudeEditors::InitGebaeude(QComboBox* aComboBox, int aTag)
{
    // The base binding comes first; the refill is then blocked so that clearing and adding items
    // cannot run ComboBoxChange and overwrite the stored roof.
    InitCxComboBox(aComboBox, aTag);
    {
        const QSignalBlocker blocker(aComboBox);
        aComboBox->clear();
        for (const TGebaeude roof : {gdFlach, gdPult, gdSattel, gdWalm})
            aComboBox->addItem(model::GebaeudeToStr(roof), int(roof));
    }
    const model::TFDGebaeude* g = CurrentGebaeude();
    // findData gives -1 with no position or for a roof ordinal outside the four, leaving nothing
    // selected.
    SilentSetItemIndex_Combo(aComboBox, g != nullptr ? aComboBox->findData(int(g->FGebaeude)) : -1);
}

void TFDGebaeudeEditors::InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag)
{
    TFDEditors::InitCxCheckBoxProxy(aCheckBox, aTag);
    model::TFDGebaeude* g = CurrentGebaeude();
    // Shown silently so that loading a flag is not taken for a user click.
    if (const bool* flag = g != nullptr ? WallFlag(*g, app::ControlTag(aCheckBox)) : nullptr)
        SilentCheck_Box(aCheckBox, *flag);
}

void TFDGebaeudeEditors::ComboBoxChange(QWidget* aSender)
{
    TFDEditors::ComboBoxChange(aSender);
    auto* combo = qobject_cast<QComboBox*>(aSender);
    model::TFDGebaeude* g = CurrentGebaeude();
    // The base handles its own combo boxes first; this part reacts only to the roof list with a
    // real selection, since the index is -1 after a clear.
    if (combo == nullptr || g == nullptr || app::ControlTag(aSender) != tagGebaeude ||
        combo->currentIndex() < 0)
        return;
    const auto roof = TGebaeude(combo->currentData().toInt());
    // Picking the roof already stored changes nothing and queues no recalculation.
    if (roof == g->FGebaeude)
        return;
    g->FGebaeude = roof;
    SetChanged();
    QueueUserChange(model::ccRecalculate);
    // A new roof form changes the building's outline, so both a recalculation and ccZoomAll are
    // queued.
    QueueUserChange(model::ccZoomAll);
}

void TFDGebaeudeEditors::CheckBoxClick(QWidget* aSender)
{
    TFDEditors::CheckBoxClick(aSender);
    auto* box = qobject_cast<QCheckBox*>(aSender);
    model::TFDGebaeude* g = CurrentGebaeude();
    bool* flag = g != nullptr ? WallFlag(*g, app::ControlTag(aSender)) : nullptr;
    // A box whose state already matches its flag is left alone, so the position is not marked
    // changed for nothing.
    if (box == nullptr || flag == nullptr || box->isChecked() == *flag)
        return;
    *flag = box->isChecked();
    SetChanged();
    QueueUserChange(model::ccRecalculate);
}

double TFDGebaeudeEditors::StoredValue(const TFDNumberField& aField, double aTyped) const
{
    // Only the pitch fields have 0 decimals, and std::trunc cuts towards zero: a typed 32.7 is
    // stored as 32 and -3.9 as -3, while a length of 12.345 is kept as typed.
    return aField.decimals == 0 ? std::trunc(aTyped) : aTyped;
}

bool TFDGebaeudeEditors::Accept(QWidget* aSender)
{
    // With no handler set every change is accepted; otherwise the handler's verdict decides.
    return !OnGebaeudeChanged || OnGebaeudeChanged(aSender);
}

// ---- page

TfrmFDGebaeude::TfrmFDGebaeude() : TfrmFDPage(std::make_unique<TFDGebaeudeEditors>(), 20000190)
{
    setObjectName(QStringLiteral("frmFDGebaeude"));
    // The editors were handed to this page above, so the captured this is meant to outlive each
    // call of the handler.
    GebaeudeEditors().OnGebaeudeChanged = [this](QObject* aSender) { return CheckGebaeude(aSender); };
    TFDPageLayout& l = Layout();
    l.AddHeading("lblGebaeudeHeader", 20000190);
    l.AddRow(tagGebaeude, NewChoice("cmbGebaeude"), 0);
    l.AddRow(tagLaenge, NewNumber("edLaengeGebaeude"), 20000191);
    l.AddRow(tagBreite, NewNumber("edBreiteGebaeude"), 20000192);
    l.AddRow(tagHoehe, NewNumber("edHoeheGebaeude"), 20000194);
    // The hip pitch group sits inside the roof group, so hiding the roof for a flat roof hides the
    // hip pitch as well; the two EndGroup calls close them in that nesting order.
    FlgDachMain = l.BeginGroup("lgDachMain");
    l.AddHeading("lblDachHeader", 20000198);
    l.AddRow(tagNeigungTraufe, NewNumber("edNeigungTraufe"), 20000203);
    FlgNeigungWalm = l.BeginGroup("lgNeigungWalm");
    l.AddRow(tagNeigungWalm, NewNumber("edNeigungWalm"), 20000204);
    l.EndGroup();
    l.EndGroup();
    l.AddHeading("lblBemessungHeader", 20000167);
    l.AddRow(tagLangeSeite1, NewCheck("chkLangeSeite1"), 20001011);
    l.AddRow(tagLangeSeite2, NewCheck("chkLangeSeite2"), 20001012);
    l.AddRow(tagBreiteSeite1, NewCheck("chkBreiteSeite1"), 20001013);
    l.AddRow(tagBreiteSeite2, NewCheck("chkBreiteSeite2"), 20001014);
    l.AddStretch();
}

TFDGebaeudeEditors& TfrmFDGebaeude::GebaeudeEditors() const
{
    return static_cast<TFDGebaeudeEditors&>(Editors());
}

QCheckBox* TfrmFDGebaeude::Wall(int aTag) const
{
    return qobject_cast<QCheckBox*>(Input(aTag));
}

void TfrmFDGebaeude::LoadResStrings()
{
    const model::TFDGebaeude* g = CurrentGebaeude();
    // On a hip roof the width row takes caption 20000193 instead of 20000192; it is set before the
    // base call runs.
    Layout().SetCaptionId(tagBreite, g != nullptr && g->FGebaeude == gdWalm ? 20000193 : 20000192);
    TfrmFDPage::LoadResStrings();
}

void TfrmFDGebaeude::BindRow(int aTag, QWidget* aInput)
{
    // The roof list and the wall boxes need their own binding; every other row is a number field
    // handled by the base.
    if (aTag == tagGebaeude)
        GebaeudeEditors().InitGebaeude(qobject_cast<QComboBox*>(aInput), aTag);
    else if (auto* box = qobject_cast<QCheckBox*>(aInput))
        GebaeudeEditors().InitCxCheckBox(box, aTag);
    else
        TfrmFDPage::BindRow(aTag, aInput);
}

void TfrmFDGebaeude::UpdateVisibilities()
{
    TfrmFDPage::UpdateVisibilities();
    const model::TFDGebaeude* g = CurrentGebaeude();
    // With no position the page falls back to a gable roof: roof group shown, hip pitch hidden.
    const TGebaeude roof = g != nullptr ? g->FGebaeude : gdSattel;
    // Updates are paused so that both visibility changes are redrawn together.
    setUpdatesEnabled(false);
    FlgDachMain->setVisible(roof != gdFlach);
    FlgNeigungWalm->setVisible(roof == gdWalm);
    setUpdatesEnabled(true);
}

void TfrmFDGebaeude::NotifyChange(int aLastChangedItem)
{
    TfrmFDPage::NotifyChange(aLastChangedItem);
    // Only a roof change reloads the page; other tags stop after the base.
    if (aLastChangedItem != tagGebaeude)
        return;
    if (model::TFDGebaeude* g = CurrentGebaeude())
        g->InitDefaultValues(false);
    LoadResStrings();
    InitEditors();
    UpdateVisibilities();
}

bool TfrmFDGebaeude::CheckGebaeude(QObject* /*aSender*/)
{
    const model::TFDGebaeude* g = CurrentGebaeude();
    // Without a position there is nothing to check, so the change is accepted.
    if (g == nullptr)
        return true;
    const TFDGebaeudeCheck check = modules::facade::CheckGebaeude(*g);
    // Each message is the common heading text, a blank line, then the rule that failed.
    const auto refuse = [this](std::int32_t aReason) {
        app::ShowMessage(this,
                         model::GetLanguageText(20000383) + QStringLiteral("\r\n\r\n") +
                             model::GetLanguageText(aReason),
                         objectstore::TMsgDlgType::mtError, objectstore::mbOK);
    };
    // Both rules can fail at once, giving two boxes with the hips first; the result comes from
    // Plausible, not from these flags.
    if (check.WalmflaechenUeberlappen)
        refuse(20000385);
    if (check.TraufeUnterGelaende)
        refuse(20000384);
    return check.Plausible();
}

} // namespace modules::facade
