// Tests of the registry-style settings: typed round trips, wrong types, keys, deleting and
// the read-only machine-wide file, all in a temporary config folder.
#include "core/objectstore/registry_helper.h"
#include "testsupport/file_size_limit.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <type_traits>

namespace objectstore {
namespace {

using R = TRegistryHelper;
constexpr HKEY HKCU = HKEY_CURRENT_USER;
constexpr HKEY HKLM = HKEY_LOCAL_MACHINE;
const QString cKey = QStringLiteral("Software\\Vendor\\Program");

// A text literal must pick the string overloads, never the Boolean ones.
static_assert(std::is_same_v<decltype(R::GetValueOrDefault(HKCU, QString(), QString(), "x")), QString>);
static_assert(std::is_same_v<decltype(R::GetValueOrDefault(HKCU, QString(), QString(), true)), bool>);
static_assert(std::is_same_v<decltype(R::GetValueOrDefault(HKCU, QString(), QString(), 1)), std::int32_t>);

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesBelow(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(folder).relativeFilePath(it.next()));
    found.sort();
    return found;
}

class RegistryHelper : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        R::SetConfigFolders(dir.filePath(QStringLiteral("user")), dir.filePath(QStringLiteral("machine")));
    }
    void TearDown() override { R::SetConfigFolders(QString(), QString()); }

    // Stores a text as it stands in a file, as an installer or a hand edit would.
    static void storeRaw(HKEY root, const QString& settingsKey, const QVariant& value)
    {
        QSettings settings(R::SettingsFile(root), QSettings::IniFormat);
        settings.setValue(settingsKey, value);
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
    }

    QTemporaryDir dir;
};

TEST_F(RegistryHelper, FilesLieInTheConfigFolders)
{
    EXPECT_EQ(R::SettingsFile(HKCU), dir.filePath(QStringLiteral("user/VyxSkarvel/registry.ini")));
    EXPECT_EQ(R::SettingsFile(HKLM), dir.filePath(QStringLiteral("machine/VyxSkarvel/registry.ini")));

    // Without chosen folders the XDG folders count: the user's and the first system folder.
    const QByteArray oldHome = qgetenv("XDG_CONFIG_HOME");
    const QByteArray oldDirs = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv(
        "XDG_CONFIG_DIRS",
        (dir.filePath(QStringLiteral("sys1")) + u':' + dir.filePath(QStringLiteral("sys2"))).toLocal8Bit());
    R::SetConfigFolders(QString(), QString());
    EXPECT_EQ(R::SettingsFile(HKCU), dir.filePath(QStringLiteral("home/VyxSkarvel/registry.ini")));
    EXPECT_EQ(R::SettingsFile(HKLM), dir.filePath(QStringLiteral("sys1/VyxSkarvel/registry.ini")));
    qputenv("XDG_CONFIG_HOME", oldHome);
    qputenv("XDG_CONFIG_DIRS", oldDirs);
}

