// Benchmark of the answer to an input in every design module: from the key that ends an input in a
// page field (Return) to the last frame its drawings paint, with the frames counted. The program runs
// as it starts for a user (the shipped catalogue, the German language library, the main window); each
// module is opened on a new position at its defaults and the first number field of its first page is
// changed back and forth; the counter frames_per_change is the frames all its viewers drew per change.
// Run under xvfb-run -a with LIBGL_ALWAYS_SOFTWARE=1, on pinned cores:
//   taskset -c 2,3 xvfb-run -a env LIBGL_ALWAYS_SOFTWARE=1 build-rel/bench/vyx_gui_bench
#include "app/editors/custom_editors.h"
#include "app/frame/app_form.h"
#include "app/frame/new_position.h"
#include "app/frame/skarvel_main.h"
#include "app/frame/skarvel_program.h"
#include "app/widgets/number_edit.h"
#include "cad/gl/scene_viewer.h"
#include "model/dm_skarvel.h"
#include "model/project/skarvel_position_list.h"
#include "model/project/skarvel_project.h"
#include "modules/connection/register_module.h"
#include "modules/facade/register_module.h"
#include "modules/onrafter/register_module.h"
#include "modules/reinforcement/register_module.h"
#include "modules/strengthening/register_module.h"
#include "testsupport/isolated_home.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using model::TSkarvelApplication;

// The drawings are settled when no frame was painted and no event waited for this long (ms); the
// slowest module paints its last frame about 350 ms after the key.
constexpr qint64 cQuietMs = 700;

// VYX_BENCH_FRAMES=1 prints the end of every frame of each change.
const bool cPrintFrames = qEnvironmentVariableIntValue("VYX_BENCH_FRAMES") == 1;
app::TSkarvelProgram* gProgram = nullptr;
QElapsedTimer gClock;
// Nanoseconds of the clock at the end of every frame of a hooked viewer.
std::vector<qint64> gFrames;

void ProcessFor(qint64 aMs)
{
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < aMs)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Every viewer of the main window records the end of each of its frames (once per viewer).
void HookViewers(QWidget& aWindow)
{
    for (cad::TGLSceneViewer* viewer : aWindow.findChildren<cad::TGLSceneViewer*>()) {
        if (viewer->property("benchHooked").toBool())
            continue;
        viewer->setProperty("benchHooked", true);
        auto previous = viewer->OnAfterFrame;
        viewer->OnAfterFrame = [previous] {
            if (previous)
                previous();
            gFrames.push_back(gClock.nsecsElapsed());
        };
    }
}

// Waits until the frames have stopped for cQuietMs; the end of the last frame, or -1 for none.
qint64 WaitUntilSettled(std::size_t aFirstFrame)
{
    std::size_t seen = gFrames.size();
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < cQuietMs) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (gFrames.size() != seen) {
            seen = gFrames.size();
            quiet.restart();
        }
    }
    return gFrames.size() > aFirstFrame ? gFrames.back() : -1;
}

