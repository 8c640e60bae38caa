// Limits, the CAD camera's placement rules, its view memory and the rubber band.
#include "cad/gl/glkrv_scene_object.h"
#include "cad/tests/recorded_calls.h"
#include "cad/view/cad_camera.h"
#include "cad/view/cad_limits.h"
#include "cad/view/zoom_rect.h"

#include <gtest/gtest.h>

namespace cad {
namespace {

// Init takes the three maxima before the three minima; this helper lets callers give each axis as
// min, max.
TCAD_ViewDimensions limits(double x0, double x1, double y0, double y1, double z0, double z1)
{
    TCAD_ViewDimensions l;
    l.Init(x1, y1, z1, x0, y0, z0);
    return l;
}

TEST(ViewLimits, InitCubePointsAndScales)
{
    TCAD_ViewDimensions l;
    l.Init(10, 20, 30, -10, -20, -30);
    EXPECT_EQ(l.X().Min(), -10);
    EXPECT_EQ(l.Y().Max(), 20);
    EXPECT_EQ(l.Z().Min(), -30);

    // The limits run x 0 … 1, y 2 … 3, z 4 … 5. Corner 5 is x max, y min, z max, and corner 6 is x
    // min, y max, z max; both lie on the top face z = 5.
    const TPointList p = limits(0, 1, 2, 3, 4, 5).GetCubePoints();
    ASSERT_EQ(p.size(), 8u);
    EXPECT_EQ(p[5], (TPoint3D{1, 2, 5}));
    EXPECT_EQ(p[6], (TPoint3D{0, 3, 5}));

    struct Case
    {
        int w, h;
        double dx, dy, scale;
    };
    // Each extent starts at zero and the limits have no depth, so only dx, dy and the viewer's
    // proportions decide the scale.
    const Case cases[] = {
        {400, 400, 200, 100, 0.5},             // the width decides: 100 / 200
        {800, 400, 200, 400, 0.125},           // the height decides: 100 / (400 x 2)
        {400, 400, 0, 0, 1},                   // a point
        {400, 200, 200, 0, 100.0 / 200},       // no height: the width decides
        {200, 400, 0, 50, 100.0 / 50},         // no width: the height decides
        {400, 800, 100, 0, 100.0 / (100 * 2)}, // tall view, flat limits: 100 / (dx x H / W)
    };
    for (const Case& c : cases)
        EXPECT_NEAR(limits(0, c.dx, 0, c.dy, 0, 0).CalculateScaleFromLimits(c.w, c.h), c.scale, 1e-12)
            << c.w << "x" << c.h << " " << c.dx << " " << c.dy;
}

TEST(ViewLimits, PerspectiveScaleFromProjectedCorners)
{
    // Corners projected onto X 100 ... 500 and Y 100 ... 300 of a view centred on (400, 300): the scale
    // acts about the centre, so the corner farthest from it decides, 300 across and 200 up:
    // 0.95 x min(400 / 300, 300 / 200).
    const auto spread = [](const TPoint3D& p, pMatrix) {
        // Any corner with positive x lands on column 500, else 100; positive y lands on row 300,
        // else 100.
        return QPoint(p.x > 0 ? 500 : 100, p.y > 0 ? 300 : 100);
    };
    EXPECT_NEAR(limits(-1, 1, -1, 1, 0, 0).CalculateScaleFromLimitsPerspective(800, 600, spread, Matrix()),
                0.95 * 400.0 / 300.0, 1e-12);
    // All onto one pixel: 0.95 x min(800, 600).
    const auto onePixel = [](const TPoint3D&, pMatrix) { return QPoint(7, 7); };
    EXPECT_NEAR(limits(-1, 1, -1, 1, 0, 0).CalculateScaleFromLimitsPerspective(800, 600, onePixel, Matrix()),
                570, 1e-12);
    // The matrix given reaches the conversion.
    Matrix ocs;
    // val[3][0] carries the matrix's X translation; the callback looks for 42 there to recognise
    // this matrix.
    ocs.val[3][0] = 42;
    bool seen = false;
    const auto check = [&](const TPoint3D&, pMatrix m) {
        seen = m && m->val[3][0] == 42;
        return QPoint(0, 0);
    };
    limits(0, 1, 0, 1, 0, 0).CalculateScaleFromLimitsPerspective(10, 10, check, ocs);
    EXPECT_TRUE(seen);
}

// Initialize gives the default placement: 1000 above the origin, looking down -Z with Y up,
// orthogonal.
TEST(CADCamera, InitializePlacesItAboveTheDrawing)
{
    TCADCamera c;
    c.Initialize();
    EXPECT_EQ(c.Position(), (TVector4f{0, 0, 1000, 1}));
    EXPECT_EQ(c.Direction(), (TVector4f{0, 0, -1, 0}));
    EXPECT_EQ(c.Up(), (TVector4f{0, 1, 0, 0}));
    EXPECT_EQ(c.CameraStyle(), csOrthogonal);
    EXPECT_EQ(c.FocalLength(), 1);
    EXPECT_EQ(c.DepthOfView(), 2000);
    EXPECT_EQ(c.CameraZDistance(), 1000);
    EXPECT_EQ(c.Centermode(), cmMiddleExtents);
}

TEST(CADCamera, ResetAndCentreWithLimits)
{
    TCADCamera c;
    c.Initialize();
    // The camera goes CameraZDistance (1000) above the limits' top z of 150, to 1150. With true,
    // the position is kept and only the depth follows.
    c.ReSetCameraWithLimits(limits(0, 0, 0, 0, -50, 150), false);
    EXPECT_EQ(c.DepthOfView(), 1300); // 300 + 1000
    EXPECT_EQ(c.Position().z, 1150);

    c.SetPosition(3, 4, 2000);
    c.ReSetCameraWithLimits(limits(0, 0, 0, 0, -50, 150), true);
    EXPECT_EQ(c.DepthOfView(), 2150); // 2000 - 150 + 300
    EXPECT_EQ(c.Position(), (TVector4f{3, 4, 2000, 1}));

    // The camera is centred on the middle of x (0 … 100) and y (-20 … 20), 1000 above the top z of
    // 10.
    c.CenterCameraWithLimits(limits(0, 100, -20, 20, 0, 10));
    EXPECT_EQ(c.Position(), (TVector4f{50, 0, 1010, 1}));
    EXPECT_EQ(c.DepthOfView(), 1110);

    c.SetCentermode(cmPoint);
    // In cmPoint mode, x and y come from OnGetCenterPoint instead of the middle of the limits.
    c.OnGetCenterPoint = [] { return TPoint3D{7, 8, 9}; };
    c.CenterCameraWithLimits(limits(0, 100, -20, 20, 0, 10));
    EXPECT_EQ(c.Position(), (TVector4f{7, 8, 1010, 1})); // the returned z is not used

    // A cube from (0, 0, 0) to (10, 20, 30) centres at (5, 10) and puts the camera at 30 + 1000.
    TCubePoints cube;
    cube.Initialize({0, 0, 0}, {10, 20, 30});
    c.SetCentermode(cmMiddleExtents);
    c.CenterCameraWithCubePoints(cube);
    EXPECT_EQ(c.Position(), (TVector4f{5, 10, 1030, 1}));
    EXPECT_EQ(c.DepthOfView(), 1130);
}

// 101 views go into a memory that keeps 100, so the first is dropped. Pop answers the newest, and
// nullptr once the memory is empty.
TEST(CADCamera, ViewMemoryKeepsTheNewestHundred)
{
    TCADCamera c;
    c.Initialize();
    TGLKRVBaseRootClass root;
    for (int i = 0; i < 101; ++i) {
        c.SetSceneScale(float(i + 1));
        c.AddViewMemoryItem(root);
    }
    EXPECT_EQ(c.Viewmemory().Count(), 100);
    auto newest = c.Viewmemory().Pop();
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->Scenescale, 101);
    EXPECT_EQ(c.Viewmemory().Count(), 99);
    // The first stored (scale 1) is gone: the oldest left has scale 2.
    std::unique_ptr<TViewMemoryItem> last;
    while (auto item = c.Viewmemory().Pop())
        last = std::move(item);
    EXPECT_EQ(last->Scenescale, 2);
    EXPECT_EQ(c.Viewmemory().Pop(), nullptr);
}

// An item records the camera's position, direction, focal length and style. It also records the
// root object's orientation after its pitch of 90, and the arcball's state as a universal object
// that another arcball can load.
TEST(CADCamera, ViewMemoryItemHoldsCameraRootAndArcball)
{
    TCADCamera c;
    c.Initialize();
    c.SetCameraStyle(csPerspective);
    c.SetFocalLength(100);
    TGLKRVBaseRootClass root;
    root.Pitch(90);
    c.Arcball().SetXRadius(10);
    c.Arcball().SetYRadius(10);
    c.Arcball().MouseMove(10, 10);
    c.Arcball().BeginDrag();
    c.Arcball().MouseMove(15, 10);
    c.Arcball().EndDrag();
    c.AddViewMemoryItem(root);
    auto item = c.Viewmemory().Pop();
    // The position (0, 0, 1000, 1) and direction (0, 0, -1) from Initialize appear unchanged in
    // the item.
    EXPECT_EQ(item->PositionZ, 1000);
    EXPECT_EQ(item->PositionW, 1);
    EXPECT_EQ(item->DirectionZ, -1);
    EXPECT_EQ(item->Focallength, 100);
    EXPECT_EQ(item->CameraStyle, csPerspective);
    EXPECT_NEAR(item->RootGLaobjectUpZ, -1, 1e-6);
    EXPECT_NEAR(item->RootGLaobjectDirY, 1, 1e-6);
    TArcball restored;
    restored.LoadFromUniobject(&item->ArcballInfo());
    EXPECT_EQ(restored.Matrix(), c.Arcball().Matrix());
}

// Assign copies the settings and the arcball's rotation. b's view memory stays empty even though a
// holds one stored view.
TEST(CADCamera, AssignCopiesSettingsAndArcballButNotTheMemory)
{
    TCADCamera a;
    a.Initialize();
    a.SetSceneScale(0.25f);
    a.SetNearPlaneBias(2);
    a.SetCameraZDistance(500);
    a.SetCentermode(cmPoint);
    a.Arcball().SetXRadius(10);
    a.Arcball().SetYRadius(10);
    a.Arcball().MouseMove(10, 10);
    a.Arcball().BeginDrag();
    a.Arcball().MouseMove(12, 14);
    a.Arcball().EndDrag();
    TGLKRVBaseRootClass root;
    a.AddViewMemoryItem(root);
    TCADCamera b;
    b.Assign(a);
    EXPECT_EQ(b.SceneScale(), 0.25f);
    EXPECT_EQ(b.NearPlaneBias(), 2);
    EXPECT_EQ(b.CameraStyle(), csOrthogonal);
    EXPECT_EQ(b.Position(), a.Position());
    EXPECT_EQ(b.CameraZDistance(), 500);
    EXPECT_EQ(b.Centermode(), cmPoint);
    for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 4; ++col)
            EXPECT_NEAR(b.Arcball().Matrix().m[r][col], a.Arcball().Matrix().m[r][col], 1e-6);
    EXPECT_EQ(b.Viewmemory().Count(), 0);
}

