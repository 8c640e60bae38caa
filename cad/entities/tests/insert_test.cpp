// Tests of the block reference: its matrix with the block's base point, arrays, drawing with the
// block colour, extents, nested snaps and the attributes.
#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_layer.h"
#include "cad/entities/attrib.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/insert.h"
#include "cad/entities/line.h"
#include "cad/entities/tests/screen_maps.h"
#include "cad/geometry/xml_node.h"
#include "cad/tests/recorded_calls.h"
#include "core/objectstore/store_messages.h"
#include "testsupport/test_data.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <numbers>

namespace cad {
namespace {

using test::RecordingContext;
using test::ScreenXY;

void ExpectPoint(const TPoint3D& actual, const TPoint3D& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-9) << what;
}

class Inserts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc.New(true);
        block = doc.Blockliste()->NewItem();
        block->SetBlockName("B");
        // A unit line along X; by-block colour.
        TLine_* line = block->EntityList()->AddLine(1, 1, 0, cZAxis, 0, {0, 0, 0}, {1, 0, 0});
        line->SetColIndex(0);
    }
    TInsert_* insert(const TPoint3D& p1, const TPoint3D& scale = {1, 1, 1}, double rotation = 0,
                     std::uint8_t columns = 1, std::uint8_t rows = 1, double dx = 0, double dy = 0)
    {
        return list.AddInsert(1, 1, 0, cZAxis, 0, rotation, "B", p1, scale, dx, dy, 0, columns, rows);
    }
    TFangContextInfo context()
    {
        TFangContextInfo fci;
        fci.map_fn = ScreenXY;
        fci.Fangrectwidth = 6;
        return fci;
    }

    TCAD_Document doc;
    TCAD_Block* block = nullptr;
    TCAD_EntityList list{&doc, eltStandard};
};

TEST_F(Inserts, MatrixScalesRotatesAndPlacesTheBasePoint)
{
    TInsert_* a = insert({10, 0, 0}, {2, 2, 2}, std::numbers::pi / 2);
    EXPECT_EQ(a->EntityKind(), 9);
    ExpectPoint(Point3DTransform({1, 0, 0}, a->GetOCS_WCS()), {10, 2, 0}, "scale 2, quarter turn");

    // The base point lands on the insertion point; the block around it is scaled and turned.
    block->SetBasePoint({5, 0, 0});
    TInsert_* b = insert({20, 0, 0}, {2, 2, 2}, std::numbers::pi / 2);
    ExpectPoint(Point3DTransform({5, 0, 0}, b->GetOCS_WCS()), {20, 0, 0}, "base point");
    ExpectPoint(Point3DTransform({6, 0, 0}, b->GetOCS_WCS()), {20, 2, 0}, "one unit beside it");

    // Another extrusion turns the placed block into its plane: (0, 0, -1) mirrors X.
    TInsert_* c = list.AddInsert(1, 1, 0, {0, 0, -1}, 0, 0, "B", {3, 0, 0}, {1, 1, 1}, 0, 0, 0, 1, 1);
    ExpectPoint(Point3DTransform({6, 0, 0}, c->GetOCS_WCS()), {-4, 0, 0}, "mirrored");
}

TEST_F(Inserts, ArraysDrawEveryCopyInBlockUnits)
{
    struct Case
    {
        std::uint8_t columns, rows;
        std::size_t copies;
    };
    for (const Case& c : {Case{3, 2, 6}, Case{1, 1, 1}, Case{0, 2, 0}, Case{2, 0, 0}}) {
        TCAD_EntityList own(&doc, eltStandard);
        own.AddInsert(1, 1, 0, cZAxis, 0, 0, "B", {}, {2, 2, 2}, 5, 4, 0, c.columns, c.rows);
        RecordingContext rc;
        own.Render_Primitives(rc.rci, sdLayer, {});
        EXPECT_EQ(rc.gl.callsNamed("glBegin").size(), c.copies) << int(c.columns) << " x " << int(c.rows);
        if (c.copies == 6) {
            std::vector<std::pair<double, double>> offsets;
            for (const GLCall& t : rc.gl.callsNamed("glTranslated"))
                offsets.push_back({t.args[0], t.args[1]});
            const std::vector<std::pair<double, double>> expected{{0, 0}, {0, 4},  {5, 0},
                                                                  {5, 4}, {10, 0}, {10, 4}};
            EXPECT_EQ(offsets, expected);
        }
        EXPECT_EQ(rc.gl.firstError(), 0u);
    }
}

