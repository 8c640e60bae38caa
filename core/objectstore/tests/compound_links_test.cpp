// Tests of compound records as the record lists, objects and trees use them:
// error records, CAD construction links, choice searches, picture short
// values and the find-and-replace of construction, drawing and choice-row ids.
#include "core/objectstore/number_list.h"
#include "core/objectstore/picture.h"
#include "core/objectstore/pr_choose.h"
#include "core/objectstore/pr_error.h"
#include "core/objectstore/pr_graphic_link.h"
#include "core/objectstore/pr_image.h"
#include "core/objectstore/pr_table.h"
#include "core/objectstore/property_list.h"
#include "core/objectstore/property_list_short.h"
#include "core/objectstore/tests/message_capture.h"
#include "core/objectstore/tests/record_bytes.h"
#include "core/objectstore/universal_list.h"
#include "core/objectstore/universal_object.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace objectstore {
namespace {

using testing::MessageCapture;
const auto linkIds = testing::IDs;

template <class Link>
Link* linkTo(Link* link, std::int32_t drawing, std::initializer_list<std::int32_t> constructions)
{
    link->SetZeichnungsID(drawing);
    for (std::int32_t id : constructions)
        link->ConstructionIDList()->NewItem(id);
    return link;
}

TPr_GraphicLink* addLink(TPropertyList& list, std::int32_t id, std::int32_t drawing,
                         std::initializer_list<std::int32_t> constructions)
{
    return linkTo(dynamic_cast<TPr_GraphicLink*>(list.NewItem(id, QString(), pkGraphicLink)), drawing,
                  constructions);
}

TPr_GraphicLink_Short* addLink(TPropertyList_Short& list, std::int32_t id, std::int32_t drawing,
                               std::initializer_list<std::int32_t> constructions)
{
    auto* link = dynamic_cast<TPr_GraphicLink_Short*>(list.NewItem(nullptr, pkGraphicLink));
    link->SetID(id);
    return linkTo(link, drawing, constructions);
}

std::unique_ptr<TIntegerList> numbers(std::initializer_list<std::int32_t> values)
{
    auto list = std::make_unique<TIntegerList>();
    for (std::int32_t v : values)
        list->NewItem(v);
    return list;
}

// ---------------------------------------------------------------- error records

TEST(ErrorRecords, NewSearchCountDeleteAndMove)
{
    MessageCapture capture;
    TUniversalList objects;
    TUniversalObject* wall = objects.NewItem(-1, 0, 0, QStringLiteral("Wand"));
    TUniversalObject* log = objects.NewItem(-2, 0, 0, QStringLiteral("Protokoll"));
    TPropertyList* props = wall->PreparePropertyList();
    TPr_Error* first = props->NewError(101, 2, QStringLiteral("Nachweis"), 1, 0, QStringLiteral("Zu kurz"),
                                       QStringLiteral("Die Schraube ist zu kurz."));
    props->NewItem(-1, QStringLiteral("Länge"), pkDouble);
    TPr_Error* second =
        props->NewError(102, 3, QStringLiteral("Abstände"), 2, 5, QStringLiteral("Zu nah"), QString());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->ID(), 999);
    EXPECT_EQ(first->Name(), QStringLiteral("Fehler"));
    EXPECT_EQ(first->ParentObject(), wall);
    EXPECT_EQ(first->FehlerNummer, 101);
    EXPECT_EQ(first->Schweregrad, 2);
    EXPECT_EQ(first->Sender, QStringLiteral("Nachweis"));
    EXPECT_EQ(first->FehlerObjektOrt, 1);
    EXPECT_EQ(first->FehlerObjektIndex, 0);
    EXPECT_EQ(first->FehlermeldungEinfach, QStringLiteral("Zu kurz"));
    EXPECT_EQ(first->FehlermeldungErweitert, QStringLiteral("Die Schraube ist zu kurz."));

