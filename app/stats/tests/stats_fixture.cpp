// The statistics tests' home folder and settings files.
#include "app/stats/tests/stats_fixture.h"

#include "app/stats/stats_collect.h"
#include "app/stats/stats_config.h"
#include "core/objectstore/registry_helper.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace app::testing {

void StatsTest::SetUp()
{
    // If the temporary folder could not be made, the test stops before any environment is changed.
    ASSERT_TRUE(home.isValid());
    const QString root = home.path();
    // HOME and the XDG variables move the user folders into the test's own folder. They must be
    // set before StatsConfig resolves GetDataPath.
    qputenv("HOME", root.toUtf8());
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
    // The application name is part of the AppDataLocation path.
    QCoreApplication::setApplicationName(QStringLiteral("VyxSkarvel"));
    objectstore::TRegistryHelper::SetConfigFolders(root + QStringLiteral("/config"),
                                                   root + QStringLiteral("/etc"));
    // Each test begins with the product configuration and no session left over from a previous
    // test.
    SetStatsConfigClass(nullptr);
    Stats().DiscardSession();
}

void StatsTest::TearDown()
{
    Stats().DiscardSession();
    SetStatsConfigClass(nullptr);
    objectstore::TRegistryHelper::SetConfigFolders(QString(), QString());
}

void StatsTest::SetMachineValue(const QString& aKey, const QString& aName, const QString& aStored)
{
    QSettings settings(objectstore::TRegistryHelper::SettingsFile(objectstore::HKEY_LOCAL_MACHINE),
                       QSettings::IniFormat);
    // The backslashes of the key become INI groups, and the name follows "/@". aStored keeps its
    // type prefix, for example "dword:0".
    settings.setValue(
        QString(aKey).replace(QLatin1Char('\\'), QLatin1Char('/')) + QStringLiteral("/@") + aName, aStored);
    settings.sync();
    // sync is called first, so that write errors show up in status().
    ASSERT_EQ(settings.status(), QSettings::NoError);
}

QString StatsTest::StatsFolder() const
{
    return StatsConfig().GetDataPath();
}

QStringList StatsTest::StatsFiles() const
{
    // Sorting by name keeps the order stable from one call to the next.
    return QDir(StatsFolder()).entryList(QDir::Files, QDir::Name);
}

} // namespace app::testing
