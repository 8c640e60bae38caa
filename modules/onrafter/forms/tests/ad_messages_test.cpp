// Every message the on-rafter calculations add to their results has a text in every language of
// the message grid.
#include "app/tests/gui_fixture.h"
#include "app/tests/scene_readers.h"
#include "model/get_resources.h"
#include "model/message_list.h"
#include "modules/onrafter/calc/onrafter_messages.h"

namespace modules::onrafter::testing {
namespace {

using Messages = app::testing::FrameTest;

TEST_F(Messages, EveryOnRafterMessageNumberHasATextInEveryLanguage)
{
    // The numbers of the screw and the nail chain, the pair choice and the load input.
    const calc::TCalcMessage numbers[] = {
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
    };
    for (const std::int32_t language : {model::kLanguageGerman, model::kLanguageEnglishUK,
                                        model::kLanguageFrench, model::kLanguageSpanish}) {
        app::testing::ScopedLanguage scoped(language);
        for (const calc::TCalcMessage number : numbers) {
            model::TMessageList list;
            list.NewMessage(number, model::TMessageType::Error);
            const QString text = model::TMessageList::GetMessageText(&*list.begin());
            EXPECT_FALSE(text.isEmpty() || text == "?") << language << ' ' << number;
        }
    }
}

} // namespace
} // namespace modules::onrafter::testing
