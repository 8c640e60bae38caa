// A building that cannot stand is never designed as met, whether the building page or a project file
// gave its values: the calculation runs the page's plausibility test and names each rule the building
// fails (message 154 for eaves below the ground, 195 for overlapping hip faces).
#include "calculation/testsupport/shipped_catalogue_test.h"
#include "core/objectstore/registry_helper.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/positions/position_classes.h"
#include "model/project/skarvel_project.h"
#include "modules/onrafter/calc/ad_calculation.h"
#include "modules/onrafter/calc/ad_nail_calculation.h"
#include "modules/onrafter/calc/onrafter_messages.h"
#include "testsupport/test_data.h"

#include <QTemporaryDir>

#include <ostream>

#include <gtest/gtest.h>

namespace modules::onrafter {
namespace {

using namespace engineering;

const auto& pairsOf(const TADCalculation& aCalc)
{
    return aCalc.ScrewResults();
}
const auto& pairsOf(const TADNailCalculation& aCalc)
{
    return aCalc.NailResults();
}

// The building messages among a position's messages.
struct Refusal
{
    bool eaves = false;
    bool hips = false;
    bool operator==(const Refusal&) const = default;
    friend std::ostream& operator<<(std::ostream& aStream, const Refusal& r)
    {
        return aStream << "{eaves " << r.eaves << ", hips " << r.hips << "}";
    }
};
constexpr Refusal kNone{false, false};
constexpr Refusal kEaves{true, false};
constexpr Refusal kHips{false, true};
constexpr Refusal kBoth{true, true};

class BuildingCheck : public calculation::testing::ShippedCatalogueTest
{
protected:
    // Designs the position and returns the building messages of the position.
    template <class Calculation, class Position> Refusal design(Position& aPosition)
    {
        Calculation calc(catalogue(), aPosition, tcdEC_DE);
        calc.InitResults();
        calc.Calc();
        calc.SelectFinalResult();
        const model::TMessageList& messages = aPosition.Result().FMessageList;
        const Refusal refusal{messages.HasMessage(msgTraufeUnterGelaende),
                              messages.HasMessage(msgWalmflaechenUeberlappen)};
        if (refusal != kNone) {
            // Not met, and no pair of the multiple design either.
            EXPECT_FALSE(aPosition.Result().IsPlausible);
            EXPECT_TRUE(aPosition.Result().FMessageList.HasErrors());
            for (const auto& pair : pairsOf(calc))
                EXPECT_FALSE(pair.IsPlausible);
        }
        return refusal;
    }
};

// Every value within the limits of its field, the three roof forms on both sides of their rule.
TEST_F(BuildingCheck, ARoofThatCannotStandIsAnErrorOfTheDesignForEachRuleItFails)
{
    const struct
    {
        const char* what;
        TGebaeude roof;
        double L, B, H, ue, a, h;
        Refusal refused;
    } cases[] = {
        // Gable, B 10, ue 0.1, H 9: the eaves lie 9 - 5.1 tan a above the ground; tan 60° = 1.7321
        // gives 0.17 m, tan 61° = 1.8040 gives -0.20 m.
        {"gable 60°", gdSattel, 15, 10, 9, 0.1, 60, 0, kNone},
        {"gable 61°", gdSattel, 15, 10, 9, 0.1, 61, 0, kEaves},
        // Mono-pitch: 9 - 10.2 tan a; tan 41° = 0.8693 gives 0.13 m, tan 42° = 0.9004 gives -0.18 m.
        {"mono-pitch 41°", gdPult, 15, 10, 9, 0.1, 41, 0, kNone},
        {"mono-pitch 42°", gdPult, 15, 10, 9, 0.1, 42, 0, kEaves},
        // Hip 20 x 10 m, 45°: the calculation sets the hip overhang to 0.1 tan 45° / tan h, and each hip
        // face runs 5.1 tan 45° / tan h into the length. h 27°: 10.20 m of half length against 10.01 m;
        // h 26°: 10.21 m against 10.46 m; h 10°: 10.57 m against 28.92 m. The eaves lie 12 - 5.1 =
        // 6.9 m above the ground.
        {"hip 27°", gdWalm, 20, 10, 12, 0.1, 45, 27, kNone},
        {"hip 26°", gdWalm, 20, 10, 12, 0.1, 45, 26, kHips},
        {"hip 10°", gdWalm, 20, 10, 12, 0.1, 45, 10, kHips},
        // Both rules: 5 - 5.1 tan 45° < 0, and the hip faces overlap.
        {"hip 5 m high, 10°", gdWalm, 20, 10, 5, 0.1, 45, 10, kBoth},
    };
    for (const auto& c : cases) {
        const auto set = [&c](model::TADCommonGebaeude& g) {
            g.FGebaeude = c.roof;
            g.FLaenge = c.L;
            g.FBreite = c.B;
            g.FHoehe = c.H;
            g.FUeberstandTraufe = c.ue;
            g.FNeigungTraufe = c.a;
            g.FNeigungWalm = c.h;
        };
        model::TADPosition screws;
        screws.InitDefaultValues();
        set(screws.Gebaeude());
        EXPECT_EQ(design<TADCalculation>(screws), c.refused) << c.what << ", screws";
        model::TADNailPosition nails;
        nails.InitDefaultValues();
        set(nails.Gebaeude());
        EXPECT_EQ(design<TADNailCalculation>(nails), c.refused) << c.what << ", nails";
    }
}

// Two project files whose on-rafter screw position (the first) holds a building that the building page
// refuses, every value within its limits.
class BuildingFromFile : public BuildingCheck
{
protected:
    void SetUp() override
    {
        BuildingCheck::SetUp();
        ASSERT_TRUE(settings.isValid());
        objectstore::TRegistryHelper::SetConfigFolders(settings.filePath(QStringLiteral("user")),
                                                       settings.filePath(QStringLiteral("machine")));
        model::RegisterPositionClasses();
    }
    void TearDown() override { objectstore::TRegistryHelper::SetConfigFolders(QString(), QString()); }

