// The view panel: buttons and bars, locks, conversions, navigation and a
// standard view on screen.
#include "cad/gl/gl_functions.h"
#include "cad/gl/gl_state_cache.h"
#include "cad/gl/glkrv_scene_object.h"
#include "cad/gl/light_source.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/scene_viewer.h"
#include "cad/tests/gl_test_context.h"
#include "cad/view/cad_limits.h"
#include "cad/view/cad_view.h"

#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <thread>

namespace cad {
namespace {

using test::MatchesGolden;
using test::Rgb;

// A view with a drawing box whose limits its handler answers, as the
// document does: transformed, the bounds of the box's corners under the
// current view transformation; else the box itself.
class ViewTest : public test::GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        view = std::make_unique<TCAD_View>();
        ASSERT_TRUE(view->initialized()) << view->InitializationError().toStdString();
        view->SetScrollsVisible(false);
        view->SetVisibleZoomButtons(0);
        view->UpdateLimit = [this](bool transformed, TCAD_ViewDimensions& l) {
            const Matrix ocs = view->GetCurrentOCS();
            l.Init(-1e300L, -1e300L, -1e300L, 1e300L, 1e300L, 1e300L);
            for (int i = 0; i < 8; ++i) {
                TPoint3D p{i & 1 ? boxMax.x : boxMin.x, i & 2 ? boxMax.y : boxMin.y,
                           i & 4 ? boxMax.z : boxMin.z};
                if (transformed)
                    p = Point3DTransform(p, ocs);
                l.X().SetMin(std::min<long double>(l.X().Min(), p.x));
                l.X().SetMax(std::max<long double>(l.X().Max(), p.x));
                l.Y().SetMin(std::min<long double>(l.Y().Min(), p.y));
                l.Y().SetMax(std::max<long double>(l.Y().Max(), p.y));
                l.Z().SetMin(std::min<long double>(l.Z().Min(), p.z));
                l.Z().SetMax(std::max<long double>(l.Z().Max(), p.z));
            }
        };
    }

    void size(int w, int h)
    {
        view->resize(w, h);
        view->Resize();
    }

    TCADCamera& camera() { return *view->ClientAreaCamera(); }
    TGLSceneBuffer& buffer() { return view->ClientAreaGL()->Buffer(); }

    std::unique_ptr<TCAD_View> view;
    TPoint3D boxMin{0, 0, 0};
    TPoint3D boxMax{100, 60, 40};
};

// Counts the panel's invalidations.
class CountingView : public TCAD_View
{
public:
    int invalidations = 0;
    void Invalidate() override
    {
        ++invalidations;
        TCAD_View::Invalidate();
    }
};

TEST_F(ViewTest, CreatedWithTheCameraOfItsPartsAndCentredBars)
{
    EXPECT_EQ(camera().Position(), (TVector4f{0, 0, 1000, 1}));
    EXPECT_EQ(camera().DepthOfView(), 2000);
    EXPECT_EQ(view->CameraFocallength(), 100);
    EXPECT_EQ(view->ClientAreaColor(), clWhite);
    EXPECT_EQ(view->ViewStatus(), vsNothing);
    EXPECT_EQ(view->ZoomSchrittweite(), 1.25);
    for (QScrollBar* bar : {view->ScrollBarRechts(), view->ScrollBarUnten()}) {
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 1000);
        EXPECT_EQ(bar->value(), 500);
        EXPECT_EQ(bar->pageStep(), 917);
    }
}

