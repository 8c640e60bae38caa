// What the input pages of the facade module share: the current facade position, queuing a change
// code as the user's, the page's look (header, headings, captioned rows, groups) and the editors
// base that binds number fields and strength-class lists to the position by tag.
#pragma once

#include "app/editors/skarvel_editors.h"

#include <QString>

#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace app {
class TfrmCustom;
class TNumberEdit;
} // namespace app

namespace model {
class TFDPosition;
}

namespace modules::facade {

// The project's current position when it is a facade position; null otherwise.
model::TFDPosition* CurrentFDPosition();
// Queues the code as a user action on the project.
void QueueUserChange(std::int32_t aCode);

// The look of a page: the header panel (white text on the accent blue, its font scaled with the
// screen's pixels per inch), accent-blue headings and one row per input with its caption, built
// into the form's root layout. Groups (BeginGroup/EndGroup, which nest) are widgets a page shows
// or hides as a whole.
class TFDPageLayout
{
public:
    struct TRow
    {
        int tag = 0;
        QWidget* input = nullptr;
        QWidget* row = nullptr;
        QLabel* caption = nullptr; // none for a check box, whose own text is the caption
        int captionId = 0;
    };

    explicit TFDPageLayout(app::TfrmCustom& aForm);

    QLabel* Header() const { return FHeader; }
    void SetTitleId(int aTextId) { FTitleId = aTextId; }
    QLabel* AddHeading(const char* aName, int aTextId);
    QWidget* BeginGroup(const char* aName);
    void EndGroup();
    // A row of the caption (text id, 0 for none) and the input; a check box carries its caption.
    QWidget* AddRow(int aTag, QWidget* aInput, int aCaptionId);
    // A widget of its own (a label, a button) beside the last row's input.
    void AddBesideLastInput(QWidget* aWidget);
    void AddStretch();

    // The caption of a row, chosen anew (the next LoadResStrings shows it).
    void SetCaptionId(int aTag, int aTextId);
    // Header "  title", headings and captions from the language library.
    void LoadResStrings();
    // The headings in the accent blue.
    void ColourHeadings();

    const std::vector<TRow>& Rows() const { return FRows; }
    const TRow* Find(int aTag) const;
    QWidget* Input(int aTag) const;
    QWidget* Row(int aTag) const;
    QLabel* Caption(int aTag) const;

private:
    QVBoxLayout* Current() const { return FStack.back(); }

    app::TfrmCustom& FForm;
    QLabel* FHeader;
    int FTitleId = 0;
    std::vector<QVBoxLayout*> FStack;
    std::vector<std::pair<QLabel*, int>> FHeadings;
    std::vector<TRow> FRows;
};

// A number input of a page: its tag, format, limits, unit text (with its trailing blank), whether it
// changes the drawn geometry (then a change also queues 16, its dimension is highlighted and edited
// in place) and its field in the position.
struct TFDNumberField
{
    int tag;
    int decimals; // 0: whole numbers
    double min;
    double max;
    const char* unit;
    bool geometric;
    double* (*field)(model::TFDPosition&);
};

// The editors of a page: number fields from a table, strength-class lists over the timber catalogue.
class TFDEditors : public app::TSkarvelEditors
{
public:
    explicit TFDEditors(std::vector<TFDNumberField> aFields);

    const TFDNumberField* NumberField(int aTag) const;
    // The field of a number tag in the current position; null without a facade position.
    double* Field(int aTag) const;

    // Base binding; for a number tag of the table its format and limits and the stored value.
    void InitCxCurrencyEdit(app::TNumberEdit* aCurrencyEdit, int aTag) override;

protected:
    // Commit of a number field: when the value differs from the stored one it is stored, checked
    // (Accept; false puts the old value back into the record and the edit), marked changed and 9
    // queued, 16 too for a geometric field; 21 in every case.
    void CurrencyEditExit(QWidget* aSender) override;
    // Escape in the drawing's editor: nothing is stored, the highlight is cleared (21).
    void GrafikCurrencyEditCancel(QWidget* aSender) override;
    // A strength-class list whose text differs from the stored class: stored, marked changed, 9.
    void ComboBoxChange(QWidget* aSender) override;

    // The value a typed number is stored as (the building's pitches keep whole degrees).
    virtual double StoredValue(const TFDNumberField& aField, double aTyped) const;
    // Called after a changed value was stored; false rejects it.
    virtual bool Accept(QWidget* aSender);
    // The strength class a list tag edits in the current position; null for other tags.
    virtual QString* Festigkeitsklasse(int aTag) const;
    // Binds the list and fills it with the classes of the timber catalogue in its order; the stored
    // class (exact text) is selected silently, none when the catalogue lacks it.
    void InitFestigkeitsklasseList(QComboBox* aComboBox, int aTag);

private:
    std::vector<TFDNumberField> FFields;
};

} // namespace modules::facade
