// What the report writers of the reinforcement modules share.
#include "modules/reinforcement/report/reinforcement_report.h"

#include "app/report/pipe_data_container.h"
#include "app/report/report_picture_step.h"
#include "core/objectstore/store_locale.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/message_list.h"
#include "model/project/skarvel_project.h"
#include "modules/reinforcement/calc/reinforcement_messages.h"

namespace modules::reinforcement {

namespace {

const QString cReinforcementCommon = QStringLiteral("Common");

} // namespace

model::TSkarvelPosition* TReinforcementReport::CurrentPosition()
{
    model::TSkarvelProject* project = model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
    return project != nullptr ? project->CurrentPosition() : nullptr;
}

void TReinforcementReport::AddProduct(const model::TScrew* aScrew, const model::TScrewArticle* aArticle,
                                      int aCount)
{
    AddProjectInfo();
    AddH1(Text(20000134));
    if (aScrew != nullptr && aArticle != nullptr)
        AddProductInfoScrew(*aScrew, *aArticle, aCount);
}

void TReinforcementReport::AddBemessungslasten(double aV_d1, double aV_d2)
{
    AddH1(Text(20000167));
    AddH2(Text(20000281));
    AddNachweis(Text(20000282), Format("V_{d,1}\\;\\;=\\;\\;γ_G*G_k\\;\\;=\\;\\;%.2f\\;kN", aV_d1));
    AddNachweis(Text(20000283), Format("V_{d,2}\\;\\;=\\;\\;γ_G*G_k+γ_Q*Q_k\\;\\;=\\;\\;%.2f\\;kN", aV_d2));
    AddSpacer_10();
}

QString TReinforcementReport::Text(std::int32_t aId)
{
    return model::GetLanguageText(aId);
}

QString TReinforcementReport::Localised(QString aText)
{
    const QChar separator = objectstore::StoreLocale().decimalPoint().at(0);
    if (separator != QLatin1Char('.')) {
        // Only the numbers' points: every point between two digits.
        for (qsizetype i = 1; i + 1 < aText.size(); ++i)
            if (aText[i] == QLatin1Char('.') && aText[i - 1].isDigit() && aText[i + 1].isDigit())
                aText[i] = separator;
    }
    return aText;
}

void TReinforcementReport::Rows(const QString& aSubReport, const QStringList& aFields,
                                const std::vector<QStringList>& aRows)
{
    app::TPipeDataContainer* pipe = PipeData();
    pipe->AddSubReport(cReinforcementCommon, aSubReport);
    for (const QString& field : aFields)
        pipe->AddField(field, app::TFieldDataType::dtText);
    for (const QStringList& row : aRows)
        pipe->AddValues(row);
}

void TReinforcementReport::Eingaben(const std::vector<QStringList>& aRows)
{
    Rows(QStringLiteral("SubReport_Eingaben"),
         {QStringLiteral("sr_Eingaben_Links"), QStringLiteral("sr_Eingaben_Rechts")}, aRows);
}

void TReinforcementReport::Abstaende(const std::vector<QStringList>& aRows)
{
    Rows(QStringLiteral("SubReport_Abstaende"),
         {QStringLiteral("sr_Abstaende_1"), QStringLiteral("sr_Abstaende_2"),
          QStringLiteral("sr_Abstaende_3")},
         aRows);
}

void TReinforcementReport::Picture(TReinforcementGraphic& aGraphic, TReinforcementGraphicInput aInput)
{
    PipeData()->AddSubReport(cReinforcementCommon, QStringLiteral("SubReport_GraphicH100"));
    app::AddReportPicture(PrintDLL(), aGraphic, QStringLiteral("sr_GraphicH100_Graphic"),
                          [&aGraphic, aInput] {
                              aGraphic.SetGraphicInput(aInput);
                              aGraphic.ChangeView(gv3D);
                          });
}

void TReinforcementReport::Section(std::int32_t aHeading, std::int32_t aFirstText,
                                   const QString& aFirstFormula)
{
    PipeData()->OpenContainer();
    AddH2(Text(aHeading));
    AddNachweis(aFirstText != 0 ? Text(aFirstText) : QString(), aFirstFormula);
    PipeData()->CloseContainer();
}

void TReinforcementReport::Hinweise(const model::TScrew* aScrew, std::vector<QString> aFurther,
                                    const model::TMessageList& aMessages, bool aPlausible)
{
    const QStringList fields = {QStringLiteral("sr_Hinweise_Aufzaehlungszeichen"),
                                QStringLiteral("sr_Hinweise_Text")};
    const QString bullet = QStringLiteral("-");
    PipeData()->OpenContainer();
    AddH1(Text(20000304));
    Rows(QStringLiteral("SubReport_Hinweise"), fields,
         {{bullet, Text(20001197)},
          {bullet, GetAssessmentText(aScrew != nullptr ? aScrew->GUID() : QString())},
          {bullet, GetStandardsMaterials()},
          {bullet, GetStandardsBasis()},
          {bullet, GetStandardsTimber()}});
    PipeData()->CloseContainer();
    // An implausible result lists its errors among the notes.
    if (!aPlausible)
        for (const model::TScrewMessage& message : aMessages)
            if (message.MessageID() != msgVorbohren)
                aFurther.push_back(model::TMessageList::GetMessageText(&message));
    aFurther.push_back(Text(20000800));
    std::vector<QStringList> rows;
    for (const QString& text : aFurther)
        rows.push_back({bullet, text});
    Rows(QStringLiteral("SubReport_Hinweise"), fields, rows);
}

} // namespace modules::reinforcement
