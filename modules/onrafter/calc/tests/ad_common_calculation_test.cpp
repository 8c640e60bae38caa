// The on-rafter load step: roof areas, rafter lengths, load combinations, design values, k_mod and
// what the step writes back into the inputs.
#include "modules/onrafter/calc/ad_common_calculation.h"

#include "calculation/testsupport/fixture_catalogue.h"
#include "engineering/onrafter/on_rafter_insulation_records.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/calc/onrafter_chain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace modules::onrafter {
namespace {

using namespace engineering;

model::TADCommonGebaeude building(TGebaeude aRoof, double L, double B, double h, double u, double aT,
                                  double aW = 0)
{
    model::TADCommonGebaeude g;
    g.FGebaeude = aRoof;
    g.FLaenge = L;
    g.FBreite = B;
    g.FHoehe = h;
    g.FUeberstandTraufe = u;
    g.FUeberstandGiebelWalm = u;
    g.FUeberstandFirst = u;
    g.FNeigungTraufe = aT;
    g.FNeigungWalm = aW;
    return g;
}

TEST(ADRoofAreas, SizesByRoofForm)
{
    // By the area formulas, with L_g = L + 2 u, B_g = B + 2 u (B_m = B + 2 u for mono-pitch),
    // e_L = min(2h, L_g), e_B = min(2h, B_g), c = cos of the pitch.
    const struct
    {
        const char* what;
        model::TADCommonGebaeude g;
        TSection6Double A;
    } cases[] = {
        // e_L = e_B = 2h = 6: A1 = 7 · 11 / c, A2 = 2 · 9.2 · 0.6 / c, A3 = 4 (1.5 · 0.6 + 0.9 · 0.6) / c,
        // A4 = 2 · 5.2 · 0.6 / c with c = cos 30°; areas 1 to 4 make up the roof, 12.2 · 8.2 / c.
        {"gable 12 x 8, h 3, 30°",
         building(gdSattel, 12, 8, 3, 0.1, 30),
         {88.911941, 12.747894, 6.651075, 7.205331, 3.325538, 6.373947}},
        // L_g = 4.2 below 2h = 10: e_L = 4.2 whatever e_B (10).
        {"gable shorter than 2h",
         building(gdSattel, 4, 20, 5, 0.1, 30),
         {75.112808, 2.036892, 11.644000, 35.102896, 2.473369, 1.018446}},
        // e_L = 8, e_B = B_m = 6.2.
        {"mono-pitch 10 x 6, h 4, 15°",
         building(gdPult, 10, 6, 4, 0.1, 15),
         {42.669943, 5.134970, 4.853375, 3.979602, 4.853375, 5.134970}},
        // Equal pitches: x = (B_g / 2) tan α_T / tan α_W = 5, so the ridge is 20 - 10 long.
        {"hip, equal pitches",
         building(gdWalm, 20, 10, 3, 0, 45, 45),
         {115.965512, 16.970563, 20.025264, 11.879394, 102.049651, 15.952329}},
        // A steeper hip: x = max(e_L / 4, e_B / 2) = 3.
        {"hip, steeper hip faces",
         building(gdWalm, 20, 10, 3, 0, 45, 60),
         {162.351717, 23.758788, 14.607779, 16.8, 61.427584, 15.952329}},
    };
    for (const auto& c : cases) {
        const TSection6Double A = TADCommonCalculation::CalcDachbereiche(c.g);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(A[i], c.A[i], 1e-5) << c.what << ", area " << i + 1;
    }
    const TSection6Double gable = TADCommonCalculation::CalcDachbereiche(cases[0].g);
    EXPECT_NEAR(gable[0] + gable[1] + gable[2] + gable[3], 12.2 * 8.2 / std::cos(std::numbers::pi / 6), 1e-9);
}

TEST(ADRoofAreas, NoAreaIsNegative)
{
    // Gable 50 x 5 m, h 25, 40°: e_L = 50, e_B = 5.2. B_g - e_L / 5 = -4.8 would make A1 about -252 m²
    // and e_B / 4 - e_L / 10 = -3.7 would lower A3; both brackets are taken at 0.
    const TSection6Double A = TADCommonCalculation::CalcDachbereiche(building(gdSattel, 50, 5, 25, 0.1, 40));
    EXPECT_EQ(A[0], 0.0);
    EXPECT_NEAR(A[2], 4 * (12.5 * 5) / std::cos(40 * std::numbers::pi / 180), 1e-9);
    for (int i = 0; i < 6; ++i)
        EXPECT_GE(A[i], 0.0) << "area " << i + 1;
    EXPECT_EQ(TADCommonCalculation::CalcDachbereiche(building(gdFlach, 10, 10, 3, 0.1, 0)),
              TSection6Double{});
}

TEST(ADRoofAreas, RafterLengthsAndHipOverhang)
{
    double l_S = -1;
    double lW_S = -1;
    // Gable: (B / 2 + u_T) / cos α = 4.1 / cos 30°; no hip.
    TADCommonCalculation::CalcSparrenlaengen(building(gdSattel, 12, 8, 3, 0.1, 30), l_S, lW_S);
    EXPECT_NEAR(l_S, 4.1 / std::cos(std::numbers::pi / 6), 1e-12);
    EXPECT_EQ(lW_S, 0.0);
    // Mono-pitch: (u_T + B + u_F) / cos α.
    TADCommonCalculation::CalcSparrenlaengen(building(gdPult, 10, 6, 4, 0.1, 15), l_S, lW_S);
    EXPECT_NEAR(l_S, 6.2 / std::cos(15 * std::numbers::pi / 180), 1e-12);

    // Hip 45° / 65° with u_T 0.1: the eaves of the hip faces lie at the same height, u_W = 0.1 tan 45° /
    // tan 65° = 0.046631; lW_S = (5 tan 45°) / sin 65° + u_W / cos 65°.
    model::TADCommonGebaeude hip = building(gdWalm, 20, 10, 12, 0.1, 45, 65);
    TADCommonCalculation::CalcHipOverhang(hip);
    EXPECT_NEAR(hip.FUeberstandGiebelWalm, 0.0466308, 1e-7);
    TADCommonCalculation::CalcSparrenlaengen(hip, l_S, lW_S);
    EXPECT_NEAR(lW_S,
                5 / std::sin(65 * std::numbers::pi / 180) + 0.0466308 / std::cos(65 * std::numbers::pi / 180),
                1e-6);
}

// Eurocode factors without national annex: gamma_G 1.35, gamma_G,inf 1.0, gamma_Q 1.5, gamma_A 1.0,
// psi_0 of snow 0.5 (below 1000 m), of wind 0.6, psi_1 of wind 0.2.
CombinationFactors eurocodeFactors()
{
    return CombinationFactors{1.35, 1.0, 1.5, 1.0, 0.5, 0.6, 0.2};
}

AreaLoads loads()
{
    // kN/m²: dead load 0.8 / 0.3 with insulation (perpendicular / parallel), 0.6 without; snow 1.2 / 0.5,
    // accidental 2.0 / 0.9; wind -1.4 / 0.4.
    return AreaLoads{0.8, 0.3, 0.6, 1.2, 0.5, 2.0, 0.9, -1.4, 0.4};
}

TEST(ADDesignValues, FifteenCombinations)
{
    const LoadCombinations c = Combine(loads(), eurocodeFactors());
    const struct
    {
        const char* name;
        double value, expected;
    } cases[] = {
        {"U_I = 0.8 - 1.5 · 1.4", c.U_I, -1.3},
        {"U = 0.6 - 2.1", c.U, -1.5},
        {"S_I = 1.35 · 0.8 + 1.5 · 1.2", c.S_I, 2.88},
        {"S = 0.81 + 1.8", c.S, 2.61},
        {"P_W = 1.08 + 0.6", c.P_W, 1.68},
        {"P_WS = 1.08 + 0.6 + 1.5 · 0.5 · 1.2", c.P_WS, 2.58},
        {"P_SW = 1.08 + 1.8 + 1.5 · 0.6 · 0.4", c.P_SW, 3.24},
        {"T_0 = 1.35 · 0.3", c.T_0, 0.405},
        {"T_S = 0.405 + 1.5 · 0.5", c.T_S, 1.155},
        {"T_Spsi = 0.405 + 0.5 · 1.5 · 0.5", c.T_Spsi, 0.78},
        {"T_inf = 0.3", c.T_inf, 0.3},
        {"A_UI = 0.8 + 2.0 - 0.2 · 1.4", c.A_UI, 2.52},
        {"A_U = 0.6 + 2.0 - 0.28", c.A_U, 2.32},
        {"A_P = 0.8 + 2.0 + 0.2 · 0.4", c.A_P, 2.88},
        {"A_T = 0.3 + 0.9", c.A_T, 1.2},
    };
    for (const auto& k : cases)
        EXPECT_NEAR(k.value, k.expected, 1e-12) << k.name;
}

TEST(ADDesignValues, ColumnsPickTheGoverningCombinationAndItsCompanion)
{
    const CombinationFactors f = eurocodeFactors();
    const struct
    {
        const char* what;
        AreaLoads l;
        int column;
        DesignValues expected;
    } cases[] = {
        // The dead load points down: no uplift in column 0.
        {"permanent", loads(), 0, {0, 0, 0, 1.08, 0.405, 0.405, 1.08}},
        // Wind uplift governs (U_I < S_I), so T_inf goes with it; snow leading governs the pressure
        // (P_SW = 3.24) with T_S; T_S governs parallel, with S_I.
        {"variable", loads(), 1, {-1.3, -1.5, 0.3, 3.24, 1.155, 1.155, 2.88}},
        {"accidental", loads(), 2, {0, 0, 0, 2.88, 1.2, 1.2, 2.88}},
        // Without wind suction the uplift of column 1 is a positive U_I = 0.8, not cut at 0.
        {"variable, no suction",
         {0.8, 0.3, 0.6, 1.2, 0.5, 2.0, 0.9, 0, 0.4},
         1,
         {0.8, 0.6, 0.3, 3.24, 1.155, 1.155, 2.88}},
        // No snow across and no wind pressure: P_W = S_I = P_WS = P_SW = 1.08, and the first, wind alone,
        // decides the companion T_0; T_S still governs parallel, with S_I.
        {"variable, ties",
         {0.8, 0.3, 0.6, 0, 0.5, 0, 0, -0.2, 0},
         1,
         {0.5, 0.3, 0.3, 1.08, 1.155, 0.405, 1.08}},
    };
    for (const auto& c : cases) {
        const DesignValues v = DesignValuesOf(Combine(c.l, f), c.l, f)[std::size_t(c.column)];
        const DesignValues& e = c.expected;
        EXPECT_NEAR(v.fz_Z_mD, e.fz_Z_mD, 1e-12) << c.what;
        EXPECT_NEAR(v.fz_Z_oD, e.fz_Z_oD, 1e-12) << c.what;
        EXPECT_NEAR(v.fz_S, e.fz_S, 1e-12) << c.what;
        EXPECT_NEAR(v.fd_D, e.fd_D, 1e-12) << c.what;
        EXPECT_NEAR(v.fs, e.fs, 1e-12) << c.what;
        EXPECT_NEAR(v.fd_S, e.fd_S, 1e-12) << c.what;
        EXPECT_NEAR(v.fs_D, e.fs_D, 1e-12) << c.what;
    }
}

TEST(ADDesignValues, LoadsPerMetreOfRafterAndModificationFactors)
{
    calculation::testing::FixtureCatalogue fixture;
    model::TADPosition position;
    position.InitDefaultValues();
    position.Sparren().FAbstand = 625;
    model::ad::TADCommonResult& r = position.Result();
    // The records of the load step, set by hand for area 1 of the normal side.
    const AreaLoads l = loads();
    r.FDeadLoads.FNormalbereich.Fg_kI90 = l.g_I90;
    r.FDeadLoads.FNormalbereich.Fg_kI0 = l.g_I0;
    r.FDeadLoads.FNormalbereich.Fg_k90 = l.g_90;
    r.FSnowLoads.Fs_s = l.s_90;
    r.FSnowLoads.Fs_w = l.s_0;
    r.FSnowLoads.Fs_s_Ad = l.s_90Ad;
    r.FSnowLoads.Fs_w_Ad = l.s_0Ad;
    r.FWindLoads.Fmin_w_k[0] = l.w_minus;
    r.FWindLoads.Fmax_w_k[0] = l.w_plus;
    const TADCommonCalculation calc(fixture.catalogue(), tcdEC);
    calc.CalcBemessungswerte(position, r);
    // A rafter spacing of 625 mm: every value per m² times 0.625.
    const model::ad::TADCommonBemessungswerte& v = r.FBemessungswerte;
    EXPECT_NEAR(v.Ffs[1][0], 1.155 * 0.625, 1e-12);
    EXPECT_NEAR(v.Ffd_D[0][0], 1.08 * 0.625, 1e-12);
    EXPECT_NEAR(v.Ffz_Z_oD[1][0], -1.5 * 0.625, 1e-12);
    EXPECT_NEAR(v.Ffs_D[2][0], 2.88 * 0.625, 1e-12);

    // German annex, service class 2, 300 m: k_G 0.6, wind 1.0 (short/instantaneous), snow 0.9 (short).
    // The three combinations take the largest; the variable column the smaller of wind and snow.
    const TADCommonCalculation german(fixture.catalogue(), tcdEC_DE);
    german.CalcModifikationsbeiwerte(position.Belastung(), r);
    EXPECT_EQ(r.k_mod, (TLC6Double{0.6, 1.0, 0.9, 1.0, 1.0, 1.0}));
    EXPECT_EQ(r.k_modc, (TLCCDouble{0.6, 0.9, 1.0}));
}

TEST(ADLoadStep, WritesTheDerivedLoadsBack)
{
    calculation::testing::FixtureCatalogue fixture;
    model::TADPosition position;
    position.InitDefaultValues();
    model::TISBelastung& b = position.Belastung();
    // German zones: snow zone 1 at 300 m gives s_k = 0.19 + 0.91 ((300 + 140) / 760)² = 0.495, at least
    // 0.65 kN/m² (DIN EN 1991-1-3/NA).
    b.FLasteingabe = leZonen;
    b.FSchneelastBoden = 3.0;
    TADCommonCalculation(fixture.catalogue(), tcdEC_DE).CalcCommonAD(position);
    EXPECT_NEAR(b.FSchneelastBoden, 0.65, 1e-12);
    EXPECT_EQ(b.FWindlast, position.Result().FWindLoads.FBoeengeschwindigkeitsdruck_q_p);
    EXPECT_GT(b.FWindlast, 0.0);
    // The fasteners sit on the centre lines: half the widths of counter batten (60) and rafter (100).
    EXPECT_EQ(position.Result().Abstand_a_E90_Kl, 30.0);
    EXPECT_EQ(position.Result().Abstand_a_E90_S, 50.0);

    // Direct input keeps the entered values.
    b.FLasteingabe = leDirekt;
    b.FSchneelastBoden = 1.1;
    b.FWindlast = 0.8;
    TADCommonCalculation(fixture.catalogue(), tcdEC_DE).CalcCommonAD(position);
    EXPECT_EQ(b.FSchneelastBoden, 1.1);
    EXPECT_EQ(b.FWindlast, 0.8);
}

TEST(ADLoadStep, ReferenceHeightGoesToTheLoadRecordAndTheCounterBatten)
{
    calculation::testing::FixtureCatalogue fixture;
    model::TADPosition position;
    position.InitDefaultValues();
    position.Belastung().FHoeheUeberNN = 800;
    position.Belastung().FBezugshoehe_h_0 = 0;
    TADCommonCalculation calc(fixture.catalogue(), tcdEC_CH);
    calc.CalcCommonAD(position);
    const double h_0 = position.Result().FSnowLoads.FBezugshoehe_h_0;
    EXPECT_GT(h_0, 0.0);
    EXPECT_EQ(position.Belastung().FBezugshoehe_h_0, h_0);

    const ChainInputs in = MakeChainInputs(position, 45, tcdEC_CH, fixture.catalogue());
    TNachweisPressungDaemmungAufdach pressung;
    TNachweisSpannungKlAufdach spannung;
    CalcPressungDaemmung(position, in, TSection6Double{0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, pressung);
    CalcSpannungKl(position, in, pressung, spannung);
    EXPECT_EQ(spannung.FBezugshoehe_h_0, h_0);
}

} // namespace
} // namespace modules::onrafter
