// The base of the facade input pages that show their values in the module's drawing (building,
// members, battens): the page's look and rows, its editors object, the binding of every row in page
// order, the highlight of a geometric value's dimension while it is edited, and the drawing's
// in-place editor for those values.
#pragma once

#include "app/frame/custom_form.h"
#include "modules/facade/forms/fd_page_parts.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace cad {
class TUniversalCADObject;
}

namespace modules::facade {

class TFDGraphic;

class TfrmFDPage : public app::TfrmCustom
{
public:
    ~TfrmFDPage() override;

    // The module's drawing, not owned; set by the module form before Init.
    TFDGraphic* Graphic() const { return FGraphic; }
    void SetGraphic(TFDGraphic* aGraphic) { FGraphic = aGraphic; }

    // Inherited, the headings' colour, LoadResStrings, InitEditors, UpdateVisibilities.
    void Init() override;
    void LoadResStrings() override;
    // Binds every row in page order (BindRow).
    void InitEditors() override;
    // A geometric number tag highlights its dimension in the drawing.
    void NotifyChange(int aLastChangedItem) override;
    // A click on the dimension of a geometric number tag binds the drawing's in-place editor under
    // that tag and shows it; other constructions, and none, do nothing.
    void CadSelected(cad::TUniversalCADObject* aConstruction);

    // The input of a tag (number edit, list, check box or text edit), its row and caption.
    QWidget* Input(int aTag) const { return FLayout->Input(aTag); }
    app::TNumberEdit* Editor(int aTag) const;
    QComboBox* Combo(int aTag) const;
    QWidget* Row(int aTag) const { return FLayout->Row(aTag); }
    QLabel* Caption(int aTag) const { return FLayout->Caption(aTag); }

protected:
    TfrmFDPage(std::unique_ptr<TFDEditors> aEditors, int aTitleId);

    TFDEditors& Editors() const { return *FEditors; }
    TFDPageLayout& Layout() const { return *FLayout; }

    // Page building; the New… operations make a named input for Layout().AddRow.
    app::TNumberEdit* NewNumber(const char* aName);
    QComboBox* NewChoice(const char* aName);
    QCheckBox* NewCheck(const char* aName);
    QLineEdit* NewText(const char* aName);

    // Binds one row's input: number edits and text edits through the editors; lists and check boxes
    // by the page.
    virtual void BindRow(int aTag, QWidget* aInput);

private:
    // Binds the page's own editor of the tag again and hides the drawing's editor.
    void GrafikEditExit(QWidget* aSender);
    bool IsGeometric(int aTag) const;

    std::unique_ptr<TFDEditors> FEditors;
    std::unique_ptr<TFDPageLayout> FLayout;
    TFDGraphic* FGraphic = nullptr;
};

} // namespace modules::facade
