// The general connection drawing's scene: boxes, faces and materials by arrangement, the dimension
// scale, the origin axes, the hints, the screws of the result by alignment and view, the member and
// spacing dimensions, and the loads. Defaults: beam 100 x 180, 300 above and below; one horizontal
// plate 80 x 160, 300 left and right; Scale 0.5.
#include "app/graphics/tests/graphic_fixture.h"
#include "app/tests/input_answer.h"
#include "cad/document/cad_fang.h"
#include "cad/entities/arrow.h"
#include "cad/entities/lw_polyline.h"
#include "cad/entities/text.h"
#include "core/objectstore/number_list.h"
#include "model/get_resources.h"
#include "modules/connection/graphics/tests/al_graphic_fixture.h"

#include <cmath>
#include <optional>

namespace modules::connection {
namespace {

using namespace testing;
using app::testing::EntitiesIn;
using app::testing::EntitiesOf;
using app::testing::FastenersOf;
using app::testing::Named;
using app::testing::Names;
using app::testing::Near;

TEST_F(ALGraphicTest, PlatesEdgesFacesAndMaterialsByArrangement)
{
    struct Case
    {
        model::TAnordnungSeitenlaschen anordnung;
        engineering::TBM material;
        std::size_t plates;
        const char* brush;
    };
    const Case cases[] = {
        {model::ans1Horizontal, engineering::Timber, 1, "HolzHorizontal"},
        {model::ans1Vertikal, engineering::Timber, 1, "HolzVertikal"},
        {model::ans2Vertikal, engineering::Timber, 2, "HolzVertikal"},
        {model::ans2Vertikal, engineering::Steel, 2, "Stahl"},
    };
    for (const Case& c : cases) {
        position->Seitenlaschen().FAnordnung = c.anordnung;
        position->Seitenlaschen().FMaterial = c.material;
        Show(giBauteile, gv3D);
        const std::string what = std::to_string(int(c.anordnung)) + " " + c.brush;
        EXPECT_EQ(graphic->SeitenlaschenLinksPoints().Count(), 8) << what;
        EXPECT_EQ(graphic->SeitenlaschenRechtsPoints().Count(), c.plates == 2 ? 8 : 0) << what;
        // Twelve edges per box, six faces per box.
        EXPECT_EQ(EntitiesOf<cad::TLine_>(group("Raender")).size(), 12 * (1 + c.plates)) << what;
        const auto beam = EntitiesOf<cad::TLWPolyline_>(group("Traeger"));
        ASSERT_EQ(beam.size(), 6u) << what;
        EXPECT_EQ(beam[0]->PrivateBrush(), QStringLiteral("HolzVertikal"));
        const auto faces = EntitiesOf<cad::TLWPolyline_>(group("Seitenlaschen"));
        ASSERT_EQ(faces.size(), 6 * c.plates) << what;
        for (const cad::TLWPolyline_* face : faces)
            EXPECT_EQ(face->PrivateBrush(), QString::fromLatin1(c.brush)) << what;
    }
    // The vertical plate from so = 0 down to su = 450 on the beam's face y = -50: x within +-80.
    const cad::TPoint3DList& L = graphic->SeitenlaschenLinksPoints();
    EXPECT_TRUE(Near(L[0], {-40, -65, 0}));
    EXPECT_TRUE(Near(L[6], {40, -25, -225}));
}

TEST_F(ALGraphicTest, DimensionScaleFromTheExtentsSeenInEachView)
{
    // x: the plate from -300 to 300 = 600; y: -130 to 50 = 180; z: the beam from -300 to 300 = 600.
    // Every view sees 600 as its largest: 600 / 1000.
    for (const TALGraphicView view : {gv3D, gv2DVorn, gv2DSeite}) {
        Show(giBauteile, view);
        EXPECT_NEAR(graphic->ScaleDim(), 0.6, 1e-12) << int(view);
        EXPECT_DOUBLE_EQ(graphic->Scale(), 0.5);
    }
    // A vertical plate 160 wide, 450 below the origin: x 180 (beam), y 180, z -450 to 300 = 750 in
    // 3D and both 2D views.
    position->Seitenlaschen().FAnordnung = model::ans1Vertikal;
    // The front view sees y and z: a beam 1000 high gives y -580 to 500 = 1080.
    position->Traeger().FHoehe = 1000;
    Show(giBauteile, gv2DVorn);
    EXPECT_NEAR(graphic->ScaleDim(), 1.08, 1e-12);
    Show(giBauteile, gv2DSeite);
    EXPECT_NEAR(graphic->ScaleDim(), 0.75, 1e-12);
    Show(giBauteile, gv3D);
    EXPECT_NEAR(graphic->ScaleDim(), 1.08, 1e-12);
}

TEST_F(ALGraphicTest, OriginAxesOnTheMembersAndScrewPagesOnly)
{
    SetResult(1, 1);
    const std::pair<TALGraphicInput, QStringList> cases[] = {
        {giBauteile, {"X-Achse", "Y-Achse", "Z-Achse"}},
        {giBelastung, {}},
        {giSchrauben, {"X-Achse", "Y-Achse", "Z-Achse"}},
    };
    for (const auto& [input, names] : cases) {
        Show(input, gv3D);
        EXPECT_EQ(Names(group("Axes")), names) << int(input);
    }
}

TEST_F(ALGraphicTest, HintsBySortOrder)
{
    model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    const std::pair<int, QString> cases[] = {
        {101, "Height of the beam"},
        {207, "right distance of side plates"},
        {303, "Dead load"},
        {309, "Live load"},
        {503, "Distance of the screws"},
        {508, "Distance of the screws"},
        {501, "Edge distance"},
        {505, "Edge distance"},
        {510, "Edge distance"},
        {301, ""},
        {305, ""},
        {0, ""},
    };
    for (const auto& [id, text] : cases) {
        cad::TUniversalCADObject construction(1, 0, 0, QString::number(id), nullptr);
        construction.SetSortOrder(id);
        EXPECT_EQ(graphic->GetHintText(&construction), text) << id;
    }
    EXPECT_TRUE(graphic->GetHintText(nullptr).isEmpty());
    model::GlobalResources.reset();
}

TEST_F(ALGraphicTest, EveryDimensionAnswersHoverAndClickInTheViewsWithEditors)
{
    // Hover over a dimension's value shows its hint and lights it; a click selects it for its editor,
    // in the 3D view as in the front view.
    model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    SetResult(3, 2);
    qint64 now = 0;
    graphic->HintThrottle().SetClock([&now] { return now; });
    cad::TCAD_Document& document = *graphic->Document();
    for (const auto& [view, viewName] : {std::pair{gv3D, "3D"}, {gv2DVorn, "front"}, {gv2DSeite, "side"}})
        for (const TALGraphicInput input : {giBauteile, giSchrauben}) {
            Show(input, view);
            app::testing::SettleView(*graphic);
            const std::vector<int> ids = DimensionIdsOf(*graphic);
            ASSERT_FALSE(ids.empty()) << viewName;
            for (const int id : ids) {
                const std::optional<QPoint> pixel = app::testing::TextPixel(*graphic, id);
                ASSERT_TRUE(pixel.has_value()) << viewName << " " << id;
                cad::TUniversalCADObject* construction =
                    document.Floors()->SearchObjectBySortOrder(id, false);
                now += 100;
                document.DoCADViewMouseMove(nullptr, {}, pixel->x(), pixel->y());
                EXPECT_EQ(graphic->View()->toolTip(), graphic->GetHintText(construction))
                    << viewName << " " << id;
                EXPECT_TRUE(document.Fang()->HighlightedConstr().IndexOfNumber(construction->ID()) >= 0)
                    << viewName << " " << id;
                document.DoCADViewMouseDown(nullptr, Qt::LeftButton, {}, pixel->x(), pixel->y());
                document.DoCADViewMouseUp(nullptr, Qt::LeftButton, {}, pixel->x(), pixel->y());
                EXPECT_EQ(document.Fang()->SelectedConstr().IndexOfNumber(construction->ID()), 0)
                    << viewName << " " << id;
            }
        }
    model::GlobalResources.reset();
}

TEST_F(ALGraphicTest, StraightScrewsInRowsWithTheirSpacingDimensions)
{
    // x = (-300 + 120 + i 180) / 2 = -90, 0, 90; z = (80 - 40 - j 80) / 2 = 20, -20; the plate's
    // outer face at y = -(50 + 80) / 2 = -65, the heads 0.25 off it except in the front view.
    SetResult(3, 2);
    const std::pair<TALGraphicView, double> views[] = {{gv3D, -65.25}, {gv2DVorn, -65}, {gv2DSeite, -65.25}};
    for (const auto& [view, y] : views) {
        Show(giSchrauben, view);
        const auto screws = FastenersOf(group("Schrauben"));
        ASSERT_EQ(screws.size(), 6u) << int(view);
        const double xs[] = {-90, -90, 0, 0, 90, 90};
        const double zs[] = {20, -20, 20, -20, 20, -20};
        for (std::size_t k = 0; k < 6; ++k) {
            EXPECT_TRUE(Near(screws[k].at, {xs[k], y, zs[k]})) << int(view) << " screw " << k;
            EXPECT_TRUE(Near(screws[k].direction, {0, 1, 0}));
        }
        EXPECT_EQ(graphic->FastenerPointsLeft().Count(), 6);
        EXPECT_TRUE(graphic->FastenerPointsRight().Count() == 0);
    }
    Show(giSchrauben, gv3D);
    const std::vector<int> ids = {507, 508, 510, 501, 503, 504};
    EXPECT_EQ(DimensionIdsOf(*graphic), ids);
    for (const ALDimension& d : DimensionsOf(*graphic)) {
        if (d.id == 503) {
            EXPECT_EQ(d.text, QStringLiteral("2 x 180"));
            // From 120 behind the plate's left end to 120 before its right end, on its lower edge.
            EXPECT_TRUE(Near(d.from, {-90, -65, -40}));
            EXPECT_TRUE(Near(d.to, {90, -65, -40}));
        }
        if (d.id == 508) {
            EXPECT_EQ(d.text, QStringLiteral("80"));
        }
    }
    // The front view looks along x: only the rows across the plate.
    Show(giSchrauben, gv2DVorn);
    EXPECT_EQ(DimensionIdsOf(*graphic), (std::vector<int>{507, 508, 510}));

    // One screw along the plate: no 503; one across: no 508.
    SetResult(1, 2);
    Show(giSchrauben, gv3D);
    EXPECT_EQ(DimensionIdsOf(*graphic), (std::vector<int>{507, 508, 510, 501, 504}));
    SetResult(3, 1);
    Show(giSchrauben, gv3D);
    EXPECT_EQ(DimensionIdsOf(*graphic), (std::vector<int>{507, 510, 501, 503, 504}));
}

TEST_F(ALGraphicTest, TwoPlatesScrewIntoTheBeamFromBothSides)
{
    position->Seitenlaschen().FAnordnung = model::ans2Horizontal;
    SetResult(3, 2);
    Show(giSchrauben, gv2DVorn);
    const auto screws = FastenersOf(group("Schrauben"));
    ASSERT_EQ(screws.size(), 12u);
    EXPECT_TRUE(Near(screws[6].at, {-90, 65, 20}));
    EXPECT_TRUE(Near(screws[6].direction, {0, -1, 0}));
    EXPECT_EQ(graphic->FastenerPointsRight().Count(), 6);
}

TEST_F(ALGraphicTest, InclinedScrews)
{
    // Horizontal plate at 90 degrees: the straight direction, the heads on the face, and the listed
    // point t = 40 further on, on the beam's face y = -25. x = 150 - 120/2 - i 90.
    position->Fastener().FAnordnung = engineering::saGeneigt;
    position->Fastener().FWinkel = 90;
    model::al::TALResult& result = SetResult(3, 1);
    result.Montagemass_ml = 120;
    result.Montagemass_mr = 120;
    Show(giSchrauben, gv3D);
    auto screws = FastenersOf(group("Schrauben"));
    ASSERT_EQ(screws.size(), 3u);
    EXPECT_TRUE(Near(screws[0].at, {90, -65, 20}));
    EXPECT_TRUE(Near(screws[2].at, {-90, -65, 20}));
    EXPECT_TRUE(Near(screws[0].direction, {0, 1, 0}));
    EXPECT_TRUE(Near(graphic->FastenerPointsLeft()[0], {90, -25, 20}));

    // Vertical plate (0 above, 450 below the origin, x within +-80) at 45 degrees: the rows start
    // mu = 100 above the plate's lower end and go upwards 100 apart, x = (-80 + 80) / 2 = 0; the axis
    // (0, sin 45, cos 45) meets the inner face 40 / sin 45 further on: (0, +40, +40).
    position->Seitenlaschen().FAnordnung = model::ans1Vertikal;
    position->Fastener().FWinkel = 45;
    result.AnzahlSchrauben_n0Sl = 2;
    result.AnzahlSchrauben_n90Sl = 1;
    result.Abstand_a_E90Sll = 80;
    result.Abstand_a_E90Slr = 80;
    result.Abstand_a_S0Sl = 100;
    result.Montagemass_mu = 100;
    result.Montagemass_mo = 250;
    Show(giSchrauben, gv3D);
    screws = FastenersOf(group("Schrauben"));
    ASSERT_EQ(screws.size(), 2u);
    EXPECT_TRUE(Near(screws[0].at, {0, -65, -175}));
    EXPECT_TRUE(Near(screws[1].at, {0, -65, -125}));
    const double r = std::sqrt(0.5);
    EXPECT_TRUE(Near(screws[0].direction, {0, r, r}));
    EXPECT_TRUE(Near(graphic->FastenerPointsLeft()[0], {0, -25, -135}));
    std::vector<QString> texts;
    for (const ALDimension& d : DimensionsOf(*graphic))
        if (d.id == 502 || d.id == 503 || d.id == 505)
            texts.push_back(d.text);
    EXPECT_EQ(texts, (std::vector<QString>{"250", "100", "100"}));

    // Crossed screws are not drawn, nor their spacings.
    position->Fastener().FAnordnung = engineering::saGekreuzt;
    Show(giSchrauben, gv3D);
    EXPECT_TRUE(EntitiesOf(group("Schrauben")).empty());
    EXPECT_TRUE(DimensionIdsOf(*graphic).empty());
}

TEST_F(ALGraphicTest, MemberDimensionsByArrangementAndView)
{
    struct Case
    {
        model::TAnordnungSeitenlaschen anordnung;
        TALGraphicView view;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {model::ans1Horizontal, gv3D, {101, 102, 103, 104, 202, 203, 206, 207}},
        {model::ans1Horizontal, gv2DVorn, {101, 103, 104, 202, 203}},
        {model::ans1Horizontal, gv2DSeite, {102, 103, 104, 203, 206, 207}},
        {model::ans1Vertikal, gv3D, {101, 102, 103, 104, 202, 203, 204, 205}},
        {model::ans1Vertikal, gv2DVorn, {101, 103, 104, 202, 204, 205}},
        {model::ans1Vertikal, gv2DSeite, {102, 103, 104, 203, 204, 205}},
    };
    for (const Case& c : cases) {
        position->Seitenlaschen().FAnordnung = c.anordnung;
        Show(giBauteile, c.view);
        EXPECT_EQ(DimensionIdsOf(*graphic), c.ids) << int(c.anordnung) << " " << int(c.view);
    }
    // Dimension 103 in the front view: its line 20 SD (12) beyond the beam's face y = 25, or beyond
    // the right plate's outer face y = 65 when there is one.
    const std::pair<model::TAnordnungSeitenlaschen, double> fronts[] = {{model::ans1Horizontal, 37},
                                                                        {model::ans2Horizontal, 77}};
    for (const auto& [anordnung, y] : fronts) {
        position->Seitenlaschen().FAnordnung = anordnung;
        Show(giBauteile, gv2DVorn);
        bool found = false;
        for (const ALDimension& d : DimensionsOf(*graphic))
            if (d.id == 103) {
                found = true;
                EXPECT_NEAR(d.lineA.y, y, 1e-9) << int(anordnung);
                EXPECT_EQ(d.text, QStringLiteral("300"));
            }
        EXPECT_TRUE(found);
    }
}

TEST_F(ALGraphicTest, LoadsByArrangement)
{
    SetResult(3, 2);
    position->Belastung().FStaendigeLastX = 2;
    position->Belastung().FVeraenderlicheLastX = -1.5;
    position->Belastung().FVeraenderlicheLastY = 3;
    Show(giBelastung, gv3D);
    EXPECT_EQ(Names(group("Loads")), (QStringList{"Axes Left", "Staendige Last X", "Veraenderliche Last X",
                                                  "Staendige Last Y", "Veraenderliche Last Y"}));
    // The negative variable X load keeps its arrow along +x and prints its minus; variable loads grey,
    // their values dark grey (#404040) to be read on the timber.
    const TUniversalCADObject* variableX = Named(group("Loads"), QStringLiteral("Veraenderliche Last X"));
    ASSERT_NE(variableX, nullptr);
    EXPECT_EQ(app::testing::TextsIn(variableX), QStringList{"-1.50"});
    const auto arrows = EntitiesIn<cad::TArrow_>(variableX);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_TRUE(Near(arrows[0]->Extrusion(), {1, 0, 0}));
    EXPECT_EQ(arrows[0]->ColIndex(), 8);
    EXPECT_EQ(app::testing::DrawnColor(*EntitiesIn<cad::TMText_>(variableX)[0]), QColor(0x40, 0x40, 0x40));
    EXPECT_EQ(
        EntitiesIn<cad::TArrow_>(Named(group("Loads"), QStringLiteral("Staendige Last Y")))[0]->ColIndex(),
        7);
    EXPECT_EQ(app::testing::TextsIn(Named(group("Loads"), QStringLiteral("Staendige Last Y"))),
              QStringList{"1.00"});

    // Two vertical plates: Y and Z on both sides, no X; in 3D the Y load on the front plate only (the
    // back plate's arrow would point away behind the members, its value standing on the front plate),
    // in the front view on both.
    position->Seitenlaschen().FAnordnung = model::ans2Vertikal;
    Show(giBelastung, gv3D);
    EXPECT_EQ(Names(group("Loads")),
              (QStringList{"Axes Left", "Axes Right", "Staendige Last Y", "Veraenderliche Last Y",
                           "Staendige Last Z", "Veraenderliche Last Z"}));
    ASSERT_EQ(EntitiesIn<cad::TArrow_>(Named(group("Loads"), QStringLiteral("Veraenderliche Last Y"))).size(),
              1u);
    EXPECT_EQ(EntitiesIn<cad::TArrow_>(Named(group("Loads"), QStringLiteral("Veraenderliche Last Z"))).size(),
              2u);
    Show(giBelastung, gv2DVorn);
    const auto yArrows =
        EntitiesIn<cad::TArrow_>(Named(group("Loads"), QStringLiteral("Veraenderliche Last Y")));
    ASSERT_EQ(yArrows.size(), 2u);
    EXPECT_TRUE(Near(yArrows[0]->Extrusion(), {0, -1, 0}));
    EXPECT_TRUE(Near(yArrows[1]->Extrusion(), {0, 1, 0}));
    EXPECT_EQ(yArrows[1]->ColIndex(), 8);
    // The side view shows Z only, the front view Y only.
    Show(giBelastung, gv2DSeite);
    EXPECT_EQ(Names(group("Loads")),
              (QStringList{"Axes Left", "Axes Right", "Staendige Last Z", "Veraenderliche Last Z"}));
    Show(giBelastung, gv2DVorn);
    EXPECT_EQ(Names(group("Loads")),
              (QStringList{"Axes Left", "Axes Right", "Staendige Last Y", "Veraenderliche Last Y"}));
}

TEST_F(ALGraphicTest, WithoutAResultNoScrewsSpacingsOrLoads)
{
    Show(giSchrauben, gv3D);
    EXPECT_TRUE(EntitiesOf(group("Schrauben")).empty());
    EXPECT_TRUE(DimensionIdsOf(*graphic).empty());
    Show(giBelastung, gv3D);
    EXPECT_TRUE(EntitiesOf(group("Loads")).empty());
    // The members are drawn all the same.
    EXPECT_EQ(EntitiesOf<cad::TLWPolyline_>(group("Traeger")).size(), 6u);
    Show(giBauteile, gv3D);
    EXPECT_EQ(DimensionIdsOf(*graphic).size(), 8u);
}

} // namespace
} // namespace modules::connection