TEST_F(RegistryHelper, TypedValuesRoundTrip)
{
    const QDateTime moment(QDate(2024, 3, 15), QTime(13, 45, 30, 250));
    ASSERT_TRUE(R::SetValue(HKCU, cKey, QStringLiteral("Cardinal"), std::uint32_t(4000000000u)));
    ASSERT_TRUE(R::SetValue(HKCU, cKey, QStringLiteral("Integer"), std::int32_t(-5)));
    ASSERT_TRUE(R::SetValue(HKCU, cKey, QStringLiteral("Boolean"), true));
    ASSERT_TRUE(R::SetValue(HKCU, cKey, QStringLiteral("Double"), 0.1));
    ASSERT_TRUE(R::SetValue(HKCU, cKey, QStringLiteral("Text"), QStringLiteral("Deutsch")));
    ASSERT_TRUE(R::SetValue(HKCU, cKey, QStringLiteral("Literal"), "de_DE"));
    ASSERT_TRUE(R::SetValue(HKCU, cKey, QStringLiteral("DateTime"), moment));
    ASSERT_TRUE(R::SetValue(HKCU, cKey, QStringLiteral("Date"), QDate(2024, 3, 15)));

    std::uint32_t cardinal = 0;
    EXPECT_TRUE(R::GetValue(HKCU, cKey, QStringLiteral("Cardinal"), cardinal));
    EXPECT_EQ(cardinal, 4000000000u);
    // Integer and Cardinal share the 32 bits: 4000000000 - 2^32 = -294967296, 2^32 - 5 = 4294967291.
    EXPECT_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("Cardinal"), std::int32_t(0)), -294967296);
    EXPECT_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("Integer"), std::uint32_t(0)), 4294967291u);
    EXPECT_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("Integer"), std::int32_t(0)), -5);
    EXPECT_TRUE(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("Boolean"), false));
    EXPECT_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("Boolean"), std::int32_t(0)), 1);
    EXPECT_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("Double"), 0.0), 0.1);
    EXPECT_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("Text"), QString()), QStringLiteral("Deutsch"));
    EXPECT_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("Literal"), QString()),
              QStringLiteral("de_DE"));
    EXPECT_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("DateTime"), QDateTime()), moment);
    EXPECT_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("Date"), QDate()), QDate(2024, 3, 15));
    // Day numbers: 1899-12-30 to 2024-01-01 is 2 + 124 * 365 + 30 leap days = 45292, plus
    // 31 + 29 + 14 days to 15 March = 45366; 13:45:30.250 is 49530.25 s of 86400 s.
    EXPECT_DOUBLE_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("DateTime"), 0.0),
                     45366.0 + 49530.25 / 86400.0);
    EXPECT_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("Date"), 0.0), 45366.0);
    EXPECT_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("DateTime"), QDate()), QDate(2024, 3, 15));

    // The file says what each value is, read by anyone.
    QSettings file(R::SettingsFile(HKCU), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("Software/Vendor/Program"));
    EXPECT_EQ(file.value(QStringLiteral("@Cardinal")), QStringLiteral("dword:4000000000"));
    EXPECT_EQ(file.value(QStringLiteral("@Integer")), QStringLiteral("dword:-5"));
    EXPECT_EQ(file.value(QStringLiteral("@Boolean")), QStringLiteral("dword:1"));
    EXPECT_EQ(file.value(QStringLiteral("@Double")), QStringLiteral("double:0.1"));
    EXPECT_EQ(file.value(QStringLiteral("@Date")), QStringLiteral("double:45366"));
    EXPECT_EQ(file.value(QStringLiteral("@Text")), QStringLiteral("string:Deutsch"));
}

TEST_F(RegistryHelper, DoublesComeBackBitForBit)
{
    const double cases[] = {1.0 / 3.0,
                            -1e-300,
                            -0.0,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()};
    for (const double value : cases) {
        ASSERT_TRUE(R::SetValue(HKCU, cKey, QStringLiteral("D"), value));
        double read = 42.0;
        ASSERT_TRUE(R::GetValue(HKCU, cKey, QStringLiteral("D"), read)) << value;
        EXPECT_EQ(read, value);
        EXPECT_EQ(std::signbit(read), std::signbit(value)) << value;
    }
    ASSERT_TRUE(R::SetValue(HKCU, cKey, QStringLiteral("D"), std::nan("")));
    EXPECT_TRUE(std::isnan(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("D"), 0.0)));
}

TEST_F(RegistryHelper, DateTimesKeepTheStoreConvention)
{
    // Before 1899-12-30 the fraction still counts forward: 1899-12-29 06:00 is -1 - 0.25.
    const QDateTime early(QDate(1899, 12, 29), QTime(6, 0));
    ASSERT_TRUE(R::SetValue(HKCU, cKey, QStringLiteral("Early"), early));
    EXPECT_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("Early"), 0.0), -1.25);
    EXPECT_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("Early"), QDateTime()), early);

    // Invalid date-times and dates outside the years 1 to 9999 are refused and write nothing.
    EXPECT_FALSE(R::SetValue(HKCU, cKey, QStringLiteral("Bad"), QDateTime()));
    EXPECT_FALSE(R::SetValue(HKCU, cKey, QStringLiteral("Bad"), QDate()));
    EXPECT_FALSE(R::SetValue(HKCU, cKey, QStringLiteral("Bad"), QDate(10000, 1, 1)));
    EXPECT_FALSE(R::ValueExists(HKCU, cKey, QStringLiteral("Bad")));
}

