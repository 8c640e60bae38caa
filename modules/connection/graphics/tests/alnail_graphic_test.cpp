// The nail drawing on the general connection drawing: the nails of the result in the group "Nails"
// by arrangement, alignment and view, the angles of inclined nails it draws, the spacing hint, the
// dimensions by page, view and layout, the Y loads at the nails, and its pictures. Defaults: beam 100 x 180,
// 300 above and below; one horizontal plate 80 x 160, 300 left and right; Scale 0.5, so the left plate's
// outer face lies at y = -(50 + 80) / 2 = -65.
#include "model/catalogue/nail.h"
#include "model/get_resources.h"
#include "modules/connection/graphics/tests/al_graphic_fixture.h"

#include <cmath>

namespace modules::connection {
namespace {

using namespace testing;
using app::testing::EntitiesOf;
using app::testing::FastenersOf;
using app::testing::Near;

TEST_F(ALNailGraphicTest, StraightNailsOnOnePlateLiftedOffTheFaceWhereItIsSeenAtAnAngle)
{
    SetResult(3, 2);
    // x = -150 + 60 + i 90, z = 40 - 20 - j 40; the heads half a millimetre (0.25) off the face.
    const std::pair<TALGraphicView, double> views[] = {{gv3D, -65.25}, {gv2DSeite, -65.25}, {gv2DVorn, -65}};
    for (const auto& [view, y] : views) {
        Show(giFastener, view);
        const auto drawn = FastenersOf(group("Nails"));
        ASSERT_EQ(drawn.size(), 6u) << int(view);
        EXPECT_TRUE(Near(drawn[0].at, {-90, y, 20})) << int(view);
        EXPECT_TRUE(Near(drawn[1].at, {-90, y, -20})) << int(view);
        EXPECT_TRUE(Near(drawn[5].at, {90, y, -20})) << int(view);
        EXPECT_TRUE(Near(drawn[0].direction, {0, 1, 0}));
        EXPECT_EQ(graphic->FastenerPointsLeft().Count(), 6) << int(view);
        EXPECT_EQ(graphic->FastenerPointsRight().Count(), 0) << int(view);
    }
    EXPECT_EQ(graphic->SeitenlaschenRechtsPoints().Count(), 0);
}

TEST_F(ALNailGraphicTest, InclinedNailsOnTwoVerticalPlates)
{
    // Vertical plates from 0 down to 450 below the origin, x within +-80: columns 40 from the edge and
    // 80 apart, x = (-80 + 40 + i 80) / 2 = -20, 20; rows from mu = 100 above the lower end upwards
    // 100 apart, z = (-450 + 100 + j 100) / 2 = -175, -125.
    position->Seitenlaschen().FAnordnung = model::ans2Vertikal;
    position->Fastener().FAnordnung = engineering::saGeneigt;
    position->Fastener().FWinkel = 45;
    model::alnail::TALNailResult& result = SetResult(2, 2);
    result.Abstand_a_E90Sll = 40;
    result.Abstand_a_S0Sl = 100;
    result.Montagemass_mu = 100;
    Show(giFastener, gv3D);
    const auto drawn = FastenersOf(group("Nails"));
    ASSERT_EQ(drawn.size(), 8u);
    const double r = std::sqrt(0.5);
    // The left plate's nails first, then the right one's; no lift for inclined nails.
    EXPECT_TRUE(Near(drawn[0].at, {-20, -65, -175}));
    EXPECT_TRUE(Near(drawn[1].at, {-20, -65, -125}));
    EXPECT_TRUE(Near(drawn[3].at, {20, -65, -125}));
    EXPECT_TRUE(Near(drawn[0].direction, {0, r, r}));
    EXPECT_TRUE(Near(drawn[4].at, {-20, 65, -175}));
    EXPECT_TRUE(Near(drawn[4].direction, {0, -r, r}));
    // Each listed point lies t / sin 45 = 40 sqrt 2 = 56.57 beyond its head along the nail.
    ASSERT_EQ(graphic->FastenerPointsLeft().Count(), 4);
    ASSERT_EQ(graphic->FastenerPointsRight().Count(), 4);
    EXPECT_TRUE(Near(graphic->FastenerPointsLeft()[0], {-20, -25, -135}));
    EXPECT_TRUE(Near(graphic->FastenerPointsRight()[0], {-20, 25, -135}));
    const cad::TPoint3D along = graphic->FastenerPointsLeft()[3] - drawn[3].at;
    EXPECT_NEAR(std::hypot(along.x, along.y, along.z), 40 * std::sqrt(2.0), 1e-9);
}

TEST_F(ALNailGraphicTest, OnlyTheAnglesAProjectFileHoldsDrawInclinedNails)
{
    position->Fastener().FAnordnung = engineering::saGeneigt;
    model::alnail::TALNailResult& result = SetResult(3, 2);
    result.Montagemass_mr = 120;
    // 0 would put the points at infinity; 20 and 120 are no angles the file reader admits.
    const std::pair<int, std::size_t> cases[] = {{0, 0},  {20, 0}, {29, 0}, {30, 6},
                                                 {90, 6}, {91, 0}, {120, 0}};
    for (const auto& [angle, count] : cases) {
        position->Fastener().FWinkel = angle;
        Show(giFastener, gv3D);
        EXPECT_EQ(FastenersOf(group("Nails")).size(), count) << angle;
        EXPECT_EQ(std::size_t(graphic->FastenerPointsLeft().Count()), count) << angle;
        for (const cad::TPoint3D& p : graphic->FastenerPointsLeft())
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << angle;
    }
}

TEST_F(ALNailGraphicTest, WithoutANailThePointsStayWithoutAResultNothingIsDrawn)
{
    // A result without its nail draws no body but keeps the points the loads stand on.
    SetResult(3, 2, false);
    Show(giBelastung, gv3D);
    EXPECT_TRUE(EntitiesOf(group("Nails")).empty());
    EXPECT_EQ(graphic->FastenerPointsLeft().Count(), 6);
    // Crossed nails: none, and no spacings.
    SetResult(3, 2);
    position->Fastener().FAnordnung = engineering::saGekreuzt;
    Show(giFastener, gv3D);
    EXPECT_TRUE(EntitiesOf(group("Nails")).empty());
    EXPECT_EQ(graphic->FastenerPointsLeft().Count(), 0);
    EXPECT_TRUE(DimensionIdsOf(*graphic).empty());
    // No result: no nails, no nail dimensions, no loads.
    position->Fastener().FAnordnung = engineering::saGerade;
    position->ClearResults();
    Show(giFastener, gv3D);
    EXPECT_TRUE(EntitiesOf(group("Nails")).empty());
    EXPECT_TRUE(DimensionIdsOf(*graphic).empty());
    Show(giBelastung, gv3D);
    EXPECT_TRUE(
        app::testing::Constructions(app::testing::FindGroup(*graphic->Document(), QStringLiteral("Loads")))
            .empty());
}

TEST_F(ALNailGraphicTest, HintsOfTheNailDistances)
{
    model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    const std::pair<int, QString> cases[] = {
        {503, "Fastener distance"}, {508, "Fastener distance"}, {505, "Edge distance"}, {0, ""}};
    for (const auto& [id, text] : cases) {
        cad::TUniversalCADObject construction(1, 0, 0, QString::number(id), nullptr);
        construction.SetSortOrder(id);
        EXPECT_EQ(graphic->GetHintText(&construction), text) << id;
    }
    model::GlobalResources.reset();
}

TEST_F(ALNailGraphicTest, DimensionsByPageViewArrangementAndAlignment)
{
    // The distances differ from each other, so each text names the field it shows. Corners x 0.5: the
    // horizontal plate from x -150 to 150, z -40 to 40; the vertical one from x -40 to 40, z 0 down
    // to -225; the left plate's outer face at y = -65.
    struct Shown
    {
        TALGraphicInput input;
        TALGraphicView view;
        model::TAnordnungSeitenlaschen arrangement;
        engineering::TFastenerAlignment alignment;
        int n1, n2;
    };
    // One dimension's measured points.
    struct Measured
    {
        int id;
        cad::TPoint3D from, to;
    };
    struct Case
    {
        const char* what;
        Shown shown;
        std::vector<std::pair<int, QString>> dimensions;
        Measured measured;
    };
    const Case cases[] = {
        // T3 = (-90, 50, 300) / 2 to the beam's axis at the reference line.
        {"members, front, two horizontal plates",
         {giBauteile, gv2DVorn, model::ans2Horizontal, engineering::saGerade, 3, 2},
         {{101, "100"}, {103, "300"}, {104, "400"}, {202, "80"}, {203, "160"}},
         {103, {-45, 25, 150}, {-45, 0, 0}}},
        // Across the lower end: from L4 + 20 to L5 - 30 in two spacings; along the +x edge the end
        // distances 200 and 250, no chain for a single row.
        {"nails, 3D, one vertical plate, straight, 1 x 3",
         {giFastener, gv3D, model::ans1Vertikal, engineering::saGerade, 1, 3},
         {{506, "20"}, {508, "2 x 55"}, {509, "30"}, {502, "200"}, {505, "250"}},
         {508, {-30, -65, -225}, {25, -65, -225}}},
        // Along the lower edge from the installation dimensions ml = 45 and mr = 75.
        {"nails, 3D, one horizontal plate, inclined, 4 x 2",
         {giFastener, gv3D, model::ans1Horizontal, engineering::saGeneigt, 4, 2},
         {{507, "30"}, {508, "55"}, {510, "50"}, {501, "45"}, {503, "3 x 130"}, {504, "75"}},
         {503, {-127.5, -65, -40}, {112.5, -65, -40}}},
        // The front view looks along x: the rows along x are left out.
        {"nails, front, one horizontal plate, inclined, 4 x 2",
         {giFastener, gv2DVorn, model::ans1Horizontal, engineering::saGeneigt, 4, 2},
         {{507, "30"}, {508, "55"}, {510, "50"}},
         {508, {150, -65, 25}, {150, -65, -15}}},
        // From mo = 90 below the upper end to mu = 100 above the lower end.
        {"nails, front, two vertical plates, inclined, 3 x 2",
         {giFastener, gv2DVorn, model::ans2Vertikal, engineering::saGeneigt, 3, 2},
         {{502, "90"}, {503, "2 x 130"}, {505, "100"}},
         {503, {40, -65, -45}, {40, -65, -175}}},
    };
    position->Traeger().FAbstandUnten = 400;
    position->Fastener().FWinkel = 45;
    for (const Case& c : cases) {
        position->Seitenlaschen().FAnordnung = c.shown.arrangement;
        position->Fastener().FAnordnung = c.shown.alignment;
        model::alnail::TALNailResult& result = SetResult(c.shown.n1, c.shown.n2);
        result.Abstand_a_E0Slo = 200;
        result.Abstand_a_E0Slu = 250;
        result.Abstand_a_E90Sll = 20;
        result.Abstand_a_E90Slr = 30;
        result.Abstand_a_E90Slo = 30;
        result.Abstand_a_E90Slu = 50;
        result.Abstand_a_S0Sl = 130;
        result.Abstand_a_S90Sl = 55;
        result.Montagemass_ml = 45;
        result.Montagemass_mr = 75;
        result.Montagemass_mo = 90;
        result.Montagemass_mu = 100;
        Show(c.shown.input, c.shown.view);
        std::vector<std::pair<int, QString>> drawn;
        for (const ALDimension& d : DimensionsOf(*graphic)) {
            drawn.emplace_back(d.id, d.text);
            if (d.id == c.measured.id) {
                EXPECT_TRUE(Near(d.from, c.measured.from)) << c.what;
                EXPECT_TRUE(Near(d.to, c.measured.to)) << c.what;
            }
        }
        EXPECT_EQ(drawn, c.dimensions) << c.what;
    }

    // The members in the front view with two plates: ScaleDim = 700 / 1000 (the beam from 300 above
    // to 400 below), so each line lies 20 x 0.7 = 14 beyond its farthest point: 103 and 104 beyond
    // the right plate's outer face y = 65, 202 above the plate's upper face z = 40, 203 outside the
    // left plate's face y = -65.
    position->Seitenlaschen().FAnordnung = model::ans2Horizontal;
    Show(giBauteile, gv2DVorn);
    const std::pair<int, std::pair<double cad::TPoint3D::*, double>> lines[] = {
        {103, {&cad::TPoint3D::y, 79}},
        {104, {&cad::TPoint3D::y, 79}},
        {202, {&cad::TPoint3D::z, 54}},
        {203, {&cad::TPoint3D::y, -79}}};
    for (const auto& [id, line] : lines)
        for (const ALDimension& d : DimensionsOf(*graphic))
            if (d.id == id) {
                EXPECT_NEAR(d.lineA.*line.first, line.second, 1e-9) << id;
                EXPECT_NEAR(d.lineB.*line.first, line.second, 1e-9) << id;
            }
}

TEST_F(ALNailGraphicTest, YLoadsAtTheCentreOfEachPlatesNailsOrAtTheOriginForCrossedNails)
{
    // u = 25 x 0.5 = 12.5 outside the plate's outer face y = -+65, 20 x 0.5 = 10 above (permanent)
    // or below (variable) the centre of the nails.
    position->Belastung().FStaendigeLastY = 1.5;
    position->Belastung().FVeraenderlicheLastY = 3;
    position->Belastung().FStaendigeLastZ = 2;
    struct Case
    {
        const char* what;
        model::TAnordnungSeitenlaschen arrangement;
        engineering::TFastenerAlignment alignment;
        TALGraphicView view;
        QStringList names;
        std::vector<cad::TPoint3D> permanent; // the arrow points, left plate first
    };
    const Case cases[] = {
        // Columns x = (-80 + 20 + i 80) / 2 = -30, 10; rows z = (0 - 100 - j 180) / 2 = -50, -140: the
        // centre (-10, -95).
        {"two vertical plates, front",
         model::ans2Vertikal,
         engineering::saGerade,
         gv2DVorn,
         {"Axes Left", "Axes Right", "Staendige Last Y", "Veraenderliche Last Y"},
         {{-10, -77.5, -85}, {-10, 77.5, -85}}},
        // Crossed nails: no nails, no axes, no X or Z loads; the Y loads at x = z = 0.
        {"crossed, one horizontal plate, 3D",
         model::ans1Horizontal,
         engineering::saGekreuzt,
         gv3D,
         {"Staendige Last Y", "Veraenderliche Last Y"},
         {{0, -77.5, 10}}},
        // In 3D the back plate's arrow would point away behind the members: the front plate's only.
        {"crossed, two vertical plates, 3D",
         model::ans2Vertikal,
         engineering::saGekreuzt,
         gv3D,
         {"Staendige Last Y", "Veraenderliche Last Y"},
         {{0, -77.5, 10}}},
    };
    for (const Case& c : cases) {
        position->Seitenlaschen().FAnordnung = c.arrangement;
        position->Fastener().FAnordnung = c.alignment;
        model::alnail::TALNailResult& result = SetResult(2, 2);
        result.Abstand_a_E90Sll = 20;
        result.Abstand_a_E0Slo = 100;
        Show(giBelastung, c.view);
        const cad::TUniversalCADObject* loads = group("Loads");
        EXPECT_EQ(app::testing::Names(loads), c.names) << c.what;
        const std::pair<const char*, double> kinds[] = {{"Staendige Last Y", 0},
                                                        {"Veraenderliche Last Y", -20}};
        for (const auto& [name, dz] : kinds) {
            const cad::TUniversalCADObject* load = app::testing::Named(loads, QString::fromLatin1(name));
            const auto arrows = app::testing::EntitiesIn<cad::TArrow_>(load);
            const auto labels = app::testing::EntitiesIn<cad::TMText_>(load);
            ASSERT_EQ(arrows.size(), c.permanent.size()) << c.what << " " << name;
            ASSERT_EQ(labels.size(), c.permanent.size()) << c.what << " " << name;
            // Variable loads grey, their values dark grey (#404040) to be read on the timber.
            const int color = dz == 0 ? 7 : 8;
            const QColor ink = dz == 0 ? QColor(Qt::black) : QColor(0x40, 0x40, 0x40);
            for (std::size_t k = 0; k < arrows.size(); ++k) {
                const cad::TPoint3D direction{0, k == 0 ? -1.0 : 1.0, 0};
                EXPECT_TRUE(Near(arrows[k]->Extrusion(), direction)) << c.what << " " << name << " " << k;
                EXPECT_TRUE(Near(arrows[k]->P1().FromOcsToWcs(arrows[k]->Extrusion()),
                                 c.permanent[k] + cad::TPoint3D{0, 0, dz}))
                    << c.what << " " << name << " " << k;
                EXPECT_EQ(arrows[k]->ColIndex(), color) << c.what << " " << name;
                EXPECT_EQ(app::testing::DrawnColor(*labels[k]), ink) << c.what << " " << name;
            }
            EXPECT_EQ(app::testing::TextsIn(load),
                      QStringList(int(c.permanent.size()),
                                  dz == 0 ? QStringLiteral("1.50") : QStringLiteral("3.00")))
                << c.what << " " << name;
        }
    }
}

TEST_F(ALNailGraphicTest, DefaultPositionInEveryViewForEveryPage)
{
    position->Belastung().FStaendigeLastX = 2;
    position->Belastung().FVeraenderlicheLastY = 3;
    SetResult(3, 2);
    const std::pair<TALGraphicInput, const char*> inputs[] = {
        {giBauteile, "members"}, {giBelastung, "loads"}, {giFastener, "nails"}};
    const std::pair<TALGraphicView, const char*> views[] = {
        {gv3D, "3d"}, {gv2DVorn, "front"}, {gv2DSeite, "side"}};
    for (const auto& [input, inputName] : inputs)
        for (const auto& [view, viewName] : views)
            ExpectPicture(input, view, QStringLiteral("nail_default_%1_%2").arg(inputName, viewName));
}

TEST_F(ALNailGraphicTest, CrossedNailsOnTheLoadsPage)
{
    // Two vertical plates: no nails, no nail axes and no Z loads; the Y loads on both plates at the
    // height of the origin.
    position->Seitenlaschen().FAnordnung = model::ans2Vertikal;
    position->Fastener().FAnordnung = engineering::saGekreuzt;
    position->Belastung().FVeraenderlicheLastY = 3;
    position->Belastung().FStaendigeLastZ = 2;
    SetResult(3, 2);
    const std::pair<TALGraphicView, const char*> views[] = {{gv3D, "3d"}, {gv2DVorn, "front"}};
    for (const auto& [view, viewName] : views)
        ExpectPicture(giBelastung, view, QStringLiteral("nail_crossed_loads_%1").arg(viewName));
}

} // namespace
} // namespace modules::connection
