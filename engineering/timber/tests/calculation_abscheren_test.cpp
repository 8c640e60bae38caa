// Tests of the lateral capacity of fastener groups with formula text against the
// Johansen modes of EN 1995-1-1 8.2 and the effective numbers (8.17), (8.34).
#include "engineering/timber/calculation_abscheren.h"
#include "engineering/timber/tests/formula_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engineering {
namespace {

using testing::EC;

// Screws d = 8, rho_k 350 in both members, angles 0, not predrilled, t_1 = 60, t_2 = 100,
// M_y,Rk = 20000 Nmm, F_ax,Rk = 4 kN in both members, rope effect with share 1.0.
TParameterAbscheren_F_vRd timberJoint()
{
    TParameterAbscheren_F_vRd p;
    p.FFastenerKind = fkScrew;
    p.Fd.FWert = 8;
    p.Fn01 = p.Fn02 = 1;
    p.Fn901 = p.Fn902 = 1;
    p.Frho_k1.FWert = p.Frho_k2.FWert = 350;
    p.Ft_1.FWert = 60;
    p.Ft_2.FWert = 100;
    p.FM_yRk.FWert = 20000;
    p.FF_axRk1.FWert = p.FF_axRk2.FWert = 4;
    p.FIsSeilwirkung = true;
    p.FFaktorSeilwirkung = 1.0;
    p.FKLED = Kurz;
    p.FETA = QStringLiteral("ETA-11/0190");
    return p;
}

TEST(TimberLateralV2, JohansenModesTimberToTimber)
{
    // f_h,k = 0.082 (1 - 0.08) 350 = 26.404; beta = 1; (a) 26.404 * 60 * 8 = 12.67 kN;
    // (b) 21.12; Johansen parts (c) 7.37, (d) 4.78, (e) 7.60, (f) 3.34 plus F_ax/4 = 1.00.
    auto p = timberJoint();
    TCalculationAbscheren::Calc_F_vRd(p);
    EXPECT_NEAR(p.Ff_h1k.FWert, 26.404, 1e-9);
    EXPECT_NEAR(p.Fbeta.FWert, 1.0, 1e-15);
    const double expected[] = {12.6739, 21.1232, 8.3701, 5.7792, 8.6016, 4.3428};
    const TWert* modes[] = {&p.FF_vRk_a, &p.FF_vRk_b, &p.FF_vRk_c, &p.FF_vRk_d, &p.FF_vRk_e, &p.FF_vRk_f};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(modes[i]->FWert, expected[i], 1e-4) << "mode " << i;
        testing::ExpectResultLine(*modes[i], "mode");
    }
    EXPECT_NEAR(p.FF_vRk.FWert, 4.3428, 1e-4);
    EXPECT_EQ(p.FF_vRk_a.FNorm, EC("8.2.2 (1) (8.6)"));
    EXPECT_EQ(p.Fbeta.FNorm, EC("8.2.2 (1) (8.8)"));
    EXPECT_EQ(p.Ff_h1k.FNorm, EC("8.5.1.1 (2) (8.31 / 8.32 / 8.33)"));
    EXPECT_EQ(p.FM_yRk.FNorm, QStringLiteral("ETA-11/0190"));
    EXPECT_EQ(p.FF_vRk_f.FErgebnis,
              QStringLiteral(
                  R"((f)\;\;1,15\sqrt{2β/1+β}\sqrt{2M_{y,Rk}f_{h,1,k}d}+{F_{ax,Rk}/4}\;\;=\;\;%.2f\;kN)"));
    // k_mod 0.6 | 0.9, gamma_M of connections 1.3.
    EXPECT_NEAR(p.FF_vRd.FWert[1], 0.9 * 4.342779 / 1.3, 1e-6);
    for (const TWert* w : {&p.Fn_ef, &p.Frho_k1, &p.Frho_k2, &p.Ff_h1k, &p.Ff_h2k, &p.Ft_1, &p.Ft_2, &p.Fbeta,
                           &p.FM_yRk, &p.FF_axRk, &p.FF_vRk, &p.Fgamma_M})
        testing::ExpectResultLine(*w, "lateral");
    testing::ExpectResultLine(p.FF_vRd, "F_v,Rd");

