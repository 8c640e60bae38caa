// Tests of the tree searches, unique names, find-and-replace and sorts of
// universal lists.
#include "core/objectstore/number_list.h"
#include "core/objectstore/pr_boolean.h"
#include "core/objectstore/pr_number.h"
#include "core/objectstore/pr_text.h"
#include "core/objectstore/property_list.h"
#include "core/objectstore/property_list_short.h"
#include "core/objectstore/tests/message_capture.h"
#include "core/objectstore/universal_list.h"
#include "core/objectstore/universal_object.h"

#include <gtest/gtest.h>

namespace objectstore {
namespace {

using testing::MessageCapture;

QStringList objectNames(const TUniversalList& list)
{
    QStringList out;
    for (int i = 0; i < list.Count(); ++i)
        out << list.Get(i)->Name();
    return out;
}

TEST(UniversalSearch, ByFieldsInPreOrder)
{
    TUniversalList top;
    TUniversalObject* a = top.NewItem(-1, 0, 10, QStringLiteral("Dach"));
    TUniversalObject* b = a->PrepareChildList()->NewItem(-2, 1, 20, QStringLiteral("Sparren"));
    TUniversalObject* c = top.NewItem(-3, 0, 20, QStringLiteral("Wand"));
    b->SetSortOrder(5);
    c->SetSortOrder(5);
    EXPECT_EQ(top.SearchObject(-2, 1, 20, false), b);
    EXPECT_EQ(top.SearchObject(-2, 1, 20, true), nullptr);
    EXPECT_EQ(top.SearchObjectByID(-3, 0, false), c);
    EXPECT_EQ(top.SearchObjectByTypID(20, false), b); // pre-order: B before C
    EXPECT_EQ(top.SearchObjectByTypID(20, true), c);
    EXPECT_EQ(top.SearchObjectBySortOrder(5, false), b);
    EXPECT_EQ(top.SearchObjectByParentID(-1, 0, false), b);
    EXPECT_EQ(top.SearchObjectByParent(-1, 0, 99, false), nullptr);
    EXPECT_EQ(top.NameOfTypID(20, true), QStringLiteral("Wand"));
    EXPECT_EQ(top.TypIDOfName(QStringLiteral("Sparren"), false), 20);
    EXPECT_EQ(top.TypIDOfName(QStringLiteral("sparren"), false), -1);

    TIntegerList types;
    types.NewItem(99);
    top.GetAllTypID(&types, false);
    EXPECT_EQ(types.Items(), (std::vector<std::int32_t>{10, 20}));
    EXPECT_FALSE(types.Duplicates());
}

TEST(UniversalSearch, NamesWithAndWithoutCase)
{
    TUniversalList top;
    top.NewItem(-1, 0, 0, QStringLiteral("Wand"));
    top.NewItem(-2, 0, 0, QStringLiteral("Wand1"));
    TUniversalObject* child = top.Get(0)->PrepareChildList()->NewItem(-3, 0, 0, QStringLiteral("Öffnung"));
    child->SetSelectedIndex(4);
    EXPECT_EQ(top.SearchObjectByName(QStringLiteral("wand"), false, true), top.Get(0));
    EXPECT_EQ(top.SearchObjectByName(QStringLiteral("wand"), false, false), nullptr);
    EXPECT_EQ(top.SearchObjectByName(QStringLiteral("öffnung"), false, true), child);
    EXPECT_EQ(top.SearchObjectByNameAndSelectedIndex(QStringLiteral("ÖFFNUNG"), 4, false, true), child);
    EXPECT_EQ(top.SearchObjectByNameAndParentID(QStringLiteral("Öffnung"), -1, false, false), child);
    EXPECT_EQ(TUniversalList().SearchObjectByName(QStringLiteral("x"), false, false), nullptr);

    EXPECT_EQ(top.FindName_AlsEindeutig(QStringLiteral("Wand"), false, false, false),
              QStringLiteral("Wand2"));
    EXPECT_EQ(top.FindName_AlsEindeutig(QStringLiteral("Tür"), false, false, true), QStringLiteral("Tür1"));
    EXPECT_EQ(top.FindName_AlsEindeutig(QStringLiteral("Tür"), false, false, false), QStringLiteral("Tür"));
    EXPECT_EQ(top.FindName_AlsEindeutig(QString(), false, false, false), QString());
    EXPECT_EQ(top.FindName_AlsEindeutig_WithParentID(QStringLiteral("öffnung"), -1, false),
              QStringLiteral("öffnung1"));
    EXPECT_EQ(top.FindName_AlsEindeutig_WithSelectedIndex(QStringLiteral("Öffnung"), 5, false),
              QStringLiteral("Öffnung"));
}

TEST(UniversalSearch, ShortPropertiesAndReferences)
{
    TUniversalList top;
    TUniversalObject* a = top.NewItem(-1, 0, 1, QStringLiteral("a"));
    TUniversalObject* child = a->PrepareChildList()->NewItem(-2, 0, 2, QStringLiteral("child"));
    child->SetShortValue_LongInt(5, 70);
    a->SetShortValue_LongInt(6, 71);
    // Without the type test on the top level any object counts, in child lists only the type.
    EXPECT_EQ(top.SearchShortPropertyByID(9, 71, false, false), a->FindShortProperty(71));
    EXPECT_EQ(top.SearchShortPropertyByID(9, 70, false, false), nullptr);
    EXPECT_EQ(top.SearchShortPropertyByID(2, 70, false, false), child->FindShortProperty(70));
    EXPECT_EQ(top.SearchShortPropertyByID(2, 71, false, true), nullptr);

    EXPECT_TRUE(top.FindAndReplace_ShortPropID(2, 70, 80, false, true));
    EXPECT_EQ(child->FindShortProperty(80)->ID(), 80);

    // References: a text and a number; the key compares position by position.
    auto addRefs = [](TUniversalObject* o, const QString& text, double number) {
        auto* refs = new TPropertyList_Short(nullptr);
        dynamic_cast<TPr_Text_Short*>(refs->NewItem(nullptr, pkText))->SetValue_Text(text);
        dynamic_cast<TPr_Double_Short*>(refs->NewItem(nullptr, pkDouble))->SetValue_Double(number);
        o->SetRefs(refs);
    };
    addRefs(a, QStringLiteral("C24"), 2);
    addRefs(child, QStringLiteral("C24"), 3);
    TPropertyList_Short key(nullptr);
    dynamic_cast<TPr_Text_Short*>(key.NewItem(nullptr, pkText))->SetValue_Text(QStringLiteral("C24"));
    dynamic_cast<TPr_Double_Short*>(key.NewItem(nullptr, pkDouble))->SetValue_Double(3);
    EXPECT_EQ(top.SearchObjectByRef(&key, false), child);
    EXPECT_EQ(top.SearchObjectByRef(&key, true), nullptr);
    key.Delete(1, true);
    EXPECT_EQ(top.SearchObjectByRef(&key, false), a); // a shorter key compares fewer positions
    EXPECT_EQ(top.SearchObjectByRef(nullptr, false), nullptr);
}

TEST(UniversalSearch, FindAndReplaceIdentities)
{
    TUniversalList top;
    TUniversalObject* a = top.NewItem(-1, 0, -5, QStringLiteral("a"));
    TUniversalObject* b = a->PrepareChildList()->NewItem(-2, 0, -5, QStringLiteral("b"));
    TUniversalObject* c = a->ChildList()->NewItem(-3, 0, 7, QStringLiteral("c"));
    for (TUniversalObject* o : {a, b, c})
        o->ResetStatus(false);

    EXPECT_FALSE(top.FindAndReplace_ObjectID(-2, -2, 0, 0, true));
    EXPECT_TRUE(top.FindAndReplace_ObjectID(-2, 12, 0, 0, false));
    EXPECT_EQ(b->ID(), 12);
    EXPECT_FALSE(b->Status_Changed());
    EXPECT_TRUE(top.FindAndReplace_TypID(-5, 15, true));
    EXPECT_EQ(a->TypID(), 15); // the first only
    EXPECT_EQ(b->TypID(), -5);
    EXPECT_TRUE(a->Status_Changed());
    // Every child with the old parent identity, or only the first.
    EXPECT_TRUE(top.FindAndReplace_ParentID(-1, 0, 30, 0, false, true));
    EXPECT_EQ(b->ParentID(), 30);
    EXPECT_EQ(c->ParentID(), -1);
    EXPECT_TRUE(top.FindAndReplace_ParentID(-1, 0, 30, 0, false, false));
    EXPECT_EQ(c->ParentID(), 30);
    // Sort orders on this level only.
    EXPECT_FALSE(top.FindAndReplace_SortOrder(-5, 0, 3, false));
    EXPECT_TRUE(a->ChildList()->FindAndReplace_SortOrder(-5, 0, 3, false));
    EXPECT_EQ(b->SortOrder(), 3);

    auto* unit =
        dynamic_cast<TPr_Double*>(c->PreparePropertyList()->NewItem(-1, QStringLiteral("l"), pkDouble));
    unit->SetUnitDefID(-8);
    EXPECT_TRUE(top.FindAndReplace_UnitDefID(-8, 8, false, false));
    EXPECT_EQ(unit->UnitDefID(), 8);
}

TEST(UniversalSort, SortsEveryLevelUnlessOneLevel)
{
    auto build = [](TUniversalList& top) {
        for (int order : {3, 1, 2}) {
            TUniversalObject* o = top.NewItem(-order, 0, 0, QStringLiteral("o%1").arg(order));
            o->SetSortOrder(order);
            for (int childOrder : {2, 1})
                o->PrepareChildList()
                    ->NewItem(-10 * order - childOrder, 0, 0, QStringLiteral("c%1").arg(childOrder))
                    ->SetSortOrder(childOrder);
        }
    };
    TUniversalList all;
    build(all);
    all.SortOrderSort(false, true);
    EXPECT_EQ(objectNames(all), (QStringList{"o1", "o2", "o3"}));
    EXPECT_EQ(objectNames(*all.Get(0)->ChildList()), (QStringList{"c1", "c2"}));
    EXPECT_EQ(all.IndexOfObject(all.Get(2)), 2);

    TUniversalList one;
    build(one);
    one.SortOrderSort(true, false);
    EXPECT_EQ(objectNames(one), (QStringList{"o3", "o2", "o1"}));
    EXPECT_EQ(objectNames(*one.Get(0)->ChildList()), (QStringList{"c2", "c1"}));
}

TEST(UniversalSort, AlphaSortSwapsEqualNamesWhenDescending)
{
    TUniversalList list;
    TUniversalObject* first = list.NewItem(-1, 0, 0, QStringLiteral("Wand"));
    list.NewItem(-2, 0, 0, QStringLiteral("Wand"));
    list.AlphaSort(false, true);
    EXPECT_EQ(list.Get(1), first);
    list.NewItem(-3, 0, 0, QStringLiteral("Dach"));
    list.AlphaSort(true, true);
    EXPECT_EQ(objectNames(list), (QStringList{"Dach", "Wand", "Wand"}));
    list.CustomSort(
        [](const TUniversalObject* a, const TUniversalObject* b, int p) { return a->ID() * p > b->ID() * p; },
        true, -1);
    EXPECT_EQ(list.Get(0)->ID(), -1);
}

TEST(UniversalSort, RefSortByReferenceValues)
{
    TUniversalList list;
    auto add = [&](const char* name, const char* text, bool flag) {
        TUniversalObject* o = list.NewItem(list.FindNextFreeID_OnlyID1(), 0, 0, QString::fromUtf8(name));
        auto* refs = new TPropertyList_Short(nullptr);
        dynamic_cast<TPr_Text_Short*>(refs->NewItem(nullptr, pkText))->SetValue_Text(QString::fromUtf8(text));
        dynamic_cast<TPr_Boolean_Short*>(refs->NewItem(nullptr, pkBoolean))->SetValue_Boolean(flag);
        o->SetRefs(refs);
    };
    add("3", "b", false);
    add("2", "a", true);
    add("1", "a", false);
    list.NewItem(-9, 0, 0, QStringLiteral("none")); // no references: before all others
    // By the text first, then false before true.
    list.RefSort(true);
    EXPECT_EQ(objectNames(list), (QStringList{"none", "1", "2", "3"}));
}

} // namespace
} // namespace objectstore
