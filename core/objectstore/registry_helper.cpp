// Registry-style settings over two INI files: key paths become groups of INI keys, values are
// stored as text tagged with their type family.
#include "core/objectstore/registry_helper.h"

#include "core/fileio/atomic_file.h"
#include "core/objectstore/date_time.h"
#include "core/objectstore/ini_settings.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QMutex>
#include <QStandardPaths>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace objectstore {

namespace {

const QString cFolderName = QStringLiteral("VyxSkarvel");
const QString cFileName = QStringLiteral("registry.ini");
const QString cDefaultMachineFolder = QStringLiteral("/etc/xdg");

const QString cDwordTag = QStringLiteral("dword:");
const QString cDoubleTag = QStringLiteral("double:");
const QString cStringTag = QStringLiteral("string:");

// Day numbers of 0001-01-01 00:00 and of 10000-01-01 00:00: the date-times the store keeps.
constexpr double cFirstDayNumber = -693593.0;
constexpr double cEndDayNumber = 2958466.0;

struct ConfigFolders
{
    QMutex mutex;
    QString user;
    QString machine;
};

ConfigFolders& configFolders()
{
    static ConfigFolders folders;
    return folders;
}

QString configFolder(HKEY root)
{
    ConfigFolders& folders = configFolders();
    {
        QMutexLocker lock(&folders.mutex);
        const QString& chosen = root == HKEY_CURRENT_USER ? folders.user : folders.machine;
        if (!chosen.isEmpty())
            return chosen;
    }
    if (root == HKEY_CURRENT_USER)
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // The first entry is the user's own folder, the system folders of XDG_CONFIG_DIRS follow.
    const QStringList all = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    return all.size() > 1 ? all.at(1) : cDefaultMachineFolder;
}

// '/' and '\\' would split a name into groups; '@' marks value names (see
// valuePath); '%' is escaped so that an escaped name can never equal another escaped name.
QString escapedName(QStringView name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (c == u'%' || c == u'/' || c == u'\\' || c == u'@')
            out += u'%' + QString::number(c.unicode(), 16).toUpper(); // "%25", "%2F", "%5C", "%40"
        else
            out += c;
    }
    return out;
}

// The group of a registry key path, "" for the root; nothing for an invalid path.
std::optional<QString> groupOf(const QString& key)
{
    QStringView path(key);
    if (path.startsWith(u'\\'))
        path = path.mid(1);
    if (path.endsWith(u'\\'))
        path.chop(1);
    if (path.isEmpty())
        return QString();
    QStringList parts;
    for (const QStringView part : path.split(u'\\')) {
        if (part.isEmpty())
            return std::nullopt;
        parts.append(escapedName(part));
    }
    return parts.join(u'/');
}

// A value lives beside the subkeys of its key under its name with '@' in front, which
// escaped key names never begin with: a value and a subkey of the same name stay apart, and
// removing a value never removes a subkey. The empty (default) value name gives "@".
QString valuePath(const QString& group, const QString& valueName)
{
    const QString name = u'@' + escapedName(valueName);
    return group.isEmpty() ? name : group + u'/' + name;
}

// Where one operation works: the file of the root and the group of the key.
struct Location
{
    QString file;
    std::optional<QString> group;

    Location(HKEY root, const QString& key) : group(groupOf(key))
    {
        const QString folder = configFolder(root);
        if (!folder.isEmpty())
            file = QDir(folder).filePath(cFolderName + u'/' + cFileName);
    }
    bool valid() const { return !file.isEmpty() && group.has_value(); }
};

// The user's settings are a few dozen values, some kilobytes. A file a hundred times larger is not
// one this program wrote, and reading it whole for every value would take seconds: it is refused,
// and left as it is, so that whatever it holds can still be read by hand.
constexpr qint64 cMaxSettingsFileBytes = qint64(1) << 20;

thread_local QString tLastWriteError;

bool failWrite(const QString& text)
{
    tLastWriteError = text;
    return false;
}

// The settings of one file as far as they could be read.
struct Loaded
{
    enum State
    {
        Missing,
        Read,
        Unreadable,
        TooLarge
    } state = Missing;
    detail::TIniSettings settings;

    bool readable() const { return state == Missing || state == Read; }
    // Why the file is neither missing nor read; "" when it is.
    QString problem(const QString& file) const
    {
        const QString name = QDir::toNativeSeparators(file);
        if (state == TooLarge)
            return QStringLiteral("the settings file %1 is larger than %2 bytes, far larger than any this "
                                  "program writes; it is not read and left as it is")
                .arg(name)
                .arg(cMaxSettingsFileBytes);
        if (state == Unreadable)
            return QStringLiteral("the settings file %1 cannot be read (%2); it is left as it is")
                .arg(name, fileio::ReadFailureText(file));
        return {};
    }
};