TEST_F(Inserts, ByBlockColourComesFromTheReferenceOrItsLayer)
{
    TInsert_* a = insert({});
    a->SetColIndex(3);
    RecordingContext rc;
    list.Render_Primitives(rc.rci, sdLayer, {});
    EXPECT_EQ(block->EntityList()->BlockColInx(), 3);

    doc.Layers()->GetLayer(0)->SetColIndex(5);
    a->SetLayerID(doc.Layers()->GetLayer(0)->ID());
    a->SetColIndex(256);
    list.Render_Primitives(rc.rci, sdLayer, {});
    EXPECT_EQ(block->EntityList()->BlockColInx(), 5);
}

TEST_F(Inserts, ExtentsCoverTheArrayAndNeedTheBlock)
{
    TInsert_* a = insert({10, 0, 0}, {2, 2, 2}, 0, 3, 2, 5, 4);
    TPoint3D eMax = cEmptyMaxExtent, eMin = cEmptyMinExtent;
    ASSERT_TRUE(a->Max_Min_Extents(eMax, eMin));
    // The unit line at scale 2 from (10, 0); the last copy 2 x 5 x 2 and 1 x 4 x 2 further on.
    ExpectPoint(eMin, {10, 0, 0}, "min");
    ExpectPoint(eMax, {10 + 2 + 20, 8, 0}, "max");

    TInsert_* lost = list.AddInsert(1, 1, 0, cZAxis, 0, 0, "missing", {}, {1, 1, 1}, 0, 0, 0, 1, 1);
    eMax = cEmptyMaxExtent;
    eMin = cEmptyMinExtent;
    EXPECT_FALSE(lost->Max_Min_Extents(eMax, eMin));
}

TEST_F(Inserts, SnapsReachIntoTheBlockAndTheInsertionPoint)
{
    doc.Globals()->SetOSMode(64 | 1);
    block->SetBasePoint({1, 0, 0});
    // The base point (the line's end) lies on (10, 10); the line reaches back to (8, 10).
    TInsert_* a = insert({10, 10, 0}, {2, 2, 2}, 0, 2, 1, 10, 0);
    const TFangContextInfo fci = context();

    TFangResult near;
    a->ClosestVertex(ScreenXY({8, 10, 0}, nullptr), fci, near);
    EXPECT_EQ(near.OsModeFlag, 1);
    ExpectPoint(near.closest_vertex, {8, 10, 0}, "line end inside the block");
    EXPECT_EQ(near.EntityList.front(), a);
    // The second column, 10 block units on.
    TFangResult far;
    a->ClosestVertex(ScreenXY({28, 10, 0}, nullptr), fci, far);
    ExpectPoint(far.closest_vertex, {28, 10, 0}, "second copy");
    // The search leaves the block's parent matrix as it was.
    EXPECT_TRUE(block->EntityList()->parentMatrix() == Matrix::Identity());

    doc.Globals()->SetOSMode(64);
    TFangResult insertion;
    a->ClosestVertex(ScreenXY({10, 10, 0}, nullptr), fci, insertion);
    EXPECT_EQ(insertion.OsModeFlag, 64);
    ExpectPoint(insertion.closest_vertex, {10, 10, 0}, "insertion point");
    EXPECT_EQ(insertion.Entity, a);

    // No columns: nothing of the block to touch.
    a->SetFlag70(0);
    TFangResult none;
    a->ClosestVertex(ScreenXY({8, 10, 0}, nullptr), fci, none);
    EXPECT_TRUE(none.EntityList.empty());
}

