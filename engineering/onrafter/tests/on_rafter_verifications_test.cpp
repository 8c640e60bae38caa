// Tests of the on-rafter fastener verifications against hand calculations.
#include "engineering/common_timber_calculation.h"
#include "engineering/onrafter/nachweis_herausziehen_ausklinkung.h"
#include "engineering/onrafter/on_rafter_verifications.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace engineering {
namespace {

using Verify = OnRafterVerifications;
constexpr double onRafterVerificationsInf = std::numeric_limits<double>::infinity();
constexpr double onRafterVerificationsNan = std::numeric_limits<double>::quiet_NaN();

// Head pull-through of a screw with d_h = 15 mm, f_head,k = 10 N/mm² in a glulam counter
// batten of 350 kg/m³: F_Rk = 10 * 15² * (350/350)^0.8 = 2250 N = 2.25 kN.
// gamma_M of connections 1.3 (not the 1.25 of glulam), 1.0 accidental:
// F_Rd = 0.6 * 2.25 / 1.3 = 1.038462, 0.9 * 2.25 / 1.3 = 1.557692, 1.1 * 2.25 / 1.0 = 2.475.
TNachweisKopfdurchzugAufdach headPullThroughRecord()
{
    TNachweisKopfdurchzugAufdach r;
    r.FDesign = tcdEC;
    r.FMaterial = tcmBSH;
    r.Fk_mod = {0.6, 0.9, 1.1};
    r.Fd_h = 15;
    r.Ff_headk = 10;
    r.Frho_k = 350;
    r.FGebaeude = gdPult;
    r.Fmax_f_z[0] = {0.5, 1.0, 0, 2.0, 0.5, 0.5};
    r.Fmax_f_z[1] = {1.0, 1.0, 0, 1.0, 3.0, 1.0};
    r.Fmax_f_z[2] = {5, 5, 0, 5, 5, 0.1};
    return r;
}

TEST(OnRafterSpacing, HeadPullThroughColumnsAndAreas)
{
    TNachweisKopfdurchzugAufdach r = headPullThroughRecord();
    Verify::CalcNachweisKopfdurchzugAufdach(r);
    EXPECT_EQ(r.Fn_ef, 1.0);
    EXPECT_NEAR(r.FF_axalphaRk, 2.25, 1e-12);
    EXPECT_EQ(r.Fgamma_M[0], 1.3);
    EXPECT_EQ(r.Fgamma_M[2], 1.0);
    EXPECT_NEAR(r.FF_axalphaRd[0], 1.038462, 1e-6);
    EXPECT_NEAR(r.FF_axalphaRd[2], 2.475, 1e-12);
    EXPECT_TRUE(r.FMessages.isEmpty());
    // e = min(F_Rd1 / f1, F_Rd2 / f2); column 3 is ignored though its forces are largest.
    const double expected[6] = {1.557692, 1.038462, DBL_MAX, 0.519231, 0.519231, 1.557692};
    for (int s = 0; s < 6; ++s)
        EXPECT_NEAR(r.Fe[s], expected[s], 1e-6) << s;
    EXPECT_EQ(r.Fe[2], DBL_MAX); // no force: the finite stand-in of column 3

    // Accidental: column 3 governs with 2.475 / 5 = 0.495, section 6 keeps 1.557692
    // (2.475 / 0.1 = 24.75); section 3 without force is infinite.
    r.FAussergewoehnlich = true;
    Verify::CalcNachweisKopfdurchzugAufdach(r);
    const double accidental[6] = {0.495, 0.495, onRafterVerificationsInf, 0.495, 0.495, 1.557692};
    for (int s : {0, 1, 3, 4, 5})
        EXPECT_NEAR(r.Fe[s], accidental[s], 1e-6) << s;
    EXPECT_EQ(r.Fe[2], onRafterVerificationsInf);

    // The hip area counts for a hipped roof only: 1.557692 / 3.0 = 0.519231 in section 6.
    r = headPullThroughRecord();
    r.Fmax_f_zW[1][5] = 3.0;
    Verify::CalcNachweisKopfdurchzugAufdach(r);
    EXPECT_NEAR(r.Fe[5], 1.557692, 1e-6);
    r.FGebaeude = gdWalm;
    Verify::CalcNachweisKopfdurchzugAufdach(r);
    EXPECT_NEAR(r.Fe[5], 0.519231, 1e-6);
}

TEST(OnRafterSpacing, NailHeadWithdrawalAndTension)
{
    // Nail head: F_Rk = 6² * 25 / 1000 = 0.9 kN, no density; 0.6 * 0.9 / 1.3 / 0.2 = 2.076923.
    TNachweisKopfdurchzugAufdach nail;
    nail.Fk_mod = {0.6, 0.6, 0.6};
    nail.Fd_h = 6;
    nail.Ff_headk = 25;
    nail.Frho_k = 0; // not used
    nail.Fmax_f_z[0].fill(0.2);
    nail.Fmax_f_z[1].fill(0.2);
    Verify::CalcNachweisKopfdurchzugAufdachNails(nail);
    EXPECT_NEAR(nail.FF_axalphaRk, 0.9, 1e-12);
    EXPECT_NEAR(nail.Fe[0], 2.076923, 1e-6);

    // Counter-batten withdrawal: 0.9 * 4.0 / 1.3 = 2.769231 kN, / 2 kN/m = 1.384615 m; not
    // carried out, every spacing is 0 whatever the forces.
    TNachweisHerausziehenKlAufdach kl;
    kl.FNachweisGefuehrt = true;
    kl.Fk_mod = {0.9, 0.9, 0.9};
    kl.FF_axalphaRk = 4.0;
    kl.Fmax_f_z[0].fill(2.0);
    kl.Fmax_f_z[1].fill(2.0);
    Verify::CalcNachweisHerausziehenKlAufdach(kl);
    EXPECT_NEAR(kl.FF_axalphaRd[0], 2.769231, 1e-6);
    EXPECT_NEAR(kl.Fe[3], 1.384615, 1e-6);
    kl.FNachweisGefuehrt = false;
    kl.Fmax_f_z[0].fill(1e9);
    Verify::CalcNachweisHerausziehenKlAufdach(kl);
    for (double e : kl.Fe)
        EXPECT_EQ(e, 0.0);
    EXPECT_TRUE(kl.FMessages.isEmpty());

    // Rafter withdrawal, Italian annex: gamma_M 1.5; 1.0 * 6 / 1.5 / 2 = 2.0 m.
    TNachweisHerausziehenSparrenAufdach sp;
    sp.FDesign = tcdEC_IT;
    sp.Fk_mod = {1.0, 1.0, 1.0};
    sp.FF_axalphaRk = 6.0;
    sp.Fmax_f_z[0].fill(2.0);
    Verify::CalcNachweisHerausziehenSparrenAufdach(sp);
    EXPECT_NEAR(sp.Fe[0], 2.0, 1e-12);

    // Tension of the steel, Italian annex: gamma_M of steel 1.5, no k_mod;
    // F_t,Rd = 10 / 1.5 = 6.6667 kN, / 2 = 3.3333 m; accidental 10 / 1.0 / 2 = 5 m.
    TNachweisZugfestigkeitAufdach t;
    t.FDesign = tcdEC_IT;
    t.Ff_tensk = 10;
    t.FAussergewoehnlich = true;
    t.Fmax_f_z[0].fill(2.0);
    t.Fmax_f_z[1].fill(2.0);
    t.Fmax_f_z[2].fill(2.0);
    Verify::CalcNachweisZugfestigkeitAufdach(t);
    EXPECT_EQ(t.FF_tRk, 10.0);
    EXPECT_NEAR(t.FF_tRd[0], 6.666667, 1e-6);
    EXPECT_EQ(t.FF_tRd[2], 10.0);
    EXPECT_NEAR(t.Fe[0], 3.333333, 1e-6);
}

TEST(OnRafterSpacing, ZeroResistanceAndNotANumberFail)
{
    // A missing head parameter reads as 0: no resistance, spacing 0 and a message.
    TNachweisKopfdurchzugAufdach r = headPullThroughRecord();
    r.Ff_headk = 0;
    Verify::CalcNachweisKopfdurchzugAufdach(r);
    EXPECT_TRUE(r.FMessages.contains(DesignMessageId::NoResistance));
    for (double e : r.Fe)
        EXPECT_EQ(e, 0.0);

    // k_mod of column 3 missing matters only in the accidental situation.
    r = headPullThroughRecord();
    r.Fk_mod[2] = 0;
    Verify::CalcNachweisKopfdurchzugAufdach(r);
    EXPECT_TRUE(r.FMessages.isEmpty());
    r.FAussergewoehnlich = true;
    Verify::CalcNachweisKopfdurchzugAufdach(r);
    EXPECT_TRUE(r.FMessages.contains(DesignMessageId::NoResistance));
    EXPECT_EQ(r.Fe[0], 0.0);

    // A force that is not a number zeroes its section; in section 5 of a duopitch roof,
    // which carries no load, it raises no message.
    r = headPullThroughRecord();
    r.Fmax_f_z[1][1] = onRafterVerificationsNan;
    Verify::CalcNachweisKopfdurchzugAufdach(r);
    EXPECT_EQ(r.Fe[1], 0.0);
    EXPECT_NEAR(r.Fe[0], 1.557692, 1e-6);
    EXPECT_TRUE(r.FMessages.contains(DesignMessageId::UtilisationNotANumber));
    r = headPullThroughRecord();
    r.FGebaeude = gdSattel;
    r.Fmax_f_z[0][4] = onRafterVerificationsNan;
    Verify::CalcNachweisKopfdurchzugAufdach(r);
    EXPECT_EQ(r.Fe[4], 0.0);
    EXPECT_TRUE(r.FMessages.isEmpty());
}

// Shear timber block: F_Rd as in the spacing test (1.038462, 1.557692, 2.475 kN).
TNachweisKopfdurchzugShAufdach shearTimberRecord()
{
    TNachweisKopfdurchzugShAufdach r;
    r.Fk_mod = {0.6, 0.9, 1.1};
    r.FF_axalphaRk = 2.25;
    r.FMaxMoeglicheAuslastung = 100;
    r.Fmax_f_z[0].fill(0.5);               // 0.5 / 1.038462 = 48.15 %
    r.Fmax_f_z[1].fill(1.0);               // 1.0 / 1.557692 = 64.20 %
    r.Fmax_f_z[2].fill(5.0);               // 202 %, accidental only
    r.Fmax_f_z[0][4] = 1.5576923076923077; // 150 % in section 5
    return r;
}

TEST(OnRafterShearTimber, DuopitchIgnoresSectionsFiveAndSix)
{
    TNachweisKopfdurchzugShAufdach r = shearTimberRecord();
    r.FGebaeude = gdSattel;
    Verify::CalcNachweisKopfdurchzugShAufdach(r);
    EXPECT_NEAR(r.FAuslastung[0], 64.1975, 1e-4);
    EXPECT_NEAR(r.FAuslastung[4], 150.0, 1e-9);
    EXPECT_NEAR(r.FMaxAuslastung, 64.1975, 1e-4);
    EXPECT_TRUE(r.FIsAuslastungOK);

    r.FGebaeude = gdPult;
    Verify::CalcNachweisKopfdurchzugShAufdach(r);
    EXPECT_NEAR(r.FMaxAuslastung, 150.0, 1e-9);
    EXPECT_FALSE(r.FIsAuslastungOK);

    // Accidental column: 2.475 kN carries exactly 100 %, which passes.
    r = shearTimberRecord();
    r.FGebaeude = gdSattel;
    r.FAussergewoehnlich = true;
    r.Fmax_f_z[2].fill(2.475);
    Verify::CalcNachweisKopfdurchzugShAufdach(r);
    EXPECT_NEAR(r.FMaxAuslastung, 100.0, 1e-9);
    EXPECT_TRUE(r.FIsAuslastungOK);
}

TEST(OnRafterShearTimber, TensionAndMissingResistance)
{
    // F_t,Rk = 2 * 10 = 20 kN with the caller's n_ef; / 1.3 = 15.3846; 7.6923 kN = 50 %.
    TNachweisZugfestigkeitShAufdach t;
    t.Fn_ef = 2;
    t.Ff_tensk = 10;
    t.FMaxMoeglicheAuslastung = 100;
    t.FGebaeude = gdWalm;
    t.Fmax_f_zW[0].fill(7.6923076923076925);
    Verify::CalcNachweisZugfestigkeitShAufdach(t);
    EXPECT_EQ(t.FF_tRk, 20.0);
    EXPECT_NEAR(t.FMaxAuslastung, 50.0, 1e-9);
    EXPECT_TRUE(t.FIsAuslastungOK);

    // No withdrawal resistance: infinite utilisation, a message, and no pass.
    TNachweisHerausziehenShAufdach w;
    w.Fk_mod = {0.6, 0.9, 1.1};
    w.FF_axalphaRk = 0;
    w.FMaxMoeglicheAuslastung = 100;
    Verify::CalcNachweisHerausziehenShAufdach(w);
    EXPECT_EQ(w.FMaxAuslastung, onRafterVerificationsInf);
    EXPECT_TRUE(w.FMessages.contains(DesignMessageId::NoResistance));
    EXPECT_FALSE(w.FIsAuslastungOK);
}

TEST(OnRafterProof, PulloutRafterWithInsulationFactors)
{
    // k_1 = 200 / 240, k_2 = 0.10 / 0.12; F_Rk,k12 = 5.0 * 0.833333 * 0.833333 = 3.472222;
    // F_Rd = 0.9 * 3.472222 / 1.3 = 2.403846 kN; 1.201923 kN/m gives 2.0 m.
    TOnRafterPulloutRafterDruckfest p;
    p.FNachweisGefuehrt = true;
    p.FFixedF_axalphaRk = true;
    p.FF_axalphaRk = 5.0;
    p.Fk_12 = true;
    p.Ft_HI = 240;
    p.Fsigma_10 = 0.10;
    p.Fk_mod = 0.9;
    p.FF_d = {0, 1.2019230769230769, 2.403846153846154, 0, 0, 0};
    Verify::CalcOnRafterPulloutRafter(p);
    EXPECT_NEAR(p.Fk_1, 200.0 / 240.0, 1e-15);
    EXPECT_NEAR(p.Fk_2, 0.10 / 0.12, 1e-15);
    EXPECT_NEAR(p.FF_axalphaRkk12, 3.472222, 1e-6);
    EXPECT_NEAR(p.FF_axalphaRd, 2.403846, 1e-6);
    EXPECT_EQ(p.Fe[0], 500.0); // F_d = 0: the spacing of a section without force
    EXPECT_NEAR(p.Fe[1], 2.0, 1e-12);
    EXPECT_NEAR(p.Fe[2], 1.0, 1e-12);

    // 160 mm and 0.12 N/mm² reduce nothing.
    p.Ft_HI = 160;
    p.Fsigma_10 = 0.12;
    Verify::CalcOnRafterPulloutRafter(p);
    EXPECT_EQ(p.Fk_1, 1.0);
    EXPECT_EQ(p.Fk_2, 1.0);
    EXPECT_EQ(p.FF_axalphaRkk12, 5.0);

    // No insulation thickness: a failing proof with a message, never an unreduced one.
    p.Ft_HI = 0;
    Verify::CalcOnRafterPulloutRafter(p);
    EXPECT_TRUE(p.FMessages.contains(DesignMessageId::InvalidDivisor));
    for (double e : p.Fe)
        EXPECT_EQ(e, 0.0);

    // Not carried out: 0 in every section, no message.
    p.FNachweisGefuehrt = false;
    Verify::CalcOnRafterPulloutRafter(p);
    EXPECT_EQ(p.Fe[0], 0.0);
    EXPECT_TRUE(p.FMessages.isEmpty());
}

TEST(OnRafterProof, SpacingProofsOfEveryMode)
{
    // Rule I: 1 * 11 * 8 * 80 / 1.0 = 7040 N at 90°; rule II with k_ax 0.5: 3520 N.
    TOnRafterPulloutCounterbattenDruckfest kl;
    kl.FNachweisGefuehrt = true;
    kl.Ff_axk = 11;
    kl.Fd = 8;
    kl.Fl_ef = 80;
    kl.Falpha = 90;
    kl.Frho_k = 350;
    kl.Fk_ax = 0.5;
    kl.Fk_mod = 0.9;
    kl.FF_d.fill(1.0);
    Verify::CalcOnRafterPulloutCounterbatten(kl);
    EXPECT_NEAR(kl.FF_axalphaRk, 7.04, 1e-12);
    EXPECT_NEAR(kl.Fe[0], 4.873846, 1e-6); // 0.9 * 7.04 / 1.3
    kl.FAussergewoehnlich = true;
    kl.FPulloutType = ptNew;
    Verify::CalcOnRafterPulloutCounterbatten(kl);
    EXPECT_NEAR(kl.FF_axalphaRk, 3.52, 1e-12);
    EXPECT_NEAR(kl.Fe[0], 3.168, 1e-12);            // 0.9 * 3.52 / 1.0
    kl.FPulloutType = static_cast<TPulloutType>(2); // unknown rule: F_Rk as it was
    kl.FF_axalphaRk = 1.0;
    Verify::CalcOnRafterPulloutCounterbatten(kl);
    EXPECT_EQ(kl.FF_axalphaRk, 1.0);

    // Head pull-through: 0.9 * 2.25 / 1.3 / 0.5 = 3.115385 m.
    TOnRafterHeadPullThroughDruckfest h;
    h.FNachweisGefuehrt = true;
    h.Ff_headk = 10;
    h.Fd_h = 15;
    h.Frho_k = 350;
    h.Fk_mod = 0.9;
    h.FF_d.fill(0.5);
    Verify::CalcOnRafterHeadPullThrough(h);
    EXPECT_NEAR(h.Fe[5], 3.115385, 1e-6);

    // Tension with the factor of steel for the Italian annex: 12 / 1.5 = 8 kN, / 4 = 2 m.
    TOnRafterTensileStrengthDruckfest t;
    t.FNachweisGefuehrt = true;
    t.FDesign = tcdEC_IT;
    t.FMaterial = tcmStahl;
    t.Ff_tensk = 12;
    t.FF_d.fill(4.0);
    Verify::CalcOnRafterTensileStrength(t);
    EXPECT_EQ(t.FF_tRd, 8.0);
    EXPECT_EQ(t.Fe[0], 2.0);

    // A missing tensile capacity fails even in sections without force.
    t.Ff_tensk = 0;
    t.FF_d[0] = 0;
    Verify::CalcOnRafterTensileStrength(t);
    EXPECT_EQ(t.Fe[0], 0.0);
    EXPECT_TRUE(t.FMessages.contains(DesignMessageId::NoResistance));
}

TEST(OnRafterProof, ShearTimberProofsPerSection)
{
    // n_ef = 4^0.9 = 3.482202; F_Rk = 3.482202 * 2.25 = 7.834955 kN;
    // F_Rd = 0.9 * 7.834955 / 1.3 = 5.424200 kN; 2.712100 kN is 50 %.
    TOnRafterHeadPullThroughSchubholz h;
    h.FNachweisGefuehrt = true;
    h.Fn = 4;
    h.Ff_headk = 10;
    h.Fd_h = 15;
    h.Frho_k = 350;
    h.Fk_mod = 0.9;
    h.FF_d.fill(2.7120998318071561);
    h.Feta.fill(7.0);
    Verify::CalcOnRafterHeadPullThroughSchubholz(h, s6_3);
    EXPECT_NEAR(h.Fn_ef, 3.482202, 1e-6);
    EXPECT_NEAR(h.FF_axalphaRd, 5.424200, 1e-6);
    EXPECT_NEAR(h.Feta[2], 50.0, 1e-9);
    for (int s : {0, 1, 3, 4, 5})
        EXPECT_EQ(h.Feta[s], 7.0) << s;

    // s6_All is refused: nothing changes, a message says why.
    Verify::CalcOnRafterHeadPullThroughSchubholz(h, s6_All);
    EXPECT_TRUE(h.FMessages.contains(DesignMessageId::InvalidArgument));
    EXPECT_EQ(h.Feta[0], 7.0);

    // A thread without withdrawal capacity and a force: infinite utilisation, not 0.
    TOnRafterPulloutCounterbattenSchubholz kl;
    kl.FNachweisGefuehrt = true;
    kl.Fn = 2;
    kl.Fk_mod = 0.9;
    kl.FF_d.fill(1.0);
    Verify::CalcOnRafterPulloutCounterbattenSchubholz(kl, s6_1);
    EXPECT_EQ(kl.Feta[0], onRafterVerificationsInf);
    EXPECT_TRUE(kl.FMessages.contains(DesignMessageId::NoResistance));
    kl.FNachweisGefuehrt = false;
    Verify::CalcOnRafterPulloutCounterbattenSchubholz(kl, s6_1);
    EXPECT_EQ(kl.Feta[0], 0.0);

    // Rafter withdrawal, rule I with n_ef = 2^0.9 = 1.866066: 7.04 * 1.866066 = 13.137103 kN;
    // 0.9 * 13.137103 / 1.3 = 9.094917 kN; 4.547459 kN is 50 %. No force gives 0.
    TOnRafterPulloutRafterSchubholz sp;
    sp.FNachweisGefuehrt = true;
    sp.Fn = 2;
    sp.Ff_axk = 11;
    sp.Fd = 8;
    sp.Fl_ef = 80;
    sp.Falpha = 90;
    sp.Frho_k = 350;
    sp.Fk_mod = 0.9;
    sp.FF_d = {4.5474585, 0, 0, 0, 0, 0};
    Verify::CalcOnRafterPulloutRafterSchubholz(sp, s6_1);
    Verify::CalcOnRafterPulloutRafterSchubholz(sp, s6_2);
    EXPECT_NEAR(sp.Feta[0], 50.0, 1e-5);
    EXPECT_EQ(sp.Feta[1], 0.0);

    // Tension: n_ef 2^0.9 * 10 = 18.660660 kN / 1.3 = 14.354354; 7.177177 kN is 50 %.
    TOnRafterTensileStrengthSchubholz t;
    t.FNachweisGefuehrt = true;
    t.Fn = 2;
    t.Ff_tensk = 10;
    t.FF_d.fill(7.177177);
    Verify::CalcOnRafterTensileStrengthSchubholz(t, s6_6);
    EXPECT_NEAR(t.Feta[5], 50.0, 1e-5);
}

TEST(OnRafterProof, OperationsOfTheTimberCalculation)
{
    // A module calculation calls the verifications as its own operations.
    TCommonTimberCalculation calculation;
    TNachweisHerausziehenSparrenAufdach r;
    r.Fk_mod = {1.3, 1.3, 1.3};
    r.FF_axalphaRk = 2.0;
    r.Fmax_f_z[0].fill(4.0);
    r.Fmax_f_z[1].fill(4.0);
    calculation.CalcNachweisHerausziehenSparrenAufdach(r);
    EXPECT_NEAR(r.Fe[0], 0.5, 1e-15); // 1.3 * 2.0 / 1.3 / 4.0

    // The notch record owns its three screw verifications, each fresh.
    const TNachweisHerausziehenAusklinkung notch;
    EXPECT_EQ(notch.FAnordnung, antOben);
    EXPECT_EQ(notch.FF_t90d, (TLC2Double{0, 0}));
    EXPECT_FALSE(notch.FHerausziehenOben.FNachweisGefuehrt);
    EXPECT_EQ(notch.FKopfdurchzug.FMaxMoeglicheAuslastung, 0.0);
}

} // namespace
} // namespace engineering
