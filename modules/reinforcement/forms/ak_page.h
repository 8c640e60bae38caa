// What the three input pages of the notch reinforcement module share: the editors object that binds
// every control of the notch position by its tag (model::ak::TAKControlTag), and the page base with
// the shared page look, the binding of its rows in page order, the highlight of a drawn quantity
// while its edit has the focus and the drawing's in-place editor on a clicked dimension or load.
#pragma once

#include "model/positions/reinforcement/ak_position.h"
#include "modules/frame/module_page_form.h"
#include "modules/frame/number_field_editors.h"
#include "modules/frame/page_layout.h"

#include <QSize>

#include <memory>
#include <set>

class QCheckBox;
class QComboBox;
class QPixmap;

namespace app {
class TImageComboBox;
}

namespace modules::reinforcement {

class TAKGraphic;

// The number fields of the notch position: lengths in whole millimetres, loads in kN and partial
// factors with two decimals. The lower bounds are those the project-file reader keeps: the sizes it
// requires positive start at 1 mm, distances, overhang and loads at 0, partial factors at 1.00.
std::vector<frame::TNumberField<model::TAKPosition>> AKNumberFields();

// The binding of every control of the notch pages to the current position: the number fields from
// AKNumberFields, the lists (strength class 104, service class 302, load duration 307, screw type
// 402, screw length 404, arrangement 405) and the fix flags (401, 403).
class TAKEditors : public frame::TNumberFieldEditors<model::TAKPosition>
{
public:
    // The size of the pictures in the screw list.
    static constexpr QSize cPictureSize{150, 50};

    TAKEditors();

    void InitFestigkeitsklasse(QComboBox* aComboBox, int aTag);
    // "1" and "2"; service class 3 is not offered.
    void InitNutzungsklasse(QComboBox* aComboBox, int aTag);
    // The load-duration classes; "kurz / sehr kurz" only under the German national annex.
    void InitKLED(QComboBox* aComboBox, int aTag);
    // The catalogue's screws for the notch with their pictures; the stored one selected silently.
    void InitSchraubenTyp(app::TImageComboBox* aComboBox, int aTag);
    // The lengths of the stored screw; a stored article not in the list gives way, silently, to the
    // first one.
    void InitSchraubenLaenge(QComboBox* aComboBox, int aTag);
    // "oben", "unten"; a stored value not in the list gives way to the first entry.
    void InitAnordnung(QComboBox* aComboBox, int aTag);
    // The fix flags, set silently from the record.
    void InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag) override;

protected:
    // Whole-millimetre fields keep the typed value truncated towards zero.
    double StoredValue(const TField& aField, double aTyped) const override;
    QString* Festigkeitsklasse(int aTag) const override;
    // 104 through the base; 302, 307 and 405 store a different entry and queue 9; 404 stores another
    // article and queues 10.
    void ComboBoxChange(QWidget* aSender) override;
    // Another screw: stored, marked changed, 10.
    void ImageComboBoxChange(QWidget* aSender) override;
    // Another fix: stored, marked changed, 10.
    void CheckBoxClick(QWidget* aSender) override;
};

// The base of the three pages. A page lists which of its number tags the drawing shows (highlight
// while edited, in-place editor on a click).
class TfrmAKPage : public frame::TfrmModulePage
{
public:
    ~TfrmAKPage() override;

    // The module's drawing, not owned; set by the module form before Init.
    TAKGraphic* Graphic() const { return FGraphic; }
    void SetGraphic(TAKGraphic* aGraphic) { FGraphic = aGraphic; }

    // Inherited, the headings' colour, LoadResStrings, InitEditors, UpdateVisibilities.
    void Init() override;
    void LoadResStrings() override;
    // Binds every row in page order.
    void InitEditors() override;
    // A drawn tag highlights its construction.
    void NotifyChange(int aLastChangedItem) override;
    // A click on a drawn quantity binds the drawing's in-place editor under that tag and shows it.
    void CadSelected(cad::TUniversalCADObject* aConstruction) override;

    QWidget* Input(int aTag) const { return FLayout->Input(aTag); }
    app::TNumberEdit* Editor(int aTag) const;
    QComboBox* Combo(int aTag) const;
    QLabel* Caption(int aTag) const { return FLayout->Caption(aTag); }
    QLabel* Header() const { return FLayout->Header(); }
    TAKEditors& Editors() const { return *FEditors; }

protected:
    TfrmAKPage(int aTitleId, std::set<int> aDrawnTags);

    frame::TPageLayout& Layout() const { return *FLayout; }
    bool IsDrawn(int aTag) const { return FDrawnTags.count(aTag) > 0; }

    app::TNumberEdit* NewNumber(const char* aName);
    QComboBox* NewChoice(const char* aName);
    QCheckBox* NewCheck(const char* aName);

    // Binds one row's input: number edits through the editors, the rest by the page.
    virtual void BindRow(int aTag, QWidget* aInput);

private:
    // Binds the page's own editor of the tag again and hides the drawing's editor.
    void GrafikEditExit(QWidget* aSender);

    std::unique_ptr<TAKEditors> FEditors;
    std::unique_ptr<frame::TPageLayout> FLayout;
    std::set<int> FDrawnTags;
    TAKGraphic* FGraphic = nullptr;
};

} // namespace modules::reinforcement
