// Tests of the 3D face, the solid, the polygon mesh and the polyface mesh: normals, drawing on the
// recording GL, extents, screen tests and snaps.
#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/document/cad_globals.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/face.h"
#include "cad/entities/mesh.h"
#include "cad/entities/tests/entity_test_fixture.h"
#include "cad/entities/tests/primitives.h"
#include "cad/entities/tests/screen_maps.h"
#include "cad/gl/gl_functions.h"
#include "cad/tests/recorded_calls.h"

#include <gtest/gtest.h>

namespace cad {
namespace {

using test::Near;
using test::OfMode;
using test::Primitive;
using test::Primitives;
using test::RecordingContext;
using test::ScreenXY;

// Helpers that add the entities under test to the fixture's list and hand back the pointer the
// list's Add call returns; the tests keep those pointers to draw, snap, move and query the
// entities.
class SurfaceEntities : public test::EntityTest
{
protected:
    // Turns the GL calls recorded while drawing e into primitives, so the tests compare modes,
    // normals and vertices rather than raw calls.
    static std::vector<Primitive> draw(TCAD_Entity& e) { return Primitives(drawCalls(e)); }

    T3DFace_* face(const TPoint3D& p1, const TPoint3D& p2, const TPoint3D& p3, const TPoint3D& p4)
    {
        // A triangle is given by repeating P3 as P4, as every triangle in these tests does.
        return list.Add3DFace(1, 1, cZAxis, 0, p1, p2, p3, p4, 0);
    }

    // A mesh of rows x columns points (column x 10, row x 10, 0).
    TPolygon_mesh_* grid(int rows, int columns, std::uint8_t flag70)
    {
        // Points are appended row by row, so point r * columns + c sits at (c * 10, r * 10, 0); in
        // grid(3, 4) point 5 is (10, 10, 0).
        TVertexList v;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                v.NewItem().FP = {c * 10.0, r * 10.0, 0};
        // The row and column counts are passed as std::uint8_t, so a count above 255 wraps.
        return list.AddPolygon_mesh(1, 1, 0, cZAxis, {}, &v, flag70, std::uint8_t(rows),
                                    std::uint8_t(columns), 0, 0, 0);
    }

