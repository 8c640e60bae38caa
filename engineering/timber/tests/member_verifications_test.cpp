// Tests of the member verifications against hand calculations with EN 1995-1-1 6.1,
// 6.2, 6.5.2 and 7.2.
#include "engineering/common_timber_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engineering {
namespace {

using C = TCommonTimberCalculation;
constexpr double memberVerificationsInf = std::numeric_limits<double>::infinity();

TEST(TimberMember, Bending)
{
    TNachweisBiegung n;
    n.FMaterial = tcmNH;
    n.Frho_k = 350;
    n.Fb = 100;
    n.Fh = 200;
    n.Ff_mk = 24;
    n.Fk_mod = {0.6, 0.9};
    n.FM_d = {6, 4};
    n.FMaxMoeglicheAuslastung = 100;
    C::CalcNachweisBiegung(n);
    // W = 0.9 * 100 * 200²/6 = 600000 mm³; sigma = 6e6/600000 = 10 N/mm²;
    // f_m,d = 0.6 * 24/1.3 = 11.0769 -> 90.28 %; LC2 6.6667/16.6154 -> 40.12 %.
    EXPECT_NEAR(n.FW, 600000, 1e-6);
    EXPECT_NEAR(n.Fsigma_md[0], 10, 1e-12);
    EXPECT_EQ(n.Fk_h, 1.0);
    EXPECT_NEAR(n.FAuslastung[0], 90.2778, 1e-4);
    EXPECT_NEAR(n.FAuslastung[1], 40.1235, 1e-4);
    EXPECT_TRUE(n.FIsAuslastungOK);
    EXPECT_EQ(
        n.FNachweis_Norm,
        QStringLiteral("EN 1995-1-1 (2010-12), EN 1995-1-1/A2 (2014-07)\r\n6.1.6 (1)P (6.11) / (6.12)"));
    n.Fh = 120; // k_h = 1.25^0.2
    C::CalcNachweisBiegung(n);
    EXPECT_NEAR(n.Fk_h, 1.045640, 1e-6);
    n.FMaterial = tcmBSH;
    n.Fh = 700;
    C::CalcNachweisBiegung(n);
    EXPECT_EQ(n.Fk_h, 1.0);
    EXPECT_EQ(n.Fgamma_M, 1.25);
    n.Fb = 0;
    C::CalcNachweisBiegung(n);
    EXPECT_FALSE(n.FIsAuslastungOK);
    EXPECT_EQ(n.FAuslastung[0], memberVerificationsInf);
    EXPECT_EQ(n.Fsigma_md[0], 0.0);
    EXPECT_TRUE(n.FMessages.contains(DesignMessageId::InvalidDivisor));
}

TEST(TimberMember, Shear)
{
    TNachweisSchubspannungOld n;
    n.FDesign = tcdEC;
    n.Ff_vk = 4.0;
    n.Fb = 100;
    n.Fh = 200;
    n.FV_d = {10, -10};
    n.Fk_mod = {0.6, 0.9};
    n.FMaxMoeglicheAuslastung = 100;
    C::CalcNachweisSchubspannung(n);
    // b_ef = 0.67 * 100 = 67; tau = 1.5 * 10000/(67 * 200) = 1.1194; f_v,d = 0.6 * 4/1.3.
    EXPECT_NEAR(n.Fb_ef, 67, 1e-12);
    EXPECT_NEAR(n.Ftau_d[0], 1.119403, 1e-6);
    EXPECT_NEAR(n.FAuslastung[0], 60.6343, 1e-4);
    EXPECT_NEAR(n.FAuslastung[1], 40.4229, 1e-4); // the sign of V does not matter
    EXPECT_TRUE(n.FIsAuslastungOK);
    n.FDesign = tcdEC_DE; // k_cr = 2.0/4.0
    C::CalcNachweisSchubspannung(n);
    EXPECT_NEAR(n.Ftau_d[0], 1.5, 1e-12);
}

TEST(TimberMember, NotchedEndPerMaterial)
{
    // h = 200, h_ef = 150, b = 100, x = 50, V = 10 kN, k_mod 0.9, k_cr 0.67:
    // tau = 15000/(67 * 150) = 1.49254; alpha = 0.75;
    // k_v = k_n/(sqrt(200) (sqrt(0.1875) + 0.8 * 0.25 * sqrt(1/0.75 - 0.5625))) = k_n/8.60700.
    struct Case
    {
        TTCM tcm;
        double f_vk, k_n, k_v, eta;
    };
    const Case cases[] = {
        {tcmNH, 4.0, 5.0, 0.580922, 92.7786},                // f_v,d = 0.9 * 4/1.3
        {tcmLH, 4.0, 5.0, 0.580922, 92.7786},                // hardwood is solid timber too
        {tcmPollmeierBaubuche, 4.0, 4.5, 0.522830, 95.1576}, // gamma_M 1.2
        {tcmBSH, 3.5, 6.5, 0.755199, 78.4266},               // gamma_M 1.25
    };
    for (const Case& c : cases) {
        TNachweisSchubspannungAusklinkungOld n;
        n.FMaterial = c.tcm;
        n.Ff_vk = c.f_vk;
        n.Fh = 200;
        n.Fh_ef = 150;
        n.Fb = 100;
        n.Fx = 50;
        n.FV_d = {10, 10};
        n.Fk_mod = {0.9, 0.9};
        n.FMaxMoeglicheAuslastung = 100;
        C::CalcNachweisSchubspannungAusklinkung(n);
        EXPECT_EQ(n.Fk_n, c.k_n) << int(c.tcm);
        EXPECT_NEAR(n.Falpha, 0.75, 1e-15);
        EXPECT_NEAR(n.Fk_v, c.k_v, 1e-6) << int(c.tcm);
        EXPECT_NEAR(n.FAuslastung[0], c.eta, 1e-4) << int(c.tcm);
        EXPECT_TRUE(n.FIsAuslastungOK);
    }
}

TEST(TimberMember, NotchedEndLimits)
{
    TNachweisSchubspannungAusklinkungOld n;
    n.Ff_vk = 4.0;
    n.Fh = 200;
    n.Fh_ef = 200; // no notch: k_v = 1
    n.Fb = 100;
    n.Fx = 50;
    n.FV_d = {10, 10};
    n.Fk_mod = {0.9, 0.9};
    n.FMaxMoeglicheAuslastung = 100;
    C::CalcNachweisSchubspannungAusklinkung(n);
    EXPECT_EQ(n.Fk_v, 1.0);
    EXPECT_TRUE(n.FIsAuslastungOK);
    n.FMaterial = tcmStahl;
    n.Fh_ef = 150;
    C::CalcNachweisSchubspannungAusklinkung(n);
    EXPECT_FALSE(n.FIsAuslastungOK);
    n.FMaterial = tcmNH;
    n.Fh_ef = 0;
    C::CalcNachweisSchubspannungAusklinkung(n);
    EXPECT_FALSE(n.FIsAuslastungOK);
    EXPECT_TRUE(n.FMessages.contains(DesignMessageId::InvalidDivisor));
    EXPECT_FALSE(std::isnan(n.Ftau_d[0]) || std::isinf(n.Ftau_d[0]));
    // h_ef above h is no notch but an input error: before, it passed with k_v = 1 (12.5 %).
    for (double h_ef : {201.0, 300.0, -10.0}) {
        n.Fh_ef = h_ef;
        C::CalcNachweisSchubspannungAusklinkung(n);
        EXPECT_FALSE(n.FIsAuslastungOK) << h_ef;
        EXPECT_TRUE(n.FMessages.contains(h_ef > 0 ? DesignMessageId::InvalidArgument
                                                  : DesignMessageId::InvalidDivisor))
            << h_ef;
    }
    n.Fh_ef = 200;
    C::CalcNachweisSchubspannungAusklinkung(n);
    EXPECT_TRUE(n.FIsAuslastungOK);
}

TEST(TimberMember, CompressionTensionAndComposite)
{
    TNachweisDruckParallel c;
    c.Fb = 100;
    c.Fh = 200;
    c.Ff_c0k = 21;
    c.Fk_mod = {0.6, 0.9};
    c.FF_c0d = {100, 100};
    c.FMaxMoeglicheAuslastung = 100;
    C::CalcNachweisDruckParallel(c);
    // sigma = 100000/20000 = 5; f_c,0,d = 0.6 * 21/1.3 = 9.6923.
    EXPECT_NEAR(c.FAuslastung[0], 51.5873, 1e-4);

    TNachweisZugParallel t;
    t.Fb = 100;
    t.Fh = 300;
    t.Frho_k = 350;
    t.Ff_t0k = 14.5;
    t.Fk_mod = {0.9, 0.9};
    t.FF_t0d = {100, 100};
    C::CalcNachweisZugParallel(t);
    // The largest dimension, 300 mm, is the reference in tension: k_h = 1.
    EXPECT_EQ(t.Fk_h, 1.0);
    EXPECT_NEAR(t.FAuslastung[0], 33.2056, 1e-4); // 3.3333/(0.9 * 14.5/1.3)
    t.Fh = 120;
    C::CalcNachweisZugParallel(t);
    EXPECT_NEAR(t.Fk_h, 1.045640, 1e-6); // 1.25^0.2

    TNachweisSchubspannungBiegetraeger s;
    s.Ff_vk = 4;
    s.Fk_mod = {0.9, 0.9};
    s.Ftau_2max = {1.0, 2.0};
    s.FMaxMoeglicheAuslastung = 100;
    C::CalcNachweisSchubspannungBiegetraeger(s);
    EXPECT_NEAR(s.FAuslastung[0], 36.1111, 1e-4); // 1/(0.9 * 4/1.3)
    EXPECT_TRUE(s.FIsAuslastungOK);
}

TEST(TimberMember, CombinedStresses)
{
    TNachweisBiegungDruckParallel bd;
    bd.FDruck.FAuslastung = {50, 20};
    bd.FBiegung.FAuslastung = {60, 90};
    bd.FMaxMoeglicheAuslastung = 100;
    C::CalcNachweisBiegungDruckParallel(bd);
    EXPECT_NEAR(bd.FAuslastung[0], 85, 1e-12); // 0.5² + 0.6
    EXPECT_NEAR(bd.FAuslastung[1], 94, 1e-12); // 0.2² + 0.9
    EXPECT_TRUE(bd.FIsAuslastungOK);

    TNachweisBiegungZugParallel bz;
    bz.FZug.FAuslastung = {30, 50};
    bz.FBiegung.FAuslastung = {60, 60};
    bz.FMaxMoeglicheAuslastung = 100;
    C::CalcNachweisBiegungZugParallel(bz);
    EXPECT_NEAR(bz.FMaxAuslastung, 110, 1e-12);
    EXPECT_FALSE(bz.FIsAuslastungOK);

    // Internal forces that could not be determined fail the combined check.
    bd.FSchnittgroessen.FMessages.add(DesignMessageId::InvalidDivisor, QStringLiteral("EI_{ef}"));
    C::CalcNachweisBiegungDruckParallel(bd);
    EXPECT_FALSE(bd.FIsAuslastungOK);
}

TEST(TimberMember, Deflection)
{
    // l = 4000 mm, g = 1, q = 2 N/mm, EI = 1e12 N mm²: w_inst,g = 4000^4/(76.8e12) = 3.3333,
    // w_inst,q = 6.6667, w_inst = 10; k_def 0.6, psi_2 0.3: w_fin = 1.6 * 3.3333 +
    // 1.18 * 6.6667 = 13.2; limits l/300 = 13.333, l/200 = 20.
    TNachweisDurchbiegung n;
    n.Fl = 4000;
    n.Fg_k = 1;
    n.Fq_k = 2;
    n.FEI_ef = 1e12;
    n.FNutzungsklasse = nkl1;
    n.Fpsi_2 = 0.3;
    n.Fw_inst_user = 300;
    n.Fw_netfin_user = 300;
    n.Fw_fin_user = 200;
    n.Fw_c = 2;
    n.FMaxMoeglicheAuslastung = 100;
    C::CalcNachweisDurchbiegung(n);
    EXPECT_NEAR(n.Fw_inst, 10, 1e-9);
    EXPECT_NEAR(n.Fw_fin_q, 1.18 * 20.0 / 3.0, 1e-9);
    EXPECT_NEAR(n.Fw_fin, 13.2, 1e-9);
    EXPECT_NEAR(n.FAuslastung[0], 75, 1e-9);
    EXPECT_NEAR(n.FAuslastung[1], 66, 1e-9);
    EXPECT_NEAR(n.FAuslastung[2], 84, 1e-9); // (13.2 - 2)/13.3333
    EXPECT_NEAR(n.FMaxAuslastung, 84, 1e-9);
    EXPECT_TRUE(n.FIsAuslastungOK);

    n.Fw_c = 20; // a precamber above w_fin: negative net utilisation, never governs
    C::CalcNachweisDurchbiegung(n);
    EXPECT_LT(n.FAuslastung[2], 0);
    EXPECT_NEAR(n.FMaxAuslastung, 75, 1e-9);

    for (double TNachweisDurchbiegung::*zero :
         {&TNachweisDurchbiegung::FEI_ef, &TNachweisDurchbiegung::Fl, &TNachweisDurchbiegung::Fw_fin_user}) {
        TNachweisDurchbiegung bad = n;
        bad.*zero = 0;
        C::CalcNachweisDurchbiegung(bad);
        EXPECT_FALSE(bad.FIsAuslastungOK);
        EXPECT_TRUE(bad.FMessages.contains(DesignMessageId::InvalidDivisor));
        EXPECT_FALSE(std::isnan(bad.Fw_fin) || std::isinf(bad.Fw_fin));
    }
}

} // namespace
} // namespace engineering
