// The facade load step: zone lengths and areas of the walls, the peak velocity pressure and its
// write-back, pressure coefficients and wind pressures, dead loads, design values, k_mod, and the inputs
// that allow no design.
#include "calculation/calc_messages.h"
#include "modules/facade/calc/tests/fd_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace modules::facade {
namespace {

using namespace engineering;
using D5 = TFacadeWindbereichDetailDouble;
using W6 = TFacadeWindbereichDouble;

double tanDeg(double aDegrees)
{
    return std::tan(aDegrees * std::numbers::pi / 180);
}

void expectNear(const D5& actual, const D5& expected, const char* what)
{
    for (int z = 0; z < 5; ++z)
        EXPECT_NEAR(actual[z], expected[z], 1e-3) << what << ", zone " << z;
}

class FacadeLoads : public testing::FacadeFixture
{
protected:
    FacadeLoads() { position.Daemmstoff().FDicke = 100; }
    // The load step of a building of the roof form and size.
    void building(TGebaeude aRoof, double L, double B, double H, double aPitch)
    {
        model::TFDGebaeude& g = position.Gebaeude();
        g.FGebaeude = aRoof;
        g.FLaenge = L;
        g.FBreite = B;
        g.FHoehe = H;
        g.FNeigungTraufe = aPitch;
        calc.CalcCommonFD();
    }
    const model::fd::TFDWindbereiche& areas() const { return position.Result().FWindbereiche; }
};

TEST_F(FacadeLoads, ZoneLengthsOfTheWalls)
{
    const struct
    {
        const char* what;
        double L, B, H;
        W6 lengths;
        D5 ll, lw;
    } cases[] = {
        // Long walls: e = min(10, 18) = 10, 4 < 15 <= 20; wide walls: e = min(15, 18) = 15, 6 < 10 <= 30.
        {"15 x 10 x 9", 15, 10, 9, {2, 11, 0, 3, 4, 0}, {2, 11, 0, 0, 2}, {3, 4, 0, 0, 3}},
        // Long walls of 3 m <= 2e/5 = 4 m are one A zone; the wide walls of 10 m > 2e = 6 m (e = 3) have
        // e/5, 4e/5, d - 2e, 4e/5, e/5.
        {"3 x 10 x 9", 3, 10, 9, {3, 0, 0, 0.6, 2.4, 4}, {3, 0, 0, 0, 0}, {0.6, 2.4, 4, 2.4, 0.6}},
    };
    for (const auto& c : cases) {
        building(gdFlach, c.L, c.B, c.H, 0);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(areas().FLaenge[i], c.lengths[i], 1e-12) << c.what << ", area " << i;
        expectNear(areas().FLaenge_ll, c.ll, c.what);
        expectNear(areas().FLaenge_lw, c.lw, c.what);
    }
}

TEST_F(FacadeLoads, AreasOfWallsThatAreNotDesignedDoNotExist)
{
    position.Gebaeude().FLangeSeite1 = false;
    position.Gebaeude().FLangeSeite2 = false;
    building(gdFlach, 15, 10, 9, 0);
    expectNear(areas().FLaenge_ll, {2, 0, 0, 0, 0}, "long walls not designed");
    expectNear(areas().FLaenge_lw, {3, 4, 0, 0, 3}, "wide walls designed");
    for (const auto a : {TFacadeWindbereich::lA, TFacadeWindbereich::lB, TFacadeWindbereich::lC})
        EXPECT_FALSE(TFDCalculation::AreaExist(position, a)) << int(a);
    EXPECT_TRUE(TFDCalculation::AreaExist(position, TFacadeWindbereich::wB));
    EXPECT_FALSE(TFDCalculation::AreaExist(position, TFacadeWindbereich::wC));
    EXPECT_FALSE(TFDCalculation::AreaDetailLExist(position, TFacadeWindbereichDetail::A1));
    EXPECT_TRUE(TFDCalculation::AreaDetailWExist(position, TFacadeWindbereichDetail::A2));
    EXPECT_FALSE(TFDCalculation::AreaDetailWExist(position, TFacadeWindbereichDetail::C));
}

TEST_F(FacadeLoads, ZoneAreasOfTheGableRoof)
{
    // Eaves height 9 - 5 tan 40° = 4.8045 m. Long walls: A1 = 2 · 4.8045, B1 = 11 · 4.8045. Gable walls,
    // each zone at the height of its inner edge: A1 = 3 (4.8045 + 3 tan 40°), B1 = 4 (4.8045 + 7 tan 40°).
    building(gdSattel, 15, 10, 9, 40);
    const double eaves = 9 - 5 * tanDeg(40);
    EXPECT_NEAR(eaves, 4.8045, 1e-4);
    expectNear(areas().FFlaeche_Al1, {9.609, 52.850, 0, 0, 9.609}, "long wall 1");
    expectNear(areas().FFlaeche_Al2, {9.609, 52.850, 0, 0, 9.609}, "long wall 2");
    expectNear(areas().FFlaeche_Aw1, {21.965, 42.713, 0, 0, 21.965}, "gable wall 1");
    expectNear(areas().FFlaeche_Aw2, {21.965, 42.713, 0, 0, 21.965}, "gable wall 2");
    // On the safe side: 86.6 m² of zones on a gable wall of 10 · 4.8045 + 10 · 5 tan 40° / 2 = 69.0 m².
    double zones = 0;
    for (const double a : areas().FFlaeche_Aw1)
        zones += a;
    EXPECT_NEAR(zones, 86.64, 0.01);
    EXPECT_NEAR(10 * eaves + 10 * 5 * tanDeg(40) / 2, 69.02, 0.01);
}

TEST_F(FacadeLoads, ZoneAreasOfTheOtherRoofForms)
{
    // Mono-pitch, 15°: long wall 1 is 9 - 10 tan 15° = 6.3205 m high, long wall 2 9 m. The gable walls are
    // strips of the trapezoid from 9 m down: A1 3 m wide (drop 0.8038), B1 4 m (drop 1.0718), A2 3 m.
    building(gdPult, 15, 10, 9, 15);
    const double low = 9 - 10 * tanDeg(15);
    EXPECT_NEAR(low, 6.32, 0.005);
    expectNear(areas().FFlaeche_Al1, {2 * low, 11 * low, 0, 0, 2 * low}, "low long wall");
    expectNear(areas().FFlaeche_Al2, {18, 99, 0, 0, 18}, "high long wall");
    const double dA = 3 * tanDeg(15);
    const double dB = 4 * tanDeg(15);
    const D5 gable{3 * (9 - dA / 2), 4 * (9 - dA - dB / 2), 0, 0, 3 * (9 - dA - dB - dA / 2)};
    expectNear(areas().FFlaeche_Aw1, gable, "mono-pitch gable wall");
    EXPECT_NEAR(gable[0], 25.794, 1e-3);
    // Together the strips are the trapezoid 10 (9 + 6.3205) / 2 = 76.60 m².
    EXPECT_NEAR(gable[0] + gable[1] + gable[4], 10 * (9 + low) / 2, 1e-9);

    // Hip 20 x 10 x 12, 45°: every wall a rectangle of the eaves height 12 - 5 = 7 m; long walls 2, 16,
    // wide walls 4, 2.
    building(gdWalm, 20, 10, 12, 45);
    expectNear(areas().FFlaeche_Al1, {14, 112, 0, 0, 14}, "hip long wall");
    expectNear(areas().FFlaeche_Aw2, {28, 14, 0, 0, 28}, "hip wide wall");

    // Flat: rectangles of the full height.
    building(gdFlach, 15, 10, 9, 0);
    expectNear(areas().FFlaeche_Al2, {18, 99, 0, 0, 18}, "flat long wall");
    expectNear(areas().FFlaeche_Aw1, {27, 36, 0, 0, 27}, "flat wide wall");
}

TEST_F(FacadeLoads, PeakVelocityPressureAndWindPressures)
{
    // German wind zone 1, a building up to 10 m: q_p = 0.50 kN/m² (DIN EN 1991-1-4/NA, Table NA.B.3),
    // written back over the 1.0 of the load record.
    building(gdSattel, 15, 10, 9, 40);
    EXPECT_DOUBLE_EQ(position.Belastung().FWindlast, 0.5);
    // h/b = 9/15 and h/d = 9/10 both lie below 1: A -1.4, B -1.1, C -0.5, D +1.0 everywhere.
    const W6 suction{-1.4, -1.1, -0.5, -1.4, -1.1, -0.5};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(areas().Fmin_c_pe1[i], suction[i], 1e-12) << i;
        EXPECT_NEAR(areas().Fmax_c_pe1[i], 1.0, 1e-12) << i;
        EXPECT_NEAR(areas().Fmin_w_e[i], 0.5 * suction[i], 1e-12) << i;
        EXPECT_NEAR(areas().Fmax_w_e[i], 0.5, 1e-12) << i;
    }

