// The report pictures of the build-up look like the screen: their translucent faces keep their
// colours and textures at print resolution.
#include "app/tests/module_graphic_fixture.h"
#include "modules/onrafter/graphics/tests/ad_graphic_fixture.h"

namespace modules::onrafter::testing {
namespace {

using namespace engineering;

TEST_F(ADGraphicTest, BuildUpPicturesAreAsFarFromWhiteAsTheScreen)
{
    // A view of a report picture's proportions; its picture is 1000 x 750 pixels.
    Panel()->resize(320, 240);
    setBoarding(true);
    chooseScrews();
    const struct
    {
        const char* what;
        TADGraphicView view;
    } rows[] = {{"build-up in 3D", gv3D}, {"build-up from the front", gv2DVorn}};
    for (const auto& row : rows) {
        show(giSystem, row.view);
        app::testing::ExpectPictureLikeScreen(*graphic, row.what);
    }
}

} // namespace
} // namespace modules::onrafter::testing
