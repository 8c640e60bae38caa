// Tests of change tracking over universal lists: counts by status, extraction
// of the changes into a change set, the traversal snapshot, merging newer
// data, adding objects from other lists, pattern searches and enumeration.
#include "core/objectstore/pr_boolean.h"
#include "core/objectstore/pr_image.h"
#include "core/objectstore/pr_number.h"
#include "core/objectstore/pr_stream.h"
#include "core/objectstore/pr_table.h"
#include "core/objectstore/pr_text.h"
#include "core/objectstore/property_list.h"
#include "core/objectstore/property_list_short.h"
#include "core/objectstore/tests/message_capture.h"
#include "core/objectstore/universal_list.h"
#include "core/objectstore/universal_object.h"
#include "core/objectstore/universal_save_list.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace objectstore {
namespace {

using testing::MessageCapture;

QStringList changeTrackingNames(const std::vector<TUniversalObject*>& objects)
{
    QStringList out;
    for (const TUniversalObject* o : objects)
        out << o->Name();
    return out;
}

QStringList changeTrackingNames(const TUniversalList& list)
{
    QStringList out;
    for (int i = 0; i < list.Count(); ++i)
        out << list.Get(i)->Name();
    return out;
}

// Returns every object of a traversal in order.
std::vector<TUniversalObject*> traverse(TUniversalList& list, TSearchTyp filter, TOrderKind order)
{
    std::vector<TUniversalObject*> out;
    list.InitializeSearchNext(filter, order);
    while (TUniversalObject* o = list.GetNextObject())
        out.push_back(o);
    return out;
}

void resetAll(TUniversalList& list)
{
    list.InitializeSearchNext(stAll, orNormal);
    while (TUniversalObject* o = list.GetNextObject())
        o->ResetStatus(true);
}

// ---------------------------------------------------------------- counts and changes

TEST(ChangeTracking, CountsByStatus)
{
    TUniversalList list;
    TUniversalObject* saved = list.NewItem(5, 0, 1, QStringLiteral("gespeichert"));
    TUniversalObject* deleted = list.NewItem(6, 0, 1, QStringLiteral("gelöscht"));
    deleted->PrepareChildList()->NewItem(-1, 0, 1, QStringLiteral("neues Kind"));
    list.NewItem(-2, 0, -3, QStringLiteral("neu"));
    resetAll(list);
    saved->SetName(QStringLiteral("geändert"));
    deleted->SetStatus_Deleted(true);

    int all, isNew, changed, del, onlyNew, onlyChanged, onlyDeleted, deletedChildren;
    list.CountOfAllObjectStatus(all, isNew, changed, del, onlyNew, onlyChanged, onlyDeleted, deletedChildren,
                                false);
    // Objects: 5, 6, its child -1, -2. New by ID: -1 and -2; changed: 5 and 6
    // (deleting marks changed); deleted: 6. The child of 6 counts only as
    // below a deleted object.
    EXPECT_EQ(all, 4);
    EXPECT_EQ(isNew, 2);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(del, 1);
    EXPECT_EQ(onlyNew, 1);
    EXPECT_EQ(onlyChanged, 1);
    EXPECT_EQ(onlyDeleted, 1);
    EXPECT_EQ(deletedChildren, 1);
    // As a type list only the type id -3 is new.
    list.CountOfAllObjectStatus(all, isNew, changed, del, onlyNew, onlyChanged, onlyDeleted, deletedChildren,
                                true);
    EXPECT_EQ(isNew, 1);

    EXPECT_EQ(list.CalcListWithChanges(stObjectNew), 2);
    EXPECT_EQ(list.CalcListWithChanges(stAll), 4);
    EXPECT_FALSE(list.HasListServerInfo({siError}, true));
    deleted->ChildList()
        ->Get(0)
        ->PreparePropertyListShort()
        ->NewItem(nullptr, pkText)
        ->SetPropServerInfo(siError);
    EXPECT_FALSE(list.HasListServerInfo({siError}, false));
    EXPECT_TRUE(list.HasListServerInfo({siError}, true));
    EXPECT_TRUE(deleted->HasObjectServerInfo({siError}, true, false));
}

TEST(ChangeTracking, ChangesGoIntoTheChangeSet)
{
    MessageCapture capture;
    TUniversalList list;
    for (int i = 0; i < 3; ++i)
        list.NewItem(10 + i, 0, 1, QStringLiteral("O%1").arg(i));
    TUniversalObject* parent = list.Get(1);
    parent->PrepareChildList()->NewItem(20, 0, 1, QStringLiteral("K0"));
    parent->ChildList()->NewItem(21, 0, 1, QStringLiteral("K1"));
    TPropertyList* props = parent->PreparePropertyList();
    props->NewItem(1, QStringLiteral("unverändert"), pkText);
    props->NewItem(2, QStringLiteral("geändert"), pkText);
    props->NewItem(0, QString(), pkError);
    auto* refs = new TPropertyList_Short(parent);
    refs->NewItem(nullptr, pkLongInt);
    parent->SetRefs(refs);
    resetAll(list);
    parent->SetServerInfo(siError);
    props->Get(1)->SetName(QStringLiteral("Länge"));
    props->Get(2)->SetStatus_Changed(true);
    refs->Get(0)->SetStatus_Changed(true);
    list.Get(0)->SetStatus_Changed(true);
    list.Get(2)->SetStatus_Changed(true);
    parent->ChildList()->Get(0)->SetStatus_Changed(true);
    parent->ChildList()->Get(1)->SetStatus_Changed(true);

    // Five changed objects in pre-order: O0, O1, K0, K1, O2.
    TUniversalSaveList changes;
    ASSERT_TRUE(list.GetList_With_Changes(&changes, stAllChanging, 0));
    EXPECT_EQ(changeTrackingNames(changes), (QStringList{"O0", "O1", "K0", "K1", "O2"}));
    ASSERT_TRUE(list.GetList_With_Changes(&changes, stAllChanging, 2));
    EXPECT_EQ(changeTrackingNames(changes), (QStringList{"O0", "O1"}));

    auto* copy = dynamic_cast<TUniversalSaveObject*>(changes.Get(1));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->SourceObject(), parent);
    EXPECT_EQ(copy->ChildList(), nullptr);
    EXPECT_EQ(copy->ParentList(), &changes);
    // Only the changed property, without the error record.
    ASSERT_EQ(copy->Props()->Count(), 1);
    EXPECT_EQ(copy->Props()->Get(0)->Name(), QStringLiteral("Länge"));
    EXPECT_EQ(copy->Props()->Get(0)->SourceProperty(), props->Get(1));
    EXPECT_EQ(copy->ServerInfo(), siNone);
    // The references travel along; the object's own are no longer changed.
    ASSERT_NE(copy->Refs(), nullptr);
    EXPECT_EQ(copy->Refs()->Count(), 1);
    EXPECT_FALSE(refs->Get(0)->Status_Changed());

