// The messages of the choice of a result.
#include "calculation/result_choice.h"

#include "calculation/calc_messages.h"
#include "model/message_list.h"

#include <algorithm>

namespace calculation {

void AddChoiceMessage(TChoiceNote aNote, model::TMessageList& aList)
{
    // There is no default case, so a value outside the three listed adds no message.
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

void AddRefusalMessages(const std::vector<const model::TMessageList*>& aRefused, model::TMessageList& aList)
{
    if (aRefused.empty())
        return;
    aList.NewMessage(msgKeinPlausiblesErgebnis, model::TMessageType::Error);
    // Scanning only the first list is enough, since a message that every list has must be in the
    // first. If two results both carry a message that the third lacks, that message is not added.
    for (const model::TScrewMessage& message : *aRefused.front())
        if (std::all_of(aRefused.begin(), aRefused.end(), [&message](const model::TMessageList* aMessages) {
                return aMessages->HasMessage(message.MessageID());
            }))
            aList.NewMessage(message.MessageID(), message.MessageType());
    for (const model::TMessageList* messages : aRefused) {
        // Next comes each refused result's hardest plausibility message, added only when it is an
        // error; a warning adds nothing.
        const model::TScrewMessage* first = messages->GetHardestPlausibility();
        if (first != nullptr && first->MessageType() == model::TMessageType::Error)
            aList.NewMessage(first->MessageID(), first->MessageType());
    }
}

} // namespace calculation
