// The report writer of the on-rafter module with screws.
#pragma once

#include "modules/onrafter/report/ad_common_report.h"

namespace modules::onrafter {

class TADAbstaendeGraphic;
class TADGraphic;

class TADReport : public TADCommonReport
{
public:
    // The build-up drawing on aDrawParent1, the spacing plan on aDrawParent2. aPrintDLL: the binding
    // to fill; the program's when none is given.
    TADReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL = nullptr);
    ~TADReport() override;

    void ReportFillContent() override;

protected:
    void SetAbstaendeAnnotation(bool aDimensions) override;

private:
    TADAbstaendeGraphic* FGrafikAbstaende;
};

} // namespace modules::onrafter
