// The statistics configuration over the program's settings and the user's folders.
#include "app/stats/stats_config.h"

#include "app/platform/settings_keys.h"
#include "core/objectstore/registry_helper.h"
#include "core/persistence/gen2/persist.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

#include <atomic>

namespace app {

using objectstore::HKEY_CURRENT_USER;
using objectstore::HKEY_LOCAL_MACHINE;
using objectstore::TRegistryHelper;

namespace {

// The default factory: gConfigClass starts on it, and SetStatsConfigClass falls back to it when it
// is given nullptr.
std::unique_ptr<TCustomStatsConfig> NewProductConfig()
{
    return std::make_unique<TStatsConfig>();
}

// The factory that StatsConfig calls to build the instance. It is atomic so that a thread can read
// the function pointer while SetStatsConfigClass stores a new one.
std::atomic<TStatsConfigClass> gConfigClass{&NewProductConfig};
// Owns the published instance through a raw pointer. StatsConfig installs it with a
// compare-exchange, and SetStatsConfigClass and gConfigHolder take it out with exchange before
// deleting it, so whoever takes the pointer is the one that deletes it.
std::atomic<TCustomStatsConfig*> gConfig{nullptr};

// Frees the instance at program end.
struct TConfigHolder
{
    // exchange leaves nullptr behind, so an instance already freed by SetStatsConfigClass is not
    // deleted a second time here.
    ~TConfigHolder() { delete gConfig.exchange(nullptr); }
} gConfigHolder;

} // namespace

QString TCustomStatsConfig::NewUserId() const
{
    // toLower makes the result lower case whatever case toString gives, which is the form the
    // user-id pattern in the tests expects. WithoutBraces gives 36 characters.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

bool TCustomStatsConfig::IsCollectionEnabled() const
{
    // The default true means off. A failed read returns false at once, and the tests expect
    // "string:no" and "dword:x" to end up off.
    bool noUpload = true;
    if (!TRegistryHelper::GetValue(HKEY_LOCAL_MACHINE, QString::fromLatin1(kKeyStats),
                                   QStringLiteral("NoUpload"), noUpload))
        return false;
    // Only a stored false turns collection on: "dword:0" gives noUpload false and so true, while
    // "dword:1" gives false.
    return !noUpload;
}

QString TCustomStatsConfig::GetServerUrl() const
{
    // A missing value gives empty text, and empty text fails the checks below. trimmed stops
    // surrounding spaces from making the address invalid.
    const QString text =
        TRegistryHelper::GetValueOrDefault(HKEY_LOCAL_MACHINE, QString::fromLatin1(kKeyStats),
                                           QStringLiteral("ServerUrl"), QString())
            .trimmed();
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return {};
    return text;
}

QString TCustomStatsConfig::GetDataPathFile() const
{
    QString path = GetDataPath();
    // A '/' is added only when it is missing, so a subclass path without one still works:
    // ".../Stats/" gives ".../Stats/merged.dat". An empty path becomes "/merged.dat".
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + QStringLiteral("merged.dat");
}

QString TCustomStatsConfig::GetUserId() const
{
    // With collection off, no id is read, made or written into the user's settings.
    if (!IsCollectionEnabled())
        return {};
    const QString key = QString::fromLatin1(kKeyStats);
    const QString name = QStringLiteral("User");
    QString user;
    // A blank value such as "   " fails the trimmed check and is replaced. A non-blank value is
    // returned untrimmed.
    if (TRegistryHelper::GetValue(HKEY_CURRENT_USER, key, name, user) && !user.trimmed().isEmpty())
        return user;
    user = NewUserId();
    // The new id is returned only if it was stored.
    return TRegistryHelper::SetValue(HKEY_CURRENT_USER, key, name, user) ? user : QString();
}

QString TCustomStatsConfig::GetInstallationId() const
{
    // The base class has no installation id, so it returns empty; TStatsConfig overrides this.
    return {};
}

QString TStatsConfig::GetDataPath() const
{
    // The location follows the application name and, in the tests, XDG_DATA_HOME. It is empty when
    // Qt finds no writable place, and callers take empty to mean no folder.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        return {};
    // cleanPath drops any trailing slash and doubled separators, so exactly one '/' comes before
    // "Stats/".
    return QDir::cleanPath(base) + QStringLiteral("/Stats/");
}

QString TStatsConfig::GetInstallationId() const
{
    // Read from kKeyVyx, not from the statistics key that holds the switches.
    return TRegistryHelper::GetValueOrDefault(HKEY_LOCAL_MACHINE, QString::fromLatin1(kKeyVyx),
                                              QStringLiteral("InstallType"), QString());
}

TCustomStatsConfig& StatsConfig()
{
    // The acquire load pairs with the compare-exchange, so an instance built by another thread is
    // seen fully constructed.
    TCustomStatsConfig* config = gConfig.load(std::memory_order_acquire);
    if (config != nullptr)
        return *config;
    // Several threads may each build an instance here, but only one of them is published.
    std::unique_ptr<TCustomStatsConfig> made = gConfigClass.load()();
    TCustomStatsConfig* expected = nullptr;
    // A thread that lost the race frees its instance and takes the published one.
    if (gConfig.compare_exchange_strong(expected, made.get(), std::memory_order_acq_rel))
        return *made.release();
    // When it fails, compare_exchange_strong writes the published pointer into expected. made then
    // deletes this thread's own instance as it goes out of scope.
    return *expected;
}

void SetStatsConfigClass(TStatsConfigClass aClass)
{
    // nullptr restores the product factory, which is how the test fixture resets the
    // configuration.
    gConfigClass.store(aClass != nullptr ? aClass : &NewProductConfig);
    // The next StatsConfig call builds an instance from the new class. References obtained before
    // this call point at the freed instance.
    delete gConfig.exchange(nullptr);
}

std::unique_ptr<persistence::gen2::TPersist> TStatsPersist::MakePersist() const
{
    auto persist = TPersist_Json_DotNet::MakePersist();
    // The golden session text and the creation of events by their type on load both depend on this
    // key name.
    persist->Options().NameTypeString = QStringLiteral("_type");
    persist->Options().AutoList_Compact = true;
    return persist;
}

persistence::gen2::TPersistInstanceOptions TStatsPersist::InstanceOptions()
{
    using namespace persistence::gen2;
    // The four options, in the order described in the header: fields, nested instances included,
    // never create, never save the type.
    return {pidFields, pinIncludedNestedInstances, picNeverCreate, pitNeverSaveType};
}

} // namespace app
