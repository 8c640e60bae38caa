// Benchmark of the drawing texts' layout alone, so that its growth with the texts can be seen: a
// crowded drawing of 25, 100 and 200 texts on an 800 x 600 view, laid out once per iteration
// (TCustomGraphic::LayOutTexts, the screen's layout a rebuild, reset, fit or turn makes). The drawing
// is made of dimension chains of five bays, each bay 28 long with a text of some 45 on it, so that the
// texts of a chain give way to each other along, beyond and over their lines; a load arrow in every
// bay with its label beside it; an axis along every row of chains and a filled member under every bay,
// which hides the axis where it lies behind it. More texts are more chains, fitted whole: a text meets
// as many others in every size, and per_text, the time of a layout by its texts, stays about the same
// when the cost grows linearly. Run under xvfb-run -a with LIBGL_ALWAYS_SOFTWARE=1 with the other
// frame benchmarks:
//   tools/with-xvfb.sh env LIBGL_ALWAYS_SOFTWARE=1 build/bench/vyx_app_bench --benchmark_filter=TextLayout
#include "app/graphics/custom_graphic.h"
#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/lw_polyline.h"
#include "cad/entities/text.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/scene_viewer.h"
#include "cad/view/cad_camera.h"
#include "cad/view/cad_view.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using cad::TPoint3D;

// A bay of a dimension chain, the bays of a chain, the room between two chains and the distance
// between the rows of chains (drawing units).
constexpr double cBay = 28;
constexpr int cChainBays = 5;
constexpr double cChainGap = 120;
constexpr double cRow = 70;

class TCrowdGraphic : public app::TCustomGraphic
{
public:
    TCrowdGraphic(QWidget* aParent, int aTexts) : TCustomGraphic(aParent, nullptr), FTexts(aTexts) {}

protected:
    void SetupView() override { View()->ClientAreaCamera()->SetCameraStyle(cad::csOrthogonal); }

    void BuildScene() override
    {
        GetOrCreateGroup(QStringLiteral("Crowd"), 1, true);
        cad::TUniversalCADList& constructions = *Document()->CurrentGroup()->ChildList();
        const int bays = (FTexts + 1) / 2;
        const int chains = (bays + cChainBays - 1) / cChainBays;
        const double pitch = cChainBays * cBay + cChainGap;
        // About as many chains in a row as rows of them fill the view's width by its height.
        const int perRow = std::max(1, int(std::ceil(std::sqrt(chains * cRow / pitch * 4 / 3))));
        const int rows = (chains + perRow - 1) / perRow;
        for (int row = 0; row < rows; ++row) {
            constructions.NewConstruction(QStringLiteral("Axis"));
            const double y = row * cRow + 15;
            AddLineEntity(1, {-cBay, y, 0}, {perRow * pitch, y, 0}, 1);
        }
        for (int b = 0; b < bays; ++b) {
            const int chain = b / cChainBays;
            const double x = (chain % perRow) * pitch + (b % cChainBays) * cBay, y = (chain / perRow) * cRow;
            constructions.NewConstruction(QStringLiteral("Member"));
            AddMember(x + 4, y + 8, x + cBay - 4, y + 22);
            constructions.NewConstruction(QStringLiteral("Dimension"));
            AddLineEntity(7, {x, y, 0}, {x + cBay, y, 0}, 1);
            AddLineEntity(7, {x, y - 4, 0}, {x, y + 4, 0}, 1);
            AddLineEntity(7, {x + cBay, y - 4, 0}, {x + cBay, y + 4, 0}, 1);
            const cad::TMText_* text = AddTextEntity({0, 0, 1}, 7, {x + cBay / 2, y + 1, 0},
                                                     QString::number(1000 + b * 7.25, 'f', 2), 10, 8, 0);
            SetTextLine(text, {x, y, 0}, {x + cBay, y, 0});
            if (2 * b + 1 >= FTexts)
                continue;
            constructions.NewConstruction(QStringLiteral("Load"));
            // Downwards onto the member, along -y of the drawing.
            const TPoint3D down{0, -1, 0};
            const TPoint3D tail{x + cBay / 2, y + 50, 0};
            AddArrowEntity(down, 5, tail.FromWcsToOcs(down), 0.6, 1.8, 18, 6, 8, QString());
            AddTextObstacle(tail, tail + down.Scale(24), 1.8);
            AddTextEntity({0, 0, 1}, 5, {x + cBay / 2 + 3, y + 42, 0}, QStringLiteral("q = 2.5 kN/m"), 7, 4,
                          0);
        }
    }

private:
    // A filled rectangle, whose faces hide what lies behind them.
    void AddMember(double x0, double y0, double x1, double y1)
    {
        cad::TUniversalCADObject* construction = Document()->CurrentConstruction();
        const cad::TPointList2D corners{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
        cad::TLWPolyline_* member =
            construction->PrepareEntityList()->AddLWPolyLine(1, 1, 0, {0, 0, 1}, 0, corners, {}, 1, 1, 1.0);
        member->SetMvxFlag(cad::cLWFillTop | cad::cLWFillBottom);
    }

    int FTexts;
};

void BM_TextLayout(benchmark::State& state)
{
    QWidget panel;
    panel.resize(800, 600);
    panel.show();
    QApplication::processEvents();
    TCrowdGraphic graphic(&panel, int(state.range(0)));
    graphic.Rebuild_ResetView();
    QApplication::processEvents();
    cad::TCAD_View& view = *graphic.View();
    view.Resize();
    view.ClientAreaGL()->Buffer().PrepareMatrices();
    graphic.ZoomAll();
    for (auto _ : state)
        graphic.LayOutTexts();
    state.counters["texts"] = double(state.range(0));
    state.counters["per_text"] = benchmark::Counter(
        double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TextLayout)->Arg(25)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
