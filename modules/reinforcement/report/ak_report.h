// The report writer of the notch reinforcement module: product, inputs with three drawings, spacings,
// design loads, every proof of both load cases, the summary and the hints, for the current result of
// the current notch position.
#pragma once

#include "modules/reinforcement/report/reinforcement_report.h"

#include <memory>

namespace modules::reinforcement {

class TAKGraphic;

class TAKReport : public TReinforcementReport
{
public:
    // The report's own drawing stands on the first draw parent.
    TAKReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL = nullptr);
    ~TAKReport() override;

    // Nothing without a current notch position with a current result.
    void ReportFillContent() override;

    TAKGraphic& Grafik() const { return *FGrafik; }

private:
    std::unique_ptr<TAKGraphic> FGrafik;
};

} // namespace modules::reinforcement
