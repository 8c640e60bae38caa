// Pictures of the build-up drawing against goldens looked at by eye: the overview of each roof form
// in 3D, and the detail with boarding in the three views. The cut lines are seeded.
#include "app/graphics/tests/graphic_fixture.h"
#include "modules/onrafter/graphics/tests/ad_graphic_fixture.h"
#include "testsupport/golden_image.h"
#include "testsupport/test_data.h"

#include <QImage>

namespace modules::onrafter::testing {
namespace {

using namespace engineering;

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
    };
    setBoarding(true);
    for (const Row& row : rows) {
        setRoof(row.roof);
        graphic->SetJitterSeed(3);
        show(row.input, row.view);
        app::testing::SettleView(*graphic);
        QImage picture(480, 360, QImage::Format_ARGB32);
        ASSERT_TRUE(graphic->DrawToBitmap(picture, 0.9)) << row.golden;
        const std::string path = std::string("modules/onrafter/graphics/tests/golden/") + row.golden + ".png";
        const std::string mismatch =
            testsupport::compareWithGolden(picture, testsupport::TestDataPath(path.c_str()));
        EXPECT_TRUE(mismatch.empty()) << row.golden << ": " << mismatch;
    }
}

} // namespace
} // namespace modules::onrafter::testing
