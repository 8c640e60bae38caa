// The plausibility check of the facade building as a table of hand-calculated roofs, and a project
// file whose building fails it, which the calculation refuses to design with a message per rule.
#include "calculation/calc_messages.h"
#include "model/message_list.h"
#include "model/positions/tests/position_json.h"
#include "modules/facade/calc/fd_check_gebaeude.h"
#include "modules/facade/calc/tests/fd_fixture.h"

#include <limits>

namespace modules::facade::testing {
namespace {

using namespace engineering;

TEST(FDCheckGebaeude, EavesHeightAndHipReachPerRoofForm)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char* what;
        TGebaeude roof;
        double L, B, H, a, b;
        bool overlap, belowGround;
    } cases[] = {
        // h = 9 - 5 tan 60° = 0.34 m; 9 - 5 tan 61° = -0.02 m.
        {"gable 60°", gdSattel, 15, 10, 9, 60, 0, false, false},
        {"gable 61°", gdSattel, 15, 10, 9, 61, 0, false, true},
        // Mono-pitch: h = 9 - 10 tan a; tan 41° = 0.869, tan 42° = 0.900 (h = -0.004).
        {"mono-pitch 41°", gdPult, 15, 10, 9, 41, 0, false, false},
        {"mono-pitch 42°", gdPult, 15, 10, 9, 42, 0, false, true},
        // A flat roof has no eaves to lie below the ground, whatever its stored pitch.
        {"flat 89°", gdFlach, 15, 10, 5, 89, 89, false, false},
        // Hip 10 x 10 m, 45°: each hip reaches 5 tan 45° / tan b into the length, at most 5 m.
        {"hip b 30°", gdWalm, 10, 10, 12, 45, 30, true, false},
        {"hip b 45°", gdWalm, 10, 10, 12, 45, 45, false, false},
        {"hip b 0°", gdWalm, 10, 10, 12, 45, 0, true, false},
        // Both rules fail: h = 5 - 5 tan 60° < 0 and 5 tan 60° / tan 20° = 23.8 m > 10 m.
        {"hip both", gdWalm, 20, 10, 5, 60, 20, true, true},
        // A project file admits 90° for the eaves pitch: tan 90° is huge, the eaves far below.
        {"gable 90°", gdSattel, 15, 10, 9, 90, 0, false, true},
        {"gable NaN height", gdSattel, 15, 10, nan, 40, 0, false, true},
        {"hip NaN length", gdWalm, nan, 10, 12, 45, 65, true, false},
    };
    for (const auto& c : cases) {
        model::TFDGebaeude g;
        g.FGebaeude = c.roof;
        g.FLaenge = c.L;
        g.FBreite = c.B;
        g.FHoehe = c.H;
        g.FNeigungTraufe = c.a;
        g.FNeigungWalm = c.b;
        const TFDGebaeudeCheck check = CheckGebaeude(g);
        EXPECT_EQ(check.WalmflaechenUeberlappen, c.overlap) << c.what;
        EXPECT_EQ(check.TraufeUnterGelaende, c.belowGround) << c.what;
        EXPECT_EQ(check.Plausible(), !c.overlap && !c.belowGround) << c.what;
    }
}

using FDGebaeudeFromFile = FacadeFixture;

TEST_F(FDGebaeudeFromFile, ABuildingWithItsEavesBelowTheGroundIsNotDesigned)
{
    // The shipped defaults design.
    design();
    ASSERT_TRUE(position.Result().IsPlausible);
    EXPECT_FALSE(position.Result().FMessageList.HasMessage(calculation::msgTraufeUnterGelaende));

    // The file's gable roof of 10 m width and 9 m ridge at 75°, the steepest pitch the page and the
    // reader admit: h = 9 - 5 tan 75° = -9.7 m.
    QString text = model::testing::written(position.Gebaeude());
    text.replace(QRegularExpression(QStringLiteral("\"FNeigungTraufe\":[0-9.]+")),
                 QStringLiteral("\"FNeigungTraufe\":75"));
    ASSERT_TRUE(model::testing::readJson(position.Gebaeude(), text));
    ASSERT_EQ(position.Gebaeude().FNeigungTraufe, 75);

    design();
    const model::TMessageList& messages = position.Result().FMessageList;
    EXPECT_TRUE(messages.HasMessage(calculation::msgTraufeUnterGelaende));
    EXPECT_FALSE(messages.HasMessage(calculation::msgWalmflaechenUeberlappen));
    EXPECT_TRUE(messages.HasErrors());
    EXPECT_FALSE(position.Result().IsPlausible);
}

using FDGebaeudeMessages = FacadeFixture;

// Each rule the building fails has its message, both where both fail (roofs of the table above).
TEST_F(FDGebaeudeMessages, EachRuleTheBuildingFailsHasItsMessage)
{
    const struct
    {
        const char* what;
        double L, B, H, a, b;
        bool belowGround, overlap;
    } cases[] = {
        {"hip b 45°", 10, 10, 12, 45, 45, false, false},
        {"hip b 30°", 10, 10, 12, 45, 30, false, true},
        {"hip both", 20, 10, 5, 60, 20, true, true},
    };
    for (const auto& c : cases) {
        model::TFDGebaeude& g = position.Gebaeude();
        g.FGebaeude = gdWalm;
        g.FLaenge = c.L;
        g.FBreite = c.B;
        g.FHoehe = c.H;
        g.FNeigungTraufe = c.a;
        g.FNeigungWalm = c.b;
        design();
        const model::TMessageList& messages = position.Result().FMessageList;
        EXPECT_EQ(messages.HasMessage(calculation::msgTraufeUnterGelaende), c.belowGround) << c.what;
        EXPECT_EQ(messages.HasMessage(calculation::msgWalmflaechenUeberlappen), c.overlap) << c.what;
        EXPECT_EQ(position.Result().IsPlausible, !c.belowGround && !c.overlap) << c.what;
    }
}

} // namespace
} // namespace modules::facade::testing
