// Tests of universal objects and lists: identities, list operations, index
// hints, assignment, reparenting, navigation and the typed short values.
#include "core/objectstore/pr_boolean.h"
#include "core/objectstore/pr_number.h"
#include "core/objectstore/pr_text.h"
#include "core/objectstore/property_list.h"
#include "core/objectstore/property_list_short.h"
#include "core/objectstore/tests/message_capture.h"
#include "core/objectstore/universal_list.h"
#include "core/objectstore/universal_object.h"

#include <gtest/gtest.h>

#include <functional>

namespace objectstore {
namespace {

using testing::MessageCapture;

const QString cListIndexText = QStringLiteral(
    "Der angegebene Index liegt außerhalb der Grenzwerte.  -  Index: %1, Maximal möglicher Wert: %2");

QStringList universalListNames(const TUniversalList& list)
{
    QStringList out;
    for (int i = 0; i < list.Count(); ++i)
        out << list.Get(i)->Name();
    return out;
}

// A small tree:  A (B (D), C), E
struct Tree
{
    TUniversalList top;
    TUniversalObject *a, *b, *c, *d, *e;
    Tree()
    {
        a = top.NewItem(-1, 0, 10, QStringLiteral("A"));
        b = a->PrepareChildList()->NewItem(-2, 0, 20, QStringLiteral("B"));
        c = a->ChildList()->NewItem(-3, 0, 20, QStringLiteral("C"));
        d = b->PrepareChildList()->NewItem(-4, 0, 30, QStringLiteral("D"));
        e = top.NewItem(-5, 0, 10, QStringLiteral("E"));
    }
};

// A new object from NewItem counts as changed, and its StatusDef holds exactly bit 3; the parent
// ID is 0 because the top list has no parent object.
TEST(UniversalObject, NewObjectsAndStatusBits)
{
    TUniversalList list;
    TUniversalObject* o = list.NewItem(-1, 0, 5, QStringLiteral("Wand"));
    EXPECT_TRUE(o->Status_Changed());
    EXPECT_EQ(o->StatusDef(), 1 << 3);
    EXPECT_EQ(o->LastUpdate(), 36526.0);
    EXPECT_EQ(o->ParentList(), &list);
    EXPECT_EQ(o->ParentID(), 0);

    o->ResetStatus(false);
    // Setting the sort order to the value it already has is not a change, so this call must leave
    // the changed flag clear.
    o->SetSortOrder(0); // unchanged value
    // The image index, server info and object status set below do not count as changes either, as
    // the next check shows.
    o->SetImageIndex(3);
    o->SetServerInfo(siError);
    o->SetObjectStatus_AsInteger(7);
    EXPECT_FALSE(o->Status_Changed());
    o->SetSortOrder(2);
    EXPECT_TRUE(o->Status_Changed());
    o->ResetStatus(false);
    o->SetStatus_Deleted(true);
    EXPECT_TRUE(o->Status_Changed());

    // Private bits 0 and 15 are the first and last that are accepted, and bit 16 is dropped.
    o->SetPrivateStatusBit(0, true);
    o->SetPrivateStatusBit(15, true);
    o->SetPrivateStatusBit(16, true); // ignored
    EXPECT_TRUE(o->GetPrivateStatusBit(0));
    // Once the ten low bits are masked off, exactly two bits remain, so private bits 0 and 15 each
    // set one high bit and bit 16 sets none.
    EXPECT_EQ(o->StatusDef() & ~0x3FF, (1 << 15) | (1 << 30));

    // A child takes as its ParentID the ID of the object that owns its list, here -1.
    TUniversalObject* child = o->PrepareChildList()->NewItem(-2, 0, 5, QStringLiteral("Kind"));
    EXPECT_EQ(child->ParentID(), -1);
    EXPECT_EQ(child->ParentList()->ParentObject(), o);
}

TEST(UniversalObject, NextFreeIdentity)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<std::int32_t, std::uint8_t>> present;
        std::int32_t id;
        std::uint8_t id2;
    };
    // The rule is to take the lowest ID within the highest ID2 and subtract one. For example, in
    // ID2 3 the IDs are -5 and -2, so the result is -6 in ID2 3, and the -9 in ID2 0 is ignored.
    // When the IDs run out at -2147483646, the ID wraps to -1 and ID2 goes up by one. A positive
    // ID in ID2 0 gives -2, just as an empty tree does.
    const Case cases[] = {
        {"empty tree", {}, -2, 0},
        {"after -2", {{-2, 0}}, -3, 0},
        {"smallest in the highest ID2", {{-9, 0}, {-5, 3}, {-2, 3}}, -6, 3},
        {"range used up", {{-2147483646, 0}}, -1, 1},
        {"positive ids do not count", {{40, 0}}, -2, 0},
    };
    for (const auto& c : cases) {
        TUniversalList list;
        for (const auto& [id, id2] : c.present)
            list.NewItem(id, id2, 1, QString());
        std::int32_t id;
        std::uint8_t id2;
        list.FindNextFreeID(id, id2);
        EXPECT_EQ(id, c.id) << c.what;
        EXPECT_EQ(id2, c.id2) << c.what;
    }
    // Objects of child lists count too; NewItem takes the next identity.
    Tree tree;
    EXPECT_EQ(tree.top.FindNextFreeID_OnlyID1(), -6);
    TUniversalObject* fresh = tree.d->PrepareChildList()->NewItem(nullptr, 1, QStringLiteral("neu"));
    EXPECT_EQ(fresh->ID(), -6);
    // Every TypID in the tree is positive (10, 20, 30 and 1), so the result is one below -1.
    EXPECT_EQ(tree.top.FindNextFreeTypID(), -1 - 1);
}

