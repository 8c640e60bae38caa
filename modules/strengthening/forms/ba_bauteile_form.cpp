// The members page of the beam strengthening module.
#include "modules/strengthening/forms/ba_bauteile_form.h"

#include "app/widgets/number_edit.h"
#include "cad/document/universal_cad_list.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/positions/strengthening/ba_position.h"
#include "model/project/skarvel_project.h"
#include "model/skarvel_common_types_to_str.h"
#include "modules/strengthening/forms/ba_page_parts.h"
#include "modules/strengthening/graphics/ba_graphic.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace modules::strengthening {

using namespace model::ba;

namespace {

// The number fields of the page: whole millimetres but for the span (m, two decimals); each change
// also queues 16.
std::vector<TBANumberField> BABauteileFields()
{
    // Each entry gives the tag, the number of decimals, the limits taken from the record member,
    // the unit, a flag and an accessor. The accessor returns a pointer into the matching record of
    // the position it is handed, so the value is reached in place. Decimals 0 is what makes
    // StoredValue round.
    return {
        {tagBestandstraegerHoehe, 0, model::RangeOf(&model::TBABestandstraeger::FHoehe), "mm", true,
         [](model::TBAPosition& p) { return &p.Bestandstraeger().FHoehe; }},
        {tagBestandstraegerBreite, 0, model::RangeOf(&model::TBABestandstraeger::FBreite), "mm", true,
         [](model::TBAPosition& p) { return &p.Bestandstraeger().FBreite; }},
        {tagVerstaerkungstraegerHoehe, 0, model::RangeOf(&model::TBAVerstaerkungstraeger::FHoehe), "mm", true,
         [](model::TBAPosition& p) { return &p.Verstaerkungstraeger().FHoehe; }},
        {tagVerstaerkungstraegerBreite, 0, model::RangeOf(&model::TBAVerstaerkungstraeger::FBreite), "mm",
         true, [](model::TBAPosition& p) { return &p.Verstaerkungstraeger().FBreite; }},
        {tagAuflagerLaenge, 0, model::RangeOf(&model::TBAAuflager::FLaenge), "mm", true,
         [](model::TBAPosition& p) { return &p.Auflager().FLaenge; }},
        {tagStuetzweite, 2, model::RangeOf(&model::TBAAuflager::FStuetzweite), "m", true,
         [](model::TBAPosition& p) { return &p.Auflager().FStuetzweite; }},
    };
}

// The tags whose quantity the drawing dimensions; the support length has no dimension.
bool IsDrawn(int aTag)
{
    // The span is drawn but the support length is not, so tagAuflagerLaenge is left out.
    // NotifyChange, CadSelected and GrafikEditExit all use this test to decide whether a tag takes
    // part in the drawing.
    return aTag == tagBestandstraegerHoehe || aTag == tagBestandstraegerBreite ||
           aTag == tagVerstaerkungstraegerHoehe || aTag == tagVerstaerkungstraegerBreite ||
           aTag == tagStuetzweite;
}

} // namespace

// ---- editors

TBABauteileEditors::TBABauteileEditors() : TNumberFieldEditors(BABauteileFields()) {}

// Maps the two strength class tags to the text in the existing or the reinforcing beam of the
// current position. It returns null when there is no position or for any other tag, so every
// caller must check the result.
QString* TBABauteileEditors::Festigkeitsklasse(int aTag) const
{
    model::TBAPosition* position = CurrentPosition();
    if (position == nullptr)
        return nullptr;
    switch (aTag) {
    case tagBestandstraegerFestigkeitsklasse:
        return &position->Bestandstraeger().FFestigkeitsklasse;
    case tagVerstaerkungstraegerFestigkeitsklasse:
        return &position->Verstaerkungstraeger().FFestigkeitsklasse;
    default:
        return nullptr;
    }
}

// This and the reinforcing beam's initialiser differ only in the tag they forward.
// Festigkeitsklasse turns that tag into the record being shown.
void TBABauteileEditors::InitFestigkeitsklasseBestandstraeger(QComboBox* aComboBox, int aTag)
{
    InitFestigkeitsklasseList(aComboBox, aTag);
}

void TBABauteileEditors::InitFestigkeitsklasseVerstaerkungstraeger(QComboBox* aComboBox, int aTag)
{
    InitFestigkeitsklasseList(aComboBox, aTag);
}

