// Tests of the number lists: rules, events, sorts, sections and single-list files.
#include "core/objectstore/number_list.h"
#include "core/objectstore/number_list_2d.h"
#include "core/objectstore/store_stream.h"
#include "core/objectstore/tests/message_capture.h"
#include "core/objectstore/tests/stream_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace objectstore {
namespace {

using testing::Bytes;
using testing::MessageCapture;

std::vector<std::int32_t> items(const TIntegerList& list)
{
    return list.Items();
}

void fill(TIntegerList& list, std::initializer_list<std::int32_t> values)
{
    for (auto v : values)
        list.NewItem(v);
}

const QString cNumberListIndexText = QStringLiteral(
    "Der angegebene Index liegt außerhalb der Grenzwerte.  -  Index: %1, Maximal möglicher Wert: %2");

TEST(NumberList, DuplicatesAndSortedRules)
{
    MessageCapture capture;
    struct Case
    {
        const char* what;
        std::vector<std::int32_t> input;
        bool sorted, duplicates;
        std::vector<std::int32_t> expected;
    };
    const Case cases[] = {
        {"duplicates refused", {3, 1, 3, 2, 1}, false, false, {3, 1, 2}},
        {"sorted with duplicates", {5, 1, 3, 3}, true, true, {1, 3, 3, 5}},
        {"sorted without duplicates", {5, 1, 3, 3, 1}, true, false, {1, 3, 5}},
        {"plain", {2, 2, 1}, false, true, {2, 2, 1}},
    };
    for (const auto& c : cases) {
        TIntegerList list;
        list.SetSorted(c.sorted);
        list.SetDuplicates(c.duplicates);
        for (auto v : c.input)
            list.NewItem(v);
        EXPECT_EQ(items(list), c.expected) << c.what;
    }
    EXPECT_TRUE(capture.shown.empty());
}

TEST(NumberList, SwitchingRulesActsOnPresentItems)
{
    TIntegerList list;
    fill(list, {3, 1, 3, 2, 1});
    list.SetDuplicates(false);
    EXPECT_EQ(items(list), (std::vector<std::int32_t>{3, 1, 2}));
    EXPECT_FALSE(list.NewItem(2));
    EXPECT_EQ(list.Count(), 3);
    list.SetDuplicates(true); // only sets the flag
    EXPECT_TRUE(list.NewItem(2));

    TIntegerList pair;
    fill(pair, {5, 3});
    pair.SetSorted(true);
    EXPECT_EQ(items(pair), (std::vector<std::int32_t>{3, 5}));
    pair.SetSorted(false);
    pair.NewItem(1);
    EXPECT_EQ(items(pair), (std::vector<std::int32_t>{3, 5, 1}));
}

TEST(NumberList, SortedAddPutsNewItemBehindEqualKeys)
{
    // The key alone decides, so the doubles show which equal key came first.
    TIntegerDoubleList list;
    list.SetSorted(true);
    list.NewItem(5, 0.5);
    list.NewItem(1, 0.1);
    list.NewItem(3, 0.3);
    list.NewItem(3, 0.33);
    const std::vector<TIntDbl> expected = {{1, 0.1}, {3, 0.3}, {3, 0.33}, {5, 0.5}};
    EXPECT_EQ(list.Items(), expected);
}

TEST(NumberList, ShellSortOrdersAnyInput)
{
    const std::vector<std::vector<std::int32_t>> inputs = {
        {}, {1}, {2, 1}, {3, 2, 1}, {5, 1, 4, 2, 3}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1}, {1, 1, 0, 1, 0, 0}};
    for (const auto& input : inputs) {
        TIntegerList list;
        for (auto v : input)
            list.NewItem(v);
        list.SortAllItems();
        auto expected = input;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(items(list), expected);
        list.CustomSort([](std::int32_t a, std::int32_t b, int) { return a < b; }, 0);
        std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(items(list), expected);
    }
}

