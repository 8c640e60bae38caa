// Benchmark of the print preview of every module, as the user starts it: a new position of the module
// with its default values opened in the main window of a started program, then per iteration the
// main window's print-preview command, timed from the trigger until the viewer has painted the first
// page of the report. Beside the time: the part of it spent in the report pictures (the picture
// step), the pictures made, and the longest time the event loop handled no event (a window that
// stays responsive shows a short one). Run under xvfb-run -a with LIBGL_ALWAYS_SOFTWARE=1, with the
// other frame benchmarks (build/bench/vyx_app_bench --benchmark_filter=Preview).
#include "app/frame/app_form.h"
#include "app/frame/new_position.h"
#include "app/frame/skarvel_main.h"
#include "app/frame/skarvel_program.h"
#include "app/report/print_preview.h"
#include "app/report/print_preview_command.h"
#include "app/report/report_picture_step.h"
#include "model/dm_skarvel.h"
#include "model/project/skarvel_project.h"
#include "modules/connection/register_module.h"
#include "modules/facade/register_module.h"
#include "modules/onrafter/register_module.h"
#include "modules/reinforcement/register_module.h"
#include "modules/strengthening/register_module.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPdfDocument>
#include <QPdfPageRenderer>
#include <QPdfView>
#include <QPointer>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using model::TSkarvelApplication;

// How long a preview may take before the benchmark gives up on it.
constexpr qint64 cPreviewTimeoutMs = 120000;
// The interval of the timer that watches the event loop.
constexpr int cTickMs = 5;

void RegisterPreviewModules()
{
    static const bool registered = [] {
        modules::onrafter::RegisterModule();
        modules::connection::RegisterModule();
        modules::reinforcement::RegisterModule();
        modules::strengthening::RegisterModule();
        modules::facade::RegisterModule();
        return true;
    }();
    (void)registered;
}

// One preview run: the command triggered, the shown preview watched from a timer of the event loop
// until the first page is painted, then closed.
class TPreviewRun : public QObject
{
public:
    explicit TPreviewRun(QAction& aCommand) : FCommand(aCommand) {}

    // Milliseconds from the trigger to the first painted page; negative when none was painted.
    double Run()
    {
        QTimer ticks;
        ticks.setInterval(cTickMs);
        QObject::connect(&ticks, &QTimer::timeout, this, [this] { tick(); });
        FClock.start();
        FLastTick = 0;
        ticks.start();
        FCommand.trigger();
        ticks.stop();
        return FPaintedMs;
    }
    double MaxStallMs() const { return double(FMaxStallNs) / 1e6; }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override
    {
        if (aEvent->type() == QEvent::Paint && FRendered && FPaintedMs < 0) {
            // The viewer paints the rendered page now; the paint itself is a copy of that image.
            FPaintedMs = double(FClock.nsecsElapsed()) / 1e6;
            QTimer::singleShot(0, FPreview.data(), [this] {
                if (FPreview)
                    FPreview->reject();
            });
        }
        return QObject::eventFilter(aWatched, aEvent);
    }

private:
    void tick()
    {
        const qint64 now = FClock.nsecsElapsed();
        FMaxStallNs = std::max(FMaxStallNs, now - FLastTick);
        FLastTick = now;
        if (FClock.elapsed() > cPreviewTimeoutMs) {
            if (FPreview)
                FPreview->reject();
            return;
        }
        if (FPreview != nullptr)
            return;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* preview = dynamic_cast<app::TfrmSkarvelPrintPreview*>(widget);
            if (preview == nullptr || !preview->isVisible())
                continue;
            FPreview = preview;
            // The viewer renders its pages through a renderer of its own and paints a page once
            // the renderer has delivered it.
            if (auto* renderer = preview->pdfViewer()->findChild<QPdfPageRenderer*>())
                QObject::connect(renderer, &QPdfPageRenderer::pageRendered, this,
                                 [this](int aPage) { FRendered = FRendered || aPage == 0; });
            else
                FRendered = true;
            preview->pdfViewer()->viewport()->installEventFilter(this);
            preview->pdfViewer()->viewport()->update();
        }
    }

    QAction& FCommand;
    QElapsedTimer FClock;
    QPointer<app::TfrmSkarvelPrintPreview> FPreview;
    bool FRendered = false;
    double FPaintedMs = -1;
    qint64 FLastTick = 0;
    qint64 FMaxStallNs = 0;
};

void BM_PreviewToFirstPage(benchmark::State& state, TSkarvelApplication aApplication)
{
    RegisterPreviewModules();
    // The frame's print preview, without the statistics and update units of the program.
    app::MainWindowServices().PrintPreview = app::ShowPrintPreview;
    app::TSkarvelProgram program;
    program.Start(*qApp, {});
    app::TfrmSkarvelMain* window = program.MainWindow();
    model::TSkarvelProject* project = model::dmSkarvel->Project();
    project->SetCurrentPosition(app::NewPosition(project->Positions(), aApplication));
    if (window == nullptr || !window->OpenModuleForm()) {
        state.SkipWithError("the module could not be opened");
        program.Shutdown();
        return;
    }
    QElapsedTimer wait;
    wait.start();
    while (!window->actPrintPreview->isEnabled() && wait.elapsed() < cPreviewTimeoutMs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QApplication::processEvents();
    double first = -1;
    double maxStall = 0;
    double pictureMs = 0;
    int pictures = 0;
    for (auto _ : state) {
        const app::TReportPictureStats before = app::ReportPictureStats();
        TPreviewRun run(*window->actPrintPreview);
        const double ms = run.Run();
        if (ms < 0) {
            state.SkipWithError("no page was painted");
            break;
        }
        state.SetIterationTime(ms / 1000);
        if (first < 0)
            first = ms;
        maxStall = std::max(maxStall, run.MaxStallMs());
        pictureMs += double(app::ReportPictureStats().Nanoseconds - before.Nanoseconds) / 1e6;
        pictures = app::ReportPictureStats().Pictures - before.Pictures;
        QApplication::processEvents();
    }
    if (state.iterations() > 0) {
        state.counters["first_ms"] = first;
        state.counters["pictures_ms"] = pictureMs / double(state.iterations());
        state.counters["pictures"] = pictures;
        state.counters["max_stall_ms"] = maxStall;
    }
    project->SetChanged(false);
    program.Shutdown();
    QApplication::processEvents();
}

// Three previews of each module; the first of a program also loads what a later one finds ready.
#define VYX_PREVIEW_BENCHMARK(aName, aApplication)                                                           \
    BENCHMARK_CAPTURE(BM_PreviewToFirstPage, aName, TSkarvelApplication::aApplication)                       \
        ->UseManualTime()                                                                                    \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->Iterations(3)

VYX_PREVIEW_BENCHMARK(onrafter_screws, AD);
VYX_PREVIEW_BENCHMARK(onrafter_nails, ADNail);
VYX_PREVIEW_BENCHMARK(facade, FD);
VYX_PREVIEW_BENCHMARK(connection_screws, AL);
VYX_PREVIEW_BENCHMARK(connection_nails, ALNail);
VYX_PREVIEW_BENCHMARK(support, AV);
VYX_PREVIEW_BENCHMARK(notch, AK);
VYX_PREVIEW_BENCHMARK(beam_joint, HN);
VYX_PREVIEW_BENCHMARK(beam_strengthening, BA);

} // namespace