    // Only child lists with changes are entered.
    resetAll(list);
    parent->ChildList()->Get(1)->SetStatus_Deleted(true);
    ASSERT_TRUE(list.GetList_With_Changes(&changes, stObjectToDelete, 0));
    EXPECT_EQ(changeTrackingNames(changes), QStringList{"K1"});
    resetAll(list);
    EXPECT_FALSE(list.GetList_With_Changes(&changes, stAllChanging, 0));
    EXPECT_EQ(changes.Count(), 0);
    EXPECT_TRUE(capture.shown.empty());
}

// ---------------------------------------------------------------- traversal

TEST(Traversal, DeletedLastAndFilters)
{
    TUniversalList list;
    list.NewItem(1, 0, 1, QStringLiteral("A"))->SetStatus_Deleted(true);
    list.NewItem(2, 0, 1, QStringLiteral("B"));
    list.NewItem(3, 0, 1, QStringLiteral("C"));
    EXPECT_EQ(changeTrackingNames(traverse(list, stAll, orDeletedLast)), (QStringList{"B", "C", "A"}));
    EXPECT_EQ(changeTrackingNames(traverse(list, stAll, orNormal)), (QStringList{"A", "B", "C"}));
    list.Get(1)->ResetStatus(false);
    EXPECT_EQ(changeTrackingNames(traverse(list, stObjectChanged, orDeletedLast)), (QStringList{"C", "A"}));
    // The end of a traversal releases the snapshot; it can start again.
    EXPECT_EQ(list.GetNextObject(), nullptr);
    TUniversalList empty;
    EXPECT_TRUE(traverse(empty, stAll, orDeletedLast).empty());
}

