// The wind record of a run and the checks of the load input and the site.
#include "calculation/site_checks.h"

#include "calculation/calc_messages.h"
#include "calculation/postcode_lookup.h"
#include "engineering/loads/windlast.h"
#include "model/message_list.h"
#include "model/positions/onrafter/is_belastung.h"

namespace calculation {

using namespace engineering;
using model::TMessageType;

void StartWindlast(TWindlast& w, const model::TISBelastung& b, double aHoehe, TTCD aDesign)
{
    // Reset first, so no value of an earlier run survives in the record.
    w = TWindlast();
    w.FVerfahren = TVerfahren::v1;
    w.FDesign = aDesign;
    // q_p is copied below whatever the mode; only leDirekt marks it as direct input.
    w.FDirektEingabe = b.FLasteingabe == leDirekt;
    w.FBoeengeschwindigkeitsdruck_q_p = b.FWindlast;
    w.FWindlastZone = b.FWindlastzone;
    w.FHoeheGebaeude = aHoehe;
    w.FHoeheUeberNN = b.FHoeheUeberNN;
}

bool PlaceChosen(const model::TISBelastung& b)
{
    // Either name suffices, since a table row is found by its postcode or by its place name.
    return !b.FPlz.isEmpty() || !b.FOrt.isEmpty();
}

bool GermanZonesApply(const model::TISBelastung& b, TTCD aDesign)
{
    // Only under tcdEC_DE, and only for zone input or for postcode input with a chosen place.
    return aDesign == tcdEC_DE && ((b.FLasteingabe == lePLZ && PlaceChosen(b)) || b.FLasteingabe == leZonen);
}

// Appends without clearing aList, so earlier messages stay; each check runs on its own and several
// may be added.
void AddSiteMessages(const model::TISBelastung& b, double aHoehe, TTCD aDesign,
                     const TPostcodeTables& aTables, model::TMessageList& aList)
{
    if (b.FLasteingabe == lePLZ && !PlaceChosen(b))
        aList.NewMessage(msgKeinePostleitzahl, TMessageType::Error);
    // The place mode's table rows are found by their place name alone.
    if (b.FLasteingabe == leOrt && b.FOrt.isEmpty())
        aList.NewMessage(msgKeinOrt, TMessageType::Error);
    if (SiteOutsideTable(b, aDesign, aTables))
        aList.NewMessage(msgOrtNichtInTabelle, TMessageType::Hint);
    // Example: in zone wlz8, a height of 9.9 m passes and 10 m gives the error.
    if (GermanZonesApply(b, aDesign) && b.FWindlastzone == TWindlastZone::wlz8 && aHoehe >= 10)
        aList.NewMessage(msgNordseeinseln, TMessageType::Error);
    // An exact 0 only; codes outside both lists get no hint.
    if (b.FHoeheUeberNN == 0) {
        if (aDesign == tcdEC || aDesign == tcdEC_DE || aDesign == tcdEC_FR || aDesign == tcdEC_IT ||
            aDesign == tcdEC_AT)
            aList.NewMessage(msgSeehoeheNull, TMessageType::Hint);
        else if (aDesign == tcdEC_CH)
            aList.NewMessage(msgSeehoeheNullCH, TMessageType::Hint);
    }
}

} // namespace calculation
