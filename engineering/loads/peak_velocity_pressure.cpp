// The peak velocity pressure q_p of every design code (EN 1991-1-4 and its national annexes).
#include "engineering/loads/peak_velocity_pressure.h"

#include "engineering/loads/windlast.h"

#include <cmath>
#include <iterator>
#include <limits>

namespace engineering {

namespace detail {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double notDetermined(TWindlast& w, TLoadMessage message)
{
    w.FMessages.add(message);
    return kNaN;
}

int zoneIndex(const TWindlast& w)
{
    return static_cast<int>(w.FWindlastZone);
}

int categoryIndex(const TWindlast& w)
{
    return static_cast<int>(w.FGelaendeKategorie);
}

// DIN EN 1991-1-4/NA, Annex NA.B: sites above 800 m take q_p·(0.2 + A/1000). The annex asks for
// special consideration above 1100 m: the factor is still applied there, with a hint.
double germanAltitudeFactor(TWindlast& w)
{
    if (w.FHoeheUeberNN > 1100.0) {
        w.FMessages.add(TLoadMessage::lmWindHoeheUeberGrenze);
    }
    return w.FHoeheUeberNN >= 800.0 ? w.FHoeheUeberNN / 1000.0 + 0.2 : 1.0;
}

// DIN EN 1991-1-4/NA Table NA.B.3: simplified velocity pressures for buildings up to 25 m.
double germanSimplified(TWindlast& w)
{
    static constexpr double table[8][3] = {{0.50, 0.65, 0.75}, {0.65, 0.80, 0.90}, {0.85, 1.00, 1.10},
                                           {0.80, 0.95, 1.10}, {1.05, 1.20, 1.30}, {0.95, 1.15, 1.30},
                                           {1.25, 1.40, 1.55}, {1.40, kNaN, kNaN}};
    const int zone = zoneIndex(w);
    if (zone >= static_cast<int>(std::size(table))) {
        return notDetermined(w, TLoadMessage::lmWindlastZoneUngueltig);
    }
    const double h = w.FHoeheGebaeude;
    if (w.FWindlastZone == TWindlastZone::wlz8 && h > 10.0) {
        // The North Sea islands are covered by the simplified table only up to 10 m.
        return notDetermined(w, TLoadMessage::lmNordseeinselnUeber10m);
    }
    double qp = 0.0;
    if (h <= 10.0) {
        qp = table[zone][0];
    } else if (h <= 18.0) {
        qp = table[zone][1];
    } else if (h <= 25.0) {
        qp = table[zone][2];
    } else {
        return notDetermined(w, TLoadMessage::lmGebaeudehoeheAusserhalb);
    }
    return qp * germanAltitudeFactor(w);
}

// DIN EN 1991-1-4/NA Table NA.B.2: velocity-pressure profiles by terrain category.
double germanProfile(TWindlast& w)
{
    static constexpr double qb[] = {0.32, 0.39, 0.47, 0.56};
    struct Profile
    {
        double zLow; // up to this height q_p = low·q_b
        double low;
        double factor; // above: factor·q_b·(z/10)^exponent
        double exponent;
    };
    static constexpr Profile profiles[] = {
        {2.0, 1.9, 2.6, 0.19}, {4.0, 1.7, 2.1, 0.24}, {8.0, 1.5, 1.6, 0.31}, {16.0, 1.3, 1.1, 0.40}};
    const int zone = zoneIndex(w);
    if (zone >= static_cast<int>(std::size(qb))) {
        return notDetermined(w, TLoadMessage::lmWindlastZoneUngueltig);
    }
    const int category = categoryIndex(w);
    if (category >= static_cast<int>(std::size(profiles))) {
        return notDetermined(w, TLoadMessage::lmGelaendekategorieUngueltig);
    }
    const Profile& p = profiles[category];
    const double z = w.FHoeheGebaeude;
    double qp = 0.0;
    if (z <= p.zLow) {
        qp = p.low * qb[zone];
    } else if (z <= 300.0) {
        qp = p.factor * qb[zone] * std::pow(z / 10.0, p.exponent);
    } else {
        return notDetermined(w, TLoadMessage::lmGebaeudehoeheAusserhalb);
    }
    return qp * germanAltitudeFactor(w);
}

// An altitude that is not a number (nothing entered) determines no velocity pressure where the
// rule depends on it.
bool altitudeUnknown(TWindlast& w)
{
    if (std::isfinite(w.FHoeheUeberNN)) {
        return false;
    }
    w.FMessages.add(TLoadMessage::lmWindHoeheAusserhalb);
    return true;
}

double german(TWindlast& w)
{
    if (altitudeUnknown(w)) {
        return kNaN;
    }
    switch (w.FVerfahren) {
    case TVerfahren::v1:
        return germanSimplified(w);
    case TVerfahren::v3:
        return germanProfile(w);
    default:
        return notDetermined(w, TLoadMessage::lmWindlastOhneRegel);
    }
}

// Column of the UK height bands, tested from the top so that a boundary height belongs to the
// higher band; 4 for heights outside 2 to 30 m.
int ukHeightBand(double z)
{
    if (z >= 20.0 && z <= 30.0) {
        return 0;
    }
    if (z >= 10.0 && z <= 20.0) {
        return 1;
    }
    if (z >= 5.0 && z <= 10.0) {
        return 2;
    }
    if (z >= 2.0 && z <= 5.0) {
        return 3;
    }
    return 4;
}

// Row of a UK distance: more than 10 km, 1 km to 10 km, less than 1 km.
int ukDistanceRow(double km)
{
    if (km > 10.0) {
        return 0;
    }
    return km >= 1.0 ? 1 : 2;
}

// NA to BS EN 1991-1-4: v_b = c_dir·c_season·c_prob·c_alt·v_b,map with c_dir = c_season = 1
// and c_prob = 1 (p = 0.02); c_alt = 1 + 0.001·A; q_b = 0.613·v_b²; q_p = q_b·c_e
// (country terrain) or q_b·c_e·c_e,T (town terrain). c_alt is made for sites from sea level up:
// below it, it would lower v_b (to 0 at −1000 m); such a site is entered with 0 m, the larger
// load.
double uk(TWindlast& w)
{
    static constexpr double exposure[3][5] = {
        {3.25, 2.95, 2.5, 2.05, 4.25}, {3.45, 3.2, 2.75, 2.25, 4.25}, {3.45, 3.2, 2.825, 2.45, 4.25}};
    static constexpr double town[3][5] = {
        {0.91, 0.87, 0.80, 0.72, 1.0}, {1.0, 1.0, 0.92, 0.83, 1.0}, {1.0, 1.0, 1.0, 1.0, 1.0}};
    if (!(w.Fv_b_map > 0.0)) {
        return notDetermined(w, TLoadMessage::lmBasiswindFehlt);
    }
    if (altitudeUnknown(w)) {
        return kNaN;
    }
    if (w.FHoeheUeberNN < 0.0) {
        return notDetermined(w, TLoadMessage::lmWindHoeheAusserhalb);
    }
    const double cAlt = 1.0 + 0.001 * w.FHoeheUeberNN;
    const double vb = cAlt * w.Fv_b_map;
    const double qb = 0.613 * vb * vb / 1000.0;
    const int band = ukHeightBand(w.FHoeheGebaeude);
    const double ce = exposure[ukDistanceRow(w.FAbstandKueste)][band];
    switch (w.FGelaendeKategorie) {
    case TGelaendekategorie::gk1:
    case TGelaendekategorie::gk2:
        return qb * ce;
    case TGelaendekategorie::gk3:
        return qb * ce * town[ukDistanceRow(w.FAbstandStadtrand)][band];
    default:
        return notDetermined(w, TLoadMessage::lmGelaendekategorieUngueltig);
    }
}

// NF EN 1991-1-4/NA: v_b,0 by region, EN 1991-1-4 (4.4), (4.5), (4.7), (4.8) with
// c_0 = k_I = 1; ½·ρ = 1/1.6 kg/m³ gives q_p in kN/m² from v² / 1600. EN 1991-1-4 covers
// buildings up to 200 m (1.1 (2)): the profile is still applied above, with a hint.
double french(TWindlast& w)
{
    static constexpr double vb0[] = {22.0, 24.0, 26.0, 28.0, 36.0, 17.0, 32.0, 34.0};
    static constexpr double z0[] = {0.005, 0.05, 0.2, 0.5, 1.0};
    static constexpr double zMin[] = {1.0, 2.0, 5.0, 9.0, 15.0};
    const int zone = zoneIndex(w);
    if (zone >= static_cast<int>(std::size(vb0))) {
        return notDetermined(w, TLoadMessage::lmWindlastZoneUngueltig);
    }
    const int category = categoryIndex(w);
    if (category >= static_cast<int>(std::size(z0))) {
        return notDetermined(w, TLoadMessage::lmGelaendekategorieUngueltig);
    }
    if (w.FHoeheGebaeude > 200.0) {
        w.FMessages.add(TLoadMessage::lmGebaeudehoeheUeberGrenze);
    }
    const double vb = vb0[zone];
    const double kr = 0.19 * std::pow(z0[category] / 0.05, 0.07);
    const double z = w.FHoeheGebaeude >= zMin[category] ? w.FHoeheGebaeude : zMin[category];
    const double lnz = std::log(z / z0[category]);
    const double cr = kr * lnz;
    const double iv = 1.0 / lnz;
    const double vm = cr * vb;
    return (1.0 + 7.0 * iv) * vm * vm / 1600.0;
}

// NTC 2008 Fig. 3.3.2: exposure category I to V (1..5) from zone (1..9), roughness class
// (0..3 for A..D), distance from the coast d in m and altitude A; 0 where the figure gives none.
int italianExposureCategory(int zone, int roughness, double d, double a)
{
    const bool within30km = d >= 0.0 && d <= 30000.0;
    int cat = 0;
    if (zone <= 5 && roughness <= 1) {
        cat = roughness == 0 ? (within30km ? 4 : 5) : (within30km ? 3 : 4);
    } else if (zone <= 4 && roughness == 2) {
        if (d >= 0.0 && d <= 10000.0) {
            cat = 2;
        }
        if (d > 10000.0) {
            cat = 3;
        }
        if (a > 500.0) {
            cat = 4;
        }
    } else if (zone <= 5 && roughness == 2) {
        cat = a > 500.0 ? 4 : 3;
    } else if (zone <= 5) {
        cat = d < 0.0 ? 1 : 2;
        if (a > 500.0) {
            cat = 3;
        }
        if (zone == 1 && a > 750.0) {
            cat = 4;
        }
    } else if (zone == 6) {
        const bool band = d >= 10001.0 && d <= 30000.0;
        static constexpr int base[] = {3, 2, 2, 1};
        cat = base[roughness];
        if (roughness <= 1) {
            if (band) {
                cat = base[roughness] + 1;
            }
            if (d > 30000.0 || a > 500.0) {
                cat = base[roughness] + 2;
            }
        } else {
            if (d > 10000.0) {
                cat = base[roughness] + 1;
            }
            if (a > 500.0) {
                cat = base[roughness] + 2;
            }
        }
    } else if (zone == 7 || zone == 8) {
        static constexpr int base[] = {4, 4, 3};
        if (roughness <= 2) {
            cat = base[roughness];
        } else if (d < -500.0) {
            cat = 1;
        } else if (zone == 8 || d <= 0.0) {
            cat = 2;
        } else {
            cat = 3;
        }
    } else {
        cat = 1;
    }
    return cat;
}

// NTC 2008, 3.3: v_b by zone and altitude (3.3.1), exposure coefficient c_e (3.3.7) with
// c_t = 1, q_p = q_b·c_e·c_d with q_b = ½·ρ·v_b², ρ = 1.25 kg/m³, c_d = 1.
double italian(TWindlast& w)
{
    struct Zone
    {
        double vb0;
        double a0;
        double ka;
    };
    static constexpr Zone zones[] = {{25.0, 1000.0, 0.010}, {25.0, 750.0, 0.015}, {27.0, 500.0, 0.020},
                                     {28.0, 500.0, 0.020},  {28.0, 750.0, 0.015}, {28.0, 500.0, 0.020},
                                     {28.0, 1000.0, 0.015}, {30.0, 1500.0, 0.0},  {31.0, 500.0, 0.020}};
    struct Exposure
    {
        double kr;
        double z0;
        double zMin;
    };
    static constexpr Exposure exposures[] = {
        {0.17, 0.01, 2.0}, {0.19, 0.05, 4.0}, {0.20, 0.10, 5.0}, {0.22, 0.30, 8.0}, {0.23, 0.70, 12.0}};
    const int zone = zoneIndex(w);
    if (zone >= static_cast<int>(std::size(zones))) {
        return notDetermined(w, TLoadMessage::lmWindlastZoneUngueltig);
    }
    const int roughness = categoryIndex(w);
    if (roughness > 3) {
        return notDetermined(w, TLoadMessage::lmGelaendekategorieUngueltig);
    }
    const double a = w.FHoeheUeberNN;
    if (!(a >= 0.0 && a <= 1500.0)) {
        return notDetermined(w, TLoadMessage::lmWindHoeheAusserhalb);
    }
    const Zone& zn = zones[zone];
    const double vb = a <= zn.a0 ? zn.vb0 : zn.vb0 + zn.ka * (a - zn.a0);
    const int category = italianExposureCategory(zone + 1, roughness, w.FAbstandKueste * 1000.0, a);
    if (category == 0) {
        return notDetermined(w, TLoadMessage::lmExpositionskategorieUnbestimmt);
    }
    const Exposure& e = exposures[category - 1];
    const double z = w.FHoeheGebaeude >= e.zMin ? w.FHoeheGebaeude : e.zMin;
    const double lnz = std::log(z / e.z0);
    const double ce = e.kr * e.kr * lnz * (7.0 + lnz);
    return vb * vb / 1600.0 * ce;
}

// ČSN EN 1991-1-4 NA: v_b,0 by zone (zone V: the site's value), EN 1991-1-4 (4.4), (4.5),
// (4.7), (4.8) with c_0 = k_I = 1, ρ = 1.25 kg/m³, z_max = 200 m.
double czech(TWindlast& w)
{
    static constexpr double vb0[] = {22.5, 25.0, 27.5, 30.0};
    static constexpr double zMin[] = {1.0, 2.0, 5.0, 10.0};
    static constexpr double z0[] = {0.01, 0.05, 0.3, 1.0};
    const int zone = zoneIndex(w);
    double vb = 0.0;
    if (zone < static_cast<int>(std::size(vb0))) {
        vb = vb0[zone];
    } else if (w.FWindlastZone == TWindlastZone::wlz5) {
        if (!(w.Fv_b0 > 0.0)) {
            return notDetermined(w, TLoadMessage::lmBasiswindFehlt);
        }
        vb = w.Fv_b0;
    } else {
        return notDetermined(w, TLoadMessage::lmWindlastZoneUngueltig);
    }
    const int category = categoryIndex(w);
    if (category >= static_cast<int>(std::size(z0))) {
        return notDetermined(w, TLoadMessage::lmGelaendekategorieUngueltig);
    }
    if (w.FHoeheGebaeude > 200.0) {
        return notDetermined(w, TLoadMessage::lmGebaeudehoeheAusserhalb);
    }
    const double z = w.FHoeheGebaeude >= zMin[category] ? w.FHoeheGebaeude : zMin[category];
    const double lnz = std::log(z / z0[category]);
    const double iv = 1.0 / lnz;
    const double cr = 0.19 * std::pow(z0[category] / 0.05, 0.07) * lnz;
    const double vm = cr * vb;
    return (1.0 + 7.0 * iv) * 0.5 * 1.25 * vm * vm / 1000.0;
}

// ÖNORM B 1991-1-4: q_b = ½·ρ·v_b,0² with ρ = 1.25 kg/m³; above the municipality's altitude
// range the altitude-dependent q_b; q_p from the profiles of categories II, III and IV. A site
// chosen by place whose altitude or table limit is not a number, or that lies above the
// municipality's range but outside the table (0 to 3000 m), has no q_b: the place's v_b,0 belongs
// to the municipality's altitudes, not to it.
double austrian(TWindlast& w)
{
    const double a = w.FHoeheUeberNN;
    double qb = kNaN;
    if (w.FPlzOrt) {
        if (altitudeUnknown(w)) {
            return kNaN;
        }
        if (!std::isfinite(w.FMaxSeehoehe)) {
            return notDetermined(w, TLoadMessage::lmWindHoeheAusserhalb);
        }
    }
    if (w.FPlzOrt && a > w.FMaxSeehoehe + 250.0) {
        if (a >= 0.0 && a <= 800.0) {
            qb = 0.47;
        } else if (a > 800.0 && a <= 1800.0) {
            qb = 0.47 + (0.98 - 0.47) * (a - 800.0) / 1000.0;
        } else if (a > 1800.0 && a <= 3000.0) {
            qb = 0.98 + (1.6 - 0.98) * (a - 1800.0) / 1200.0;
        } else {
            return notDetermined(w, TLoadMessage::lmWindHoeheAusserhalb);
        }
    }
    if (std::isnan(qb)) {
        if (!(w.Fv_b0 > 0.0)) {
            return notDetermined(w, TLoadMessage::lmBasiswindFehlt);
        }
        qb = 0.5 * 1.25 * w.Fv_b0 * w.Fv_b0 / 1000.0;
    }
    struct Profile
    {
        double zMin;
        double factor;
        double exponent;
    };
    static constexpr Profile profiles[] = {{5.0, 2.1, 0.24}, {10.0, 1.75, 0.29}, {15.0, 1.2, 0.38}};
    const int category = categoryIndex(w);
    if (category >= static_cast<int>(std::size(profiles))) {
        return notDetermined(w, TLoadMessage::lmGelaendekategorieUngueltig);
    }
    const Profile& p = profiles[category];
    const double z = w.FHoeheGebaeude >= p.zMin ? w.FHoeheGebaeude : p.zMin;
    return qb * p.factor * std::pow(z / 10.0, p.exponent);
}

// SIA 261, 6.2: q_p = c_h·q_p0 with c_h = 1.6·((z/z_g)^alpha_r + 0.375)².
double swiss(TWindlast& w)
{
    struct Category
    {
        double zMin;
        double zg;
        double alpha;
    };
    static constexpr Category categories[] = {
        {5.0, 300.0, 0.16}, {5.0, 380.0, 0.19}, {5.0, 450.0, 0.23}, {10.0, 526.0, 0.30}};
    static constexpr double qp0[] = {0.9, 1.1, 1.3, 2.4, 0.0, 3.3};
    int category = categoryIndex(w);
    if (category >= static_cast<int>(std::size(categories))) {
        return notDetermined(w, TLoadMessage::lmGelaendekategorieUngueltig);
    }
    const int zone = zoneIndex(w);
    if (zone >= static_cast<int>(std::size(qp0))) {
        return notDetermined(w, TLoadMessage::lmWindlastZoneUngueltig);
    }
    double q0 = qp0[zone];
    if (w.FWindlastZone == TWindlastZone::wlz5) {
        // Alpine transition zone: the value of the site is entered.
        if (!(w.FStaudruck_q_p0 > 0.0)) {
            return notDetermined(w, TLoadMessage::lmBasiswindFehlt);
        }
        q0 = w.FStaudruck_q_p0;
    }
    w.FStaudruck_q_p0 = q0;
    if (!std::isfinite(w.FExponierteLage)) {
        return notDetermined(w, TLoadMessage::lmExponierteLageUngueltig);
    }
    double z = w.FHoeheGebaeude + w.FExponierteLage;
    if (z < categories[category].zMin) {
        z = categories[category].zMin;
    }
    if (z > 30.0 && w.FGelaendeKategorie == TGelaendekategorie::gk3) {
        category = 1;
    }
    const Category& c = categories[category];
    const double r = std::pow(z / c.zg, c.alpha) + 0.375;
    return 1.6 * r * r * q0;
}

double peakVelocityPressureOfCode(TWindlast& aWindlast)
{
    // Every rule takes the height above ground; one that is negative or not a number (nothing
    // entered) would otherwise fall silently into the lowest band or onto z_min.
    const bool hasRule = aWindlast.FDesign == TTCD::tcdEC_DE || aWindlast.FDesign == TTCD::tcdEC_UK ||
                         aWindlast.FDesign == TTCD::tcdEC_FR || aWindlast.FDesign == TTCD::tcdEC_IT ||
                         aWindlast.FDesign == TTCD::tcdEC_CZ || aWindlast.FDesign == TTCD::tcdEC_AT ||
                         aWindlast.FDesign == TTCD::tcdEC_CH;
    const double z = aWindlast.FHoeheGebaeude;
    if (hasRule && !(std::isfinite(z) && z >= 0.0)) {
        return notDetermined(aWindlast, TLoadMessage::lmGebaeudehoeheAusserhalb);
    }
    switch (aWindlast.FDesign) {
    case TTCD::tcdEC_DE:
        return german(aWindlast);
    case TTCD::tcdEC_UK:
        return uk(aWindlast);
    case TTCD::tcdEC_FR:
        return french(aWindlast);
    case TTCD::tcdEC_IT:
        return italian(aWindlast);
    case TTCD::tcdEC_CZ:
        return czech(aWindlast);
    case TTCD::tcdEC_AT:
        return austrian(aWindlast);
    case TTCD::tcdEC_CH:
        return swiss(aWindlast);
    default:
        // EN 1991-1-4 leaves v_b,0 to the national annex: without one q_p is entered directly.
        return notDetermined(aWindlast, TLoadMessage::lmWindlastOhneRegel);
    }
}

} // namespace

double PeakVelocityPressure(TWindlast& aWindlast)
{
    // A basic velocity or pressure so large that q_p overflows gives no load.
    const double qp = peakVelocityPressureOfCode(aWindlast);
    if (std::isinf(qp)) {
        return notDetermined(aWindlast, TLoadMessage::lmBasiswindFehlt);
    }
    return qp;
}

} // namespace detail

} // namespace engineering
