// Tests of the on-rafter insulation compression and counter-batten stresses against hand
// calculations of the beam on an elastic foundation.
#include "engineering/onrafter/elastic_foundation.h"
#include "engineering/onrafter/on_rafter_insulation_verifications.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engineering {
namespace {

using V = OnRafterInsulationVerifications;
constexpr double onRafterInsulationVerificationsInf = std::numeric_limits<double>::infinity();

// Counter batten C24 60 x 80 mm (E = 11000 N/mm²) on 160 mm of insulation with
// E_HI = 2 N/mm² over a rafter 80 mm wide:
// I = 60 * 80³ / 12 = 2 560 000 mm⁴; b = min(60, 80) = 60; b_ef = 60 + 160/2 = 140 mm;
// K = 2 / 160 = 0.0125 N/mm³; l_char = (4 * 11000 * 2.56e6 / (140 * 0.0125))^(1/4)
//   = (6.436571e10)^(1/4) = 503.690 mm.
constexpr double cLChar = 503.690371;

// Roof 30°, dead load 800 N/m², snow 1000 N/m² (accidental 2000), wind 400 N/m²; roof
// battens at 0.35 m, rafters at 0.8 m, screws at 0.6 m with α = 30° (screws at 60° to the
// rafter); insulation strength 0.15 N/mm².
TNachweisPressungDaemmungAufdach compressionRecord()
{
    TNachweisPressungDaemmungAufdach r;
    r.Fsigma_d = 0.15;
    r.Fd = 800;
    r.Fe_b = 0.35;
    r.Fe_r = 0.8;
    r.Fs = 1000;
    r.Fs_Ad = 2000;
    r.Fbeta = 30;
    r.Fw_p = 400;
    r.Fe_s.fill(0.6);
    r.Falpha = 30;
    r.FE_HI = 2.0;
    r.Ft_HI = 160;
    r.Fh_Kl = 80;
    r.Fb_Kl = 60;
    r.FE = 11000;
    r.Fb_S = 80;
    r.FGebaeude = gdPult;
    return r;
}

TEST(OnRafterInsulation, ElasticFoundationAndBearingWidth)
{
    DesignMessages m;
    const ElasticFoundation f =
        ElasticFoundation::Calc(60, 80, 80, QStringLiteral("b_S"), 160, 2.0, 11000, m);
    EXPECT_EQ(f.I, 2560000.0);
    EXPECT_EQ(f.b, 60.0);
    EXPECT_EQ(f.b_ef, 140.0);
    EXPECT_EQ(f.K, 0.0125);
    EXPECT_NEAR(f.l_char, cLChar, 1e-6);
    EXPECT_TRUE(m.isEmpty());
    // A batten wider than the rafter bears on the rafter width: b = 50, b_ef = 50 + 80.
    const ElasticFoundation w =
        ElasticFoundation::Calc(60, 80, 50, QStringLiteral("b_S"), 160, 2.0, 11000, m);
    EXPECT_EQ(w.b, 50.0);
    EXPECT_EQ(w.b_ef, 130.0);
    // No insulation thickness: a message, and nothing infinite.
    const ElasticFoundation z = ElasticFoundation::Calc(60, 80, 80, QStringLiteral("b_S"), 0, 2.0, 11000, m);
    ASSERT_EQ(m.items().size(), 1);
    EXPECT_EQ(m.items()[0].symbol, QStringLiteral("t_{HI}"));
    EXPECT_TRUE(std::isnan(z.K));
    EXPECT_TRUE(std::isnan(z.l_char));
    EXPECT_FALSE(z.isUsable());
}

TEST(OnRafterInsulation, CompressionUnderTheCounterBatten)
{
    TNachweisPressungDaemmungAufdach r = compressionRecord();
    V::CalcNachweisPressungDaemmungAufdachOld(r);
    EXPECT_TRUE(r.FMessages.isEmpty());
    // Crossing: e_b e_r = 0.28 m²; D_b = 224 N, S_b = cos 30° * 1000 * 0.28 = 242.487 N,
    // S_b,Ad = 484.974 N, W_b = 112 N; F_b = cos 30° (224 + 242.487) + 112 = 515.990 N.
    EXPECT_NEAR(r.FD_b, 224.0, 1e-9);
    EXPECT_NEAR(r.FS_b, 242.4871, 1e-4);
    EXPECT_NEAR(r.FS_bAd, 484.9742, 1e-4);
    EXPECT_NEAR(r.FW_b_, 112.0, 1e-9);
    EXPECT_NEAR(r.FF_b, 515.9897, 1e-4);
    // Screw: e_s e_r = 0.48 m²; D_s = 384 N, S_s = 415.692 N;
    // R_s = sin 30° (384 + 415.692) = 399.846 N; F_s = R_s / tan 30° = 692.554 N.
    EXPECT_NEAR(r.FD_s[0], 384.0, 1e-9);
    EXPECT_NEAR(r.FS_s[0], 415.6922, 1e-4);
    EXPECT_NEAR(r.FR_s[0], 399.8461, 1e-4);
    EXPECT_NEAR(r.FF_s[0], 692.5538, 1e-4);
    EXPECT_NEAR(r.Fl_char, cLChar, 1e-6);
    // σ = (1.5 * 515.990 + 692.554) / (2 * 503.690 * 60) = 0.0242632 N/mm²;
    // σ_zul = 1.1 * 0.15 = 0.165; η = 14.705 %.
    EXPECT_NEAR(r.Fsigma_zul, 0.165, 1e-15);
    EXPECT_NEAR(r.Fsigma[0], 0.0242632, 1e-7);
    EXPECT_NEAR(r.FAuslastung[0], 14.7050, 1e-4);
    EXPECT_NEAR(r.FMaxAuslastung, 14.7050, 1e-4);

    // Accidental snow: F_b,Ad = cos 30° (224 + 484.974) + 112 = 725.99 N,
    // F_s,Ad = sin 30° (384 + 831.384) / tan 30° = 1052.554 N; η = 21.473 %.
    r.FAussergewoehnlich = true;
    V::CalcNachweisPressungDaemmungAufdachOld(r);
    EXPECT_NEAR(r.FAuslastung[0], 21.4732, 1e-4);
    EXPECT_NEAR(r.FF_sAd[0], 1052.5538, 1e-4);
}

TEST(OnRafterInsulation, CompressionWithShearTimberAndDuopitch)
{
    // With a shear timber block the screws press nothing: σ = 1.5 F_b / (2 l_char b)
    // = 1.5 * 515.990 / 60442.84 = 0.0128052 N/mm².
    TNachweisPressungDaemmungAufdach r = compressionRecord();
    r.FSchubholz = true;
    r.Falpha = 0; // not used
    V::CalcNachweisPressungDaemmungAufdachOld(r);
    EXPECT_TRUE(r.FMessages.isEmpty());
    for (double F_s : r.FF_s)
        EXPECT_EQ(F_s, 0.0);
    EXPECT_NEAR(r.Fsigma[3], 0.0128052, 1e-7);

    // A duopitch roof: sections 5 and 6 show σ but count 0, and need no screw spacing.
    r = compressionRecord();
    r.FGebaeude = gdSattel;
    r.Fe_s[4] = r.Fe_s[5] = 0;
    r.Fe_s[3] = 1.2;
    V::CalcNachweisPressungDaemmungAufdachOld(r);
    EXPECT_TRUE(r.FMessages.isEmpty());
    EXPECT_GT(r.Fsigma[4], 0.0);
    EXPECT_EQ(r.FAuslastung[4], 0.0);
    EXPECT_EQ(r.FAuslastung[5], 0.0);
    EXPECT_GT(r.FMaxAuslastung, 14.705); // section 4 with twice the screw load
}

TEST(OnRafterInsulation, ZeroInputsFailWithMessage)
{
    struct Case
    {
        const char* symbol;
        void (*set)(TNachweisPressungDaemmungAufdach&);
        DesignMessageId id;
    };
    const Case cases[] = {
        {"e_b", [](TNachweisPressungDaemmungAufdach& r) { r.Fe_b = 0; }, DesignMessageId::InvalidDivisor},
        {"e_r", [](TNachweisPressungDaemmungAufdach& r) { r.Fe_r = 0; }, DesignMessageId::InvalidDivisor},
        {"e_s", [](TNachweisPressungDaemmungAufdach& r) { r.Fe_s[2] = 0; }, DesignMessageId::InvalidDivisor},
        {"tan α", [](TNachweisPressungDaemmungAufdach& r) { r.Falpha = 0; }, DesignMessageId::InvalidDivisor},
        {"t_{HI}", [](TNachweisPressungDaemmungAufdach& r) { r.Ft_HI = 0; }, DesignMessageId::InvalidDivisor},
        {"E_{HI}", [](TNachweisPressungDaemmungAufdach& r) { r.FE_HI = 0; }, DesignMessageId::InvalidDivisor},
        {"E", [](TNachweisPressungDaemmungAufdach& r) { r.FE = 0; }, DesignMessageId::InvalidDivisor},
        {"b_{Kl}", [](TNachweisPressungDaemmungAufdach& r) { r.Fb_Kl = 0; }, DesignMessageId::InvalidDivisor},
        {"h_{Kl}", [](TNachweisPressungDaemmungAufdach& r) { r.Fh_Kl = 0; }, DesignMessageId::InvalidDivisor},
        {"b_S", [](TNachweisPressungDaemmungAufdach& r) { r.Fb_S = 0; }, DesignMessageId::InvalidDivisor},
        {"", [](TNachweisPressungDaemmungAufdach& r) { r.Fsigma_d = 0; }, DesignMessageId::NoResistance},
        {"d", [](TNachweisPressungDaemmungAufdach& r) { r.Fd = std::nan(""); },
         DesignMessageId::UtilisationNotANumber},
    };
    for (const Case& c : cases) {
        TNachweisPressungDaemmungAufdach r = compressionRecord();
        c.set(r);
        V::CalcNachweisPressungDaemmungAufdachOld(r);
        ASSERT_FALSE(r.FMessages.isEmpty()) << c.symbol;
        EXPECT_EQ(r.FMessages.items()[0].id, c.id) << c.symbol;
        EXPECT_EQ(r.FMessages.items()[0].symbol, QString::fromUtf8(c.symbol));
        for (double u : r.FAuslastung)
            EXPECT_EQ(u, onRafterInsulationVerificationsInf) << c.symbol;
        EXPECT_EQ(r.FMaxAuslastung, onRafterInsulationVerificationsInf);
        // Never an infinite load or length.
        for (double v : {r.FF_b, r.FF_s[2], r.FD_s[2], r.Fl_char})
            EXPECT_FALSE(std::isinf(v)) << c.symbol;
    }
}

// The counter-batten record filled from the compression proof as the modules do: C24,
// f_m,k 24, f_v,k 4.0, f_c,0,k 21 N/mm², 350 kg/m³, service class 2, k_mod 0.6 for LC1
// and 0.9 (short-term wind and snow below 1000 m) for LC2 to LC6, site at 400 m.
TNachweisSpannungKlAufdach stressRecord(const TNachweisPressungDaemmungAufdach& p)
{
    TNachweisSpannungKlAufdach r;
    r.FDesign = tcdEC;
    r.FHoeheUeberNN = 400;
    r.FD_b = p.FD_b;
    r.FS_b = p.FS_b;
    r.FS_bAd = p.FS_bAd;
    r.FSW_b = p.FSW_b;
    r.FSW_bAd = p.FSW_bAd;
    r.FW_b_ = p.FW_b_;
    r.FD_s = p.FD_s;
    r.FS_s = p.FS_s;
    r.FS_sAd = p.FS_sAd;
    r.FSW_s = p.FSW_s;
    r.FSW_sAd = p.FSW_sAd;
    r.Fbeta = p.Fbeta;
    r.FbetaW = p.FbetaW;
    r.Falpha = p.Falpha;
    r.Fl_char = p.Fl_char;
    r.Fk_mod = {0.6, 0.9, 0.9, 0.9, 0.9, 0.9};
    r.Ff_mk = 24;
    r.Ff_vk = 4.0;
    r.Ff_c0k = 21;
    r.FMaterial = tcmNH;
    r.Fb_Kl = p.Fb_Kl;
    r.Fh_Kl = p.Fh_Kl;
    r.FNKL = nkl2;
    r.FGebaeude = p.FGebaeude;
    r.Frho_k = 350;
    return r;
}

TNachweisSpannungKlAufdach exampleStressRecord()
{
    TNachweisPressungDaemmungAufdach p = compressionRecord();
    V::CalcNachweisPressungDaemmungAufdachOld(p);
    return stressRecord(p);
}

TEST(OnRafterCounterBatten, SixLoadCombinations)
{
    TNachweisSpannungKlAufdach r = exampleStressRecord();
    r.FAussergewoehnlich = true;
    V::CalcNachweisSpannungKlAufdach(r);
    EXPECT_TRUE(r.FMessages.isEmpty());
    // γ_G 1.35, γ_Q 1.5, γ_A 1.0, ψ_0,s 0.5 (400 m), ψ_0,w 0.6, ψ_1,w 0.2; cos 30° = 0.866025,
    // sin 30° / tan 30° = 0.866025. Characteristic D_b 224, S_b 242.487, S_b,Ad 484.974,
    // W_b 112, D_s 384, S_s 415.692, S_s,Ad 831.384 N.
    // M = F l_char / 4 with l_char 503.690; V = F / 2.
    // k_h = (150/80)^0.2 = 1.133967; W_net = 0.9 * 80² * 60 / 6 = 57600 mm³;
    // b_ef = k_cr b = 0.67 * 60 = 40.2 mm; τ = 1.5 V / (40.2 * 80).
    // f_m,d = k_mod * 1.133967 * 24 / γ_M; f_v,d = k_mod * 4 / γ_M; γ_M 1.3, 1.0 in LC6.
    struct Case
    {
        double F;     // F_b + F_s, N
        double f_md;  // N/mm²
        double eta_b; // σ_m,d / f_m,d, %
        double eta_s; // τ_d / f_v,d, %
    };
    const Case cases[6] = {
        // LC1: 0.866025 * 1.35 * 224 = 261.886; 0.866025 * 1.35 * 384 = 448.948
        {710.8337, 12.56086, 12.3717, 8.9794},
        // LC2: + 1.5 * 112 = 429.886 at the crossing; the screw load as LC1
        {878.8337, 18.84129, 10.1971, 7.4010},
        // LC3: 0.866025 (1.35 * 224 + 1.5 * 242.487) = 576.886; 0.866025 (1.35 * 384 + 1.5 * 415.692) =
        // 988.948
        {1565.8337, 18.84129, 18.1684, 13.1866},
        // LC4: 0.866025 (302.4 + 0.5 * 1.5 * 242.487) + 168 = 587.386; screw 718.948
        {1306.3337, 18.84129, 15.1574, 11.0012},
        // LC5: 576.886 + 0.6 * 1.5 * 112 = 677.686; screw 988.948
        {1666.6337, 18.84129, 19.3380, 14.0354},
        // LC6: 0.866025 (224 + 484.974) + 0.2 * 112 = 636.390; 0.866025 (384 + 831.384) = 1052.554
        {1688.9434, 24.49368, 15.0745, 10.9410},
    };
    for (int lc = 0; lc < 6; ++lc) {
        const Case& c = cases[lc];
        EXPECT_NEAR(r.FM_d[lc][0], c.F * cLChar / 4.0, 0.05) << "LC" << lc + 1;
        EXPECT_NEAR(r.FV_d[lc][0], c.F / 2.0, 1e-4) << "LC" << lc + 1;
        EXPECT_NEAR(r.Ff_md[lc], c.f_md, 1e-5) << "LC" << lc + 1;
        EXPECT_NEAR(r.FBiegespannung_eta[lc][0], c.eta_b, 1e-4) << "LC" << lc + 1;
        EXPECT_NEAR(r.FSchubspannung_eta[lc][0], c.eta_s, 1e-4) << "LC" << lc + 1;
        EXPECT_EQ(r.FN_d[lc][0], 0.0);
    }
    // LC3: σ_m,d = 197173.8 / 57600 = 3.42316; τ_d = 1.5 * 782.917 / 3216 = 0.365166.
    EXPECT_NEAR(r.Fsigma_md[2][0], 3.42316, 1e-5);
    EXPECT_NEAR(r.Ftau_d[2][0], 0.365166, 1e-6);
    // Snow leading with wind (LC5) governs: 19.338 %.
    EXPECT_NEAR(r.FAuslastung[0], 19.3380, 1e-4);
}

TEST(OnRafterCounterBatten, AccidentalSnowCountsOnlyWithTheFlag)
{
    // A large accidental snow load: F_b = 0.866025 (224 + 10000) + 22.4 = 8876.643 N,
    // F = 8876.643 + 1052.554 = 9929.197 N; η_b = 9929.197 * 503.690 / 4 / 57600
    // / (0.9 * 1.133967 * 24 / 1.0) = 88.622 %.
    TNachweisSpannungKlAufdach r = exampleStressRecord();
    r.FS_bAd = 10000;
    V::CalcNachweisSpannungKlAufdach(r);
    EXPECT_NEAR(r.FBiegespannung_eta[5][0], 88.6220, 1e-4);
    EXPECT_NEAR(r.FAuslastung[0], 19.3380, 1e-4);
    r.FAussergewoehnlich = true;
    V::CalcNachweisSpannungKlAufdach(r);
    EXPECT_NEAR(r.FAuslastung[0], 88.6220, 1e-4);
}

TEST(OnRafterCounterBatten, SnowCombinationFactorFollowsTheSite)
{
    // Swiss annex with h_0 = 120 m: ψ_0,s = 1 - 60/120 = 0.5, the same LC4 as above
    // (F = 1306.334 N). With h_0 = 0 the snow would drop out of LC4: F = 878.834 N.
    TNachweisSpannungKlAufdach r = exampleStressRecord();
    r.FDesign = tcdEC_CH;
    r.FBezugshoehe_h_0 = 120;
    V::CalcNachweisSpannungKlAufdach(r);
    EXPECT_NEAR(r.FV_d[3][0], 1306.3337 / 2.0, 1e-4);
    r.FBezugshoehe_h_0 = 0;
    V::CalcNachweisSpannungKlAufdach(r);
    EXPECT_NEAR(r.FV_d[3][0], 878.8337 / 2.0, 1e-4);

    // Eurocode above 1000 m: ψ_0,s = 0.7;
    // F = 0.866025 (302.4 + 0.7 * 1.5 * 242.487) + 168 + 0.866025 (518.4 + 0.7 * 1.5 * 415.692)
    //   = 1477.334 N.
    r = exampleStressRecord();
    r.FHoeheUeberNN = 1200;
    V::CalcNachweisSpannungKlAufdach(r);
    EXPECT_NEAR(r.FV_d[3][0], 1477.3337 / 2.0, 1e-4);
}

TEST(OnRafterCounterBatten, ShearTimberAxialForceAndDuopitch)
{
    // Shear timber: no screw loads; N = 0.5 kN/m * 6 m * 1000 = 3000 N in LC1;
    // σ_c,0,d = 3000 / (0.9 * 80 * 60) = 0.694444; f_c,0,d = 0.6 * 21 / 1.3 = 9.692308;
    // M = 261.886 * 503.690 / 4 = 32977.6 Nmm, σ_m,d = 0.572528, / 12.56086 = 0.045580;
    // η = (0.071648² + 0.045580) * 100 = 5.0714 %.
    TNachweisSpannungKlAufdach r = exampleStressRecord();
    r.FSchubholz = true;
    r.Fl_S = 6;
    r.Ffs[0].fill(0.5);
    V::CalcNachweisSpannungKlAufdach(r);
    EXPECT_EQ(r.FN_d[0][0], 3000.0);
    EXPECT_NEAR(r.Fsigma_c0d[0][0], 0.694444, 1e-6);
    EXPECT_NEAR(r.FBiegespannung_eta[0][0], 5.0714, 1e-4);
    EXPECT_EQ(r.FN_d[1][0], 0.0); // column 2 of the shear flow is empty

    // A duopitch roof: sections 5 and 6 count 0 but keep their stresses.
    r = exampleStressRecord();
    r.FGebaeude = gdSattel;
    V::CalcNachweisSpannungKlAufdach(r);
    EXPECT_EQ(r.FAuslastung[4], 0.0);
    EXPECT_EQ(r.FAuslastung[5], 0.0);
    EXPECT_NEAR(r.FBiegespannung_eta[4][4], 19.3380, 1e-4);

    // A pitch of 0: no down-slope load, bending from the crossing loads only:
    // LC1 F = 1.35 * 224 = 302.4 N.
    r = exampleStressRecord();
    r.Fbeta = 0;
    V::CalcNachweisSpannungKlAufdach(r);
    EXPECT_NEAR(r.FV_d[0][0], 151.2, 1e-9);
}

TEST(OnRafterCounterBatten, MissingValuesFail)
{
    // No characteristic length from the compression proof.
    TNachweisSpannungKlAufdach r = exampleStressRecord();
    r.Fl_char = 0;
    V::CalcNachweisSpannungKlAufdach(r);
    EXPECT_TRUE(r.FMessages.contains(DesignMessageId::InvalidDivisor));
    EXPECT_EQ(r.FAuslastung[0], onRafterInsulationVerificationsInf);

    // A missing bending strength; the compression strength is not needed without an
    // axial force.
    r = exampleStressRecord();
    r.Ff_c0k = 0;
    V::CalcNachweisSpannungKlAufdach(r);
    EXPECT_TRUE(r.FMessages.isEmpty());
    r.Ff_mk = 0;
    V::CalcNachweisSpannungKlAufdach(r);
    EXPECT_TRUE(r.FMessages.contains(DesignMessageId::NoResistance));
    EXPECT_EQ(r.FAuslastung[2], onRafterInsulationVerificationsInf);

    // k_mod of LC6 missing matters only in the accidental situation.
    r = exampleStressRecord();
    r.Fk_mod[5] = 0;
    V::CalcNachweisSpannungKlAufdach(r);
    EXPECT_TRUE(r.FMessages.isEmpty());
    r.FAussergewoehnlich = true;
    V::CalcNachweisSpannungKlAufdach(r);
    EXPECT_TRUE(r.FMessages.contains(DesignMessageId::NoResistance));
}

TEST(OnRafterShearTimberCompression, GrossSectionPerColumn)
{
    // A = 80 * 60 = 4800 mm²; f_c,0,d = 0.6 * 21 / 1.3 = 9.692308, 0.9 * 21 / 1.3 = 14.538462,
    // 1.1 * 21 / 1.0 = 23.1; σ = 20000 / 4800 = 4.166667 (42.989 %), 48000 / 4800 = 10
    // (68.783 %), 96000 / 4800 = 20 (86.580 %).
    TNachweisPressungSchubholzAufdach r;
    r.Fk_mod = {0.6, 0.9, 1.1};
    r.Ff_c0k = 21;
    r.Fh_Kl = 80;
    r.Fb_Kl = 60;
    r.FGebaeude = gdSattel;
    r.Fmax_f_z[0].fill(20000);
    r.Fmax_f_z[1].fill(48000);
    r.Fmax_f_z[2].fill(96000);
    V::CalcNachweisPressungSchubholzAufdach(r);
    EXPECT_NEAR(r.Ff_c0d[2], 23.1, 1e-12);
    EXPECT_NEAR(r.Feta[0][0], 42.9894, 1e-4);
    EXPECT_NEAR(r.FAuslastung[0], 68.7831, 1e-4);
    EXPECT_EQ(r.Feta[1][4], 0.0); // duopitch: sections 5 and 6 are zeroed before storing
    EXPECT_EQ(r.FAuslastung[5], 0.0);
    r.FAussergewoehnlich = true;
    V::CalcNachweisPressungSchubholzAufdach(r);
    EXPECT_NEAR(r.FAuslastung[0], 86.5801, 1e-4);

    r.Ff_c0k = 0;
    V::CalcNachweisPressungSchubholzAufdach(r);
    EXPECT_TRUE(r.FMessages.contains(DesignMessageId::NoResistance));
    EXPECT_EQ(r.FAuslastung[0], onRafterInsulationVerificationsInf);
}

TOnRafterLCSection exampleLCSection()
{
    TOnRafterLCSection section;
    for (auto* p : {&section.FHeatInsulation.FE, &section.FCounterBattens.FE})
        *p = 11000;
    TOnRafterProofHeatInsulation& hi = section.FHeatInsulation;
    hi.Fb_Kl = 60;
    hi.Fh_Kl = 80;
    hi.Fb_S = 80;
    hi.Ft_HI = 160;
    hi.FE_HI = 2.0;
    hi.Fsigma_10 = 0.1;
    TOnRafterProofCounterBattens& cb = section.FCounterBattens;
    cb.Fb_Kl = 60;
    cb.Fh_Kl = 80;
    cb.Fb_S = 80;
    cb.Ft_HI = 160;
    cb.FE_HI = 2.0;
    cb.Fk_mod = 0.9;
    cb.FMaterial = tcmNH;
    cb.Frho_k = 350;
    cb.Ff_mk = 24;
    cb.Ff_c0k = 21;
    cb.Ff_vk = 4.0;
    cb.FNKL = nkl2;
    section.FPointLoads.FCharacteristic.FF_b.fill(0.5);
    section.FPointLoads.FCharacteristic.FF_s.fill(0.7);
    section.FPointLoads.FDesign.FF_b.fill(0.7);
    section.FPointLoads.FDesign.FF_s.fill(0.9);
    section.FN_d.fill(2000);
    return section;
}

TEST(OnRafterLoadSection, HeatInsulationAndCounterBattenProofs)
{
    TOnRafterLCSection section = exampleLCSection();
    V::CalcProofHeatInsulation(section);
    const TOnRafterProofHeatInsulation& hi = section.FHeatInsulation;
    EXPECT_TRUE(hi.FMessages.isEmpty());
    EXPECT_EQ(hi.FEI, 11000.0 * 2560000.0);
    EXPECT_NEAR(hi.Fl_char, cLChar, 1e-6);
    // σ_k = (1.5 * 500 + 700) / (2 * 503.690 * 60) = 0.0239896; / (1.1 * 0.1) = 21.809 %.
    EXPECT_NEAR(hi.Fsigma_k[0], 0.0239896, 1e-7);
    EXPECT_NEAR(hi.Feta[5], 21.8087, 1e-4);

    V::CalcProofCounterbattens(section);
    const TOnRafterProofCounterBattens& cb = section.FCounterBattens;
    EXPECT_TRUE(cb.FMessages.isEmpty());
    EXPECT_EQ(cb.Fgamma_M, 1.3);
    // M = 1600 * 503.690 / 4 = 201476.1 Nmm; σ_m = / 57600 = 3.49785;
    // f_m,d = 0.9 * 1.133967 * 24 / 1.3 = 18.84129; σ_c = 2000 / 4320 = 0.462963;
    // f_c,0,d = 0.9 * 21 / 1.3 = 14.53846; η = (0.031844² + 0.185647) * 100 = 18.666 %.
    EXPECT_NEAR(cb.FBiegungDruck.FM_d[0], 201476.15, 0.01);
    EXPECT_EQ(cb.FBiegungDruck.FW, 57600.0);
    EXPECT_NEAR(cb.FBiegungDruck.Fk_h_f_mk, 27.21520, 1e-5);
    EXPECT_NEAR(cb.FBiegungDruck.Feta[0], 18.6662, 1e-4);
    // Shear: b_ef = 0.67 * 60 = 40.2; A = 0.9 * 40.2 * 80 = 2894.4 mm²; V = 800 N;
    // τ = 1.5 * 800 / 2894.4 = 0.414594; f_v,d = 0.9 * 4 / 1.3 = 2.769231; η = 14.971 %.
    EXPECT_NEAR(cb.FSchub.FA, 2894.4, 1e-9);
    EXPECT_NEAR(cb.FSchub.Ftau_d[0], 0.414594, 1e-6);
    EXPECT_NEAR(cb.FSchub.Feta[0], 14.9714, 1e-4);

    // Accidental situation: γ_M = 1.0.
    section.FCounterBattens.FAussergewoehnlich = true;
    V::CalcProofCounterbattens(section);
    EXPECT_EQ(cb.Fgamma_M, 1.0);
}

TEST(OnRafterLoadSection, ZeroInputsFail)
{
    TOnRafterLCSection section = exampleLCSection();
    section.FHeatInsulation.Fsigma_10 = 0;
    section.FCounterBattens.FE_HI = 0;
    V::CalcProofHeatInsulation(section);
    V::CalcProofCounterbattens(section);
    EXPECT_TRUE(section.FHeatInsulation.FMessages.contains(DesignMessageId::NoResistance));
    EXPECT_EQ(section.FHeatInsulation.Feta[0], onRafterInsulationVerificationsInf);
    EXPECT_TRUE(section.FCounterBattens.FMessages.contains(DesignMessageId::InvalidDivisor));
    EXPECT_EQ(section.FCounterBattens.FBiegungDruck.Feta[0], onRafterInsulationVerificationsInf);
    EXPECT_EQ(section.FCounterBattens.FSchub.Feta[0], onRafterInsulationVerificationsInf);
    EXPECT_FALSE(std::isinf(section.FCounterBattens.FBiegungDruck.FM_d[0]));
}

} // namespace
} // namespace engineering
