// What the input pages of the reinforcement modules share: the editors that bind the service and
// load-duration class lists and the screw choice (type, length, the two fix flags) of a position,
// the page base with the shared page look, the binding of its rows in page order, the highlight of a
// drawn quantity while its edit has the focus and the drawing's in-place editor on a clicked
// dimension or load, and the screws page base with the screw choice and the spacing list.
#pragma once

#include "engineering/timber/design_types.h"
#include "modules/frame/module_page_form.h"
#include "modules/frame/number_field_editors.h"
#include "modules/frame/page_layout.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <set>

class QCheckBox;
class QComboBox;
class QListWidget;

namespace app {
class TImageComboBox;
class TSkarvelGraphic;
} // namespace app

namespace model {
class TScrew;
}

namespace modules::reinforcement {

// The tags of the lists a module's pages share.
struct TReinforcementTags
{
    int nutzungsklasse = 0;
    int kled = 0;
    int isUserTyp = 401;
    int typ = 402;
    int isUserLaenge = 403;
    int laenge = 404;
};

// The fields of the current position the shared lists edit; null without such a position.
struct TReinforcementFields
{
    engineering::TNKL* nutzungsklasse = nullptr;
    engineering::TKLED* kled = nullptr;
    bool* isUserTyp = nullptr;
    QString* typ = nullptr;
    bool* isUserLaenge = nullptr;
    QString* laenge = nullptr;
};

// What the page bases ask of a module's editors beside the number fields.
class TReinforcementChoiceEditors
{
public:
    // The size of the pictures in the screw list.
    static constexpr QSize cPictureSize{150, 50};

    virtual ~TReinforcementChoiceEditors() = default;

    virtual TReinforcementFields Fields() const = 0;
    // "1" and "2"; service class 3 is not offered.
    virtual void InitNutzungsklasse(QComboBox* aComboBox, int aTag) = 0;
    // The load-duration classes; "kurz / sehr kurz" only under the German national annex.
    virtual void InitKLED(QComboBox* aComboBox, int aTag) = 0;
    // The catalogue's screws offered for the module with their pictures; the stored one selected
    // silently.
    virtual void InitSchraubenTyp(app::TImageComboBox* aComboBox, int aTag) = 0;
    // The lengths of the stored screw; a stored article not in the list gives way, silently, to the
    // first one.
    virtual void InitSchraubenLaenge(QComboBox* aComboBox, int aTag) = 0;
};

// The editors of a reinforcement position P (its Belastung() and Schrauben() records name the
// fields alike): number fields from a table (whole-millimetre fields keep the typed value truncated
// towards zero), the service and load-duration classes (9), the screw type, length and fix flags
// (10).
template <class P>
class TReinforcementEditors : public frame::TNumberFieldEditors<P>, public TReinforcementChoiceEditors
{
public:
    using TField = frame::TNumberField<P>;
    using TSuitable = bool (*)(const model::TScrew&);

    TReinforcementEditors(std::vector<TField> aFields, const TReinforcementTags& aTags, TSuitable aSuitable);

    TReinforcementFields Fields() const override;
    void InitNutzungsklasse(QComboBox* aComboBox, int aTag) override;
    void InitKLED(QComboBox* aComboBox, int aTag) override;
    void InitSchraubenTyp(app::TImageComboBox* aComboBox, int aTag) override;
    void InitSchraubenLaenge(QComboBox* aComboBox, int aTag) override;
    // The fix flags, set silently from the record.
    void InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag) override;

protected:
    double StoredValue(const TField& aField, double aTyped) const override;
    // The strength classes through the base; the service and load-duration class store a different
    // entry and queue 9, the length another article and queues 10.
    void ComboBoxChange(QWidget* aSender) override;
    // Another screw: stored, marked changed, 10.
    void ImageComboBoxChange(QWidget* aSender) override;
    // Another fix: stored, marked changed, 10.
    void CheckBoxClick(QWidget* aSender) override;

    const TReinforcementTags& Tags() const { return FTags; }

private:
    TReinforcementTags FTags;
    TSuitable FSuitable;
};