TEST_F(ViewTest, ButtonsHaveTheirPicturesHintsAndLayout)
{
    TCAD_View v;
    const std::vector<std::pair<QToolButton*, QString>> hints = {
        {v.ZoomAllesSBtn, QStringLiteral("Zoom Alles")},
        {v.ZoomVorherSBtn, QStringLiteral("Zoom Vorher")},
        {v.ZoomFensterSBtn, QStringLiteral("Zoom Fenster")},
        {v.ZoomGroesserSBtn, QStringLiteral("Zoom größer")},
        {v.ZoomKleinerSBtn, QStringLiteral("Zoom kleiner")},
        {v.PanSBtn, QStringLiteral("Pan")},
        {v.RotateSBtn, QStringLiteral("Rotation")},
        {v.OriginSBtn, QStringLiteral("Zoom Original")},
        {v.SpecialSBtn, QStringLiteral("Zoom Ankerplatte")},
    };
    for (const auto& [b, hint] : hints) {
        EXPECT_EQ(b->toolTip(), hint);
        EXPECT_FALSE(b->icon().pixmap(14, 14).isNull()) << hint.toStdString();
        EXPECT_EQ(b->iconSize(), QSize(14, 14));
        EXPECT_EQ(b->width(), 15);
    }
    EXPECT_EQ(v.ZoomAllesSBtn->statusTip(), QStringLiteral("Komplette Zeichnung anzeigen"));
    EXPECT_TRUE(v.RotateSBtn->isCheckable());
    EXPECT_FALSE(v.ZoomAllesSBtn->isCheckable());

    // 29 = zoom all, zoom window, zoom in, zoom out.
    v.SetVisibleZoomButtons(29);
    EXPECT_EQ(v.VisibleZoomButtons(), 29);
    EXPECT_EQ(v.ZoomAllesSBtn->x(), 0);
    EXPECT_EQ(v.ZoomFensterSBtn->x(), 15);
    EXPECT_EQ(v.ZoomGroesserSBtn->x(), 30);
    EXPECT_EQ(v.ZoomKleinerSBtn->x(), 45);
    EXPECT_TRUE(v.ZoomVorherSBtn->isHidden());
    EXPECT_TRUE(v.PanSBtn->isHidden());
    EXPECT_EQ(v.ScrollBarUnten()->x(), 95); // (4 + 1) x 19
    // No buttons and no bars: no bottom panel.
    v.SetScrollsVisible(false);
    v.SetVisibleZoomButtons(0);
    EXPECT_TRUE(v.ScrollPanelUnten()->isHidden());
    EXPECT_TRUE(v.ScrollPanelRechts()->isHidden());
    v.SetVisibleZoomButtons(1);
    EXPECT_FALSE(v.ScrollPanelUnten()->isHidden());
}

TEST_F(ViewTest, GroupedButtonsStoreTheViewAndCancelTheZoomFirst)
{
    std::vector<std::string> events;
    view->OnCancelZoom = [&](QObject* s) { events.push_back(s == view.get() ? "cancel(view)" : "cancel"); };
    view->OnZoomFensterClick = [&](QObject* s) {
        events.push_back(s == view.get() ? "window(view)" : "window");
    };
    view->OnZoomAllesBtnClick = [&](QObject* s) {
        events.push_back(s == view->ZoomAllesSBtn ? "all(button)" : "all");
    };
    view->ZoomFensterSBtn->click();
    view->ZoomAllesSBtn->click();
    EXPECT_EQ(events, (std::vector<std::string>{"cancel(view)", "window(view)", "all(button)"}));
    EXPECT_EQ(camera().Viewmemory().Count(), 1); // the window zoom stored, zoom all's button not
}

TEST_F(ViewTest, ScrollBarPositionByHand)
{
    // W = 800, the drawing from 100 to 900, the centre at 400: 1000 - trunc(1000 / 800 x 500).
    EXPECT_EQ(TCAD_View::ScrollBarPosition(100, 900, 400), 375);
    EXPECT_EQ(TCAD_View::ScrollBarPosition(0, 1000, 500), 500);
    EXPECT_FALSE(TCAD_View::ScrollBarPosition(5, 5, 5).has_value());
}

TEST_F(ViewTest, ScrollBarsShowOnlyForADrawingBeyondTheMiddleEightyPercent)
{
    view->SetScrollsVisible(true);
    size(400, 300);
    buffer().PrepareMatrices();
    view->Zoom_Alles(nullptr); // 95 % of the viewer: beyond the middle 80 %
    EXPECT_FALSE(view->ScrollBarUnten()->isHidden());
    view->Zoom(0.5); // half as large: inside
    EXPECT_TRUE(view->ScrollBarUnten()->isHidden());
    EXPECT_TRUE(view->ScrollBarRechts()->isHidden());
}