// The combo is first bound to its tag and only then refilled. The blocker keeps clear() and
// addItem() from firing ComboBoxChange, which would otherwise write a half-built selection back
// into the record.
void TBABauteileEditors::InitAnordnungVerstaerkungstraeger(QComboBox* aComboBox, int aTag)
{
    InitCxComboBox(aComboBox, aTag);
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    // Each item carries the enum value as its data, so the selection is found and read by value
    // rather than by its position in the list.
    for (const engineering::TAnordnung a : {engineering::antOben, engineering::antUnten})
        aComboBox->addItem(model::AnordnungToStr(a), int(a));
    const model::TBAPosition* position = CurrentPosition();
    // The index is -1, meaning no selection, when there is no position or when the stored
    // arrangement is neither of the two offered.
    SilentSetItemIndex_Combo(
        aComboBox,
        position != nullptr ? aComboBox->findData(int(position->Verstaerkungstraeger().FAnordnung)) : -1);
}

// A typed 240.6 mm is stored as 241 and 240.5 as 241, because std::round rounds halves away from
// zero. The span has two decimals and is kept exactly as typed.
double TBABauteileEditors::StoredValue(const TBANumberField& aField, double aTyped) const
{
    return aField.decimals == 0 ? std::round(aTyped) : aTyped;
}

void TBABauteileEditors::ShowStored(app::TNumberEdit* aEdit, double aValue)
{
    // Writes the stored value back, so a rounded millimetre value replaces what was typed.
    aEdit->SetValue(aValue);
}

void TBABauteileEditors::ComboBoxChange(QWidget* aSender)
{
    // Only the arrangement is handled here; strength classes and any other list go to the
    // number-field base.
    if (app::ControlTag(aSender) != tagVerstaerkungstraegerAnordnung) {
        TNumberFieldEditors::ComboBoxChange(aSender);
        return;
    }
    // This calls the editors' base directly, so the number-field base's own list handling never
    // runs for the arrangement.
    app::TSkarvelEditors::ComboBoxChange(aSender);
    auto* combo = qobject_cast<QComboBox*>(aSender);
    model::TBAPosition* position = CurrentPosition();
    if (combo == nullptr || combo->currentIndex() < 0 || position == nullptr)
        return;
    const auto anordnung = engineering::TAnordnung(combo->currentData().toInt());
    // Picking the same arrangement again returns before SetChanged, so the project is not marked
    // changed.
    if (anordnung == position->Verstaerkungstraeger().FAnordnung)
        return;
    position->Verstaerkungstraeger().FAnordnung = anordnung;
    SetChanged();
    QueueUserChange(model::ccRecalculate);
    QueueUserChange(model::ccZoomAll);
}

// ---- page

TfrmBABauteile::TfrmBABauteile() : FEditors(std::make_unique<TBABauteileEditors>())
{
    setObjectName(QStringLiteral("frmBABauteile"));
    // When the drawing's editor is left, control comes back to this page so it can rebind its own
    // editor for that tag.
    FEditors->OnGrafikEditExit = [this](QWidget* aSender) { GrafikEditExit(aSender); };
}

TfrmBABauteile::~TfrmBABauteile() = default;

// InitEditors and LoadResStrings look up editors, lists and captions with at(), so every tag they
// name needs a row added here. A missing one throws std::out_of_range.
void TfrmBABauteile::PrepareForm()
{
    QVBoxLayout* rows = AddHeaderAndBody();
    QWidget* body = rows->parentWidget();
    const auto number = [&](int aTag, const char* aName) { AddNumberRow(rows, aTag, aName); };
    const auto list = [&](int aTag, const char* aName) { AddListRow(rows, aTag, aName); };
    FlblBestandstraegerHeader = AddPageHeading(body, rows);
    number(tagBestandstraegerHoehe, "edHoeheBestandstraeger");
    number(tagBestandstraegerBreite, "edBreiteBestandstraeger");
    list(tagBestandstraegerFestigkeitsklasse, "cmbFestigkeitsklasseBestandstraeger");
    rows->addSpacing(8);
    FlblVerstaerkungstraegerHeader = AddPageHeading(body, rows);
    list(tagVerstaerkungstraegerAnordnung, "cmbAnordnungVerstaerkungstraeger");
    number(tagVerstaerkungstraegerHoehe, "edHoeheVerstaerkungstraeger");
    number(tagVerstaerkungstraegerBreite, "edBreiteVerstaerkungstraeger");
    list(tagVerstaerkungstraegerFestigkeitsklasse, "cmbFestigkeitklasseVerstaerkungstraeger");
    rows->addSpacing(8);
    FlblAuflagerHeader = AddPageHeading(body, rows);
    number(tagAuflagerLaenge, "edLaengeAuflager");
    number(tagStuetzweite, "edStuetzweite");
    // The stretch takes up the spare height so the rows stay at the top.
    rows->addStretch(1);
}

