// The report writer base: the approval text of the screws and the standards of each design code.
#include "app/report/skarvel_report.h"

#include "app/frame/dm_branding.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/catalogue/screw_list.h"
#include "model/dm_skarvel.h"
#include "model/project/skarvel_project.h"

#include <QFileInfo>
#include <QStringList>

namespace app {

namespace {

using engineering::TTCD;

const QString cEN1991_1_3 = QStringLiteral("EN 1991-1-3 (2010-12)");
const QString cEN1991_1_4 = QStringLiteral("EN 1991-1-4 (2010-12)");
const QString cEN1995 = QStringLiteral("EN 1995-1-1 (2010-12), EN 1995-1-1/A2 (2014-07)");

// The program's design code; EC without national annex while there is no project.
TTCD ProgramDesign()
{
    if (model::dmSkarvel == nullptr || model::dmSkarvel->Project() == nullptr)
        return engineering::tcdEC;
    return model::dmSkarvel->Project()->ProgramOptions().Design();
}

// The approval text of the screw with that GUID; empty when the catalogue lacks it.
QString AssessmentOf(const QString& aGUID)
{
    if (aGUID.isEmpty() || model::dmSkarvel == nullptr || model::dmSkarvel->ScrewList() == nullptr)
        return QString();
    const model::TScrew* screw = model::dmSkarvel->ScrewList()->GetScrew(aGUID);
    return screw != nullptr ? TdmBranding::GetAssessment(screw->ScrewType()) : QString();
}

QString SnowText(TTCD aDesign)
{
    switch (aDesign) {
    case engineering::tcdEC:
        return cEN1991_1_3;
    case engineering::tcdEC_DE:
        return cEN1991_1_3 + QStringLiteral(", DIN EN 1991-1-3/NA (2010-12)");
    case engineering::tcdEC_UK:
        return cEN1991_1_3 + QStringLiteral(", NA to BS EN 1991-1-3:2003");
    case engineering::tcdEC_FR:
        return cEN1991_1_3 + QStringLiteral(", NF EN 1991-1-3/NA (2007-05)");
    case engineering::tcdEC_IT:
        return cEN1991_1_3 + QStringLiteral(", UNI EN 1991-1-3 NA (2010-09)");
    case engineering::tcdEC_CH:
        return cEN1991_1_3 + QStringLiteral(", SN EN 1991-1-3/NA (2016)");
    case engineering::tcdEC_AT:
        return cEN1991_1_3 + QStringLiteral(", ÖNORM B 1991-1-3 (2006-04)");
    default:
        return QString();
    }
}

QString WindText(TTCD aDesign)
{
    switch (aDesign) {
    case engineering::tcdEC:
        return cEN1991_1_4;
    case engineering::tcdEC_DE:
        return cEN1991_1_4 + QStringLiteral(", DIN EN 1991-1-4/NA (2010-12)");
    case engineering::tcdEC_UK:
        return cEN1991_1_4 + QStringLiteral(", NA to BS EN 1991-1-4:2005 + A1:2010 (2011-01)");
    case engineering::tcdEC_FR:
        return cEN1991_1_4 + QStringLiteral(", NF EN 1991-1-4/NA (2008-03)");
    case engineering::tcdEC_IT:
        return cEN1991_1_4 + QStringLiteral(", UNI EN 1991-1-4 NA (2010-09)");
    case engineering::tcdEC_CH:
        return cEN1991_1_4 + QStringLiteral(", SN EN 1991-1-4/NA (2016)");
    case engineering::tcdEC_AT:
        return cEN1991_1_4 + QStringLiteral(", ÖNORM B 1991-1-4 (2009-04)");
    default:
        return QString();
    }
}

} // namespace

QString TSkarvelReport::GetAssessmentText(const QString& aGUID1, const QString& aGUID2)
{
    const QString first = AssessmentOf(aGUID1);
    const QString second = AssessmentOf(aGUID2);
    // Only texts that exist are joined, so a screw without approval adds no stray separator.
    if (second.isEmpty() || second == first)
        return first;
    if (first.isEmpty())
        return second;
    return QStringLiteral("%1, %2").arg(first, second);
}

QString TSkarvelReport::GetStandardsMaterials()
{
    return QStringLiteral("EN 338 (2016-07), EN 14080 (2013-09)");
}

QString TSkarvelReport::GetStandardsProduct(const model::TNail* aNail1, const model::TNail* aNail2)
{
    QStringList documents;
    for (const model::TNail* nail : {aNail1, aNail2}) {
        const QString document =
            nail != nullptr ? QFileInfo(nail->DoP().trimmed()).completeBaseName() : QString();
        const QString text = QStringLiteral("DoP %1").arg(document);
        if (!document.isEmpty() && !documents.contains(text))
            documents << text;
    }
    return documents.join(QStringLiteral(", "));
}

QString TSkarvelReport::GetStandardsBasis()
{
    return GetStandardsBasis(ProgramDesign());
}

QString TSkarvelReport::GetStandardsBasis(TTCD aDesign)
{
    switch (aDesign) {
    case engineering::tcdEC:
    case engineering::tcdEC_UK:
    case engineering::tcdEC_FR:
    case engineering::tcdEC_CH:
    case engineering::tcdEC_AT:
        return QStringLiteral("EN 1990 (2010-12)");
    case engineering::tcdEC_DE:
        return QStringLiteral("EN 1990 (2010-12), DIN EN 1990/NA (2010-12), DIN EN 1990/NA/A1 (2012-08)");
    case engineering::tcdEC_IT:
        return QStringLiteral("EN 1990 (2010-12), UNI EN 1990 NA (2010-09)");
    default:
        return QString();
    }
}

QString TSkarvelReport::GetStandardsLoads(bool aSnow, bool aWind)
{
    return GetStandardsLoads(ProgramDesign(), aSnow, aWind);
}

QString TSkarvelReport::GetStandardsLoads(TTCD aDesign, bool aSnow, bool aWind)
{
    QString text;
    if (aSnow)
        text = SnowText(aDesign);
    if (aWind) {
        if (aSnow)
            text += QStringLiteral(", ");
        text += WindText(aDesign);
    }
    return text;
}

QString TSkarvelReport::GetStandardsTimber()
{
    return GetStandardsTimber(ProgramDesign());
}

QString TSkarvelReport::GetStandardsTimber(TTCD aDesign)
{
    switch (aDesign) {
    case engineering::tcdEC:
        return cEN1995;
    case engineering::tcdEC_DE:
        return cEN1995 + QStringLiteral(", DIN EN 1995-1-1/NA (2013-08)");
    case engineering::tcdEC_UK:
        return cEN1995 + QStringLiteral(", NA to BS EN 1995-1-1:2004 + A1:2008 (2009-10)");
    case engineering::tcdEC_FR:
        return cEN1995 + QStringLiteral(", NF EN 1995-1-1/NA (2010-05)");
    case engineering::tcdEC_IT:
        return cEN1995 + QStringLiteral(", UNI EN 1995-1-1 NA (2010-09)");
    case engineering::tcdEC_CH:
        return cEN1995 + QStringLiteral(", SN EN 1995-1-1/NA (2014)");
    case engineering::tcdEC_AT:
        return cEN1995 + QStringLiteral(", ÖNORM B 1995-1-1 (2010-08)");
    default:
        return QString();
    }
}

} // namespace app
