// A number field: a line edit that shows its value with unit or prefix while it is not being edited,
// and the bare number while it is; typed text is parsed and clamped to the limits on commit.
#pragma once

#include <QLineEdit>

#include <optional>

namespace app {

class TNumberEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TNumberEdit(QWidget* aParent = nullptr);

    double Value() const { return FValue; }
    // Takes the value as it stands (no clamping) and shows it; emits nothing.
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

    // The typed text as a value: parsed in the user's locale or with a point (text that is no number
    // counts as 0), then raised to the minimum or lowered to the maximum. Never refused.
    double Validate(const QString& aText) const;
    // Takes over the typed text (Validate) when the field is being edited, and shows the display
    // format again. Emits committed() every time, also when nothing was typed.
    void Commit();

    // The value as the field shows it when not being edited, e.g. "12.50 mm".
    QString DisplayText() const;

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

    double FValue = 0;
    int FDecimals = 0;
    QString FUnit;
    QString FPrefix;
    std::optional<double> FMinimum;
    std::optional<double> FMaximum;
    bool FEditing = false;
    bool FSelectOnRelease = false;
};

} // namespace app
