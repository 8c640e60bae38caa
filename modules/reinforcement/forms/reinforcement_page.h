// What the input pages of the reinforcement modules share: the editors of the lists and fix flags
// that every reinforcement position has (service class, load duration, screw type and length), the
// page base with the page look, the binding of its rows in page order, the highlight of a drawn
// quantity while its edit has the focus and the drawing's in-place editor on a clicked dimension or
// load, and the screws page's choice rows and spacing list.
#pragma once

#include "modules/frame/module_page_form.h"
#include "modules/frame/number_field_editors.h"
#include "modules/frame/page_layout.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QListWidget;
class QVariant;

namespace app {
class TImageComboBox;
class TSkarvelGraphic;
} // namespace app

namespace model {
class TScrew;
}

namespace modules::reinforcement {

// The tags of the lists and fix flags a reinforcement position shares with the others.
struct TReinforcementTags
{
    int Festigkeitsklasse;
    int Nutzungsklasse;
    int KLED;
    int IsUserTyp;
    int Typ;
    int IsUserLaenge;
    int Laenge;
};

// The list bindings the pages ask of their editors, whatever the position's class.
class TReinforcementLists
{
public:
    virtual ~TReinforcementLists() = default;

    virtual const TReinforcementTags& Tags() const = 0;
    // The strength classes of the timber catalogue; the stored one selected silently.
    virtual void InitFestigkeitsklasse(QComboBox* aComboBox, int aTag) = 0;
    // "1" and "2"; service class 3 is not offered.
    virtual void InitNutzungsklasse(QComboBox* aComboBox, int aTag) = 0;
    // The load-duration classes the design code offers ("kurz / sehr kurz" only under the German
    // national annex); the stored class selected as the code offers it.
    virtual void InitKLED(QComboBox* aComboBox, int aTag) = 0;
    // The catalogue's screws suitable for the module with their pictures; the stored one selected
    // silently.
    virtual void InitSchraubenTyp(app::TImageComboBox* aComboBox, int aTag) = 0;
    // The lengths of the stored screw; a stored article not in the list gives way, silently, to the
    // first one.
    virtual void InitSchraubenLaenge(QComboBox* aComboBox, int aTag) = 0;
    // A list of the module's own (the notch's arrangement, the support kind).
    virtual void InitOwnChoice(QComboBox* aComboBox, int aTag) = 0;
    // The stored class becomes the one the design code offers for it: under a design code other than
    // the German annex a stored "kurz / sehr kurz" becomes "sehr kurz".
    virtual void FitKLEDToDesign() = 0;
    // The fix or user flag of a check-box tag in the current position; null for another tag.
    virtual bool* Flag(int aTag) const = 0;
};

// The editors over a reinforcement position TPosition (Traeger() with FFestigkeitsklasse,
// Belastung() with FNutzungsklasse and FKLED, Schrauben() with FIsUserTyp, FTyp, FIsUserLaenge,
// FLaenge). Instantiated for the notch and the support reinforcement positions, and for the beam
// joint, whose two members have a strength class each.
template <class TPosition>
class TReinforcementEditors : public frame::TNumberFieldEditors<TPosition>, public TReinforcementLists
{
public:
    using TField = frame::TNumberField<TPosition>;
    using TSuitable = bool (model::TScrew::*)() const;

    // The size of the pictures in the screw list.
    static constexpr QSize cPictureSize{150, 50};

    TReinforcementEditors(std::vector<TField> aFields, const TReinforcementTags& aTags, TSuitable aSuitable);

    const TReinforcementTags& Tags() const override { return FTags; }
    void InitFestigkeitsklasse(QComboBox* aComboBox, int aTag) override;
    void InitNutzungsklasse(QComboBox* aComboBox, int aTag) override;
    void InitKLED(QComboBox* aComboBox, int aTag) override;
    void InitSchraubenTyp(app::TImageComboBox* aComboBox, int aTag) override;
    void InitSchraubenLaenge(QComboBox* aComboBox, int aTag) override;
    void InitOwnChoice(QComboBox* aComboBox, int aTag) override;
    void FitKLEDToDesign() override;
    bool* Flag(int aTag) const override;
    // The flags, set silently from the record.
    void InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag) override;

protected:
    // Whole-millimetre fields keep the typed value truncated towards zero.
    double StoredValue(const TField& aField, double aTyped) const override;
    QString* Festigkeitsklasse(int aTag) const override;
    // The strength class through the base; service class and load duration store a different entry
    // and queue 9, the length another article and queues 10; other lists go to StoreChoice.
    void ComboBoxChange(QWidget* aSender) override;
    // Another screw: stored, marked changed, 10.
    void ImageComboBoxChange(QWidget* aSender) override;
    // Another flag: stored, marked changed, and the code FlagCode names.
    void CheckBoxClick(QWidget* aSender) override;

