// Loads each language library by path and checks its exports against the text table.
#include "languages/lexpack.h"
#include "languages/text_table.h"

#include <QLibrary>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <map>
#include <memory>
#include <set>

namespace {

using languages::kFirstTextId;
using languages::kLastTextId;
using languages::TGetResFunction;
using languages::detail::TextTable;

struct Library
{
    QString name;
    std::unique_ptr<QLibrary> handle;
    TGetResFunction getRes = nullptr;
    TGetResFunction getAlias = nullptr;

    QString text(std::int32_t id) const { return QString::fromUtf16(getRes(id)); }
    QString alias(std::int32_t id) const { return QString::fromUtf16(getAlias(id)); }
};

const QStringList kLanguages = {"en_gb", "de_de", "fr_fr", "es_ES"};

// The slots that hold no text in any library.
std::set<std::int32_t> UnassignedIds()
{
    const std::pair<int, int> runs[] = {
        {108, 108},   {110, 110},   {259, 267},   {271, 271},   {274, 277},   {305, 305},   {362, 362},
        {397, 398},   {600, 693},   {719, 720},   {722, 722},   {726, 726},   {782, 782},   {937, 937},
        {963, 968},   {1039, 1039}, {1060, 1060}, {1156, 1156}, {1191, 1191}, {1277, 1299}, {1302, 1339},
        {1344, 1359}, {1362, 1459}, {1462, 1489}, {1491, 1499}, {1502, 1519}, {1523, 1539}, {1548, 1559},
        {1562, 1579}, {1581, 1619}, {1623, 1639},
    };
    std::set<std::int32_t> ids;
    for (auto [first, last] : runs) {
        for (int i = first; i <= last; ++i)
            ids.insert(20000000 + i);
    }
    return ids;
}

// The slots whose text the Spanish library lacks. The ring-shank text 20000901 is not among them: it
// names the nails' thread in the product block of every nail report.
const std::set<std::int32_t> kSpanishLacks = {20000490, 20000494, 20000508, 20000534,
                                              20000557, 20000558, 20000839};

class LanguageLibraries : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        for (const QString& language : kLanguages) {
            auto lib = std::make_unique<Library>();
            lib->name = language;
            lib->handle = std::make_unique<QLibrary>(QStringLiteral(VYX_LEXPACK_DIR "/Lexpack.") + language +
                                                     QStringLiteral(".so"));
            ASSERT_TRUE(lib->handle->load()) << lib->handle->errorString().toStdString();
            lib->getRes = reinterpret_cast<TGetResFunction>(lib->handle->resolve(languages::kGetResExport));
            lib->getAlias =
                reinterpret_cast<TGetResFunction>(lib->handle->resolve(languages::kGetAliasExport));
            ASSERT_NE(lib->getRes, nullptr) << language.toStdString();
            ASSERT_NE(lib->getAlias, nullptr) << language.toStdString();
            libraries()[language] = std::move(lib);
        }
        std::ifstream in(VYX_TEXT_TABLE, std::ios::binary);
        std::string error;
        ASSERT_TRUE(languages::detail::ParseTextTable(in, table(), error)) << error;
    }
    static void TearDownTestSuite()
    {
        for (auto& [name, lib] : libraries())
            lib->handle->unload();
        libraries().clear();
    }

    static std::map<QString, std::unique_ptr<Library>>& libraries()
    {
        static std::map<QString, std::unique_ptr<Library>> all;
        return all;
    }
    static TextTable& table()
    {
        static TextTable loaded;
        return loaded;
    }
    static const Library& lib(const QString& language) { return *libraries().at(language); }
};

TEST_F(LanguageLibraries, FirstIdInEveryLanguage)
{
    EXPECT_EQ(lib("en_gb").text(20000001), "Fully threaded");
    EXPECT_EQ(lib("de_de").text(20000001), "Vollgewinde");
    EXPECT_EQ(lib("fr_fr").text(20000001), "Filetage total");
    EXPECT_EQ(lib("es_ES").text(20000001), "Rosca completa");
}

TEST_F(LanguageLibraries, IdsOutsideTheRangeAndUnassignedSlotsGiveQuestionMark)
{
    const std::int32_t outside[] = {20000000, kLastTextId + 1, 0, -1, INT_MIN, INT_MAX, kFirstTextId - 1208};
    const auto unassigned = UnassignedIds();
    ASSERT_EQ(unassigned.size(), 463u);
    for (const auto& [name, library] : libraries()) {
        for (std::int32_t id : outside)
            EXPECT_EQ(library->text(id), "?") << name.toStdString() << ' ' << id;
        for (std::int32_t id : unassigned)
            EXPECT_EQ(library->text(id), "?") << name.toStdString() << ' ' << id;
    }
}

