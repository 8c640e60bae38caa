// The position-level checks and the spacing rules of the pair choice.
#include "modules/onrafter/calc/pair_choice.h"

#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/calc/onrafter_messages.h"

#include <algorithm>
#include <numbers>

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

double MinimumPairSpacing(double a, double aAlpha, double L)
{
    double millimetres = 2 * a + std::cos(aAlpha * std::numbers::pi / 180.0) * L;
    // Whole millimetres up; a length within rounding noise of a whole millimetre is that millimetre
    // (cos 60° · 200 is 100.00000000000003 in binary).
    const double whole = std::round(millimetres);
    if (std::fabs(millimetres - whole) <= 1e-9 * std::max(1.0, whole))
        millimetres = whole;
    return std::ceil(millimetres) / 1000;
}

} // namespace modules::onrafter