TEST(Traversal, SkippingChildren)
{
    // A (1) with children A1 (2, itself with A11 (3)) and A2 (4); B (5); C (6) with C1 (7).
    TUniversalList list;
    TUniversalObject* a = list.NewItem(1, 0, 1, QStringLiteral("A"));
    TUniversalObject* a1 = a->PrepareChildList()->NewItem(2, 0, 1, QStringLiteral("A1"));
    a1->PrepareChildList()->NewItem(3, 0, 1, QStringLiteral("A11"));
    a->ChildList()->NewItem(4, 0, 1, QStringLiteral("A2"));
    list.NewItem(5, 0, 1, QStringLiteral("B"));
    list.NewItem(6, 0, 1, QStringLiteral("C"))->PrepareChildList()->NewItem(7, 0, 1, QStringLiteral("C1"));

    QStringList seen;
    list.InitializeSearchNext(stAll, orNormal);
    while (TUniversalObject* o = list.GetNextObject()) {
        seen << o->Name();
        if (o->Name() == QLatin1String("A1") || o->Name() == QLatin1String("A2") ||
            o->Name() == QLatin1String("C"))
            list.SkipChildObjects();
    }
    // After A1 its child A11 is skipped, after the leaf A2 its sibling B is
    // not, and after C, whose child ends the snapshot, C1 does not come either.
    EXPECT_EQ(seen, (QStringList{"A", "A1", "A2", "B", "C"}));
}

// ---------------------------------------------------------------- merging newer data

TEST(Merge, OnlyNewerDataIsTaken)
{
    TUniversalList list;
    TUniversalObject* own = list.NewItem(7, 0, 1, QStringLiteral("alt"));
    own->SetUpdateNr(3);
    own->SetLastUpdate(45000);
    own->SetImageIndex(4);
    int tag = 0;
    own->SetData(&tag);
    TUniversalList server;
    TUniversalObject* source = server.NewItem(7, 0, 1, QStringLiteral("neu"));
    source->SetUpdateNr(3);
    source->SetLastUpdate(45001);
    source->SetSecurityValue(12);
    source->SetImageIndex(9);

    // Equal update numbers: only the access rights are taken.
    bool changed = false, onlySecurity = false;
    own->ResetStatus(false);
    own->Assign_OnlyNewerData(source, true, false, false, true, true, true, changed, false, onlySecurity);
    EXPECT_TRUE(changed);
    EXPECT_TRUE(onlySecurity);
    EXPECT_EQ(own->SecurityValue(), 12);
    EXPECT_EQ(own->Name(), QStringLiteral("alt"));
    EXPECT_FALSE(own->Status_Changed());

    // Judged by the time stamp alone the source is newer: its data is taken,
    // but not the caller's tag nor (unasked) the image index.
    own->Assign_OnlyNewerData(source, true, false, false, true, false, false, changed, true, onlySecurity);
    EXPECT_TRUE(changed);
    EXPECT_FALSE(onlySecurity);
    EXPECT_EQ(own->Name(), QStringLiteral("neu"));
    EXPECT_EQ(own->Data(), &tag);
    EXPECT_EQ(own->ImageIndex(), 4);
    EXPECT_FALSE(own->Status_Changed());

    // A higher update number wins; a local version marked to overwrite stays.
    source->SetUpdateNr(4);
    source->SetName(QStringLiteral("neuer"));
    own->SetServerInfo(siOverWriteNewerVersion);
    own->Assign_OnlyNewerData(source, true, false, false, true, false, true, changed, false, onlySecurity);
    EXPECT_FALSE(changed);
    EXPECT_EQ(own->Name(), QStringLiteral("neu"));
    own->SetServerInfo(siNone);
    own->Assign_OnlyNewerData(source, true, false, false, true, false, true, changed, false, onlySecurity);
    EXPECT_EQ(own->Name(), QStringLiteral("neuer"));
    EXPECT_EQ(own->ImageIndex(), 9);
    own->Assign_OnlyNewerData(nullptr, true, false, false, true, false, true, changed, false, onlySecurity);
    EXPECT_FALSE(changed);
}

