// The editor binding of the on-rafter loads pages.
#include "modules/onrafter/forms/ad_common_belastung_editors.h"

#include "app/widgets/number_edit.h"
#include "model/dm_skarvel.h"
#include "model/positions/control_tags.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/positions/onrafter/is_belastung.h"
#include "model/project/skarvel_project.h"
#include "model/skarvel_common_types_to_str.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

namespace modules::onrafter {

namespace {

using namespace model::ad;
using engineering::TTCD;

// A value field of the record and its edit's format; its limits are the record's (RangeOf).
struct TValueField
{
    // The control tag that selects this entry; valueField takes the first match, so each tag
    // appears at most once in the table.
    int tag;
    // The double member of the record that the edit reads and writes; RangeOf derives the limits
    // from it.
    double model::TISBelastung::*field;
    // Any negative value selects the integer setup, in which the record's limits are truncated to
    // int.
    int decimals; // -1: whole metres
    // Passed through QString::fromUtf8 as the edit's unit text.
    const char* unit;
};

// A tag missing from this table makes InitCxCurrencyEdit stop after the base setup and
// CurrencyEditExit store nothing for that edit.
const TValueField kValueFields[] = {
    {tagEigengewicht, &model::TISBelastung::FEigengewicht, 2, "kN/m² "},
    {tagWindlast, &model::TISBelastung::FWindlast, 2, "kN/m² "},
    {tagSchneelastBoden, &model::TISBelastung::FSchneelastBoden, 2, "kN/m² "},
    {tagHoeheUeberNN, &model::TISBelastung::FHoeheUeberNN, -1, "m "},
    {tagAussergewoehnlicheSchneelastBoden, &model::TISBelastung::FAussergewoehnlicheSchneelastBoden, 2,
     "kN/m² "},
    {tagAbstandKueste, &model::TISBelastung::FAbstandKueste, 1, "km"},
    {tagWindgeschwindigkeit, &model::TISBelastung::FWindgeschwindigkeit, 1, "m/s"},
    {tagReferenzwertStaudruck, &model::TISBelastung::FReferenzwertStaudruck, 1, "kN/m² "},
    {tagExponierteLage, &model::TISBelastung::FExponierteLage, -1, "m "},
    {tagAbstandStadtrand, &model::TISBelastung::FAbstandStadtrand, 1, "km"},
    {tagAussergewoehnlicheSchneelastBeiwert, &model::TISBelastung::FAussergewoehnlicheSchneelastBeiwert, 1,
     ""},
};

// Linear search over the table; null for a tag without a value field, which every caller checks.
const TValueField* valueField(int aTag)
{
    for (const TValueField& f : kValueFields)
        if (f.tag == aTag)
            return &f;
    return nullptr;
}

// Only these two tags map to flags; any other check box gets null and is ignored by
// InitCxCheckBoxProxy and CheckBoxClick.
bool* flagField(model::TISBelastung& aBelastung, int aTag)
{
    switch (aTag) {
    case tagAussergewoehnlicheSchneelast:
        return &aBelastung.FAussergewoehnlicheSchneelast;
    case tagSchneefanggitter:
        return &aBelastung.FSchneefanggitter;
    default:
        return nullptr;
    }
}

// The ordinal of a choice field, read or written by its tag; -1 for a tag without choice.
int choiceOrdinal(const model::TISBelastung& b, int aTag)
{
    // ComboBoxChange uses the -1 to skip combo boxes that edit no choice of the record.
    switch (aTag) {
    case tagLasteingabe:
        return b.FLasteingabe;
    case tagWindlastzone:
        return static_cast<int>(b.FWindlastzone);
    case tagSchneelastzone:
        return static_cast<int>(b.FSchneelastzone);
    case tagGelaendekategorie:
        return static_cast<int>(b.FGelaendekategorie);
    case tagUmgebung:
        return static_cast<int>(b.FUmgebung);
    case tagKorrektur:
        return static_cast<int>(b.FKorrektur);
    case tagWindexposition:
        return static_cast<int>(b.FWindexposition);
    default:
        return -1;
    }
}

// The ordinal is narrowed to std::uint8_t before the cast. It comes from an item's data: fillEnum
// stores 0 to count-1 and InitLasteingabe the mode's enum value. An unknown tag changes nothing.
void setChoiceOrdinal(model::TISBelastung& b, int aTag, int aOrdinal)
{
    const auto value = static_cast<std::uint8_t>(aOrdinal);
    switch (aTag) {
    case tagLasteingabe:
        b.FLasteingabe = static_cast<engineering::TLasteingabe>(value);
        break;
    case tagWindlastzone:
        b.FWindlastzone = static_cast<engineering::TWindlastZone>(value);
        break;
    case tagSchneelastzone:
        b.FSchneelastzone = static_cast<engineering::TSchneelastZone>(value);
        break;
    case tagGelaendekategorie:
        b.FGelaendekategorie = static_cast<engineering::TGelaendekategorie>(value);
        break;
    case tagUmgebung:
        b.FUmgebung = static_cast<engineering::TUmgebung>(value);
        break;
    case tagKorrektur:
        b.FKorrektur = static_cast<engineering::TKorrektur>(value);
        break;
    case tagWindexposition:
        b.FWindexposition = static_cast<engineering::TWindExposition>(value);
        break;
    default:
        break;
    }
}

// The number of items of each list per design code.
int countOf(int aTag, TTCD aDesign)
{
    using namespace engineering;
    // Example: the wind zone list has 9 items for tcdEC_IT, 6 for tcdEC_CH and 8 for every other
    // code; the snow zone list has 5 for DE, 6 for UK, 8 for FR and 4 otherwise. An unlisted tag
    // gives 0, so fillEnum leaves the list empty.
    switch (aTag) {
    case tagWindlastzone:
        return aDesign == tcdEC_IT ? 9 : aDesign == tcdEC_CH ? 6 : 8;
    case tagSchneelastzone:
        return aDesign == tcdEC_DE ? 5 : aDesign == tcdEC_UK ? 6 : aDesign == tcdEC_FR ? 8 : 4;
    case tagGelaendekategorie:
        return aDesign == tcdEC_FR ? 5 : aDesign == tcdEC_IT || aDesign == tcdEC_CH ? 4 : 3;
    case tagUmgebung:
        return aDesign == tcdEC_FR ? 2 : 3;
    case tagKorrektur:
        return 5;
    case tagWindexposition:
        return 3;
    default:
        return 0;
    }
}

// Without a project nothing is queued.
void queueLoadChange(int aCode)
{
    if (auto* project = app::TSkarvelEditors::Project())
        project->QueueNotifyChange(aCode, true);
}

} // namespace

// Null when there is no project, no current position, or the position is not a TADCommonPosition.
model::TISBelastung* CurrentBelastung()
{
    auto* project = app::TSkarvelEditors::Project();
    auto* position = project ? dynamic_cast<model::TADCommonPosition*>(project->CurrentPosition()) : nullptr;
    return position ? &position->Belastung() : nullptr;
}

// The tag is read back from the control after the base setup rather than taken from aTag. Without
// a current record the edit gets the record's limits from RangeOf but no value.
void TADCommonBelastungEditors::InitCxCurrencyEdit(app::TNumberEdit* aCurrencyEdit, int aTag)
{
    app::TSkarvelEditors::InitCxCurrencyEdit(aCurrencyEdit, aTag);
    const int tag = app::ControlTag(aCurrencyEdit);
    const TValueField* f = valueField(tag);
    model::TISBelastung* b = CurrentBelastung();
    if (!f)
        return;
    // The record's limits, which the project-file reader applies too; the reference velocity
    // pressure's least value follows the wind zone as the record says.
    const model::TValueRange range = model::RangeOf(f->field);
    double min = range.min;
    const double max = range.max;
    // Only when a record exists; otherwise the lower limit stays RangeOf's minimum.
    if (tag == tagReferenzwertStaudruck && b)
        min = b->MinReferenzwertStaudruck();
    // Takes this branch for altitude and exposed location, the two entries with decimals -1.
    if (f->decimals < 0)
        SetupCurrencyEditInteger(aCurrencyEdit, static_cast<int>(min), static_cast<int>(max),
                                 QString::fromUtf8(f->unit), true, true);
    else
        SetupCurrencyEditFloat(aCurrencyEdit, f->decimals, min, max, QString::fromUtf8(f->unit), true, true);
    if (b)
        aCurrencyEdit->SetValue(b->*(f->field));
}

// No record, or a box whose tag is not a flag, leaves the box as the base setup left it.
void TADCommonBelastungEditors::InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag)
{
    app::TSkarvelEditors::InitCxCheckBoxProxy(aCheckBox, aTag);
    if (model::TISBelastung* b = CurrentBelastung())
        if (bool* flag = flagField(*b, app::ControlTag(aCheckBox)))
            SilentCheck_Box(aCheckBox, *flag);
}

