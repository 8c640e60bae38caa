// Every message number the facade calculation raises, and every number of the module calculations'
// table it draws on, has a text in every language of the message grid.
#include "app/tests/gui_fixture.h"
#include "app/tests/scene_readers.h"
#include "model/get_resources.h"
#include "model/message_list.h"
#include "modules/calc/calc_messages.h"

namespace modules::facade::testing {
namespace {

using FDMessages = app::testing::FrameTest;

TEST_F(FDMessages, EveryFacadeMessageNumberHasATextInEveryLanguage)
{
    const calc::TCalcMessage numbers[] = {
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
} // namespace modules::facade::testing
