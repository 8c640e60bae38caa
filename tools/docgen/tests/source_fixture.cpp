// Catalogue sources for the tests.
#include "tools/docgen/tests/source_fixture.h"

#include "tools/datagen/data_table.h"
#include "tools/datagen/source_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace docgen::testing {

namespace {

// The datagen table that describes a catalogue file, looked up by a name such as "Screws.db".
const datagen::TDataTable& tableOf(const char* fileName)
{
    return *datagen::FindTable(QLatin1String(fileName));
}

} // namespace

QString ShippedDataDir()
{
    return QStringLiteral(VYX_SOURCE_DATA_DIR);
}

QString LanguageTable()
{
    return QStringLiteral(VYX_LANGUAGE_TABLE);
}

// Reads only the table's first source file from the shipped folder; open and parse failures are
// non-fatal test failures, so the caller goes on with the records returned.
QList<datagen::TDataRecord> ShippedRecords(const char* fileName)
{
    const datagen::TDataTable& table = tableOf(fileName);
    QList<datagen::TDataRecord> records;
    QStringList errors;
    QFile file(ShippedDataDir() + u'/' + table.sourceFiles.front());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    EXPECT_TRUE(datagen::ReadSourceText(table, table.sourceFiles.front(), file.readAll(), records, errors))
        << errors.join(u'\n').toStdString();
    return records;
}

void SetCell(const char* fileName, datagen::TDataRecord& record, const char* column, const QString& cell)
{
    const datagen::TDataTable& table = tableOf(fileName);
    // Key is no field of the table: it sets both the record's key and name, and nothing else.
    if (QLatin1String(column) == QLatin1String("Key")) {
        record.key = record.name = cell;
        return;
    }
    // Other columns are parsed from text as a source cell would be, so the test sees the value the
    // reader would produce.
    const int field = table.FieldIndex(QLatin1String(column));
    ASSERT_GE(field, 0) << column;
    QString error;
    ASSERT_TRUE(datagen::ParseValue(table, field, cell, record.values[field], error)) << error.toStdString();
}

// Every table starts as an empty source, so a test writes only the tables it needs.
TSourceFixture::TSourceFixture()
{
    for (const char* fileName : {"Screws.db", "Article.db", "Nails.db", "NailArticle.db"})
        write(fileName, {});
}

void TSourceFixture::write(const char* fileName, const QList<datagen::TDataRecord>& records)
{
    writeText(fileName, datagen::RenderCsv(tableOf(fileName), records, {}).toUtf8());
}

void TSourceFixture::writeText(const char* fileName, const QByteArray& text)
{
    const QString path = dataDir() + u'/' + tableOf(fileName).sourceFiles.front();
    // mkpath makes sure the folder of the source file exists under dataDir.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    // Truncate drops any earlier contents, so the last write of a table wins.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

} // namespace docgen::testing
