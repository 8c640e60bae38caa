// Tests of the dimension-style table: defaults, handles, refusals with their notices, the changed
// flag and usage.
#include "cad/document/cad_dimstyle.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"

#include <gtest/gtest.h>

#include <vector>

namespace cad {
namespace {

// One call of the notice handler; the defaulted == lets a whole sequence be compared in one
// expectation.
struct Notice
{
    int code;
    int index;
    QString text;
    bool operator==(const Notice&) const = default;
};

class DimStyleTest : public ::testing::Test
{
protected:
    DimStyleTest()
    {
        // Installed in the fixture's constructor, before any test body runs, so every notice is
        // recorded in the order it was raised.
        doc.SetNoticeHandler([this](int code, int index, const QString& text) {
            notices.push_back({code, index, text});
        });
    }
    TCAD_Document doc;
    std::vector<Notice> notices;
};

TEST_F(DimStyleTest, FreshTableAndStandardStyle)
{
    TCAD_DimStyleList& table = *doc.DimStyles();
    EXPECT_EQ(table.Count(), 0);
    // A fresh, empty table already reports both changed flags as set.
    EXPECT_TRUE(table.Changed());
    EXPECT_TRUE(table.Status_Changed());
    EXPECT_EQ(doc.CurrentDimStyle(), nullptr);
    EXPECT_EQ(table.UniObjectID(), -10);

    // Clear(true) leaves exactly the one Standard style and makes it the document's current style.
    table.Clear(true);
    ASSERT_EQ(table.Count(), 1);
    const TCAD_DimStyle& s = *table.Get(0);
    EXPECT_EQ(s.Name(), "Standard");
    EXPECT_EQ(doc.CurrentDimStyle(), &s);
    EXPECT_EQ(s.ID(), 0);
    // A sample of the defaults, one of each type.
    EXPECT_EQ(s.DIMALTD(), 4);
    // Compared exactly as a double, so the default must be this very literal.
    EXPECT_EQ(s.DIMALTF(), 0.0394);
    EXPECT_EQ(s.DIMALTU(), 8);
    EXPECT_EQ(s.DIMASZ(), 2.5);
    EXPECT_EQ(s.DIMATFIT(), 3);
    EXPECT_EQ(s.DIMBLK(), "00");
    EXPECT_EQ(s.DIMDEC(), 2);
    EXPECT_EQ(s.DIMDLI(), 3.75);
    EXPECT_EQ(s.DIMEXO(), 0.625);
    EXPECT_EQ(s.DIMLWD(), -2);
    EXPECT_EQ(s.DIMTAD(), 1);
    EXPECT_EQ(s.DIMTDEC(), 2);
    EXPECT_EQ(s.DIMTXSTY(), "STANDARD");
    EXPECT_EQ(s.DIMZIN(), 8);
    EXPECT_TRUE(s.DIMPOST().isEmpty());
    // 232 plus name (8), handle and the texts: "00" four times and "STANDARD".
    EXPECT_EQ(s.GetSavesize(), 232 + 8 + int(s.Handle().size()) + 4 * 2 + 8);
    EXPECT_TRUE(s.IsDimStyleUsed());
}

TEST_F(DimStyleTest, NamesIgnoreCaseAndHandlesFollowTheSeed)
{
    TCAD_DimStyleList& table = *doc.DimStyles();
    table.Clear(true);
    // A name differing only in case is refused with -1 and nothing is added.
    EXPECT_EQ(table.NewDimStyle("standard"), -1);
    EXPECT_EQ(table.IndexOfName("STANDARD"), 0);
    const QString before = doc.Globals()->Handseed();
    TCAD_DimStyle* holz = table.NewDimStyleEx("Holz");
    ASSERT_NE(holz, nullptr);
    // The new style takes the handle seed as it was before creation; the lookup by handle below
    // ignores case.
    EXPECT_EQ(holz->Handle(), before);
    EXPECT_EQ(holz->ID(), 1);
    EXPECT_EQ(table.IndexOfHandle(before.toLower()), 1);
    EXPECT_EQ(table.GetDimStyleNameByHandle(before), "Holz");
    // Finds the existing style by name ignoring case and returns its index instead of adding one.
    EXPECT_EQ(table.Create_Or_Find_DimStyle("HOLZ"), 1);
    // A style without table has no handle and id -1.
    const TCAD_DimStyle loose("Lose", nullptr);
    EXPECT_TRUE(loose.Handle().isEmpty());
    EXPECT_EQ(loose.ID(), -1);
    // Add copies the values into a new entry with its own id.
    TCAD_DimStyle copy("Kopie", nullptr);
    copy.FillWithDefault();
    copy.SetDIMASZ(5);
    const int index = table.Add(copy);
    ASSERT_EQ(index, 2);
    EXPECT_EQ(table.Get(2)->DIMASZ(), 5);
    EXPECT_EQ(table.Get(2)->ID(), 2);
    // The second Add of the same copy is refused because the name is already in the table.
    EXPECT_EQ(table.Add(copy), -1);
}

TEST_F(DimStyleTest, SettersMarkTheTableOnlyOnChange)
{
    TCAD_DimStyleList& table = *doc.DimStyles();
    table.Clear(true);
    TCAD_DimStyle& s = *table.Get(0);
    // Both flags are cleared first so only the setters can raise them; 2.5 is the Standard
    // default, so the first call changes nothing.
    table.SetChanged(false);
    table.SetStatus_Changed(false);
    s.SetDIMASZ(2.5);
    EXPECT_FALSE(table.Changed());
    EXPECT_FALSE(table.Status_Changed());
    s.SetDIMASZ(3);
    EXPECT_TRUE(table.Changed());
    EXPECT_TRUE(table.Status_Changed());
}

TEST_F(DimStyleTest, DeleteRefusesStandardAndCurrentAndReportsBadIndexes)
{
    TCAD_DimStyleList& table = *doc.DimStyles();
    table.Clear(true);
    table.NewDimStyle("A");
    table.NewDimStyle("B");
    table.NewDimStyle("C");
    // Index 0 is Standard and index 3 is made current, so both are refused; index 7 and Get(-1)
    // are out of range and report an index error.
    EXPECT_FALSE(table.Delete(0));
    doc.SetCurrentDimStyle(table.Get(3));
    EXPECT_FALSE(table.Delete(3));
    EXPECT_FALSE(table.Delete(7));
    EXPECT_EQ(table.Get(-1), nullptr);
    EXPECT_EQ(notices, (std::vector<Notice>{{cNoticeCannotDelete, 0, QString()},
                                            {cNoticeCannotDelete, 3, QString()},
                                            {cNoticeIndexError, 7, "DimStylelist"},
                                            {cNoticeIndexError, -1, "DimStylelist"}}));
    EXPECT_EQ(table.Count(), 4);
    // Deleting "A" at index 1 moves B and C down by one.
    EXPECT_TRUE(table.Delete(1));
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(table.Get(1)->Name(), "B");
    EXPECT_EQ(table.Get(2)->Name(), "C");
    // Remove matches the name ignoring case and returns the index it held; the second call finds
    // nothing.
    EXPECT_EQ(table.Remove("b"), 1);
    EXPECT_EQ(table.Remove("b"), -1);
}

TEST_F(DimStyleTest, StandardIsUsedEvenInAnEmptyDocument)
{
    TCAD_DimStyleList& table = *doc.DimStyles();
    table.Clear(true);
    table.NewDimStyle("Frei");
    // Standard counts as used although no entity refers to it; a fresh style does not.
    EXPECT_TRUE(table.Get(0)->IsDimStyleUsed());
    EXPECT_FALSE(table.Get(1)->IsDimStyleUsed());
}

} // namespace
} // namespace cad
