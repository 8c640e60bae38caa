// Tests of the line-type table and of splitting entities into dashes and dots.
#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_layer.h"
#include "cad/document/cad_ltype.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/line.h"
#include "cad/entities/point.h"
#include "core/objectstore/store_messages.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace cad {
namespace {

TEST(CADLTypeList, StandardSet)
{
    TCAD_Document doc;
    doc.New(true);
    const TCAD_LTypeList& lt = *doc.LTypes();
    ASSERT_EQ(lt.Count(), 5);
    const char* names[] = {"Continuous", "Dashed line", "Dotted line", "Dash-dotted line",
                           "Dash-dot-dotted line"};
    const double lengths[] = {0, 10, 5, 15, 20};
    const int elements[] = {0, 2, 2, 4, 6};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lt.GetItem(i)->Name(), names[i]);
        EXPECT_EQ(lt.GetItem(i)->ID(), i);
        EXPECT_EQ(lt.GetItem(i)->Linestyle().PatternLength(), lengths[i]);
        EXPECT_EQ(lt.GetItem(i)->Linestyle().Flag73(), elements[i]);
        EXPECT_EQ(lt.GetItem(i)->Linestyle().complexelement().Count(), elements[i]);
        EXPECT_FALSE(lt.GetItem(i)->Handle().isEmpty());
    }
    // In the dash list a positive entry draws, a negative one skips and 0 leaves a dot. The 15
    // units of the dash-dotted line checked above are |5| + |-5| + 0 + |-5|.
    EXPECT_EQ(lt.GetItem(3)->Linestyle().dashlength(), (std::vector<double>{5, -5, 0, -5}));
    EXPECT_EQ(doc.GetCurrentLType()->Name(), "Continuous");
    // The line-type table reports the fixed object ID -3; the text-style table reports -5.
    EXPECT_EQ(lt.UniObjectID(), -3);
    EXPECT_FALSE(lt.GetItem(0)->IsPatterned());
    EXPECT_TRUE(lt.GetItem(1)->IsPatterned());
}

TEST(CADLTypeList, IdsLookupsAndRefusals)
{
    TCAD_Document doc;
    TCAD_LTypeList& lt = *doc.LTypes();
    // An empty table offers 0 as its free ID.
    EXPECT_EQ(lt.GetLocalFree_LTypeID(), 0);
    // The IDs are set in the order 1, 0, 3. The free ID is then the smallest unused value, 2, not
    // Count() or the highest ID plus one.
    for (int id : {1, 0, 3})
        lt.NewLType("x")->SetID(id);
    EXPECT_EQ(lt.GetLocalFree_LTypeID(), 2);
    // Duplicate names are accepted. IndexOfName then returns 3, the last exact match, and a name
    // differing only in case is not found.
    lt.NewLType("x");
    EXPECT_EQ(lt.IndexOfName("x"), 3);
    EXPECT_EQ(lt.IndexOfName("X"), -1);
    // Lookup by ID ignores position: ID 3 was given to the third entry, at index 2.
    EXPECT_EQ(lt.GetLType_ByID(3), lt.GetItem(2));

    // New(true) replaces the four test entries with the standard set of five.
    doc.New(true);
    QStringList messages;
    const auto saved = objectstore::UniListMessageCallback;
    // Refused deletions are reported through the object store's message hook. This lambda records
    // each text and returns 0 instead of showing a dialog.
    objectstore::UniListMessageCallback = [&](const QString& m, objectstore::TMsgDlgType, unsigned, int) {
        messages << m;
        return 0;
    };
    // The continuous line type is refused.
    EXPECT_FALSE(lt.Delete(lt.IndexOfName("Continuous")));
    // Making the dotted line current protects it too, which gives the second message.
    doc.SetCurrentLType(lt.GetItem(2));
    EXPECT_FALSE(lt.Delete(2));
    // The hook is restored before the checks, so the lambda that captures the local list is not
    // left installed.
    objectstore::UniListMessageCallback = saved;
    EXPECT_EQ(messages, QStringList({"Can not delete LType", "Can not delete LType"}));
    // Index 1, the dashed line, is neither continuous nor current. It is removed and four entries
    // remain.
    EXPECT_TRUE(lt.Delete(1));
    EXPECT_EQ(lt.Count(), 4);
    // A standard line type counts as used; the others only through the drawing.
    EXPECT_TRUE(lt.GetItem(1)->IsLTypeUsed() == false);
    TCAD_LType own("own", &lt);
    own.SetID(2);
    EXPECT_TRUE(own.IsLTypeUsed());
}

