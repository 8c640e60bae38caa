// Tests of the point entity, the quadric base, and the line, ray and construction line: drawing
// on the recording GL, marker size, extents, rectangle tests, snapping and dashes.
#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_ltype.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/line.h"
#include "cad/entities/point.h"
#include "cad/entities/tests/screen_maps.h"
#include "cad/gl/gl_functions.h"
#include "cad/tests/recorded_calls.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cad {
namespace {

using test::CallsMatch;
using test::Only;
using test::RecordingContext;
using test::ScreenXY;
using test::ScreenXYZ;

// A view showing one drawing unit per pixel: x to the right, y upwards (or z upwards, seen from
// the front), over width x height pixels.
class UnitView : public TCAD_ViewInfo
{
public:
    UnitView(int w, int h, bool front = false) : FW(w), FH(h), FFront(front) {}
    QPoint CAD_to_Screen(const TPoint3D& P, pMatrix OCS) const override
    {
        // Goes through the OCS matrix only when one is given, then rounds to whole pixels and
        // negates the upward axis because screen y grows downwards; for example, (5, 5, 0) lands
        // at (5, -5) seen from above and at (5, 0) seen from the front.
        const TPoint3D w = OCS != nullptr ? Point3DTransform(P, *OCS) : P;
        return QPoint(int(std::lround(w.x)), int(std::lround(-(FFront ? w.z : w.y))));
    }
    int ViewerWidth() const override { return FW; }
    int ViewerHeight() const override { return FH; }

private:
    // The viewer size in pixels reported to the document.
    int FW, FH;
    // When set, world z rather than y runs up the screen.
    bool FFront;
};

// Each test starts from a new document, and its standard entity list is bound to that document.
class PointsAndLines : public ::testing::Test
{
protected:
    void SetUp() override { doc.New(true); }

    // Builds an otherwise default selection context; by default, it uses the top-view map and a
    // 6-pixel pick rectangle.
    TFangContextInfo context(coord_convert map = ScreenXY, std::uint8_t width = 6)
    {
        TFangContextInfo fci;
        fci.map_fn = std::move(map);
        fci.Fangrectwidth = width;
        return fci;
    }