    EXPECT_EQ(props->CountOfAllErrorProps(), 2);
    EXPECT_EQ(props->GetFirstError(), first);
    EXPECT_EQ(props->GetError(2, 5), second);
    EXPECT_EQ(props->GetError(2, 0), nullptr); // place and index must both match

    // The object falls back to the first error record only when asked to.
    struct Case
    {
        std::uint8_t ort;
        std::int32_t index;
        bool fallback;
        TPr_Error* expected;
    };
    for (const Case& c : {Case{2, 5, false, second}, Case{2, 5, true, second}, Case{7, 7, true, first},
                          Case{7, 7, false, nullptr}})
        EXPECT_EQ(wall->GetError(c.ort, c.index, c.fallback), c.expected)
            << int(c.ort) << "/" << c.index << " " << c.fallback;
    EXPECT_EQ(log->GetError(1, 0, true), nullptr); // no properties at all

    // Moving takes the last error record first; the other records stay.
    props->Move_AllErrors_ToErrorList(nullptr);
    EXPECT_EQ(props->CountOfAllErrorProps(), 2);
    TPropertyList* collected = log->PreparePropertyList();
    props->Move_AllErrors_ToErrorList(collected);
    EXPECT_EQ(props->Count(), 1);
    EXPECT_EQ(props->CountOfAllErrorProps(), 0);
    ASSERT_EQ(collected->Count(), 2);
    EXPECT_EQ(collected->Get(0), second);
    EXPECT_EQ(collected->Get(1), first);
    EXPECT_EQ(first->ParentObject(), log);
    EXPECT_EQ(first->GetListIndex(), 1);

    collected->NewItem(-1, QStringLiteral("Notiz"), pkText);
    EXPECT_EQ(collected->Delete_AllErrors(), 2);
    EXPECT_EQ(collected->Count(), 1);
    EXPECT_EQ(props->Delete_AllErrors(), 0);
    EXPECT_TRUE(capture.shown.empty());
}

// ---------------------------------------------------------------- CAD construction links

TEST(CadLinks, DefinitionListCreatesAndSearches)
{
    MessageCapture capture;
    TPropertyList list(nullptr);
    list.NewItem(-1, QStringLiteral("Länge"), pkDouble);
    // New ids count down from -1 past the ids in use: -1 is taken, so -2, then -3.
    TPr_GraphicLink* a = list.NewCADConstruction(5, 7);
    TPr_GraphicLink* b = list.NewCADConstruction(6, 7);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->ID(), -2);
    EXPECT_EQ(b->ID(), -3);
    EXPECT_EQ(a->Name(), QString());
    EXPECT_EQ(a->ZeichnungsID(), 7);
    EXPECT_EQ(linkIds(a->ConstructionIDList()), std::vector<std::int32_t>{5});
    b->ConstructionIDList()->NewItem(8);
    TPr_GraphicLink* c = addLink(list, -9, 9, {6, 8});
    EXPECT_EQ(list.CountOfAllCADConstructions(), 3);
    EXPECT_EQ(list.FindFirstCADConstruction(), a);

    struct Case
    {
        std::int32_t construction, drawing;
        TPr_GraphicLink* expected;
    };
    for (const Case& k :
         {Case{5, 7, a}, Case{8, 7, b}, Case{8, 9, c}, Case{5, 9, nullptr}, Case{7, 7, nullptr}})
        EXPECT_EQ(list.SearchConstruction(k.construction, k.drawing), k.expected)
            << k.construction << " in " << k.drawing;

    const auto same = numbers({6, 8});
    const auto reversed = numbers({8, 6});
    EXPECT_EQ(list.SearchConstructionByList(same.get(), 7), b);
    EXPECT_EQ(list.SearchConstructionByList(same.get(), 9), c);
    EXPECT_EQ(list.SearchConstructionByList(reversed.get(), 7), nullptr); // the order counts
    EXPECT_EQ(list.SearchConstructionByList(nullptr, 7), nullptr);

    // The first link whose id has no short value yet.
    TPropertyList_Short values(nullptr);
    EXPECT_EQ(list.FindFirstUnAssignedCADConstruction(&values), a);
    values.NewItem(a, pkGraphicLink); // takes the id -2 of its definition
    EXPECT_EQ(list.FindFirstUnAssignedCADConstruction(&values), b);
    EXPECT_EQ(list.FindFirstUnAssignedCADConstruction(nullptr), nullptr);
    EXPECT_TRUE(capture.shown.empty());
}