TEST_F(ViewTest, PaintLockNestsWithOneInvalidationAtTheOutermostEnd)
{
    CountingView v;
    v.BeginUpdate();
    v.BeginUpdate();
    v.EndUpdate();
    EXPECT_EQ(v.PaintLock(), 1);
    EXPECT_EQ(v.invalidations, 0);
    v.EndUpdate();
    EXPECT_EQ(v.PaintLock(), 0);
    EXPECT_EQ(v.invalidations, 1);
}

TEST_F(ViewTest, TryLockRefusesWithoutBlockingWhileTheLockIsTaken)
{
    view->Lock();
    view->Lock(); // the holder may enter again
    bool other = true;
    std::thread([&] { other = view->TryLock(); }).join();
    EXPECT_FALSE(other);
    view->UnLock();
    view->UnLock();
    std::thread([&] {
        other = view->TryLock();
        if (other)
            view->UnLock();
    }).join();
    EXPECT_TRUE(other);
}

TEST_F(ViewTest, CurrentOCSIsTheArcballThenTheRootMatrix)
{
    view->RotateAxis(rotX, 90); // pitch: (x, y, z) -> (x, z, -y)
    Matrix ocs = view->GetCurrentOCS();
    TPoint3D p = Point3DTransform({1, 2, 3}, ocs);
    EXPECT_NEAR(p.x, 1, 1e-6);
    EXPECT_NEAR(p.y, 3, 1e-6);
    EXPECT_NEAR(p.z, -2, 1e-6);
    // A half turn of the arcball about Y comes first: (x, y, z) -> (-x, y, -z).
    TArcball& a = camera().Arcball();
    a.MouseMove(int(a.XRadius()), int(a.YRadius()));
    a.BeginDrag();
    a.MouseMove(int(2 * a.XRadius()), int(a.YRadius()));
    a.EndDrag();
    p = Point3DTransform({1, 2, 3}, view->GetCurrentOCS());
    EXPECT_NEAR(p.x, -1, 1e-5);
    EXPECT_NEAR(p.y, -3, 1e-5);
    EXPECT_NEAR(p.z, -2, 1e-5);
    view->Reset_Matrix();
    EXPECT_EQ(view->GetCurrentOCS(), Matrix());
}

TEST_F(ViewTest, ConversionsWithoutAWindow)
{
    size(400, 300);
    bool ok = true;
    EXPECT_EQ(view->CAD_to_Screen({10, 10, 0}, nullptr, ok), QPoint(0, 0)); // before the first frame
    EXPECT_FALSE(ok);
    buffer().PrepareMatrices();
    // Orthogonal, scale 1: 400 pixels show 100 units, 4 a unit; rows from the top.
    EXPECT_EQ(view->CAD_to_Screen({10, 10, 0}, nullptr, ok), QPoint(200 + 40, 150 - 40));
    EXPECT_TRUE(ok);
    // With a matrix given, it is used instead of the current one.
    Matrix shift;
    shift.val[3][0] = 5;
    EXPECT_EQ(view->CAD_to_Screen({10, 10, 0}, &shift), QPoint(200 + 60, 150 - 40));
    // Back through the plane z = 0 (pixel y from the bottom).
    const TPoint3D back = view->Screen_to_CAD3D(QPoint(240, 300 - 110), {0, 0, 0}, {0, 0, 1});
    EXPECT_NEAR(back.x, 10, 1e-3);
    EXPECT_NEAR(back.y, 10, 1e-3);
    EXPECT_NEAR(back.z, 0, 1e-3);
    // In a turned view the plane is given in drawing coordinates.
    view->RotateAxis(rotX, 90);
    const QPoint s = view->CAD_to_Screen({10, 0, 7}, nullptr);
    const TPoint3D onPlane = view->Screen_to_CAD3D(QPoint(s.x(), 300 - s.y()), {0, 0, 0}, {0, 1, 0});
    EXPECT_NEAR(onPlane.x, 10, 0.3);
    EXPECT_NEAR(onPlane.z, 7, 0.3);
    EXPECT_NEAR(onPlane.y, 0, 1e-3);
    // The near-plane point under a pixel (y from the top).
    EXPECT_NEAR(view->Screen_to_CAD3D(QPoint(200, 0), nullptr).y, 37.5, 1e-3);
}