    p.FIsSeilwirkung = false;
    TCalculationAbscheren::Calc_F_vRd(p);
    EXPECT_NEAR(p.FF_vRk_c.FWert, 7.3701, 1e-4);
    EXPECT_NEAR(p.FF_vRk_d.FWert, 4.7792, 1e-4);
    EXPECT_NEAR(p.FF_vRk_e.FWert, 7.6016, 1e-4);
    EXPECT_NEAR(p.FF_vRk.FWert, 3.3428, 1e-4);

    // The share limits the rope part: 15 % of the Johansen part of (f) is 0.50 kN.
    p.FIsSeilwirkung = true;
    p.FFaktorSeilwirkung = 0.15;
    TCalculationAbscheren::Calc_F_vRd(p);
    EXPECT_NEAR(p.FF_vRk_f.FWert, 3.3428 * 1.15, 1e-4);
    // A share of 0 adds no rope effect.
    p.FFaktorSeilwirkung = 0;
    TCalculationAbscheren::Calc_F_vRd(p);
    EXPECT_NEAR(p.FF_vRk_f.FWert, 3.3428, 1e-4);
}

TEST(TimberLateralV2, RopeShareNeverAboveTheKindOfFastener)
{
    // The caller's share 1.0 is cut to EN 1995-1-1 8.2.2 (2): mode (f), Johansen part 3.3428 kN,
    // F_ax,Rk/4 = 1.00 kN. The embedment strength stays 26.404 (bolt rule, or predrilled nails).
    const struct
    {
        TFastenerKind kind;
        double f;
    } cases[] = {
        {fkRoundNail, 3.3428 * 1.15},  // 0.50 kN
        {fkSquareNail, 3.3428 * 1.25}, // 0.84 kN
        {fkOtherNail, 3.3428 + 1.0},   // 50 % = 1.67 kN, F_ax,Rk/4 governs
        {fkScrew, 3.3428 + 1.0},       //
        {fkBolt, 3.3428 * 1.25},       //
        {fkDowel, 3.3428},             // none
    };
    for (const auto& c : cases) {
        auto p = timberJoint();
        p.FFastenerKind = c.kind;
        p.FIsVorgebohrt = true;
        TCalculationAbscheren::Calc_F_vRd(p);
        EXPECT_NEAR(p.Ff_h1k.FWert, 26.404, 1e-9) << int(c.kind);
        EXPECT_NEAR(p.FF_vRk_f.FWert, c.f, 1e-4) << int(c.kind);
    }
}

TEST(TimberLateralV2, NailsUpToEightMillimetresKeepTheNailRules)
{
    // A nail d = 8, not predrilled: f_h,k = 0.082 * 350 * 8^-0.3 = 15.38 N/mm² (8.15) in both
    // members, not the bolt rule's 26.40; a row of 10 at a_1 = 80 mm = 10d along the grain counts
    // 10^0.85 = 7.08 (8.17), not 10^0.9 (80/104)^0.25 = 7.44 (8.34).
    auto p = timberJoint();
    p.FFastenerKind = fkOtherNail;
    p.Fn01 = p.Fn02 = 10;
    p.Fa_S01 = p.Fa_S02 = 80;
    TCalculationAbscheren::Calc_F_vRd(p);
    EXPECT_NEAR(p.Ff_h1k.FWert, 15.3799, 1e-4);
    EXPECT_EQ(p.Ff_h1k.FNorm, EC("8.3.1.1 (5) (8.15)"));
    EXPECT_NEAR(p.Fn_ef1.FWert, 7.079458, 1e-6);
    EXPECT_EQ(p.Fn_ef1.FNorm, EC("8.3.1.1 (8) (8.17)"));
    EXPECT_NEAR(p.FF_vRk_a.FWert, 15.379949 * 60 * 8 / 1000.0, 1e-6);

    // A kind nobody gave: nothing to choose the rules by, the joint fails with a message.
    TNachweisAbscherenV2 n;
    n.FF_vRd = timberJoint();
    n.FF_vRd.FFastenerKind = fkNone;
    TCalculationAbscheren::Calc_F_vRd(n.FF_vRd);
    n.FV_d.FWert = {1, 1};
    n.FMaxMoeglicheAuslastung = 100;
    TCalculationAbscheren::Calc_Auslastung(n);
    EXPECT_FALSE(n.FIsAuslastungOK);
    EXPECT_TRUE(n.FMessages.contains(DesignMessageId::FastenerKindMissing));
}