TEST(CadLinks, ValueListCountsSearchesAndSortsByPriority)
{
    TPropertyList_Short values(nullptr);
    struct Link
    {
        std::int32_t id, drawing;
        std::uint8_t typ, priority;
    };
    for (const Link& l : {Link{-1, 7, 1, 3}, Link{-2, 7, 2, 1}, Link{-3, 9, 1, 3}, Link{-4, 9, 1, 0}}) {
        TPr_GraphicLink_Short* link = addLink(values, l.id, l.drawing, {l.id * 10});
        link->SetGraphicTyp(l.typ);
        link->SetPriority(l.priority);
    }
    values.NewItem(nullptr, pkText);

    struct Count
    {
        std::uint8_t typ;
        int expected;
    };
    for (const Count& c : {Count{0, 4}, Count{1, 3}, Count{2, 1}, Count{3, 0}})
        EXPECT_EQ(values.CADConstructionCount(c.typ), c.expected) << int(c.typ);

    EXPECT_EQ(values.GetFirstGraphicLink(9), values.Get(2));
    EXPECT_EQ(values.GetFirstGraphicLink(8), nullptr);
    EXPECT_EQ(values.SearchConstruction(-20, 7), values.Get(1));
    EXPECT_EQ(values.SearchConstruction(-20, 9), nullptr);
    const auto only = numbers({-30});
    EXPECT_EQ(values.SearchConstructionByList(only.get(), 9), values.Get(2));

    // Ascending priority, equal priorities in list order: 0 (-4), 1 (-2), 3 (-1), 3 (-3).
    std::vector<TPr_GraphicLink_Short*> sorted{nullptr};
    EXPECT_EQ(values.GetSortedCADConstructionList(&sorted), 4);
    std::vector<std::int32_t> order;
    for (const TPr_GraphicLink_Short* link : sorted)
        order.push_back(link->ID());
    EXPECT_EQ(order, (std::vector<std::int32_t>{-4, -2, -1, -3}));
    EXPECT_EQ(sorted[0], values.Get(3)); // the links themselves, not copies
    EXPECT_EQ(values.GetSortedCADConstructionList(nullptr), -1);
}

TEST(CadLinks, ObjectsAndTrees)
{
    MessageCapture capture;
    TUniversalList floors;
    TUniversalObject* floor = floors.NewItem(-1, 0, 100, QStringLiteral("Geschoss"));
    TUniversalObject* group = floor->PrepareChildList()->NewItem(-2, 0, 101, QStringLiteral("Gruppe"));
    TUniversalObject* wall = group->PrepareChildList()->NewItem(-3, 0, 102, QStringLiteral("Wand"));
    TUniversalObject* roof = floors.NewItem(-4, 0, 100, QStringLiteral("Dach"));
    addLink(*floor->PreparePropertyListShort(), -1, 7, {12});
    TPr_GraphicLink_Short* value = addLink(*wall->PreparePropertyListShort(), -1, 7, {5});
    TPr_GraphicLink* defined = addLink(*wall->PreparePropertyList(), -1, 7, {5});

    // The property list answers before the short values.
    EXPECT_EQ(wall->SearchConstruction(5, 7), defined);
    defined->SetZeichnungsID(8);
    EXPECT_EQ(wall->SearchConstruction(5, 7), value);
    EXPECT_EQ(wall->SearchConstruction(5, 8), defined);
    const auto five = numbers({5});
    EXPECT_EQ(wall->SearchConstructionByList(five.get(), 7), value);
    EXPECT_EQ(wall->SearchConstructionByList(five.get(), 8), defined);
    EXPECT_EQ(wall->SearchFirstCADConstruction(), defined);
    EXPECT_EQ(group->SearchConstruction(5, 7), nullptr);
    EXPECT_EQ(group->SearchFirstCADConstruction(), nullptr);

    EXPECT_EQ(floors.SearchObjectByConstruction(5, 7, false), wall);
    EXPECT_EQ(floors.SearchObjectByConstruction(5, 7, true), nullptr);
    EXPECT_EQ(floors.SearchObjectByConstruction(12, 7, true), floor);

    // The object itself or its nearest ancestor with a link among its short values.
    EXPECT_EQ(wall->GetPrevObject_WithGraphicLink(), wall);
    EXPECT_EQ(group->GetPrevObject_WithGraphicLink(), floor);
    EXPECT_EQ(roof->GetPrevObject_WithGraphicLink(), nullptr);
    value->Delete();
    EXPECT_EQ(wall->GetPrevObject_WithGraphicLink(), floor); // a link among its definitions does not count
    EXPECT_TRUE(capture.shown.empty());
}