TEST(Merge, ShortValuesByAge)
{
    // One second is 1/86400 day. A value 6 s older than the source's is
    // replaced even with equal update numbers; one 4 s older is not.
    const double second = 1.0 / 86400;
    struct Case
    {
        double ageSeconds;
        bool replaced;
    };
    for (const Case c : {Case{6, true}, Case{4, false}}) {
        TUniversalList list;
        TUniversalObject* own = list.NewItem(7, 0, 1, QStringLiteral("O"));
        TPr_Text_Short* mine = own->SetShortValue_Text(QStringLiteral("alt"), 3);
        mine->SetLastUpdate(45000);
        TUniversalList server;
        TUniversalObject* source = server.NewItem(7, 0, 1, QStringLiteral("O"));
        TPr_Text_Short* theirs = source->SetShortValue_Text(QStringLiteral("neu"), 3);
        theirs->SetLastUpdate(45000 + c.ageSeconds * second);
        // Short values the master refused are passed over; missing ones come in.
        source->SetShortValue_Text(QStringLiteral("abgelehnt"), 4)->SetPropServerInfo(siError);
        source->SetShortValue_Double(2.5, 5);

        bool changed = false, onlySecurity = false;
        own->Assign_OnlyNewerData(source, true, true, false, true, false, false, changed, false,
                                  onlySecurity);
        QString text;
        own->GetShortValue_Text(3, text);
        EXPECT_EQ(text, c.replaced ? QStringLiteral("neu") : QStringLiteral("alt")) << c.ageSeconds;
        EXPECT_EQ(own->FindShortProperty(4), nullptr);
        double number = 0;
        ASSERT_NE(own->GetShortValue_Double(5, number), nullptr);
        EXPECT_FALSE(own->FindShortProperty(5)->Status_Changed());
        EXPECT_TRUE(changed);
    }
}

TEST(Merge, PropertiesOfAnotherKindAreReplacedInPlace)
{
    TUniversalList list;
    TUniversalObject* own = list.NewItem(7, 0, 1, QStringLiteral("O"));
    own->PreparePropertyList()->NewItem(1, QStringLiteral("A"), pkText);
    own->Props()->NewItem(2, QStringLiteral("B"), pkText);
    TUniversalList server;
    TUniversalObject* source = server.NewItem(7, 0, 1, QStringLiteral("O"));
    source->PreparePropertyList()->NewItem(1, QStringLiteral("A"), pkDouble);
    bool changed = false, onlySecurity = false;
    own->Assign_OnlyNewerData(source, true, true, false, true, false, false, changed, false, onlySecurity);
    ASSERT_EQ(own->Props()->Count(), 2);
    EXPECT_EQ(own->Props()->Get(0)->PropertyKind(), pkDouble);
    EXPECT_EQ(own->Props()->Get(1)->Name(), QStringLiteral("B"));
    EXPECT_TRUE(changed);
}