// The pieces of a dash list: lines as (start x, end x) along the X axis, points as (x, x).
std::vector<std::pair<double, double>> Pieces(const TCAD_EntityList& list)
{
    // Only lines and points are picked out by dynamic_cast. Entities of any other kind are left
    // out of the result.
    std::vector<std::pair<double, double>> result;
    for (const auto& e : list) {
        if (const auto* l = dynamic_cast<const TLine_*>(e.get()))
            result.push_back({l->P1().x, l->P2().x});
        else if (const auto* p = dynamic_cast<const TPoint_*>(e.get()))
            result.push_back({p->P1().x, p->P1().x});
    }
    return result;
}

using Segments = std::vector<std::pair<double, double>>;

class LineTypeSplitting : public ::testing::Test
{
protected:
    // Each test starts from the standard tables, so the line types are found by their standard
    // names.
    void SetUp() override { doc.New(true); }

    // Adds a line from the origin along +X of the given length to the fixture's list. It splits
    // that line with the named line type and returns the pieces as x intervals.
    Segments split(const char* ltypeName, double length, double lts)
    {
        TLine_* line = list.AddLine(1, 1, 0, cZAxis, 0, {0, 0, 0}, {length, 0, 0});
        line->SetLineTypeScale(lts); // creation would turn 0 into 1
        TCAD_EntityList pieces(&doc, eltStandard);
        doc.LTypes()->GetLType_ByName(ltypeName)->GetLTypePoints(*line, &pieces);
        // Whatever type the output list was created with, splitting leaves it marked as a
        // line-type list.
        EXPECT_EQ(pieces.ListType(), eltLinetype);
        return Pieces(pieces);
    }

    TCAD_Document doc;
    TCAD_EntityList list{&doc, eltStandard};
};

TEST_F(LineTypeSplitting, DashesAndDotsAlongALine)
{
    struct Case
    {
        const char* ltype;
        double length;
        double lts;
        Segments expected;
    };
    // The dashed line alternates 5 drawn and 5 skipped units at scale 1. At line-type scale 0.1
    // its 10-unit pattern shrinks to 1 unit, with dashes of 0.5.
    const Case cases[] = {
        // The last gap ends exactly at 100: one more dash of length 0 there.
        {"Dashed line",
         100,
         1,
         {{0, 5},
          {10, 15},
          {20, 25},
          {30, 35},
          {40, 45},
          {50, 55},
          {60, 65},
          {70, 75},
          {80, 85},
          {90, 95},
          {100, 100}}},
        // The last dash is cut at the end.
        {"Dashed line", 12, 1, {{0, 5}, {10, 12}}},
        // The gap comes first.
        {"Dotted line", 20, 1, {{5, 5}, {10, 10}, {15, 15}, {20, 20}}},
        // 1000 x 0.002 = 2 > 10 x 0.1: solid.
        {"Dashed line", 1000, 0.1, {{0, 1000}}},
        // 100 x 0.002 = 0.2 < 1: dashes of 0.5.
        {"Dashed line", 2.2, 0.1, {{0, 0.5}, {1, 1.5}, {2, 2.2}}},
        // A line-type scale of 0 draws solid.
        {"Dashed line", 30, 0, {{0, 30}}},
        {"Continuous", 30, 1, {{0, 30}}},
    };
    // Every case adds another line to the same fixture list; only the pieces list is new for each
    // split.
    for (const Case& c : cases) {
        const Segments got = split(c.ltype, c.length, c.lts);
        // ASSERT ends the test on a count mismatch, so the loop below never indexes past the
        // shorter vector.
        ASSERT_EQ(got.size(), c.expected.size()) << c.ltype << " " << c.length;
        for (std::size_t i = 0; i < got.size(); ++i) {
            // The tolerance absorbs rounding from stepping through the pattern, for example the
            // cut end at 2.2.
            EXPECT_NEAR(got[i].first, c.expected[i].first, 1e-9)
                << c.ltype << " " << c.length << " piece " << i;
            EXPECT_NEAR(got[i].second, c.expected[i].second, 1e-9)
                << c.ltype << " " << c.length << " piece " << i;
        }
    }
}

TEST_F(LineTypeSplitting, ThePatternScalesWithTheGlobalScale)
{
    // The global scale 2 times the line's own scale 1 makes dashes and gaps 10 units long. That
    // gives a dash 0-10, a gap 10-20, and a dash from 20 cut at 25.
    doc.Globals()->SetLTScale(2);
    EXPECT_EQ(split("Dashed line", 25, 1), (Segments{{0, 10}, {20, 25}}));
}

