// Snow loads on pitched roofs for every design code (EN 1991-1-3 and its national annexes).
#include "engineering/loads/common_schneelasten.h"

#include "engineering/loads/schneelast.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace engineering {

namespace detail {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double notDetermined(TSchneelast& s, TLoadMessage message)
{
    s.FMessages.add(message);
    return kNaN;
}

// A snow value the user entered (s_k, the special snow load, C_esl, s_k,Ad): 0 or more, finite.
bool usableEntry(double value)
{
    return std::isfinite(value) && value >= 0.0;
}

// EN 1991-1-3 does not apply above 1500 m (1.1); the formulas of the annexes that have no upper
// altitude of their own are still evaluated there, with a hint.
constexpr double kHighestAltitude = 1500.0;

// Hints for a formula s_k(A) applied outside the altitudes it was made for: above 1500 m, and below
// sea level where the square of the altitude makes it rise again (more than at sea level).
template <typename Formula> void noteAltitudeRange(TSchneelast& s, double altitude, Formula formula)
{
    if (altitude > kHighestAltitude) {
        s.FMessages.add(TLoadMessage::lmSchneelastHoeheUeberGrenze);
    }
    if (altitude < 0.0 && formula(altitude) > formula(0.0)) {
        s.FMessages.add(TLoadMessage::lmSchneelastHoeheUnterNN);
    }
}

int zoneIndex(TSchneelastZone zone)
{
    return static_cast<int>(zone);
}

// An altitude that is not a number (nothing entered) determines no snow load.
bool altitudeUnknown(TSchneelast& s)
{
    if (std::isfinite(s.FHoeheUeberNN)) {
        return false;
    }
    s.FMessages.add(TLoadMessage::lmSchneelastHoeheAusserhalb);
    return true;
}

// SIA 261 Annex D: h_0 = A + ΔH, ΔH by the correction step of the site.
double swissReferenceHeight(TSchneelast& s)
{
    switch (s.FKorrektur) {
    case TKorrektur::kt1:
        return s.FHoeheUeberNN - 200.0;
    case TKorrektur::kt2:
        return s.FHoeheUeberNN;
    case TKorrektur::kt3:
        return s.FHoeheUeberNN + 200.0;
    case TKorrektur::kt4:
        return s.FHoeheUeberNN + 400.0;
    case TKorrektur::kt5:
        return s.FHoeheUeberNN + 500.0;
    }
    return notDetermined(s, TLoadMessage::lmSchneelastUmgebungUngueltig);
}

// DIN EN 1991-1-3/NA, to 4.1 (1): s_k = a + b·((A + 140)/760)², with a lower bound per zone. The
// annex gives no upper altitude: above 1500 m, and below −280 m where the square rises above its
// value at sea level, the formula is applied with a hint.
double germanGroundSnowLoad(TSchneelast& s)
{
    if (s.FSonderSchneelast != 0.0) {
        if (!usableEntry(s.FSonderSchneelast)) {
            return notDetermined(s, TLoadMessage::lmSchneelastEingabeUngueltig);
        }
        return s.FSonderSchneelast;
    }
    if (altitudeUnknown(s)) {
        return kNaN;
    }
    double a = 0.0;
    double b = 0.0;
    double factor = 1.0;
    double minimum = 0.0;
    switch (s.FSchneelastZone) {
    case TSchneelastZone::slz1:
        a = 0.19, b = 0.91, minimum = 0.65;
        break;
    case TSchneelastZone::slz2:
        a = 0.19, b = 0.91, factor = 1.25, minimum = 0.81;
        break;
    case TSchneelastZone::slz3:
        a = 0.25, b = 1.91, minimum = 0.85;
        break;
    case TSchneelastZone::slz4:
        a = 0.25, b = 1.91, factor = 1.25, minimum = 1.06;
        break;
    case TSchneelastZone::slz5:
        a = 0.31, b = 2.91, minimum = 1.10;
        break;
    default:
        return notDetermined(s, TLoadMessage::lmSchneelastZoneUngueltig);
    }
    const auto formula = [&](double altitude) {
        const double x = (altitude + 140.0) / 760.0;
        const double sk = factor * (a + b * (x * x));
        return sk < minimum ? minimum : sk;
    };
    noteAltitudeRange(s, s.FHoeheUeberNN, formula);
    return formula(s.FHoeheUeberNN);
}

// NA to BS EN 1991-1-3: s_k = 0.15 + (0.1·Z + 0.05) + (A - 100)/525, for sites from sea level
// (A = 0; a site below it is entered with 0 m, the larger load) up to 1500 m, above which
// EN 1991-1-3 1.1 (4) does not apply. Outside that range the formula gives no load (at
// A = -500 m even a negative one).
double ukGroundSnowLoad(TSchneelast& s)
{
    static constexpr double zoneNumber[] = {1.0, 2.0, 3.0, 4.0, 5.0, 6.5};
    const int zone = zoneIndex(s.FSchneelastZone);
    if (zone >= static_cast<int>(std::size(zoneNumber))) {
        return notDetermined(s, TLoadMessage::lmSchneelastZoneUngueltig);
    }
    if (!(s.FHoeheUeberNN >= 0.0 && s.FHoeheUeberNN <= 1500.0)) {
        return notDetermined(s, TLoadMessage::lmSchneelastHoeheAusserhalb);
    }
    return 0.15 + (0.1 * zoneNumber[zone] + 0.05) + (s.FHoeheUeberNN - 100.0) / 525.0;
}

// NF EN 1991-1-3/NA: s_k,200 by region plus the altitude increment; exceptional loads
// s_Ad for the regions that have one.
double frenchGroundSnowLoad(TSchneelast& s)
{
    static constexpr double sk200[] = {0.45, 0.45, 0.55, 0.55, 0.65, 0.65, 0.90, 1.40};
    static constexpr double skAd[] = {0.0, 1.0, 1.0, 1.35, 0.0, 1.35, 1.8, 0.0};
    const int zone = zoneIndex(s.FSchneelastZone);
    if (zone >= static_cast<int>(std::size(sk200))) {
        return notDetermined(s, TLoadMessage::lmSchneelastZoneUngueltig);
    }
    s.FAussergewoehnlich = skAd[zone] > 0.0;
    if (s.FAussergewoehnlich) {
        s.Fs_k_Ad = skAd[zone];
    }
    const double a = s.FHoeheUeberNN / 1000.0;
    const bool regionE = s.FSchneelastZone == TSchneelastZone::slz8;
    const double base = sk200[zone];
    if (s.FHoeheUeberNN < 200.0) {
        return base;
    }
    if (s.FHoeheUeberNN <= 500.0) {
        return base + (regionE ? 1.5 * a - 0.30 : a - 0.20);
    }
    if (s.FHoeheUeberNN <= 1000.0) {
        return base + (regionE ? 3.5 * a - 1.30 : 1.5 * a - 0.45);
    }
    if (s.FHoeheUeberNN <= 2000.0) {
        return base + (regionE ? 7.0 * a - 4.80 : 3.5 * a - 2.45);
    }
    return notDetermined(s, TLoadMessage::lmSchneelastHoeheAusserhalb);
}

// NTC 2008, 3.4.2: zones I-Alpine, I-Mediterranean, II, III, for 0 <= A <= 1500 m.
double italianGroundSnowLoad(TSchneelast& s)
{
    struct Zone
    {
        double low;    // s_k up to 200 m
        double factor; // s_k = factor·(1 + (A/a_ref)²) above 200 m
        double aRef;
    };
    static constexpr Zone zones[] = {
        {1.50, 1.39, 728.0}, {1.50, 1.35, 602.0}, {1.00, 0.85, 481.0}, {0.60, 0.51, 481.0}};
    const int zone = zoneIndex(s.FSchneelastZone);
    if (zone >= static_cast<int>(std::size(zones))) {
        return notDetermined(s, TLoadMessage::lmSchneelastZoneUngueltig);
    }
    const double a = s.FHoeheUeberNN;
    if (!(a >= 0.0 && a <= 1500.0)) {
        return notDetermined(s, TLoadMessage::lmSchneelastHoeheAusserhalb);
    }
    if (a <= 200.0) {
        return zones[zone].low;
    }
    const double r = a / zones[zone].aRef;
    return zones[zone].factor * (1.0 + r * r);
}

// ČSN EN 1991-1-3 NA: s_k by zone I to VII, the user's value in zone VIII.
double czechGroundSnowLoad(TSchneelast& s)
{
    static constexpr double zones[] = {0.7, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0};
    const int zone = zoneIndex(s.FSchneelastZone);
    if (zone < static_cast<int>(std::size(zones))) {
        return zones[zone];
    }
    if (s.FSchneelastZone != TSchneelastZone::slz8) {
        return notDetermined(s, TLoadMessage::lmSchneelastZoneUngueltig);
    }
    if (!(s.FCharaktSchneelast > 0.0 && std::isfinite(s.FCharaktSchneelast))) {
        return notDetermined(s, TLoadMessage::lmSchneelastWertFehlt);
    }
    return s.FCharaktSchneelast;
}

// SIA 261, 5.2: s_k = 0.4·(1 + (h_0/350)²) >= 0.9 kN/m². A reference height far below sea level
// (below −391 m) raises s_k again: a hint.
double swissGroundSnowLoad(TSchneelast& s)
{
    if (!std::isfinite(s.FBezugshoehe_h_0)) {
        return notDetermined(s, TLoadMessage::lmSchneelastHoeheAusserhalb);
    }
    const auto formula = [](double h0) {
        const double r = h0 / 350.0;
        const double sk = 0.4 * (1.0 + r * r);
        return sk < 0.9 ? 0.9 : sk;
    };
    if (s.FBezugshoehe_h_0 < 0.0 && formula(s.FBezugshoehe_h_0) > formula(0.0)) {
        s.FMessages.add(TLoadMessage::lmSchneelastHoeheUnterNN);
    }
    return formula(s.FBezugshoehe_h_0);
}

// ÖNORM B 1991-1-3: s_k = (0.642·Z + 0.009)·(1 + (A/728)²). Above 1500 m and below sea level (where
// the square rises again) the formula is applied with a hint.
double austrianGroundSnowLoad(TSchneelast& s)
{
    static constexpr double zoneNumber[] = {1.6, 2.0, 3.0, 4.5};
    const int zone = zoneIndex(s.FSchneelastZone);
    if (zone >= static_cast<int>(std::size(zoneNumber))) {
        return notDetermined(s, TLoadMessage::lmSchneelastZoneUngueltig);
    }
    if (altitudeUnknown(s)) {
        return kNaN;
    }
    const double z = zoneNumber[zone];
    const auto formula = [z](double altitude) {
        const double r = altitude / 728.0;
        return (0.642 * z + 0.009) * (1.0 + r * r);
    };
    noteAltitudeRange(s, s.FHoeheUeberNN, formula);
    return formula(s.FHoeheUeberNN);
}

double groundSnowLoadOfCode(TSchneelast& s)
{
    switch (s.FDesign) {
    case TTCD::tcdEC_DE:
        return germanGroundSnowLoad(s);
    case TTCD::tcdEC_UK:
        return ukGroundSnowLoad(s);
    case TTCD::tcdEC_FR:
        return frenchGroundSnowLoad(s);
    case TTCD::tcdEC_IT:
        return italianGroundSnowLoad(s);
    case TTCD::tcdEC_CZ:
        return czechGroundSnowLoad(s);
    case TTCD::tcdEC_CH:
        return swissGroundSnowLoad(s);
    case TTCD::tcdEC_AT:
        return austrianGroundSnowLoad(s);
    default:
        // EN 1991-1-3 leaves s_k to the national annex: without one it is entered directly.
        return notDetermined(s, TLoadMessage::lmSchneelastOhneRegel);
    }
}

// An altitude so large that the formula overflows gives no load.
double groundSnowLoad(TSchneelast& s)
{
    const double sk = groundSnowLoadOfCode(s);
    if (std::isinf(sk)) {
        return notDetermined(s, TLoadMessage::lmSchneelastHoeheAusserhalb);
    }
    return sk;
}

// EN 1991-1-3 Table 5.2; a snow guard or parapet keeps mu_1 at 0.8 (5.3.2, 5.3.3).
// The UK annex raises mu_1 to 1.2 between 15° and 30°. A pitch that is not a number, and a
// negative pitch in the UK table, which starts at 0°, give no coefficient.
double shapeCoefficient(TSchneelast& s, double alpha)
{
    const bool snowGuard = s.FSchneefanggitter;
    if (!std::isfinite(alpha)) {
        return notDetermined(s, TLoadMessage::lmDachneigungSchneeUngueltig);
    }
    if (s.FDesign == TTCD::tcdEC_UK) {
        if (snowGuard) {
            return 1.2;
        }
        if (alpha < 0.0) {
            return notDetermined(s, TLoadMessage::lmDachneigungSchneeUngueltig);
        }
        if (alpha >= 0.0 && alpha <= 15.0) {
            return 0.8;
        }
        if (alpha > 15.0 && alpha <= 30.0) {
            return 0.8 + 0.4 * (alpha - 15.0) / 15.0;
        }
        if (alpha > 30.0 && alpha < 60.0) {
            return 1.2 * (60.0 - alpha) / 30.0;
        }
        return 0.0;
    }
    if (snowGuard) {
        return 0.8;
    }
    if (alpha <= 30.0) {
        return 0.8;
    }
    if (alpha <= 60.0) {
        return 0.8 * (60.0 - alpha) / 30.0;
    }
    return 0.0;
}

// Exposure coefficient C_e of the national annexes that set one; 1 elsewhere.
double exposureCoefficient(TSchneelast& s)
{
    const int umg = static_cast<int>(s.FUmgebung);
    switch (s.FDesign) {
    case TTCD::tcdEC_FR: {
        static constexpr double ce[] = {1.0, 1.25};
        if (umg < static_cast<int>(std::size(ce))) {
            return ce[umg];
        }
        return notDetermined(s, TLoadMessage::lmSchneelastUmgebungUngueltig);
    }
    case TTCD::tcdEC_IT: {
        static constexpr double ce[] = {0.9, 1.0, 1.1};
        if (umg < static_cast<int>(std::size(ce))) {
            return ce[umg];
        }
        return notDetermined(s, TLoadMessage::lmSchneelastUmgebungUngueltig);
    }
    case TTCD::tcdEC_CZ: {
        static constexpr double ce[] = {0.8, 1.0, 1.2};
        if (umg < static_cast<int>(std::size(ce))) {
            return ce[umg];
        }
        return notDetermined(s, TLoadMessage::lmSchneelastUmgebungUngueltig);
    }
    case TTCD::tcdEC_CH: {
        static constexpr double ce[] = {0.8, 1.0, 1.2};
        const int exposure = static_cast<int>(s.FWindExposition);
        if (exposure < static_cast<int>(std::size(ce))) {
            return ce[exposure];
        }
        return notDetermined(s, TLoadMessage::lmSchneelastUmgebungUngueltig);
    }
    default:
        return 1.0;
    }
}

// EN 1991-1-3 5.2: s = mu·C_e·C_t·s_k with C_t = 1; the accidental load likewise from s_Ad.
void roofLoads(TSchneelast& s)
{
    const double ce = exposureCoefficient(s);
    s.Fs = s.Fmue * ce * s.Fs_k;
    s.FsW = s.FmueW * ce * s.Fs_k;
    switch (s.FDesign) {
    case TTCD::tcdEC_FR: {
        // The French annex gives the exceptional ground load s_Ad itself (entered with direct input).
        double skAd = s.Fs_k_Ad;
        if (s.FAussergewoehnlich && !usableEntry(skAd)) {
            skAd = notDetermined(s, TLoadMessage::lmSchneelastEingabeUngueltig);
        }
        s.Fs_Ad = s.FAussergewoehnlich ? ce * s.Fmue * skAd : 0.0;
        s.FsW_Ad = s.FAussergewoehnlich ? ce * s.FmueW * skAd : 0.0;
        break;
    }
    case TTCD::tcdEC_IT:
    case TTCD::tcdEC_CZ:
    case TTCD::tcdEC_CH:
    case TTCD::tcdEC_AT:
        // These annexes have no exceptional snow load on the ground.
        s.FAussergewoehnlich = false;
        s.Fs_Ad = 0.0;
        s.FsW_Ad = 0.0;
        break;
    default: {
        // EN 1991-1-3 (4.1): s_Ad = C_esl·s_k, on the roof mu·s_Ad.
        double cEsl = s.FC_esl;
        if (s.FAussergewoehnlich && !usableEntry(cEsl)) {
            cEsl = notDetermined(s, TLoadMessage::lmSchneelastEingabeUngueltig);
        }
        s.Fs_Ad = s.FAussergewoehnlich ? cEsl * s.Fmue * s.Fs_k : 0.0;
        s.FsW_Ad = s.FAussergewoehnlich ? cEsl * s.FmueW * s.Fs_k : 0.0;
        break;
    }
    }
}

// A load per m² of plan on a slope alpha: cos²·s acts perpendicular to the roof surface
// per m² of surface, cos·sin·s parallel to it.
void components(double alphaDeg, double load, double& perpendicular, double& parallel)
{
    const double alpha = alphaDeg * std::numbers::pi / 180.0;
    const double c = std::cos(alpha);
    perpendicular = c * c * load;
    parallel = c * std::sin(alpha) * load;
}

} // namespace

} // namespace detail

void TCommonSchneelasten::CalcSchneelasten(TSchneelast& aSchneelast)
{
    using namespace detail;
    TSchneelast& s = aSchneelast;
    s.FMessages.clear();
    if (s.FDesign == TTCD::tcdEC_CH) {
        s.FBezugshoehe_h_0 = swissReferenceHeight(s);
    }
    if (!s.FDirektEingabe) {
        s.Fs_k = groundSnowLoad(s);
    } else if (!usableEntry(s.Fs_k)) {
        s.Fs_k = notDetermined(s, TLoadMessage::lmSchneelastEingabeUngueltig);
    }
    s.Fmue = shapeCoefficient(s, s.FNeigungTraufe);
    s.FmueW = shapeCoefficient(s, s.FNeigungWalm);
    roofLoads(s);
    components(s.FNeigungTraufe, s.Fs, s.Fs_s, s.Fs_w);
    components(s.FNeigungWalm, s.FsW, s.FsW_s, s.FsW_w);
    components(s.FNeigungTraufe, s.Fs_Ad, s.Fs_s_Ad, s.Fs_w_Ad);
    components(s.FNeigungWalm, s.FsW_Ad, s.FsW_s_Ad, s.FsW_w_Ad);
}

} // namespace engineering
