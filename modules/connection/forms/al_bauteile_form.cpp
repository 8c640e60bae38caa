// The members page of the general connection with screws.
#include "modules/connection/forms/al_bauteile_form.h"

#include "app/widgets/number_edit.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

#include <cmath>

namespace modules::connection {

using namespace model::al;

namespace {

// Builds the members page: ten number fields for the beam's and the side plates' sizes and
// distances, plus lists and check boxes for arrangement, material, strength classes and the
// split-prone flags. TALEditors edits the number fields through accessors into the current
// position; the overrides here cover the lists and boxes. An editor writes the record only when
// the value differs, then calls SetChanged and queues a recalculation. TfrmALBauteile lays out the
// rows and routes each non-number tag to its Init method in BindRow. UpdateVisibilities then hides
// the rows that the stored arrangement and material make irrelevant.
constexpr const char* kBauteileUnitMm = "mm ";

// Whole millimetres, each a size of the drawing; the limits are the records' (sizes that formulas
// divide by start at 1 mm, distances at 0).
TALEditors::TField BauteileField(int aTag, model::TValueRange aRange,
                                 double* (*aField)(model::TALCommonPosition&))
{
    // The 0 is the number of decimals, so these editors show whole numbers; BelastungLoad passes 2
    // in the same place.
    return {aTag, 0, aRange, kBauteileUnitMm, true, aField};
}

std::vector<TALEditors::TField> BauteileFields()
{
    using P = model::TALCommonPosition;
    using T = model::TALCommonTraeger;
    using S = model::TALCommonSeitenlaschen;
    // Each lambda returns the address of one member of the current position, so the base reads and
    // writes the record without knowing its layout; RangeOf takes the bounds from the same member.
    return {
        BauteileField(tagTraegerHoehe, model::RangeOf(&T::FHoehe), [](P& p) { return &p.Traeger().FHoehe; }),
        BauteileField(tagTraegerBreite, model::RangeOf(&T::FBreite),
                      [](P& p) { return &p.Traeger().FBreite; }),
        BauteileField(tagTraegerAbstandOben, model::RangeOf(&T::FAbstandOben),
                      [](P& p) { return &p.Traeger().FAbstandOben; }),
        BauteileField(tagTraegerAbstandUnten, model::RangeOf(&T::FAbstandUnten),
                      [](P& p) { return &p.Traeger().FAbstandUnten; }),
        BauteileField(tagSeitenlaschenHoehe, model::RangeOf(&S::FHoehe),
                      [](P& p) { return &p.Seitenlaschen().FHoehe; }),
        BauteileField(tagSeitenlaschenBreite, model::RangeOf(&S::FBreite),
                      [](P& p) { return &p.Seitenlaschen().FBreite; }),
        BauteileField(tagSeitenlaschenAbstandOben, model::RangeOf(&S::FAbstandOben),
                      [](P& p) { return &p.Seitenlaschen().FAbstandOben; }),
        BauteileField(tagSeitenlaschenAbstandUnten, model::RangeOf(&S::FAbstandUnten),
                      [](P& p) { return &p.Seitenlaschen().FAbstandUnten; }),
        BauteileField(tagSeitenlaschenAbstandLinks, model::RangeOf(&S::FAbstandLinks),
                      [](P& p) { return &p.Seitenlaschen().FAbstandLinks; }),
        BauteileField(tagSeitenlaschenAbstandRechts, model::RangeOf(&S::FAbstandRechts),
                      [](P& p) { return &p.Seitenlaschen().FAbstandRechts; }),
    };
}

// The fixed lists: text id and stored value.
constexpr std::pair<int, int> kAnordnungItems[] = {{20000737, model::ans1Horizontal},
                                                   {20000738, model::ans1Vertikal},
                                                   {20000739, model::ans2Horizontal},
                                                   {20000740, model::ans2Vertikal}};
// Timber is the one value that keeps the plates' strength class row visible in UpdateVisibilities.
constexpr std::pair<int, int> kMaterialItems[] = {{20000121, engineering::Timber},
                                                  {20000741, engineering::Steel}};

// Fills with signals blocked, so clearing and adding do not reach ComboBoxChange and write a
// half-built selection into the record; only then is the stored value selected silently.
template <std::size_t N>
void FillBauteileList(QComboBox* aComboBox, const std::pair<int, int> (&aItems)[N], int aStored)
{
    {
        const QSignalBlocker blocker(aComboBox);
        aComboBox->clear();
        for (const auto& [textId, value] : aItems)
            aComboBox->addItem(model::GetLanguageText(textId), value);
    }
    // findData gives -1 when the stored value is not in the list (or is -1 because there is no
    // position), which leaves no selection. For example, a stored ans2Vertikal finds index 3.
    app::TCustomEditors::SilentSetItemIndex_Combo(aComboBox, aComboBox->findData(aStored), true);
}

bool BauteileVertical(model::TAnordnungSeitenlaschen aAnordnung)
{
    // Either vertical arrangement counts, whether it has one plate or two.
    return aAnordnung == model::ans1Vertikal || aAnordnung == model::ans2Vertikal;
}

// Maps a split-prone tag to its flag in the current record. It returns null with no position or
// for any other tag, and callers treat null as "not one of these boxes".
bool* BauteileSpaltgefaehrdet(int aTag)
{
    model::TALCommonPosition* position = CurrentALCommonPosition();
    if (position == nullptr)
        return nullptr;
    if (aTag == tagTraegerSpaltgefaehrdet)
        return &position->Traeger().FSpaltgefaehrdet;
    if (aTag == tagSeitenlaschenSpaltgefaehrdet)
        return &position->Seitenlaschen().FSpaltgefaehrdet;
    return nullptr;
}

} // namespace

TALBauteileEditors::TALBauteileEditors(double aMinRohdichte)
    : TALEditors(BauteileFields()), FMinRohdichte(aMinRohdichte)
{}

// std::trunc cuts toward zero, so typing 12.7 stores 12. Since the ranges start at 0 or 1, no
// negative value reaches it.
double TALBauteileEditors::StoredValue(const TField& /*aField*/, double aTyped) const
{
    // Whole millimetres: the fraction is cut off.
    return std::trunc(aTyped);
}

// Null for any tag other than the two strength class lists, and when there is no position.
QString* TALBauteileEditors::Festigkeitsklasse(int aTag) const
{
    model::TALCommonPosition* position = CurrentALCommonPosition();
    if (position == nullptr)
        return nullptr;
    if (aTag == tagTraegerFestigkeitsklasse)
        return &position->Traeger().FFestigkeitsklasse;
    if (aTag == tagSeitenlaschenFestigkeitsklasse)
        return &position->Seitenlaschen().FFestigkeitsklasse;
    return nullptr;
}

void TALBauteileEditors::InitFestigkeitsklasse(QComboBox* aComboBox, int aTag)
{
    // The base fills the list from the catalogue, with FMinRohdichte as the density floor, and
    // tries to select the stored class.
    InitFestigkeitsklasseList(aComboBox, aTag, Qt::CaseSensitive, FMinRohdichte);
    const QString* stored = Festigkeitsklasse(app::ControlTag(aComboBox));
    // Retries only when the base found nothing. Qt::MatchFixedString compares without letter case,
    // so a stored text differing from the catalogue only in case is still selected. An empty or
    // absent text leaves the list unselected.
    if (aComboBox->currentIndex() < 0 && stored != nullptr && !stored->isEmpty())
        SilentSetItemIndex_Combo(aComboBox, aComboBox->findText(*stored, Qt::MatchFixedString), true);
}

void TALBauteileEditors::InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag)
{
    TALEditors::InitCxCheckBoxProxy(aCheckBox, aTag);
    // Set silently so that initialising does not reach CheckBoxClick and mark the page changed.
    if (const bool* flag = BauteileSpaltgefaehrdet(app::ControlTag(aCheckBox)))
        SilentCheck_Box(aCheckBox, *flag);
}

