// Start-up and shutdown of the program.
#include "app/frame/skarvel_program.h"

#include "app/frame/dm_branding.h"
#include "app/frame/file_failure_texts.h"
#include "app/frame/skarvel_main.h"
#include "app/frame/vyx_skin.h"
#include "app/platform/fonts.h"
#include "app/platform/message_box.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"

#include <QApplication>
#include <QTimer>

namespace app {

// Copying is deleted, so exactly one object owns the start-up state that Shutdown later undoes.
TSkarvelProgram::TSkarvelProgram() = default;

TSkarvelProgram::~TSkarvelProgram()
{
    // Shutdown returns at once when FStarted is false, so destroying an object that was never
    // started, or that has already been shut down, frees nothing twice.
    Shutdown();
}

void TSkarvelProgram::AddUnit(TProgramUnit aUnit)
{
    // The order of adding is the order of the initialisations in Start and, reversed, of the
    // finalisations in Shutdown.
    FUnits.push_back(std::move(aUnit));
}

void TSkarvelProgram::Step(TProgramStep aStep)
{
    // Without an observer the step is dropped, so a run with no SetOnStep behaves the same.
    if (FOnStep)
        FOnStep(aStep);
}

TfrmSkarvelMain* TSkarvelProgram::MainWindow() const
{
    return frmSkarvelMain;
}

void TSkarvelProgram::Start(QApplication& aApplication, const QStringList& aArguments)
{
    // Set before anything is created, so that Shutdown undoes whatever part of the start-up has
    // run.
    FStarted = true;
    for (const TProgramUnit& unit : FUnits) {
        // Counted before the call, so Shutdown's reverse walk covers every unit that Start
        // reached; with three units the counter ends at 3.
        ++FUnitsInitialised;
        if (unit.Initialization)
            unit.Initialization();
    }
    Step(TProgramStep::UnitsInitialised);

    // Set before the skin, the fonts and the data module are installed.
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
    // The data module and the branding data exist before the main window is built; Shutdown frees
    // them in the reverse order.
    model::dmSkarvel = std::make_unique<model::TdmSkarvel>();
    Step(TProgramStep::DataModuleCreated);
    dmBranding = std::make_unique<TdmBranding>();
    Step(TProgramStep::BrandingCreated);
    frmSkarvelMain = new TfrmSkarvelMain(aArguments);
    // MainWindowShown comes from the window's own shown signal, so it follows MainWindowCreated
    // and is reported only once the window is really shown.
    QObject::connect(frmSkarvelMain, &TfrmSkarvelMain::shown, frmSkarvelMain,
                     [this] { Step(TProgramStep::MainWindowShown); });
    Step(TProgramStep::MainWindowCreated);
    frmSkarvelMain->show();
    // Over the main window, once it is shown.
    QTimer::singleShot(0, frmSkarvelMain, [this] { WarnOfUnreadSettings(frmSkarvelMain); });
}

int TSkarvelProgram::Exec()
{
    // Blocks until the application quits; MessageLoopEnded is reported before the caller gets the
    // exit code.
    const int result = QApplication::exec();
    Step(TProgramStep::MessageLoopEnded);
    return result;
}

void TSkarvelProgram::Shutdown()
{
    if (!FStarted)
        return;
    // Cleared first, so a second call, for example from the destructor, returns at once.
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
    // The pre-decrement indexes the last unit initialised: with a counter of 3 the units at 2, 1
    // and 0 are finalised, and the loop stops at 0.
    while (FUnitsInitialised > 0) {
        const TProgramUnit& unit = FUnits[--FUnitsInitialised];
        if (unit.Finalization)
            unit.Finalization();
    }
    Step(TProgramStep::UnitsFinalised);
    // The language binding is released last, after the finalisations.
    model::GlobalResources.reset();
}

} // namespace app