// Each item carries the mode's enum value, not its row. Example: on the AT page a stored leZonen
// is found at row 1; a stored lePLZ has no item there, so findData gives -1 and nothing is
// selected.
void TADCommonBelastungEditors::InitLasteingabe(QComboBox* aComboBox, int aTag)
{
    using namespace engineering;
    std::vector<TLasteingabe> modes;
    switch (FDesign) {
    case tcdEC_DE:
    case tcdEC_FR:
    case tcdEC_IT:
        modes = {lePLZ, leZonen, leDirekt};
        break;
    case tcdEC_AT:
        modes = {leOrt, leZonen, leDirekt};
        break;
    default:
        modes = {leZonen, leDirekt};
        break;
    }
    InitCxComboBoxProxy(aComboBox, aTag);
    // Blocks the box's signals until the function returns, so neither clearing, refilling nor
    // selecting reaches ComboBoxChange as a user edit.
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    for (const TLasteingabe mode : modes)
        aComboBox->addItem(model::LasteingabeToStr(mode), static_cast<int>(mode));
    const model::TISBelastung* b = CurrentBelastung();
    SilentSetItemIndex_Combo(aComboBox, b ? aComboBox->findData(static_cast<int>(b->FLasteingabe)) : -1);
}

namespace {

// Fills ordinals 0 to aCount-1, each labelled by aLabel for the design code, with the ordinal as
// item data; signals are blocked for the refill.
template <class E, class F> void fillEnum(QComboBox* aComboBox, int aCount, TTCD aDesign, F aLabel)
{
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    for (int i = 0; i < aCount; ++i)
        aComboBox->addItem(aLabel(static_cast<E>(i), aDesign), i);
}

} // namespace

