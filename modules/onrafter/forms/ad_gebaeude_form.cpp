// The building page of the on-rafter modules.
#include "modules/onrafter/forms/ad_gebaeude_form.h"

#include "app/platform/message_box.h"
#include "app/widgets/field_row_layout.h"
#include "app/widgets/number_edit.h"
#include "cad/document/universal_cad_list.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/project/skarvel_project.h"
#include "model/skarvel_common_types_to_str.h"
#include "modules/onrafter/calc/check_gebaeude.h"
#include "modules/onrafter/forms/ad_page_parts.h"
#include "modules/onrafter/graphics/ad_common_graphic.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace modules::onrafter {

using namespace model::ad;
using engineering::gdPult;
using engineering::gdSattel;
using engineering::gdWalm;
using engineering::TGebaeude;

namespace {

// The least width of a number field.
constexpr int kNumberWidth = 90;

// The value editors in their order on the page, each a size of the drawing.
std::vector<TADNumberField> ADGebaeudeFields()
{
    using P = model::TADCommonPosition;
    // Each entry gives a tag, decimals, the model's range for the field, a unit, a flag and an
    // accessor to the value in the position's building. Lengths take two decimals and pitches
    // none. PrepareForm builds one row per entry in this order.
    return {
        {tagLaenge, 2, model::RangeOf(&model::TADCommonGebaeude::FLaenge), "m", true,
         [](P& p) { return &p.Gebaeude().FLaenge; }},
        {tagBreite, 2, model::RangeOf(&model::TADCommonGebaeude::FBreite), "m", true,
         [](P& p) { return &p.Gebaeude().FBreite; }},
        {tagHoehe, 2, model::RangeOf(&model::TADCommonGebaeude::FHoehe), "m", true,
         [](P& p) { return &p.Gebaeude().FHoehe; }},
        {tagUeberstandTraufe, 2, model::RangeOf(&model::TADCommonGebaeude::FUeberstandTraufe), "m", true,
         [](P& p) { return &p.Gebaeude().FUeberstandTraufe; }},
        {tagUeberstandGiebelWalm, 2, model::RangeOf(&model::TADCommonGebaeude::FUeberstandGiebelWalm), "m",
         true, [](P& p) { return &p.Gebaeude().FUeberstandGiebelWalm; }},
        {tagUeberstandFirst, 2, model::RangeOf(&model::TADCommonGebaeude::FUeberstandFirst), "m", true,
         [](P& p) { return &p.Gebaeude().FUeberstandFirst; }},
        {tagNeigungTraufe, 0, model::RangeOf(&model::TADCommonGebaeude::FNeigungTraufe), "°", true,
         [](P& p) { return &p.Gebaeude().FNeigungTraufe; }},
        {tagNeigungWalm, 0, model::RangeOf(&model::TADCommonGebaeude::FNeigungWalm), "°", true,
         [](P& p) { return &p.Gebaeude().FNeigungWalm; }},
    };
}

// The values run through the plausibility test: all but the gable and the ridge overhang.
bool IsADGebaeudeTested(int aTag)
{
    // Example: a typed ridge overhang is accepted without a check, while a typed length goes
    // through OnGebaeudeChanged.
    return aTag != tagUeberstandGiebelWalm && aTag != tagUeberstandFirst;
}

// A null position counts as not hip.
bool IsWalm(const model::TADCommonPosition* aPosition)
{
    return aPosition != nullptr && aPosition->Gebaeude().FGebaeude == gdWalm;
}

} // namespace

// ---- editors

TADCommonGebaeudeEditors::TADCommonGebaeudeEditors(TPositionProc aPosition)
    : TADNumberFieldEditors(ADGebaeudeFields(), std::move(aPosition))
{}

// Fills the roof combo with mono-pitch, gable and hip, each item carrying its enum value, then
// selects the stored roof. Signals are blocked so that refilling does not trigger ComboBoxChange.
// With no position, or a stored value not in the list, the index is -1 and nothing is selected.
void TADCommonGebaeudeEditors::InitGebaeude(QComboBox* aComboBox, int aTag)
{
    InitCxComboBox(aComboBox, aTag);
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    for (const TGebaeude roof : {gdPult, gdSattel, gdWalm})
        aComboBox->addItem(model::GebaeudeToStr(roof), int(roof));
    model::TADCommonPosition* position = CurrentPosition();
    const int index = position != nullptr ? aComboBox->findData(int(position->Gebaeude().FGebaeude)) : -1;
    SilentSetItemIndex_Combo(aComboBox, index);
}

// Example: a pitch typed as 35.7 is stored as 35, and a length of 12.345 is kept as typed.
double TADCommonGebaeudeEditors::StoredValue(const TADNumberField& aField, double aTyped) const
{
    // The pitches are whole degrees.
    return aField.decimals == 0 ? std::trunc(aTyped) : aTyped;
}

