// The units of the frame that join its parts at start-up.
#include "app/frame_units.h"

#include "app/frame/skarvel_info_form.h"
#include "app/frame/skarvel_main.h"
#include "app/frame/skarvel_options_form.h"
#include "app/frame/skarvel_program.h"
#include "app/report/print_preview_command.h"
#include "app/stats/branding_stats.h"
#include "app/stats/stats_collect.h"
#include "app/update/update_config.h"

namespace app {

namespace {

// The session of the module that the main window has opened, with the user's language and the
// project's design code.
void StartStatsSession()
{
    Stats().StartSession(TBrandingStats::GetLanguageID(), -1, TBrandingStats::GetDesignMethodID(), 1,
                         TBrandingStats::GetModuleID(), -1);
}

void UpdateStatsSession()
{
    Stats().UpdateSession(TBrandingStats::GetLanguageID(), -1, TBrandingStats::GetDesignMethodID(), 1,
                          TBrandingStats::GetModuleID(), -1);
}

void CountPrintedReport()
{
    if (TStatsSession* session = Stats().Session())
        session->AddReportPrinted(1, -1);
}

} // namespace

void AddFrameUnits(TSkarvelProgram& aProgram)
{
    MainWindowServices().ShowInfo = TfrmSkarvelInfo::Execute;
    MainWindowServices().ShowOptions = TfrmSkarvelOptions::Execute;
    MainWindowServices().PrintPreview = ShowPrintPreview;
    MainWindowServices().StartSession = StartStatsSession;
    MainWindowServices().UpdateSession = UpdateStatsSession;
    MainWindowServices().ReportPrinted = CountPrintedReport;
    // The open session is ended (and saved when collection is on) when the program ends.
    aProgram.AddUnit({QStringLiteral("statistics"), nullptr, [] { Stats().EndSession(); }});
    // An update client installed beside the program is told when the program starts and ends, and
    // the Update command starts it; without one the command is hidden and nothing is started.
    if (UpdateClientInstalled())
        MainWindowServices().StartUpdate = [] { StartUpdateClient({}); };
    aProgram.AddUnit({QStringLiteral("update"), [] { StartUpdateClient({QStringLiteral("-started")}); },
                      [] { StartUpdateClient({QStringLiteral("-closed")}); }});
}

} // namespace app
