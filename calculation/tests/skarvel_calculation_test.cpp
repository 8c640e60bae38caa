// The product rules: limits by product line and diameter, nail rules and the fixed values.
#include "calculation/skarvel_calculation.h"

#include "calculation/testsupport/fixture_catalogue.h"
#include "model/catalogue/screw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace calculation {
namespace {

using engineering::TScrewType;

// Builds ScrewValues with only the product line and the diameter set, the two inputs the rule
// lookups below vary; every other member keeps the default of ScrewValues.
ScrewValues screw(TScrewType aLine, double d)
{
    ScrewValues s;
    s.line = aLine;
    s.d = d;
    return s;
}

// The four cases pin each bound on its own: line A at d 13 and length 800 needs a pilot hole,
// while 12.9 mm, 799 mm or line B at any size does not.
TEST(SkarvelCalculation, PilotHoleForLongThickScrewsOfLineA)
{
    const struct
    {
        TScrewType line;
        double d, length;
        bool required;
    } cases[] = {
        {TScrewType::ScrewLine_A, 13, 800, true},   // both bounds included
        {TScrewType::ScrewLine_B, 13, 1000, false}, // only line A
        {TScrewType::ScrewLine_A, 12.9, 1000, false},
        {TScrewType::ScrewLine_A, 13, 799, false},
    };
    for (const auto& c : cases) {
        // Only the length is read from the article; the line and the diameter come from the screw
        // values.
        ScrewArticleValues article;
        article.length = c.length;
        EXPECT_EQ(TSkarvelCalculation::IsPilotHoleRequired(screw(c.line, c.d), article), c.required)
            << int(c.line) << " d " << c.d << " l " << c.length;
    }
}

// A thickness of 0 is expected where the line and the diameter have no minimum, for example line A
// at d 7 or 11, line F, or no line at all.
TEST(SkarvelCalculation, MinimumTimberThicknessByLineAndDiameter)
{
    const struct
    {
        TScrewType line;
        double d, thickness;
    } cases[] = {
        {TScrewType::ScrewLine_A, 6, 30},   {TScrewType::ScrewLine_C, 8, 30},
        {TScrewType::ScrewLine_B, 10, 40},  {TScrewType::ScrewLine_A, 11, 0},
        {TScrewType::ScrewLine_A, 12, 100}, {TScrewType::ScrewLine_B, 14, 100},
        {TScrewType::ScrewLine_A, 7, 0},    {TScrewType::ScrewLine_D, 5, 30},
        {TScrewType::ScrewLine_E, 12, 30},  {TScrewType::ScrewLine_F, 8, 0},
        {TScrewType::None, 8, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSkarvelCalculation::GetMinTimberThickness(screw(c.line, c.d)), c.thickness)
            << int(c.line) << " d " << c.d;
}

// With d 8 for every case, 4d is 32 and 20d is 160. Lines A, B and C use 4d / sin(angle) capped at
// 20d, so at 10° the 184.3 is cut to 160, and at 0°, where the sine is zero, the cap alone gives
// 160. Line D keeps 4d at any angle.
TEST(SkarvelCalculation, MinimumPenetrationDepth)
{
    const struct
    {
        TScrewType line;
        double angle, depth;
    } cases[] = {
        {TScrewType::ScrewLine_B, 90, 32},                  // 4d
        {TScrewType::ScrewLine_B, 10, 160},                 // 4d / sin 10° = 184.3 is capped by 20d
        {TScrewType::ScrewLine_A, 45, 32 / std::sqrt(0.5)}, // 4d / sin 45° = 45.25
        {TScrewType::ScrewLine_C, 0, 160},                  // no sine: 20d
        {TScrewType::ScrewLine_D, 10, 32},                  // other lines 4d at any angle
    };
    // The tolerance absorbs the rounding of the division by the sine, as in the 45° case.
    for (const auto& c : cases)
        EXPECT_NEAR(TSkarvelCalculation::GetMinPenetrationDepth(screw(c.line, 8), c.angle), c.depth, 1e-9)
            << int(c.line) << " at " << c.angle;
}

// Line A has a yield strength of 1000 from d 6 up to d 10 and 900 from d 12 up to d 20; the
// diameters below, between and outside those ranges (5.9, 10.5, 11) give 0.
TEST(SkarvelCalculation, YieldStrengthIsZeroOutsideItsRanges)
{
    const struct
    {
        double d, f_yk;
    } cases[] = {{5.9, 0}, {6, 1000}, {8, 1000}, {10, 1000}, {10.5, 0}, {11, 0}, {12, 900}, {20, 900}};
    for (const auto& c : cases)
        EXPECT_EQ(TSkarvelCalculation::GetYieldStrength_f_yk(screw(TScrewType::ScrewLine_A, c.d)), c.f_yk)
            << "d " << c.d;
}

// For line E, d 6 and 8 need 30 by 50 and d 10 needs 40 by 60, while d 9 expects the same 80 by
// 100 as d 12 rather than a value between its neighbours.
TEST(SkarvelCalculation, CounterBattenSizesByDiameter)
{
    const struct
    {
        double d, height, width;
    } cases[] = {{6, 30, 50}, {8, 30, 50}, {9, 80, 100}, {10, 40, 60}, {12, 80, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(TSkarvelCalculation::GetMinCounterBattenHeight(screw(TScrewType::ScrewLine_E, c.d)),
                  c.height)
            << "d " << c.d;
        EXPECT_EQ(TSkarvelCalculation::GetMinCounterBattenWidth(screw(TScrewType::ScrewLine_E, c.d)), c.width)
            << "d " << c.d;
    }
}

TEST(SkarvelCalculation, SlipModulus)
{
    // 780 · 8^0.2 · 100^0.4 = 780 · 1.515717 · 6.309573 = 7459.55 N/mm.
    EXPECT_NEAR(TSkarvelCalculation::GetVerschiebungsmodul_K_ser(8, 100), 7459.55, 0.01);
    // A density of zero or below is expected to give 0, so a negative base never reaches the power
    // of 0.4.
    EXPECT_EQ(TSkarvelCalculation::GetVerschiebungsmodul_K_ser(8, 0), 0.0);
    EXPECT_EQ(TSkarvelCalculation::GetVerschiebungsmodul_K_ser(8, -5), 0.0);
}

// The depth is 6d for both profiled threads (6 → 36, 4 → 24) and 8d for the smooth nail (4 → 32);
// the rope-effect factor is 0.5 for both profiled threads and 0.15 for the smooth one.
TEST(SkarvelCalculation, NailRulesByThread)
{
    const struct
    {
        model::TNailThreadType thread;
        double d, depth, rope;
    } cases[] = {
        {model::TNailThreadType::Ring, 6, 36, 0.5},
        {model::TNailThreadType::Screw, 4, 24, 0.5},
        {model::TNailThreadType::Smooth, 4, 32, 0.15},
    };
    for (const auto& c : cases) {
        NailValues nail;
        nail.thread = c.thread;
        nail.d = c.d;
        EXPECT_EQ(TSkarvelCalculation::GetMinPenetrationDepthNail(nail), c.depth) << int(c.thread);
        EXPECT_EQ(TSkarvelCalculation::GetRopeEffectFactorNail(nail), c.rope) << int(c.thread);
    }
}

// A flag of 1, or engineering::Steel, turns any timber into tcmStahl; 0, or engineering::Timber,
// keeps the timber's own material. The fixed maxima of resistance ratio and spacing are both 1.75.
TEST(SkarvelCalculation, ShearMaterialAndFixedValues)
{
    EXPECT_EQ(TSkarvelCalculation::GetShearMaterial(std::uint8_t(1), engineering::tcmBSH),
              engineering::tcmStahl);
    EXPECT_EQ(TSkarvelCalculation::GetShearMaterial(std::uint8_t(0), engineering::tcmBSH),
              engineering::tcmBSH);
    EXPECT_EQ(TSkarvelCalculation::GetShearMaterial(engineering::Steel, engineering::tcmNH),
              engineering::tcmStahl);
    EXPECT_EQ(TSkarvelCalculation::GetShearMaterial(engineering::Timber, engineering::tcmLH),
              engineering::tcmLH);
    EXPECT_EQ(TSkarvelCalculation::GetSteelEModulus(), 210000.0);
    EXPECT_EQ(TSkarvelCalculation::GetMaxDickeDaemmstoff(), 300);
    EXPECT_EQ(TSkarvelCalculation::GetMinPenetrationDepthAbs(), 40.0);
    EXPECT_EQ(TSkarvelCalculation::GetMaxEffectiveThreadLength(), 100.0);
    EXPECT_EQ(TSkarvelCalculation::GetMaxResistanceRatio(), 1.75);
    EXPECT_EQ(TSkarvelCalculation::GetMaxFastenerSpacing(), 1.75);
}

// The tolerance is relative 1e-12: at a minimum of 40 it is 4e-11, so 3e-11 below passes and 1e-10
// below falls short. At a minimum of 0, -1e-13 still counts as equal. A NaN on either side always
// falls short, -inf falls short and +inf does not.
TEST(SkarvelCalculation, ASpacingFallsShortOnlyBeyondTheToleranceAndNeverPassesWhenNotANumber)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double value;
        double minimum;
        bool shortOf;
    } cases[] = {
        {40, 40, false},
        {41, 40, false},
        {39.999, 40, true},
        // Within 1e-12 relative: equal.
        {40 - 3e-11, 40, false},
        {40 - 1e-10, 40, true},
        {0, 0, false},
        {-1e-13, 0, false},
        {nan, 40, true},
        {40, nan, true},
        {-inf, 40, true},
        {inf, 40, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSkarvelCalculation::FallsShort(c.value, c.minimum), c.shortOf)
            << c.value << " " << c.minimum;
}

// The catalogue records go through the same rule functions. The thick line A screw at d 13 with an
// 800 article needs a pilot hole and gets the 100 thickness and the 900 yield strength of its
// diameter, the line D part-thread screw at d 8 needs a 30 batten, and the d 6 ring nail needs 36.
TEST(SkarvelCalculation, RulesOnCatalogueRecordsReadThroughTheAdapter)
{
    testing::FixtureCatalogue fixture;
    model::TScrew& thick = fixture.addScrew(QStringLiteral("thick"), TScrewType::ScrewLine_A);
    thick.SetDiameterOuterThread(13);
    const model::TScrewArticle& article = fixture.addArticle(thick, 800, 100);
    EXPECT_TRUE(TSkarvelCalculation::IsPilotHoleRequired(thick, article));
    EXPECT_EQ(TSkarvelCalculation::GetMinTimberThickness(thick), 100.0);
    EXPECT_EQ(TSkarvelCalculation::GetYieldStrength_f_yk(thick), 900.0);
    EXPECT_EQ(TSkarvelCalculation::GetMinCounterBattenHeight(*fixture.partThread), 30.0);
    EXPECT_EQ(TSkarvelCalculation::GetMinPenetrationDepthNail(*fixture.ringNail), 36.0);
}

} // namespace
} // namespace calculation
