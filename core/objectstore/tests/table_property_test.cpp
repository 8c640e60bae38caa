// Tests of table properties: column widths and sort indexes of the
// definition, row identities, sorting, counting, choice lists, change status
// and the value parts by version.
#include "core/objectstore/number_list.h"
#include "core/objectstore/pr_boolean.h"
#include "core/objectstore/pr_date_time.h"
#include "core/objectstore/pr_number.h"
#include "core/objectstore/pr_table.h"
#include "core/objectstore/pr_table_short.h"
#include "core/objectstore/pr_text.h"
#include "core/objectstore/property_list.h"
#include "core/objectstore/property_list_short.h"
#include "core/objectstore/tests/message_capture.h"
#include "core/objectstore/tests/record_bytes.h"

#include <gtest/gtest.h>

namespace objectstore {
namespace {

using testing::Bytes;
using testing::MessageCapture;
using testing::ReadValuePart;
using testing::ValuePart;
const auto tableIds = testing::IDs;

// A definition of three columns: text "Name" (id 1), long integer "Klasse"
// (id 2), Boolean "Geprüft" (id 3).
struct TableFixture
{
    TPr_Table definition{10, QStringLiteral("Tabelle"), nullptr};
    TPr_Table_Short value{&definition, nullptr, pkTable};

    TableFixture()
    {
        definition.HeaderRow()->NewItem(1, QStringLiteral("Name"), pkText);
        definition.HeaderRow()->NewItem(2, QStringLiteral("Klasse"), pkLongInt);
        definition.HeaderRow()->NewItem(3, QStringLiteral("Geprüft"), pkBoolean);
    }

    TRowPropertyList_Short* addRow(const QString& name, std::int32_t klasse, bool checked = false)
    {
        TRowPropertyList_Short* row = value.NewRow_WithDefaultValues();
        dynamic_cast<TPr_Text_Short*>(row->Get(0))->SetValue_Text(name);
        dynamic_cast<TPr_LongInt_Short*>(row->Get(1))->SetValue_LongInt(klasse);
        dynamic_cast<TPr_Boolean_Short*>(row->Get(2))->SetValue_Boolean(checked);
        return row;
    }

