// The report writer of the support reinforcement module: product, inputs with three drawings,
// spacings, design loads, the compression proofs perpendicular to the grain without and with the
// screws, the summary and the notes, for the current result of the current support position.
#pragma once

#include "modules/reinforcement/report/reinforcement_report.h"

#include <memory>

namespace modules::reinforcement {

class TAVGraphic;

class TAVReport : public TReinforcementReport
{
public:
    // The report's own drawing stands on the first draw parent.
    TAVReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL = nullptr);
    ~TAVReport() override;

    // Nothing without a current support position with a current result.
    void ReportFillContent() override;

    TAVGraphic& Grafik() const { return *FGrafik; }

private:
    std::unique_ptr<TAVGraphic> FGrafik;
};

} // namespace modules::reinforcement
