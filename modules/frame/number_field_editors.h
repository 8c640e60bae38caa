// The editors base of module input pages that bind number fields of the current position from a
// table by tag, and strength-class lists over the timber catalogue.
#pragma once

#include "app/editors/skarvel_editors.h"
#include "app/widgets/number_edit.h"
#include "model/project/field_limits.h"
#include "modules/frame/page_layout.h"

#include <QString>

#include <utility>
#include <vector>

class QComboBox;

namespace modules::frame {

// A number input of a page: its tag, format, limits, unit text (with its trailing blank), whether it
// changes the drawn geometry (then a change also queues 16, its dimension is highlighted and edited
// in place) and its field in the position. The limits are those of the field's record
// (model::RangeOf), which the project-file reader applies too.
template <class TPosition> struct TNumberField
{
    TNumberField(int aTag, int aDecimals, model::TValueRange aRange, const char* aUnit, bool aGeometric,
                 double* (*aField)(TPosition&))
        : tag(aTag), decimals(aDecimals), min(aRange.min), max(aRange.max), unit(aUnit),
          geometric(aGeometric), field(aField)
    {}

    int tag;
    int decimals; // 0: whole numbers
    double min;
    double max;
    const char* unit;
    bool geometric;
    double* (*field)(TPosition&);
};

// What the number-field editors share whatever the position's class: the commit of a typed value,
// the Escape rule of the drawing's editor and the strength-class lists.
class TNumberFieldEditorsBase : public app::TSkarvelEditors
{
protected:
    // Escape in the drawing's editor: nothing is stored, the highlight is cleared (21).
    void GrafikCurrencyEditCancel(QWidget* aSender) override;
    // A strength-class list whose text differs from the stored class: stored, marked changed, 9.
    void ComboBoxChange(QWidget* aSender) override;

    // Called after a changed value was stored; false rejects it.
    virtual bool Accept(QWidget* aSender);
    // The strength class a list tag edits in the current position; null for other tags.
    virtual QString* Festigkeitsklasse(int aTag) const;
    // Binds the list and fills it with the classes of the timber catalogue in its order, those of a
    // density of at least aMinRohdichte when it is above 0; the stored class (its text, compared with
    // aCase) is selected silently, none when the list lacks it.
    void InitFestigkeitsklasseList(QComboBox* aComboBox, int aTag,
                                   Qt::CaseSensitivity aCase = Qt::CaseSensitive, double aMinRohdichte = 0);

    // The format and limits of a number edit, and the stored value when there is one.
    void SetUpNumberEdit(app::TNumberEdit* aEdit, int aDecimals, double aMin, double aMax, const char* aUnit,
                         const double* aStored);
    // The commit rule once the value to store is known: when it differs from the stored one it is
    // stored, checked (Accept; false puts the old value back into the record and the edit), marked
    // changed and 9 queued, 16 too for a geometric field; 21 in every case.
    void CommitNumber(QWidget* aSender, app::TNumberEdit* aEdit, double aValue, double* aField,
                      bool aGeometric);
    // Shows an accepted stored value in the edit: only when it differs from the typed one, unless a
    // page always shows it anew.
    virtual void ShowStored(app::TNumberEdit* aEdit, double aValue);
};

// The editors of a page over positions of the class TPosition: number fields from a table,
// strength-class lists over the timber catalogue.
template <class TPosition> class TNumberFieldEditors : public TNumberFieldEditorsBase
{
public:
    using TField = TNumberField<TPosition>;

    explicit TNumberFieldEditors(std::vector<TField> aFields) : FFields(std::move(aFields)) {}

    // The table in its order.
    const std::vector<TField>& NumberFields() const { return FFields; }
    const TField* NumberField(int aTag) const
    {
        for (const TField& f : FFields)
            if (f.tag == aTag)
                return &f;
        return nullptr;
    }
    // Whether the number tag changes the drawn geometry.
    bool IsGeometric(int aTag) const
    {
        const TField* f = NumberField(aTag);
        return f != nullptr && f->geometric;
    }
    // The field of a number tag in the current position; null without such a position.
    double* Field(int aTag) const
    {
        const TField* f = NumberField(aTag);
        TPosition* position = CurrentPosition();
        return f != nullptr && position != nullptr ? f->field(*position) : nullptr;
    }

    // Base binding; for a number tag of the table its format and limits and the stored value.
    void InitCxCurrencyEdit(app::TNumberEdit* aCurrencyEdit, int aTag) override
    {
        app::TSkarvelEditors::InitCxCurrencyEdit(aCurrencyEdit, aTag);
        const int tag = app::ControlTag(aCurrencyEdit);
        if (const TField* f = NumberField(tag))
            SetUpNumberEdit(aCurrencyEdit, f->decimals, f->min, f->max, f->unit, Field(tag));
    }

protected:
    // The position the fields are read from and stored into: the project's current position when it
    // is of the class TPosition.
    virtual TPosition* CurrentPosition() const { return CurrentPositionAs<TPosition>(); }

    // Commit of a number field (CommitNumber).
    void CurrencyEditExit(QWidget* aSender) override
    {
        app::TSkarvelEditors::CurrencyEditExit(aSender);
        auto* edit = qobject_cast<app::TNumberEdit*>(aSender);
        const TField* f = NumberField(app::ControlTag(aSender));
        double* field = Field(app::ControlTag(aSender));
        if (edit != nullptr && f != nullptr && field != nullptr)
            CommitNumber(aSender, edit, StoredValue(*f, edit->Value()), field, f->geometric);
        else
            QueueUserChange(model::ccClearHighlight);
    }

    // The value a typed number is stored as (the typed one unless a page rounds it).
    virtual double StoredValue(const TField& /*aField*/, double aTyped) const { return aTyped; }

private:
    std::vector<TField> FFields;
};

} // namespace modules::frame
