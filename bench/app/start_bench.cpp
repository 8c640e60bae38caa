// Benchmark of the program's start: from the first unit to the main window's first shown event,
// with the shipped catalogue and the German language library. Run under xvfb-run -a; each
// iteration starts and shuts down a whole program in one process, so every iteration after the
// first is a warm start. The settings and user folders point at a temporary home.
#include "app/frame/skarvel_program.h"
#include "testsupport/isolated_home.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QApplication* gApplication = nullptr;

void BM_StartToMainWindowShown(benchmark::State& state)
{
    for (auto _ : state) {
        app::TSkarvelProgram program;
        bool shown = false;
        program.SetOnStep([&shown](app::TProgramStep aStep) {
            if (aStep == app::TProgramStep::MainWindowShown)
                shown = true;
        });
        QElapsedTimer clock;
        clock.start();
        program.Start(*gApplication, {});
        while (!shown)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        program.Shutdown();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StartToMainWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!testsupport::UseIsolatedHome(home.path()))
        return 1;
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    gApplication = &application;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
