// The product rules shared by every module calculation.
#include "calculation/skarvel_calculation.h"

#include "cad/geometry/tolerance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace calculation {

namespace {

using engineering::TScrewType;

// Lines A to C stand for products with an approval of their own.
bool isApprovedLine(TScrewType aLine)
{
    return aLine == TScrewType::ScrewLine_A || aLine == TScrewType::ScrewLine_B ||
           aLine == TScrewType::ScrewLine_C;
}

// Diameters are compared with the tolerance of the geometry routines, as catalogue values are
// decimal numbers.
bool isDiameter(double d, double value)
{
    return cad::SameValue(d, value);
}

} // namespace

bool TSkarvelCalculation::IsPilotHoleRequired(const ScrewValues& aScrew, const ScrewArticleValues& aArticle)
{
    // All three must hold on the raw values, without tolerance. Example: d 13 and length 800 need
    // a pilot hole; length 799 does not.
    return aScrew.line == TScrewType::ScrewLine_A && aScrew.d >= 13.0 && aArticle.length >= 800.0;
}

bool TSkarvelCalculation::IsPilotHoleRequired(const model::TScrew& aScrew,
                                              const model::TScrewArticle& aArticle)
{
    // Each overload on catalogue records converts through the adapter and defers to the value
    // overload, so both give the same result.
    return IsPilotHoleRequired(CatalogueAdapter::screw(aScrew), CatalogueAdapter::article(aArticle));
}

double TSkarvelCalculation::GetMinTimberThickness(const ScrewValues& aScrew)
{
    // Only 6, 8 and 10 are matched within tolerance; an approved screw with d 7 or 11 gets 0, and
    // one with d 12 gets 100.
    if (isApprovedLine(aScrew.line)) {
        const double d = aScrew.d;
        if (isDiameter(d, 6.0) || isDiameter(d, 8.0))
            return 30.0;
        if (isDiameter(d, 10.0))
            return 40.0;
        if (d >= 12.0)
            return 100.0;
        return 0.0;
    }
    if (aScrew.line == TScrewType::ScrewLine_D || aScrew.line == TScrewType::ScrewLine_E)
        return 30.0;
    return 0.0;
}

double TSkarvelCalculation::GetMinTimberThickness(const model::TScrew& aScrew)
{
    return GetMinTimberThickness(CatalogueAdapter::screw(aScrew));
}

double TSkarvelCalculation::GetMinPenetrationDepth(const ScrewValues& aScrew, double aAngle)
{
    const double d = aScrew.d;
    // Example: approved d 8 at 45° gives 4 * 8 / 0.707 = 45.3, below 20d = 160; at 90° it gives
    // 32.
    if (!isApprovedLine(aScrew.line))
        return 4.0 * d;
    // At 0° the sine is 0 and 20d governs.
    return std::min(4.0 * d / std::sin(aAngle * std::numbers::pi / 180.0), 20.0 * d);
}

double TSkarvelCalculation::GetMinPenetrationDepth(const model::TScrew& aScrew, double aAngle)
{
    return GetMinPenetrationDepth(CatalogueAdapter::screw(aScrew), aAngle);
}

double TSkarvelCalculation::GetMinPenetrationDepthNail(const NailValues& aNail)
{
    // Every case returns, so control passes the switch only for a thread value it does not list.
    switch (aNail.thread) {
    case model::TNailThreadType::Screw:
    case model::TNailThreadType::Ring:
        // Example: d 3 gives 18.
        return 6.0 * aNail.d;
    case model::TNailThreadType::Smooth:
        return 8.0 * aNail.d;
    }
    // No thread type known: no penetration depth suffices.
    return std::numeric_limits<double>::max();
}

double TSkarvelCalculation::GetMinPenetrationDepthNail(const model::TNail& aNail)
{
    return GetMinPenetrationDepthNail(CatalogueAdapter::nail(aNail));
}

double TSkarvelCalculation::GetRopeEffectFactorNail(const NailValues& aNail)
{
    switch (aNail.thread) {
    case model::TNailThreadType::Screw:
    case model::TNailThreadType::Ring:
        return 0.5;
    case model::TNailThreadType::Smooth:
        return 0.15;
    }
    // An unknown thread adds no rope effect.
    return 0.0;
}

double TSkarvelCalculation::GetRopeEffectFactorNail(const model::TNail& aNail)
{
    return GetRopeEffectFactorNail(CatalogueAdapter::nail(aNail));
}

