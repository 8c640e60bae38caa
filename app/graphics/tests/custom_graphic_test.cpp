// The graphic base on a real view: rebuild and layer groups, the hover throttle, hint, highlight
// and cursor, clicks, zooms and their limits.
#include "app/graphics/custom_graphic.h"
#include "app/graphics/tests/graphic_fixture.h"
#include "app/graphics/throttle.h"
#include "cad/document/cad_fang.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/line.h"
#include "cad/view/cad_camera.h"
#include "cad/view/cad_main_form.h"
#include "core/objectstore/number_list.h"

#include <QTest>

#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>
#include <vector>

namespace app {
namespace {

using cad::TPoint3D;
using cad::TUniversalCADObject;

// A graphic whose scene is a function of the test; an orthogonal top view.
class TTestGraphic : public TCustomGraphic
{
public:
    using TCustomGraphic::TCustomGraphic;

    // Scene builder each test sets; when it is empty, BuildScene does nothing.
    std::function<void(TTestGraphic&)> build;
    // Counts calls of PickConstruction; the throttle test reads it to see how often a mouse move
    // is evaluated.
    int picks = 0;
    // Every construction the base reports as selected, in order, including ones that cannot move
    // and so stay out of the selection list.
    std::vector<TUniversalCADObject*> selected;

protected:
    void SetupView() override { View()->ClientAreaCamera()->SetCameraStyle(cad::csOrthogonal); }
    void BuildScene() override
    {
        if (build)
            build(*this);
    }
    // The 'hint ' prefix lets the hover test tell this text from any other tool tip.
    QString GetHintText(TUniversalCADObject* aConstruction) override
    {
        return QStringLiteral("hint ") + aConstruction->Name();
    }
    TUniversalCADObject* PickConstruction(const TConstructionList& aList) override
    {
        ++picks;
        // Only counts; the choice itself stays with the base class.
        return TCustomGraphic::PickConstruction(aList);
    }
    void DoConstructionSelected(TUniversalCADObject* aConstruction) override
    {
        selected.push_back(aConstruction);
    }
};

// Copies the IDs into a vector so gtest can compare and print them.
std::vector<std::int32_t> Ids(const objectstore::TIntegerList& aList)
{
    return aList.Items();
}

class CustomGraphic : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The panel must be exposed on screen before the graphic is made in it; the assert stops
        // the test with the view's initialisation error if the view did not initialise.
        panel = testing::ShownPanel();
        graphic = std::make_unique<TTestGraphic>(panel.get(), nullptr);
        ASSERT_TRUE(graphic->View()->initialized()) << graphic->View()->InitializationError().toStdString();
    }

    // Two constructions with a horizontal line each: "Fixed" (y = 50, cannot move) and "Movable"
    // (y = -50), in the group "Lines".
    void buildTwoLines()
    {
        // Each line is added right after its construction is created, so hover, click and pick
        // find that construction at the line's y.
        graphic->build = [](TTestGraphic& g) {
            g.GetOrCreateGroup(QStringLiteral("Lines"), 1, true);
            for (const auto& [name, y, canMove] :
                 {std::tuple{"Fixed", 50.0, false}, {"Movable", -50.0, true}}) {
                TUniversalCADObject* c =
                    g.Document()->CurrentGroup()->ChildList()->NewConstruction(QString::fromLatin1(name));
                c->SetCanMove(canMove);
                g.AddLineEntity(7, {-100, y, 0}, {100, y, 0}, 1);
            }
        };
        // Settling resizes and zooms the view after the rebuild, so that pixel() gives the points'
        // screen places.
        graphic->Rebuild_ResetView();
        testing::SettleView(*graphic);
    }

    // Looks up a construction by its exact name across the document's floors.
    TUniversalCADObject* named(const QString& aName) const
    {
        return graphic->Document()->Floors()->SearchObjectByName(aName, false, false);
    }
    // Screen pixel of a drawing point through the view's current OCS.
    QPoint pixel(const TPoint3D& p) { return testing::ViewPixel(*graphic->View(), p); }
    // A move with no buttons or modifiers, sent straight to the document's handler.
    void move(const QPoint& p) { graphic->Document()->DoCADViewMouseMove(nullptr, {}, p.x(), p.y()); }
    void click(const QPoint& p)
    {
        // Down and up at the same pixel make a click without a drag.
        graphic->Document()->DoCADViewMouseDown(nullptr, Qt::LeftButton, {}, p.x(), p.y());
        graphic->Document()->DoCADViewMouseUp(nullptr, Qt::LeftButton, {}, p.x(), p.y());
    }
    float sceneScale() const { return graphic->View()->ClientAreaCamera()->SceneScale(); }

    std::unique_ptr<QWidget> panel;
    std::unique_ptr<TTestGraphic> graphic;
};