TEST(Merge, AddOrUpdateWithTime)
{
    TUniversalList list;
    TUniversalList server;
    TUniversalObject* item = server.NewItem(9, 0, 1, QStringLiteral("neu"));
    item->SetShortValue_Text(QStringLiteral("gut"), 1);
    item->SetShortValue_Text(QStringLiteral("abgelehnt"), 2)->SetPropServerInfo(siError);
    item->PreparePropertyList()->NewItem(3, QStringLiteral("abgelehnt"), pkText)->SetPropServerInfo(siError);
    item->SetImageIndex(2);

    bool created = false, changed = false, imageChanged = true, onlySecurity = true;
    TUniversalObject* copy = list.AddOrUpdate_WithTime(item, true, false, false, false, created, changed,
                                                       true, imageChanged, onlySecurity, nullptr, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(created && changed);
    EXPECT_FALSE(imageChanged || onlySecurity);
    EXPECT_EQ(copy->ShortProps()->Count(), 1);
    EXPECT_EQ(copy->Props()->Count(), 0);
    EXPECT_FALSE(copy->Status_Changed());
    EXPECT_FALSE(copy->ShortProps()->Get(0)->Status_Changed());

    item->SetUpdateNr(1);
    item->SetImageIndex(5);
    EXPECT_EQ(list.AddOrUpdate_WithTime(item, false, false, false, false, created, changed, true,
                                        imageChanged, onlySecurity, nullptr, false),
              copy);
    EXPECT_FALSE(created);
    EXPECT_TRUE(changed && imageChanged);
    EXPECT_EQ(copy->ShortProps()->Count(), 1); // without properties they stay as they were
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.AddOrUpdate_WithTime(nullptr, false, false, false, false, created, changed, true,
                                        imageChanged, onlySecurity, nullptr, false),
              nullptr);
}

TEST(Merge, UpdateWithOtherList)
{
    MessageCapture capture;
    TUniversalList types;
    types.NewItem(-1, 0, 4, QStringLiteral("Wand"));
    TUniversalList incoming;
    incoming.NewItem(1, 0, 0, QStringLiteral("Ohne Typ"));
    incoming.NewItem(2, 0, 4, QStringLiteral("Wand neu"))->SetShortValue_LongInt(3, 1);
    types.Update_WithOtherList(&incoming, true, false, false, false);
    EXPECT_EQ(capture.texts(),
              QStringList{QStringLiteral(
                  "Typ >Ohne Typ< wird nicht übernommen, da TypID=0! (Keine eindeutige Zuordnung möglich)")});
    ASSERT_EQ(types.Count(), 1);
    EXPECT_EQ(types.Get(0)->Name(), QStringLiteral("Wand neu"));
    EXPECT_FALSE(types.Get(0)->Status_Changed());
    EXPECT_EQ(types.ListStatus(), lsReady);

    // Objects find their parent anywhere in the tree.
    TUniversalList objects;
    objects.NewItem(5, 0, 1, QStringLiteral("Geschoss"));
    TUniversalList more;
    more.NewItem(0, 0, 1, QStringLiteral("ohne ID"));
    TUniversalObject* wall = more.NewItem(6, 0, 1, QStringLiteral("Wand"));
    wall->SetParentID(5);
    capture.shown.clear();
    objects.Update_WithOtherList(&more, false, false, false, true);
    EXPECT_EQ(capture.texts(),
              QStringList{QStringLiteral(
                  "Objekt >ohne ID< wird nicht übernommen, da ID=0! (Keine eindeutige Zuordnung möglich)")});
    ASSERT_NE(objects.Get(0)->ChildList(), nullptr);
    EXPECT_EQ(objects.Get(0)->ChildList()->Get(0)->Name(), QStringLiteral("Wand"));
}

