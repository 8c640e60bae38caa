// The style list of a print module: actions on report objects, run in order at the end of the
// module's initialisation.
#pragma once

#include <functional>
#include <vector>

namespace reportlib {

class TReportObject;

class TStyleList
{
public:
    using TStyleAction = std::function<void(TReportObject* Obj)>;
    struct TStyleItem
    {
        TReportObject* Obj = nullptr;
        TStyleAction Action;
    };

    // Ignored when the object or the action is missing.
    void Add(TReportObject* aObject, TStyleAction aAction);
    void Clear() { FList.clear(); }
    int Count() const { return int(FList.size()); }
    // Runs every action with its object, in the order they were added.
    void StyleAll() const;

private:
    std::vector<TStyleItem> FList;
};

} // namespace reportlib