// Untested tags are accepted, and so is every tag when no handler is set; otherwise the page's
// GebaeudeChanged decides.
bool TADCommonGebaeudeEditors::Accept(QWidget* aSender)
{
    return !IsADGebaeudeTested(app::ControlTag(aSender)) || !OnGebaeudeChanged || OnGebaeudeChanged(aSender);
}

// Does nothing, so a stored value is not written back into the edit from here.
void TADCommonGebaeudeEditors::ShowStored(app::TNumberEdit* /*aEdit*/, double /*aValue*/) {}

// The base handling runs first. A new roof is written straight to the position, which is then
// marked changed and queues a recalculation and a zoom-all. Picking the roof already stored, an
// empty selection or no position changes nothing.
void TADCommonGebaeudeEditors::ComboBoxChange(QWidget* aSender)
{
    TADNumberFieldEditors::ComboBoxChange(aSender);
    auto* combo = qobject_cast<QComboBox*>(aSender);
    model::TADCommonPosition* position = CurrentPosition();
    if (combo == nullptr || position == nullptr || combo->currentIndex() < 0)
        return;
    const auto roof = TGebaeude(combo->currentData().toInt());
    if (roof == position->Gebaeude().FGebaeude)
        return;
    position->Gebaeude().FGebaeude = roof;
    SetChanged();
    QueueUserChange(model::ccRecalculate);
    QueueUserChange(model::ccZoomAll);
}

// ---- page

TfrmADCommonGebaeude::TfrmADCommonGebaeude(std::unique_ptr<TADCommonGebaeudeEditors> aEditors)
    : TfrmADPage(*aEditors), FEditors(std::move(aEditors))
{
    // The editors call back into the page for the plausibility check. FEditors is owned by the
    // page, so the captured this outlives the callback.
    FEditors->OnGebaeudeChanged = [this](QObject* aSender) { return GebaeudeChanged(aSender); };
}

TfrmADCommonGebaeude::~TfrmADCommonGebaeude() = default;

void TfrmADCommonGebaeude::PrepareForm()
{
    // Builds the widgets once: a heading, the roof combo, then one caption-and-edit row per number
    // field. Each row is recorded by tag in FRows, FCaptions and FEdits for later lookup.
    QVBoxLayout* rows = AddHeaderAndBody();
    QWidget* body = rows->parentWidget();
    const auto headerLabel = [&] { return AddPageHeading(body, rows); };
    FlblGebaeudeHeader = headerLabel();
    FcmbGebaeude = new QComboBox(body);
    FcmbGebaeude->setObjectName(QStringLiteral("cmbGebaeude"));
    rows->addWidget(FcmbGebaeude);
    for (const TADNumberField& v : FEditors->NumberFields()) {
        // The roof heading goes just before the eaves overhang, splitting the building size from
        // the roof values.
        if (v.tag == tagUeberstandTraufe)
            FlblDachHeader = headerLabel();
        auto* row = new QWidget(body);
        auto* line = new app::TFieldRowLayout(row);
        auto* caption = new QLabel(row);
        auto* edit = new app::TNumberEdit(row);
        line->SetCaption(caption);
        line->AddInput(edit, kNumberWidth);
        rows->addWidget(row);
        FRows[v.tag] = row;
        FCaptions[v.tag] = caption;
        FEdits[v.tag] = edit;
    }
    rows->addStretch(1);
}

void TfrmADCommonGebaeude::Init()
{
    app::TfrmCustom::Init();
    LoadResStrings();
    InitEditors();
    UpdateVisibilities();
}

void TfrmADCommonGebaeude::LoadResStrings()
{
    // The captions depend on the current roof: a hip roof gets other texts for the width and the
    // gable/hip overhang. This runs again on every roof change.
    const bool walm = IsWalm(Position());
    FpnlHeader->setText(QStringLiteral("  %1").arg(model::GetLanguageText(20000190)));
    FlblGebaeudeHeader->setText(model::GetLanguageText(20000190));
    FlblDachHeader->setText(model::GetLanguageText(20000198));
    const std::pair<int, int> captions[] = {
        {tagLaenge, 20000191},
        {tagBreite, walm ? 20000193 : 20000192},
        {tagHoehe, 20000194},
        {tagUeberstandTraufe, 20000199},
        {tagUeberstandGiebelWalm, walm ? 20000200 : 20000201},
        {tagUeberstandFirst, 20000202},
        {tagNeigungTraufe, 20000203},
        {tagNeigungWalm, 20000204},
    };
    // at() throws for a tag without a row, so every tag listed here must also be in
    // ADGebaeudeFields.
    for (const auto& [tag, id] : captions)
        FCaptions.at(tag)->setText(model::GetLanguageText(id));
}

void TfrmADCommonGebaeude::InitEditors()
{
    FEditors->InitGebaeude(FcmbGebaeude, tagGebaeude);
    for (const auto& [tag, edit] : FEdits)
        FEditors->InitCxCurrencyEdit(edit, tag);
}