// Defines one Init method per choice list: set up the proxy, refill with countOf items, then
// select the stored ordinal. A stored ordinal not below the count, such as 7 in the 6-item CH wind
// list, finds no item and leaves the selection empty.
#define VYX_FILL(NAME, TAGVALUE, ENUM, LABEL)                                                                \
    void TADCommonBelastungEditors::NAME(QComboBox* aComboBox, int aTag)                                     \
    {                                                                                                        \
        InitCxComboBoxProxy(aComboBox, aTag);                                                                \
        fillEnum<engineering::ENUM>(aComboBox, countOf(TAGVALUE, FDesign), FDesign, LABEL);                  \
        const model::TISBelastung* b = CurrentBelastung();                                                   \
        SilentSetItemIndex_Combo(aComboBox, b ? aComboBox->findData(choiceOrdinal(*b, TAGVALUE)) : -1);      \
    }

VYX_FILL(InitWindlastzone, tagWindlastzone, TWindlastZone, model::WindlastZoneToStr)
VYX_FILL(InitSchneelastzone, tagSchneelastzone, TSchneelastZone, model::SchneelastZoneToStr)
VYX_FILL(InitGelaendekategorie, tagGelaendekategorie, TGelaendekategorie, model::GelaendekategorieToStr)
VYX_FILL(InitUmgebung, tagUmgebung, TUmgebung, model::UmgebungToStr)
VYX_FILL(InitKorrektur, tagKorrektur, TKorrektur, model::KorrekturToStr)
VYX_FILL(InitWindexposition, tagWindexposition, TWindExposition, model::WindExpositionToStr)

#undef VYX_FILL

void TADCommonBelastungEditors::StoreChanged()
{
    // Called only after a field has actually been written, so an unchanged value marks nothing and
    // queues no recalculation.
    SetChanged();
    queueLoadChange(model::ccRecalculate);
}

// The value is stored only when edit, table entry and record all exist and the value differs
// exactly from the stored double.
void TADCommonBelastungEditors::CurrencyEditExit(QWidget* aSender)
{
    app::TSkarvelEditors::CurrencyEditExit(aSender);
    auto* edit = qobject_cast<app::TNumberEdit*>(aSender);
    const TValueField* f = valueField(app::ControlTag(aSender));
    model::TISBelastung* b = CurrentBelastung();
    if (edit && f && b && edit->Value() != b->*(f->field)) {
        b->*(f->field) = edit->Value();
        StoreChanged();
    }
    // Queued on every exit, including when nothing was stored or there is no record.
    queueLoadChange(model::ccClearHighlight);
}

void TADCommonBelastungEditors::CheckBoxClick(QWidget* aSender)
{
    app::TSkarvelEditors::CheckBoxClick(aSender);
    auto* box = qobject_cast<QCheckBox*>(aSender);
    model::TISBelastung* b = CurrentBelastung();
    bool* flag = b ? flagField(*b, app::ControlTag(aSender)) : nullptr;
    // Both the box and the flag must exist, and the state must differ, before anything is stored.
    if (box && flag && box->isChecked() != *flag) {
        *flag = box->isChecked();
        StoreChanged();
    }
}

// Skips boxes without a current record, without a selection, or whose tag is not a record choice.
void TADCommonBelastungEditors::ComboBoxChange(QWidget* aSender)
{
    app::TSkarvelEditors::ComboBoxChange(aSender);
    auto* combo = qobject_cast<QComboBox*>(aSender);
    model::TISBelastung* b = CurrentBelastung();
    const int tag = app::ControlTag(aSender);
    if (!combo || !b || combo->currentIndex() < 0 || choiceOrdinal(*b, tag) < 0)
        return;
    // The item's data is the ordinal, so rows and ordinals may differ, as in the mode list.
    const int ordinal = combo->currentData().toInt();
    if (ordinal != choiceOrdinal(*b, tag)) {
        setChoiceOrdinal(*b, tag, ordinal);
        StoreChanged();
    }
}

} // namespace modules::onrafter