TEST(NumberList, SearchRemoveAndReplace)
{
    MessageCapture capture;
    TIntegerList list;
    fill(list, {4, 1, 4});
    EXPECT_EQ(list.IndexOfNumber(9), -1);
    EXPECT_EQ(list.Remove(9), -1);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_FALSE(list.SearchAndReplace(4, 4));
    EXPECT_EQ(items(list), (std::vector<std::int32_t>{4, 1, 4}));
    EXPECT_TRUE(list.SearchAndReplace(4, 7));
    EXPECT_EQ(items(list), (std::vector<std::int32_t>{7, 1, 7}));
    EXPECT_EQ(list.Remove(7), 0);
    EXPECT_EQ(items(list), (std::vector<std::int32_t>{1, 7}));
    EXPECT_TRUE(capture.shown.empty());
}

TEST(NumberList, IndexErrorsShowTheMessageAndChangeNothing)
{
    MessageCapture capture;
    TIntegerList list;
    fill(list, {1, 2, 3});
    EXPECT_EQ(list.Get(5), 0);
    ASSERT_EQ(capture.texts(), QStringList{cNumberListIndexText.arg(5).arg(2)});
    capture.shown.clear();
    EXPECT_FALSE(list.Insert(4, 9));
    EXPECT_EQ(capture.texts(), QStringList{cNumberListIndexText.arg(4).arg(3)});
    EXPECT_TRUE(list.Insert(3, 9)); // at Count appends
    EXPECT_FALSE(list.Delete(-1));
    list.Put(7, 1);
    EXPECT_EQ(items(list), (std::vector<std::int32_t>{1, 2, 3, 9}));
}

TEST(NumberList, MoveAndExchange)
{
    TIntegerList list;
    fill(list, {0, 1, 2, 3});
    list.Move(0, 3);
    EXPECT_EQ(items(list), (std::vector<std::int32_t>{1, 2, 3, 0}));
    list.Move(3, 1);
    EXPECT_EQ(items(list), (std::vector<std::int32_t>{1, 0, 2, 3}));
    list.Exchange(0, 3);
    EXPECT_EQ(items(list), (std::vector<std::int32_t>{3, 0, 2, 1}));
}

TEST(NumberList, IntegerListEvents)
{
    TIntegerList list;
    fill(list, {10, 20, 30});
    int changes = 0;
    std::vector<int> newItems, asked;
    bool allow = false;
    list.OnChange = [&](TIntegerList*) { ++changes; };
    list.OnNewItem = [&](TIntegerList*, int index) { newItems.push_back(index); };
    list.OnDeleting = [&](TIntegerList*, int index, bool& a) {
        asked.push_back(index);
        a = allow;
    };

    EXPECT_FALSE(list.Delete(1)); // vetoed
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(changes, 0);

    list.Put(0, 10); // same value: no event
    EXPECT_EQ(changes, 0);
    list.Put(0, 11);
    EXPECT_EQ(changes, 1);

    list.Insert(1, 15);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(newItems, std::vector<int>{1});

    TIntegerList source;
    fill(source, {7, 8});
    changes = 0;
    newItems.clear();
    list.Assign(&source); // no OnChange, OnNewItem per copied number
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(newItems, (std::vector<int>{0, 1}));
    EXPECT_EQ(list.ListStatus(), lsReady);

    asked.clear();
    list.Clear(); // asks for every index but deletes regardless
    EXPECT_EQ(asked, (std::vector<int>{0, 1}));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(changes, 0);

    allow = true;
    list.NewItem(1);
    list.NewItem(2);
    changes = 0;
    EXPECT_TRUE(list.Delete(0));
    EXPECT_EQ(changes, 1);
}

TEST(NumberList, CompareList)
{
    TIntegerList a, b, c;
    fill(a, {1, 2});
    fill(b, {1, 2});
    fill(c, {2, 1});
    EXPECT_TRUE(a.CompareList(&b));
    EXPECT_FALSE(a.CompareList(&c));
    EXPECT_FALSE(a.CompareList(nullptr));
}

