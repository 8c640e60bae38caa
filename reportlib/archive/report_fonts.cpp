// Font substitution and the unhinted report font.
#include "reportlib/archive/report_fonts.h"

#include "reportlib/archive/report_archive.h"

#include <QFont>

#include <mutex>

namespace reportlib {

namespace {

void installSubstitutions()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Segoe UI"), QStringLiteral("DejaVu Sans"));
        QFont::insertSubstitution(QStringLiteral("Segoe"), QStringLiteral("DejaVu Sans"));
    });
}

} // namespace

QString ReportFontFamily(const QString& family)
{
    if (family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (family.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (family.startsWith(QLatin1String("Segoe"), Qt::CaseInsensitive))
        return QStringLiteral("DejaVu Sans");
    return family;
}

QFont MakeReportFont(const TArchiveFont& font)
{
    installSubstitutions();
    QFont f(ReportFontFamily(font.Family));
    f.setPointSizeF(font.PointSize > 0 ? font.PointSize : 1);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    if (font.Stretch != 100)
        f.setStretch(font.Stretch);
    // Outline glyphs with their design advances: a line measured at one resolution has the same
    // width when it is drawn at another.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::ForceOutline));
    return f;
}

} // namespace reportlib
