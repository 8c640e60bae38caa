// Tests of the straight and the curved arrow: drawing calls, extents, window and touch tests,
// candidate-only snapping, moves and the nodes of the curved arrow.
#include "cad/document/cad_document.h"
#include "cad/entities/arrow.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/tests/recorded_calls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace cad {
namespace {

using test::RecordingContext;

constexpr double cDeg = 3.14159265358979323846 / 180;

// A side view: world X to the right, world Z up (screen y down), so the arrow along +Z stands up.
QPoint SideView(const TPoint3D& P, pMatrix OCS)
{
    const TPoint3D w = OCS != nullptr ? Point3DTransform(P, *OCS) : P;
    return QPoint(int(std::lround(w.x)), int(std::lround(-w.z)));
}

QPoint TopView(const TPoint3D& P, pMatrix OCS)
{
    const TPoint3D w = OCS != nullptr ? Point3DTransform(P, *OCS) : P;
    return QPoint(int(std::lround(w.x)), int(std::lround(-w.y)));
}

class Arrows : public ::testing::Test
{
protected:
    void SetUp() override { doc.New(true); }
    // Shaft 60 long and 2 thick, tip 20 long and 5 wide, standing on (x, 0, 0).
    TArrow_* arrow(double x = 0, const TPoint3D& extrusion = cZAxis)
    {
        return list.AddArrow(1, 1, 0, extrusion, 16, 2, 5, 20, 60, {x, 0, 0});
    }
    TFangContextInfo side()
    {
        TFangContextInfo fci;
        fci.map_fn = SideView;
        fci.Fangrectwidth = 6;
        return fci;
    }

