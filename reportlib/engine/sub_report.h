// A sub-report: a component that prints its own child report in the band it is placed in.
#pragma once

#include "reportlib/engine/report_component.h"

#include <memory>

namespace reportlib {

class TReport;

class TSubReport : public TReportComponent
{
public:
    TSubReport();
    ~TSubReport() override;

    // Moves to the next page whole when it does not fit on this one but fits on a page.
    bool KeepTogether = false;
    // A heading: moves to the next page with the start of the sub-report printed below it when
    // the two do not fit on this page together.
    bool KeepWithNext = false;
    // Where the sub-report goes on when it continues on a new page, below the page's top.
    double OverflowOffset = 0;
    bool TraverseAllData = false;
    bool ExpandAll = false;
    bool NewPrintJob = false;
    bool CreateOutline = true;
    bool ResetPageNumber = false;
    bool ParentWidth = false;

    TReport* ChildReport() const { return FReport.get(); }
    // Replaces the child report; the sub-report owns it.
    void SetChildReport(std::unique_ptr<TReport> report);

    // The top on the page where the sub-report began to print, in mm; set while printing.
    double PrintTop = 0;

    // OnPrint, and BeforePrint and AfterPrint around the printing of its report.
    std::vector<QString> EventNames() const override;

    // Copies the settings of the sub-report (not its child report, placement or shift link).
    void AssignSettings(const TSubReport& source);
    std::unique_ptr<TReportComponent> Clone() const override;

private:
    std::unique_ptr<TReport> FReport;
};

} // namespace reportlib
