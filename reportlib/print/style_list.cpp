// Style actions of a print module.
#include "reportlib/print/style_list.h"

namespace reportlib {

void TStyleList::Add(TReportObject* aObject, TStyleAction aAction)
{
    if (!aObject || !aAction)
        return;
    FList.push_back(TStyleItem{aObject, std::move(aAction)});
}

void TStyleList::StyleAll() const
{
    for (const TStyleItem& item : FList)
        item.Action(item.Obj);
}

} // namespace reportlib
