// Support reinforcement, notch reinforcement and beam joint positions: records that lack keys,
// values that survive a save, and the input ranges of values read from a file.
#include "model/positions/reinforcement/ak_position.h"
#include "model/positions/reinforcement/av_position.h"
#include "model/positions/reinforcement/hn_position.h"

#include "model/positions/position_classes.h"
#include "model/positions/tests/position_json.h"
#include "model/project/skarvel_project.h"
#include "model/project/tests/settings_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace model {
namespace {

using testing::readJson;
using testing::written;

TEST(AVPosition, SupportSurvivesASaveAndMissingKeysKeepTheDefaults)
{
    // Starts from the defaults so that only the two changed support values differ from them.
    TAVPosition position;
    position.InitDefaultValues();
    // aufZwischen is not the default aufEnd, so reading it back proves the value was written
    // rather than defaulted.
    position.Auflager().FAuflager = engineering::aufZwischen;
    position.Auflager().FUeberstand = 80;
    TAVPosition reopened;
    ASSERT_TRUE(readJson(reopened, written(position)));
    EXPECT_EQ(reopened.Auflager().FAuflager, engineering::aufZwischen);
    EXPECT_EQ(reopened.Auflager().FUeberstand, 80);

    // Reads into the same object: the keys this text lacks return to their defaults (FUeberstand
    // from 80 to 50, FAuflager back to aufEnd) instead of keeping the previous read's values.
    ASSERT_TRUE(readJson(reopened, QStringLiteral(R"({"FAuflager":{"FBreite":100}})")));
    EXPECT_EQ(reopened.Auflager().FBreite, 100);
    EXPECT_EQ(reopened.Auflager().FUeberstand, 50);
    EXPECT_EQ(reopened.Auflager().FAuflager, engineering::aufEnd);
}

class AVProjectFile : public testing::SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // Registering the position classes lets a loaded project create a TAVPosition again from
        // its file.
        RegisterPositionClasses();
        ASSERT_TRUE(files.isValid());
    }

    QTemporaryDir files;
};

// The least distances of the screws from the support edges may be 0 (the distance then follows the
// head's diameter alone), as may the load distance: a saved project keeps all three.
TEST_F(AVProjectFile, LeastDistancesAndLoadDistanceOfZeroComeBackAsZero)
{
    TSkarvelProject project;
    TAVPosition* position = project.Positions().NewAVPosition();
    position->InitDefaultValues();
    position->Schrauben().FMinAbstand0 = 0;
    position->Schrauben().FMinAbstand90 = 0;
    position->Belastung().FAbstandEinwirkung = 0;
    // Making it current lets the reopened project return it through CurrentPosition.
    project.SetCurrentPosition(position);
    const QString file = files.filePath(QStringLiteral("av.vyx"));
    QString error;
    ASSERT_TRUE(project.SaveToFile(file, &error)) << error.toStdString();

    TSkarvelProject reopened;
    QString reason;
    QStringList notes;
    ASSERT_EQ(reopened.LoadFromFile(file, &reason, &notes), lpSuccess) << reason.toStdString();
    const auto* read = dynamic_cast<const TAVPosition*>(reopened.CurrentPosition());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Schrauben().FMinAbstand0, 0);
    EXPECT_EQ(read->Schrauben().FMinAbstand90, 0);
    EXPECT_EQ(read->Belastung().FAbstandEinwirkung, 0);
    // 0 lies within each field's range (0 to 500 and 0 to 2500 mm), so reading corrects nothing
    // and leaves no note.
    EXPECT_TRUE(notes.isEmpty()) << notes.join(QLatin1Char('\n')).toStdString();

    // A negative distance, which no page accepts, becomes the page's least value.
    TAVPosition negative;
    // -5 lies below the least value of 0 and is raised to it with one note; the 0 beside it is in
    // range and adds none.
    ASSERT_TRUE(readJson(negative, QStringLiteral(R"({"FSchrauben":{"FMinAbstand0":-5,"FMinAbstand90":0}})"),
                         &notes));
    EXPECT_EQ(negative.Schrauben().FMinAbstand0, 0);
    EXPECT_EQ(negative.Schrauben().FMinAbstand90, 0);
    EXPECT_EQ(notes.size(), 1);
}

TEST(AVPosition, KC90AndPartialFactorsOutsideTheirRangesAreBroughtBack)
{
    // Each case gives the loads text, the expected k_c,90, partial factor and permanent force, and
    // the number of correction notes.
    const struct
    {
        const char* belastung;
        double kc90;
        double gammaG;
        double load;
        int notes;
    } cases[] = {
        // k_c,90 of 0 given by the user: 1; a partial factor of 0: 1; a negative force: 0.
        {R"("FUserBeiwertKc90":true,"FBeiwertKc90":0,"FTSBWStaendigeLast":0,"FStaendigeLast":-15)", 1, 1, 0,
         3},
        {R"("FUserBeiwertKc90":true,"FBeiwertKc90":4)", 1.75, 1.35, 15, 1},
        {R"("FUserBeiwertKc90":true,"FBeiwertKc90":1.5)", 1.5, 1.35, 15, 0},
        // Not given by the user: the value does not count and stays.
        {R"("FUserBeiwertKc90":false,"FBeiwertKc90":0)", 0, 1.35, 15, 0},
    };
    for (const auto& c : cases) {
        TAVPosition position;
        QStringList notes;
        ASSERT_TRUE(readJson(
            position, QStringLiteral("{\"FBelastung\":{%1}}").arg(QLatin1String(c.belastung)), &notes));
        EXPECT_EQ(position.Belastung().FBeiwertKc90, c.kc90) << c.belastung;
        // Fields missing from a case read as their defaults, 1.35 and 15 kN, with no note.
        EXPECT_EQ(position.Belastung().FTSBWStaendigeLast, c.gammaG) << c.belastung;
        EXPECT_EQ(position.Belastung().FStaendigeLast, c.load) << c.belastung;
        EXPECT_EQ(notes.size(), c.notes) << c.belastung;
    }
}

TEST(AKPosition, ArrangementDefaultsToBottom)
{
    TAKPosition position;
    // FAnordnung is not in the text, so it reads as antUnten.
    ASSERT_TRUE(readJson(position, QStringLiteral(R"({"FSchrauben":{"FTyp":"{S}"}})")));
    EXPECT_EQ(position.Schrauben().FAnordnung, engineering::antUnten);
    // The arrangement is read from its enumerator's name as text.
    ASSERT_TRUE(readJson(position, QStringLiteral(R"({"FSchrauben":{"FAnordnung":"antOben"}})")));
    EXPECT_EQ(position.Schrauben().FAnordnung, engineering::antOben);
}

TEST(HNPosition, ConnectionAngleStaysBetween45And90Degrees)
{
    const struct
    {
        const char* nebentraeger;
        double angle;
    } cases[] = {{R"({"FHoehe":300})", 90},
                 {R"({"FAnschlusswinkel":60})", 60},
                 {R"({"FAnschlusswinkel":0})", 45},
                 {R"({"FAnschlusswinkel":180})", 90}};
    for (const auto& c : cases) {
        THNPosition position;
        ASSERT_TRUE(
            readJson(position, QStringLiteral("{\"FNebentraeger\":%1}").arg(QLatin1String(c.nebentraeger))));
        EXPECT_EQ(position.Nebentraeger().FAnschlusswinkel, c.angle) << c.nebentraeger;
    }
}

} // namespace
} // namespace model
