// Tests of the document's drawing tree: factories, status rules, searches, clean-ups, removal and
// the draw style that rendering gives each construction.
#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/document/cad_layer.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity.h"
#include "cad/entities/line.h"
#include "cad/tests/recorded_calls.h"
#include "core/objectstore/number_list.h"

#include <gtest/gtest.h>

namespace cad {
namespace {

// A line from (0, 0, 0) to (10, 0, 0); the tests rely on its x range of 0 to 10.
TCAD_Entity* AddSegment(TUniversalCADObject& aConstruction)
{
    return aConstruction.PrepareEntityList()->AddLine(1, 1, 0, {0, 0, 1}, 0, {0, 0, 0}, {10, 0, 0});
}

class HierarchyTest : public ::testing::Test
{
protected:
    // An empty drawing with the layer "0", so that entities are shown.
    HierarchyTest()
    {
        // A new document without floors, so the first NewFloor below takes the first ids.
        doc.New(false);
        doc.Layers()->Clear(true);
    }
    TCAD_Document doc;
    // doc is declared before floors and is therefore built first, which the reference needs.
    TUniversalCADList& floors = *doc.Floors();
};

TEST_F(HierarchyTest, NewFloorBuildsTheStandardLevels)
{
    TUniversalCADObject* floor = floors.NewFloor("EG");
    ASSERT_EQ(floor->ChildList()->Count(), 1);
    TUniversalCADObject* group = floor->ChildList()->Items(0);
    ASSERT_EQ(group->ChildList()->Count(), 1);
    TUniversalCADObject* construction = group->ChildList()->Items(0);
    EXPECT_EQ(group->Name(), "Standard");
    EXPECT_EQ(construction->Name(), "Standard");
    EXPECT_TRUE(group->Status_StandardObject());
    EXPECT_TRUE(construction->Status_StandardObject());
    EXPECT_EQ(floor->TypID(), cTypFloor);
    EXPECT_EQ(group->TypID(), cTypGroup);
    EXPECT_EQ(construction->TypID(), cTypConstruction);
    EXPECT_EQ(group->ParentID(), floor->ID());
    EXPECT_EQ(construction->ParentID(), group->ID());
    EXPECT_NE(construction->Entities(), nullptr);
    EXPECT_EQ(doc.CurrentFloor(), floor);
    EXPECT_EQ(doc.CurrentGroup(), group);
    EXPECT_EQ(doc.CurrentConstruction(), construction);
    // Ids come from the document, downwards from -100.
    EXPECT_EQ(floor->ID(), -100);
    EXPECT_EQ(group->ID(), -101);
    EXPECT_EQ(construction->ID(), -102);

    TUniversalCADObject* second = floor->ChildList()->NewGroup("Sparren");
    // Only the group made by NewFloor is standard, yet every new group gets its own standard
    // construction.
    EXPECT_FALSE(second->Status_StandardObject());
    ASSERT_EQ(second->ChildList()->Count(), 1);
    EXPECT_TRUE(second->ChildList()->Items(0)->Status_StandardObject());

    // Levels count from the floor list at 1 down to the constructions' list at 3.
    EXPECT_EQ(floors.Level(), 1);
    EXPECT_EQ(floor->ChildList()->Level(), 2);
    EXPECT_EQ(group->ChildList()->Level(), 3);
    // 5 objects: the floor, the two groups and one standard construction in each.
    EXPECT_EQ(floors.CountOfAllObjects(), 5);
    EXPECT_EQ(construction->NameWithParent("/"), "EG/Standard/Standard");
    EXPECT_EQ(construction->TopObject(), floor);
}

TEST_F(HierarchyTest, StatusChangedRisesToTheTop)
{
    TUniversalCADObject* floor = floors.NewFloor("EG");
    TUniversalCADObject* group = floor->ChildList()->Items(0);
    TUniversalCADObject* construction = group->ChildList()->Items(0);
    // The flags are reset first, so every Changed flag below comes from the one rename.
    for (TUniversalCADObject* o : {floor, group, construction})
        o->ResetStatus();
    construction->SetName("Pfette");
    EXPECT_TRUE(construction->Status_Changed());
    EXPECT_TRUE(group->Status_Changed());
    EXPECT_TRUE(floor->Status_Changed());
    // Clearing the group's flag does not clear what was already passed on to the floor.
    group->SetStatus_Changed(false);
    EXPECT_TRUE(floor->Status_Changed());
    // Visible marks only when it changes.
    for (TUniversalCADObject* o : {floor, group, construction})
        o->ResetStatus();
    // The construction is already visible, so nothing changes and nothing is marked.
    construction->SetVisible(true);
    EXPECT_FALSE(floor->Status_Changed());
    // The entity list marks its construction Changed (the custom bit).
    construction->SetChanged(false);
    AddSegment(*construction);
    EXPECT_TRUE(construction->Changed());
}

TEST_F(HierarchyTest, Searches)
{
    TUniversalCADObject* floor = floors.NewFloor("EG");
    TUniversalCADObject* construction = floor->ChildList()->Items(0)->ChildList()->NewConstruction("Pfette");
    construction->SetSortOrder(7);
    // With the second argument true only the top level is searched, so the floor is found and the
    // construction is not.
    EXPECT_EQ(floors.SearchObjectByID(construction->ID(), false), construction);
    EXPECT_EQ(floors.SearchObjectByID(construction->ID(), true), nullptr);
    EXPECT_EQ(floors.SearchObjectByID(floor->ID(), true), floor);
    // The search ignores case only when the third argument is true.
    EXPECT_EQ(floors.SearchObjectByName("PFETTE", false, true), construction);
    EXPECT_EQ(floors.SearchObjectByName("PFETTE", false, false), nullptr);
    EXPECT_EQ(floors.SearchObjectBySortOrder(7, false), construction);
    EXPECT_EQ(floors.SearchObjectByEntityList(construction->Entities(), false), construction);
    // "Pfette" is already used, so a 1 is appended; an unused name and the empty string come back
    // unchanged.
    EXPECT_EQ(floors.FindName_AlsEindeutig("Pfette"), "Pfette1");
    EXPECT_EQ(floors.FindName_AlsEindeutig("Sparren"), "Sparren");
    EXPECT_EQ(floors.FindName_AlsEindeutig(""), "");
    TCAD_Entity* segment = AddSegment(*construction);
    EXPECT_EQ(floors.GetEntityByHandle(segment->Entityhandle(), false), segment);
    // As with the ids, true limits the search to the top level, where no entities lie.
    EXPECT_EQ(floors.GetEntityByHandle(segment->Entityhandle(), true), nullptr);
    // A replacement in the first object counts even when its children have none.
    EXPECT_TRUE(floors.FindAndReplace_ParentID(0, 5, true, false));
    // The floor's parent id 0 became 5, so a second call finds no 0 left and gives false.
    EXPECT_EQ(floor->ParentID(), 5);
    EXPECT_FALSE(floors.FindAndReplace_ParentID(0, 5, true, false));
}

TEST_F(HierarchyTest, CopyItemAddsExactlyOneDeepCopy)
{
    TUniversalCADObject* floor = floors.NewFloor("EG");
    AddSegment(*doc.CurrentConstruction());
    // The copy is added to the same list, which now holds the original and the copy.
    TUniversalCADObject* copy = floors.CopyItem(*floor, true, false, true);
    EXPECT_EQ(floors.Count(), 2);
    EXPECT_EQ(copy->Name(), "EG");
    EXPECT_EQ(copy->ChildList()->Items(0)->ChildList()->Items(0)->Entities()->Count(), 1);
    // The copied group points to the copy's child list and not to the original's.
    EXPECT_EQ(copy->ChildList()->Items(0)->ParentList(), copy->ChildList());
}

TEST_F(HierarchyTest, DeleteEmptyObjects)
{
    floors.NewFloor("EG");
    TUniversalCADList& constructions = *doc.CurrentGroup()->ChildList();
    TUniversalCADObject* unsaved = constructions.NewConstruction("Leer");
    TUniversalCADObject* stored = constructions.NewConstruction("Gespeichert");
    // A positive id marks the construction as stored; it is marked deleted instead of taken out,
    // while the unsaved empty one with its negative id is removed.
    stored->SetID(12);
    TUniversalCADObject* full = constructions.NewConstruction("Voll");
    AddSegment(*full);
    floors.DeleteEmptyObjects();
    // 3 are left: Standard, the stored one marked deleted, and the one with a line.
    ASSERT_EQ(constructions.Count(), 3);
    EXPECT_EQ(constructions.Items(0)->Name(), "Standard");
    EXPECT_EQ(constructions.IndexOfName("Leer"), -1);
    EXPECT_TRUE(stored->Status_Deleted());
    EXPECT_FALSE(full->Status_Deleted());
    (void)unsaved;
}

TEST_F(HierarchyTest, DeleteTakesTheObjectWithItsDescendantsOnly)
{
    TUniversalCADObject* first = floors.NewFloor("EG");
    TUniversalCADObject* second = floors.NewFloor("OG");
    second->ChildList()->NewGroup("Zweite");
    ASSERT_EQ(second->ChildList()->Count(), 2);
    // Deep deletion of index 0 removes the floor "EG" with its tree and nothing in "OG".
    EXPECT_EQ(floors.Delete(0, true, false), nullptr);
    ASSERT_EQ(floors.Count(), 1);
    EXPECT_EQ(floors.Items(0), second);
    EXPECT_EQ(second->ChildList()->Count(), 2);
    (void)first;
    // Without freeing the caller gets the object.
    std::unique_ptr<TUniversalCADObject> taken = floors.Delete(0, false, true);
    EXPECT_EQ(taken.get(), second);
    EXPECT_EQ(floors.Count(), 0);
}

TEST_F(HierarchyTest, RemoveTakesThisVeryObject)
{
    floors.NewFloor("EG");
    TUniversalCADList& constructions = *doc.CurrentGroup()->ChildList();
    TUniversalCADObject* a = constructions.NewConstruction("A");
    TUniversalCADObject* b = constructions.NewConstruction("B");
    // Both objects now share one id, so only a match by pointer tells them apart.
    b->SetID(a->ID()); // same id, another object
    std::unique_ptr<TUniversalCADObject> taken = floors.Remove(b, false, false);
    EXPECT_EQ(taken.get(), b);
    // A sits at index 1, after the standard construction.
    EXPECT_EQ(constructions.IndexOfName("A"), 1);
    EXPECT_EQ(constructions.IndexOfName("B"), -1);
    // b is already out of the tree, so nothing is found.
    EXPECT_EQ(floors.Remove(b, true, false), nullptr);
    // A is a construction and not on the top level, which the third argument alone searches.
    EXPECT_EQ(floors.Remove(a, true, true), nullptr); // not on the top level
    EXPECT_EQ(constructions.IndexOfName("A"), 1);
}

TEST_F(HierarchyTest, SelectedWinsOverHighlighted)
{
    floors.NewFloor("EG");
    TUniversalCADObject* construction = doc.CurrentConstruction();
    AddSegment(*construction);
    TCAD_Fang& fang = *doc.Fang();
    struct Case
    {
        bool selected, highlighted, otherSelected;
        TSelectDrawStyle expected;
    };
    const Case cases[] = {
        {true, true, false, sdSelected},
        {false, true, false, sdHighlighted},
        {false, false, false, sdLayer},
        {false, true, true, sdLayer}, // another construction selected: highlighting is not shown
    };
    for (const Case& c : cases) {
        // Both lists are cleared so that each case starts from no marks.
        fang.SelectedConstr().Clear();
        fang.HighlightedConstr().Clear();
        if (c.selected)
            fang.SelectedConstr().NewItem(construction->ID());
        if (c.otherSelected)
            fang.SelectedConstr().NewItem(-999);
        if (c.highlighted)
            fang.HighlightedConstr().NewItem(construction->ID());
        test::RecordingContext rc;
        TRenderContextInfo& rci = rc.rci;
        floors.Render(rci, {});
        EXPECT_EQ(construction->Entities()->DrawStyle(), c.expected);
        // In every case the segment is still drawn; only its style changes.
        EXPECT_FALSE(test::Only(rc.gl.calls(), {"glBegin"}).empty());
    }
    // Hidden and deleted objects draw nothing.
    construction->SetVisible(false);
    test::RecordingContext rc;
    floors.Render(rc.rci, {});
    EXPECT_TRUE(test::Only(rc.gl.calls(), {"glBegin"}).empty());
}

TEST_F(HierarchyTest, LimitsSkipHiddenAndDeletedObjects)
{
    floors.NewFloor("EG");
    TUniversalCADObject* construction = doc.CurrentConstruction();
    AddSegment(*construction);
    // The maximum starts very low and the minimum very high, so the first point replaces both.
    TPoint3D emax{-1e9, -1e9, -1e9}, emin{1e9, 1e9, 1e9};
    floors.UpdateLimits(emax, emin, true);
    EXPECT_EQ(emax.x, 10);
    EXPECT_EQ(emin.x, 0);
    construction->SetVisible(false);
    TPoint3D hmax{-1e9, -1e9, -1e9}, hmin{1e9, 1e9, 1e9};
    floors.UpdateLimits(hmax, hmin, true);
    // With the third argument true the hidden construction is skipped and the start values stay.
    EXPECT_EQ(hmax.x, -1e9);
    // With false, hidden objects count too and the segment's end at x = 10 is taken.
    floors.UpdateLimits(hmax, hmin, false);
    EXPECT_EQ(hmax.x, 10);
}

TEST_F(HierarchyTest, DeleteNotUsedEntities)
{
    floors.NewFloor("EG");
    TUniversalCADObject* construction = doc.CurrentConstruction();
    TCAD_Entity* keep = AddSegment(*construction);
    AddSegment(*construction);
    // The status is reset, so Changed below can only come from the removal.
    construction->ResetStatus();
    // Every entity whose handle is not in the list is removed, here the second segment.
    floors.DeleteNotUsedEntities({keep->Entityhandle()});
    ASSERT_EQ(construction->Entities()->Count(), 1);
    EXPECT_EQ(construction->Entities()->GetItem(0), keep);
    EXPECT_TRUE(construction->Status_Changed());
}

} // namespace
} // namespace cad
