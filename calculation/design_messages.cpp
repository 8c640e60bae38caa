// Design-library messages in a result's message list.
#include "calculation/design_messages.h"

#include "engineering/timber/design_types.h"
#include "model/message_list.h"

namespace calculation {

// Appends to aList without clearing it; each library id goes through ResultMessageNumber, so the
// list holds result numbers, and a record without messages adds nothing.
void AddDesignMessages(model::TMessageList& aList, const engineering::DesignMessages& aMessages)
{
    for (const engineering::DesignMessage& m : aMessages.items())
        aList.NewMessage(engineering::ResultMessageNumber(m.id), engineering::IsDesignHint(m.id)
                                                                     ? model::TMessageType::Hint
                                                                     : model::TMessageType::Error);
}

} // namespace calculation
