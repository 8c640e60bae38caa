// The design loads of the general connection: hand calculations for straight and inclined fasteners,
// the angles between force and grain, and the load components the arrangement does not carry.
#include "modules/connection/calc/al_inputs.h"

#include "calculation/calc_messages.h"
#include "model/message_list.h"
#include "modules/connection/calc/al_messages.h"

#include <gtest/gtest.h>

#include <cmath>

namespace modules::connection {
namespace {

ALInputs loads(model::TAnordnungSeitenlaschen aArrangement, engineering::TFastenerAlignment aAlignment,
               std::initializer_list<double> G, std::initializer_list<double> Q)
{
    ALInputs in;
    in.design = engineering::tcdEC;
    in.arrangement = aArrangement;
    in.horizontal = aArrangement == model::ans1Horizontal || aArrangement == model::ans2Horizontal;
    in.alignment = aAlignment;
    in.angle = 45;
    in.beamFound = in.plateFound = true;
    in.nkl = engineering::nkl1;
    in.kled = engineering::Mittel;
    in.gammaG = 1.35;
    in.gammaQ = 1.5;
    std::copy(G.begin(), G.end(), in.G);
    std::copy(Q.begin(), Q.end(), in.Q);
    return in;
}

TEST(ALDesignLoads, StraightScrewsInHorizontalPlates)
{
    // G = (2, 3, 4) kN, Q = (1, 0, 0) kN: N_d = 1.35 · 3 = 4.05 in both load cases; V_dx = 1.35 · 2
    // = 2.70 and 2.70 + 1.5 · 1 = 4.20; the Z load lies across the plates' grain and is not carried.
    // k_mod of solid timber in service class 1: 0.6 permanent, 0.8 medium-term (EN 1995-1-1 Table 3.1).
    const ALInputs in = loads(model::ans1Horizontal, engineering::saGerade, {2, 3, 4}, {1, 0, 0});
    const auto r = CalcDesignLoadsAL(in);
    EXPECT_DOUBLE_EQ(r.Fk_mod[0], 0.6);
    EXPECT_DOUBLE_EQ(r.Fk_mod[1], 0.8);
    EXPECT_DOUBLE_EQ(r.FN_d[0], 4.05);
    EXPECT_DOUBLE_EQ(r.FN_d[1], 4.05);
    EXPECT_DOUBLE_EQ(r.FV_dx[0], 2.7);
    EXPECT_DOUBLE_EQ(r.FV_dx[1], 4.2);
    EXPECT_EQ(r.FV_dz[0], 0);
    EXPECT_EQ(r.FV_dz[1], 0);
    EXPECT_DOUBLE_EQ(r.FV_d[1], 4.2);
    EXPECT_EQ(r.Falpha[1], 0);
    EXPECT_EQ(r.FF_d[1], 0);
    // The force runs along X: across the beam's grain, along the plates'.
    EXPECT_EQ(r.Falpha_T, 90);
    EXPECT_EQ(r.Falpha_Sl, 0);

    model::TMessageList messages;
    AddInputMessagesAL(in, messages);
    EXPECT_TRUE(messages.HasMessage(msgLastZNichtAufgenommen));
    EXPECT_FALSE(messages.HasMessage(msgLastXNichtAufgenommen));
    EXPECT_FALSE(messages.HasErrors());
}

TEST(ALDesignLoads, SignedAnglesOfANegativeLoad)
{
    // A negative X load on horizontal plates: α = 180°, the beam's angle 90 − 180 = −90°.
    const auto h =
        CalcDesignLoadsAL(loads(model::ans1Horizontal, engineering::saGerade, {-2, 0, 0}, {0, 0, 0}));
    EXPECT_DOUBLE_EQ(h.Falpha[0], 180);
    EXPECT_DOUBLE_EQ(h.FV_d[0], 2.7);
    EXPECT_DOUBLE_EQ(h.Falpha_T, -90);
    EXPECT_DOUBLE_EQ(h.Falpha_Sl, 180);
    // Vertical plates carry Z: α = 90° in load case 2 only (no permanent Z load), 90 − 90 = 0 for both
    // members; load case 1 has no in-plane force and 90°.
    const ALInputs v = loads(model::ans2Vertikal, engineering::saGerade, {5, 0, 0}, {0, 0, 1});
    const auto r = CalcDesignLoadsAL(v);
    EXPECT_EQ(r.FV_d[0], 0);
    EXPECT_DOUBLE_EQ(r.FV_dz[1], 1.5);
    EXPECT_DOUBLE_EQ(r.Falpha[1], 90);
    EXPECT_DOUBLE_EQ(r.Falpha_T, 0);
    EXPECT_DOUBLE_EQ(r.Falpha_Sl, 0);
    model::TMessageList messages;
    AddInputMessagesAL(v, messages);
    EXPECT_TRUE(messages.HasMessage(msgLastXNichtAufgenommen));
}

TEST(ALDesignLoads, ZeroLoads)
{
    for (auto alignment : {engineering::saGerade, engineering::saGeneigt}) {
        const auto r = CalcDesignLoadsAL(loads(model::ans1Horizontal, alignment, {0, 0, 0}, {0, 0, 0}));
        EXPECT_EQ(r.FN_d[1], 0);
        EXPECT_EQ(r.FV_d[1], 0);
        EXPECT_EQ(r.Falpha[0], 0);
        EXPECT_EQ(r.Falpha[1], 0);
        EXPECT_EQ(r.Falpha_T, 90);
        EXPECT_EQ(r.Falpha_Sl, 90);
    }
}

TEST(ALDesignLoads, InclinedScrews)
{
    // Horizontal plates, w = 45°, G = (2, 3, 0), Q = (1, 1, 0): N_d = 4.05 and 5.55, V_d = 2.70 and
    // 4.20; F_d = N_d / sin 45° + V_d / cos 45° = 6.75 · √2 = 9.5459 and 9.75 · √2 = 13.7886 kN.
    ALInputs in = loads(model::ans1Horizontal, engineering::saGeneigt, {2, 3, 0}, {1, 1, 0});
    auto r = CalcDesignLoadsAL(in);
    EXPECT_DOUBLE_EQ(r.FV_d[0], 2.7);
    EXPECT_DOUBLE_EQ(r.FV_d[1], 4.2);
    EXPECT_NEAR(r.FF_d[0], 9.54594, 1e-5);
    EXPECT_NEAR(r.FF_d[1], 13.78858, 1e-5);
    EXPECT_EQ(r.FV_dx[1], 0);
    EXPECT_EQ(r.Falpha[1], 0);
    EXPECT_EQ(r.Falpha_T, 90);
    EXPECT_EQ(r.Falpha_Sl, 0);

    // Vertical plates, w = 30°, G = (0, 2, 2): N_d = V_d = 2.7; F_d = 2.7 / 0.5 + 2.7 / cos 30°
    // = 5.4 + 3.11769 = 8.51769 kN; the force runs along both members' grain.
    in = loads(model::ans1Vertikal, engineering::saGeneigt, {0, 2, 2}, {0, 0, 0});
    in.angle = 30;
    r = CalcDesignLoadsAL(in);
    EXPECT_NEAR(r.FF_d[0], 8.51769, 1e-5);
    EXPECT_EQ(r.Falpha_T, 0);
    EXPECT_EQ(r.Falpha_Sl, 0);

    // A negative in-plane force: 90° in both members.
    in.G[2] = -2;
    r = CalcDesignLoadsAL(in);
    EXPECT_NEAR(r.FF_d[0], 5.4 - 3.11769, 1e-5);
    EXPECT_EQ(r.Falpha_T, 90);
}

TEST(ALDesignLoads, InputsTheCalculationCannotUse)
{
    ALInputs in = loads(model::ans1Horizontal, engineering::saGekreuzt, {0, 1, 0}, {0, 0, 0});
    in.beamFound = false;
    in.plateFound = true;
    model::TMessageList messages;
    AddInputMessagesAL(in, messages);
    EXPECT_TRUE(messages.HasMessage(calculation::msgFestigkeitsklasseFehlt));
    EXPECT_TRUE(
        messages.HasMessage(engineering::ResultMessageNumber(engineering::DesignMessageId::InvalidArgument)));
    // Steel plates need no strength class of their own.
    in.beamFound = true;
    in.plateFound = false;
    in.steel = true;
    EXPECT_FALSE(in.missingClass());
}

} // namespace
} // namespace modules::connection
