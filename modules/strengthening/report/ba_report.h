// The report writer of the beam strengthening module.
#pragma once

#include "modules/frame/module_report.h"

namespace modules::strengthening {

class TBAReport : public frame::TModuleReport
{
public:
    using frame::TModuleReport::TModuleReport;

    // Throws while the current position is not a beam strengthening position with a current result,
    // which the print path shows as a failed step.
    void ReportFillContent() override;
};

} // namespace modules::strengthening
