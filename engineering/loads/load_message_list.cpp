// Numbered messages of the snow and wind calculations.
#include "engineering/loads/load_message_list.h"

#include <algorithm>

namespace engineering {

void TLoadMessageList::add(TLoadMessage message)
{
    if (!contains(message)) {
        FItems.push_back(message);
    }
}

bool TLoadMessageList::contains(TLoadMessage message) const
{
    return std::find(FItems.begin(), FItems.end(), message) != FItems.end();
}

bool TLoadMessageList::hasErrors() const
{
    return std::any_of(FItems.begin(), FItems.end(), [](TLoadMessage m) { return !IsLoadHint(m); });
}

} // namespace engineering
