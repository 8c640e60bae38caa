// The messages of the choice of a result.
#include "modules/calc/result_choice.h"

#include "model/message_list.h"
#include "modules/calc/calc_messages.h"

namespace modules::calc {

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

} // namespace modules::calc
