// The members page of the facade module.
#include "modules/facade/forms/fd_bauteile_form.h"

#include "app/frame/dm_branding.h"
#include "app/widgets/number_edit.h"
#include "model/positions/control_tags.h"
#include "model/positions/facade/fd_position.h"
#include "model/project/skarvel_project.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace modules::facade {

using namespace model::fd;

namespace {

// Lengths in whole mm, strength and modulus in N/mm² with three decimals, density in whole kg/m³.
std::vector<TFDNumberField> BauteileFields()
{
    // Each entry pairs a control tag with its decimals, the model range of the member, a unit
    // prefix, a flag that is set only for the five lengths, and an accessor to the field of the
    // position being edited.
    return {
        {tagPfostenHoehe, 0, model::RangeOf(&model::TFDPfosten::FHoehe), "mm ", true,
         [](model::TFDPosition& p) { return &p.Pfosten().FHoehe; }},
        {tagPfostenBreite, 0, model::RangeOf(&model::TFDPfosten::FBreite), "mm ", true,
         [](model::TFDPosition& p) { return &p.Pfosten().FBreite; }},
        {tagPfostenAbstand, 0, model::RangeOf(&model::TFDPfosten::FAbstand), "mm ", true,
         [](model::TFDPosition& p) { return &p.Pfosten().FAbstand; }},
        {tagSchalungDicke, 0, model::RangeOf(&model::TFDSchalung::FDicke), "mm ", true,
         [](model::TFDPosition& p) { return &p.Schalung().FDicke; }},
        {tagDaemmstoffDicke, 0, model::RangeOf(&model::TFDDaemmstoff::FDicke), "mm ", true,
         [](model::TFDPosition& p) { return &p.Daemmstoff().FDicke; }},
        {tagDaemmstoffDruckfestigkeit, 3, model::RangeOf(&model::TFDDaemmstoff::FDruckfestigkeit), "N/mm² ",
         false, [](model::TFDPosition& p) { return &p.Daemmstoff().FDruckfestigkeit; }},
        {tagDaemmstoffRohdichte, 0, model::RangeOf(&model::TFDDaemmstoff::FRohdichte), "kg/m³ ", false,
         [](model::TFDPosition& p) { return &p.Daemmstoff().FRohdichte; }},
        {tagDaemmstoffEModul, 3, model::RangeOf(&model::TFDDaemmstoff::FEModul), "N/mm² ", false,
         [](model::TFDPosition& p) { return &p.Daemmstoff().FEModul; }},
    };
}

// Gives the insulation's manufacturer or description string for their two tags. It gives null for
// any other tag and when no position is current, so callers treat both cases alike.
QString* DaemmstoffText(int aTag)
{
    model::TFDPosition* position = CurrentFDPosition();
    if (position == nullptr)
        return nullptr;
    switch (aTag) {
    case tagDaemmstoffHersteller:
        return &position->Daemmstoff().FHersteller;
    case tagDaemmstoffBezeichnung:
        return &position->Daemmstoff().FBezeichnung;
    default:
        return nullptr;
    }
}

} // namespace

// ---- editors

TFDBauteileEditors::TFDBauteileEditors() : TFDEditors(BauteileFields()) {}

QString* TFDBauteileEditors::Festigkeitsklasse(int aTag) const
{
    model::TFDPosition* position = CurrentFDPosition();
    // Only the post's strength-class tag maps to a string; every other tag, or having no position,
    // gives null.
    return position != nullptr && aTag == tagPfostenFestigkeitsklasse
               ? &position->Pfosten().FFestigkeitsklasse
               : nullptr;
}

void TFDBauteileEditors::InitFestigkeitsklasse(QComboBox* aComboBox, int aTag)
{
    InitFestigkeitsklasseList(aComboBox, aTag);
}

void TFDBauteileEditors::InitCxTextEdit(QLineEdit* aTextEdit, int aTag)
{
    TFDEditors::InitCxTextEdit(aTextEdit, aTag);
    // The blocker keeps any textChanged handler already connected from treating the loaded text as
    // a user edit.
    if (const QString* text = DaemmstoffText(app::ControlTag(aTextEdit))) {
        const QSignalBlocker blocker(aTextEdit);
        aTextEdit->setText(*text);
    }
    // The connection is made after the text has been loaded, so loading never reaches
    // TextEditChange.
    connect(aTextEdit, &QLineEdit::textChanged, this, [this, aTextEdit] { TextEditChange(aTextEdit); });
}

void TFDBauteileEditors::TextEditChange(QWidget* aSender)
{
    // The base handling runs first. Only the two insulation tags on a QLineEdit then copy the text
    // into the position; any other sender changes nothing here.
    TFDEditors::TextEditChange(aSender);
    auto* edit = qobject_cast<QLineEdit*>(aSender);
    if (QString* text = DaemmstoffText(app::ControlTag(aSender)); text != nullptr && edit != nullptr)
        *text = edit->text();
}

