// Tests of the node pool: nodes of every size stay apart and are reused, and the store's objects
// built from it survive single deletes, moves between lists, clearing and threads.
#include "core/objectstore/node_pool.h"
#include "core/objectstore/pr_number.h"
#include "core/objectstore/property_list.h"
#include "core/objectstore/property_list_short.h"
#include "core/objectstore/universal_list.h"
#include "core/objectstore/universal_object.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace objectstore {
namespace {

using detail::NodePoolUsage;

// A sanitizer build hands every node to the heap; the pool then holds nothing to count.
bool poolCounts()
{
    return NodePoolUsage().blocks > 0;
}

struct Node
{
    void* memory;
    std::size_t size;
    unsigned char mark;
};

bool intact(const Node& n)
{
    const auto* bytes = static_cast<const unsigned char*>(n.memory);
    for (std::size_t i = 0; i < n.size; ++i)
        if (bytes[i] != n.mark)
            return false;
    return true;
}

Node make(std::size_t size, unsigned char mark)
{
    Node n{detail::AllocateNode(size), size, mark};
    std::memset(n.memory, mark, size);
    return n;
}

TEST(NodePool, NodesOfEverySizeStayApartAndAreReused)
{
    // Sizes around every step of 16 bytes, none, the largest pooled size and beyond it.
    std::vector<std::size_t> sizes;
    for (std::size_t s = 1; s <= 530; s += 7)
        sizes.push_back(s);
    sizes.insert(sizes.end(), {0, 16, 17, 511, 512, 513, 4096});

    std::vector<Node> nodes;
    for (int round = 0; round < 40; ++round)
        for (std::size_t s : sizes)
            nodes.push_back(make(s, static_cast<unsigned char>(nodes.size() * 31 + 7)));
    for (const Node& n : nodes) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(n.memory) % 16, 0u);
        ASSERT_TRUE(intact(n));
    }

    // Every other node goes and comes back, with a new mark: nothing overlaps a node that stayed.
    const auto before = NodePoolUsage();
    for (int again = 0; again < 3; ++again) {
        for (std::size_t i = 0; i < nodes.size(); i += 2) {
            detail::FreeNode(nodes[i].memory, nodes[i].size);
            nodes[i] = make(nodes[i].size, static_cast<unsigned char>(nodes[i].mark + 101));
        }
        for (const Node& n : nodes)
            ASSERT_TRUE(intact(n));
    }
    if (poolCounts()) {
        EXPECT_EQ(NodePoolUsage().blocks, before.blocks) << "freed nodes are reused";
    }
    for (const Node& n : nodes)
        detail::FreeNode(n.memory, n.size);
    detail::FreeNode(nullptr, 16);
}

// Objects with two full records and four short values each, as a catalogue holds them.
void fill(TUniversalList& list, int count, int firstId)
{
    for (int i = 0; i < count; ++i) {
        TUniversalObject* o = list.NewItem(firstId - i, 0, 7, QStringLiteral("Objekt %1").arg(firstId - i));
        o->SetShortValue_Double(0.25 * i, 1);
        o->SetShortValue_LongInt(i, 2);
        o->SetShortValue_Text(QStringLiteral("Wert %1").arg(i), 3);
        o->SetShortValue_Boolean(i % 2 == 0, 4);
        TPropertyList* props = o->PreparePropertyList();
        auto* length = dynamic_cast<TPr_Double*>(props->NewItem(-1, QStringLiteral("Länge"), pkDouble));
        ASSERT_NE(length, nullptr);
        length->SetAllValuesWithDouble(0.5 * i, 0, 3);
        props->NewItem(-2, QStringLiteral("Bezeichnung"), pkChar50);
    }
}

