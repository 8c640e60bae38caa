// The fastener rows of the build-up drawings, read from the scene: the directions of suction and
// shear screws and nails per view and angle, their fixed places along the battens, a kind without a
// chosen result left out, and the layers of the nail drawing.
#include "cad/entities/arrow.h"
#include "cad/entities/circle.h"
#include "modules/onrafter/graphics/tests/ad_graphic_fixture.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace modules::onrafter::testing {
namespace {

using app::testing::EntitiesOf;
using app::testing::FastenersOf;
using app::testing::Near;
using Fastener = app::testing::TDrawnFastener;
using app::testing::GroupNames;
using cad::TPoint3D;
using engineering::TFastenerHeadType;

const double cDegree = std::numbers::pi / 180;
// Along the battens from the front end: tilted by 15° in 3D and in the side view.
const TPoint3D cAlongTilted{0, std::cos(15 * cDegree), std::sin(15 * cDegree)};
const TPoint3D cAlongFront{0, 1, 0};
// The suction fasteners at right angles to the battens, downwards.
const TPoint3D cDownTilted{0, std::sin(15 * cDegree), -std::cos(15 * cDegree)};
const TPoint3D cDownFront{0, 0, -1};
// Drawing units from the middle of each batten's top front edge (mm at half size): suction, shear,
// suction, shear.
const double cPlaces[4] = {125, 375, 750, 1000};

// The twelve fasteners: per batten left, middle, right, the four places in turn, suction heads of
// aSogRadius and shear heads of aSchubRadius in their directions.
template <class TGraphic>
void ExpectRows(const TGraphic& aGraphic, const std::vector<Fastener>& aDrawn, const TPoint3D& aAlong,
                const TPoint3D& aSog, const TPoint3D& aSchub, double aSogRadius, double aSchubRadius,
                const std::string& aWhat)
{
    ASSERT_EQ(aDrawn.size(), 12u) << aWhat;
    std::size_t i = 0;
    for (const cad::TPointList* batten :
         {&aGraphic.FplKonterlatteLinks, &aGraphic.FplKonterlatteMitte, &aGraphic.FplKonterlatteRechts}) {
        const TPoint3D start = (*batten)[4].Middle((*batten)[5]);
        for (int place = 0; place < 4; ++place, ++i) {
            const bool shear = place % 2 == 1;
            const Fastener& f = aDrawn[i];
            EXPECT_TRUE(Near(f.at, start + aAlong.Scale(cPlaces[place]), 1e-6)) << aWhat << " fastener " << i;
            EXPECT_TRUE(Near(f.direction, shear ? aSchub : aSog, 1e-4)) << aWhat << " fastener " << i;
            EXPECT_DOUBLE_EQ(f.headRadius, shear ? aSchubRadius : aSogRadius) << aWhat << " fastener " << i;
        }
    }
}

TEST_F(ADGraphicTest, ScrewsStandAtFixedPlacesInTheDirectionsOfTheirKind)
{
    // Shear direction (0, -sin g, -cos g), g = angle - 90 - tilt: 90° in 3D g = -15°, in the front
    // view g = 0; 45° in 3D g = -60°.
    struct Row
    {
        int angle;
        TADGraphicView view;
        TPoint3D schub;
    };
    const Row rows[] = {
        {90, gv3D, {0, 0.2588, -0.9659}},
        {90, gv2DVorn, {0, 0, -1}},
        {45, gv3D, {0, 0.8660, -0.5}},
        {45, gv2DSeite, {0, 0.8660, -0.5}},
    };
    chooseScrews();
    // The places do not follow the spacings of the design.
    for (auto* result : {static_cast<model::ad::TADResultSchrauben*>(position->CurrentResultSog()),
                         static_cast<model::ad::TADResultSchrauben*>(position->CurrentResultSchub())})
        result->e.fill(333);
    for (const Row& row : rows) {
        position->Schrauben().FEinschraubwinkelSchub = row.angle;
        for (const TADGraphicInput input : {giSchrauben, giSystem, giAbstaende}) {
            show(input, row.view);
            const bool front = row.view == gv2DVorn;
            // Heads of 16 and 12 mm at half size.
            ExpectRows(*graphic, FastenersOf(group("Schrauben")), front ? cAlongFront : cAlongTilted,
                       front ? cDownFront : cDownTilted, row.schub, 4, 3,
                       std::to_string(row.angle) + "/" + std::to_string(row.view) + "/" +
                           std::to_string(input));
        }
    }
}

TEST_F(ADGraphicTest, AKindWithoutAChosenResultIsLeftOut)
{
    // As after opening a project before the first calculation.
    struct Row
    {
        bool sog, schub;
        std::size_t drawn;
    };
    const Row rows[] = {{true, false, 6}, {false, true, 6}, {false, false, 0}, {true, true, 12}};
    for (const Row& row : rows) {
        chooseScrews(row.sog, row.schub);
        show(giSchrauben, gv3D);
        ASSERT_NE(group("Schrauben"), nullptr);
        const std::vector<Fastener> drawn = FastenersOf(group("Schrauben"));
        EXPECT_EQ(drawn.size(), row.drawn) << row.sog << row.schub;
        // Suction heads of 16 mm and shear heads of 12 mm at half size.
        if (row.sog != row.schub) {
            for (const Fastener& f : drawn)
                EXPECT_DOUBLE_EQ(f.headRadius, row.sog ? 4 : 3);
        }
    }
}

TEST_F(ADNailGraphicTest, NailsStandAtFixedPlacesInTheDirectionsOfTheirKind)
{
    // The default shear angle 70°: g = -20° in the front view, -35° in 3D and in the side view.
    EXPECT_EQ(position->Nails().FWinkelSchub, 70);
    struct Row
    {
        TADGraphicView view;
        TPoint3D schub;
    };
    const Row rows[] = {
        {gv2DVorn, {0, 0.3420, -0.9397}},
        {gv3D, {0, 0.5736, -0.8192}},
        {gv2DSeite, {0, 0.5736, -0.8192}},
    };
    chooseNails();
    for (const Row& row : rows) {
        show(giNails, row.view);
        const bool front = row.view == gv2DVorn;
        // Round heads of 8 and 6 mm at half size.
        ExpectRows(*graphic, FastenersOf(group("Naegel")), front ? cAlongFront : cAlongTilted,
                   front ? cDownFront : cDownTilted, row.schub, 2, 1.5, std::to_string(row.view));
        EXPECT_EQ(group("Schrauben"), nullptr);
    }

    // In 3D the shear nails make the shear angle with the tilted batten.
    const TPoint3D schub = FastenersOf(group("Naegel"))[1].direction;
    EXPECT_NEAR(std::acos(schub.x * cAlongTilted.x + schub.y * cAlongTilted.y + schub.z * cAlongTilted.z) /
                    cDegree,
                70, 1e-9);
}

TEST_F(ADNailGraphicTest, NailsWithoutADrawingOrWithoutAResultDrawNothing)
{
    chooseNails(TFastenerHeadType::Wafer);
    show(giNails, gv3D);
    ASSERT_NE(group("Naegel"), nullptr);
    EXPECT_TRUE(EntitiesOf(group("Naegel")).empty());

    chooseNails(TFastenerHeadType::Countersunk);
    position->SetCurrentResultSchub(nullptr);
    show(giNails, gv3D);
    EXPECT_EQ(FastenersOf(group("Naegel")).size(), 6u);
}

TEST_F(ADNailGraphicTest, LayerGroupsComeInTheOrderOfTheSteps)
{
    struct Row
    {
        TADGraphicInput input;
        QStringList groups;
    };
    const Row rows[] = {
        {giGebaeude, {"Lights", "Raender", "Dimensions", "Gebaeude", "Dach"}},
        {giSystem, {"Lights", "Raender", "Naegel", "Dimensions", "Sparren", "Daemmstoff", "Konterlattung"}},
        {giNails, {"Lights", "Raender", "Naegel", "Sparren", "Daemmstoff", "Konterlattung"}},
        {giBelastung, {"Lights", "Raender", "Naegel", "Sparren", "Daemmstoff", "Konterlattung"}},
        {giAbstaende,
         {"Lights", "Raender", "Naegel", "Dimensions", "Sparren", "Daemmstoff", "Konterlattung"}},
    };
    for (const Row& row : rows) {
        show(row.input, gv3D);
        EXPECT_EQ(GroupNames(*graphic->Document()), row.groups) << int(row.input);
    }
}

} // namespace
} // namespace modules::onrafter::testing