TEST(NumberList, GrowthAndClearReserve)
{
    // 4 slots at a time while the list holds at most 15 items, 8 above.
    struct Case
    {
        int items, capacity;
    };
    const Case cases[] = {{1, 4}, {4, 4}, {5, 8}, {16, 16}, {17, 24}, {24, 24}, {25, 32}};
    for (const auto& c : cases) {
        TDoubleList list;
        for (int i = 0; i < c.items; ++i)
            list.NewItem(i);
        EXPECT_EQ(list.Capacity(), c.capacity) << c.items;
    }
    TDoubleList list;
    for (int i = 0; i < 17; ++i)
        list.NewItem(i);
    list.Clear(); // min(4, 24 - 1)
    EXPECT_EQ(list.Capacity(), 4);
    list.Clear(); // min(4, 4 - 1)
    EXPECT_EQ(list.Capacity(), 3);
    TIntegerDoubleList pairs;
    pairs.NewItem(1, 1);
    pairs.Clear();
    EXPECT_EQ(pairs.Capacity(), 0);
    EXPECT_FALSE(list.ReserveCapacity(0));
    EXPECT_TRUE(list.ReserveCapacity(10));
    EXPECT_EQ(list.Capacity(), 10);
}

TEST(NumberList, IntegerDoubleListKeysAndSorts)
{
    TIntegerDoubleList list;
    list.SetDuplicates(false);
    EXPECT_TRUE(list.NewItem(7, 1.0));
    EXPECT_FALSE(list.NewItem(7, 2.5));
    EXPECT_TRUE(list.NewItem(3, 9.0));
    EXPECT_TRUE(list.NewItem(5, 4.0));
    EXPECT_TRUE(list.EditDblValue(7, 3.0));
    EXPECT_FALSE(list.EditDblValue(8, 3.0));
    EXPECT_EQ(list.Get(0), (TIntDbl{7, 3.0}));

    list.SortByIntegerValues(true);
    EXPECT_EQ(list.Items(), (std::vector<TIntDbl>{{3, 9.0}, {5, 4.0}, {7, 3.0}}));
    list.SortByIntegerValues(false);
    EXPECT_EQ(list.Items(), (std::vector<TIntDbl>{{7, 3.0}, {5, 4.0}, {3, 9.0}}));
    list.SortByDoubleValues(true);
    EXPECT_EQ(list.Items(), (std::vector<TIntDbl>{{7, 3.0}, {5, 4.0}, {3, 9.0}}));
    list.SortByDoubleValues(false);
    EXPECT_EQ(list.Items(), (std::vector<TIntDbl>{{3, 9.0}, {5, 4.0}, {7, 3.0}}));
    EXPECT_TRUE(list.SearchAndReplaceIntValue(5, 6));
    EXPECT_EQ(list.IndexOfIntValue(6), 1);
    EXPECT_EQ(list.RemoveByIntValue(6), 1);
}

// ---------------------------------------------------------------- 2D lists

TEST(NumberList2D, RowLengthCheck)
{
    MessageCapture capture;
    TDoubleList2D list(3);
    TDoubleList shortRow;
    shortRow.NewItem(1);
    EXPECT_EQ(list.NewItem(&shortRow), nullptr);
    EXPECT_EQ(
        capture.texts(),
        QStringList{QStringLiteral(
            "Das gegebene Listenelement hat nicht die richtige Länge! ( 3 Spalten sind erforderlich)")});
    EXPECT_EQ(list.NewItem(nullptr), nullptr);
    EXPECT_EQ(list.RowCount(), 0);

    capture.shown.clear();
    UniListShowValueMessages = false;
    EXPECT_EQ(list.NewItem(&shortRow), nullptr);
    EXPECT_TRUE(capture.shown.empty());
}