TEST(TimberLateralV2, EffectiveNumberOfARow)
{
    struct Case
    {
        TFastenerKind kind;
        double n, a_1, d, angle;
        bool predrilled;
        double n_ef;
        const char* clause; // nullptr: no clause written
    };
    const Case cases[] = {
        {fkScrew, 4, 56, 8, 0, false, 2.982927, "8.5.1.1 (4) (8.34)"}, // min(4, 4^0.9 (56/104)^0.25)
        {fkScrew, 4, 56, 8, 30, false, 3.321952, "8.5.1.1 (4) (8.34)"},
        {fkScrew, 4, 56, 8, 90, false, 4, "8.5.1.1 (4) (8.34)"},
        {fkScrew, 4, 56, 8, 95, false, 0, "8.5.1.1 (4) (8.34)"},
        {fkScrew, 1, 56, 8, 95, false, 1, "8.5.1.1 (4) (8.34)"},
        {fkDowel, 4, 56, 8, 0, false, 2.982927, "8.5.1.1 (4) (8.34)"},
        // Nails d = 4, n = 10: n^k_ef by EN 1995-1-1 (8.17) and Table 8.1.
        {fkRoundNail, 10, 56, 4, 0, false, 10, "8.3.1.1 (8) (8.17)"},       // 14d
        {fkRoundNail, 10, 48, 4, 0, false, 8.413951, "8.3.1.1 (8) (8.17)"}, // 12d: 10^0.925
        {fkRoundNail, 10, 40, 4, 0, false, 7.079458, "8.3.1.1 (8) (8.17)"}, // 10d: 10^0.85
        {fkRoundNail, 10, 34, 4, 0, false, 5.956621, "8.3.1.1 (8) (8.17)"}, // 8.5d: 10^0.775
        {fkRoundNail, 10, 28, 4, 0, false, 5.011872, "8.3.1.1 (8) (8.17)"}, // 7d: 10^0.7
        {fkRoundNail, 10, 22, 4, 0, true, 3.981072, "8.3.1.1 (8) (8.17)"},  // 5.5d predrilled: 10^0.6
        {fkRoundNail, 10, 22, 4, 0, false, 0, "8.3.1.1 (8) (8.17)"},
        {fkRoundNail, 10, 16, 4, 0, true, 3.162278, "8.3.1.1 (8) (8.17)"}, // 4d predrilled: 10^0.5
        {fkRoundNail, 10, 16, 4, 0, false, 0, "8.3.1.1 (8) (8.17)"},
        {fkRoundNail, 10, 15, 4, 0, true, 0, "8.3.1.1 (8) (8.17)"},
        {fkRoundNail, 10, 40, 4, 10, false, 10, nullptr}, // not parallel to the grain: the row counts fully
        // Nails of 6 to 8 mm keep the nail rule; screws of the same diameter take (8.34).
        {fkOtherNail, 10, 70, 7, 0, false, 7.079458, "8.3.1.1 (8) (8.17)"}, // 10d: 10^0.85
        {fkOtherNail, 10, 80, 8, 0, false, 7.079458, "8.3.1.1 (8) (8.17)"}, //
        {fkOtherNail, 10, 80, 8, 30, false, 10, nullptr},                   //
        {fkScrew, 10, 80, 8, 0, false, 7.438993, "8.5.1.1 (4) (8.34)"},     // 10^0.9 (10/13)^0.25
    };
    for (const Case& c : cases) {
        QString norm;
        EXPECT_NEAR(TCalculationAbscheren::GetEffektiveAnzahlVerbindungsmittel_n_ef(
                        c.kind, c.n, c.a_1, c.d, c.angle, c.predrilled, norm),
                    c.n_ef, 1e-6)
            << int(c.kind) << " " << c.n << " " << c.a_1 << " " << c.d << " " << c.angle;
        EXPECT_EQ(norm, c.clause ? EC(c.clause) : QString());
    }
    QString norm;
    EXPECT_TRUE(std::isnan(
        TCalculationAbscheren::GetEffektiveAnzahlVerbindungsmittel_n_ef(fkNone, 10, 40, 4, 0, false, norm)));
}

