// Tests of the polyline and the lightweight polyline: derived points, drawing on the recording GL,
// screen tests, snaps, moves and copies.
#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_ltype.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_nodes.h"
#include "cad/entities/line.h"
#include "cad/entities/lw_polyline.h"
#include "cad/entities/polyline.h"
#include "cad/entities/tests/entity_test_fixture.h"
#include "cad/entities/tests/primitives.h"
#include "cad/entities/tests/screen_maps.h"
#include "cad/gl/gl_functions.h"
#include "cad/tests/recorded_calls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

namespace cad {
namespace {

using test::Near;
using test::OfMode;
using test::Only;
using test::Primitive;
using test::Primitives;
using test::RecordingContext;
using test::ScreenXY;
using test::ScreenXYZ;

class OutlineEntities : public test::EntityTest
{
protected:
    static std::vector<GLCall> draw(TCAD_Entity& e) { return drawCalls(e); }

    TPolyline_* polyline(const TPointList& points, std::uint8_t flag70, double thickness = 0)
    {
        return list.AddPolyLine(1, 1, 0, cZAxis, {}, thickness, points, 0, 0, flag70);
    }

    TLWPolyline_* lw(const TPointList2D& points, const std::vector<double>& bulges, std::int16_t flag70,
                     double thickness = 0)
    {
        return list.AddLWPolyLine(1, 1, 0, cZAxis, thickness, points, bulges, flag70, 0, 0);
    }
};

// ---- polyline

TEST_F(OutlineEntities, FittedPolylineLeavesItsControlVerticesToTheFrame)
{
    TVertexList vertices;
    const TPoint3D P[4] = {{0, 0, 0}, {1, 2, 0}, {3, 3, 0}, {5, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        TMvxVertex& v = vertices.NewItem();
        v.FP = P[i];
        // Vertices 0, 1 and 3 are control vertices of the spline frame.
        v.FFlag70 = i == 2 ? 0 : TMvxVertex::cSplineFrameControlPoint;
    }
    TPolyline_* open = list.AddPolyLine(1, 1, 0, cZAxis, {}, 0, &vertices, 0, 0, cPolylineSplineFit);
    EXPECT_EQ(open->VirtualPoints().ToPointList(), (TPointList{P[0], P[2], P[3]}));
    EXPECT_EQ(open->SplineFramePoints().ToPointList(), (TPointList{P[0], P[1], P[3]}));
    EXPECT_EQ(open->GetPolyPoints().size(), 4u);
    open->SetFlag70(cPolylineSplineFit | cPolylineClosed);
    EXPECT_EQ(open->VirtualPoints().ToPointList(), (TPointList{P[2]}));
    // Not fitted: every vertex.
    open->SetFlag70(0);
    EXPECT_EQ(open->VirtualPoints().Count(), 4);
    EXPECT_EQ(open->SplineFramePoints().Count(), 0);
}

TEST_F(OutlineEntities, PolylineDrawsItsOutlineFlatOr3D)
{
    struct Case
    {
        const char* name;
        TPointList points;
        std::uint8_t flag70;
        TPointList strip;
    };
    const TPoint3D a{0, 0, 0}, b{10, 0, 0}, c{10, 10, 0};
    const Case cases[] = {
        // A flat polyline with a continuous line type shows its outline too.
        {"flat open", {a, b, c}, 0, {a, b, c}},
        {"3D closed", {a, b, c}, cPolyline3D | cPolylineClosed, {a, b, c, a}},
        {"3D closed on its first point", {a, b, c, a}, cPolyline3D | cPolylineClosed, {a, b, c, a}},
    };
    for (const Case& k : cases) {
        const auto strips = Primitives(draw(*polyline(k.points, k.flag70)));
        ASSERT_EQ(strips.size(), 1u) << k.name;
        EXPECT_EQ(strips[0].mode, GLenum(GL_LINE_STRIP)) << k.name;
        EXPECT_EQ(strips[0].vertices, k.strip) << k.name;
    }
    // Thick: the outline again at the height and a post at every point.
    TPolyline_* thick = polyline({a, b, c}, cPolyline3D, 5);
    const auto calls = draw(*thick);
    const auto strips = Primitives(calls);
    ASSERT_EQ(strips.size(), 2u + 3u);
    EXPECT_EQ(strips[1].vertices, (TPointList{a, b, c}));
    EXPECT_TRUE(test::CallsMatch(Only(calls, {"glTranslated"}), {{"glTranslated", {0, 0, 5}}}));
    EXPECT_EQ(strips[4].vertices, (TPointList{c, c.IncZ(5)}));
    // The spline frame of a spline-fitted polyline, when the document wants it.
    thick->SetFlag70(cPolylineSplineFit | cPolylineClosed);
    thick->VertexList().Items(1).FFlag70 = TMvxVertex::cSplineFrameControlPoint;
    thick->SetThickness(0);
    doc.Globals()->SetSPLFrame(1);
    const auto framed = Primitives(draw(*thick));
    ASSERT_EQ(framed.size(), 2u);
    EXPECT_EQ(framed[0].vertices, (TPointList{b, b}));
    EXPECT_EQ(framed[1].vertices, (TPointList{a, c, a}));
}

TEST_F(OutlineEntities, PolylineTouchedOnItsSegmentSnapsEndsAndStraightMiddles)
{
    TPolyline_* p = polyline({{0, 0, 0}, {10, 0, 0}}, 0);
    const TFangContextInfo fci = context();
    EXPECT_TRUE(p->IsTouchRect3D(fci, {4, -1}, {6, 1}));
    EXPECT_FALSE(p->IsTouchRect3D(fci, {4, -5}, {6, -3}));
    struct Case
    {
        std::int32_t mode;
        QPoint mouse;
        TPoint3D point;
    };
    for (const Case& k : {Case{osEndPoint, {1, 0}, {0, 0, 0}}, Case{osEndPoint, {9, 0}, {10, 0, 0}},
                          Case{osMidPoint, {6, 0}, {5, 0, 0}}}) {
        const TFangResult r = snap(*p, k.mode, k.mouse);
        EXPECT_EQ(r.Entity, p);
        EXPECT_EQ(r.OsModeFlag, k.mode);
        EXPECT_TRUE(Near(r.closest_vertex, k.point));
    }
    // A bulged segment has no middle to offer, though it is still a candidate.
    p->VertexList().Items(0).FBulge = 1;
    p->NotifyChange(nullptr);
    const TFangResult r = snap(*p, osMidPoint, {5, 0});
    EXPECT_EQ(r.EntityList.size(), 1u);
    EXPECT_EQ(r.Entity, nullptr);
}

TEST_F(OutlineEntities, PolylineSettersAndCopies)
{
    TPolyline_* p = polyline({{1, 2, 3}}, 0);
    int changes = 0;
    list.SetOnChange([&](const void*) { ++changes; });
    p->SetP1({1e-11, 0, 0});
    p->SetStartWidth(0);
    EXPECT_EQ(changes, 0);
    p->SetStartWidth(2.5);
    EXPECT_EQ(changes, 1);
    p->AddPoint({4, 5, 6});
    EXPECT_EQ(p->VirtualPoints().Count(), 2);
    // From an empty polyline: no vertices; from a line: only the common attributes.
    TPolyline_* empty = polyline({}, 0);
    p->Assign(*empty);
    EXPECT_EQ(p->VertexList().Count(), 0);
    EXPECT_EQ(p->StartWidth(), 0);
    TLine_* line = list.AddLine(1, 1, 0, cZAxis, 0, {}, {1, 0, 0});
    line->SetColIndex(5);
    p->AddPoint({7, 8, 9});
    p->Assign(*line);
    EXPECT_EQ(p->ColIndex(), 5);
    EXPECT_EQ(p->VertexList().Count(), 1);
}

TEST_F(OutlineEntities, PolylineMovesInTheWorld)
{
    // Seen down the X axis: object x runs along world y.
    TPolyline_* p =
        list.AddPolyLine(1, 1, 0, cXAxis, {}, 2, TPointList{{0, 0, 0}, {1, 0, 0}}, 0, 0, cPolyline3D);
    p->Move_({0, 0, 5});
    TPoint3D emax = cEmptyMaxExtent, emin = cEmptyMinExtent;
    ASSERT_TRUE(p->Max_Min_Extents(emax, emin));
    EXPECT_TRUE(Near(emin, {0, 0, 5}));
    EXPECT_TRUE(Near(emax, {2, 1, 5}));
}

// ---- lightweight polyline

TEST_F(OutlineEntities, LightweightPolylineArcPoints)
{
    // (0,0) -> (10,0) straight, (10,0) -> (10,10) a half turn (bulge 1) round (10,5). The arc gets
    // max(4, round(1/2 x segments)) points, segments taken modulo 256, the first repeating (10,0).
    struct Case
    {
        std::int32_t segments;
        std::int16_t flag70;
        int count;
    };
    for (const Case& k : {Case{32, 0, 1 + 1 + 16}, Case{256, 0, 1 + 1 + 4}, Case{300, 0, 1 + 1 + 22},
                          Case{32, 1, 1 + 1 + 16 + 1}}) {
        TLWPolyline_* p = lw({{0, 0}, {10, 0}, {10, 10}}, {0, 1, 0}, k.flag70);
        p->SetSegments(k.segments);
        const TPointList v = p->VirtualPoints().ToPointList();
        ASSERT_EQ(int(v.size()), k.count) << k.segments;
        EXPECT_EQ(v[0], TPoint3D({0, 0, 0}));
        EXPECT_EQ(v[1], TPoint3D({10, 0, 0}));
        EXPECT_TRUE(Near(v[2], {10, 0, 0}));
        // Every arc point lies 5 from the centre, on the side away from the first segment.
        for (std::size_t i = 2; i + (k.flag70 & 1) < v.size(); ++i) {
            EXPECT_NEAR(v[i].Distance({10, 5, 0}), 5, 1e-9);
            EXPECT_GE(v[i].x, 10 - 1e-9);
        }
        // Closed: the straight closing segment appends the first point again.
        EXPECT_TRUE(Near(v.back(), k.flag70 & 1 ? TPoint3D{0, 0, 0} : TPoint3D{10, 10, 0}));
    }
}

TEST_F(OutlineEntities, LightweightPolylineFillsCapsAndWallsOrDrawsLines)
{
    TLWPolyline_* p = lw({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, 1, 10);
    p->SetMvxFlag(cLWFillTop | cLWFillBottom | cLWFillWalls);
    doc.Globals()->SetFillmode(1);
    auto calls = draw(*p);
    auto prims = Primitives(calls);
    // Four walls of one face each (lit on both sides), no lines; two caps, each flushed.
    EXPECT_EQ(OfMode(prims, GL_LINE_STRIP).size() + OfMode(prims, GL_LINES).size(), 0u);
    EXPECT_EQ(Only(calls, {"glFlush"}).size(), 2u);
    EXPECT_EQ(Only(calls, {"glTexCoord2d"}).size(), 4u * 4 + 1);
    // The caps cover the square of 100 from both sides at 0 and at 10 (walls are strips of 4 points
    // standing upright).
    double capArea = 0;
    std::set<double> capHeights;
    for (const Primitive& q : prims) {
        if (q.mode == GL_TRIANGLE_STRIP && q.vertices.size() == 4 && q.vertices[0].z != q.vertices[2].z)
            continue;
        for (const auto& [a, b, c] : test::Triangles(q)) {
            capArea += (b - a).Cross(c - a).VectorLength() / 2;
            capHeights.insert(a.z);
        }
    }
    // Both caps are drawn flat; the top one under a lift by the thickness.
    EXPECT_NEAR(capArea, 4 * 100, 1e-9);
    EXPECT_EQ(capHeights, (std::set<double>{0}));
    EXPECT_TRUE(test::CallsMatch(Only(calls, {"glTranslated"}), {{"glTranslated", {0, 0, 10}}}));

    doc.Globals()->SetFillmode(0);
    p->SetStacks(3);
    calls = draw(*p);
    prims = Primitives(calls);
    // Posts at the 5 outline points, outlines at 10/3 and 20/3, at 0 and at 10.
    const auto posts = OfMode(prims, GL_LINES);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].vertices.size(), 10u);
    EXPECT_EQ(posts[0].vertices[1], TPoint3D({0, 0, 10}));
    EXPECT_EQ(OfMode(prims, GL_LINE_STRIP).size(), 4u);
    EXPECT_EQ(Only(calls, {"glTranslatef"}).size(), 2u);
    EXPECT_EQ(Only(calls, {"glTranslated"}).size(), 1u);

    // Open and flat: one outline whose ends are not joined.
    TLWPolyline_* open = lw({{0, 0}, {10, 0}, {10, 10}}, {}, 0);
    prims = Primitives(draw(*open));
    ASSERT_EQ(prims.size(), 1u);
    EXPECT_EQ(prims[0].vertices, (TPointList{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
    EXPECT_EQ(prims[0].normal, TPoint3D({0, 0, 1}));
}

TEST_F(OutlineEntities, LightweightPolylineMovesByElevationAndCopies)
{
    TLWPolyline_* p = lw({{0, 0}, {10, 0}}, {}, 0);
    p->Move_({0, 0, 5});
    EXPECT_EQ(p->Flag38(), 5);
    EXPECT_EQ(p->VertexList().Items(1).FP, TPoint3D({10, 0, 0}));
    // The elevation lives in the matrix.
    EXPECT_TRUE(Near(Point3DTransform(p->VirtualPoints()[1], p->GetOCS_WCS()), {10, 0, 5}));
    p->Move_({1, 2, 0});
    EXPECT_EQ(p->VertexList().Items(1).FP, TPoint3D({11, 2, 0}));

    p->SetFlag43(3);
    EXPECT_FALSE(p->hasWidths());
    p->VertexList().Items(0).FStartwidth = 0.5;
    EXPECT_TRUE(p->hasWidths());
    EXPECT_FALSE(p->hasBulges());

    TLWPolyline_* copy = lw({}, {}, 0);
    copy->SetSegments(12);
    copy->Assign(*p);
    EXPECT_EQ(copy->Segments(), 12);
    EXPECT_EQ(copy->Flag38(), 5);
    EXPECT_EQ(copy->VirtualPoints().Count(), 2);

    EXPECT_THROW(p->DeletePoint(2), std::out_of_range);
    EXPECT_THROW(p->InsertPoint(3, {}, 0), std::out_of_range);
    EXPECT_EQ(p->VertexList().Count(), 2);
}

TEST_F(OutlineEntities, ThickLightweightPolylineSnapsItsTopAndSkipsWhenExcluded)
{
    TLWPolyline_* p = lw({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, 1, 4);
    // Seen with height up the screen, (10, 0, 4) lies at (10, -4).
    TFangResult r = snap(*p, osEndPoint, {11, -4}, ScreenXYZ);
    EXPECT_EQ(r.Entity, p);
    EXPECT_TRUE(Near(r.closest_vertex, {10, 0, 4}));
    r = snap(*p, osMidPoint, {0, -9}, ScreenXYZ);
    EXPECT_TRUE(Near(r.closest_vertex, {0, 5, 4}));
    // The mouse on a top edge alone touches it.
    EXPECT_TRUE(p->IsTouchRect3D(context(ScreenXYZ), {4, -5}, {6, -3}));
    // Excluded: neither candidate nor snap.
    TFangContextInfo fci = context(ScreenXYZ);
    fci.ExcludeEntity = p;
    TFangResult excluded;
    p->ClosestVertex({11, -4}, fci, excluded);
    EXPECT_TRUE(excluded.EntityList.empty());
    EXPECT_EQ(excluded.Entity, nullptr);
}

TEST_F(OutlineEntities, LightweightPolylineSelection)
{
    TLWPolyline_* p = lw({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, 1);
    const TFangContextInfo fci = context();
    EXPECT_TRUE(p->Is_Point_Inside_Object3D({5, -5}, fci));
    EXPECT_FALSE(p->Is_Point_Inside_Object3D({15, -5}, fci));
    EXPECT_TRUE(p->IsInsideRect3D(fci, {-1, 1}, {11, -11}));
    EXPECT_FALSE(p->IsInsideRect3D(fci, {-1, 1}, {9, -11}));
    // The closing segment is an edge of a closed outline only.
    EXPECT_TRUE(p->IsTouchRect3D(fci, {-1, -6}, {1, -4}));
    p->SetFlag70(0);
    EXPECT_FALSE(p->IsTouchRect3D(fci, {-1, -6}, {1, -4}));
    EXPECT_FALSE(p->Is_Point_Inside_Object3D({5, -5}, fci));
}

TEST_F(OutlineEntities, LineTypeRunsFollowTheOutline)
{
    TCAD_LType* dashed = doc.LTypes()->GetLType_ByName("Dashed line");
    auto pieces = [&](TCAD_Entity& e) {
        TCAD_EntityList list_(&doc, eltStandard);
        dashed->GetLTypePoints(e, &list_);
        std::vector<std::pair<TPoint3D, TPoint3D>> result;
        for (const auto& piece : list_)
            if (const auto* l = dynamic_cast<const TLine_*>(piece.get()))
                result.push_back({l->P1(), l->P2()});
        return result;
    };
    auto has = [](const std::vector<std::pair<TPoint3D, TPoint3D>>& all, const TPoint3D& a,
                  const TPoint3D& b) {
        for (const auto& [p, q] : all)
            if (p.Distance(a) < 1e-9 && q.Distance(b) < 1e-9)
                return true;
        return false;
    };
    // Dash 5, gap 5 round the square of 10: the fourth dash runs down the left side from (0, 10)
    // to (0, 5), on the closing segment only.
    const TPointList square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    TPolyline_* closed = polyline(square, cPolylineClosed);
    TPolyline_* open = polyline(square, 0);
    EXPECT_TRUE(has(pieces(*closed), {0, 0, 0}, {5, 0, 0}));
    EXPECT_TRUE(has(pieces(*closed), {10, 0, 0}, {10, 5, 0}));
    EXPECT_TRUE(has(pieces(*closed), {0, 10, 0}, {0, 5, 0}));
    EXPECT_FALSE(has(pieces(*open), {0, 10, 0}, {0, 5, 0}));
    // A thick lightweight polyline: the dashes again at the height and an edge up from each end of
    // the base's pieces.
    TLWPolyline_* thick = lw({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, 1, 4);
    const auto walls = pieces(*thick);
    EXPECT_TRUE(has(walls, {0, 0, 4}, {5, 0, 4}));
    EXPECT_TRUE(has(walls, {5, 0, 0}, {5, 0, 4}));
    EXPECT_TRUE(has(walls, {0, 10, 4}, {0, 5, 4}));
}

// ---- node collection

TEST(PolyLineNodes, WidthsStartAtOneAndAChangeTellsTheOwner)
{
    struct Owner : TGLKRVSceneObject
    {
        int changes = 0;
        void StructureChanged() override { ++changes; }
    } owner;
    TGLPolyLineNodes nodes(&owner);
    TGLPolyLineNode& n = nodes.Add();
    EXPECT_EQ(n.StartWidth(), 1);
    EXPECT_EQ(n.EndWidth(), 1);
    n.SetStartWidth(1);
    EXPECT_EQ(owner.changes, 0);
    n.SetStartWidth(2.5);
    n.SetEndWidth(0.75);
    EXPECT_EQ(owner.changes, 2);
    n.X = 3;
    TGLPolyLineNode& copy = nodes.Add();
    copy.Assign(n);
    EXPECT_EQ(copy.StartWidth(), 2.5);
    EXPECT_EQ(copy.EndWidth(), 0.75);
    EXPECT_EQ(copy.X, 3);
    // Two nodes make no polygon.
    RecordingContext rc;
    nodes.RenderTesselatedPolygon(rc.rci.gl(), false, {0, 0, 1}, false);
    EXPECT_TRUE(rc.gl.calls().empty());
}

} // namespace
} // namespace cad