// The rubber band draws nothing before BeginDrag. From pixel (0, 0) to (400, 300) on a 400 x 300
// viewer it covers the whole normalised square, with pixel row 0 becoming y = 1. The overlay pops
// its projection matrix, leaving one entry.
TEST(ZoomRect, DrawsItsCornersInNormalisedDeviceSpaceWhileDragging)
{
    test::RecordingContext rc;
    TZoomrect z;
    z.SetZoomStartPoint({0, 0});
    z.SetZoomEndPoint({400, 300});
    z.Render(rc.rci, 400, 300);
    EXPECT_TRUE(rc.gl.calls().empty());
    z.BeginDrag();
    z.Render(rc.rci, 400, 300);
    EXPECT_TRUE(test::CallsMatch(test::Only(rc.gl.calls(), {"glBegin", "glVertex3f", "glEnd", "glLineWidth"}),
                                 {{"glLineWidth", {3}},
                                  {"glBegin", {GL_LINE_LOOP}},
                                  {"glVertex3f", {-1, 1, 0}},
                                  {"glVertex3f", {-1, -1, 0}},
                                  {"glVertex3f", {1, -1, 0}},
                                  {"glVertex3f", {1, 1, 0}},
                                  {"glEnd", {}}}));
    EXPECT_EQ(rc.gl.matrixDepth(GL_PROJECTION), 1);
    z.Enddrag();
    EXPECT_FALSE(z.Dragging());
}

// At both pixel scales the line width is 3 x scale and the colour is the opaque overlay colour,
// whatever the cached blend and texture states were.
TEST(ZoomRect, IsVisibleOverABlendedDrawingAndKeepsItsWeightAtEveryResolution)
{
    // The scene left blending and texturing on: the band is drawn opaque and plain anyway.
    for (const float scale : {1.0f, 3.125f}) {
        test::RecordingContext rc;
        rc.rci.pixelScale = scale;
        // The states are enabled through the cache, as a scene would leave them.
        rc.states.Enable(GL_BLEND);
        rc.states.Enable(GL_TEXTURE_2D);
        TZoomrect z;
        z.SetZoomEndPoint({40, 30});
        z.BeginDrag();
        z.Render(rc.rci, 400, 300);
        EXPECT_FALSE(rc.gl.enabled(GL_BLEND));
        EXPECT_FALSE(rc.gl.enabled(GL_TEXTURE_2D));
        EXPECT_TRUE(test::CallsMatch(test::Only(rc.gl.calls(), {"glColor4f", "glLineWidth"}),
                                     {{"glColor4f", {0.5, 0.5, 1, 1}}, {"glLineWidth", {3 * scale}}}));
    }
}

} // namespace
} // namespace cad
