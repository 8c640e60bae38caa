// The settings' INI text against QSettings itself: what either writes, the other reads back the same.
#include "core/objectstore/ini_settings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace objectstore::detail {
namespace {

// Keys and values that need every rule of the form: separators, quotes, escapes, white space, letters
// beyond ASCII, characters beyond the 16-bit plane, a leading '@', and a hex digit after an escape.
const QString cKeys[] = {
    QStringLiteral("plain"),
    QStringLiteral("Software/VyxSkarvel/@Language"),
    QStringLiteral("Software/Vyx Skarvel/@Name with space"),
    QStringLiteral("a;b/c=d/e,f/\"q\""),
    QStringLiteral("Größe/@Länge"),
    QStringLiteral("general/x"),
    QStringLiteral("General/y"),
    QStringLiteral("%general/z"),
    QStringLiteral("%25/%U0041"),
    QString::fromUtf8("emoji/\xF0\x9F\x98\x80"),
};

const QString cValues[] = {
    QStringLiteral("dword:7"),
    QString(),
    QStringLiteral("string:a=b;c,d"),
    QStringLiteral("  leading and trailing  "),
    QStringLiteral("quote \" and backslash \\ and \\\\server\\share"),
    QStringLiteral("tab\tline\nfeed\rreturn\a\b\f\v"),
    QString(QChar(1)) + QStringLiteral("F0") + QChar(0x7F) + QStringLiteral("a"),
    QStringLiteral("Größe ½ € 中文"),
    QString::fromUtf8("\xF0\x9F\x98\x80 beyond the plane"),
    QStringLiteral("@String(x)"),
    QStringLiteral("@@two"),
    QStringLiteral("ends with a backslash\\"),
    QStringLiteral("[section] like"),
    QStringLiteral(";comment like"),
};

QSettings::Status writeWithQSettings(const QString& file, const QString& key, const QString& value)
{
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    return settings.status();
}

// QSettings keeps a file it has read until its time or size changes: every case gets a file of its own.
QString freshFile(const QTemporaryDir& dir)
{
    static int count = 0;
    return dir.filePath(QStringLiteral("case-%1.ini").arg(++count));
}

TEST(IniSettings, WhatItWritesQSettingsReadsTheSame)
{
    QTemporaryDir dir;
    for (const QString& key : cKeys) {
        for (const QString& value : cValues) {
            TIniSettings ini;
            ini.SetValue(QStringLiteral("first/@before"), QStringLiteral("1"));
            ini.SetValue(key, value);
            ini.SetValue(QStringLiteral("top"), QStringLiteral("2"));
            const QString file = freshFile(dir);
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(ini.FileText());
            out.close();
            const QSettings settings(file, QSettings::IniFormat);
            const std::string what = (key + QStringLiteral(" = ") + value).toStdString();
            EXPECT_EQ(settings.status(), QSettings::NoError) << what;
            EXPECT_EQ(settings.value(key), QVariant(value)) << what << "\n" << ini.FileText().toStdString();
            EXPECT_EQ(settings.value(QStringLiteral("first/@before")), QVariant(QStringLiteral("1"))) << what;
            EXPECT_EQ(settings.value(QStringLiteral("top")), QVariant(QStringLiteral("2"))) << what;
            EXPECT_EQ(settings.allKeys().size(), 3) << what;
        }
    }
    // A lone half of a surrogate pair has no UTF-8 form; it is escaped.
    TIniSettings ini;
    const QString lone = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    ini.SetValue(QStringLiteral("k"), lone);
    TIniSettings reread;
    EXPECT_TRUE(reread.Parse(ini.FileText()));
    EXPECT_EQ(reread.Value(QStringLiteral("k")), lone);
}

TEST(IniSettings, WhatQSettingsWritesItReadsTheSame)
{
    QTemporaryDir dir;
    for (const QString& key : cKeys) {
        // QSettings writes the group "general" as "[%General]", which it reads back as "General".
        if (key.startsWith(QLatin1String("general/")))
            continue;
        for (const QString& value : cValues) {
            const QString file = freshFile(dir);
            ASSERT_EQ(writeWithQSettings(file, QStringLiteral("first/@before"), QStringLiteral("1")),
                      QSettings::NoError);
            ASSERT_EQ(writeWithQSettings(file, key, value), QSettings::NoError);
            QFile in(file);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            const QByteArray text = in.readAll();
            TIniSettings ini;
            const std::string what = (key + QStringLiteral(" = ") + value).toStdString();
            EXPECT_TRUE(ini.Parse(text)) << what;
            EXPECT_EQ(ini.Value(key), value) << what << "\n" << text.toStdString();
            EXPECT_EQ(ini.Value(QStringLiteral("first/@before")), QStringLiteral("1")) << what;
            EXPECT_EQ(ini.Count(), 2) << what;
        }
    }
}

TEST(IniSettings, ADamagedFileKeepsWhatCanBeRead)
{
    struct Case
    {
        const char* what;
        QByteArray text;
        bool complete;
        QStringList keys;
    } const cases[] = {
        {"good, with a comment and a byte-order mark",
         "\xEF\xBB\xBF; note\n[S]\na=1\n\n[General]\nb=2\n",
         true,
         {QStringLiteral("S/a"), QStringLiteral("b")}},
        {"a line without '='",
         "[S]\na=1\ngarbage\nc=3\n",
         false,
         {QStringLiteral("S/a"), QStringLiteral("S/c")}},
        {"a section without ']'", "[S\na=1\n", false, {QStringLiteral("S/a")}},
        {"cut off inside a quoted value",
         "[S]\na=1\nb=\"open",
         true,
         {QStringLiteral("S/a"), QStringLiteral("S/b")}},
        {"a repeated key: the last counts", "a=1\na=2\n", true, {QStringLiteral("a")}},
        {"binary junk", QByteArray("\x00\x01\x02\xFF", 4), false, {}},
        {"empty", "", true, {}},
    };
    for (const Case& c : cases) {
        TIniSettings ini;
        EXPECT_EQ(ini.Parse(c.text), c.complete) << c.what;
        QStringList keys;
        for (int i = 0; i < ini.Count(); ++i)
            keys << ini.Key(i);
        EXPECT_EQ(keys, c.keys) << c.what;
    }
    TIniSettings repeated;
    repeated.Parse("a=1\na=2\n");
    EXPECT_EQ(repeated.Value(QStringLiteral("a")), QStringLiteral("2"));
}

TEST(IniSettings, ValuesOfOtherTypesAreNoTexts)
{
    TIniSettings ini;
    ini.Parse("[K]\nlist=a, b\nbytes=@ByteArray(xyz)\nvariant=@Variant(\\0\\0\\0\\x7f)\ntext=@String(s)\n"
              "quoted=\"a, b\"\n");
    EXPECT_EQ(ini.Value(QStringLiteral("K/list")), std::nullopt);
    EXPECT_EQ(ini.Value(QStringLiteral("K/bytes")), std::nullopt);
    EXPECT_EQ(ini.Value(QStringLiteral("K/variant")), std::nullopt);
    EXPECT_EQ(ini.Value(QStringLiteral("K/text")), QStringLiteral("s"));
    EXPECT_EQ(ini.Value(QStringLiteral("K/quoted")), QStringLiteral("a, b"));
    EXPECT_TRUE(ini.Contains(QStringLiteral("K/list")));
}

// A byte-order mark is no text only at the start of the file; in a key or a value on a later line it
// is a character, which is written and read back as such.
TEST(IniSettings, AByteOrderMarkAfterTheStartIsACharacter)
{
    const QString bom(QChar(0xFEFF));
    TIniSettings read;
    EXPECT_TRUE(read.Parse("\xEF\xBB\xBF[S]\n\xEF\xBB\xBF=\xEF\xBB\xBFv\n"));
    ASSERT_EQ(read.Count(), 1);
    EXPECT_EQ(read.Key(0), QStringLiteral("S/") + bom);
    EXPECT_EQ(read.Value(QStringLiteral("S/") + bom), bom + QStringLiteral("v"));

    TIniSettings written;
    written.SetValue(bom, bom);
    written.SetValue(QStringLiteral("g/") + bom + QStringLiteral("k"), bom + QStringLiteral("x") + bom);
    TIniSettings reread;
    EXPECT_TRUE(reread.Parse(written.FileText()));
    EXPECT_EQ(reread.Count(), 2);
    EXPECT_EQ(reread.Value(bom), bom);
    EXPECT_EQ(reread.Value(QStringLiteral("g/") + bom + QStringLiteral("k")),
              bom + QStringLiteral("x") + bom);

    // A sequence cut short at the end of a key is the replacement character, not nothing.
    TIniSettings cut;
    cut.Parse("\n\xEF=1\n");
    ASSERT_EQ(cut.Count(), 1);
    EXPECT_EQ(cut.Key(0), QString(QChar(QChar::ReplacementCharacter)));
}

TEST(IniSettings, RemovingAKeyRemovesWhatLiesBelowIt)
{
    TIniSettings ini;
    for (const char* key : {"a/b", "a/b/c", "a/bc", "a/b/c/d", "x"})
        ini.SetValue(QString::fromLatin1(key), QStringLiteral("1"));
    EXPECT_TRUE(ini.Remove(QStringLiteral("a/b")));
    EXPECT_FALSE(ini.Remove(QStringLiteral("a/b")));
    QStringList keys;
    for (int i = 0; i < ini.Count(); ++i)
        keys << ini.Key(i);
    EXPECT_EQ(keys, (QStringList{QStringLiteral("a/bc"), QStringLiteral("x")}));
    EXPECT_TRUE(ini.HoldsKeysBelow(QStringLiteral("a")));
    EXPECT_FALSE(ini.HoldsKeysBelow(QStringLiteral("a/b")));
    EXPECT_EQ(ini.Value(QStringLiteral("x")), QStringLiteral("1"));
}

} // namespace
} // namespace objectstore::detail