void TALBauteileEditors::CheckBoxClick(QWidget* aSender)
{
    TALEditors::CheckBoxClick(aSender);
    auto* box = qobject_cast<QCheckBox*>(aSender);
    bool* flag = BauteileSpaltgefaehrdet(app::ControlTag(aSender));
    // Returns early for unrelated boxes and for a box already matching the record, so a repeat
    // click does not mark a change or queue a recalculation.
    if (box == nullptr || flag == nullptr || *flag == box->isChecked())
        return;
    *flag = box->isChecked();
    SetChanged();
    frame::QueueUserChange(model::ccRecalculate);
}

void TALBauteileEditors::InitAnordnung(QComboBox* aComboBox, int aTag)
{
    InitCxComboBox(aComboBox, aTag);
    const model::TALCommonPosition* position = CurrentALCommonPosition();
    // With no position, -1 matches no item and the list stays unselected.
    FillBauteileList(aComboBox, kAnordnungItems,
                     position != nullptr ? position->Seitenlaschen().FAnordnung : -1);
}

void TALBauteileEditors::InitMaterialSeitenlaschen(QComboBox* aComboBox, int aTag)
{
    InitCxComboBox(aComboBox, aTag);
    const model::TALCommonPosition* position = CurrentALCommonPosition();
    FillBauteileList(aComboBox, kMaterialItems,
                     position != nullptr ? position->Seitenlaschen().FMaterial : -1);
}

