// The messages of the choice of a result.
#include "calculation/result_choice.h"

#include "calculation/calc_messages.h"
#include "model/message_list.h"

namespace calculation {

void AddChoiceMessage(TChoiceNote aNote, model::TMessageList& aList)
{
    switch (aNote) {
    case TChoiceNote::None:
        return;
    case TChoiceNote::FixesDropped:
        aList.NewMessage(msgFestlegungEntfallen, model::TMessageType::Hint);
        return;
    case TChoiceNote::NoResult:
        aList.NewMessage(msgKeinKandidat, model::TMessageType::Error);
        return;
    }
}

} // namespace calculation
