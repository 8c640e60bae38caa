// The geometry of the beam joint: insertion directions, head points, the pairs drawn, the three
// distances the chain checks, and finite values where a single pair does not fit.
#include "modules/reinforcement/calc/hn_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace modules::reinforcement {
namespace {

constexpr double cHalfRoot2 = std::numbers::sqrt2 / 2;

// Members 400 x 200 and 360 x 180, a 200 mm screw with l_ad,k 96 and l_ad,s 104, one pair.
THNGeometryInput joint(double alpha)
{
    THNGeometryInput in;
    in.H = 400;
    in.B = 200;
    in.h = 360;
    in.b = 180;
    in.alpha = alpha;
    in.length = 200;
    in.n = 2;
    in.l_adk = 96;
    in.l_ads = 104;
    in.a_E90_NT = 40;
    in.a_S90_NT = 50;
    in.a_SC = 12;
    in.a_MD = 60;
    return in;
}

void expectPoint(const cad::TPoint3D& p, double x, double y, double z, const char* what)
{
    EXPECT_NEAR(p.x, x, 1e-6) << what;
    EXPECT_NEAR(p.y, y, 1e-6) << what;
    EXPECT_NEAR(p.z, z, 1e-6) << what;
}

TEST(HNGeometry, DirectionsFollowTheConnectionAngle)
{
    for (const double alpha : {90.0, 75.0, 60.0, 45.0}) {
        const THNGeometry g = BuildHNGeometry(joint(alpha), 1.0);
        const double s = std::sin(alpha * std::numbers::pi / 180),
                     c = std::cos(alpha * std::numbers::pi / 180);
        expectPoint(g.dirNT, cHalfRoot2 * s, -cHalfRoot2 * c, -cHalfRoot2, "d_NT");
        expectPoint(g.dirHT, -cHalfRoot2 * s, cHalfRoot2 * c, -cHalfRoot2, "d_HT");
    }
}

TEST(HNGeometry, SquareJointOutlinesAndHeads)
{
    const THNGeometry g = BuildHNGeometry(joint(90), 1.0);
    // L = b + 300 = 480, L_n = 200 / 2 + 150 = 250.
    EXPECT_DOUBLE_EQ(g.laengeHaupttraeger, 480);
    EXPECT_DOUBLE_EQ(g.laengeNebentraeger, 250);
    expectPoint(g.haupttraeger[2], 200, 240, 0, "HT2");
    expectPoint(g.haupttraeger[4], 0, -240, -400, "HT4");
    expectPoint(g.nebentraeger[0], -250, -90, 0, "NT0");
    expectPoint(g.nebentraeger[1], 0, -90, 0, "NT1");
    expectPoint(g.nebentraeger[2], 0, 90, 0, "NT2");
    expectPoint(g.nebentraeger[7], -250, 90, -360, "NT7");
    // Heads at -a_MD and +a_MD, a_E90 and a_E90 + a_SC in -y from the edge at y = b / 2.
    expectPoint(g.pntNTScrew, -60, 90 - 40, 0, "P_NT");
    expectPoint(g.pntHTScrew, 60, 90 - 52, 0, "P_HT");
}

TEST(HNGeometry, DistancesOfTheScrewsAtScaleOne)
{
    for (const double alpha : {90.0, 60.0}) {
        const THNGeometry g = BuildHNGeometry(joint(alpha), 1.0);
        // Points on one screw axis lie 0.7071 t apart in plan: 0.7071 min(l_ad,k, l_ad,s) / 2.
        EXPECT_NEAR(g.a_E0_NT, cHalfRoot2 * 96 / 2, 1e-6) << alpha;
        EXPECT_NEAR(g.a_E90_HT, cHalfRoot2 * 96 / 2, 1e-6) << alpha;
        // The main-beam screw's tip, lengthened by 5 mm, reaches 0.7071 (200 + 5) down.
        EXPECT_NEAR(g.min_z, 360 - cHalfRoot2 * 205, 1e-5) << alpha;
    }
    // A 200 mm screw in a 140 mm deep secondary beam: 140 - 144.96 = -4.96.
    THNGeometryInput in = joint(90);
    in.h = 140;
    EXPECT_NEAR(BuildHNGeometry(in, 1.0).min_z, -4.96, 5e-3);
}

TEST(HNGeometry, PairsDrawnAndTheScale)
{
    const struct
    {
        std::int32_t n;
        std::size_t pairs;
    } cases[] = {{2, 1}, {3, 1}, {4, 2}, {6, 3}, {0, 1}};
    for (const auto& c : cases) {
        THNGeometryInput in = joint(90);
        in.n = c.n;
        const THNGeometry g = BuildHNGeometry(in, 1.0);
        ASSERT_EQ(g.pairs.size(), c.pairs) << c.n;
        // Pair i stands i a_S90 further in -y.
        for (std::size_t i = 0; i < g.pairs.size(); ++i) {
            expectPoint(g.pairs[i].headNT, -60, 50 - 50.0 * double(i), 0, "head NT");
            expectPoint(g.pairs[i].headHT, 60, 38 - 50.0 * double(i), 0, "head HT");
        }
    }
    // At the scene's scale 0.5 every point halves; the 5 mm of the tip stay whole.
    const THNGeometry half = BuildHNGeometry(joint(90), 0.5);
    expectPoint(half.pntNTScrew, -30, 25, 0, "P_NT at 0.5");
    expectPoint(half.nebentraeger[4], -125, -45, -180, "NT4 at 0.5");
    EXPECT_NEAR(half.min_z, 180 - cHalfRoot2 * 105, 1e-5);
}

TEST(HNGeometry, ASinglePairThatDoesNotFitStaysFinite)
{
    // The layout of a pair on a too narrow beam leaves a negative spacing: every point and distance
    // stays a number.
    THNGeometryInput in = joint(90);
    in.b = 70;
    in.a_E90_NT = 32;
    in.a_S90_NT = -6;
    const THNGeometry g = BuildHNGeometry(in, 1.0);
    for (const auto& p : {g.pntNTScrew, g.pntHTScrew, g.pairs.front().headNT, g.pairs.front().headHT})
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_TRUE(std::isfinite(g.a_E0_NT));
    EXPECT_TRUE(std::isfinite(g.a_E90_HT));
    EXPECT_TRUE(std::isfinite(g.min_z));
}

} // namespace
} // namespace modules::reinforcement
