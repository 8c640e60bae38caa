// The report writer of the on-rafter module with nails.
#pragma once

#include "modules/onrafter/report/ad_common_report.h"

namespace modules::onrafter {

class TADNailAbstaendeGraphic;

class TADNailReport : public TADCommonReport
{
public:
    // The build-up drawing on aDrawParent1, the spacing plan on aDrawParent2. aPrintDLL: the binding
    // to fill; the program's when none is given.
    TADNailReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL = nullptr);
    ~TADNailReport() override;

    void ReportFillContent() override;

protected:
    void SetAbstaendeAnnotation(bool aDimensions) override;

private:
    TADNailAbstaendeGraphic* FGrafikAbstaende;
};

} // namespace modules::onrafter
