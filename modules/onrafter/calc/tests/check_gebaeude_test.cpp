// The plausibility test of the building by hand calculation: the height left at the eaves per roof
// form, the hip faces that must fit into the roof's length, and pitches that would divide by zero.
#include "model/positions/onrafter/ad_common_records.h"
#include "modules/onrafter/calc/check_gebaeude.h"

#include <gtest/gtest.h>

#include <limits>

namespace modules::onrafter {
namespace {

using namespace engineering;

struct Case
{
    const char* what;
    TGebaeude roof;
    double L, B, H, ue, ug, a, h;
    bool hipOverlap, eavesTooLow;
};

TEST(CheckGebaeude, HeightAtTheEavesAndHipRunPerRoofForm)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        // Gable, B 10, ue 0.1, 60°: r = H - 5.1 tan 60° = H - 8.833.
        {"gable H 8", gdSattel, 15, 10, 8, 0.1, 0.1, 60, 0, false, true},
        {"gable H 9", gdSattel, 15, 10, 9, 0.1, 0.1, 60, 0, false, false},
        // Mono-pitch, B 20, ue 0.5, 30°: r = H - 21 tan 30° = H - 12.124.
        {"mono-pitch H 12", gdPult, 15, 20, 12, 0.5, 0.1, 30, 0, false, true},
        {"mono-pitch H 13", gdPult, 15, 20, 13, 0.5, 0.1, 30, 0, false, false},
        // Hip, L 5, ug 0, B 10, ue 0.1, 45°/20°, H 12: 2.5 < 5.1 tan 45° / tan 20° = 14.01, while
        // r = 12 - 5.1 = 6.9 stays positive.
        {"hip L 5", gdWalm, 5, 10, 12, 0.1, 0, 45, 20, true, false},
        // The defaults of a hip roof: L 20, ug 0.1 gives 10.1 >= 5.1 tan 45° / tan 65° = 2.378.
        {"hip defaults", gdWalm, 20, 10, 12, 0.1, 0.1, 45, 65, false, false},
        // Both rules: H 4 < 5.1.
        {"hip L 5 H 4", gdWalm, 5, 10, 4, 0.1, 0, 45, 20, true, true},
        // A hip pitch of 0° (a project file admits it) has no hip run: rejected, not divided by 0.
        {"hip pitch 0", gdWalm, 20, 10, 12, 0.1, 0.1, 45, 0, true, false},
        {"flat", gdFlach, 5, 50, 0, 3, 3, 75, 0, false, false},
        {"height not a number", gdSattel, 15, 10, nan, 0.1, 0.1, 40, 0, false, true},
        {"hip pitch not a number", gdWalm, 20, 10, 12, 0.1, 0.1, 45, nan, true, false},
    };
    for (const Case& c : cases) {
        model::TADCommonGebaeude g;
        g.FGebaeude = c.roof;
        g.FLaenge = c.L;
        g.FBreite = c.B;
        g.FHoehe = c.H;
        g.FUeberstandTraufe = c.ue;
        g.FUeberstandGiebelWalm = c.ug;
        g.FNeigungTraufe = c.a;
        g.FNeigungWalm = c.h;
        const TGebaeudeCheck check = CheckGebaeude(g);
        EXPECT_EQ(check.WalmflaechenUeberlappen, c.hipOverlap) << c.what;
        EXPECT_EQ(check.TraufeUnterGelaende, c.eavesTooLow) << c.what;
        EXPECT_EQ(check.Plausible(), !c.hipOverlap && !c.eavesTooLow) << c.what;
    }
}

} // namespace
} // namespace modules::onrafter
