// Tests of thread withdrawal and head pull-through with formula text against
// EN 1995-1-1 (8.40a), (8.40b) and the approval form with k_ax.
#include "engineering/timber/calculation_gewinde.h"
#include "engineering/timber/calculation_kopfdurchzug.h"
#include "engineering/timber/tests/formula_checks.h"

#include <gtest/gtest.h>

#include <limits>

namespace engineering {
namespace {

constexpr double calculationGewindeInf = std::numeric_limits<double>::infinity();

TParameterGewinde_F_axalphaRd screw(double alpha)
{
    TParameterGewinde_F_axalphaRd p;
    p.FDesign = tcdEC;
    p.FMaterial = tcmNH;
    p.Fn_ef_Gleich_n = true;
    p.Fn.FWert = 1;
    p.Ff_axk.FWert = 11;
    p.Fd.FWert = 8;
    p.Fl_ef.FWert = 80;
    p.Frho_k.FWert = 350;
    p.Falpha.FWert = alpha;
    p.FNKL = nkl1;
    p.FKLED = Mittel;
    p.FETA = QStringLiteral("ETA-11/0190");
    return p;
}

TEST(TimberWithdrawalV2, StandardFormula)
{
    // 1 * 11 * 8 * 80/(1.2 cos²α + sin²α)/1000: 7.04 kN at 90°, 7.04/1.2 = 5.87 kN at 0°.
    auto p = screw(90);
    TCalculationGewinde::Calc_F_axalphaRd(p);
    EXPECT_NEAR(p.FF_axalphaRk.FWert, 7.04, 1e-12);
    EXPECT_EQ(
        p.FF_axalphaRk.FErgebnis,
        QStringLiteral(
            R"(F_{ax,α,Rk}\;\;=\;\;{n_{ef}*f_{ax,k}*d*l_{ef}/1,2*\cos^2α+\sin^2α}*(ρ_k/350)^{0,8}\;\;=\;\;%.2f\;{kN})"));
    EXPECT_EQ(p.FF_axalphaRk.FNorm, QStringLiteral("ETA-11/0190"));
    EXPECT_EQ(p.Frho_k.FNorm, QStringLiteral("EN 338 (2016-07)\r\nDIN EN 14080 (2013-09)"));
    // k_mod 0.6 | 0.8, gamma_M 1.3: F_ax,Rd = 3.2492 | 4.3323 kN.
    EXPECT_EQ(p.Fgamma_M.FWert, 1.3);
    EXPECT_NEAR(p.FF_axalphaRd.FWert[0], 3.249231, 1e-6);
    EXPECT_NEAR(p.FF_axalphaRd.FWert[1], 4.332308, 1e-6);
    EXPECT_EQ(p.FF_axalphaRd.FFormel, QStringLiteral(R"(F_{ax,α,Rd}\;\;=\;\;k_{mod}*{F_{ax,α,Rk}/γ_M})"));
    for (const TWert* w :
         {&p.Fn, &p.Fn_ef, &p.Fgamma_M, &p.Ff_axk, &p.Fd, &p.Frho_k, &p.Falpha, &p.Fl_ef, &p.FF_axalphaRk})
        testing::ExpectResultLine(*w, "withdrawal");
    testing::ExpectResultLine(p.Fk_mod, "k_mod");
    testing::ExpectResultLine(p.FF_axalphaRd, "F_ax,Rd");

    auto p0 = screw(0);
    TCalculationGewinde::Calc_F_axalphaRd(p0);
    EXPECT_NEAR(p0.FF_axalphaRk.FWert, 5.866667, 1e-6);

    auto dense = screw(90);
    dense.Frho_k.FWert = 420; // 1.2^0.8 = 1.157026
    TCalculationGewinde::Calc_F_axalphaRd(dense);
    EXPECT_NEAR(dense.FF_axalphaRk.FWert, 8.145498, 1e-6);
    dense.Frho_a.FWert = 420; // the approval gives f_ax,k for 420 kg/m³
    TCalculationGewinde::Calc_F_axalphaRd(dense);
    EXPECT_NEAR(dense.FF_axalphaRk.FWert, 7.04, 1e-12);
    EXPECT_TRUE(dense.FF_axalphaRk.FErgebnis.contains(QStringLiteral("(ρ_k/ρ_a)^{0,8}")));
    testing::ExpectResultLine(dense.Frho_a, "rho_a");
}

TEST(TimberWithdrawalV2, ApprovalFormulaWithKax)
{
    auto p = screw(30);
    p.Fmit_k_ax = true;
    TCalculationGewinde::Calc_F_axalphaRd(p);
    EXPECT_NEAR(p.Fk_ax.FWert, 0.766667, 1e-6); // 0.3 + 0.7 * 30/45
    EXPECT_EQ(p.Fk_ax.FErgebnis, QStringLiteral(R"(k_{ax}\;\;=\;\;0,3+{0,7*α/45\°}\;\;=\;\;%.2f)"));
    EXPECT_NEAR(p.FF_axalphaRk.FWert, 7.04 * 0.766667, 1e-5);
    auto p45 = screw(45);
    p45.Fmit_k_ax = true;
    TCalculationGewinde::Calc_F_axalphaRd(p45);
    EXPECT_EQ(p45.Fk_ax.FWert, 1.0);
    EXPECT_EQ(p45.Fk_ax.FErgebnis, QStringLiteral(R"(k_{ax}\;\;=\;\;%.1f)"));
    EXPECT_NEAR(p45.FF_axalphaRk.FWert, 7.04, 1e-12);
}

TEST(TimberWithdrawalV2, LengthPerLoadCase)
{
    auto p = screw(90);
    p.Fl_ef.FWert = 100;
    TCalculationGewinde::Calc_F_axalphaRd(p); // 8.8 kN
    p.Fmit_l_ef_LC2 = true;
    p.Fl_ef_LC2.FWert = {80, 60};
    TCalculationGewinde::Calc_F_axalphaRd(p);
    EXPECT_NEAR(p.FF_axalphaRk_LC2.FWert[0], 7.04, 1e-12);
    EXPECT_NEAR(p.FF_axalphaRk_LC2.FWert[1], 5.28, 1e-12);
    EXPECT_NEAR(p.FF_axalphaRk.FWert, 8.8, 1e-12); // the single value keeps the earlier run
    EXPECT_NEAR(p.FF_axalphaRd.FWert[1], 0.8 * 5.28 / 1.3, 1e-12);
    EXPECT_EQ(p.FF_axalphaRk_LC2.FFormel,
              QStringLiteral(
                  R"(F_{ax,α,Rk}\;\;=\;\;{n_{ef}*f_{ax,k}*d*l_{ef}/1,2*\cos^2α+\sin^2α}*(ρ_k/350)^{0,8})"));
    testing::ExpectResultLine(p.FF_axalphaRk_LC2, "F_ax,Rk,LC2");
    testing::ExpectResultLine(p.Fl_ef_LC2, "l_ef,LC2");
}

TEST(TimberWithdrawalV2, ConnectionFactorAndUtilisation)
{
    TNachweisGewindeV2 n;
    n.FF_axalphaRd = screw(90);
    n.FF_axalphaRd.FDesign = tcdEC_IT;
    n.FF_axalphaRd.FMaterial = tcmBSH;
    TCalculationGewinde::Calc_F_axalphaRd(n.FF_axalphaRd);
    EXPECT_EQ(n.FF_axalphaRd.Fgamma_M.FWert, 1.5); // connections, not glulam 1.45
    n.FV_d.FWert = {-2, 3};                        // k_mod 0.6 | 0.8: F_ax,Rd = 2.816 | 3.7547
    n.FMaxMoeglicheAuslastung = 100;
    TCalculationGewinde::Calc_Auslastung(n);
    EXPECT_NEAR(n.FAuslastung.FWert[0], 71.0227, 1e-4); // by its magnitude
    EXPECT_NEAR(n.FAuslastung.FWert[1], 79.9006, 1e-4);
    EXPECT_TRUE(n.FIsAuslastungOK);
    EXPECT_EQ(n.FV_d.FErgebnis,
              QStringLiteral(R"(V_{d,S,1}\;\;=\;\;%.2f\;kN\quad\|\quadV_{d,S,2}\;\;=\;\;%.2f\;kN)"));
    EXPECT_EQ(n.FAuslastung.FFormel, QStringLiteral(R"(η\;\;=\;\;(V_{d,S}/F_{ax,α,Rd})*100\;%)"));

    n.FF_axalphaRd.Ff_axk.FWert = 0; // missing catalogue value
    TCalculationGewinde::Calc_F_axalphaRd(n.FF_axalphaRd);
    TCalculationGewinde::Calc_Auslastung(n);
    EXPECT_EQ(n.FAuslastung.FWert[1], calculationGewindeInf);
    EXPECT_FALSE(n.FIsAuslastungOK);
}

TEST(TimberHeadPullThroughV2, CapacityAndUtilisation)
{
    TNachweisKopfdurchzugV2 n;
    auto& p = n.FF_axalphaRd;
    p.Fn.FWert = 1;
    p.Ff_headk.FWert = 10;
    p.Fd_h.FWert = 15;
    p.Frho_k.FWert = 350;
    p.FMaterial = tcmPollmeierBaubuche;
    p.FKLED = Kurz;
    TCalculationKopfdurchzug::Calc_F_axalphaRd(p);
    // n_ef = 1^0.9 = 1; 10 * 15² = 2250 N = 2.25 kN; gamma_M of connections 1.3.
    EXPECT_NEAR(p.FF_axalphaRk.FWert, 2.25, 1e-12);
    EXPECT_EQ(
        p.FF_axalphaRk.FErgebnis,
        QStringLiteral(R"(F_{ax,α,Rk}\;\;=\;\;n_{ef}*f_{head,k}*d_h^2*(ρ_k/350)^{0,8}\;\;=\;\;%.2f\;{kN})"));
    EXPECT_EQ(p.Fgamma_M.FWert, 1.3);
    EXPECT_NEAR(p.FF_axalphaRd.FWert[1], 0.9 * 2.25 / 1.3, 1e-12);
    n.FV_d.FWert = {-0.5, 1.5};
    n.FMaxMoeglicheAuslastung = 100;
    TCalculationKopfdurchzug::Calc_Auslastung(n);
    // Compression by its magnitude, 0.5 / 1.0385 = 48.15 % (0.6 * 2.25 / 1.3 = 1.0385 kN), with a hint.
    EXPECT_NEAR(n.FAuslastung.FWert[0], 48.1481, 1e-4);
    EXPECT_NEAR(n.FAuslastung.FWert[1], 96.2963, 1e-4);
    EXPECT_TRUE(n.FMessages.contains(DesignMessageId::CompressionByMagnitude));
    EXPECT_TRUE(n.FIsAuslastungOK);
    EXPECT_EQ(n.FV_d.FErgebnis,
              QStringLiteral(R"(V_{d,1}\;\;=\;\;%.2f\;kN\quad\|\quadV_{d,2}\;\;=\;\;%.2f\;kN)"));

    // A zero head parameter (missing catalogue value) fails; it is not 0 %.
    p.Ff_headk.FWert = 0;
    TCalculationKopfdurchzug::Calc_F_axalphaRd(p);
    TCalculationKopfdurchzug::Calc_Auslastung(n);
    EXPECT_EQ(n.FAuslastung.FWert[1], calculationGewindeInf);
    EXPECT_FALSE(n.FIsAuslastungOK);
    EXPECT_TRUE(n.FMessages.contains(DesignMessageId::NoResistance));
}

} // namespace
} // namespace engineering
