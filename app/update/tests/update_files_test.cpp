// The update files and utilities: defaults over missing keys, the proxy file that never holds the
// password, versions, sizes, addresses, and paths that stay inside the update folder.
#include "app/update/tests/update_fixture.h"
#include "app/update/update_config.h"
#include "app/update/update_meta.h"
#include "app/update/update_settings.h"
#include "app/update/update_utils.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

namespace app {
namespace {

using testing::UpdateTest;

QString ReadText(const QString& aFile)
{
    QFile file(aFile);
    // A missing or unreadable file gives an empty text, so the contains checks below fail.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

using UpdateFiles = UpdateTest;

TEST_F(UpdateFiles, SettingsTakeDefaultsForMissingKeys)
{
    // Only AllowDownload is given; the three checks after it show the values that a missing key
    // takes.
    const TUpdateSettings settings(QStringLiteral("{\"AllowDownload\": \"adOnRequest\"}"));
    EXPECT_EQ(settings.AllowDownload, adOnRequest);
    EXPECT_EQ(settings.AllowCheckForUpdates, acAutoOnSystemStart);
    EXPECT_EQ(settings.IntervalCheckForUpdates, icWeekly);
    EXPECT_EQ(settings.TrayVisible, tvOnUserInteractionRequired);
    // Unknown names and texts that are no object keep the defaults.
    EXPECT_EQ(TUpdateSettings(QStringLiteral("{\"TrayVisible\":\"tvSometimes\"}")), TUpdateSettings());
    EXPECT_EQ(TUpdateSettings(QStringLiteral("[1]")), TUpdateSettings());

    TUpdateSettings changed;
    changed.IntervalCheckForUpdates = icDaily;
    changed.TrayVisible = tvNever;
    ASSERT_TRUE(TUpdateSettings::Save(changed));
    EXPECT_EQ(TUpdateSettings::Load(), changed);
    const QString file = UpdateConfig().Paths().UpdateConfigDir + QStringLiteral("update.settings.json");
    // The file is readable and writable by its owner only; ReadUser and WriteUser appear too
    // because Qt reports the current user's rights, and the current user is the owner here.
    EXPECT_EQ(QFile::permissions(file),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    // The enum is written by its name rather than its number, in the " : " form of indented JSON.
    EXPECT_TRUE(ReadText(file).contains(QStringLiteral("\"IntervalCheckForUpdates\" : \"icDaily\"")));
}

TEST_F(UpdateFiles, ProxyFileHoldsNoPassword)
{
    // Without this key, EncryptValue gives an empty string (see the next test), so the address
    // would not be written enciphered.
    InstallCipherKey();
    TProxySettings proxy;
    proxy.Manual = true;
    proxy.Manual_Address = QStringLiteral("proxy");
    proxy.Manual_Port = 3128;
    proxy.Manual_Auth = true;
    proxy.Manual_Username = QStringLiteral("ann");
    proxy.Manual_Password = QStringLiteral("s3cret-pass");
    const TProxySettings before = proxy;
    ASSERT_TRUE(TProxySettings::Save(proxy));
    EXPECT_TRUE(proxy.Equals(before)) << "the record in memory stays as it was";

    const QString text =
        ReadText(UpdateConfig().Paths().UpdateConfigDir + QStringLiteral("update.proxy.json"));
    const QRegularExpressionMatch address =
        QRegularExpression(QStringLiteral("\"Manual_Address\" : \"([0-9A-F]*)\"")).match(text);
    ASSERT_TRUE(address.hasMatch()) << text.toStdString();
    // Each character becomes two uppercase hexadecimal digits: "proxy" has 5 characters, so 10
    // digits.
    EXPECT_EQ(address.captured(1).size(), 10);
    EXPECT_TRUE(text.contains(QStringLiteral("\"Manual_Password\" : \"\""))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("s3cret")));
    // Neither the plain password nor its enciphered form may appear, since the password field is
    // written empty.
    EXPECT_FALSE(text.contains(TProxySettings::EncryptValue(proxy.Manual_Password)));

    const TProxySettings read = TProxySettings::Load();
    EXPECT_EQ(read.Manual_Address, QStringLiteral("proxy"));
    EXPECT_EQ(read.Manual_Username, QStringLiteral("ann"));
    EXPECT_EQ(read.Manual_Port, 3128);
    EXPECT_TRUE(read.Manual_Auth);
    // Load gives back every field except the password.
    EXPECT_EQ(read.Manual_Password, QString());
}

TEST_F(UpdateFiles, ProxyStringsNeedTheInstalledKey)
{
    const QByteArray key("PurpleOtterJump?");
    // The two-argument forms take the key directly; the 16-character key round-trips the
    // 21-character address.
    const QString enciphered = TProxySettings::EncryptValue(QStringLiteral("proxy.example.invalid"), key);
    EXPECT_EQ(TProxySettings::DecryptValue(enciphered, key), QStringLiteral("proxy.example.invalid"));
    // Keys that differ only in their last character already give a different text. Below, the
    // address's 42 digits plus one 'A' make 43; the odd last digit is dropped, so 21 characters
    // come back.
    EXPECT_NE(TProxySettings::DecryptValue(enciphered, QByteArray("PurpleOtterJump!")),
              QStringLiteral("proxy.example.invalid"));
    // A final odd character is ignored; pairs that are no hexadecimal read as byte 0.
    EXPECT_EQ(TProxySettings::DecryptValue(enciphered + QLatin1Char('A'), key).size(), 21);
    // Without the installation's key nothing is written in place of the strings.
    EXPECT_EQ(TProxySettings::EncryptValue(QStringLiteral("proxy")), QString());
    // A 5-byte key also gives an empty string, like a missing installed key.
    EXPECT_EQ(TProxySettings::EncryptValue(QStringLiteral("proxy"), QByteArray("short")), QString());
}

TEST_F(UpdateFiles, ProxyServerText)
{
    TProxySettings proxy;
    proxy.Manual_Address = QStringLiteral(" HTTP://X ");
    proxy.Manual_Port = 8080;
    // Surrounding spaces and the scheme are removed regardless of case, the host is lowercased,
    // and port 8080 follows after a colon.
    EXPECT_EQ(proxy.GetManualProxyServer(), QStringLiteral("x:8080"));
    proxy.Manual_Port = 0;
    // A port of 0 counts as none, so only the host remains.
    EXPECT_EQ(proxy.GetManualProxyServer(), QStringLiteral("x"));
    proxy.Auto_Address = QStringLiteral("https://Auto.Example.Invalid");
    proxy.Auto_Port = 3128;
    // The automatic proxy's text is built the same way from its own address and port.
    EXPECT_EQ(proxy.GetAutoProxyServer(), QStringLiteral("auto.example.invalid:3128"));
}

TEST(UpdateUtils, FileVersions)
{
    // Missing parts are zero, so "2.5" reads as 2.5.0.0.
    EXPECT_EQ(TFileVersion(QStringLiteral("2.5")), TFileVersion(2, 5, 0, 0));
    const TFileVersion letters(QStringLiteral("a.b.c.d"));
    // A text with no number in it gives the empty version; the next check shows that a single bad
    // part reads as 0 while the other parts are kept.
    EXPECT_EQ(letters, TFileVersion());
    EXPECT_TRUE(letters.IsEmpty());
    EXPECT_EQ(TFileVersion(QStringLiteral("1.2.x.4")).AsString(), QStringLiteral("1.2.0.4"));
    // Parts are compared from the first on and the first difference decides: 3 < 4 in the third
    // part gives -1, whatever the fourth part holds.
    EXPECT_EQ(TUpdateUtils::CompareFileVersion(TFileVersion(1, 2, 3, 4), TFileVersion(1, 2, 4, 0)), -1);
    EXPECT_EQ(TUpdateUtils::CompareFileVersion(TFileVersion(2, 0, 0, 0), TFileVersion(1, 9, 9, 9)), 1);
    EXPECT_EQ(TUpdateUtils::CompareFileVersion(TFileVersion(1, 2, 3, 4), TFileVersion(1, 2, 3, 4)), 0);
    // Only the program's own file has a version.
    TFileVersion version(1, 1, 1, 1);
    // A file without a version (here the shell) gives false and clears the version passed in,
    // which started as 1.1.1.1.
    EXPECT_FALSE(TUpdateUtils::GetFileVersion(QStringLiteral("/bin/sh"), version));
    EXPECT_TRUE(version.IsEmpty());
}

TEST(UpdateUtils, FileSizes)
{
    // The default locale is process-wide, so it is saved here and restored at the end; English
    // (US) fixes the decimal point and the thousands comma.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct
    {
        std::int64_t bytes;
        const char* text;
    } cases[] = {
        {512, "512 Bytes"},           {1536, "1.50 KB"}, // 1536 / 1024 = 1.5
        {15360, "15.0 KB"},                              // 15
        {102400, "100 KB"},                              // 100 KB, 0.098 MB
        {5242880, "5.00 MB"},                            // 5 × 1024²
        {3 * 1073741824LL, "3.00 GB"}                    // 3 × 1024³
    };
    for (const auto& c : cases)
        EXPECT_EQ(TUpdateUtils::FormatFileSize(c.bytes, false), QString::fromLatin1(c.text)) << c.bytes;
    // With true, the exact byte count follows in brackets, using the locale's group separator.
    EXPECT_EQ(TUpdateUtils::FormatFileSize(1536, true), QStringLiteral("1.50 KB (1,536 Bytes)"));
    QLocale::setDefault(saved);
}

TEST(UpdateUtils, DailyIntervalFlipsAtTheDateChange)
{
    TUpdateSettings settings;
    settings.IntervalCheckForUpdates = icDaily;
    const QDate day(2024, 3, 1);
    // Daily: two times on the same date are not due, even 23 hours 58 minutes apart.
    EXPECT_FALSE(
        settings.CheckForUpdatesIntervalExpired(QDateTime(day, QTime(0, 1)), QDateTime(day, QTime(23, 59))));
    // Two minutes that span midnight are due, since only the date counts.
    EXPECT_TRUE(settings.CheckForUpdatesIntervalExpired(QDateTime(day, QTime(23, 59)),
                                                        QDateTime(day.addDays(1), QTime(0, 1))));
    settings.IntervalCheckForUpdates = icWeekly;
    // Weekly: one minute short of seven days is not due; exactly seven days, checked next, is.
    EXPECT_FALSE(settings.CheckForUpdatesIntervalExpired(QDateTime(day, QTime(12, 0)),
                                                         QDateTime(day.addDays(7), QTime(11, 59))));
    EXPECT_TRUE(settings.CheckForUpdatesIntervalExpired(QDateTime(day, QTime(12, 0)),
                                                        QDateTime(day.addDays(7), QTime(12, 0))));
    // Never checked: due.
    EXPECT_TRUE(settings.CheckForUpdatesIntervalExpired(QDateTime(), QDateTime(day, QTime(12, 0))));
}

TEST(UpdateUtils, AddressesUseHttps)
{
    EXPECT_EQ(TUpdateUtils::GetUrl(QStringLiteral("update.example.invalid/Update"),
                                   QStringLiteral("meta.json"), true),
              QStringLiteral("https://update.example.invalid/Update/meta.json"));
    // With false, the second part is a folder: the existing trailing '/' is not doubled, and a '/'
    // is added at the end.
    EXPECT_EQ(
        TUpdateUtils::GetUrl(QStringLiteral("https://u.example.invalid/"), QStringLiteral("stable"), false),
        QStringLiteral("https://u.example.invalid/stable/"));
    // An empty address stays empty rather than becoming a bare scheme.
    EXPECT_EQ(TUpdateUtils::CorrectUrl(QString(), true), QString());
    EXPECT_TRUE(TUpdateUtils::IsAbsoluteUrl(QStringLiteral("https://x/y")));
    // A scheme counts only at the start of the text.
    EXPECT_FALSE(TUpdateUtils::IsAbsoluteUrl(QStringLiteral("x/https://y")));
    // Cache busting appends '?' followed by 32 lowercase hexadecimal digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^https://x/m\\.json\\?[0-9a-f]{32}$"))
                    .match(TUpdateUtils::GetUrlWithCacheBusting(QStringLiteral("https://x/m.json")))
                    .hasMatch());
}

TEST_F(UpdateFiles, PathsStayInsideTheUpdateFolder)
{
    const QString base = home.filePath(QStringLiteral("Update"));
    // Any path that ends outside base gives an empty string, whether it leaves at once or first
    // goes down a level; an absolute path outside base gives one too.
    EXPECT_EQ(TUpdateUtils::MakePathAbsolute(base, QStringLiteral("../x")), QString());
    EXPECT_EQ(TUpdateUtils::MakePathAbsolute(base, QStringLiteral("a/../../x")), QString());
    EXPECT_EQ(TUpdateUtils::MakePathAbsolute(base, QStringLiteral("/etc/passwd")), QString());
    EXPECT_EQ(TUpdateUtils::MakePathAbsolute(base, QStringLiteral("stable/app.json")),
              base + QStringLiteral("/stable/app.json"));
    // A ".." that stays inside base is resolved, so a/../b.json becomes base/b.json.
    EXPECT_EQ(TUpdateUtils::MakePathAbsolute(base, QStringLiteral("a/../b.json")),
              base + QStringLiteral("/b.json"));
    EXPECT_EQ(TUpdateUtils::MakePathRelative(base, base + QStringLiteral("/stable/app.json")),
              QStringLiteral("stable/app.json"));

    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/Download/part")));
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("outside"))));
    // DeleteDirectory accepts a path relative to base or an absolute one, and returns false for
    // any folder that is not strictly inside base.
    EXPECT_FALSE(TUpdateUtils::DeleteDirectory(QStringLiteral("../outside"), base));
    EXPECT_FALSE(TUpdateUtils::DeleteDirectory(home.filePath(QStringLiteral("outside")), base));
    EXPECT_FALSE(TUpdateUtils::DeleteDirectory(base, base)) << "never the folder itself";
    EXPECT_TRUE(QDir(home.filePath(QStringLiteral("outside"))).exists());
    // A folder inside base is removed together with its contents (Download still holds part).
    EXPECT_TRUE(TUpdateUtils::DeleteDirectory(QStringLiteral("Download"), base));
    EXPECT_FALSE(QDir(base + QStringLiteral("/Download")).exists());
}