// The next free identity by walking the tree as the rule says: the lowest ID among the objects with
// the highest ID2, and -1 as the lowest when that ID2 is 0.
std::pair<std::int32_t, std::uint8_t> walkedNextFreeID(const TUniversalList& list)
{
    // The walk starts from ID -1 in ID2 0. An empty tree therefore gives -2, and positive IDs in
    // ID2 0 never lower the minimum.
    std::int32_t id = -1;
    std::uint8_t id2 = 0;
    std::function<void(const TUniversalList&)> walk = [&](const TUniversalList& l) {
        for (int i = 0; i < l.Count(); ++i) {
            const TUniversalObject* o = l.Get(i);
            // A higher ID2 replaces the minimum outright with that object's ID, because only the
            // objects in the highest ID2 count.
            if (o->ID2() > id2) {
                id2 = o->ID2();
                id = o->ID();
            } else if (o->ID2() == id2) {
                id = std::min(id, o->ID());
            }
            // The walk goes into child lists at every depth, since identities are unique across
            // the whole tree and not per list.
            if (o->ChildList())
                walk(*o->ChildList());
        }
    };
    walk(list);
    // At -2147483646 the range is used up, so the result wraps to -1 with the next ID2. Otherwise
    // the result is one below the lowest ID.
    return id <= -2147483646 ? std::pair{-1, std::uint8_t(id2 + 1)} : std::pair{id - 1, id2};
}

