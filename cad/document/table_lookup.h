// Lookups shared by the document's tables of owned entries: the last entry that matches, its
// entry, and the smallest id that no entry holds.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace cad::detail {

template <class T, class Pred> int LastIndexWhere(const std::vector<std::unique_ptr<T>>& aItems, Pred aPred)
{
    for (int i = int(aItems.size()) - 1; i >= 0; --i)
        if (aPred(*aItems[std::size_t(i)]))
            return i;
    return -1;
}

// The entry at the index; nil for -1.
template <class T> T* EntryAt(const std::vector<std::unique_ptr<T>>& aItems, int aIndex)
{
    return aIndex >= 0 ? aItems[std::size_t(aIndex)].get() : nullptr;
}

// The smallest id 0, 1, 2, ... that no entry holds.
template <class T> std::int32_t SmallestFreeID(const std::vector<std::unique_ptr<T>>& aItems)
{
    std::int32_t id = 0;
    while (LastIndexWhere(aItems, [id](const T& e) { return e.ID() == id; }) >= 0)
        ++id;
    return id;
}

} // namespace cad::detail