    // Declared before list so that it is constructed before list and destroyed after it.
    TCAD_Document doc;
    TCAD_EntityList list{&doc, eltStandard};
};

TEST_F(PointsAndLines, MarkerSizeFollowsTheView)
{
    TPoint_* p = list.AddPoint(1, 0, cZAxis, 0, 0, {5, 5, 0});
    // Without a view info the relative size has nothing to measure against, so the result is 0.
    EXPECT_EQ(p->MarkerSize(-5), 0); // no view
    UnitView view(1000, 600);
    doc.SetViewInfo(&view);
    // 1000 x 600 units: the smaller extent 600; 5 % of it is 30.
    EXPECT_DOUBLE_EQ(p->MarkerSize(-5), 30);
    // A size of 0 is taken the same as -5.
    EXPECT_DOUBLE_EQ(p->MarkerSize(0), 30);
    // A negative size is a percentage: 10 % of 600 is 60.
    EXPECT_DOUBLE_EQ(p->MarkerSize(-10), 60);
    // A positive size is used as it stands, in drawing units.
    EXPECT_DOUBLE_EQ(p->MarkerSize(7), 7);
    // Seen from the front the 100 units in y project to nothing: the width decides.
    UnitView front(1000, 600, true);
    doc.SetViewInfo(&front);
    // 5 % of the width 1000 is 50.
    EXPECT_DOUBLE_EQ(p->MarkerSize(-5), 50);
    // Both views are locals of this test, so the document drops its pointer before they go.
    doc.SetViewInfo(nullptr);
}

TEST_F(PointsAndLines, MarkerFigures)
{
    // This size shows up below as the x and y factors of glScaled.
    doc.Globals()->SetPDSize(2);
    // The angle 30 given here reappears as the glRotated about z.
    TPoint_* p = list.AddPoint(1, 0, cZAxis, 0, 30, {5, 5, 0});
    // Each call switches the document's point mode and records one fresh build of the same point.
    auto draw = [&](int mode) {
        doc.Globals()->SetPDMode(std::int16_t(mode));
        RecordingContext rc;
        p->BuildList(rc.rci, {});
        return rc.gl.calls();
    };
    // Reduces the calls to (glBegin mode, number of vertices up to the next glBegin) pairs.
    auto shape = [](const std::vector<GLCall>& calls) {
        // The primitives with their vertex counts.
        std::vector<std::pair<int, int>> result;
        for (const GLCall& c : calls) {
            if (c.name == "glBegin")
                result.push_back({int(c.args[0]), 0});
            else if (c.name == "glVertex3d")
                ++result.back().second;
        }
        return result;
    };
    using Shape = std::vector<std::pair<int, int>>;
    // 34: a plus in a circle of 64 points closed again; 98: a plus, a square and the circle.
    EXPECT_EQ(shape(draw(34)), (Shape{{GL_LINES, 8}, {GL_LINE_STRIP, 65}}));
    EXPECT_EQ(shape(draw(98)), (Shape{{GL_LINES, 8}, {GL_LINE_STRIP, 5}, {GL_LINE_STRIP, 65}}));
    // Four separate two-vertex GL_LINES followed by a closed square of 5 vertices.
    EXPECT_EQ(shape(draw(67)),
              (Shape{{GL_LINES, 2}, {GL_LINES, 2}, {GL_LINES, 2}, {GL_LINES, 2}, {GL_LINE_STRIP, 5}}));
    // Both this mode and the negative one below draw nothing.
    EXPECT_EQ(shape(draw(1)), Shape{});
    EXPECT_EQ(shape(draw(-2)), Shape{});
    // Only the plus is drawn.
    EXPECT_EQ(shape(draw(130)), (Shape{{GL_LINES, 8}}));
    const auto dot = draw(0);
    EXPECT_EQ(shape(dot), (Shape{{GL_POINTS, 1}}));
    // The dot is rotated by the point's angle, scaled by PDSize in x and y only, and drawn with
    // point size 1.
    EXPECT_TRUE(CallsMatch(Only(dot, {"glRotated", "glScaled", "glPointSize"}),
                           {{"glRotated", {30, 0, 0, 1}}, {"glScaled", {2, 2, 1}}, {"glPointSize", {1}}}));
    // The placement: the point's position in the matrix.
    const auto mult = Only(dot, {"glMultMatrixd"});
    // glMultMatrixd takes a column-major 4 x 4 matrix, so entries 12 and 13 are the x and y
    // translation.
    ASSERT_EQ(mult.size(), 1u);
    EXPECT_EQ(mult[0].args[12], 5);
    EXPECT_EQ(mult[0].args[13], 5);

    // In a dash list a point is always a dot of size 1.
    TCAD_EntityList dashes(&doc, eltLinetype);
    // A point in a list of kind eltLinetype.
    TPoint_* d = dashes.AddPoint(1, 0, cZAxis, 0, 0, {});
    // This is the mode that drew three figures for the standard point above.
    doc.Globals()->SetPDMode(98);
    RecordingContext rc;
    d->BuildList(rc.rci, {});
    EXPECT_EQ(shape(rc.gl.calls()), (Shape{{GL_POINTS, 1}}));
    // The scale is 1 here, although the document's PDSize is still 2.
    EXPECT_TRUE(CallsMatch(Only(rc.gl.calls(), {"glScaled"}), {{"glScaled", {1, 1, 1}}}));
}

TEST_F(PointsAndLines, PointSelectionSnapAndExtents)
{
    TPoint_* p = list.AddPoint(1, 0, cZAxis, 0, 0, {10, 10, 0});
    TFangContextInfo fci = context();
    // The screen point (10, -10).
    EXPECT_TRUE(p->IsTouchRect3D(fci, {8, -12}, {12, -8}));
    // A square whose left edge is at 11 misses x = 10.
    EXPECT_FALSE(p->IsTouchRect3D(fci, {11, -12}, {15, -8}));
    doc.Globals()->SetPDSize(0);
    doc.Globals()->SetPDMode(0);
    // The window is given with its corners swapped and still counts.
    EXPECT_TRUE(p->IsInsideRect3D(fci, {12, -8}, {8, -12}));
    doc.Globals()->SetPDMode(1);
    EXPECT_FALSE(p->IsInsideRect3D(fci, {0, -20}, {20, 0})); // mode 1 shows nothing to select
    doc.Globals()->SetPDMode(2);
    doc.Globals()->SetPDSize(4); // corners at +-2.83
    // A window of half-width 3 holds corners at 2.83; the next window, of half-width 2, does not.
    EXPECT_TRUE(p->IsInsideRect3D(fci, {7, -13}, {13, -7}));
    EXPECT_FALSE(p->IsInsideRect3D(fci, {8, -12}, {12, -8}));

    // OSMode 0: collected, not snapped.
    TFangResult r;
    // The mouse is one pixel from (10, -10), inside the 6-pixel pick rectangle.
    p->ClosestVertex({11, -9}, fci, r);
    EXPECT_EQ(r.EntityList.size(), 1u);
    EXPECT_EQ(r.Entity, nullptr);
    doc.Globals()->SetOSMode(osNode);
    // A fresh result, so that the entry collected above does not carry over.
    r = TFangResult();
    p->ClosestVertex({11, -9}, fci, r);
    EXPECT_EQ(r.Entity, p);
    // The snap gives the point's world position, not the mouse position.
    EXPECT_EQ(r.closest_vertex, TPoint3D({10, 10, 0}));
    EXPECT_EQ(r.OsModeFlag, osNode);

    // Starts from the empty sentinels, so the single point alone sets both the maximum and the
    // minimum.
    TPoint3D emax = cEmptyMaxExtent, emin = cEmptyMinExtent;
    EXPECT_TRUE(p->Max_Min_Extents(emax, emin));
    EXPECT_EQ(emax, TPoint3D({10, 10, 0}));
    EXPECT_EQ(emin, TPoint3D({10, 10, 0}));

    int changes = 0;
    list.SetOnChange([&](const void*) { ++changes; });
    // A move of 1e-11 lies within the tolerance and raises no change.
    p->SetP1({10 + 1e-11, 10 - 1e-11, 1e-11});
    EXPECT_EQ(changes, 0);
    // Move_ adds the offset to P1.
    p->Move_({1, 0, 0});
    EXPECT_EQ(p->P1(), TPoint3D({11, 10, 0}));
}

TEST(QuadricPoint, NormalsAndOrientation)
{
    // A quadric point built directly, outside any list.
    TQuadricPoint_ q(1, 1, true, cZAxis, 0, 0, {}, 0, 0, 0, nullptr, 3, QString());
    // The defaults: smooth normals, facing outwards, sort order 10.
    EXPECT_EQ(q.Normals(), nsSmooth);
    EXPECT_EQ(q.NormalDirection(), ndOutside);
    EXPECT_EQ(q.SortOrder(), 10);
    TGLQuadricParams params;
    // Set beforehand to show that SetupQuadric overwrites the draw style with GLU_FILL.
    params.drawStyle = GLU_LINE;
    q.SetupQuadric(params, true);
    EXPECT_EQ(params, (TGLQuadricParams{GLU_FILL, GLU_SMOOTH, GLU_OUTSIDE, true}));
    // Only the orientation flips, from outside to inside.
    q.SetInvertedOrientation(params);
    EXPECT_EQ(params.orientation, GLenum(GLU_INSIDE));
    q.SetNormals(nsFlat);
    q.SetNormalDirection(ndInside);
    q.SetupQuadric(params, false);
    EXPECT_EQ(params, (TGLQuadricParams{GLU_FILL, GLU_FLAT, GLU_INSIDE, false}));
}

TEST_F(PointsAndLines, ThickLineOutlineAndItsFourEndSnaps)
{
    // Thickness 5 along the z extrusion.
    TLine_* l = list.AddLine(1, 1, 0, cZAxis, 5, {0, 0, 0}, {10, 0, 0});
    RecordingContext rc;
    // The outline is one closed strip: base start, base end, raised end, raised start, and back to
    // the start.
    l->BuildList(rc.rci, {});
    EXPECT_TRUE(
        CallsMatch(Only(rc.gl.calls(), {"glBegin", "glVertex3d", "glEnd"}), {{"glBegin", {GL_LINE_STRIP}},
                                                                             {"glVertex3d", {0, 0, 0}},
                                                                             {"glVertex3d", {10, 0, 0}},
                                                                             {"glVertex3d", {10, 0, 5}},
                                                                             {"glVertex3d", {0, 0, 5}},
                                                                             {"glVertex3d", {0, 0, 0}},
                                                                             {"glEnd", {}}}));

    doc.Globals()->SetOSMode(osEndPoint);
    // ScreenXYZ puts height up the screen, so (10, 0, 5) appears at (10, -5); the pick rectangle
    // is 4 pixels wide.
    const TFangContextInfo fci = context(ScreenXYZ, 4);
    struct Case
    {
        QPoint mouse;
        TPoint3D corner;
    };
    // Each mouse position lies within a pixel or so of one corner's screen image and must pick
    // that corner.
    for (const Case& c : {Case{{1, 1}, {0, 0, 0}}, Case{{9, 0}, {10, 0, 0}}, Case{{9, -6}, {10, 0, 5}},
                          Case{{0, -4}, {0, 0, 5}}}) {
        TFangResult r;
        l->ClosestVertex(c.mouse, fci, r);
        EXPECT_EQ(r.Entity, l) << c.mouse.x() << "," << c.mouse.y();
        EXPECT_EQ(r.closest_vertex, c.corner) << c.mouse.x() << "," << c.mouse.y();
    }
    TPoint3D emax = cEmptyMaxExtent, emin = cEmptyMinExtent;
    EXPECT_TRUE(l->Max_Min_Extents(emax, emin));
    // The thickness lifts the maximum z to 5.
    EXPECT_EQ(emax, TPoint3D({10, 0, 5}));
}

TEST_F(PointsAndLines, LineMidPointPerpendicularAndWindow)
{
    // The extrusion is +X, but the expected matrix below is still the identity.
    TLine_* l = list.AddLine(1, 1, 0, {1, 0, 0}, 0, {0, 0, 0}, {10, 10, 0});
    // A line keeps world coordinates whatever its extrusion.
    EXPECT_EQ(l->GetOCS_WCS(), Matrix::Identity());
    doc.Globals()->SetOSMode(osMidPoint | osPerpendicular);
    TFangContextInfo fci = context();
    TFangResult r;
    // (5, -4) is one pixel from the screen image of the mid point (5, 5).
    l->ClosestVertex({5, -4}, fci, r);
    EXPECT_EQ(r.closest_vertex, TPoint3D({5, 5, 0}));
    // With no from point set (fci.P), the perpendicular offers nothing and the mid point is taken.
    EXPECT_EQ(r.OsModeFlag, osMidPoint);
    // Projecting (8, 2) onto the direction (1, 1): (8 + 2) / 2 = 5, so the foot is (5, 5).
    const TPoint3D from{8, 2, 0};
    // Points at a local of this test and stays valid only while the test runs.
    fci.P = &from;
    r = TFangResult();
    l->ClosestVertex({5, -5}, fci, r);
    EXPECT_EQ(r.OsModeFlag, osMidPoint); // the foot (5, 5) ties with the mid point, which came first
    // The position is checked within a tolerance rather than for equality.
    EXPECT_NEAR(r.closest_vertex.Distance({5, 5, 0}), 0, 1e-12);

    // The window spans screen x from -1 to 11 and y from -11 to 1, so it holds both ends (0, 0)
    // and (10, -10).
    EXPECT_TRUE(l->IsInsideRect3D(fci, {11, 1}, {-1, -11}));
    // Ending at x = 9, the window cuts off the end at (10, -10).
    EXPECT_FALSE(l->IsInsideRect3D(fci, {9, 1}, {-1, -11}));
    EXPECT_TRUE(l->IsTouchRect3D(fci, {4, -6}, {6, -4}));
    // A line encloses no area, so a click on its middle is not inside it.
    EXPECT_FALSE(l->Is_Point_Inside_Object3D({5, -5}, fci));
    // The excluded line is not collected and offers no snap.
    fci.ExcludeEntity = l;
    r = TFangResult();
    l->ClosestVertex({5, -5}, fci, r);
    EXPECT_TRUE(r.EntityList.empty());
    EXPECT_EQ(r.Entity, nullptr);
}

TEST_F(PointsAndLines, IntersectionSnapOfCrossingLines)
{
    // a rises and b falls; they cross at (5, 5), which appears on screen at (5, -5).
    TLine_* a = list.AddLine(1, 1, 0, cZAxis, 0, {0, 0, 0}, {10, 10, 0});
    TLine_* b = list.AddLine(1, 1, 0, cZAxis, 0, {0, 10, 0}, {10, 0, 0});
    doc.Globals()->SetOSMode(osIntersection);
    TFangContextInfo fci = context();
    TFangResult r;
    // The list collects both lines as candidates, but the intersection is only resolved by
    // IsIntersection below.
    list.ClosestVertex({5, -6}, fci, r);
    ASSERT_EQ(r.EntityList.size(), 2u);
    EXPECT_EQ(r.Entity, nullptr);
    // From a's own index: a with itself gives its start (0, 0), too far; a with b gives (5, 5).
    EXPECT_TRUE(a->IsIntersection({5, -6}, 0, fci, r));
    EXPECT_EQ(r.Entity, a);
    EXPECT_EQ(r.OsModeFlag, osIntersection);
    EXPECT_NEAR(r.closest_vertex.Distance({5, 5, 0}), 0, 1e-9);
    (void)b;
}

TEST_F(PointsAndLines, RayAndConstructionLine)
{
    // The direction (2, 0, 0) is stored as the unit vector checked below.
    TXLine_* x = list.AddXLine(1, 1, 0, cZAxis, 0, {0, 0, 0}, {2, 0, 0});
    // Base point (1, 2, 3), direction (0, 0, 4).
    TRay_* ray = list.AddRay(1, 1, 0, cZAxis, 0, {1, 2, 3}, {0, 0, 4});
    EXPECT_EQ(x->P2(), TPoint3D({1, 0, 0})); // the direction is normalised
    EXPECT_EQ(x->Length(), 0);
    // Length 0 draws a point at the base point.
    RecordingContext rc;
    ray->BuildList(rc.rci, {});
    // Both vertices are the base point.
    EXPECT_TRUE(CallsMatch(Only(rc.gl.calls(), {"glVertex3d"}),
                           {{"glVertex3d", {1, 2, 3}}, {"glVertex3d", {1, 2, 3}}}));
    // Length 100 puts half of it on each side of the base point, giving -50 and 50 along x.
    x->SetLength(100);
    RecordingContext rx;
    x->BuildList(rx.rci, {});
    EXPECT_EQ(x->CalculatedP1(), TPoint3D({-50, 0, 0}));
    EXPECT_EQ(x->CalculatedP2(), TPoint3D({50, 0, 0}));

    // Never selected, never a snap candidate.
    TFangContextInfo fci = context();
    doc.Globals()->SetOSMode(osEndPoint);
    TFangResult r;
    // Even with end-point snapping on, neither entity is collected.
    list.ClosestVertex({0, 0}, fci, r);
    EXPECT_TRUE(r.EntityList.empty());
    // Not even a 200-unit window around the origin selects them.
    EXPECT_FALSE(x->IsInsideRect3D(fci, {-100, -100}, {100, 100}));
    EXPECT_FALSE(ray->IsTouchRect3D(fci, {-100, -100}, {100, 100}));

    // Extents: the construction line adds nothing, the ray its base point.
    TPoint3D emax = cEmptyMaxExtent, emin = cEmptyMinExtent;
    EXPECT_TRUE(list.max_min_extents(emax, emin));
    EXPECT_EQ(emax, TPoint3D({1, 2, 3}));
    EXPECT_EQ(emin, TPoint3D({1, 2, 3}));

    x->Move_({5, 5, 5});
    // The construction line keeps its base point at the origin after the move.
    EXPECT_EQ(x->P1(), TPoint3D({0, 0, 0}));
    // The ray's base point takes the offset.
    ray->Move_({1, 0, 0});
    EXPECT_EQ(ray->P1(), TPoint3D({2, 2, 3}));
    // P2 stays the unit direction and is not shifted by the move.
    EXPECT_EQ(ray->P2(), TPoint3D({0, 0, 1}));
}

TEST_F(PointsAndLines, DashedLineDrawnOnceOrStackedWithItsThickness)
{
    TLine_* l = list.AddLine(1, 1, 0, cZAxis, 0, {0, 0, 0}, {12, 0, 0});
    // The line type is looked up by name in the document's table.
    l->SetLineTypeID(doc.LTypes()->GetLType_ByName("Dashed line")->ID());
    l->SetStacks(3);
    RecordingContext rc;
    l->BuildList(rc.rci, {});
    // Two dashes, 0-5 and 10-12, each its own line entity.
    EXPECT_EQ(Only(rc.gl.calls(), {"glBegin"}).size(), 2u);
    // A flat line draws its dashes once, with no shift in height.
    EXPECT_TRUE(Only(rc.gl.calls(), {"glTranslated"}).empty());

    // Thickness 6 over 3 stacks gives levels 2 apart: 4 levels, at 0, 2, 4 and 6.
    l->SetThickness(6);
    RecordingContext thick;
    l->BuildList(thick.rci, {});
    EXPECT_TRUE(CallsMatch(Only(thick.gl.calls(), {"glTranslated"}), {{"glTranslated", {0, 0, 0}},
                                                                      {"glTranslated", {0, 0, 2}},
                                                                      {"glTranslated", {0, 0, 4}},
                                                                      {"glTranslated", {0, 0, 6}}}));
    // Four copies of two dashes, then a vertical edge at each of the four dash ends.
    EXPECT_EQ(Only(thick.gl.calls(), {"glBegin"}).size(), 4u * 2 + 4);
    // The dash list is kept until a change.
    const TCAD_EntityList* dashes = l->LTypeEList();
    RecordingContext again;
    l->BuildList(again.rci, {});
    // A rebuild with nothing changed reuses the same list.
    EXPECT_EQ(l->LTypeEList(), dashes);
    // Changing an end point discards the cached list.
    l->SetP2({20, 0, 0});
    EXPECT_EQ(l->LTypeEList(), nullptr);
}

TEST_F(PointsAndLines, FactoriesTakeTheCurrentValues)
{
    // Entities created after this take colour index 5.
    doc.SetCurrentColIndex(5);
    TLine_* hidden = list.AddLine(2, 0.5, 1, cZAxis, 0, {}, {1, 0, 0});
    EXPECT_FALSE(hidden->Visibility());
    EXPECT_EQ(hidden->ColIndex(), 5);
    EXPECT_EQ(hidden->LineWidth(), 2);
    EXPECT_EQ(hidden->LineTypeID(), 0);
    EXPECT_EQ(hidden->EntityKind(), 2);
    // The factory assigns a non-empty handle.
    EXPECT_FALSE(hidden->Entityhandle().isEmpty());
    TPoint_* p = list.AddPoint(1, 0, cZAxis, 0, 0, {});
    EXPECT_TRUE(p->Visibility());
    EXPECT_EQ(p->EntityKind(), 1);
    // Kind 18 is a ray and kind 37 a construction line.
    EXPECT_EQ(list.AddRay(1, 1, 0, cZAxis, 0, {}, {1, 0, 0})->EntityKind(), 18);
    EXPECT_EQ(list.AddXLine(1, 1, 0, cZAxis, 0, {}, {1, 0, 0})->EntityKind(), 37);
    // NewItem makes points, lines and rays; construction lines only through their factory.
    EXPECT_NE(list.NewItem(1), nullptr);
    EXPECT_NE(list.NewItem(2), nullptr);
    EXPECT_NE(list.NewItem(18), nullptr);
    // Asking NewItem for kind 37 gives nothing.
    EXPECT_EQ(list.NewItem(37), nullptr);
}

} // namespace
} // namespace cad