    // Each row as "name/klasse".
    QStringList rows() const
    {
        QStringList out;
        for (int r = 0; r < value.RowCount(); ++r)
            out << value.GetCell(r, 0)->GetValueAsString() + "/" + value.GetCell(r, 1)->GetValueAsString();
        return out;
    }
};

// ---------------------------------------------------------------- the definition

TEST(TableDefinition, DefaultsWidthsAndSortIndexes)
{
    MessageCapture capture;
    TableFixture t;
    TPr_Table& d = t.definition;
    EXPECT_TRUE(d.ShowVerticalGridLines() && d.ShowHorizontalGridLines() && d.RowSizing() && d.ColSizing());
    EXPECT_EQ(d.FormatDef(), 30); // bits 1 to 4
    EXPECT_EQ(d.HeaderRowHeight(), 24);
    EXPECT_EQ(d.DefaultRowHeight(), 24);
    EXPECT_EQ(d.ViewHeight(), -1);
    EXPECT_EQ(d.GetValueAsString(), QStringLiteral("Tabelle"));

    d.ResetStatus();
    EXPECT_EQ(d.GetColWidth(5), 64);
    d.SetColWidth(5, 80);
    EXPECT_EQ(d.ColWidths()->Count(), 0);
    EXPECT_FALSE(d.Status_Changed());
    d.SetColWidth(1, 80);
    EXPECT_EQ(tableIds(d.ColWidths()), (std::vector<std::int32_t>{64, 80, 64}));
    EXPECT_EQ(tableIds(d.ColSortIndexes()), (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_TRUE(d.Status_Changed());
    EXPECT_EQ(d.GetColSortIndex(7), 0);

    d.ResetStatus();
    d.SetRowSizing(false);
    EXPECT_FALSE(d.RowSizing());
    EXPECT_EQ(d.FormatDef(), 22);
    EXPECT_FALSE(d.Status_Changed());

    struct Case
    {
        std::vector<std::int32_t> sortIndexes;
        bool staticOrder;
    };
    const Case cases[] = {{{0, -1, 2}, true}, {{2, 3, 0}, false}, {{0, 0, 1}, true}};
    for (const auto& c : cases) {
        for (int i = 0; i < 3; ++i)
            d.SetColSortIndex(i, c.sortIndexes[std::size_t(i)]);
        EXPECT_EQ(d.ExistsStaticSortOrder(), c.staticOrder);
    }

    EXPECT_EQ(d.GetCol(3), nullptr);
    EXPECT_EQ(capture.shown.size(), 1u); // the index message
}

TEST(TableDefinition, ColumnsMoveSortAndDelete)
{
    MessageCapture capture;
    TableFixture t;
    TPr_Table& d = t.definition;
    d.SetColWidth(0, 10);
    d.SetColWidth(2, 30);
    d.SetColSortIndex(2, -1);

    d.MoveCol(2, 0);
    EXPECT_EQ(d.GetCol(0)->ID(), 3);
    EXPECT_EQ(tableIds(d.ColWidths()), (std::vector<std::int32_t>{30, 10, 64}));
    EXPECT_EQ(tableIds(d.ColSortIndexes()), (std::vector<std::int32_t>{-1, 0, 0}));

    // Sort orders 3, 1, 2 put the columns in the order 1, 2, 3 again.
    d.GetCol(0)->SetPropSortOrder(3);
    d.GetCol(1)->SetPropSortOrder(1);
    d.GetCol(2)->SetPropSortOrder(2);
    d.SortHeader();
    EXPECT_EQ(d.GetCol(0)->ID(), 1);
    EXPECT_EQ(d.GetCol(2)->ID(), 3);
    EXPECT_EQ(tableIds(d.ColWidths()), (std::vector<std::int32_t>{10, 64, 30}));
    EXPECT_EQ(tableIds(d.ColSortIndexes()), (std::vector<std::int32_t>{0, 0, -1}));

    d.DeleteColByID(2);
    d.DeleteColByID(99);
    EXPECT_EQ(d.ColCount(), 2);
    EXPECT_EQ(tableIds(d.ColWidths()), (std::vector<std::int32_t>{10, 30}));
    EXPECT_EQ(tableIds(d.ColSortIndexes()), (std::vector<std::int32_t>{0, -1}));

    TPr_Table copy(0, QString(), nullptr);
    ASSERT_TRUE(copy.Assign(&d));
    EXPECT_EQ(copy.ColCount(), 2);
    EXPECT_NE(copy.GetCol(0), d.GetCol(0));
    EXPECT_EQ(copy.GetCol(1)->Name(), QStringLiteral("Geprüft"));
    EXPECT_EQ(tableIds(copy.ColSortIndexes()), (std::vector<std::int32_t>{0, -1}));
    EXPECT_EQ(copy.Name(), QStringLiteral("Tabelle"));
    EXPECT_TRUE(capture.shown.empty());
}

TEST(TableDefinition, ValuePartByVersion)
{
    TPr_Table d(10, QString(), nullptr);
    d.HeaderRow()->NewItem(1, QString(), pkBoolean);
    d.SetColWidth(0, 50);
    d.SetColSortIndex(0, 1);
    d.SetViewHeight(300);
    QByteArray booleanColumn;
    {
        TStoreWriter w(booleanColumn);
        d.GetCol(0)->WriteToStream(w);
    }
    const QByteArray v17 = Bytes()
                               .i32(30)
                               .u8(5)
                               .i32(1)
                               .bytes(booleanColumn)
                               .u8(6)
                               .u8(21)
                               .i32(1)
                               .i32(50)
                               .u8(21)
                               .i32(1)
                               .i32(1)
                               .i32(24)
                               .i32(64)
                               .i32(24)
                               .i16(300);
    EXPECT_EQ(ValuePart(d), v17);
    TPr_Table read(0, QString(), nullptr);
    EXPECT_EQ(ReadValuePart(read, v17, 17), 0);
    EXPECT_EQ(read.ColCount(), 1);
    EXPECT_EQ(read.GetCol(0)->PropertyKind(), pkBoolean);
    EXPECT_EQ(tableIds(read.ColSortIndexes()), std::vector<std::int32_t>{1});
    EXPECT_EQ(read.ViewHeight(), 300);

    // Version 12 has no sort list (one 0 per column); version 10 no view height.
    for (int version : {10, 12}) {
        Bytes value;
        value.i32(30).u8(5).i32(1);
        value.u8(7).u8(pkBoolean).bytes(testing::FullFraming(version)).u8(1);
        value.u8(6).u8(21).i32(0).i32(24).i32(64).i32(24);
        if (version > 10)
            value.i16(200);
        TPr_Table old(0, QString(), nullptr);
        EXPECT_EQ(ReadValuePart(old, value, version), 0) << version;
        EXPECT_EQ(old.ColCount(), 1);
        EXPECT_EQ(tableIds(old.ColSortIndexes()), std::vector<std::int32_t>{0});
        EXPECT_EQ(old.ViewHeight(), version == 10 ? -1 : 200);
    }
}

// ---------------------------------------------------------------- rows

TEST(TableValue, RowIdentities)
{
    MessageCapture capture;
    TableFixture t;
    TPr_Table_Short& v = t.value;
    EXPECT_EQ(v.CalcMaxRowID(), -2147483647);
    EXPECT_EQ(v.NewRow(true)->RowID(), -1);
    EXPECT_EQ(v.NewRow(true)->RowID(), -2);
    v.NewRow(false)->SetRowID(5);
    EXPECT_EQ(v.GetRow(1)->PropSortOrder(), 2);
    EXPECT_EQ(v.CalcMaxRowID(), 5);
    EXPECT_EQ(v.MaxPropSortOrder(), 3);

    struct Case
    {
        std::int32_t start, expected;
    };
    for (const Case& c : {Case{-1, -3}, Case{0, -3}, Case{-10, -10}, Case{-2, -3}})
        EXPECT_EQ(v.FindNextFreeRowID(c.start), c.expected) << c.start;

    EXPECT_EQ(v.IndexOfRowID(-2), 1);
    EXPECT_EQ(v.SearchRowByRowID(5), v.GetRow(2));
    EXPECT_EQ(v.IndexOfRow(nullptr), -1);

    // Inserting at RowCount appends; one beyond fails the index check.
    TRowPropertyList_Short* appended = v.InsertRow(v.RowCount());
    ASSERT_NE(appended, nullptr);
    EXPECT_EQ(v.IndexOfRow(appended), 3);
    EXPECT_EQ(appended->RowID(), 0);
    EXPECT_EQ(appended->PropSortOrder(), 0);
    EXPECT_TRUE(capture.shown.empty());
    EXPECT_EQ(v.InsertRow(v.RowCount() + 1), nullptr);
    ASSERT_EQ(capture.shown.size(), 1u);
    EXPECT_EQ(capture.shown[0].text,
              QStringLiteral("Der angegebene Index liegt außerhalb der Grenzwerte.  -  Index: 5, Maximal "
                             "möglicher Wert: 4"));

    // A row knows its place in its owner table.
    EXPECT_EQ(appended->GetListIndex(), 3);
    EXPECT_EQ(v.GetRow(1)->GetListIndex(), 1);
    TRowPropertyList_Short loose(nullptr, nullptr);
    EXPECT_EQ(loose.GetListIndex(), -1);

    EXPECT_EQ(v.RemoveRow(appended, true), 3);
    v.UpdateRowSortOrder();
    EXPECT_EQ(v.GetRow(2)->PropSortOrder(), 3);
    EXPECT_EQ(v.GetRow(0)->PropSortOrder(), 1);

    // Slots grow by 4 while the table holds at most 15 rows, then by 8.
    TPr_Table_Short many(nullptr, nullptr, pkTable);
    std::vector<int> capacities;
    for (int i = 0; i < 17; ++i)
        capacities.push_back((many.NewRow(false), many.Capacity()));
    EXPECT_EQ(capacities[0], 4);
    EXPECT_EQ(capacities[4], 8);
    EXPECT_EQ(capacities[15], 16);
    EXPECT_EQ(capacities[16], 24);
    EXPECT_FALSE(many.ReserveRowCapacity(0));
}

TEST(TableValue, NewRowWithDefaultValues)
{
    TableFixture t;
    auto* klasse = dynamic_cast<TPr_LongInt*>(t.definition.GetCol(1));
    ASSERT_TRUE(klasse->SetValue_LongInt(3));
    dynamic_cast<TPr_Text*>(t.definition.GetCol(0))->SetValue_Text(QStringLiteral("C24"));
    TRowPropertyList_Short* row = t.value.NewRow_WithDefaultValues(-5);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->RowID(), -5);
    ASSERT_EQ(row->Count(), 3);
    EXPECT_EQ(row->Get(0)->GetValueAsString(), QStringLiteral("C24"));
    EXPECT_EQ(row->Get(1)->GetValueAsString(), QStringLiteral("3"));
    EXPECT_EQ(row->Get(1)->SourceProperty(), klasse);
    EXPECT_EQ(row->Get(2)->ID(), 3);
    EXPECT_EQ(row->OwnerTableShort(), &t.value);

    TPr_Table_Short unbound(nullptr, nullptr, pkTable);
    EXPECT_EQ(unbound.NewRow_WithDefaultValues(), nullptr);
}

TEST(TableValue, SortByOneColumn)
{
    TableFixture t;
    t.addRow(QStringLiteral("B"), 2);
    t.addRow(QStringLiteral("A"), 1);
    // Two rows: the first gap is 1, so one comparison decides.
    t.value.RowSortByCol(1, true, nullptr);
    EXPECT_EQ(t.rows(), (QStringList{"A/1", "B/2"}));
    t.value.RowSortByCol(2, false, nullptr);
    EXPECT_EQ(t.rows(), (QStringList{"B/2", "A/1"}));
    t.addRow(QStringLiteral("C"), 0, true);
    t.value.RowSortByCol(3, true, nullptr); // true after false
    EXPECT_EQ(t.rows().last(), QStringLiteral("C/0"));
    t.value.RowSortByCol(99, true, nullptr); // no such column: no sort
    EXPECT_EQ(t.rows().last(), QStringLiteral("C/0"));

    // Descending over equal texts keeps swapping; the rows end in some order.
    TableFixture same;
    for (int i = 0; i < 3; ++i)
        same.addRow(QStringLiteral("X"), i);
    same.value.RowSortByCol(1, false, nullptr);
    QStringList sorted = same.rows();
    sorted.sort();
    EXPECT_EQ(sorted, (QStringList{"X/0", "X/1", "X/2"}));

    t.value.GetRow(0)->SetPropSortOrder(9);
    t.value.RowSortOrderSort();
    EXPECT_EQ(t.value.GetRow(2)->PropSortOrder(), 9);
}

TEST(TableValue, SortByDefinitionKeys)
{
    TableFixture t;
    // Sort indexes [2, -1, 0]: the second column descending first, then rows
    // with equal second cells by the first column ascending.
    t.definition.SetColSortIndex(0, 2);
    t.definition.SetColSortIndex(1, -1);
    t.addRow(QStringLiteral("B"), 1);
    t.addRow(QStringLiteral("A"), 2);
    t.addRow(QStringLiteral("C"), 1);
    t.addRow(QStringLiteral("A"), 1);
    t.value.RowSortByTypDefinition(nullptr);
    EXPECT_EQ(t.rows(), (QStringList{"A/2", "A/1", "B/1", "C/1"}));

    // Without a definition nothing moves.
    t.value.SetSourceProperty(nullptr);
    t.value.RowCustomSort([](TRowPropertyList_Short* a, TRowPropertyList_Short* b, int,
                             const TChooseCompareProc&) { return a->RowID() < b->RowID(); },
                          0, nullptr);
    const QStringList byRowID = t.rows();
    t.value.RowSortByTypDefinition(nullptr);
    EXPECT_EQ(t.rows(), byRowID);
}

TEST(TableValue, CountsAndChoiceList)
{
    TableFixture t;
    t.addRow(QStringLiteral("A"), 1)->SetRowID(7);
    t.addRow(QStringLiteral("B"), 2);
    t.addRow(QStringLiteral("A"), 1)->SetRowID(7);

    TPr_Text_Short text(nullptr, nullptr, pkText);
    text.SetValue_Text(QStringLiteral("A"));
    EXPECT_EQ(t.value.CountOfExistingValues(0, &text), 2);
    text.SetValue_Text(QStringLiteral("a"));
    EXPECT_EQ(t.value.CountOfExistingValues(0, &text), 0);
    TPr_LongInt_Short one(nullptr, nullptr, pkLongInt);
    one.SetValue_LongInt(1);
    EXPECT_EQ(t.value.CountOfExistingValues(1, &one), 2);
    EXPECT_EQ(t.value.CountOfExistingValues(5, &one), 0);
    // Date-times are never counted.
    TPr_DateTime_Short when(nullptr, nullptr, pkDateTime);
    TableFixture dates;
    dates.definition.HeaderRow()->NewItem(4, QStringLiteral("Datum"), pkDateTime);
    dates.value.NewRow_WithDefaultValues()->Get(3)->AssignValue(&when);
    EXPECT_EQ(dates.value.CountOfExistingValues(3, &when), 0);

    TComboItems items{{QStringLiteral("vorher"), nullptr}};
    EXPECT_EQ(t.value.UpdateColComboItems(
                  items, 7, [](TPropertyObject_Short* cell) { return "<" + cell->GetValueAsString() + ">"; }),
              3);
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[1].Text, QStringLiteral("<A>"));
    EXPECT_EQ(items[2].Row, t.value.GetRow(1));
    items.clear();
    EXPECT_EQ(t.value.UpdateColComboItems(items, 7, nullptr), 2);
    EXPECT_EQ(t.value.UpdateColComboItems(items, 8, nullptr), -1);
}

TEST(TableValue, AssignmentAndChangeStatus)
{
    MessageCapture capture;
    TableFixture t;
    t.addRow(QStringLiteral("A"), 1)->SetRowID(4);
    t.value.SetViewHeight(120);

    TPr_Table_Short copy(&t.definition, nullptr, pkTable);
    copy.NewRow(true);
    copy.ResetStatus();
    ASSERT_TRUE(copy.AssignValue(&t.value));
    ASSERT_EQ(copy.RowCount(), 1);
    EXPECT_NE(copy.GetRow(0), t.value.GetRow(0));
    EXPECT_EQ(copy.GetRow(0)->RowID(), 4);
    EXPECT_EQ(copy.GetCell(0, 0)->GetValueAsString(), QStringLiteral("A"));
    EXPECT_EQ(copy.ViewHeight(), 120);
    EXPECT_FALSE(copy.Status_Changed());
    EXPECT_EQ(copy.GetValueAsString(), QStringLiteral("Tabelle"));
    EXPECT_EQ(copy.CompareValue(&t.value), -2);

    // From a definition: false, and the value is left without rows.
    EXPECT_FALSE(copy.AssignValue(&t.definition));
    EXPECT_EQ(copy.RowCount(), 0);

    // A changed cell makes the table report changes; resetting with its
    // values clears them, without them only the table's own bits.
    t.value.ResetStatus();
    EXPECT_FALSE(t.value.HasPropertyChanges(stAllChanging));
    dynamic_cast<TPr_Text_Short*>(t.value.GetCell(0, 0))->SetValue_Text(QStringLiteral("B"));
    EXPECT_TRUE(t.value.HasPropertyChanges(stProperty_ShortChanged));
    t.value.ResetStatus(true, false);
    EXPECT_TRUE(t.value.HasPropertyChanges(stProperty_ShortChanged));
    t.value.ResetStatus();
    EXPECT_FALSE(t.value.HasPropertyChanges(stProperty_ShortChanged));
    t.value.GetRow(0)->SetPropServerInfo(siError);
    EXPECT_TRUE(t.value.HasPropertyServerInfo({siError}));

    // A column changed in the definition shows under the property change types.
    t.definition.ResetStatus();
    t.definition.GetCol(1)->SetName(QStringLiteral("K"));
    EXPECT_TRUE(t.definition.HasPropertyChanges(stPropertyChanged));
    EXPECT_FALSE(t.definition.HasPropertyChanges(stObjectAllChanging));
    t.definition.ResetStatus();
    EXPECT_FALSE(t.definition.HasPropertyChanges(stPropertyChanged));

    t.value.SetRowHeight(0, 40);
    EXPECT_EQ(t.value.GetRowHeight(0), 40);
    EXPECT_TRUE(t.value.Status_Changed());
    EXPECT_TRUE(capture.shown.empty());
}

TEST(TableValue, ValuePartByVersion)
{
    TableFixture t;
    TRowPropertyList_Short* row = t.value.NewRow(false);
    row->SetRowID(3);
    row->NewItem(nullptr, pkBoolean);
    t.value.SetViewHeight(7);
    QByteArray rowBytes;
    {
        TStoreWriter w(rowBytes);
        row->WriteToStream(w);
    }
    const QByteArray v17 = Bytes().i32(1).bytes(rowBytes).i16(7);
    EXPECT_EQ(ValuePart(t.value), v17);

    TPr_Table_Short read(nullptr, nullptr, pkTable);
    EXPECT_EQ(ReadValuePart(read, v17, 17), 0);
    ASSERT_EQ(read.RowCount(), 1);
    EXPECT_EQ(read.GetRow(0)->RowID(), 3);
    EXPECT_EQ(read.GetRow(0)->OwnerTableShort(), &read);
    EXPECT_EQ(read.GetCell(0, 0)->PropertyKind(), pkBoolean);
    EXPECT_EQ(read.ViewHeight(), 7);

    // Version 10: no view height; a row of version 4 has only its sort order,
    // row id and height.
    const QByteArray v10 = Bytes().i32(1).u8(9).i32(0).u8(10).i16(2).i32(6).i32(-1);
    TPr_Table_Short old(nullptr, nullptr, pkTable);
    old.SetViewHeight(5);
    EXPECT_EQ(ReadValuePart(old, v10, 4), 0);
    ASSERT_EQ(old.RowCount(), 1);
    EXPECT_EQ(old.GetRow(0)->RowID(), 6);
    EXPECT_EQ(old.GetRow(0)->PropSortOrder(), 2);
    EXPECT_EQ(old.ViewHeight(), -1);

    // A row count beyond the bytes fails the reader without a huge reservation.
    TPr_Table_Short cut(nullptr, nullptr, pkTable);
    EXPECT_EQ(ReadValuePart(cut, Bytes().i32(0x7FFFFFFF).u8(9), 17), -1);
    EXPECT_LE(cut.Capacity(), 4);
}

} // namespace
} // namespace objectstore
