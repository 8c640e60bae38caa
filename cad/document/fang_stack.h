// The stack of saved snap options: zoom window, pan and rotation push them when they start and
// pop them when they stop.
#pragma once

#include "cad/document/cad_fang.h"

#include <cstdint>
#include <vector>

namespace cad {

struct TFangStackItem
{
    bool ShowAttribs = false;
    bool ZoomAvailable = false;
    TCADSearch_Type SearchType = ftNone;
    std::uint16_t Brennweite = 0;
};

class TFangStack
{
public:
    void Push(const TFangStackItem& aItem) { FItems.push_back(aItem); }
    // The last item, taken off; false (and aItem unchanged) on an empty stack.
    bool Pop(TFangStackItem& aItem)
    {
        if (FItems.empty())
            return false;
        aItem = FItems.back();
        FItems.pop_back();
        return true;
    }
    int Count() const { return int(FItems.size()); }

private:
    std::vector<TFangStackItem> FItems;
};

} // namespace cad
