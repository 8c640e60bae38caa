// The printf-like formatting of report rows.
#include "modules/frame/report_format.h"

#include "core/objectstore/store_locale.h"

#include <QLocale>

namespace modules::frame {

// QString::number always uses a '.' and no group separators, so only that point is swapped:
// 3.14159 with 2 decimals gives "3.14", then the store locale's separator, for example "3,14".
QString ReportNumber(double aValue, int aDecimals)
{
    QString text = QString::number(aValue, 'f', aDecimals);
    return text.replace(QLatin1Char('.'), objectstore::StoreLocale().decimalPoint());
}

QString ReportFormat(const QString& aPattern, std::initializer_list<TReportArg> aArgs)
{
    QString out;
    auto arg = aArgs.begin();
    // Arguments are taken in order and only by a conversion that matches them.
    for (qsizetype i = 0; i < aPattern.size(); ++i) {
        const QChar c = aPattern[i];
        // A lone '%' at the end of the pattern is copied as it is.
        if (c != QLatin1Char('%') || i + 1 >= aPattern.size()) {
            out += c;
            continue;
        }
        if (aPattern[i + 1] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        // %s, %d or %.Nf
        qsizetype j = i + 1;
        // A plain %f gives 6 decimals and "%.f" gives 0, as in printf.
        int decimals = 6;
        if (aPattern[j] == QLatin1Char('.')) {
            ++j;
            decimals = 0;
            while (j < aPattern.size() && aPattern[j].isDigit())
                decimals = decimals * 10 + aPattern[j++].digitValue();
        }
        // When the arguments run out, only the '%' is copied here; the rest of the conversion
        // follows as literal text, so "%d" with no argument stays "%d".
        if (j >= aPattern.size() || arg == aArgs.end()) {
            out += c;
            continue;
        }
        const QChar kind = aPattern[j];
        if (kind == QLatin1Char('s') && std::holds_alternative<QString>(*arg))
            out += std::get<QString>(*arg);
        else if (kind == QLatin1Char('d') && std::holds_alternative<int>(*arg))
            out += QString::number(std::get<int>(*arg));
        else if (kind == QLatin1Char('f') && std::holds_alternative<double>(*arg))
            out += ReportNumber(std::get<double>(*arg), decimals);
        else {
            // The argument is not used up, so the next conversion gets it: "%d %s" with {"a"}
            // gives "%d a".
            out += c;
            continue;
        }
        ++arg;
        // The loop's ++i then steps past the conversion letter.
        i = j;
    }
    return out;
}

} // namespace modules::frame
