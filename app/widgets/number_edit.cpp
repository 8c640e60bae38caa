// The number field.
#include "app/widgets/number_edit.h"

#include "app/widgets/field_note.h"
#include "model/get_resources.h"

#include <QFocusEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>

#include <cmath>

namespace app {

namespace {

// The note texts: typed text that is no number ("%s"), a field left empty, and a number that may be
// read two ways (the typed text, then its reading with a thousands separator and its decimal one).
constexpr std::int32_t kNoNumberText = 20001300;
constexpr std::int32_t kEmptyText = 20001301;
constexpr std::int32_t kAmbiguousText = 20001500;
// The longest piece of typed text a note repeats.
constexpr int kNoteTypedChars = 24;

QLocale NumberLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

std::optional<double> ReadIn(QLocale aLocale, const QString& aText)
{
    aLocale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = aLocale.toDouble(aText, &ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// Removes the unit at the end (or the prefix at the start) of a typed text, letter case and blanks
// within it ignored ("kN", "kn", "l/" for "l /").
void RemoveAffix(QString& aText, const QString& aAffix, bool aAtStart)
{
    QStringList characters;
    for (const QChar c : aAffix)
        if (!c.isSpace())
            characters << QRegularExpression::escape(QString(c));
    if (characters.isEmpty())
        return;
    const QString affix = characters.join(QStringLiteral("\\s*"));
    aText.remove(QRegularExpression(aAtStart ? QStringLiteral("^") + affix : affix + QStringLiteral("$"),
                                    QRegularExpression::CaseInsensitiveOption));
}

// The number of a typed text without the field's unit and prefix and the blanks around them. The minus
// sign U+2212, which text copied from a PDF or a word processor carries, is a minus.
QString BareNumber(const QString& aText, const QString& aUnit, const QString& aPrefix)
{
    QString text = aText.trimmed();
    RemoveAffix(text, aUnit, false);
    RemoveAffix(text, aPrefix, true);
    text.replace(QChar(0x2212), QLatin1Char('-'));
    return text.trimmed();
}

// A number as the user writes it: the user's decimal separator, no group separator, no more digits
// than it needs ("1,2" and "1200" in German).
QString UserNumber(double aValue)
{
    return NumberLocale().toString(aValue, 'f', QLocale::FloatingPointShortest);
}

} // namespace

std::optional<TAmbiguousNumber> AmbiguousNumber(const QString& aText, const QString& aUnit,
                                                const QString& aPrefix)
{
    // The separator a user may mean as a thousands separator: it is no decimal separator of his,
    // though the fall-back below reads a point as one.
    const QString decimal = QLocale().decimalPoint();
    const QChar other = decimal == QStringLiteral(",")   ? QLatin1Char('.')
                        : decimal == QStringLiteral(".") ? QLatin1Char(',')
                                                         : QChar();
    if (other.isNull())
        return std::nullopt;
    // One to three digits before it, as the first group of a grouped number has, zeros before them
    // aside ("01.200" is as ambiguous as "1.200"); a whole part of 0 alone ("0.125") makes no such group.
    static const QRegularExpression point(QStringLiteral("^([+-]?)0*([1-9][0-9]{0,2})\\.([0-9]{3})$"));
    static const QRegularExpression comma(QStringLiteral("^([+-]?)0*([1-9][0-9]{0,2}),([0-9]{3})$"));
    const QRegularExpressionMatch match =
        (other == QLatin1Char('.') ? point : comma).match(BareNumber(aText, aUnit, aPrefix));
    if (!match.hasMatch())
        return std::nullopt;
    const QString whole = match.captured(1) + match.captured(2);
    const QString part = match.captured(3);
    bool grouped = false;
    bool decimalRead = false;
    const TAmbiguousNumber readings{QLocale::c().toDouble(whole + part, &grouped),
                                    QLocale::c().toDouble(whole + QLatin1Char('.') + part, &decimalRead)};
    if (!grouped || !decimalRead)
        return std::nullopt;
    return readings;
}

QString NoNumberNote(const QString& aTyped, const QString& aUnit, const QString& aPrefix)
{
    const QString typed = aTyped.trimmed();
    if (typed.isEmpty())
        return model::GetLanguageText(kEmptyText);
    const QString shown =
        typed.size() > kNoteTypedChars ? typed.left(kNoteTypedChars - 1) + QChar(0x2026) : typed;
    if (const std::optional<TAmbiguousNumber> ambiguous = AmbiguousNumber(aTyped, aUnit, aPrefix))
        return model::GetLanguageText(
            kAmbiguousText, {shown, UserNumber(ambiguous->Grouped), UserNumber(ambiguous->Decimal)});
    return model::GetLanguageText(kNoNumberText, {shown});
}

std::optional<double> ReadNumber(const QString& aText, const QString& aUnit, const QString& aPrefix)
{
    const QString text = BareNumber(aText, aUnit, aPrefix);
    if (text.isEmpty())
        return std::nullopt;
    // Read with the user's decimal separator first, then with a point, which every user writes as
    // one; a point or comma before exactly three digits may be a thousands separator too, and a
    // value read wrong by a factor of 1000 is worse than one refused.
    if (AmbiguousNumber(text))
        return std::nullopt;
    if (const std::optional<double> value = ReadIn(QLocale(), text))
        return value;
    return ReadIn(QLocale::c(), text);
}

TNumberEdit::TNumberEdit(QWidget* aParent) : QLineEdit(aParent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ShowValue();
}

void TNumberEdit::SetValue(double aValue)
{
    FValue = aValue;
    // A refresh while the user is in the field: what is typed next must still be taken over.
    FEditing = hasFocus();
    ShowValue();
    if (FEditing)
        selectAll();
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

std::optional<double> TNumberEdit::Validate(const QString& aText) const
{
    std::optional<double> value = ReadNumber(aText, FUnit, FPrefix);
    if (!value)
        return std::nullopt;
    if (FMinimum && *FMinimum > *value)
        value = *FMinimum;
    if (FMaximum && !(*value <= *FMaximum))
        value = *FMaximum;
    return value;
}

void TNumberEdit::Commit()
{
    // Only typed text is taken over: the decimals the field shows may round the stored value, and
    // merely passing through the field must not change it.
    if (FEditing && text() != FShownText) {
        if (const std::optional<double> value = Validate(text()))
            FValue = *value;
        else if (FShowsNotes)
            TFieldNote::Show(this, NoNumberNote(text(), FUnit, FPrefix));
    }
    FEditing = hasFocus();
    ShowValue();
    emit committed();
}

void TNumberEdit::Cancel()
{
    FEditing = false;
    ShowValue();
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
    ShowText(FEditing ? EditText() : DisplayText());
}

void TNumberEdit::ShowText(const QString& aText)
{
    FShownText = aText;
    setText(aText);
}

void TNumberEdit::focusInEvent(QFocusEvent* aEvent)
{
    if (!FEditing) {
        FEditing = true;
        ShowText(EditText());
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
