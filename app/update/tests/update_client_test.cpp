// The start of the update client: only a client installed in its folder is started, with an
// argument list and without waiting.
#include "app/update/tests/update_fixture.h"
#include "app/update/update_config.h"

#include <QDir>
#include <QFile>

namespace app {
namespace {

// Holds the client folder for FolderUpdateConfig, which the configuration's factory (a plain
// function pointer) makes without any access to the fixture; each SetUp sets it anew.
QString gClientFolder;
class FolderUpdateConfig : public TUpdateConfig
{
public:
    // Points the client's folder at the test folder while the client's name stays "Vyx.Update", so
    // File_UpdateClient becomes this folder plus that name.
    QString Dir_UpdateClient() const override { return gClientFolder; }
};

class UpdateClient : public testing::UpdateTest
{
protected:
    void SetUp() override
    {
        UpdateTest::SetUp();
        // Ends with '/', so WithSlash leaves it unchanged and the expected strings below equal
        // File_UpdateClient exactly.
        gClientFolder = home.filePath(QStringLiteral("program/"));
        ASSERT_TRUE(QDir().mkpath(gClientFolder));
        SetUpdateConfigClass(
            []() -> std::unique_ptr<TCustomUpdateConfig> { return std::make_unique<FolderUpdateConfig>(); });
        savedLauncher = UpdateClientLauncher();
        // Records each start as the program and its arguments joined by spaces instead of starting
        // a process; the launcher is process-wide, so TearDown puts the saved one back.
        UpdateClientLauncher() = [this](const QString& aProgram, const QStringList& aArguments) {
            started << aProgram + QLatin1Char(' ') + aArguments.join(QLatin1Char(' '));
            return true;
        };
    }
    void TearDown() override
    {
        UpdateClientLauncher() = savedLauncher;
        UpdateTest::TearDown();
    }
    void InstallClient(QFile::Permissions aPermissions)
    {
        QFile client(gClientFolder + QStringLiteral("Vyx.Update"));
        ASSERT_TRUE(client.open(QIODevice::WriteOnly));
        // The content doesn't matter: UpdateClientInstalled only checks that the path is a file
        // and is executable.
        client.write("#!/bin/sh\n");
        client.close();
        ASSERT_TRUE(client.setPermissions(aPermissions));
    }

    TProgramLauncher savedLauncher;
    QStringList started;
};

TEST_F(UpdateClient, NoneInstalledStartsNothing)
{
    EXPECT_FALSE(UpdateClientInstalled());
    EXPECT_FALSE(StartUpdateClient({QStringLiteral("-started")}));
    EXPECT_FALSE(StartUpdateClient({QStringLiteral("-closed")}));
    // A file that may not be run is no client either.
    InstallClient(QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_FALSE(StartUpdateClient({QStringLiteral("-started")}));
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(UpdateClient, InstalledClientIsStartedWithItsArguments)
{
    InstallClient(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(UpdateClientInstalled());
    EXPECT_TRUE(StartUpdateClient({QStringLiteral("-started")}));
    // An empty list still leaves the space after the name, because joining nothing gives an empty
    // string.
    EXPECT_TRUE(StartUpdateClient({}));
    EXPECT_EQ(started, QStringList({gClientFolder + QStringLiteral("Vyx.Update -started"),
                                    gClientFolder + QStringLiteral("Vyx.Update ")}));
}

} // namespace
} // namespace app
