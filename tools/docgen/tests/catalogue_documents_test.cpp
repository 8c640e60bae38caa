// The two catalogues: every type and article of the sources in German and English, page count by the
// amount of types, headings alone for an empty source, the same bytes from the same sources.
#include "tools/datagen/data_table.h"
#include "tools/docgen/catalogue_documents.h"
#include "tools/docgen/reproducible_pdf.h"
#include "tools/docgen/tests/source_fixture.h"

#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace docgen {
namespace {

using testing::ShippedRecords;
using testing::TSourceFixture;

// The catalogues the build wrote, in a folder the build defines.
const QString cShippedPdf = QStringLiteral(VYX_SHIPPED_SHARE_DIR "/pdf/");

// The text of every page, pages joined by line breaks.
QString allText(QPdfDocument& document)
{
    // Each page's text followed by a line break, so words of neighbouring pages do not run
    // together.
    QString text;
    for (int page = 0; page < document.pageCount(); ++page)
        text += document.getAllText(page).text() + u'\n';
    return text;
}

struct TOpened
{
    int pages = 0;
    QString text;
};

// The load is checked with EXPECT, so the test goes on and reports every later check as well.
TOpened open(const QString& fileName)
{
    QPdfDocument document;
    EXPECT_EQ(document.load(fileName), QPdfDocument::Error::None) << fileName.toStdString();
    return {document.pageCount(), allText(document)};
}

QByteArray bytesOf(const QString& fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

// The key of a reference cell of an article: the type it belongs to.
QString cell(const char* fileName, const datagen::TDataRecord& record, const char* column);

// Checks every heading, every type key and, for each article, that its length follows its number.
TEST(CatalogueDocuments, NameEveryTypeAndArticleLengthInBothLanguages)
{
    const QList<datagen::TDataRecord> types = ShippedRecords("Screws.db") + ShippedRecords("Nails.db");
    const auto screwArticles = ShippedRecords("Article.db");
    const auto nailArticles = ShippedRecords("NailArticle.db");
    const struct
    {
        const char* file;
        const char* headings[4];
    } catalogues[] = {
        {"Katalog.pdf", {"Katalog", "Übersicht", "Schrauben", "Nägel"}},
        {"Katalog_en.pdf", {"Catalogue", "Overview", "Screws", "Nails"}},
    };
    for (const auto& c : catalogues) {
        SCOPED_TRACE(c.file);
        const TOpened pdf = open(cShippedPdf + QLatin1String(c.file));
        for (const char* heading : c.headings)
            EXPECT_TRUE(pdf.text.contains(QString::fromUtf8(heading))) << heading;
        for (const datagen::TDataRecord& type : types)
            EXPECT_TRUE(pdf.text.contains(type.key)) << type.key.toStdString();
        // Each article's row: its number, then its length.
        const QStringList words =
            pdf.text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        const auto checkArticles = [&](const char* file, const QList<datagen::TDataRecord>& articles) {
            const datagen::TDataTable& table = *datagen::FindTable(QLatin1String(file));
            for (const datagen::TDataRecord& article : articles) {
                const QString number =
                    article.values[table.FieldIndex(QStringLiteral("ArticleNumber"))].toString();
                const double length = article.values[table.FieldIndex(QStringLiteral("Length"))].toDouble();
                // indexOf finds the number's first appearance.
                const qsizetype at = words.indexOf(number);
                ASSERT_GE(at, 0) << number.toStdString();
                EXPECT_EQ(words.value(at + 1), QString::number(length)) << number.toStdString();
            }
        };
        checkArticles("Article.db", screwArticles);
        checkArticles("NailArticle.db", nailArticles);
    }
}

TEST(CatalogueDocuments, ScrewLinesCarryTheirDescriptionAndTheNailsOfTheModulesDefaultsAreListed)
{
    // The description the product block of a report prints beside each screw line; the 5.5 mm ring
    // nail that the nail modules' default members take, with its shortest and longest article.
    const struct
    {
        const char* file;
        const char* texts[5];
    } catalogues[] = {
        {"Katalog.pdf",
         {"Produktlinie D – Holzbauschraube mit Senkkopf",
          "Produktlinie E – Holzbauschraube mit Zylinderkopf", "VYX RN Ø 5,5 mm", "VYX-RN-5.5-100",
          "VYX-RN-5.5-280"}},
        {"Katalog_en.pdf",
         {"Product line D – Timber screw with countersunk head",
          "Product line E – Timber screw with cylinder head", "VYX RN Ø 5.5 mm", "VYX-RN-5.5-100",
          "VYX-RN-5.5-280"}},
    };
    for (const auto& c : catalogues) {
        // simplified() turns line breaks into single spaces, so a text wrapped onto two lines
        // still matches.
        const QString text = open(cShippedPdf + QLatin1String(c.file)).text.simplified();
        for (const char* expected : c.texts)
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << c.file << ": " << expected;
    }
}

// First proves the source cells are empty; the catalogues must then print "none" in place of a
// document.
TEST(CatalogueDocuments, GenericLinesHaveNoApprovalOrDeclarationOfPerformance)
{
    // The shipped sources name no document; the catalogues say so rather than name one.
    for (const datagen::TDataRecord& screw : ShippedRecords("Screws.db"))
        for (const char* column : {"ApprovalDeutsch", "ApprovalEnglish", "DeclarationOfPerformance"})
            EXPECT_TRUE(cell("Screws.db", screw, column).isEmpty()) << screw.key.toStdString() << column;
    for (const datagen::TDataRecord& nail : ShippedRecords("Nails.db"))
        EXPECT_TRUE(cell("Nails.db", nail, "DoP").isEmpty()) << nail.key.toStdString();
    const TOpened german = open(cShippedPdf + QStringLiteral("Katalog.pdf"));
    EXPECT_TRUE(german.text.contains(QStringLiteral("Zulassung keine")));
    EXPECT_TRUE(german.text.contains(QStringLiteral("Leistungserklärung keine")));
    const TOpened english = open(cShippedPdf + QStringLiteral("Katalog_en.pdf"));
    EXPECT_TRUE(english.text.contains(QStringLiteral("Approval none")));
    EXPECT_TRUE(english.text.contains(QStringLiteral("Declaration of Performance none")));
}

// Doubles every type and article, writes the catalogues into a fixture, and expects more pages
// than the shipped ones.
TEST(CatalogueDocuments, TwiceTheTypesTakeMorePages)
{
    TSourceFixture fixture;
    ASSERT_TRUE(fixture.isValid());
    // Every type and article once more under a key of its own.
    const auto doubled = [](const char* file, const char* reference, bool picture) {
        QList<datagen::TDataRecord> records = ShippedRecords(file);
        // The count is taken before appending, so the loop never reaches the copies.
        const qsizetype count = records.size();
        for (qsizetype i = 0; i < count; ++i) {
            datagen::TDataRecord copy = records[i];
            const QString key = copy.key + QStringLiteral("-B");
            testing::SetCell(file, copy, "Key", key);
            if (picture)
                testing::SetCell(file, copy, "ImagePng", key + QStringLiteral(".png"));
            if (reference)
                testing::SetCell(file, copy, reference, cell(file, copy, reference) + QStringLiteral("-B"));
            records.append(copy);
        }
        return records;
    };
    fixture.write("Screws.db", doubled("Screws.db", nullptr, true));
    fixture.write("Article.db", doubled("Article.db", "GUIDScrew", false));
    fixture.write("Nails.db", doubled("Nails.db", nullptr, true));
    fixture.write("NailArticle.db", doubled("NailArticle.db", "GUIDNail", false));
    QStringList errors;
    ASSERT_TRUE(
        WriteCatalogueDocuments(fixture.dataDir(), testing::LanguageTable(), fixture.shareDir(), errors))
        << errors.join(u'\n').toStdString();

    for (const char* file : {"Katalog.pdf", "Katalog_en.pdf"}) {
        SCOPED_TRACE(file);
        const TOpened shipped = open(cShippedPdf + QLatin1String(file));
        const TOpened twice = open(fixture.shareDir() + QStringLiteral("/pdf/") + QLatin1String(file));
        EXPECT_GT(twice.pages, shipped.pages);
        // One copied screw key and one copied nail key.
        EXPECT_TRUE(twice.text.contains(QStringLiteral("VYX-DT-8-B")));
        EXPECT_TRUE(twice.text.contains(QStringLiteral("VYX-RN-6.0-B")));
    }
    // The picture of a copied type is written under the name its record gives.
    EXPECT_TRUE(QFile::exists(fixture.shareDir() + QStringLiteral("/images/VYX-RN-6.0-B.png")));
}

// Without articles no length table is drawn, so no column heading appears; one screw gives exactly
// one picture.
TEST(CatalogueDocuments, EmptySourceGivesHeadingsAndATypeWithoutArticlesNoLengthTable)
{
    const struct
    {
        const char* name;
        bool oneScrew;
    } cases[] = {{"no types", false}, {"one screw without articles", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSourceFixture fixture;
        ASSERT_TRUE(fixture.isValid());
        if (c.oneScrew)
            fixture.write("Screws.db", ShippedRecords("Screws.db").mid(8, 1)); // VYX-DT-8
        QStringList errors;
        ASSERT_TRUE(
            WriteCatalogueDocuments(fixture.dataDir(), testing::LanguageTable(), fixture.shareDir(), errors))
            << errors.join(u'\n').toStdString();
        const TOpened german = open(fixture.shareDir() + QStringLiteral("/pdf/Katalog.pdf"));
        const TOpened english = open(fixture.shareDir() + QStringLiteral("/pdf/Katalog_en.pdf"));
        for (const QString& heading :
             {QStringLiteral("Katalog"), QStringLiteral("Schrauben"), QStringLiteral("Nägel")})
            EXPECT_TRUE(german.text.contains(heading)) << heading.toStdString();
        for (const QString& heading :
             {QStringLiteral("Catalogue"), QStringLiteral("Screws"), QStringLiteral("Nails")})
            EXPECT_TRUE(english.text.contains(heading)) << heading.toStdString();
        EXPECT_FALSE(german.text.contains(QStringLiteral("Artikelnummer")));
        EXPECT_FALSE(english.text.contains(QStringLiteral("Article number")));
        EXPECT_EQ(german.text.contains(QStringLiteral("VYX-DT-8")), c.oneScrew);
        EXPECT_EQ(QDir(fixture.shareDir() + QStringLiteral("/images")).entryList(QDir::Files).size(),
                  c.oneScrew ? 1 : 0);
    }
}

// 200 articles with lengths 10 to 2000 mm in steps of 10 under one type; lengths 500, 1000, 1500
// and 2000 are on request.
TEST(CatalogueDocuments, ArticlesBeyondAPageContinueOnTheNextWithNoneLost)
{
    TSourceFixture fixture;
    ASSERT_TRUE(fixture.isValid());
    fixture.write("Screws.db", ShippedRecords("Screws.db").mid(0, 1)); // VYX-PT-6
    const datagen::TDataRecord model = ShippedRecords("Article.db").front();
    QList<datagen::TDataRecord> articles;
    for (int length = 10; length <= 2000; length += 10) {
        datagen::TDataRecord a = model;
        const QString number = QStringLiteral("LONG-%1").arg(length);
        testing::SetCell("Article.db", a, "Key", number);
        testing::SetCell("Article.db", a, "ArticleNumber", number);
        testing::SetCell("Article.db", a, "Length", QString::number(length));
        testing::SetCell("Article.db", a, "Packages", QStringLiteral("100"));
        testing::SetCell("Article.db", a, "OnRequest",
                         length % 500 == 0 ? QStringLiteral("true") : QStringLiteral("false"));
        articles.append(a);
    }
    fixture.write("Article.db", articles);
    QStringList errors;
    ASSERT_TRUE(
        WriteCatalogueDocuments(fixture.dataDir(), testing::LanguageTable(), fixture.shareDir(), errors))
        << errors.join(u'\n').toStdString();

    const TOpened pdf = open(fixture.shareDir() + QStringLiteral("/pdf/Katalog.pdf"));
    EXPECT_GE(pdf.pages, 4); // the overview, then 200 rows of 3.9 mm in two columns
    const QStringList words = pdf.text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (int length = 10; length <= 2000; length += 10) {
        const qsizetype at = words.indexOf(QStringLiteral("LONG-%1").arg(length));
        ASSERT_GE(at, 0) << length;
        // Articles on request carry a mark, explained below the table.
        const bool onRequest = length % 500 == 0;
        // An on-request mark is its own word between number and length, moving the length one word
        // on.
        EXPECT_EQ(words.value(at + 1) == u"*", onRequest) << length;
        EXPECT_EQ(words.value(at + (onRequest ? 2 : 1)), QString::number(length));
    }
    // Exactly two appearances: continuation pages do not repeat the key as a word.
    EXPECT_EQ(words.count(QStringLiteral("VYX-PT-6")), 2); // the overview and the type's heading
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("* kein Lagerartikel / auf Anfrage")));
}

// Generates twice in this process into two fixtures, then compares each PDF and picture with the
// other and with the build's output.
TEST(CatalogueDocuments, SameSourcesGiveTheSameBytes)
{
    TSourceFixture first;
    TSourceFixture second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    QStringList errors;
    ASSERT_TRUE(WriteCatalogueDocuments(testing::ShippedDataDir(), testing::LanguageTable(), first.shareDir(),
                                        errors));
    ASSERT_TRUE(WriteCatalogueDocuments(testing::ShippedDataDir(), testing::LanguageTable(),
                                        second.shareDir(), errors));
    const QStringList files =
        QStringList{QStringLiteral("pdf/Katalog.pdf"), QStringLiteral("pdf/Katalog_en.pdf")} +
        QDir(first.shareDir() + QStringLiteral("/images")).entryList(QDir::Files);
    ASSERT_GT(files.size(), 2);
    for (QString file : files) {
        if (!file.startsWith(QLatin1String("pdf/")))
            file.prepend(QStringLiteral("images/"));
        SCOPED_TRACE(file.toStdString());
        const QByteArray bytes = bytesOf(first.shareDir() + u'/' + file);
        EXPECT_FALSE(bytes.isEmpty());
        // Compared as a whole: a difference would print the files byte by byte.
        EXPECT_TRUE(bytes == bytesOf(second.shareDir() + u'/' + file));
        // And the same as the build wrote, in a process of its own.
        EXPECT_TRUE(bytes == bytesOf(QStringLiteral(VYX_SHIPPED_SHARE_DIR "/") + file));
    }
}

// Reads the document information and checks every in-use entry of the table against the bytes.
TEST(CatalogueDocuments, DocumentInformationIsFixedAndEveryObjectWhereTheTableSays)
{
    for (const char* file : {"Katalog.pdf", "Katalog_en.pdf"}) {
        SCOPED_TRACE(file);
        const QByteArray pdf = bytesOf(cShippedPdf + QLatin1String(file));
        QPdfDocument document;
        ASSERT_EQ(document.load(cShippedPdf + QLatin1String(file)), QPdfDocument::Error::None);
        EXPECT_EQ(document.metaData(QPdfDocument::MetaDataField::Producer).toString(), "vyx_docgen");
        EXPECT_EQ(document.metaData(QPdfDocument::MetaDataField::Creator).toString(), "VyxSkarvel");
        EXPECT_EQ(document.metaData(QPdfDocument::MetaDataField::CreationDate).toDateTime(),
                  QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC));
        // A PDF reader that trusts the cross-reference table finds each object at its offset.
        const qsizetype xref = pdf.lastIndexOf("\nxref\n") + 1;
        const QList<QByteArray> lines = pdf.mid(xref, pdf.indexOf("trailer", xref) - xref).split('\n');
        ASSERT_GT(lines.size(), 3);
        // lines[1] is the subsection header; its first number is the number of the first entry.
        int object = lines[1].split(' ')[0].toInt();
        int checked = 0;
        // Free entries are skipped but still counted, so object stays in step with the entry's
        // line.
        for (qsizetype i = 2; i < lines.size(); ++i, ++object) {
            if (!lines[i].endsWith("n "))
                continue;
            const qsizetype offset = lines[i].left(10).toLongLong();
            EXPECT_TRUE(pdf.mid(offset).startsWith(QByteArray::number(object) + " 0 obj"))
                << "object " << object;
            ++checked;
        }
        EXPECT_GT(checked, 10);
        const qsizetype startxref =
            pdf.mid(pdf.lastIndexOf("startxref") + 10).trimmed().split('\n')[0].toLongLong();
        EXPECT_EQ(startxref, xref);
    }
}

// Looks up the column's index in the named table and reads that value of the record as text.
QString cell(const char* fileName, const datagen::TDataRecord& record, const char* column)
{
    const datagen::TDataTable& table = *datagen::FindTable(QLatin1String(fileName));
    return record.values[table.FieldIndex(QLatin1String(column))].toString();
}

} // namespace
} // namespace docgen
