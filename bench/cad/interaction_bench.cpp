// Interaction over a CAD document of 10,000 entities in a 1024 x 768 view: one snap search at a
// point where many lines cross (intersection mode on), one window selection and one click pick.
#include "cad/document/cad_choose.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_spaces.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/entity_types.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/scene_viewer.h"
#include "cad/view/cad_view.h"
#include "core/objectstore/number_list.h"

#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

using namespace cad;

// 100 constructions of 100 lines each; every construction has lines through the origin.
struct CrossingDrawing
{
    QWidget host;
    TCAD_Document doc;
    QPoint origin;

    CrossingDrawing()
    {
        host.resize(1024, 768);
        doc.Initialize(&host);
        doc.New(true);
        TCAD_View& view = *doc.CurrentView();
        view.SetVisibleZoomButtons(0);
        view.resize(1024, 768);
        view.Resize();
        TUniversalCADList& constructions = *doc.CurrentGroup()->ChildList();
        for (int c = 0; c < 100; ++c) {
            TCAD_EntityList& list =
                *constructions.NewConstruction(QStringLiteral("Teil %1").arg(c))->Entities();
            for (int i = 0; i < 100; ++i) {
                const double x = (c % 10) * 20.0 - 100, y = (c / 10) * 20.0 - 100;
                if (i < 4) // four lines of each construction cross at the origin
                    list.AddLine(1, 1, 0, {0, 0, 1}, 0, {-50.0 + i, -50, 0}, {50.0 - i, 50, 0});
                else
                    list.AddLine(1, 1, 0, {0, 0, 1}, 0, {x + i * 0.1, y, 0}, {x + i * 0.1, y + 8, 0});
            }
        }
        view.ClientAreaGL()->Buffer().PrepareMatrices();
        view.Zoom_Alles(doc.CurrentSpace());
        view.ClientAreaGL()->Buffer().PrepareMatrices();
        const Matrix ocs = view.GetCurrentOCS();
        origin = view.CAD_to_Screen({0, 0, 0}, &ocs);
    }
};

void SnapSearch10000Entities(benchmark::State& state)
{
    CrossingDrawing drawing;
    TCAD_Fang& fang = *drawing.doc.Fang();
    drawing.doc.Globals()->SetOSMode(std::int16_t(osEndPoint | osIntersection));
    fang.DrawStart();
    fang.FangMouseMove(drawing.origin.x(), drawing.origin.y());
    for (auto _ : state) {
        fang.FangTimerTick();
        benchmark::DoNotOptimize(fang.PunktGefangen());
    }
    fang.DrawStop();
}
BENCHMARK(SnapSearch10000Entities)->Unit(benchmark::kMillisecond);

void WindowSelection10000Entities(benchmark::State& state)
{
    CrossingDrawing drawing;
    TCAD_Choose& choose = *drawing.doc.Choose();
    const QPoint a = drawing.origin - QPoint(200, 150), b = drawing.origin + QPoint(200, 150);
    for (auto _ : state) {
        choose.ChooseFenster(QPoint(b.x(), a.y()), QPoint(a.x(), b.y())); // right to left: touching
        benchmark::DoNotOptimize(choose.ChooseSelection().Count());
    }
}
BENCHMARK(WindowSelection10000Entities)->Unit(benchmark::kMillisecond);

void ClickPick10000Entities(benchmark::State& state)
{
    CrossingDrawing drawing;
    TCAD_Fang& fang = *drawing.doc.Fang();
    fang.DrawAfterSearchForConstruction = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(fang.SearchForConstr_FromCAD(true, drawing.origin));
}
BENCHMARK(ClickPick10000Entities)->Unit(benchmark::kMillisecond);

} // namespace