TEST_F(ViewTest, AFailedProjectionAnswersZeroAndSaysSo)
{
    size(400, 300);
    buffer().PrepareMatrices();
    camera().SetCameraStyle(csPerspective);
    camera().SetFocalLength(50);
    bool ok = true;
    // A point in the eye's plane has no image.
    EXPECT_EQ(view->CAD_to_Screen({10, 0, 1000}, nullptr, ok), QPoint(0, 0));
    EXPECT_FALSE(ok);
    EXPECT_EQ(camera().Viewmemory().Count(), 0); // the view does not step back
}

TEST_F(ViewTest, ZoomAllFitsTheLimitsOrthogonally)
{
    size(400, 400);
    boxMin = {0, 0, 0};
    boxMax = {200, 100, 0};
    int cancelled = 0;
    view->OnCancelZoom = [&](QObject*) { ++cancelled; };
    view->Zoom_Alles(nullptr);
    // 100 / 200 x NearPlaneBias (1) x 0.95.
    EXPECT_FLOAT_EQ(camera().SceneScale(), 0.5f * 0.95f);
    EXPECT_EQ(camera().FocalLength(), 1);
    EXPECT_EQ(camera().Position(), (TVector4f{100, 50, 1000, 1}));
    EXPECT_EQ(camera().DepthOfView(), 1100);
    EXPECT_EQ(camera().Viewmemory().Count(), 1);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(view->PaintLock(), 0);
    // Without a handler zoom all only stores the view.
    view->UpdateLimit = nullptr;
    view->Zoom_Alles(nullptr);
    EXPECT_FLOAT_EQ(camera().SceneScale(), 0.5f * 0.95f);
    EXPECT_EQ(camera().Viewmemory().Count(), 2);
}

TEST_F(ViewTest, ZoomAllInPerspectiveScalesByTheProjectedExtent)
{
    size(400, 400);
    buffer().PrepareMatrices();
    camera().SetCameraStyle(csPerspective);
    camera().SetSceneScale(0.001f);
    view->Zoom_Alles(nullptr);
    EXPECT_EQ(camera().FocalLength(), 100);
    // Zooming all again converges: the projected box fills 0.95 x 0.95 of the viewer.
    for (int i = 0; i < 4; ++i)
        view->Zoom_Alles(nullptr);
    int minX = 1000, maxX = -1000;
    for (int i = 0; i < 8; ++i) {
        const QPoint s =
            view->CAD_to_Screen({i & 1 ? 100.0 : 0.0, i & 2 ? 60.0 : 0.0, i & 4 ? 40.0 : 0.0}, nullptr);
        minX = std::min(minX, s.x()), maxX = std::max(maxX, s.x());
    }
    EXPECT_NEAR(maxX - minX, 0.95 * 0.95 * 400, 6);
}

TEST_F(ViewTest, ZoomAllInPerspectiveBeforeTheFirstFrameFitsAsAfterIt)
{
    // A view zoomed before it has drawn anything (a drawing built while its window is still hidden,
    // or a report picture): each fit must measure the camera it has just set, not a projection
    // that answers the origin for every point and so multiplies the scale by the viewer's size.
    size(400, 400);
    camera().SetCameraStyle(csPerspective);
    camera().SetSceneScale(0.001f);
    for (int i = 0; i < 5; ++i)
        view->Zoom_Alles(nullptr);
    buffer().PrepareMatrices();
    int minX = 1000, maxX = -1000;
    for (int i = 0; i < 8; ++i) {
        const QPoint s =
            view->CAD_to_Screen({i & 1 ? 100.0 : 0.0, i & 2 ? 60.0 : 0.0, i & 4 ? 40.0 : 0.0}, nullptr);
        minX = std::min(minX, s.x()), maxX = std::max(maxX, s.x());
    }
    EXPECT_NEAR(maxX - minX, 0.95 * 0.95 * 400, 6);
}