TEST(UniversalList, NextFreeIdentityStaysExactThroughChanges)
{
    TUniversalList top;
    TUniversalObject* a = top.NewItem(nullptr, 1, QStringLiteral("a"));
    TUniversalList* children = a->PrepareChildList();
    TUniversalList other;
    // Each step changes the tree in a different way. After every step, FindNextFreeID on both
    // lists must match a fresh walk, so any kept value has to follow inserts, deletes, ID and ID2
    // changes, moves, copies, loads and clears.
    const std::function<void()> steps[] = {
        [&] { top.NewItem(nullptr, 1, QString()); },
        [&] { children->NewItem(nullptr, 1, QString()); },
        [&] { children->NewItem(-50, 0, 1, QString()); },
        [&] { children->Delete(children->Count() - 1, true); }, // the lowest goes
        [&] { top.Get(top.Count() - 1)->SetID(-70); },
        [&] { children->Get(0)->SetID2(2); },
        [&] { children->Get(0)->SetID(-3); },
        [&] {
            // The first child leaves top and goes into a new child list under an object in other,
            // so its identity must drop out of top's result and count in other's.
            top.MoveObjectIntoOtherChildList(children->Get(0),
                                             other.NewItem(-1, 0, 1, QString())->PrepareChildList());
        },
        [&] {
            // An object with a tree of its own joins.
            TUniversalObject* b = other.NewItem(-200, 5, 1, QString());
            // The copy brings ID2 5 into top through a grandchild as well. The step after it
            // deletes the copy, so top's result must fall back to the lower ID2.
            b->PrepareChildList()->NewItem(-300, 5, 1, QString());
            top.CopyItem(b, false, true, 0);
        },
        [&] { top.Delete(top.Count() - 1, true); },
        [&] { top.Get(0)->Assign(other.Get(0), false, true, 0); },
        [&] {
            // Read back from an image: every identity is new.
            const QByteArray image = top.SaveTo_OleVariant(false, QString(), 0);
            ASSERT_EQ(top.LoadFrom_OleVariant(image, QString()), ulsOk);
            // The child list is taken again from the loaded first object, because the later steps
            // add to that list and then free it.
            children = top.Get(0)->PrepareChildList();
        },
        [&] { children->NewItem(nullptr, 1, QString()); },
        [&] { top.Get(0)->FreeAndNilChildList(); },
        [&] { top.Clear(); },
    };
    int step = 0;
    for (const auto& change : steps) {
        change();
        // Steps are counted from 1, so the failure message names the step that has just run.
        ++step;
        for (const TUniversalList* list : {&top, &other}) {
            std::int32_t id;
            std::uint8_t id2;
            list->FindNextFreeID(id, id2);
            EXPECT_EQ(std::pair(id, id2), walkedNextFreeID(*list)) << "step " << step;
        }
    }
}

TEST(UniversalList, InsertDeleteAndIndexChecks)
{
    MessageCapture capture;
    TUniversalList list;
    list.NewItem(-1, 0, 0, QStringLiteral("a"));
    // The object names the list as its parent but is not yet in it. Inserting at Count() appends
    // it.
    auto* appended = new TUniversalObject(-2, 0, 0, 0, 0, QStringLiteral("b"), &list);
    EXPECT_TRUE(list.Insert(list.Count(), appended));
    auto* refused = new TUniversalObject(-3, 0, 0, 0, 0, QStringLiteral("c"), &list);
    // With two entries, index 3 is past the allowed end, so the insert is refused and the message
    // carries 3 and 2.
    EXPECT_FALSE(list.Insert(list.Count() + 1, refused));
    EXPECT_EQ(capture.texts(), QStringList{cListIndexText.arg(3).arg(2)});
    EXPECT_TRUE(list.Insert(0, refused));
    EXPECT_EQ(universalListNames(list), (QStringList{"c", "a", "b"}));
    EXPECT_FALSE(list.Insert(0, nullptr));

    // Old messages are dropped so that the next check sees only the one from Get.
    capture.shown.clear();
    // Get past the last index returns null and reports index 3 against a maximum of 2, which is
    // one below the count of three.
    EXPECT_EQ(list.Get(3), nullptr);
    EXPECT_EQ(capture.texts(), QStringList{cListIndexText.arg(3).arg(2)});
    list.Move(0, 2);
    EXPECT_EQ(universalListNames(list), (QStringList{"a", "b", "c"}));
    EXPECT_TRUE(list.Exchange(list.Get(0), list.Get(2)));
    EXPECT_EQ(universalListNames(list), (QStringList{"c", "b", "a"}));
    // Remove_Objekt and Remove both return the index the object had. A second Remove of the same
    // ID and ID2 finds nothing and returns -1.
    EXPECT_EQ(list.Remove_Objekt(list.Get(1), true), 1);
    EXPECT_EQ(list.Remove(-1, 0, 0, true), 1);
    EXPECT_EQ(list.Remove(-1, 0, 0, true), -1);
    EXPECT_EQ(universalListNames(list), (QStringList{"c"}));
    // "C" finds the object named "c", so the name lookup ignores case.
    EXPECT_EQ(list.IndexOfName(QStringLiteral("C")), 0);
}

TEST(UniversalList, IndexHintIsRepairedAfterPut)
{
    TUniversalList list;
    TUniversalObject* a = list.NewItem(-1, 0, 0, QStringLiteral("a"));
    TUniversalObject* b = list.NewItem(-2, 0, 0, QStringLiteral("b"));
    // Put swaps the references behind the list's back: both hints go stale.
    list.Put(0, b);
    // Put writes the slots directly, so each object's kept index now points at the other one's
    // slot.
    list.Put(1, a);
    // IndexOfObject and GetListIndex still report the real positions, and sibling lookup uses the
    // repaired index.
    EXPECT_EQ(list.IndexOfObject(a), 1);
    EXPECT_EQ(list.IndexOfObject(b), 0);
    EXPECT_EQ(a->GetListIndex(), 1);
    EXPECT_EQ(a->GetPrevSibling(), b);
}

