// Tests of the intersections between entities: the routines by pair of kinds, block placement,
// polyline walks with bulges, the ellipse as a scaled circle, and the snaps that offer them.
#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/circle.h"
#include "cad/entities/entity_intersections.h"
#include "cad/entities/face.h"
#include "cad/entities/line.h"
#include "cad/entities/lw_circle.h"
#include "cad/entities/lw_polyline.h"
#include "cad/entities/polyline.h"
#include "cad/entities/tests/screen_maps.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/point3d_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace cad {
namespace {

using std::numbers::pi;

class EntityIntersections : public ::testing::Test
{
protected:
    void SetUp() override { doc.New(true); }

    TLine_* line(const TPoint3D& a, const TPoint3D& b) { return list.AddLine(1, 1, 0, cZAxis, 0, a, b); }
    TLWPolyline_* lw(const TPointList2D& points, const std::vector<double>& bulges, std::int16_t flag70,
                     TCAD_EntityList* in = nullptr)
    {
        return (in != nullptr ? *in : list).AddLWPolyLine(1, 1, 0, cZAxis, 0, points, bulges, flag70, 0, 0);
    }

    TCAD_Document doc;
    TCAD_EntityList list{&doc, eltStandard};
};

// The points, each within 1e-9 of the expected one, in order.
::testing::AssertionResult Points(const TPoint3DList& actual, const TPointList& expected)
{
    bool same = actual.Count() == int(expected.size());
    for (int i = 0; same && i < actual.Count(); ++i)
        same = actual[i].Distance(expected[std::size_t(i)]) <= 1e-9;
    if (same)
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "got";
    for (const TPoint3D& p : actual)
        failure << " (" << p.x << ", " << p.y << ", " << p.z << ")";
    return failure;
}

TEST_F(EntityIntersections, LineAgainstOutlines)
{
    struct Case
    {
        const char* name;
        std::function<TCAD_Entity*()> make;
        TPoint3D a, b;
        TPointList points;
    };
    const Case cases[] = {
        // The crossing on the closing segment comes from that segment, last.
        {"closed square",
         [&] {
             return lw({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, 1);
         },
         {-5, 5, 0},
         {15, 5, 0},
         {{10, 5, 0}, {0, 5, 0}}},
        {"open square misses its gap",
         [&] {
             return lw({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, 0);
         },
         {-5, 5, 0},
         {15, 5, 0},
         {{10, 5, 0}}},
        // Once from the segment that ends there, once from the one that starts there.
        {"through a vertex",
         [&] {
             return lw({{0, 0}, {10, 0}, {10, 10}}, {}, 0);
         },
         {5, -5, 0},
         {15, 5, 0},
         {{10, 0, 0}, {10, 0, 0}}},
        // Bulge 1 from (0,0) to (10,0): the half circle round (5,0) through (5,-5).
        {"bulged segment",
         [&] {
             return lw({{0, 0}, {10, 0}}, {1}, 0);
         },
         {5, -10, 0},
         {5, 10, 0},
         {{5, -5, 0}}},
        {"polyline",
         [&] {
             return list.AddPolyLine(1, 1, 0, cZAxis, {}, 0, TPointList{{0, 0, 2}, {10, 0, 2}}, 0, 0, 8);
         },
         {5, -5, 2},
         {5, 5, 2},
         {{5, 0, 2}}},
        {"face",
         [&] {
             return list.Add3DFace(1, 1, cZAxis, 0, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, 0);
         },
         {5, -5, 0},
         {5, 15, 0},
         {{5, 0, 0}, {5, 10, 0}}},
        // The inner ring counts only when the outer one gives nothing.
        {"disc through both rings",
         [&] { return list.AddDisc(cZAxis, {}, 10, 4); },
         {-20, 0, 0},
         {20, 0, 0},
         {{10, 0, 0}, {-10, 0, 0}}},
        {"disc, inside the hole",
         [&] { return list.AddDisc(cZAxis, {}, 10, 4); },
         {-6, 0, 0},
         {6, 0, 0},
         {{4, 0, 0}, {-4, 0, 0}}},
        {"arc of a quarter",
         [&] { return list.AddArc(1, 1, 0, cZAxis, 0, 0, pi / 2, {}, 10); },
         {-20, 5, 0},
         {20, 5, 0},
         {{std::sqrt(75.0), 5, 0}}},
        // The ellipse ratio 0.5 on (10,0,0): semi-axes 10 and 5.
        {"ellipse",
         [&] {
             return list.AddEllipse(1, 1, 0, cZAxis, 0, 0, 2 * pi, {}, {10, 0, 0}, 0.5);
         },
         {0, -20, 0},
         {0, 20, 0},
         {{0, 5, 0}, {0, -5, 0}}},
        // Its start and end do not limit it.
        {"ellipse arc",
         [&] {
             return list.AddEllipse(1, 1, 0, cZAxis, 0, 0, pi / 2, {}, {10, 0, 0}, 0.5);
         },
         {0, -20, 0},
         {0, 20, 0},
         {{0, 5, 0}, {0, -5, 0}}},
        // Ratio 2 on (5,0,0): semi-axes 5 along x and 10 along y.
        {"ellipse above ratio 1",
         [&] {
             return list.AddEllipse(1, 1, 0, cZAxis, 0, 0, 2 * pi, {}, {5, 0, 0}, 2);
         },
         {0, -20, 0},
         {0, 20, 0},
         {{0, 10, 0}, {0, -10, 0}}},
        {"turned ellipse",
         [&] {
             return list.AddEllipse(1, 1, 0, cZAxis, 0, 0, 2 * pi, {}, {0, 10, 0}, 0.5);
         },
         {-20, 0, 0},
         {20, 0, 0},
         {{5, 0, 0}, {-5, 0, 0}}},
    };
    for (const Case& k : cases) {
        TCAD_Entity* other = k.make();
        TPoint3DList points;
        IntersectLineWith(*line(k.a, k.b), *other, points, true);
        EXPECT_TRUE(Points(points, k.points)) << k.name;
    }
}

TEST_F(EntityIntersections, PlacedByTheBlockMatrix)
{
    TCAD_EntityList block(&doc, eltBlock);
    block.SetParentMatrix(TMatrixUtils::TranslateMatrix({100, 0, 0}));
    TPoint3DList points;
    // The circle round the block's origin lies round (100, 0, 0) in the drawing.
    TCircle_* circle = block.AddCircle(1, 1, 0, cZAxis, 0, 0, {}, 5);
    EXPECT_TRUE(IntersectLineCircle(*line({100, -20, 0}, {100, 20, 0}), *circle, points, true));
    EXPECT_TRUE(Points(points, {{100, 5, 0}, {100, -5, 0}}));
    // So do the bulge arcs of a polyline in it.
    points.Clear();
    TLWPolyline_* p = lw({{0, 0}, {10, 0}}, {1}, 0, &block);
    EXPECT_TRUE(IntersectLineLWPolyline(*line({105, -10, 0}, {105, 10, 0}), *p, points, true));
    EXPECT_TRUE(Points(points, {{105, -5, 0}}));
}

TEST_F(EntityIntersections, OutlinesAmongEachOther)
{
    TPoint3DList points;
    T3DFace_* square = list.Add3DFace(1, 1, cZAxis, 0, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, 0);
    TCircle_* circle = list.AddCircle(1, 1, 0, cZAxis, 0, 0, {10, 5, 0}, 2);
    EXPECT_TRUE(IntersectCircleWith(*circle, *square, points));
    EXPECT_TRUE(Points(points, {{10, 7, 0}, {10, 3, 0}}));

    // Two polylines on one straight segment meet at the start of the second's segment.
    points.Clear();
    TPolyline_* a = list.AddPolyLine(1, 1, 0, cZAxis, {}, 0, TPointList{{0, 0, 0}, {10, 0, 0}}, 0, 0, 8);
    TPolyline_* b = list.AddPolyLine(1, 1, 0, cZAxis, {}, 0, TPointList{{4, 0, 0}, {8, 0, 0}}, 0, 0, 8);
    EXPECT_TRUE(IntersectPolylinePolyline(*a, *b, points));
    EXPECT_TRUE(Points(points, {{4, 0, 0}}));

    // Bulge arcs: the lower half circles round (5,0) and round (10,0) (the second clockwise from
    // (15,0) to (5,0)). Radius 5, centres 5 apart: they cross at x = 7.5, y = +-sqrt(18.75), and
    // only the lower crossing lies on both halves.
    points.Clear();
    TLWPolyline_* low = lw({{0, 0}, {10, 0}}, {1}, 0);
    TLWPolyline_* lower = lw({{15, 0}, {5, 0}}, {-1}, 0);
    EXPECT_TRUE(IntersectLWPolylineLWPolyline(*low, *lower, points));
    EXPECT_TRUE(Points(points, {{7.5, -std::sqrt(18.75), 0}}));

    // Faces meet at their crossing edges.
    points.Clear();
    T3DFace_* shifted = list.Add3DFace(1, 1, cZAxis, 0, {5, 5, 0}, {15, 5, 0}, {15, 15, 0}, {5, 15, 0}, 0);
    EXPECT_TRUE(Intersect3DFace3DFace(*shifted, *square, points));
    EXPECT_TRUE(Points(points, {{10, 5, 0}, {5, 10, 0}}));

    // An arc against a polyline; an ellipse against a polyline segment that ends short of it.
    points.Clear();
    TArc_* arc = list.AddArc(1, 1, 0, cZAxis, 0, 0, pi, {}, 10);
    EXPECT_TRUE(IntersectArcWith(*arc, *a, points));
    EXPECT_TRUE(Points(points, {{10, 0, 0}}));
    points.Clear();
    TEllipse_* ellipse = list.AddEllipse(1, 1, 0, cZAxis, 0, 0, 2 * pi, {}, {10, 0, 0}, 0.5);
    TPolyline_* stub = list.AddPolyLine(1, 1, 0, cZAxis, {}, 0, TPointList{{0, 0, 0}, {0, 2, 0}}, 0, 0, 8);
    EXPECT_FALSE(IntersectEllipseWith(*ellipse, *stub, points));
    EXPECT_TRUE(IntersectEllipseWith(*ellipse, *square, points));
    // (10, 0) from the bottom edge and, touching, from the right edge.
    EXPECT_TRUE(Points(points, {{10, 0, 0}, {10, 0, 0}, {0, 5, 0}}));
    // No routine for an ellipse with a circle.
    EXPECT_FALSE(IntersectCircleWith(*circle, *ellipse, points));
}

TEST_F(EntityIntersections, PolygonAndPlane)
{
    TPoint3DList points;
    points.Add(1, 2, 3);
    const TPointList square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    // Through two corners: each corner once; the list is cleared first.
    EXPECT_TRUE(IntersectLinePolygon({-5, -5, 0}, {15, 15, 0}, square, points, true));
    EXPECT_TRUE(Points(points, {{0, 0, 0}, {10, 10, 0}}));
    // An unbounded line still meets bounded edges only.
    EXPECT_TRUE(IntersectLinePolygon({-5, 5, 0}, {-4, 5, 0}, square, points, false));
    EXPECT_TRUE(Points(points, {{10, 5, 0}, {0, 5, 0}}));
    EXPECT_FALSE(IntersectLinePolygon({-5, 5, 0}, {-4, 5, 0}, square, points, true));
    EXPECT_FALSE(IntersectLinePolygon({-5, 5, 0}, {15, 5, 0}, {}, points, true));

    struct Case
    {
        TPoint3D a, b;
        bool onSegment;
        TPointList points;
    };
    const Case cases[] = {{{0, 0, -5}, {0, 0, 5}, true, {{0, 0, 2}}},
                          {{0, 0, -5}, {0, 0, 1}, true, {}},
                          {{0, 0, -5}, {0, 0, 1}, false, {{0, 0, 2}}},
                          // In the plane: its first point.
                          {{1, 0, 2}, {5, 3, 2}, true, {{1, 0, 2}}}};
    for (const Case& k : cases) {
        TPoint3DList hits;
        IntersectLinePlane(*line(k.a, k.b), {7, 7, 2}, {0, 0, 3}, hits, k.onSegment);
        EXPECT_TRUE(Points(hits, k.points)) << k.a.z << ".." << k.b.z;
    }
}

TEST_F(EntityIntersections, SnapsOfferTheCrossings)
{
    doc.Globals()->SetOSMode(osIntersection);
    TFangContextInfo fci;
    fci.map_fn = test::ScreenXY;
    fci.Fangrectwidth = 6;
    // Two circles of radius 10, centres 10 apart: (5, +-sqrt(75)).
    list.AddCircle(1, 1, 0, cZAxis, 0, 0, {0, 0, 0}, 10);
    list.AddCircle(1, 1, 0, cZAxis, 0, 0, {10, 0, 0}, 10);
    for (const TPoint3D& crossing : {TPoint3D{5, std::sqrt(75.0), 0}, TPoint3D{5, -std::sqrt(75.0), 0}}) {
        const QPoint mouse = test::ScreenXY(crossing, nullptr);
        TFangResult r;
        list.ClosestVertex(mouse, fci, r);
        ASSERT_EQ(r.EntityList.size(), 2u);
        EXPECT_TRUE(r.EntityList[0]->IsIntersection(mouse, 1, fci, r));
        EXPECT_EQ(r.OsModeFlag, osIntersection);
        EXPECT_NEAR(r.closest_vertex.Distance(crossing), 0, 1e-9);
    }
    // A line meets a lightweight polyline from its own side.
    list.Clear();
    TLine_* l = line({-5, 5, 0}, {15, 5, 0});
    lw({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, 1);
    TFangResult r;
    list.ClosestVertex({10, -5}, fci, r);
    ASSERT_EQ(r.EntityList.size(), 2u);
    EXPECT_TRUE(l->IsIntersection({10, -5}, 1, fci, r));
    EXPECT_EQ(r.Entity, l);
    EXPECT_NEAR(r.closest_vertex.Distance({10, 5, 0}), 0, 1e-9);
}

} // namespace
} // namespace cad
