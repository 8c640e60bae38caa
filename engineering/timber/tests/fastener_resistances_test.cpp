// Tests of the first-generation fastener resistances against hand calculations with
// EN 1995-1-1 section 8.
#include "engineering/common_timber_calculation.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace engineering {
namespace {

using C = TCommonTimberCalculation;
constexpr double fastenerResistancesInf = std::numeric_limits<double>::infinity();

TEST(TimberWithdrawal, RuleIAndDensity)
{
    // (8.40a): 1 * 11 * 8 * 80 / (1.2 cos²α + sin²α) * (rho_k/rho_a)^0.8.
    QString verweis;
    EXPECT_NEAR(C::GetHerausziehenSchraubenI_F_axalphaRk(1, 11, 8, 80, 90, 350, verweis), 7040.0, 1e-9);
    EXPECT_EQ(verweis,
              QStringLiteral("EN 1995-1-1 (2010-12), EN 1995-1-1/A2 (2014-07)\r\n8.7.2 (5) (8.40a)"));
    EXPECT_NEAR(C::GetHerausziehenSchraubenI_F_axalphaRk(1, 11, 8, 80, 0, 350), 7040.0 / 1.2, 1e-9);
    // (420/350)^0.8 = 1.2^0.8 = exp(0.8 * 0.1823216) = 1.157026
    EXPECT_NEAR(C::GetHerausziehenSchraubenI_F_axalphaRk(1, 11, 8, 80, 90, 420), 8145.50, 0.01);
    // The associated density of the screw replaces 350: f_ax,k given for 420 kg/m³.
    EXPECT_NEAR(C::GetHerausziehenSchraubenI_F_axalphaRk(1, 11, 8, 80, 90, 420, 420), 7040.0, 1e-9);
    EXPECT_NEAR(C::GetHerausziehenSchraubenI_F_axalphaRk(1, 11, 8, 80, 90, 350, 0), 7040.0, 1e-9);
    // On-rafter form: times k_1 k_2, never below 0.
    EXPECT_NEAR(C::GetHerausziehenSchraubenIAufdach_F_axalphaRk(1, 11, 8, 80, 0.5, 0.8, 90, 350), 2816.0,
                1e-9);
    EXPECT_EQ(C::GetHerausziehenSchraubenIAufdach_F_axalphaRk(1, 11, 8, 80, -1, 0.8, 90, 350), 0.0);
    EXPECT_EQ(C::GetHerausziehenSchraubenIIAufdach_F_axalphaRk(1, 1, 11, 8, 80, 0.5, -0.8, 350), 0.0);
}

TEST(TimberWithdrawal, RuleIIWithKax)
{
    EXPECT_NEAR(C::GetAusziehparameter_k_ax(30), 0.3 + 0.7 * 30 / 45, 1e-15); // 0.7667
    EXPECT_EQ(C::GetAusziehparameter_k_ax(45), 1.0);
    EXPECT_EQ(C::GetAusziehparameter_k_ax(90), 1.0);
    EXPECT_EQ(C::GetAusziehparameter_k_ax(0), 0.3);
    EXPECT_NEAR(C::GetHerausziehenSchraubenII_F_axalphaRk(1, 0.5, 11, 8, 80, 350), 3520.0, 1e-9);
    EXPECT_NEAR(C::GetHerausziehenSchraubenIIAufdach_F_axalphaRk(2, 1, 11, 8, 80, 0.5, 1, 350), 7040.0, 1e-9);
}

TEST(TimberWithdrawal, HeadPullThroughTensionAndEffectiveNumber)
{
    QString verweis;
    // (8.40b): 10 * 15² = 2250 N; with rho_a = 380: 2250 * (350/380)^0.8 = 2250 * 0.936327.
    EXPECT_NEAR(C::GetKopfdurchzug_F_axalphaRk(1, 10, 15, 350, verweis), 2250.0, 1e-9);
    EXPECT_EQ(verweis,
              QStringLiteral("EN 1995-1-1 (2010-12), EN 1995-1-1/A2 (2014-07)\r\n8.7.2 (5) (8.40b)"));
    EXPECT_NEAR(C::GetKopfdurchzug_F_axalphaRk(1, 10, 15, 350, 380), 2106.74, 0.01);
    EXPECT_NEAR(C::GetEffektiveAnzahlSchrauben_n_ef(4, verweis), 3.482202, 1e-6); // 4^0.9
    EXPECT_EQ(verweis, QStringLiteral("EN 1995-1-1 (2010-12), EN 1995-1-1/A2 (2014-07)\r\n8.7.2 (8) (8.41)"));
    EXPECT_EQ(C::GetZugfestigkeit_F_tRk(3.6, 20), 72.0);
}

TEST(TimberEmbedment, RuleByKindOfFastener)
{
    // rho_k = 350. Nails up to 8 mm (8.3.1.1 (5)): not predrilled 0.082 * 350 * d^-0.3 = 28.7 d^-0.3,
    // predrilled 28.7 (1 - 0.01 d), both whatever the angle. Screws above 6 mm (8.7.1 (4)), nails
    // above 8 mm (8.3.1.1 (6)), bolts and dowels: f_h,0,k = 28.7 (1 - 0.01 d), divided at 90° by
    // k_90 = 1.35 + 0.015 d.
    struct Case
    {
        TFastenerKind kind;
        double d, alpha;
        bool predrilled;
        double f_hk;
        const char* clause;
    };
    const char* nail = "8.3.1.1 (5) (8.15)";
    const char* nailPredrilled = "8.3.1.1 (5) (8.16)";
    const char* bolt = "8.5.1.1 (2) (8.31 / 8.32 / 8.33)";
    const Case cases[] = {
        {fkRoundNail, 6, 0, false, 16.7663, nail},         // 28.7 * 0.584191
        {fkRoundNail, 6, 90, false, 16.7663, nail},        //
        {fkRoundNail, 6, 0, true, 26.978, nailPredrilled}, // 28.7 * 0.94
        {fkRoundNail, 6, 90, true, 26.978, nailPredrilled},
        {fkOtherNail, 7, 0, false, 16.0086, nail},         // 28.7 * 7^-0.3 = 28.7 * 0.557791
        {fkOtherNail, 7, 90, false, 16.0086, nail},        //
        {fkOtherNail, 7, 0, true, 26.691, nailPredrilled}, // 28.7 * 0.93
        {fkOtherNail, 7, 90, true, 26.691, nailPredrilled},
        {fkSquareNail, 8, 0, false, 15.3800, nail},         // 28.7 * 8^-0.3 = 28.7 * 0.535887
        {fkSquareNail, 8, 90, false, 15.3800, nail},        //
        {fkSquareNail, 8, 0, true, 26.404, nailPredrilled}, // 28.7 * 0.92
        {fkSquareNail, 8, 90, true, 26.404, nailPredrilled},
        {fkScrew, 8, 0, false, 26.404, bolt},       // 28.7 * 0.92
        {fkScrew, 8, 90, false, 17.9619, bolt},     // 26.404 / 1.47
        {fkScrew, 8, 0, true, 26.404, bolt},        // the bolt rule knows no pre-drilling
        {fkScrew, 8, 90, true, 17.9619, bolt},      //
        {fkScrew, 6, 0, false, 16.7663, nail},      // screws up to 6 mm: the nail rules
        {fkRoundNail, 9, 90, false, 17.5872, bolt}, // 28.7 * 0.91 / 1.485
        {fkDowel, 12, 90, false, 16.5071, bolt},    // 28.7 * 0.88 / 1.53
        {fkBolt, 6, 90, false, 18.7347, bolt},      // 28.7 * 0.94 / 1.44
    };
    for (const Case& c : cases) {
        QString norm;
        EXPECT_NEAR(C::GetLochleibung_f_hk_(c.kind, c.d, 350, c.alpha, c.predrilled, norm), c.f_hk, 5e-4)
            << int(c.kind) << " d " << c.d << " at " << c.alpha;
        EXPECT_EQ(norm, VerweisEC(QString::fromUtf8(c.clause)));
    }
    QString untouched;
    EXPECT_TRUE(std::isnan(C::GetLochleibung_f_hk_(fkNone, 8, 350, 0, false, untouched)));
    EXPECT_TRUE(untouched.isEmpty());
}

TEST(TimberEffectiveNumber, RowsOfNailsAndDowels)
{
    struct Case
    {
        TFastenerKind kind;
        double n, a_1, d, alpha, n_ef;
    };
    const Case cases[] = {
        {fkRoundNail, 10, 40, 4, 0, 7.079458}, // a_1 = 10d: 10^0.85
        {fkRoundNail, 10, 48, 4, 0, 8.413951}, // 12d: k_ef = 0.925, 10^0.925
        {fkRoundNail, 10, 56, 4, 33, 10},      // 14d: k_ef = 1; the nail rule ignores the angle
        {fkRoundNail, 10, 28, 4, 0, 5.011872}, // 7d: 10^0.7
        {fkRoundNail, 10, 16, 4, 0, 3.162278}, // 4d: 10^0.5
        {fkRoundNail, 10, 12, 4, 0, 0},        // 3d
        {fkRoundNail, 1, 12, 4, 0, 1},         //
        {fkDowel, 4, 84, 12, 0, 2.982927},     // min(4, 4^0.9 (84/156)^0.25)
        {fkDowel, 4, 84, 12, 45, 3.491464},    // mean of 2.982927 and 4
        {fkDowel, 4, 84, 12, 90, 4},           //
        {fkDowel, 4, 84, 12, 95, 0},           //
        {fkDowel, 4, 0, 12, 0, 4},             // no spacing given: n
        {fkOtherNail, 10, 80, 8, 0, 7.079458}, // a nail of 8 mm keeps (8.17): 10d, 10^0.85
        {fkScrew, 10, 80, 8, 0, 7.438993},     // a screw of 8 mm: 10^0.9 (80/104)^0.25 = 7.943282 * 0.936513
        {fkOtherNail, 4, 84, 12, 0, 2.639016}, // nails at every diameter: 7d, 4^0.7
        {fkBolt, 10, 40, 4, 0, 7.438993},      // bolts at every diameter: 10^0.9 (40/52)^0.25, as above
    };
    for (const Case& c : cases)
        EXPECT_NEAR(C::GetAbscheren_n_ef(c.kind, c.n, c.a_1, c.d, c.alpha), c.n_ef, 1e-6)
            << int(c.kind) << " " << c.n << " " << c.a_1 << " " << c.d << " " << c.alpha;
    EXPECT_TRUE(std::isnan(C::GetAbscheren_n_ef(fkNone, 10, 40, 4, 0)));
}

TEST(TimberLateral, SteelPlateModes)
{
    // f = 20 N/mm², M = 20000 Nmm, d = 8 mm, F_ax = 1000 N (rope part 250 N).
    const TLC2Double f{20, 20}, F_ax{1000, 1000}, M{20000, 20000};
    const TLC2Boolean rope{true, false};
    // Thin, t = 4: 0.4 f t d = 256; 1.15 sqrt(2 M f d) = 2909.295 (+250 with rope).
    const auto thin = C::GetAbscherenStahlDuenn_F_vRd(fkScrew, false, f, F_ax, M, 4, 8, rope);
    EXPECT_NEAR(thin[0][0], 256, 1e-9);
    EXPECT_NEAR(thin[1][0], 3159.295, 1e-3);
    EXPECT_NEAR(thin[1][1], 2909.295, 1e-3);
    EXPECT_NEAR(C::GetAbscherenStahlDuenn_F_vRd(fkScrew, true, f, F_ax, M, 4, 8, rope)[0][0], 320, 1e-9);
    // Thick, t = 8: f t d = 1280; 1280 (sqrt(2 + 7.8125) - 1) = 2729.589; 2.3 sqrt(M f d) = 4114.365.
    const auto thick = C::GetAbscherenStahlDick_F_vRd(fkScrew, false, f, F_ax, M, 8, 8, rope);
    EXPECT_NEAR(thick[0][0], 1280, 1e-9);
    EXPECT_NEAR(thick[1][0], 2979.589, 1e-3);
    EXPECT_NEAR(thick[2][0], 4364.365, 1e-3);
    const auto both = C::GetAbscherenStahlDick_F_vRd(fkScrew, true, f, F_ax, M, 8, 8, rope);
    EXPECT_NEAR(both[0][1], 640, 1e-9);
    EXPECT_NEAR(both[1][1], 4114.365, 1e-3);
    EXPECT_EQ(both[2][0], DBL_MAX); // never governs
    // The rope part never exceeds the share of the Johansen part that EN 1995-1-1 8.2.2 (2)
    // allows for the kind of fastener; with F_ax,Rd/4 far above it, mode 1 = 2909.295 (1 + share).
    const struct
    {
        TFastenerKind kind;
        double mode1;
    } shares[] = {
        {fkRoundNail, 3345.689},  // 15 %
        {fkSquareNail, 3636.619}, // 25 %
        {fkOtherNail, 4363.943},  // 50 %
        {fkScrew, 5818.590},      // 100 %
        {fkBolt, 3636.619},       // 25 %
        {fkDowel, 2909.295},      // none
        {fkNone, 2909.295},       // a kind nobody gave: none, the safe side
    };
    for (const auto& c : shares) {
        const auto bigRope =
            C::GetAbscherenStahlDuenn_F_vRd(c.kind, false, f, {1e9, 1e9}, M, 4, 8, {true, true});
        EXPECT_NEAR(bigRope[1][0], c.mode1, 1e-2) << int(c.kind);
        const auto thickRope =
            C::GetAbscherenStahlDick_F_vRd(c.kind, true, f, {1e9, 1e9}, M, 8, 8, {true, true});
        EXPECT_NEAR(thickRope[1][0], 4114.365 * c.mode1 / 2909.295, 1e-2) << int(c.kind);
    }
    // Interpolation: thin 256 at b <= 0.5 d, thick 1280 at b >= d, linear between.
    const auto thin8 = C::GetAbscherenStahlDuenn_F_vRd(fkScrew, false, f, F_ax, M, 8, 8, rope);
    EXPECT_NEAR(C::GetAbscherenStahl_F_vRd(thin, thick, 4, 8)[0], 256, 1e-9);
    EXPECT_NEAR(C::GetAbscherenStahl_F_vRd(thin, thick, 8, 8)[0], 1280, 1e-9);
    EXPECT_NEAR(C::GetAbscherenStahl_F_vRd(thin, thick, 6, 8)[0], 768, 1e-9);
    EXPECT_NEAR(C::GetAbscherenStahl_F_vRd(thin8, thick, 6, 8)[0], 512 + (1280 - 512) * 0.5, 1e-9);
}

TEST(TimberLateral, TimberToTimberModes)
{
    // d = 8, f_h = 26.404 in both members, t_1 = 60, t_2 = 100, M = 20000 Nmm,
    // F_ax = 4000 N (rope part 1000 N); Johansen parts by (8.6) (see hand calculation):
    // (c) 7370.15, (d) 4551.65 * k_d, (e) 7239.67 * k_d, (f) 2906.76 * k_f.
    const TLC2Double f{26.404, 26.404}, F{4000, 4000}, M{20000, 20000};
    const auto r = C::GetAbscherenHolz_F_vRd(fkScrew, f, f, F, M, 60, 100, 8, true, {true, false});
    const double withRope[6] = {12673.92, 21123.2, 8370.15, 5779.23, 8601.65, 4342.78};
    const double withoutRope[6] = {12673.92, 21123.2, 7370.15, 4779.23, 7601.65, 3342.78};
    for (int mode = 0; mode < 6; ++mode) {
        EXPECT_NEAR(r[mode][0], withRope[mode], 0.01) << mode;
        EXPECT_NEAR(r[mode][1], withoutRope[mode], 0.01) << mode;
    }
    const auto plain = C::GetAbscherenHolz_F_vRd(fkScrew, f, f, F, M, 60, 100, 8, false, {false, false});
    EXPECT_NEAR(plain[3][0], 4551.65, 0.01);
    EXPECT_NEAR(plain[5][0], 2906.76, 0.01);
    // A round nail adds at most 15 % of the Johansen part: (f) 3342.78 + 501.42, (d) 4779.23 + 716.88;
    // (c) 7370.15 keeps the full F_ax/4 = 1000 (15 % of it is 1105.52).
    const auto nail = C::GetAbscherenHolz_F_vRd(fkRoundNail, f, f, F, M, 60, 100, 8, true, {true, true});
    EXPECT_NEAR(nail[5][0], 3342.78 * 1.15, 0.01);
    EXPECT_NEAR(nail[3][0], 4779.23 * 1.15, 0.01);
    EXPECT_NEAR(nail[2][0], 8370.15, 0.01);
}

TEST(TimberBuckling, CapacityChain)
{
    // d = 8, d_1 = 5.3, f_y,k = 1000, rho_k = 350, alpha = 90, E_S = 210000:
    // N_pl = 22061.8 N, N_ki = 28534.0 N, lambda = 0.8793, kappa = 0.6126, F = 13515 N.
    // A declared tensile capacity of 25 kN lies above N_pl: it caps nothing.
    EXPECT_NEAR(C::GetAusknickenSchrauben_F_kiRk(1, 1000, 8, 350, 90, 5.3, 210000, 25000), 13515.07, 0.05);
    EXPECT_NEAR(C::GetAusknickenSchrauben_F_kiRk(2, 1000, 8, 350, 90, 5.3, 210000, 25000), 27030.14, 0.1);
    // A zero modulus gives no elastic support: nothing is carried (not a NaN).
    EXPECT_EQ(C::GetAusknickenSchrauben_F_kiRk(1, 1000, 8, 350, 90, 5.3, 0, 25000), 0.0);
    // Without a tensile capacity nothing is carried either.
    EXPECT_EQ(C::GetAusknickenSchrauben_F_kiRk(1, 1000, 8, 350, 90, 5.3, 210000, 0), 0.0);
}

TEST(TimberScrewVerification, WithdrawalUsesConnectionFactor)
{
    // Italy, glulam member: gamma_M of connections 1.5, not the glulam 1.45.
    TNachweisHerausziehen n;
    n.FDesign = tcdEC_IT;
    n.FMaterial = tcmBSH;
    n.Fk_mod = {0.6, 0.9};
    n.FF_axalphaRk = 7.04;
    n.FV_d = {2, 4};
    n.FMaxMoeglicheAuslastung = 100;
    C::CalcNachweisHerausziehen(n);
    EXPECT_EQ(n.Fgamma_M, 1.5);
    EXPECT_EQ(n.Fgamma_M_Norm, QStringLiteral("UNI EN1995-1-1 NA (2010-09)\r\n2.4.1(1)P"));
    EXPECT_NEAR(n.FF_axalphaRd[0], 2.816, 1e-12); // 0.6 * 7.04 / 1.5
    EXPECT_NEAR(n.FF_axalphaRd[1], 4.224, 1e-12);
    EXPECT_NEAR(n.FAuslastung[0], 71.0227, 1e-4); // 2 / 2.816
    EXPECT_NEAR(n.FAuslastung[1], 94.6970, 1e-4); // 4 / 4.224
    EXPECT_NEAR(n.FMaxAuslastung, 94.6970, 1e-4);
    EXPECT_TRUE(n.FIsAuslastungOK);

    TNachweisHineindruecken push;
    push.FDesign = tcdEC;
    push.FMaterial = tcmPollmeierBaubuche; // LVL 1.2 would be unconservative
    push.Fk_mod = {0.6, 0.9};
    push.FF_axalphaRk = 7.04;
    C::CalcNachweisHineindruecken(push);
    EXPECT_EQ(push.Fgamma_M, 1.3);
}

TEST(TimberScrewVerification, CompressionCountsByItsMagnitude)
{
    // EN 1995-1-1 8.7.2: pushing-in is verified with the withdrawal resistance, so an action of
    // -4 kN uses as much of F_ax,Rd = 0.9 * 7.04 / 1.3 = 4.873846 kN as +4 kN: 82.07 %; -6 kN
    // (123.1 %) fails in both verifications.
    for (double action : {4.0, -4.0, -6.0}) {
        TNachweisHerausziehen pull;
        TNachweisHineindruecken push;
        for (TNachweisHerausziehen* n : {&pull, static_cast<TNachweisHerausziehen*>(&push)}) {
            n->Fk_mod = {0.9, 0.9};
            n->FF_axalphaRk = 7.04;
            n->FV_d = {action, action};
            n->FMaxMoeglicheAuslastung = 100;
        }
        C::CalcNachweisHerausziehen(pull);
        C::CalcNachweisHineindruecken(push);
        for (const TNachweisHerausziehen* n : {&pull, static_cast<TNachweisHerausziehen*>(&push)}) {
            EXPECT_NEAR(n->FAuslastung[1], std::fabs(action) / 4.873846 * 100.0, 1e-4) << action;
            EXPECT_EQ(n->FIsAuslastungOK, std::fabs(action) < 4.873846) << action;
        }
    }
}

TEST(TimberScrewVerification, CompressionInHeadPullThroughAndTensionByItsMagnitude)
{
    // Two screws, n_ef = 2^0.9 = 1.866066 (8.41). Head pull-through, f_head,k 10, d_h 15, rho_k 350:
    // F_ax,Rk = 1.866066 * 10 * 15² = 4.198649 kN, k_mod 0.6: F_ax,Rd = 0.6 * 4.198649 / 1.3 =
    // 1.937838 kN. Steel, f_tens,k 20 kN: F_t,Rk = 37.32132 kN, gamma_M 1.3: F_t,Rd = 28.70871 kN.
    // Neither holds for compression (the head lifts off, the steel buckles): a compressive action
    // counts by its magnitude with a hint, so it can no longer pass by its sign.
    struct Case
    {
        double action;
        double head, steel; // utilisations, percent
        bool headOK, steelOK, hint;
    };
    const Case cases[] = {
        {1.35, 69.6653, 4.7024, true, true, false},
        {-1.35, 69.6653, 4.7024, true, true, true},
        {-2.5, 129.0098, 8.7082, false, true, true},
        {-30.0, 1548.1172, 104.4979, false, false, true},
    };
    for (const Case& c : cases) {
        TNachweisKopfdurchzug head;
        head.Fn = 2;
        head.Ff_headk = 10;
        head.Fd_h = 15;
        head.Frho_k = 350;
        head.Fk_mod = {0.6, 0.6};
        head.FV_d = {c.action, c.action};
        head.FMaxMoeglicheAuslastung = 100;
        C::CalcNachweisKopfdurchzug(head);
        TNachweisZugfestigkeit steel;
        steel.Fn = 2;
        steel.Ff_tensk = 20;
        steel.FV_d = {c.action, c.action};
        steel.FMaxMoeglicheAuslastung = 100;
        C::CalcNachweisZugfestigkeit(steel);

        EXPECT_NEAR(head.FMaxAuslastung, c.head, 1e-4) << c.action;
        EXPECT_NEAR(steel.FMaxAuslastung, c.steel, 1e-4) << c.action;
        EXPECT_EQ(head.FIsAuslastungOK, c.headOK) << c.action;
        EXPECT_EQ(steel.FIsAuslastungOK, c.steelOK) << c.action;
        EXPECT_EQ(head.FMessages.contains(DesignMessageId::CompressionByMagnitude), c.hint) << c.action;
        EXPECT_EQ(steel.FMessages.contains(DesignMessageId::CompressionByMagnitude), c.hint) << c.action;
        EXPECT_FALSE(head.FMessages.hasErrors() || steel.FMessages.hasErrors()) << c.action;
    }
}

TEST(TimberScrewVerification, MissingCatalogueValueFails)
{
    TNachweisHerausziehen n;
    n.Fk_mod = {0.6, 0.9};
    n.FF_axalphaRk = 0; // a missing withdrawal parameter reads as 0
    n.FV_d = {0, 1};
    n.FMaxMoeglicheAuslastung = 100;
    C::CalcNachweisHerausziehen(n);
    EXPECT_EQ(n.FAuslastung[0], fastenerResistancesInf);
    EXPECT_FALSE(n.FIsAuslastungOK);
    EXPECT_TRUE(n.FMessages.contains(DesignMessageId::NoResistance));
    // Rerun with the value: the message of the earlier run is gone.
    n.FF_axalphaRk = 7.04;
    C::CalcNachweisHerausziehen(n);
    EXPECT_TRUE(n.FIsAuslastungOK);
    EXPECT_TRUE(n.FMessages.isEmpty());
}

TEST(TimberScrewVerification, HeadPullThrough)
{
    TNachweisKopfdurchzug n;
    n.FDesign = tcdEC;
    n.FMaterial = tcmBSH;
    n.Fn = 1;
    n.Ff_headk = 10;
    n.Fd_h = 15;
    n.Frho_k = 350;
    n.Fk_mod = {0.6, 0.9};
    n.FV_d = {0.5, 1.5};
    n.FMaxMoeglicheAuslastung = 100;
    C::CalcNachweisKopfdurchzug(n);
    EXPECT_EQ(n.Fn_ef, 1.0);
    EXPECT_NEAR(n.FF_axalphaRk, 2.25, 1e-12);
    EXPECT_EQ(n.Fgamma_M, 1.3); // connection, not glulam 1.25
    EXPECT_NEAR(n.FF_axalphaRd[1], 0.9 * 2.25 / 1.3, 1e-12);
    EXPECT_NEAR(n.FAuslastung[1], 96.2963, 1e-4); // 1.5 / 1.557692
    EXPECT_TRUE(n.FIsAuslastungOK);
    n.Frho_a = 380;
    C::CalcNachweisKopfdurchzug(n);
    EXPECT_NEAR(n.FF_axalphaRk, 2.10674, 1e-5);
    EXPECT_FALSE(n.FIsAuslastungOK); // 1.5 / (0.9 * 2.10674 / 1.3) = 102.8 %
}

TEST(TimberScrewVerification, TensileCapacity)
{
    TNachweisZugfestigkeit n;
    n.FDesign = tcdEC_IT;
    n.Fn = 4;
    n.Ff_tensk = 20;
    n.FV_d = {-10, 40};
    n.FMaxMoeglicheAuslastung = 100;
    C::CalcNachweisZugfestigkeit(n);
    // n_ef = 4^0.9 = 3.48220; F_t,Rk = 69.644; gamma_M of steel in Italy 1.5.
    EXPECT_NEAR(n.FF_tRk, 69.6440, 1e-4);
    EXPECT_EQ(n.FF_tRk_Norm,
              QStringLiteral("EN 1995-1-1 (2010-12), EN 1995-1-1/A2 (2014-07)\r\n8.7.2 (7) (8.40c)"));
    EXPECT_EQ(n.Fgamma_M, 1.5);
    EXPECT_NEAR(n.FF_tRd, 46.4294, 1e-4);
    EXPECT_NEAR(n.FAuslastung[0], 21.5380, 1e-4); // the compressive force by its magnitude
    EXPECT_NEAR(n.FAuslastung[1], 86.1524, 1e-4); // 40 / 46.42936
    EXPECT_TRUE(n.FIsAuslastungOK);
    n.FDesign = tcdEC_DE;
    C::CalcNachweisZugfestigkeit(n);
    EXPECT_EQ(n.Fgamma_M, 1.3);
}

TEST(TimberScrewVerification, Buckling)
{
    TNachweisAusknicken n;
    n.Fn = 1;
    n.Fd = 8;
    n.Fd_1 = 5.3;
    n.Ff_yk = 1000;
    n.Ff_tensk = 25; // kN, above pi 5.3²/4 * 1000 = 22.06 kN: f_y,k stays 1000
    n.Frho_k = 350;
    n.Falpha = 90;
    n.FE_S = 210000;
    n.FV_d = {5, 10};
    n.FMaxMoeglicheAuslastung = 100;
    C::CalcNachweisAusknicken(n);
    EXPECT_NEAR(n.FN_plk, 22061.83, 0.01);
    EXPECT_NEAR(n.Fc_h, 100.10, 1e-9);
    EXPECT_NEAR(n.FI_S, 38.7323, 1e-4);
    EXPECT_NEAR(n.FN_kik, 28534.05, 0.01);
    EXPECT_NEAR(n.Flambda_k, 0.879304, 1e-6);
    EXPECT_TRUE(n.Fuse_k);
    EXPECT_NEAR(n.Fk, 1.053017, 1e-6);
    EXPECT_NEAR(n.Fkappa_c.FWert, 0.612600, 1e-6);
    EXPECT_EQ(n.Fkappa_c.FErgebnis, QStringLiteral(R"(κ_c\;\;=\;\;{1/k+\sqrt{k^2-λ_k^2}}\;\;=\;\;%.2f)"));
    EXPECT_NEAR(n.FF_kiRk, 13.51507, 1e-5);
    EXPECT_EQ(n.Fgamma_M.FWert, 1.3);
    EXPECT_NEAR(n.FF_kiRd, 10.39621, 1e-5);
    EXPECT_NEAR(n.FAuslastung[1], 96.1889, 1e-4);
    EXPECT_TRUE(n.FIsAuslastungOK);

    EXPECT_EQ(n.Ff_yk, 1000);

    // A slender-free screw: f_y,k = 30 gives lambda = sqrt(661.9/28534) = 0.152.
    n.Ff_yk = 30;
    C::CalcNachweisAusknicken(n);
    EXPECT_FALSE(n.Fuse_k);
    EXPECT_EQ(n.Fkappa_c.FWert, 1.0);
    EXPECT_NEAR(n.Fk, 1.053017, 1e-6); // k keeps the earlier run's value
    EXPECT_EQ(n.Fkappa_c.FErgebnis, QStringLiteral(R"(κ_c\;\;=\;\;\1)"));

    // A core diameter of 0 (missing catalogue value) fails instead of giving NaN.
    n.Fd_1 = 0;
    C::CalcNachweisAusknicken(n);
    EXPECT_FALSE(std::isnan(n.Flambda_k));
    EXPECT_EQ(n.FF_kiRd, 0.0);
    EXPECT_FALSE(n.FIsAuslastungOK);
    EXPECT_TRUE(n.FMessages.contains(DesignMessageId::InvalidDivisor));
}

TEST(TimberScrewVerification, BucklingNeverAboveTheTensileCapacity)
{
    // The generic screw d 8, d_1 5.4: f_tens,k = 600 * pi 5.4²/4 = 13.74 kN, while f_y,k = 1000 would
    // give N_pl = 22.90 kN. f_y,k = 13740 / 22.90221 = 599.94 N/mm², N_pl = 13740 N;
    // I_S = pi 5.4^4/64 = 41.7393 mm^4, N_ki = sqrt(100.1 * 210000 * 41.7393) = 29621.0 N;
    // lambda = sqrt(13740/29621.0) = 0.681073, k = 0.5 (1 + 0.49 * 0.481073 + 0.463860) = 0.849793,
    // kappa = 1 / (0.849793 + sqrt(0.722148 - 0.463860)) = 0.736369; F_ki,Rk = 10.1177 kN.
    TNachweisAusknicken n;
    n.Fn = 1;
    n.Fd = 8;
    n.Fd_1 = 5.4;
    n.Ff_yk = 1000;
    n.Ff_tensk = 13.74;
    n.Frho_k = 350;
    n.Falpha = 90;
    n.FE_S = 210000;
    n.FV_d = {10, 10};
    n.FMaxMoeglicheAuslastung = 100;
    C::CalcNachweisAusknicken(n);
    EXPECT_NEAR(n.Ff_yk, 599.94, 0.01);
    EXPECT_NEAR(n.FN_plk, 13740.0, 1e-6);
    EXPECT_NEAR(n.Flambda_k, 0.681073, 1e-5);
    EXPECT_NEAR(n.FF_kiRk, 10.1177, 1e-3);
    EXPECT_TRUE(n.FMessages.isEmpty());

    // A product that declares 25 kN: N_pl = 22.90 kN as from f_y,k = 1000.
    n.Ff_yk = 1000;
    n.Ff_tensk = 25;
    C::CalcNachweisAusknicken(n);
    EXPECT_EQ(n.Ff_yk, 1000);
    EXPECT_NEAR(n.FN_plk, 22902.21, 0.01);

    // No tensile capacity (a missing catalogue value): nothing is carried, with a message.
    n.Ff_tensk = 0;
    C::CalcNachweisAusknicken(n);
    EXPECT_EQ(n.FF_kiRd, 0.0);
    EXPECT_FALSE(n.FIsAuslastungOK);
    EXPECT_TRUE(n.FMessages.contains(DesignMessageId::NoResistance));
}

} // namespace
} // namespace engineering
