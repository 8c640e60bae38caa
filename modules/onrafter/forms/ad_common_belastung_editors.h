// The editor binding of the on-rafter loads pages: every input edits one field of the current
// position's load record, keyed by the input's tag; a change is stored only when the value differs,
// and then the position is recalculated.
#pragma once

#include "app/editors/skarvel_editors.h"
#include "engineering/timber/design_types.h"

class QComboBox;

namespace model {
class TISBelastung;
}

namespace modules::onrafter {

// The load record of the project's current position when it is an on-rafter position (screws or
// nails), else null.
model::TISBelastung* CurrentBelastung();

class TADCommonBelastungEditors : public app::TSkarvelEditors
{
public:
    explicit TADCommonBelastungEditors(engineering::TTCD aDesign) : FDesign(aDesign) {}

    engineering::TTCD Design() const { return FDesign; }

    // A value edit: formatted by its tag (decimals, unit, range of the design code) and showing the
    // stored field.
    void InitCxCurrencyEdit(app::TNumberEdit* aCurrencyEdit, int aTag) override;
    // A check box (708, 709): shows the stored flag.
    void InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag) override;

    // The choice lists: refilled with the labels of the design code, each item carrying its ordinal,
    // and the stored ordinal selected silently (none when the list lacks it).
    void InitLasteingabe(QComboBox* aComboBox, int aTag);
    void InitWindlastzone(QComboBox* aComboBox, int aTag);
    void InitSchneelastzone(QComboBox* aComboBox, int aTag);
    void InitGelaendekategorie(QComboBox* aComboBox, int aTag);
    void InitUmgebung(QComboBox* aComboBox, int aTag);
    void InitKorrektur(QComboBox* aComboBox, int aTag);
    void InitWindexposition(QComboBox* aComboBox, int aTag);

protected:
    // Stores a changed value; leaving a value edit always queues 21 (the drawing's highlight ends).
    void CurrencyEditExit(QWidget* aSender) override;
    void CheckBoxClick(QWidget* aSender) override;
    void ComboBoxChange(QWidget* aSender) override;

private:
    // Marks the project changed (which queues the tag) and queues the recalculation.
    void StoreChanged();

    engineering::TTCD FDesign;
};

} // namespace modules::onrafter
