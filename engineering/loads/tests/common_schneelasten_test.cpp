// Snow loads of every design code against hand calculations from EN 1991-1-3 and its annexes.
#include "engineering/loads/common_schneelasten.h"
#include "engineering/loads/schneelast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace engineering {
namespace {

TSchneelast record(TTCD design, TSchneelastZone zone, double altitude)
{
    TSchneelast s;
    s.FDesign = design;
    s.FSchneelastZone = zone;
    s.FHoeheUeberNN = altitude;
    return s;
}

struct GroundLoadCase
{
    const char* name;
    TTCD design;
    TSchneelastZone zone;
    double altitude;
    double expected;
};

// Hand calculations, x = (A + 140)/760:
//  DE zone 1, A 0: 0.19 + 0.91·0.18421² = 0.221 < 0.65 -> 0.65.
//  DE zone 1, A 800: x = 1.23684, 0.19 + 0.91·1.52978 = 1.5821.
//  DE zone 1a/2/2a/3 at A 0: the formulas give 0.276/0.315/0.394/0.409, below the bounds.
//  DE zone 2a, A 800: 1.25·(0.25 + 1.91·1.52978) = 3.9648.
//  UK Z = 6.5, A 100: 0.15 + 0.70 = 0.85; A 625: 0.85 + 525/525 = 1.85; Z = 1, A 100: 0.30.
//  FR E, A 1000: 1.40 + 3.5 - 1.30 = 3.60; A1, A 150: 0.45; C1, A 300: 0.65 + 0.30 - 0.20 = 0.75;
//  A2, A 1500: 0.45 + 5.25 - 2.45 = 3.25; E, A 400: 1.40 + 0.60 - 0.30 = 1.70.
//  IT zone II, A 200: 1.00; A 201 is above 200 m: 0.85·(1 + (201/481)²) = 0.9984;
//  zone I-Alpine, A 1000: 1.39·(1 + (1000/728)²) = 4.0127; zone III, A 0: 0.60.
//  CZ zones I, III, VII: 0.7, 1.5, 4.0.
//  AT zone "2", A 500: (0.642·2 + 0.009)·(1 + (500/728)²) = 1.293·1.47171 = 1.9029.
// Every zone constant above its bound (x² = 1.52978 at 800 m; (500/728)² = 0.47171):
//  DE zone 1a, A 800: 1.25·1.58210 = 1.9776; zone 2: 0.25 + 1.91·1.52978 = 3.1719;
//  zone 3: 0.31 + 2.91·1.52978 = 4.7617.
//  UK Z = 2/3/4/5, A 300: 0.15 + 0.1·Z + 0.05 + 200/525 = 0.7810/0.8810/0.9810/1.0810.
//  FR B2, A 700: 0.55 + 1.05 - 0.45 = 1.15; D, A 1200: 0.90 + 4.20 - 2.45 = 2.65.
//  IT zone I-Mediterranean, A 1000: 1.35·(1 + (1000/602)²) = 1.35·3.75935 = 5.0751;
//  zone III, A 800: 0.51·(1 + (800/481)²) = 0.51·3.76624 = 1.9208.
//  AT zones "2*"/"3"/"4", A 500: 1.0362/1.935/2.898 · 1.47171 = 1.5250/2.8478/4.2650.
const GroundLoadCase kGroundLoads[] = {
    {"DE1_A0", tcdEC_DE, TSchneelastZone::slz1, 0.0, 0.65},
    {"DE1_A800", tcdEC_DE, TSchneelastZone::slz1, 800.0, 1.5821},
    {"DE1a_A0", tcdEC_DE, TSchneelastZone::slz2, 0.0, 0.81},
    {"DE2_A0", tcdEC_DE, TSchneelastZone::slz3, 0.0, 0.85},
    {"DE2a_A0", tcdEC_DE, TSchneelastZone::slz4, 0.0, 1.06},
    {"DE3_A0", tcdEC_DE, TSchneelastZone::slz5, 0.0, 1.10},
    {"DE2a_A800", tcdEC_DE, TSchneelastZone::slz4, 800.0, 3.9648},
    {"UK65_A100", tcdEC_UK, TSchneelastZone::slz6, 100.0, 0.85},
    {"UK65_A625", tcdEC_UK, TSchneelastZone::slz6, 625.0, 1.85},
    {"UK1_A100", tcdEC_UK, TSchneelastZone::slz1, 100.0, 0.30},
    {"FR_E_A1000", tcdEC_FR, TSchneelastZone::slz8, 1000.0, 3.60},
    {"FR_E_A400", tcdEC_FR, TSchneelastZone::slz8, 400.0, 1.70},
    {"FR_A1_A150", tcdEC_FR, TSchneelastZone::slz1, 150.0, 0.45},
    {"FR_C1_A300", tcdEC_FR, TSchneelastZone::slz5, 300.0, 0.75},
    {"FR_A2_A1500", tcdEC_FR, TSchneelastZone::slz2, 1500.0, 3.25},
    {"IT_II_A200", tcdEC_IT, TSchneelastZone::slz3, 200.0, 1.00},
    {"IT_II_A201", tcdEC_IT, TSchneelastZone::slz3, 201.0, 0.9984},
    {"IT_IA_A1000", tcdEC_IT, TSchneelastZone::slz1, 1000.0, 4.0127},
    {"IT_III_A0", tcdEC_IT, TSchneelastZone::slz4, 0.0, 0.60},
    {"CZ_I", tcdEC_CZ, TSchneelastZone::slz1, 300.0, 0.7},
    {"CZ_III", tcdEC_CZ, TSchneelastZone::slz3, 300.0, 1.5},
    {"CZ_VII", tcdEC_CZ, TSchneelastZone::slz7, 300.0, 4.0},
    {"AT_2_A500", tcdEC_AT, TSchneelastZone::slz2, 500.0, 1.9029},
    {"DE1a_A800", tcdEC_DE, TSchneelastZone::slz2, 800.0, 1.9776},
    {"DE2_A800", tcdEC_DE, TSchneelastZone::slz3, 800.0, 3.1719},
    {"DE3_A800", tcdEC_DE, TSchneelastZone::slz5, 800.0, 4.7617},
    {"UK2_A300", tcdEC_UK, TSchneelastZone::slz2, 300.0, 0.7810},
    {"UK3_A300", tcdEC_UK, TSchneelastZone::slz3, 300.0, 0.8810},
    {"UK4_A300", tcdEC_UK, TSchneelastZone::slz4, 300.0, 0.9810},
    {"UK5_A300", tcdEC_UK, TSchneelastZone::slz5, 300.0, 1.0810},
    {"FR_B2_A700", tcdEC_FR, TSchneelastZone::slz4, 700.0, 1.15},
    {"FR_D_A1200", tcdEC_FR, TSchneelastZone::slz7, 1200.0, 2.65},
    {"IT_IM_A1000", tcdEC_IT, TSchneelastZone::slz2, 1000.0, 5.0751},
    {"IT_III_A800", tcdEC_IT, TSchneelastZone::slz4, 800.0, 1.9208},
    {"AT_2star_A500", tcdEC_AT, TSchneelastZone::slz1, 500.0, 1.5250},
    {"AT_3_A500", tcdEC_AT, TSchneelastZone::slz3, 500.0, 2.8478},
    {"AT_4_A500", tcdEC_AT, TSchneelastZone::slz4, 500.0, 4.2650},
};

TEST(SnowGroundLoad, HandCalculationsPerDesignCode)
{
    for (const GroundLoadCase& c : kGroundLoads) {
        TSchneelast s = record(c.design, c.zone, c.altitude);
        TCommonSchneelasten::CalcSchneelasten(s);
        EXPECT_NEAR(s.Fs_k, c.expected, 5e-4) << c.name;
        EXPECT_TRUE(s.FMessages.isEmpty()) << c.name;
    }
}

TEST(SnowGroundLoad, GermanSpecialSnowLoadWinsOverZoneAndAltitude)
{
    TSchneelast s = record(tcdEC_DE, TSchneelastZone::slz5, 1200.0);
    s.FSonderSchneelast = 2.5;
    TCommonSchneelasten::CalcSchneelasten(s);
    EXPECT_DOUBLE_EQ(s.Fs_k, 2.5);
}

TEST(SnowGroundLoad, FrenchBandBoundariesAgree)
{
    // At 500 m and 1000 m both neighbouring bands give the same value (region B1, s_k,200 0.55):
    // 500 m: 0.55 + 0.5 - 0.2 = 0.85 = 0.55 + 0.75 - 0.45; 1000 m: 0.55 + 1.5 - 0.45 = 1.60.
    for (const auto& [altitude, expected] : {std::pair{500.0, 0.85}, std::pair{1000.0, 1.60}}) {
        TSchneelast s = record(tcdEC_FR, TSchneelastZone::slz3, altitude);
        TCommonSchneelasten::CalcSchneelasten(s);
        EXPECT_NEAR(s.Fs_k, expected, 1e-12) << altitude;
    }
}

TEST(SnowGroundLoad, FrenchExceptionalLoadFollowsTheRegion)
{
    // Region C1 has no exceptional load even when the caller asked for it.
    TSchneelast c1 = record(tcdEC_FR, TSchneelastZone::slz5, 100.0);
    c1.FAussergewoehnlich = true;
    c1.Fs_k_Ad = 9.0;
    TCommonSchneelasten::CalcSchneelasten(c1);
    EXPECT_FALSE(c1.FAussergewoehnlich);
    EXPECT_DOUBLE_EQ(c1.Fs_Ad, 0.0);

    // Region D: s_Ad = 1.8; pitch 20°, mu 0.8, normal topography C_e 1.0: s_Ad = 0.8·1.8 = 1.44.
    TSchneelast d = record(tcdEC_FR, TSchneelastZone::slz7, 100.0);
    d.FNeigungTraufe = 20.0;
    TCommonSchneelasten::CalcSchneelasten(d);
    EXPECT_TRUE(d.FAussergewoehnlich);
    EXPECT_DOUBLE_EQ(d.Fs_k_Ad, 1.8);
    EXPECT_NEAR(d.Fs_Ad, 1.44, 1e-12);

    // With direct input the caller's flag and s_k,Ad stay.
    TSchneelast direct = record(tcdEC_FR, TSchneelastZone::slz5, 100.0);
    direct.FDirektEingabe = true;
    direct.Fs_k = 1.0;
    direct.FAussergewoehnlich = true;
    direct.Fs_k_Ad = 2.0;
    TCommonSchneelasten::CalcSchneelasten(direct);
    EXPECT_TRUE(direct.FAussergewoehnlich);
    EXPECT_DOUBLE_EQ(direct.Fs_k_Ad, 2.0);
    EXPECT_NEAR(direct.Fs_Ad, 0.8 * 2.0, 1e-12);
}

TEST(SnowGroundLoad, SwissReferenceHeightAndCorrectionSteps)
{
    // s_k = 0.4·(1 + (h_0/350)²) >= 0.9. h_0 700 m: 0.4·5 = 2.0; h_0 0: 0.4 -> 0.9.
    struct Case
    {
        TKorrektur step;
        double altitude;
        double h0;
        double sk;
    };
    const Case cases[] = {
        {TKorrektur::kt2, 700.0, 700.0, 2.0}, {TKorrektur::kt1, 200.0, 0.0, 0.9},
        {TKorrektur::kt3, 500.0, 700.0, 2.0}, {TKorrektur::kt4, 300.0, 700.0, 2.0},
        {TKorrektur::kt5, 200.0, 700.0, 2.0}, // "+ 500 m" adds 500 m (SIA 261 Annex D)
    };
    for (const Case& c : cases) {
        TSchneelast s = record(tcdEC_CH, TSchneelastZone::slz1, c.altitude);
        s.FKorrektur = c.step;
        TCommonSchneelasten::CalcSchneelasten(s);
        EXPECT_DOUBLE_EQ(s.FBezugshoehe_h_0, c.h0) << static_cast<int>(c.step);
        EXPECT_NEAR(s.Fs_k, c.sk, 1e-12) << static_cast<int>(c.step);
    }
}

TEST(SnowGroundLoad, SwissDirectInputStillSetsReferenceHeight)
{
    TSchneelast s = record(tcdEC_CH, TSchneelastZone::slz1, 600.0);
    s.FKorrektur = TKorrektur::kt3;
    s.FDirektEingabe = true;
    s.Fs_k = 3.0;
    s.FWindExposition = TWindExposition::we2;
    TCommonSchneelasten::CalcSchneelasten(s);
    EXPECT_DOUBLE_EQ(s.FBezugshoehe_h_0, 800.0);
    EXPECT_DOUBLE_EQ(s.Fs_k, 3.0);
    EXPECT_NEAR(s.Fs, 0.8 * 3.0, 1e-12);
}

TEST(SnowGroundLoad, CzechZoneEightTakesTheEnteredValue)
{
    TSchneelast s = record(tcdEC_CZ, TSchneelastZone::slz8, 900.0);
    s.FCharaktSchneelast = 5.2;
    TCommonSchneelasten::CalcSchneelasten(s);
    EXPECT_DOUBLE_EQ(s.Fs_k, 5.2);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct UndeterminedCase
{
    const char* name;
    TTCD design;
    TSchneelastZone zone;
    double altitude;
    TLoadMessage message;
};

// Loads the rules do not cover are NaN with a message, never a silent 0 or a stale value.
const UndeterminedCase kUndetermined[] = {
    {"EN_without_annex", tcdEC, TSchneelastZone::slz1, 300.0, TLoadMessage::lmSchneelastOhneRegel},
    {"DIN", tcdDIN, TSchneelastZone::slz1, 300.0, TLoadMessage::lmSchneelastOhneRegel},
    {"DE_zone6", tcdEC_DE, TSchneelastZone::slz6, 300.0, TLoadMessage::lmSchneelastZoneUngueltig},
    {"UK_zone7", tcdEC_UK, TSchneelastZone::slz7, 300.0, TLoadMessage::lmSchneelastZoneUngueltig},
    {"IT_zone5", tcdEC_IT, TSchneelastZone::slz5, 300.0, TLoadMessage::lmSchneelastZoneUngueltig},
    {"AT_zone5", tcdEC_AT, TSchneelastZone::slz5, 300.0, TLoadMessage::lmSchneelastZoneUngueltig},
    {"FR_above_2000", tcdEC_FR, TSchneelastZone::slz1, 2000.5, TLoadMessage::lmSchneelastHoeheAusserhalb},
    {"IT_above_1500", tcdEC_IT, TSchneelastZone::slz3, 1600.0, TLoadMessage::lmSchneelastHoeheAusserhalb},
    {"IT_below_0", tcdEC_IT, TSchneelastZone::slz3, -5.0, TLoadMessage::lmSchneelastHoeheAusserhalb},
    {"CZ_zone8_no_value", tcdEC_CZ, TSchneelastZone::slz8, 300.0, TLoadMessage::lmSchneelastWertFehlt},
    // An altitude that is not a number (nothing entered) never gives a load.
    {"DE_altitude_NaN", tcdEC_DE, TSchneelastZone::slz3, kNaN, TLoadMessage::lmSchneelastHoeheAusserhalb},
    {"AT_altitude_NaN", tcdEC_AT, TSchneelastZone::slz2, kNaN, TLoadMessage::lmSchneelastHoeheAusserhalb},
    {"CH_altitude_NaN", tcdEC_CH, TSchneelastZone::slz1, kNaN, TLoadMessage::lmSchneelastHoeheAusserhalb},
    {"FR_altitude_NaN", tcdEC_FR, TSchneelastZone::slz1, kNaN, TLoadMessage::lmSchneelastHoeheAusserhalb},
    // UK: 0.15 + 0.15 + (-500 - 100)/525 = -0.84 kN/m² at A = -500 m; the formula holds from sea
    // level to 1500 m (EN 1991-1-3 1.1 (4)).
    {"UK_below_0", tcdEC_UK, TSchneelastZone::slz1, -500.0, TLoadMessage::lmSchneelastHoeheAusserhalb},
    {"UK_just_below_0", tcdEC_UK, TSchneelastZone::slz1, -0.5, TLoadMessage::lmSchneelastHoeheAusserhalb},
    {"UK_above_1500", tcdEC_UK, TSchneelastZone::slz6, 1500.5, TLoadMessage::lmSchneelastHoeheAusserhalb},
    {"UK_altitude_NaN", tcdEC_UK, TSchneelastZone::slz1, kNaN, TLoadMessage::lmSchneelastHoeheAusserhalb},
    // An altitude so large that the square overflows: s_k would be infinite.
    {"DE_altitude_overflow", tcdEC_DE, TSchneelastZone::slz1, 1e200,
     TLoadMessage::lmSchneelastHoeheAusserhalb},
    {"AT_altitude_overflow", tcdEC_AT, TSchneelastZone::slz2, 1e200,
     TLoadMessage::lmSchneelastHoeheAusserhalb},
    {"CH_altitude_overflow", tcdEC_CH, TSchneelastZone::slz1, 1e200,
     TLoadMessage::lmSchneelastHoeheAusserhalb},
};

TEST(SnowGroundLoad, UndeterminedLoadsAreReported)
{
    for (const UndeterminedCase& c : kUndetermined) {
        TSchneelast s = record(c.design, c.zone, c.altitude);
        s.Fs_k = 1.0; // a stale value from an earlier run must not survive
        TCommonSchneelasten::CalcSchneelasten(s);
        EXPECT_TRUE(std::isnan(s.Fs_k)) << c.name;
        EXPECT_TRUE(std::isnan(s.Fs)) << c.name;
        EXPECT_TRUE(std::isnan(s.Fs_s)) << c.name;
        EXPECT_TRUE(s.FMessages.contains(c.message)) << c.name;
    }
}

// Entries and inputs that give no load: the load they feed is NaN with a message, never the entry
// itself or a coefficient of 0.
struct UnusableCase
{
    const char* name;
    TTCD design;
    void (*spoil)(TSchneelast&);
    TLoadMessage message;
    bool groundLoadLost; // s_k and s are NaN; otherwise only the accidental load s_Ad
};

void directSk(TSchneelast& s, double sk)
{
    s.FDirektEingabe = true;
    s.Fs_k = sk;
}

void exceptional(TSchneelast& s, double cEsl)
{
    s.FAussergewoehnlich = true;
    s.FC_esl = cEsl;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

const UnusableCase kUnusable[] = {
    {"direct_sk_negative", tcdEC, [](TSchneelast& s) { directSk(s, -0.5); },
     TLoadMessage::lmSchneelastEingabeUngueltig, true},
    {"direct_sk_NaN", tcdEC_DE, [](TSchneelast& s) { directSk(s, kNaN); },
     TLoadMessage::lmSchneelastEingabeUngueltig, true},
    {"direct_sk_infinite", tcdEC_UK, [](TSchneelast& s) { directSk(s, kInf); },
     TLoadMessage::lmSchneelastEingabeUngueltig, true},
    {"DE_special_negative", tcdEC_DE, [](TSchneelast& s) { s.FSonderSchneelast = -2.5; },
     TLoadMessage::lmSchneelastEingabeUngueltig, true},
    {"DE_special_NaN", tcdEC_DE, [](TSchneelast& s) { s.FSonderSchneelast = kNaN; },
     TLoadMessage::lmSchneelastEingabeUngueltig, true},
    {"DE_special_infinite", tcdEC_DE, [](TSchneelast& s) { s.FSonderSchneelast = kInf; },
     TLoadMessage::lmSchneelastEingabeUngueltig, true},
    {"CZ_zone8_infinite", tcdEC_CZ,
     [](TSchneelast& s) {
         s.FSchneelastZone = TSchneelastZone::slz8;
         s.FCharaktSchneelast = kInf;
     },
     TLoadMessage::lmSchneelastWertFehlt, true},
    {"C_esl_negative", tcdEC_DE, [](TSchneelast& s) { exceptional(s, -2.3); },
     TLoadMessage::lmSchneelastEingabeUngueltig, false},
    {"C_esl_NaN", tcdEC_UK, [](TSchneelast& s) { exceptional(s, kNaN); },
     TLoadMessage::lmSchneelastEingabeUngueltig, false},
    {"C_esl_infinite", tcdEC,
     [](TSchneelast& s) {
         directSk(s, 1.0);
         exceptional(s, kInf);
     },
     TLoadMessage::lmSchneelastEingabeUngueltig, false},
    {"FR_direct_sAd_negative", tcdEC_FR,
     [](TSchneelast& s) {
         directSk(s, 1.0);
         s.FAussergewoehnlich = true;
         s.Fs_k_Ad = -1.0;
     },
     TLoadMessage::lmSchneelastEingabeUngueltig, false},
    // A pitch that is not a number gave mu = 0 in every code; a negative UK pitch likewise.
    {"UK_pitch_negative", tcdEC_UK, [](TSchneelast& s) { s.FNeigungTraufe = s.FNeigungWalm = -5.0; },
     TLoadMessage::lmDachneigungSchneeUngueltig, true},
};

TEST(SnowGroundLoad, UnusableEntriesGiveNoLoad)
{
    for (const UnusableCase& c : kUnusable) {
        TSchneelast s = record(c.design, TSchneelastZone::slz1, 300.0);
        s.FNeigungTraufe = s.FNeigungWalm = 20.0;
        c.spoil(s);
        TCommonSchneelasten::CalcSchneelasten(s);
        EXPECT_TRUE(s.FMessages.contains(c.message)) << c.name;
        EXPECT_TRUE(s.FMessages.hasErrors()) << c.name;
        EXPECT_EQ(std::isnan(s.Fs), c.groundLoadLost) << c.name;
        EXPECT_EQ(std::isnan(s.Fs_s), c.groundLoadLost) << c.name;
        if (!c.groundLoadLost) {
            EXPECT_TRUE(std::isnan(s.Fs_Ad)) << c.name;
            EXPECT_TRUE(std::isnan(s.Fs_s_Ad)) << c.name;
        }
    }
    // The same pitch that is not a number for every design code, eaves and hip faces alike.
    for (TTCD design : {tcdEC, tcdEC_DE, tcdEC_UK, tcdEC_FR, tcdEC_IT, tcdEC_CZ, tcdEC_CH, tcdEC_AT}) {
        TSchneelast s = record(design, TSchneelastZone::slz1, 300.0);
        s.FDirektEingabe = true;
        s.Fs_k = 1.0;
        s.FNeigungTraufe = kNaN;
        s.FNeigungWalm = 20.0;
        TCommonSchneelasten::CalcSchneelasten(s);
        EXPECT_TRUE(std::isnan(s.Fmue)) << design;
        EXPECT_TRUE(std::isnan(s.Fs)) << design;
        EXPECT_FALSE(std::isnan(s.FsW)) << design;
        EXPECT_TRUE(s.FMessages.contains(TLoadMessage::lmDachneigungSchneeUngueltig)) << design;
    }
    // An entered s_k of 0 (no snow) is a load.
    TSchneelast zero = record(tcdEC, TSchneelastZone::slz1, 300.0);
    directSk(zero, 0.0);
    TCommonSchneelasten::CalcSchneelasten(zero);
    EXPECT_TRUE(zero.FMessages.isEmpty());
    EXPECT_DOUBLE_EQ(zero.Fs, 0.0);
}

// Formulas applied beyond the altitudes their annex gives them keep their value and add a hint.
TEST(SnowGroundLoad, RulesBeyondTheirRangeKeepTheValueWithAHint)
{
    struct Case
    {
        const char* name;
        TTCD design;
        TSchneelastZone zone;
        TKorrektur step;
        double altitude;
        double sk;
        TLoadMessage hint; // lmSchneelastOhneRegel: no hint expected
    };
    constexpr TLoadMessage none = TLoadMessage::lmSchneelastOhneRegel;
    // AT "2*", A 2500: (0.642·1.6 + 0.009)·(1 + (2500/728)²) = 1.0362·12.79277 = 13.2559.
    // DE zone 3, A 1600: x = 1740/760 = 2.28947, 0.31 + 2.91·5.24169 = 15.5633; zone 1, A 1500:
    //  x = 1640/760, 0.19 + 0.91·4.65651 = 4.4274 (the limit itself, no hint).
    // DE zone 1, A -1000: x = -860/760, 0.19 + 0.91·1.28047 = 1.3552 > 0.65 at sea level;
    //  A -500: 0.19 + 0.91·0.22438 = 0.394, the bound 0.65 as at sea level: no hint.
    // AT "2", A -100: 1.293·(1 + (100/728)²) = 1.3174 > 1.293 at sea level.
    // CH, correction -200 m at A -300: h_0 = -500, 0.4·(1 + (500/350)²) = 1.2163 > 0.9;
    //  A 100: h_0 = -100, 0.4327 -> 0.9 as at sea level: no hint.
    const Case cases[] = {
        {"AT_2star_2500", tcdEC_AT, TSchneelastZone::slz1, TKorrektur::kt2, 2500.0, 13.2559,
         TLoadMessage::lmSchneelastHoeheUeberGrenze},
        {"DE_3_1600", tcdEC_DE, TSchneelastZone::slz5, TKorrektur::kt2, 1600.0, 15.5633,
         TLoadMessage::lmSchneelastHoeheUeberGrenze},
        {"DE_1_1500", tcdEC_DE, TSchneelastZone::slz1, TKorrektur::kt2, 1500.0, 4.4274, none},
        {"DE_1_minus1000", tcdEC_DE, TSchneelastZone::slz1, TKorrektur::kt2, -1000.0, 1.3552,
         TLoadMessage::lmSchneelastHoeheUnterNN},
        {"DE_1_minus500", tcdEC_DE, TSchneelastZone::slz1, TKorrektur::kt2, -500.0, 0.65, none},
        {"AT_2_minus100", tcdEC_AT, TSchneelastZone::slz2, TKorrektur::kt2, -100.0, 1.3174,
         TLoadMessage::lmSchneelastHoeheUnterNN},
        {"CH_h0_minus500", tcdEC_CH, TSchneelastZone::slz1, TKorrektur::kt1, -300.0, 1.2163,
         TLoadMessage::lmSchneelastHoeheUnterNN},
        {"CH_h0_minus100", tcdEC_CH, TSchneelastZone::slz1, TKorrektur::kt1, 100.0, 0.9, none},
    };
    for (const Case& c : cases) {
        TSchneelast s = record(c.design, c.zone, c.altitude);
        s.FKorrektur = c.step;
        s.FWindExposition = TWindExposition::we2; // Swiss C_e 1.0
        TCommonSchneelasten::CalcSchneelasten(s);
        EXPECT_NEAR(s.Fs_k, c.sk, 5e-5) << c.name;
        EXPECT_NEAR(s.Fs, 0.8 * c.sk, 5e-5) << c.name;
        EXPECT_FALSE(s.FMessages.hasErrors()) << c.name;
        if (c.hint == none) {
            EXPECT_TRUE(s.FMessages.isEmpty()) << c.name;
        } else {
            EXPECT_EQ(s.FMessages.items(), std::vector<TLoadMessage>{c.hint}) << c.name;
            EXPECT_TRUE(IsLoadHint(c.hint)) << c.name;
        }
    }
}

TEST(SnowGroundLoad, FrenchAndItalianAltitudeLimitsAreInclusive)
{
    TSchneelast fr = record(tcdEC_FR, TSchneelastZone::slz1, 2000.0); // 0.45 + 7.0 - 2.45 = 5.00
    TCommonSchneelasten::CalcSchneelasten(fr);
    EXPECT_NEAR(fr.Fs_k, 5.0, 1e-12);
    TSchneelast it = record(tcdEC_IT, TSchneelastZone::slz4, 1500.0); // 0.51·(1 + (1500/481)²)
    TCommonSchneelasten::CalcSchneelasten(it);
    EXPECT_NEAR(it.Fs_k, 0.51 * (1.0 + (1500.0 / 481.0) * (1500.0 / 481.0)), 1e-12);
    EXPECT_TRUE(it.FMessages.isEmpty());
    // UK, Z = 1: at sea level 0.30 - 100/525 = 0.109524, at 1500 m 0.30 + 1400/525 = 2.966667.
    for (const auto& [altitude, sk] : {std::pair{0.0, 0.109524}, std::pair{1500.0, 2.966667}}) {
        TSchneelast uk = record(tcdEC_UK, TSchneelastZone::slz1, altitude);
        TCommonSchneelasten::CalcSchneelasten(uk);
        EXPECT_NEAR(uk.Fs_k, sk, 1e-6) << altitude;
        EXPECT_TRUE(uk.FMessages.isEmpty()) << altitude;
    }
}

TEST(SnowGroundLoad, DirectInputWithoutAnnexComputesRoofLoads)
{
    TSchneelast s = record(tcdEC, TSchneelastZone::slz1, 300.0);
    s.FDirektEingabe = true;
    s.Fs_k = 1.2;
    s.FNeigungTraufe = 45.0;
    TCommonSchneelasten::CalcSchneelasten(s);
    EXPECT_TRUE(s.FMessages.isEmpty());
    EXPECT_NEAR(s.Fs, 0.4 * 1.2, 1e-12);
}

TEST(SnowGroundLoad, NewCalculationClearsOldMessages)
{
    TSchneelast s = record(tcdEC, TSchneelastZone::slz1, 300.0);
    TCommonSchneelasten::CalcSchneelasten(s);
    ASSERT_FALSE(s.FMessages.isEmpty());
    s.FDesign = tcdEC_DE;
    TCommonSchneelasten::CalcSchneelasten(s);
    EXPECT_TRUE(s.FMessages.isEmpty());
    EXPECT_DOUBLE_EQ(s.Fs_k, 0.65);
}

struct ShapeCase
{
    TTCD design;
    double pitch;
    bool guard;
    double mue;
};

// EN 1991-1-3 Table 5.2: 0.8 up to 30°, 0.8·(60 - alpha)/30 up to 60°, then 0.
// UK Table NA.2: 0.8 up to 15°, 0.8 + 0.4·(alpha - 15)/15 up to 30°, 1.2·(60 - alpha)/30 below 60°.
const ShapeCase kShapes[] = {
    {tcdEC_DE, 30.0, false, 0.8},  {tcdEC_DE, 45.0, false, 0.4}, {tcdEC_DE, 60.0, false, 0.0},
    {tcdEC_DE, -10.0, false, 0.8}, {tcdEC_DE, 70.0, true, 0.8},  {tcdEC_UK, 15.0, false, 0.8},
    {tcdEC_UK, 22.5, false, 1.0},  {tcdEC_UK, 30.0, false, 1.2}, {tcdEC_UK, 45.0, false, 0.6},
    {tcdEC_UK, 60.0, false, 0.0},  {tcdEC_UK, -5.0, true, 1.2},  {tcdEC_UK, 70.0, true, 1.2},
};

TEST(SnowShapeCoefficient, EurocodeAndUkTables)
{
    for (const ShapeCase& c : kShapes) {
        TSchneelast s = record(c.design, TSchneelastZone::slz1, 100.0);
        s.FNeigungTraufe = c.pitch;
        s.FNeigungWalm = c.pitch;
        s.FSchneefanggitter = c.guard;
        TCommonSchneelasten::CalcSchneelasten(s);
        EXPECT_NEAR(s.Fmue, c.mue, 1e-12) << c.design << " " << c.pitch;
        EXPECT_NEAR(s.FmueW, c.mue, 1e-12) << c.design << " " << c.pitch;
    }
}

TEST(SnowRoofLoad, ExposureCoefficientsAndComponents)
{
    // Italian zone I-Alpine at 100 m (s_k 1.50), open topography C_e 0.9, pitch 30°:
    // s = 0.8·0.9·1.50 = 1.08; perpendicular cos²30°·1.08 = 0.81; parallel cos·sin·1.08 = 0.46765.
    TSchneelast it = record(tcdEC_IT, TSchneelastZone::slz1, 100.0);
    it.FNeigungTraufe = 30.0;
    it.FNeigungWalm = 45.0;
    it.FAussergewoehnlich = true;
    TCommonSchneelasten::CalcSchneelasten(it);
    EXPECT_NEAR(it.Fs, 1.08, 1e-12);
    EXPECT_NEAR(it.Fs_s, 0.81, 1e-12);
    EXPECT_NEAR(it.Fs_w, 0.46765, 1e-5);
    // Hip faces at 45°: mu 0.4, s_W = 0.4·0.9·1.5 = 0.54, both components 0.5·0.54 = 0.27.
    EXPECT_NEAR(it.FsW, 0.54, 1e-12);
    EXPECT_NEAR(it.FsW_s, 0.27, 1e-12);
    EXPECT_NEAR(it.FsW_w, 0.27, 1e-12);
    EXPECT_FALSE(it.FAussergewoehnlich);
    EXPECT_DOUBLE_EQ(it.Fs_Ad, 0.0);

    // Czech zone II (1.0), sheltered C_e 1.2: s = 0.8·1.2 = 0.96. Swiss windy site C_e 0.8.
    TSchneelast cz = record(tcdEC_CZ, TSchneelastZone::slz2, 100.0);
    cz.FUmgebung = TUmgebung::umg3;
    TCommonSchneelasten::CalcSchneelasten(cz);
    EXPECT_NEAR(cz.Fs, 0.96, 1e-12);
    TSchneelast ch = record(tcdEC_CH, TSchneelastZone::slz1, 700.0);
    ch.FKorrektur = TKorrektur::kt2;
    ch.FWindExposition = TWindExposition::we1;
    TCommonSchneelasten::CalcSchneelasten(ch);
    EXPECT_NEAR(ch.Fs, 0.8 * 0.8 * 2.0, 1e-12);

    // French shielded site C_e 1.25, region A1 at 100 m: s = 0.8·1.25·0.45 = 0.45.
    TSchneelast fr = record(tcdEC_FR, TSchneelastZone::slz1, 100.0);
    fr.FUmgebung = TUmgebung::umg2;
    TCommonSchneelasten::CalcSchneelasten(fr);
    EXPECT_NEAR(fr.Fs, 0.45, 1e-12);
    // A topography the French annex does not have is reported.
    fr.FUmgebung = TUmgebung::umg3;
    TCommonSchneelasten::CalcSchneelasten(fr);
    EXPECT_TRUE(std::isnan(fr.Fs));
    EXPECT_TRUE(fr.FMessages.contains(TLoadMessage::lmSchneelastUmgebungUngueltig));
}

TEST(SnowRoofLoad, GermanAccidentalLoad)
{
    // Zone 2 at 0 m (s_k 0.85), C_esl 2.3, pitch 20°: s_Ad = 2.3·0.8·0.85 = 1.564.
    TSchneelast s = record(tcdEC_DE, TSchneelastZone::slz3, 0.0);
    s.FNeigungTraufe = 20.0;
    s.FC_esl = 2.3;
    s.FAussergewoehnlich = true;
    TCommonSchneelasten::CalcSchneelasten(s);
    EXPECT_NEAR(s.Fs_Ad, 1.564, 1e-12);
    const double c = std::cos(20.0 * std::numbers::pi / 180.0);
    EXPECT_NEAR(s.Fs_s_Ad, c * c * 1.564, 1e-12);
    s.FAussergewoehnlich = false;
    TCommonSchneelasten::CalcSchneelasten(s);
    EXPECT_DOUBLE_EQ(s.Fs_Ad, 0.0);
}

} // namespace
} // namespace engineering