    // A taller building: the long walls with h/b = 30/15 = 2, the wide walls with h/d = 30/10 = 3.
    // Entered directly, q_p stays as it is.
    position.Belastung().FLasteingabe = leDirekt;
    position.Belastung().FWindlast = 0.83;
    building(gdFlach, 15, 10, 30, 0);
    EXPECT_DOUBLE_EQ(position.Belastung().FWindlast, 0.83);
    EXPECT_NEAR(areas().Fmin_c_pe1[0], -1.4 - 0.3 / 4, 1e-12);
    EXPECT_NEAR(areas().Fmin_c_pe1[3], -1.55, 1e-12);
    EXPECT_NEAR(areas().Fmin_c_pe1[5], -0.5 - 0.2 * 2 / 4, 1e-12);
    EXPECT_NEAR(areas().Fmin_w_e[3], 0.83 * -1.55, 1e-12);
}

TEST_F(FacadeLoads, DeadLoadsDesignValuesAndFactors)
{
    building(gdSattel, 15, 10, 9, 40);
    const model::fd::TFDResult& r = position.Result();
    // Counter batten C24 60 x 40 on posts at 650 mm: 3.5 kN/m³ · 0.06 · 0.04 / 0.65 = 0.0129231 kN/m²;
    // cladding 0.65; insulation 50 kg/m³ · 100 mm = 50 · 100 / 100000 = 0.05 kN/m².
    const double g_oD = 3.5 * 0.06 * 0.04 / 0.65 + 0.65;
    EXPECT_NEAR(r.FEigenlast.Fg_k_oD, g_oD, 1e-12);
    EXPECT_NEAR(r.FEigenlast.Fg_k_mD - r.FEigenlast.Fg_k_oD, 50.0 * 100 / 100000, 1e-12);
    const double g_mD = g_oD + 0.05;

    // gamma_G 1.35 along the shear screws at 45°: 0.7129231 · 1.35 · 0.65 / cos 45° = 0.884717 kN/m;
    // gamma_Q 1.5 on the suction: zone A 0.7 · 1.5 · 0.65 = 0.6825 kN/m; pressure 0.5 · 1.5 = 0.75 kN/m².
    const model::fd::TFDBemessungswerte& v = r.FBemessungswerte;
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(v.Ff_p_Schubschrauben[i], g_mD * 1.35 * 0.65 / std::cos(std::numbers::pi / 4), 1e-6);
    EXPECT_NEAR(v.Ff_p_Schubschrauben[0], 0.884717, 1e-6);
    EXPECT_NEAR(v.Ff_s_Sogschrauben[0], 0.6825, 1e-12);
    EXPECT_NEAR(v.Ff_s_Sogschrauben[4], 0.55 * 1.5 * 0.65, 1e-12);
    EXPECT_NEAR(v.Ff_s_Daemmung[2], 0.75, 1e-12);
    EXPECT_NEAR(v.Ff_s_Konterlatte[5], 0.75, 1e-12);
    EXPECT_NEAR(v.Ff_p_Daemmung, 1.35 * g_mD, 1e-12);
    EXPECT_EQ(v.Ff_p_Konterlatte, v.Ff_p_Daemmung);

    // k_mod of service class 2: permanent 0.6; with wind the German short/very short class, 1.0.
    EXPECT_DOUBLE_EQ(r.k_mod[0], 0.6);
    EXPECT_DOUBLE_EQ(r.k_mod[1], 1.0);
    // The screws sit on the centre lines: half the batten width 60 and half the post width 100.
    EXPECT_EQ(r.Abstand_a_E90_Kl, 30.0);
    EXPECT_EQ(r.Abstand_a_E90_Uk, 50.0);
}

