// Every message number the facade calculation raises, and every number of the module calculations'
// table it draws on, has a text in every language of the message grid.
#include "app/tests/gui_fixture.h"
#include "app/tests/message_texts.h"
#include "modules/calc/calc_messages.h"

namespace modules::facade::testing {
namespace {

using FDMessages = app::testing::FrameTest;

TEST_F(FDMessages, EveryFacadeMessageNumberHasATextInEveryLanguage)
{
    const std::int32_t numbers[] = {
        calc::msgPilotHoleSchub,
        calc::msgKonterlatteHoeheSchub,
        calc::msgKonterlatteBreiteSchub,
        calc::msgSparrenHoeheSchub,
        calc::msgSparrenBreiteSchub,
        calc::msgEinbindetiefeKonterlatteSchub,
        calc::msgEinbindetiefeSparrenSchub,
        calc::msgZuLangSchub,
        calc::msgKonterlatteHoeheSchubNail,
        calc::msgKonterlatteRandSchubNail,
        calc::msgSparrenHoeheSchubNail,
        calc::msgSparrenRandSchubNail,
        calc::msgEinbindetiefeSparrenSchubNail,
        calc::msgZuLangSchubNail,
        calc::msgPilotHoleSog,
        calc::msgKonterlatteHoeheSog,
        calc::msgKonterlatteBreiteSog,
        calc::msgSparrenHoeheSog,
        calc::msgSparrenBreiteSog,
        calc::msgEinbindetiefeKonterlatteSog,
        calc::msgEinbindetiefeSparrenSog,
        calc::msgZuLangSog,
        calc::msgKonterlatteHoeheSogNail,
        calc::msgKonterlatteRandSogNail,
        calc::msgSparrenHoeheSogNail,
        calc::msgSparrenRandSogNail,
        calc::msgEinbindetiefeSparrenSogNail,
        calc::msgZuLangSogNail,
        calc::msgKeinePostleitzahl,
        calc::msgKeinOrt,
        calc::msgNordseeinseln,
        calc::msgSeehoeheNull,
        calc::msgSparrenabstand,
        calc::msgAbstandSchubSogSchrauben,
        calc::msgAbstandSchubSogNails,
        calc::msgSeehoeheNullCH,
        calc::msgPfostenHoeheSchub,
        calc::msgPfostenBreiteSchub,
        calc::msgEinbindetiefePfostenSchub,
        calc::msgPfostenHoeheSog,
        calc::msgPfostenBreiteSog,
        calc::msgEinbindetiefePfostenSog,
        calc::msgKeineGebaeudeseite,
        calc::msgPfostenabstand,
        calc::msgDaemmstoffZuDick,
        calc::msgAbstandNichtBerechenbar,
        calc::msgFestigkeitsklasseFehlt,
        calc::msgFestlegungEntfallen,
        calc::msgKeinKandidat,
        calc::msgAbstandNichtBerechenbarWindbereich,
        calc::msgNurDeutscheNorm,
        calc::msgEinschraubwinkelSchub,
        calc::msgGebaeudeNichtPlausibel,
    };
    app::testing::ExpectMessageTextsInEveryLanguage(numbers);
}

} // namespace
} // namespace modules::facade::testing
