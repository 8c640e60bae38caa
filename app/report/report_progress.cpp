// The progress of the running report preparation.
#include "app/report/report_progress.h"

namespace app {

namespace {

thread_local TReportProgress* gReportProgress = nullptr;

} // namespace

TReportProgressScope::TReportProgressScope(TReportProgress& aProgress) : FOuter(gReportProgress)
{
    gReportProgress = &aProgress;
}

TReportProgressScope::~TReportProgressScope()
{
    gReportProgress = FOuter;
}

bool ReportStep()
{
    return gReportProgress != nullptr && gReportProgress->Step();
}

} // namespace app