TEST_F(Inserts, SettersNotifyOnChangeAndAttributesMoveAlong)
{
    TInsert_* a = insert({});
    int changes = 0;
    a->SetOnChange([&](const void*) { ++changes; });
    a->SetAngle(a->Angle());
    EXPECT_EQ(changes, 1); // the angle always notifies
    a->SetFlag44(0);
    a->SetScale({1, 1, 1 + 1e-12});
    EXPECT_EQ(changes, 1);
    a->SetFlag44(2);
    EXPECT_EQ(changes, 2);

    TAttrib_* attrib = a->EnsureAttribList().AddAttrib(1, 1, 0, cZAxis, 0, 0, {1, 1, 0}, {}, "120", "L", "",
                                                       2.5, 0, 0, 0, 0, 0, 0, 0);
    a->Move_({2, 3, 0});
    ExpectPoint(a->P1(), {2, 3, 0}, "insertion point");
    ExpectPoint(attrib->P1(), {3, 4, 0}, "attribute");
    a->SetAngle(0.5);
    RecordingContext rc;
    list.Render_Primitives(rc.rci, sdLayer, {});
    EXPECT_DOUBLE_EQ(attrib->InsertRotation(), 0.5);

    // A copy owns copies of the attributes.
    TInsert_* copy = static_cast<TInsert_*>(list.CopyItem(a));
    ASSERT_NE(copy->AttribList(), nullptr);
    ASSERT_EQ(copy->AttribList()->Count(), 1);
    EXPECT_NE(copy->AttribList()->GetItem(0), attrib);
}

// ---- blocks that would insert themselves

class SelfInsertion : public Inserts
{
protected:
    void SetUp() override
    {
        Inserts::SetUp();
        saved = objectstore::UniListMessageCallback;
        objectstore::UniListMessageCallback = [this](const QString& m, objectstore::TMsgDlgType, unsigned,
                                                     int) {
            messages << m;
            return 0;
        };
    }
    void TearDown() override { objectstore::UniListMessageCallback = saved; }

    TCAD_Block* newBlock(const QString& name)
    {
        TCAD_Block* b = doc.Blockliste()->NewItem();
        b->SetBlockName(name);
        return b;
    }
    static TInsert_* reference(TCAD_Block& in, const QString& name)
    {
        return in.EntityList()->AddInsert(1, 1, 0, cZAxis, 0, 0, name, {}, {1, 1, 1}, 0, 0, 0, 1, 1);
    }

    QStringList messages;
    objectstore::TUniListMessageCallback saved;
};

TEST_F(SelfInsertion, IsRefusedWhenMadeDirectlyOrThroughAnotherBlock)
{
    // The fixture's block B holds a line.
    TCAD_Block* a = newBlock("A");
    // Directly.
    EXPECT_EQ(reference(*a, "A"), nullptr);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("\"A\"")) << messages[0].toStdString();
    // Through a second block: A inserts B, so B may not insert A.
    ASSERT_NE(reference(*a, "B"), nullptr);
    EXPECT_EQ(reference(*block, "A"), nullptr);
    EXPECT_EQ(messages.size(), 2);
    // A reference of B to a block that does not exist yet may not be turned towards A.
    TInsert_* toC = reference(*block, "C");
    ASSERT_NE(toC, nullptr);
    toC->SetBlockName("A");
    EXPECT_EQ(toC->BlockName(), "C");
    EXPECT_EQ(messages.size(), 3);
    // D inserts A; named "C" it would be inserted by B and so insert itself.
    TCAD_Block* d = newBlock("D");
    ASSERT_NE(reference(*d, "A"), nullptr);
    d->SetBlockName("C");
    EXPECT_EQ(d->BlockName(), "D");
    EXPECT_EQ(messages.size(), 4);
    // A reference to A measures and draws A and B once each.
    TInsert_* top = list.AddInsert(1, 1, 0, cZAxis, 0, 0, "A", {}, {1, 1, 1}, 0, 0, 0, 1, 1);
    TPoint3D eMax = cEmptyMaxExtent, eMin = cEmptyMinExtent;
    ASSERT_TRUE(top->Max_Min_Extents(eMax, eMin));
    ExpectPoint(eMax, {1, 0, 0}, "extents");
    RecordingContext rc;
    list.Render_Primitives(rc.rci, sdLayer, {});
    EXPECT_EQ(rc.gl.firstError(), GLenum(GL_NO_ERROR));
}

