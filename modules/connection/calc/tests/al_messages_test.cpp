// Every message the general connection calculations with screws and with nails can raise has a text
// in the message table and in all four languages of the text table.
#include "calculation/calc_messages.h"
#include "calculation/testsupport/message_texts_test.h"
#include "modules/connection/calc/al_messages.h"

#include <gtest/gtest.h>

#include <vector>

namespace modules::connection {
namespace {

TEST(ALMessages, EveryMessageHasATextInEveryLanguage)
{
    std::vector<std::int32_t> ids = {msgPilotHole,
                                     msgZuLang,
                                     msgTraegerHoehe,
                                     msgBlockScheren,
                                     msgSeitenlaschenHoehe,
                                     msgStahlDicke,
                                     msgEinbindetiefeTraeger,
                                     msgEinbindetiefeSeitenlaschen,
                                     msgEinzelschraube,
                                     msgEinzelnagel,
                                     msgNutzungsklasse,
                                     msgGlattschaftAxial,
                                     msgZylinderkopfStahl,
                                     msgLastXNichtAufgenommen,
                                     msgLastZNichtAufgenommen,
                                     msgVorbohrenErforderlich,
                                     calculation::msgFestigkeitsklasseFehlt,
                                     calculation::msgFestlegungEntfallen,
                                     calculation::msgKeinKandidat,
                                     calculation::msgKeinPlausiblesErgebnis};
    // The spacings and end and edge distances of the layout.
    for (std::int32_t id = 37; id <= 58; ++id)
        ids.push_back(id);
    for (const std::int32_t id : calculation::testing::DesignMessageNumbers())
        ids.push_back(id);
    calculation::testing::ExpectMessageTexts(ids);
}

} // namespace
} // namespace modules::connection
