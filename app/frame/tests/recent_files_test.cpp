// The recent-file list: what a new, a re-opened and a pinned entry do, and the file "Recent.json".
#include "app/frame/recent_files.h"
#include "testsupport/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace app {
namespace {

// Each number gives a distinct path under one folder, so p1, p2 and p15 never collide and can be
// found again by text.
QString Path(int aNumber)
{
    return QStringLiteral("/projects/p%1.vyx").arg(aNumber);
}

// Entries p1 (top) to pN, the first aPinned of them pinned.
TRecentFiles List(int aCount, int aPinned = 0)
{
    // Entries go in from 1 upward, so p1 ends up first (top) and pN last (oldest); each display
    // text comes from TRecentFiles::DisplayText, as a loaded entry's would.
    QList<TRecentEntry> entries;
    for (int i = 1; i <= aCount; ++i)
        entries.append({Path(i), TRecentFiles::DisplayText(Path(i)), i <= aPinned});
    TRecentFiles list;
    list.SetEntries(entries);
    return list;
}

// Only the paths, in list order, so whole lists compare with one EXPECT_EQ.
QStringList Texts(const TRecentFiles& aList)
{
    QStringList texts;
    for (const TRecentEntry& e : aList.Entries())
        texts << e.Text;
    return texts;
}

// The cases imply a limit of 15. For example, 15 entries with p1 to p3 pinned plus one new path
// still gives 15: the new path goes unpinned to the top and p15, the oldest unpinned, goes. With
// all 15 pinned, nothing can go, so the list grows to 16.
TEST(RecentFiles, AddingKeepsTheLimitAndThePins)
{
    struct Case
    {
        const char* what;
        int count, pinned;
        QString added;
        int expectedCount;
        QString dropped; // "" when none
    } const cases[] = {
        {"full list drops its oldest", 15, 0, "/projects/new.vyx", 15, Path(15)},
        {"top three pinned: oldest unpinned goes", 15, 3, "/projects/new.vyx", 15, Path(15)},
        {"all pinned: the list grows", 15, 15, "/projects/new.vyx", 16, ""},
        {"fourteen pinned: the one unpinned goes", 15, 14, "/projects/new.vyx", 15, Path(15)},
        {"not full: nothing goes", 14, 0, "/projects/new.vyx", 15, ""},
        {"other letter case is another file", 3, 0, "/projects/P2.vyx", 4, ""},
    };
    for (const Case& c : cases) {
        TRecentFiles list = List(c.count, c.pinned);
        list.Add(c.added);
        EXPECT_EQ(list.Count(), c.expectedCount) << c.what;
        EXPECT_EQ(list.Entries().first().Text, c.added) << c.what;
        EXPECT_FALSE(list.Entries().first().Pinned) << c.what;
        // An empty expectation means no entry had to go, so there is nothing to look for.
        if (!c.dropped.isEmpty()) {
            EXPECT_FALSE(Texts(list).contains(c.dropped)) << c.what;
        }
        // Each of p1 to p(pinned) must survive, whatever was dropped.
        for (int i = 1; i <= c.pinned; ++i)
            EXPECT_TRUE(Texts(list).contains(Path(i))) << c.what << " lost pinned " << i;
    }
}

TEST(RecentFiles, ReopeningMovesTheEntryToTheTopUnchanged)
{
    TRecentFiles list = List(5, 0);
    list.SetPinned(3, true);
    list.Add(Path(4));
    // The rest keep their relative order, and no entry is added or dropped.
    EXPECT_EQ(Texts(list), (QStringList{Path(4), Path(1), Path(2), Path(3), Path(5)}));
    EXPECT_TRUE(list.Entries().first().Pinned);
    EXPECT_EQ(list.Entries().first().DisplayText, "p4.vyx (/projects/)");
}

TEST(RecentFiles, TheFileMatchesItsHandWrittenGolden)
{
    QList<TRecentEntry> entries = {
        {QStringLiteral("/home/anna/Projekte/Dach Süd.vyx"), QString(), true},
        {QStringLiteral("/tmp/b.vyx"), QString(), false},
    };
    TRecentFiles list;
    list.SetEntries(entries);
    QFile golden(QStringLiteral(VYX_SOURCE_DIR "/app/frame/tests/data/recent_golden.json"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray expected = golden.readAll();
    // A byte-for-byte comparison, so any change to spacing, escaping or order in ToBytes must also
    // be made in the golden file.
    EXPECT_EQ(list.ToBytes(), expected);

    QTemporaryDir folder;
    // The folder "sub" does not exist yet, so Save succeeds only if it creates the folder.
    const QString file = folder.filePath(QStringLiteral("sub/Recent.json"));
    ASSERT_TRUE(list.Save(file));
    TRecentFiles reread;
    reread.Load(file);
    ASSERT_EQ(reread.Count(), 2);
    EXPECT_EQ(reread.Entries()[0].Text, entries[0].Text);
    EXPECT_TRUE(reread.Entries()[0].Pinned);
    EXPECT_EQ(reread.Entries()[0].DisplayText, "Dach Süd.vyx (/home/anna/Projekte/)");
    EXPECT_FALSE(reread.Entries()[1].Pinned);
}

// FromBytes keeps the pairs before the first damaged one. Anything that is not an array from its
// first byte, after an optional byte-order mark, gives nothing.
TEST(RecentFiles, ADamagedFileGivesThePairsBeforeTheDamage)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        int count;
    } const cases[] = {
        {"good, without byte-order mark", R"([["/a.vyx",false],["/b.vyx",true]])", 2},
        {"truncated in the second pair", "\xEF\xBB\xBF[[\"/a.vyx\",false],[\"/b.vy", 1},
        {"second pair has no flag", R"([["/a.vyx",true],["/b.vyx"],["/c.vyx",false]])", 1},
        {"a string with brackets and escapes", R"([["/a[1]\"x\".vyx",false],["/b.vyx",true]])", 2},
        {"not an array", R"({"a":1})", 0},
        {"text before the array", R"(x[["/a.vyx",false]])", 0},
        {"empty path", R"([["",false]])", 0},
        {"empty file", "", 0},
        {"garbage", "\x01\x02\x03", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TRecentFiles::FromBytes(c.bytes).size(), c.count) << c.what;
    // Brackets and escaped quotes inside a string neither end the pair nor stay escaped.
    EXPECT_EQ(TRecentFiles::FromBytes(R"([["/a[1]\"x\".vyx",false]])").first().Text, "/a[1]\"x\".vyx");

    TRecentFiles missing;
    missing.SetEntries({{QStringLiteral("/x.vyx"), QString(), false}});
    // Loading a missing file empties the list rather than keeping the earlier entries.
    missing.Load(QStringLiteral("/nonexistent/Recent.json"));
    EXPECT_EQ(missing.Count(), 0);
}

TEST(RecentFiles, AListThatCannotBeWrittenKeepsTheOldFile)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Recent.json"));
    TRecentFiles old = List(2);
    ASSERT_TRUE(old.Save(file));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();

    // A full list no longer fits: the disk refuses it as a full one would.
    QString error;
    {
        // The cap equals the size of the two-entry file, so the larger 15-entry one cannot be
        // written; the cap lasts only until the closing brace.
        const testsupport::TFileSizeLimit limit(rlim_t(before.size()));
        EXPECT_FALSE(List(15).Save(file, &error));
    }
    EXPECT_EQ(error, QStringLiteral("the file is too large for the file system or the file-size limit"));
    TRecentFiles reread;
    reread.Load(file);
    // A failed Save leaves the earlier file readable and unchanged.
    EXPECT_EQ(Texts(reread), Texts(old));
}

} // namespace
} // namespace app
