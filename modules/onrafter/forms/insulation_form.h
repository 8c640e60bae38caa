// The insulation product dialog of the on-rafter members pages: the makers and their products of
// the insulation catalogue, the maker's logo, the supplied thicknesses, the product's values shown
// read-only and an editable thickness. It answers the chosen product's GUID and the thickness.
#pragma once

#include "app/editors/skarvel_editors.h"
#include "app/frame/custom_form.h"

#include <map>
#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;

namespace app {
class TNumberEdit;
}

namespace model {
class TInsulation;
}

namespace modules::onrafter {

// The dialog's own editor tags: they are no fields of a position, so no page acts on them.
enum TInsulationTag : int
{
    tagInsulationDicke = 453,
    tagInsulationDruckfestigkeit = 454,
    tagInsulationEModul = 455,
    tagInsulationRohdichte = 456
};

// The binding of the dialog's value editors to its own copies of the product and thickness.
class TInsulationEditors : public app::TSkarvelEditors
{
public:
    QString GUIDInsulation;
    double DickeInsulation = 0; // mm

    // The thickness with its limits, and the values of the product GUIDInsulation when the
    // catalogue has it (the value editors keep their set-up otherwise).
    void InitCxCurrencyEdit(app::TNumberEdit* aCurrencyEdit, int aTag) override;

protected:
    // The thickness typed is kept; nothing is queued and the position is not touched.
    void CurrencyEditExit(QWidget* aSender) override;
};

class TfrmInsulation : public app::TfrmCustom
{
public:
    TfrmInsulation();
    ~TfrmInsulation() override;

    // Set by the caller before Init and read after OK.
    QString GUIDInsulation;
    double DickeInsulation = 0; // mm

    void PrepareForm() override;
    void Init() override;
    void LoadResStrings() override;
    void InitEditors() override;
    void UpdateVisibilities() override;

    // Takes the typed thickness and closes the dialog with OK.
    void btnOkClick();

    QTableWidget* grdManufacturer() const { return FgrdManufacturer; }
    QTableWidget* grdInsulation() const { return FgrdInsulation; }
    QLabel* imgManufacturer() const { return FimgManufacturer; }
    QLabel* liDefaultThicknessesRight() const { return FliDefaultThicknessesRight; }
    app::TNumberEdit* Editor(int aTag) const;
    QPushButton* btnOk() const { return FbtnOk; }
    QPushButton* btnCancel() const { return FbtnCancel; }

private:
    void FillManufacturers();
    void ManufacturerChanged();
    void InsulationChanged();
    void ShowLogo(const QString& aImage);
    const model::TInsulation* CurrentInsulation() const;

    std::unique_ptr<TInsulationEditors> FEditors;
    QTableWidget* FgrdManufacturer = nullptr;
    QTableWidget* FgrdInsulation = nullptr;
    QLabel* FimgManufacturer = nullptr;
    QLabel* FliDefaultThicknessesLeft = nullptr;
    QLabel* FliDefaultThicknessesRight = nullptr;
    QPushButton* FbtnOk = nullptr;
    QPushButton* FbtnCancel = nullptr;
    std::map<int, app::TNumberEdit*> FEdits;
    std::map<int, QLabel*> FCaptions;
    std::map<int, QWidget*> FRows;
};

} // namespace modules::onrafter