TEST(CadLinks, FindAndReplaceOfConstructionAndPageIDs)
{
    TPropertyList definitions(nullptr);
    TPropertyList_Short values(nullptr);
    TPr_GraphicLink* link = addLink(definitions, -1, 7, {-1, 4, -1});
    TPr_GraphicLink* otherDrawing = addLink(definitions, -2, 8, {-1});
    TPr_GraphicLink_Short* value = addLink(values, -1, 7, {-1});
    for (TCustomPropertyObject* p : std::initializer_list<TCustomPropertyObject*>{link, otherDrawing, value})
        p->ResetStatus();

    // Every occurrence, in links of that drawing only; no change status unless asked for.
    EXPECT_TRUE(definitions.FindAndReplace_ConstructionIDs(7, -1, 20, false, false));
    EXPECT_EQ(linkIds(link->ConstructionIDList()), (std::vector<std::int32_t>{20, 4, 20}));
    EXPECT_EQ(linkIds(otherDrawing->ConstructionIDList()), std::vector<std::int32_t>{-1});
    EXPECT_FALSE(link->Status_Changed());
    EXPECT_FALSE(definitions.FindAndReplace_ConstructionIDs(7, -1, 21, false, false)); // none left

    // Only unsaved links: after the reset the value is no longer new.
    EXPECT_FALSE(values.FindAndReplace_ConstructionIDs(7, -1, 20, true, true));
    EXPECT_TRUE(values.FindAndReplace_ConstructionIDs(7, -1, 20, true, false));
    EXPECT_EQ(linkIds(value->ConstructionIDList()), std::vector<std::int32_t>{20});
    EXPECT_TRUE(value->Status_Changed());

    // The property page of the short links, whatever their drawing.
    value->SetLinkPropertyPageID(-3);
    value->ResetStatus();
    EXPECT_TRUE(values.FindAndReplace_GraphicLinkPropertyPageID(-3, 30, false));
    EXPECT_EQ(value->LinkPropertyPageID(), 30);
    EXPECT_FALSE(value->Status_Changed());
    EXPECT_FALSE(values.FindAndReplace_GraphicLinkPropertyPageID(-3, 31, true));
}

// ---------------------------------------------------------------- choices and trees