    // The flag of a check-box tag; the screw fixes here.
    virtual bool* UserFlag(TPosition& aPosition, int aTag) const;
    // The code a flag's change queues: 10 (choose again) for the screw fixes.
    virtual std::int32_t FlagCode(int aTag) const;
    // A list of the module's own: stores the entry's value; nothing here.
    virtual void StoreChoice(TPosition& aPosition, int aTag, const QVariant& aValue);
    // Stores a different value, marks the project changed and queues the code.
    template <class V> void Store(V& aField, V aValue, std::int32_t aCode)
    {
        if (aField == aValue)
            return;
        aField = aValue;
        this->SetChanged();
        frame::QueueUserChange(aCode);
    }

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
    // A drawn tag highlights its construction; on the page with the load duration, code 8 (the
    // design code changed) fits a "kurz / sehr kurz" to the new code, binds the lists again and
    // recalculates.
    void NotifyChange(int aLastChangedItem) override;
    // A click on a drawn quantity binds the drawing's in-place editor under that tag and shows it.
    void CadSelected(cad::TUniversalCADObject* aConstruction) override;

    QWidget* Input(int aTag) const { return FLayout->Input(aTag); }
    app::TNumberEdit* Editor(int aTag) const;
    QComboBox* Combo(int aTag) const;
    QLabel* Caption(int aTag) const { return FLayout->Caption(aTag); }
    QLabel* Header() const { return FLayout->Header(); }

protected:
    template <class TEditors>
    TfrmReinforcementPage(int aTitleId, std::set<int> aDrawnTags, std::unique_ptr<TEditors> aEditors)
        : TfrmReinforcementPage(aTitleId, std::move(aDrawnTags), Split(std::move(aEditors)))
    {}

    frame::TNumberFieldEditorsBase& BaseEditors() const { return *FEditors; }
    TReinforcementLists& Lists() const { return FLists; }
    frame::TPageLayout& Layout() const { return *FLayout; }
    bool IsDrawn(int aTag) const { return FDrawnTags.count(aTag) > 0; }

    app::TNumberEdit* NewNumber(const char* aName);
    QComboBox* NewChoice(const char* aName);
    QCheckBox* NewCheck(const char* aName);

    // Binds one row's input: number edits and check boxes through the editors, the lists by their
    // tags.
    virtual void BindRow(int aTag, QWidget* aInput);

private:
    // The editors object seen as both of its bases.
    struct TEditorsParts
    {
        TReinforcementLists* lists;
        std::unique_ptr<frame::TNumberFieldEditorsBase> editors;
    };
    template <class TEditors> static TEditorsParts Split(std::unique_ptr<TEditors> aEditors)
    {
        TReinforcementLists* lists = aEditors.get();
        return {lists, std::move(aEditors)};
    }

    TfrmReinforcementPage(int aTitleId, std::set<int> aDrawnTags, TEditorsParts aEditors);
    // Binds the page's own editor of the tag again and hides the drawing's editor.
    void GrafikEditExit(QWidget* aSender);

    std::unique_ptr<frame::TNumberFieldEditorsBase> FEditors;
    TReinforcementLists& FLists;
    std::unique_ptr<frame::TPageLayout> FLayout;
    std::set<int> FDrawnTags;
    app::TSkarvelGraphic* FGraphic = nullptr;
};

// The base of the screws pages: the choice rows (type fix, screw list, length fix, length list)
// under "Auswahl" and the heading "Verschraubung"; the module then adds its own rows and the
// spacing list (AddAbstaende). A change of the choice only chooses again among the computed
// results (10).
class TfrmReinforcementSchrauben : public TfrmReinforcementPage
{
public:
    ~TfrmReinforcementSchrauben() override;

    void Init() override;
    // 11 binds the choice again for the chosen screw and shows its spacings; the type fix and the
    // screw drop the length fix; every code updates which inputs are enabled.
    void NotifyChange(int aLastChangedItem) override;
    // The screw list and the length fix need the type fix, the length list the length fix.
    void UpdateVisibilities() override;
    // A click on a dimension of the screws clears the drawing's highlight.
    void CadSelected(cad::TUniversalCADObject* aConstruction) override;
    // The spacings of the current result, title and value row by row; empty without a result.
    void InitAbstaende() override;

    QListWidget* Abstaende() const { return FgtvAbstaende; }

protected:
    // aScrewDimensions: the first and last id of the drawing's screw dimensions.
    template <class TEditors>
    TfrmReinforcementSchrauben(std::unique_ptr<TEditors> aEditors, std::pair<int, int> aScrewDimensions)
        : TfrmReinforcementPage(20000052, {}, std::move(aEditors)), FScrewDimensions(aScrewDimensions)
    {
        AddChoiceRows();
    }

    // The heading "Abstände" and the spacing list below it.
    void AddAbstaende();
    // The spacing rows of the current result: title text id and value in mm; none without a result.
    virtual std::vector<std::pair<std::int32_t, double>> SpacingRows() const = 0;
    // The same with their titles' texts; a page whose titles are composed of several texts gives
    // them here.
    virtual std::vector<std::pair<QString, double>> SpacingTexts() const;

private:
    void AddChoiceRows();

    std::pair<int, int> FScrewDimensions;
    QListWidget* FgtvAbstaende = nullptr;
};

} // namespace modules::reinforcement
