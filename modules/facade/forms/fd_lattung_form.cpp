// The battens page of the facade module.
#include "modules/facade/forms/fd_lattung_form.h"

#include "app/widgets/number_edit.h"
#include "model/positions/control_tags.h"
#include "model/positions/facade/fd_position.h"

#include <QComboBox>

namespace modules::facade {

using namespace model::fd;

namespace {

// Whole millimetres; a supporting batten may be left out (0).
std::vector<TFDNumberField> LattungFields()
{
    // All five fields are whole millimetres (0 decimals) and point into the current position's
    // counter or supporting batten.
    return {
        {tagKonterlattungHoehe, 0, model::RangeOf(&model::TFDKonterlattung::FHoehe), "mm ", true,
         [](model::TFDPosition& p) { return &p.Konterlattung().FHoehe; }},
        {tagKonterlattungBreite, 0, model::RangeOf(&model::TFDKonterlattung::FBreite), "mm ", true,
         [](model::TFDPosition& p) { return &p.Konterlattung().FBreite; }},
        {tagTraglattungHoehe, 0, model::RangeOf(&model::TFDTraglattung::FHoehe), "mm ", true,
         [](model::TFDPosition& p) { return &p.Traglattung().FHoehe; }},
        {tagTraglattungBreite, 0, model::RangeOf(&model::TFDTraglattung::FBreite), "mm ", true,
         [](model::TFDPosition& p) { return &p.Traglattung().FBreite; }},
        {tagTraglattungAbstand, 0, model::RangeOf(&model::TFDTraglattung::FAbstand), "mm ", true,
         [](model::TFDPosition& p) { return &p.Traglattung().FAbstand; }},
    };
}

} // namespace

// ---- editors

TFDLattungEditors::TFDLattungEditors() : TFDEditors(LattungFields()) {}

QString* TFDLattungEditors::Festigkeitsklasse(int aTag) const
{
    // Gives the text the class list of aTag edits; null with no position or for any tag other than
    // the two class tags.
    model::TFDPosition* position = CurrentFDPosition();
    if (position == nullptr)
        return nullptr;
    // The tag alone decides whether the counter batten's or the supporting batten's class is
    // returned.
    switch (aTag) {
    case tagKonterlattungFestigkeitsklasse:
        return &position->Konterlattung().FFestigkeitsklasse;
    case tagTraglattungFestigkeitsklasse:
        return &position->Traglattung().FFestigkeitsklasse;
    default:
        return nullptr;
    }
}

void TFDLattungEditors::InitFestigkeitsklasseKonterlattung(QComboBox* aComboBox, int aTag)
{
    // Both initialisers do the same work; which batten's class is shown rests only on aTag.
    InitFestigkeitsklasseList(aComboBox, aTag);
}

void TFDLattungEditors::InitFestigkeitsklasseTraglattung(QComboBox* aComboBox, int aTag)
{
    InitFestigkeitsklasseList(aComboBox, aTag);
}

// ---- page

TfrmFDLattung::TfrmFDLattung() : TfrmFDPage(std::make_unique<TFDLattungEditors>(), 20000214)
{
    setObjectName(QStringLiteral("frmFDLattung"));
    TFDPageLayout& l = Layout();
    l.AddHeading("lblKonterlattungHeader", 20000207);
    l.AddRow(tagKonterlattungHoehe, NewNumber("edHoeheKonterlattung"), 20000016);
    l.AddRow(tagKonterlattungBreite, NewNumber("edBreiteKonterlattung"), 20000018);
    l.AddRow(tagKonterlattungFestigkeitsklasse, NewChoice("cmbFestigkeitsklasseKonterlattung"), 20000019);
    l.AddHeading("lblTraglattungHeader", 20001016);
    l.AddRow(tagTraglattungHoehe, NewNumber("edHoeheTraglattung"), 20000016);
    l.AddRow(tagTraglattungBreite, NewNumber("edBreiteTraglattung"), 20000018);
    l.AddRow(tagTraglattungAbstand, NewNumber("edAbstandTraglattung"), 20000021);
    l.AddRow(tagTraglattungFestigkeitsklasse, NewChoice("cmbFestigkeitsklasseTraglattung"), 20000019);
    l.AddStretch();
}

TFDLattungEditors& TfrmFDLattung::LattungEditors() const
{
    return static_cast<TFDLattungEditors&>(Editors());
}

void TfrmFDLattung::BindRow(int aTag, QWidget* aInput)
{
    // Rows 503 and 604 are built with NewChoice, so for them this cast yields a combo box; other
    // rows go to the base unchanged.
    auto* combo = qobject_cast<QComboBox*>(aInput);
    if (aTag == tagKonterlattungFestigkeitsklasse)
        LattungEditors().InitFestigkeitsklasseKonterlattung(combo, aTag);
    else if (aTag == tagTraglattungFestigkeitsklasse)
        LattungEditors().InitFestigkeitsklasseTraglattung(combo, aTag);
    else
        TfrmFDPage::BindRow(aTag, aInput);
}

} // namespace modules::facade
