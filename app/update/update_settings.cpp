// Reading and writing the update and proxy settings files, and the cipher of the proxy strings.
#include "app/update/update_settings.h"

#include "app/platform/settings_keys.h"
#include "app/update/update_config.h"
#include "core/fileio/atomic_file.h"
#include "core/objectstore/registry_helper.h"
#include "core/persistence/gen2/persist_abstract.h"
#include "core/persistence/gen2/persist_json.h"
#include "core/persistence/json_value.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>

#include <array>

namespace app {

using persistence::TJSONObject;
using persistence::TJSONValue;
using persistence::gen2::TPersist_Json;

namespace {

// Each name's position is the enumerator value it stands for, so each list must keep its
// enumeration's order: ReadEnum casts the index to the enumeration and EnumName indexes by the
// value.
const char* const cAllowCheck[] = {"acOnRequest", "acAutoOnProgramStart", "acAutoOnSystemStart"};
const char* const cInterval[] = {"icDaily", "icWeekly", "icMonthly", "icAlways"};
const char* const cAllowDownload[] = {"adOnRequest", "adAutoAlways"};
const char* const cTray[] = {"tvAlways", "tvOnActivity", "tvOnUserInteractionRequired", "tvOnError",
                             "tvNever"};

// Sets aValue only on an exact, case-sensitive name match; a missing key, a non-string or an
// unknown name leaves the field as it was, which after Reset is the configured default.
template <class E, std::size_t N>
void ReadEnum(const TJSONObject& aJson, const char* aKey, const char* const (&aNames)[N], E& aValue)
{
    const TJSONValue* value = aJson.GetValue(QString::fromLatin1(aKey));
    if (value == nullptr || !value->IsString())
        return;
    for (std::size_t i = 0; i < N; ++i) {
        if (value->Value() == QLatin1String(aNames[i])) {
            aValue = E(i);
            return;
        }
    }
}

// A value outside the list gives an empty string, which ReadEnum later matches with no name, so
// such a field loads back as the default.
template <std::size_t N> QString EnumName(const char* const (&aNames)[N], int aValue)
{
    return aValue >= 0 && std::size_t(aValue) < N ? QString::fromLatin1(aNames[aValue]) : QString();
}

// Only JSON true and false count; a number such as 1 or the string "true" leaves aValue unchanged.
void ReadBool(const TJSONObject& aJson, const char* aKey, bool& aValue)
{
    const TJSONValue* value = aJson.GetValue(QString::fromLatin1(aKey));
    if (value != nullptr &&
        (value->Kind() == persistence::TJSONKind::jkTrue || value->Kind() == persistence::TJSONKind::jkFalse))
        aValue = value->Kind() == persistence::TJSONKind::jkTrue;
}

// Numbers that ToInt64 rejects or that fall outside the 32-bit range, such as 3000000000, leave
// aValue unchanged instead of wrapping.
void ReadInt(const TJSONObject& aJson, const char* aKey, int& aValue)
{
    const TJSONValue* value = aJson.GetValue(QString::fromLatin1(aKey));
    std::int64_t number = 0;
    if (value != nullptr && value->IsNumber() && value->AsNumber()->ToInt64(number) && number >= INT32_MIN &&
        number <= INT32_MAX)
        aValue = int(number);
}

void ReadString(const TJSONObject& aJson, const char* aKey, QString& aValue)
{
    const TJSONValue* value = aJson.GetValue(QString::fromLatin1(aKey));
    if (value != nullptr && value->IsString())
        aValue = value->Value();
}

QString Print(const TJSONObject& aJson, bool aPretty)
{
    return TPersist_Json::Json_SaveToString(
        &aJson, {persistence::gen2::pscUncompressed,
                 aPretty ? persistence::gen2::psoPrettyPrint : persistence::gen2::psoCompact});
}

std::unique_ptr<TJSONObject> Parse(const QString& aJson)
{
    // Blank text, as from a missing or empty file, gives null without invoking the parser, and
    // both LoadFromJson methods then keep their reset values.
    return aJson.trimmed().isEmpty() ? nullptr : TPersist_Json::TryParseJsonObject(aJson);
}

// The update files are the user's alone: the folder 0700, the files 0600 from their first byte.
bool SaveUpdateFile(const QString& aName, const QString& aText)
{
    // The path is the folder text with the name appended directly, no separator inserted; an empty
    // folder or one that cannot be created ends the save before anything is written.
    const QString folder = UpdateConfig().Paths().UpdateConfigDir;
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    // The owner-only mode is applied even when the folder already existed; the save goes on
    // whatever this call returns.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray bytes = aText.toUtf8();
    const QString file = folder + aName;
    // The callback sets the owner-only mode on the device before writing, so the bytes never sit
    // in a file with wider access, and it succeeds only when every byte was written.
    const bool saved = fileio::SaveFileAtomically(file, [&bytes](QIODevice& aDevice) {
        if (auto* device = qobject_cast<QFileDevice*>(&aDevice))
            device->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return aDevice.write(bytes) == bytes.size();
    });
    // The mode is set once more on the final file, and a failure there makes the whole save false.
    return saved && QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString LoadUpdateFile(const QString& aName)
{
    const QString folder = UpdateConfig().Paths().UpdateConfigDir;
    // An empty folder gives empty text, which Parse turns into the defaults.
    return folder.isEmpty() ? QString()
                            : persistence::gen2::TPersist_Abstract::LoadStringFromFile(folder + aName);
}

// Pukall Cipher 1 with a 128-bit key: a byte stream cipher whose key is mixed with every plain byte.
class TPC1Cypher
{
public:
    // Reads the first 16 bytes of aKey, so the key must hold at least 16; both callers check for
    // exactly 16 first.
    explicit TPC1Cypher(const QByteArray& aKey)
    {
        for (int i = 0; i < 16; ++i)
            fKey[std::size_t(i)] = std::uint8_t(aKey.at(i));
    }
    // The mask comes from the key as it stands, then every key byte is XORed with the plain byte,
    // so each later mask depends on all earlier plain bytes; the result is the plain byte XOR the
    // mask's high and low bytes.
    std::uint8_t Encrypt(std::uint8_t aPlain)
    {
        const std::uint16_t mask = Assemble();
        for (std::uint8_t& k : fKey)
            k ^= aPlain;
        return std::uint8_t(aPlain ^ ((mask >> 8) ^ (mask & 0xFF)));
    }
    // Mirrors Encrypt: the plain byte is recovered first and only then folded into the key, so a
    // decoder starting from the same key and taking the bytes in the same order walks through the
    // same key states.
    std::uint8_t Decrypt(std::uint8_t aCipher)
    {
        const std::uint16_t mask = Assemble();
        const std::uint8_t plain = std::uint8_t(aCipher ^ ((mask >> 8) ^ (mask & 0xFF)));
        for (std::uint8_t& k : fKey)
            k ^= plain;
        return plain;
    }

private:
    // Advances the word at aIndex together with fX1a2 and fSi, which carry over from one call and
    // one byte to the next; every step is cut to 16 bits, and the result is the new word XOR the
    // new fX1a2.
    std::uint16_t Code(int aIndex)
    {
        std::uint16_t dx = std::uint16_t(fX1a2 + aIndex);
        std::uint16_t ax = fX1a0[std::size_t(aIndex)];
        std::uint16_t cx = 0x015a;
        const std::uint16_t bx = 0x4e35;
        std::swap(ax, fSi);
        std::swap(ax, dx);
        if (ax != 0)
            ax = std::uint16_t(ax * bx);
        std::swap(ax, cx);
        if (ax != 0) {
            ax = std::uint16_t(ax * fSi);
            cx = std::uint16_t(ax + cx);
        }
        std::swap(ax, fSi);
        ax = std::uint16_t(ax * bx);
        dx = std::uint16_t(cx + dx);
        ax = std::uint16_t(ax + 1);
        fX1a2 = dx;
        fX1a0[std::size_t(aIndex)] = ax;
        return std::uint16_t(ax ^ dx);
    }
    // Packs the key into eight big-endian words (bytes 0x12 and 0x34 give 0x1234), XORs each with
    // the word Code has just left in the previous slot, runs Code on it and XORs the eight results
    // into one mask.
    std::uint16_t Assemble()
    {
        std::uint16_t inter = 0;
        for (int i = 0; i < 8; ++i) {
            const std::uint16_t word =
                std::uint16_t(fKey[std::size_t(2 * i)] * 256 + fKey[std::size_t(2 * i + 1)]);
            fX1a0[std::size_t(i)] = i == 0 ? word : std::uint16_t(fX1a0[std::size_t(i - 1)] ^ word);
            inter ^= Code(i);
        }
        return inter;
    }

    std::array<std::uint8_t, 16> fKey{};
    std::array<std::uint16_t, 8> fX1a0{};
    std::uint16_t fX1a2 = 0;
    std::uint16_t fSi = 0;
};

} // namespace

// ---- update settings ----------------------------------------------------------------------------

void TUpdateSettings::Reset()
{
    *this = UpdateConfig().DefaultSettings();
}

void TUpdateSettings::LoadFromJson(const QString& aJson)
{
    Reset();
    const auto json = Parse(aJson);
    // Blank or unparsable text leaves the whole record at the configuration's defaults.
    if (json == nullptr)
        return;
    ReadEnum(*json, "AllowCheckForUpdates", cAllowCheck, AllowCheckForUpdates);
    ReadEnum(*json, "IntervalCheckForUpdates", cInterval, IntervalCheckForUpdates);
    ReadEnum(*json, "AllowDownload", cAllowDownload, AllowDownload);
    ReadEnum(*json, "TrayVisible", cTray, TrayVisible);
}

QString TUpdateSettings::SaveToJson(bool aPretty) const
{
    TJSONObject json;
    auto add = [&json](const char* aKey, const QString& aName) {
        json.AddPair(QString::fromLatin1(aKey), std::make_unique<persistence::TJSONString>(aName));
    };
    add("AllowCheckForUpdates", EnumName(cAllowCheck, AllowCheckForUpdates));
    add("IntervalCheckForUpdates", EnumName(cInterval, IntervalCheckForUpdates));
    add("AllowDownload", EnumName(cAllowDownload, AllowDownload));
    add("TrayVisible", EnumName(cTray, TrayVisible));
    return Print(json, aPretty);
}

// A missing file reads as blank text and so yields the configuration's defaults.
TUpdateSettings TUpdateSettings::Load()
{
    return TUpdateSettings(LoadUpdateFile(TCustomUpdateConfig::FileName_UpdateSettings()));
}

// Always written pretty-printed, with the owner-only modes of SaveUpdateFile.
bool TUpdateSettings::Save(const TUpdateSettings& aSettings)
{
    return SaveUpdateFile(TCustomUpdateConfig::FileName_UpdateSettings(), aSettings.SaveToJson(true));
}

bool TUpdateSettings::AutoUpdateEnabled() const
{
    // Both parts must hold: automatic checking at program or system start, and downloads set to
    // adAutoAlways; acOnRequest gives false whatever the download setting.
    return (AllowCheckForUpdates == acAutoOnProgramStart || AllowCheckForUpdates == acAutoOnSystemStart) &&
           AllowDownload == adAutoAlways;
}

bool TUpdateSettings::ClientStartOnProgramLaunchRequired() const
{
    return AllowCheckForUpdates == acAutoOnProgramStart;
}

bool TUpdateSettings::CheckForUpdatesIntervalExpired() const
{
    return CheckForUpdatesIntervalExpired(UpdateConfig().LastUpdateCheck(), QDateTime::currentDateTime());
}

bool TUpdateSettings::CheckForUpdatesIntervalExpired(const QDateTime& aLastCheck, const QDateTime& aNow) const
{
    if (!aLastCheck.isValid())
        return true;
    // Elapsed time in fractional days: 6 days 23 hours is about 6.96 and not yet weekly, and a now
    // earlier than the last check gives a negative count, so neither weekly nor monthly expires.
    const double days = double(aLastCheck.msecsTo(aNow)) / 86400000.0;
    switch (IntervalCheckForUpdates) {
    case icDaily:
        // Compares calendar dates, not 24 hours: a check at 23:50 followed by now at 00:10 the
        // next day counts as expired after 20 minutes.
        return aNow.date() > aLastCheck.date();
    case icWeekly:
        return days >= 7;
    case icMonthly:
        return days >= 30.4375; // a mean month of the Gregorian calendar
    // icAlways and any value outside the enumeration count as expired.
    default:
        return true;
    }
}

// ---- proxy settings -----------------------------------------------------------------------------

void TProxySettings::LoadFromJson(const QString& aJson)
{
    // Reset restores the member initializers, so missing keys leave ports at 0, flags false and
    // strings empty.
    Reset();
    const auto json = Parse(aJson);
    if (json == nullptr)
        return;
    ReadBool(*json, "Manual", Manual);
    ReadString(*json, "Manual_Address", Manual_Address);
    ReadInt(*json, "Manual_Port", Manual_Port);
    ReadBool(*json, "Manual_Auth", Manual_Auth);
    ReadString(*json, "Manual_Username", Manual_Username);
    ReadString(*json, "Manual_Password", Manual_Password);
    ReadString(*json, "Auto_Address", Auto_Address);
    ReadInt(*json, "Auto_Port", Auto_Port);
    // The texts are read enciphered and deciphered in place; without a usable key DecryptValue
    // gives empty, so all four strings load empty while ports and flags keep their file values.
    const QByteArray key = CipherKey();
    for (QString* text : {&Manual_Address, &Manual_Username, &Manual_Password, &Auto_Address})
        *text = DecryptValue(*text, key);
}

QString TProxySettings::SaveToJson(bool aPretty) const
{
    // The record itself is never touched: the enciphered texts are made for the file only.
    const QByteArray key = CipherKey();
    TJSONObject json;
    auto addString = [&json](const char* aKey, const QString& aText) {
        json.AddPair(QString::fromLatin1(aKey), std::make_unique<persistence::TJSONString>(aText));
    };
    auto addInt = [&json](const char* aKey, int aValue) {
        json.AddPair(QString::fromLatin1(aKey), std::make_unique<persistence::TJSONNumber>(aValue));
    };
    auto addBool = [&json](const char* aKey, bool aValue) {
        json.AddPair(QString::fromLatin1(aKey), persistence::MakeJsonBoolean(aValue));
    };
    addBool("Manual", Manual);
    addString("Manual_Address", EncryptValue(Manual_Address, key));
    addInt("Manual_Port", Manual_Port);
    addBool("Manual_Auth", Manual_Auth);
    addString("Manual_Username", EncryptValue(Manual_Username, key));
    // A password is a secret: it is never stored, not even enciphered with a key that ships.
    addString("Manual_Password", QString());
    addString("Auto_Address", EncryptValue(Auto_Address, key));
    addInt("Auto_Port", Auto_Port);
    return Print(json, aPretty);
}

TProxySettings TProxySettings::Load()
{
    return TProxySettings(LoadUpdateFile(TCustomUpdateConfig::FileName_ProxySettings()));
}

bool TProxySettings::Save(const TProxySettings& aProxySettings)
{
    return SaveUpdateFile(TCustomUpdateConfig::FileName_ProxySettings(), aProxySettings.SaveToJson(true));
}

namespace {

QString ProxyServer(const QString& aAddress, int aPort)
{
    QString address = aAddress.toLower().trimmed();
    for (const QString& scheme : {QStringLiteral("http://"), QStringLiteral("https://")}) {
        if (address.startsWith(scheme))
            address.remove(0, scheme.size());
    }
    return aPort > 0 ? QStringLiteral("%1:%2").arg(address).arg(aPort) : address;
}

} // namespace

QString TProxySettings::GetManualProxyServer() const
{
    return ProxyServer(Manual_Address, Manual_Port);
}

QString TProxySettings::GetAutoProxyServer() const
{
    return ProxyServer(Auto_Address, Auto_Port);
}

QByteArray TProxySettings::CipherKey()
{
    // An absent value defaults to an empty string, which fails the length test below and so gives
    // an empty key.
    const QString key = objectstore::TRegistryHelper::GetValueOrDefault(
        objectstore::HKEY_LOCAL_MACHINE, QString::fromLatin1(kKeyUpdate), QStringLiteral("ProxyCipherKey"),
        QString());
    const QByteArray bytes = key.toLatin1();
    // Converting back and comparing rejects text with characters that toLatin1 does not keep; the
    // text must also be exactly 16 bytes, otherwise the key is empty.
    return bytes.size() == 16 && QString::fromLatin1(bytes) == key ? bytes : QByteArray();
}

QString TProxySettings::EncryptValue(const QString& aValue)
{
    return EncryptValue(aValue, CipherKey());
}

QString TProxySettings::DecryptValue(const QString& aValue)
{
    return DecryptValue(aValue, CipherKey());
}

QString TProxySettings::EncryptValue(const QString& aValue, const QByteArray& aKey)
{
    // Empty text or a key not exactly 16 bytes gives empty; each call builds a fresh cipher, so
    // every string deciphers on its own, without the others.
    if (aValue.isEmpty() || aKey.size() != 16)
        return {};
    TPC1Cypher cypher(aKey);
    QString text;
    // Each byte becomes two zero-padded upper-case hexadecimal digits: a cipher byte 0x0a is
    // written "0A", so the text is twice as long as the Latin-1 bytes.
    for (const char plain : aValue.toLatin1())
        text +=
            QStringLiteral("%1").arg(cypher.Encrypt(std::uint8_t(plain)), 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

QString TProxySettings::DecryptValue(const QString& aValue, const QByteArray& aKey)
{
    if (aValue.isEmpty() || aKey.size() != 16)
        return {};
    TPC1Cypher cypher(aKey);
    QByteArray bytes;
    // Reads two digits at a time; an odd final digit is ignored, so "A1B" decodes to one byte.
    for (qsizetype i = 0; i + 1 < aValue.size(); i += 2) {
        bool ok = false;
        const uint cipher = aValue.mid(i, 2).toUInt(&ok, 16);
        // A pair that is not hexadecimal still feeds a 0 byte through Decrypt, so the cipher state
        // advances and later pairs stay aligned.
        bytes += char(cypher.Decrypt(ok ? std::uint8_t(cipher) : 0));
    }
    return QString::fromLatin1(bytes);
}

} // namespace app