// The module's forms on a new position at its defaults, as the module chooser opens them.
app::TfrmApp* OpenModule(TSkarvelApplication aModule)
{
    app::TfrmSkarvelMain* main = gProgram->MainWindow();
    main->CloseModuleForms();
    model::TSkarvelProject* project = model::dmSkarvel->Project();
    model::TSkarvelPosition* position = app::NewPosition(project->Positions(), aModule);
    project->SetCurrentPosition(position);
    project->QueueNotifyChange(model::ccPositionChosen, true);
    QElapsedTimer wait;
    wait.start();
    while (main->FormApp() == nullptr && wait.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    ProcessFor(1000);
    return main->FormApp();
}

// The first number field of the page in front that a user edits (not the drawing's own editor).
app::TNumberEdit* FirstField(QWidget& aForm)
{
    for (app::TNumberEdit* edit : aForm.findChildren<app::TNumberEdit*>()) {
        if (!edit->isVisible() || !edit->isEnabled() || edit->isReadOnly() ||
            edit->objectName() == QLatin1String("GraphicEdit") || app::ControlTag(edit) == 0)
            continue;
        return edit;
    }
    return nullptr;
}

// A value beside aValue within the field's limits and decimals.
double OtherValue(const app::TNumberEdit& aEdit, double aValue)
{
    const double step = std::max(std::pow(10.0, -aEdit.Decimals()), std::abs(aValue) * 0.1);
    double other =
        aValue + std::round(step * std::pow(10.0, aEdit.Decimals())) / std::pow(10.0, aEdit.Decimals());
    if (aEdit.Maximum() && other > *aEdit.Maximum())
        other = aValue - step;
    if (aEdit.Minimum() && other < *aEdit.Minimum())
        other = *aEdit.Minimum();
    return other;
}

void BM_InputChangeToLastFrame(benchmark::State& state, TSkarvelApplication aModule, const char* aName)
{
    app::TfrmApp* form = OpenModule(aModule);
    app::TNumberEdit* field = form != nullptr ? FirstField(*form) : nullptr;
    if (field == nullptr) {
        state.SkipWithError("no module form or number field");
        return;
    }
    const double values[2] = {OtherValue(*field, field->Value()), field->Value()};
    std::size_t change = 0;
    std::int64_t frames = 0, changes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        HookViewers(*gProgram->MainWindow());
        // Without a window manager the window is made active as a click into it would.
        gProgram->MainWindow()->activateWindow();
        QApplication::setActiveWindow(gProgram->MainWindow());
        field->setFocus(Qt::MouseFocusReason);
        ProcessFor(50);
        const double value = values[change++ % 2];
        QTest::keyClicks(field, QLocale().toString(value, 'f', field->Decimals()));
        WaitUntilSettled(gFrames.size());
        const std::size_t first = gFrames.size();
        const qint64 start = gClock.nsecsElapsed();
        // The key that ends the input: press and release.
        QTest::keyClick(field, Qt::Key_Return);
        const qint64 last = WaitUntilSettled(first);
        if (cPrintFrames) {
            // When each frame of the change ended, ms after the key.
            std::fprintf(stderr, "%s:", aName);
            for (std::size_t i = first; i < gFrames.size(); ++i)
                std::fprintf(stderr, " %.1f", double(gFrames[i] - start) / 1e6);
            std::fprintf(stderr, "\n");
        }
        frames += std::int64_t(gFrames.size() - first);
        ++changes;
        state.SetIterationTime(last > start ? double(last - start) / 1e9 : 0.0);
        state.ResumeTiming();
    }
    state.counters["frames_per_change"] =
        benchmark::Counter(double(frames) / double(std::max<std::int64_t>(changes, 1)));
}

void RegisterInputBenchmarks()
{
    const std::pair<const char*, TSkarvelApplication> modules[] = {
        {"AD", TSkarvelApplication::AD},         {"ADNail", TSkarvelApplication::ADNail},
        {"FD", TSkarvelApplication::FD},         {"AL", TSkarvelApplication::AL},
        {"ALNail", TSkarvelApplication::ALNail}, {"AK", TSkarvelApplication::AK},
        {"AV", TSkarvelApplication::AV},         {"HN", TSkarvelApplication::HN},
        {"BA", TSkarvelApplication::BA}};
    for (const auto& [name, module] : modules)
        benchmark::RegisterBenchmark((std::string("BM_InputChangeToLastFrame/") + name).c_str(),
                                     BM_InputChangeToLastFrame, module, name)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(9);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!testsupport::UseIsolatedHome(home.path()))
        return 1;
    modules::onrafter::RegisterModule();
    modules::connection::RegisterModule();
    modules::reinforcement::RegisterModule();
    modules::strengthening::RegisterModule();
    modules::facade::RegisterModule();
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    gClock.start();
    app::TSkarvelProgram program;
    gProgram = &program;
    bool shown = false;
    program.SetOnStep([&shown](app::TProgramStep aStep) {
        if (aStep == app::TProgramStep::MainWindowShown)
            shown = true;
    });
    program.Start(application, {});
    while (!shown)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    program.MainWindow()->resize(1280, 900);
    ProcessFor(500);
    RegisterInputBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program.MainWindow()->CloseModuleForms();
    program.Shutdown();
    return 0;
}