TEST_F(FacadeLoads, InputsThatAllowNoDesignGiveNoLoads)
{
    const struct
    {
        const char* what;
        void (*change)(model::TFDPosition&);
        TTCD design;
        std::int32_t message;
    } cases[] = {
        {"post spacing 0", [](model::TFDPosition& p) { p.Pfosten().FAbstand = 0; }, tcdEC_DE,
         calculation::msgPfostenabstand},
        {"shear screws at 90°", [](model::TFDPosition& p) { p.Schrauben().FEinschraubwinkelSchub = 90; },
         tcdEC_DE, calculation::msgEinschraubwinkelSchub},
        {"another design code", [](model::TFDPosition&) {}, tcdEC, calculation::msgNurDeutscheNorm},
    };
    for (const auto& c : cases) {
        model::TFDPosition p;
        p.InitDefaultValues();
        c.change(p);
        TFDCalculation fd(fixture.catalogue(), p, c.design);
        fd.CalcCommonFD();
        const model::fd::TFDBemessungswerte& v = p.Result().FBemessungswerte;
        // Not a number, never infinite or a value from a division by zero.
        for (int i = 0; i < 6; ++i) {
            EXPECT_TRUE(std::isnan(v.Ff_p_Schubschrauben[i])) << c.what;
            EXPECT_TRUE(std::isnan(v.Ff_s_Sogschrauben[i])) << c.what;
            EXPECT_TRUE(std::isnan(v.Ff_s_Daemmung[i])) << c.what;
        }
        EXPECT_TRUE(std::isnan(v.Ff_p_Daemmung)) << c.what;
        // A whole design: the message, and no screw that passes or has a count.
        p.Daemmstoff().FDicke = 40; // the 240 mm screws of the fixture reach the posts
        fd.InitResults();
        fd.Calc();
        fd.SelectFinalResult();
        EXPECT_TRUE(p.Result().FMessageList.HasMessage(c.message)) << c.what;
        EXPECT_FALSE(p.Result().IsPlausible) << c.what;
        for (const auto* r : p.ResultListSchub()) {
            EXPECT_FALSE(r->IsPlausible || r->MaxAuslastungOK) << c.what;
            EXPECT_EQ(r->AnzahlSchraubenGesamt, model::cAnzahlNichtBerechenbar) << c.what;
        }
        for (const auto* r : p.ResultListSog())
            EXPECT_FALSE(r->IsPlausible || r->MaxAuslastungOK) << c.what;
    }
    // Under another code the library is not asked: q_p is not a number and the load record keeps its value.
    model::TFDPosition p;
    p.InitDefaultValues();
    TFDCalculation(fixture.catalogue(), p, tcdEC_AT).CalcCommonFD();
    EXPECT_TRUE(std::isnan(p.Result().FWindlast.FBoeengeschwindigkeitsdruck_q_p));
    EXPECT_EQ(p.Belastung().FWindlast, 1.0);
}

TEST_F(FacadeLoads, AWindLoadTheLibraryCannotDetermineIsNotWrittenBack)
{
    // The ninth zone is not a German wind zone: q_p is not a number, with the library's message.
    position.Belastung().FWindlastzone = TWindlastZone::wlz9;
    building(gdSattel, 15, 10, 9, 40);
    EXPECT_EQ(position.Belastung().FWindlast, 1.0);
    EXPECT_TRUE(std::isnan(areas().Fmin_w_e[0]));
    EXPECT_TRUE(std::isnan(position.Result().FBemessungswerte.Ff_s_Sogschrauben[0]));
    model::TMessageList m;
    AddPositionMessages(position, tcdEC_DE, fixture.catalogue(), m);
    EXPECT_TRUE(m.HasMessage(std::int32_t(TLoadMessage::lmWindlastZoneUngueltig)));
}

} // namespace
} // namespace modules::facade
