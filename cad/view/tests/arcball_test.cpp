// The arcball: mouse mapping, a drag, its stored state and its overlay.
#include "cad/tests/recorded_calls.h"
#include "cad/view/arcball.h"
#include "core/objectstore/universal_object.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cad {
namespace {

void expectQuat(const TQuaternion& q, float x, float y, float z, float w, const char* what)
{
    EXPECT_NEAR(q.x, x, 1e-4) << what;
    EXPECT_NEAR(q.y, y, 1e-4) << what;
    EXPECT_NEAR(q.z, z, 1e-4) << what;
    EXPECT_NEAR(q.w, w, 1e-4) << what;
}

// Compares all sixteen entries within 1e-6 and reports the row and column of each mismatch.
void expectMatrix(const TMatrix4f& m, const TMatrix4f& e)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(m.m[r][c], e.m[r][c], 1e-6) << r << " " << c;
}

// With radii 200 and 100 the pixel (200, 100) is the disc's centre. x grows to the right and y
// grows upwards, so pixel row 0 maps to y = 1 and column 400 maps to x = 1.
TEST(Arcball, MouseMapsTheViewerOntoTheUnitDisc)
{
    TArcball a;
    a.SetXRadius(200);
    a.SetYRadius(100);
    a.MouseMove(200, 100);
    expectQuat(a.vNow(), 0, 0, 0, 1, "centre");
    a.MouseMove(400, 0); // right edge, top edge
    EXPECT_NEAR(a.vNow().x, 1, 1e-6);
    EXPECT_NEAR(a.vNow().y, 1, 1e-6);
    // Outside the disc: onto its rim, 1 / sqrt(2).
    expectQuat(MouseToSphere(a.vNow()), 0.7071f, 0.7071f, 0, 0, "rim");
    // Inside: onto the sphere above it.
    expectQuat(MouseToSphere(ArcballVector(0.6f, 0, 0)), 0.6f, 0, 0.8f, 0, "sphere");
}

// The centre lifts onto the top of the sphere, (0, 0, 1), and the right edge onto (1, 0, 0). The
// drag quaternion has w = from · to = 0 and axis from × to = (0, 1, 0): a half turn about Y, whose
// matrix negates X and Z and keeps Y.
TEST(Arcball, DragFromTheCentreToTheRightEdgeIsAHalfTurnAboutY)
{
    TArcball a;
    a.SetXRadius(200);
    a.SetYRadius(100);
    a.MouseMove(200, 100);
    a.BeginDrag();
    a.MouseMove(400, 100);
    expectQuat(a.vFrom(), 0, 0, 1, 0, "from");
    expectQuat(a.vTo(), 1, 0, 0, 0, "to");
    expectQuat(a.qDrag(), 0, 1, 0, 0, "drag");
    TMatrix4f half;
    half.m[0][0] = -1;
    half.m[2][2] = -1;
    expectMatrix(a.Matrix(), half);
    a.EndDrag();
    // Ending the drag keeps its rotation in mDown, so the next drag starts from it.
    expectMatrix(a.mDown(), half);
    EXPECT_FALSE(a.Dragging());
    // A point on X turns to -X.
    Point3D p{10, 3, 0};
    // Exact equality holds because the half turn's entries are exactly -1, 0 and 1.
    a.PointRotateArcball(p);
    EXPECT_EQ(p.x, -10);
    EXPECT_EQ(p.y, 3);
}

// Beginning and ending at the same pixel gives equal from and to points, so neither the current
// matrix nor mDown leaves the identity.
TEST(Arcball, DragWithoutMovingChangesNothing)
{
    TArcball a;
    a.SetXRadius(100);
    a.SetYRadius(100);
    a.MouseMove(150, 50);
    a.BeginDrag();
    a.EndDrag();
    expectMatrix(a.Matrix(), TMatrix4f::Identity());
    expectMatrix(a.mDown(), TMatrix4f::Identity());
}

TEST(Arcball, AChangedRadiusResetsTheRotation)
{
    TArcball a;
    a.SetXRadius(100);
    a.SetYRadius(100);
    a.MouseMove(100, 100);
    a.BeginDrag();
    a.MouseMove(150, 80);
    a.EndDrag();
    ASSERT_FALSE(a.Matrix() == TMatrix4f::Identity());
    a.SetXRadius(100); // the same: nothing
    EXPECT_FALSE(a.Matrix() == TMatrix4f::Identity());
    // A different radius changes where every pixel maps, and the rotation goes back to the
    // identity.
    a.SetXRadius(120);
    expectMatrix(a.Matrix(), TMatrix4f::Identity());
}

