// The building page of the on-rafter modules: roof form, dimensions, overhangs and pitches of the
// current position's building, checked for a buildable roof and coupled to the module's drawing.
// One implementation serves the screw module (TfrmADGebaeude) and the nail module
// (TfrmADNailGebaeude).
#pragma once

#include "app/frame/custom_form.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/forms/ad_page_parts.h"

#include <map>
#include <memory>

class QComboBox;
class QLabel;

namespace cad {
class TUniversalCADObject;
}

namespace app {
class TNumberEdit;
}

namespace modules::onrafter {

class TADCommonGraphic;

// The binding of the building's editors (tags 101 to 109 of model::ad::TADControlTag) to the
// building record of the current position, which aPosition reads afresh on every use: 102 to 107 in m
// with two decimals, 108 and 109 whole degrees from 5 to 75. A changed value is stored (pitches as
// whole degrees), tested, marked changed and queued with 9 and 16; 21 follows in every case.
class TADCommonGebaeudeEditors : public TADNumberFieldEditors
{
public:
    explicit TADCommonGebaeudeEditors(TPositionProc aPosition);

    // Called after a value of tag 102 to 105, 108 or 109 was stored; false puts the old value back.
    model::TOnGebaeudeChangedEvent OnGebaeudeChanged;

    // The three roof forms (mono-pitch, gable, hip), the record's selected silently (none for a
    // flat roof).
    void InitGebaeude(QComboBox* aComboBox, int aTag);

protected:
    double StoredValue(const TADNumberField& aField, double aTyped) const override;
    bool Accept(QWidget* aSender) override;
    // The edit keeps what it shows: a pitch typed with decimals is stored whole.
    void ShowStored(app::TNumberEdit* aEdit, double aValue) override;
    // Another roof form is stored, marked changed and queued with 9 and 16.
    void ComboBoxChange(QWidget* aSender) override;
};

class TfrmADCommonGebaeude : public TfrmADPage
{
public:
    ~TfrmADCommonGebaeude() override;

    void PrepareForm() override;
    void Init() override;
    void LoadResStrings() override;
    void InitEditors() override;
    void UpdateVisibilities() override;
    // 9 shows the gable/hip overhang again, 101 takes the new roof form's defaults, 102 to 109
    // highlight their dimension.
    void NotifyChange(int aLastChangedItem) override;
    // A click on a dimension of the building opens the drawing's editor for it (the gable/hip
    // overhang only on a mono-pitch or gable roof; on a hip roof the highlight is cleared).
    void CadSelected(cad::TUniversalCADObject* aConstruction);
    // The plausibility test of the stored building: says why it cannot be built and answers false.
    bool GebaeudeChanged(QObject* aSender);

    // The page's editor of a value tag (102 to 109), the roof-form list and the rows (caption and
    // editor) by tag.
    QComboBox* cmbGebaeude() const { return FcmbGebaeude; }
    QWidget* Row(int aTag) const;
    TADCommonGebaeudeEditors& Editors() const { return *FEditors; }

protected:
    explicit TfrmADCommonGebaeude(std::unique_ptr<TADCommonGebaeudeEditors> aEditors);
    virtual model::TADCommonPosition* Position() const = 0;

private:
    std::unique_ptr<TADCommonGebaeudeEditors> FEditors;
    QLabel* FlblGebaeudeHeader = nullptr;
    QLabel* FlblDachHeader = nullptr;
    QComboBox* FcmbGebaeude = nullptr;
    std::map<int, QWidget*> FRows;
};

class TfrmADGebaeude : public TfrmADCommonGebaeude
{
public:
    TfrmADGebaeude();

protected:
    model::TADCommonPosition* Position() const override;
};

class TfrmADNailGebaeude : public TfrmADCommonGebaeude
{
public:
    TfrmADNailGebaeude();

protected:
    model::TADCommonPosition* Position() const override;
};

} // namespace modules::onrafter