TEST(Merge, AddAsNewItems)
{
    TUniversalList list;
    list.NewItem(-4, 0, 1, QStringLiteral("Wand"));
    TUniversalList templates;
    TUniversalObject* wall = templates.NewItem(30, 0, 1, QStringLiteral("Wand"));
    wall->SetUpdateNr(5);
    wall->PreparePropertyList()->NewItem(8, QStringLiteral("Dicke"), pkDouble)->SetUpdateNr(2);
    wall->SetShortValue_Double(0.2, 8);
    wall->PrepareChildList()->NewItem(31, 0, 1, QStringLiteral("Öffnung"));
    resetAll(templates);

    QStringList progress;
    list.AddAsNewItems(
        &templates, true, true, true, true, true, false, [&](const QString& text) { progress << text; },
        nullptr);
    EXPECT_EQ(progress, (QStringList{"Bearbeite: Wand", "Bearbeite: Öffnung"}));
    ASSERT_EQ(list.Count(), 2);
    TUniversalObject* copy = list.Get(1);
    // The next free identity after -4 is -5; the name is made unique.
    EXPECT_EQ(copy->ID(), -5);
    EXPECT_EQ(copy->Name(), QStringLiteral("Wand1"));
    EXPECT_TRUE(copy->Status_Changed());
    EXPECT_TRUE(copy->Properties_Loaded());
    EXPECT_EQ(copy->UpdateNr(), 0);
    ASSERT_EQ(copy->Props()->Count(), 1);
    TPropertyObject* thickness = copy->Props()->Get(0);
    EXPECT_EQ(thickness->ID(), -1);
    EXPECT_TRUE(thickness->Status_New() && thickness->Status_Changed());
    EXPECT_EQ(thickness->UpdateNr(), 0);
    EXPECT_EQ(copy->ShortProps()->Get(0)->ID(), 8);
    ASSERT_NE(copy->ChildList(), nullptr);
    TUniversalObject* opening = copy->ChildList()->Get(0);
    EXPECT_EQ(opening->ID(), -6);
    EXPECT_EQ(opening->ParentID(), -5);
}

// ---------------------------------------------------------------- refreshes and conversions

