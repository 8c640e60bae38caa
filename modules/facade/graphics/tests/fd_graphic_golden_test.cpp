// Pictures of the facade drawing against goldens looked at by eye: the building of each roof form
// in 3D, and the wall build-up in the three views. The break lines are seeded.
#include "app/graphics/tests/graphic_fixture.h"
#include "modules/facade/graphics/tests/fd_graphic_fixture.h"
#include "testsupport/golden_image.h"
#include "testsupport/test_data.h"

#include <QImage>

namespace modules::facade::testing {
namespace {

using namespace engineering;

TEST_F(FDGraphicTest, PicturesMatchTheirGoldens)
{
    struct Row
    {
        const char* golden;
        TFDGraphicInput input;
        TFDGraphicView view;
        TGebaeude roof;
    };
    const Row rows[] = {
        {"building_flat_3d", giGebaeude, gv3D, gdFlach},
        {"building_mono_pitch_3d", giGebaeude, gv3D, gdPult},
        {"building_gable_3d", giGebaeude, gv3D, gdSattel},
        {"building_hip_3d", giGebaeude, gv3D, gdWalm},
        {"buildup_3d", giSystem, gv3D, gdSattel},
        {"buildup_front", giSystem, gv2DVorn, gdSattel},
        {"buildup_side", giSystem, gv2DSeite, gdSattel},
    };
    // The end walls designed, the long walls not: the 3D view shows one of each.
    for (const Row& row : rows) {
        position->Gebaeude().FGebaeude = row.roof;
        position->Gebaeude().InitDefaultValues(false);
        position->Gebaeude().FLangeSeite1 = false;
        position->Gebaeude().FLangeSeite2 = false;
        graphic->SetJitterSeed(3);
        show(row.input, row.view);
        app::testing::SettleView(*graphic);
        QImage picture(480, 360, QImage::Format_ARGB32);
        ASSERT_TRUE(graphic->DrawToBitmap(picture, 0.9)) << row.golden;
        const std::string path = std::string("modules/facade/graphics/tests/golden/") + row.golden + ".png";
        const std::string mismatch =
            testsupport::compareWithGolden(picture, testsupport::TestDataPath(path.c_str()));
        EXPECT_TRUE(mismatch.empty()) << row.golden << ": " << mismatch;
    }
}

} // namespace
} // namespace modules::facade::testing