TEST(UniversalList, GrowthOfTheSlots)
{
    TUniversalList list;
    for (int i = 0; i < 17; ++i)
        list.NewItem(-1 - i, 0, 0, QString());
    EXPECT_EQ(list.Capacity(), 24); // 4 at a time up to 16 objects, then 8
    list.Clear();
    // Clear shrinks the slots back to the first step of 4, and a reserve of zero is refused.
    EXPECT_EQ(list.Capacity(), 4);
    EXPECT_FALSE(list.ReserveCapacity(0));
}

TEST(UniversalObject, AssignNilFreesTheObject)
{
    Tree tree;
    // Assigning null frees B itself and takes D with it, so the tree drops from five objects to
    // three.
    tree.b->Assign(nullptr, true, true, 0);
    EXPECT_EQ(universalListNames(*tree.a->ChildList()), QStringList{"C"});
    EXPECT_EQ(tree.top.CountOfAllObjects(), 3);
}

TEST(UniversalObject, AssignCopiesFieldsListsAndLevels)
{
    Tree tree;
    tree.a->SetShortValue_Double(2.5, 7);
    tree.a->PreparePropertyList()->NewItem(-1, QStringLiteral("Länge"), pkDouble);
    // The list is created without a parent, and SetRefs takes it over.
    auto* refs = new TPropertyList_Short(nullptr);
    refs->NewItem(nullptr, pkText);
    tree.a->SetRefs(refs);
    tree.a->SetData(&tree);

    TUniversalList copy;
    // A MaxChildLevel of 0 sets no depth limit, so all five objects are copied, down to D on the
    // third level.
    copy.Assign(&tree.top, false, true, 0, false);
    EXPECT_EQ(copy.CountOfAllObjects(), 5);
    TUniversalObject* a = copy.Get(0);
    // The Data pointer is copied as it is, while the reference list is copied into a new list.
    EXPECT_EQ(a->Data(), &tree);
    double v = 0;
    EXPECT_NE(a->GetShortValue_Double(7, v), nullptr);
    EXPECT_EQ(v, 2.5);
    EXPECT_EQ(a->Props()->Count(), 1);
    ASSERT_NE(a->Refs(), nullptr);
    EXPECT_NE(a->Refs(), tree.a->Refs());
    EXPECT_EQ(a->ChildList()->Get(0)->ChildList()->Get(0)->Name(), QStringLiteral("D"));

    // MaxChildLevel 1: the copies have no child lists; 2: one level below.
    TUniversalList one;
    one.Assign(&tree.top, false, true, 1, false);
    EXPECT_EQ(one.Get(0)->ChildList(), nullptr);
    TUniversalList two;
    // The false third argument copies without properties, and level 2 stops the copy above D,
    // which leaves four objects.
    two.Assign(&tree.top, false, false, 2, false);
    EXPECT_EQ(two.CountOfAllObjects(), 4);
    EXPECT_EQ(two.Get(0)->ChildList()->Get(0)->ChildList(), nullptr);
    EXPECT_EQ(two.Get(0)->Props(), nullptr); // without properties

    // Appending keeps what is there.
    one.Assign(&tree.top, true, false, 0, true);
    EXPECT_EQ(one.Count(), 4);
}

TEST(UniversalObject, AssignFromOwnDescendantIsSafe)
{
    Tree tree;
    // A takes B's fields and a copy of B's children while B is still part of A's own child list.
    tree.a->Assign(tree.b, false, true, 0);
    EXPECT_EQ(tree.a->Name(), QStringLiteral("B"));
    ASSERT_NE(tree.a->ChildList(), nullptr);
    EXPECT_EQ(universalListNames(*tree.a->ChildList()), QStringList{"D"});
    // The duplicate names top as its parent list but is not in it, so the caller owns it and has
    // to delete it.
    TUniversalObject* dup = tree.e->DuplicateObject(true, true, true);
    EXPECT_EQ(dup->ParentList(), &tree.top);
    EXPECT_EQ(tree.top.IndexOfObject(dup), -1);
    delete dup;
}

