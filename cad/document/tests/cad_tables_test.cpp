// Tests of the layer and text-style tables, the handle seed and the document's standard content.
#include "cad/document/cad_dimstyle.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_layer.h"
#include "cad/document/cad_ltype.h"
#include "cad/document/cad_spaces.h"
#include "cad/document/cad_style.h"
#include "cad/document/fang_stack.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/line.h"
#include "cad/view/cad_limits.h"
#include "core/objectstore/store_messages.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace cad {
namespace {

// Collects the messages of the object store's hook while it lives.
class MessageLog
{
public:
    // Saves the current hook and installs one that records every message and answers mrOk, so no
    // dialog appears. The destructor puts the saved hook back, so only messages posted while the
    // log lives are collected.
    MessageLog()
    {
        saved = objectstore::UniListMessageCallback;
        objectstore::UniListMessageCallback = [this](const QString& msg, objectstore::TMsgDlgType, unsigned,
                                                     int) {
            messages << msg;
            return int(objectstore::mrOk);
        };
    }
    ~MessageLog() { objectstore::UniListMessageCallback = saved; }
    QStringList messages;

private:
    objectstore::TUniListMessageCallback saved;
};

// NewLayer takes the smallest unused non-negative ID. {0, 1, 3} gives 2, {1, 2} gives 0, {0, 1, 2}
// gives 3, and {5, 0} gives 1.
TEST(CADLayerList, NewLayerTakesTheSmallestFreeId)
{
    TCAD_Document doc;
    TCAD_LayerList& layers = *doc.Layers();
    EXPECT_EQ(layers.NewLayer("A")->ID(), 0);
    struct Case
    {
        std::vector<int> ids;
        int expected;
    };
    const Case cases[] = {{{0, 1, 3}, 2}, {{1, 2}, 0}, {{0, 1, 2}, 3}, {{5, 0}, 1}};
    for (const Case& c : cases) {
        // Clear(false) empties the table without adding the standard layer "0", so each case sees
        // only its own IDs.
        layers.Clear(false);
        for (int id : c.ids)
            layers.NewLayer("x")->SetID(id);
        EXPECT_EQ(layers.NewLayer("new")->ID(), c.expected);
    }
}

TEST(CADLayerList, LookupsTakeTheLastExactMatch)
{
    TCAD_Document doc;
    TCAD_LayerList& layers = *doc.Layers();
    // Duplicate names and handles are accepted. Name and handle lookups compare exactly, case
    // included, and return the later entry, index 1.
    TCAD_Layer* first = layers.NewLayer("A");
    TCAD_Layer* second = layers.NewLayer("A");
    first->SetHandle("1F");
    second->SetHandle("1F");
    EXPECT_EQ(layers.IndexOfName("A"), 1);
    EXPECT_EQ(layers.GetLayer_ByName("A"), second);
    EXPECT_EQ(layers.GetLayer_ByName("a"), nullptr);
    EXPECT_EQ(layers.IndexOfName("a"), -1);
    EXPECT_EQ(layers.GetLayer_ByHandle("1F"), second);
    EXPECT_EQ(layers.GetLayer_ByHandle("1f"), nullptr);
    second->SetID(0);
    EXPECT_EQ(layers.GetLayer_ByID(0), second);
    EXPECT_EQ(layers.IndexOfID(7), -1);

    MessageLog log;
    // Only two layers exist, so index 2 returns null and posts one message through the hook.
    EXPECT_EQ(layers.GetLayer(2), nullptr);
    EXPECT_EQ(log.messages.size(), 1);
}

TEST(CADLayerList, ClearWithStandardLayer)
{
    TCAD_Document doc;
    doc.Layers()->NewLayer("A");
    // Clear(true) leaves the standard layer "0" alone: ID 0, visible, colour 7, and made current.
    doc.Layers()->Clear(true);
    ASSERT_EQ(doc.Layers()->Count(), 1);
    const TCAD_Layer* zero = doc.Layers()->GetLayer(0);
    EXPECT_EQ(zero->Name(), "0");
    EXPECT_EQ(zero->ID(), 0);
    EXPECT_TRUE(zero->Visible());
    EXPECT_EQ(zero->ColIndex(), 7);
    EXPECT_EQ(doc.CurrentLayer(), zero);
    // Without the standard layer nothing is current: the old one is gone.
    doc.Layers()->Clear(false);
    EXPECT_EQ(doc.Layers()->Count(), 0);
    EXPECT_EQ(doc.CurrentLayer(), nullptr);
}

TEST(CADLayerList, DeleteRefusesTheStandardAndTheCurrentLayer)
{
    TCAD_Document doc;
    doc.New(true);
    TCAD_LayerList& layers = *doc.Layers();
    TCAD_Layer* a = layers.NewLayer("A");
    layers.NewLayer("B");
    doc.SetCurrentLayer(a);

    MessageLog log;
    EXPECT_FALSE(layers.Delete(0)); // "0"
    EXPECT_FALSE(layers.Delete(1)); // current, though not "0"
    EXPECT_EQ(log.messages, QStringList({"Can not delete layer", "Can not delete layer"}));
    EXPECT_EQ(layers.Count(), 3);
    // Index 2, "B", is neither the standard layer nor current, so it is deleted.
    EXPECT_TRUE(layers.Delete(2));
    EXPECT_EQ(layers.Remove("A"), 1); // found, but refused
    // "B" is gone, so Remove reports -1 for not found.
    EXPECT_EQ(layers.Remove("B"), -1);
    EXPECT_EQ(layers.Count(), 2);
}

// The handler is asked once for each of A and B, not for "0". It agrees only for B, so "0" and A
// remain.
TEST(CADLayerList, RemoveEmptyLayersAsksForEachUnusedLayer)
{
    TCAD_Document doc;
    doc.New(true);
    doc.Layers()->NewLayer("A");
    doc.Layers()->NewLayer("B");
    QStringList asked;
    doc.SetConfirmHandler([&asked](const QString& q) {
        asked << q;
        return q.contains("B");
    });
    doc.Layers()->Remove_Empty_Layers();
    EXPECT_EQ(asked, QStringList({"Soll der Layer A wirklich gelöscht werden ?",
                                  "Soll der Layer B wirklich gelöscht werden ?"}));
    ASSERT_EQ(doc.Layers()->Count(), 2);
    EXPECT_EQ(doc.Layers()->GetLayer(1)->Name(), "A");

    // Without a handler the answer is no.
    doc.SetConfirmHandler(nullptr);
    doc.Layers()->Remove_Empty_Layers();
    EXPECT_EQ(doc.Layers()->Count(), 2);
}

// assign copies the name, ID, visibility, colour, line-type index and Lay_Eigenschaften, but the
// target keeps its own handle "CD".
TEST(CADLayerList, AssignCopiesAllButTheHandle)
{
    TCAD_Document doc;
    TCAD_Layer source("S", doc.Layers());
    source.SetID(4);
    source.SetVisible(false);
    source.SetColIndex(3);
    source.SetLinetypeIndex(2);
    source.SetLay_Eigenschaften(1);
    source.SetHandle("AB");
    TCAD_Layer target("T", nullptr);
    target.SetHandle("CD");
    target.assign(source);
    EXPECT_EQ(target.Name(), "S");
    EXPECT_EQ(target.ID(), 4);
    EXPECT_FALSE(target.Visible());
    EXPECT_EQ(target.ColIndex(), 3);
    EXPECT_EQ(target.LinetypeIndex(), 2);
    EXPECT_EQ(target.Lay_Eigenschaften(), 1);
    EXPECT_EQ(target.Handle(), "CD");

    // A table copy starts with "0" and appends a copy of each source layer.
    TCAD_Document other;
    other.Layers()->NewLayer("X")->SetColIndex(5);
    doc.Layers()->Assign(other.Layers());
    ASSERT_EQ(doc.Layers()->Count(), 2);
    EXPECT_EQ(doc.Layers()->GetLayer(1)->ColIndex(), 5);
    // With no source the table ends empty, without even "0".
    doc.Layers()->Assign(nullptr);
    EXPECT_EQ(doc.Layers()->Count(), 0);
}

TEST(CADStyleList, StandardStyleIdsAndRefusals)
{
    TCAD_Document doc;
    doc.New(true);
    TCAD_StyleList& styles = *doc.Styles();
    ASSERT_EQ(styles.Count(), 1);
    EXPECT_EQ(styles.Get(0)->Name(), "Standard");
    EXPECT_EQ(doc.CurrentStyle(), styles.Get(0));
    EXPECT_EQ(styles.UniObjectID(), -5);

    // With "Standard" at 0 and "B" at 3, the new "C" gets 1, and the next free ID is 2.
    styles.NewStyle("B")->SetID(3);
    EXPECT_EQ(styles.NewStyle("C")->ID(), 1);
    EXPECT_EQ(styles.GetLocalFree_StyleID(), 2);
    styles.Get(2)->SetHandle("2A");
    EXPECT_EQ(styles.GetStyle_ByHandle("2A"), styles.Get(2));
    // Style names are matched case-sensitively.
    EXPECT_EQ(styles.GetStyle_ByName("b"), nullptr);

    MessageLog log;
    // Both the standard style and the current one are refused, each with a message.
    EXPECT_FALSE(styles.Delete(0));
    doc.SetCurrentStyle(styles.Get(1));
    EXPECT_FALSE(styles.Delete(1));
    EXPECT_EQ(log.messages, QStringList({"Can not delete style", "Can not delete style"}));
    EXPECT_TRUE(styles.Delete(2));
    EXPECT_EQ(styles.Count(), 2);
}

TEST(CADGlobals, HandleSeed)
{
    TCAD_Document doc;
    TCAD_Globals& g = *doc.Globals();
    // Initialize gives "01" to the drawing's dimension style.
    EXPECT_EQ(g.DimStyleHandle(), "01");
    // IncHandseed returns the current seed and advances it by one in hexadecimal: after "01" went
    // to the dimension style, the seed stood at "2".
    EXPECT_EQ(g.IncHandseed(), "2");
    EXPECT_EQ(g.IncHandseed(), "3");
    EXPECT_EQ(g.IncHandseed(), "4");
    struct Case
    {
        const char* seed;
        const char* next;
    };
    const Case cases[] = {
        {"09", "A"}, {"FF", "100"}, {"1f", "20"}, {"FFFFFFFF", "100000000"}, {"xyz", "xyz"}};
    for (const Case& c : cases) {
        g.SetHandseed(c.seed);
        EXPECT_EQ(g.IncHandseed(), c.seed);
        EXPECT_EQ(g.Handseed(), c.next) << c.seed;
    }
    // Initialize restarts the seed at "2".
    g.Initialize();
    EXPECT_EQ(g.Handseed(), "2");
    // The drawing's own dimension style: the table's defaults with four tolerance decimals.
    EXPECT_EQ(g.Dimstyle().Name(), "Standard");
    EXPECT_EQ(g.Dimstyle().Handle(), "01");
    EXPECT_EQ(g.Dimstyle().DIMTDEC(), 4);
    EXPECT_EQ(g.Dimstyle().DIMASZ(), 2.5);
    EXPECT_EQ(g.Dimstyle().DIMZIN(), 8);
    EXPECT_EQ(g.LTScale(), 1);
    EXPECT_EQ(g.TextSize(), 3.5);
    EXPECT_EQ(g.Fillmode(), 1);
    // A scale of 0 is not stored: LTScale reads 1 afterwards.
    g.SetLTScale(0);
    EXPECT_EQ(g.LTScale(), 1);
    g.SetLTScale(2);
    EXPECT_EQ(g.LTScale(), 2);
}

TEST(CADDocument, NewBuildsTheStandardTables)
{
    TCAD_Document doc;
    // The seed is raised first, to show that New restarts it.
    doc.Globals()->IncHandseed();
    doc.New(true);
    EXPECT_EQ(doc.Layers()->GetLayer(0)->Name(), "0");
    EXPECT_EQ(doc.CurrentLayer(), doc.Layers()->GetLayer(0));
    EXPECT_EQ(doc.Styles()->Get(0)->Name(), "Standard");
    // The current colour starts at 256.
    EXPECT_EQ(doc.CurrentColIndex(), 256);
    // The globals restart the seed and take "01"; the five line types take "2" to "6", the
    // dimension style "Standard" "7".
    EXPECT_EQ(doc.LTypes()->GetItem(0)->Handle(), "2");
    EXPECT_EQ(doc.LTypes()->GetItem(4)->Handle(), "6");
    ASSERT_EQ(doc.DimStyles()->Count(), 1);
    EXPECT_EQ(doc.DimStyles()->Get(0)->Name(), "Standard");
    EXPECT_EQ(doc.DimStyles()->Get(0)->Handle(), "7");
    EXPECT_EQ(doc.CurrentDimStyle(), doc.DimStyles()->Get(0));
    EXPECT_EQ(doc.Globals()->Handseed(), "8");
    EXPECT_EQ(doc.GetCurrentLType(), doc.LTypes()->GetItem(0));
    ASSERT_EQ(doc.ModelSpaces()->Count(), 1);
    EXPECT_EQ(doc.ModelSpaces()->Get(0)->Name(), "Modellbereich");
    EXPECT_EQ(doc.CurrentSpace(), doc.ModelSpaces()->Get(0));
    // The drawing limits run from -200 to 200.
    EXPECT_EQ(doc.DrawingLimits().X().Min(), -200);
    EXPECT_EQ(doc.DrawingLimits().Z().Max(), 200);
    // The standard floor, group and construction, all current.
    ASSERT_EQ(doc.Floors()->Count(), 1);
    TUniversalCADObject* floor = doc.Floors()->Items(0);
    EXPECT_EQ(doc.CurrentFloor(), floor);
    EXPECT_EQ(doc.CurrentGroup(), floor->ChildList()->Items(0));
    EXPECT_EQ(doc.CurrentConstruction(), doc.CurrentGroup()->ChildList()->Items(0));
    EXPECT_EQ(doc.CurrentConstruction()->Name(), "Standard");
    // New(false) keeps the model space but leaves every other table empty and every current
    // pointer null.
    doc.New(false);
    EXPECT_EQ(doc.DimStyles()->Count(), 0);
    EXPECT_EQ(doc.CurrentDimStyle(), nullptr);
    EXPECT_EQ(doc.Floors()->Count(), 0);
    EXPECT_EQ(doc.CurrentFloor(), nullptr);
    EXPECT_EQ(doc.CurrentConstruction(), nullptr);
    EXPECT_EQ(doc.ModelSpaces()->Count(), 1);
    EXPECT_EQ(doc.Layers()->Count(), 0);
    EXPECT_EQ(doc.Styles()->Count(), 0);
    EXPECT_EQ(doc.CurrentLayer(), nullptr);
    EXPECT_EQ(doc.CurrentStyle(), nullptr);
    EXPECT_EQ(doc.LTypes()->Count(), 0);
    EXPECT_EQ(doc.GetCurrentLType(), nullptr);
}

TEST(CADDocument, FindNextFreeIDSkipsTakenIds)
{
    TCAD_Document doc;
    // FindNextFreeID counts down from -100, one step per call.
    EXPECT_EQ(doc.FindNextFreeID(), -100);
    EXPECT_EQ(doc.FindNextFreeID(), -101);
    doc.New(false);
    doc.Floors()->NewItem(-101, cTypFloor, "F");
    // After New(false) the count starts again at -100. The floor already holds -101, so that ID is
    // skipped and -102 follows.
    EXPECT_EQ(doc.FindNextFreeID(), -100);
    EXPECT_EQ(doc.FindNextFreeID(), -102);
}

TEST(CADDocument, SnapOptionStack)
{
    TCAD_Document doc;
    // SaveFangOptions pushes the options and RestoreFangOptions pops and applies them; popping an
    // empty stack changes nothing.
    doc.RestoreFangOptions(); // an empty stack changes nothing
    doc.SetShowAttribs(true);
    doc.SaveFangOptions();
    doc.SetShowAttribs(false);
    doc.RestoreFangOptions();
    EXPECT_TRUE(doc.ShowAttribs());
    EXPECT_EQ(doc.FangStack().Count(), 0);
}

TEST(CADDocument, UsageTestsAskTheTree)
{
    TCAD_Document doc;
    doc.New(true);
    TCAD_Layer* layer = doc.Layers()->NewLayer("Holz");
    EXPECT_FALSE(layer->IsLayerUsed());
    doc.SetCurrentLayer(layer);
    doc.CurrentConstruction()->Entities()->AddLine(1, 1, 0, {0, 0, 1}, 0, {0, 0, 0}, {1, 0, 0});
    // The layer counts as used once an entity drawn on it is in the tree.
    EXPECT_TRUE(layer->IsLayerUsed());
    // The document also reports the current line type as used.
    EXPECT_TRUE(doc.IsLTypeUsed(doc.GetCurrentLType()->ID()));
}

} // namespace
} // namespace cad
