// Tests of the plane and the shadow plane: the quad and the grid with their texture ranges, the
// stored sizes, extents, screen tests and snaps, the shadow pass and the line meeting a plane.
#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/entity_intersections.h"
#include "cad/entities/light.h"
#include "cad/entities/line.h"
#include "cad/entities/plane.h"
#include "cad/entities/shadow_plane.h"
#include "cad/entities/tests/entity_test_fixture.h"
#include "cad/geometry/point3d_list.h"
#include "cad/tests/recorded_calls.h"

#include <gtest/gtest.h>

namespace cad {
namespace {

using test::CallsMatch;
using test::Only;
using test::RecordingContext;

// Each test builds its planes in the fixture's entity list and compares only what `geometry` keeps
// from the recorded GL calls.
class Planes : public test::EntityTest
{
protected:
    // `AddPlane` takes no size, and a new plane reads back width and height 0, so this helper sets
    // both afterwards; they are stored as float.
    TPlane_* plane(double w, double h, const TPoint3D& centre = {})
    {
        TPlane_* p = list.AddPlane(1, 1, 0, cZAxis, 0, 0, centre);
        p->SetWidth(float(w));
        p->SetHeight(float(h));
        return p;
    }
    static std::vector<GLCall> geometry(TPlane_& p)
    {
        // Only begin, texture coordinate, vertex and end calls are kept, so matrix and state calls
        // do not affect the comparisons.
        return Only(drawCalls(p), {"glBegin", "glTexCoord2f", "glVertex3f", "glEnd"});
    }
};

TEST_F(Planes, DefaultPlaneIsOneQuadWithATenthOfTheTexture)
{
    TPlane_* p = list.AddPlane(1, 1, 0, cZAxis, 0, 0, {});
    // A new plane reports entity kind 34 and starts with zero width and height.
    EXPECT_EQ(p->EntityKind(), 34);
    EXPECT_EQ(p->Width(), 0.0f);
    EXPECT_EQ(p->Height(), 0.0f);
    p->SetWidth(4);
    p->SetHeight(2);
    // Width 4 and height 2 put the corners at x ±2 and y ±1, listed from top right anticlockwise,
    // while s and t each run only from 0 to 0.1.
    EXPECT_TRUE(CallsMatch(geometry(*p), {{"glBegin", {GL_QUADS}},
                                          {"glTexCoord2f", {0.1, 0.1}},
                                          {"glVertex3f", {2, 1, 0}},
                                          {"glTexCoord2f", {0, 0.1}},
                                          {"glVertex3f", {-2, 1, 0}},
                                          {"glTexCoord2f", {0, 0}},
                                          {"glVertex3f", {-2, -1, 0}},
                                          {"glTexCoord2f", {0.1, 0}},
                                          {"glVertex3f", {2, -1, 0}},
                                          {"glEnd", {}}}));
}

TEST_F(Planes, GridCountsTFromZeroWhileTheQuadTakesTheOffset)
{
    TPlane_* p = plane(4, 2);
    // The offset of 0.5 shifts t in the single quad but not in the tiled grid, as the two halves
    // of this test show.
    p->SetYOffset(0.5);
    // The tile style replaces the single quad with a triangle strip, and its vertices run down
    // each column from left to right.
    p->SetStyle(psTileTexture);
    // One row of one tile: t from 0 to 0.1, s from 0 to 0.1.
    EXPECT_TRUE(CallsMatch(geometry(*p), {{"glBegin", {GL_TRIANGLE_STRIP}},
                                          {"glTexCoord2f", {0, 0.1}},
                                          {"glVertex3f", {-2, 1, 0}},
                                          {"glTexCoord2f", {0, 0}},
                                          {"glVertex3f", {-2, -1, 0}},
                                          {"glTexCoord2f", {0.1, 0.1}},
                                          {"glVertex3f", {2, 1, 0}},
                                          {"glTexCoord2f", {0.1, 0}},
                                          {"glVertex3f", {2, -1, 0}},
                                          {"glEnd", {}}}));
    p->SetStyle(psSingleQuad | psTileTexture);
    // Adding `psSingleQuad` brings back the four-corner quad even though tiling is still set.
    const auto quad = Only(geometry(*p), {"glTexCoord2f"});
    ASSERT_EQ(quad.size(), 4u);
    // Corner 0 (top right) gets t 0.1 + 0.5 = 0.6 and corner 2 (bottom left) gets t 0 + 0.5 = 0.5;
    // s is unshifted.
    EXPECT_TRUE(CallsMatch({quad[0], quad[2]}, {{"glTexCoord2f", {0.1, 0.6}}, {"glTexCoord2f", {0, 0.5}}}));
}

TEST_F(Planes, ScopesAboveOneAndZeroTilesAreCorrected)
{
    TPlane_* p = plane(6, 3);
    // A scope of 3 reads back as 1, and zero tiles read back as one tile.
    p->SetXScope(3);
    EXPECT_EQ(p->XScope(), 1.0f);
    p->SetXTiles(0);
    p->SetYTiles(3);
    EXPECT_EQ(p->XTiles(), 1u);
    p->SetStyle(psTileTexture);
    // Three rows of one tile, 1 high each.
    const auto strips = Only(geometry(*p), {"glBegin"});
    // Three Y tiles give three strips over the height of 3, one row each.
    EXPECT_EQ(strips.size(), 3u);
    const auto v = Only(geometry(*p), {"glVertex3f"});
    ASSERT_EQ(v.size(), 12u);
    // `v[4]` and `v[5]` open the second strip, and that row spans y 0.5 to -0.5.
    EXPECT_TRUE(CallsMatch({v[4], v[5]}, {{"glVertex3f", {-3, 0.5, 0}}, {"glVertex3f", {-3, -0.5, 0}}}));
}

TEST_F(Planes, ExtentsFollowTheSize)
{
    // Width 4 and height 2 around (1, 2, 3) span x -1..3 and y 1..3, and the extents are flat at z
    // 3.
    TPlane_* p = plane(4, 2, {1, 2, 3});
    TPoint3D emax = cEmptyMaxExtent, emin = cEmptyMinExtent;
    ASSERT_TRUE(p->Max_Min_Extents(emax, emin));
    EXPECT_TRUE(test::Near(emin, {-1, 1, 3}));
    EXPECT_TRUE(test::Near(emax, {3, 3, 3}));
    // Width 10 moves the lower x to 1 - 5 = -4.
    p->SetWidth(10);
    emax = cEmptyMaxExtent, emin = cEmptyMinExtent;
    ASSERT_TRUE(p->Max_Min_Extents(emax, emin));
    EXPECT_TRUE(test::Near(emin, {-4, 1, 3}));
}

TEST_F(Planes, SelectionAndSnaps)
{
    // 40 x 20 around (50, -50): screen corners (30, 40) .. (70, 60) with y downwards.
    TPlane_* p = plane(40, 20, {50, -50, 0});
    const TFangContextInfo fci = context();
    EXPECT_TRUE(p->IsInsideRect3D(fci, {29, 39}, {71, 61}));
    // Starting the rectangle at x 31 leaves the left edge at 30 outside it, so the plane is not
    // enclosed.
    EXPECT_FALSE(p->IsInsideRect3D(fci, {31, 39}, {71, 61}));
    EXPECT_TRUE(p->IsTouchRect3D(fci, {65, 55}, {80, 80}));
    // This rectangle lies wholly within the plane and crosses none of its edges, so a touch test
    // looks at edges, not area.
    EXPECT_FALSE(p->IsTouchRect3D(fci, {40, 45}, {60, 55}));

    // The mouse at (71, 61) is nearest the screen corner (70, 60), which is world (70, -60, 0)
    // because world y is negated on screen.
    TFangResult corner = snap(*p, osEndPoint, {71, 61});
    EXPECT_EQ(corner.Entity, p);
    EXPECT_TRUE(test::Near(corner.closest_vertex, {70, -60, 0}));
    // The mouse at (50, 39) is nearest the middle of the top edge at screen (50, 40), which is
    // world (50, -40, 0).
    TFangResult middle = snap(*p, osMidPoint, {50, 39});
    EXPECT_EQ(middle.Entity, p);
    EXPECT_TRUE(test::Near(middle.closest_vertex, {50, -40, 0}));
    // Inside, away from the edges, and no snap mode on: a candidate with nothing to snap to.
    TFangResult inside = snap(*p, 0, {50, 50});
    EXPECT_EQ(inside.EntityList.size(), 1u);
    EXPECT_EQ(inside.Entity, nullptr);
}

TEST_F(Planes, ALineMeetsTheUnboundedPlane)
{
    TPlane_* p = list.AddPlane(1, 1, 0, {0, 0, -1}, 0, 0, {0, 0, -2});
    p->SetWidth(1);
    p->SetHeight(1);
    // The plane z = 2 (its centre lies at -2 along the downward normal).
    TLine_* line = list.AddLine(1, 1, 0, cZAxis, 0, {10, 10, 0}, {10, 10, 4});
    TPoint3DList points;
    ASSERT_TRUE(IntersectLineWith(*line, *p, points, true));
    ASSERT_EQ(points.Count(), 1);
    EXPECT_TRUE(test::Near(points[0], {10, 10, 2}));
    // This line stops at z 1, short of the plane at z 2, so no point is found.
    TLine_* shortLine = list.AddLine(1, 1, 0, cZAxis, 0, {0, 0, 0}, {0, 0, 1});
    points.Clear();
    EXPECT_FALSE(IntersectLineWith(*shortLine, *p, points, true));
}

class ShadowPlanes : public test::EntityTest
{
protected:
    // Shadow planes are made by kind number 35, then given their normal and a size of 20 by 20.
    TShadowPlane_* shadowPlane(const TPoint3D& normal = cZAxis)
    {
        auto* p = static_cast<TShadowPlane_*>(list.NewItem(35));
        p->SetExtrusion(normal);
        p->SetWidth(20);
        p->SetHeight(20);
        return p;
    }
    // Rendered with the eye 10 above the origin, looking down.
    static std::vector<GLCall> render(TCAD_Entity& e)
    {
        RecordingContext rc;
        rc.gl.glTranslatef(0, 0, -10);
        e.Render(rc.rci, {false, rmAll});
        // The helper also fails the test if the render left any GL error behind.
        EXPECT_EQ(rc.gl.firstError(), GLenum(GL_NO_ERROR));
        return rc.gl.calls();
    }
};

TEST_F(ShadowPlanes, SeenFromBehindNothingIsDrawn)
{
    // A normal pointing away from the eye, which looks down, means the plane is seen from behind.
    TShadowPlane_* p = shadowPlane({0, 0, -1});
    EXPECT_EQ(p->EntityKind(), 35);
    EXPECT_TRUE(Only(render(*p), {"glBegin", "glStencilFunc", "glClear"}).empty());
}

TEST_F(ShadowPlanes, WithoutALightOnlyThePlaneFillsTheStencil)
{
    TShadowPlane_* p = shadowPlane();
    // With no shadowed light, the only work is to clear the stencil and write 1 wherever the quad
    // is drawn, under an identity matrix.
    EXPECT_TRUE(
        CallsMatch(Only(render(*p), {"glClear", "glStencilFunc", "glStencilOp", "glBegin", "glMultMatrixd"}),
                   {{"glClear", {GL_STENCIL_BUFFER_BIT}},
                    {"glStencilFunc", {GL_ALWAYS, 1, 1}},
                    {"glStencilOp", {GL_REPLACE, GL_REPLACE, GL_REPLACE}},
                    {"glMultMatrixd", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
                    {"glBegin", {GL_QUADS}}}));
}

TEST_F(ShadowPlanes, TheDrawingIsFlattenedFromTheLightOncePerPixel)
{
    // The plane, a line and the light in the drawing; the plane is reached again while it draws
    // the drawing's shadow and draws nothing then.
    TCAD_EntityList& drawing = *doc.CurrentConstruction()->Entities();
    auto* p = static_cast<TShadowPlane_*>(drawing.NewItem(35));
    p->SetWidth(20);
    p->SetHeight(20);
    drawing.AddLine(1, 1, 0, cZAxis, 0, {1, 0, 5}, {0, 1, 5});
    TLight_* light = drawing.AddLight(1, 1, 0, {0, 0, 10}, true, 0, 0, 180, 0, 1, clWhite, clWhite, clBlack,
                                      lsOmni, {0, 0, -1});
    // The begin and end callbacks each count one shadow pass.
    p->SetShadowedLight(light);
    int begun = 0, ended = 0;
    p->OnBeginRenderingShadows = [&](TShadowPlane_&) { ++begun; };
    p->OnEndRenderingShadows = [&](TShadowPlane_&) { ++ended; };
    const auto calls = render(*p);
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(ended, 1);
    // Plane z = 0, light (0, 0, 10, 1): k = 10, the z column drops, w = 10 - z. Point (1, 0, 5)
    // lands at (10, 0, 0) / 5 = (2, 0, 0).
    const auto shadow =
        Only(calls, {"glMultMatrixd", "glStencilFunc", "glStencilOp", "glColor4f", "glVertex3d"});
    // The first three filtered calls belong to the stencil fill. Then comes the shadow matrix and
    // a grey at alpha 0.3, drawn only where the stencil is 1. Each drawn pixel then resets the
    // stencil to 0, so no pixel is blended twice. The only vertices drawn are the line's own,
    // under the identity matrix.
    EXPECT_TRUE(CallsMatch(std::vector<GLCall>(shadow.begin() + 3, shadow.end()),
                           {{"glMultMatrixd", {10, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, -1, 0, 0, 0, 10}},
                            {"glColor4f", {0.8, 0.8, 0.8, 0.3}},
                            {"glStencilFunc", {GL_EQUAL, 1, 1}},
                            {"glStencilOp", {GL_KEEP, GL_KEEP, GL_ZERO}},
                            {"glMultMatrixd", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
                            {"glVertex3d", {1, 0, 5}},
                            {"glVertex3d", {0, 1, 5}}}));
    // Once only: the plane's own quad is not drawn again in its shadow pass.
    EXPECT_EQ(Only(calls, {"glBegin"}).size(), 2u);
}

} // namespace
} // namespace cad
