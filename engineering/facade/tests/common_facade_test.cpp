// Tests of the facade verifications against hand calculations.
#include "engineering/facade/common_facade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engineering {
namespace {

using Facade = TCalculationCommonFacade;
constexpr double commonFacadeInf = std::numeric_limits<double>::infinity();

TEST(FacadeScrews, SpacingsPerWindArea)
{
    // Head pull-through: 10 * 15² = 2250 N = 2.25 kN; 0.6 * 2.25 / 1.3 = 1.038462 kN;
    // 0.5 kN/m gives 2.076923 m, 1.0 kN/m 1.038462 m, no force an infinite spacing.
    TNachweisKopfdurchzugFassade k;
    k.FDesign = tcdEC_DE;
    k.FMaterial = tcmBSH;
    k.Fk_mod = 0.6;
    k.Fd_h = 15;
    k.Ff_headk = 10;
    k.Frho_k = 350;
    k.Fmax_f_z = {0.5, 1.0, 0, 0.5, 0.5, 0.5};
    Facade::CalcNachweisKopfdurchzug(k);
    EXPECT_EQ(k.Fn_ef, 1.0);
    EXPECT_EQ(k.Fgamma_M, 1.3);
    EXPECT_NEAR(k.Fe[0], 2.076923, 1e-6);
    EXPECT_NEAR(k.Fe[1], 1.038462, 1e-6);
    EXPECT_EQ(k.Fe[2], commonFacadeInf);

    // Batten withdrawal not carried out: 0 everywhere; the module then takes head
    // pull-through.
    TNachweisHerausziehenKlFassade kl;
    kl.Fk_mod = 0.6;
    kl.FF_axalphaRk = 3.0;
    kl.Fmax_f_z.fill(0.5);
    Facade::CalcNachweisHerausziehenKl(kl);
    for (double e : kl.Fe)
        EXPECT_EQ(e, 0.0);
    kl.FNachweisGefuehrt = true;
    Facade::CalcNachweisHerausziehenKl(kl);
    EXPECT_NEAR(kl.Fe[0], 2.769231, 1e-6); // 0.6 * 3 / 1.3 / 0.5

    TNachweisHerausziehenUkFassade uk;
    uk.Fk_mod = 0.6;
    uk.FF_axalphaRk = 3.0;
    uk.Fmax_f_z.fill(0.5);
    Facade::CalcNachweisHerausziehenUk(uk);
    EXPECT_NEAR(uk.Fe[5], 2.769231, 1e-6);

    // Steel: 10 / 1.3 = 7.692308 kN, no k_mod; / 2 kN/m = 3.846154 m.
    TNachweisZugfestigkeitFassade z;
    z.Ff_tensk = 10;
    z.Fmax_f_z.fill(2.0);
    Facade::CalcNachweisZugfestigkeit(z);
    EXPECT_NEAR(z.FF_tRd, 7.692308, 1e-6);
    EXPECT_NEAR(z.Fe[0], 3.846154, 1e-6);

    // A missing resistance gives 0 and a message.
    uk.FF_axalphaRk = 0;
    Facade::CalcNachweisHerausziehenUk(uk);
    EXPECT_EQ(uk.Fe[0], 0.0);
    EXPECT_TRUE(uk.FMessages.contains(DesignMessageId::NoResistance));
}

// Batten 60 x 40 mm, E 11000 N/mm², on 100 mm of insulation with E_HI 1.5 N/mm² over
// posts 60 mm wide: I = 60 * 40³ / 12 = 320000 mm⁴, b = 60, b_ef = 110 mm,
// K = 0.015 N/mm³, l_char = (4 * 11000 * 320000 / (110 * 0.015))^(1/4) = 303.934 mm.
// Support battens at 0.5 m, posts at 0.625 m, screws at 0.4 m with α = 30°; design dead
// load 675 N/m²; design wind 900 N/m² in area lA, 20 N/m² in area lB.
template <typename Record> void fillFacade(Record& r)
{
    r.Fw_p = {900, 20, 900, 900, 900, 900};
    r.Fe_b = 0.5;
    r.Fe_r = 0.625;
    r.Fd = 675;
    r.Fe_s.fill(0.4);
    r.Falpha = 30;
    r.FE_HI = 1.5;
    r.Ft_HI = 100;
    r.Fh_Kl = 40;
    r.Fb_Kl = 60;
    r.FE = 11000;
    r.Fb_P = 60;
}

TEST(FacadeInsulation, CompressionPerWindArea)
{
    TNachweisPressungDaemmungFassade r;
    fillFacade(r);
    r.Fsigma_d = 0.1;
    Facade::CalcNachweisPressungDaemmung(r);
    EXPECT_TRUE(r.FMessages.isEmpty());
    // W_b = 900 * 0.5 * 0.625 = 281.25 N; D_s = 675 * 0.4 * 0.625 = 168.75 N;
    // F_s = 168.75 / tan 30° = 292.284 N (1.732 R_s);
    // σ = (1.5 * 281.25 + 292.284) / (2 * 303.934 * 60) = 0.0195809; / 0.11 = 17.801 %.
    EXPECT_EQ(r.FW_b[0], 281.25);
    EXPECT_EQ(r.FF_b[0], 281.25);
    EXPECT_NEAR(r.FD_s[0], 168.75, 1e-12);
    EXPECT_NEAR(r.FF_s[0], 292.2836, 1e-4);
    EXPECT_NEAR(r.FF_s[0] / r.FR_s[0], 1.7320508, 1e-7);
    EXPECT_NEAR(r.Fsigma[0], 0.0195809, 1e-7);
    EXPECT_NEAR(r.FAuslastung[0], 17.8009, 1e-4);
    // Area lB, wind 20 N/m²: (1.5 * 6.25 + 292.284) / 36472.1 = 0.00827094; 7.519 %.
    EXPECT_NEAR(r.FAuslastung[1], 7.5190, 1e-4);

    // A post narrower than the batten: b = 40, b_ef = 90.
    r.Fb_P = 40;
    Facade::CalcNachweisPressungDaemmung(r);
    EXPECT_GT(r.Fsigma[0], 0.0195809);

    // Zero inputs fail with a message and without an infinite load.
    for (double* input : {&r.Fe_r, &r.Ft_HI, &r.Fsigma_d, &r.Fe_s[3]}) {
        fillFacade(r);
        r.Fsigma_d = 0.1;
        *input = 0;
        Facade::CalcNachweisPressungDaemmung(r);
        EXPECT_FALSE(r.FMessages.isEmpty());
        EXPECT_EQ(r.FAuslastung[0], commonFacadeInf);
        EXPECT_FALSE(std::isinf(r.FF_s[3]));
    }
}

TEST(FacadeBatten, BendingAndShearOfBothLoadCases)
{
    // German annex, C24: f_m,k 24, f_v,k 4.0, 350 kg/m³; k_mod 0.6 (LC1), 1.0 (LC2).
    // k_h = min((150/40)^0.2, 1.3) = 1.3; γ_M 1.3; f_m,d = 14.4 and 24.0 N/mm²;
    // W_net = 0.9 * 40² * 60 / 6 = 14400 mm³; k_cr = 2.0 / 4.0 = 0.5, b_ef = 30 mm,
    // A_net = 0.9 * 40 * 30 = 1080 mm²; f_v,d = 1.846154 and 3.076923 N/mm².
    TNachweisSpannungKlFassade r;
    fillFacade(r);
    r.Frho_k = 350;
    r.FMaterial = tcmNH;
    r.Ff_mk = 24;
    r.Fk_mod = {0.6, 1.0};
    r.Ff_vk = 4.0;
    r.FDesign = tcdEC_DE;
    r.FNKL = nkl2;
    Facade::CalcNachweisSpannungKl(r);
    EXPECT_TRUE(r.FMessages.isEmpty());
    // Area lA. LC1: M = 292.284 * 303.934 / 4 = 22208.75 Nmm, σ = 1.542274 (10.710 %);
    // τ = 1.5 * 146.142 / 1080 = 0.202975 (10.994 %).
    // LC2: M = 573.534 * 303.934 / 4 = 43579.13 Nmm, σ = 3.026328 (12.610 %);
    // τ = 0.398287 (12.944 %).
    EXPECT_NEAR(r.Fsigma_md[0][0], 1.542274, 1e-6);
    EXPECT_NEAR(r.FAuslastung_Biegung[0][0], 10.7102, 1e-4);
    EXPECT_NEAR(r.Ftau_d[0][0], 0.202975, 1e-6);
    EXPECT_NEAR(r.FAuslastung_Schub[0][0], 10.9945, 1e-4);
    EXPECT_NEAR(r.Fsigma_md[1][0], 3.026328, 1e-6);
    EXPECT_NEAR(r.FAuslastung_Biegung[1][0], 12.6097, 1e-4);
    EXPECT_NEAR(r.FAuslastung_Schub[1][0], 12.9443, 1e-4);
    EXPECT_NEAR(r.FAuslastung[0], 12.9443, 1e-4);
    // Area lB with little wind: LC2 = 6.738 % in shear, LC1 with the smaller k_mod governs.
    EXPECT_NEAR(r.FAuslastung_Schub[1][1], 6.7377, 1e-4);
    EXPECT_NEAR(r.FAuslastung[1], 10.9945, 1e-4);

    // Without wind LC2 carries the load of LC1.
    r.Fw_p.fill(0);
    Facade::CalcNachweisSpannungKl(r);
    EXPECT_EQ(r.Fsigma_md[1][2], r.Fsigma_md[0][2]);

    // A missing bending strength fails.
    r.Ff_mk = 0;
    Facade::CalcNachweisSpannungKl(r);
    EXPECT_TRUE(r.FMessages.contains(DesignMessageId::NoResistance));
    EXPECT_EQ(r.FAuslastung[0], commonFacadeInf);
}

} // namespace
} // namespace engineering