TEST(UniversalObject, SettingRefsReplacesAndFreesTheOldList)
{
    TUniversalList list;
    TUniversalObject* o = list.NewItem(-1, 0, 0, QString());
    auto* first = new TPropertyList_Short(nullptr);
    o->SetRefs(first);
    // SetRefs binds the list to the object. Setting the same list a second time keeps it and does
    // not free it.
    EXPECT_EQ(first->ParentObject(), o);
    o->SetRefs(first); // the same list stays
    EXPECT_EQ(o->Refs(), first);
    o->SetRefs(new TPropertyList_Short(nullptr)); // the first is freed (leak checkers see it)
    o->SetRefs(nullptr);
    EXPECT_FALSE(o->HasObjectRefs());

    TPropertyList_Short templ(nullptr);
    // An empty template yields no reference list, and a template with one record yields a list of
    // one.
    EXPECT_EQ(o->PrepareRefList(&templ), nullptr); // empty template: none
    templ.NewItem(nullptr, pkLongInt);
    ASSERT_NE(o->PrepareRefList(&templ), nullptr);
    EXPECT_EQ(o->Refs()->Count(), 1);
}

TEST(UniversalList, MovingIntoAnotherChildList)
{
    Tree tree;
    // D is the last (and only) child of B.
    EXPECT_TRUE(tree.top.MoveObjectIntoOtherChildList(tree.d, tree.e->PrepareChildList()));
    EXPECT_FALSE(tree.b->ChildsExists());
    EXPECT_TRUE(tree.e->ChildsExists());
    EXPECT_TRUE(tree.d->Status_Moved());
    EXPECT_EQ(tree.d->ParentList(), tree.e->ChildList());
    EXPECT_EQ(tree.d->ParentID(), -5);
    // A move into the list the object is already in is refused.
    EXPECT_FALSE(tree.top.MoveObjectIntoOtherChildList(tree.d, tree.e->ChildList()));
    // Never into its own tree.
    EXPECT_FALSE(tree.top.MoveObjectIntoOtherChildList(tree.a, tree.b->PrepareChildList()));
    EXPECT_EQ(tree.top.CountOfAllObjects(), 5);
}

TEST(UniversalList, NavigationInPreOrder)
{
    Tree tree;
    QStringList forward;
    // GetNext runs in pre-order, each parent before its children, and crosses from A's subtree
    // into E at the top level.
    for (const TUniversalObject* o = tree.a; o; o = o->GetNext())
        forward << o->Name();
    EXPECT_EQ(forward, (QStringList{"A", "B", "D", "C", "E"}));
    QStringList backward;
    for (const TUniversalObject* o = tree.e; o; o = o->GetPrev())
        backward << o->Name();
    EXPECT_EQ(backward, (QStringList{"E", "C", "D", "B", "A"}));
    // D has no next sibling, so GetNextSiblingEx climbs to B's next sibling C. From C it climbs
    // again to E.
    EXPECT_EQ(tree.d->GetNextSiblingEx(), tree.c);
    EXPECT_EQ(tree.c->GetNextSiblingEx(), tree.e);
    EXPECT_EQ(tree.a->GetFirstChild(), tree.b);
    EXPECT_EQ(tree.a->GetLastChild(), tree.c);
    EXPECT_EQ(tree.c->GetFirstSibling(), tree.b);
    // IsObjectOneChild is true for a descendant at any depth: D is A's grandchild, and the reverse
    // is false.
    EXPECT_TRUE(tree.d->IsObjectOneChild(tree.a));
    EXPECT_FALSE(tree.a->IsObjectOneChild(tree.d));

    tree.c->ResetStatus(false);
    tree.d->ResetStatus(false);
    tree.b->ResetStatus(false);
    // E is the only object with a negative TypID, so searching for new types from A skips B, D and
    // C.
    tree.e->SetTypID(-7);
    EXPECT_EQ(tree.a->GetNext(stObjectTypNew), tree.e);
    // The predicate picks the first object after A in pre-order with TypID 30, which is D on the
    // third level.
    EXPECT_EQ(
        tree.a->GetNext([](const TUniversalObject* o, const TUniversalObject*) { return o->TypID() == 30; },
                        nullptr),
        tree.d);
    // An object in no list has no siblings and an index of -1.
    TUniversalObject loose(1, 0, 0, 0, 0, QString(), nullptr);
    EXPECT_EQ(loose.GetNextSibling(), nullptr);
    EXPECT_EQ(loose.GetListIndex(), -1);
}

