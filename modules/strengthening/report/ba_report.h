// The report writer of the beam strengthening module: product, members and loads with their drawings,
// the screw layout with a front and a side view, design loads, every proof of both load cases at the
// time of assembly and at the end of the service life in the support and middle regions, the
// deflections, the summary and the notes, for the current result of the current position.
#pragma once

#include "modules/frame/module_report.h"

#include <memory>

namespace model {
class TBAPosition;
namespace ba {
struct TBAResult;
}
} // namespace model

namespace engineering {
struct TBereichBalkenaufdoppelung;
struct TNachweisDurchbiegung;
} // namespace engineering

namespace modules::strengthening {

class TBAGraphic;

class TBAReport : public frame::TModuleReport
{
public:
    // The report's own drawing stands on the first draw parent.
    TBAReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL = nullptr);
    ~TBAReport() override;

    // Throws while the current position is not a beam strengthening position with a current result,
    // which the print path shows as a failed step.
    void ReportFillContent() override;

private:
    void AddEingabenBauteile(const model::TBAPosition& aPosition);
    void AddGrafikBauteile();
    void AddEingabenBelastung(const model::TBAPosition& aPosition);
    void AddGrafikBelastung();
    void AddSchrauben(const model::ba::TBAResult& aResult);
    void AddGrafikSchrauben();
    void AddNachweise(const model::ba::TBAResult& aResult);
    void AddErgebnis(const model::ba::TBAResult& aResult);
    void AddHinweise(const model::ba::TBAResult& aResult);

    // One region's section of a group (1 compression, 2 tension, 3 shear, 5 to 8 the screws) under
    // aTitle.
    void AddNachweisBereich(int aGroup, const QString& aTitle,
                            const engineering::TBereichBalkenaufdoppelung& aRegion);
    void AddNachweisDurchbiegung(const engineering::TNachweisDurchbiegung& aProof);

    std::unique_ptr<TBAGraphic> FGrafik;
};

} // namespace modules::strengthening