void TfrmBABauteile::Init()
{
    // The base runs first, then the texts, then the editors. The editors load their values from
    // the current position.
    app::TfrmCustom::Init();
    LoadResStrings();
    InitEditors();
}

void TfrmBABauteile::LoadResStrings()
{
    FpnlHeader->setText(QStringLiteral("  %1").arg(model::GetLanguageText(20000014)));
    FlblBestandstraegerHeader->setText(model::GetLanguageText(20000314));
    FlblVerstaerkungstraegerHeader->setText(model::GetLanguageText(20000315));
    FlblAuflagerHeader->setText(model::GetLanguageText(20000020));
    // The height and width captions use the same text IDs for both beams.
    const std::pair<int, int> captions[] = {
        {tagBestandstraegerHoehe, 20000016},
        {tagBestandstraegerBreite, 20000018},
        {tagBestandstraegerFestigkeitsklasse, 20000019},
        {tagVerstaerkungstraegerAnordnung, 20000061},
        {tagVerstaerkungstraegerHoehe, 20000016},
        {tagVerstaerkungstraegerBreite, 20000018},
        {tagVerstaerkungstraegerFestigkeitsklasse, 20000019},
        {tagAuflagerLaenge, 20000022},
        {tagStuetzweite, 20000316},
    };
    for (const auto& [tag, id] : captions)
        FCaptions.at(tag)->setText(model::GetLanguageText(id));
}

// A number editor is bound with its format, its limits and the stored value of the current
// position. Lists are filled and selected silently.
void TfrmBABauteile::InitEditors()
{
    FEditors->InitCxCurrencyEdit(FEdits.at(tagBestandstraegerHoehe), tagBestandstraegerHoehe);
    FEditors->InitCxCurrencyEdit(FEdits.at(tagBestandstraegerBreite), tagBestandstraegerBreite);
    FEditors->InitFestigkeitsklasseBestandstraeger(FCombos.at(tagBestandstraegerFestigkeitsklasse),
                                                   tagBestandstraegerFestigkeitsklasse);
    // The arrangement texts are the language's.
    FEditors->InitAnordnungVerstaerkungstraeger(FCombos.at(tagVerstaerkungstraegerAnordnung),
                                                tagVerstaerkungstraegerAnordnung);
    FEditors->InitCxCurrencyEdit(FEdits.at(tagVerstaerkungstraegerHoehe), tagVerstaerkungstraegerHoehe);
    FEditors->InitCxCurrencyEdit(FEdits.at(tagVerstaerkungstraegerBreite), tagVerstaerkungstraegerBreite);
    FEditors->InitFestigkeitsklasseVerstaerkungstraeger(FCombos.at(tagVerstaerkungstraegerFestigkeitsklasse),
                                                        tagVerstaerkungstraegerFestigkeitsklasse);
    FEditors->InitCxCurrencyEdit(FEdits.at(tagAuflagerLaenge), tagAuflagerLaenge);
    FEditors->InitCxCurrencyEdit(FEdits.at(tagStuetzweite), tagStuetzweite);
}

void TfrmBABauteile::NotifyChange(int aLastChangedItem)
{
    // Change codes that are not tags of this page, and the support length, are ignored. The
    // drawing may also be absent.
    if (IsDrawn(aLastChangedItem) && FGraphic != nullptr)
        FGraphic->HighLight(aLastChangedItem);
}

void TfrmBABauteile::CadSelected(cad::TUniversalCADObject* aConstruction)
{
    // The clicked object's SortOrder is taken as the control tag. A click on the support length,
    // or on anything that is not a dimension, opens nothing.
    if (aConstruction == nullptr || FGraphic == nullptr || !IsDrawn(aConstruction->SortOrder()))
        return;
    // The drawing's editor is bound to the same tag, so what is typed there passes through the
    // same editors and rounding as the page's own editor.
    FEditors->InitCxCurrencyEdit_Grafik(FGraphic->Edit(), aConstruction->SortOrder());
    FGraphic->ShowEdit();
}

void TfrmBABauteile::GrafikEditExit(QWidget* aSender)
{
    const int tag = app::ControlTag(aSender);
    // Rebinding reloads the page's editor from the record, so it shows any value stored through
    // the drawing's editor.
    if (auto it = FEdits.find(tag); it != FEdits.end() && IsDrawn(tag))
        FEditors->InitCxCurrencyEdit(it->second, tag);
    if (FGraphic != nullptr)
        FGraphic->HideEdit();
}

} // namespace modules::strengthening