TEST(UniversalList, FactsOfTheTree)
{
    Tree tree;
    // TopList gives the top list from any depth, and TopItem gives the top-level ancestor, here A.
    EXPECT_EQ(tree.b->ChildList()->TopList(), &tree.top);
    EXPECT_EQ(tree.b->ChildList()->TopItem(), tree.a);
    EXPECT_EQ(tree.top.Level(), 1);
    // Levels count from 1 at the top, so B's child list, two objects down, is level 3.
    EXPECT_EQ(tree.b->ChildList()->Level(), 3);
    EXPECT_EQ(tree.top.MaxLevel(), 3);
    EXPECT_EQ(tree.b->ChildList()->GetParentID(), -2);
    EXPECT_EQ(tree.top.LastItem(), tree.e);

    TUniversalList ancestors;
    // The ancestors of D are listed outermost first, and they stay in their own lists.
    ASSERT_TRUE(tree.top.GetParentOfParent_ObjectList(tree.d, &ancestors, true));
    EXPECT_EQ(universalListNames(ancestors), (QStringList{"A", "B"}));
    EXPECT_EQ(tree.b->ParentList(), tree.a->ChildList()); // parent lists untouched
    // The list is emptied without freeing its entries before it goes out of scope, since the
    // entries still belong to the tree.
    ancestors.ClearListOnly();

    TUniversalList chain;
    // Only the chain from the top down to D is copied: A, B and D, with C left out.
    ASSERT_TRUE(tree.top.CopyRetureItems(tree.d, false, &chain));
    EXPECT_EQ(universalListNames(chain), QStringList{"A"});
    EXPECT_EQ(chain.CountOfAllObjects(), 3);
    EXPECT_EQ(chain.Get(0)->ChildList()->Get(0)->ChildList()->Get(0)->Name(), QStringLiteral("D"));
}

TEST(UniversalObject, TypedShortValues)
{
    MessageCapture capture;
    TUniversalList list;
    TUniversalObject* o = list.NewItem(-1, 0, 0, QString());
    QString text = QStringLiteral("old");
    // Without any short values the getter returns null and clears the output text.
    EXPECT_EQ(o->GetShortValue_Text(3, text), nullptr); // no short values at all
    EXPECT_EQ(text, QString());

    ASSERT_NE(o->SetShortValue_Text(QStringLiteral("Fichte"), 7), nullptr);
    // ID 7 already holds a text, so a double can be neither set nor read there. The failed read
    // sets the output to 0.
    EXPECT_EQ(o->SetShortValue_Double(1.5, 7), nullptr); // 7 holds a text
    double d = 9;
    EXPECT_EQ(o->GetShortValue_Double(7, d), nullptr);
    EXPECT_EQ(d, 0);
    EXPECT_NE(o->GetShortValue_Text(7, text), nullptr);
    EXPECT_EQ(text, QStringLiteral("Fichte"));

    EXPECT_NE(o->SetShortValue_LongInt(-3, 8), nullptr);
    EXPECT_NE(o->SetShortValue_Single(0.5f, 9), nullptr);
    EXPECT_NE(o->SetShortValue_Boolean(true, 10), nullptr);
    std::int32_t i = 0;
    float f = 0;
    bool b = false;
    o->GetShortValue_LongInt(8, i);
    o->GetShortValue_Single(9, f);
    o->GetShortValue_Boolean(10, b);
    EXPECT_EQ(i, -3);
    EXPECT_EQ(f, 0.5f);
    EXPECT_TRUE(b);
    // The four values under IDs 7 to 10 each have their own record, and each record knows its
    // object.
    EXPECT_EQ(o->ShortProps()->Count(), 4);
    EXPECT_EQ(o->ShortProps()->Get(1)->ParentObject(), o);

    // A fixed-length text counts as text for the text getter.
    o->ShortProps()->NewItem(nullptr, pkChar10)->SetID(11);
    dynamic_cast<TPr_CharN_Short*>(o->FindShortProperty(11))->SetValue_CharN(QStringLiteral("kurz"));
    EXPECT_NE(o->GetShortValue_Text(11, text), nullptr);
    EXPECT_EQ(text, QStringLiteral("kurz"));
    // Kind mismatches fail quietly and show no message.
    EXPECT_TRUE(capture.shown.empty());
}

