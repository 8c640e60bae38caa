// Catalogue sources for the tests: the shipped ones, changed copies of them and small ones written
// into a temporary folder.
#pragma once

#include "tools/datagen/data_record.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

namespace docgen::testing {

// The shipped sources under data/.
QString ShippedDataDir();
// The language table.
QString LanguageTable();

// The records of one catalogue table ("Screws.db", "Article.db", "Nails.db", "NailArticle.db") as
// the shipped source holds them; references hold the key they name.
QList<datagen::TDataRecord> ShippedRecords(const char* fileName);

// Sets one value of a record by column name, parsed as the source would hold it.
void SetCell(const char* fileName, datagen::TDataRecord& record, const char* column, const QString& cell);

// A data folder of catalogue sources in a temporary folder; tables not written are empty.
class TSourceFixture
{
public:
    TSourceFixture();
    bool isValid() const { return FDir.isValid(); }
    QString dataDir() const { return FDir.filePath(QStringLiteral("data")); }
    QString shareDir() const { return FDir.filePath(QStringLiteral("share")); }

    void write(const char* fileName, const QList<datagen::TDataRecord>& records);
    // The raw text of a source file, for sources the generator's writer would not write.
    void writeText(const char* fileName, const QByteArray& text);

private:
    QTemporaryDir FDir;
};

} // namespace docgen::testing