Loaded load(const QString& fileName)
{
    Loaded loaded;
    QFile file(fileName);
    if (!file.exists())
        return loaded;
    if (!file.open(QIODevice::ReadOnly)) {
        loaded.state = Loaded::Unreadable;
        return loaded;
    }
    // The file is replaced whole when it changes, never grown: its size is what there is to read (a
    // byte more shows a file that grew all the same).
    const QByteArray bytes = file.size() > cMaxSettingsFileBytes ? QByteArray() : file.read(file.size() + 1);
    if (file.size() > cMaxSettingsFileBytes || bytes.size() > cMaxSettingsFileBytes) {
        loaded.state = Loaded::TooLarge;
        return loaded;
    }
    if (file.error() != QFileDevice::NoError) {
        loaded.state = Loaded::Unreadable;
        return loaded;
    }
    // The lines of a damaged file that cannot be read are left out; every other value is kept.
    loaded.settings.Parse(bytes);
    loaded.state = Loaded::Read;
    return loaded;
}

// Reads the user's file, lets edit change it and saves it whole through the atomic save, when edit
// returns true. Another instance of the program that changes the file at the same time waits for the
// lock, so that neither change is lost. Only the user's file is written, and only when it could be
// read: written over, a file that exists but cannot be read would lose all it holds. Settings of the
// user are the user's own, as the per-user registry is: a new file is readable by its owner only, and
// rewriting keeps the permissions of the file.
bool change(HKEY root, const Location& at, const std::function<bool(detail::TIniSettings&, bool&)>& edit)
{
    tLastWriteError.clear();
    if (root != HKEY_CURRENT_USER)
        return failWrite(QStringLiteral("the machine-wide settings are read-only"));
    if (!at.valid())
        return failWrite(QStringLiteral("no settings file, or an invalid key path"));
    const QString folder = QFileInfo(at.file).absolutePath();
    QDir().mkpath(folder);
    QLockFile lock(at.file + QStringLiteral(".lock"));
    if (!lock.tryLock(10000) && lock.error() == QLockFile::LockFailedError)
        return failWrite(QStringLiteral("the settings file %1 is in use by another program")
                             .arg(QDir::toNativeSeparators(at.file)));
    Loaded loaded = load(at.file);
    if (!loaded.readable())
        return failWrite(loaded.problem(at.file));
    bool result = true;
    if (!edit(loaded.settings, result))
        return result;
    QString error;
    if (!fileio::SaveFileAtomically(at.file, loaded.settings.FileText(), &error,
                                    fileio::TNewFileAccess::OwnerOnly))
        return failWrite(QStringLiteral("the settings file %1 could not be saved: %2")
                             .arg(QDir::toNativeSeparators(at.file), error));
    return true;
}

// The stored text of a value after its type tag, when the value exists and has that tag.
std::optional<QString> readTagged(HKEY root, const QString& key, const QString& valueName, const QString& tag)
{
    const Location at(root, key);
    if (!at.valid())
        return std::nullopt;
    const Loaded loaded = load(at.file);
    const std::optional<QString> text = loaded.settings.Value(valuePath(*at.group, valueName));
    if (!text || !text->startsWith(tag))
        return std::nullopt;
    return text->mid(tag.size());
}

bool writeTagged(HKEY root, const QString& key, const QString& valueName, const QString& text)
{
    const Location at(root, key);
    return change(root, at, [&](detail::TIniSettings& settings, bool&) {
        settings.SetValue(valuePath(*at.group, valueName), text);
        return true;
    });
}

// Integer, Cardinal and Boolean share one 32-bit value, kept as a signed or unsigned decimal.
std::optional<std::uint32_t> readDword(HKEY root, const QString& key, const QString& valueName)
{
    const auto text = readTagged(root, key, valueName, cDwordTag);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qlonglong number = text->toLongLong(&ok, 10);
    if (!ok || number < std::numeric_limits<std::int32_t>::min() ||
        number > qlonglong(std::numeric_limits<std::uint32_t>::max()))
        return std::nullopt;
    return std::uint32_t(number);
}

std::optional<double> readDouble(HKEY root, const QString& key, const QString& valueName)
{
    const auto text = readTagged(root, key, valueName, cDoubleTag);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const double number = QLocale::c().toDouble(*text, &ok);
    if (!ok)
        return std::nullopt;
    return number;
}

