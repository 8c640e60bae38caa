// The product drawing vocabulary on the document: dimensions, fasteners, companions, the in-place
// editor on a clicked dimension, break lines, and one picture of a small scene against its golden.
#include "app/graphics/skarvel_graphic.h"
#include "app/graphics/tests/graphic_fixture.h"
#include "app/widgets/number_edit.h"
#include "cad/document/cad_fang.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/arrow.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/circle.h"
#include "cad/entities/face.h"
#include "cad/entities/light.h"
#include "cad/entities/line.h"
#include "cad/entities/lw_polyline.h"
#include "cad/entities/text.h"
#include "cad/view/cad_camera.h"
#include "core/objectstore/number_list.h"
#include "core/objectstore/universal_object.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "testsupport/golden_image.h"
#include "testsupport/test_data.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {
namespace {

using cad::TPoint3D;
using cad::TUniversalCADObject;
using engineering::TFastenerHeadType;

// Opens the drawing operations to the tests; the scene is a function of the test.
class TTestSkarvelGraphic : public TSkarvelGraphic
{
public:
    using TSkarvelGraphic::AddAngleDimension;
    using TSkarvelGraphic::AddClosedPolyline;
    using TSkarvelGraphic::AddConstruction;
    using TSkarvelGraphic::AddDimension;
    using TSkarvelGraphic::AddDimensionConstruction;
    using TSkarvelGraphic::AddEdgeLine;
    using TSkarvelGraphic::AddLabel;
    using TSkarvelGraphic::AddLights;
    using TSkarvelGraphic::AddLoadArrow;
    using TSkarvelGraphic::AddNail;
    using TSkarvelGraphic::AddOutlineLines;
    using TSkarvelGraphic::AddOutlineLinesColored;
    using TSkarvelGraphic::AddQuadSolid;
    using TSkarvelGraphic::AddScrew;
    using TSkarvelGraphic::AddStripSolids;
    using TSkarvelGraphic::GetBreakLinePoints;
    using TSkarvelGraphic::MakeQuad;
    using TSkarvelGraphic::TSkarvelGraphic;

    // BuildScene calls this when it is set, so a test that leaves it empty gets no scene of its
    // own. The fixtures that draw on screen set it before Rebuild_ResetView.
    std::function<void(TTestSkarvelGraphic&)> build;

protected:
    void SetupView() override { View()->ClientAreaCamera()->SetCameraStyle(cad::csOrthogonal); }
    void BuildScene() override
    {
        if (build)
            build(*this);
    }
};

// What a construction holds, in world coordinates.
struct Drawn
{
    // One arrowhead. base is in world coordinates, axis is the entity's extrusion, and length is
    // shaft plus tip.
    struct Arrow
    {
        TPoint3D base, axis;
        double length;
    };
    // Lines are kept as P1 and P2, just as the entity stores them. Arrows and circles are first
    // taken from their OCS to world coordinates through their extrusion.
    std::vector<std::pair<TPoint3D, TPoint3D>> lines;
    std::vector<Arrow> arrows;
    // The part of each multi-line text after its first ';'. A text without a ';' adds an empty
    // string.
    QStringList texts;
    // The far end of every arrow and thick circle along its axis.
    std::vector<TPoint3D> ends;
};

// Walks the construction's entities in their stored order, so tests can index lines by their
// drawing order. The first matching cast wins, and entities of any other type, such as arcs or
// faces, are skipped. A construction without an entity list gives an empty result.
Drawn DrawnIn(const TUniversalCADObject& aConstruction)
{
    Drawn drawn;
    if (aConstruction.Entities() == nullptr)
        return drawn;
    for (const auto& e : *aConstruction.Entities()) {
        if (auto* line = dynamic_cast<cad::TLine_*>(e.get())) {
            drawn.lines.emplace_back(line->P1(), line->P2());
        } else if (auto* arrow = dynamic_cast<cad::TArrow_*>(e.get())) {
            const TPoint3D axis = arrow->Extrusion();
            const TPoint3D base = arrow->P1().FromOcsToWcs(axis);
            // The end point is base plus axis scaled by this length, so for a unit extrusion it is
            // the tip.
            const double length = arrow->LengthSchaft() + arrow->LengthSpitze();
            drawn.arrows.push_back({base, axis, length});
            drawn.ends.push_back(base + axis.Scale(length));
        } else if (auto* circle = dynamic_cast<cad::TCircle_*>(e.get())) {
            const TPoint3D axis = circle->Extrusion();
            // A circle with a thickness is extruded along its axis. Its far end is the centre
            // moved by that thickness.
            drawn.ends.push_back(circle->P1().FromOcsToWcs(axis) + axis.Scale(circle->Thickness()));
        } else if (auto* text = dynamic_cast<cad::TMText_*>(e.get())) {
            drawn.texts << text->TextStr().section(QLatin1Char(';'), 1);
        }
    }
    return drawn;
}

// An absolute tolerance in drawing units. It is tight enough that values such as 40.2 must come
// out of the arithmetic almost exactly.
bool Near(const TPoint3D& a, const TPoint3D& b)
{
    return a.Distance(b) < 1e-9;
}

class SkarvelGraphic : public ::testing::Test
{
protected:
    // Scale and ScaleDim of 1 make drawing units equal millimetres and SD equal 1. The group must
    // exist before construction() adds to it.
    void SetUp() override
    {
        panel = testing::ShownPanel();
        graphic = std::make_unique<TTestSkarvelGraphic>(panel.get());
        graphic->SetScale(1);
        graphic->SetScaleDim(1);
        graphic->GetOrCreateGroup(QStringLiteral("Test"), 0, true);
    }

