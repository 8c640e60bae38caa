// Tests of the spline: curve points from control points and from fit points, drawing, extents
// with the control frame, screen tests, snaps and moves.
#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/spline.h"
#include "cad/entities/tests/screen_maps.h"
#include "cad/tests/recorded_calls.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cad {
namespace {

using test::CallsMatch;
using test::Only;
using test::RecordingContext;
using test::ScreenXY;

// Evaluates the cubic Bezier of four control points at t with the Bernstein weights, ignoring each
// point's w. At t = 0.5 the weights are 1/8, 3/8, 3/8, 1/8, so cControls give x = 37.5 + 12.5 = 50
// and y = 15 + 15 = 30.
TPoint3D Bezier(const TPointList4D& c, double t)
{
    const double s = 1 - t;
    const double b[] = {s * s * s, 3 * s * s * t, 3 * s * t * t, t * t * t};
    TPoint3D p;
    for (int i = 0; i < 4; ++i)
        p = p + TPoint3D{c[i].x, c[i].y, c[i].z} * b[i];
    return p;
}

// The list is declared after doc, so it is built with a document that already exists and is
// destroyed before it.
class Splines : public ::testing::Test
{
protected:
    void SetUp() override { doc.New(true); }
    // Four zero and four one knots with degree 3 and four control points make the spline one
    // clamped Bezier segment, so Bezier() is its exact curve.
    TSpline_* bezier()
    {
        TSpline_* s = list.AddSpline(1, 1, 0, cZAxis, {}, {}, 0, 3);
        s->hardSetKnotValue({0, 0, 0, 0, 1, 1, 1, 1});
        s->SetControlPoints(cControls);
        return s;
    }