void TALBauteileEditors::ComboBoxChange(QWidget* aSender)
{
    // The strength classes are the base's.
    TALEditors::ComboBoxChange(aSender);
    auto* combo = qobject_cast<QComboBox*>(aSender);
    model::TALCommonPosition* position = CurrentALCommonPosition();
    // Index -1 occurs when the list is empty or cleared; returning then keeps the record from
    // being overwritten with an invalid value.
    if (combo == nullptr || position == nullptr || combo->currentIndex() < 0)
        return;
    const int value = combo->currentData().toInt();
    model::TALCommonSeitenlaschen& plates = position->Seitenlaschen();
    switch (app::ControlTag(aSender)) {
    case tagSeitenlaschenAnordnung:
        if (value == plates.FAnordnung)
            return;
        // The arrangement changes the drawing's geometry, so besides recalculating, the view is
        // zoomed to fit; a material change only recalculates.
        plates.FAnordnung = model::TAnordnungSeitenlaschen(value);
        SetChanged();
        frame::QueueUserChange(model::ccRecalculate);
        frame::QueueUserChange(model::ccZoomAll);
        break;
    case tagSeitenlaschenMaterial:
        if (value == plates.FMaterial)
            return;
        plates.FMaterial = engineering::TBM(value);
        SetChanged();
        frame::QueueUserChange(model::ccRecalculate);
        break;
    default:
        break;
    }
}

// Only the ten number tags are passed; these match BauteileFields. The lists and boxes are bound
// in BindRow instead.
TfrmALBauteile::TfrmALBauteile(const TALBauteileValues& aValues)
    : TfrmALPage(std::make_unique<TALBauteileEditors>(aValues.MinRohdichte), 20000014,
                 {tagTraegerHoehe, tagTraegerBreite, tagTraegerAbstandOben, tagTraegerAbstandUnten,
                  tagSeitenlaschenHoehe, tagSeitenlaschenBreite, tagSeitenlaschenAbstandOben,
                  tagSeitenlaschenAbstandUnten, tagSeitenlaschenAbstandLinks, tagSeitenlaschenAbstandRechts}),
      FValues(aValues)
{
    // The object name comes from the values, so a page built on this one can carry its own name.
    setObjectName(QLatin1String(aValues.ObjectName));
    frame::TPageLayout& layout = Layout();
    layout.AddHeading("lblTraegerHeader", 20000015);
    layout.AddRow(tagTraegerHoehe, NewNumber("edHoeheTraeger"), 20000016);
    layout.AddRow(tagTraegerBreite, NewNumber("edBreiteTraeger"), 20000018);
    layout.AddRow(tagTraegerAbstandOben, NewNumber("edAbstandTraegerOben"), 20000731);
    layout.AddRow(tagTraegerAbstandUnten, NewNumber("edAbstandTraegerUnten"), 20000732);
    layout.AddRow(tagTraegerFestigkeitsklasse, NewChoice("cmbFestigkeitsklasseTraeger"), 20000019);
    // The split-prone rows exist only when FValues.Spaltgefaehrdet is set, so Check may find no
    // box for their tags.
    AddSpaltgefaehrdet(tagTraegerSpaltgefaehrdet, "chkTraegerSpaltgefaehrdet");
    layout.AddHeading("lblSeitenlaschenHeader", 20000733);
    QComboBox* anordnung = NewChoice("cmbAnordnungSeitenlaschen");
    layout.AddRow(tagSeitenlaschenAnordnung, anordnung, 20000061);
    // Widened to fit its longest entry.
    WidenToContents(anordnung);
    layout.AddRow(tagSeitenlaschenHoehe, NewNumber("edHoeheSeitenlaschen"), 20000016);
    layout.AddRow(tagSeitenlaschenBreite, NewNumber("edBreiteSeitenlaschen"), 20000018);
    layout.AddRow(tagSeitenlaschenAbstandOben, NewNumber("edAbstandSeitenlaschenOben"), 20000731);
    layout.AddRow(tagSeitenlaschenAbstandUnten, NewNumber("edAbstandSeitenlaschenUnten"), 20000732);
    layout.AddRow(tagSeitenlaschenAbstandLinks, NewNumber("edAbstandSeitenlaschenLinks"), 20000734);
    layout.AddRow(tagSeitenlaschenAbstandRechts, NewNumber("edAbstandSeitenlaschenRechts"), 20000735);
    layout.AddRow(tagSeitenlaschenMaterial, NewChoice("cmbMaterialSeitenlaschen"), 20000736);
    layout.AddRow(tagSeitenlaschenFestigkeitsklasse, NewChoice("cmbFestigkeitsklasseSeitenlaschen"),
                  20000019);
    AddSpaltgefaehrdet(tagSeitenlaschenSpaltgefaehrdet, "chkSeitenlaschenSpaltgefaehrdet");
    layout.AddStretch();
}