TEST(TimberLateralV2, EmbeddingStrength)
{
    using C = TCalculationAbscheren;
    QString norm;
    EXPECT_NEAR(C::GetLochleibung_f_hk(fkScrew, 6, 350, 0, 90, false, false, norm), 16.7663, 1e-4);
    EXPECT_EQ(norm, EC("8.3.1.1 (5) (8.15)"));
    EXPECT_NEAR(C::GetLochleibung_f_hk(fkScrew, 12, 350, 90, 90, false, false, norm), 16.5071, 1e-4);
    EXPECT_NEAR(C::GetLochleibung_f_hk(fkRoundNail, 8, 350, 90, 90, false, false, norm), 15.3799, 1e-4);
    EXPECT_EQ(norm, EC("8.3.1.1 (5) (8.15)"));
    EXPECT_NEAR(C::GetLochleibung_f_hk(fkScrew, 8, 350, 90, 90, false, false, norm), 17.9619, 1e-4);
    EXPECT_EQ(C::GetLochleibung_f_hk(fkScrew, 0, 350, 0, 90, false, false, norm), 0.0);
    EXPECT_TRUE(std::isnan(C::GetLochleibung_f_hk(fkNone, 8, 350, 0, 90, false, false, norm)));

    // Approval form of self-tapping screws: f_h,k / (2.5 cos²ε + sin²ε) with ε the angle between the
    // screw axis and the grain; no clause. The force's angle to the grain does not enter.
    struct Case
    {
        double forceAngle, axisAngle, f_hk;
    };
    const Case cases[] = {
        {0, 90, 26.978},         // screw at right angles to the grain: no reduction
        {90, 90, 26.978},        //
        {0, 0, 26.978 / 2.5},    // screw along the grain
        {90, 45, 26.978 / 1.75}, // 2.5 * 0.5 + 0.5
    };
    for (const Case& c : cases) {
        QString untouched;
        EXPECT_NEAR(C::GetLochleibung_f_hk(fkScrew, 6, 350, c.forceAngle, c.axisAngle, true, true, untouched),
                    c.f_hk, 1e-9)
            << c.forceAngle << " " << c.axisAngle;
        EXPECT_TRUE(untouched.isEmpty());
    }
}

TEST(TimberLateralV2, SteelPlate)
{
    // Member 2: f_h = 26.404, t_2 = 100, d = 8: thin = min(0.4 f t d = 8.449,
    // 1.15 sqrt(2 M f d) + 1 = 4.343); thick = min(f t d = 21.123,
    // f t d (sqrt(2 + 4 M/(f d t²)) - 1) + 1 = 10.031, 2.3 sqrt(M f d) + 1 = 5.727).
    auto p = timberJoint();
    p.FMaterial1 = tcmStahl;
    p.FMaterial2 = tcmPollmeierBaubuche;
    struct Case
    {
        double t_1, F_vRk;
    };
    for (const Case& c : {Case{4, 4.342779}, Case{8, 5.727404}, Case{6, 5.035091}}) {
        p.Ft_1.FWert = c.t_1;
        TCalculationAbscheren::Calc_F_vRd(p);
        EXPECT_NEAR(p.FF_vRk.FWert, c.F_vRk, 1e-6) << c.t_1;
    }
    EXPECT_TRUE(p.FF_vRk_a.FErgebnis.isEmpty());
    EXPECT_EQ(p.FF_vRk_b.FNorm, EC("8.2.3 (3) (8.9)"));
    EXPECT_EQ(p.FF_vRk_e.FNorm, EC("8.2.3 (3) (8.10)"));
    EXPECT_EQ(p.Fgamma_M.FWert, 1.3); // connections, not LVL 1.2
}

