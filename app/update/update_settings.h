// The update settings and the proxy settings that the program shares with an update client: two
// JSON files in the update folder, readable by their owner only.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>

namespace app {

enum TSettings_AllowCheckForUpdates : std::uint8_t
{
    acOnRequest,
    acAutoOnProgramStart,
    acAutoOnSystemStart
};
enum TSettings_IntervalCheckForUpdates : std::uint8_t
{
    icDaily,
    icWeekly,
    icMonthly,
    icAlways
};
enum TSettings_AllowDownload : std::uint8_t
{
    adOnRequest,
    adAutoAlways
};
enum TSettings_TrayVisible : std::uint8_t
{
    tvAlways,
    tvOnActivity,
    tvOnUserInteractionRequired,
    tvOnError,
    tvNever
};

// "update.settings.json"; keys are the field names, values the enumeration names.
struct TUpdateSettings
{
    TSettings_AllowCheckForUpdates AllowCheckForUpdates = acAutoOnSystemStart;
    TSettings_IntervalCheckForUpdates IntervalCheckForUpdates = icWeekly;
    TSettings_AllowDownload AllowDownload = adAutoAlways;
    TSettings_TrayVisible TrayVisible = tvOnUserInteractionRequired;

    TUpdateSettings() = default;
    explicit TUpdateSettings(const QString& aJson) { LoadFromJson(aJson); }
    // The configuration's defaults.
    void Reset();
    // The defaults, then every field the text holds with a known value.
    void LoadFromJson(const QString& aJson);
    QString SaveToJson(bool aPretty) const;
    static TUpdateSettings Load();
    static bool Save(const TUpdateSettings& aSettings);

    bool AutoUpdateEnabled() const;
    bool ClientStartOnProgramLaunchRequired() const;
    // By the configuration's last check and now.
    bool CheckForUpdatesIntervalExpired() const;
    // An invalid last check counts as never checked.
    bool CheckForUpdatesIntervalExpired(const QDateTime& aLastCheck, const QDateTime& aNow) const;
    bool operator==(const TUpdateSettings&) const = default;
};

// "update.proxy.json". The address and user name are enciphered in the file (hexadecimal text);
// the password is never written: the file holds an empty string in its place.
struct TProxySettings
{
    bool Manual = false;
    QString Manual_Address;
    int Manual_Port = 0;
    bool Manual_Auth = false;
    QString Manual_Username;
    QString Manual_Password;
    QString Auto_Address;
    int Auto_Port = 0;

    TProxySettings() = default;
    explicit TProxySettings(const QString& aJson) { LoadFromJson(aJson); }
    void Reset() { *this = TProxySettings(); }
    void LoadFromJson(const QString& aJson);
    QString SaveToJson(bool aPretty) const;
    // A missing file loads as the reset record.
    static TProxySettings Load();
    static bool Save(const TProxySettings& aProxySettings);
    bool Equals(const TProxySettings& aCompareWith) const { return *this == aCompareWith; }
    bool operator==(const TProxySettings&) const = default;

    // The address in lower case without blanks and scheme, with ":port" for a port above 0.
    QString GetManualProxyServer() const;
    QString GetAutoProxyServer() const;

    // The enciphering of the file's strings: PC1 with the 128-bit key of the machine-wide setting
    // "ProxyCipherKey" (16 characters) under the update key, each string with a fresh cipher, each
    // byte as two upper-case hexadecimal digits. Without a usable key a string is written empty.
    static QString EncryptValue(const QString& aValue);
    static QString DecryptValue(const QString& aValue);
    static QString EncryptValue(const QString& aValue, const QByteArray& aKey);
    static QString DecryptValue(const QString& aValue, const QByteArray& aKey);
    static QByteArray CipherKey();
};

} // namespace app
