// The update configuration, its settings values and the start of an installed update client.
#include "app/update/update_config.h"

#include "app/platform/settings_keys.h"
#include "app/stats/stats_upload.h"
#include "app/update/update_meta.h"
#include "core/objectstore/registry_helper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QProcess>
#include <QStandardPaths>

#include <atomic>

namespace app {

using objectstore::HKEY_CURRENT_USER;
using objectstore::HKEY_LOCAL_MACHINE;
using objectstore::TRegistryHelper;

namespace {

QString WithSlash(const QString& aFolder)
{
    // An unset folder stays empty rather than becoming "/", the file-system root.
    if (aFolder.isEmpty())
        return aFolder;
    return aFolder.endsWith(QLatin1Char('/')) ? aFolder : aFolder + QLatin1Char('/');
}

std::unique_ptr<TCustomUpdateConfig> NewProductConfig()
{
    // The default factory, which makes the product's configuration.
    return std::make_unique<TUpdateConfig>();
}

// The factory and the instance are atomics, so UpdateConfig can publish an instance without a
// lock.
std::atomic<TUpdateConfigClass> gConfigClass{&NewProductConfig};
std::atomic<TCustomUpdateConfig*> gConfig{nullptr};

struct TConfigHolder
{
    // Frees the published instance at program exit.
    ~TConfigHolder() { delete gConfig.exchange(nullptr); }
} gConfigHolder;

// A day number of the settings (days since 1899-12-30, local time as fraction) as a date-time.
QDateTime DateTimeValue(const QString& aKey, const QString& aName)
{
    QDateTime value;
    // A missing or unreadable value gives an invalid date-time, which
    // CheckForUpdatesIntervalExpired treats as never checked, so a check is due.
    return TRegistryHelper::GetValue(HKEY_LOCAL_MACHINE, aKey, aName, value) ? value : QDateTime();
}

} // namespace

void TCustomUpdateConfig::InitPaths()
{
    fPaths.Clear();
    // Linux has no Common Files, Windows or system folder; the program's data and the user's data
    // folder stand for the program files and the program data.
    fPaths.ProgramFilesDir = WithSlash(QDir::cleanPath(Dir_Install() + QStringLiteral("/..")));
    fPaths.ProgramDataDir = WithSlash(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    fPaths.InstallDir = WithSlash(Dir_Install());
    // The client folder gets a slash before "Download" is appended, and the result gets another
    // one, e.g. "/opt/vyx/bin/Download/".
    fPaths.UpdateDownloadDir = WithSlash(WithSlash(Dir_UpdateClient()) + QStringLiteral("Download"));
    fPaths.UpdateLogDir = WithSlash(Dir_UpdateLog());
    fPaths.UpdateConfigDir = WithSlash(Dir_UpdateConfig());
}

QString TCustomUpdateConfig::Dir_UpdateLog() const
{
    // There is no trailing slash here; InitPaths adds it for UpdateLogDir.
    return WithSlash(Dir_UpdateClient()) + QStringLiteral("Log");
}

QString TCustomUpdateConfig::ResolveSpecialDir(const QString& aSpecialDir) const
{
    const std::pair<QString, QString> dirs[] = {
        {QStringLiteral("[WinDir]"), fPaths.WindowsDir},
        {QStringLiteral("[WinSysDir]"), fPaths.SystemDir},
        {QStringLiteral("[CommonFilesDir]"), fPaths.CommonFilesDir},
        {QStringLiteral("[ProgramsDir]"), fPaths.ProgramFilesDir},
        {QStringLiteral("[ProgramDataDir]"), fPaths.ProgramDataDir},
        {Placeholder_InstallDir(), fPaths.InstallDir},
    };
    // On Linux the Windows, system and Common Files entries are empty, so those placeholders
    // resolve to an empty string, just like an unknown text.
    for (const auto& [placeholder, dir] : dirs) {
        if (aSpecialDir.compare(placeholder, Qt::CaseInsensitive) == 0)
            return dir;
    }
    return {};
}

const TUpdateChannel* TCustomUpdateConfig::GetUpdateChannel(const TUpdateMetaManifest* aMetaManifest) const
{
    // Channels holds owning pointers; the raw pointer returned is valid only as long as the
    // manifest is.
    return aMetaManifest != nullptr && !aMetaManifest->Channels.empty()
               ? aMetaManifest->Channels.front().get()
               : nullptr;
}

TUpdateSettings TCustomUpdateConfig::DefaultSettings() const
{
    TUpdateSettings settings;
    settings.AllowCheckForUpdates = acAutoOnSystemStart;
    settings.IntervalCheckForUpdates = icWeekly;
    settings.AllowDownload = adAutoAlways;
    settings.TrayVisible = tvOnUserInteractionRequired;
    return settings;
}

QString TCustomUpdateConfig::File_UpdateClient() const
{
    return WithSlash(Dir_UpdateClient()) + FileName_UpdateClient();
}

QString TCustomUpdateConfig::File_UpdateHelper() const
{
    return WithSlash(Dir_UpdateClient()) + FileName_UpdateHelper();
}

QString TCustomUpdateConfig::Url_UpdateFeed() const
{
    return TUpdateUtils::GetUrl(UpdateFeed(), FileName_MetaManifest(), true);
}

QString TCustomUpdateConfig::Mailslot_ServerName_Client() const
{
    return Mailslot_Prefix() + QStringLiteral("UpdateClient\\Main");
}

QString TCustomUpdateConfig::Mailslot_ServerName_Service() const
{
    return Mailslot_Prefix() + QStringLiteral("UpdateService\\Main");
}

QString TCustomUpdateConfig::FormatBitsJobName(const QString& aJobName, const QDateTime& aJobDate) const
{
    return QStringLiteral("Q&L Update - %1 (%2)")
        .arg(aJobName, TUpdateUtils::DateTimeToStr(
                           persistence::TDateTime::FromDateAndTime(aJobDate.date(), aJobDate.time())));
}

int TCustomUpdateConfig::EulaVersion() const
{
    // The installed version defaults to 0 (machine-wide) and the accepted one to -1 (per user), so
    // with nothing stored the user has accepted less than is installed.
    return TRegistryHelper::GetValueOrDefault(HKEY_LOCAL_MACHINE, Registry_Key(), RegValue_EulaVersion(), 0);
}

int TCustomUpdateConfig::AcceptedEulaVersion() const
{
    return TRegistryHelper::GetValueOrDefault(HKEY_CURRENT_USER, Registry_Key(), RegValue_EulaVersion(), -1);
}

bool TCustomUpdateConfig::SetEulaVersion(int aValue)
{
    // An empty value name means no EULA version is kept: nothing is written and the result is
    // false. The value is stored as a 32-bit integer.
    return !RegValue_EulaVersion().isEmpty() &&
           TRegistryHelper::SetValue(HKEY_LOCAL_MACHINE, Registry_Key(), RegValue_EulaVersion(),
                                     std::int32_t(aValue));
}

bool TCustomUpdateConfig::SetAcceptedEulaVersion(int aValue)
{
    return !RegValue_EulaVersion().isEmpty() &&
           TRegistryHelper::SetValue(HKEY_CURRENT_USER, Registry_Key(), RegValue_EulaVersion(),
                                     std::int32_t(aValue));
}

TFileVersion TCustomUpdateConfig::UpdateVersion() const
{
    return TFileVersion(TRegistryHelper::GetValueOrDefault(HKEY_LOCAL_MACHINE, Registry_Key(),
                                                           RegValue_UpdateVersion(), QString()));
}

QString TCustomUpdateConfig::UpdateChannelName() const
{
    return TRegistryHelper::GetValueOrDefault(HKEY_LOCAL_MACHINE, Registry_Key(), RegValue_UpdateChannel(),
                                              QString());
}

bool TCustomUpdateConfig::UpdateChannelSwitchPending() const
{
    return TRegistryHelper::GetValueOrDefault(HKEY_LOCAL_MACHINE, Registry_Key(),
                                              RegValue_UpdateChannelSwitchPending(), false);
}

QDateTime TCustomUpdateConfig::LastUpdateCheck() const
{
    return DateTimeValue(Registry_Key(), QStringLiteral("LastUpdateCheck"));
}

QDateTime TCustomUpdateConfig::LastUpdateInstall() const
{
    return DateTimeValue(Registry_Key(), QStringLiteral("LastUpdateInstall"));
}

QString TUpdateConfig::Dir_Install() const
{
    return WithSlash(QCoreApplication::applicationDirPath());
}

QString TUpdateConfig::Dir_UpdateConfig() const
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // Without a configuration location the folder stays empty, rather than becoming a relative
    // "Update/".
    return base.isEmpty() ? QString() : WithSlash(QDir::cleanPath(base)) + QStringLiteral("Update/");
}

QString TUpdateConfig::Registry_Key() const
{
    return QString::fromLatin1(kKeyUpdate);
}

QString TUpdateConfig::UpdateFeed() const
{
    // The maker's feed; the program only names it and never fetches it.
    return QStringLiteral("https://update.example.invalid/Update");
}

namespace {

// The proxy of the update's proxy settings for the second attempt: the manual one when chosen,
// else the one found automatically; none without an address.
void SetUpdateProxy(QNetworkAccessManager& aManager)
{
    const TProxySettings settings = TProxySettings::Load();
    QNetworkProxy proxy(QNetworkProxy::NoProxy);
    auto hostOf = [](const QString& aAddress) {
        QString host = aAddress.trimmed();
        for (const QString& scheme : {QStringLiteral("http://"), QStringLiteral("https://")}) {
            if (host.startsWith(scheme, Qt::CaseInsensitive))
                host.remove(0, scheme.size());
        }
        return host;
    };
    // The manual proxy needs a non-blank address; a manual choice without one ends with no proxy,
    // because the automatic branch requires Manual to be off.
    if (settings.Manual && !settings.Manual_Address.trimmed().isEmpty()) {
        proxy = QNetworkProxy(QNetworkProxy::HttpProxy, hostOf(settings.Manual_Address),
                              quint16(settings.Manual_Port));
        // Credentials are set only when Manual_Auth is on.
        if (settings.Manual_Auth) {
            proxy.setUser(settings.Manual_Username);
            proxy.setPassword(settings.Manual_Password);
        }
    } else if (!settings.Manual && !settings.Auto_Address.trimmed().isEmpty()) {
        proxy = QNetworkProxy(QNetworkProxy::HttpProxy, hostOf(settings.Auto_Address),
                              quint16(settings.Auto_Port));
    }
    aManager.setProxy(proxy);
}

} // namespace

bool TUpdateConfig::Stats_Upload()
{
    TStatsUpload upload;
    upload.HttpClientSetup = SetUpdateProxy;
    // Prepare runs before the upload, and CleanUp runs only after success, so unsent data stays
    // for a later call.
    TStatsUpload::Prepare();
    const bool sent = upload.Upload();
    if (sent)
        TStatsUpload::CleanUp();
    return sent;
}

TCustomUpdateConfig& UpdateConfig()
{
    // Fast path: once an instance is published, every call returns that same instance.
    TCustomUpdateConfig* config = gConfig.load(std::memory_order_acquire);
    if (config != nullptr)
        return *config;
    std::unique_ptr<TCustomUpdateConfig> made = gConfigClass.load()();
    // Paths are filled in before publishing, so no caller ever sees an instance without them.
    made->InitPaths();
    TCustomUpdateConfig* expected = nullptr;
    // If another thread published first, expected now holds that thread's instance, and the one
    // made here is freed by the unique_ptr on return.
    if (gConfig.compare_exchange_strong(expected, made.get(), std::memory_order_acq_rel))
        return *made.release();
    return *expected;
}

void SetUpdateConfigClass(TUpdateConfigClass aClass)
{
    // A null argument restores the product's class; the old instance is deleted, and the next
    // UpdateConfig call builds one of the chosen class.
    gConfigClass.store(aClass != nullptr ? aClass : &NewProductConfig);
    delete gConfig.exchange(nullptr);
}

TProgramLauncher& UpdateClientLauncher()
{
    // Built on the first call; callers get a reference, so an assignment replaces the launcher for
    // the whole process.
    static TProgramLauncher launcher = [](const QString& aProgram, const QStringList& aArguments) {
        return QProcess::startDetached(aProgram, aArguments);
    };
    return launcher;
}

bool UpdateClientInstalled()
{
    const QFileInfo client(UpdateConfig().File_UpdateClient());
    // isFile rules out a folder of that name, and isExecutable needs the execute permission, so a
    // file that is only readable and writable is no client.
    return client.isFile() && client.isExecutable();
}

bool StartUpdateClient(const QStringList& aArguments)
{
    const TCustomUpdateConfig& config = UpdateConfig();
    // Both checks run before every start, so a client removed since an earlier call is not
    // started.
    if (!config.IsUpdateEnabled() || !UpdateClientInstalled())
        return false;
    return UpdateClientLauncher()(config.File_UpdateClient(), aArguments);
}

} // namespace app