std::optional<QDateTime> readDateTime(HKEY root, const QString& key, const QString& valueName)
{
    const auto dayNumber = readDouble(root, key, valueName);
    if (!dayNumber || !(*dayNumber >= cFirstDayNumber && *dayNumber < cEndDayNumber))
        return std::nullopt;
    const QDateTime value = DateTimeFromDouble(*dayNumber);
    if (!value.isValid())
        return std::nullopt;
    return value;
}

bool writeDouble(HKEY root, const QString& key, const QString& valueName, double value)
{
    // The shortest decimal that reads back as the same double; Qt writes -0 as "0".
    const QString text = value == 0.0 && std::signbit(value)
                             ? QStringLiteral("-0")
                             : QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
    return writeTagged(root, key, valueName, cDoubleTag + text);
}

bool writeDword(HKEY root, const QString& key, const QString& valueName, qlonglong value)
{
    return writeTagged(root, key, valueName, cDwordTag + QString::number(value));
}

bool writeDayNumber(HKEY root, const QString& key, const QString& valueName, double dayNumber)
{
    if (!(dayNumber >= cFirstDayNumber && dayNumber < cEndDayNumber))
        return failWrite(QStringLiteral("no date between the years 1 and 9999"));
    return writeDouble(root, key, valueName, dayNumber);
}

template <typename T> bool assign(const std::optional<T>& read, T& value)
{
    if (!read)
        return false;
    value = *read;
    return true;
}

template <typename T>
T orDefaultOf(HKEY root, const QString& key, const QString& valueName, const T& aDefault)
{
    T value = aDefault;
    TRegistryHelper::GetValue(root, key, valueName, value);
    return value;
}

} // namespace

// ---- reading

bool TRegistryHelper::GetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName, bool& aValue)
{
    const auto dword = readDword(aRootKey, aKey, aValueName);
    return assign(dword ? std::optional<bool>(*dword != 0) : std::nullopt, aValue);
}

bool TRegistryHelper::GetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName,
                               std::int32_t& aValue)
{
    const auto dword = readDword(aRootKey, aKey, aValueName);
    return assign(dword ? std::optional<std::int32_t>(std::int32_t(*dword)) : std::nullopt, aValue);
}

bool TRegistryHelper::GetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName,
                               std::uint32_t& aValue)
{
    return assign(readDword(aRootKey, aKey, aValueName), aValue);
}

bool TRegistryHelper::GetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName, double& aValue)
{
    return assign(readDouble(aRootKey, aKey, aValueName), aValue);
}

bool TRegistryHelper::GetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName, QString& aValue)
{
    return assign(readTagged(aRootKey, aKey, aValueName, cStringTag), aValue);
}

bool TRegistryHelper::GetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName,
                               QDateTime& aValue)
{
    return assign(readDateTime(aRootKey, aKey, aValueName), aValue);
}

bool TRegistryHelper::GetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName, QDate& aValue)
{
    const auto dateTime = readDateTime(aRootKey, aKey, aValueName);
    return assign(dateTime ? std::optional<QDate>(dateTime->date()) : std::nullopt, aValue);
}

bool TRegistryHelper::orDefault(HKEY aRootKey, const QString& aKey, const QString& aValueName, bool aDefault)
{
    return orDefaultOf(aRootKey, aKey, aValueName, aDefault);
}

std::int32_t TRegistryHelper::GetValueOrDefault(HKEY aRootKey, const QString& aKey, const QString& aValueName,
                                                std::int32_t aDefault)
{
    return orDefaultOf(aRootKey, aKey, aValueName, aDefault);
}

std::uint32_t TRegistryHelper::GetValueOrDefault(HKEY aRootKey, const QString& aKey,
                                                 const QString& aValueName, std::uint32_t aDefault)
{
    return orDefaultOf(aRootKey, aKey, aValueName, aDefault);
}

double TRegistryHelper::GetValueOrDefault(HKEY aRootKey, const QString& aKey, const QString& aValueName,
                                          double aDefault)
{
    return orDefaultOf(aRootKey, aKey, aValueName, aDefault);
}

QString TRegistryHelper::GetValueOrDefault(HKEY aRootKey, const QString& aKey, const QString& aValueName,
                                           const QString& aDefault)
{
    return orDefaultOf(aRootKey, aKey, aValueName, aDefault);
}