TEST(UniversalObject, RecordsKnowTheirPlaceInTheObject)
{
    TUniversalList list;
    TUniversalObject* o = list.NewItem(-1, 0, 0, QString());
    TPropertyObject* p = o->PreparePropertyList()->NewItem(-1, QStringLiteral("a"), pkText);
    o->Props()->NewItem(-2, QStringLiteral("b"), pkText);
    EXPECT_EQ(p->ParentObject(), o);
    EXPECT_EQ(o->Props()->Get(1)->GetListIndex(), 1);
    // Deleting a record through itself removes it from its list.
    p->Delete();
    EXPECT_EQ(o->Props()->Count(), 1);
    // The first short value creates the short list, so its record sits at index 0. Deleting it
    // leaves the object with no short values.
    TPropertyObject_Short* s = o->SetShortValue_Boolean(true, 4);
    EXPECT_EQ(s->GetListIndex(), 0);
    s->Delete();
    EXPECT_FALSE(o->HasObjectShortProps());
}

TEST(UniversalObject, ChangesBySearchType)
{
    Tree tree;
    for (TUniversalObject* o : {tree.a, tree.b, tree.c, tree.d, tree.e})
        o->ResetStatus(false);
    tree.a->SetID(4);
    tree.a->ResetStatus(false);
    EXPECT_TRUE(tree.a->HasObjectChanges(stAll, false, false));
    // A has the positive ID 4 and is not new, while B, with ID -2, counts as new even after the
    // reset. Newness comes from the sign of the ID and not from the status bits.
    EXPECT_FALSE(tree.a->HasObjectChanges(stObjectNew, false, false));
    EXPECT_TRUE(tree.b->HasObjectChanges(stObjectNew, false, false)); // ID -2
    tree.a->SetShortValue_LongInt(1, 3);
    // The short value counts only as a new short property, because A has no regular property list.
    EXPECT_TRUE(tree.a->HasObjectChanges(stProperty_ShortNew, false, false));
    EXPECT_FALSE(tree.a->HasObjectChanges(stPropertyNew, false, false));
    tree.d->SetStatus_Deleted(true);
    EXPECT_FALSE(tree.a->HasObjectChanges(stObjectToDelete, false, false));
    // With children only, the check reaches B and C but not the grandchild D. The third argument
    // extends the search to every level.
    EXPECT_FALSE(tree.a->HasObjectChanges(stObjectToDelete, true, false)); // D is a grandchild
    EXPECT_TRUE(tree.a->HasObjectChanges(stObjectToDelete, true, true));
}

