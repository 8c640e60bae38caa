// Every message the beam strengthening calculation adds to its results or its choice has a text in
// every language of the message grid.
#include "app/tests/gui_fixture.h"
#include "app/tests/message_texts.h"
#include "calculation/calc_messages.h"
#include "modules/strengthening/calc/ba_messages.h"

namespace modules::strengthening::testing {
namespace {

using BAMessages = app::testing::FrameTest;

TEST_F(BAMessages, EveryBeamStrengtheningMessageNumberHasATextInEveryLanguage)
{
    const std::int32_t numbers[] = {
        msgVorbohren,
        msgZuLang,
        msgUeberhoehung,
        msgHoeheBestand,
        msgHoeheVerstaerkung,
        msgEinbindetiefeBestand,
        msgEinbindetiefeVerstaerkung,
        msgBestandZuSchmal,
        msgVerstaerkungZuSchmal,
        msgSchraubenabstand,
        msgStuetzweiteZuKurz,
        calculation::msgFestigkeitsklasseFehlt,
        calculation::msgFestlegungEntfallen,
        calculation::msgKeinKandidat,
    };
    app::testing::ExpectMessageTextsInEveryLanguage(numbers);
}

} // namespace
} // namespace modules::strengthening::testing
