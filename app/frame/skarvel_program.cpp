// Start-up and shutdown of the program.
#include "app/frame/skarvel_program.h"

#include "app/frame/dm_branding.h"
#include "app/frame/file_failure_texts.h"
#include "app/frame/skarvel_info_form.h"
#include "app/frame/skarvel_main.h"
#include "app/frame/skarvel_options_form.h"
#include "app/frame/vyx_skin.h"
#include "app/platform/fonts.h"
#include "app/platform/message_box.h"
#include "app/report/print_preview_command.h"
#include "app/stats/branding_stats.h"
#include "app/stats/stats_collect.h"
#include "app/update/update_config.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"

#include <QApplication>
#include <QTimer>

namespace app {

TSkarvelProgram::TSkarvelProgram() = default;

TSkarvelProgram::~TSkarvelProgram()
{
    Shutdown();
}

void TSkarvelProgram::AddUnit(TProgramUnit aUnit)
{
    FUnits.push_back(std::move(aUnit));
}

void TSkarvelProgram::Step(TProgramStep aStep)
{
    if (FOnStep)
        FOnStep(aStep);
}

TfrmSkarvelMain* TSkarvelProgram::MainWindow() const
{
    return frmSkarvelMain;
}

void TSkarvelProgram::Start(QApplication& aApplication, const QStringList& aArguments)
{
    FStarted = true;
    for (const TProgramUnit& unit : FUnits) {
        ++FUnitsInitialised;
        if (unit.Initialization)
            unit.Initialization();
    }
    Step(TProgramStep::UnitsInitialised);

    QApplication::setApplicationName(QStringLiteral("VyxSkarvel"));
    // The desktop entry (vyxskarvel.desktop) names the program for the desktop's task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("vyxskarvel"));
    InstallFontSubstitutions();
    ApplyVyxSkin(aApplication);
    InstallStoreMessageHook();
    InstallFileFailureTexts();

    // Texts are needed from the first form on; a missing library falls back to German.
    model::TGetResources::CreateResClass();
    Step(TProgramStep::LanguageBound);
    model::dmSkarvel = std::make_unique<model::TdmSkarvel>();
    Step(TProgramStep::DataModuleCreated);
    dmBranding = std::make_unique<TdmBranding>();
    Step(TProgramStep::BrandingCreated);
    frmSkarvelMain = new TfrmSkarvelMain(aArguments);
    QObject::connect(frmSkarvelMain, &TfrmSkarvelMain::shown, frmSkarvelMain,
                     [this] { Step(TProgramStep::MainWindowShown); });
    Step(TProgramStep::MainWindowCreated);
    frmSkarvelMain->show();
    // Over the main window, once it is shown.
    QTimer::singleShot(0, frmSkarvelMain, [this] { WarnOfUnreadSettings(frmSkarvelMain); });
}

int TSkarvelProgram::Exec()
{
    const int result = QApplication::exec();
    Step(TProgramStep::MessageLoopEnded);
    return result;
}

void TSkarvelProgram::Shutdown()
{
    if (!FStarted)
        return;
    FStarted = false;
    // The main window goes before the data it shows.
    if (frmSkarvelMain != nullptr) {
        delete frmSkarvelMain;
        frmSkarvelMain = nullptr;
        Step(TProgramStep::MainWindowFreed);
    }
    if (dmBranding != nullptr) {
        dmBranding.reset();
        Step(TProgramStep::BrandingFreed);
    }
    if (model::dmSkarvel != nullptr) {
        model::dmSkarvel.reset();
        Step(TProgramStep::DataModuleFreed);
    }
    while (FUnitsInitialised > 0) {
        const TProgramUnit& unit = FUnits[--FUnitsInitialised];
        if (unit.Finalization)
            unit.Finalization();
    }
    Step(TProgramStep::UnitsFinalised);
    model::GlobalResources.reset();
}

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
