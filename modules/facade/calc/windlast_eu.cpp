// The external pressure coefficients of the wall zones.
#include "modules/facade/calc/windlast_eu.h"

#include <array>
#include <cmath>

namespace modules::facade {

using engineering::TLengthUnit_Large;

namespace {

TBuildingLength windlastEuMetres(double aValue)
{
    return TBuildingLength(aValue, TLengthUnit_Large::lu_m);
}

// The node values of one zone and loaded area at h/d <= 0.25, h/d = 1 and h/d >= 5.
struct Nodes
{
    double at025;
    double at1;
    double at5;
};

// Zones A to E, c_pe,1 and c_pe,10 of the vertical walls after EN 1991-1-4, Table 7.1, with the larger
// suctions at h/d >= 5 and zone D at 0.8 also for small ratios.
constexpr std::array<Nodes, 5> kCpe1{{
    {-1.4, -1.4, -1.7}, // A
    {-1.1, -1.1, -1.1}, // B
    {-0.5, -0.5, -0.7}, // C
    {1.0, 1.0, 1.0},    // D
    {-0.5, -0.5, -0.7}, // E
}};
constexpr std::array<Nodes, 5> kCpe10{{
    {-1.2, -1.2, -1.4}, // A
    {-0.8, -0.8, -0.8}, // B
    {-0.5, -0.5, -0.5}, // C
    {0.8, 0.8, 0.8},    // D
    {-0.3, -0.5, -0.5}, // E
}};

} // namespace

TCustomWindlast::TCustomWindlast()
    : FLaengeGebaeudeb(windlastEuMetres(0)), FLaengeGebaeuded(windlastEuMetres(0)),
      FHoeheGebaeude(windlastEuMetres(0)), FBezugshoehe(windlastEuMetres(0))
{}

void TCustomWindlast::Assign(const TCustomWindlast& aSource)
{
    FLaengeGebaeudeb = aSource.FLaengeGebaeudeb;
    FLaengeGebaeuded = aSource.FLaengeGebaeuded;
    FHoeheGebaeude = aSource.FHoeheGebaeude;
    FBezugshoehe = aSource.FBezugshoehe;
    FIsDurchlaessigeBekleidung = aSource.FIsDurchlaessigeBekleidung;
}

TBuildingLength TCustomWindlast::GetRandbereich() const
{
    return windlastEuMetres(0);
}

double TCustomWindlast::InterpolateCpe(double r, double aValue5, double aValue1, double aValue025)
{
    if (r >= 5)
        return aValue5;
    if (r > 1 && r < 5)
        return aValue1 + (aValue5 - aValue1) * (r - 1) / 4;
    if (std::fabs(r - 1) <= 1e-12)
        return aValue1;
    if (r > 0.25 && r < 1)
        return aValue025 + (aValue1 - aValue025) * (r - 0.25) / 0.75;
    if (r <= 0.25)
        return aValue025;
    return 0; // a ratio that is not a number
}

double TWindlast_EU::Getcpe(TBereich aBereich, Tc_pe ac_pe, TFaktor aFaktor) const
{
    if (aBereich == TBereich::None || ac_pe == Tc_pe::None)
        return 0;
    const double h = HoeheGebaeude().GetValueIn(TLengthUnit_Large::lu_m);
    double ratio = 0;
    if (aFaktor == TFaktor::h_d)
        ratio = h / LaengeGebaeuded().GetValueIn(TLengthUnit_Large::lu_m);
    else if (aFaktor == TFaktor::h_b)
        ratio = h / LaengeGebaeudeb().GetValueIn(TLengthUnit_Large::lu_m);
    // A plan length of 0 gives an infinite ratio: the values at h/d >= 5.

    const std::size_t zone = std::size_t(aBereich) - std::size_t(TBereich::A);
    const Nodes& n = ac_pe == Tc_pe::c_pe1 ? kCpe1[zone] : kCpe10[zone];
    const double cpe = InterpolateCpe(ratio, n.at5, n.at1, n.at025);
    if (!IsDurchlaessigeBekleidung())
        return cpe;
    // Permeable (open-jointed) cladding takes a third of the suction and two thirds of the pressure.
    return aBereich == TBereich::D ? cpe * 2 / 3 : cpe / 3;
}

} // namespace modules::facade