    // The square (0,0)-(10,10) as four points and the given faces.
    TPolyface_mesh_* square(const std::vector<std::array<int, 4>>& faces)
    {
        TVertexList v;
        // These four points are numbered 1 to 4 by the face records: {1, 3, 4} draws (0,0,0),
        // (10,10,0), (0,10,0).
        for (const TPoint3D& p : {TPoint3D{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}})
            v.NewItem().FP = p;
        // Each face becomes one more record after the points, its point numbers held in flags 71
        // to 74; the tests pass 0 as the fourth number of a triangle.
        for (const auto& f : faces) {
            TMvxVertex& record = v.NewItem();
            record.FFlag71 = f[0];
            record.FFlag72 = f[1];
            record.FFlag73 = f[2];
            record.FFlag74 = f[3];
        }
        // The point count is fixed at 4 and the face count follows faces.size().
        return list.AddPolyFace_mesh(1, 1, 0, cZAxis, &v, 0, 0, 0, 4, std::int32_t(faces.size()));
    }
};

// ---- face and solid

TEST_F(SurfaceEntities, FaceNormalRule)
{
    struct Case
    {
        const char* name;
        TPoint3D p1, p2, p3, p4, normal;
    };
    // The collinear case has a zero cross product and expects +Z; the clockwise case gives (0, 10,
    // 0) x (10, 0, 0) = (0, 0, -100), so -Z.
    const Case cases[] = {
        // (P2 - P1) x (P4 - P1) = (10, 0, 0) x (0, 10, 0).
        {"triangle", {0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 10, 0}, {0, 0, 1}},
        // P2 = P1: (P3 - P1) x (P4 - P1) = (10, 0, 0) x (0, 0, 10) = (0, -100, 0).
        {"second corner on the first", {0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {0, 0, 10}, {0, -1, 0}},
        {"collinear", {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 0, 1}},
        {"clockwise", {0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, -1}},
    };
    for (const Case& k : cases)
        EXPECT_TRUE(Near(face(k.p1, k.p2, k.p3, k.p4)->FaceNormal(), k.normal)) << k.name;
}

TEST_F(SurfaceEntities, FaceFillsBothSidesOrDrawsItsOutline)
{
    T3DFace_* f = face({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 10, 0});
    // A new face has both fill bits set.
    EXPECT_EQ(f->MvxFlag() & (cFaceFillFront | cFaceFillBack), cFaceFillFront | cFaceFillBack);
    // Fill mode 1 makes the face draw filled triangles.
    doc.Globals()->SetFillmode(1);
    auto prims = draw(*f);
    std::vector<TPoint3D> normals;
    double area = 0;
    for (const Primitive& p : prims) {
        normals.push_back(p.normal);
        for (const auto& [a, b, c] : test::Triangles(p))
            area += (b - a).Cross(c - a).VectorLength() / 2;
    }
    // The triangle of 50 once facing up, once facing down.
    EXPECT_NEAR(area, 2 * 50, 1e-9);
    // The front side is drawn first, facing +Z, and the back side last, facing -Z.
    EXPECT_EQ(normals.front(), TPoint3D({0, 0, 1}));
    EXPECT_EQ(normals.back(), TPoint3D({0, 0, -1}));
    // With only the front bit left, the triangle is filled once: area 50.
    f->SetMvxFlag(cFaceFillFront);
    area = 0;
    for (const Primitive& p : draw(*f))
        for (const auto& [a, b, c] : test::Triangles(p))
            area += (b - a).Cross(c - a).VectorLength() / 2;
    EXPECT_NEAR(area, 50, 1e-9);
    // Fill mode 0 draws one line loop through all four points, the repeated P3 included.
    doc.Globals()->SetFillmode(0);
    prims = draw(*f);
    ASSERT_EQ(prims.size(), 1u);
    EXPECT_EQ(prims[0].mode, GLenum(GL_LINE_LOOP));
    EXPECT_EQ(prims[0].vertices.size(), 4u);
}

// Screen y is the negated world y, so the mouse at (9, -1) lies next to (10, 0, 0).
TEST_F(SurfaceEntities, TriangleSnapsFourEndsAndFourMiddles)
{
    T3DFace_* f = face({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 10, 0});
    struct Case
    {
        std::int32_t mode;
        QPoint mouse;
        TPoint3D point;
    };
    // Because P3 and P4 coincide, the middle of P3-P4 is P3 itself, (0, 10, 0); the other middles
    // are those of P1-P2, P2-P3 and P4-P1.
    const Case cases[] = {{osEndPoint, {9, -1}, {10, 0, 0}}, {osEndPoint, {1, -9}, {0, 10, 0}},
                          {osMidPoint, {5, -1}, {5, 0, 0}},  {osMidPoint, {6, -4}, {5, 5, 0}},
                          {osMidPoint, {1, -9}, {0, 10, 0}}, {osMidPoint, {1, -5}, {0, 5, 0}}};
    for (const Case& k : cases) {
        const TFangResult r = snap(*f, k.mode, k.mouse);
        EXPECT_EQ(r.Entity, f);
        EXPECT_TRUE(Near(r.closest_vertex, k.point)) << k.mouse.x() << "," << k.mouse.y();
    }
    // The foot from the last picked point (3, 20) onto the edge P2-P3 (x + y = 10): (-3.5, 13.5)
    // lies beyond P3; onto P1-P2 it is (3, 0).
    doc.Fang()->SetLastPoint({3, 20, 0});
    // Near (3, 0) on screen the perpendicular snap yields the foot on P1-P2 and reports
    // osPerpendicular as its mode.
    TFangResult r = snap(*f, osPerpendicular, {3, -1});
    EXPECT_TRUE(Near(r.closest_vertex, {3, 0, 0}));
    EXPECT_EQ(r.OsModeFlag, osPerpendicular);
}

TEST_F(SurfaceEntities, SolidCapsFaceOutwardsUpAndDown)
{
    struct Case
    {
        double thickness;
        double bottomZ, topZ;
    };
    // A negative thickness puts the solid below its base plane: thickness -2 spans z from -2 to 0.
    for (const Case& k : {Case{2, 0, 2}, Case{-2, -2, 0}}) {
        TSolid_* s =
            list.AddSolid(1, 1, 0, {0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}, cZAxis, k.thickness);
        const auto prims = draw(*s);
        // Four walls and then the bottom and the top, in that order.
        ASSERT_EQ(prims.size(), 4u + 2u) << k.thickness;
        // Walls first: the one on y = 0 faces -y.
        EXPECT_TRUE(Near(prims[0].normal, {0, -1, 0}));
        const Primitive& bottom = prims[4];
        const Primitive& top = prims[5];
        EXPECT_TRUE(Near(bottom.normal, {0, 0, -1})) << k.thickness;
        EXPECT_TRUE(Near(top.normal, {0, 0, 1})) << k.thickness;
        EXPECT_EQ(bottom.vertices[0].z, k.bottomZ);
        EXPECT_EQ(top.vertices[0].z, k.topZ);
        TPoint3D emax = cEmptyMaxExtent, emin = cEmptyMinExtent;
        ASSERT_TRUE(s->Max_Min_Extents(emax, emin));
        EXPECT_TRUE(Near(emin, {0, 0, k.bottomZ}));
        EXPECT_TRUE(Near(emax, {10, 5, k.topZ}));
    }
}

TEST_F(SurfaceEntities, SolidIsTouchedOnItsTopEdgesAndMoves)
{
    TSolid_* s = list.AddSolid(1, 1, 0, {0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}, cZAxis, 2);
    TFangContextInfo fci = context();
    // This test draws with test::ScreenXYZ as the map, so the height of the top edge shows on the
    // screen.
    fci.map_fn = test::ScreenXYZ;
    // (5, 0, 2) of the top edge lies at (5, -2); the bottom edge at (5, 0) is outside the square.
    EXPECT_TRUE(s->IsTouchRect3D(fci, {4, -3}, {6, -1}));
    EXPECT_FALSE(s->IsTouchRect3D(fci, {4, 1}, {6, 3}));
    // (5, -6) lands inside the solid's outline under this map and (5, -8) lands outside it.
    EXPECT_TRUE(s->Is_Point_Inside_Object3D({5, -6}, fci));
    EXPECT_FALSE(s->Is_Point_Inside_Object3D({5, -8}, fci));
    // Moving shifts every corner: P3 (10, 5, 0) plus (1, 2, 3) gives (11, 7, 3).
    s->Move_({1, 2, 3});
    EXPECT_EQ(s->GetP3(), TPoint3D({11, 7, 3}));
}

// ---- polygon mesh

TEST_F(SurfaceEntities, PolygonMeshWireframeAndStrips)
{
    struct Case
    {
        std::uint8_t flag70;
        std::size_t rowPoints, columnPoints, strips, stripVertices;
    };
    // Grid of 3 rows by 4 columns. Open: rows of 4 points, columns of 3, two bands of 2 x 4 strip
    // vertices. Closed in N: each row repeats its first point (5) and each band wraps back to its
    // first column (10).
    const Case cases[] = {{0, 4, 3, 2, 8},
                          {cPolygonMeshClosedN, 5, 3, 2, 10},
                          // Closed by rows: each column returns to its first point and a band joins
                          // the last row to the first.
                          {cPolylineClosed, 4, 4, 3, 8}};
    for (const Case& k : cases) {
        TPolygon_mesh_* m = grid(3, 4, k.flag70);
        doc.Globals()->SetFillmode(0);
        const auto wire = OfMode(draw(*m), GL_LINE_STRIP);
        // One line per row comes first, then one per column.
        ASSERT_EQ(wire.size(), 3u + 4u) << int(k.flag70);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(wire[std::size_t(i)].vertices.size(), k.rowPoints) << int(k.flag70);
        for (int i = 3; i < 7; ++i)
            EXPECT_EQ(wire[std::size_t(i)].vertices.size(), k.columnPoints) << int(k.flag70);
        // wire[3] is the first column, running up from the origin.
        EXPECT_EQ(wire[3].vertices.front(), TPoint3D({0, 0, 0}));
        EXPECT_EQ(wire[3].vertices[1], TPoint3D({0, 10, 0}));

        doc.Globals()->SetFillmode(1);
        // The strips are checked with fill mode 1 and the mesh's flag set to 1.
        m->SetMvxFlag(1);
        const auto strips = OfMode(draw(*m), GL_TRIANGLE_STRIP);
        ASSERT_EQ(strips.size(), k.strips) << int(k.flag70);
        for (const Primitive& s : strips)
            EXPECT_EQ(s.vertices.size(), k.stripVertices) << int(k.flag70);
        // (P[k + N] - P[k]) x (P[k + 1] - P[k]) = (0, 10, 0) x (10, 0, 0).
        EXPECT_TRUE(Near(strips[0].normal, {0, 0, -1}));
    }
}

TEST_F(SurfaceEntities, PolygonMeshSmoothedCountsAndTouch)
{
    TVertexList v;
    for (int i = 0; i < 25; ++i)
        v.NewItem().FP = {double(i % 5), double(i / 5), 0};
    // The base counts are 2 by 2, yet GridM and GridN report the later 5 and 5, and the wireframe
    // has 5 + 5 lines.
    TPolygon_mesh_* m = list.AddPolygon_mesh(1, 1, 0, cZAxis, {}, &v, 0, 2, 2, 5, 5, 6);
    EXPECT_EQ(m->GridM(), 5);
    EXPECT_EQ(m->GridN(), 5);
    EXPECT_EQ(OfMode(draw(*m), GL_LINE_STRIP).size(), 10u);

    // Fewer than three points: never touched.
    TVertexList two;
    two.NewItem().FP = {0, 0, 0};
    two.NewItem().FP = {10, 0, 0};
    // One row of two points: IsTouchRect3D is false here even though the window covers (5, 0), a
    // point of the segment between them.
    TPolygon_mesh_* small = list.AddPolygon_mesh(1, 1, 0, cZAxis, {}, &two, 0, 1, 2, 0, 0, 0);
    EXPECT_FALSE(small->IsTouchRect3D(context(), {4, -1}, {6, 1}));
    // A grid larger than its points tests the segments between existing points only.
    TPolygon_mesh_* g = grid(2, 2, 0);
    EXPECT_TRUE(g->IsTouchRect3D(context(), {4, -1}, {6, 1}));
    // Deleting (10, 10) and notifying the change removes the edge from (10, 0) up to it, so the
    // window at world (10, 5) misses while the one at (0, 5) still hits the edge from (0, 0) to
    // (0, 10).
    g->VertexList().Delete(3);
    g->NotifyChange(nullptr);
    EXPECT_FALSE(g->IsTouchRect3D(context(), {9, -6}, {11, -4}));
    EXPECT_TRUE(g->IsTouchRect3D(context(), {-1, -6}, {1, -4}));
}

// ---- polyface mesh

TEST_F(SurfaceEntities, PolyfaceMeshTrianglesAndTheirTests)
{
    TPolyface_mesh_* m = square({{1, 2, 3, 0}, {1, 3, 4, 0}});
    EXPECT_EQ(m->VirtualPoints().Count(), 4);
    ASSERT_EQ(m->FaceList().size(), 2u);
    const auto triangles = OfMode(draw(*m), GL_TRIANGLES);
    ASSERT_EQ(triangles.size(), 2u);
    EXPECT_EQ(triangles[1].vertices, (TPointList{{0, 0, 0}, {10, 10, 0}, {0, 10, 0}}));
    EXPECT_TRUE(Near(triangles[1].normal, {0, 0, 1}));
    // Only the diagonal 1-3 passes (5, 5).
    EXPECT_TRUE(m->IsTouchRect3D(context(), {4, -6}, {6, -4}));
    // World (2, 8) lies in the triangle 1-3-4; world (12, 8) lies outside the square.
    EXPECT_TRUE(m->Is_Point_Inside_Object3D({2, -8}, context()));
    EXPECT_FALSE(m->Is_Point_Inside_Object3D({12, -8}, context()));
    // One point inside the window is enough.
    EXPECT_TRUE(m->IsInsideRect3D(context(), {-1, 1}, {1, -1}));
    // This window overlaps both faces but holds none of the four points, so it does not count as
    // inside.
    EXPECT_FALSE(m->IsInsideRect3D(context(), {3, -3}, {7, -7}));
}

TEST_F(SurfaceEntities, PolyfaceMeshNumbersOutOfRange)
{
    // 9 names no point: the origin; 0 and -1 name nothing: the face is left out.
    TPolyface_mesh_* m = square({{1, 2, 9, 0}, {1, 0, 2, 0}, {-1, 2, 3, 0}});
    const auto triangles = OfMode(draw(*m), GL_TRIANGLES);
    // Only {1, 2, 9} is drawn; the other two faces are dropped.
    ASSERT_EQ(triangles.size(), 1u);
    EXPECT_EQ(triangles[0].vertices[2], TPoint3D({0, 0, 0}));
    // Point 4 at (0, 10) belongs to no drawn face, so neither the window nor the point test finds
    // anything near it.
    EXPECT_FALSE(m->IsTouchRect3D(context(), {-1, -11}, {1, -9}));
    EXPECT_FALSE(m->Is_Point_Inside_Object3D({1, -9}, context()));
    // Counts beyond the vertex list read only what exists.
    TVertexList v;
    v.NewItem().FP = {1, 1, 1};
    // Five points and three faces are claimed, but the list holds one vertex.
    TPolyface_mesh_* short_ = list.AddPolyFace_mesh(1, 1, 0, cZAxis, &v, 0, 0, 0, 5, 3);
    EXPECT_EQ(short_->VirtualPoints().Count(), 1);
    EXPECT_TRUE(short_->FaceList().empty());
}

TEST_F(SurfaceEntities, PolyfaceMeshCopiesWithTheSourceCountsAndMoves)
{
    TPolyface_mesh_* source = square({{1, 2, 3, 0}, {1, 3, 4, 0}});
    // A target whose old counts do not fit the copied vertex list.
    TVertexList many;
    for (int i = 0; i < 20; ++i)
        many.NewItem();
    TPolyface_mesh_* target = list.AddPolyFace_mesh(1, 1, 0, cZAxis, &many, 0, 0, 0, 10, 10);
    // Assign takes the source's point and face counts, so the target's old 10 and 10 are gone.
    target->Assign(*source);
    EXPECT_EQ(target->PointCount(), 4);
    EXPECT_EQ(target->FaceCount(), 2);
    EXPECT_EQ(target->VirtualPoints().Count(), 4);
    EXPECT_EQ(target->FaceList().size(), 2u);

    // The move marks the extents dirty; asking for them then gives the shifted box, 0..10 in x
    // becoming 5..15.
    target->Move_({5, 0, 0});
    EXPECT_TRUE((target->EntityOptions() & eoExtentsDirty) != 0);
    TPoint3D emax = cEmptyMaxExtent, emin = cEmptyMinExtent;
    ASSERT_TRUE(target->Max_Min_Extents(emax, emin));
    EXPECT_TRUE(Near(emin, {5, 0, 0}));
    EXPECT_TRUE(Near(emax, {15, 10, 0}));
}

} // namespace
} // namespace cad