TEST_F(RegistryHelper, WrongTypesReadAsNotThere)
{
    enum Family
    {
        None,
        Dword,
        Double,
        DoubleOnly,
        Text
    };
    struct Case
    {
        QVariant stored;
        Family reads;
    };
    const Case cases[] = {
        {QStringLiteral("dword:7"), Dword},
        {QStringLiteral("double:0.5"), Double},
        {QStringLiteral("string:7"), Text},
        {QStringLiteral("7"), None},
        {QString(), None},
        {QStringLiteral("dword:abc"), None},
        {QStringLiteral("dword:4294967296"), None},  // 2^32 does not fit in 32 bits
        {QStringLiteral("dword:-2147483649"), None}, // below -2^31
        {QStringLiteral("double:1,5"), None},
        {QStringLiteral("double:1e999"), None},       // overflows a double
        {QStringLiteral("double:1e300"), DoubleOnly}, // no date-time that far away
        {QStringLiteral("double:nan"), DoubleOnly},
        {QStringList{QStringLiteral("dword:1"), QStringLiteral("dword:2")}, None},
    };
    const QString name = QStringLiteral("Value");
    for (const Case& c : cases) {
        storeRaw(HKCU, QStringLiteral("K/@Value"), c.stored);
        const bool dword = c.reads == Dword;
        const bool dbl = c.reads == Double || c.reads == DoubleOnly;
        const bool dateTime = c.reads == Double;
        bool b = false;
        std::int32_t i = 11;
        std::uint32_t u = 12;
        double d = 13.0;
        QString s = QStringLiteral("unchanged");
        QDateTime dt(QDate(2001, 2, 3), QTime(4, 5));
        QDate date(2001, 2, 3);
        const std::string what = c.stored.toString().toStdString();
        EXPECT_EQ(R::GetValue(HKCU, QStringLiteral("K"), name, b), dword) << what;
        EXPECT_EQ(R::GetValue(HKCU, QStringLiteral("K"), name, i), dword) << what;
        EXPECT_EQ(R::GetValue(HKCU, QStringLiteral("K"), name, u), dword) << what;
        EXPECT_EQ(R::GetValue(HKCU, QStringLiteral("K"), name, d), dbl) << what;
        EXPECT_EQ(R::GetValue(HKCU, QStringLiteral("K"), name, s), c.reads == Text) << what;
        EXPECT_EQ(R::GetValue(HKCU, QStringLiteral("K"), name, dt), dateTime) << what;
        EXPECT_EQ(R::GetValue(HKCU, QStringLiteral("K"), name, date), dateTime) << what;
        // A failed read leaves the variable alone.
        EXPECT_EQ(b, dword) << what;
        EXPECT_EQ(i, dword ? 7 : 11) << what;
        EXPECT_EQ(u, dword ? 7u : 12u) << what;
        if (!dbl) {
            EXPECT_EQ(d, 13.0) << what;
        }
        EXPECT_EQ(s, c.reads == Text ? QStringLiteral("7") : QStringLiteral("unchanged")) << what;
        EXPECT_EQ(date, dateTime ? QDate(1900, 1, 1).addDays(-2) : QDate(2001, 2, 3)) << what;
        if (!dateTime) {
            EXPECT_EQ(dt, QDateTime(QDate(2001, 2, 3), QTime(4, 5))) << what;
        }
        // A malformed value still exists.
        EXPECT_TRUE(R::ValueExists(HKCU, QStringLiteral("K"), name)) << what;
    }
}

TEST_F(RegistryHelper, MissingValuesGiveDefaultsAndCreateNothing)
{
    EXPECT_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("Missing"), std::uint32_t(9)), 9u);
    EXPECT_EQ(R::GetValueOrDefault(HKLM, cKey, QStringLiteral("Missing"), QStringLiteral("x")),
              QStringLiteral("x"));
    EXPECT_TRUE(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("Missing"), true));
    EXPECT_FALSE(R::KeyExists(HKCU, cKey));
    EXPECT_FALSE(R::ValueExists(HKCU, cKey, QStringLiteral("Missing")));
    EXPECT_TRUE(filesBelow(dir.path()).isEmpty());

    // An existing key without the value.
    ASSERT_TRUE(R::SetValue(HKCU, cKey, QStringLiteral("Other"), 1));
    QString text = QStringLiteral("unchanged");
    EXPECT_FALSE(R::GetValue(HKCU, cKey, QStringLiteral("Missing"), text));
    EXPECT_EQ(text, QStringLiteral("unchanged"));
    EXPECT_FALSE(R::ValueExists(HKCU, cKey, QStringLiteral("Missing")));
    EXPECT_TRUE(R::ValueExists(HKCU, cKey, QStringLiteral("Other")));
}

