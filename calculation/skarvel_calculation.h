// The product rules that every module calculation shares: limits by screw product line and
// diameter, nail rules by thread type, and a few fixed values.
#pragma once

#include "calculation/catalogue_adapter.h"
#include "engineering/common_timber_calculation.h"
#include "model/positions/onrafter/ad_common_records.h"

#include <cstdint>

namespace model {
class TScrew;
class TScrewArticle;
class TNail;
} // namespace model

namespace calculation {

// Every module calculation derives from it. The class has no state; every rule is a pure function of
// its arguments. Lengths in mm, strengths and moduli in N/mm². The rules take the adapter's values;
// the overloads on catalogue records read them through the adapter first.
class TSkarvelCalculation : public engineering::TCommonTimberCalculation
{
public:
    // A screw of product line A with d >= 13 and a length of 800 or more needs a pilot hole.
    static bool IsPilotHoleRequired(const ScrewValues& aScrew, const ScrewArticleValues& aArticle);
    static bool IsPilotHoleRequired(const model::TScrew& aScrew, const model::TScrewArticle& aArticle);

    // Least member thickness for the screw: lines A to C 30 for d 6 or 8, 40 for d 10, 100 for
    // d >= 12, else 0; lines D and E 30; other lines 0.
    static double GetMinTimberThickness(const ScrewValues& aScrew);
    static double GetMinTimberThickness(const model::TScrew& aScrew);

    // Least penetration depth at the angle between screw axis and grain (degrees): lines A to C
    // min(4d / sin angle, 20d), other lines 4d.
    static double GetMinPenetrationDepth(const ScrewValues& aScrew, double aAngle);
    static double GetMinPenetrationDepth(const model::TScrew& aScrew, double aAngle);

    // Least penetration depth of a nail: 6d for screw and ring shanks, 8d for smooth shanks.
    static double GetMinPenetrationDepthNail(const NailValues& aNail);
    static double GetMinPenetrationDepthNail(const model::TNail& aNail);

    // Share of the withdrawal capacity that the rope effect adds to a nail's lateral capacity:
    // 0.5 for screw and ring shanks, 0.15 for smooth shanks.
    static double GetRopeEffectFactorNail(const NailValues& aNail);
    static double GetRopeEffectFactorNail(const model::TNail& aNail);

    // Least thickness of a timber member that holds nails without pre-drilling, EN 1995-1-1 8.3.1.2 (6),
    // (7): max(7d, (13d - 30) rho_k / 400), for timber prone to splitting max(14d, (13d - 30) rho_k / 200).
    static double GetMinTimberThicknessNail(const NailValues& aNail, double aRho_k, bool aSpaltgefaehrdet);

    // The factor on the withdrawal capacity of a nail whose point-side penetration l_ef falls short of
    // the full value, EN 1995-1-1 8.3.2 (7), (8): l_ef / (2d) - 3 below 8d for screw and ring shanks,
    // l_ef / (4d) - 2 below 12d for smooth shanks; kept within 0 and 1, so that a penetration below 6d
    // (respectively 8d) carries nothing instead of a negative force.
    static double GetWithdrawalFactorNail(const NailValues& aNail, double l_ef);
    // The same rule of smooth shanks whatever the thread: the head side of a nail in a side member.
    static double GetWithdrawalFactorNailSmooth(double d, double l_ef);

    // E of steel, for the buckling of screws.
    static double GetSteelEModulus() { return 210000.0; }

    // f_y,k of the screw steel: 900 for d >= 12, 1000 for 6 <= d <= 10, otherwise 0. A buckling
    // check that receives 0 has no resistance and fails.
    static double GetYieldStrength_f_yk(const ScrewValues& aScrew);
    static double GetYieldStrength_f_yk(const model::TScrew& aScrew);

    // The material of the shear check: steel when the side member is a steel plate (kind 1),
    // otherwise the timber's material.
    static engineering::TTCM GetShearMaterial(std::uint8_t aSideKind, engineering::TTCM aTimberMaterial);
    static engineering::TTCM GetShearMaterial(engineering::TBM aSideKind, engineering::TTCM aTimberMaterial);

    // The largest insulation thickness that may be entered, mm.
    static std::int32_t GetMaxDickeDaemmstoff() { return std::int32_t(model::cMaxDickeDaemmstoff); }

    // Slip modulus K_ser = 780 d^0.2 l_ef^0.4 (N/mm) of a screw with the effective length l_ef;
    // 0 when l_ef is negative.
    static double GetVerschiebungsmodul_K_ser(double d, double l_ef);

    // A penetration depth check asks for at least max(rule value, 40).
    static double GetMinPenetrationDepthAbs() { return 40.0; }
    // The upper bound of the effective thread length of partly threaded screws.
    static double GetMaxEffectiveThreadLength() { return 100.0; }

    // Least counter-batten height: 30 for d <= 8, 40 for d 10, 80 for every other d.
    static double GetMinCounterBattenHeight(const ScrewValues& aScrew);
    static double GetMinCounterBattenHeight(const model::TScrew& aScrew);
    // Least counter-batten width: 50 for d <= 8, 60 for d 10, 100 for every other d.
    static double GetMinCounterBattenWidth(const ScrewValues& aScrew);
    static double GetMinCounterBattenWidth(const model::TScrew& aScrew);

    // A value falls short of its minimum when it is smaller and not equal within the tolerance of the
    // geometry routines (max(1e-12 relative, 1e-12)). A value or minimum that is not a number always
    // falls short, so a spacing that could not be computed never passes.
    static bool FallsShort(double aValue, double aMinimum);

    // Per-load-case ratios at or above it are replaced by it.
    static double GetMaxResistanceRatio() { return 1.75; }
    // The largest fastener spacing along a counter batten or batten, m.
    static double GetMaxFastenerSpacing() { return 1.75; }
};

} // namespace calculation
