// Tests of the viewport: its view matrix, the stencil mask of its rectangle or clip outline with
// the state restored afterwards, the model pass, extents and screen tests.
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/line.h"
#include "cad/entities/lw_polyline.h"
#include "cad/entities/tests/entity_test_fixture.h"
#include "cad/entities/viewport.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/tests/recorded_calls.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cad {
namespace {

using test::CallsMatch;
using test::Only;
using test::RecordingContext;

class Viewports : public test::EntityTest
{
protected:
    // 40 x 20 around (100, 50) on the sheet, showing the model at half size around (7, 3).
    TViewport_* viewport()
    {
        TViewport_* v = list.AddViewport(1, 0, cZAxis, "Front");
        v->SetCenter({100, 50, 0});
        v->SetWidth(40);
        v->SetHeight(20);
        v->SetViewHeight(40);
        v->SetViewCenter({7, 3});
        return v;
    }
    // The drawing's model: one line, whose vertices show the model pass.
    void model()
    {
        doc.CurrentConstruction()->Entities()->AddLine(1, 1, 0, cZAxis, 0, {7, 3, 0}, {17, 3, 0});
    }
    static std::vector<GLCall> render(TCAD_Entity& e)
    {
        RecordingContext rc;
        e.Render(rc.rci, {false, rmAll});
        EXPECT_EQ(rc.gl.firstError(), GLenum(GL_NO_ERROR));
        return rc.gl.calls();
    }
};

TEST_F(Viewports, ModelCentreLandsOnTheViewportCentreAtItsScale)
{
    TViewport_* v = viewport();
    EXPECT_EQ(v->EntityKind(), 29);
    EXPECT_EQ(v->Name(), "Front");
    const Matrix m = v->GetViewMatrix().MatrixMultiply(v->GetOCS_WCS());
    EXPECT_TRUE(test::Near(Point3DTransform({7, 3, 0}, m), {100, 50, 0}));
    // 10 model units are 5 on the sheet.
    EXPECT_TRUE(test::Near(Point3DTransform({17, 3, 0}, m), {105, 50, 0}));
    // A quarter turn of twist about the viewport centre.
    v->SetViewTwist(3.14159265358979323846 / 2);
    EXPECT_TRUE(test::Near(Point3DTransform({17, 3, 0}, v->GetViewMatrix().MatrixMultiply(v->GetOCS_WCS())),
                           {100, 45, 0}));
    // A view height of 0 shows the model at its own size.
    v->SetViewTwist(0);
    v->SetViewHeight(0);
    EXPECT_TRUE(test::Near(Point3DTransform({17, 3, 0}, v->GetViewMatrix().MatrixMultiply(v->GetOCS_WCS())),
                           {110, 50, 0}));
}

TEST_F(Viewports, IdOneDrawsNothing)
{
    model();
    TViewport_* v = viewport();
    v->SetID(1);
    EXPECT_TRUE(Only(render(*v), {"glBegin", "glRectf", "glClear", "glColorMask"}).empty());
}

TEST_F(Viewports, WithoutAClipEntityTheRectangleMasksAndIsFramed)
{
    model();
    TViewport_* v = viewport();
    v->SetClipboundobjecthandle("NOPE");
    const auto calls = render(*v);
    EXPECT_TRUE(CallsMatch(Only(calls, {"glColorMask", "glClear", "glStencilFunc", "glStencilOp", "glRectf"}),
                           {{"glColorMask", {0, 0, 0, 0}},
                            {"glClear", {GL_STENCIL_BUFFER_BIT}},
                            {"glStencilFunc", {GL_ALWAYS, 1, 1}},
                            {"glStencilOp", {GL_REPLACE, GL_REPLACE, GL_REPLACE}},
                            {"glRectf", {-20, -10, 20, 10}},
                            {"glColorMask", {1, 1, 1, 1}},
                            {"glStencilFunc", {GL_EQUAL, 1, 1}},
                            {"glStencilOp", {GL_KEEP, GL_KEEP, GL_KEEP}}}));
    // The model's line, then the four sides of the border.
    const auto begins = Only(calls, {"glBegin"});
    ASSERT_EQ(begins.size(), 5u);
    EXPECT_TRUE(CallsMatch({begins[4]}, {{"glBegin", {GL_LINE_STRIP}}}));
}

// The clip entity's outline fills the stencil; a kind without an outline falls back to the
// rectangle; either way no border is drawn and the state is whole again afterwards.
TEST_F(Viewports, ClipEntitiesWithAndWithoutAnOutline)
{
    model();
    TCAD_EntityList& sheet = *doc.CurrentConstruction()->Entities();
    struct Case
    {
        const char* name;
        TCAD_Entity* clip;
        bool outline;
        TPoint3D normal;
    };
    const Case cases[] = {
        {"square",
         sheet.AddLWPolyLine(1, 1, 0, cZAxis, 0, {{90, 40}, {110, 40}, {110, 60}, {90, 60}}, {}, 1, 0, 0),
         true, cZAxis},
        // Three collinear first points give no normal: the sheet's.
        {"collinear start",
         sheet.AddLWPolyLine(1, 1, 0, cZAxis, 0, {{90, 40}, {100, 40}, {110, 40}, {100, 60}}, {}, 1, 0, 0),
         true, cZAxis},
        {"line", sheet.AddLine(1, 1, 0, cZAxis, 0, {0, 0, 0}, {1, 1, 0}), false, {}},
    };
    for (const Case& c : cases) {
        TViewport_* v = viewport();
        v->SetClipboundobjecthandle(c.clip->Entityhandle());
        ASSERT_EQ(v->ClipEntity(), c.clip) << c.name;
        RecordingContext rc;
        v->Render(rc.rci, {false, rmAll});
        const auto calls = rc.gl.calls();
        EXPECT_EQ(Only(calls, {"glRectf"}).size(), c.outline ? 0u : 1u) << c.name;
        if (c.outline) {
            const auto normals = Only(calls, {"glNormal3d"});
            ASSERT_FALSE(normals.empty()) << c.name;
            EXPECT_TRUE(CallsMatch({normals[0]}, {{"glNormal3d", {c.normal.x, c.normal.y, c.normal.z}}}))
                << c.name;
        }
        EXPECT_TRUE(CallsMatch({Only(calls, {"glColorMask"}).back()}, {{"glColorMask", {1, 1, 1, 1}}}))
            << c.name;
        EXPECT_FALSE(rc.states.IsEnabled(GL_STENCIL_TEST)) << c.name;
        EXPECT_TRUE(rc.states.IsEnabled(GL_DEPTH_TEST)) << c.name;
        // No border: the same viewport without a clip entity draws four strips more.
        auto strips = [](const std::vector<GLCall>& all) {
            const auto begins = Only(all, {"glBegin"});
            return std::count_if(begins.begin(), begins.end(),
                                 [](const GLCall& b) { return b.args.at(0) == GL_LINE_STRIP; });
        };
        v->SetClipboundobjecthandle("NOPE");
        EXPECT_EQ(strips(render(*v)), strips(calls) + 4) << c.name;
        list.RemoveEntity(v, true);
    }
}

TEST_F(Viewports, ExtentsSelectionAndMoves)
{
    TViewport_* v = viewport();
    TPoint3D emax = cEmptyMaxExtent, emin = cEmptyMinExtent;
    ASSERT_TRUE(v->Max_Min_Extents(emax, emin));
    EXPECT_TRUE(test::Near(emin, {80, 40, 0}));
    EXPECT_TRUE(test::Near(emax, {120, 60, 0}));
    // Screen corners (80, -60) .. (120, -40), y downwards.
    const TFangContextInfo fci = context();
    EXPECT_TRUE(v->IsInsideRect3D(fci, {79, -61}, {121, -39}));
    EXPECT_TRUE(v->IsTouchRect3D(fci, {115, -45}, {130, -30}));
    EXPECT_FALSE(v->IsTouchRect3D(fci, {90, -55}, {110, -45}));
    // A clip handle that is not in the drawing: never inside.
    v->SetClipboundobjecthandle("NOPE");
    EXPECT_FALSE(v->IsInsideRect3D(fci, {79, -61}, {121, -39}));
    TFangResult r = snap(*v, osEndPoint, {80, -60});
    EXPECT_EQ(r.EntityList.size(), 1u);
    v->Move_({5, 5, 0});
    EXPECT_EQ(v->Center(), (TPoint3D{100, 50, 0}));
}

// A viewport inside the model it shows draws that model once and stops.
TEST_F(Viewports, AViewportInItsOwnModelDrawsItOnce)
{
    model();
    TViewport_* v = doc.CurrentConstruction()->Entities()->AddViewport(1, 0, cZAxis, "Self");
    v->SetWidth(10);
    v->SetHeight(10);
    v->SetViewHeight(10);
    EXPECT_EQ(Only(render(*v), {"glRectf"}).size(), 1u);
}

} // namespace
} // namespace cad