TEST_F(RegistryHelper, WritingCreatesTheKeyPath)
{
    ASSERT_TRUE(R::SetValue(HKCU, QStringLiteral("\\Software\\Vendor\\Program\\"), QStringLiteral("V"), 3));
    EXPECT_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("V"), 0), 3);
    for (const char* key : {"", "Software", "Software\\Vendor", "Software\\Vendor\\Program"})
        EXPECT_TRUE(R::KeyExists(HKCU, QString::fromLatin1(key))) << key;
    EXPECT_FALSE(R::KeyExists(HKCU, QStringLiteral("Software\\Vendor\\Program\\Sub")));
    EXPECT_FALSE(R::KeyExists(HKCU, QStringLiteral("Software\\Vend")));
    // Key names compare case-sensitively.
    EXPECT_FALSE(R::KeyExists(HKCU, QStringLiteral("software")));
}

TEST_F(RegistryHelper, NamesNeverCollideNorLeaveTheFile)
{
    const QString keys[] = {cKey,
                            QStringLiteral("Software/Vendor/Program"),
                            QStringLiteral("Software\\Vendor%2FProgram"),
                            QStringLiteral("..\\..\\..\\etc"),
                            QStringLiteral("General"),
                            QStringLiteral("General\\Sub"),
                            QStringLiteral("@x"),
                            QStringLiteral("%40x"),
                            QStringLiteral("Ä ö;=[]#\" \t")};
    const QString names[] = {QString(),
                             QStringLiteral("Name"),
                             QStringLiteral("a/b"),
                             QStringLiteral("a\\b"),
                             QStringLiteral("@"),
                             QStringLiteral("%40"),
                             QStringLiteral("General"),
                             QStringLiteral("../../x"),
                             QStringLiteral(" =;\n")};
    std::int32_t n = 0;
    for (const QString& key : keys)
        for (const QString& name : names)
            ASSERT_TRUE(R::SetValue(HKCU, key, name, n++)) << key.toStdString() << " " << name.toStdString();
    n = 0;
    for (const QString& key : keys)
        for (const QString& name : names)
            EXPECT_EQ(R::GetValueOrDefault(HKCU, key, name, -1), n++)
                << key.toStdString() << " " << name.toStdString();
    EXPECT_EQ(filesBelow(dir.path()), QStringList{QStringLiteral("user/VyxSkarvel/registry.ini")});

    const QString text = QStringLiteral("  Zeile 1\nZeile 2; \"a, b\" = ä\t@x  ");
    ASSERT_TRUE(R::SetValue(HKCU, cKey, QStringLiteral("Text"), text));
    EXPECT_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("Text"), QString()), text);

    // An empty part between backslashes makes the path invalid.
    const QString invalid = QStringLiteral("Software\\\\Vendor");
    EXPECT_FALSE(R::SetValue(HKCU, invalid, QStringLiteral("V"), 1));
    EXPECT_FALSE(R::KeyExists(HKCU, invalid));
    EXPECT_FALSE(R::DeleteKey(HKCU, invalid));
}

