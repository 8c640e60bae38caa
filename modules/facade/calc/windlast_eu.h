// External pressure coefficients of the vertical walls of a rectangular building for the facade design:
// the local coefficients c_pe,1 and c_pe,10 of the wall zones A to E (EN 1991-1-4, 7.2.2, Figure 7.5,
// Table 7.1), interpolated over the ratio of height to plan length, with the reduction for permeable
// cladding.
#pragma once

#include "engineering/units/custom_value.h"
#include "engineering/units/quantities.h"

#include <cstdint>

namespace modules::facade {

// A building dimension with its unit.
using TBuildingLength =
    engineering::CustomValue<engineering::TLengthUnit_Large, double, engineering::TLengthValue_Large>;

// The building of the coefficients: plan lengths b and d (the denominators of h/b and h/d), height h,
// reference height (held, not read by the coefficients) and whether the cladding is permeable.
class TCustomWindlast
{
public:
    // Every length 0 m, cladding not permeable.
    TCustomWindlast();
    virtual ~TCustomWindlast() = default;

    // The four lengths (value and unit) and the cladding flag of the source.
    virtual void Assign(const TCustomWindlast& aSource);
    // The width of an edge region: 0 m.
    virtual TBuildingLength GetRandbereich() const;

    const TBuildingLength& LaengeGebaeudeb() const { return FLaengeGebaeudeb; }
    void SetLaengeGebaeudeb(const TBuildingLength& aValue) { FLaengeGebaeudeb = aValue; }
    const TBuildingLength& LaengeGebaeuded() const { return FLaengeGebaeuded; }
    void SetLaengeGebaeuded(const TBuildingLength& aValue) { FLaengeGebaeuded = aValue; }
    const TBuildingLength& HoeheGebaeude() const { return FHoeheGebaeude; }
    void SetHoeheGebaeude(const TBuildingLength& aValue) { FHoeheGebaeude = aValue; }
    const TBuildingLength& Bezugshoehe() const { return FBezugshoehe; }
    void SetBezugshoehe(const TBuildingLength& aValue) { FBezugshoehe = aValue; }
    bool IsDurchlaessigeBekleidung() const { return FIsDurchlaessigeBekleidung; }
    void SetIsDurchlaessigeBekleidung(bool aValue) { FIsDurchlaessigeBekleidung = aValue; }

protected:
    // Linear interpolation over the ratio r of the values at r >= 5, r = 1 and r <= 0.25; 0 for a ratio
    // that is not a number.
    static double InterpolateCpe(double aRatio, double aValue5, double aValue1, double aValue025);

private:
    TBuildingLength FLaengeGebaeudeb;
    TBuildingLength FLaengeGebaeuded;
    TBuildingLength FHoeheGebaeude;
    TBuildingLength FBezugshoehe;
    bool FIsDurchlaessigeBekleidung = false;
};

class TWindlast_EU : public TCustomWindlast
{
public:
    // The wall zones.
    enum class TBereich : std::uint8_t
    {
        None,
        A,
        B,
        C,
        D,
        E
    };
    // The ratio a coefficient depends on: none, h/d or h/b.
    enum class TFaktor : std::uint8_t
    {
        None,
        h_d,
        h_b
    };
    // The loaded area: 1 m² or 10 m².
    enum class Tc_pe : std::uint8_t
    {
        None,
        c_pe1,
        c_pe10
    };

    const TBuildingLength& HoeheUeberNN() const { return FHoeheUeberNN; }
    void SetHoeheUeberNN(const TBuildingLength& aValue) { FHoeheUeberNN = aValue; }

    // The signed coefficient (negative is suction) of the zone for the loaded area, at the ratio of
    // aFaktor (0 without one); permeable cladding takes 1/3 of it in the zones A, B, C and E and 2/3
    // in zone D. Zone or kind None gives 0.
    virtual double Getcpe(TBereich aBereich, Tc_pe ac_pe, TFaktor aFaktor) const;

private:
    TBuildingLength FHoeheUeberNN;
};

} // namespace modules::facade
