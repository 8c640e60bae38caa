// Pictures of the build-up drawings against goldens looked at by eye: the overview of each roof
// form in 3D with its dimensions, the detail with boarding in the three views with the member
// dimensions and with the screws, and the nail detail in 3D; and the texts of every page readable for
// every roof form and build-up. The cut lines are seeded.
#include "app/graphics/tests/graphic_fixture.h"
#include "app/report/report_picture_step.h"
#include "app/tests/text_legibility.h"
#include "modules/onrafter/graphics/tests/ad_graphic_fixture.h"

#include <functional>
#include <string>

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

// Every page of the drawing readable in every view on the screen, and in 3D in the report's picture
// (the full width, 167 x 100 mm: 631 x 378 pixels of 96 dpi): the overview of every roof form, and the
// build-up detail and its fasteners with and without boarding, with the module's insulation and with
// none (its dimension "0" under the counter batten's). The nails' thin insulation (35) under the
// counter batten (40): their dimensions stand on each other where the view turns the build-up.
template <class TFixture>
void ExpectEveryPageReadable(TFixture& aTest, const std::function<void()>& aChooseFasteners)
{
    const auto check = [&aTest](TADGraphicInput aInput, const std::string& aWhat) {
        for (const auto& [view, viewName] :
             {std::pair{gv3D, "3d"}, {gv2DVorn, "front"}, {gv2DSeite, "side"}}) {
            const std::string what = aWhat + ", page " + std::to_string(int(aInput)) + ", " + viewName;
            aTest.graphic->SetJitterSeed(3);
            aTest.show(aInput, view);
            app::testing::SettleView(*aTest.graphic);
            EXPECT_TRUE(app::testing::TextsReadable(*aTest.graphic)) << what;
            if (view != gv3D || aInput == giSchrauben)
                continue;
            const app::testing::TReportPicturesTextsCheck pictures;
            EXPECT_FALSE(
                app::DrawReportPicture(*aTest.graphic, QStringLiteral("build-up"), QSize(631, 378)).isNull());
            EXPECT_TRUE(pictures.Readable()) << what;
        }
    };
    aChooseFasteners();
    const double insulation = aTest.position->Daemmstoff().FDicke;
    for (const TGebaeude roof : {gdPult, gdSattel, gdWalm}) {
        aTest.setRoof(roof);
        check(giGebaeude, "roof " + std::to_string(int(roof)));
    }
    for (const bool boarding : {false, true})
        for (const double thickness : {insulation, 0.0}) {
            aTest.setBoarding(boarding);
            aTest.position->Daemmstoff().FDicke = thickness;
            const std::string what = std::string(boarding ? "boarding" : "no boarding") + ", insulation " +
                                     std::to_string(int(thickness));
            check(giSystem, what);
            check(giSchrauben, what);
        }
}

class ADGraphicPages : public ADGraphicTest
{
    template <class TFixture> friend void ExpectEveryPageReadable(TFixture&, const std::function<void()>&);
};

class ADNailGraphicPages : public ADNailGraphicTest
{
    template <class TFixture> friend void ExpectEveryPageReadable(TFixture&, const std::function<void()>&);
};

TEST_F(ADGraphicPages, EveryPageReadsForEveryRoofForm)
{
    ExpectEveryPageReadable(*this, [this] { chooseScrews(); });
}

TEST_F(ADNailGraphicPages, EveryPageReadsForEveryRoofForm)
{
    ExpectEveryPageReadable(*this, [this] { chooseNails(); });
}

} // namespace
} // namespace modules::onrafter::testing