// The base of the input pages. A page lists which of its number tags the drawing shows (highlight
// while edited, in-place editor on a click).
class TfrmReinforcementPage : public frame::TfrmModulePage
{
public:
    ~TfrmReinforcementPage() override;

    // The module's drawing, not owned; set by the module form before Init.
    app::TSkarvelGraphic* Graphic() const { return FGraphic; }
    void SetGraphic(app::TSkarvelGraphic* aGraphic) { FGraphic = aGraphic; }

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

protected:
    // aEditors is both the module's app::TSkarvelEditors and its TReinforcementChoiceEditors.
    template <class E>
    TfrmReinforcementPage(int aTitleId, std::unique_ptr<E> aEditors, std::set<int> aDrawnTags)
        : TfrmReinforcementPage(aTitleId, aEditors.get(), aEditors.get(), std::move(aDrawnTags))
    {
        aEditors.release();
    }

    app::TSkarvelEditors& Editors() const { return *FEditors; }
    TReinforcementChoiceEditors& ChoiceEditors() const { return *FChoiceEditors; }
    frame::TPageLayout& Layout() const { return *FLayout; }
    bool IsDrawn(int aTag) const { return FDrawnTags.count(aTag) > 0; }

    app::TNumberEdit* NewNumber(const char* aName);
    QComboBox* NewChoice(const char* aName);
    QCheckBox* NewCheck(const char* aName);

    // Binds one row's input: number edits through the editors, the rest by the page.
    virtual void BindRow(int aTag, QWidget* aInput);
    // Code 8, the design code changed: a "kurz / sehr kurz" that the new code does not offer becomes
    // "sehr kurz", the lists are bound again and 9 is queued.
    void DesignChanged();

private:
    TfrmReinforcementPage(int aTitleId, app::TSkarvelEditors* aEditors,
                          TReinforcementChoiceEditors* aChoiceEditors, std::set<int> aDrawnTags);
    // Binds the page's own editor of the tag again and hides the drawing's editor.
    void GrafikEditExit(QWidget* aSender);

    std::unique_ptr<app::TSkarvelEditors> FEditors;
    TReinforcementChoiceEditors* FChoiceEditors;
    std::unique_ptr<frame::TPageLayout> FLayout;
    std::set<int> FDrawnTags;
    app::TSkarvelGraphic* FGraphic = nullptr;
};

// The base of the screws pages: the heading "Auswahl" with the fixes of type and length and their
// lists, the module's own rows, then the spacings of the current result. A change here only chooses
// again among the computed results (10).
class TfrmReinforcementSchrauben : public TfrmReinforcementPage
{
public:
    ~TfrmReinforcementSchrauben() override;

    void Init() override;
    // 11 binds the choice again for the chosen screw and shows its spacings; 401 and 402 drop the
    // length fix; every code updates which inputs are enabled.
    void NotifyChange(int aLastChangedItem) override;
    // The screw list and the length fix need the type fix, the length list the length fix.
    void UpdateVisibilities() override;
    // A click on a spacing dimension (the result ids given) clears the drawing's highlight.
    void CadSelected(cad::TUniversalCADObject* aConstruction) override;
    // The spacings of the current result, title and value row by row; empty without a result.
    void InitAbstaende() override;

    QListWidget* Abstaende() const { return FgtvAbstaende; }

protected:
    template <class E>
    TfrmReinforcementSchrauben(std::unique_ptr<E> aEditors, int aFirstResultId, int aLastResultId)
        : TfrmReinforcementPage(20000052, std::move(aEditors), {}), FFirstResultId(aFirstResultId),
          FLastResultId(aLastResultId)
    {
        AddAuswahl();
    }

    // The heading "Abstände" and the spacing list, after the module's own rows.
    void AddAbstaende();
    void BindRow(int aTag, QWidget* aInput) override;
    // Fills the emptied spacing list through AddAbstand from the current result, when there is one.
    virtual void FillAbstaende() = 0;
    // A bold title row and its value row "%.0f mm ".
    void AddAbstand(const QString& aTitle, double aValue);

private:
    void AddAuswahl();

    QListWidget* FgtvAbstaende = nullptr;
    int FFirstResultId;
    int FLastResultId;
};

} // namespace modules::reinforcement
