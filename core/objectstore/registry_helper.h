// One-line typed access to the program's settings, kept as registry-style keys and values
// in two INI files: the user's own and a machine-wide one that the program only reads.
#pragma once

#include <QString>

#include <concepts>
#include <cstdint>

class QDate;
class QDateTime;

namespace objectstore {

// The two registry roots the program uses. HKEY_CURRENT_USER lives in
// <user config folder>/VyxSkarvel/registry.ini, HKEY_LOCAL_MACHINE in
// <machine config folder>/VyxSkarvel/registry.ini. The machine-wide file belongs to the
// installation: the program never writes it, so every write or delete there returns false.
enum HKEY : std::uint8_t
{
    HKEY_CURRENT_USER,
    HKEY_LOCAL_MACHINE
};

// Key paths are registry paths relative to the root ("Software\\Vendor\\Program"); one
// leading and one trailing backslash are ignored, an empty part in between makes the path
// invalid (every operation then fails). Key parts and value names may hold any character:
// they are escaped so that they can never be taken for other keys or values, and they never
// name a file. Names compare case-sensitively. The empty value name is the key's default value.
//
// The files are INI files in the form QSettings reads and writes (keys as groups joined by '/', the
// first group as section). A change reads the whole user's file, changes it and saves it whole
// through core/fileio: the old file stays unless the new one is complete on the disk. A settings file
// larger than 1 MiB is not read and never written (see SettingsFileProblem); the lines of a damaged
// file that cannot be read are left out, every value that can be read is kept.
//
// In the INI files each value is text with its type family in front, as on the registry:
// "dword:<decimal>" for Boolean (0 or 1), Integer and Cardinal, which share one 32-bit
// value (a Cardinal written reads back as the Integer with the same bits and the other way
// round; negative Integers are written with their sign), "double:<shortest exact decimal>"
// for Double, date-time and date (date-times and dates as the store's day numbers, days
// since 1899-12-30 with the local time of day as fraction, so a Double read of a date-time
// gives its day number), and "string:<text>" for strings. A value read as a type of another
// family, or that is malformed, counts as not there.
struct TRegistryHelper
{
    // True and aValue set when the value exists and holds the type asked for; otherwise
    // false and aValue unchanged.
    static bool GetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName, bool& aValue);
    static bool GetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName, std::int32_t& aValue);
    static bool GetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName,
                         std::uint32_t& aValue);
    static bool GetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName, double& aValue);
    static bool GetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName, QString& aValue);
    static bool GetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName, QDateTime& aValue);
    static bool GetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName, QDate& aValue);

    // The value as GetValue reads it, or aDefault when GetValue fails. The Boolean overload
    // takes only a real bool, so that a text literal never picks it.
    template <std::same_as<bool> B>
    static bool GetValueOrDefault(HKEY aRootKey, const QString& aKey, const QString& aValueName, B aDefault)
    {
        return orDefault(aRootKey, aKey, aValueName, aDefault);
    }
    static std::int32_t GetValueOrDefault(HKEY aRootKey, const QString& aKey, const QString& aValueName,
                                          std::int32_t aDefault);
    static std::uint32_t GetValueOrDefault(HKEY aRootKey, const QString& aKey, const QString& aValueName,
                                           std::uint32_t aDefault);
    static double GetValueOrDefault(HKEY aRootKey, const QString& aKey, const QString& aValueName,
                                    double aDefault);
    static QString GetValueOrDefault(HKEY aRootKey, const QString& aKey, const QString& aValueName,
                                     const QString& aDefault);
    static QDateTime GetValueOrDefault(HKEY aRootKey, const QString& aKey, const QString& aValueName,
                                       const QDateTime& aDefault);
    static QDate GetValueOrDefault(HKEY aRootKey, const QString& aKey, const QString& aValueName,
                                   const QDate& aDefault);

    // Writes the value, creating the key and its missing parents. False when the root is
    // read-only, the key path is invalid, the user's file exists but cannot be read or is too
    // large (it is then left as it is) or cannot be saved (LastWriteError says why), or a
    // date-time or date is invalid or lies outside the years 1 to 9999.
    template <std::same_as<bool> B>
    static bool SetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName, B aValue)
    {
        return setBool(aRootKey, aKey, aValueName, aValue);
    }
    static bool SetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName, std::int32_t aValue);
    static bool SetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName, std::uint32_t aValue);
    static bool SetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName, double aValue);
    static bool SetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName,
                         const QString& aValue);
    static bool SetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName,
                         const QDateTime& aValue);
    static bool SetValue(HKEY aRootKey, const QString& aKey, const QString& aValueName, const QDate& aValue);

    // A key exists while it or one of its subkeys holds a value; the root always exists.
    static bool KeyExists(HKEY aRootKey, const QString& aKey);
    // Whether the value exists, whatever it holds.
    static bool ValueExists(HKEY aRootKey, const QString& aKey, const QString& aValueName);
    // False when the key does not exist or cannot be written; true when the value does not
    // exist; otherwise whether deleting it succeeded.
    static bool DeleteValue(HKEY aRootKey, const QString& aKey, const QString& aValueName);
    // Deletes the key with all its subkeys and values. True when the key does not exist;
    // otherwise whether deleting it succeeded (never for a root or a read-only root).
    static bool DeleteKey(HKEY aRootKey, const QString& aKey);

    // Why the last SetValue, DeleteValue or DeleteKey of this thread that returned false failed
    // ("the settings file ... could not be saved: the disk is full"); "" after one that succeeded.
    static QString LastWriteError();
    // Why the file of the root is not read (it is larger than any settings file the program writes,
    // or it cannot be read); "" when it is read or missing.
    static QString SettingsFileProblem(HKEY aRootKey);

    // The config folders under which the two files live. An empty folder stands for the
    // default: the XDG user config folder (QStandardPaths::GenericConfigLocation) and the
    // first system config folder of XDG_CONFIG_DIRS (/etc/xdg when unset).
    static void SetConfigFolders(const QString& aUserFolder, const QString& aMachineFolder);
    // The INI file behind a root.
    static QString SettingsFile(HKEY aRootKey);

private:
    static bool orDefault(HKEY aRootKey, const QString& aKey, const QString& aValueName, bool aDefault);
    static bool setBool(HKEY aRootKey, const QString& aKey, const QString& aValueName, bool aValue);
};

} // namespace objectstore