TEST(TimberLateralV2, UtilisationOfTheGroup)
{
    TNachweisAbscherenV2 n;
    n.FF_vRd = timberJoint();
    n.FF_vRd.FFastenerKind = fkRoundNail;
    n.FF_vRd.Fd.FWert = 4;
    n.FF_vRd.FM_yRk.FWert = 6000;
    n.FF_vRd.Fn01 = n.FF_vRd.Fn02 = 10;
    n.FF_vRd.Fn901 = n.FF_vRd.Fn902 = 2;
    n.FF_vRd.Fa_S01 = n.FF_vRd.Fa_S02 = 40;
    n.FF_vRd.FDesign = tcdEC_IT;
    n.FF_vRd.FMaterial2 = tcmBSH;
    TCalculationAbscheren::Calc_F_vRd(n.FF_vRd);
    EXPECT_NEAR(n.FF_vRd.Fn_ef.FWert, 2 * 7.079458, 1e-6);
    EXPECT_EQ(n.FF_vRd.Fgamma_M.FWert, 1.5);
    const double capacity = n.FF_vRd.Fn_ef.FWert * n.FF_vRd.FF_vRd.FWert[1];
    n.FV_d.FWert = {0, -0.5 * capacity};
    n.FMaxMoeglicheAuslastung = 100;
    TCalculationAbscheren::Calc_Auslastung(n);
    EXPECT_NEAR(n.FAuslastung.FWert[1], 50, 1e-9); // by its magnitude
    EXPECT_EQ(n.FAuslastung.FFormel, QStringLiteral(R"(η\;\;=\;\;(V_{d}/n*F_{v,Rd})*100\;%)"));
    EXPECT_TRUE(n.FIsAuslastungOK);

    // Spacing 3d without pre-drilling: n_ef = 0, the group carries nothing.
    n.FF_vRd.Fa_S01 = 12;
    TCalculationAbscheren::Calc_F_vRd(n.FF_vRd);
    TCalculationAbscheren::Calc_Auslastung(n);
    EXPECT_EQ(n.FF_vRd.Fn_ef.FWert, 0.0);
    EXPECT_FALSE(n.FIsAuslastungOK);
}

TEST(TimberLateralV2, AModeThatIsNotANumberMakesTheCapacityNotComputable)
{
    // std::min passes over a mode that is not a number: the timber joint became mode (c) 8.37 kN
    // (M_y,Rk missing) or the embedment mode (a) 12.67 kN (F_ax,Rk missing) instead of mode (f),
    // 4.34 kN; the steel plate (t_1 4, thin) became 0.4 f t d = 8.45 kN instead of 4.34 kN.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* what;
        void (*spoil)(TParameterAbscheren_F_vRd&);
        const char* symbol;
        bool steelToo; // a steel plate holds the rope in the timber member only
    };
    const Case cases[] = {
        {"M_y,Rk", [](TParameterAbscheren_F_vRd& p) { p.FM_yRk.FWert = std::nan(""); }, "M_{y,Rk}", true},
        {"F_ax,Rk1", [](TParameterAbscheren_F_vRd& p) { p.FF_axRk1.FWert = std::nan(""); }, "F_{ax,Rk}",
         false},
        {"F_ax,Rk2", [](TParameterAbscheren_F_vRd& p) { p.FF_axRk2.FWert = std::nan(""); }, "F_{ax,Rk}",
         true},
    };
    for (bool steel : {false, true}) {
        for (const Case& c : cases) {
            if (steel && !c.steelToo)
                continue;
            TNachweisAbscherenV2 n;
            n.FF_vRd = timberJoint();
            if (steel) {
                n.FF_vRd.FMaterial1 = tcmStahl;
                n.FF_vRd.Ft_1.FWert = 4;
            }
            c.spoil(n.FF_vRd);
            TCalculationAbscheren::Calc_F_vRd(n.FF_vRd);
            EXPECT_TRUE(std::isnan(n.FF_vRd.FF_vRk.FWert)) << c.what << " steel " << steel;
            EXPECT_TRUE(n.FF_vRd.FMessages.items().contains(
                DesignMessage{DesignMessageId::NoResistance, QString::fromUtf8(c.symbol)}))
                << c.what << " steel " << steel;
            n.FV_d.FWert = {0.1, 0.1};
            n.FMaxMoeglicheAuslastung = 100;
            TCalculationAbscheren::Calc_Auslastung(n);
            EXPECT_FALSE(n.FIsAuslastungOK) << c.what << " steel " << steel;
        }
    }
    // Without the rope effect F_ax,Rk does not enter: mode (f) 3.3428 kN, computable.
    auto p = timberJoint();
    p.FIsSeilwirkung = false;
    p.FF_axRk2.FWert = nan;
    TCalculationAbscheren::Calc_F_vRd(p);
    EXPECT_NEAR(p.FF_vRk.FWert, 3.3428, 1e-4);
    EXPECT_TRUE(p.FMessages.isEmpty());
}

