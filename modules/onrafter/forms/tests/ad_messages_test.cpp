// Every message the on-rafter calculations add to their results has a text in every language of
// the message grid.
#include "app/tests/gui_fixture.h"
#include "app/tests/message_texts.h"
#include "modules/onrafter/calc/onrafter_messages.h"

namespace modules::onrafter::testing {
namespace {

using Messages = app::testing::FrameTest;

TEST_F(Messages, EveryOnRafterMessageNumberHasATextInEveryLanguage)
{
    // The numbers of the screw and the nail chain, the pair choice, the building and the load input.
    const std::int32_t numbers[] = {
        msgPilotHoleSchub,
        msgKonterlatteHoeheSchub,
        msgKonterlatteBreiteSchub,
        msgSparrenHoeheSchub,
        msgSparrenBreiteSchub,
        msgEinbindetiefeKonterlatteSchub,
        msgEinbindetiefeSparrenSchub,
        msgZuLangSchub,
        msgKonterlatteHoeheSchubNail,
        msgKonterlatteRandSchubNail,
        msgSparrenHoeheSchubNail,
        msgSparrenRandSchubNail,
        msgEinbindetiefeSparrenSchubNail,
        msgZuLangSchubNail,
        msgPilotHoleSog,
        msgKonterlatteHoeheSog,
        msgKonterlatteBreiteSog,
        msgSparrenHoeheSog,
        msgSparrenBreiteSog,
        msgEinbindetiefeKonterlatteSog,
        msgEinbindetiefeSparrenSog,
        msgZuLangSog,
        msgKonterlatteHoeheSogNail,
        msgKonterlatteRandSogNail,
        msgSparrenHoeheSogNail,
        msgSparrenRandSogNail,
        msgEinbindetiefeSparrenSogNail,
        msgZuLangSogNail,
        msgKeinePostleitzahl,
        msgKeinOrt,
        msgNordseeinseln,
        msgSchneelastzone3,
        msgSeehoeheNull,
        msgSparrenabstand,
        msgAbstandSchubSogSchrauben,
        msgAbstandSchubSogNails,
        msgSeehoeheNullCH,
        msgDaemmstoffZuDick,
        msgAbstandNichtBerechenbar,
        msgFestigkeitsklasseFehlt,
        msgFestlegungEntfallen,
        msgKeinKandidat,
        msgTraufeUnterGelaende,
        msgWalmflaechenUeberlappen,
    };
    app::testing::ExpectMessageTextsInEveryLanguage(numbers);
}

} // namespace
} // namespace modules::onrafter::testing