TEST_F(UpdateFiles, ManifestNeedsChannelsAndModules)
{
    TUpdateMetaManifest manifest;
    // A manifest without channels is refused and leaves Channels empty.
    EXPECT_FALSE(manifest.LoadFromJsonString(QStringLiteral("{\"name\":\"feed\"}")));
    EXPECT_TRUE(manifest.Channels.empty());
    // A channel without modules is refused too.
    EXPECT_FALSE(manifest.LoadFromJsonString(QStringLiteral("{\"channels\":[{\"name\":\"stable\"}]}")));
    const QString text = QStringLiteral(
        "{\"name\":\"feed\",\"channels\":[{\"name\":\"Stable\",\"subpath\":\"stable\",\"type\":\"release\","
        "\"version\":\"2.5\",\"eula-version\":3,\"modules\":[{\"name\":\"app\",\"type\":\"msi\","
        "\"manifest\":\"stable/app.json\"},{\"name\":\"evil\",\"manifest\":\"../../.bashrc\"}]}]}");
    // The module whose path leaves the folder still loads; only MakePathsAbsolute refuses it.
    ASSERT_TRUE(manifest.LoadFromJsonString(text));
    ASSERT_EQ(manifest.Channels.size(), 1u);
    // The lookup by name ignores case: "stable" finds "Stable".
    const TUpdateChannel* channel = manifest.GetByName(QStringLiteral("stable"));
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->Version, TFileVersion(2, 5, 0, 0));
    EXPECT_EQ(channel->GetDescription(),
              QStringLiteral("Stable (SubPath: stable, Type: release, Version: 2.5.0.0, EulaVersion: 3)"));
    EXPECT_EQ(channel->Modules[0]->GetDescription(),
              QStringLiteral("app (Type: msi, Manifest: stable/app.json)"));
    // The product configuration picks the first channel, here the only one.
    EXPECT_EQ(UpdateConfig().GetUpdateChannel(&manifest), channel);

    TUpdateMetaManifest copy(manifest);
    const QString base = home.filePath(QStringLiteral("Update"));
    // It returns false but still converts the other modules; the refused path is emptied, as the
    // next two checks show.
    EXPECT_FALSE(copy.MakePathsAbsolute(base)) << "a module path leaving the folder is refused";
    EXPECT_EQ(copy.Channels[0]->Modules[0]->ManifestFile, base + QStringLiteral("/stable/app.json"));
    EXPECT_EQ(copy.Channels[0]->Modules[1]->ManifestFile, QString());
    EXPECT_EQ(manifest.Channels[0]->Modules[1]->ManifestFile, QStringLiteral("../../.bashrc"))
        << "a deep copy";

    const QString file = home.filePath(QStringLiteral("meta.json"));
    ASSERT_TRUE(manifest.SaveToFile(file));
    TUpdateMetaManifest read;
    ASSERT_TRUE(read.LoadFromFile(file));
    // Comparing the unindented JSON of both manifests shows that saving and loading lose nothing.
    EXPECT_EQ(read.SaveToJsonString(false), manifest.SaveToJsonString(false));
}

TEST_F(UpdateFiles, ConfigurationValues)
{
    const TCustomUpdateConfig& config = UpdateConfig();
    // With nothing stored, the accepted version -1 stays below the installed version 0.
    EXPECT_EQ(config.AcceptedEulaVersion(), -1);
    EXPECT_EQ(config.EulaVersion(), 0);
    // Placeholders match regardless of case.
    EXPECT_EQ(config.ResolveSpecialDir(QStringLiteral("[installdir]")), config.Paths().InstallDir);
    EXPECT_FALSE(config.Paths().InstallDir.isEmpty());
    EXPECT_EQ(config.ResolveSpecialDir(QStringLiteral("[Elsewhere]")), QString());
    EXPECT_TRUE(config.Url_UpdateFeed().startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(config.Url_UpdateFeed().endsWith(QStringLiteral("/Update/meta.json")));
    // The settings files these tests write therefore land below the fixture's home folder.
    EXPECT_TRUE(config.Paths().UpdateConfigDir.startsWith(home.path()))
        << config.Paths().UpdateConfigDir.toStdString();
    EXPECT_TRUE(config.Paths().UpdateConfigDir.endsWith(QStringLiteral("/Update/")));
}

} // namespace
} // namespace app
