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

protected:
    // A new module object "Common" with the sub-report SubReport_Eingaben and its two text fields
    // sr_Eingaben_Links and sr_Eingaben_Rechts; a row of it, and a row with one empty value. Nothing
    // without pipe data.
    void OpenEingaben();
    void EingabenRow(const QString& aLeft, const QString& aRight);
    void BlankRow();
};

} // namespace modules::frame
