// The load pages of the facade module, one per design code on the abstract page TfrmFDBelastung;
// TfrmFDBelastungDE for the German code, the only one the facade module runs under: how the wind
// load is found (postcode, zone, direct value), the zone, the direct value, the altitude and the
// dead load of the cladding, bound to the current position's load record.
#pragma once

#include "app/frame/custom_form.h"
#include "calculation/postcode_lookup.h"
#include "engineering/timber/design_types.h"
#include "modules/facade/forms/fd_page_parts.h"

#include <memory>

class QComboBox;
class QLabel;

namespace app {
class TSiteButton;
}

namespace model {
class TISBelastung;
}

namespace modules::facade {

// The load page of a design code; this base holds only the page's frame.
class TfrmFDBelastung : public app::TfrmCustom
{
protected:
    using app::TfrmCustom::TfrmCustom;
};

// The editors of the load pages: the current facade position's load record.
class TFDBelastungEditors : public TFDEditors
{
public:
    using TFDEditors::TFDEditors;
    // The load record of the current facade position; null without one.
    static model::TISBelastung* Belastung();
};

class TFDBelastungDEEditors : public TFDBelastungEditors
{
public:
    TFDBelastungDEEditors();

    // The three input modes (postcode, zones, direct), the stored one selected silently.
    void InitLasteingabe(QComboBox* aComboBox, int aTag);
    // The eight German wind-load zones, the stored one selected silently (none beyond them).
    void InitWindlastzone(QComboBox* aComboBox, int aTag);

protected:
    // A mode or zone whose ordinal differs from the record: stored, marked changed, 9.
    void ComboBoxChange(QWidget* aSender) override;
};

class TfrmFDBelastungDE : public TfrmFDBelastung
{
public:
    explicit TfrmFDBelastungDE(QWidget* aParent = nullptr);
    ~TfrmFDBelastungDE() override;

    // Inherited, the headings' colour, LoadResStrings, InitEditors, UpdateVisibilities.
    void Init() override;
    // Header, headings, captions and the zone list's screen tip (its header and the zone texts).
    void LoadResStrings() override;
    void InitEditors() override;
    // 9 shows the velocity pressure the calculation left in the record and the note under the site
    // again; 701 opens the postcode search at once for the postcode mode, then shows the mode's inputs;
    // 702 takes the zone and the altitude of the chosen place from the postcode table and says what
    // the row could not set.
    void NotifyChange(int aLastChangedItem) override;
    // The postcode group in the postcode mode only, its button captioned with the chosen place (none
    // for a place the German table does not hold) and the note under it; the wind value enabled only
    // for a direct value, the zone list only in the zone mode, the zone group hidden for a direct
    // value.
    void UpdateVisibilities() override;
    // The postcode search over the current load record, then 702 and 9 as user actions, whatever the
    // dialog's result.
    void btnPLZClick();

    QWidget* Input(int aTag) const { return FLayout->Input(aTag); }
    app::TSiteButton* btnPLZ() const { return FbtnPLZ; }
    QWidget* lgPLZ() const { return FlgPLZ; }
    QWidget* lgWindlastzone() const { return FlgWindlastzone; }
    // A place the German table does not hold, or what the last lookup could not take from the table
    // (the altitude of a place listed without one, until the user enters it); hidden while empty and
    // outside the postcode mode.
    QLabel* lblMessage() const { return FlblMessage; }

private:
    void Bind(int aTag);

    std::unique_ptr<TFDBelastungDEEditors> FEditors;
    std::unique_ptr<TFDPageLayout> FLayout;
    QWidget* FlgPLZ = nullptr;
    app::TSiteButton* FbtnPLZ = nullptr;
    QWidget* FlgWindlastzone = nullptr;
    QLabel* FlblMessage = nullptr;
    // The page's last lookup, for the note under the site.
    calculation::TPostcodeLookup FLookup;
};

// The load page of the design code, initialised; null for a code without one (every code but the
// German one).
std::unique_ptr<TfrmFDBelastung> CreateBelastungFormFD(engineering::TTCD aDesign);

} // namespace modules::facade
