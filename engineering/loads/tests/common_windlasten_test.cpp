// Peak velocity pressures of every design code against hand calculations from EN 1991-1-4 and
// its annexes.
#include "engineering/loads/common_windlasten.h"
#include "engineering/loads/windlast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engineering {
namespace {

TWindlast site(TTCD design, TWindlastZone zone, TGelaendekategorie category, double height, double altitude)
{
    TWindlast w;
    w.FDesign = design;
    w.FWindlastZone = zone;
    w.FGelaendeKategorie = category;
    w.FHoeheGebaeude = height;
    w.FHoeheUeberNN = altitude;
    return w;
}

double peakPressure(TWindlast& w)
{
    TCommonWindlasten::CalcWindlastenFacade(w);
    return w.FBoeengeschwindigkeitsdruck_q_p;
}

struct GermanCase
{
    TWindlastZone zone;
    double height;
    double altitude;
    double qp;
};

// DIN EN 1991-1-4/NA Table NA.B.3; above 800 m times (0.2 + A/1000).
const GermanCase kGermanSimplified[] = {
    {TWindlastZone::wlz1, 10.0, 0.0, 0.50},    {TWindlastZone::wlz1, 10.01, 0.0, 0.65},
    {TWindlastZone::wlz1, 18.0, 0.0, 0.65},    {TWindlastZone::wlz1, 25.0, 0.0, 0.75},
    {TWindlastZone::wlz1, 10.0, 1000.0, 0.60}, {TWindlastZone::wlz1, 10.0, 800.0, 0.50},
    {TWindlastZone::wlz3, 12.0, 0.0, 1.00},    {TWindlastZone::wlz7, 25.0, 0.0, 1.55},
    {TWindlastZone::wlz8, 10.0, 0.0, 1.40},
};

TEST(WindPeakPressure, GermanSimplifiedValues)
{
    for (const GermanCase& c : kGermanSimplified) {
        TWindlast w = site(tcdEC_DE, c.zone, TGelaendekategorie::gk1, c.height, c.altitude);
        EXPECT_NEAR(peakPressure(w), c.qp, 1e-12) << static_cast<int>(c.zone) << " h " << c.height;
        EXPECT_TRUE(w.FMessages.isEmpty());
    }
}

TEST(WindPeakPressure, GermanProfiles)
{
    // Zone 2 (q_b 0.39), category II, z 10 m: 2.1·0.39 = 0.819; z 3 m (<= 4 m): 1.7·0.39 = 0.663.
    // Zone 4 (q_b 0.56), category IV, z 20 m: 1.1·0.56·2^0.4 = 0.81282.
    // Zone 1 (q_b 0.32), category I: z 10 m 2.6·0.32 = 0.832, z 1 m (<= 2 m) 1.9·0.32 = 0.608;
    // category III: z 5 m (<= 8 m) 1.5·0.32 = 0.48, z 20 m 1.6·0.32·2^0.31 = 0.63473.
    struct Case
    {
        TWindlastZone zone;
        TGelaendekategorie category;
        double z;
        double qp;
    };
    const Case cases[] = {
        {TWindlastZone::wlz2, TGelaendekategorie::gk2, 10.0, 0.819},
        {TWindlastZone::wlz2, TGelaendekategorie::gk2, 3.0, 0.663},
        {TWindlastZone::wlz4, TGelaendekategorie::gk4, 20.0, 0.81282},
        {TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, 0.832},
        {TWindlastZone::wlz1, TGelaendekategorie::gk1, 1.0, 0.608},
        {TWindlastZone::wlz1, TGelaendekategorie::gk3, 5.0, 0.48},
        {TWindlastZone::wlz1, TGelaendekategorie::gk3, 20.0, 0.63473},
    };
    for (const Case& c : cases) {
        TWindlast w = site(tcdEC_DE, c.zone, c.category, c.z, 0.0);
        w.FVerfahren = TVerfahren::v3;
        EXPECT_NEAR(peakPressure(w), c.qp, 1e-5) << c.z;
    }
}

TEST(WindPeakPressure, UnitedKingdom)
{
    // v_b = (1 + 0.001·100)·22 = 24.2 m/s; q_b = 0.613·24.2² = 0.35900 kN/m².
    // Countryside, 5 km from the coast, z 8 m: c_e 2.75, q_p = 0.98724.
    // Town, 5 km inside: c_e,T 0.92, q_p = 0.98724·0.92 = 0.90826.
    TWindlast w = site(tcdEC_UK, TWindlastZone::wlz1, TGelaendekategorie::gk2, 8.0, 100.0);
    w.Fv_b_map = 22.0;
    w.FAbstandKueste = 5.0;
    w.FAbstandStadtrand = 5.0;
    EXPECT_NEAR(peakPressure(w), 0.98724, 1e-5);
    w.FGelaendeKategorie = TGelaendekategorie::gk3;
    EXPECT_NEAR(peakPressure(w), 0.90826, 1e-5);
    // Boundary heights belong to the higher band: z 10 m, sea: c_e 3.2. Below 2 m the
    // conservative 4.25. q_b = 0.613·24.2²/1000 = 0.35899732 exactly.
    const double qb = 0.35899732;
    w.FGelaendeKategorie = TGelaendekategorie::gk1;
    w.FHoeheGebaeude = 10.0;
    EXPECT_NEAR(peakPressure(w), qb * 3.2, 1e-9);
    w.FHoeheGebaeude = 1.5;
    EXPECT_NEAR(peakPressure(w), qb * 4.25, 1e-9);
}

TEST(WindPeakPressure, France)
{
    // Region 2 (24 m/s), category II, z 10 m: k_r 0.19, c_r = 0.19·ln 200 = 1.00668,
    // I_v = 1/ln 200 = 0.18874, q_p = (1 + 7·0.18874)·(1.00668·24)²/1600 = 0.84682.
    TWindlast w = site(tcdEC_FR, TWindlastZone::wlz2, TGelaendekategorie::gk2, 10.0, 0.0);
    EXPECT_NEAR(peakPressure(w), 0.84682, 1e-5);
    // Below z_min (2 m) the pressure of z_min.
    TWindlast low = site(tcdEC_FR, TWindlastZone::wlz2, TGelaendekategorie::gk2, 1.0, 0.0);
    TWindlast atMin = site(tcdEC_FR, TWindlastZone::wlz2, TGelaendekategorie::gk2, 2.0, 0.0);
    EXPECT_DOUBLE_EQ(peakPressure(low), peakPressure(atMin));
    // Region 1 (22 m/s), category IV (z_0 1.0, z_min 15 m), z 10 m: k_r = 0.19·20^0.07 = 0.23433,
    // ln 15 = 2.70805, c_r = 0.63457, I_v = 0.36927,
    // q_p = (1 + 7·0.36927)·(0.63457·22)²/1600 = 3.58489·194.899/1600 = 0.43668.
    TWindlast rough = site(tcdEC_FR, TWindlastZone::wlz1, TGelaendekategorie::gk5, 10.0, 0.0);
    EXPECT_NEAR(peakPressure(rough), 0.43668, 1e-5);
}

TEST(WindPeakPressure, Italy)
{
    // Zone 2 at 1000 m: v_b = 25 + 0.015·(1000 - 750) = 28.75 m/s. Roughness D, 5 km from the
    // coast: category II, raised to III above 500 m (k_r 0.20, z_0 0.10). z 10 m:
    // c_e = 0.04·ln 100·(7 + ln 100) = 2.13776; q_p = 28.75²/1600·2.13776 = 1.10437.
    TWindlast w = site(tcdEC_IT, TWindlastZone::wlz2, TGelaendekategorie::gk4, 10.0, 1000.0);
    w.FAbstandKueste = 5.0;
    EXPECT_NEAR(peakPressure(w), 1.10437, 1e-5);
    // Zone 9: category I everywhere (k_r 0.17, z_0 0.01); v_b 31 m/s at 100 m; z 10 m:
    // c_e = 0.0289·ln 1000·(7 + ln 1000) = 2.77646; q_p = 31²/1600·2.77646 = 1.66761.
    TWindlast nine = site(tcdEC_IT, TWindlastZone::wlz9, TGelaendekategorie::gk1, 10.0, 100.0);
    EXPECT_NEAR(peakPressure(nine), 1.66761, 1e-5);
}

TEST(WindPeakPressure, CzechRepublic)
{
    // Zone II (25 m/s), category III (z_0 0.3, z_min 5), z 10 m: ln(10/0.3) = 3.50656,
    // k_r = 0.19·6^0.07 = 0.21539, c_r = 0.75527, I_v = 0.28518,
    // q_p = (1 + 7·0.28518)·0.625·(0.75527·25)²/1000 = 0.66765.
    TWindlast w = site(tcdEC_CZ, TWindlastZone::wlz2, TGelaendekategorie::gk3, 10.0, 0.0);
    EXPECT_NEAR(peakPressure(w), 0.66765, 1e-5);
    // Zone V takes the site's v_b,0: 25 m/s gives the same pressure.
    w.FWindlastZone = TWindlastZone::wlz5;
    w.Fv_b0 = 25.0;
    EXPECT_NEAR(peakPressure(w), 0.66765, 1e-5);
}

TEST(WindPeakPressure, Austria)
{
    // Site by place, greatest altitude of the municipality 500 m, A 1300 m > 750 m:
    // q_b = 0.47 + (0.98 - 0.47)·500/1000 = 0.725 whatever v_b,0; category II, z 10 m:
    // q_p = 0.725·2.1 = 1.5225.
    TWindlast w = site(tcdEC_AT, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, 1300.0);
    w.FPlzOrt = true;
    w.FMaxSeehoehe = 500.0;
    w.Fv_b0 = 30.0;
    EXPECT_NEAR(peakPressure(w), 1.5225, 1e-12);
    // 2400 m: 0.98 + 0.62·600/1200 = 1.29.
    w.FHoeheUeberNN = 2400.0;
    EXPECT_NEAR(peakPressure(w), 1.29 * 2.1, 1e-12);
    // Within the municipality's range v_b,0 decides: 26 m/s, q_b = 0.625·26² = 0.4225;
    // category III, z 5 m below z_min 10 m: q_p = 0.4225·1.75 = 0.739375.
    TWindlast v = site(tcdEC_AT, TWindlastZone::wlz1, TGelaendekategorie::gk2, 5.0, 400.0);
    v.Fv_b0 = 26.0;
    EXPECT_NEAR(peakPressure(v), 0.739375, 1e-12);
    // Category IV, z 10 m below z_min 15 m: q_p = 0.4225·1.2·1.5^0.38 = 0.507·1.16658 = 0.59146.
    v.FGelaendeKategorie = TGelaendekategorie::gk3;
    v.FHoeheGebaeude = 10.0;
    EXPECT_NEAR(peakPressure(v), 0.59146, 1e-5);
}

TEST(WindPeakPressure, Switzerland)
{
    // Zone 0.9 kN/m², category II, z 10 m: c_h = 1.6·((10/300)^0.16 + 0.375)² = 1.46019,
    // q_p = 1.31417.
    TWindlast w = site(tcdEC_CH, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, 0.0);
    EXPECT_NEAR(peakPressure(w), 1.31417, 1e-5);
    EXPECT_DOUBLE_EQ(w.FStaudruck_q_p0, 0.9);
    // Category III above 30 m takes IIa: zone 1.3 kN/m², h 35 m:
    // 1.6·((35/380)^0.19 + 0.375)²·1.3 = 2.12452 (III itself would give 1.80198).
    TWindlast high = site(tcdEC_CH, TWindlastZone::wlz3, TGelaendekategorie::gk3, 35.0, 0.0);
    EXPECT_NEAR(peakPressure(high), 2.12452, 1e-5);
    // The exposed-site height adds to the building height: 25 m + 10 m is the same site.
    TWindlast exposed = site(tcdEC_CH, TWindlastZone::wlz3, TGelaendekategorie::gk3, 25.0, 0.0);
    exposed.FExponierteLage = 10.0;
    EXPECT_NEAR(peakPressure(exposed), 2.12452, 1e-5);
    // The Alpine transition zone takes the entered q_p0.
    TWindlast alps = site(tcdEC_CH, TWindlastZone::wlz5, TGelaendekategorie::gk1, 10.0, 0.0);
    alps.FStaudruck_q_p0 = 1.8;
    EXPECT_NEAR(peakPressure(alps), 1.46019 * 1.8, 1e-4);
    EXPECT_DOUBLE_EQ(alps.FStaudruck_q_p0, 1.8);
    // Category IV, h 4 m below z_min 10 m: c_h = 1.6·((10/526)^0.30 + 0.375)² = 0.73893;
    // zone 0.9 kN/m²: q_p = 0.66504.
    TWindlast rough = site(tcdEC_CH, TWindlastZone::wlz1, TGelaendekategorie::gk4, 4.0, 0.0);
    EXPECT_NEAR(peakPressure(rough), 0.66504, 1e-5);
}

TEST(WindPeakPressure, DirectInputLeavesValuesUntouched)
{
    for (TTCD design :
         {tcdEC, tcdEC_DE, tcdEC_UK, tcdEC_FR, tcdEC_IT, tcdEC_CZ, tcdDIN, tcdEC_CH, tcdEC_AT}) {
        TWindlast w = site(design, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, 0.0);
        w.FDirektEingabe = true;
        w.FBoeengeschwindigkeitsdruck_q_p = 0.77;
        w.FStaudruck_q_p0 = 0.0;
        TCommonWindlasten::CalcWindlastenFacade(w);
        EXPECT_DOUBLE_EQ(w.FBoeengeschwindigkeitsdruck_q_p, 0.77) << design;
        EXPECT_DOUBLE_EQ(w.FStaudruck_q_p0, 0.0) << design;
        EXPECT_TRUE(w.FMessages.isEmpty()) << design;
    }
}

struct CommonWindlastenUndeterminedCase
{
    const char* name;
    TWindlast record;
    TLoadMessage message;
};

TWindlast withVerfahren(TWindlast w, TVerfahren verfahren)
{
    w.FVerfahren = verfahren;
    return w;
}

TWindlast withVb0(TWindlast w, double vb0)
{
    w.Fv_b0 = vb0;
    return w;
}

TWindlast withVbMap(TWindlast w, double vbMap)
{
    w.Fv_b_map = vbMap;
    return w;
}

TWindlast byPlace(TWindlast w, double maxSeehoehe)
{
    w.FPlzOrt = true;
    w.FMaxSeehoehe = maxSeehoehe;
    w.Fv_b0 = 30.0;
    return w;
}

TWindlast exposedBy(TWindlast w, double height)
{
    w.FExponierteLage = height;
    return w;
}

constexpr double kCommonWindlastenNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kCommonWindlastenInf = std::numeric_limits<double>::infinity();

// Pressures the rules do not cover are NaN with a message, never a silent 0.
const CommonWindlastenUndeterminedCase kCommonWindlastenUndetermined[] = {
    // A height that is not a number took z_min; a negative one the lowest band of the table.
    {"CZ_height_NaN", site(tcdEC_CZ, TWindlastZone::wlz1, TGelaendekategorie::gk1, kCommonWindlastenNaN, 0.0),
     TLoadMessage::lmGebaeudehoeheAusserhalb},
    {"DE_negative_height", site(tcdEC_DE, TWindlastZone::wlz1, TGelaendekategorie::gk1, -5.0, 0.0),
     TLoadMessage::lmGebaeudehoeheAusserhalb},
    {"FR_negative_height", site(tcdEC_FR, TWindlastZone::wlz1, TGelaendekategorie::gk1, -0.1, 0.0),
     TLoadMessage::lmGebaeudehoeheAusserhalb},
    {"CH_height_NaN", site(tcdEC_CH, TWindlastZone::wlz1, TGelaendekategorie::gk1, kCommonWindlastenNaN, 0.0),
     TLoadMessage::lmGebaeudehoeheAusserhalb},
    // An altitude that is not a number took the factor 1 (German annex) or gave NaN silently.
    {"DE_altitude_NaN",
     site(tcdEC_DE, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, kCommonWindlastenNaN),
     TLoadMessage::lmWindHoeheAusserhalb},
    {"UK_altitude_NaN",
     withVbMap(site(tcdEC_UK, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, kCommonWindlastenNaN),
               22.0),
     TLoadMessage::lmWindHoeheAusserhalb},
    {"EN_without_annex", site(tcdEC, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, 0.0),
     TLoadMessage::lmWindlastOhneRegel},
    {"DE_above_25m", site(tcdEC_DE, TWindlastZone::wlz1, TGelaendekategorie::gk1, 25.5, 0.0),
     TLoadMessage::lmGebaeudehoeheAusserhalb},
    {"DE_north_sea_12m", site(tcdEC_DE, TWindlastZone::wlz8, TGelaendekategorie::gk1, 12.0, 0.0),
     TLoadMessage::lmNordseeinselnUeber10m},
    {"DE_zone9", site(tcdEC_DE, TWindlastZone::wlz9, TGelaendekategorie::gk1, 10.0, 0.0),
     TLoadMessage::lmWindlastZoneUngueltig},
    {"DE_v2",
     withVerfahren(site(tcdEC_DE, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, 0.0), TVerfahren::v2),
     TLoadMessage::lmWindlastOhneRegel},
    {"DE_v3_above_300m",
     withVerfahren(site(tcdEC_DE, TWindlastZone::wlz1, TGelaendekategorie::gk1, 301.0, 0.0), TVerfahren::v3),
     TLoadMessage::lmGebaeudehoeheAusserhalb},
    {"UK_no_map_velocity", site(tcdEC_UK, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, 0.0),
     TLoadMessage::lmBasiswindFehlt},
    {"FR_category6", site(tcdEC_FR, TWindlastZone::wlz1, TGelaendekategorie::gk6, 10.0, 0.0),
     TLoadMessage::lmGelaendekategorieUngueltig},
    {"IT_zone8_1600m", site(tcdEC_IT, TWindlastZone::wlz8, TGelaendekategorie::gk1, 10.0, 1600.0),
     TLoadMessage::lmWindHoeheAusserhalb},
    {"IT_below_0m", site(tcdEC_IT, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, -1.0),
     TLoadMessage::lmWindHoeheAusserhalb},
    {"IT_class_C_at_sea", site(tcdEC_IT, TWindlastZone::wlz1, TGelaendekategorie::gk3, 10.0, 100.0),
     TLoadMessage::lmExpositionskategorieUnbestimmt},
    {"CZ_above_200m", site(tcdEC_CZ, TWindlastZone::wlz1, TGelaendekategorie::gk1, 210.0, 0.0),
     TLoadMessage::lmGebaeudehoeheAusserhalb},
    {"CZ_zone5_no_velocity", site(tcdEC_CZ, TWindlastZone::wlz5, TGelaendekategorie::gk1, 10.0, 0.0),
     TLoadMessage::lmBasiswindFehlt},
    {"AT_row_without_velocity",
     withVb0(site(tcdEC_AT, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, 400.0), -1.0),
     TLoadMessage::lmBasiswindFehlt},
    {"AT_category4", withVb0(site(tcdEC_AT, TWindlastZone::wlz1, TGelaendekategorie::gk4, 10.0, 400.0), 26.0),
     TLoadMessage::lmGelaendekategorieUngueltig},
    {"CH_transition_zone_no_value", site(tcdEC_CH, TWindlastZone::wlz5, TGelaendekategorie::gk1, 10.0, 0.0),
     TLoadMessage::lmBasiswindFehlt},
    {"CH_zone7", site(tcdEC_CH, TWindlastZone::wlz7, TGelaendekategorie::gk1, 10.0, 0.0),
     TLoadMessage::lmWindlastZoneUngueltig},
    // UK c_alt = 1 + 0.001·A holds from sea level up: at -1000 m it made v_b and q_p 0.
    {"UK_altitude_minus1000",
     withVbMap(site(tcdEC_UK, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, -1000.0), 22.0),
     TLoadMessage::lmWindHoeheAusserhalb},
    {"UK_altitude_just_below_0",
     withVbMap(site(tcdEC_UK, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, -0.5), 22.0),
     TLoadMessage::lmWindHoeheAusserhalb},
    // Austrian site by place above its municipality's range but outside the table (0 to 3000 m), or
    // with a table limit or altitude that is not a number: the place's v_b,0 does not belong to it.
    {"AT_place_above_3000m",
     byPlace(site(tcdEC_AT, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, 3100.0), 2000.0),
     TLoadMessage::lmWindHoeheAusserhalb},
    {"AT_place_limit_NaN",
     byPlace(site(tcdEC_AT, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, 1300.0),
             kCommonWindlastenNaN),
     TLoadMessage::lmWindHoeheAusserhalb},
    {"AT_place_altitude_NaN",
     byPlace(site(tcdEC_AT, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, kCommonWindlastenNaN), 500.0),
     TLoadMessage::lmWindHoeheAusserhalb},
    // Swiss exposed-site height that is not a number, or infinite.
    {"CH_exposed_NaN",
     exposedBy(site(tcdEC_CH, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, 0.0), kCommonWindlastenNaN),
     TLoadMessage::lmExponierteLageUngueltig},
    {"CH_exposed_infinite",
     exposedBy(site(tcdEC_CH, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, 0.0), kCommonWindlastenInf),
     TLoadMessage::lmExponierteLageUngueltig},
    // Basic velocities so large that q_p overflows.
    {"UK_velocity_overflow",
     withVbMap(site(tcdEC_UK, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, 100.0), 1e200),
     TLoadMessage::lmBasiswindFehlt},
    {"AT_velocity_infinite",
     withVb0(site(tcdEC_AT, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, 400.0), kCommonWindlastenInf),
     TLoadMessage::lmBasiswindFehlt},
    {"CZ_zone5_velocity_overflow",
     withVb0(site(tcdEC_CZ, TWindlastZone::wlz5, TGelaendekategorie::gk1, 10.0, 0.0), 1e200),
     TLoadMessage::lmBasiswindFehlt},
};

TEST(WindPeakPressure, UndeterminedPressuresAreReported)
{
    for (const CommonWindlastenUndeterminedCase& c : kCommonWindlastenUndetermined) {
        TWindlast w = c.record;
        w.FAbstandKueste = -1.0;                 // only the Italian case reads it: at sea
        w.FBoeengeschwindigkeitsdruck_q_p = 0.5; // a stale value must not survive
        EXPECT_TRUE(std::isnan(peakPressure(w))) << c.name;
        EXPECT_TRUE(w.FMessages.contains(c.message)) << c.name;
        EXPECT_TRUE(w.FMessages.hasErrors()) << c.name;
    }
}

TEST(WindPeakPressure, EnteredPressureThatIsNoLoad)
{
    // An entered q_p that is negative or not a number passed through to the roof loads.
    for (TTCD design : {tcdEC, tcdEC_DE, tcdEC_UK, tcdEC_CH}) {
        for (double entered : {-0.2, kCommonWindlastenNaN, kCommonWindlastenInf}) {
            TWindlast w = site(design, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, 0.0);
            w.FDirektEingabe = true;
            w.FBoeengeschwindigkeitsdruck_q_p = entered;
            TCommonWindlasten::CalcWindlastenFacade(w);
            EXPECT_TRUE(std::isnan(w.FBoeengeschwindigkeitsdruck_q_p)) << design << " " << entered;
            EXPECT_TRUE(w.FMessages.contains(TLoadMessage::lmWindlastEingabeUngueltig))
                << design << " " << entered;
        }
    }
    // 0 is a load (a sheltered structure).
    TWindlast zero = site(tcdEC, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, 0.0);
    zero.FDirektEingabe = true;
    zero.FBoeengeschwindigkeitsdruck_q_p = 0.0;
    EXPECT_DOUBLE_EQ(peakPressure(zero), 0.0);
    EXPECT_TRUE(zero.FMessages.isEmpty());
}

// Rules applied beyond the range their annex gives them keep their value and add a hint.
TEST(WindPeakPressure, RulesBeyondTheirRangeKeepTheValueWithAHint)
{
    struct Case
    {
        const char* name;
        TWindlast record;
        double qp;
        bool hint;
        TLoadMessage message;
    };
    // DE zone 1 Inland, h 10 m: 0.50·(0.2 + A/1000): A 1200 m 0.70, A 1100 m (the limit) 0.65.
    // DE profile zone 2, category II, z 10 m at 1500 m: 2.1·0.39·1.7 = 1.3923.
    // FR region 2, category II: z 250 m: ln(250/0.05) = 8.51719, c_r = 1.61827, I_v = 0.11741,
    //  q_p = (1 + 7·0.11741)·(1.61827·24)²/1600 = 1.71759; z 200 m (the limit): 1.64854.
    const Case cases[] = {
        {"DE_1200m", site(tcdEC_DE, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, 1200.0), 0.70, true,
         TLoadMessage::lmWindHoeheUeberGrenze},
        {"DE_1100m", site(tcdEC_DE, TWindlastZone::wlz1, TGelaendekategorie::gk1, 10.0, 1100.0), 0.65, false,
         TLoadMessage::lmWindHoeheUeberGrenze},
        {"DE_profile_1500m",
         withVerfahren(site(tcdEC_DE, TWindlastZone::wlz2, TGelaendekategorie::gk2, 10.0, 1500.0),
                       TVerfahren::v3),
         1.3923, true, TLoadMessage::lmWindHoeheUeberGrenze},
        {"FR_250m", site(tcdEC_FR, TWindlastZone::wlz2, TGelaendekategorie::gk2, 250.0, 0.0), 1.71759, true,
         TLoadMessage::lmGebaeudehoeheUeberGrenze},
        {"FR_200m", site(tcdEC_FR, TWindlastZone::wlz2, TGelaendekategorie::gk2, 200.0, 0.0), 1.64854, false,
         TLoadMessage::lmGebaeudehoeheUeberGrenze},
    };
    for (const Case& c : cases) {
        TWindlast w = c.record;
        EXPECT_NEAR(peakPressure(w), c.qp, 1e-5) << c.name;
        EXPECT_FALSE(w.FMessages.hasErrors()) << c.name;
        EXPECT_EQ(w.FMessages.contains(c.message), c.hint) << c.name;
        EXPECT_EQ(w.FMessages.items().size(), c.hint ? 1u : 0u) << c.name;
    }
}

} // namespace
} // namespace engineering
