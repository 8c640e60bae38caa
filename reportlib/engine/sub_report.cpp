// Sub-reports and their child reports.
#include "reportlib/engine/sub_report.h"

#include "reportlib/engine/report.h"

namespace reportlib {

TSubReport::TSubReport() : TReportComponent(TComponentKind::SubReport)
{
    SetChildReport(std::make_unique<TReport>());
}

TSubReport::~TSubReport() = default;

std::vector<QString> TSubReport::EventNames() const
{
    return {cOnPrint, cBeforePrint, cAfterPrint};
}

void TSubReport::SetChildReport(std::unique_ptr<TReport> report)
{
    FReport = std::move(report);
    if (FReport)
        FReport->SetParent(this, FReport->ParentReport());
}

void TSubReport::AssignSettings(const TSubReport& source)
{
    assignComponent(source);
    ShiftRelativeTo = nullptr;
    KeepTogether = source.KeepTogether;
    KeepWithNext = source.KeepWithNext;
    OverflowOffset = source.OverflowOffset;
    TraverseAllData = source.TraverseAllData;
    ExpandAll = source.ExpandAll;
    NewPrintJob = source.NewPrintJob;
    CreateOutline = source.CreateOutline;
    ResetPageNumber = source.ResetPageNumber;
    ParentWidth = source.ParentWidth;
}

std::unique_ptr<TReportComponent> TSubReport::Clone() const
{
    auto copy = std::make_unique<TSubReport>();
    copy->AssignSettings(*this);
    copy->ShiftRelativeTo = ShiftRelativeTo;
    if (FReport)
        copy->SetChildReport(FReport->CloneLayout());
    return copy;
}

} // namespace reportlib
