// Tests of the document's interaction objects against a sized view: window selection of entities,
// construction picks, snapping, the zoom window, new rotation and the snap markers.
#include "cad/document/cad_choose.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_spaces.h"
#include "cad/document/cad_zoom.h"
#include "cad/document/fang_stack.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/line.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/scene_viewer.h"
#include "cad/tests/gl_test_context.h"
#include "cad/tests/recorded_calls.h"
#include "cad/view/cad_camera.h"
#include "cad/view/cad_view.h"
#include "core/objectstore/number_list.h"

#include <QTimer>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include <gtest/gtest.h>

namespace cad {
namespace {

using objectstore::TIntegerList;

// Copies the list's items in order into a vector, so that EXPECT_EQ can compare and print them; an
// empty list gives an empty vector.
std::vector<std::int32_t> Ids(const TIntegerList& aList)
{
    std::vector<std::int32_t> ids;
    for (int i = 0; i < aList.Count(); ++i)
        ids.push_back(aList.Get(i));
    return ids;
}

// A document in a 800 x 600 viewer showing the square -100 .. 100 from the top.
class InteractionTest : public test::GLTest
{
protected:
    // Each test starts from a new document in an 800 x 600 view whose zoom sees the buttons in
    // held as pressed.
    void SetUp() override
    {
        // The base fixture is set up first, before the document is initialized on the host widget.
        GLTest::SetUp();
        doc.Initialize(&host);
        doc.New(true);
        view().SetVisibleZoomButtons(0);
        // The widget gets its size first and the view then takes it over; every pixel position the
        // tests use assumes 800 x 600.
        view().resize(800, 600);
        view().Resize();
        // Moves ask this callback which buttons are down, so a test steers drags by setting held;
        // a default Qt::MouseButtons holds no button.
        doc.Zoom()->MouseButtonsState = [this] { return held; };
    }

    TCAD_View& view() { return *doc.CurrentView(); }
    TGLSceneBuffer& buffer() { return view().ClientAreaGL()->Buffer(); }
    // Fits the drawing and computes the conversions without drawing a frame.
    void fit()
    {
        // The matrices are prepared before the fit and again after it, so that screen() converts
        // with the camera Zoom_Alles has just set.
        buffer().PrepareMatrices();
        view().Zoom_Alles(doc.CurrentSpace());
        buffer().PrepareMatrices();
    }
    QPoint screen(const TPoint3D& p)
    {
        // Points are converted in the view's current OCS into widget pixels, where y grows
        // downwards.
        const Matrix ocs = view().GetCurrentOCS();
        return view().CAD_to_Screen(p, &ocs);
    }
    // A construction in the current group with one line.
    TUniversalCADObject* construction(const QString& name, const TPoint3D& a, const TPoint3D& b,
                                      TUniversalCADList* group = nullptr)
    {
        // Without a group the construction goes into the current group's child list.
        TUniversalCADList& list = group != nullptr ? *group : *doc.CurrentGroup()->ChildList();
        TUniversalCADObject* c = list.NewConstruction(name);
        // One line from a to b with the normal (0, 0, 1).
        c->Entities()->AddLine(1, 1, 0, {0, 0, 1}, 0, a, b);
        return c;
    }
    void click(const QPoint& p, Qt::KeyboardModifiers m = {}, Qt::MouseButton b = Qt::LeftButton)
    {
        // Press and release land on the same pixel with no move in between.
        doc.DoCADViewMouseDown(nullptr, b, m, p.x(), p.y());
        doc.DoCADViewMouseUp(nullptr, b, m, p.x(), p.y());
    }

