// Reading the catalogue sources: types with their articles in source order, and the faults that stop
// the build before anything is written.
#include "tools/docgen/catalogue_documents.h"
#include "tools/docgen/catalogue_source.h"
#include "tools/docgen/tests/source_fixture.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>

namespace docgen {
namespace {

using testing::ShippedRecords;
using testing::TSourceFixture;

TEST(CatalogueSource, TypesCarryTheirArticlesInSourceOrder)
{
    TSourceFixture fixture;
    ASSERT_TRUE(fixture.isValid());
    // Only the first two screw types of the shipped Screws.db are kept.
    auto screws = ShippedRecords("Screws.db").mid(0, 2); // VYX-PT-6, VYX-PT-8
    auto articles = ShippedRecords("Article.db");
    // The articles of VYX-PT-8 first, one of VYX-PT-6 after them, one with an empty length.
    QList<datagen::TDataRecord> chosen{articles[16], articles[15], articles[0]};
    // chosen[1] is the second VYX-PT-8 article, so its blank Length is the one later expected to
    // read back as NaN.
    testing::SetCell("Article.db", chosen[1], "Length", QString());
    fixture.write("Screws.db", screws);
    // Nails.db and NailArticle.db keep the empty files the fixture constructor wrote, which the
    // empty Nails check at the end relies on.
    fixture.write("Article.db", chosen);

    TCatalogueSource source;
    QStringList errors;
    ASSERT_TRUE(ReadCatalogueSource(fixture.dataDir(), source, errors)) << errors.join(u'\n').toStdString();
    ASSERT_EQ(source.Screws.size(), 2);
    // PT-6 comes first because Screws.db lists it first, although its article stands last in
    // Article.db.
    const TScrewSource& pt6 = source.Screws[0];
    const TScrewSource& pt8 = source.Screws[1];
    EXPECT_EQ(pt6.Key, "VYX-PT-6");
    EXPECT_EQ(pt6.HeadType, engineering::TFastenerHeadType::Countersunk);
    EXPECT_EQ(pt6.ThreadType, engineering::TScrewThreadType::Part);
    EXPECT_EQ(pt6.DiameterHead, 12);
    EXPECT_EQ(pt6.YieldMoment, 8.47);
    ASSERT_EQ(pt6.Articles.size(), 1);
    EXPECT_EQ(pt6.Articles[0].Key, "VYX-PT-6-60");
    ASSERT_EQ(pt8.Articles.size(), 2);
    EXPECT_EQ(pt8.Articles[0].Key, "VYX-PT-8-90");
    EXPECT_EQ(pt8.Articles[0].Length, 90);
    // NaN never equals itself, so the empty length is checked with isnan rather than EXPECT_EQ.
    EXPECT_TRUE(std::isnan(pt8.Articles[1].Length));
    EXPECT_TRUE(source.Nails.isEmpty());
}

// Each case spoils one cell of otherwise shipped sources; the whole run must fail, its errors must
// contain the case's message, and the share folder must not be created.
TEST(CatalogueSource, FaultsAreNamedAndNothingIsWritten)
{
    const struct
    {
        const char* name;
        const char* file;
        const char* column;
        const char* cell;
        const char* message;
    } cases[] = {
        {"picture named otherwise", "Screws.db", "ImagePng", "other.png", "ImagePng is \"other.png\""},
        {"picture left empty", "Nails.db", "ImagePng", "", "ImagePng is \"\""},
        {"key leaving the folder", "Screws.db", "Key", "../up", "no plain picture file name"},
        {"key of a hidden file", "Nails.db", "Key", ".hidden", "no plain picture file name"},
        {"article of a type not there", "Article.db", "GUIDScrew", "VYX-XX-8", "does not hold"},
        {"type key twice", "NailArticle.db", "Key", "VYX-RN-4.0-50", "there twice"},
    };
    // A fresh fixture per case keeps one case's spoiled file from reaching the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSourceFixture fixture;
        ASSERT_TRUE(fixture.isValid());
        for (const char* file : {"Screws.db", "Article.db", "Nails.db", "NailArticle.db"}) {
            auto records = ShippedRecords(file);
            if (QLatin1String(file) == QLatin1String(c.file)) {
                // Only the first record of the named table is changed; the other three tables are
                // written as shipped.
                testing::SetCell(file, records[0], c.column, QLatin1String(c.cell));
                // A key names its picture too.
                if (QLatin1String(c.column) == QLatin1String("Key") &&
                    !QLatin1String(file).contains(QLatin1String("Article")))
                    testing::SetCell(file, records[0], "ImagePng",
                                     QLatin1String(c.cell) + QStringLiteral(".png"));
            }
            fixture.write(file, records);
        }
        QStringList errors;
        EXPECT_FALSE(
            WriteCatalogueDocuments(fixture.dataDir(), testing::LanguageTable(), fixture.shareDir(), errors));
        EXPECT_TRUE(errors.join(u'\n').contains(QLatin1String(c.message)))
            << errors.join(u'\n').toStdString();
        // The share folder does not exist afterwards, so the faults are caught before any output
        // is written.
        EXPECT_FALSE(QDir(fixture.shareDir()).exists());
    }
}

TEST(CatalogueSource, UnreadableSourcesAndLanguageTableAreFaults)
{
    TSourceFixture fixture;
    ASSERT_TRUE(fixture.isValid());
    QStringList errors;
    // The language table path names a file that does not exist; the error must name it.
    EXPECT_FALSE(WriteCatalogueDocuments(fixture.dataDir(), fixture.dataDir() + QStringLiteral("/none.tsv"),
                                         fixture.shareDir(), errors));
    EXPECT_TRUE(errors.join(u'\n').contains(QLatin1String("none.tsv")));

    // Cleared so the second check sees only the messages of the second run.
    errors.clear();
    // Raw text with only Key and Name columns, bypassing the CSV renderer; the reader must refuse
    // it and name nails.csv.
    fixture.writeText("Nails.db", "Key,Name\nA,B\n");
    EXPECT_FALSE(
        WriteCatalogueDocuments(fixture.dataDir(), testing::LanguageTable(), fixture.shareDir(), errors));
    EXPECT_TRUE(errors.join(u'\n').contains(QLatin1String("nails.csv"))) << errors.join(u'\n').toStdString();
    EXPECT_FALSE(QDir(fixture.shareDir()).exists());
}

} // namespace
} // namespace docgen