TEST_F(RegistryHelper, DeletingValuesAndKeys)
{
    const QString key = QStringLiteral("K");
    const QString sub = QStringLiteral("K\\Sub");
    ASSERT_TRUE(R::SetValue(HKCU, key, QStringLiteral("Sub"), 1));
    ASSERT_TRUE(R::SetValue(HKCU, key, QStringLiteral("Keep"), 2));
    ASSERT_TRUE(R::SetValue(HKCU, sub, QStringLiteral("x"), 3));

    EXPECT_TRUE(R::DeleteKey(HKCU, QStringLiteral("Missing")));
    EXPECT_FALSE(R::DeleteValue(HKCU, QStringLiteral("Missing"), QStringLiteral("x")));
    EXPECT_TRUE(R::DeleteValue(HKCU, key, QStringLiteral("Missing")));
    EXPECT_FALSE(R::DeleteKey(HKCU, QString())); // a root cannot be deleted

    // A value and a subkey of the same name are deleted apart.
    EXPECT_TRUE(R::DeleteValue(HKCU, key, QStringLiteral("Sub")));
    EXPECT_FALSE(R::ValueExists(HKCU, key, QStringLiteral("Sub")));
    EXPECT_EQ(R::GetValueOrDefault(HKCU, sub, QStringLiteral("x"), 0), 3);
    ASSERT_TRUE(R::SetValue(HKCU, key, QStringLiteral("Sub"), 1));
    EXPECT_TRUE(R::DeleteKey(HKCU, sub));
    EXPECT_FALSE(R::KeyExists(HKCU, sub));
    EXPECT_EQ(R::GetValueOrDefault(HKCU, key, QStringLiteral("Sub"), 0), 1);

    // Deleting a key takes its subkeys along, and nothing beside it.
    ASSERT_TRUE(R::SetValue(HKCU, sub, QStringLiteral("x"), 3));
    ASSERT_TRUE(R::SetValue(HKCU, QStringLiteral("KK"), QStringLiteral("x"), 4));
    EXPECT_TRUE(R::DeleteKey(HKCU, key));
    EXPECT_FALSE(R::KeyExists(HKCU, key));
    EXPECT_FALSE(R::KeyExists(HKCU, sub));
    EXPECT_EQ(R::GetValueOrDefault(HKCU, QStringLiteral("KK"), QStringLiteral("x"), 0), 4);
}

TEST_F(RegistryHelper, MachineWideFileIsReadOnly)
{
    // Nothing is created when there is no machine-wide file.
    EXPECT_FALSE(R::SetValue(HKLM, cKey, QStringLiteral("InstallType"), 2));
    EXPECT_TRUE(filesBelow(dir.path()).isEmpty());

    storeRaw(HKLM, QStringLiteral("Software/Vendor/Program/@InstallType"), QStringLiteral("dword:2"));
    const QByteArray installed = fileBytes(R::SettingsFile(HKLM));
    EXPECT_EQ(R::GetValueOrDefault(HKLM, cKey, QStringLiteral("InstallType"), 0), 2);
    EXPECT_TRUE(R::KeyExists(HKLM, cKey));
    EXPECT_TRUE(R::ValueExists(HKLM, cKey, QStringLiteral("InstallType")));
    EXPECT_FALSE(R::KeyExists(HKCU, cKey));

    EXPECT_FALSE(R::SetValue(HKLM, cKey, QStringLiteral("InstallType"), 3));
    EXPECT_FALSE(R::SetValue(HKLM, cKey, QStringLiteral("New"), QStringLiteral("x")));
    EXPECT_FALSE(R::DeleteValue(HKLM, cKey, QStringLiteral("InstallType")));
    EXPECT_FALSE(R::DeleteKey(HKLM, cKey));
    EXPECT_TRUE(R::DeleteKey(HKLM, QStringLiteral("Missing")));
    EXPECT_EQ(fileBytes(R::SettingsFile(HKLM)), installed);
    EXPECT_EQ(R::GetValueOrDefault(HKLM, cKey, QStringLiteral("InstallType"), 0), 2);
}

TEST_F(RegistryHelper, UserFileStaysPrivateAndKeepsOtherEntries)
{
    ASSERT_TRUE(R::SetValue(HKCU, cKey, QStringLiteral("A"), 1));
    ASSERT_TRUE(R::SetValue(HKCU, cKey, QStringLiteral("B"), 2));
    const QFileDevice::Permissions others =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    EXPECT_EQ(QFile::permissions(R::SettingsFile(HKCU)) & others, QFileDevice::Permissions());

    // Entries written by hand in the file survive a write.
    {
        QFile file(R::SettingsFile(HKCU));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
        file.write("\n[Hand]\nnote=kept\n");
    }
    ASSERT_TRUE(R::SetValue(HKCU, cKey, QStringLiteral("C"), 3));
    EXPECT_EQ(QSettings(R::SettingsFile(HKCU), QSettings::IniFormat).value(QStringLiteral("Hand/note")),
              QStringLiteral("kept"));
    EXPECT_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("A"), 0), 1);
    EXPECT_EQ(QFile::permissions(R::SettingsFile(HKCU)) & others, QFileDevice::Permissions());

    // A config folder that cannot be made: the write fails.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    R::SetConfigFolders(blocker, QString());
    EXPECT_FALSE(R::SetValue(HKCU, cKey, QStringLiteral("A"), 1));
    EXPECT_FALSE(R::ValueExists(HKCU, cKey, QStringLiteral("A")));
}

