// The base of the report writers of the modules on the module frame.
#pragma once

#include "app/report/skarvel_report.h"

namespace modules::frame {

class TModuleReport : public app::TSkarvelReport
{
public:
    using app::TSkarvelReport::TSkarvelReport;

    // Writes the module's sub-reports, fields and pictures into the report data, after the frame
    // has written the report header.
    virtual void ReportFillContent() = 0;
};

} // namespace modules::frame
