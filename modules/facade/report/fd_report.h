// The report writer of the facade module: project and product information of the chosen shear and
// suction screws, the inputs of building, members, battens, loads and screws, the pictures of the
// building, the build-up and the spacings, the spacings per wind area, the verifications of both
// screws with their formulas, the summary and the hints.
#pragma once

#include "modules/frame/module_report.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

namespace model {
class TFDPosition;
namespace fd {
struct TFDResultSchrauben;
}
} // namespace model

namespace modules::facade {

class TFDAbstaendeGraphic;
class TFDGraphic;

class TFDReport : public frame::TModuleReport
{
public:
    // The two drawings are made on the main form's hidden draw parents. aPrintDLL: the binding to
    // fill; the program's when none is given.
    TFDReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL = nullptr);
    ~TFDReport() override;

    // The whole report content of the project's current position into the module "Common". Throws
    // when there is no facade position or no current shear and suction result (no pair was chosen);
    // the frame's print path shows that as a failed step.
    void ReportFillContent() override;

    // The spacings of the areas that exist, "WA: 0,50 m  | …" in the order WA, WB, WC, LA, LB, LC:
    // the spacings e the design uses.
    static QString SpacingLine(const model::TFDPosition& aPosition,
                               const model::fd::TFDResultSchrauben& aResult);
    // The typeset lines of utilisations per area: the wide walls' zones that exist, then the long
    // walls'; empty lines are left out.
    static QStringList AreaLines(const model::TFDPosition& aPosition,
                                 const std::array<double, 6>& aAuslastung);
    // All proofs are met only when the position's result and both screw results are plausible and
    // within their utilisation.
    static bool AllProofsMet(const model::TFDPosition& aPosition);

private:
    void AddGebaeude(const model::TFDPosition& aPosition);
    void AddGrafikGebaeude();
    void AddBauteile(const model::TFDPosition& aPosition);
    void AddLattung(const model::TFDPosition& aPosition);
    void AddGrafikSystem();
    void AddBelastung(const model::TFDPosition& aPosition);
    void AddSchrauben(const model::TFDPosition& aPosition);
    void AddAbstaende(const model::TFDPosition& aPosition);
    void AddGrafikAbstaendePlan();
    void AddGrafikAbstaende();
    void AddNachweise(const model::TFDPosition& aPosition);
    void AddErgebnis(const model::TFDPosition& aPosition);
    void AddHinweise(const model::TFDPosition& aPosition);

    void addBuildUpPicture(int aInput, bool aCrop);
    // Withdrawal, head pull-through and tensile strength: heading, text and general formula kept
    // together, then the value.
    void addResistance(bool aWithH1, std::int32_t aHeading, std::int32_t aText, const QString& aGeneral,
                       const QString& aValue);
    void addAuslastung(std::int32_t aHeading, double aValue);
    void addAreaLines(const model::TFDPosition& aPosition, const std::array<double, 6>& aAuslastung);

    std::unique_ptr<TFDGraphic> FGrafik;
    std::unique_ptr<TFDAbstaendeGraphic> FGrafikAbstaende;
};

} // namespace modules::facade