TEST(NumberList2D, RowsAreCopiedAndRulesApply)
{
    MessageCapture capture;
    TIntegerList2D list(2);
    TIntegerList row;
    row.NewItem(5);
    row.NewItem(50);
    TIntegerList* stored = list.NewItem(&row);
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, &row);
    row.Put(0, 1);
    row.Put(1, 10);
    list.NewItem(&row);
    TIntegerList* zeros = list.NewItem();
    ASSERT_NE(zeros, nullptr);
    EXPECT_EQ(zeros->Items(), (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(list.Get(1, 1), 10);

    list.SetDuplicates(false);
    EXPECT_EQ(list.NewItem(&row), nullptr); // (1, 10) is there
    EXPECT_EQ(list.IndexOf_AllColValuesInOneRow(&row), 1);
    list.SetSorted(true); // by column 0
    EXPECT_EQ(list.Get(0, 0), 0);
    EXPECT_EQ(list.Get(1, 0), 1);
    EXPECT_EQ(list.Get(2, 0), 5);

    EXPECT_EQ(list.IndexOfNumber(50, 1), 2);
    EXPECT_EQ(list.IndexOfNumber(50, 2), -1);
    EXPECT_TRUE(list.SearchAndReplace(50, 51, 1));
    EXPECT_EQ(list.Get(2, 1), 51);
    EXPECT_TRUE(list.RemoveByNumber(51, 1));
    EXPECT_EQ(list.RowCount(), 2);
    EXPECT_TRUE(capture.shown.empty());

    // Get tests the column first: the message names the column index.
    EXPECT_EQ(list.Get(9, 2), 0);
    EXPECT_EQ(capture.texts(), QStringList{cNumberListIndexText.arg(2).arg(1)});
}

TEST(NumberList2D, DeleteAllDuplicatesKeepsFirstRows)
{
    TIntegerList2D list(1);
    for (int v : {3, 1, 3, 2, 1}) {
        TIntegerList row;
        row.NewItem(v);
        list.NewItem(&row);
    }
    list.SetDuplicates(false);
    ASSERT_EQ(list.RowCount(), 3);
    EXPECT_EQ(list.Get(0, 0), 3);
    EXPECT_EQ(list.Get(1, 0), 1);
    EXPECT_EQ(list.Get(2, 0), 2);
}

// ---------------------------------------------------------------- sections

QByteArray sectionOf(const auto& list)
{
    QByteArray out;
    TStoreWriter w(out);
    list.SaveTo_MemoryStream(w, true);
    return out;
}

TEST(NumberListSection, ByteExactLayouts)
{
    TIntegerList ints;
    fill(ints, {1, -2});
    EXPECT_EQ(sectionOf(ints), QByteArray(Bytes().u8(21).i32(2).i32(1).i32(-2)));
    EXPECT_EQ(ints.GetSaveSize(), 5 + 4 * 2);

    TDoubleList doubles;
    doubles.NewItem(0.5);
    EXPECT_EQ(sectionOf(doubles), QByteArray(Bytes().u8(24).i32(1).f64(0.5)));
    EXPECT_EQ(doubles.GetSaveSize(), 5 + 8);

    // The four filler bytes after the key are written as zeros.
    TIntegerDoubleList pairs;
    pairs.NewItem(7, 2.5);
    EXPECT_EQ(sectionOf(pairs), QByteArray(Bytes().u8(23).i32(1).i32(7).i32(0).f64(2.5)));
    EXPECT_EQ(pairs.GetSaveSize(), 5 + 12);

    TIntegerList2D table(2);
    TIntegerList row;
    fill(row, {4, 5});
    table.NewItem(&row);
    table.SetDuplicates(false);
    EXPECT_EQ(sectionOf(table),
              QByteArray(Bytes().u8(22).i32(2).u8(0).u8(0).i32(1).u8(21).i32(2).i32(4).i32(5)));
    EXPECT_EQ(table.GetSaveSize(), 8 + 1 * (5 + 4 * 2));

    TDoubleList2D dtable(1);
    dtable.NewItem();
    dtable.SetSorted(true);
    EXPECT_EQ(sectionOf(dtable), QByteArray(Bytes().u8(25).i32(1).u8(1).u8(1).i32(1).u8(24).i32(1).f64(0)));
}

TEST(NumberListSection, LoadingAppendsUnderTheListsRules)
{
    MessageCapture capture;
    TIntegerList list;
    fill(list, {2});
    list.SetDuplicates(false);
    const QByteArray data = Bytes().i32(3).i32(5).i32(2).i32(6);
    TStoreReader r(data);
    EXPECT_TRUE(list.LoadFrom_MemoryStream(r));
    EXPECT_EQ(items(list), (std::vector<std::int32_t>{2, 5, 6}));
    EXPECT_TRUE(r.atEnd());
    EXPECT_TRUE(capture.shown.empty());
}

TEST(NumberListSection, TwoDListKeepsFlagsAndRowsAsStored)
{
    MessageCapture capture;
    // Sorted and no duplicates, with rows out of order and equal: read as stored.
    const QByteArray data =
        Bytes().i32(1).u8(1).u8(0).i32(3).u8(21).i32(1).i32(9).u8(21).i32(1).i32(1).u8(21).i32(1).i32(1);
    TIntegerList2D list(0);
    TStoreReader r(data);
    ASSERT_TRUE(list.LoadFrom_MemoryStream(r));
    EXPECT_TRUE(list.Sorted());
    EXPECT_FALSE(list.Duplicates());
    EXPECT_EQ(list.ColCount(), 1);
    ASSERT_EQ(list.RowCount(), 3);
    EXPECT_EQ(list.Get(0, 0), 9);
    EXPECT_EQ(list.Get(2, 0), 1);
    EXPECT_TRUE(capture.shown.empty());
}

TEST(NumberListSection, MalformedSectionsFailAndClear)
{
    const QString intText =
        QStringLiteral("Beim Laden des Memory-Streams der IntegerListe ist ein Fehler aufgetreten.");
    struct Case
    {
        const char* what;
        QByteArray data;
    };
    const Case cases[] = {
        {"truncated item", Bytes().i32(2).i32(1).u8(0)},
        {"negative count", Bytes().i32(-1)},
        {"count beyond the bytes", Bytes().i32(0x7FFFFFFF).i32(1)},
        {"no count", Bytes().u8(1)},
    };
    for (const auto& c : cases) {
        MessageCapture capture;
        TIntegerList list;
        fill(list, {42});
        TStoreReader r(c.data);
        EXPECT_FALSE(list.LoadFrom_MemoryStream(r)) << c.what;
        EXPECT_EQ(list.Count(), 0) << c.what;
        EXPECT_EQ(list.ListStatus(), lsReady);
        EXPECT_EQ(capture.texts(), QStringList{intText}) << c.what;
    }

    // With list messages off the failure raises the read error.
    MessageCapture capture;
    UniListErrorsAsMessage = false;
    TDoubleList doubles;
    const QByteArray data = Bytes().i32(1);
    TStoreReader r(data);
    EXPECT_THROW(doubles.LoadFrom_MemoryStream(r), EUniListReadError);
}

TEST(NumberListSection, BrokenRowFailsTheWholeTable)
{
    MessageCapture capture;
    const QByteArray data = Bytes().i32(1).u8(0).u8(1).i32(2).u8(21).i32(1).i32(7).u8(21).i32(5);
    TIntegerList2D list(0);
    TStoreReader r(data);
    EXPECT_FALSE(list.LoadFrom_MemoryStream(r));
    EXPECT_EQ(list.RowCount(), 0);
    // The innermost section tells, the table stays silent.
    EXPECT_EQ(capture.texts(),
              QStringList{QStringLiteral(
                  "Beim Laden des Memory-Streams der IntegerListe ist ein Fehler aufgetreten.")});
}

// ---------------------------------------------------------------- files

TEST(NumberListFile, RoundTripAndLayout)
{
    MessageCapture capture;
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("sub/folder/ids.lst"));
    TIntegerList list;
    fill(list, {3, 4});
    ASSERT_TRUE(list.SaveTo_File(name)); // creates the folder
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(Bytes().u16(1).u8(21).i32(2).i32(3).i32(4)));

    TIntegerList loaded;
    fill(loaded, {99});
    EXPECT_TRUE(loaded.LoadFrom_File(name)); // clears first
    EXPECT_EQ(items(loaded), (std::vector<std::int32_t>{3, 4}));

    TIntegerList2D table(2);
    TIntegerList row;
    fill(row, {1, 2});
    table.NewItem(&row);
    const QString tableName = dir.filePath(QStringLiteral("table.lst"));
    ASSERT_TRUE(table.SaveTo_File(tableName));
    TIntegerList2D back(0);
    ASSERT_TRUE(back.LoadFrom_File(tableName));
    EXPECT_EQ(back.ColCount(), 2);
    EXPECT_EQ(back.Get(0, 1), 2);
    EXPECT_TRUE(capture.shown.empty());
}

