// The base of the input pages of the general connection modules (with screws and with nails): the page's look
// and rows, its editors object over the current position, the binding of every row in page order, and, for
// the values that the drawing shows, the highlight while they are edited and the drawing's in-place editor.
#pragma once

#include "model/positions/connection/al_position.h"
#include "modules/frame/module_page_form.h"
#include "modules/frame/number_field_editors.h"
#include "modules/frame/page_layout.h"

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;

namespace app {
class TNumberEdit;
class TSkarvelGraphic;
} // namespace app

namespace modules::connection {

// The editors of a page over the current general connection position, with screws or with nails.
using TALEditors = frame::TNumberFieldEditors<model::TALCommonPosition>;

// The current general connection position with screws; null otherwise.
model::TALPosition* CurrentALPosition();
// The current general connection position with screws or with nails; null otherwise.
model::TALCommonPosition* CurrentALCommonPosition();

class TfrmALPage : public frame::TfrmModulePage
{
public:
    ~TfrmALPage() override;

    // The module's drawing, not owned; set by the main form before Init.
    app::TSkarvelGraphic* Graphic() const { return FGraphic; }
    void SetGraphic(app::TSkarvelGraphic* aGraphic) { FGraphic = aGraphic; }

    // Inherited, the headings' colour, LoadResStrings, InitEditors, UpdateVisibilities.
    void Init() override;
    void LoadResStrings() override;
    // Binds every row in page order (BindRow).
    void InitEditors() override;
    // A drawn value's tag highlights its construction; then, for every code, UpdateVisibilities.
    void NotifyChange(int aLastChangedItem) override;
    // A click on the construction of a drawn value binds the drawing's in-place editor under that tag
    // and shows it; other constructions do nothing.
    void CadSelected(cad::TUniversalCADObject* aConstruction) override;

    // The input of a tag, its row and caption.
    QWidget* Input(int aTag) const { return FLayout->Input(aTag); }
    app::TNumberEdit* Editor(int aTag) const;
    QComboBox* Combo(int aTag) const;
    QCheckBox* Check(int aTag) const;
    QWidget* Row(int aTag) const { return FLayout->Row(aTag); }

protected:
    // aDrawnTags: the number tags whose values the drawing shows as constructions of that id.
    TfrmALPage(std::unique_ptr<TALEditors> aEditors, int aTitleId, std::vector<int> aDrawnTags);

    TALEditors& Editors() const { return *FEditors; }
    frame::TPageLayout& Layout() const { return *FLayout; }
    bool IsDrawn(int aTag) const;

    app::TNumberEdit* NewNumber(const char* aName);
    QComboBox* NewChoice(const char* aName);
    QCheckBox* NewCheck(const char* aName);

    // Shows or hides a row. A row is shown only when it was hidden: an explicit show of a widget
    // whose page has no window yet polishes it before the window's font reaches it.
    static void ShowRow(QWidget* aRow, bool aShown);
    // An input as wide as its contents instead of the rows' common width.
    static void WidenToContents(QComboBox* aComboBox);

    // Binds one row's input: number edits through the editors; lists and check boxes by the page.
    virtual void BindRow(int aTag, QWidget* aInput);

private:
    // Binds the page's own editor of the tag again and hides the drawing's editor.
    void GrafikEditExit(QWidget* aSender);

    std::unique_ptr<TALEditors> FEditors;
    std::unique_ptr<frame::TPageLayout> FLayout;
    std::vector<int> FDrawnTags;
    app::TSkarvelGraphic* FGraphic = nullptr;
};

} // namespace modules::connection
