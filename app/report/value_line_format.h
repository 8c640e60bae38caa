// The value line of a reported value: its result pattern filled with the value, without ever
// reading an argument that is not there; and the decimals of a report's texts.
#pragma once

#include <QList>
#include <QString>

namespace app {

// Fills the printf conversions of aPattern in order from aValues: f, F, e, E, g, G with their
// flags, width and precision (six decimals when none is given), d, i, u as the value rounded to a
// whole number, s as the shortest text of the value; "%%" is a percent sign. Decimals use the
// program's decimal separator. A conversion without a value left, or one this formatter does not
// know (a width or precision "*", %n, %p, ...), stays as it is written; values beyond the
// conversions are ignored.
QString FormatValueLine(const QString& aPattern, const QList<double>& aValues);

// aText with each point that stands between two digits as the program's decimal separator, so that
// the constants a formula is written with ("0.5 * V_d") print as its values do; other points (of
// the markup, of a sentence) stay.
QString LocalDecimals(QString aText);

} // namespace app
