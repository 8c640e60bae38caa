// Every message the notch, support and beam joint calculations can raise has a text in the message
// table and in all four languages of the text table.
#include "calculation/calc_messages.h"
#include "calculation/testsupport/message_texts_test.h"
#include "modules/reinforcement/calc/reinforcement_messages.h"

#include <gtest/gtest.h>

#include <vector>

namespace modules::reinforcement {
namespace {

// Collects every message id that the notch, support and beam joint calculations can raise and
// checks their texts with one call. The list holds the module's own ids, three ids shared with the
// other calculations, and the design-code messages from the shared test support. A message that is
// raised but left out of this list goes unchecked.
TEST(ReinforcementMessages, EveryMessageHasATextInEveryLanguage)
{
    // The module's own ids come first, then the three shared calculation messages. A new message
    // in reinforcement_messages.h needs an entry here to be covered.
    std::vector<std::int32_t> ids = {msgVorbohren,
                                     msgHoeheHaupttraeger,
                                     msgHoeheNebentraeger,
                                     msgEinbindetiefeKopf,
                                     msgEinbindetiefeSpitze,
                                     msgBreiteNebentraeger,
                                     msgBreiteHaupttraeger,
                                     msgAbstandHirnholzNT,
                                     msgAbstandSeitenholzHT,
                                     msgZuLang,
                                     msgHoeheTraeger,
                                     msgVerankerungslaenge,
                                     msgResthoehe,
                                     msgAbstandAuflager,
                                     msgEinbindetiefeOben,
                                     msgEinbindetiefeUnten,
                                     msgBreiteTraeger,
                                     msgKeineVerstaerkung,
                                     msgEinbindetiefe,
                                     msgMindestabstand0,
                                     msgMindestabstand90,
                                     msgAuflagerLaenge,
                                     msgAuflagerBreite,
                                     msgNebentraegerHoeher,
                                     calculation::msgFestigkeitsklasseFehlt,
                                     calculation::msgFestlegungEntfallen,
                                     calculation::msgKeinKandidat};
    // The design-code messages are appended from the shared test support. A change to that set is
    // picked up without editing the list above.
    for (const std::int32_t id : calculation::testing::DesignMessageNumbers())
        ids.push_back(id);
    // All ids go to the check in one call. Nothing is checked before the list is complete.
    calculation::testing::ExpectMessageTexts(ids);
}

} // namespace
} // namespace modules::reinforcement
