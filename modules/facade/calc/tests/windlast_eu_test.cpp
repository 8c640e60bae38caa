// The external pressure coefficients of the wall zones: node values, linear interpolation between them,
// permeable cladding, and the ratios that have no plan length or no number.
#include "modules/facade/calc/windlast_eu.h"

#include <gtest/gtest.h>

namespace modules::facade {
namespace {

using engineering::TLengthUnit_Large;
using B = TWindlast_EU::TBereich;
using C = TWindlast_EU::Tc_pe;
using F = TWindlast_EU::TFaktor;

// A building of height 10 m with the plan length d that gives the ratio h/d.
TWindlast_EU withRatio(double aRatio, bool aPermeable = false)
{
    TWindlast_EU w;
    w.SetHoeheGebaeude(TBuildingLength(10, TLengthUnit_Large::lu_m));
    w.SetLaengeGebaeuded(TBuildingLength(10 / aRatio, TLengthUnit_Large::lu_m));
    w.SetIsDurchlaessigeBekleidung(aPermeable);
    return w;
}

TEST(WallPressureCoefficients, NodeValuesAndInterpolation)
{
    const struct
    {
        B zone;
        C kind;
        double ratio;
        double cpe;
    } cases[] = {
        // Between h/d = 1 and 5: -1.4 + (-1.7 + 1.4) (3 - 1) / 4.
        {B::A, C::c_pe1, 3, -1.55},
        // Between 0.25 and 1: -0.3 + (-0.5 + 0.3) (0.625 - 0.25) / 0.75.
        {B::E, C::c_pe10, 0.625, -0.4},
        // The nodes themselves.
        {B::E, C::c_pe10, 0.25, -0.3},
        {B::E, C::c_pe10, 1, -0.5},
        {B::A, C::c_pe1, 1, -1.4},
        {B::A, C::c_pe1, 5, -1.7},
        {B::C, C::c_pe1, 5, -0.7},
        {B::A, C::c_pe10, 5, -1.4},
        // Beyond the outer nodes the node values hold.
        {B::A, C::c_pe1, 0.1, -1.4},
        {B::A, C::c_pe1, 20, -1.7},
        // Zone D also 0.8 at small ratios; zone B the same at every ratio.
        {B::D, C::c_pe10, 0.1, 0.8},
        {B::D, C::c_pe1, 3, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(withRatio(c.ratio).Getcpe(c.zone, c.kind, F::h_d), c.cpe, 1e-12)
            << int(c.zone) << " " << int(c.kind) << " at " << c.ratio;
    for (const double ratio : {0.1, 0.25, 0.5, 1.0, 3.0, 5.0, 10.0}) {
        EXPECT_DOUBLE_EQ(withRatio(ratio).Getcpe(B::B, C::c_pe1, F::h_d), -1.1) << ratio;
        EXPECT_DOUBLE_EQ(withRatio(ratio).Getcpe(B::B, C::c_pe10, F::h_d), -0.8) << ratio;
    }
}

TEST(WallPressureCoefficients, PermeableCladdingTakesAThirdOfTheSuction)
{
    EXPECT_NEAR(withRatio(1, true).Getcpe(B::D, C::c_pe1, F::h_d), 2.0 / 3, 1e-12); // 0.6667
    EXPECT_NEAR(withRatio(10, true).Getcpe(B::A, C::c_pe1, F::h_d), -1.7 / 3, 1e-12);
    EXPECT_NEAR(withRatio(3, true).Getcpe(B::E, C::c_pe10, F::h_d), -0.5 / 3, 1e-12);
}

TEST(WallPressureCoefficients, RatiosWithoutPlanLengthOrNumber)
{
    // A plan length of 0: h/d is infinite, so the values at h/d >= 5.
    TWindlast_EU w;
    w.SetHoeheGebaeude(TBuildingLength(9, TLengthUnit_Large::lu_m));
    EXPECT_DOUBLE_EQ(w.Getcpe(B::A, C::c_pe1, F::h_d), -1.7);
    EXPECT_DOUBLE_EQ(w.Getcpe(B::E, C::c_pe1, F::h_b), -0.7);
    // No ratio: the values at h/d <= 0.25.
    EXPECT_DOUBLE_EQ(w.Getcpe(B::E, C::c_pe10, F::None), -0.3);
    // No height either: 0 / 0 is no ratio at all.
    EXPECT_EQ(TWindlast_EU().Getcpe(B::A, C::c_pe1, F::h_d), 0.0);
    // Zone or kind None: 0 whatever the ratio and the cladding.
    for (const bool permeable : {false, true}) {
        EXPECT_EQ(withRatio(3, permeable).Getcpe(B::None, C::c_pe1, F::h_d), 0.0);
        EXPECT_EQ(withRatio(3, permeable).Getcpe(B::A, C::None, F::h_d), 0.0);
    }
}

TEST(WallPressureCoefficients, LengthsCountInMetresWhateverTheirUnit)
{
    // h 900 cm over b 15 m and d 3000 mm: h/b = 0.6, h/d = 3.
    TWindlast_EU w;
    w.SetHoeheGebaeude(TBuildingLength(900, TLengthUnit_Large::lu_cm));
    w.SetLaengeGebaeudeb(TBuildingLength(15, TLengthUnit_Large::lu_m));
    w.SetLaengeGebaeuded(TBuildingLength(3000, TLengthUnit_Large::lu_mm));
    EXPECT_NEAR(w.Getcpe(B::A, C::c_pe1, F::h_d), -1.55, 1e-12);
    // Zone E, c_pe,10 at h/b = 0.6: -0.3 + (-0.5 + 0.3) (0.6 - 0.25) / 0.75.
    EXPECT_NEAR(w.Getcpe(B::E, C::c_pe10, F::h_b), -0.3 - 0.2 * 0.35 / 0.75, 1e-12);

    // Assign takes the lengths with their units and the cladding flag.
    TWindlast_EU copy;
    w.SetIsDurchlaessigeBekleidung(true);
    copy.Assign(w);
    EXPECT_EQ(copy.HoeheGebaeude().InternalUnit(), TLengthUnit_Large::lu_cm);
    EXPECT_NEAR(copy.Getcpe(B::A, C::c_pe1, F::h_d), -1.55 / 3, 1e-12);
    EXPECT_EQ(copy.GetRandbereich().GetValueIn(TLengthUnit_Large::lu_m), 0.0);
}

} // namespace
} // namespace modules::facade