TEST_F(LanguageLibraries, GetAliasAnswersLikeGetRes)
{
    for (const auto& [name, library] : libraries()) {
        for (std::int32_t id = kFirstTextId - 5; id <= kLastTextId + 5; ++id)
            ASSERT_EQ(library->alias(id), library->text(id)) << name.toStdString() << ' ' << id;
        for (std::int32_t id : {0, -1, INT_MIN, INT_MAX})
            EXPECT_EQ(library->alias(id), "?");
    }
}

TEST_F(LanguageLibraries, EveryLibraryHoldsItsColumnOfTheTable)
{
    // 1078 slots, 19 design-library messages, 4 of every module calculation, 2 of the frame, 3 of the
    // general connection, 1 of the print preview, 4 of the facade, 10 more of the design library, 15
    // reasons why a file could not be saved or read, 4 of a project that could not be loaded, 1 of an
    // unread settings file, 2 of the loads pages, 1 of the reports, 1 of the beam joint, 1 of the
    // facade report, 2 of the number fields, 4 of project files whose values were corrected when they
    // were read, 2 descriptions of screw product lines, 2 of the reports' proof blocks, 1 of the
    // price inquiry, 1 more of the number fields, 1 of the choice of a result, 3 of a site that the
    // design code's load-zone table does not hold, 1 of a project file that holds a key twice, 7 of
    // the notes of corrected values, 2 of the general connection's combined stress, 1 of the beam
    // strengthening calculation, 3 of project files whose records or position entries are of the wrong
    // kind, 1 of a building whose hip faces overlap.
    ASSERT_EQ(table().rows.size(), 1177u);
    const auto unassigned = UnassignedIds();
    for (const auto& row : table().rows)
        EXPECT_EQ(unassigned.count(row.id), 0u) << row.id << " is an unassigned slot";
    for (const QString& language : kLanguages) {
        const int column = table().languageIndex(language.toStdString());
        ASSERT_GE(column, 0) << language.toStdString();
        for (const auto& row : table().rows) {
            const auto expected = QString::fromUtf8(row.texts[static_cast<std::size_t>(column)]);
            ASSERT_EQ(lib(language).text(row.id), expected) << language.toStdString() << ' ' << row.id;
        }
    }
}

TEST_F(LanguageLibraries, OnlyTheSpanishLibraryLacksTexts)
{
    for (const QString& language : kLanguages) {
        for (const auto& row : table().rows) {
            const bool lacks = language == "es_ES" && kSpanishLacks.count(row.id) > 0;
            EXPECT_EQ(lib(language).text(row.id).isEmpty(), lacks) << language.toStdString() << ' ' << row.id;
        }
    }
    EXPECT_EQ(lib("en_gb").text(20000490), "is on or before");
    EXPECT_EQ(lib("es_ES").text(20000490), "");
}

TEST_F(LanguageLibraries, SlotsWithGermanWording)
{
    const QString buckling = QStringLiteral("charakteristische, ideal-elastische Knicklast");
    for (const auto& [name, library] : libraries())
        EXPECT_EQ(library->text(20001179), buckling) << name.toStdString();
    EXPECT_EQ(lib("en_gb").text(20001023), QStringLiteral("Die Höhe der Pfosten ist für die gewählten "
                                                          "Schubschrauben zu klein!"));
    EXPECT_EQ(lib("en_gb").text(20001024),
              "The height of the posts is too small for the selected suction screws!");
}

// The markers a caller or a print component fills: the "%s"/"%d" sequence in order, the named
// placeholders "<name>" as a sorted list, and the number of accelerator marks.
struct Markers
{
    QStringList formats;
    QStringList named;
    qsizetype accelerators = 0;
    bool operator==(const Markers&) const = default;
};

Markers MarkersOf(const QString& text)
{
    static const QRegularExpression format(QStringLiteral("%[sd]"));
    static const QRegularExpression named(QStringLiteral("<[A-Za-z]+>"));
    Markers markers;
    for (const auto& m : format.globalMatch(text))
        markers.formats << m.captured();
    for (const auto& m : named.globalMatch(text))
        markers.named << m.captured();
    markers.named.sort();
    markers.accelerators = text.count(QLatin1Char('&'));
    return markers;
}

TEST_F(LanguageLibraries, TranslationsKeepPlaceholdersAndAccelerators)
{
    for (const QString& language : kLanguages) {
        for (const auto& row : table().rows) {
            const QString text = lib(language).text(row.id);
            if (text.isEmpty())
                continue; // a slot the library lacks
            const Markers english = MarkersOf(lib("en_gb").text(row.id));
            const Markers translated = MarkersOf(text);
            EXPECT_EQ(translated.formats, english.formats) << language.toStdString() << ' ' << row.id;
            EXPECT_EQ(translated.named, english.named) << language.toStdString() << ' ' << row.id;
            EXPECT_EQ(translated.accelerators, english.accelerators)
                << language.toStdString() << ' ' << row.id;
        }
    }
}

} // namespace
