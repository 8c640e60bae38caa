// The blocks the module report writers share.
#include "modules/frame/module_report.h"

#include "app/report/pipe_data_container.h"
#include "app/report/report_picture_step.h"
#include "core/objectstore/store_locale.h"
#include "engineering/timber/design_loads.h"
#include "model/get_resources.h"
#include "model/positions/onrafter/is_belastung.h"
#include "modules/frame/report_format.h"

namespace modules::frame {

namespace {

const QString cModuleReportCommon = QStringLiteral("Common");

} // namespace

QString TModuleReport::Text(std::int32_t aId)
{
    return model::GetLanguageText(aId);
}

QString TModuleReport::LocalDecimals(QString aText)
{
    const QChar separator = objectstore::StoreLocale().decimalPoint().at(0);
    if (separator == QLatin1Char('.'))
        return aText;
    for (qsizetype i = 1; i + 1 < aText.size(); ++i)
        if (aText[i] == QLatin1Char('.') && aText[i - 1].isDigit() && aText[i + 1].isDigit())
            aText[i] = separator;
    return aText;
}

void TModuleReport::Nachweis(const QString& aText, const QString& aFormula)
{
    AddNachweis(aText, aFormula);
}

void TModuleReport::AddValueLine(const char* aPattern, double aValue1, double aValue2)
{
    Nachweis(QString(), Format(aPattern, aValue1, aValue2));
}

void TModuleReport::AddSection(const QString& aHeading, const QString& aFirstText,
                               const QString& aFirstFormula)
{
    app::TPipeDataContainer* pipe = PipeData();
    if (pipe == nullptr)
        return;
    pipe->OpenContainer();
    AddH2(aHeading);
    Nachweis(aFirstText, aFirstFormula);
    pipe->CloseContainer();
}

void TModuleReport::AddRows(const QString& aSubReport, const QStringList& aFields,
                            const std::vector<QStringList>& aRows)
{
    app::TPipeDataContainer* pipe = PipeData();
    if (pipe == nullptr)
        return;
    pipe->AddSubReport(cModuleReportCommon, aSubReport);
    for (const QString& field : aFields)
        pipe->AddField(field, app::TFieldDataType::dtText);
    for (const QStringList& row : aRows)
        pipe->AddValues(row);
}

void TModuleReport::AddPicture(const QString& aSubReport, const QString& aPictureName,
                               app::TCustomGraphic& aGraphic, const std::function<void()>& aPrepare)
{
    app::TPipeDataContainer* pipe = PipeData();
    if (pipe == nullptr)
        return;
    pipe->AddSubReport(cModuleReportCommon, aSubReport);
    app::AddReportPicture(PrintDLL(), aGraphic, aPictureName, aPrepare);
}

void TModuleReport::AddBemessungslasten(const engineering::TBemessungslastenLC2& aLasten, const char* aUnit)
{
    AddH1(Text(20000167));
    AddH2(Text(20000281));
    Nachweis(Text(20000282),
             Format("V_{d,1}\\;\\;=\\;\\;γ_G*G_k\\;\\;=\\;\\;%.2f\\;%s", aLasten.FV_d[0], aUnit));
    Nachweis(Text(20000283),
             Format("V_{d,2}\\;\\;=\\;\\;γ_G*G_k+γ_Q*Q_k\\;\\;=\\;\\;%.2f\\;%s", aLasten.FV_d[1], aUnit));
    AddSpacer_10();
}

void TModuleReport::AddHinweise(const QString& aScrewGUID, const std::vector<QString>& aFurther)
{
    AddHinweiseWith(GetAssessmentText(aScrewGUID), aFurther);
}

void TModuleReport::AddHinweiseWith(const QString& aProductRow, const std::vector<QString>& aFurther)
{
    app::TPipeDataContainer* pipe = PipeData();
    if (pipe == nullptr)
        return;
    const QStringList fields = {QStringLiteral("sr_Hinweise_Aufzaehlungszeichen"),
                                QStringLiteral("sr_Hinweise_Text")};
    const QString bullet = QStringLiteral("-");
    pipe->OpenContainer();
    AddH1(Text(20000304));
    AddRows(QStringLiteral("SubReport_Hinweise"), fields,
            {{bullet, Text(20001197)},
             {bullet, aProductRow},
             {bullet, GetStandardsMaterials()},
             {bullet, GetStandardsBasis()},
             {bullet, GetStandardsTimber()}});
    pipe->CloseContainer();
    std::vector<QStringList> rows;
    for (const QString& text : aFurther)
        rows.push_back({bullet, text});
    AddRows(QStringLiteral("SubReport_Hinweise"), fields, rows);
}

void TModuleReport::OpenEingaben()
{
    app::TPipeDataContainer* pipe = PipeData();
    if (pipe == nullptr)
        return;
    pipe->AddModule(cModuleReportCommon);
    pipe->AddSubReport(QStringLiteral("SubReport_Eingaben"));
    pipe->AddField(QStringLiteral("sr_Eingaben_Links"), app::TFieldDataType::dtText);
    pipe->AddField(QStringLiteral("sr_Eingaben_Rechts"), app::TFieldDataType::dtText);
}

void TModuleReport::EingabenRow(const QString& aLeft, const QString& aRight)
{
    if (app::TPipeDataContainer* pipe = PipeData())
        pipe->AddValues({aLeft, aRight});
}

void TModuleReport::BlankRow()
{
    if (app::TPipeDataContainer* pipe = PipeData())
        pipe->AddValues({QString()});
}

void TModuleReport::EingabenSiteRow(const model::TISBelastung& b)
{
    if (b.FPlz.isEmpty())
        EingabenRow(QString(), ReportFormat(QStringLiteral("%s: %s "), {Text(20000218), b.FOrt}));
    else
        EingabenRow(QString(),
                    ReportFormat(QStringLiteral("%s: %s (%s) "), {Text(20000217), b.FPlz, b.FOrt}));
}

} // namespace modules::frame
