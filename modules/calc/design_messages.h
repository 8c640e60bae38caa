// The design library's messages in a result's message list.
#pragma once

namespace engineering {
class DesignMessages;
}

namespace model {
class TMessageList;
}

namespace modules::calc {

// Each message of a design-library record as an error under its result number: a record with a
// message never passes, so neither may the result.
void AddDesignMessages(model::TMessageList& aList, const engineering::DesignMessages& aMessages);

} // namespace modules::calc