    QWidget host;
    TCAD_Document doc;
    Qt::MouseButtons held;
};

TEST_F(InteractionTest, WindowSelectionInsideOrTouching)
{
    // The line from (-10, -10) to (10, 10) lies wholly inside the window of plus or minus 20 used
    // below.
    TCAD_Entity* inner = construction("A", {-10, -10, 0}, {10, 10, 0})->Entities()->GetItem(0);
    // The line from x = -10 to 90 enters the window but leaves it on the right, so it only
    // touches.
    TCAD_Entity* crossing = construction("B", {-10, 0, 0}, {90, 0, 0})->Entities()->GetItem(0);
    // Its end at (-100, -100) lies far from the window and widens what fit() takes in.
    construction("Rand", {-100, -100, 0}, {-60, 100, 0});
    fit();
    // lo and hi are the screen corners of the square from -20 to 20; with y downwards, (lo.x,
    // hi.y) is its top left.
    const QPoint lo = screen({-20, -20, 0}), hi = screen({20, 20, 0});
    TCAD_Choose& choose = *doc.Choose();
    struct Case
    {
        QPoint first, second;
        std::vector<TCAD_Entity*> expected;
    };
    // Whether the first corner is left or right of the second decides between inside and touching.
    const Case cases[] = {
        {QPoint(lo.x(), hi.y()), QPoint(hi.x(), lo.y()), {inner}},           // left to right: inside
        {QPoint(hi.x(), hi.y()), QPoint(lo.x(), lo.y()), {inner, crossing}}, // right to left: touching
    };
    for (const Case& c : cases) {
        // Each case restarts the mode: the first click leaves it waiting for the second corner,
        // and the second click ends it.
        choose.ChooseFenster_Start();
        click(c.first);
        EXPECT_EQ(choose.ChooseStatus(), csWindow_TO);
        click(c.second);
        EXPECT_EQ(choose.ChooseStatus(), csNothing);
        // The count is checked first, so the membership checks below also rule out extra entities.
        ASSERT_EQ(choose.ChooseSelection().Count(), int(c.expected.size()));
        for (TCAD_Entity* e : c.expected) {
            EXPECT_GE(choose.ChooseSelection().IndexOf(e), 0);
            EXPECT_TRUE(e->Choosed());
        }
    }
    // A second click at the same x selects nothing and ends the mode.
    choose.DoNoSelection();
    // DoNoSelection above drops the last case's selection, so the zero count below comes from this
    // window alone.
    choose.ChooseFenster_Start();
    click(QPoint(lo.x(), hi.y()));
    // Both corners share lo.x, which gives a window with no width.
    click(QPoint(lo.x(), lo.y()));
    EXPECT_EQ(choose.ChooseStatus(), csNothing);
    EXPECT_EQ(choose.ChooseSelection().Count(), 0);
    EXPECT_FALSE(inner->Choosed());
}

TEST_F(InteractionTest, WindowSelectionKeepsToSelectedConstructions)
{
    TUniversalCADObject* a = construction("A", {-10, -10, 0}, {10, 10, 0});
    // B's line lies fully inside the window too; it is left out only because A alone is a selected
    // construction.
    construction("B", {-5, 5, 0}, {5, -5, 0});
    construction("Rand", {-100, -100, 0}, {-60, 100, 0});
    fit();
    doc.Fang()->SelectedConstr().NewItem(a->ID());
    const QPoint lo = screen({-20, -20, 0}), hi = screen({20, 20, 0});
    // The two corners are passed directly, without going through the click handling.
    doc.Choose()->ChooseFenster(QPoint(lo.x(), hi.y()), QPoint(hi.x(), lo.y()));
    ASSERT_EQ(doc.Choose()->ChooseSelection().Count(), 1);
    EXPECT_EQ(doc.Choose()->ChooseSelection().GetItem(0), a->Entities()->GetItem(0));
}

TEST_F(InteractionTest, ClickPickWithCtrlTogglesAndPriorities)
{
    TUniversalCADList& groups = *doc.CurrentFloor()->ChildList();
    TUniversalCADObject* g5 = groups.NewGroup("G5");
    TUniversalCADObject* g7 = groups.NewGroup("G7");
    // A runs along x and B along y; they cross at the origin and belong to different groups.
    TUniversalCADObject* a = construction("A", {-50, 0, 0}, {50, 0, 0}, g5->ChildList());
    TUniversalCADObject* b = construction("B", {0, -50, 0}, {0, 50, 0}, g7->ChildList());
    // C lies far from the cross and is selected beforehand to show that a plain click replaces the
    // selection.
    TUniversalCADObject* far = construction("C", {-100, -100, 0}, {-90, -100, 0}, g5->ChildList());
    construction("Rand", {100, 100, 0}, {90, 100, 0});
    fit();
    TCAD_Fang& fang = *doc.Fang();
    fang.SetSearchType(ftObject);
    int reports = 0;
    // Counts each time the fang reports a change of the selected constructions.
    fang.OnConstructionsSelected = [&] { ++reports; };
    const QPoint cross = screen({0, 0, 0});
    // A plain click selects exactly what lies under the cursor.
    fang.SelectedConstr().NewItem(far->ID());
    click(cross);
    auto ids = Ids(fang.SelectedConstr());
    // Both lists are sorted because the order of the selection is not checked.
    std::sort(ids.begin(), ids.end());
    std::vector<std::int32_t> both{a->ID(), b->ID()};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(ids, both);
    // Ctrl on the point of A alone removes A and keeps B.
    click(screen({-40, 0, 0}), Qt::ControlModifier);
    EXPECT_EQ(Ids(fang.SelectedConstr()), std::vector<std::int32_t>{b->ID()});
    EXPECT_GT(reports, 0);
    // With group 7 first in the priority list only the construction of group 7 stays.
    fang.SelectionPrioryList().NewItem(g7->ID());
    click(cross);
    EXPECT_EQ(Ids(fang.SelectedConstr()), std::vector<std::int32_t>{b->ID()});
    // The pixel at the cross has a construction and the one at (60, 60) has none; the third
    // argument is null.
    EXPECT_TRUE(fang.IsConstructionAtPoint(cross.x(), cross.y(), nullptr));
    const QPoint empty = screen({60, 60, 0});
    EXPECT_FALSE(fang.IsConstructionAtPoint(empty.x(), empty.y(), nullptr));
}

TEST_F(InteractionTest, PickByIdAndSearchType)
{
    TUniversalCADList& groups = *doc.CurrentFloor()->ChildList();
    TUniversalCADObject* g = groups.NewGroup("G");
    TUniversalCADObject* a = construction("A", {0, 0, 0}, {1, 0, 0}, g->ChildList());
    TCAD_Fang& fang = *doc.Fang();
    // Finding A by its id makes it current, and its group and floor become current with it.
    EXPECT_TRUE(fang.SearchForConstr_FromID(a->ID(), true, false, false));
    EXPECT_EQ(doc.CurrentConstruction(), a);
    EXPECT_EQ(doc.CurrentGroup(), g);
    // The floor is the first one in the document, the one created by New in SetUp.
    EXPECT_EQ(doc.CurrentFloor(), doc.Floors()->Items(0));
    // Id 0: every construction of every group (standard ones included: 3 here).
    EXPECT_TRUE(fang.SearchForConstr_FromID(0, true, false, false));
    EXPECT_EQ(fang.SelectedConstr().Count(), 3);
    // An id that no object has gives false.
    EXPECT_FALSE(fang.SearchForConstr_FromID(-12345, true, false, false));
    // Switching to ftEntities clears the selection once; the same value again changes nothing.
    fang.SelectedConstr().NewItem(a->ID());
    fang.SetSearchType(ftEntities);
    EXPECT_EQ(fang.SelectedConstr().Count(), 0);
    fang.SelectedConstr().NewItem(a->ID());
    fang.SetSearchType(ftEntities);
    EXPECT_EQ(fang.SelectedConstr().Count(), 1);
}

TEST_F(InteractionTest, SnapSearchModesAndBlockMembers)
{
    construction("A", {-50, 0, 0}, {50, 0, 0});
    TUniversalCADObject* b = construction("B", {0, -50, 0}, {0, 50, 0});
    construction("Rand", {-100, -100, 0}, {-60, 100, 0});
    fit();
    TCAD_Fang& fang = *doc.Fang();
    const QPoint cross = screen({0, 0, 0});
    // The snap kind found at the cross of the two lines, 0 for none.
    const auto snapAt = [&](std::int16_t osmode) {
        doc.Globals()->SetOSMode(osmode);
        fang.DrawStart();
        fang.FangMouseMove(cross.x(), cross.y());
        EXPECT_TRUE(fang.FangTimer().isActive());
        fang.FangTimerTick();
        EXPECT_FALSE(fang.FangTimer().isActive());
        // 0 stands for no snap, so a missed snap cannot be taken for any snap kind.
        const std::int32_t tag = fang.PunktGefangen() ? fang.FangTag() : 0;
        if (tag == osIntersection) {
            EXPECT_NEAR(fang.FangPunkt().x, 0, 1e-9);
            EXPECT_NEAR(fang.FangPunkt().y, 0, 1e-9);
        }
        // Drawing stops after each call, so the next call starts its own fresh cycle.
        fang.DrawStop();
        return tag;
    };
    EXPECT_EQ(snapAt(osIntersection), osIntersection);
    // Without the intersection bit no intersection: the nearest end point of a touched line wins.
    EXPECT_EQ(snapAt(osEndPoint), osEndPoint);
    // Snap modes 0: mouse moves never start the timer.
    doc.Globals()->SetOSMode(0);
    fang.DrawStart();
    // The timer is stopped before the move, so a running timer afterwards could only have been
    // started by that move.
    fang.FangTimer().stop();
    fang.FangMouseMove(cross.x(), cross.y());
    EXPECT_FALSE(fang.FangTimer().isActive());
    fang.DrawStop();
    // A line of a block list never gives an intersection.
    b->Entities()->SetListType(eltBlock);
    EXPECT_EQ(snapAt(osIntersection), 0);
}

TEST_F(InteractionTest, ZoomWindowFactors)
{
    construction("Rand", {-100, -100, 0}, {-60, 100, 0});
    fit();
    TCAD_Zoom& zoom = *doc.Zoom();
    struct Case
    {
        int w, h;
        double factor;
    };
    // The zoom takes the tighter of the two ratios: 200 x 50 gives min(800 / 200, 600 / 50) =
    // min(4, 12) = 4, and 100 x 300 gives min(8, 2) = 2.
    const Case cases[] = {{200, 50, 4}, {100, 300, 2}};
    for (const Case& c : cases) {
        // Each case starts from the fitted scale, so the ratio measures this window only.
        fit();
        const float before = view().ClientAreaCamera()->SceneScale();
        zoom.ZoomFenster_Start();
        click(QPoint(300, 200));
        EXPECT_EQ(zoom.ZoomStatus(), zsWindow_TO);
        // Releasing at the first corner keeps waiting.
        doc.DoCADViewMouseUp(nullptr, Qt::LeftButton, {}, 300, 200);
        EXPECT_EQ(zoom.ZoomStatus(), zsWindow_TO);
        click(QPoint(300 + c.w, 200 + c.h));
        EXPECT_EQ(zoom.ZoomStatus(), zsNothing);
        EXPECT_NEAR(view().ClientAreaCamera()->SceneScale() / before, c.factor, 1e-5);
    }
    // Press, drag and release zooms as well.
    fit();
    const float before = view().ClientAreaCamera()->SceneScale();
    zoom.ZoomFenster_Start();
    // The drag from (100, 100) to (500, 200) spans 400 x 100 pixels, so min(800 / 400, 600 / 100)
    // = 2; the move on the way changes nothing.
    doc.DoCADViewMouseDown(nullptr, Qt::LeftButton, {}, 100, 100);
    doc.DoCADViewMouseMove(nullptr, {}, 300, 200);
    doc.DoCADViewMouseUp(nullptr, Qt::LeftButton, {}, 500, 200);
    EXPECT_NEAR(view().ClientAreaCamera()->SceneScale() / before, 2, 1e-5);
    // The zoom window leaves nothing on the fang stack.
    EXPECT_EQ(doc.FangStack().Count(), 0);
}

TEST_F(InteractionTest, TheZoomWindowsBandShowsOverTheDrawing)
{
    // A filled square under the band; the band from (300, 200) to the pointer at (500, 400).
    TCAD_EntityList& list = *doc.CurrentConstruction()->Entities();
    // The solid is drawn with colour index 3, so the band is checked over a filled area and not
    // only over the white ground.
    doc.SetCurrentColIndex(3);
    list.AddSolid(1, 1, 0, {-100, -100, 0}, {100, -100, 0}, {100, 100, 0}, {-100, 100, 0}, {0, 0, 1}, 0);
    fit();
    doc.Zoom()->ZoomFenster_Start();
    click(QPoint(300, 200));
    doc.DoCADViewMouseMove(nullptr, {}, 500, 400);
    // Grabbing the framebuffer draws a frame that includes the band.
    const QImage frame = view().ClientAreaGL()->grabFramebuffer();
    // The frame is saved only when the environment variable is set.
    if (const char* dir = std::getenv("VYX_PICTURE_DIR"))
        frame.save(QString::fromLocal8Bit(dir) + QStringLiteral("/zoom_window.png"));
    // The band's colour (0.5, 0.5, 1) on its edges, over the white ground and over the square.
    for (const QPoint& p : {QPoint(400, 200), QPoint(500, 300), QPoint(400, 400), QPoint(300, 300)})
        EXPECT_TRUE(test::PixelNear(frame, p.x(), p.y(), 0x8080FF, 40)) << p.x() << ", " << p.y();
    // The window zoom is cancelled so that the mode does not stay open.
    doc.Zoom()->Zoom_Cancel();
}

TEST_F(InteractionTest, NewRotationModes)
{
    TCAD_Zoom& zoom = *doc.Zoom();
    TMouseInteraction& mi = zoom.MouseInteraction();
    // Nothing is bound by default.
    held = Qt::RightButton;
    doc.DoCADViewMouseDown(nullptr, Qt::RightButton, {}, 10, 10);
    EXPECT_EQ(zoom.ZoomStatus(), zsNothing);
    EXPECT_EQ(mi.BindActions(), 0);

    mi.EnableRotate(rmXorY, Qt::RightButton);
    doc.DoCADViewMouseDown(nullptr, Qt::RightButton, {}, 100, 100);
    EXPECT_EQ(zoom.ZoomStatus(), zsRotateNew);
    EXPECT_EQ(mi.CurrentState(), TMouseInteraction::csRotateXorYPending);
    // A move of 5 by 5 is equal in x and y; this tie picks Y.
    doc.DoCADViewMouseMove(nullptr, {}, 105, 105); // a diagonal picks Y
    EXPECT_EQ(zoom.RotateNewDirection(), TCAD_Zoom::rdY);
    EXPECT_EQ(mi.CurrentState(), TMouseInteraction::csRotateY);
    // The direction is fixed once chosen, so a move that is clearly vertical keeps Y.
    doc.DoCADViewMouseMove(nullptr, {}, 105, 160); // the first movement decided
    EXPECT_EQ(zoom.RotateNewDirection(), TCAD_Zoom::rdY);
    // The release ends both the zoom status and the interaction state.
    doc.DoCADViewMouseUp(nullptr, Qt::RightButton, {}, 105, 160);
    EXPECT_EQ(zoom.ZoomStatus(), zsNothing);
    EXPECT_EQ(mi.CurrentState(), TMouseInteraction::csNone);

    // Limited: angle 1 stops at 90 degrees and turns back.
    mi.EnableRotateXY(0, 90, -90, 90, 1, Qt::RightButton);
    doc.DoCADViewMouseDown(nullptr, Qt::RightButton, {}, 100, 400);
    // 0.6 degrees per pixel upwards: 200 pixels would be 120 degrees.
    doc.DoCADViewMouseMove(nullptr, {}, 100, 200);
    EXPECT_DOUBLE_EQ(zoom.RotateNewCurrentAngle1(), 90);
    // 300 pixels up still gives 90: the angle stays at its limit.
    doc.DoCADViewMouseMove(nullptr, {}, 100, 100);
    EXPECT_DOUBLE_EQ(zoom.RotateNewCurrentAngle1(), 90);
    // Fifty pixels down from where it stopped give 90 - 50 x 0.6 = 60; measured from the press at
    // 400 it would still be 250 x 0.6 = 150, limited to 90, so the excess movement past the limit
    // is not kept.
    doc.DoCADViewMouseMove(nullptr, {}, 100, 150);
    EXPECT_DOUBLE_EQ(zoom.RotateNewCurrentAngle1(), 60);
    // A move with no button held ends the rotation.
    held = {};
    // held is empty, so this move sees no pressed button.
    doc.DoCADViewMouseMove(nullptr, {}, 100, 150);
    EXPECT_EQ(zoom.ZoomStatus(), zsNothing);
}

TEST_F(InteractionTest, ZoomToSelectionMargin)
{
    // For 100: 0.154 x ln 100 = 0.709, and 1 / (0.709 - 0.1) = 1.64.
    EXPECT_NEAR(TCAD_Zoom::SelectionMargin(100), 1 / (0.154 * std::log(100.0) - 0.1), 1e-12);
    EXPECT_NEAR(TCAD_Zoom::SelectionMargin(100), 1.64, 0.005);
    // For 0 and 1 the logarithm would be undefined or 0, and the result equals the value for 100.
    for (std::uint16_t f : {0, 1})
        EXPECT_EQ(TCAD_Zoom::SelectionMargin(f), TCAD_Zoom::SelectionMargin(100)) << f;
    // Just above e^(0.1 / 0.154) = 1.91 the formula itself holds: 1 / (0.154 ln 2 - 0.1) = 148.27.
    EXPECT_NEAR(TCAD_Zoom::SelectionMargin(2), 148.27, 0.01);

    construction("Rand", {-100, -100, 0}, {-60, 100, 0});
    fit();
    const float all = view().ClientAreaCamera()->SceneScale();
    // Zooming by 3 moves the scale away from the fit, so that the check below shows a change back.
    view().Zoom(3);
    TIntegerList none;
    // An empty id list brings the scale back to the one of the full fit.
    doc.Zoom()->Zoom_Selected(none, false);
    EXPECT_FLOAT_EQ(view().ClientAreaCamera()->SceneScale(), all);
}

TEST(SnapMarkers, RecordedStrips)
{
    // A 100 x 100 viewer with the point in its centre: 5 pixels are 0.1 in device coordinates.
    struct Case
    {
        std::int32_t tag;
        std::vector<std::vector<std::pair<double, double>>> strips;
    };
    // d = 0.05 x sqrt 2, about 0.0707, so (d, d) and (-d, -d) lie at distance 0.1 from the centre
    // on the diagonals.
    const double d = 0.05 * std::sqrt(2.0);
    std::vector<std::pair<double, double>> octagon;
    // Nine points from k = 0 to 8: the last one repeats the first and closes the octagon.
    for (int k = 0; k <= 8; ++k)
        octagon.emplace_back(0.1 * std::cos(k * std::numbers::pi / 4),
                             0.1 * std::sin(k * std::numbers::pi / 4));
    const std::vector<std::pair<double, double>> square{
        {-0.1, -0.1}, {0.1, -0.1}, {0.1, 0.1}, {-0.1, 0.1}, {-0.1, -0.1}};
    const Case cases[] = {
        {osEndPoint, {square}},
        {osMidPoint, {{{-0.1, -0.1}, {0.1, -0.1}, {0, 0.1}, {-0.1, -0.1}}}},
        {osCenter, {octagon}},
        {osNode, {octagon, {{-d, -d}, {d, d}}, {{-d, d}, {d, -d}}}},
        {osQuadrant, {{{0, -0.1}, {0.1, 0}, {0, 0.1}, {-0.1, 0}, {0, -0.1}}}},
        {osIntersection, {{{-0.1, -0.1}, {0.1, 0.1}}, {{-0.1, 0.1}, {0.1, -0.1}}}},
        {osInsertion,
         {{{-0.1, -0.04},
           {-0.1, 0.1},
           {0.04, 0.1},
           {0.04, 0.04},
           {0.1, 0.04},
           {0.1, -0.1},
           {-0.04, -0.1},
           {-0.04, -0.04},
           {-0.1, -0.04}}}},
        {osPerpendicular, {{{-0.1, 0.1}, {-0.1, -0.1}, {0.1, -0.1}}, {{-0.1, 0}, {0, 0}, {0, -0.1}}}},
        {999, {square}},
    };
    for (const Case& c : cases) {
        test::RecordingContext rc;
        // The marker is drawn at (50, 50) in a 100 x 100 viewport, so the vertices are in device
        // coordinates around 0.
        TCAD_Fang::RenderFangMarker(rc.rci, c.tag, 50, 50, 100, 100);
        EXPECT_EQ(rc.gl.firstError(), GLenum(GL_NO_ERROR)) << c.tag;
        std::vector<test::ExpectedCall> expected;
        for (const auto& strip : c.strips) {
            expected.push_back({"glBegin", {GL_LINE_STRIP}});
            for (const auto& [x, y] : strip)
                expected.push_back({"glVertex2d", {x, y}});
            expected.push_back({"glEnd", {}});
        }
        // Only the drawing calls are compared, in order; each strip is one glBegin(GL_LINE_STRIP),
        // its vertices and glEnd.
        EXPECT_TRUE(test::CallsMatch(test::Only(rc.gl.calls(), {"glBegin", "glVertex2d", "glEnd"}), expected))
            << "tag " << c.tag;
        // Every tag sets the same colour and point size.
        EXPECT_TRUE(test::CallsMatch(test::Only(rc.gl.calls(), {"glColor4f", "glPointSize"}),
                                     {{"glColor4f", {0.5, 0.5, 1, 1}}, {"glPointSize", {10}}}));
    }
}

TEST_F(InteractionTest, MarkersOverASmallDrawing)
{
    construction("A", {-50, 0, 0}, {50, 0, 0});
    construction("B", {0, -50, 0}, {0, 50, 0});
    construction("Rand", {-100, -100, 0}, {-60, 100, 0});
    fit();
    // Every marker in a row above the cross, drawn after the scene.
    const std::int32_t tags[] = {osEndPoint, osMidPoint,     osCenter,    osNode,
                                 osQuadrant, osIntersection, osInsertion, osPerpendicular};
    QPoint places[8];
    for (int i = 0; i < 8; ++i)
        places[i] = screen({-70.0 + 20 * i, 30, 0});
    // The markers are drawn from the after-render hook, so they lie over the scene.
    doc.OnAfterRender = [&](TRenderContextInfo& rci, bool, bool) {
        // The marker routine takes y from the bottom, so the screen y is flipped with the buffer
        // height.
        for (int i = 0; i < 8; ++i)
            TCAD_Fang::RenderFangMarker(rci, tags[i], places[i].x(), buffer().Height() - places[i].y(),
                                        buffer().Width(), buffer().Height());
    };
    // A 500 x 300 part of the frame from (200, 150) is compared with the stored golden image.
    const QImage frame = render(buffer(), 800, 600).copy(200, 150, 500, 300);
    EXPECT_TRUE(test::MatchesGolden(frame, "document/tests/golden/snap_markers.png"));
}

} // namespace
} // namespace cad
