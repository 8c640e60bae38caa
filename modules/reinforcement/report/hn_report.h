// The report writer of the main and secondary beam joint module: product, inputs with three drawings,
// the screw-in angle and the spacings, the design loads with the force of one screw, the screw checks
// that were led, the summary and the notes, for the current result of the current joint position.
#pragma once

#include "modules/reinforcement/report/reinforcement_report.h"

#include <memory>

namespace model::hn {
struct TProofScrews;
}

namespace modules::reinforcement {

class THNGraphic;

class THNReport : public TReinforcementReport
{
public:
    // The report's own drawing stands on the first draw parent.
    THNReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL = nullptr);
    ~THNReport() override;

    // Nothing without a current joint position with a current result.
    void ReportFillContent() override;

    THNGraphic& Grafik() const { return *FGrafik; }

private:
    void AddChecks(const model::hn::TProofScrews& aScrews);

    std::unique_ptr<THNGraphic> FGrafik;
};

} // namespace modules::reinforcement
