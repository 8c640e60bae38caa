// The members page of the on-rafter modules: rafter, boarding and insulation of the current
// position, the insulation typed in or taken from the catalogue, coupled to the module's drawing.
// One implementation serves the screw module (TfrmADBauteile) and the nail module
// (TfrmADNailBauteile).
#pragma once

#include "app/frame/custom_form.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/forms/ad_page_parts.h"

#include <map>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace cad {
class TUniversalCADObject;
}

namespace app {
class TNumberEdit;
}

namespace modules::onrafter {

class TADCommonGraphic;

// The binding of the members' editors (tags 201 to 204, 301, 302 and 401 to 406) to the records of
// the current position, which aPosition reads afresh on every use. A changed value is stored, marked
// changed and queued with 9 (and 16 for the sizes), 21 following in every case; another strength
// class is stored, marked changed and queued with 9.
class TADCommonBauteileEditors : public TADNumberFieldEditors
{
public:
    // aMinRohdichte: the least density of the timber grades the strength-class list offers (0: all).
    TADCommonBauteileEditors(TPositionProc aPosition, double aMinRohdichte);

    // The strength classes of the timber catalogue in its order, the rafter's selected silently
    // (compared without regard to case; none when it is not in the list).
    void InitFestigkeitsklasse(QComboBox* aComboBox, int aTag);
    void InitCxTextEdit(QLineEdit* aTextEdit, int aTag) override;
    void InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag) override;

    // Marks the project changed for a change of the insulation product (maker, name, catalogue
    // entry), which no page reacts to.
    static void SetProductChanged();

protected:
    QString* Festigkeitsklasse(int aTag) const override;
    // Boarding on or off: stored, marked changed and queued with 9.
    void CheckBoxClick(QWidget* aSender) override;
    // Maker or product name left: another text is stored and marked changed; nothing recalculates.
    void TextEditChange(QWidget* aSender) override;

private:
    model::TADCommonPosition* Position() const { return CurrentPosition(); }
    QString* Text(int aTag) const;

    double FMinRohdichte;
};

class TfrmADCommonBauteile : public TfrmADPage
{
public:
    ~TfrmADCommonBauteile() override;

    void PrepareForm() override;
    void Init() override;
    void LoadResStrings() override;
    void InitEditors() override;
    void UpdateVisibilities() override;
    // 9 shows the stored boarding and insulation state, the size tags highlight their dimension.
    void NotifyChange(int aLastChangedItem) override;
    // A click on a size of the members opens the drawing's editor for it.
    void CadSelected(cad::TUniversalCADObject* aConstruction);

    // The insulation product dialog; with OK its product and thickness go into the position.
    void btnSelectInsulationClick();
    // The catalogue product is released: its values stay and become editable.
    void btnDeselectInsulationClick();

    QLineEdit* TextEdit(int aTag) const;
    QComboBox* cmbFestigkeitsklasseSparren() const { return FcmbFestigkeitsklasse; }
    QCheckBox* chkSchalung() const { return FchkSchalung; }
    QWidget* lgDickeSchalung() const { return FlgDickeSchalung; }
    QLabel* lblRohdichteDaemmstoff() const { return FlblRohdichteDaemmstoff; }
    QToolButton* btnSelectInsulation() const { return FbtnSelectInsulation; }
    QToolButton* btnDeselectInsulation() const { return FbtnDeselectInsulation; }

protected:
    explicit TfrmADCommonBauteile(std::unique_ptr<TADCommonBauteileEditors> aEditors);
    virtual model::TADCommonPosition* Position() const = 0;

private:
    std::unique_ptr<TADCommonBauteileEditors> FEditors;
    QLabel* FlblSparrenHeader = nullptr;
    QLabel* FlblDaemmstoffHeader = nullptr;
    QLabel* FlblRohdichteDaemmstoff = nullptr;
    QCheckBox* FchkSchalung = nullptr;
    QComboBox* FcmbFestigkeitsklasse = nullptr;
    QWidget* FlgDickeSchalung = nullptr;
    QToolButton* FbtnSelectInsulation = nullptr;
    QToolButton* FbtnDeselectInsulation = nullptr;
    std::map<int, QLineEdit*> FTexts;
    std::map<int, QWidget*> FRows;
};

class TfrmADBauteile : public TfrmADCommonBauteile
{
public:
    TfrmADBauteile();

protected:
    model::TADCommonPosition* Position() const override;
};

// The nail module offers timber grades of a density of at least 350 only.
class TfrmADNailBauteile : public TfrmADCommonBauteile
{
public:
    TfrmADNailBauteile();

protected:
    model::TADCommonPosition* Position() const override;
};

} // namespace modules::onrafter