TEST(NumberListFile, RefusalsNameTheClassAndTheFile)
{
    MessageCapture capture;
    QTemporaryDir dir;
    const QString doubles = dir.filePath(QStringLiteral("d.lst"));
    TDoubleList d;
    d.NewItem(1);
    ASSERT_TRUE(d.SaveTo_File(doubles));

    struct Case
    {
        std::function<bool()> run;
        QString text;
    };
    const QString missing = dir.filePath(QStringLiteral("missing.lst"));
    const Case cases[] = {
        {[&] {
             TIntegerList l;
             fill(l, {5});
             const bool ok = l.LoadFrom_File(doubles);
             return ok || l.Count() != 0;
         },
         QStringLiteral("Diese Datei ist keine gültige Integerlist!")},
        {[&] { return TIntegerDoubleList().LoadFrom_File(doubles); },
         QStringLiteral("Diese Datei ist keine gültige IntegerDoubleList!")},
        {[&] { return TIntegerList2D(1).LoadFrom_File(doubles); },
         QStringLiteral("Diese Datei ist keine gültige Integerlist2D!")},
        {[&] { return TDoubleList2D(1).LoadFrom_File(doubles); },
         QStringLiteral("Diese Datei ist keine gültige Doublelist2D!")},
        {[&] { return TDoubleList().LoadFrom_File(missing); },
         QStringLiteral("Die Datei >%1< wurde nicht gefunden!").arg(missing)},
        {[&] { return TDoubleList().SaveTo_File(QString()); },
         QStringLiteral("Ein Dateiname muß mindestens aus einem Buchstaben bestehen!")},
    };
    for (const auto& c : cases) {
        capture.shown.clear();
        EXPECT_FALSE(c.run());
        EXPECT_EQ(capture.texts(), QStringList{c.text});
    }

    // A read-only file is neither overwritten nor touched.
    QFile::setPermissions(doubles, QFileDevice::ReadOwner);
    capture.shown.clear();
    TDoubleList other;
    other.NewItem(2);
    EXPECT_FALSE(other.SaveTo_File(doubles));
    EXPECT_EQ(
        capture.texts(),
        QStringList{QStringLiteral(
                        "Die Datei >%1< ist schreibgeschützt vorhanden und kann nicht überschrieben werden.")
                        .arg(doubles)});
    TDoubleList check;
    ASSERT_TRUE(check.LoadFrom_File(doubles));
    EXPECT_EQ(check.Get(0), 1.0);
}

} // namespace
} // namespace objectstore
