// Every message number the facade calculation raises, and every number of the module calculations'
// table it draws on, has a text in every language of the message grid.
#include "app/tests/gui_fixture.h"
#include "app/tests/message_texts.h"
#include "calculation/calc_messages.h"

namespace modules::facade::testing {
namespace {

using FDMessages = app::testing::FrameTest;

// FDMessages is only an alias of the frame's FrameTest, so this test runs under that fixture's
// setup and teardown and adds nothing of its own.
TEST_F(FDMessages, EveryFacadeMessageNumberHasATextInEveryLanguage)
{
    // The numbers are listed by name, so a message number that the facade calculation gains is
    // checked only once it is added here. The entries run shear before suction, and each has its
    // screw variants before its nail variants. The remaining messages follow after the suction
    // nail group.
    const std::int32_t numbers[] = {
        calculation::msgPilotHoleSchub,
        calculation::msgKonterlatteHoeheSchub,
        calculation::msgKonterlatteBreiteSchub,
        calculation::msgSparrenHoeheSchub,
        calculation::msgSparrenBreiteSchub,
        calculation::msgEinbindetiefeKonterlatteSchub,
        calculation::msgEinbindetiefeSparrenSchub,
        calculation::msgZuLangSchub,
        calculation::msgKonterlatteHoeheSchubNail,
        calculation::msgKonterlatteRandSchubNail,
        calculation::msgSparrenHoeheSchubNail,
        calculation::msgSparrenRandSchubNail,
        calculation::msgEinbindetiefeSparrenSchubNail,
        calculation::msgZuLangSchubNail,
        calculation::msgPilotHoleSog,
        calculation::msgKonterlatteHoeheSog,
        calculation::msgKonterlatteBreiteSog,
        calculation::msgSparrenHoeheSog,
        calculation::msgSparrenBreiteSog,
        calculation::msgEinbindetiefeKonterlatteSog,
        calculation::msgEinbindetiefeSparrenSog,
        calculation::msgZuLangSog,
        calculation::msgKonterlatteHoeheSogNail,
        calculation::msgKonterlatteRandSogNail,
        calculation::msgSparrenHoeheSogNail,
        calculation::msgSparrenRandSogNail,
        calculation::msgEinbindetiefeSparrenSogNail,
        calculation::msgZuLangSogNail,
        calculation::msgKeinePostleitzahl,
        calculation::msgKeinOrt,
        calculation::msgNordseeinseln,
        calculation::msgSeehoeheNull,
        calculation::msgSparrenabstand,
        calculation::msgAbstandSchubSogSchrauben,
        calculation::msgAbstandSchubSogNails,
        calculation::msgSeehoeheNullCH,
        calculation::msgPfostenHoeheSchub,
        calculation::msgPfostenBreiteSchub,
        calculation::msgEinbindetiefePfostenSchub,
        calculation::msgPfostenHoeheSog,
        calculation::msgPfostenBreiteSog,
        calculation::msgEinbindetiefePfostenSog,
        calculation::msgKeineGebaeudeseite,
        calculation::msgPfostenabstand,
        calculation::msgDaemmstoffZuDick,
        calculation::msgAbstandNichtBerechenbar,
        calculation::msgFestigkeitsklasseFehlt,
        calculation::msgFestlegungEntfallen,
        calculation::msgKeinKandidat,
        calculation::msgAbstandNichtBerechenbarWindbereich,
        calculation::msgNurDeutscheNorm,
        calculation::msgEinschraubwinkelSchub,
        calculation::msgTraufeUnterGelaende,
        calculation::msgWalmflaechenUeberlappen,
    };
    // One call hands over the whole list. The test passes no languages of its own, so which
    // languages count is left to the helper.
    app::testing::ExpectMessageTextsInEveryLanguage(numbers);
}

} // namespace
} // namespace modules::facade::testing