    model::TADPosition& open(const char* aFile)
    {
        QString reason;
        EXPECT_EQ(project.LoadFromFile(testsupport::TestDataPath(aFile), &reason), model::lpSuccess)
            << reason.toStdString();
        auto* position = dynamic_cast<model::TADPosition*>(project.Positions().Get(0));
        EXPECT_NE(position, nullptr);
        return *position;
    }

    QTemporaryDir settings;
    model::TSkarvelProject project;
};

TEST_F(BuildingFromFile, TheEavesBelowTheGroundAreNotDesigned)
{
    model::TADPosition& position = open("modules/onrafter/calc/tests/data/contradict_gable_61_degrees.json");
    ASSERT_EQ(position.Gebaeude().FNeigungTraufe, 61);
    EXPECT_TRUE(position.ReadNotes().isEmpty()) << "every value lies within its limits";
    EXPECT_EQ(design<TADCalculation>(position), kEaves);

    // The same building at the default pitch of 40° designs as met.
    position.Gebaeude().FNeigungTraufe = 40;
    EXPECT_EQ(design<TADCalculation>(position), kNone);
    EXPECT_TRUE(position.Result().IsPlausible);
    ASSERT_NE(position.CurrentResultSchub(), nullptr);
    EXPECT_TRUE(position.CurrentResultSchub()->MaxAuslastungOK);
}

TEST_F(BuildingFromFile, OverlappingHipFacesAreNotDesigned)
{
    model::TADPosition& position = open("modules/onrafter/calc/tests/data/contradict_hip_faces_overlap.json");
    ASSERT_EQ(position.Gebaeude().FGebaeude, gdWalm);
    ASSERT_EQ(position.Gebaeude().FNeigungWalm, 10);
    EXPECT_TRUE(position.ReadNotes().isEmpty()) << "every value lies within its limits";
    EXPECT_EQ(design<TADCalculation>(position), kHips);

    // At the hip roof's default hip pitch of 65° the faces fit: 10.05 m of half length, 2.38 m of run.
    position.Gebaeude().FNeigungWalm = 65;
    EXPECT_EQ(design<TADCalculation>(position), kNone);
}

} // namespace
} // namespace modules::onrafter