// The values fill gave the object of that index.
void expectValues(const TUniversalObject* o, int i)
{
    ASSERT_NE(o, nullptr);
    double d = 0;
    std::int32_t n = 0;
    QString text;
    bool flag = false;
    EXPECT_NE(o->GetShortValue_Double(1, d), nullptr);
    EXPECT_EQ(d, 0.25 * i);
    EXPECT_NE(o->GetShortValue_LongInt(2, n), nullptr);
    EXPECT_EQ(n, i);
    EXPECT_NE(o->GetShortValue_Text(3, text), nullptr);
    EXPECT_EQ(text, QStringLiteral("Wert %1").arg(i));
    EXPECT_NE(o->GetShortValue_Boolean(4, flag), nullptr);
    EXPECT_EQ(flag, i % 2 == 0);
    ASSERT_NE(o->Props(), nullptr);
    ASSERT_EQ(o->Props()->Count(), 2);
    EXPECT_EQ(o->Props()->Get(0)->Name(), QStringLiteral("Länge"));
    EXPECT_EQ(o->Props()->Get(1)->Name(), QStringLiteral("Bezeichnung"));
}

TEST(NodePool, ObjectsSurviveSingleDeletesMovesAndClearing)
{
    TUniversalList a;
    fill(a, 300, -1);
    TUniversalList b;
    TUniversalObject* holder = b.NewItem(-1000, 0, 1, QStringLiteral("Halter"));

    // Objects 100 to 149 move into a child list of b, object 150 into b itself; every third of
    // the first hundred goes singly, by the list or by itself.
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(a.MoveObjectIntoOtherChildList(a.Get(100), holder->PrepareChildList()));
    TUniversalObject* single = a.Get(100);
    ASSERT_TRUE(a.Delete(100, false));
    b.Add(single, true);
    for (int i = 99; i >= 0; i -= 3) {
        if (i % 2 == 0)
            ASSERT_TRUE(a.Delete(i, true));
        else
            a.Get(i)->Delete();
    }
    // Short values and records deleted singly as well.
    a.Get(0)->ShortProps()->Delete(0, true);
    a.Get(0)->Props()->Delete(1, true);

    const QByteArray imageOfA = a.SaveTo_OleVariant(false, QString(), 0);
    a.Clear();
    ASSERT_EQ(a.Count(), 0);

    // What moved is untouched by deleting and clearing the list it came from.
    ASSERT_EQ(holder->ChildList()->Count(), 50);
    for (int i = 0; i < 50; ++i)
        expectValues(holder->ChildList()->Get(i), 100 + i);
    ASSERT_EQ(b.Count(), 2);
    expectValues(b.Get(1), 150);

    // Read back and written again: the same bytes, however often the memory is reused.
    TUniversalList c;
    ASSERT_EQ(c.LoadFrom_OleVariant(imageOfA, QString()), ulsOk);
    EXPECT_EQ(c.Count(), 300 - 51 - 34);
    const auto afterFirstRead = NodePoolUsage();
    for (int round = 0; round < 3; ++round) {
        c.Clear();
        ASSERT_EQ(c.LoadFrom_OleVariant(imageOfA, QString()), ulsOk);
        EXPECT_EQ(c.SaveTo_OleVariant(false, QString(), 0), imageOfA);
    }
    if (poolCounts()) {
        EXPECT_EQ(NodePoolUsage().blocks, afterFirstRead.blocks) << "a list read again reuses its memory";
    }
}

TEST(NodePool, NodesOfThreadsThatEndedAreReused)
{
    // A thread builds and frees a list, then ends: its free nodes go to the common store. A second
    // thread builds the same list from them; the main thread frees that one.
    auto build = [](TUniversalList*& out) {
        auto* list = new TUniversalList;
        fill(*list, 2000, -1);
        out = list;
    };
    TUniversalList* first = nullptr;
    std::thread([&] {
        build(first);
        delete first;
    }).join();
    const auto afterFirst = NodePoolUsage();

    TUniversalList* second = nullptr;
    std::thread([&] { build(second); }).join();
    if (poolCounts()) {
        EXPECT_EQ(NodePoolUsage().blocks, afterFirst.blocks)
            << "the second thread took the first one's nodes";
    }
    ASSERT_EQ(second->Count(), 2000);
    for (int i = 0; i < 2000; i += 97)
        expectValues(second->Get(i), i);
    delete second;
}

} // namespace
} // namespace objectstore