TEST(UniversalObject, ReferenzUpdateBindsValuesToTheirType)
{
    MessageCapture capture;
    TUniversalList types;
    TUniversalObject* type = types.NewItem(-1, 0, 0, QStringLiteral("Stütze"));
    TPropertyList* definitions = type->PreparePropertyList();
    TPropertyObject* height = definitions->NewItem(5, QStringLiteral("Höhe"), pkDouble);
    definitions->NewItem(6, QStringLiteral("Name"), pkText);

    TUniversalList data;
    TUniversalObject* object = data.NewItem(-2, 0, 0, QStringLiteral("S1"));
    object->SetShortValue_Double(2.4, 5);   // binds to the definition of 5
    object->SetShortValue_LongInt(1, 6);    // 6 is a text definition: another kind
    object->SetShortValue_Boolean(true, 9); // no definition 9
    TPropertyList_Short* values = object->ShortProps();

    // With value messages off it binds what it can and asks nothing.
    UniListShowValueMessages = false;
    // With messages off, value 5 is bound to the Höhe definition, and the two values that fit no
    // definition are kept.
    values->ReferenzUpdate(definitions);
    EXPECT_EQ(values->Get(0)->SourceProperty(), height);
    EXPECT_EQ(values->Count(), 3);
    EXPECT_TRUE(capture.shown.empty());

    // With them on the two values that fit no definition are offered; Yes deletes.
    UniListShowValueMessages = true;
    // The callback stands in for the dialog, records each question and always answers Yes.
    UniListMessageCallback = [&](const QString& text, TMsgDlgType type_, TMsgDlgButtons buttons, int) {
        capture.shown.push_back({text, type_, buttons, 0});
        return int(mrYes);
    };
    values->ReferenzUpdate(definitions);
    // Both unfitting values are deleted, leaving only the bound value 5.
    EXPECT_EQ(values->Count(), 1);
    ASSERT_EQ(capture.shown.size(), 2u);
    const QString hint = QStringLiteral(
        "\r\nHinweis: Sie sollten schnellstmöglich Ihre lokalen Daten verwerfen und neu vom Server laden!");
    // The first question is about the kind mismatch at ID 6, and the second about the missing
    // definition 9. Each ends with the same hint.
    EXPECT_EQ(capture.shown[0].text,
              QStringLiteral(
                  "Ein Eigenschaftswert (Typ: pkLongInt / PropID: 6 des Objektes >S1< kann keiner "
                  "Eigenschaftsdefinition des Objekttypes >Stütze< zugeordnet werden, da die entsprechende "
                  "Typdefinition von einem abweichenden Eigenschaftstyp (pkText) ist. Soll dieser Wert "
                  "gelöscht werden?") +
                  hint);
    EXPECT_EQ(capture.shown[1].text,
              QStringLiteral(
                  "Ein gespeicherter Eigenschaftswert (Typ: pkBoolean / PropID: 9 des Objektes >S1< kann "
                  "keiner Eigenschaftsdefinition des Objekttypes >Stütze< mehr zugeordnet werden. Soll "
                  "dieser Wert gelöscht werden?") +
                  hint);
    // Each question is a confirmation that offers Yes and No.
    EXPECT_EQ(capture.shown[0].type, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(capture.shown[0].buttons, TMsgDlgButtons(mbYes | mbNo));
}

TEST(UniversalObject, EnumerationOfRecordLists)
{
    TUniversalList list;
    TUniversalObject* o = list.NewItem(-1, 0, 0, QStringLiteral("o"));
    o->PreparePropertyList()->NewItem(-1, QStringLiteral("a"), pkText);
    o->SetShortValue_Boolean(true, 3);
    QString text;
    QList<TUniDataDef> markers;
    // The procedure is called once for every start and end marker, and it adds one character to
    // the text each time.
    const TUniEnumProc proc = [&](TUniDataDef def, TUniversalList* uol, TUniversalObject* uo, TPropertyList*,
                                  TPropertyList_Short*, TCustomPropertyObject*, QString& acc) {
        markers << def;
        EXPECT_EQ(uol, &list);
        EXPECT_EQ(uo, o);
        acc += QLatin1Char('.');
    };
    o->Props()->EnumItems(proc, text);
    o->ShortProps()->EnumItems(proc, text);
    // Each list gives its start, a start and end for its one record, and its end: four markers per
    // list, eight in all, which matches the eight characters.
    EXPECT_EQ(markers, (QList<TUniDataDef>{udd_PropertyList_Start, udd_PropertyObject_Start,
                                           udd_PropertyObject_End, udd_PropertyList_End,
                                           udd_ShortPropertyList_Start, udd_ShortPropertyObject_Start,
                                           udd_ShortPropertyObject_End, udd_ShortPropertyList_End}));
    EXPECT_EQ(text.size(), 8);
}

TEST(UniversalList, ClearingResetsTheStamps)
{
    TUniversalList list;
    list.SetLastUpdate(40000);
    list.SetUpdateNr(3);
    list.SetZuordnungNr(9);
    list.SetSuperProtection(true);
    list.NewItem(-1, 0, 0, QString());
    // Clear resets the stamps as well as the entries: LastUpdate returns to the value a new object
    // starts with, and the counters and protection flag go back to zero and false.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.LastUpdate(), 36526.0);
    EXPECT_EQ(list.UpdateNr(), 0);
    EXPECT_EQ(list.ZuordnungNr(), 0);
    EXPECT_FALSE(list.SuperProtection());
}

} // namespace
} // namespace objectstore