void TfrmALBauteile::AddSpaltgefaehrdet(int aTag, const char* aName)
{
    // With the flag off, no row and no box are made for the tag.
    if (FValues.Spaltgefaehrdet)
        Layout().AddRow(aTag, NewCheck(aName), 20001044);
}

TALBauteileEditors& TfrmALBauteile::BauteileEditors() const
{
    // Holds because the constructor always passes a TALBauteileEditors to TfrmALPage.
    return static_cast<TALBauteileEditors&>(Editors());
}

void TfrmALBauteile::InitEditors()
{
    TfrmALPage::InitEditors();
    // The screen tip of both strength classes.
    const QString tip = QStringLiteral("<b>%1</b><br>%2")
                            .arg(model::GetLanguageText(20000019), model::GetLanguageText(20001198));
    Combo(tagTraegerFestigkeitsklasse)->setToolTip(tip);
    Combo(tagSeitenlaschenFestigkeitsklasse)->setToolTip(tip);
    // The screen tip of the split-prone boxes.
    const QString splitTip = QStringLiteral("<b>%1</b><br>%2")
                                 .arg(model::GetLanguageText(20001044), model::GetLanguageText(20001045));
    // Null when AddSpaltgefaehrdet made no box, which is the default.
    for (const int tag : {tagTraegerSpaltgefaehrdet, tagSeitenlaschenSpaltgefaehrdet})
        if (QCheckBox* box = Check(tag))
            box->setToolTip(splitTip);
}

void TfrmALBauteile::BindRow(int aTag, QWidget* aInput)
{
    // Null for inputs that are not combo boxes; only the combo tags in the switch use it.
    auto* combo = qobject_cast<QComboBox*>(aInput);
    switch (aTag) {
    case tagTraegerFestigkeitsklasse:
    case tagSeitenlaschenFestigkeitsklasse:
        BauteileEditors().InitFestigkeitsklasse(combo, aTag);
        break;
    case tagSeitenlaschenAnordnung:
        BauteileEditors().InitAnordnung(combo, aTag);
        break;
    case tagSeitenlaschenMaterial:
        BauteileEditors().InitMaterialSeitenlaschen(combo, aTag);
        break;
    case tagTraegerSpaltgefaehrdet:
    case tagSeitenlaschenSpaltgefaehrdet:
        // The split-prone boxes go through InitCxCheckBox; the override InitCxCheckBoxProxy sets
        // them from the record.
        BauteileEditors().InitCxCheckBox(qobject_cast<QCheckBox*>(aInput), aTag);
        break;
    default:
        // Every other tag, including the ten number fields, is bound by the base.
        TfrmALPage::BindRow(aTag, aInput);
        break;
    }
}

void TfrmALBauteile::UpdateVisibilities()
{
    TfrmALPage::UpdateVisibilities();
    const model::TALCommonPosition* position = CurrentALCommonPosition();
    if (position == nullptr)
        return;
    const model::TALCommonSeitenlaschen& plates = position->Seitenlaschen();
    // For example, ans1Horizontal gives false: the left and right distances are shown, and the top
    // and bottom ones hidden.
    const bool vertical = BauteileVertical(plates.FAnordnung);
    ShowRow(Row(tagSeitenlaschenAbstandOben), vertical);
    ShowRow(Row(tagSeitenlaschenAbstandUnten), vertical);
    ShowRow(Row(tagSeitenlaschenAbstandLinks), !vertical);
    ShowRow(Row(tagSeitenlaschenAbstandRechts), !vertical);
    // Steel plates hide their strength class row; the beam's row is always shown.
    ShowRow(Row(tagSeitenlaschenFestigkeitsklasse), plates.FMaterial == engineering::Timber);
}

} // namespace modules::connection
