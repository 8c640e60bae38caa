// What the report writers of the reinforcement modules share: language texts, report patterns in the
// program's number format, the rows of the input, spacing and note sub-reports, the pictures drawn by
// the writer's own drawing, a proof section that keeps its heading with its first row, a value row
// of both load cases, and the notes block.
#pragma once

#include "modules/frame/module_report.h"
#include "modules/reinforcement/graphics/reinforcement_graphic.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace model {
class TMessageList;
class TScrew;
class TScrewArticle;
class TSkarvelPosition;
} // namespace model

namespace modules::reinforcement {

class TReinforcementReport : public frame::TModuleReport
{
public:
    using frame::TModuleReport::TModuleReport;

protected:
    // The project's current position; null without one.
    static model::TSkarvelPosition* CurrentPosition();
    static QString Text(std::int32_t aId);
    // The formatted text with the program's decimal separator in its numbers.
    static QString Localised(QString aText);
    // A printf pattern (UTF-8) of the report with the program's decimal separator.
    template <class... A> static QString Format(const char* aPattern, A... aArguments)
    {
        return Localised(QString::asprintf(aPattern, aArguments...));
    }

    // The project data, then the product: the screw with its article and count, when there is one.
    void AddProduct(const model::TScrew* aScrew, const model::TScrewArticle* aArticle, int aCount);
    // The design support forces V_d of both load combinations (kN).
    void AddBemessungslasten(double aV_d1, double aV_d2);
    // A sub-report of the module "Common" with its text fields and rows.
    void Rows(const QString& aSubReport, const QStringList& aFields, const std::vector<QStringList>& aRows);
    // Input rows: caption on the left, values on the right.
    void Eingaben(const std::vector<QStringList>& aRows);
    // Spacing rows: heading, label, value.
    void Abstaende(const std::vector<QStringList>& aRows);
    // The drawing of the input in the 3D view as the static picture of a new "SubReport_GraphicH100".
    void Picture(TReinforcementGraphic& aGraphic, TReinforcementGraphicInput aInput);
    // A proof's heading (H2) with its first row in one container, so that they stay together.
    void Section(std::int32_t aHeading, std::int32_t aFirstText, const QString& aFirstFormula);
    // A row without caption: the pattern with the values of both load cases.
    template <class TPair> void Values(const char* aPattern, const TPair& aPair)
    {
        AddNachweis(QString(), Format(aPattern, aPair[0], aPair[1]));
    }
    // The notes: the heading with the design bases (the screw's assessment, the standards) in one
    // container, then aFurther, the notes of an implausible result's errors (each once, message 1
    // left to the writer) and the closing note that a structural engineer checks the design.
    void Hinweise(const model::TScrew* aScrew, std::vector<QString> aFurther,
                  const model::TMessageList& aMessages, bool aPlausible);
};

} // namespace modules::reinforcement
