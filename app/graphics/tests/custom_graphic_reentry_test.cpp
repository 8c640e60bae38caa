// A rebuild asked for by an event that the perspective zoom handles between its two fits waits
// until the zoom has ended: no rebuild empties the floor under a running one.
#include "app/graphics/custom_graphic.h"
#include "app/graphics/tests/graphic_fixture.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/view/cad_camera.h"

#include <QTimer>

namespace app {
namespace {

using cad::TPoint3D;

// A perspective graphic whose build takes part in the event loop and records how deep builds nest.
class TBuildCountingGraphic : public TCustomGraphic
{
public:
    using TCustomGraphic::TCustomGraphic;

    int builds = 0;
    int depth = 0;
    int deepest = 0;
    // Lines in the group when the build's own loop ends.
    std::vector<int> linesAtEnd;

protected:
    void SetupView() override { View()->ClientAreaCamera()->SetCameraStyle(cad::csPerspective); }
    void BuildScene() override
    {
        ++builds;
        deepest = std::max(deepest, ++depth);
        cad::TUniversalCADObject* group = GetOrCreateGroup(QStringLiteral("Lines"), 0, false);
        for (int i = 0; i < 3; ++i) {
            AddLineEntity(7, TPoint3D{0, 10.0 * i, 0}, TPoint3D{100, 10.0 * i, 0}, 1);
            // Events handled within a build (as a zoom of a layer would) find the build running.
            QCoreApplication::processEvents();
        }
        linesAtEnd.push_back(group->ChildList()->Items(0)->Entities()->Count());
        --depth;
    }
};

TEST(CustomGraphicReentry, RebuildAskedForDuringAZoomOrABuildRunsOnceAfterIt)
{
    const auto panel = testing::ShownPanel();
    TBuildCountingGraphic graphic(panel.get(), nullptr);
    graphic.Rebuild_ResetView();
    ASSERT_EQ(graphic.builds, 1);

    // Two change codes arrive while the zoom handles events: one rebuild follows, after the zoom.
    int rebuildsAsked = 0;
    QTimer::singleShot(0, [&] {
        ++rebuildsAsked;
        graphic.Rebuild();
    });
    QTimer::singleShot(0, [&] {
        ++rebuildsAsked;
        graphic.Rebuild();
    });
    graphic.ZoomAll();
    EXPECT_EQ(rebuildsAsked, 2);
    EXPECT_EQ(graphic.builds, 2);

    // One arrives within a build: the build finishes its layer first.
    QTimer::singleShot(0, [&] { graphic.Rebuild(); });
    graphic.Rebuild();
    EXPECT_EQ(graphic.builds, 4);
    EXPECT_EQ(graphic.deepest, 1);
    EXPECT_EQ(graphic.linesAtEnd, (std::vector<int>{3, 3, 3, 3}));
}

} // namespace
} // namespace app