TEST(ChangeTracking, TimeStampsImageIndexesAndConversions)
{
    TUniversalList list;
    TUniversalObject* a = list.NewItem(1, 0, 4, QStringLiteral("A"));
    a->SetLastUpdate(40000);
    TUniversalObject* child = a->PrepareChildList()->NewItem(2, 0, 5, QStringLiteral("B"));
    child->SetLastUpdate(41000);
    child->SetShortValue_Text("x", 1)->SetLastUpdate(42000);
    EXPECT_EQ(list.MaxItemDate(true, false), 41000);
    EXPECT_EQ(list.MaxItemDate(false, false), 42000);
    EXPECT_EQ(list.MaxItemDate(false, true), 40000);
    EXPECT_EQ(list.MaxItemDateByParent(1), 41000);
    EXPECT_EQ(list.MaxItemDateByParent(9), 0);
    EXPECT_EQ(TUniversalList().MaxItemDate(false, false), 0);

    TUniversalList types;
    TUniversalObject* typ = types.NewItem(3, 0, 5, QStringLiteral("Typ B"));
    typ->SetImageIndex(7);
    typ->SetSelectedIndex(8);
    a->SetImageIndex(3);
    list.UpdateImageIndex_WithTypList(&types, false);
    EXPECT_EQ(a->ImageIndex(), 0);
    EXPECT_EQ(child->ImageIndex(), 7);
    EXPECT_EQ(child->SelectedIndex(), 8);

    // Pictures become streams holding the picture value, and back.
    auto* image =
        dynamic_cast<TPr_Image*>(child->PreparePropertyList()->NewItem(-3, QStringLiteral("Bild"), pkImage));
    const TPicture picture(TGraphicKind::Bitmap, QByteArray("BM\x01", 3));
    image->SetValue_Image(&picture);
    image->SetPropSortOrder(4);
    image->ResetStatus();
    ASSERT_TRUE(list.ConvertPropertyKind_ImagesToStreams());
    auto* stream = dynamic_cast<TPr_Stream*>(child->Props()->Get(0));
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->ID(), -3);
    EXPECT_EQ(stream->Name(), QStringLiteral("Bild"));
    EXPECT_EQ(stream->PropSortOrder(), 4);
    EXPECT_FALSE(stream->Status_Changed());
    EXPECT_EQ(stream->Value_Stream()->size(), 4 + 3 + 1);
    EXPECT_FALSE(list.ConvertPropertyKind_ImagesToStreams());
    ASSERT_TRUE(list.ConvertPropertyKind_StreamsToImages());
    auto* back = dynamic_cast<TPr_Image*>(child->Props()->Get(0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(*back->Value_Image(), picture);
}

// ---------------------------------------------------------------- pattern searches

// A search object with its pattern as name and its options as status bits.
TUniversalObject* searchFor(TUniversalList& owner, const QString& pattern, std::initializer_list<int> bits)
{
    TUniversalObject* s = owner.NewItem(0, 0, 0, pattern);
    s->SetObjectStatusBit(5, true); // search objects whose bit 0 is clear
    for (int bit : bits)
        s->SetObjectStatusBit(bit, true);
    return s;
}

TEST(PatternSearch, Names)
{
    TUniversalList list;
    list.NewItem(1, 0, 1, QStringLiteral("Wand Nord"));
    list.NewItem(2, 0, 1, QStringLiteral("Dach"))
        ->PrepareChildList()
        ->NewItem(3, 0, 1, QStringLiteral("Wandanschluss"));
    list.NewItem(4, 0, 1, QStringLiteral("wand"))->SetObjectStatusBit(0, true);
    list.NewItem(5, 0, 1, QStringLiteral("Decke"));

    struct Case
    {
        const char* pattern;
        std::initializer_list<int> bits;
        QStringList expected;
    };
    const Case cases[] = {
        {"*.*", {}, {"Wand Nord", "Dach", "Wandanschluss", "Decke"}},
        {"wand", {}, {"Wand Nord", "Wandanschluss"}},
        {"Wand", {1}, {"Wand Nord", "Wandanschluss"}},
        {"wand", {1}, {}},
        {"d?ch", {}, {"Dach"}},
        {"w*n*s", {3}, {"Wandanschluss"}},
        {"wand*", {2, 3}, {"Wand Nord", "Wandanschluss"}},
        {"wand*nord", {2, 3}, {"Wand Nord"}},
        {"dach", {2}, {"Dach"}},
        {"dac", {2}, {}},
        {"w*d", {}, {}}, // without option 3 a star is a plain character
    };
    for (const auto& c : cases) {
        TUniversalList owner;
        TUniversalObject* search = searchFor(owner, QString::fromUtf8(c.pattern), c.bits);
        TUniversalList result;
        int count = 0;
        EXPECT_EQ(list.SearchNameEx(search, &result, count, 3, 0), !c.expected.isEmpty()) << c.pattern;
        EXPECT_EQ(changeTrackingNames(result), c.expected) << c.pattern;
        EXPECT_EQ(count, c.expected.size()) << c.pattern;
    }

    // Candidates with bit 0 set, copied as kind 7 with the assignment type.
    TUniversalList owner;
    TUniversalObject* search = owner.NewItem(0, 0, 0, QStringLiteral("*"));
    search->SetObjectStatusBit(6, true);
    TUniversalList result;
    int count = 0;
    list.Get(2)->SetStatus_X(true);
    ASSERT_TRUE(list.SearchNameEx(search, &result, count, 7, 99));
    ASSERT_EQ(result.Count(), 1);
    EXPECT_EQ(result.Get(0)->Name(), QStringLiteral("wand"));
    EXPECT_EQ(result.Get(0)->SelectedIndex(), 7);
    EXPECT_EQ(result.Get(0)->TypID(), 99);
    EXPECT_FALSE(result.Get(0)->Status_X());
    EXPECT_EQ(result.Get(0)->ChildList(), nullptr);
}

TEST(PatternSearch, ReferencesAndPropertyNames)
{
    TUniversalList list;
    for (int i = 0; i < 3; ++i) {
        TUniversalObject* o = list.NewItem(i + 1, 0, 1, QStringLiteral("O%1").arg(i));
        auto* refs = new TPropertyList_Short(o);
        dynamic_cast<TPr_LongInt_Short*>(refs->NewItem(nullptr, pkLongInt))->SetValue_LongInt(i % 2);
        dynamic_cast<TPr_LongInt_Short*>(refs->NewItem(nullptr, pkLongInt))->SetValue_LongInt(i);
        o->SetRefs(refs);
    }
    // Search the first reference position only, for the value 0.
    TUniversalList owner;
    TUniversalObject* search = owner.NewItem(0, 0, 0, QString());
    auto* wanted = new TPropertyList_Short(search);
    wanted->NewItem(nullptr, pkLongInt);
    dynamic_cast<TPr_LongInt_Short*>(wanted->NewItem(nullptr, pkLongInt))->SetValue_LongInt(77);
    search->SetRefs(wanted);
    dynamic_cast<TPr_Boolean*>(search->PreparePropertyList()->NewItem(1, QString(), pkBoolean))
        ->SetValue_Boolean(true);
    search->Props()->NewItem(2, QString(), pkBoolean);
    TUniversalList result;
    int count = 0;
    ASSERT_TRUE(list.SearchRefEx(search, &result, count, 0, 5));
    EXPECT_EQ(changeTrackingNames(result), (QStringList{"O0", "O2"}));
    EXPECT_EQ(result.Get(0)->TypID(), 1);
    search->SetObjectStatusBit(8, true); // those that differ
    result.Clear();
    ASSERT_TRUE(list.SearchRefEx(search, &result, count, 2, 5));
    EXPECT_EQ(changeTrackingNames(result), QStringList{"O1"});
    EXPECT_EQ(result.Get(0)->TypID(), 5);

    // Property names, in records and in the columns of tables.
    TUniversalObject* typ = list.Get(0);
    typ->PreparePropertyList()->NewItem(1, QStringLiteral("Holzart"), pkText);
    auto* table = dynamic_cast<TPr_Table*>(typ->Props()->NewItem(2, QStringLiteral("Lagen"), pkTable));
    table->HeaderRow()->NewItem(1, QStringLiteral("Holzart der Lage"), pkText);
    table->HeaderRow()->NewItem(2, QStringLiteral("Dicke"), pkDouble);
    TUniversalObject* byName = owner.NewItem(0, 0, 0, QStringLiteral("holz"));
    result.Clear();
    count = 0;
    ASSERT_TRUE(list.SearchPropNameEx(byName, &result, count, 4, false));
    ASSERT_EQ(count, 1);
    EXPECT_EQ(result.Get(0)->Name(), QStringLiteral("O0"));
    EXPECT_EQ(result.Get(0)->SelectedIndex(), 4);
    EXPECT_EQ(result.Get(0)->Props()->Get(0)->Name(), QStringLiteral("Holzart"));
    result.Clear();
    ASSERT_TRUE(list.SearchPropNameEx(byName, &result, count, 4, true));
    ASSERT_EQ(result.Count(), 1);
    auto* hit = dynamic_cast<TPr_Table*>(result.Get(0)->Props()->Get(0));
    ASSERT_NE(hit, nullptr);
    ASSERT_EQ(hit->ColCount(), 1);
    EXPECT_EQ(hit->GetCol(0)->Name(), QStringLiteral("Holzart der Lage"));
}

// ---------------------------------------------------------------- enumeration

TEST(ChangeTracking, EnumerationOfTheTree)
{
    TUniversalList list;
    TUniversalObject* a = list.NewItem(1, 0, 1, QStringLiteral("A"));
    a->SetShortValue_Text("t", 1);
    a->SetRefs(new TPropertyList_Short(a));
    a->PrepareChildList()->NewItem(2, 0, 1, QStringLiteral("B"));
    QStringList seen;
    QString text;
    list.EnumItems(
        [&](TUniDataDef marker, TUniversalList*, TUniversalObject* o, TPropertyList*, TPropertyList_Short*,
            TCustomPropertyObject*, QString& t) {
            t += QString::number(marker) + " ";
            seen << QString::number(marker) + (o ? o->Name() : QString());
        },
        true, true, text);
    EXPECT_EQ(seen, (QStringList{"0", "2A", "4A", "8A", "9A", "5A", "8A", "14A", "15A", "9A", "0", "2B", "3B",
                                 "1", "3A", "1"}));
    EXPECT_EQ(text.count(QLatin1Char(' ')), seen.size());
}

} // namespace
} // namespace objectstore
