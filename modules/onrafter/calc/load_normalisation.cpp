// The load record limited to the lists of a design code's loads page.
#include "modules/onrafter/calc/load_normalisation.h"

#include "model/positions/onrafter/is_belastung.h"

namespace modules::onrafter {

namespace {

// The highest ordinal each list of a page holds; -1 where the page has no such list (the stored
// value then stays, unshown).
struct TPageLists
{
    engineering::TTCD design;
    bool postcode; // the page offers lePLZ
    bool place;    // the page offers leOrt
    int wind;
    int terrain;
    int snow;
    int topography;
};

constexpr TPageLists kPages[] = {
    {engineering::tcdEC_DE, true, false, 7, -1, 4, -1},  {engineering::tcdEC_UK, false, false, -1, 2, 5, -1},
    {engineering::tcdEC_FR, true, false, 7, 4, 7, 1},    {engineering::tcdEC_IT, true, false, 8, 3, 3, 2},
    {engineering::tcdEC_CH, false, false, 5, 3, -1, -1}, {engineering::tcdEC_AT, false, true, -1, 2, 3, -1},
};

template <class E> void limit(E& aValue, int aLast)
{
    if (aLast >= 0 && static_cast<int>(aValue) > aLast) {
        aValue = E{};
    }
}

} // namespace

void NormaliseBelastung(model::TISBelastung& aBelastung, engineering::TTCD aDesign)
{
    for (const TPageLists& page : kPages) {
        if (page.design != aDesign) {
            continue;
        }
        if ((aBelastung.FLasteingabe == engineering::lePLZ && !page.postcode) ||
            (aBelastung.FLasteingabe == engineering::leOrt && !page.place)) {
            aBelastung.FLasteingabe = engineering::leZonen;
        }
        limit(aBelastung.FWindlastzone, page.wind);
        limit(aBelastung.FGelaendekategorie, page.terrain);
        limit(aBelastung.FSchneelastzone, page.snow);
        limit(aBelastung.FUmgebung, page.topography);
    }
}

} // namespace modules::onrafter
