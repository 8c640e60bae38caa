// The number field.
#include "app/widgets/number_edit.h"

#include <QFocusEvent>
#include <QLocale>
#include <QMouseEvent>

namespace app {

namespace {

QLocale NumberLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

TNumberEdit::TNumberEdit(QWidget* aParent) : QLineEdit(aParent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ShowValue();
}

void TNumberEdit::SetValue(double aValue)
{
    FValue = aValue;
    FEditing = false;
    ShowValue();
}

void TNumberEdit::SetFormat(int aDecimals, const QString& aUnit, const QString& aPrefix)
{
    FDecimals = qMax(0, aDecimals);
    FUnit = aUnit.trimmed();
    FPrefix = aPrefix.trimmed();
    ShowValue();
}

QString TNumberEdit::EditFormat() const
{
    return FDecimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(FDecimals, QLatin1Char('0'));
}

QString TNumberEdit::DisplayFormat() const
{
    if (!FUnit.isEmpty())
        return EditFormat() + QLatin1Char(' ') + FUnit;
    if (!FPrefix.isEmpty())
        return FPrefix + QLatin1Char(' ') + EditFormat();
    return EditFormat();
}

double TNumberEdit::Validate(const QString& aText) const
{
    const QString text = aText.trimmed();
    bool ok = false;
    double value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        value = 0;
    if (FMinimum && *FMinimum > value)
        value = *FMinimum;
    if (FMaximum && !(value <= *FMaximum))
        value = *FMaximum;
    return value;
}

void TNumberEdit::Commit()
{
    if (FEditing)
        FValue = Validate(text());
    FEditing = hasFocus();
    if (FEditing)
        setText(EditText());
    else
        ShowValue();
    emit committed();
}

QString TNumberEdit::EditText() const
{
    return NumberLocale().toString(FValue, 'f', FDecimals);
}

QString TNumberEdit::DisplayText() const
{
    const QString number = EditText();
    if (!FUnit.isEmpty())
        return number + QLatin1Char(' ') + FUnit;
    if (!FPrefix.isEmpty())
        return FPrefix + QLatin1Char(' ') + number;
    return number;
}

void TNumberEdit::ShowValue()
{
    setText(FEditing ? EditText() : DisplayText());
}

void TNumberEdit::focusInEvent(QFocusEvent* aEvent)
{
    if (!FEditing) {
        FEditing = true;
        setText(EditText());
    }
    QLineEdit::focusInEvent(aEvent);
    selectAll();
}

void TNumberEdit::focusOutEvent(QFocusEvent* aEvent)
{
    QLineEdit::focusOutEvent(aEvent);
    // A pop-up (the context menu) takes the focus only for a moment.
    if (aEvent->reason() == Qt::PopupFocusReason)
        return;
    if (FEditing)
        Commit();
}

// A click into the field selects the whole number, so typing replaces it.
void TNumberEdit::mousePressEvent(QMouseEvent* aEvent)
{
    QLineEdit::mousePressEvent(aEvent);
    FSelectOnRelease = aEvent->button() == Qt::LeftButton;
}

void TNumberEdit::mouseReleaseEvent(QMouseEvent* aEvent)
{
    QLineEdit::mouseReleaseEvent(aEvent);
    if (FSelectOnRelease && !hasSelectedText())
        selectAll();
    FSelectOnRelease = false;
}

} // namespace app
