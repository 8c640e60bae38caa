// Pictures of the facade drawing against goldens looked at by eye: the building of each roof form
// in 3D, the wall build-up with its screws and dimensions in the three views, and the spacings page's
// build-up in 3D. The break lines are seeded.
#include "app/graphics/tests/graphic_fixture.h"
#include "app/report/report_picture_step.h"
#include "app/tests/text_legibility.h"
#include "core/objectstore/store_locale.h"
#include "modules/facade/graphics/tests/fd_graphic_fixture.h"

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
        {"spacings_3d", giAbstaende, gv3D, gdSattel},
    };
    // Screws of both kinds chosen, an edge distance calculated; texts with a decimal point.
    chooseScrews();
    position->Result().Abstand_a_E90_Kl = 70;
    const QLocale savedLocale = objectstore::StoreLocale();
    objectstore::SetStoreLocale(QLocale::c());
    // The end walls designed, the long walls not: the 3D view shows one of each.
    for (const Row& row : rows) {
        position->Gebaeude().FGebaeude = row.roof;
        position->Gebaeude().InitDefaultValues(false);
        position->Gebaeude().FLangeSeite1 = false;
        position->Gebaeude().FLangeSeite2 = false;
        graphic->SetJitterSeed(3);
        show(row.input, row.view);
        app::testing::ExpectMatchesGolden(*graphic, "modules/facade/graphics/tests/golden/", row.golden);
    }
    objectstore::SetStoreLocale(savedLocale);
}

TEST_F(FDGraphicTest, SpacingPageReadsInEveryView)
{
    // The spacings e1 and e2 and the edge distance of the counter battens, with both kinds of screws
    // and with the suction screws alone, in every view on the screen and in 3D in the report's picture
    // (the full width, 167 x 100 mm: 631 x 378 pixels of 96 dpi). On the screen at the fixture's size
    // and at the size of the drawing in the program's main window at its first size, 1024 x 768: a
    // view of 688 x 565 pixels, whose 3D view is narrower than the fixture's.
    position->Result().Abstand_a_E90_Kl = 70;
    const std::pair<TFDGraphicView, const char*> views[] = {
        {gv3D, "3d"}, {gv2DVorn, "front"}, {gv2DSeite, "side"}};
    for (const QSize size : {QSize(800, 600), QSize(688, 565)}) {
        Panel()->resize(size);
        for (const bool schub : {true, false}) {
            chooseScrews(true, schub);
            for (const auto& [view, viewName] : views) {
                const std::string what = std::string(viewName) + (schub ? "" : ", no shear screws") + " at " +
                                         std::to_string(size.width()) + " x " + std::to_string(size.height());
                show(giAbstaende, view);
                app::testing::SettleView(*graphic);
                ASSERT_EQ(graphic->View()->ClientAreaGL()->size(), size) << what;
                EXPECT_TRUE(app::testing::TextsReadable(*graphic)) << what;
                if (view != gv3D || size != QSize(800, 600))
                    continue;
                const app::testing::TReportPicturesTextsCheck pictures;
                EXPECT_FALSE(
                    app::DrawReportPicture(*graphic, QStringLiteral("spacings"), QSize(631, 378)).isNull());
                EXPECT_TRUE(pictures.Readable()) << what;
            }
        }
    }
}

} // namespace
} // namespace modules::facade::testing
