// A CAD document of 10,000 entities in 100 constructions: one two-pass offscreen frame of its view
// at 1024 x 768, and the limit query over the whole tree.
#include "cad/document/cad_document.h"
#include "cad/document/cad_spaces.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/gl/gl_functions.h"
#include "cad/gl/offscreen_target.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/scene_viewer.h"
#include "cad/view/cad_limits.h"
#include "cad/view/cad_view.h"

#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace cad;

// 100 constructions in 10 groups, each a 10 x 10 cell of 90 lines and 10 points.
struct Drawing
{
    QWidget host;
    TCAD_Document doc;

    Drawing()
    {
        host.resize(1024, 768);
        doc.Initialize(&host);
        doc.New(true);
        TUniversalCADList& groups = *doc.CurrentFloor()->ChildList();
        for (int g = 0; g < 10; ++g) {
            TUniversalCADObject* group = groups.NewGroup(QStringLiteral("Gruppe %1").arg(g));
            for (int c = 0; c < 10; ++c) {
                TCAD_EntityList& list =
                    *group->ChildList()->NewConstruction(QStringLiteral("Teil %1").arg(c))->Entities();
                doc.SetCurrentColIndex(std::int16_t(1 + (g * 10 + c) % 7));
                const double x0 = c * 12.0, y0 = g * 12.0;
                for (int i = 0; i < 90; ++i)
                    list.AddLine(1, 1, 0, {0, 0, 1}, 0, {x0 + (i % 10), y0 + (i / 10), 0},
                                 {x0 + (i % 10) + 0.8, y0 + (i / 10) + 0.8, 0});
                for (int i = 0; i < 10; ++i)
                    list.AddPoint(1, 0, {0, 0, 1}, 0, 0, {x0 + i, y0 + 10, 0});
            }
        }
    }
};

void DocumentFrame10000Entities(benchmark::State& state)
{
    TGLOffscreenTarget target;
    QString error;
    if (!target.Create(1024, 768, &error)) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    Drawing drawing;
    TCAD_View& view = *drawing.doc.CurrentView();
    TGLSceneBuffer& buffer = view.ClientAreaGL()->Buffer();
    buffer.SetViewport(1024, 768);
    view.Zoom_Alles(drawing.doc.CurrentSpace());
    target.MakeCurrent();
    for (auto _ : state) {
        buffer.Render(*target.GL());
        target.GL()->glFinish();
    }
    state.SetLabel(target.Renderer().toStdString());
}
BENCHMARK(DocumentFrame10000Entities)->Unit(benchmark::kMillisecond);

void DocumentUpdateTLimit10000Entities(benchmark::State& state)
{
    Drawing drawing;
    TCAD_ViewDimensions limits;
    for (auto _ : state) {
        drawing.doc.UpdateTLimit(true, limits);
        benchmark::DoNotOptimize(limits.X().Max());
    }
}
BENCHMARK(DocumentUpdateTLimit10000Entities)->Unit(benchmark::kMillisecond);

} // namespace
