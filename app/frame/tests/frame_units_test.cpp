// The frame's units: the main window's statistics sessions reach the collector, a fresh home with an
// unconfigured machine keeps no statistics at all, and without an installed update client nothing is
// started and the Update command is hidden.
#include "app/frame/new_position.h"
#include "app/frame/skarvel_main.h"
#include "app/frame/skarvel_program.h"
#include "app/frame_units.h"
#include "app/stats/stats_classes.h"
#include "app/stats/stats_config.h"
#include "app/tests/fake_module.h"
#include "app/tests/gui_fixture.h"
#include "app/update/update_config.h"
#include "core/objectstore/registry_helper.h"
#include "model/dm_skarvel.h"
#include "model/project/skarvel_project.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTimer>

namespace app {
namespace {

using objectstore::TRegistryHelper;

const QString cStatsKey = QStringLiteral("Software\\KRV\\Stats");

class FrameStatistics : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testing::ClearUserState();
        QFile::remove(TRegistryHelper::SettingsFile(objectstore::HKEY_LOCAL_MACHINE));
        QDir(StatsConfig().GetDataPath()).removeRecursively();
    }
    void TearDown() override
    {
        MainWindowServices() = TMainWindowServices();
        QFile::remove(TRegistryHelper::SettingsFile(objectstore::HKEY_LOCAL_MACHINE));
        QDir(StatsConfig().GetDataPath()).removeRecursively();
    }

    // A run of the program with the frame's units that opens the fake connection module, prints
    // once and closes.
    void RunProgramWithModule(bool* aUpdateVisible = nullptr)
    {
        testing::FakeModule module(model::TSkarvelApplication::AL);
        TSkarvelProgram program;
        AddFrameUnits(program);
        program.Start(*qApp, {});
        model::TSkarvelProject* project = model::dmSkarvel->Project();
        project->SetCurrentPosition(NewPosition(project->Positions(), model::TSkarvelApplication::AL));
        project->QueueNotifyChange(model::ccPositionChosen, true);
        ASSERT_NE(program.MainWindow()->FormApp(), nullptr);
        // What the print preview reports once it has been closed.
        MainWindowServices().ReportPrinted();
        if (aUpdateVisible != nullptr)
            *aUpdateVisible = program.MainWindow()->actUpdate->isVisible();
        QTimer::singleShot(0, program.MainWindow(), [&program] { program.MainWindow()->close(); });
        EXPECT_EQ(program.Exec(), 0);
        program.Shutdown();
    }
};

TEST_F(FrameStatistics, FreshHomeRunsAndKeepsNoStatistics)
{
    RunProgramWithModule();
    EXPECT_FALSE(QDir(StatsConfig().GetDataPath()).exists());
    EXPECT_FALSE(
        TRegistryHelper::ValueExists(objectstore::HKEY_CURRENT_USER, cStatsKey, QStringLiteral("User")));
}

TEST_F(FrameStatistics, ConfiguredMachineSavesTheModuleSessionAtProgramEnd)
{
    QSettings machine(TRegistryHelper::SettingsFile(objectstore::HKEY_LOCAL_MACHINE), QSettings::IniFormat);
    machine.setValue(QStringLiteral("Software/KRV/Stats/@NoUpload"), QStringLiteral("dword:0"));
    machine.sync();
    RunProgramWithModule();
    const QString folder = StatsConfig().GetDataPath();
    const QStringList files = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    TStatsSession session;
    ASSERT_TRUE(session.LoadFromFile(folder + files.first()));
    EXPECT_EQ(session.Module(), 3); // AL
    EXPECT_EQ(session.Program(), 1);
    EXPECT_EQ(session.Language(), 1); // a fresh user's German texts
    EXPECT_EQ(session.DesignMethod(), 1);
    EXPECT_EQ(session.Region(), -1);
    EXPECT_EQ(session.SupervisorRole(), -1);
    EXPECT_FALSE(session.UserId().isEmpty());
    ASSERT_EQ(session.Events().Count(), 1);
    const auto* printed = dynamic_cast<const TStatsEvent_ReportPrinted*>(session.Events()[0]);
    ASSERT_NE(printed, nullptr);
    EXPECT_EQ(printed->Type(), 1);
    EXPECT_EQ(printed->Language(), -1);
}

TEST_F(FrameStatistics, WithoutAnUpdateClientNothingIsStartedAndTheCommandIsHidden)
{
    QStringList started;
    const TProgramLauncher saved = UpdateClientLauncher();
    UpdateClientLauncher() = [&started](const QString& aProgram, const QStringList& aArguments) {
        started << aProgram + QLatin1Char(' ') + aArguments.join(QLatin1Char(' '));
        return true;
    };
    bool updateVisible = true;
    RunProgramWithModule(&updateVisible);
    UpdateClientLauncher() = saved;
    EXPECT_FALSE(updateVisible);
    EXPECT_TRUE(started.isEmpty()) << started.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(static_cast<bool>(MainWindowServices().StartUpdate));
}

} // namespace
} // namespace app
