// The position-level checks of the on-rafter pair choice.
#include "modules/onrafter/calc/pair_choice.h"

#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/calc/onrafter_messages.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace modules::onrafter {

using namespace engineering;
using model::TMessageType;

void AddPositionMessages(const model::TADCommonPosition& p, TTCD aDesign, const calc::Catalogue& aCatalogue,
                         model::TMessageList& aList)
{
    const model::TISBelastung& b = p.Belastung();
    if (b.FLasteingabe == lePLZ && b.FPlz.isEmpty())
        aList.NewMessage(msgKeinePostleitzahl, TMessageType::Error);
    if (b.FLasteingabe == leOrt && b.FOrt.isEmpty())
        aList.NewMessage(msgKeinOrt, TMessageType::Error);
    // The German zone rules hold where the zones come from a postcode or were chosen directly.
    const bool germanZones =
        aDesign == tcdEC_DE && ((b.FLasteingabe == lePLZ && !b.FPlz.isEmpty()) || b.FLasteingabe == leZonen);
    if (germanZones && b.FWindlastzone == TWindlastZone::wlz8 && p.Gebaeude().FHoehe >= 10)
        aList.NewMessage(msgNordseeinseln, TMessageType::Error);
    if (germanZones && b.FSchneelastzone == TSchneelastZone::slz5)
        aList.NewMessage(msgSchneelastzone3, TMessageType::Hint);
    if (b.FHoeheUeberNN == 0) {
        if (aDesign == tcdEC || aDesign == tcdEC_DE || aDesign == tcdEC_FR || aDesign == tcdEC_IT ||
            aDesign == tcdEC_AT)
            aList.NewMessage(msgSeehoeheNull, TMessageType::Hint);
        else if (aDesign == tcdEC_CH)
            aList.NewMessage(msgSeehoeheNullCH, TMessageType::Hint);
    }
    if (p.Sparren().FAbstand < p.Sparren().FBreite)
        aList.NewMessage(msgSparrenabstand, TMessageType::Error);

    // What the load step could not determine: its loads are not numbers, so no proof passes.
    const model::ad::TADCommonResult& r = p.Result();
    AddLoadMessages(aList, r.FWindLoads.FMessages);
    AddLoadMessages(aList, r.FSnowLoads.FMessages);
    AddDesignMessages(aList, r.FDeadLoads.FMessages);
    for (const QString* klasse : {&p.Sparren().FFestigkeitsklasse, &p.Konterlattung().FFestigkeitsklasse,
                                  &p.Dachlattung().FFestigkeitsklasse})
        if (!aCatalogue.findTimber(*klasse))
            aList.NewMessage(msgFestigkeitsklasseFehlt, TMessageType::Error);
}

double SmallestSpacing(TGebaeude aRoof, const TSection6Double& e)
{
    double smallest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < CountingAreas(aRoof); ++i)
        smallest = std::isnan(e[i]) ? e[i] : std::min(smallest, e[i]);
    return smallest;
}

} // namespace modules::onrafter