TEST_F(RegistryHelper, AFailedSaveKeepsEverySettingAndSaysWhy)
{
    ASSERT_TRUE(R::SetValue(HKCU, cKey, QStringLiteral("Language"), QStringLiteral("de_DE")));
    ASSERT_TRUE(R::SetValue(HKCU, cKey, QStringLiteral("Design"), 2));
    const QByteArray before = fileBytes(R::SettingsFile(HKCU));
    {
        // The file cannot grow past its present size, as on a full disk.
        const testsupport::TFileSizeLimit limit(rlim_t(before.size()));
        EXPECT_FALSE(R::SetValue(HKCU, cKey, QStringLiteral("Logo"), QString(200, u'x')));
    }
    EXPECT_EQ(R::LastWriteError(), QStringLiteral("the settings file %1 could not be saved: the file is too "
                                                  "large for the file system or the file-size limit")
                                       .arg(R::SettingsFile(HKCU)));
    EXPECT_EQ(fileBytes(R::SettingsFile(HKCU)), before);
    EXPECT_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("Language"), QString()),
              QStringLiteral("de_DE"));
    EXPECT_FALSE(R::ValueExists(HKCU, cKey, QStringLiteral("Logo")));
    EXPECT_TRUE(R::SetValue(HKCU, cKey, QStringLiteral("Logo"), QStringLiteral("logo.png")));
    EXPECT_EQ(R::LastWriteError(), QString());
}

TEST_F(RegistryHelper, ADamagedFileIsRepairedKeepingWhatCanBeRead)
{
    const QString file = R::SettingsFile(HKCU);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    {
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("[Software]\nVendor\\Program\\%40A=dword:1\n\x01\x02 no equals sign\n"
                      "[Software\nVendor\\Program\\%40B=dword:2\n");
    }
    EXPECT_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("A"), 0), 1);
    // The value is written, and the answer says so; the lines that could not be read are gone.
    EXPECT_TRUE(R::SetValue(HKCU, cKey, QStringLiteral("C"), 3));
    EXPECT_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("A"), 0), 1);
    EXPECT_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("C"), 0), 3);
    const QSettings settings(file, QSettings::IniFormat);
    EXPECT_EQ(settings.status(), QSettings::NoError);
    EXPECT_EQ(settings.value(QStringLiteral("Software/Vendor/Program/@C")), QStringLiteral("dword:3"));
}

TEST_F(RegistryHelper, AnOversizedFileIsNeitherReadNorWritten)
{
    const QString file = R::SettingsFile(HKCU);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    QByteArray huge = "[Software]\nVendor\\Program\\%40A=dword:1\n";
    huge += "[Padding]\n";
    for (int i = 0; huge.size() <= (1 << 20); ++i)
        huge += "key" + QByteArray::number(i) + "=string:" + QByteArray(100, 'p') + '\n';
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(huge);
    }
    EXPECT_EQ(R::GetValueOrDefault(HKCU, cKey, QStringLiteral("A"), 7), 7);
    EXPECT_FALSE(R::SetValue(HKCU, cKey, QStringLiteral("A"), 2));
    const QString expected =
        QStringLiteral("the settings file %1 is larger than 1048576 bytes, far larger than "
                       "any this program writes; it is not read and left as it is")
            .arg(file);
    EXPECT_EQ(R::LastWriteError(), expected);
    EXPECT_EQ(R::SettingsFileProblem(HKCU), expected);
    EXPECT_FALSE(R::KeyExists(HKCU, QStringLiteral("Software")));
    R::DeleteKey(HKCU, QStringLiteral("Software"));
    EXPECT_EQ(fileBytes(file), huge);
    EXPECT_EQ(R::SettingsFileProblem(HKLM), QString());
}

} // namespace
} // namespace objectstore
