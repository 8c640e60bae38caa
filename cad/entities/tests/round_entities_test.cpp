// Tests of the round entities: circle with its cylinders, cones and tubes, arc, ellipse, sphere,
// lightweight circle and disc: setters, outlines, drawing on the recording GL, extents, screen
// tests, snaps and line-type runs.
#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_ltype.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/circle.h"
#include "cad/entities/line.h"
#include "cad/entities/lw_circle.h"
#include "cad/entities/sphere.h"
#include "cad/entities/tests/entity_test_fixture.h"
#include "cad/entities/tests/screen_maps.h"
#include "cad/geometry/plane_geometry.h"
#include "cad/gl/gl_functions.h"
#include "cad/tests/recorded_calls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

namespace cad {
namespace {

using test::CallsMatch;
using test::Only;
using test::RecordingContext;
using test::ScreenXY;
using test::ScreenXYZ;

using std::numbers::pi;

class RoundEntities : public test::EntityTest
{
protected:
    static TFangContextInfo context(coord_convert map = ScreenXY, std::uint8_t width = 6)
    {
        TFangContextInfo fci = EntityTest::context(std::move(map));
        fci.Fangrectwidth = width;
        return fci;
    }

    static std::vector<GLCall> draw(TCAD_Entity& e) { return drawCalls(e); }
};

using test::Near;

// The quadric arguments as recorded: draw style, normals, orientation, texture, then the call's own.
std::vector<double> Quadric(GLenum orientation, std::initializer_list<double> rest)
{
    std::vector<double> args{double(GLU_FILL), double(GLU_SMOOTH), double(orientation), 0};
    args.insert(args.end(), rest);
    return args;
}

TEST_F(RoundEntities, SettersCorrectSegmentsAndLoops)
{
    TCircle_* c = list.AddCircle(1, 1, 0, cZAxis, 0, 0, {}, 10);
    TLWCircle_* lw = list.AddLWCircle(cZAxis, {}, 10);
    struct Case
    {
        int segments, loops, storedSegments, storedLoops;
    };
    for (const Case& k : {Case{2, 0, 3, 1}, Case{0, -4, 3, 1}, Case{5, 7, 5, 7}, Case{255, 1, 255, 1}}) {
        c->SetSegments(std::uint8_t(k.segments));
        c->SetLoops(k.loops);
        lw->SetSegments(std::uint8_t(k.segments));
        lw->SetLoops(k.loops);
        EXPECT_EQ(c->Segments(), k.storedSegments) << k.segments;
        EXPECT_EQ(c->Loops(), k.storedLoops) << k.loops;
        EXPECT_EQ(lw->Segments(), k.storedSegments) << k.segments;
        EXPECT_EQ(lw->Loops(), k.storedLoops) << k.loops;
        // Every change rebuilds the outline: segments + 1 points.
        EXPECT_EQ(c->VirtualPoints().Count(), k.storedSegments + 1);
        EXPECT_EQ(lw->VirtualPoints().Count(), k.storedSegments + 1);
    }
    int changes = 0;
    list.SetOnChange([&](const void*) { ++changes; });
    c->SetSegments(2); // stored 255 -> 3
    c->SetSegments(1); // 3 again: no change
    EXPECT_EQ(changes, 1);
}

TEST_F(RoundEntities, NewCircleOutlineHas33PointsClosingOnTheFirst)
{
    TCircle_* c = list.AddCircle(1, 1, 0, cZAxis, 0, 0, {3, 4, 0}, 2);
    EXPECT_EQ(c->EntityKind(), 3);
    EXPECT_EQ(c->TopRadius(), 2);
    const TPoint3DList& v = c->VirtualPoints();
    ASSERT_EQ(v.Count(), 33);
    EXPECT_TRUE(Point3DSameWithin(v.First(), v.Last(), 1e-10f));
    // Round the origin of the frame, counter-clockwise from +X.
    EXPECT_EQ(v.First(), TPoint3D({2, 0, 0}));
    EXPECT_TRUE(Near(v[8], {0, 2, 0}));
    c->SetRadius(3);
    EXPECT_EQ(c->VirtualPoints().First(), TPoint3D({3, 0, 0}));
    EXPECT_TRUE(c->IsClosed());
    // Temporaries of the intersection code have no outline.
    const TCircle_ temporary(1, 1, true, cZAxis, 0, 0, {}, 5, 0, 0, 0, nullptr, 0, QString());
    EXPECT_EQ(temporary.VirtualPoints().Count(), 0);
}

TEST_F(RoundEntities, GluStacksFollowTheCircumference)
{
    struct Case
    {
        double radius, thickness;
        int stacks;
    };
    // ceil(|t| / (2 pi R)): 10 / 4 pi = 0.80, 100 / 4 pi = 7.96; a radius of 0 draws one stack.
    for (const Case& k : {Case{2, 10, 1}, Case{2, 100, 8}, Case{2, -100, 8}, Case{0, 10, 1}}) {
        TCircle_* c = list.AddCircle(1, 1, 0, cZAxis, k.thickness, 0, {}, k.radius);
        const auto cylinders = Only(draw(*c), {"gluCylinder"});
        ASSERT_EQ(cylinders.size(), 1u);
        EXPECT_EQ(cylinders[0].args[8], k.stacks) << k.radius << " " << k.thickness;
    }
}

TEST_F(RoundEntities, ThickBodiesUpAndDownTubesAndCones)
{
    const auto in = GLenum(GLU_INSIDE), out = GLenum(GLU_OUTSIDE);
    struct Case
    {
        const char* name;
        double thickness, topRadius;
        std::int32_t flag;
        std::vector<test::ExpectedCall> calls;
    };
    const Case cases[] = {
        {"filled cylinder",
         10,
         5,
         cMvxFlagFilled,
         {{"gluCylinder", Quadric(out, {5, 5, 10, 32, 1})},
          {"gluDisk", Quadric(in, {0, 5, 32, 1})},
          {"glTranslated", {0, 0, 10}},
          {"gluDisk", Quadric(out, {0, 5, 32, 1})}}},
        // Against the extrusion: the wall rises from -10 with a positive height, caps swapped.
        {"hanging cylinder",
         -10,
         5,
         cMvxFlagFilled,
         {{"glTranslated", {0, 0, -10}},
          {"gluCylinder", Quadric(out, {5, 5, 10, 32, 1})},
          {"gluDisk", Quadric(out, {0, 5, 32, 1})},
          {"glTranslated", {0, 0, -10}},
          {"gluDisk", Quadric(in, {0, 5, 32, 1})}}},
        // A cone to a point has no top cap.
        {"cone",
         10,
         0,
         cMvxFlagFilled,
         {{"gluCylinder", Quadric(out, {5, 0, 10, 32, 1})}, {"gluDisk", Quadric(in, {0, 5, 32, 1})}}},
        {"open cylinder", 10, 5, 0, {{"gluCylinder", Quadric(out, {5, 5, 10, 32, 1})}}},
        // A tube with a bore of radius 3 (the angle): outer wall, rings, inner wall facing inwards.
        {"tube",
         10,
         5,
         cMvxFlagRing,
         {{"gluCylinder", Quadric(out, {5, 5, 10, 32, 1})},
          {"gluDisk", Quadric(in, {3, 5, 32, 1})},
          {"glTranslated", {0, 0, 10}},
          {"gluDisk", Quadric(out, {3, 5, 32, 1})},
          {"gluCylinder", Quadric(in, {3, 3, 10, 32, 1})}}},
        {"hanging tube",
         -10,
         5,
         cMvxFlagRing,
         {{"glTranslated", {0, 0, -10}},
          {"gluCylinder", Quadric(out, {5, 5, 10, 32, 1})},
          {"gluDisk", Quadric(out, {3, 5, 32, 1})},
          {"glTranslated", {0, 0, -10}},
          {"gluDisk", Quadric(in, {3, 5, 32, 1})},
          {"glTranslated", {0, 0, -10}},
          {"gluCylinder", Quadric(in, {3, 3, 10, 32, 1})}}},
    };
    for (const Case& k : cases) {
        TCircle_* c = list.AddCircle(1, 1, 0, cZAxis, k.thickness, 3, {}, 5);
        c->SetTopRadius(k.topRadius);
        c->SetMvxFlag(k.flag);
        EXPECT_TRUE(CallsMatch(Only(draw(*c), {"glTranslated", "gluCylinder", "gluDisk"}), k.calls))
            << k.name;
        TPoint3D emax = cEmptyMaxExtent, emin = cEmptyMinExtent;
        ASSERT_TRUE(c->Max_Min_Extents(emax, emin));
        EXPECT_EQ(emin.z, std::min(0.0, k.thickness)) << k.name;
        EXPECT_EQ(emax.z, std::max(0.0, k.thickness)) << k.name;
        EXPECT_EQ(emax.x, 5) << k.name;
    }
}

TEST_F(RoundEntities, FlatCirclesOutlineOrDiskFromBothSides)
{
    TCircle_* c = list.AddCircle(1, 1, 0, cZAxis, 0, 2, {}, 5);
    c->SetSegments(4);
    // An outline whatever the document fills: GL_LINE polygon mode, 4 segments and the closing point.
    doc.Globals()->SetFillmode(1);
    EXPECT_EQ(c->GetPolygonMode(), GLenum(GL_LINE));
    const auto outline = Only(draw(*c), {"glBegin", "glVertex3d"});
    ASSERT_GE(outline.size(), 6u);
    EXPECT_EQ(outline.front().args[0], GL_LINE_STRIP);
    EXPECT_TRUE(
        CallsMatch({outline[1], outline.back()}, {{"glVertex3d", {5, 0, 0}}, {"glVertex3d", {5, 0, 0}}}));
    c->SetMvxFlag(cMvxFlagFilled | cMvxFlagRing);
    c->SetLoops(3);
    EXPECT_EQ(c->GetPolygonMode(), GLenum(GL_FILL));
    EXPECT_TRUE(CallsMatch(Only(draw(*c), {"gluDisk"}), {{"gluDisk", Quadric(GLU_OUTSIDE, {2, 5, 4, 3})},
                                                         {"gluDisk", Quadric(GLU_INSIDE, {2, 5, 4, 3})}}));
}

TEST_F(RoundEntities, TexturedWallsAreQuadsWithBothFaces)
{
    TCircle_* c = list.AddCircle(1, 1, 0, cZAxis, 10, 0, {}, 5);
    c->SetSegments(8);
    c->SetPrivateBrush("Holz");
    const auto calls = draw(*c);
    // 8 quads of two faces; then both caps, turned back to start at +X, the top even for a cone.
    EXPECT_EQ(Only(calls, {"glBegin"}).size(), 16u);
    EXPECT_TRUE(
        CallsMatch(Only(calls, {"glRotatef", "gluDisk"}), {{"glRotatef", {-90, 0, 0, 1}},
                                                           {"gluDisk", Quadric(GLU_INSIDE, {0, 5, 8, 1})},
                                                           {"gluDisk", Quadric(GLU_OUTSIDE, {0, 5, 8, 1})}}));
    // The first quad: s from 0 to 1/8, t from 0 to 10 / (2 pi 5) = 0.318; its normal points out (-y
    // side of the first segment turned outward).
    const auto first = Only(calls, {"glNormal3d", "glTexCoord2d"});
    ASSERT_GE(first.size(), 5u);
    EXPECT_TRUE(CallsMatch({first[1], first[4]},
                           {{"glTexCoord2d", {0, 0}}, {"glTexCoord2d", {0.125, 10 / (10 * pi)}}}));
    const double a = pi / 8; // the normal of the first segment points at half its angle
    EXPECT_TRUE(CallsMatch({first[0]}, {{"glNormal3d", {std::cos(a), std::sin(a), 0}}}));
}

TEST_F(RoundEntities, ConeSnapsItsApexAndCentres)
{
    TCircle_* cone = list.AddCircle(1, 1, 0, cZAxis, 10, 0, {}, 5);
    cone->SetTopRadius(0);
    cone->SetMvxFlag(cMvxFlagFilled);
    struct Case
    {
        std::int32_t mode;
        QPoint mouse;
        TPoint3D point;
    };
    // Seen with height up the screen: the apex (0, 0, 10) lies at (0, -10).
    for (const Case& k : {Case{osQuadrant, {0, -9}, {0, 0, 10}}, Case{osCenter, {1, -9}, {0, 0, 10}},
                          Case{osCenter, {0, 1}, {0, 0, 0}}, Case{osQuadrant, {5, 1}, {5, 0, 0}}}) {
        const TFangResult r = snap(*cone, k.mode, k.mouse, ScreenXYZ);
        EXPECT_EQ(r.Entity, cone) << k.mouse.x() << "," << k.mouse.y();
        EXPECT_EQ(r.OsModeFlag, k.mode);
        EXPECT_EQ(r.closest_vertex, k.point) << k.mouse.x() << "," << k.mouse.y();
    }
}

TEST_F(RoundEntities, CircleQuadrantsCentreAndPerpendicularInTheWorld)
{
    TCircle_* c = list.AddCircle(1, 1, 0, cZAxis, 0, 0, {100, 0, 0}, 5);
    struct Case
    {
        QPoint mouse;
        TPoint3D point;
    };
    for (const Case& k : {Case{{104, 1}, {105, 0, 0}}, Case{{100, -4}, {100, 5, 0}},
                          Case{{96, 0}, {95, 0, 0}}, Case{{101, 4}, {100, -5, 0}}}) {
        const TFangResult r = snap(*c, osQuadrant, k.mouse);
        EXPECT_EQ(r.closest_vertex, k.point) << k.mouse.x() << "," << k.mouse.y();
    }
    // Inside the circle counts as a candidate: the centre snaps from anywhere within.
    EXPECT_EQ(snap(*c, osCenter, {102, -1}).closest_vertex, TPoint3D({100, 0, 0}));
    // The foot towards the last picked point (100, 20): the top of the circle.
    doc.Fang()->SetLastPoint({100, 20, 0});
    const TFangResult r = snap(*c, osPerpendicular, {100, -4});
    EXPECT_EQ(r.OsModeFlag, osPerpendicular);
    EXPECT_TRUE(Near(r.closest_vertex, {100, 5, 0}));
    // Nothing far outside.
    EXPECT_EQ(snap(*c, osCenter, {120, 0}).Entity, nullptr);
}

TEST_F(RoundEntities, CircleMovesInTheWorldAndSelectsByItsOutline)
{
    TCircle_* c = list.AddCircle(1, 1, 0, {1, 0, 0}, 0, 0, {}, 5);
    c->Move_({0, 0, 7});
    // With the extrusion +X the object Z is world X; the centre moved 7 up in the world.
    EXPECT_TRUE(Near(c->P1().FromOcsToWcs(c->Extrusion()), {0, 0, 7}));
    TCircle_* flat = list.AddCircle(1, 1, 0, cZAxis, 0, 0, {10, 10, 0}, 5);
    const TFangContextInfo fci = context();
    EXPECT_TRUE(flat->IsInsideRect3D(fci, {4, -16}, {16, -4}));
    EXPECT_FALSE(flat->IsInsideRect3D(fci, {6, -16}, {16, -4}));
    EXPECT_TRUE(flat->IsTouchRect3D(fci, {14, -11}, {16, -9}));
    EXPECT_FALSE(flat->IsTouchRect3D(fci, {9, -11}, {11, -9})); // the middle: no edge
    EXPECT_TRUE(flat->Is_Point_Inside_Object3D({10, -10}, fci));
}

TEST_F(RoundEntities, ArcOutlinesAndClosure)
{
    struct Case
    {
        double start, end;
        int count;
        TPoint3D first, last;
        bool closed;
    };
    // 32 segments: a quarter is Round(0.25 x 32) = 8 points; a full turn 32 points.
    const Case cases[] = {{0, pi / 2, 8, {10, 0, 0}, {0, 10, 0}, false},
                          {3 * pi / 2, pi / 2, 16, {0, -10, 0}, {0, 10, 0}, false},
                          {0, 2 * pi, 32, {10, 0, 0}, {10, 0, 0}, true},
                          {1,
                           1,
                           4,
                           {10 * std::cos(1.0), 10 * std::sin(1.0), 0},
                           {10 * std::cos(1.0), 10 * std::sin(1.0), 0},
                           true}};
    for (const Case& k : cases) {
        TArc_* a = list.AddArc(1, 1, 0, cZAxis, 0, k.start, k.end, {}, 10);
        EXPECT_EQ(a->VirtualPoints().Count(), k.count) << k.start << ".." << k.end;
        EXPECT_TRUE(Near(a->VirtualPoints().First(), k.first)) << k.start << ".." << k.end;
        EXPECT_TRUE(Near(a->VirtualPoints().Last(), k.last)) << k.start << ".." << k.end;
        EXPECT_EQ(a->IsClosed(), k.closed) << k.start << ".." << k.end;
    }
    // In a hatch boundary the angles are mirrored at the X axis, unless the flag keeps them.
    TCAD_EntityList hatch(&doc, eltHatchlist);
    TArc_* h = hatch.AddArc(1, 1, 0, cZAxis, 0, 0, pi / 2, {}, 10);
    EXPECT_TRUE(Near(h->VirtualPoints().First(), {0, -10, 0}));
    EXPECT_TRUE(Near(h->VirtualPoints().Last(), {10, 0, 0}));
    h->SetMvxFlag(cMvxFlagHatchAngles);
    EXPECT_TRUE(Near(h->VirtualPoints().Last(), {0, 10, 0}));
}

TEST_F(RoundEntities, ArcSnapsWithinItsSweep)
{
    struct Case
    {
        const char* name;
        double start, end;
        std::int32_t mode;
        QPoint mouse;
        TPoint3D point;
    };
    const Case cases[] = {
        // The sweep from 3 pi / 2 runs through 0: its middle lies at angle 0, not at pi.
        {"mid through zero", 3 * pi / 2, pi / 2, osMidPoint, {9, 1}, {10, 0, 0}},
        // Only the quadrant at pi / 2 lies within pi / 4 .. 3 pi / 4; (10, 0) would tie from here.
        {"one quadrant", pi / 4, 3 * pi / 4, osQuadrant, {7, -7}, {0, 10, 0}},
        {"end point", 0, pi / 2, osEndPoint, {1, -9}, {0, 10, 0}},
        {"centre of a quarter", 0, pi / 2, osCenter, {7, -7}, {0, 0, 0}},
    };
    for (const Case& k : cases) {
        TArc_* a = list.AddArc(1, 1, 0, cZAxis, 0, k.start, k.end, {}, 10);
        const TFangResult r = snap(*a, k.mode, k.mouse);
        EXPECT_EQ(r.Entity, a) << k.name;
        EXPECT_EQ(r.OsModeFlag, k.mode) << k.name;
        EXPECT_TRUE(Near(r.closest_vertex, k.point)) << k.name;
    }
    // An arc from an angle to itself offers nothing and is no candidate.
    TArc_* none = list.AddArc(1, 1, 0, cZAxis, 0, 1, 1, {}, 10);
    const TFangResult r = snap(*none, osCenter | osEndPoint, {0, 0});
    EXPECT_TRUE(r.EntityList.empty());
}

TEST_F(RoundEntities, ThickArcTopIsItsOwnOutlineRaised)
{
    TArc_* a = list.AddArc(1, 1, 0, cZAxis, 5, 0, pi / 2, {}, 10);
    const TFangContextInfo fci = context(ScreenXYZ);
    // (0, 10, 5), the top of the arc's end, lies at (0, -15); (-10, 0, 5), where a full top circle
    // would pass, at (-10, -5).
    EXPECT_TRUE(a->IsTouchRect3D(fci, {-1, -16}, {1, -14}));
    EXPECT_FALSE(a->IsTouchRect3D(fci, {-11, -6}, {-9, -4}));
    EXPECT_TRUE(a->IsInsideRect3D(fci, {-1, -16}, {11, 1}));
    // A flat open arc is picked by its outline only; a thick one also on its band.
    EXPECT_TRUE(a->Is_Point_Inside_Object3D({8, -8}, fci));
    a->SetThickness(0);
    EXPECT_FALSE(a->Is_Point_Inside_Object3D({5, -5}, fci));
    TPoint3D emax = cEmptyMaxExtent, emin = cEmptyMinExtent;
    ASSERT_TRUE(a->Max_Min_Extents(emax, emin));
    EXPECT_TRUE(Near(emin, {0, 0, 0}));
    EXPECT_TRUE(Near(emax, {10, 10, 0}));
}

TEST_F(RoundEntities, ThickArcBandAndWireframe)
{
    TArc_* a = list.AddArc(1, 1, 0, cZAxis, 6, 0, pi / 2, {}, 10);
    a->SetStacks(3);
    // Wireframe: 4 levels and one edge per point (8 points).
    auto calls = draw(*a);
    EXPECT_EQ(Only(calls, {"glBegin"}).size(), 4u + 8u);
    a->SetMvxFlag(cMvxFlagFilled);
    calls = draw(*a);
    // A band of 3 rows of 7 quads with two faces each, raised by 2 after each row.
    EXPECT_EQ(Only(calls, {"glBegin"}).size(), 3u * 7 * 2);
    EXPECT_EQ(Only(calls, {"glTranslated"}).size(), 3u);
    a->SetThickness(0);
    calls = draw(*a);
    EXPECT_TRUE(CallsMatch(Only(calls, {"glBegin"}), {{"glBegin", {GL_LINE_STRIP}}}));
    EXPECT_EQ(Only(calls, {"glVertex3d"}).size(), 8u);
}

TEST_F(RoundEntities, EllipseOutlines)
{
    struct Case
    {
        double start, end;
        int count;
        TPoint3D first, last;
    };
    const Case cases[] = {{0, 2 * pi, 33, {10, 0, 0}, {10, 0, 0}},
                          {0, pi, 16, {10, 0, 0}, {-10, 0, 0}},
                          // No wrap-around: backwards in four points.
                          {pi, 0, 4, {-10, 0, 0}, {10, 0, 0}}};
    for (const Case& k : cases) {
        TEllipse_* e = list.AddEllipse(1, 1, 0, cZAxis, 0, k.start, k.end, {}, {10, 0, 0}, 0.5);
        const TPoint3DList& v = e->VirtualPoints();
        ASSERT_EQ(v.Count(), k.count) << k.start << ".." << k.end;
        EXPECT_TRUE(Near(v.First(), k.first));
        EXPECT_TRUE(Near(v.Last(), k.last));
        if (k.count == 33) {
            EXPECT_TRUE(Near(v[8], {0, 5, 0})); // the quarter parameter: the end of the minor axis
        }
        if (k.count == 4) {
            EXPECT_TRUE(Near(v[1], {10 * std::cos(2 * pi / 3), 5 * std::sin(2 * pi / 3), 0}));
        }
    }
    TEllipse_* e = list.AddEllipse(1, 1, 0, cZAxis, 0, 0, 2 * pi, {}, {10, 0, 0}, 0.5);
    EXPECT_TRUE(e->IsClosed());
    int changes = 0;
    list.SetOnChange([&](const void*) { ++changes; });
    e->SetP2({10 + 1e-11, 1e-11, 0});
    EXPECT_EQ(changes, 0);
    e->SetP2({0, 20, 0});
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Near(e->VirtualPoints().First(), {0, 20, 0}));
}

TEST_F(RoundEntities, EllipseSnaps)
{
    TEllipse_* half = list.AddEllipse(1, 1, 0, cZAxis, 0, 0, pi, {}, {10, 0, 0}, 0.5);
    TFangResult r = snap(*half, osMidPoint, {0, -4});
    EXPECT_EQ(r.OsModeFlag, osMidPoint);
    EXPECT_TRUE(Near(r.closest_vertex, {0, 5, 0}));
    r = snap(*half, osEndPoint, {-9, 0});
    EXPECT_TRUE(Near(r.closest_vertex, {-10, 0, 0}));

    TEllipse_* full = list.AddEllipse(1, 1, 0, cZAxis, 0, 0, 2 * pi, {}, {10, 0, 0}, 0.5);
    struct Case
    {
        QPoint mouse;
        TPoint3D point;
    };
    for (const Case& k : {Case{{10, 1}, {10, 0, 0}}, Case{{1, -5}, {0, 5, 0}}, Case{{-10, -1}, {-10, 0, 0}},
                          Case{{-1, 5}, {0, -5, 0}}}) {
        r = snap(*full, osQuadrant, k.mouse);
        EXPECT_EQ(r.Entity, full);
        EXPECT_TRUE(Near(r.closest_vertex, k.point)) << k.mouse.x() << "," << k.mouse.y();
    }
}

TEST_F(RoundEntities, SphereDrawsPlacedAndSnapsItsCentre)
{
    TSphere_* s = list.AddSphere(0, cZAxis, {10, 20, 0}, 4);
    EXPECT_EQ(s->EntityKind(), 36);
    EXPECT_EQ(s->Segments(), 32);
    const auto calls = draw(*s);
    EXPECT_TRUE(CallsMatch(Only(calls, {"gluSphere"}), {{"gluSphere", Quadric(GLU_OUTSIDE, {4, 32, 32})}}));
    const auto mult = Only(calls, {"glMultMatrixd"});
    ASSERT_EQ(mult.size(), 1u);
    EXPECT_EQ(mult[0].args[12], 10);
    EXPECT_EQ(mult[0].args[13], 20);
    const TFangResult r = snap(*s, osNode, {11, -19});
    EXPECT_EQ(r.Entity, s);
    EXPECT_EQ(r.closest_vertex, TPoint3D({10, 20, 0}));
    TPoint3D emax = cEmptyMaxExtent, emin = cEmptyMinExtent;
    ASSERT_TRUE(s->Max_Min_Extents(emax, emin));
    EXPECT_EQ(emin, TPoint3D({6, 16, -4}));
    EXPECT_EQ(emax, TPoint3D({14, 24, 4}));
    int changes = 0;
    list.SetOnChange([&](const void*) { ++changes; });
    s->SetRadius(4 * (1 + 1e-13)); // within a relative 1e-12
    EXPECT_EQ(changes, 0);
}

TEST_F(RoundEntities, LightweightCircleTurnsItsFrameAndDrawsLevels)
{
    TLWCircle_* c = list.AddLWCircle(cZAxis, {5, 0, 0}, 10);
    EXPECT_EQ(c->EntityKind(), 38);
    c->SetAngle(90);
    // The outline starts at the angle.
    EXPECT_TRUE(Near(Point3DTransform(c->VirtualPoints().First(), c->GetOCS_WCS()), {5, 10, 0}));
    c->SetSegments(4);
    c->SetThickness(6);
    c->SetStacks(2);
    // Outline: 3 levels of 5 points, then 5 vertical edges in one GL_LINES.
    auto calls = Only(draw(*c), {"glBegin"});
    EXPECT_TRUE(CallsMatch(calls, {{"glBegin", {GL_LINE_STRIP}},
                                   {"glBegin", {GL_LINE_STRIP}},
                                   {"glBegin", {GL_LINE_STRIP}},
                                   {"glBegin", {GL_LINES}}}));
    c->SetMvxFlag(cMvxFlagFilled);
    c->SetThickness(-6);
    EXPECT_TRUE(CallsMatch(Only(draw(*c), {"glTranslated", "gluCylinder", "gluDisk"}),
                           {{"glTranslated", {0, 0, -6}},
                            {"gluCylinder", Quadric(GLU_OUTSIDE, {10, 10, 6, 4, 2})},
                            {"gluDisk", Quadric(GLU_OUTSIDE, {0, 10, 4, 1})},
                            {"glTranslated", {0, 0, -6}},
                            {"gluDisk", Quadric(GLU_INSIDE, {0, 10, 4, 1})}}));
}

TEST_F(RoundEntities, DiscDrawsItsHoleAndIsPickedInIt)
{
    TDisc_* d = list.AddDisc(cZAxis, {}, 10, 4);
    EXPECT_EQ(d->EntityKind(), 39);
    EXPECT_EQ(d->InnerPoints().Count(), 33);
    EXPECT_TRUE(CallsMatch(Only(draw(*d), {"glBegin"}),
                           {{"glBegin", {GL_LINE_STRIP}}, {"glBegin", {GL_LINE_STRIP}}}));
    d->SetMvxFlag(cMvxFlagFilled);
    EXPECT_TRUE(CallsMatch(Only(draw(*d), {"gluDisk"}), {{"gluDisk", Quadric(GLU_OUTSIDE, {4, 10, 32, 1})},
                                                         {"gluDisk", Quadric(GLU_INSIDE, {4, 10, 32, 1})}}));
    d->SetThickness(3);
    EXPECT_TRUE(CallsMatch(Only(draw(*d), {"gluCylinder", "gluDisk"}),
                           {{"gluCylinder", Quadric(GLU_OUTSIDE, {10, 10, 3, 32, 1})},
                            {"gluCylinder", Quadric(GLU_INSIDE, {4, 4, 3, 32, 1})},
                            {"gluDisk", Quadric(GLU_INSIDE, {4, 10, 32, 1})},
                            {"gluDisk", Quadric(GLU_OUTSIDE, {4, 10, 32, 1})}}));
    // Selection ignores the hole: a click in it counts as inside.
    const TFangContextInfo fci = context();
    EXPECT_TRUE(d->Is_Point_Inside_Object3D({0, 0}, fci));
    EXPECT_TRUE(d->Is_Point_Inside_Object3D({2, -1}, fci));
    EXPECT_FALSE(d->Is_Point_Inside_Object3D({20, 0}, fci));
    // The inner radius is written without notification; the outline follows the next change.
    d->SetInnerRadius(2);
    EXPECT_TRUE(Near(d->InnerPoints().First(), {4, 0, 0}));
    d->SetSegments(8);
    EXPECT_TRUE(Near(d->InnerPoints().First(), {2, 0, 0}));
}

TEST_F(RoundEntities, TurnedLightweightCirclesSnapWhereTheyCross)
{
    // Two circles of radius 10 with centres 10 apart cross at (5, +-8.66); turned frames must not
    // move the snap off the drawing.
    TLWCircle_* a = list.AddLWCircle(cZAxis, {0, 0, 0}, 10);
    TLWCircle_* b = list.AddLWCircle(cZAxis, {10, 0, 0}, 10);
    a->SetAngle(90);
    b->SetAngle(30);
    doc.Globals()->SetOSMode(osIntersection);
    const TFangContextInfo fci = context();
    TFangResult r;
    list.ClosestVertex({5, -9}, fci, r);
    ASSERT_EQ(r.EntityList.size(), 2u);
    EXPECT_TRUE(a->IsIntersection({5, -9}, 0, fci, r));
    EXPECT_EQ(r.Entity, a);
    EXPECT_EQ(r.OsModeFlag, osIntersection);
    EXPECT_TRUE(Near(r.closest_vertex, {5, std::sqrt(75.0), 0}, 1e-9));
    EXPECT_LE(r.SquareDistance, 1);
    // A disc reports no intersections of its own.
    TDisc_* d = list.AddDisc(cZAxis, {5, 0, 0}, 10, 2);
    r.Entity = nullptr;
    EXPECT_FALSE(d->IsIntersection({5, -9}, 0, fci, r));
}

TEST_F(RoundEntities, LineTypeRunsOfEachKind)
{
    const std::int32_t dashed = doc.LTypes()->GetLType_ByName("Dashed line")->ID();
    TCAD_LType* ltype = doc.LTypes()->GetLType_ByID(dashed);
    // The (radius, height) of every piece end about the entity's axis at (20, 0).
    auto rings = [&](TCAD_Entity& e) {
        TCAD_EntityList pieces(&doc, eltStandard);
        ltype->GetLTypePoints(e, &pieces);
        std::set<std::pair<long, long>> result;
        for (const auto& piece : pieces) {
            const auto* l = dynamic_cast<const TLine_*>(piece.get());
            if (l == nullptr)
                continue;
            for (const TPoint3D& p : {l->P1(), l->P2()})
                result.insert({std::lround(std::hypot(p.x - 20, p.y) * 10), std::lround(p.z)});
        }
        return result;
    };
    using Rings = std::set<std::pair<long, long>>;
    // A circle's outline is its polygon of 32 segments: its corners at 10, the middles of its
    // sides at 10 cos(pi / 32) = 9.95.
    auto near = [](const Rings& r, long radius10) {
        Rings result;
        for (const auto& [rad, z] : r)
            if (std::abs(rad - radius10) <= 1)
                result.insert({radius10, z});
        return result;
    };
    TCircle_* tube = list.AddCircle(1, 1, 0, cZAxis, 8, 4, {20, 0, 0}, 10);
    tube->SetMvxFlag(cMvxFlagRing);
    // A cylinder: the outline and the bore.
    Rings r = rings(*tube);
    EXPECT_EQ(near(r, 100), (Rings{{100, 0}}));
    EXPECT_EQ(near(r, 40), (Rings{{40, 0}}));
    // A cone adds its top circle and the bore raised.
    tube->SetTopRadius(6);
    r = rings(*tube);
    EXPECT_EQ(near(r, 60), (Rings{{60, 8}}));
    EXPECT_EQ(near(r, 40), (Rings{{40, 0}, {40, 8}}));
    TDisc_* disc = list.AddDisc(cZAxis, {20, 0, 0}, 10, 5);
    r = rings(*disc);
    EXPECT_EQ(near(r, 100), (Rings{{100, 0}}));
    EXPECT_EQ(near(r, 50), (Rings{{50, 0}}));
    // An arc is walked open: no piece closes it from its end back to its start.
    TArc_* arc = list.AddArc(1, 1, 0, cZAxis, 0, 0, pi, {20, 0, 0}, 10);
    TCAD_EntityList pieces(&doc, eltStandard);
    ltype->GetLTypePoints(*arc, &pieces);
    for (const auto& piece : pieces) {
        if (const auto* l = dynamic_cast<const TLine_*>(piece.get())) {
            EXPECT_GE(std::min(l->P1().y, l->P2().y), -1e-9);
        }
    }
}

TEST_F(RoundEntities, FactoriesAndKinds)
{
    doc.SetCurrentColIndex(5);
    TArc_* hidden = list.AddArc(2, 0.5, 1, cZAxis, 0, 0, 1, {}, 3);
    EXPECT_FALSE(hidden->Visibility());
    EXPECT_EQ(hidden->ColIndex(), 5);
    EXPECT_EQ(hidden->EntityKind(), 4);
    EXPECT_EQ(hidden->SortOrder(), 34);
    TEllipse_* e = list.AddEllipse(1, 1, 0, cZAxis, 0, 0, 1, {}, {1, 0, 0}, 0.5);
    EXPECT_EQ(e->EntityKind(), 8);
    EXPECT_EQ(e->SortOrder(), 33);
    EXPECT_EQ(list.AddDisc(cZAxis, {}, 2, 1)->SortOrder(), 31);
    EXPECT_EQ(list.AddLWCircle(cZAxis, {}, 2)->Stacks(), 1);
    // NewItem makes circles, arcs and ellipses; spheres, lightweight circles and discs only their
    // factories.
    for (std::uint8_t kind : {3, 4, 8})
        EXPECT_NE(list.NewItem(kind), nullptr) << int(kind);
    for (std::uint8_t kind : {36, 38, 39})
        EXPECT_EQ(list.NewItem(kind), nullptr) << int(kind);
}

} // namespace
} // namespace cad
