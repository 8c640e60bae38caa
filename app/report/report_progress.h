// What a running report preparation tells the window that shows its progress: the work goes in
// steps (a picture, a formula, a phase of the report library), and at each step the window may
// handle its events, so that it repaints and takes a press of Cancel. A preparation that runs
// without a progress window (tests, benchmarks) steps at no cost.
#pragma once

namespace app {

class TReportProgress
{
public:
    virtual ~TReportProgress() = default;
    // A step of the preparation is done; the window handles what is pending. True once the user
    // has asked to stop: the preparation then makes nothing more and ends without a report.
    virtual bool Step() = 0;
    virtual bool Cancelled() const = 0;
};

// Installs a progress for the preparations of the calling thread while it lives (scopes nest; the
// innermost counts).
class TReportProgressScope
{
public:
    explicit TReportProgressScope(TReportProgress& aProgress);
    ~TReportProgressScope();
    TReportProgressScope(const TReportProgressScope&) = delete;
    TReportProgressScope& operator=(const TReportProgressScope&) = delete;

private:
    TReportProgress* FOuter;
};

// A step of the running preparation (ReportProgress::Step); false without a progress. True: stop.
bool ReportStep();

} // namespace app