// Without a position the gable layout is used. Mono-pitch enables the gable overhang and shows the
// ridge overhang; gable enables the gable overhang and hides both other rows; hip disables the
// gable overhang and shows the hip pitch. Screen updates are paused around the changes.
void TfrmADCommonGebaeude::UpdateVisibilities()
{
    const model::TADCommonPosition* position = Position();
    const TGebaeude roof = position != nullptr ? position->Gebaeude().FGebaeude : gdSattel;
    setUpdatesEnabled(false);
    FRows.at(tagUeberstandGiebelWalm)->setEnabled(roof == gdPult || roof == gdSattel);
    FRows.at(tagUeberstandFirst)->setVisible(roof == gdPult);
    FRows.at(tagNeigungWalm)->setVisible(roof == gdWalm);
    setUpdatesEnabled(true);
}

// After a recalculation only the gable/hip overhang editor is refreshed. A roof change resets the
// building's defaults and rebuilds captions, editors and visibility. A change to a value tag
// highlights it in the drawing, which relies on the tags from tagLaenge to tagNeigungWalm being
// exactly this page's values.
void TfrmADCommonGebaeude::NotifyChange(int aLastChangedItem)
{
    switch (aLastChangedItem) {
    case model::ccRecalculate:
        // The calculation writes the hip overhang back.
        FEditors->InitCxCurrencyEdit(FEdits.at(tagUeberstandGiebelWalm), tagUeberstandGiebelWalm);
        break;
    case tagGebaeude:
        if (model::TADCommonPosition* position = Position())
            position->Gebaeude().InitDefaultValues(false);
        LoadResStrings();
        InitEditors();
        UpdateVisibilities();
        break;
    default:
        if (aLastChangedItem >= tagLaenge && aLastChangedItem <= tagNeigungWalm && FGraphic != nullptr)
            FGraphic->HighLight(aLastChangedItem);
        break;
    }
}

// A drawing pick with a sort order in this page's tag range opens the drawing's inline editor for
// that value. The gable/hip overhang of a hip roof is not offered there, and the highlight is
// cleared instead.
void TfrmADCommonGebaeude::CadSelected(cad::TUniversalCADObject* aConstruction)
{
    if (aConstruction == nullptr || FGraphic == nullptr)
        return;
    const int tag = aConstruction->SortOrder();
    if (tag < tagLaenge || tag > tagNeigungWalm)
        return;
    if (tag == tagUeberstandGiebelWalm && IsWalm(Position())) {
        FGraphic->ClearHighlight(true);
        return;
    }
    FEditors->InitCxCurrencyEdit_Grafik(FGraphic->Edit(), tag);
    FGraphic->ShowEdit();
}

// Runs CheckGebaeude on the stored building and shows one error box per failed rule, each headed
// by the same text. It returns whether the building is plausible, which Accept passes on, and no
// position counts as accepted. Example: overlapping hip faces together with eaves below ground
// give two boxes and false.
bool TfrmADCommonGebaeude::GebaeudeChanged(QObject* /*aSender*/)
{
    const model::TADCommonPosition* position = Position();
    if (position == nullptr)
        return true;
    const TGebaeudeCheck check = CheckGebaeude(position->Gebaeude());
    const auto refuse = [](std::int32_t aReason) {
        app::ShowMessage(nullptr,
                         model::GetLanguageText(20000383) + QStringLiteral("\r\n\r\n") +
                             model::GetLanguageText(aReason),
                         objectstore::TMsgDlgType::mtError, objectstore::mbOK);
    };
    // The hip message first.
    if (check.WalmflaechenUeberlappen)
        refuse(20000385);
    if (check.TraufeUnterGelaende)
        refuse(20000384);
    return check.Plausible();
}

// Returns null for a tag without a row, unlike the at() lookups elsewhere in the page.
QWidget* TfrmADCommonGebaeude::Row(int aTag) const
{
    const auto it = FRows.find(aTag);
    return it != FRows.end() ? it->second : nullptr;
}

// ---- the two modules

TfrmADGebaeude::TfrmADGebaeude()
    : TfrmADCommonGebaeude(
          std::make_unique<TADCommonGebaeudeEditors>(&CurrentModulePosition<model::TADPosition>))
{}

// Each module reads its own position type, and its editors were given the same lookup as a
// function at construction.
model::TADCommonPosition* TfrmADGebaeude::Position() const
{
    return CurrentModulePosition<model::TADPosition>();
}

TfrmADNailGebaeude::TfrmADNailGebaeude()
    : TfrmADCommonGebaeude(
          std::make_unique<TADCommonGebaeudeEditors>(&CurrentModulePosition<model::TADNailPosition>))
{}

model::TADCommonPosition* TfrmADNailGebaeude::Position() const
{
    return CurrentModulePosition<model::TADNailPosition>();
}

} // namespace modules::onrafter
