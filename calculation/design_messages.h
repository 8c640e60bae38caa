// The design library's messages in a result's message list.
#pragma once

namespace engineering {
class DesignMessages;
}

namespace model {
class TMessageList;
}

namespace calculation {

// Each message of a design-library record under its result number: as an error (a record with
// such a message never passes, so neither may the result), or as a hint where the library marks
// it one (engineering::IsDesignHint).
void AddDesignMessages(model::TMessageList& aList, const engineering::DesignMessages& aMessages);

} // namespace calculation