TEST_F(LineTypeSplitting, APatternOfDotsOnlyIsDrawnSolid)
{
    // A user pattern of two dots with a pattern length of 4. It is expected back as one solid
    // piece, not as dots every 4 units.
    TCAD_LType* dots = doc.LTypes()->NewLType("dots");
    dots->SetHandle("AA");
    dots->Linestyle().SetDashlength({0, 0});
    dots->Linestyle().SetFlag73(2);
    dots->Linestyle().SetPatternLength(4);
    EXPECT_EQ(split("dots", 50, 1), (Segments{{0, 50}}));
}

TEST_F(LineTypeSplitting, PiecesTakeTheEntitysLookAndTheCurrentValuesReturn)
{
    TCAD_Layer* b = doc.Layers()->NewLayer("B");
    // With the dashed type a 12-unit line splits into a dash 0-5 and a dash 10-12, hence two
    // pieces.
    TLine_* line = list.AddLine(3, 1, 1, cZAxis, 0, {0, 0, 0}, {12, 0, 0});
    line->SetColIndex(5);
    line->SetLayerID(b->ID());
    line->SetLineTypeID(1);
    TCAD_LType* before = doc.GetCurrentLType();
    TCAD_Layer* layerBefore = doc.CurrentLayer();
    TCAD_EntityList pieces(&doc, eltStandard);
    doc.LTypes()->GetItem(1)->GetLTypePoints(*line, &pieces);
    ASSERT_EQ(pieces.Count(), 2);
    for (const auto& p : pieces) {
        // Each piece takes the line's colour 5, its layer "B" and its width 3. It gets line type 0
        // and scale 1 so it draws solid, and it is not visible itself.
        EXPECT_EQ(p->ColIndex(), 5);
        EXPECT_EQ(p->LayerID(), b->ID());
        EXPECT_EQ(p->LineTypeID(), 0); // "Continuous"
        EXPECT_EQ(p->LineWidth(), 3);
        EXPECT_FALSE(p->Visibility());
        EXPECT_EQ(p->LineTypeScale(), 1);
    }
    // Splitting must leave the document's current line type and current layer as they were.
    EXPECT_EQ(doc.GetCurrentLType(), before);
    EXPECT_EQ(doc.CurrentLayer(), layerBefore);
    // A second split starts afresh.
    doc.LTypes()->GetItem(1)->GetLTypePoints(*line, &pieces);
    EXPECT_EQ(pieces.Count(), 2);
    // With no output list the call is still made; the test only requires it to return.
    doc.LTypes()->GetItem(1)->GetLTypePoints(*line, nullptr);
}

// A line whose runs are an outline: the pattern flows round the corners.
struct OutlineLine : TLine_
{
    OutlineLine(TCAD_EntityList* l) : TLine_(1, 1, true, cZAxis, 0, {}, {}, 0, 0, 0, l, 2, QString()) {}
    TPointList outline;
    // The override hands the splitter this point list instead of the line's two ends.
    void SplitByLineType(TLTypeSplitter& s) override { s.Outline(outline, true); }
};

TEST_F(LineTypeSplitting, AroundASquare)
{
    OutlineLine square(&list);
    // Four sides of 4 units each, 16 in all, closed by repeating the first point.
    square.outline = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}};
    TCAD_EntityList pieces(&doc, eltStandard);
    doc.LTypes()->GetLType_ByName("Dashed line")->GetLTypePoints(square, &pieces);
    // Dash 0-4 on side 1 and 1 unit into side 2; gap to 2 units into side 3; dash from 2 on
    // side 3 over the corner 3 units into side 4; gap to the end.
    std::vector<std::pair<TPoint3D, TPoint3D>> dashes;
    for (const auto& e : pieces)
        if (const auto* l = dynamic_cast<const TLine_*>(e.get()))
            dashes.push_back({l->P1(), l->P2()});
    // A dash that crosses a corner comes back as two lines, one per side. The two dashes therefore
    // give four lines.
    const std::vector<std::pair<TPoint3D, TPoint3D>> expected = {
        {{0, 0, 0}, {4, 0, 0}}, {{4, 0, 0}, {4, 1, 0}}, {{2, 4, 0}, {0, 4, 0}}, {{0, 4, 0}, {0, 1, 0}}};
    ASSERT_EQ(dashes.size(), expected.size());
    for (std::size_t i = 0; i < dashes.size(); ++i) {
        // The points are compared by 3D distance, so rounding in any coordinate is tolerated.
        EXPECT_NEAR(dashes[i].first.Distance(expected[i].first), 0, 1e-9) << i;
        EXPECT_NEAR(dashes[i].second.Distance(expected[i].second), 0, 1e-9) << i;
    }
}

} // namespace
} // namespace cad