    TCAD_Document doc;
    TCAD_EntityList list{&doc, eltStandard};
};

TEST_F(Arrows, StraightArrowDrawsTipAndShaftWithTheirDisks)
{
    TArrow_* a = arrow();
    EXPECT_EQ(a->EntityKind(), 25);
    RecordingContext rc;
    a->Render(rc.rci, {});
    const auto calls = test::Only(rc.gl.calls(), {"gluCylinder", "gluDisk"});
    ASSERT_EQ(calls.size(), 4u);
    // The sizes follow the quadric's parameters: cylinders end with base, top, height, slices,
    // stacks; disks with inner, outer, slices, loops.
    auto arg = [&](std::size_t call, std::size_t fromEnd) {
        const std::vector<double>& a = calls[call].args;
        return a[a.size() - fromEnd];
    };
    // Tip cone, its annulus, the shaft, the tail disk.
    EXPECT_EQ(calls[0].name, "gluCylinder");
    EXPECT_EQ(arg(0, 5), 5);
    EXPECT_EQ(arg(0, 4), 0);
    EXPECT_EQ(arg(0, 3), 20);
    EXPECT_EQ(calls[1].name, "gluDisk");
    EXPECT_EQ(arg(1, 4), 2);
    EXPECT_EQ(arg(1, 3), 5);
    EXPECT_EQ(arg(2, 5), 2);
    EXPECT_EQ(arg(2, 3), 60);
    EXPECT_EQ(arg(3, 4), 0);
    EXPECT_EQ(arg(3, 3), 2);
    EXPECT_EQ(rc.gl.firstError(), 0u);
}

TEST_F(Arrows, StraightArrowBuildsItsQuadricsOncePerChangeAndCallsThemEveryFrame)
{
    TArrow_* a = arrow();
    RecordingContext rc;
    // A rotating view draws the arrow frame after frame.
    for (int frame = 0; frame < 3; ++frame)
        a->Render(rc.rci, {});
    EXPECT_EQ(a->QuadricBuilds(), 1);
    EXPECT_EQ(test::Only(rc.gl.calls(), {"gluCylinder", "gluDisk"}).size(), 4u);
    EXPECT_EQ(test::Only(rc.gl.calls(), {"glNewList"}).size(), 1u);
    EXPECT_EQ(test::Only(rc.gl.calls(), {"glCallList"}).size(), 3u);

    // Each change of what the quadrics are made of builds them once more; a move does not.
    struct Change
    {
        const char* what;
        std::function<void()> apply;
        int builds;
    };
    const Change changes[] = {
        {"the tip's radius", [&] { a->SetRadiusSpitze(6); }, 2},
        {"the segments", [&] { a->SetSegments(24); }, 3},
        {"the normals", [&] { a->SetNormals(nsFlat); }, 4},
        {"a move",
         [&] {
             a->Move_({5, 0, 0});
         },
         4},
    };
    for (const Change& c : changes) {
        c.apply();
        a->Render(rc.rci, {});
        a->Render(rc.rci, {});
        EXPECT_EQ(a->QuadricBuilds(), c.builds) << c.what;
    }
    EXPECT_EQ(rc.gl.firstError(), 0u);
}

TEST_F(Arrows, StraightArrowBoxTestsAndCandidateOnlySnaps)
{
    TArrow_* a = arrow();
    TPoint3D eMax = cEmptyMaxExtent, eMin = cEmptyMinExtent;
    ASSERT_TRUE(a->Max_Min_Extents(eMax, eMin));
    // Twice the tip radius wide over the whole length, also round the thinner shaft.
    EXPECT_DOUBLE_EQ(eMax.x - eMin.x, 10);
    EXPECT_DOUBLE_EQ(eMax.y - eMin.y, 10);
    EXPECT_DOUBLE_EQ(eMax.z, 80);

    const TFangContextInfo fci = side();
    EXPECT_TRUE(a->IsInsideRect3D(fci, {-10, -85}, {10, 5}));
    EXPECT_FALSE(a->IsInsideRect3D(fci, {-10, -75}, {10, 5})); // the apex is cut off
    EXPECT_TRUE(a->IsTouchRect3D(fci, {-1, -30}, {1, -32}));
    EXPECT_FALSE(a->IsTouchRect3D(fci, {20, -30}, {22, -32}));

    TFangResult r;
    a->ClosestVertex({1, -30}, fci, r);
    ASSERT_EQ(r.EntityList.size(), 1u);
    EXPECT_EQ(r.OsModeFlag, 0);
    EXPECT_EQ(r.Entity, nullptr);
}

TEST_F(Arrows, MovesAlongOrAcrossTheExtrusion)
{
    TArrow_* up = arrow();
    up->Move_({10, 0, 0});
    EXPECT_DOUBLE_EQ(up->P1().x, 10);
    // Along world X: the object frame of extrusion X has its Z there, so P1 moves along object Z.
    TArrow_* sideways = arrow(0, cXAxis);
    sideways->Move_({10, 0, 0});
    EXPECT_DOUBLE_EQ(sideways->P1().z, 10);
    EXPECT_DOUBLE_EQ(Point3DTransform(cOrigin3D, sideways->GetOCS_WCS()).x, 10);
}

TEST_F(Arrows, CurvedArrowNodesAndTip)
{
    // From 300 to 30 degrees: a quarter turn through 0.
    TRoundArrow_* a = list.AddRoundArrow(1, 1, 0, cZAxis, 16, 300, 30, 50, 2, 5, 10, {});
    EXPECT_EQ(a->EntityKind(), 24);
    const TPointList& nodes = a->Nodes();
    ASSERT_EQ(nodes.size(), 4u); // 16 x 90 / 360
    EXPECT_NEAR(nodes.front().Distance({50 * std::cos(300 * cDeg), 50 * std::sin(300 * cDeg), 0}), 0, 1e-9);
    EXPECT_NEAR(nodes.back().Distance({50 * std::cos(30 * cDeg), 50 * std::sin(30 * cDeg), 0}), 0, 1e-9);

    RecordingContext rc;
    a->Render(rc.rci, {});
    // The last fan is the cone: its first vertex is the apex, 10 along the tangent at 30 degrees.
    const auto vertices = rc.gl.callsNamed("glVertex3d");
    const auto begins = rc.gl.callsNamed("glBegin");
    ASSERT_FALSE(begins.empty());
    const TPoint3D apex = nodes.back() + TPoint3D{std::cos(120 * cDeg), std::sin(120 * cDeg), 0} * 10;
    const std::size_t coneStart = vertices.size() - 18; // apex and 17 ring vertices
    EXPECT_NEAR(vertices[coneStart].args[0], apex.x, 1e-9);
    EXPECT_NEAR(vertices[coneStart].args[1], apex.y, 1e-9);
    EXPECT_EQ(rc.gl.firstError(), 0u);

    TFangContextInfo fci;
    fci.map_fn = TopView;
    fci.Fangrectwidth = 6;
    const QPoint onTip =
        TopView(nodes.back() + TPoint3D{std::cos(120 * cDeg), std::sin(120 * cDeg), 0} * 5, nullptr);
    EXPECT_TRUE(a->IsTouchRect3D(fci, onTip - QPoint(1, 1), onTip + QPoint(1, 1)));
    EXPECT_FALSE(a->IsTouchRect3D(fci, {-2, -2}, {2, 2})); // the centre of the arc
}

TEST_F(Arrows, CurvedArrowOfOneNodeDrawsItsCapsOnly)
{
    // A sweep of 20 degrees at 16 segments gives one node.
    TRoundArrow_* a = list.AddRoundArrow(1, 1, 0, cZAxis, 16, 0, 20, 50, 2, 5, 10, {});
    ASSERT_EQ(a->Nodes().size(), 1u);
    RecordingContext rc;
    a->Render(rc.rci, {});
    EXPECT_TRUE(rc.gl.callsNamed("glBegin").size() >= 4u);
    for (const GLCall& v : rc.gl.callsNamed("glVertex3d"))
        for (double c : v.args)
            EXPECT_TRUE(std::isfinite(c));
    // Nothing at all from a sweep that gives no node.
    TRoundArrow_* none = list.AddRoundArrow(1, 1, 0, cZAxis, 16, 0, 5, 50, 2, 5, 10, {});
    EXPECT_TRUE(none->Nodes().empty());
}

} // namespace
} // namespace cad