    // A fresh construction in the test group, current for the operations.
    TUniversalCADObject& construction() { return *graphic->AddConstruction(QStringLiteral("C"), 0, true); }

    std::unique_ptr<QWidget> panel;
    std::unique_ptr<TTestSkarvelGraphic> graphic;
};

TEST_F(SkarvelGraphic, DimensionLinesArrowsAndTextsInMultiplesOfScaleDim)
{
    // SD = 2 throughout: the dimension line stands 40 from the points, the threshold of outer
    // arrows is 2 x 20 + 0.2 = 40.2.
    graphic->SetScaleDim(2);
    const TPoint3D up{0, 1, 0};
    struct Case
    {
        const char* what;
        TPoint3D p1, p2;
        double level;
        int count;
        // The dimension line, the arrowheads' bases and axes, the text.
        TPoint3D lineA, lineB;
        std::vector<std::pair<TPoint3D, TPoint3D>> arrows;
        QString text;
    };
    // Worked through: 40 is below 40.2, so the arrows sit outside. Their bases are at -20 and 60
    // and they point inward, so with length 20 they end at 0 and 40, and the line runs 40 past
    // each point. At 40.2 the arrows start from the middle (20 and 20.2) and point outward to 0
    // and 40.2. In the level case, 150 + 20 x 2 = 190. Equal points still give three lines, the
    // dimension line at 10 + 40 = 50.
    const Case cases[] = {
        {"short: outer arrows, line 40 longer at both ends",
         {0, 0, 0},
         {40, 0, 0},
         0,
         1,
         {-40, 40, 0},
         {80, 40, 0},
         {{{-20, 40, 0}, {1, 0, 0}}, {{60, 40, 0}, {-1, 0, 0}}},
         "625"},
        {"40.2 long: inner arrows",
         {0, 0, 0},
         {40.2, 0, 0},
         0,
         1,
         {0, 40, 0},
         {40.2, 40, 0},
         {{{20, 40, 0}, {-1, 0, 0}}, {{20.2, 40, 0}, {1, 0, 0}}},
         "625"},
        {"count 3",
         {0, 0, 0},
         {100, 0, 0},
         0,
         3,
         {0, 40, 0},
         {100, 40, 0},
         {{{20, 40, 0}, {-1, 0, 0}}, {{80, 40, 0}, {1, 0, 0}}},
         "3 x 625"},
        {"+Y with a level above both points: level + 20 SD",
         {0, 0, 0},
         {100, 30, 0},
         150,
         1,
         {0, 190, 0},
         {100, 190, 0},
         {{{20, 190, 0}, {-1, 0, 0}}, {{80, 190, 0}, {1, 0, 0}}},
         "625"},
        {"equal points: no arrows", {10, 10, 0}, {10, 10, 0}, 0, 1, {10, 50, 0}, {10, 50, 0}, {}, "625"},
    };
    for (const Case& c : cases) {
        TUniversalCADObject& target = construction();
        // The label is always "625". Only a count above 1 turns the text into "3 x 625".
        graphic->AddDimension(c.p1, c.p2, up, QStringLiteral("625"), 5, c.level, 0, c.count, true);
        const Drawn drawn = DrawnIn(target);
        ASSERT_EQ(drawn.lines.size(), 3u) << c.what;
        // The extension lines, then the dimension line.
        EXPECT_TRUE(Near(drawn.lines[0].first, c.p1)) << c.what;
        EXPECT_TRUE(Near(drawn.lines[1].first, c.p2)) << c.what;
        EXPECT_TRUE(Near(drawn.lines[2].first, c.lineA)) << c.what;
        EXPECT_TRUE(Near(drawn.lines[2].second, c.lineB)) << c.what;
        ASSERT_EQ(drawn.arrows.size(), c.arrows.size()) << c.what;
        for (std::size_t i = 0; i < c.arrows.size(); ++i) {
            EXPECT_TRUE(Near(drawn.arrows[i].base, c.arrows[i].first)) << c.what << " arrow " << i;
            EXPECT_TRUE(Near(drawn.arrows[i].axis, c.arrows[i].second)) << c.what << " arrow " << i;
            // Every arrowhead is 20 long, ten times SD, whatever the dimension's length.
            EXPECT_DOUBLE_EQ(drawn.arrows[i].length, 20) << c.what;
        }
        EXPECT_EQ(drawn.texts, QStringList{c.text}) << c.what;
    }
}

TEST_F(SkarvelGraphic, DimensionOnMinusXTakesTheSmallestOfLevelAndPoints)
{
    TUniversalCADObject& target = construction();
    // With SD = 1 and the final argument false. Unlike the cases above, no arrowheads are drawn
    // here.
    graphic->AddDimension({0, 0, 0}, {-30, 100, 0}, {-1, 0, 0}, QStringLiteral("100"), 5, -50, 5, 1, false);
    const Drawn drawn = DrawnIn(target);
    ASSERT_EQ(drawn.lines.size(), 3u);
    // min(-20, -50, -50 - 20) = -70, then 5 further out.
    EXPECT_TRUE(Near(drawn.lines[2].first, {-75, 0, 0}));
    EXPECT_TRUE(Near(drawn.lines[2].second, {-75, 100, 0}));
    EXPECT_TRUE(drawn.arrows.empty());
}

TEST_F(SkarvelGraphic, AngleDimensionArcRunsFromTheDirectionLegToTheOtherLeg)
{
    TUniversalCADObject& target = construction();
    // 45 degrees between +x and the way to B; the vertex 20 SD beyond A along +x.
    graphic->AddAngleDimension({0, 0, 0}, {100, 100, 0}, {0, 0, 1}, {1, 0, 0}, QStringLiteral("45"), 5);
    const Drawn drawn = DrawnIn(target);
    EXPECT_EQ(drawn.texts, QStringList{"45"});
    // The text over the middle of the direction leg, raised 9 SD.
    const auto* text = dynamic_cast<const cad::TMText_*>(target.Entities()->GetItem(0));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(Near(text->P1(), {45, 0, 9}));
    ASSERT_EQ(drawn.lines.size(), 2u);
    // The arc has radius 50 round the vertex (20, 0). Each leg runs from 1 beyond the arc, at 51
    // from the vertex, to 1 behind the vertex. The 45-degree leg therefore starts at 20 + 51/√2
    // and the other runs from 71 to 19.
    const double r = 51 / std::sqrt(2.0);
    EXPECT_TRUE(Near(drawn.lines[0].first, {20 + r, r, 0}));
    EXPECT_TRUE(Near(drawn.lines[0].second, {20 - 1 / std::sqrt(2.0), -1 / std::sqrt(2.0), 0}));
    EXPECT_TRUE(Near(drawn.lines[1].first, {71, 0, 0}));
    EXPECT_TRUE(Near(drawn.lines[1].second, {19, 0, 0}));
    const auto* arc = dynamic_cast<const cad::TArc_*>(target.Entities()->GetItem(3));
    ASSERT_NE(arc, nullptr);
    EXPECT_TRUE(Near(arc->P1(), {20, 0, 0}));
    EXPECT_DOUBLE_EQ(arc->Radius(), 50);
    // The engine computes the angles in single precision.
    EXPECT_NEAR(arc->Angle(), 0, 1e-6);
    EXPECT_NEAR(arc->EndAngle(), std::numbers::pi / 4, 1e-6);
}

TEST_F(SkarvelGraphic, LightsShineFromTheScaledPositionTowardsTheOrigin)
{
    graphic->SetScale(0.5);
    // The second round checks that a repeated call gives the same light, not a shifted or changed
    // one. At scale 0.5 the height of 5000 becomes 2500.
    for (int round = 0; round < 2; ++round) {
        cad::TLight_* light = graphic->AddLights(0, 0, 5000);
        ASSERT_NE(light, nullptr);
        EXPECT_TRUE(Near(light->P1(), {0, 0, 2500}));
        EXPECT_TRUE(Near(light->SpotDirection(), {0, 0, -1}));
        EXPECT_EQ(light->LightStyle(), cad::lsSpot);
        EXPECT_FLOAT_EQ(light->SpotCutOff(), 180);
        EXPECT_EQ(light->Diffuse(), cad::TColor(0xC0C0C0));
        EXPECT_EQ(light->Ambient(), cad::clBlack);
        EXPECT_EQ(light->Specular(), cad::clWhite);
        EXPECT_TRUE(light->Shining());
        EXPECT_NE(light->LightSource(), nullptr);
    }
    // Called again, the group is emptied first: one light.
    const TUniversalCADObject* lights = graphic->Document()->CurrentFloor()->ChildList()->SearchObjectByName(
        QStringLiteral("Lights"), true, false);
    ASSERT_NE(lights, nullptr);
    int count = 0;
    // Counts the entities of every child construction of the Lights group, so any light left over
    // from the first round would show up.
    lights->ChildList()->ForEachObject([&](TUniversalCADObject& o) {
        count += o.Entities() != nullptr ? o.Entities()->Count() : 0;
        return true;
    });
    EXPECT_EQ(count, 1);
}

// Lengths in mm of a screw with d = 8, d_h = 16 and of a nail with d = 4, d_h = 8, articles 100 long.
struct Fastener
{
    TFastenerHeadType head;
    bool nail;
};

// Each fastener gets its own construction. The checks therefore see only what one call drew.
TEST_F(SkarvelGraphic, FastenersWithoutHeadOrTipLengthAreAsLongAsTheirArticle)
{
    objectstore::TUniversalObject screwObject(1, 0, 0, 0, 0, QString(), nullptr);
    objectstore::TUniversalObject screwArticleObject(2, 0, 0, 0, 0, QString(), nullptr);
    objectstore::TUniversalObject nailObject(3, 0, 0, 0, 0, QString(), nullptr);
    objectstore::TUniversalObject nailArticleObject(4, 0, 0, 0, 0, QString(), nullptr);
    model::TScrew screw;
    model::TScrewArticle screwArticle;
    model::TNail nail;
    model::TNailArticle nailArticle;
    screw.Init(&screwObject);
    screwArticle.Init(&screwArticleObject);
    nail.Init(&nailObject);
    nailArticle.Init(&nailArticleObject);
    screw.SetDiameterOuterThread(8);
    screw.SetDiameterHead(16);
    screwArticle.SetLength(100);
    nail.SetDiameterThread(4);
    nail.SetDiameterHead(8);
    nailArticle.SetLength(100);
    // Into the member downwards from a surface at z = 50, at half scale: 50 drawing units long.
    graphic->SetScale(0.5);
    const TPoint3D at{10, 20, 50}, down{0, 0, -1};
    const Fastener drawnOnes[] = {{TFastenerHeadType::Countersunk, false},
                                  {TFastenerHeadType::Wafer, false},
                                  {TFastenerHeadType::Pan, false},
                                  {TFastenerHeadType::Cylinder, false},
                                  {TFastenerHeadType::Countersunk, true},
                                  {TFastenerHeadType::Round, true},
                                  {TFastenerHeadType::D, true}};
    for (const Fastener& f : drawnOnes) {
        TUniversalCADObject& target = construction();
        if (f.nail) {
            nail.SetHeadType(f.head);
            graphic->AddNail(&nail, &nailArticle, at, down);
        } else {
            screw.SetHeadType(f.head);
            graphic->AddScrew(&screw, &screwArticle, at, down);
        }
        const Drawn drawn = DrawnIn(target);
        ASSERT_FALSE(drawn.ends.empty()) << int(f.head) << f.nail;
        // The lowest far end of any arrow or extruded circle. Going down from z = 50 by the
        // article's 50 drawing units, it must reach z = 0 straight below the start point.
        const auto deepest = std::min_element(drawn.ends.begin(), drawn.ends.end(),
                                              [](const TPoint3D& a, const TPoint3D& b) { return a.z < b.z; });
        EXPECT_NEAR(deepest->z, 0, 1e-9) << int(f.head) << " nail " << f.nail;
        EXPECT_NEAR(deepest->x, 10, 1e-9);
        EXPECT_NEAR(deepest->y, 20, 1e-9);
    }

    // The countersunk head without head length: a cone of 2 d, the shank from d on.
    screw.SetHeadType(TFastenerHeadType::Countersunk);
    TUniversalCADObject& countersunk = construction();
    graphic->AddScrew(&screw, &screwArticle, at, down);
    const Drawn drawn = DrawnIn(countersunk);
    ASSERT_EQ(drawn.arrows.size(), 2u);
    // At half scale d = 4, so the head cone is 2 x 4 = 8 long and starts at the surface point.
    EXPECT_DOUBLE_EQ(drawn.arrows[0].length, 2 * 4.0);
    EXPECT_TRUE(Near(drawn.arrows[0].base, at));
    const auto* shank = dynamic_cast<const cad::TCircle_*>(countersunk.Entities()->GetItem(1));
    ASSERT_NE(shank, nullptr);
    // The shank starts d = 4 below the surface, at z = 46, while the cone reaches down to 42. Its
    // thickness of 42 brings it to z = 4, and the last 4 down to z = 0 are left to the other
    // entities.
    EXPECT_TRUE(Near(shank->P1().FromOcsToWcs(shank->Extrusion()), {10, 20, 46}));
    EXPECT_DOUBLE_EQ(shank->Thickness(), 50 - 4 - 4);

    // Head types without a drawing, and missing records, draw nothing.
    TUniversalCADObject& nothing = construction();
    nail.SetHeadType(TFastenerHeadType::Wafer);
    graphic->AddNail(&nail, &nailArticle, at, down);
    screw.SetHeadType(TFastenerHeadType::Hexalobular);
    graphic->AddScrew(&screw, &screwArticle, at, down);
    graphic->AddScrew(nullptr, &screwArticle, at, down);
    graphic->AddNail(&nail, nullptr, at, down);
    EXPECT_EQ(nothing.Entities()->Count(), 0);
}

TEST_F(SkarvelGraphic, ClosedPolylineAddsTheFirstPointOnlyWhenOpen)
{
    construction();
    const cad::TPointList open{{0, 0, 5}, {10, 0, 5}, {10, 10, 5}};
    cad::TPointList closed = open;
    // The added last point lies 1e-11 from the first. It counts as the same point, so this list is
    // taken as closed and gets no extra vertex.
    closed.push_back({1e-11, 0, 5});
    EXPECT_EQ(graphic->AddClosedPolyline({0, 0, 1}, open, 2, QString())->VertexList().Count(), 4);
    EXPECT_EQ(graphic->AddClosedPolyline({0, 0, 1}, closed, 2, QString())->VertexList().Count(), 4);
    cad::TLWPolyline_* polyline = graphic->AddClosedPolyline({0, 0, 1}, open, 2, QString());
    // Flag38 equals 5, the common z of the points, and the result is closed.
    EXPECT_DOUBLE_EQ(polyline->Flag38(), 5);
    EXPECT_TRUE(polyline->IsClosed());
    // An empty point list draws nothing and returns null.
    EXPECT_EQ(graphic->AddClosedPolyline({0, 0, 1}, {}, 2, QString()), nullptr);
}

TEST_F(SkarvelGraphic, QuadSolidsAreByLayerWhateverWasDrawnBefore)
{
    construction();
    const auto quad = [&] {
        return graphic->AddQuadSolid({0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, "Dach");
    };
    // 256 is the by-layer colour index. The strip solids drawn next with colour 1 must not carry
    // over to the following quad.
    EXPECT_EQ(quad()->ColIndex(), 256);
    graphic->AddStripSolids(1, {{0, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {1, 1, 0}}, {0, 0, 1}, QString());
    EXPECT_EQ(quad()->ColIndex(), 256);
}

TEST_F(SkarvelGraphic, BreakLinesRepeatWithTheSeedAndKeepTheirAmplitude)
{
    const auto quad = TTestSkarvelGraphic::MakeQuad({0, 0, 0}, {0, 0, 20}, {0, 100, 20}, {0, 100, 0});
    cad::TPointList points, moved, again, againMoved;
    graphic->SetJitterSeed(7);
    // The same seed before each call must give the same jitter. The amplitude of 3 bounds every
    // point's x, the direction the points are moved in.
    graphic->GetBreakLinePoints(quad, {1, 0, 0}, 3, points, moved);
    graphic->SetJitterSeed(7);
    graphic->GetBreakLinePoints(quad, {1, 0, 0}, 3, again, againMoved);
    // 100 div 15 = 6 inner points between the corners.
    ASSERT_EQ(points.size(), 8u);
    ASSERT_EQ(moved.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(Near(points[i], again[i]));
        EXPECT_LE(std::abs(points[i].x), 3);
        EXPECT_TRUE(Near(moved[i], points[i] + TPoint3D{0, 0, 20}));
    }
}

// Two dimension constructions 1001 and 1002 of a 200 x 100 beam; 1002 has the companion "1002_".
class SkarvelGraphicOnScreen : public SkarvelGraphic
{
protected:
    // The base SetUp builds nothing itself, so build is set here before the first
    // Rebuild_ResetView draws the scene.
    void SetUp() override
    {
        SkarvelGraphic::SetUp();
        graphic->build = [](TTestSkarvelGraphic& g) {
            g.GetOrCreateGroup(QStringLiteral("Dimensions"), 0, true);
            g.AddDimensionConstruction(1001, {-100, 0, 0}, {100, 0, 0}, {0, 1, 0}, QStringLiteral("200"), 5,
                                       0, 0, 1, true);
            g.AddDimensionConstruction(1002, {-100, 0, 0}, {-100, -100, 0}, {-1, 0, 0}, QStringLiteral("100"),
                                       5, 0, 0, 1, true);
            // The companion beside it cannot be caught itself.
            TUniversalCADObject* companion = g.AddConstruction(QStringLiteral("1002_"), 0, false);
            // AddEdgeLine below goes into this companion construction, as it is the one most
            // recently added.
            companion->SetCanMove(false);
            g.AddEdgeLine({-100, 0, 0}, {-100, -100, 0}, 2);
            g.GetOrCreateGroup(QStringLiteral("Beam"), 0, false);
            g.AddConstruction(QStringLiteral("Beam"), 0, false);
            g.AddQuadSolid({0, 0, 1}, {-100, 0, 0}, {100, 0, 0}, {100, -100, 0}, {-100, -100, 0}, QString());
        };
        graphic->Rebuild_ResetView();
        testing::SettleView(*graphic);
    }

    // Looks up the first object with that name on the floors. The tests ask only for names the
    // scene creates.
    std::int32_t id(const QString& aName) const
    {
        return graphic->Document()->Floors()->SearchObjectByName(aName, false, false)->ID();
    }
    // The IDs of the selected constructions, in the order the selection keeps them.
    std::vector<std::int32_t> selection() const
    {
        return graphic->Document()->Fang()->SelectedConstr().Items();
    }
};

TEST_F(SkarvelGraphicOnScreen, HighLightAlsoLightsTheCompanion)
{
    // HighLight takes a sort order, not an ID. Lighting 1001 afterwards replaces the earlier
    // selection rather than adding to it.
    graphic->HighLight(1002);
    EXPECT_EQ(selection(), (std::vector<std::int32_t>{id("1002"), id("1002_")}));
    graphic->HighLight(1001);
    EXPECT_EQ(selection(), std::vector<std::int32_t>{id("1001")});
    // No object of that sort order: nothing changes.
    graphic->HighLight(4711);
    EXPECT_EQ(selection(), std::vector<std::int32_t>{id("1001")});
}

TEST_F(SkarvelGraphicOnScreen, AClickOnADimensionOpensTheEditorAndEscapeRestoresTheValue)
{
    // The window must be active, or the editor's focus, awaited below, never arrives.
    panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    TUniversalCADObject* clicked = nullptr;
    // The callback also runs with null for a click that catches nothing, so it returns before
    // touching the editor.
    graphic->SetOnCadSelected([&](TUniversalCADObject* c) {
        clicked = c;
        if (c == nullptr)
            return;
        // What a module page does: bind the editor to the field of the construction's tag.
        graphic->Edit()->SetValue(c->SortOrder() == 1002 ? 100 : 200);
        graphic->ShowEdit();
    });
    QWidget* glArea = graphic->View()->ClientAreaGL();
    // On the dimension line of 1002, at x = -120.
    const QPoint at = testing::ViewPixel(*graphic->View(), {-120, -50, 0});
    QTest::mouseClick(glArea, Qt::LeftButton, {}, at);
    ASSERT_NE(clicked, nullptr);
    EXPECT_EQ(clicked->Name(), QStringLiteral("1002"));
    EXPECT_EQ(selection(), (std::vector<std::int32_t>{id("1002"), id("1002_")}));
    TNumberEdit& edit = *graphic->Edit();
    ASSERT_TRUE(edit.isVisible());
    // Focus can arrive after the click has been handled, so the test waits up to 2000 ms for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit.hasFocus(); }, 2000));
    // The typed 42 must be discarded by Escape. The editor then hides and keeps the 100 the
    // callback set.
    QTest::keyClicks(&edit, "42");
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_FALSE(edit.isVisible());
    EXPECT_EQ(edit.Value(), 100);

    // A click beside everything hides nothing more and reports no construction.
    QTest::mouseClick(glArea, Qt::LeftButton, {}, testing::ViewPixel(*graphic->View(), {300, 300, 0}));
    EXPECT_FALSE(edit.isVisible());
}

TEST_F(SkarvelGraphic, PictureOfASmallScene)
{
    objectstore::TUniversalObject screwObject(1, 0, 0, 0, 0, QString(), nullptr);
    objectstore::TUniversalObject articleObject(2, 0, 0, 0, 0, QString(), nullptr);
    model::TScrew screw;
    model::TScrewArticle article;
    screw.Init(&screwObject);
    article.Init(&articleObject);
    screw.SetHeadType(TFastenerHeadType::Countersunk);
    screw.SetDiameterOuterThread(8);
    screw.SetDiameterHead(16);
    // A 70 long article, drawn from the beam's top edge downwards into the 80 high beam.
    article.SetLength(70);
    graphic->build = [&](TTestSkarvelGraphic& g) {
        // A grey beam 300 x 80 with a black outline, a screw from its top edge, a load on it.
        g.GetOrCreateGroup(QStringLiteral("Beam"), 0, false);
        g.AddConstruction(QStringLiteral("Beam"), 0, false);
        const cad::TPointList top{{-150, 0, 0}, {150, 0, 0}}, bottom{{-150, -80, 0}, {150, -80, 0}};
        g.AddStripSolids(8, top, bottom, {0, 0, 1}, QString());
        g.AddOutlineLinesColored(top, bottom, 7);
        g.GetOrCreateGroup(QStringLiteral("Fasteners"), 0, false);
        g.AddConstruction(QStringLiteral("Screws"), 0, false);
        g.AddScrew(&screw, &article, {60, 0, 1}, {0, -1, 0});
        g.AddLoadArrow(1, {-60, 90, 1}, {0, -1, 0}, 1);
        g.AddLabel(5, {-50, 60, 1}, QStringLiteral("F"), 7);
        g.GetOrCreateGroup(QStringLiteral("Dimensions"), 0, true);
        g.AddDimensionConstruction(1001, {-150, -80, 0}, {150, -80, 0}, {0, -1, 0}, QStringLiteral("300"), 2,
                                   0, 0, 1, true);
        g.AddDimensionConstruction(1002, {150, 0, 0}, {150, -80, 0}, {1, 0, 0}, QStringLiteral("80"), 4, 0, 0,
                                   1, true);
    };
    graphic->Rebuild_ResetView();
    testing::SettleView(*graphic);
    // The picture is compared with the stored golden image. compareWithGolden returns an empty
    // string on a match and a description of the mismatch otherwise.
    QImage picture(400, 300, QImage::Format_ARGB32);
    ASSERT_TRUE(graphic->DrawToBitmap(picture, 0.9));
    const std::string mismatch = testsupport::compareWithGolden(
        picture, testsupport::TestDataPath("app/graphics/tests/golden/small_scene.png"));
    EXPECT_TRUE(mismatch.empty()) << mismatch;
}

} // namespace
} // namespace app