// ---- page

TfrmFDBauteile::TfrmFDBauteile() : TfrmFDPage(std::make_unique<TFDBauteileEditors>(), 20000014)
{
    setObjectName(QStringLiteral("frmFDBauteile"));
    // Rows are added top to bottom in the order shown on the page.
    TFDPageLayout& l = Layout();
    l.AddHeading("lblPfostenHeader", 20001015);
    l.AddRow(tagPfostenHoehe, NewNumber("edHoehePfosten"), 20000016);
    l.AddRow(tagPfostenBreite, NewNumber("edBreitePfosten"), 20000018);
    l.AddRow(tagPfostenAbstand, NewNumber("edAbstandPfosten"), 20000021);
    l.AddRow(tagPfostenFestigkeitsklasse, NewChoice("cmbFestigkeitsklassePfosten"), 20000019);
    l.AddHeading("lblSchalungHeader", 20000206);
    l.AddRow(tagSchalungDicke, NewNumber("edDickeSchalung"), 20000159);
    // The heading is created with text id 0 because LoadResStrings sets its text from the
    // branding.
    FlblDaemmstoffHeader = l.AddHeading("lblDaemmstoffHeader", 0);
    l.AddRow(tagDaemmstoffHersteller, NewText("edHerstellerDaemmstoff"), 20000209);
    l.AddRow(tagDaemmstoffBezeichnung, NewText("edBezeichnungDaemmstoff"), 20000210);
    l.AddRow(tagDaemmstoffDicke, NewNumber("edDickeDaemmstoff"), 20000159);
    l.AddRow(tagDaemmstoffDruckfestigkeit, NewNumber("edDruckfestigkeitDaemmstoff"), 20000211);
    l.AddRow(tagDaemmstoffEModul, NewNumber("edEModulDaemmstoff"), 20000213);
    l.AddRow(tagDaemmstoffRohdichte, NewNumber("edRohdichteDaemmstoff"), 20000212);
    FlblRohdichteDaemmstoff = new QLabel(this);
    FlblRohdichteDaemmstoff->setObjectName(QStringLiteral("lblRohdichteDaemmstoff"));
    // This attaches to the last input added, the density row just above, so it must stay directly
    // after that row.
    l.AddBesideLastInput(FlblRohdichteDaemmstoff);
    l.AddStretch();
}

TFDBauteileEditors& TfrmFDBauteile::BauteileEditors() const
{
    // The constructor hands the base a TFDBauteileEditors, which is what lets this downcast hold.
    return static_cast<TFDBauteileEditors&>(Editors());
}

QLineEdit* TfrmFDBauteile::Text(int aTag) const
{
    // Null when the tag has no input or its input is not a QLineEdit.
    return qobject_cast<QLineEdit*>(Input(aTag));
}

void TfrmFDBauteile::LoadResStrings()
{
    TfrmFDPage::LoadResStrings();
    // Runs after the base so the brand's text replaces whatever the base set for the heading
    // created with id 0.
    FlblDaemmstoffHeader->setText(app::TdmBranding::GetDaemmstoffText());
}

void TfrmFDBauteile::BindRow(int aTag, QWidget* aInput)
{
    // The strength-class combo gets the timber catalogue's list instead of the base binding; every
    // other tag takes the base path.
    if (aTag == tagPfostenFestigkeitsklasse)
        BauteileEditors().InitFestigkeitsklasse(qobject_cast<QComboBox*>(aInput), aTag);
    else
        TfrmFDPage::BindRow(aTag, aInput);
}

void TfrmFDBauteile::NotifyChange(int aLastChangedItem)
{
    TfrmFDPage::NotifyChange(aLastChangedItem);
    // Only a recalculation refreshes the label, so the unit weight shown can lag an edit of the
    // density until the next recalculation.
    if (aLastChangedItem == model::ccRecalculate)
        UpdateVisibilities();
}

void TfrmFDBauteile::UpdateVisibilities()
{
    TfrmFDPage::UpdateVisibilities();
    const model::TFDPosition* position = CurrentFDPosition();
    // Without a position the label shows 0.00. For 125 kg/m³ the text is "(≈ 1.25 kN/m³)", with
    // two decimals from 'f', 2.
    const double rohdichte = position != nullptr ? position->Daemmstoff().FRohdichte : 0;
    // kg/m³ / 100 is the unit weight in kN/m³ with g taken as 10 m/s².
    FlblRohdichteDaemmstoff->setText(
        QStringLiteral("(≈ %1 %2)").arg(rohdichte / 100, 0, 'f', 2).arg(QStringLiteral("kN/m³")));
}

} // namespace modules::facade
