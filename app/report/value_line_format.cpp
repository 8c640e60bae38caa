// Printf-style filling of result patterns, bounded by the values given.
#include "app/report/value_line_format.h"

#include "core/objectstore/store_locale.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <optional>

namespace app {

namespace {

// One printf conversion "%[flags][width][.precision][length]type".
struct Conversion
{
    // Set by a '-' flag; when also set, it wins over zeroPad, because Apply checks it first.
    bool leftAlign = false;
    bool plus = false;
    bool space = false;
    bool zeroPad = false;
    int width = 0;
    // Empty when the pattern has no '.'; "%.f" gives 0, because number() leaves 0 when no digits
    // follow.
    std::optional<int> precision;
    QChar type;
    // For "%8.3f" at the pattern's start this is 5, so the caller resumes right after the 'f'.
    qsizetype length = 0; // characters of the pattern it takes, '%' included
};

// Widths and precisions beyond this are typing errors, not layouts.
constexpr int cMaxWidth = 99;

// Reads from the '%' at start. Any text that is not a known conversion gives nullopt, so the
// caller copies only the '%' and goes on.
std::optional<Conversion> Parse(const QString& pattern, qsizetype start)
{
    Conversion c;
    qsizetype i = start + 1;
    // Past the end this gives a null QChar, so a pattern cut short ends each loop and is rejected
    // by the type check.
    const auto at = [&](qsizetype k) { return k < pattern.size() ? pattern[k] : QChar(); };
    // Flags may repeat and come in any order; '#' is accepted but changes nothing.
    for (;; ++i) {
        const QChar ch = at(i);
        if (ch == u'-')
            c.leftAlign = true;
        else if (ch == u'+')
            c.plus = true;
        else if (ch == u' ')
            c.space = true;
        else if (ch == u'0')
            c.zeroPad = true;
        else if (ch != u'#')
            break;
    }
    const auto number = [&](int& value) {
        bool any = false;
        value = 0;
        // The ASCII limit keeps digits of other scripts, which isDigit also accepts, out of the
        // subtraction below.
        while (at(i).isDigit() && at(i).unicode() < 128) {
            // Clamping at cMaxWidth + 1 means the value can never overflow: "%.200f" reads 2, 20,
            // then 100 and is rejected below.
            value = std::min(cMaxWidth + 1, value * 10 + (at(i).unicode() - '0'));
            ++i;
            any = true;
        }
        return any;
    };
    number(c.width);
    if (at(i) == u'.') {
        ++i;
        int precision = 0;
        number(precision);
        c.precision = precision;
    }
    // Length modifiers are skipped in any number, because every value is a double anyway.
    while (at(i) == u'h' || at(i) == u'l' || at(i) == u'L')
        ++i;
    c.type = at(i);
    // Bounding width and precision keeps fixed output within the 512-character buffer: at most a
    // sign, 309 integer digits, the point and 99 decimals.
    if (c.width > cMaxWidth || (c.precision && *c.precision > cMaxWidth))
        return std::nullopt;
    // A '*' width lands here as the type, so "%*d" is rejected, as are %n and %p.
    if (!QStringLiteral("fFeEgGdiusx").contains(c.type) || c.type.isNull())
        return std::nullopt;
    c.length = i + 1 - start;
    return c;
}

// NaN is printed without a sign; infinities keep theirs, and Apply then treats the leading '-' as
// the sign.
QString NotFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value < 0 ? QStringLiteral("-∞") : QStringLiteral("∞");
}

// d, i and u round half away from zero through llround (2.5 gives 3, -7.6 gives -8). Width and
// flags are left to Apply.
QString Digits(const Conversion& c, double value, const QLocale& locale)
{
    if (!std::isfinite(value))
        return NotFinite(value);
    const char type = char(c.type.unicode());
    QString text;
    switch (type) {
    case 'd':
    case 'i':
    case 'u':
        text = QString::number(std::llround(value));
        break;
    case 'x':
        text = QString::number(std::llround(value), 16);
        break;
    case 's':
        // Shortest text that reads back as the same double: 0.1 gives "0.1".
        text = QString::number(value, 'g', QLocale::FloatingPointShortest);
        break;
    default: {
        // As printf in the C locale: correctly rounded from the binary value.
        const std::chars_format format = (type == 'f' || type == 'F')   ? std::chars_format::fixed
                                         : (type == 'e' || type == 'E') ? std::chars_format::scientific
                                                                        : std::chars_format::general;
        char buffer[512];
        const std::to_chars_result r =
            std::to_chars(buffer, buffer + sizeof buffer, value, format, c.precision.value_or(6));
        // A conversion error yields empty text, which Apply then only pads.
        text = r.ec == std::errc() ? QString::fromLatin1(buffer, r.ptr - buffer) : QString();
        if (type == 'E' || type == 'G')
            text = text.toUpper();
        break;
    }
    }
    // The only point the text can hold is the decimal point, so with a German locale "1.23"
    // becomes "1,23".
    return text.replace(QLatin1Char('.'), locale.decimalPoint());
}

// The sign is split off so that zero padding goes between sign and digits: "%08.2f" of -1.5 gives
// sign "-", text "1.50", fill 8 - 1 - 4 = 3, result "-0001.50".
QString Apply(const Conversion& c, double value, const QLocale& locale)
{
    QString text = Digits(c, value, locale);
    const bool negative = text.startsWith(QLatin1Char('-'));
    QString sign;
    if (negative) {
        sign = QStringLiteral("-");
        text.remove(0, 1);
    } else if (c.plus && std::isfinite(value)) {
        sign = QStringLiteral("+");
    } else if (c.space && std::isfinite(value)) {
        sign = QStringLiteral(" ");
    }
    // "%8.3f" of 1.5: text "1.500", fill 3, so the result is "   1.500".
    const qsizetype fill = c.width - sign.size() - text.size();
    if (fill <= 0)
        return sign + text;
    if (c.leftAlign)
        return sign + text + QString(fill, QLatin1Char(' '));
    if (c.zeroPad && std::isfinite(value))
        return sign + QString(fill, QLatin1Char('0')) + text;
    return QString(fill, QLatin1Char(' ')) + sign + text;
}

} // namespace