TEST_F(ViewTest, ZoomToABox)
{
    size(400, 400);
    struct Paper : TCADViewSpace
    {
        Matrix m;
        const Matrix* SpaceMatrix() const override { return &m; }
    } paper;
    paper.m.val[3][0] = 1000; // the paper space lies 1000 units to the right
    view->Zoom_Selected(&paper, {0, 0, 0}, {50, 20, 0});
    EXPECT_EQ(camera().Position().x, 1025);
    EXPECT_DOUBLE_EQ(camera().SceneScale(), 100.0f / 50); // neither bias nor 0.95
    view->Zoom_SelectedNew(&paper, {0, 0, 0}, {50, 20, 0});
    EXPECT_EQ(camera().Position().x, 1025);
    EXPECT_DOUBLE_EQ(camera().SceneScale(), 2);
    // Without a space the box is taken as it is.
    view->Zoom_Selected(nullptr, {0, 0, 0}, {100, 20, 0});
    EXPECT_EQ(camera().Position().x, 50);
    EXPECT_DOUBLE_EQ(camera().SceneScale(), 1);
    EXPECT_EQ(camera().Viewmemory().Count(), 3);
}

TEST_F(ViewTest, ZoomInThenOutRestoresTheScaleWithTwoNewEntries)
{
    camera().SetSceneScale(0.37f);
    int cancelled = 0;
    view->OnCancelZoom = [&](QObject*) { ++cancelled; };
    view->Zoom_Groesser(nullptr);
    EXPECT_FLOAT_EQ(camera().SceneScale(), 0.37f * 1.25f);
    view->Zoom_Kleiner(nullptr);
    EXPECT_NEAR(camera().SceneScale(), 0.37f, 1e-7);
    EXPECT_EQ(camera().Viewmemory().Count(), 2);
    EXPECT_EQ(cancelled, 2);
}

TEST_F(ViewTest, ZoomPreviousNeedsTwoStoredViews)
{
    camera().SetSceneScale(1);
    view->Zoom(2);
    view->Zoom_Vorher(); // one stored view: nothing
    EXPECT_EQ(camera().SceneScale(), 2);
    EXPECT_EQ(camera().Viewmemory().Count(), 1);
    view->Zoom(3);
    view->Zoom_Vorher(); // the scale from before the second zoom
    EXPECT_EQ(camera().SceneScale(), 2);
    EXPECT_EQ(camera().Viewmemory().Count(), 1);
}

TEST_F(ViewTest, ZoomPreviousRestoresRotationAndArcball)
{
    view->RotateAxis(rotX, 90);
    view->Zoom(1); // stores the pitched view
    view->Ansicht(vdTop);
    view->Zoom(2);
    view->Zoom_Vorher(); // back to the stored top view
    view->Zoom_Vorher(); // back to the pitched view
    const TPoint3D p = Point3DTransform({1, 2, 3}, view->GetCurrentOCS());
    EXPECT_NEAR(p.y, 3, 1e-5);
    EXPECT_NEAR(p.z, -2, 1e-5);
}

