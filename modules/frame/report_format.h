// The printf-like formatting of report rows that the module report writers share.
#pragma once

#include <QString>

#include <initializer_list>
#include <variant>

namespace modules::frame {

// A value of a report row: a text, a number or a whole number.
using TReportArg = std::variant<QString, double, int>;

// A number with aDecimals decimals and the program's decimal separator.
QString ReportNumber(double aValue, int aDecimals);

// %s (text), %d (whole number), %.Nf (N decimals, with the program's decimal separator) and %%. A
// conversion without a value, or with a value of another kind, stays as written.
QString ReportFormat(const QString& aPattern, std::initializer_list<TReportArg> aArgs);

} // namespace modules::frame
