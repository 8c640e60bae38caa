// The loads page of the beam strengthening module: service class, permanent and variable line loads
// with their partial factors, load duration, and the serviceability data (combination factor psi_2
// chosen in its dialog, precamber, and the three deflection limits as span divisors, each the design
// code's default until the user fixes it), coupled to the module's drawing.
#pragma once

#include "modules/frame/number_field_editors.h"
#include "modules/strengthening/forms/ba_page_parts.h"

#include <map>
#include <memory>

class QCheckBox;
class QPushButton;

namespace cad {
class TUniversalCADObject;
}

namespace modules::strengthening {

// The binding of the loads' editors (tags 401 to 414 of model::ba::TBAControlTag) to the loads record
// of the current position, read afresh on every use; Escape in the drawing's editor stores nothing and
// queues 21 (the frame's rule).
class TBABelastungEditors : public frame::TNumberFieldEditorsBase
{
public:
    // Format, limits and the record's value of the tag: loads in kN/m from 0 to 2000, partial factors
    // from 1.00 to 5.00 (two decimals each), the precamber in whole mm from 0 to 500, the divisors
    // "l / n" with n from 100 to 1000.
    void InitCxCurrencyEdit(app::TNumberEdit* aCurrencyEdit, int aTag) override;
    // The check boxes of the deflection limits, set silently from the user flags.
    void InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag) override;
    // Service classes 1 and 2; a stored class 3 shows no selection.
    void InitNutzungsklasse(QComboBox* aComboBox, int aTag);
    // The load-duration classes; "short / very short" only under the German design code.
    void InitKLED(QComboBox* aComboBox, int aTag);

protected:
    // A changed value is stored (loads and factors as typed, precamber and divisors as whole
    // numbers), marked changed and queued with 9; 21 follows in every case.
    void CurrencyEditExit(QWidget* aSender) override;
    // Another service class or load duration is stored, marked changed and queued with 9.
    void ComboBoxChange(QWidget* aSender) override;
    // Another user flag is stored, marked changed and queued with 9.
    void CheckBoxClick(QWidget* aSender) override;
};

class TfrmBABelastung : public TfrmBAPage
{
public:
    TfrmBABelastung();
    ~TfrmBABelastung() override;

    void PrepareForm() override;
    void InitEditors() override;
    // Also writes the design code's divisors of the limits the user has not fixed, so it must run
    // before the first calculation of the position.
    void Init() override;
    // 8 and 409 to 411 take the design code's divisors and load duration and recalculate; 402 and
    // 404 highlight their load.
    void NotifyChange(int aLastChangedItem) override;
    void LoadResStrings() override;
    // The divisor edits follow their flags; the button shows psi_2 of the stored row.
    void UpdateVisibilities() override;
    // A click on a drawn load (402, 404) opens the drawing's editor for it.
    void CadSelected(cad::TUniversalCADObject* aConstruction) override;
    // Opens the combination factor dialog; OK with another row stores it and recalculates.
    void btnKombinationsbeiwertClick();

    // The page's check boxes (409 to 411) by tag beside its number editors (402 to 405, 408, 412 to
    // 414) and lists (401, 406), and the psi_2 button.
    QCheckBox* CheckBox(int aTag) const;
    QPushButton* btnKombinationsbeiwert() const { return FbtnKombinationsbeiwert; }

private:
    // The defaults of the design code into the divisors whose flag is off; marks and queues nothing.
    void InitDurchbiegung();
    // The stored load-duration class becomes the one the design code offers for it: "short / very
    // short" belongs to the German design code, any other gets "very short". Run on a switch of the
    // code, not when the page opens: a file opened under another code keeps its class, which the page,
    // the calculation and the report read as the code offers it.
    void CorrectKLED();
    // Binds the page's own editor of the tag again and hides the drawing's editor.
    void GrafikEditExit(QWidget* aSender);

    std::unique_ptr<TBABelastungEditors> FEditors;
    QLabel* FlblStaendigeLastHeader = nullptr;
    QLabel* FlblVeraenderlicheHeader = nullptr;
    QLabel* FlblDurchbiegungHeader = nullptr;
    QPushButton* FbtnKombinationsbeiwert = nullptr;
    QLabel* FliKombinationsbeiwertLeft = nullptr;
    std::map<int, QCheckBox*> FChecks;
};

} // namespace modules::strengthening
