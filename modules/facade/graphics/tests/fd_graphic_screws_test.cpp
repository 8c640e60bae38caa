// The schematic screws of the facade build-up, read from the scene: twelve at fixed places on the
// counter battens, suction screws into the wall, shear screws at the screw-in angle, each kind with
// its own catalogue data, and a kind without a chosen result left out.
#include "modules/facade/graphics/tests/fd_graphic_fixture.h"

#include <string>
#include <vector>

namespace modules::facade::testing {
namespace {

using app::testing::FastenersOf;
using app::testing::Near;
using app::testing::TDrawnFastener;
using cad::TPoint3D;

// The build-up of these tests, mm: posts 200 deep at 650, boarding 24, insulation 100, counter
// battens 40 high. Drawn at 0.4: the battens' front face at (200 + 24 + 100 + 40) x 0.4 = 145.6,
// their middles at x = -260, 0 and 260.
constexpr double cFront = 145.6;
constexpr double cBattenX[3] = {-260, 0, 260};
// Along each batten, from its middle (2750 mm long): suction at -1125, shear at -625, suction at
// 125, shear at 625 mm, times 0.4.
constexpr double cScrewY[4] = {-450, -250, 50, 250};
// Head radii at 0.4: suction 16 mm / 2, shear 12 mm / 2.
constexpr double cSogRadius = 3.2;
constexpr double cSchubRadius = 2.4;
constexpr TPoint3D cIntoWall{0, 0, -1};

class FDScrewsTest : public FDGraphicTest
{
protected:
    void SetUp() override
    {
        FDGraphicTest::SetUp();
        position->Pfosten().FHoehe = 200;
        position->Pfosten().FAbstand = 650;
        position->Schalung().FDicke = 24;
        position->Daemmstoff().FDicke = 100;
        position->Konterlattung().FHoehe = 40;
    }

    // The twelve screws batten by batten, each batten's four from the bottom up.
    void expectTwelve(const std::vector<TDrawnFastener>& aDrawn, const TPoint3D& aSchub,
                      const std::string& aWhat)
    {
        ASSERT_EQ(aDrawn.size(), 12u) << aWhat;
        for (std::size_t i = 0; i < 12; ++i) {
            const bool shear = i % 2 == 1;
            const TDrawnFastener& f = aDrawn[i];
            EXPECT_TRUE(Near(f.at, {cBattenX[i / 4], cScrewY[i % 4], cFront}, 1e-9))
                << aWhat << " screw " << i;
            EXPECT_TRUE(Near(f.direction, shear ? aSchub : cIntoWall, 1e-4)) << aWhat << " screw " << i;
            EXPECT_DOUBLE_EQ(f.headRadius, shear ? cSchubRadius : cSogRadius) << aWhat << " screw " << i;
        }
    }
};

TEST_F(FDScrewsTest, TwelveScrewsAtFixedPlacesInTheDirectionsOfTheirKind)
{
    // The shear axis (0, cos a, -sin a): into the wall and upwards at the screw-in angle a.
    struct Row
    {
        int angle;
        TPoint3D schub;
    };
    const Row rows[] = {{45, {0, 0.7071, -0.7071}}, {60, {0, 0.5, -0.8660}}, {90, cIntoWall}};
    chooseScrews();
    for (const Row& row : rows) {
        position->Schrauben().FEinschraubwinkelSchub = row.angle;
        for (const TFDGraphicInput input : {giSystem, giSchrauben, giAbstaende})
            for (const TFDGraphicView view : {gv3D, gv2DVorn, gv2DSeite}) {
                show(input, view);
                expectTwelve(FastenersOf(group("Schrauben")), row.schub,
                             std::to_string(row.angle) + "/" + std::to_string(input) + "/" +
                                 std::to_string(view));
            }
    }
}

TEST_F(FDScrewsTest, ThePlacesDoNotFollowTheSpacingsOfTheDesign)
{
    chooseScrews();
    for (auto* result : {static_cast<model::fd::TFDResultSchrauben*>(position->CurrentResultSog()),
                         static_cast<model::fd::TFDResultSchrauben*>(position->CurrentResultSchub())}) {
        result->e.fill(0.333);
        result->AnzahlSchraubenGesamt = 999;
    }
    show(giSchrauben, gv3D);
    expectTwelve(FastenersOf(group("Schrauben")), {0, 0.7071, -0.7071}, "spacings");
}

TEST_F(FDScrewsTest, AKindWithoutAChosenResultIsLeftOut)
{
    // As after opening a project before the first calculation, or with one kind unusable.
    struct Row
    {
        bool sog, schub;
        std::size_t drawn;
        double radius;
    };
    const Row rows[] = {{true, false, 6, cSogRadius}, {false, true, 6, cSchubRadius}, {false, false, 0, 0}};
    for (const Row& row : rows) {
        chooseScrews(row.sog, row.schub);
        show(giSchrauben, gv3D);
        ASSERT_NE(group("Schrauben"), nullptr);
        const std::vector<TDrawnFastener> drawn = FastenersOf(group("Schrauben"));
        ASSERT_EQ(drawn.size(), row.drawn) << row.sog << row.schub;
        // Only the places of the kind that is drawn.
        for (std::size_t i = 0; i < drawn.size(); ++i)
            EXPECT_TRUE(
                Near(drawn[i].at, {cBattenX[i / 2], cScrewY[2 * (i % 2) + (row.schub ? 1 : 0)], cFront}))
                << i;
        for (const TDrawnFastener& f : drawn)
            EXPECT_DOUBLE_EQ(f.headRadius, row.radius);
    }

    // A result without its screw draws nothing of its kind.
    chooseScrews();
    position->CurrentResultSchub()->Screw = nullptr;
    show(giSchrauben, gv3D);
    EXPECT_EQ(FastenersOf(group("Schrauben")).size(), 6u);
}

} // namespace
} // namespace modules::facade::testing
