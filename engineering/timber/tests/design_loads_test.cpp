// Tests of the design loads, the internal forces by region and the detail forces.
#include "engineering/common_timber_calculation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engineering {
namespace {

using C = TCommonTimberCalculation;

TEST(TimberDesignLoads, LoadCases)
{
    TBemessungslastenLC2 l;
    l.FDesign = tcdEC_DE;
    l.FNKL = nkl1;
    l.FKLED = KurzSehrKurz;
    l.FG_k = 10;
    l.Fgamma_G = 1.35;
    l.FQ_k = 5;
    l.Fgamma_Q = 1.5;
    C::CalcBemessungslastenLC2(l);
    EXPECT_DOUBLE_EQ(l.FV_d[0], 13.5); // 1.35 * 10
    EXPECT_DOUBLE_EQ(l.FV_d[1], 21.0); // 13.5 + 1.5 * 5
    EXPECT_EQ(l.Fk_mod, (TLC2Double{0.6, 1.0}));
    EXPECT_EQ(l.Fk_mod_Norm, QStringLiteral("DIN EN 1995-1-1/NA (2013-08)\r\nNCI 3.1.3 (NA.3)"));
    // Without the German annex the combined class is instantaneous: EN 1995-1-1 Table 3.1, 1.1.
    l.FDesign = tcdEC;
    C::CalcBemessungslastenLC2(l);
    EXPECT_EQ(l.Fk_mod[1], 1.1);
}

TEST(TimberDesignLoads, RegionsOfASingleSpanBeam)
{
    // v = 10 kN/m, s = 4 m: support force 20, V at the quarter point 10,
    // M at the quarter point 3/32 * 160 = 15, at midspan 160/8 = 20.
    TQuerkraftBereichLC2 v;
    v.Fv_d = {10, 5};
    v.Fs = 4;
    C::CalcQuerkraftLC2(v);
    EXPECT_EQ(v.FAuflagerbereich.FV_zd, (TLC2Double{20, 10}));
    EXPECT_EQ(v.FMittelbereich.FV_zd, (TLC2Double{10, 5}));
    TMomentBereichLC2 m;
    m.Fv_d = {10, 5};
    m.Fs = 4;
    C::CalcMomentLC2(m);
    EXPECT_EQ(m.FAuflagerbereich.FM_yd, (TLC2Double{15, 7.5}));
    EXPECT_EQ(m.FMittelbereich.FM_yd, (TLC2Double{20, 10}));
}

TEST(TimberDesignLoads, ShearForceForTheShearCheck)
{
    TQuerkraftBereichSchubLC2 v;
    v.Fv_d = {10, 10};
    v.Fs = 4;
    v.Fl_A = 0.1;
    v.Fh = 0.2;
    v.FDesign = tcdEC_DE; // (4 - 0.1 - 0.4) * 10/2 = 17.5
    C::CalcQuerkraftSchubLC2(v);
    EXPECT_NEAR(v.FAuflagerbereich.FV_zd[0], 17.5, 1e-12);
    EXPECT_EQ(v.FAuflagerbereich.FV_zd_Norm,
              QStringLiteral("DIN EN 1995-1-1/NA (2013-08)\r\nNCI Zu 6.1.7 (NA.5)"));
    v.FDesign = tcdEC_CH;
    C::CalcQuerkraftSchubLC2(v);
    EXPECT_EQ(v.FAuflagerbereich.FV_zd[0], 20.0);
    EXPECT_TRUE(v.FAuflagerbereich.FV_zd_Norm.isEmpty());
    v.FAuflagerbereich.FV_zd = {99, 98};
    v.FDesign = tcdDIN;
    v.Fv_d = {1, 1};
    C::CalcQuerkraftSchubLC2(v);
    EXPECT_EQ(v.FAuflagerbereich.FV_zd, (TLC2Double{99, 98}));
    EXPECT_EQ(v.FMittelbereich.FV_zd, (TLC2Double{1, 1}));
}

TEST(TimberDesignLoads, NotchForce)
{
    // DIN EN 1995-1-1/NA (NA.75): 1.3 V (3 (1 - a)² - 2 (1 - a)³).
    struct Case
    {
        double h_ef, h, force;
    };
    const Case cases[] = {
        {200, 200, 0.0},   // no notch
        {100, 200, 6.5},   // 1.3 * 10 * (0.75 - 0.25)
        {160, 200, 1.352}, // 1.3 * 10 * (0.12 - 0.016)
    };
    for (const Case& c : cases) {
        TBemessungslastenAusklinkungOld n;
        n.FV_d = {10, 10};
        n.Fh = c.h;
        n.Fh_ef = c.h_ef;
        C::CalcBemessungslastenAusklinkungOld(n);
        EXPECT_NEAR(n.FF_t90d[0], c.force, 1e-12) << c.h_ef;
        EXPECT_TRUE(n.FMessages.isEmpty());
    }
    // Depths that are no notch: no force, and a message that makes the result fail.
    const struct
    {
        double h_ef, h;
        DesignMessageId message;
    } wrong[] = {
        {100, 0, DesignMessageId::InvalidDivisor},    // no depth
        {0, 200, DesignMessageId::InvalidDivisor},    // nothing left at the notch
        {-50, 200, DesignMessageId::InvalidDivisor},  //
        {250, 200, DesignMessageId::InvalidArgument}, // deeper at the notch than the beam
    };
    for (const auto& c : wrong) {
        TBemessungslastenAusklinkungOld n;
        n.FV_d = {10, 10};
        n.Fh = c.h;
        n.Fh_ef = c.h_ef;
        C::CalcBemessungslastenAusklinkungOld(n);
        EXPECT_TRUE(n.FMessages.contains(c.message)) << c.h_ef << " " << c.h;
        EXPECT_EQ(n.FF_t90d, (TLC2Double{0, 0})) << c.h_ef << " " << c.h;
    }
}

TEST(TimberDesignLoads, JointScrewForce)
{
    TBemessungslastenHauptNebentraeger j;
    j.FV_d = {10, 20};
    j.Falpha = 90;
    C::CalcBemessungslastenHauptNebentraeger(j);
    EXPECT_NEAR(j.FV_dS[0], 5.0, 1e-12);
    j.Falpha = 45; // 0.5/sin 45° = 0.7071
    C::CalcBemessungslastenHauptNebentraeger(j);
    EXPECT_NEAR(j.FV_dS[1], 14.142136, 1e-6);
    j.Falpha = 0; // screws along the grain carry nothing by this rule
    C::CalcBemessungslastenHauptNebentraeger(j);
    EXPECT_TRUE(j.FMessages.contains(DesignMessageId::InvalidDivisor));
    EXPECT_EQ(j.FV_dS, (TLC2Double{0, 0}));
}

TEST(TimberDesignLoads, BeamEndRepair)
{
    // l_1 = 0.2/2 + 0.3 + 0.1 = 0.5 m; M_1 = 20 * 0.5 - 0.5 * 4 * 0.25 = 9.5;
    // Q_1 = 20 - 4 * 0.5 = 18; with l_2 = 0.4: V_1 = 9.5/0.4 + 18 - 0.25 * 4 * 0.4 = 41.35,
    // V_2 = 0.4 + 23.75 = 24.15. LC2 (V 30, v 6): M_1 = 14.25, Q_1 = 27, V_1 = 62.025, V_2 = 36.225.
    TMomentBalkenkopfsanierungLC2 m;
    m.FV_zd = {20, 30};
    m.Fv_d = {4, 6};
    m.Fl_A = 0.2;
    m.Fa_BK = 0.3;
    m.Fa_SB = 0.1;
    C::CalcMomentBalkenkopfsanierung(m);
    EXPECT_NEAR(m.Fl_1, 0.5, 1e-15);
    EXPECT_NEAR(m.FM_1[0], 9.5, 1e-12);
    EXPECT_NEAR(m.FM_1[1], 14.25, 1e-12);
    // Statics, for which EN 1995-1-1 has no clause: no reference rather than an invented one.
    EXPECT_TRUE(m.FM_1_Norm.isEmpty());

    TBemessungslastenBalkenkopfsanierung f;
    f.FV_zd = m.FV_zd;
    f.Fv_d = m.Fv_d;
    f.Fl_1 = m.Fl_1;
    f.FM_1 = m.FM_1;
    f.Fl_2 = 0.4;
    C::CalcBemessungslastenBalkenkopfsanierung(f);
    EXPECT_NEAR(f.FQ_1[0], 18, 1e-12);
    EXPECT_NEAR(f.FV_1[0], 41.35, 1e-12);
    EXPECT_NEAR(f.FV_2[0], 24.15, 1e-12);
    EXPECT_NEAR(f.FF_d[0], 41.35, 1e-12);
    EXPECT_NEAR(f.FF_d2[0], 20.675, 1e-12);
    EXPECT_NEAR(f.FF_d4[0], 10.3375, 1e-12);
    EXPECT_NEAR(f.FV_1[1], 62.025, 1e-12);
    EXPECT_NEAR(f.FV_2[1], 36.225, 1e-12);
    for (const QString* norm : {&f.FQ_1_Norm, &f.FV_1_Norm, &f.FV_2_Norm, &f.FF_d_Norm})
        EXPECT_TRUE(norm->isEmpty());

    f.Fl_2 = 0;
    C::CalcBemessungslastenBalkenkopfsanierung(f);
    EXPECT_TRUE(f.FMessages.contains(DesignMessageId::InvalidDivisor));
    EXPECT_EQ(f.FF_d, (TLC2Double{0, 0}));
}

} // namespace
} // namespace engineering
