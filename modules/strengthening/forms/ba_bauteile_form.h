// The members page of the beam strengthening module: height, width and strength class of the existing
// beam and of the reinforcing beam with its arrangement, and the support length and span of the
// current position, coupled to the module's drawing.
#pragma once

#include "model/positions/strengthening/ba_position.h"
#include "modules/frame/number_field_editors.h"
#include "modules/strengthening/forms/ba_page_parts.h"

#include <memory>
#include <vector>

namespace cad {
class TUniversalCADObject;
}

namespace modules::strengthening {

using TBANumberField = frame::TNumberField<model::TBAPosition>;

// The binding of the members' editors (tags 101 to 302 of model::ba::TBAControlTag) to the records of
// the current position, read afresh on every use.
class TBABauteileEditors : public frame::TNumberFieldEditors<model::TBAPosition>
{
public:
    // Whole millimetres from 10 to 2500 for the beams, from 50 to 2500 for the support length; the
    // span in m with two decimals from 1.00 to 10.00.
    TBABauteileEditors();

    // The strength classes of the timber catalogue in its order, the stored one selected silently
    // (exactly that text, as the calculation looks it up; none when the catalogue lacks it).
    void InitFestigkeitsklasseBestandstraeger(QComboBox* aComboBox, int aTag);
    void InitFestigkeitsklasseVerstaerkungstraeger(QComboBox* aComboBox, int aTag);
    // "top" and "bottom", the stored arrangement selected silently.
    void InitAnordnungVerstaerkungstraeger(QComboBox* aComboBox, int aTag);

protected:
    // A changed value is stored (millimetres rounded to whole ones) and shown, marked changed and
    // queued with 9 and 16; 21 follows in every case.
    double StoredValue(const TBANumberField& aField, double aTyped) const override;
    void ShowStored(app::TNumberEdit* aEdit, double aValue) override;
    // Another strength class is stored, marked changed and queued with 9; another arrangement also
    // with 16.
    void ComboBoxChange(QWidget* aSender) override;
    QString* Festigkeitsklasse(int aTag) const override;
};

class TfrmBABauteile : public TfrmBAPage
{
public:
    TfrmBABauteile();
    ~TfrmBABauteile() override;

    void PrepareForm() override;
    void InitEditors() override;
    void Init() override;
    // The tags of the drawn dimensions highlight them.
    void NotifyChange(int aLastChangedItem) override;
    void LoadResStrings() override;
    // A click on a drawn dimension (101, 102, 202, 203, 302) opens the drawing's editor for it.
    // The page's number editors (101, 102, 202, 203, 301, 302) and lists (103, 201, 204) are those of
    // Editor and ComboBox.
    void CadSelected(cad::TUniversalCADObject* aConstruction) override;

private:
    // Binds the page's own editor of the tag again and hides the drawing's editor.
    void GrafikEditExit(QWidget* aSender);

    std::unique_ptr<TBABauteileEditors> FEditors;
    QLabel* FlblBestandstraegerHeader = nullptr;
    QLabel* FlblVerstaerkungstraegerHeader = nullptr;
    QLabel* FlblAuflagerHeader = nullptr;
};

} // namespace modules::strengthening