TEST(UniversalFindAndReplace, DrawingAndChoiceRowIDsInEveryList)
{
    MessageCapture capture;
    TUniversalList tree;
    TUniversalObject* type = tree.NewItem(-1, 0, 50, QStringLiteral("Typ"));
    auto* choice =
        dynamic_cast<TPr_Choose*>(type->PreparePropertyList()->NewItem(-1, QStringLiteral("Holz"), pkChoose));
    choice->SetChooseObjectID(3);
    choice->SetDefaultValueID(-1);
    TUniversalObject* wall = type->PrepareChildList()->NewItem(-2, 0, 51, QStringLiteral("Wand"));
    auto* chosen =
        dynamic_cast<TPr_Choose_Short*>(wall->PreparePropertyListShort()->NewItem(choice, pkChoose));
    chosen->SetValueID(-1);
    TPr_GraphicLink_Short* link = addLink(*wall->ShortProps(), -5, -6, {1});
    link->SetGraphicTyp(2);

    EXPECT_FALSE(tree.FindAndReplace_ChooseRowIDValues(4, 0, -1, 40, false, nullptr, false)); // other object
    EXPECT_TRUE(tree.FindAndReplace_ChooseRowIDValues(3, 0, -1, 40, false, nullptr, false));
    EXPECT_EQ(choice->DefaultValueID(), 40);
    EXPECT_EQ(chosen->ValueID(), 40);

    EXPECT_FALSE(tree.FindAndReplace_GraphicLink_ID(1, -6, 60, false, false)); // another graphic type
    EXPECT_TRUE(tree.FindAndReplace_GraphicLink_ID(2, -6, 60, false, false));
    EXPECT_EQ(link->ZeichnungsID(), 60);
    EXPECT_TRUE(capture.shown.empty());
}

TEST(ChoiceSearch, RecordsAndTableColumns)
{
    TPropertyList list(nullptr);
    auto* plain = dynamic_cast<TPr_Choose*>(list.NewItem(-1, QStringLiteral("Holz"), pkChoose));
    plain->SetChooseObjectID(3);
    auto* first = dynamic_cast<TPr_Table*>(list.NewItem(-2, QStringLiteral("Lagen"), pkTable));
    first->HeaderRow()->NewItem(1, QStringLiteral("Name"), pkText);
    auto* firstColumn =
        dynamic_cast<TPr_Choose*>(first->HeaderRow()->NewItem(2, QStringLiteral("Klasse"), pkChoose));
    firstColumn->SetChooseObjectID(4);
    auto* second = dynamic_cast<TPr_Table*>(list.NewItem(-3, QStringLiteral("Schichten"), pkTable));
    second->HeaderRow()->NewItem(1, QStringLiteral("Name"), pkText);

    EXPECT_EQ(list.SearchPropertyByChooseID(3), plain);
    EXPECT_EQ(list.SearchPropertyByChooseID(4), nullptr); // columns are not records of the list

    // Only the first table has the column: that table with its column.
    TPr_Choose* column = nullptr;
    EXPECT_EQ(list.SearchPropertyTableByChooseID(4, column), first);
    EXPECT_EQ(column, firstColumn);
    // Both have one: the last table answers.
    auto* secondColumn =
        dynamic_cast<TPr_Choose*>(second->HeaderRow()->NewItem(2, QStringLiteral("Klasse"), pkChoose));
    secondColumn->SetChooseObjectID(4);
    EXPECT_EQ(list.SearchPropertyTableByChooseID(4, column), second);
    EXPECT_EQ(column, secondColumn);
    EXPECT_EQ(list.SearchPropertyTableByChooseID(3, column), nullptr);
    EXPECT_EQ(column, nullptr);
}

// ---------------------------------------------------------------- pictures

TEST(UniversalObject, PictureShortValues)
{
    MessageCapture capture;
    TUniversalList list;
    TUniversalObject* o = list.NewItem(-1, 0, 0, QString());
    const TPicture picture(TGraphicKind::Jpeg, QByteArray("\xFF\xD8\xFF\xE0", 4));
    TPr_Image_Short* image = o->SetShortValue_Image(&picture, 3);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(*image->Value_Image(), picture);
    EXPECT_NE(image->Value_Image(), &picture); // the property keeps its own copy

    image->ResetStatus();
    EXPECT_EQ(o->SetShortValue_Image(nullptr, 3), image);
    EXPECT_TRUE(image->Value_Image()->Empty());
    EXPECT_TRUE(image->Status_Changed());

    o->SetShortValue_Text(QStringLiteral("Fichte"), 4);
    EXPECT_EQ(o->SetShortValue_Image(&picture, 4), nullptr); // 4 holds a text
    EXPECT_EQ(o->ShortProps()->Count(), 2);
    EXPECT_TRUE(capture.shown.empty());
}

} // namespace
} // namespace objectstore
