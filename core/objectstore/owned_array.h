// The slot arrays behind the store's lists: growth in steps of 4 and 8 with a
// tracked capacity, and an array of owned objects with index-checked access.
#pragma once

#include "core/objectstore/node_pool.h"
#include "core/objectstore/store_messages.h"
#include "core/objectstore/store_types.h"

#include <QString>

#include <algorithm>
#include <exception>
#include <vector>

namespace objectstore::detail {

// Makes room for needed slots; the capacity is the store's own count of slots.
// A failure to allocate is handed to onFailure with its text; false then.
template <class Slots, class OnFailure>
bool ReserveSlots(Slots& array, int& capacity, int needed, OnFailure onFailure)
{
    if (needed <= capacity)
        return true;
    try {
        // The store's capacity grows in its own small steps; the memory behind it grows
        // geometrically, so that filling a list costs linear time.
        if (std::size_t(needed) > array.capacity())
            array.reserve(std::max(std::size_t(needed), array.capacity() * 2));
        capacity = needed;
        return true;
    } catch (const std::exception& e) {
        onFailure(QString::fromUtf8(e.what()));
        return false;
    }
}

// The failure of a list that grows: reported as the store's error.
inline void ReportGrowthFailure(const QString& text)
{
    ReportUniListError<EUniListError>(text);
}

// An ordered array of objects the array owns and frees.
template <class Item> class TOwnedArray
{
public:
    TOwnedArray() = default;
    ~TOwnedArray() { deleteAll(); }
    TOwnedArray(const TOwnedArray&) = delete;
    TOwnedArray& operator=(const TOwnedArray&) = delete;

    int count() const { return int(items.size()); }
    int capacity() const { return slotCount; }
    using TSlots = std::vector<Item*, TNodeAllocator<Item*>>;

    const TSlots& all() const { return items; }
    Item* at(int index) const { return items[std::size_t(index)]; }

    // Index-checked access: the index message and nil out of range.
    Item* get(int index) const { return CheckUniListIndex(index, count() - 1) ? at(index) : nullptr; }
    // Puts the object in place without freeing the old one.
    void put(int index, Item* item)
    {
        if (CheckUniListIndex(index, count() - 1))
            items[std::size_t(index)] = item;
    }

    template <class OnFailure> bool reserve(int extra, OnFailure onFailure)
    {
        return extra >= 1 && ReserveSlots(items, slotCount, count() + extra, onFailure);
    }
    template <class OnFailure> bool append(Item* item, OnFailure onFailure)
    {
        if (count() == slotCount && !ReserveSlots(items, slotCount, count() + GrowDelta(count()), onFailure))
            return false;
        items.push_back(item);
        return true;
    }
    template <class OnFailure> bool insert(int index, Item* item, OnFailure onFailure)
    {
        if (!append(item, onFailure))
            return false;
        move(count() - 1, index);
        return true;
    }
    // Removes the object at index (index-checked) and frees it when doFree.
    bool remove(int index, bool doFree)
    {
        if (!CheckUniListIndex(index, count() - 1))
            return false;
        Item* item = at(index);
        items.erase(items.begin() + index);
        if (doFree)
            delete item;
        return true;
    }
    void move(int from, int to)
    {
        if (from == to || !CheckUniListIndex(from, count() - 1) || !CheckUniListIndex(to, count() - 1))
            return;
        Item* item = at(from);
        items.erase(items.begin() + from);
        items.insert(items.begin() + to, item);
    }
    bool exchange(int a, int b)
    {
        if (!CheckUniListIndex(a, count() - 1) || !CheckUniListIndex(b, count() - 1))
            return false;
        std::swap(items[std::size_t(a)], items[std::size_t(b)]);
        return true;
    }
    void swapUnchecked(int a, int b) { std::swap(items[std::size_t(a)], items[std::size_t(b)]); }
    int indexOf(const Item* item) const
    {
        const auto it = std::find(items.begin(), items.end(), item);
        return item && it != items.end() ? int(it - items.begin()) : -1;
    }
    template <class Pred> int indexWhere(Pred pred) const
    {
        const auto it = std::find_if(items.begin(), items.end(), pred);
        return it != items.end() ? int(it - items.begin()) : -1;
    }
    void deleteAll()
    {
        for (Item* item : items)
            delete item;
        forgetAll();
    }
    // Forgets the objects without freeing them; keeps at most four slots.
    void forgetAll()
    {
        items.clear();
        slotCount = std::min(slotCount, 4);
    }
    void trim()
    {
        items.shrink_to_fit();
        slotCount = count();
    }

private:
    TSlots items;
    int slotCount = 0;
};

} // namespace objectstore::detail