    // All weights are 1, so the curve is polynomial; the control polygon tops out at y 40 and the
    // curve itself at 30.
    const TPointList4D cControls{{0, 0, 0, 1}, {0, 40, 0, 1}, {100, 40, 0, 1}, {100, 0, 0, 1}};
    TCAD_Document doc;
    TCAD_EntityList list{&doc, eltStandard};
};

TEST_F(Splines, ControlPointsGiveTheBezierCurve)
{
    TSpline_* s = bezier();
    const TPointList& points = s->GetSplinePoints();
    // More than ten points shows the curve is sampled, not just its control points copied.
    ASSERT_GT(points.size(), 10u);
    EXPECT_NEAR(points.front().Distance({0, 0, 0}), 0, 1e-6);
    // The evaluation stops one tolerance (0.001) before the last knot.
    EXPECT_NEAR(points.back().Distance(Bezier(cControls, 0.999)), 0, 1e-6);
    // Every point lies on the curve: near the closest of a fine sampling of B(t).
    for (const TPoint3D& p : points) {
        // With 20001 samples, t steps by 5e-5, far finer than the 0.01 allowed for each point.
        double best = 1e9;
        for (int i = 0; i <= 20000; ++i)
            best = std::min(best, p.Distance(Bezier(cControls, i / 20000.0)));
        EXPECT_LT(best, 0.01);
    }
    // B(1/2) = (50, 30): the curve reaches its apex there.
    double top = 0;
    for (const TPoint3D& p : points)
        top = std::max(top, p.y);
    EXPECT_NEAR(top, 30, 0.01);
}

TEST_F(Splines, FitPointsBuildControlPointsAndKnots)
{
    // Degree 3, with no control or fit points yet.
    TSpline_* s = list.AddSpline(1, 1, 0, cZAxis, {}, {}, 0, 3);
    s->SetFitPoints({{0, 0, 0}, {50, 20, 0}, {100, 0, 0}});
    // F0, a helper 1e-5 beside F1, another beside F2, and F2; the cubic through four points has six
    // control points.
    ASSERT_EQ(s->FitPoints().size(), 4u);
    // Six control points and ten knots: 6 + 3 + 1 = 10.
    EXPECT_EQ(s->ControlPoints().size(), 6u);
    EXPECT_NEAR(s->FitPoints()[1].Distance({50, 20, 0}), 1e-5, 1e-9);
    EXPECT_NEAR(s->FitPoints()[2].Distance({100, 0, 0}), 1e-5, 1e-9);
    EXPECT_EQ(s->KnotValue().size(), 10u);
    // The curve runs from the first to the last fit point through the middle one.
    const TPointList& points = s->GetSplinePoints();
    ASSERT_FALSE(points.empty());
    EXPECT_NEAR(points.front().Distance({0, 0, 0}), 0, 1e-3);
    // The looser bound allows for the evaluation stopping short of the last knot.
    EXPECT_NEAR(points.back().Distance({100, 0, 0}), 0, 0.05);
    double nearest = 1e9;
    for (const TPoint3D& p : points)
        nearest = std::min(nearest, p.Distance({50, 20, 0}));
    EXPECT_LT(nearest, 0.05);
}

TEST_F(Splines, EmptyAndShortSplinesHaveNoCurve)
{
    TSpline_* empty = list.AddSpline(1, 1, 0, cZAxis, {}, {}, 0, 3);
    EXPECT_EQ(empty->EntityKind(), 19);
    EXPECT_TRUE(empty->GetSplinePoints().empty());
    RecordingContext rc;
    empty->Render(rc.rci, {});
    EXPECT_TRUE(rc.gl.callsNamed("glVertex3d").empty());
    // The extents start from the empty sentinels; false means the spline added nothing to them.
    TPoint3D eMax = cEmptyMaxExtent, eMin = cEmptyMinExtent;
    EXPECT_FALSE(empty->Max_Min_Extents(eMax, eMin));
    TFangContextInfo fci;
    fci.map_fn = ScreenXY;
    fci.Fangrectwidth = 6;
    TFangResult r;
    // With no vertices, no candidate is added to the result.
    empty->ClosestVertex({0, 0}, fci, r);
    EXPECT_TRUE(r.EntityList.empty());
    // With no points to test, the inside check holds for any rectangle.
    EXPECT_TRUE(empty->IsInsideRect3D(fci, {0, 0}, {1, 1}));

    TSpline_* two = list.AddSpline(1, 1, 0, cZAxis, {}, {}, 0, 3);
    // Two control points are fewer than the degree plus one a cubic needs, so no curve is built.
    two->SetControlPoints({{0, 0, 0, 1}, {1, 0, 0, 1}});
    EXPECT_TRUE(two->GetSplinePoints().empty());
}

TEST_F(Splines, TheFrameSettingReachesTheSplinesOfTheDrawingAndItsBlocks)
{
    // The curve rises to 30, its control points to 40.
    TCAD_EntityList* lists[] = {doc.CurrentConstruction()->Entities(),
                                doc.Blockliste()->NewItem()->EntityList()};
    std::vector<TSpline_*> splines;
    for (TCAD_EntityList* l : lists) {
        TSpline_* s = l->AddSpline(1, 1, 0, cZAxis, {}, {}, 0, 3);
        s->hardSetKnotValue({0, 0, 0, 0, 1, 1, 1, 1});
        s->SetControlPoints(cControls);
        splines.push_back(s);
    }
    // No NotifyChange is called between the two settings, so both splines' extents must follow the
    // global setting straight away.
    for (const std::int16_t frame : {1, 0}) {
        doc.Globals()->SetSPLFrame(frame);
        for (TSpline_* s : splines) {
            TPoint3D eMax = cEmptyMaxExtent, eMin = cEmptyMinExtent;
            ASSERT_TRUE(s->Max_Min_Extents(eMax, eMin));
            EXPECT_NEAR(eMax.y, frame == 1 ? 40 : 30, 0.01) << frame;
        }
    }
}

TEST_F(Splines, DrawingExtentsAndTheControlFrame)
{
    TSpline_* s = bezier();
    RecordingContext rc;
    s->Render(rc.rci, {});
    // The curve is drawn as one line strip with one vertex per sampled point.
    EXPECT_EQ(rc.gl.callsNamed("glVertex3d").size(), s->GetSplinePoints().size());
    EXPECT_EQ(rc.gl.callsNamed("glBegin").front().args[0], GL_LINE_STRIP);

    TPoint3D eMax = cEmptyMaxExtent, eMin = cEmptyMinExtent;
    ASSERT_TRUE(s->Max_Min_Extents(eMax, eMin));
    EXPECT_NEAR(eMax.y, 30, 0.01);
    // With the frame on, the extents include the control points, so the top becomes 40.
    doc.Globals()->SetSPLFrame(1);
    s->NotifyChange(nullptr);
    eMax = cEmptyMaxExtent;
    eMin = cEmptyMinExtent;
    ASSERT_TRUE(s->Max_Min_Extents(eMax, eMin));
    EXPECT_DOUBLE_EQ(eMax.y, 40);

    // With the frame shown, a second strip runs through the four control points.
    RecordingContext framed;
    s->Render(framed.rci, {});
    std::vector<GLCall> calls = Only(framed.gl.calls(), {"glBegin", "glVertex3d"});
    ASSERT_GT(calls.size(), 1 + s->GetSplinePoints().size());
    // This drops the curve's glBegin and its vertices, leaving only the frame strip.
    calls.erase(calls.begin(), calls.begin() + std::ptrdiff_t(1 + s->GetSplinePoints().size()));
    EXPECT_TRUE(CallsMatch(calls, {{"glBegin", {GL_LINE_STRIP}},
                                   {"glVertex3d", {0, 0, 0}},
                                   {"glVertex3d", {0, 40, 0}},
                                   {"glVertex3d", {100, 40, 0}},
                                   {"glVertex3d", {100, 0, 0}}}));
    EXPECT_EQ(framed.gl.firstError(), 0u);
}

TEST_F(Splines, ScreenTestsAndSnaps)
{
    // Bits 1 and 2 turn on the two snaps tested below, reported as OsModeFlag 1 at an end and 2 at
    // the middle.
    doc.Globals()->SetOSMode(1 | 2);
    TSpline_* s = bezier();
    TFangContextInfo fci;
    fci.map_fn = ScreenXY;
    fci.Fangrectwidth = 6;
    // ScreenXY negates y, so the apex (50, 30) maps to (50, -30), inside this rectangle.
    EXPECT_TRUE(s->IsTouchRect3D(fci, {48, -32}, {52, -28}));
    // Screen y -20 to -15 is drawing y 15 to 20, below the apex and off the curve.
    EXPECT_FALSE(s->IsTouchRect3D(fci, {48, -20}, {52, -15}));
    EXPECT_TRUE(s->IsInsideRect3D(fci, {0, -30}, {100, 0}));
    // Starting the rectangle at x 1 leaves out the start point at screen x 0.
    EXPECT_FALSE(s->IsInsideRect3D(fci, {1, -30}, {100, 0}));
    // Open: never hit inside; closed: hit inside the outline.
    EXPECT_FALSE(s->Is_Point_Inside_Object3D({50, -10}, fci));
    s->SetSplineFlag(1);
    // (50, -10) is drawing (50, 10), under the arch and inside the closed outline.
    EXPECT_TRUE(s->Is_Point_Inside_Object3D({50, -10}, fci));
    EXPECT_FALSE(s->Is_Point_Inside_Object3D({50, -35}, fci));

    // End points: the ends and their tangent handles.
    TFangResult end;
    // (1, 2) lies within the 6-pixel box around the start point, so the snap lands exactly on the
    // origin.
    s->ClosestVertex(ScreenXY({1, 2, 0}, nullptr), fci, end);
    EXPECT_EQ(end.OsModeFlag, 1);
    EXPECT_EQ(end.closest_vertex.Distance({0, 0, 0}), 0);
    TFangResult mid;
    s->ClosestVertex(ScreenXY({50, 30, 0}, nullptr), fci, mid);
    EXPECT_EQ(mid.OsModeFlag, 2);
    const TPointList& points = s->GetSplinePoints();
    // The mid snap returns the middle entry of the sampled curve points.
    EXPECT_EQ(mid.closest_vertex.Distance(points[points.size() / 2]), 0);
}

TEST_F(Splines, MoveShiftsEveryListButTheWeights)
{
    TSpline_* s = bezier();
    TPointList4D weighted = cControls;
    // A weight of 2 on the second control point shows that Move_ keeps the weights unchanged.
    weighted[1].w = 2;
    s->SetControlPoints(weighted);
    const TPoint3D first = s->GetSplinePoints().front();
    s->Move_({1, 0, 0});
    EXPECT_DOUBLE_EQ(s->ControlPoints()[1].x, 1);
    EXPECT_DOUBLE_EQ(s->ControlPoints()[1].w, 2);
    EXPECT_NEAR(s->GetSplinePoints().front().x, first.x + 1, 1e-9);

    TSpline_* fit = list.AddSpline(1, 1, 0, cZAxis, {}, {}, 0, 3);
    fit->SetFitPoints({{0, 0, 0}, {50, 20, 0}, {100, 0, 0}});
    // Moving a spline built from fit points shifts its fit points as well.
    fit->Move_({0, 5, 0});
    EXPECT_DOUBLE_EQ(fit->FitPoints().front().y, 5);
}

} // namespace
} // namespace cad