TEST_F(ViewTest, StandardViewsStartFromNoRotation)
{
    int zoomAll = 0;
    view->OnZoomAllesBtnClick = [&](QObject* sender) {
        EXPECT_EQ(sender, nullptr);
        ++zoomAll;
    };
    view->Ansicht(vdTop);
    EXPECT_EQ(view->GetCurrentOCS(), Matrix());
    view->Ansicht(vdFront);
    view->Ansicht(vdTop);
    EXPECT_EQ(view->GetCurrentOCS(), Matrix());
    EXPECT_EQ(zoomAll, 3);
    EXPECT_EQ(camera().Viewmemory().Count(), 3);

    // Where the model's X, Y and Z axes point in each standard view, in screen
    // terms (right, up, towards the eye): the front view looks along +Y, the
    // left view along +X.
    struct Case
    {
        TViewDirection direction;
        TPoint3D x, y, z;
    };
    const Case cases[] = {
        {vdFront, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},   {vdBack, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {vdLeft, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},   {vdRight, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {vdBottom, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        view->Ansicht(c.direction);
        const Matrix m = view->GetCurrentOCS();
        for (const auto& [axis, expected] :
             {std::pair{TPoint3D{1, 0, 0}, c.x}, {TPoint3D{0, 1, 0}, c.y}, {TPoint3D{0, 0, 1}, c.z}}) {
            const TPoint3D p = Point3DTransform(axis, m);
            EXPECT_NEAR(p.x, expected.x, 1e-6) << int(c.direction);
            EXPECT_NEAR(p.y, expected.y, 1e-6) << int(c.direction);
            EXPECT_NEAR(p.z, expected.z, 1e-6) << int(c.direction);
        }
    }
}

TEST_F(ViewTest, RotateAboutNoAxisStillResetsTheCameraDepth)
{
    camera().SetDepthOfView(5);
    view->RotateAxis(rotO, 45);
    EXPECT_EQ(view->GetCurrentOCS(), Matrix());
    EXPECT_EQ(camera().DepthOfView(), 40 + 100 + 1000); // box height 40
    EXPECT_EQ(camera().Viewmemory().Count(), 0);
    view->RotateAxis(TPoint3D{0, 0, 1}, 90); // about Z: X onto Y
    const TPoint3D p = Point3DTransform({1, 0, 0}, view->GetCurrentOCS());
    EXPECT_NEAR(p.y, 1, 1e-6);
}

TEST_F(ViewTest, PanMovesTheCameraByTheDrawingDistanceOfTheMouse)
{
    size(400, 300);
    buffer().PrepareMatrices();
    view->AktPanStartpunkt = QPoint(100, 100);
    const TVector4f before = camera().Position();
    view->Pan(100, 100); // at the start point: nothing moves
    EXPECT_EQ(camera().Position(), before);
    view->Pan(140, 120); // 40 pixels right, 20 down: 10 and 5 units; the camera goes the other way
    EXPECT_NEAR(camera().Position().x, before.x - 10, 1e-3);
    EXPECT_NEAR(camera().Position().y, before.y + 5, 1e-3);
    EXPECT_EQ(view->AktPanStartpunkt, QPoint(140, 120));
    // Perspective: through the plane z = 0.
    camera().SetCameraStyle(csPerspective);
    camera().SetFocalLength(50);
    const TVector4f p0 = camera().Position();
    const QPoint a = view->CAD_to_Screen({0, 0, 0}, nullptr);
    view->AktPanStartpunkt = a;
    view->Pan(a.x() + 30, a.y());
    const QPoint b = view->CAD_to_Screen({0, 0, 0}, nullptr);
    EXPECT_NEAR(b.x(), a.x() + 30, 1);
    EXPECT_NE(camera().Position().x, p0.x);
}

TEST_F(ViewTest, MouseMovesPanInPanModeAndAreForwardedOtherwise)
{
    size(400, 300);
    buffer().PrepareMatrices();
    int moves = 0;
    view->OnMouseMove = [&](QObject*, Qt::KeyboardModifiers, int, int) { ++moves; };
    view->Mouse_Move(nullptr, {}, 10, 10);
    EXPECT_EQ(moves, 1);
    view->SetViewStatus(vsPan);
    const TVector4f before = camera().Position();
    view->Mouse_Move(nullptr, {}, 100, 100); // stores the start point
    EXPECT_EQ(view->AktPanStartpunkt, QPoint(100, 100));
    EXPECT_EQ(camera().Position(), before);
    view->Mouse_Move(nullptr, {}, 104, 100); // pans
    EXPECT_NEAR(camera().Position().x, before.x - 1, 1e-3);
    EXPECT_EQ(moves, 1);
    view->SetForceMouseMoveEvent(true);
    view->Mouse_Move(nullptr, {}, 108, 100);
    EXPECT_EQ(moves, 2);
}

TEST_F(ViewTest, LightsLiveUnderTheRootObject)
{
    view->AddLightSource(std::make_unique<TGLLightSource>());
    view->AddLightSource(std::make_unique<TGLLightSource>());
    EXPECT_EQ(view->RootGLObject()->Count(), 2);
    view->RemoveAllLightSources();
    EXPECT_EQ(view->RootGLObject()->Count(), 0);
}

TEST_F(ViewTest, ScrollingMovesTheCameraByTheBarsShareOfTheDrawing)
{
    size(400, 300);
    int pos = 600; // 100 of 1000 to the right: a tenth of the box's width of 100
    const float x = camera().Position().x;
    view->ScrollBars_Scroll(view->ScrollBarUnten(), scTrack, pos);
    EXPECT_NEAR(camera().Position().x, x + 10, 1e-4);
    pos = 600; // the right bar down by a tenth of the box's height of 60
    const float y = camera().Position().y;
    view->ScrollBars_Scroll(view->ScrollBarRechts(), scTrack, pos);
    EXPECT_NEAR(camera().Position().y, y - 6, 1e-4);
}

TEST_F(ViewTest, FrontViewOfAWireBoxOnScreen)
{
    // The box 100 wide, 60 deep and 40 high, with a red diagonal on its front face.
    view->OnRender = [](TRenderContextInfo& rci, bool, bool) {
        GLFunctions& gl = rci.gl();
        rci.GLStates->Disable(GL_LIGHTING);
        gl.glColor3f(0, 0, 0);
        gl.glBegin(GL_LINES);
        const float c[8][3] = {{0, 0, 0},  {100, 0, 0},  {100, 60, 0},  {0, 60, 0},
                               {0, 0, 40}, {100, 0, 40}, {100, 60, 40}, {0, 60, 40}};
        const int e[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                              {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
        for (const auto& edge : e) {
            gl.glVertex3fv(c[edge[0]]);
            gl.glVertex3fv(c[edge[1]]);
        }
        gl.glColor3f(1, 0, 0);
        gl.glVertex3f(0, 0, 0);
        gl.glVertex3f(100, 0, 40);
        gl.glEnd();
        rci.GLStates->Enable(GL_LIGHTING);
    };
    view->OnZoomAllesBtnClick = [this](QObject*) { view->Zoom_Alles(nullptr); };
    view->resize(200, 150);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    view->Ansicht(vdFront);
    // Width decides: 100 / 100 x 0.95; the 200 pixels show 105.3 units, the
    // box 190 x 76 pixels about the centre.
    EXPECT_FLOAT_EQ(camera().SceneScale(), 0.95f);
    const QImage image = view->ClientAreaGL()->grabFramebuffer();
    ASSERT_EQ(image.size(), QSize(200, 150));
    // Inside the box, well off the diagonal through its centre (the diagonal at z = 20, this pixel
    // at z = 20 - 20 / 1.9).
    EXPECT_EQ(Rgb(image, 100, 95), 0xFFFFFFu);
    // The diagonal rises to the right: red near the lower left, not the upper left.
    EXPECT_NE(Rgb(image, 15, 107) & 0xFF0000u, 0u);
    EXPECT_TRUE(MatchesGolden(image, "view/tests/golden/front_wire_box.png"));
    // The window's framebuffer is multisampled; the panel's copy of a frame is the resolved frame.
    EXPECT_GE(view->ClientAreaGL()->Samples(), 4);
    view->SetDrawFramebufferToPanel(true);
    const QImage again = view->ClientAreaGL()->grabFramebuffer();
    EXPECT_EQ(view->PanelFrame().convertToFormat(QImage::Format_RGB32),
              again.convertToFormat(QImage::Format_RGB32));
}

} // namespace
} // namespace cad