TEST_F(SelfInsertion, IsRefusedWhenReadAndTheRestOfTheBlocksStays)
{
    TXMLRootNode root;
    ASSERT_TRUE(XMLParseRootNode(
        testsupport::TestData("cad/entities/tests/data/block_list_self_insertion.xml"), root));
    TCAD_BlockList& blocks = *doc.Blockliste();
    EXPECT_FALSE(blocks.LoadFromXML(root.get()));
    // One message for A inserting itself, one for the cycle of B and C (broken at its first block).
    ASSERT_EQ(messages.size(), 2) << messages.join('\n').toStdString();
    ASSERT_EQ(blocks.Count(), 3);
    const TCAD_Block* a = blocks.GetBlockByName("A");
    const TCAD_Block* b = blocks.GetBlockByName("B");
    const TCAD_Block* c = blocks.GetBlockByName("C");
    ASSERT_TRUE(a && b && c);
    ASSERT_EQ(a->EntityList()->Count(), 1); // the line stays
    EXPECT_EQ(a->EntityList()->GetItem(0)->EntityKind(), 2);
    EXPECT_EQ(b->EntityList()->Count(), 0);
    EXPECT_EQ(c->EntityList()->Count(), 2); // C keeps its line and its reference to B

    // A reference to C draws C's line and, through B, nothing more.
    TInsert_* top = list.AddInsert(1, 1, 0, cZAxis, 0, 0, "C", {}, {1, 1, 1}, 0, 0, 0, 1, 1);
    TPoint3D eMax = cEmptyMaxExtent, eMin = cEmptyMinExtent;
    ASSERT_TRUE(top->Max_Min_Extents(eMax, eMin));
    ExpectPoint(eMax, {0, 5, 0}, "extents");

    // A single block read on its own that inserts itself is refused as a whole.
    TCAD_Document other;
    other.New(true);
    EXPECT_EQ(other.Blockliste()->NewItemFromXML(root->Child(0)), nullptr);
    EXPECT_EQ(other.Blockliste()->Count(), 0);
    EXPECT_EQ(messages.size(), 3);
}

// Found by fuzzing: the file of the test above with the list types of its blocks damaged, so that a
// list read as no block's. The blocks' lists are a block's all the same, every cycle is broken while
// the entities are read (their extents are measured then), and the rest stays.
TEST_F(SelfInsertion, IsRefusedWhateverTypeTheFileGivesTheBlocksLists)
{
    TXMLRootNode root;
    ASSERT_TRUE(XMLParseRootNode(
        testsupport::TestData("cad/entities/tests/data/block_list_insert_cycle_damaged_types.xml"), root));
    TCAD_BlockList& blocks = *doc.Blockliste();
    EXPECT_FALSE(blocks.LoadFromXML(root.get()));
    ASSERT_EQ(blocks.Count(), 3);
    for (int i = 0; i < blocks.Count(); ++i)
        EXPECT_EQ(blocks.GetItem(i)->EntityList()->ListType(), eltBlock) << i;
    const TCAD_Block* a = blocks.GetBlockByName("A");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->EntityList()->Count(), 1);
    EXPECT_EQ(a->EntityList()->GetItem(0)->EntityKind(), 2);
    TInsert_* top = list.AddInsert(1, 1, 0, cZAxis, 0, 0, "C", {}, {1, 1, 1}, 0, 0, 0, 1, 1);
    TPoint3D eMax = cEmptyMaxExtent, eMin = cEmptyMinExtent;
    ASSERT_TRUE(top->Max_Min_Extents(eMax, eMin));
    ExpectPoint(eMax, {0, 5, 0}, "extents");
}

// A cycle through three blocks is refused at its last reference, also when the blocks' lists are of
// another type; a reference to the first block measures each block once.
TEST_F(SelfInsertion, ALongerCycleIsRefused)
{
    TCAD_Block* x = newBlock("X");
    TCAD_Block* y = newBlock("Y");
    TCAD_Block* z = newBlock("Z");
    for (TCAD_Block* b : {x, y, z})
        b->EntityList()->SetListType(eltStandard);
    ASSERT_NE(reference(*x, "Y"), nullptr);
    ASSERT_NE(reference(*y, "Z"), nullptr);
    EXPECT_EQ(reference(*z, "X"), nullptr);
    ASSERT_EQ(messages.size(), 1);
    // Turned towards X afterwards, a reference of Z to the fixture's B is refused too.
    TInsert_* toB = reference(*z, "B");
    ASSERT_NE(toB, nullptr);
    toB->SetBlockName("X");
    EXPECT_EQ(toB->BlockName(), "B");
    EXPECT_EQ(messages.size(), 2);
    TInsert_* top = list.AddInsert(1, 1, 0, cZAxis, 0, 0, "X", {}, {1, 1, 1}, 0, 0, 0, 1, 1);
    TPoint3D eMax = cEmptyMaxExtent, eMin = cEmptyMinExtent;
    ASSERT_TRUE(top->Max_Min_Extents(eMax, eMin));
    ExpectPoint(eMax, {1, 0, 0}, "extents");
}

} // namespace
} // namespace cad
