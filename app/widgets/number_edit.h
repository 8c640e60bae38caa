// A number field: a line edit that shows its value with unit or prefix while it is not being edited,
// and the bare number while it is; typed text is parsed and clamped to the limits on commit, and text
// that is no number, or a number that may be read two ways, leaves the value as it was, with a note
// at the field that says so.
#pragma once

#include <QLineEdit>

#include <optional>

namespace app {

// The two readings of a number that people write both ways: "1.200" where the decimal separator is
// a comma, "1,200" where it is a point, is 1200 with a thousands separator or 1.2.
struct TAmbiguousNumber
{
    double Grouped;
    double Decimal;
};

// Whether aText (with the field's unit after it or its prefix before it, blanks around it) is such a
// number: a sign or none ('+', '-' or the minus sign U+2212), zeros or none, one to three digits
// beginning with 1 to 9, the separator that is not the user's decimal separator, exactly three digits.
// None for every other text, "2.2", "1.5", "0.125" and "1200" among them.
std::optional<TAmbiguousNumber> AmbiguousNumber(const QString& aText, const QString& aUnit = {},
                                                const QString& aPrefix = {});

// The number a user wrote into a field: with the user's decimal separator or a point (group
// separators are not read), the field's unit after it or its prefix before it, blanks around it; the
// minus sign U+2212 is a minus ("−1,5" in German is -1.5). None for text that is still no number, an
// empty text, a number that is not finite and an ambiguous number (AmbiguousNumber: "1.200",
// "01.200" and "−1.200" in German, "1,200" in English).
std::optional<double> ReadNumber(const QString& aText, const QString& aUnit = {},
                                 const QString& aPrefix = {});
// The note at a field that did not take the text aTyped, in the user's language: an ambiguous
// number with both its readings in the user's separators, else text that is no number (or nothing).
// aUnit and aPrefix are the field's, as ReadNumber takes them.
QString NoNumberNote(const QString& aTyped, const QString& aUnit = {}, const QString& aPrefix = {});

class TNumberEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TNumberEdit(QWidget* aParent = nullptr);

    double Value() const { return FValue; }
    // Takes the value as it stands (no clamping) and shows it; emits nothing. A field that has the
    // focus stays in editing: it shows the new value as the bare number, selected, and what is typed
    // next is taken over when the field is left.
    void SetValue(double aValue);

    // The number of decimals of both formats; a unit (shown after the number) wins over a prefix
    // (shown before it). Both are shown with one blank between them and the number.
    void SetFormat(int aDecimals, const QString& aUnit, const QString& aPrefix);
    int Decimals() const { return FDecimals; }
    // "0", "0.00": the number as it is edited.
    QString EditFormat() const;
    // The edit format with prefix or unit, e.g. "0.0 mm".
    QString DisplayFormat() const;

    void SetMinimum(std::optional<double> aMinimum) { FMinimum = aMinimum; }
    void SetMaximum(std::optional<double> aMaximum) { FMaximum = aMaximum; }
    std::optional<double> Minimum() const { return FMinimum; }
    std::optional<double> Maximum() const { return FMaximum; }

    // The typed text as a value: read as ReadNumber reads it, then raised to the minimum or lowered to
    // the maximum. None for text that is no number.
    std::optional<double> Validate(const QString& aText) const;
    // Takes over the typed text (Validate) when something was typed since the field showed its value,
    // and shows the display format again. Text that is no number (or nothing, or an ambiguous number)
    // changes nothing: the value stays and a note at the field says why. Emits committed() every time, also
    // when nothing was typed, so the binding sees the field left.
    void Commit();
    // Puts the value back into the field and ends the editing: leaving the field then commits
    // nothing (Escape in the drawing's editor).
    void Cancel();

    // The value as the field shows it when not being edited, e.g. "12.50 mm".
    QString DisplayText() const;

    // Whether a commit of text that is no number shows its note at the field (on unless the field
    // is the editor of a grid cell, whose grid says it at the cell).
    void SetShowsNotes(bool aShows) { FShowsNotes = aShows; }

signals:
    void committed();

protected:
    void focusInEvent(QFocusEvent* aEvent) override;
    void focusOutEvent(QFocusEvent* aEvent) override;
    void mousePressEvent(QMouseEvent* aEvent) override;
    void mouseReleaseEvent(QMouseEvent* aEvent) override;

private:
    QString EditText() const;
    void ShowValue();
    // The text shown now, as the field itself set it; what differs from it was typed.
    void ShowText(const QString& aText);

    double FValue = 0;
    int FDecimals = 0;
    QString FUnit;
    QString FPrefix;
    std::optional<double> FMinimum;
    std::optional<double> FMaximum;
    bool FEditing = false;
    bool FShowsNotes = true;
    QString FShownText;
    bool FSelectOnRelease = false;
};

} // namespace app
