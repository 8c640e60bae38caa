// Tests of the buckling family with formula text and of the crack factor k_cr.
#include "engineering/timber/abminderungswert_k_cr.h"
#include "engineering/timber/calculation_ausknicken.h"
#include "engineering/timber/tests/formula_checks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engineering {
namespace {

TParameterAusknicken_F_kiRd screwD8()
{
    TParameterAusknicken_F_kiRd p;
    p.Fd.FWert = 8;
    p.Fd_1.FWert = 5.3;
    p.Ff_yk.FWert = 1000;
    p.FF_tensk.FWert = 25; // kN, above pi 5.3²/4 * 1000 = 22.06 kN: f_y,k stays 1000
    p.Frho_k.FWert = 350;
    p.Falpha.FWert = 90;
    p.FE_S.FWert = 210000;
    p.Fn.FWert = 1;
    p.FETA = QStringLiteral("ETA-11/0190");
    return p;
}

TEST(TimberBucklingV2, ChainOfTheScrewD8)
{
    // N_pl = pi 5.3²/4 * 1000 = 22.06 kN; c_h = (0.19 + 0.096) 350 * 180/180 = 100.10;
    // I_S = pi 5.3^4/64 = 38.73; N_ki = sqrt(100.1 * 210000 * 38.73) = 28.53 kN;
    // lambda = sqrt(22.06/28.53) = 0.88; k = 0.5 (1 + 0.49 * 0.679 + 0.773) = 1.05;
    // kappa = 1/(1.053 + sqrt(1.109 - 0.773)) = 0.61; F_ki,Rk = 0.6126 * 22.06 = 13.52 kN.
    auto p = screwD8();
    TCalculationAusknicken::Calc_F_kiRd(p);
    EXPECT_NEAR(p.FN_plk.FWert, 22.0618, 1e-4);
    EXPECT_NEAR(p.Fc_h.FWert, 100.10, 1e-9);
    EXPECT_NEAR(p.FI_S.FWert, 38.7323, 1e-4);
    EXPECT_NEAR(p.FN_kik.FWert, 28.5340, 1e-4);
    EXPECT_NEAR(p.Flambda_k.FWert, 0.8793, 1e-4);
    EXPECT_TRUE(p.Fuse_k);
    EXPECT_NEAR(p.Fk.FWert, 1.0530, 1e-4);
    EXPECT_NEAR(p.Fkappa_c.FWert, 0.6126, 1e-4);
    EXPECT_EQ(p.Fn_ef.FWert, 1.0);
    EXPECT_NEAR(p.FF_kiRk.FWert, 13.5151, 1e-4);
    EXPECT_EQ(p.Fgamma_M.FWert, 1.0); // gamma_M1 of EN 1993-1-1
    EXPECT_NEAR(p.FF_kiRd.FWert, 13.5151, 1e-4);

    EXPECT_EQ(p.Fc_h.FErgebnis,
              QStringLiteral(R"(c_{h}\;\;=\;\;(0,19+0,012*d)*ρ_k*({90\°+α/180\°})\;\;=\;\;%.2f\;{N/mm^2})"));
    EXPECT_EQ(p.FF_kiRk.FErgebnis,
              QStringLiteral(R"(F_{ki,Rk}\;\;=\;\;{n_{ef}*κ_c*N_{pl,k}\;\;=\;\;%.2f\;kN)"));
    EXPECT_EQ(p.Frho_k.FNorm, QStringLiteral("EN 338 (2016-07) 5\r\nEN 14080 (2013-09) F.9"));
    EXPECT_EQ(p.FN_kik.FNorm, QStringLiteral("ETA-11/0190"));
    EXPECT_TRUE(p.Falpha.FNorm.isEmpty());
    EXPECT_TRUE(p.FF_kiRd.FNorm.isEmpty());
    for (const TWert* w :
         {&p.Fd_1, &p.Ff_yk, &p.FN_plk, &p.Fd, &p.Frho_k, &p.Falpha, &p.Fc_h, &p.FE_S, &p.FI_S, &p.FN_kik,
          &p.Flambda_k, &p.Fk, &p.Fkappa_c, &p.Fn, &p.Fn_ef, &p.FF_kiRk, &p.Fgamma_M, &p.FF_kiRd})
        testing::ExpectResultLine(*w, "buckling");
}

TEST(TimberBucklingV2, PlasticForceNeverAboveTheTensileCapacity)
{
    // The generic screw d 8, d_1 5.4 with f_tens,k = 600 * pi 5.4²/4 / 1000 = 13.74 kN: f_y,k = 1000
    // would give N_pl = 22.90 kN in compression. Capped: f_y,k = 13740 / 22.90221 = 599.94 N/mm²,
    // N_pl = 13.74 kN; N_ki = sqrt(100.1 * 210000 * pi 5.4^4/64) = 29.621 kN, lambda = 0.681073,
    // kappa = 0.736369, F_ki,Rk = 10.1177 kN.
    auto p = screwD8();
    p.Fd_1.FWert = 5.4;
    p.FF_tensk.FWert = 13.74;
    TCalculationAusknicken::Calc_F_kiRd(p);
    EXPECT_NEAR(p.Ff_yk.FWert, 599.94, 0.01);
    EXPECT_EQ(p.Ff_yk.FErgebnis,
              QStringLiteral(R"(f_{y,k}\;\;=\;\;{F_{tens,k}/(π*d_1^2/4)}\;\;=\;\;%.0f\;{N/mm^2})"));
    EXPECT_NEAR(p.FN_plk.FWert, 13.74, 1e-9);
    EXPECT_NEAR(p.FN_kik.FWert, 29.621, 1e-3);
    EXPECT_NEAR(p.FF_kiRk.FWert, 10.1177, 1e-4);
    testing::ExpectResultLine(p.FF_tensk, "F_tens,k");
    EXPECT_TRUE(p.FMessages.isEmpty());
    // A second run keeps the result (the capped f_y,k stays capped).
    TCalculationAusknicken::Calc_F_kiRd(p);
    EXPECT_NEAR(p.FF_kiRk.FWert, 10.1177, 1e-4);

    // A real product declaring 25 kN: N_pl = 22.90 kN exactly as from f_y,k = 1000.
    p.Ff_yk.FWert = 1000;
    p.FF_tensk.FWert = 25;
    TCalculationAusknicken::Calc_F_kiRd(p);
    EXPECT_EQ(p.Ff_yk.FWert, 1000);
    EXPECT_EQ(p.Ff_yk.FErgebnis, QStringLiteral(R"(f_{y,k}\;\;=\;\;%.0f\;{N/mm^2})"));
    EXPECT_NEAR(p.FN_plk.FWert, 22.90221, 1e-5);

    // Without a tensile capacity the screw carries nothing and the verification fails.
    TNachweisAusknickenV2 n;
    n.FF_kiRd = screwD8();
    n.FF_kiRd.FF_tensk.FWert = 0;
    TCalculationAusknicken::Calc_F_kiRd(n.FF_kiRd);
    n.FV_d.FWert = {1, 1};
    n.FMaxMoeglicheAuslastung = 100;
    TCalculationAusknicken::Calc_Auslastung(n);
    EXPECT_EQ(n.FF_kiRd.FF_kiRd.FWert, 0.0);
    EXPECT_FALSE(n.FIsAuslastungOK);
    EXPECT_TRUE(n.FMessages.contains(DesignMessageId::NoResistance));
}

TEST(TimberBucklingV2, PartialFactorOfSteel)
{
    auto p = screwD8();
    p.FDesign = tcdEC_DE;
    TCalculationAusknicken::Calc_F_kiRd(p);
    EXPECT_EQ(p.Fgamma_M.FWert, 1.1); // German gamma_M1
    EXPECT_EQ(p.Fgamma_M.FNorm, QStringLiteral("DIN EN 1993-1-1/NA (2010-12)\r\nNDP 6.1(1) 2B"));
    EXPECT_NEAR(p.FF_kiRd.FWert, 13.5151 / 1.1, 1e-4);
    p.FUse_gamma_M0 = true;
    TCalculationAusknicken::Calc_F_kiRd(p);
    EXPECT_EQ(p.Fgamma_M.FWert, 1.0);
}

TEST(TimberBucklingV2, StockyScrewKeepsK)
{
    auto p = screwD8();
    TCalculationAusknicken::Calc_F_kiRd(p);
    p.Ff_yk.FWert = 30; // lambda = sqrt(0.662/28.53) = 0.152
    TCalculationAusknicken::Calc_F_kiRd(p);
    EXPECT_FALSE(p.Fuse_k);
    EXPECT_EQ(p.Fkappa_c.FWert, 1.0);
    EXPECT_EQ(p.Fkappa_c.FErgebnis, QStringLiteral(R"(κ_c\;\;=\;\;\1)"));
    EXPECT_NEAR(p.Fk.FWert, 1.0530, 1e-4); // the earlier run's value
}

TEST(TimberBucklingV2, Utilisation)
{
    TNachweisAusknickenV2 n;
    n.FF_kiRd = screwD8();
    n.FF_kiRd.Fn.FWert = 4;
    n.FF_kiRd.Fn_ef_V2 = true; // n_ef = 3.6
    TCalculationAusknicken::Calc_F_kiRd(n.FF_kiRd);
    ASSERT_NEAR(n.FF_kiRd.FF_kiRd.FWert, 3.6 * 13.51507, 1e-4); // 48.654 kN
    n.FV_d.FWert = {-20, 40};                                   // tension counts by its magnitude
    n.FMaxMoeglicheAuslastung = 100;
    TCalculationAusknicken::Calc_Auslastung(n);
    EXPECT_NEAR(n.FAuslastung.FWert[0], 41.1063, 1e-3);
    EXPECT_NEAR(n.FAuslastung.FWert[1], 82.2126, 1e-3);
    EXPECT_TRUE(n.FIsAuslastungOK);
    EXPECT_EQ(n.FAuslastung.FFormel, QStringLiteral(R"(η\;\;=\;\;(V_{d}/F_{ki,Rd})*100\;%)"));

    const TNachweisAusknickenV2 first = n;
    TCalculationAusknicken::Calc_F_kiRd(n.FF_kiRd);
    TCalculationAusknicken::Calc_Auslastung(n);
    EXPECT_EQ(n.FAuslastung.FWert, first.FAuslastung.FWert);
    EXPECT_EQ(n.FF_kiRd.FF_kiRd.FWert, first.FF_kiRd.FF_kiRd.FWert);
}

TEST(TimberBucklingV2, ZeroInputsFail)
{
    for (auto zero : {&TParameterAusknicken_F_kiRd::Fd_1, &TParameterAusknicken_F_kiRd::FE_S,
                      &TParameterAusknicken_F_kiRd::Frho_k}) {
        TNachweisAusknickenV2 n;
        n.FF_kiRd = screwD8();
        (n.FF_kiRd.*zero).FWert = 0;
        TCalculationAusknicken::Calc_F_kiRd(n.FF_kiRd);
        EXPECT_FALSE(std::isnan(n.FF_kiRd.Flambda_k.FWert));
        EXPECT_EQ(n.FF_kiRd.FF_kiRd.FWert, 0.0);
        n.FV_d.FWert = {1, 1};
        n.FMaxMoeglicheAuslastung = 100;
        TCalculationAusknicken::Calc_Auslastung(n);
        EXPECT_FALSE(n.FIsAuslastungOK);
        EXPECT_TRUE(n.FMessages.contains(DesignMessageId::InvalidDivisor));
    }
}

TEST(TimberCrackFactor, PerDesignCode)
{
    struct Case
    {
        TTCD tcd;
        TTCM tcm;
        double f_vk;
        TNKL nkl;
        double h, b, k_cr;
    };
    const Case cases[] = {
        {tcdEC, tcmNH, 4.0, nkl1, 200, 100, 0.67},
        {tcdEC_IT, tcmBSH, 3.5, nkl1, 200, 100, 0.67},
        {tcdEC_DE, tcmNH, 4.0, nkl1, 200, 100, 0.5},        // 2.0/4.0
        {tcdEC_DE, tcmBSH, 3.5, nkl1, 200, 100, 2.5 / 3.5}, // 0.714
        {tcdEC_DE, tcmLH, 4.0, nkl1, 200, 100, 1.0},
        {tcdEC_DE, tcmNH, 1.6, nkl1, 200, 100, 1.0}, // 2.0/1.6 = 1.25, capped at 1
        {tcdEC_DE, tcmNH, 0.0, nkl1, 200, 100, 1.0},
        {tcdEC_UK, tcmNH, 4.0, nkl1, 200, 100, 0.67},
        {tcdEC_FR, tcmNH, 4.0, nkl1, 150, 150, 1.0}, // strictly greater than 150
        {tcdEC_FR, tcmNH, 4.0, nkl1, 151, 151, 0.67},
        {tcdEC_FR, tcmBSH, 3.5, nkl2, 400, 200, 1.0},
        {tcdEC_FR, tcmBSH, 3.5, nkl3, 400, 200, 0.67},
        {tcdEC_CH, tcmNH, 4.0, nkl1, 200, 100, 0.625}, // 2.5/4.0
        {tcdEC_CH, tcmBSH, 2.4, nkl1, 200, 100, 1.0},  // 2.8/2.4 capped
        {tcdEC_AT, tcmNH, 4.0, nkl1, 200, 100, 0.67},
        {tcdEC_AT, tcmBSH, 3.5, nkl1, 200, 100, 0.83},
        {tcdDIN, tcmNH, 4.0, nkl1, 200, 100, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(
            TAbminderungswert_k_cr::GetAbminderungswert_k_cr(c.tcd, c.tcm, c.f_vk, c.nkl, c.h, c.b, true),
            c.k_cr, 1e-12)
            << int(c.tcd) << "/" << int(c.tcm) << " f_vk " << c.f_vk;
}

TEST(TimberCrackFactor, References)
{
    QString v;
    TAbminderungswert_k_cr::GetAbminderungswert_k_cr(tcdEC, tcmNH, 4, nkl1, 200, 100, v, false);
    EXPECT_EQ(v, QStringLiteral("EN 1995-1-1/A2\r\n6.1.7 (2)"));
    TAbminderungswert_k_cr::GetAbminderungswert_k_cr(tcdEC_DE, tcmLH, 4, nkl1, 200, 100, v, true);
    EXPECT_EQ(v, QStringLiteral("DIN EN 1995-1-1/NA (2013-08)\r\nNDP 6.1.7 (2)"));
    TAbminderungswert_k_cr::GetAbminderungswert_k_cr(tcdDIN, tcmNH, 4, nkl1, 200, 100, v, true);
    EXPECT_TRUE(v.isEmpty());
}

} // namespace
} // namespace engineering
