// Pictures of the spacing plan against goldens looked at by eye: the labelled plan of each roof
// form, the hip plan with its dimensions, and the short hip roof whose end lengths are limited.
#include "app/graphics/tests/graphic_fixture.h"
#include "core/objectstore/store_locale.h"
#include "model/get_resources.h"
#include "modules/onrafter/graphics/tests/ad_abstaende_graphic_fixture.h"

namespace modules::onrafter::testing {
namespace {

using namespace engineering;
using In = TADAbstaendeGraphicInput;

TEST_F(ADAbstaendeGraphicTest, PicturesMatchTheirGoldens)
{
    model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    const QLocale previous = objectstore::StoreLocale();
    objectstore::SetStoreLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const struct
    {
        const char* golden;
        In input;
        TGebaeude roof;
        bool shortHip;
    } rows[] = {
        {"plan_mono_pitch_labels", In::giBeschriftung, gdPult, false},
        {"plan_gable_labels", In::giBeschriftung, gdSattel, false},
        {"plan_hip_labels", In::giBeschriftung, gdWalm, false},
        {"plan_hip_dimensions", In::giDimensions, gdWalm, false},
        {"plan_short_hip_dimensions", In::giDimensions, gdWalm, true},
    };
    for (const auto& row : rows) {
        if (row.shortHip) {
            SetBuilding(building(), gdWalm, 8, 12, 8, 0.1, 0.1, 0, 30, 60);
        } else {
            building().FGebaeude = row.roof;
            building().InitDefaultValues(false);
        }
        show(row.input);
        const std::string mismatch = app::testing::MismatchWithGolden(
            *plan, std::string("modules/onrafter/graphics/tests/golden/") + row.golden + ".png", 1.0);
        EXPECT_TRUE(mismatch.empty()) << row.golden << ": " << mismatch;
        EXPECT_TRUE(app::testing::TextsReadable(*plan)) << row.golden;
    }
    objectstore::SetStoreLocale(previous);
}

} // namespace
} // namespace modules::onrafter::testing
