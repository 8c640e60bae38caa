// What the report writers of the reinforcement modules share, on the blocks of the module report base:
// the rows of the input and spacing sub-reports, the pictures drawn by the writer's own drawing in the
// 3D view, a proof section by text ids, a value row of both load cases, and the notes with the errors
// of an implausible result.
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
    // The project data, then the product: the screw with its article and count, when there is one.
    void AddProduct(const model::TScrew* aScrew, const model::TScrewArticle* aArticle, int aCount);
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
        AddValueLine(aPattern, aPair[0], aPair[1]);
    }
    // Whether the beam needs reinforcement: per load case the design value against the resistance of
    // the beam without reinforcement, "σ_{c,90,d,1} = 3.21 N/mm² > k_{c,90}*f_{c,90,d,1} = 2.63 N/mm²",
    // under the caption that says so. aAction and aResistance are the symbols up to their load case
    // index; values in aUnit; aDetailed sets the rows as those of a reported value (with their
    // reference column), to match the block around them. No utilisation is printed: the beam without
    // reinforcement is no verification of the reinforced design, and a utilisation above 100 % would
    // read as a failed one.
    void Comparison(const QString& aAction, const QString& aResistance, const char* aUnit,
                    const engineering::TLC2Double& aActions, const engineering::TLC2Double& aResistances,
                    bool aDetailed = false);
    // The notes: the heading with the design bases (the screw's assessment, the standards) in one
    // container, then aFurther, the notes of an implausible result's errors (each once, message 1
    // left to the writer) and the closing note that a structural engineer checks the design.
    void Hinweise(const model::TScrew* aScrew, std::vector<QString> aFurther,
                  const model::TMessageList& aMessages, bool aPlausible);
};

} // namespace modules::reinforcement
