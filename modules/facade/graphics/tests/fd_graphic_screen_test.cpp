// The report pictures of the wall build-up look like the screen: their translucent faces keep their
// colours and textures at print resolution.
#include "app/tests/module_graphic_fixture.h"
#include "modules/facade/graphics/tests/fd_graphic_fixture.h"

namespace modules::facade::testing {
namespace {

using namespace engineering;

TEST_F(FDGraphicTest, BuildUpPicturesAreAsFarFromWhiteAsTheScreen)
{
    // A view of a report picture's proportions; its picture is 1000 x 750 pixels.
    Panel()->resize(320, 240);
    chooseScrews();
    const struct
    {
        const char* what;
        TFDGraphicView view;
    } rows[] = {{"wall build-up in 3D", gv3D}, {"wall build-up from the front", gv2DVorn}};
    for (const auto& row : rows) {
        show(giSystem, row.view);
        app::testing::ExpectPictureLikeScreen(*graphic, row.what);
    }
}

} // namespace
} // namespace modules::facade::testing
