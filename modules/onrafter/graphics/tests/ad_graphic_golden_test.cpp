// Pictures of the build-up drawings against goldens looked at by eye: the overview of each roof
// form in 3D with its dimensions, the detail with boarding in the three views with the member
// dimensions and with the screws, and the nail detail in 3D. The cut lines are seeded.
#include "app/graphics/tests/graphic_fixture.h"
#include "modules/onrafter/graphics/tests/ad_graphic_fixture.h"

namespace modules::onrafter::testing {
namespace {

using namespace engineering;

// The picture of the graphic against the golden of that name.
void ExpectMatchesGolden(app::TCustomGraphic& aGraphic, const char* aGolden)
{
    app::testing::ExpectMatchesGolden(aGraphic, "modules/onrafter/graphics/tests/golden/", aGolden);
}

TEST_F(ADGraphicTest, PicturesMatchTheirGoldens)
{
    struct Row
    {
        const char* golden;
        TADGraphicInput input;
        TADGraphicView view;
        TGebaeude roof;
    };
    const Row rows[] = {
        {"overview_gable_3d", giGebaeude, gv3D, gdSattel},
        {"overview_mono_pitch_3d", giGebaeude, gv3D, gdPult},
        {"overview_hip_3d", giGebaeude, gv3D, gdWalm},
        {"detail_3d", giSystem, gv3D, gdSattel},
        {"detail_front", giSystem, gv2DVorn, gdSattel},
        {"detail_side", giSystem, gv2DSeite, gdSattel},
        {"screws_3d", giSchrauben, gv3D, gdSattel},
        {"screws_front", giSchrauben, gv2DVorn, gdSattel},
        {"screws_side", giSchrauben, gv2DSeite, gdSattel},
    };
    setBoarding(true);
    chooseScrews();
    position->Schrauben().FEinschraubwinkelSchub = 60;
    for (const Row& row : rows) {
        setRoof(row.roof);
        graphic->SetJitterSeed(3);
        show(row.input, row.view);
        ExpectMatchesGolden(*graphic, row.golden);
    }
}

TEST_F(ADNailGraphicTest, PictureMatchesItsGolden)
{
    setBoarding(true);
    chooseNails();
    graphic->SetJitterSeed(3);
    show(giNails, gv3D);
    ExpectMatchesGolden(*graphic, "nails_3d");
}

TEST_F(ADNailGraphicTest, TheBuildUpsDimensionsStayReadableInEveryView)
{
    // The nails' thin insulation (35) under the counter batten (40): their dimensions stand on each
    // other where the view turns the build-up.
    chooseNails();
    for (const bool boarding : {false, true})
        for (const TADGraphicInput input : {giGebaeude, giSystem, giNails})
            for (const auto& [view, viewName] :
                 {std::pair{gv3D, "3d"}, {gv2DVorn, "front"}, {gv2DSeite, "side"}}) {
                setBoarding(boarding);
                graphic->SetJitterSeed(3);
                show(input, view);
                app::testing::SettleView(*graphic);
                EXPECT_TRUE(app::testing::TextsReadable(*graphic))
                    << boarding << " " << int(input) << " " << viewName;
            }
}

} // namespace
} // namespace modules::onrafter::testing