TEST(TimberLateralV2, ARopeShareThatIsNotANumberAddsNoRopeEffect)
{
    // std::min(NaN, 1.0) is NaN and min(F_ax/4, NaN) passes it over: the full F_ax,Rk/4 = 1.00 kN
    // was added. Now the Johansen parts alone, mode (f) 3.3428 kN as without the rope effect, with a
    // hint that does not fail the verification: F_v,Rd = 0.9 * 3.3428 / 1.3 = 2.3143 kN carries
    // 2 kN at 86.42 %.
    TNachweisAbscherenV2 n;
    n.FF_vRd = timberJoint();
    n.FF_vRd.FFaktorSeilwirkung = std::numeric_limits<double>::quiet_NaN();
    TCalculationAbscheren::Calc_F_vRd(n.FF_vRd);
    EXPECT_NEAR(n.FF_vRd.FF_vRk_c.FWert, 7.3701, 1e-4);
    EXPECT_NEAR(n.FF_vRd.FF_vRk.FWert, 3.3428, 1e-4);
    EXPECT_TRUE(n.FF_vRd.FMessages.contains(DesignMessageId::RopeEffectShareNotANumber));
    n.FV_d.FWert = {0, 2};
    n.FMaxMoeglicheAuslastung = 100;
    TCalculationAbscheren::Calc_Auslastung(n);
    EXPECT_NEAR(n.FAuslastung.FWert[1], 2 / (0.9 * 3.342779 / 1.3) * 100, 1e-3);
    EXPECT_TRUE(n.FIsAuslastungOK);
    EXPECT_TRUE(n.FMessages.contains(DesignMessageId::RopeEffectShareNotANumber));

    // The steel plate likewise: thin plate mode (b) without the rope part, 3.3428 kN.
    auto steel = timberJoint();
    steel.FMaterial1 = tcmStahl;
    steel.Ft_1.FWert = 4;
    steel.FFaktorSeilwirkung = std::numeric_limits<double>::quiet_NaN();
    TCalculationAbscheren::Calc_F_vRd(steel);
    EXPECT_NEAR(steel.FF_vRk.FWert, 3.342779, 1e-6);
    EXPECT_TRUE(steel.FMessages.contains(DesignMessageId::RopeEffectShareNotANumber));
}

TEST(TimberLateralV2, ZeroInputsFailWithMessage)
{
    struct Case
    {
        const char* what;
        void (*spoil)(TParameterAbscheren_F_vRd&);
    };
    const Case cases[] = {
        {"t_1", [](TParameterAbscheren_F_vRd& p) { p.Ft_1.FWert = 0; }},
        {"t_2", [](TParameterAbscheren_F_vRd& p) { p.Ft_2.FWert = 0; }},
        {"rho_k1", [](TParameterAbscheren_F_vRd& p) { p.Frho_k1.FWert = 0; }},
        {"d", [](TParameterAbscheren_F_vRd& p) { p.Fd.FWert = 0; }},
        {"spacing", [](TParameterAbscheren_F_vRd& p) { p.Fn01 = 3; }},
    };
    for (const Case& c : cases) {
        TNachweisAbscherenV2 n;
        n.FF_vRd = timberJoint();
        c.spoil(n.FF_vRd);
        TCalculationAbscheren::Calc_F_vRd(n.FF_vRd);
        for (const TWert* w : {&n.FF_vRd.Fbeta, &n.FF_vRd.FF_vRk, &n.FF_vRd.FF_vRk_d})
            EXPECT_TRUE(std::isfinite(w->FWert)) << c.what;
        n.FV_d.FWert = {1, 1};
        n.FMaxMoeglicheAuslastung = 100;
        TCalculationAbscheren::Calc_Auslastung(n);
        EXPECT_FALSE(n.FIsAuslastungOK) << c.what;
        EXPECT_TRUE(n.FMessages.contains(DesignMessageId::InvalidDivisor)) << c.what;
    }
}

} // namespace
} // namespace engineering