QDateTime TRegistryHelper::GetValueOrDefault(HKEY aRootKey, const QString& aKey, const QString& aValueName,
                                             const QDateTime& aDefault)
{
    return orDefaultOf(aRootKey, aKey, aValueName, aDefault);
}

QDate TRegistryHelper::GetValueOrDefault(HKEY aRootKey, const QString& aKey, const QString& aValueName,
                                         const QDate& aDefault)
{
    return orDefaultOf(aRootKey, aKey, aValueName, aDefault);
}

// ---- writing

bool TRegistryHelper::setBool(HKEY aRootKey, const QString& aKey, const QString& aValueName, bool aValue)
{
    return writeDword(aRootKey, aKey, aValueName, aValue ? 1 : 0);
}

bool TRegistryHelper::SetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName,
                               std::int32_t aValue)
{
    return writeDword(aRootKey, aKey, aValueName, aValue);
}

bool TRegistryHelper::SetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName,
                               std::uint32_t aValue)
{
    return writeDword(aRootKey, aKey, aValueName, aValue);
}

bool TRegistryHelper::SetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName, double aValue)
{
    return writeDouble(aRootKey, aKey, aValueName, aValue);
}

bool TRegistryHelper::SetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName,
                               const QString& aValue)
{
    return writeTagged(aRootKey, aKey, aValueName, cStringTag + aValue);
}

// A date-time is kept as the local date and time it stands for.
bool TRegistryHelper::SetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName,
                               const QDateTime& aValue)
{
    if (!aValue.isValid())
        return failWrite(QStringLiteral("no date between the years 1 and 9999"));
    return writeDayNumber(aRootKey, aKey, aValueName, DateTimeToDouble(aValue.toLocalTime()));
}

bool TRegistryHelper::SetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName,
                               const QDate& aValue)
{
    if (!aValue.isValid())
        return failWrite(QStringLiteral("no date between the years 1 and 9999"));
    return writeDayNumber(aRootKey, aKey, aValueName, DateToDouble(aValue));
}

// ---- keys and values

bool TRegistryHelper::KeyExists(HKEY aRootKey, const QString& aKey)
{
    const Location at(aRootKey, aKey);
    if (!at.valid())
        return false;
    return at.group->isEmpty() || load(at.file).settings.HoldsKeysBelow(*at.group);
}

bool TRegistryHelper::ValueExists(HKEY aRootKey, const QString& aKey, const QString& aValueName)
{
    const Location at(aRootKey, aKey);
    if (!at.valid())
        return false;
    return load(at.file).settings.Contains(valuePath(*at.group, aValueName));
}

bool TRegistryHelper::DeleteValue(HKEY aRootKey, const QString& aKey, const QString& aValueName)
{
    const Location at(aRootKey, aKey);
    if (!KeyExists(aRootKey, aKey)) {
        tLastWriteError = QStringLiteral("the key does not exist");
        return false;
    }
    return change(aRootKey, at, [&](detail::TIniSettings& settings, bool& result) {
        // A key that is gone by now has no value to delete; a value that is missing is deleted.
        if (!at.group->isEmpty() && !settings.HoldsKeysBelow(*at.group)) {
            result = false;
            return false;
        }
        return settings.Remove(valuePath(*at.group, aValueName));
    });
}

bool TRegistryHelper::DeleteKey(HKEY aRootKey, const QString& aKey)
{
    const Location at(aRootKey, aKey);
    if (!at.valid() || at.group->isEmpty()) {
        tLastWriteError = QStringLiteral("a root cannot be deleted");
        return false;
    }
    if (!KeyExists(aRootKey, aKey)) {
        tLastWriteError.clear();
        return true;
    }
    return change(aRootKey, at,
                  [&](detail::TIniSettings& settings, bool&) { return settings.Remove(*at.group); });
}

QString TRegistryHelper::LastWriteError()
{
    return tLastWriteError;
}

QString TRegistryHelper::SettingsFileProblem(HKEY aRootKey)
{
    const QString file = SettingsFile(aRootKey);
    return file.isEmpty() ? QString() : load(file).problem(file);
}

// ---- where the files are

void TRegistryHelper::SetConfigFolders(const QString& aUserFolder, const QString& aMachineFolder)
{
    ConfigFolders& folders = configFolders();
    QMutexLocker lock(&folders.mutex);
    folders.user = aUserFolder;
    folders.machine = aMachineFolder;
}

QString TRegistryHelper::SettingsFile(HKEY aRootKey)
{
    return Location(aRootKey, QString()).file;
}

} // namespace objectstore
