// Design-library messages in a result's message list.
#include "modules/calc/design_messages.h"

#include "engineering/timber/design_types.h"
#include "model/message_list.h"

namespace modules::calc {

void AddDesignMessages(model::TMessageList& aList, const engineering::DesignMessages& aMessages)
{
    for (const engineering::DesignMessage& m : aMessages.items())
        aList.NewMessage(engineering::ResultMessageNumber(m.id), engineering::IsDesignHint(m.id)
                                                                     ? model::TMessageType::Hint
                                                                     : model::TMessageType::Error);
}

} // namespace modules::calc