TEST(Arcball, SavedStateReproducesTheRotation)
{
    TArcball a;
    a.SetXRadius(300);
    a.SetYRadius(200);
    a.MouseMove(300, 200);
    a.BeginDrag();
    a.MouseMove(420, 150);
    a.EndDrag();
    a.MouseMove(100, 300);
    a.BeginDrag();
    a.MouseMove(140, 250);
    a.EndDrag();

    objectstore::TUniversalObject state(0, 0, 0, 0, 0, QString(), nullptr);
    a.SaveToUniObject(&state);
    float v = 0;
    // Column by column: 1025 holds m[1][0] of the ended drags' matrix.
    ASSERT_TRUE(state.GetShortValue_Single(1025, v));
    EXPECT_FLOAT_EQ(v, a.mDown().m[1][0]);
    // 1039 is 1024 + 15, the last of the sixteen entries, which is 1 in a rotation matrix.
    ASSERT_TRUE(state.GetShortValue_Single(1039, v));
    EXPECT_FLOAT_EQ(v, 1);

    TArcball b;
    // Loading restores the ended drags' matrix and leaves the new arcball out of a drag.
    b.LoadFromUniobject(&state);
    expectMatrix(b.Matrix(), a.Matrix());
    EXPECT_FALSE(b.Dragging());
    // Nil only recomputes from the current state.
    b.LoadFromUniobject(nullptr);
    expectMatrix(b.Matrix(), a.Matrix());
    EXPECT_FALSE(b.Dragging());
    // Nothing is written to nil, and an empty object reads as zeros.
    a.SaveToUniObject(nullptr);
    objectstore::TUniversalObject empty(0, 0, 0, 0, 0, QString(), nullptr);
    TArcball c;
    // The empty object yields zero for every entry, so the loaded matrix is all zeros rather than
    // the identity.
    c.LoadFromUniobject(&empty);
    EXPECT_EQ(c.Matrix().m[0][0], 0);
}

TEST(Arcball, Routines)
{
    // Opposite vectors have no unique halfway direction, and the bisector comes back as the zero
    // vector. At a right angle it is the normalised sum, 1 / sqrt(2) on each axis.
    expectQuat(ArcballBisect(ArcballVector(1, 0, 0), ArcballVector(-1, 0, 0)), 0, 0, 0, 0, "opposite");
    expectQuat(ArcballBisect(ArcballVector(1, 0, 0), ArcballVector(0, 1, 0)), 0.7071f, 0.7071f, 0, 0,
               "right angle");
    // i x j = k.
    expectQuat(ArcballQuaternionProduct({1, 0, 0, 0}, {0, 1, 0, 0}), 0, 0, 1, 0, "product");
    TQuaternion from, to;
    ArcballQuaternionToPoints({0, 0, 0, 1}, from, to);
    expectQuat(from, 0, 1, 0, 0, "from of identity");
    expectQuat(to, 0, 1, 0, 0, "to of identity");
    ArcballQuaternionToPoints({0, 0, 1, -1}, from, to); // w < 0 flips from after to is computed
    expectQuat(from, 0, -1, 0, 0, "flipped from");
    expectQuat(to, -1, -1, 0, 0, "to");
    expectMatrix(ArcballQuaternionToMatrix({0, 0, 0, 0}), TMatrix4f::Identity());
}

// Render draws nothing outside a drag. During one it brackets its drawing with the screen overlay,
// which leaves both matrix stacks back at one entry and no GL error.
TEST(Arcball, OverlayOnlyWhileDragging)
{
    test::RecordingContext rc;
    TArcball a;
    a.SetXRadius(100);
    a.SetYRadius(100);
    a.Render(rc.rci);
    EXPECT_TRUE(rc.gl.calls().empty());
    a.MouseMove(100, 100);
    a.BeginDrag();
    a.MouseMove(180, 100);
    a.Render(rc.rci);
    // Rim of 64 vertices, the two drag points, an arc of 17.
    EXPECT_EQ(rc.gl.count("glVertex3f"), 64 + 2 + 17);
    EXPECT_EQ(rc.gl.matrixDepth(GL_MODELVIEW), 1);
    EXPECT_EQ(rc.gl.matrixDepth(GL_PROJECTION), 1);
    EXPECT_EQ(rc.gl.firstError(), GLenum(0));
    // Only the glBegin calls are compared, to check the order: rim loop, then drag points, then
    // arc.
    const auto strips = rc.gl.callsNamed("glBegin");
    EXPECT_TRUE(test::CallsMatch(
        strips, {{"glBegin", {GL_LINE_LOOP}}, {"glBegin", {GL_POINTS}}, {"glBegin", {GL_LINE_STRIP}}}));
}

} // namespace
} // namespace cad
