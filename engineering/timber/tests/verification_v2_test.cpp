// Tests of the protocol shared by the second-generation verifications: effective
// numbers, k_mod, action and utilisation texts, verdict; and of the tensile capacity.
#include "engineering/timber/calculation_zugtragfaehigkeit.h"
#include "engineering/timber/tests/formula_checks.h"
#include "engineering/timber/verification_v2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engineering {
namespace {

using testing::EC;

TEST(TimberFormulaText, EffectiveNumberRules)
{
    struct Case
    {
        double n;
        bool gleich, v2;
        double n_ef;
        const char* line;
        bool etaNorm;
    };
    const Case cases[] = {
        {1, false, false, 1.0, R"(n_{ef}\;\;=\;\n^{0.9}\;\;=\;\;%.2f)", false},
        {1, false, true, 1.0, R"(n_{ef}\;\;=\;\;max\{n^{0.9}\;;\;0,9*n\}\;\;=\;\;%.2f)", true},
        {4, false, false, 3.482202, R"(n_{ef}\;\;=\;\n^{0.9}\;\;=\;\;%.2f)", false}, // 4^0.9
        {4, false, true, 3.6, R"(n_{ef}\;\;=\;\;max\{n^{0.9}\;;\;0,9*n\}\;\;=\;\;%.2f)", true},
        {4, true, true, 4.0, R"(n_{ef}\;\;=\;\;n\;\;=\;\;%.2f)", false}, // the first switch wins
    };
    for (const Case& c : cases) {
        TWert n, n_ef;
        n.FWert = c.n;
        n.FNorm = QStringLiteral("stale");
        detail::FillEffektiveAnzahl(n, n_ef, c.gleich, c.v2, QStringLiteral("ETA-00/0000"));
        EXPECT_NEAR(n_ef.FWert, c.n_ef, 1e-6) << c.n;
        EXPECT_EQ(n_ef.FErgebnis, QString::fromUtf8(c.line));
        EXPECT_EQ(n_ef.FNorm, c.etaNorm ? QStringLiteral("ETA-00/0000") : EC("8.7.2 (8) (8.41)"));
        EXPECT_EQ(n.FErgebnis, QStringLiteral(R"(n\;\;=\;\;%.0f)"));
        EXPECT_TRUE(n.FNorm.isEmpty());
    }
}

TEST(TimberFormulaText, KmodPerLoadCase)
{
    TWertLC2 k;
    detail::FillKMod(k, tcdEC_DE, nkl2, KurzSehrKurz);
    EXPECT_EQ(k.FWert, (TLC2Double{0.6, 1.0}));
    EXPECT_EQ(k.FNorm, QStringLiteral("DIN EN 1995-1-1/NA (2013-08)\r\nNCI 3.1.3 (NA.3)"));
    testing::ExpectResultLine(k, "k_mod");
}

TParameterZugtragfaehigkeit_F_tRd tensionParameter(double n, bool approval)
{
    TParameterZugtragfaehigkeit_F_tRd p;
    p.Fn.FWert = n;
    p.Fn_ef_V2 = approval;
    p.Ff_tensk.FWert = 20;
    p.FETA = QStringLiteral("ETA-11/0190");
    return p;
}

TEST(TimberTension, ApprovalAndStandardRule)
{
    // n = 4: approval rule max(3.482, 3.6) = 3.60 -> F_t,Rk = 72.00 kN;
    // standard rule 4^0.9 = 3.4822 -> 69.64 kN; gamma_M of steel 1.3.
    auto p = tensionParameter(4, true);
    TCalculationZugtragfaehigkeitLC2::Calc_F_tRd(p);
    EXPECT_NEAR(p.FF_tRk.FWert, 72.0, 1e-12);
    EXPECT_EQ(p.Fgamma_M.FWert, 1.3);
    EXPECT_NEAR(p.FF_tRd.FWert, 72.0 / 1.3, 1e-12);
    EXPECT_EQ(p.Ff_tensk.FNorm, QStringLiteral("ETA-11/0190"));
    EXPECT_EQ(p.FF_tRk.FErgebnis, QStringLiteral(R"(F_{t,Rk}\;\;=\;\;n_{ef}*f_{tens,k}\;\;=\;\;%.2f\;{kN})"));
    EXPECT_EQ(p.FF_tRd.FErgebnis, QStringLiteral(R"(F_{t,Rd}\;\;=\;\;{F_{t,Rk}/γ_M}\;\;=\;\;%.2f\;kN)"));
    EXPECT_EQ(p.Fgamma_M.FNorm,
              QStringLiteral("EN 1995-1-1 (2010-12), EN 1995-1-1/A2 (2014-07)\r\n2.4.1 (1)"));
    for (const TWert* w : {&p.Fn, &p.Fn_ef, &p.Ff_tensk, &p.FF_tRk, &p.Fgamma_M, &p.FF_tRd})
        testing::ExpectResultLine(*w, "tension");

    auto s = tensionParameter(4, false);
    TCalculationZugtragfaehigkeit::Calc_F_tRd(s);
    EXPECT_NEAR(s.FF_tRk.FWert, 69.644045, 1e-6);

    auto it = tensionParameter(4, true);
    it.FDesign = tcdEC_IT;
    TCalculationZugtragfaehigkeitLC2::Calc_F_tRd(it);
    EXPECT_EQ(it.Fgamma_M.FWert, 1.5);
    it.FAussergewoehnlich = true;
    TCalculationZugtragfaehigkeitLC2::Calc_F_tRd(it);
    EXPECT_EQ(it.Fgamma_M.FWert, 1.0);
    EXPECT_TRUE(it.Fgamma_M.FNorm.isEmpty());
}

TEST(TimberTension, UtilisationPerLoadCase)
{
    TNachweisZugtragfaehigkeitLC2V2 n;
    n.FF_tRd = tensionParameter(4, true);
    TCalculationZugtragfaehigkeitLC2::Calc_F_tRd(n.FF_tRd);
    n.FV_d.FWert = {-10, 55.384615}; // 72/1.3 = 55.384615 kN: exactly 100 %
    n.FMaxMoeglicheAuslastung = 100;
    TCalculationZugtragfaehigkeitLC2::Calc_Auslastung(n);
    // Compression counts by its magnitude, 10 / 55.3846 = 18.06 %, with the hint that buckling is
    // verified elsewhere; the hint does not fail the verification.
    EXPECT_NEAR(n.FAuslastung.FWert[0], 18.0556, 1e-4);
    EXPECT_NEAR(n.FMaxAuslastung, 100.0, 1e-5);
    EXPECT_TRUE(n.FMessages.contains(DesignMessageId::CompressionByMagnitude));
    EXPECT_TRUE(n.FIsAuslastungOK);
    // A compression above the tensile capacity, 60 / 55.3846 = 108.3 %, no longer passes by its sign.
    n.FV_d.FWert = {-60, 1};
    TCalculationZugtragfaehigkeitLC2::Calc_Auslastung(n);
    EXPECT_NEAR(n.FMaxAuslastung, 108.3333, 1e-4);
    EXPECT_FALSE(n.FIsAuslastungOK);
    n.FV_d.FWert = {-10, 55.384615};
    EXPECT_EQ(n.FV_d.FErgebnis,
              QStringLiteral(R"(V_{d,1}\;\;=\;\;%.2f\;kN\quad\|\quadV_{d,2}\;\;=\;\;%.2f\;kN)"));
    EXPECT_EQ(n.FAuslastung.FFormel, QStringLiteral(R"(η\;\;=\;\;(V_{d}/F_{t,Rd})*100\;%)"));
    EXPECT_EQ(n.FAuslastung.FErgebnis,
              QStringLiteral(R"(η_1\;\;=\;\;%.2f\;%%\quad\|\quadη_2\;\;=\;\;%.2f\;%%)"));
    testing::ExpectResultLine(n.FAuslastung, "eta");

    // A replaced stem appears in the action line and the utilisation formula.
    n.FV_d.FFormelzeichen = QStringLiteral("F_{t,90,d");
    TCalculationZugtragfaehigkeitLC2::Calc_Auslastung(n);
    EXPECT_TRUE(n.FV_d.FErgebnis.startsWith(QStringLiteral("F_{t,90,d,1}")));
    EXPECT_EQ(n.FAuslastung.FFormel, QStringLiteral(R"(η\;\;=\;\;(F_{t,90,d}/F_{t,Rd})*100\;%)"));
}

TEST(TimberTension, MissingTensileCapacityFails)
{
    // f_tens,k missing from the catalogue (0): zero resistance never passes, not even
    // with a zero action (0/0).
    TNachweisZugtragfaehigkeitLC2V2 n;
    n.FF_tRd = tensionParameter(2, false);
    n.FF_tRd.Ff_tensk.FWert = 0;
    TCalculationZugtragfaehigkeitLC2::Calc_F_tRd(n.FF_tRd);
    n.FV_d.FWert = {0, 0};
    n.FMaxMoeglicheAuslastung = 100;
    TCalculationZugtragfaehigkeitLC2::Calc_Auslastung(n);
    EXPECT_FALSE(n.FIsAuslastungOK);
    EXPECT_TRUE(n.FMessages.contains(DesignMessageId::NoResistance));
}

TEST(TimberTension, SingleActionForm)
{
    TNachweisZugtragfaehigkeitV2 n;
    n.FF_tRd = tensionParameter(1, false);
    TCalculationZugtragfaehigkeit::Calc_F_tRd(n.FF_tRd); // 20/1.3 = 15.3846 kN
    n.FV_d.FWert = 10;
    n.FMaxMoeglicheAuslastung = 100;
    TCalculationZugtragfaehigkeit::Calc_Auslastung(n);
    EXPECT_NEAR(n.FAuslastung.FWert, 65.0, 1e-12);
    EXPECT_EQ(n.FMaxAuslastung, n.FAuslastung.FWert);
    EXPECT_TRUE(n.FIsAuslastungOK);
    testing::ExpectResultLine(n.FV_d, "V_d");
    testing::ExpectResultLine(n.FAuslastung, "eta");
    n.FV_d.FWert = std::numeric_limits<double>::quiet_NaN();
    TCalculationZugtragfaehigkeit::Calc_Auslastung(n);
    EXPECT_FALSE(n.FIsAuslastungOK);
}

} // namespace
} // namespace engineering