double TSkarvelCalculation::GetMinTimberThicknessNail(const NailValues& aNail, double aRho_k,
                                                      bool aSpaltgefaehrdet)
{
    const double d = aNail.d;
    // Example: d 4, rho_k 350, not prone to splitting: max(28, 22 * 350 / 400 = 19.25) gives 28.
    if (aSpaltgefaehrdet)
        return std::max(14.0 * d, (13.0 * d - 30.0) * aRho_k / 200.0);
    return std::max(7.0 * d, (13.0 * d - 30.0) * aRho_k / 400.0);
}

namespace {

double clampedFactor(double f)
{
    // A factor that is not a number (no diameter) carries nothing either.
    return f >= 0 ? std::min(f, 1.0) : 0.0;
}

} // namespace

double TSkarvelCalculation::GetWithdrawalFactorNailSmooth(double d, double l_ef)
{
    // Example: d 4, l_ef 40 lies below 48, so 40 / 16 - 2 = 0.5.
    return l_ef < 12.0 * d ? clampedFactor(l_ef / (4.0 * d) - 2.0) : 1.0;
}

double TSkarvelCalculation::GetWithdrawalFactorNail(const NailValues& aNail, double l_ef)
{
    if (aNail.thread == model::TNailThreadType::Smooth)
        return GetWithdrawalFactorNailSmooth(aNail.d, l_ef);
    // Example: d 4, l_ef 28 lies below 32, so 28 / 8 - 3 = 0.5.
    return l_ef < 8.0 * aNail.d ? clampedFactor(l_ef / (2.0 * aNail.d) - 3.0) : 1.0;
}

double TSkarvelCalculation::GetYieldStrength_f_yk(const ScrewValues& aScrew)
{
    const double d = aScrew.d;
    if (d >= 12.0)
        return 900.0;
    if (d >= 6.0 && d <= 10.0)
        return 1000.0;
    // Between 10 and 12 mm, and below 6 mm, there is no value; the buckling check then fails.
    return 0.0;
}

double TSkarvelCalculation::GetYieldStrength_f_yk(const model::TScrew& aScrew)
{
    return GetYieldStrength_f_yk(CatalogueAdapter::screw(aScrew));
}

engineering::TTCM TSkarvelCalculation::GetShearMaterial(std::uint8_t aSideKind,
                                                        engineering::TTCM aTimberMaterial)
{
    // Only the value 1 selects steel; every other kind keeps the timber's material.
    return aSideKind == 1 ? engineering::tcmStahl : aTimberMaterial;
}

engineering::TTCM TSkarvelCalculation::GetShearMaterial(engineering::TBM aSideKind,
                                                        engineering::TTCM aTimberMaterial)
{
    // The enum is compared by its byte value, so the same rule holds for both overloads.
    return GetShearMaterial(std::uint8_t(aSideKind), aTimberMaterial);
}

double TSkarvelCalculation::GetVerschiebungsmodul_K_ser(double d, double l_ef)
{
    if (l_ef < 0)
        return 0.0;
    // Example: d 8 and l_ef 100 give 780 * 1.516 * 6.310, about 7460 N/mm.
    return 780.0 * std::pow(d, 0.2) * std::pow(l_ef, 0.4);
}

double TSkarvelCalculation::GetMinCounterBattenHeight(const ScrewValues& aScrew)
{
    // Sizes up to 8 compare plainly, 10 within tolerance; d 9 or 12 falls through to 80.
    if (aScrew.d <= 8.0)
        return 30.0;
    if (isDiameter(aScrew.d, 10.0))
        return 40.0;
    return 80.0;
}

double TSkarvelCalculation::GetMinCounterBattenHeight(const model::TScrew& aScrew)
{
    return GetMinCounterBattenHeight(CatalogueAdapter::screw(aScrew));
}

double TSkarvelCalculation::GetMinCounterBattenWidth(const ScrewValues& aScrew)
{
    // Same steps as the height: d 9 or 12 gets 100.
    if (aScrew.d <= 8.0)
        return 50.0;
    if (isDiameter(aScrew.d, 10.0))
        return 60.0;
    return 100.0;
}

double TSkarvelCalculation::GetMinCounterBattenWidth(const model::TScrew& aScrew)
{
    return GetMinCounterBattenWidth(CatalogueAdapter::screw(aScrew));
}

bool TSkarvelCalculation::FallsShort(double aValue, double aMinimum)
{
    // Written as a negation because >= is false for a value that is not a number. Example:
    // 39.9999999999999 against 40 is equal within tolerance and does not fall short.
    return !(aValue >= aMinimum || cad::SameValue(aValue, aMinimum));
}

} // namespace calculation
