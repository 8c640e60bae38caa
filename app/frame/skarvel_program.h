// The program's start-up and shutdown: what is created before the main window is shown, in which
// order, and what is freed and run when the message loop has ended.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QApplication;

namespace app {

class TfrmSkarvelMain;

// The steps of a run, reported to an observer as they happen (for tests and benchmarks).
enum class TProgramStep
{
    UnitsInitialised,
    LanguageBound,
    DataModuleCreated,
    BrandingCreated,
    MainWindowCreated,
    MainWindowShown,
    MessageLoopEnded,
    MainWindowFreed,
    BrandingFreed,
    DataModuleFreed,
    UnitsFinalised
};

// A part of the frame with work at the very start and the very end of a run (usage statistics,
// the update client): initialisations run in the order the units were added, before the language
// binding; finalisations in the reverse order, after the data module is freed. Either may be empty.
struct TProgramUnit
{
    QString Name;
    std::function<void()> Initialization;
    std::function<void()> Finalization;
};

class TSkarvelProgram
{
public:
    TSkarvelProgram();
    // Shuts down when Shutdown has not run.
    ~TSkarvelProgram();
    TSkarvelProgram(const TSkarvelProgram&) = delete;
    TSkarvelProgram& operator=(const TSkarvelProgram&) = delete;

    void AddUnit(TProgramUnit aUnit);
    void SetOnStep(std::function<void(TProgramStep)> aOnStep) { FOnStep = std::move(aOnStep); }

    // Runs the start-up in order: the units' initialisations; the skin and the fonts; the language
    // binding (model::GlobalResources); the data module (model::dmSkarvel); the branding data
    // (dmBranding); the main window (frmSkarvelMain), which is then shown. aArguments are the
    // command-line arguments without the program.
    void Start(QApplication& aApplication, const QStringList& aArguments);
    // The message loop, until the main window has closed; its exit code.
    int Exec();
    // Frees, in order, the main window (which frees the open module's forms), the branding data and
    // the data module, then runs the units' finalisations and releases the language binding.
    void Shutdown();

    TfrmSkarvelMain* MainWindow() const;

private:
    void Step(TProgramStep aStep);

    std::vector<TProgramUnit> FUnits;
    std::function<void(TProgramStep)> FOnStep;
    bool FStarted = false;
    size_t FUnitsInitialised = 0;
};

} // namespace app
