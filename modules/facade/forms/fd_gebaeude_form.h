// The building page of the facade module: roof form, length, width and ridge height, the roof
// pitches and the walls to design, checked for a building that can stand and coupled to the
// module's drawing.
#pragma once

#include "model/positions/onrafter/ad_position.h"
#include "modules/facade/forms/fd_page.h"

namespace modules::facade {

// The binding of the building's inputs (tags 101 to 113 of model::fd::TFDControlTag) to the current
// position's building.
class TFDGebaeudeEditors : public TFDEditors
{
public:
    TFDGebaeudeEditors();

    // Called after a changed length, width, height or pitch was stored; false puts the old value back.
    model::TOnGebaeudeChangedEvent OnGebaeudeChanged;

    // The four roof forms in their order, each item carrying its ordinal; the stored one selected
    // silently.
    void InitGebaeude(QComboBox* aComboBox, int aTag);
    // The walls (110 to 113) show their flags, set silently.
    void InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag) override;

protected:
    // Another roof form is stored and marked changed (its code 101 resets the building to the roof
    // form's defaults), then 9 and 16 are queued.
    void ComboBoxChange(QWidget* aSender) override;
    // A wall box whose state differs from its flag: stored, marked changed, 9.
    void CheckBoxClick(QWidget* aSender) override;
    // The pitches are whole degrees, cut towards zero.
    double StoredValue(const TFDNumberField& aField, double aTyped) const override;
    bool Accept(QWidget* aSender) override;
};

class TfrmFDGebaeude : public TfrmFDPage
{
public:
    TfrmFDGebaeude();

    // The width's caption follows the roof form ("Width hip" on a hip roof).
    void LoadResStrings() override;
    // The roof group is hidden for a flat roof, the hip pitch shown for a hip roof only.
    void UpdateVisibilities() override;
    // 101 resets the building to the new roof form's defaults and shows them; 102 to 109 highlight
    // their dimension.
    void NotifyChange(int aLastChangedItem) override;
    // The plausibility check of the stored building: each failed rule in an error box (the hips
    // first), false when one failed.
    bool CheckGebaeude(QObject* aSender);

    QWidget* lgDachMain() const { return FlgDachMain; }
    QWidget* lgNeigungWalm() const { return FlgNeigungWalm; }
    QCheckBox* Wall(int aTag) const;

protected:
    void BindRow(int aTag, QWidget* aInput) override;

private:
    TFDGebaeudeEditors& GebaeudeEditors() const;

    QWidget* FlgDachMain = nullptr;
    QWidget* FlgNeigungWalm = nullptr;
};

} // namespace modules::facade
