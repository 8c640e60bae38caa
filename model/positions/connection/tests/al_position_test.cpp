// General connection positions: the nails' axial verifications, the fastener keys of the two
// modules and the input ranges of values read from a file.
#include "model/positions/connection/al_position.h"

#include "model/positions/tests/position_json.h"

#include <gtest/gtest.h>

#include <limits>

namespace model {
namespace {

using testing::readJson;

TEST(ALNailProofs, ThreadWithdrawalOfTheExample)
{
    // γ_M = 1.3 for connections without national annex (EN 1995-1-1, Table 2.3):
    // F_ax,α,Rd = k_mod · F_ax,α,Rk / γ_M = 0.6 · 10 / 1.3 = 4.615 kN and 0.9 · 10 / 1.3 = 6.923 kN;
    // utilisations 2 / 4.615 = 43.3 % and 3 / 6.923 = 43.3 %.
    alnail::TProofThread proof;
    proof.FV_d = {2, 3};
    proof.FF_axalphaRk = 10;
    proof.Fk_mod = {0.6, 0.9};
    proof.FDesign = engineering::tcdEC;
    proof.FMaterial = engineering::tcmNH;
    proof.FMaxMoeglicheAuslastung = 100;
    proof.Calc();
    EXPECT_DOUBLE_EQ(proof.Fgamma_M, 1.3);
    EXPECT_NEAR(proof.FF_axalphaRd[0], 4.615, 0.0005);
    EXPECT_NEAR(proof.FF_axalphaRd[1], 6.923, 0.0005);
    EXPECT_NEAR(proof.FAuslastung[0], 43.3, 0.05);
    EXPECT_NEAR(proof.FAuslastung[1], 43.3, 0.05);
    EXPECT_NEAR(proof.FMaxAuslastung, 43.3, 0.05);
    EXPECT_TRUE(proof.FIsAuslastungOK);
    EXPECT_TRUE(proof.FMessages.isEmpty());
}

TEST(ALNailProofs, AMissingCapacityNeverPasses)
{
    // A catalogue value that is missing reads as 0: no capacity, infinite utilisation.
    alnail::TProofHeadPullThrough head;
    head.FV_d = {0.5, 0.5};
    head.Fk_mod = {0.6, 0.9};
    head.FMaxMoeglicheAuslastung = 100;
    head.Calc();
    EXPECT_FALSE(head.FIsAuslastungOK);
    EXPECT_FALSE(head.FMessages.isEmpty());

    // An action that is not a number does not pass either.
    alnail::TProofThreadHeadPullThrough combined;
    combined.FV_d = {std::numeric_limits<double>::quiet_NaN(), 1};
    combined.FF_axalphaRk = 10;
    combined.Fk_mod = {0.6, 0.9};
    combined.FMaxMoeglicheAuslastung = 100;
    combined.Calc();
    EXPECT_FALSE(combined.FIsAuslastungOK);
}

TEST(ALPosition, EachModuleReadsOnlyItsOwnFastenerKey)
{
    const QString text = QStringLiteral(R"({"FSchrauben":{"FTyp":"{S}","FEinschraubwinkel":60},
                           "FFastener":{"FTyp":"{N}","FMindestschraubenanzahl":false,"FFilterModelA":false,
                             "FFilterModelB":false,"FFilterModelC":false,"FFilterModelD":false}})");
    TALPosition screws;
    TALNailPosition nails;
    ASSERT_TRUE(readJson(screws, text));
    ASSERT_TRUE(readJson(nails, text));
    EXPECT_EQ(screws.Fastener().FTyp, QStringLiteral("{S}"));
    EXPECT_EQ(screws.Fastener().FWinkel, 60);
    EXPECT_TRUE(screws.Fastener().FIsMindestanzahl);
    EXPECT_TRUE(screws.Fastener().FFilterModelA);
    EXPECT_EQ(nails.Fastener().FTyp, QStringLiteral("{N}"));
    EXPECT_EQ(nails.Fastener().FWinkel, 45);
    EXPECT_FALSE(nails.Fastener().FIsMindestanzahl);
    EXPECT_FALSE(nails.Fastener().FFilterModelA || nails.Fastener().FFilterModelB ||
                 nails.Fastener().FFilterModelC || nails.Fastener().FFilterModelD);
}

TEST(ALPosition, ValuesOutsideTheInputRangesAreBroughtBack)
{
    TALPosition position;
    QStringList notes;
    ASSERT_TRUE(readJson(position, QStringLiteral(R"({"FTraeger":{"FHoehe":0,"FBreite":-180},
        "FSeitenlaschen":{"FAbstandUnten":-1},
        "FBelastung":{"FStaendigeLastY":-4,"FTSBWStaendigeLast":0,"FTSBWVeraenderlicheLast":0.5},
        "FSchrauben":{"FEinschraubwinkel":180}})"),
                         &notes));
    // The nearest limits of the pages: sizes from 1 mm, distances and load components from 0,
    // partial factors from 1, the screw-in angle 30 to 60 degrees.
    EXPECT_EQ(position.Traeger().FHoehe, 1);
    EXPECT_EQ(position.Traeger().FBreite, 1);
    EXPECT_EQ(position.Seitenlaschen().FAbstandUnten, 0);
    EXPECT_EQ(position.Belastung().FStaendigeLastY, 0);
    EXPECT_EQ(position.Belastung().FTSBWStaendigeLast, 1);
    EXPECT_EQ(position.Belastung().FTSBWVeraenderlicheLast, 1);
    EXPECT_EQ(position.Fastener().FWinkel, 60);
    EXPECT_EQ(notes.size(), 7) << notes.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace model