// Values are taken in order, and next advances only on an accepted conversion. A rejected '%' or
// one without a value left is copied alone, so the rest is scanned as plain text: "%.2f / %.2f"
// with {1} gives "1.00 / %.2f".
QString FormatValueLine(const QString& aPattern, const QList<double>& aValues)
{
    const QLocale locale = objectstore::StoreLocale();
    QString result;
    qsizetype next = 0;
    qsizetype i = 0;
    while (i < aPattern.size()) {
        const QChar ch = aPattern[i];
        if (ch != u'%') {
            result += ch;
            ++i;
            continue;
        }
        // "%%" is handled before Parse, so it never uses up a value, even when no values are left.
        if (i + 1 < aPattern.size() && aPattern[i + 1] == u'%') {
            result += QLatin1Char('%');
            i += 2;
            continue;
        }
        const std::optional<Conversion> conversion = Parse(aPattern, i);
        if (!conversion || next >= aValues.size()) {
            result += ch;
            ++i;
            continue;
        }
        result += Apply(*conversion, aValues[next++], locale);
        i += conversion->length;
    }
    return result;
}

// Scanning from 1 up to size - 2 gives every checked point both neighbours. In German, "0.5 * V_d"
// becomes "0,5 * V_d", while "end." stays as it is.
QString LocalDecimals(QString aText)
{
    const QString separator = objectstore::StoreLocale().decimalPoint();
    // Left unchanged when the separator is not a single character, because the replacement works
    // character for character.
    if (separator.size() != 1 || separator == QLatin1String("."))
        return aText;
    for (qsizetype i = 1; i + 1 < aText.size(); ++i)
        if (aText[i] == QLatin1Char('.') && aText[i - 1].isDigit() && aText[i + 1].isDigit())
            aText[i] = separator[0];
    return aText;
}

} // namespace app