TEST_F(CustomGraphic, RebuildCreatesEveryGroupAnewAndASecondCallEmptiesTheGroup)
{
    std::vector<TUniversalCADObject*> second;
    // GetOrCreateGroup is called twice with one name: the second call must return the same group
    // emptied, with no current construction, and take the new sort order and the false flag.
    graphic->build = [&](TTestGraphic& g) {
        TUniversalCADObject* dims = g.GetOrCreateGroup(QStringLiteral("Dimensions"), 3, true);
        g.AddLineEntity(7, {0, 0, 0}, {10, 0, 0}, 1);
        g.GetOrCreateGroup(QStringLiteral("Lights"), 0, false);
        TUniversalCADObject* again = g.GetOrCreateGroup(QStringLiteral("Dimensions"), 4, false);
        EXPECT_EQ(again, dims);
        EXPECT_EQ(again->ChildList()->Count(), 0);
        EXPECT_EQ(g.Document()->CurrentGroup(), again);
        EXPECT_EQ(g.Document()->CurrentConstruction(), nullptr);
        EXPECT_EQ(again->SortOrder(), 4);
        EXPECT_FALSE(again->ShellFang());
        again->ChildList()->NewConstruction(QStringLiteral("D1"));
        g.AddLineEntity(7, {0, 0, 0}, {0, 10, 0}, 1);
        second.push_back(again);
    };
    // Two rounds: the second rebuild must give the same two groups and counts, so nothing from the
    // first one survives.
    for (int round = 0; round < 2; ++round) {
        graphic->Rebuild();
        const cad::TUniversalCADList& groups = *graphic->Document()->CurrentFloor()->ChildList();
        // The floor held the standard group before the first rebuild; a rebuild leaves only the
        // build's groups, once each.
        ASSERT_EQ(groups.Count(), 2);
        EXPECT_EQ(groups.Items(0)->Name(), QStringLiteral("Dimensions"));
        EXPECT_EQ(groups.Items(1)->Name(), QStringLiteral("Lights"));
        // A new group comes with its standard construction.
        EXPECT_EQ(groups.Items(1)->ChildList()->Count(), 1);
        ASSERT_EQ(groups.Items(0)->ChildList()->Count(), 1);
        // Only the line added after D1 remains; the first line went with the emptied group.
        EXPECT_EQ(groups.Items(0)->ChildList()->Items(0)->Entities()->Count(), 1);
    }
    EXPECT_TRUE(graphic->CadMainForm()->isVisible());
}

TEST(Throttle, ReadyOncePerIntervalOnAClockThatPassesThe32BitRange)
{
    qint64 now = 0;
    TThrottle throttle;
    // The test clock replaces the real one, so each step sets the time exactly.
    throttle.SetClock([&now] { return now; });
    struct Step
    {
        qint64 at;
        bool ready;
    };
    // Starts just below 2^32 ms (49.7 days), where a 32-bit tick count wraps.
    const qint64 t0 = (qint64(1) << 32) - 30;
    now = t0;
    throttle.Init(100);
    // Worked steps: ready at t0+100, then not again until t0+200, a full interval after the last
    // ready; after the long gap it is ready once at t0+5000 and not at t0+5001, so missed
    // intervals are not made up.
    for (const Step& step : {Step{t0 + 99, false},
                             {t0 + 100, true},
                             {t0 + 150, false},
                             {t0 + 199, false},
                             {t0 + 200, true},
                             {t0 + 5000, true},
                             {t0 + 5001, false}}) {
        now = step.at;
        EXPECT_EQ(throttle.Ready(), step.ready) << step.at - t0;
    }
}

TEST(Throttle, ANewClockStartsFromItsOwnPresent)
{
    // The first clock stands far ahead of the second, as the process clock does after earlier tests.
    qint64 first = 50000, second = 0;
    TThrottle throttle;
    throttle.SetClock([&first] { return first; });
    // Started at 50000 on the first clock; after the swap 100 on the second clock is ready and 99
    // and 150 are not, so the interval counts from 0 on the new clock.
    throttle.Init(100);
    throttle.SetClock([&second] { return second; });
    for (const auto& [at, ready] :
         {std::pair{qint64(99), false}, {qint64(100), true}, {qint64(150), false}}) {
        second = at;
        EXPECT_EQ(throttle.Ready(), ready) << at;
    }
}

