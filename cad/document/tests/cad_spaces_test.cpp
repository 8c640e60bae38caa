// Tests of the paper-space, model-space and layout tables.
#include "cad/document/cad_document.h"
#include "cad/document/cad_spaces.h"
#include "cad/entities/cad_entity.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/line.h"

#include <gtest/gtest.h>

namespace cad {
namespace {

// The model-space table is never empty: NewModelSpace returns the existing entry, and Clear leaves
// the standard one in place.
TEST(CADModelSpaceList, AlwaysHoldsTheStandardModelSpace)
{
    TCAD_Document doc;
    TCAD_ModelSpaceList& spaces = *doc.ModelSpaces();
    ASSERT_EQ(spaces.Count(), 1);
    EXPECT_EQ(spaces.Get(0)->Name(), "Modellbereich");
    EXPECT_EQ(spaces.Get(0)->ModelSpaceHandle(), "Modellbereich");
    // Lookup by name ignores case, while lookup by handle does not.
    EXPECT_EQ(spaces.IndexOfName("modellbereich"), 0);
    EXPECT_EQ(spaces.IndexOfHandle("modellbereich"), -1);
    // The standard model space has no space matrix.
    EXPECT_EQ(spaces.Get(0)->SpaceMatrix(), nullptr);
    int events = 0;
    spaces.SetOnChange([&](const void* sender) {
        EXPECT_EQ(sender, &spaces);
        ++events;
    });
    // No second model space is created; the call hands back entry 0.
    EXPECT_EQ(spaces.NewModelSpace("Zweiter"), spaces.Get(0));
    spaces.Clear();
    EXPECT_EQ(spaces.Count(), 1);
    EXPECT_EQ(spaces.Get(0)->Name(), "Modellbereich");
    // At least one of the calls above fired the change callback with the table as sender.
    EXPECT_GT(events, 0);
}

TEST(CADPaperSpaceList, ItemsReportThroughTheTable)
{
    TCAD_Document doc;
    TCAD_PaperSpaceList& spaces = *doc.PaperSpaces();
    int events = 0;
    spaces.SetOnChange([&](const void* sender) {
        EXPECT_EQ(sender, &spaces);
        ++events;
    });
    TCAD_PaperSpace* plan = spaces.NewPaperSpace("Blatt");
    // Creating a paper space fires no event; changing its description does.
    EXPECT_EQ(events, 0);
    // diag(1, -1, -1, 1).
    Matrix ocs;
    ocs.val[1][1] = ocs.val[2][2] = -1;
    EXPECT_EQ(plan->OCS(), ocs);
    EXPECT_EQ(plan->EntityList()->ListType(), eltStandard);
    plan->SetDescription("Plan");
    EXPECT_EQ(events, 1);
    // A description that differs only in case is ignored: no event, and the old text is kept.
    plan->SetDescription("PLAN");
    EXPECT_EQ(plan->Description(), "Plan");
    EXPECT_EQ(events, 1);
    // Setting the XRef path fires no event.
    plan->SetXRefPath("x");
    EXPECT_EQ(events, 1);
    // Index 5 is out of range, so nothing is removed.
    EXPECT_EQ(spaces.Delete(5), 0);
    EXPECT_EQ(spaces.Count(), 1);
    // "BLATT" finds the existing entry at 0, regardless of case, without creating one. "Blatt 2"
    // is new at index 1 and fires the second event.
    EXPECT_EQ(spaces.Create_Or_Find_PaperSpace("BLATT"), 0);
    EXPECT_EQ(spaces.Create_Or_Find_PaperSpace("Blatt 2"), 1);
    EXPECT_EQ(events, 2);
    // Entities are found by handle across the paper spaces.
    TCAD_Entity* line = spaces.Get(1)->EntityList()->AddLine(1, 1, 0, {0, 0, 1}, 0, {0, 0, 0}, {1, 1, 0});
    EXPECT_EQ(spaces.GetEntityByHandle(line->Entityhandle()), line);
    // Remove matches "blatt" regardless of case and returns the index it removed, 0.
    EXPECT_EQ(spaces.Remove("blatt"), 0);
    EXPECT_EQ(spaces.Count(), 1);
}

TEST(CADLayoutList, LookupsAndUsage)
{
    TCAD_Document doc;
    TCAD_LayoutList& layouts = *doc.Layouts();
    // Asking again for the same name returns the same index rather than a new entry.
    const int first = layouts.Create_Or_Find_Layout("Layout1");
    EXPECT_EQ(layouts.Create_Or_Find_Layout("Layout1"), first);
    EXPECT_EQ(layouts.Count(), 1);
    TCAD_Layout* layout = layouts.Get(first);
    int events = 0;
    layouts.SetOnChange([&](const void*) { ++events; });
    layout->SetLayoutHandle("1A");
    layout->SetLayoutHandle("1A");
    EXPECT_EQ(events, 2); // layout setters always fire
    EXPECT_FALSE(layout->IsLayoutUsed());
    // The layout counts as used once a paper space refers to its handle, here written in lower
    // case.
    doc.PaperSpaces()->NewPaperSpace("Blatt")->SetLayoutObjHandle("1a");
    EXPECT_TRUE(layout->IsLayoutUsed());
    EXPECT_EQ(layout->GetSaveSize(), 190 + 7 + 2);
    // IndexOfHandle compares case-sensitively, while GetLayout_ByHandle finds the exact "1A".
    EXPECT_EQ(layouts.IndexOfHandle("1a"), -1);
    EXPECT_EQ(layouts.GetLayout_ByHandle("1A"), layout);
}

} // namespace
} // namespace cad
