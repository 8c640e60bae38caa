// The numbers of the messages that any module calculation may add, beside its own: texts come by
// number from the message table of the model.
#pragma once

#include <cstdint>

namespace modules::calc {

enum TCalcMessage : std::int32_t
{
    // A strength class of the members is not in the timber catalogue (error).
    msgFestigkeitsklasseFehlt = 135,
    // A fixed fastener type or length is no longer in the catalogue: the choice was made without the
    // fixing (hint).
    msgFestlegungEntfallen = 136,
    // No fastener of the catalogue is a candidate: there is no result (error).
    msgKeinKandidat = 137,
};

} // namespace modules::calc