TEST_F(CustomGraphic, TwoMovesWithinTheIntervalEvaluateOnce)
{
    buildTwoLines();
    qint64 now = 1000;
    graphic->HintThrottle().SetClock([&now] { return now; });
    // Init without an interval starts at 1000; the steps show an interval of 100 ms, ready first
    // at 1100 and then at 1200.
    graphic->HintThrottle().Init();
    const QPoint p = pixel({0, -50, 0});
    struct Step
    {
        qint64 at;
        int picks;
    };
    // The move at 1050 lies within the first interval and is not evaluated; the moves at 1150 and
    // 1199 add nothing after the one at 1100.
    for (const Step& step : {Step{1050, 0}, {1100, 1}, {1150, 1}, {1199, 1}, {1200, 2}}) {
        now = step.at;
        move(p);
        EXPECT_EQ(graphic->picks, step.picks) << step.at;
    }
}

TEST_F(CustomGraphic, HoverShowsHintsAndHighlightsOnlyMovableConstructions)
{
    buildTwoLines();
    graphic->SetHighlightConstructions(true);
    // Every move below advances the clock by 100, a whole interval, so each move is evaluated.
    qint64 now = 0;
    graphic->HintThrottle().SetClock([&now] { return now; });
    QWidget& glArea = *graphic->View()->ClientAreaGL();
    // A reference to the live list, so each check reads its state after the latest move.
    const objectstore::TIntegerList& highlighted = graphic->Document()->Fang()->HighlightedConstr();

    now += 100;
    // Fixed gets its hint but neither the highlight nor the pointing-hand cursor, since it cannot
    // move.
    move(pixel({0, 50, 0}));
    EXPECT_EQ(graphic->View()->toolTip(), QStringLiteral("hint Fixed"));
    EXPECT_TRUE(Ids(highlighted).empty());
    EXPECT_NE(glArea.cursor().shape(), Qt::PointingHandCursor);

    now += 100;
    move(pixel({0, -50, 0}));
    EXPECT_EQ(graphic->View()->toolTip(), QStringLiteral("hint Movable"));
    EXPECT_EQ(Ids(highlighted), std::vector<std::int32_t>{named(QStringLiteral("Movable"))->ID()});
    EXPECT_EQ(glArea.cursor().shape(), Qt::PointingHandCursor);

    now += 100;
    // At the origin, 50 units from both lines, nothing is hit: the tip, the highlight and the
    // cursor all reset.
    move(pixel({0, 0, 0}));
    EXPECT_TRUE(graphic->View()->toolTip().isEmpty());
    EXPECT_TRUE(Ids(highlighted).empty());
    EXPECT_EQ(glArea.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(CustomGraphic, AClickSelectsOnlyMovableConstructionsAndAlwaysReports)
{
    buildTwoLines();
    const objectstore::TIntegerList& selection = graphic->Document()->Fang()->SelectedConstr();
    // A click on Fixed leaves the selection empty, yet DoConstructionSelected is still called with
    // Fixed, as graphic->selected shows.
    click(pixel({0, 50, 0}));
    EXPECT_TRUE(Ids(selection).empty());
    click(pixel({0, -50, 0}));
    EXPECT_EQ(Ids(selection), std::vector<std::int32_t>{named(QStringLiteral("Movable"))->ID()});
    EXPECT_EQ(graphic->selected, (std::vector<TUniversalCADObject*>{named(QStringLiteral("Fixed")),
                                                                    named(QStringLiteral("Movable"))}));
}

TEST_F(CustomGraphic, APickTakesTheNearestInputConstructionAndAnAxisOnlyWhenNoneIsNear)
{
    // A dashed axis along x and, a pixel or few beside it, two loads (constructions of inputs, sorted by
    // their editors' tags); the axis comes first in the scene.
    graphic->build = [](TTestGraphic& g) {
        g.GetOrCreateGroup(QStringLiteral("Loads"), 1, true);
        for (const auto& [name, tag, y] :
             {std::tuple{"Axis", 0, 0.0}, {"Load", 1001, 1.0}, {"Other", 1002, 2.0}}) {
            TUniversalCADObject* c =
                g.Document()->CurrentGroup()->ChildList()->NewConstruction(QString::fromLatin1(name));
            c->SetSortOrder(tag);
            g.AddLineEntity(7, {-100, y, 0}, {100, y, 0}, 1);
        }
    };
    graphic->Rebuild_ResetView();
    testing::SettleView(*graphic);
    // About 3.6 pixels per unit: the pick square of 10 pixels holds neighbours a unit apart.
    const double perUnit = pixel({0, 1, 0}).y() - pixel({0, 0, 0}).y();
    ASSERT_GE(std::abs(perUnit), 3);
    ASSERT_LE(std::abs(perUnit), 4.5);
    struct Case
    {
        const char* what;
        double y;
        const char* picked;
    };
    // At y = 0 the load one unit away is in reach and wins over the axis under the cursor; at 1.8
    // Other is 0.2 away and Load 0.8, so the nearer wins; at -1.2 the nearest load is 2.2 units,
    // about 8 px, away and out of reach, so the axis is picked.
    const Case cases[] = {
        {"on the axis, a load beside it", 0, "Load"},
        {"on the load", 1, "Load"},
        {"nearer the other load", 1.8, "Other"},
        {"beside the axis, the loads out of reach", -1.2, "Axis"},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that exactly one report per click can be asserted.
        graphic->selected.clear();
        click(pixel({0, c.y, 0}));
        ASSERT_EQ(graphic->selected.size(), 1u) << c.what;
        EXPECT_EQ(graphic->selected.front(), named(QString::fromLatin1(c.picked))) << c.what;
    }
}

TEST_F(CustomGraphic, HighlightByNameOrSortOrder)
{
    buildTwoLines();
    // Sort orders are set after the build so the integer overloads below can find each
    // construction.
    named(QStringLiteral("Fixed"))->SetSortOrder(1001);
    named(QStringLiteral("Movable"))->SetSortOrder(1002);
    const objectstore::TIntegerList& selection = graphic->Document()->Fang()->SelectedConstr();
    const std::int32_t fixed = named(QStringLiteral("Fixed"))->ID(),
                       movable = named(QStringLiteral("Movable"))->ID();
    // An integer is matched against sort orders: 1002 is Movable.
    graphic->HighlightConstruction(1002);
    EXPECT_EQ(Ids(selection), std::vector<std::int32_t>{movable});
    // A name no group holds leaves the selection on screen.
    graphic->HighlightConstruction(QStringLiteral("fixed"));
    EXPECT_EQ(Ids(selection), std::vector<std::int32_t>{movable});
    // Name lookup is case-sensitive: 'fixed' matched nothing above, and 'Fixed' matches here.
    graphic->HighlightConstruction(QStringLiteral("Fixed"));
    EXPECT_EQ(Ids(selection), std::vector<std::int32_t>{fixed});
    // With two sort orders both are selected, and the list comes out Fixed first, not in the order
    // of the arguments.
    graphic->HighlightConstruction(1002, 1001);
    EXPECT_EQ(Ids(selection), (std::vector<std::int32_t>{fixed, movable}));
    graphic->HighlightGroup(QStringLiteral("Lines"));
    EXPECT_EQ(Ids(selection).size(), 3u); // with the group's standard construction
    // ClearHighlight(true) empties the selection list as well.
    graphic->ClearHighlight(true);
    EXPECT_TRUE(Ids(selection).empty());
}

TEST_F(CustomGraphic, ZoomInThenOutScalesBy099AndAnEmptyListDoesNotZoom)
{
    buildTwoLines();
    // The pair is not an exact inverse: in and out together leave 0.99 of the starting scale.
    const float before = sceneScale();
    graphic->ZoomIn();
    graphic->ZoomOut();
    EXPECT_NEAR(sceneScale() / before, 0.99, 1e-6);

    const float scale = sceneScale();
    const int stored = graphic->View()->ClientAreaCamera()->Viewmemory().Count();
    objectstore::TIntegerList empty;
    // An empty list and a null list must neither change the scale nor store a view in the camera's
    // view memory.
    graphic->ZoomConstructionsById(&empty);
    // The cast selects the integer-list overload for the null pointer.
    graphic->ZoomConstructionsById(static_cast<const objectstore::TIntegerList*>(nullptr));
    EXPECT_EQ(sceneScale(), scale);
    EXPECT_EQ(graphic->View()->ClientAreaCamera()->Viewmemory().Count(), stored);
}

TEST_F(CustomGraphic, ZoomLimitsKeepTheSceneScaleBetweenMinimumAndMaximum)
{
    buildTwoLines();
    cad::TCADCamera& camera = *graphic->View()->ClientAreaCamera();
    struct Case
    {
        float min, max;
        double factor;
        float expected;
    };
    // Factor 10 is clamped to the maximum 2 and 0.01 to the minimum 0.5, and 1.5 lies inside and
    // stays; limits of -1 set no bound, so 10 and 0.01 pass unchanged.
    for (const Case& c : {Case{0.5f, 2.0f, 10, 2.0f},
                          {0.5f, 2.0f, 0.01, 0.5f},
                          {0.5f, 2.0f, 1.5, 1.5f},
                          {-1, -1, 10, 10.0f},
                          {-1, -1, 0.01, 0.01f}}) {
        // Reset before each case so the factor always applies to 1 and no earlier case carries
        // over.
        camera.SetSceneScale(1);
        graphic->SetZoomLimits(c.min, c.max);
        graphic->Zoom(c.factor);
        EXPECT_FLOAT_EQ(camera.SceneScale(), c.expected) << c.min << " " << c.max << " x" << c.factor;
    }
}

} // namespace
} // namespace app
