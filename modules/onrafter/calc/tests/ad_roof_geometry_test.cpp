// The geometry of the on-rafter drawings against hand calculations: the building overview per roof
// form, the boxes of the build-up detail, the roof-area points of the spacing plan (with the closed
// forms of the hip roof's construction) and the limits that keep the areas from crossing.
#include "modules/onrafter/calc/ad_roof_geometry.h"

#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/calc/ad_common_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>

namespace modules::onrafter {
namespace {

using cad::TPoint3D;
using cad::TPointList;
using namespace engineering;
using G = TADRoofGeometry;

double tanDeg(double aDegrees)
{
    return std::tan(aDegrees * std::numbers::pi / 180);
}

model::TADCommonGebaeude building(TGebaeude aRoof, double L, double B, double H, double uT, double uG,
                                  double uF, double aT, double aW = 0)
{
    model::TADCommonGebaeude g;
    g.FGebaeude = aRoof;
    g.FLaenge = L;
    g.FBreite = B;
    g.FHoehe = H;
    g.FUeberstandTraufe = uT;
    g.FUeberstandGiebelWalm = uG;
    g.FUeberstandFirst = uF;
    g.FNeigungTraufe = aT;
    g.FNeigungWalm = aW;
    return g;
}

// A position with the default build-up (rafter 200 mm, no boarding, insulation 100 mm, counter
// batten 40 mm: hD = (200 + 100 + 2 · 40 + 20) / 1000 = 0.4 m) and the building given.
std::unique_ptr<model::TADPosition> on(const model::TADCommonGebaeude& aGebaeude)
{
    auto p = std::make_unique<model::TADPosition>();
    p->InitDefaultValues();
    p->Gebaeude() = aGebaeude;
    return p;
}

// The examples of the spacing plan: mono-pitch and gable L 12, B 10, H 6, eaves overhang 0.5, ridge
// overhang 0.3, gable overhang 0.4, 30°; hip L 12, B 8, H 7, overhangs 0.5 and 0.4, 35° / 45°.
const model::TADCommonGebaeude monoExample = building(gdPult, 12, 10, 6, 0.5, 0.4, 0.3, 30);
const model::TADCommonGebaeude gableExample = building(gdSattel, 12, 10, 6, 0.5, 0.4, 0.3, 30);
const model::TADCommonGebaeude hipExample = building(gdWalm, 12, 8, 7, 0.5, 0.4, 0, 35, 45);

struct Expected
{
    int index;
    double x, y, z;
};

void expectPoints(const TPointList& aList, std::initializer_list<Expected> aPoints, double aTolerance,
                  const std::string& aWhat)
{
    for (const Expected& e : aPoints) {
        ASSERT_LT(e.index, static_cast<int>(aList.size())) << aWhat;
        const TPoint3D& p = aList[e.index];
        EXPECT_NEAR(p.x, e.x, aTolerance) << aWhat << ", point " << e.index << ", x";
        EXPECT_NEAR(p.y, e.y, aTolerance) << aWhat << ", point " << e.index << ", y";
        if (!std::isnan(e.z)) {
            EXPECT_NEAR(p.z, e.z, aTolerance) << aWhat << ", point " << e.index << ", z";
        }
    }
}

constexpr double anyZ = std::numeric_limits<double>::quiet_NaN();

bool finite(const TPointList& aList)
{
    for (const TPoint3D& p : aList)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            return false;
    return true;
}

// ---- building overview --------------------------------------------------------------------------

TEST(ADRoofGeometry, FlatRoofLeavesEveryListEmpty)
{
    const auto flatRoof = on(building(gdFlach, 15, 10, 9, 0.1, 0.1, 0.1, 40, 60));
    const model::TADPosition& flat = *flatRoof;
    for (double scale : {1.0, 25.0}) {
        EXPECT_TRUE(G::CalcGebaeude(flat, scale).empty());
        EXPECT_TRUE(G::CalcDachAussen(flat, scale).empty());
        EXPECT_TRUE(G::CalcDachInnen(flat, scale).empty());
        EXPECT_TRUE(G::CalcDachbereiche(flat, scale).empty());
    }
    EXPECT_EQ(G::CalcRoofAreaLengths(flat.Gebaeude(), 25).eL, 0.0);
}

TEST(ADRoofGeometry, DefaultGableOverview)
{
    // A new position: gable 15 x 10 x 9 m, overhangs 0.1 m, 40°. t = tan 40° = 0.8390996: the wall
    // tops lie 5 t = 4.195498 below the gable tops at 9 - 0.4 = 8.6, the eaves of the roof's
    // underside 0.1 t = 0.083910 lower again and 0.1 outside the walls.
    model::TADPosition p;
    p.InitDefaultValues();
    ASSERT_EQ(p.Gebaeude().FGebaeude, gdSattel);
    ASSERT_EQ(p.Gebaeude().FNeigungTraufe, 40);
    EXPECT_DOUBLE_EQ(G::CalcHoeheDach(p), 0.4);

    const double wall = 8.6 - 4.195498;   // 4.404502
    const double eaves = wall - 0.083910; // 4.320592
    const TPointList P = G::CalcGebaeude(p, 1);
    ASSERT_EQ(P.size(), 10u);
    expectPoints(P,
                 {{0, -5, -7.5, 0},
                  {1, 5, -7.5, 0},
                  {2, 5, 7.5, 0},
                  {3, -5, 7.5, 0},
                  {4, -5, -7.5, wall},
                  {5, 5, -7.5, wall},
                  {6, 5, 7.5, wall},
                  {7, -5, 7.5, wall},
                  {8, 0, -7.5, 8.6},
                  {9, 0, 7.5, 8.6}},
                 1e-6, "outline");

    const TPointList R = G::CalcDachAussen(p, 1);
    ASSERT_EQ(R.size(), 12u);
    expectPoints(R,
                 {{0, -5.1, -7.6, eaves},
                  {1, 5.1, -7.6, eaves},
                  {2, 5.1, 7.6, eaves},
                  {3, -5.1, 7.6, eaves},
                  {4, 0, -7.6, 8.6},
                  {5, 0, 7.6, 8.6},
                  {6, -5.1, -7.6, eaves + 0.4},
                  {9, -5.1, 7.6, eaves + 0.4},
                  {10, 0, -7.6, 9},
                  {11, 0, 7.6, 9}},
                 1e-6, "roof body");

    // The face at x < 0 (P4, P8, P9, P7), then the face at x > 0 (P5, P6, P9, P8), lifted by hD.
    const TPointList I = G::CalcDachInnen(p, 1);
    ASSERT_EQ(I.size(), 8u);
    expectPoints(I,
                 {{0, -5, -7.5, wall + 0.4},
                  {1, 0, -7.5, 9},
                  {2, 0, 7.5, 9},
                  {3, -5, 7.5, wall + 0.4},
                  {4, 5, -7.5, wall + 0.4},
                  {5, 5, 7.5, wall + 0.4},
                  {6, 0, 7.5, 9},
                  {7, 0, -7.5, 9}},
                 1e-6, "wall tops");
}

TEST(ADRoofGeometry, BuildUpHeight)
{
    model::TADPosition p;
    p.InitDefaultValues();
    const double hD = G::CalcHoeheDach(p);
    const double gableTop = G::CalcGebaeude(p, 25)[8].z;
    // The counter batten counts twice: 10 mm more raise hD by 0.02 m and lower the gable top of the
    // plan (scale 25) by 0.5.
    p.Konterlattung().FHoehe += 10;
    EXPECT_NEAR(G::CalcHoeheDach(p) - hD, 0.02, 1e-12);
    EXPECT_NEAR(G::CalcGebaeude(p, 25)[8].z - gableTop, -0.5, 1e-9);
    // Boarding counts only when present.
    p.Schalung().FDicke = 24;
    EXPECT_NEAR(G::CalcHoeheDach(p) - hD, 0.02, 1e-12);
    p.Schalung().FVorhanden = true;
    EXPECT_NEAR(G::CalcHoeheDach(p) - hD, 0.044, 1e-12);
}

TEST(ADRoofGeometry, MonoPitchOverview)
{
    // L 12, B 10, H 9, eaves overhang 0.5, ridge overhang 0.3, gable overhang 0.4; hD 0.4.
    // 30°: t = 0.5773503; the low wall tops at 8.6 - 10 t = 2.826497; the roof's underside rises
    // 0.3 t over the high wall (8.773205) and falls 0.5 t beyond the low one (2.537822).
    const auto mono = on(building(gdPult, 12, 10, 9, 0.5, 0.4, 0.3, 30));
    const model::TADPosition& pitched = *mono;
    const TPointList P = G::CalcGebaeude(pitched, 1);
    ASSERT_EQ(P.size(), 8u);
    expectPoints(P, {{4, -5, -6, 8.6}, {5, 5, -6, 2.826497}, {6, 5, 6, 2.826497}, {7, -5, 6, 8.6}}, 1e-6,
                 "walls");
    const TPointList R = G::CalcDachAussen(pitched, 1);
    ASSERT_EQ(R.size(), 8u);
    expectPoints(R,
                 {{0, -5.3, -6.4, 8.773205},
                  {1, 5.5, -6.4, 2.537822},
                  {2, 5.5, 6.4, 2.537822},
                  {3, -5.3, 6.4, 8.773205},
                  {4, -5.3, -6.4, 9.173205},
                  {6, 5.5, 6.4, 2.937822}},
                 1e-6, "roof body");
    const TPointList I = G::CalcDachInnen(pitched, 1);
    ASSERT_EQ(I.size(), 4u);
    expectPoints(I, {{0, -5, -6, 9}, {1, 5, -6, 3.226497}, {2, 5, 6, 3.226497}, {3, -5, 6, 9}}, 1e-6,
                 "wall tops");

    // At 0° both walls end at H - hD and the overhangs stay level.
    const auto level = on(building(gdPult, 12, 10, 9, 0.5, 0.4, 0.3, 0));
    const TPointList walls = G::CalcGebaeude(*level, 1);
    for (int i = 4; i < 8; ++i)
        EXPECT_DOUBLE_EQ(walls[i].z, 8.6) << i;
    const TPointList body = G::CalcDachAussen(*level, 1);
    for (int i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(body[i].z, i < 4 ? 8.6 : 9.0) << i;
}

TEST(ADRoofGeometry, HipOverview)
{
    // L 12, B 8, H 7, overhangs 0.5 / 0.4, 35° / 45°, hD 0.4. t = tan 35° = 0.7002075: the walls end
    // at 6.6 - 4 t = 3.799170 as on a gable roof, the eaves of the underside at 6.6 - 4.5 t =
    // 3.449066; the ridge ends lie r = 4.5 t / tan 45° = 3.150934 inside the hip eaves at y = ∓6.4,
    // so the ridge is 12.8 - 2 r = 6.498132 long.
    const auto hipRoof = on(hipExample);
    const model::TADPosition& hip = *hipRoof;
    const TPointList P = G::CalcGebaeude(hip, 1);
    ASSERT_EQ(P.size(), 8u);
    expectPoints(P, {{4, -4, -6, 3.799170}, {6, 4, 6, 3.799170}}, 1e-6, "walls");
    const TPointList R = G::CalcDachAussen(hip, 1);
    ASSERT_EQ(R.size(), 12u);
    expectPoints(R,
                 {{0, -4.5, -6.4, 3.449066},
                  {2, 4.5, 6.4, 3.449066},
                  {4, 0, -3.249066, 6.6},
                  {5, 0, 3.249066, 6.6},
                  {7, 4.5, -6.4, 3.849066},
                  {10, 0, -3.249066, 7},
                  {11, 0, 3.249066, 7}},
                 1e-6, "roof body");
    const TPointList I = G::CalcDachInnen(hip, 1);
    ASSERT_EQ(I.size(), 4u);
    expectPoints(I, {{0, -4, -6, 4.199170}, {2, 4, 6, 4.199170}}, 1e-6, "wall tops");
}

// ---- build-up detail ----------------------------------------------------------------------------

// The box from x0 to x1 and z0 to z1 over the detail length 2750 · 0.5, in box order, turned about x
// by 15° when aTilted.
void expectBox(const TPointList& aBox, double x0, double x1, double z0, double z1, bool aTilted,
               const std::string& aWhat)
{
    ASSERT_EQ(aBox.size(), 8u) << aWhat;
    const double l = 1375;
    const TPoint3D flat[8] = {{x0, -l / 2, z0}, {x1, -l / 2, z0}, {x1, l / 2, z0}, {x0, l / 2, z0},
                              {x0, -l / 2, z1}, {x1, -l / 2, z1}, {x1, l / 2, z1}, {x0, l / 2, z1}};
    const double c = aTilted ? 0.9659258262890683 : 1; // cos 15°
    const double s = aTilted ? 0.2588190451025207 : 0; // sin 15°
    for (int i = 0; i < 8; ++i) {
        const TPoint3D& f = flat[i];
        EXPECT_NEAR(aBox[i].x, f.x, 1e-9) << aWhat << ", point " << i;
        EXPECT_NEAR(aBox[i].y, f.y * c - f.z * s, 1e-9) << aWhat << ", point " << i;
        EXPECT_NEAR(aBox[i].z, f.y * s + f.z * c, 1e-9) << aWhat << ", point " << i;
    }
}

TEST(ADRoofGeometry, BuildUpBoxes)
{
    // Rafter 200 x 100 at 650, insulation 100, counter batten 40 x 60, at scale 0.5: e = 325,
    // b = 50, so the left rafter spans -(650 + 50) / 2 = -350 to -(650 - 50) / 2 = -300, boarding and
    // insulation ∓(975 + 50) / 2 = ∓512.5.
    model::TADPosition p;
    p.InitDefaultValues();
    for (TADGraphicView view : {gv2DVorn, gv3D, gv2DSeite}) {
        const bool tilted = view != gv2DVorn;
        const std::string what = "view " + std::to_string(view);
        const TADBoxRow rafters = G::CalcSparren(p, 0.5, view);
        expectBox(rafters.Links, -350, -300, 0, 100, tilted, what + ", left rafter");
        expectBox(rafters.Mitte, -25, 25, 0, 100, tilted, what + ", middle rafter");
        expectBox(rafters.Rechts, 300, 350, 0, 100, tilted, what + ", right rafter");
        // Without boarding its box is flat and the insulation lies on the rafters.
        expectBox(G::CalcSchalung(p, 0.5, view), -512.5, 512.5, 100, 100, tilted, what + ", boarding");
        expectBox(G::CalcDaemmstoff(p, 0.5, view), -512.5, 512.5, 100, 150, tilted, what + ", insulation");
        const TADBoxRow battens = G::CalcKonterlattung(p, 0.5, view);
        expectBox(battens.Links, -340, -310, 150, 170, tilted, what + ", left batten");
        expectBox(battens.Rechts, 310, 340, 150, 170, tilted, what + ", right batten");
    }

    // 24 mm boarding lifts insulation and battens by 12.
    p.Schalung().FVorhanden = true;
    p.Schalung().FDicke = 24;
    expectBox(G::CalcSchalung(p, 0.5, gv2DVorn), -512.5, 512.5, 100, 112, false, "boarding");
    expectBox(G::CalcKonterlattung(p, 0.5, gv2DVorn).Mitte, -15, 15, 162, 182, false, "middle batten");

    // Tilted, the back end of a part lies l · sin 15° = 1375 · 0.258819 = 355.876 higher than its
    // front end at the same height.
    const TPointList batten = G::CalcKonterlattung(p, 0.5, gv3D).Links;
    EXPECT_NEAR(batten[3].z - batten[0].z, 355.876187, 1e-6);
    EXPECT_NEAR(batten[7].z - batten[4].z, 355.876187, 1e-6);
}

// ---- spacing plan -------------------------------------------------------------------------------

TEST(ADRoofAreas, MonoPitchExample)
{
    // Lr = 12.8, Br = 10.8, eL = min(12, 12.8) = 12, eB = min(12, 10.8) = 10.8; R5 = (5.5, -6.4),
    // R4 = (-5.3, -6.4); strips 1.2 and 1.08 deep, ends 3 and 2.7 long (metres, times 25).
    const TPointList A = G::CalcDachbereiche(*on(monoExample), 25);
    ASSERT_EQ(A.size(), 24u);
    expectPoints(A,
                 {{0, 5.5 * 25, -3.4 * 25, anyZ},
                  {3, 4.3 * 25, -3.4 * 25, anyZ},
                  {9, 2.8 * 25, -6.4 * 25, anyZ},
                  {10, 2.8 * 25, -5.32 * 25, anyZ},
                  {11, 4.3 * 25, -5.32 * 25, anyZ},
                  {13, -2.6 * 25, -6.4 * 25, anyZ},
                  {14, -2.6 * 25, -5.32 * 25, anyZ},
                  {15, -4.1 * 25, -5.32 * 25, anyZ}},
                 1e-9, "mono-pitch");
    // Every point lies on the roof's top side, which falls by tan 30° from H = 6 at the high wall
    // (x = -5): z = 25 (6 - tan 30° (x / 25 + 5)).
    for (std::size_t i = 0; i < A.size(); ++i)
        EXPECT_NEAR(A[i].z, 25 * (6 - tanDeg(30) * (A[i].x / 25 + 5)), 1e-9) << i;
}

TEST(ADRoofAreas, GableExample)
{
    // Br = 11: eB = 11, eL = 12; R7 = (5.5, -6.4).
    const TPointList A = G::CalcDachbereiche(*on(gableExample), 25);
    ASSERT_EQ(A.size(), 26u);
    expectPoints(A,
                 {{8, 4.3 * 25, -6.4 * 25, anyZ},
                  {9, 2.75 * 25, -6.4 * 25, anyZ},
                  {10, 2.75 * 25, -5.3 * 25, anyZ},
                  {11, 4.3 * 25, -5.3 * 25, anyZ},
                  {24, 0, -5.3 * 25, 6 * 25},
                  {25, 0, 5.3 * 25, 6 * 25}},
                 1e-9, "gable");
    // Both faces rise by tan 30° towards the ridge at H = 6.
    for (std::size_t i = 0; i < A.size(); ++i)
        EXPECT_NEAR(A[i].z, 25 * (6 - tanDeg(30) * std::abs(A[i].x) / 25), 1e-9) << i;
}

TEST(ADRoofAreas, HipExample)
{
    // eL = min(14, 12.8) = 12.8, eB = min(14, 9) = 9, r = 4.5 tan 35° = 3.151, M = max(3.2, 4.5, 3.151)
    // = 4.5. Point 14: (-1.28 / 2, -6.4 + 3.151 (1 - 1.28 / 9)); point 36: (4.5 - 1.28, -6.4 + 3.151 ·
    // 1.28 / 4.5).
    const auto hipRoof = on(hipExample);
    const model::TADPosition& hip = *hipRoof;
    const RoofAreaLengths m = G::CalcRoofAreaLengths(hip.Gebaeude(), 25);
    EXPECT_NEAR(m.eL, 12.8 * 25, 1e-9);
    EXPECT_NEAR(m.eB, 9 * 25, 1e-9);
    EXPECT_NEAR(m.dH, 3.151 * 25, 0.0005 * 25);
    EXPECT_NEAR(m.endL, 4.5 * 25, 1e-9);
    const TPointList A = G::CalcDachbereiche(hip, 25);
    ASSERT_EQ(A.size(), 44u);
    expectPoints(A, {{14, -0.64 * 25, -3.697 * 25, anyZ}, {36, 3.22 * 25, -5.504 * 25, anyZ}}, 0.0005 * 25,
                 "hip");
}

// A hip roof's lengths in metres, by hand, for the closed forms below.
struct HipCase
{
    const char* what;
    model::TADCommonGebaeude g;
    double H, xE, yG, eL, eB, dA, tT, tW;
};

TEST(ADRoofAreas, HipPointsFollowTheConstruction)
{
    // The example above, and the default hip roof (20 x 10 x 12, eaves overhang 0.1, 45° / 65°) with
    // the hip overhang the calculation writes back, 0.1 tan 45° / tan 65° = 0.046631: xE = 5.1,
    // yG = 10.046631, eL = min(24, 20.093262), eB = min(24, 10.2), dH = 5.1 / tan 65° = 2.378169, so
    // dA = eB / 2 = 5.1 (eL / 4 = 5.023).
    model::TADCommonGebaeude defaultHip;
    defaultHip.FGebaeude = gdWalm;
    defaultHip.InitDefaultValues(false);
    TADCommonCalculation::CalcHipOverhang(defaultHip);
    const HipCase cases[] = {
        {"example", hipExample, 7, 4.5, 6.4, 12.8, 9, 4.5, tanDeg(35), 1},
        {"default", defaultHip, 12, 5.1, 10.046631, 20.093262, 10.2, 5.1, 1, tanDeg(65)},
    };
    for (const HipCase& c : cases) {
        const double S = 25;
        const double xE = c.xE, yG = c.yG, eL = c.eL, eB = c.eB, dA = c.dA;
        const double dH = xE * c.tT / c.tW;
        const double yR = yG - dH;
        const double zE = c.H - xE * c.tT; // the eaves of the top side
        // Which face a point is built on: T an eaves face, z = H - |x| tT; W a hip face, rising by tW
        // from the hip eaves; L a hip line (both); R the ridge height (construction points).
        enum Face
        {
            T,
            W,
            L,
            R
        };
        const struct
        {
            double x, y;
            Face face;
        } closed[44] = {
            {xE, -yG + dA, T},
            {xE, yG - dA, T},
            {xE - eL / 10, yG - dA, T},
            {xE - eL / 10, -yG + dA, T},
            {-xE, -yG + dA, T},
            {-xE, yG - dA, T},
            {-xE + eL / 10, yG - dA, T},
            {-xE + eL / 10, -yG + dA, T},
            {xE - eL / 10, -yG, W},
            {-xE + eL / 10, -yG, W},
            {xE - eL / 10, yG, W},
            {-xE + eL / 10, yG, W},
            {-eL / 10, -yR, R},
            {eL / 10, -yR, R},
            {-eL / 20, -yR - dH * eL / (20 * xE), L},
            {eL / 20, -yR - dH * eL / (20 * xE), L},
            {-eL / 20, -yG + eB / 10, W},
            {eL / 20, -yG + eB / 10, W},
            {-eL / 10, yR, R},
            {eL / 10, yR, R},
            {-eL / 20, yR + dH * eL / (20 * xE), L},
            {eL / 20, yR + dH * eL / (20 * xE), L},
            {-eL / 20, yG - eB / 10, W},
            {eL / 20, yG - eB / 10, W},
            {-eL / 20, yG - dA, T},
            {-eL / 20, -yG + dA, T},
            {eL / 20, yG - dA, T},
            {eL / 20, -yG + dA, T},
            {xE - eB / 4, -yG, W},
            {-xE + eB / 4, -yG, W},
            {-xE + eB / 4, -yG + eB / 10, W},
            {xE - eB / 4, -yG + eB / 10, W},
            {-xE + eB / 4, yG, W},
            {xE - eB / 4, yG, W},
            {xE - eB / 4, yG - eB / 10, W},
            {-xE + eB / 4, yG - eB / 10, W},
            {xE - eL / 10, -yG + dH * eL / (10 * xE), L},
            {xE - eL / 10, -yG + eB / 10, W},
            {-xE + eL / 10, -yG + dH * eL / (10 * xE), L},
            {-xE + eL / 10, -yG + eB / 10, W},
            {-xE + eL / 10, yG - dH * eL / (10 * xE), L},
            {-xE + eL / 10, yG - eB / 10, W},
            {xE - eL / 10, yG - dH * eL / (10 * xE), L},
            {xE - eL / 10, yG - eB / 10, W},
        };
        const TPointList A = G::CalcDachbereiche(*on(c.g), S);
        ASSERT_EQ(A.size(), 44u) << c.what;
        for (int i = 0; i < 44; ++i) {
            const auto& e = closed[i];
            const std::string at = std::string(c.what) + ", point " + std::to_string(i);
            EXPECT_NEAR(A[i].x, e.x * S, 1e-4) << at;
            EXPECT_NEAR(A[i].y, e.y * S, 1e-4) << at;
            const double onEaves = S * (c.H - std::abs(e.x) * c.tT);
            const double onHip = S * (zE + (yG - std::abs(e.y)) * c.tW);
            if (e.face == T || e.face == L) {
                EXPECT_NEAR(A[i].z, onEaves, 1e-4) << at;
            }
            if (e.face == W || e.face == L) {
                EXPECT_NEAR(A[i].z, onHip, 1e-4) << at;
            }
            if (e.face == R) {
                EXPECT_NEAR(A[i].z, S * c.H, 1e-9) << at;
            }
        }
    }
}

TEST(ADRoofAreas, CountsAndNoPointAtTheOrigin)
{
    // The layers read these lists by index: each holds its full count, and none holds an unset point
    // (the origin).
    const struct
    {
        model::TADCommonGebaeude g;
        std::size_t gebaeude, aussen, innen, bereiche;
    } cases[] = {
        {monoExample, 8, 8, 4, 24},
        {gableExample, 10, 12, 8, 26},
        {hipExample, 8, 12, 4, 44},
    };
    for (const auto& c : cases) {
        const std::string roof = std::to_string(c.g.FGebaeude);
        const auto p = on(c.g);
        const TPointList lists[] = {G::CalcGebaeude(*p, 25), G::CalcDachAussen(*p, 25),
                                    G::CalcDachInnen(*p, 25), G::CalcDachbereiche(*p, 25)};
        EXPECT_EQ(lists[0].size(), c.gebaeude) << roof;
        EXPECT_EQ(lists[1].size(), c.aussen) << roof;
        EXPECT_EQ(lists[2].size(), c.innen) << roof;
        EXPECT_EQ(lists[3].size(), c.bereiche) << roof;
        for (const TPointList& list : lists)
            for (std::size_t i = 0; i < list.size(); ++i)
                EXPECT_FALSE(list[i] == cad::cOrigin3D) << "roof form " << roof << ", point " << i;
    }
}

// ---- limits -------------------------------------------------------------------------------------

TEST(ADRoofAreas, ShortHipRoofKeepsItsEndsWithinTheRoof)
{
    // Hip L 8, B 12, H 8, overhangs 0.1, 30° / 60°: Lr = 8.2, eL = 8.2, eB = 12.2, the end length
    // max(2.05, 6.1, 6.1 tan 30° / tan 60° = 2.033) = 6.1 would leave an eaves strip of 8.2 - 12.2 =
    // -4 m; it is limited to half the roof length, 4.1, so the strip shrinks to nothing.
    const auto shortHip = on(building(gdWalm, 8, 12, 8, 0.1, 0.1, 0, 30, 60));
    const model::TADPosition& hip = *shortHip;
    const RoofAreaLengths m = G::CalcRoofAreaLengths(hip.Gebaeude(), 1);
    EXPECT_NEAR(m.endL, 4.1, 1e-12);
    // The strips keep the depths the calculation's areas use: e_L / 10 and e_B / 10.
    EXPECT_NEAR(m.stripL, 0.82, 1e-12);
    EXPECT_NEAR(m.stripB, 1.22, 1e-12);
    const TPointList A = G::CalcDachbereiche(hip, 1);
    ASSERT_EQ(A.size(), 44u);
    expectPoints(A,
                 {{0, 6.1, 0, anyZ},
                  {1, 6.1, 0, anyZ},
                  {24, -0.41, 0, anyZ},
                  {25, -0.41, 0, anyZ},
                  {16, -0.41, -4.1 + 1.22, anyZ}},
                 1e-12, "short hip");

    // The calculation finds no eaves strip and no inner area either, and its hip strips between the
    // corners are those of the plan: 2 · (12.2 - 6.1) · 1.22 / cos 60° = 29.768 m².
    const TSection6Double calc = TADCommonCalculation::CalcDachbereiche(hip.Gebaeude());
    EXPECT_EQ(calc[0], 0.0);
    EXPECT_EQ(calc[1], 0.0);
    const double planStrips = 2 * (A[28].x - A[29].x) * (A[30].y - A[29].y) / std::cos(std::numbers::pi / 3);
    EXPECT_NEAR(planStrips, 29.768, 1e-9);
    EXPECT_NEAR(calc[3], planStrips, 1e-9);
}

TEST(ADRoofAreas, HipEndLengthIsTheCalculations)
{
    // The eaves strips' end length of a hip roof is the one the design's areas use: max(eL/4, eB/2)
    // with hips steeper than the eaves faces, else the hip's run xE tT / tW, whichever is larger.
    // - 12 x 9 x 3, overhangs 0.5 / 0.4, 40° / 45°: eL = eB = 6, max(1.5, 3) = 3, though the run
    //   5 tan 40° = 4.195 is longer;
    // - 40 x 14 x 20, 45° / 40°: eL = 40, eB = 15, the run 7.5 / tan 40° = 8.938152, though eL/4 =
    //   10.
    const struct
    {
        const char* what;
        model::TADCommonGebaeude g;
        double endL;
    } cases[] = {
        {"steep hips", building(gdWalm, 12, 9, 3, 0.5, 0.4, 0, 40, 45), 3},
        {"flat hips", building(gdWalm, 40, 14, 20, 0.5, 0.4, 0, 45, 40), 8.938152},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(G::CalcRoofAreaLengths(c.g, 1).endL, c.endL, 1e-6) << c.what;
        // The middle of the eaves strips, by the plan's points and by the calculation.
        const TPointList A = G::CalcDachbereiche(*on(c.g), 1);
        ASSERT_EQ(A.size(), 44u) << c.what;
        const double cT = std::cos(c.g.FNeigungTraufe * std::numbers::pi / 180);
        const double plan = 2 * (A[1].y - A[0].y) * (A[0].x - A[3].x) / cT;
        EXPECT_NEAR(TADCommonCalculation::CalcDachbereiche(c.g)[1], plan, 1e-9) << c.what;
    }
}

TEST(ADRoofAreas, NarrowGableKeepsItsStripsWithinTheFace)
{
    // Gable L 50, B 5, H 25, overhangs 0.1, 40°: eL = min(50, 50.2) = 50 would make the eaves strips
    // 5 m deep on faces 2.6 m deep; they are limited to 2.6 and meet on the ridge, where the
    // calculation's inner area B_g - 2 e_L / 10 becomes 0 as well.
    const auto narrowGable = on(building(gdSattel, 50, 5, 25, 0.1, 0.1, 0, 40));
    const model::TADPosition& gable = *narrowGable;
    const RoofAreaLengths m = G::CalcRoofAreaLengths(gable.Gebaeude(), 1);
    EXPECT_NEAR(m.stripL, 2.6, 1e-12);
    EXPECT_NEAR(m.stripB, 0.52, 1e-12); // e_B / 10 with e_B = 5.2
    const TPointList A = G::CalcDachbereiche(gable, 1);
    ASSERT_EQ(A.size(), 26u);
    expectPoints(A, {{3, 0, -12.6, anyZ}, {7, 0, -12.6, anyZ}, {11, 0, -24.58, anyZ}, {15, 0, -24.58, anyZ}},
                 1e-12, "narrow gable");
    const TSection6Double calc = TADCommonCalculation::CalcDachbereiche(gable.Gebaeude());
    EXPECT_EQ(calc[0], 0.0);
    // The gable strips between the corners: 2 · (5.2 - 2.6) · 0.52 / cos 40° in both.
    const double planStrips =
        2 * (A[9].x - A[13].x) * (A[10].y - A[9].y) / std::cos(40 * std::numbers::pi / 180);
    EXPECT_NEAR(planStrips, 2 * 2.6 * 0.52 / std::cos(40 * std::numbers::pi / 180), 1e-12);
    EXPECT_NEAR(calc[3], planStrips, 1e-9);
}

TEST(ADRoofAreas, NoMiddleLengthIsNegative)
{
    // Roofs whose reference lengths are large against the roof: the two above, a short wide gable
    // (eB / 10 = 2.02 against half a roof length of 0.6), a long narrow hip (eL / 10 = 6 against a face
    // of 2.1, of which the eaves strip may take two thirds beside half the ridge band) and a long
    // narrow mono-pitch roof (eL / 10 = 4 against a roof 2.8 wide).
    const model::TADCommonGebaeude cases[] = {
        building(gdWalm, 8, 12, 8, 0.1, 0.1, 0, 30, 60), building(gdSattel, 50, 5, 25, 0.1, 0.1, 0, 40),
        building(gdSattel, 1, 20, 20, 0.1, 0.1, 0, 30),  building(gdWalm, 60, 4, 30, 0.1, 0.1, 0, 45, 45),
        building(gdPult, 40, 2, 20, 0.5, 0.1, 0.3, 15),
    };
    for (const model::TADCommonGebaeude& g : cases) {
        const TPointList A = G::CalcDachbereiche(*on(g), 25);
        ASSERT_TRUE(finite(A));
        const auto ge = [&](int a, int b, bool alongY, const char* what) {
            const double d = alongY ? A[b].y - A[a].y : A[b].x - A[a].x;
            EXPECT_GE(d, -1e-9) << "roof form " << int(g.FGebaeude) << ", L " << g.FLaenge << ": " << what;
        };
        ge(0, 1, true, "eaves strip");
        ge(4, 5, true, "opposite eaves strip");
        if (g.FGebaeude == gdWalm) {
            ge(7, 25, false, "area 1 across, left");
            ge(27, 3, false, "area 1 across, right");
            ge(16, 22, true, "ridge band");
            ge(16, 25, true, "area 5 along, front");
            ge(24, 22, true, "area 5 along, back");
            ge(29, 28, false, "front hip strip");
            ge(32, 33, false, "back hip strip");
        } else {
            ge(7, 3, false, "inner area across");
            ge(11, 19, true, "inner area along");
            ge(13, 9, false, "front gable strip");
            ge(21, 17, false, "back gable strip");
        }
    }
    // The narrow hip: area 1 closes to nothing at the eaves strip's limit 2 · 2.1 / 3 = 1.4.
    EXPECT_NEAR(G::CalcRoofAreaLengths(cases[3], 1).stripL, 1.4, 1e-12);
}

TEST(ADRoofGeometry, SlopesAreTakenWithinTheBuildingPageRange)
{
    // The building page admits 5° to 75°; a project file 0° to 90°. A hip slope of 0 would divide by
    // tan 0, 90° would use tan 90° = 1.6e16; the eaves slope keeps 0° (a level roof).
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double stored, traufe, walm;
    } slopes[] = {{0, 0, 5}, {3, 3, 5}, {40, 40, 40}, {75, 75, 75}, {90, 75, 75}, {nan, 0, 5}};
    for (const auto& s : slopes) {
        model::TADCommonGebaeude g;
        g.FNeigungTraufe = g.FNeigungWalm = s.stored;
        EXPECT_EQ(G::NeigungTraufe(g), s.traufe) << s.stored;
        EXPECT_EQ(G::NeigungWalm(g), s.walm) << s.stored;
    }

    // A new gable position stores hip slope 0; as a hip roof it draws like 5°.
    const auto at0 = on(building(gdWalm, 12, 8, 7, 0.5, 0.4, 0, 35, 0));
    const auto at5 = on(building(gdWalm, 12, 8, 7, 0.5, 0.4, 0, 35, 5));
    EXPECT_EQ(G::CalcDachbereiche(*at0, 25), G::CalcDachbereiche(*at5, 25));
    for (const auto& [aT, aW] :
         {std::pair{35.0, 0.0}, {35.0, 90.0}, {90.0, 90.0}, {0.0, 0.0}, {90.0, 35.0}}) {
        const auto hip = on(building(gdWalm, 12, 8, 7, 0.5, 0.4, 0, aT, aW));
        EXPECT_TRUE(finite(G::CalcGebaeude(*hip, 25))) << aT << "/" << aW;
        EXPECT_TRUE(finite(G::CalcDachAussen(*hip, 25))) << aT << "/" << aW;
        EXPECT_TRUE(finite(G::CalcDachInnen(*hip, 25))) << aT << "/" << aW;
        EXPECT_TRUE(finite(G::CalcDachbereiche(*hip, 25))) << aT << "/" << aW;
    }
}

} // namespace
} // namespace modules::onrafter
