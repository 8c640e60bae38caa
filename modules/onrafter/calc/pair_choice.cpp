// The position-level checks of the on-rafter pair choice.
#include "modules/onrafter/calc/pair_choice.h"

#include "calculation/site_checks.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/calc/check_gebaeude.h"
#include "modules/onrafter/calc/onrafter_messages.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace modules::onrafter {

using namespace engineering;
using model::TMessageType;

void AddPositionMessages(const model::TADCommonPosition& p, TTCD aDesign,
                         const calculation::Catalogue& aCatalogue, model::TMessageList& aList)
{
    // The building page refuses a building that cannot stand; a project file may still hold one,
    // each of its values within its limits. Each rule it fails has its message.
    const TGebaeudeCheck gebaeude = CheckGebaeude(p.Gebaeude());
    if (gebaeude.TraufeUnterGelaende)
        aList.NewMessage(msgTraufeUnterGelaende, TMessageType::Error);
    if (gebaeude.WalmflaechenUeberlappen)
        aList.NewMessage(msgWalmflaechenUeberlappen, TMessageType::Error);
    const model::TISBelastung& b = p.Belastung();
    calculation::AddSiteMessages(b, p.Gebaeude().FHoehe, aDesign, aCatalogue.loadZones, aList);
    if (calculation::GermanZonesApply(b, aDesign) && b.FSchneelastzone == TSchneelastZone::slz5)
        aList.NewMessage(msgSchneelastzone3, TMessageType::Hint);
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
