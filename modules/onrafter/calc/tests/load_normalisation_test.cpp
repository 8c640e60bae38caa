// The load record brought into the lists of the new design code's loads page: every list's last
// ordinal is kept and the next one becomes the first, per code; modes without lookup become zones.
#include "modules/onrafter/calc/load_normalisation.h"

#include "model/positions/onrafter/is_belastung.h"

#include <gtest/gtest.h>

namespace modules::onrafter {
namespace {

using namespace engineering;

// Per page: the number of items of each list (0: the page has no such list, the value stays) and
// which lookup mode it offers. Counted from the pages' lists: DE eight wind and five snow zones; UK
// three terrains and six snow zones; FR eight wind regions, five terrains, eight snow regions, two
// topographies; IT nine wind zones, four terrains, four snow zones, three topographies; CH six wind
// zones and four terrains; AT three terrains and four snow zones.
struct TPageCase
{
    TTCD design;
    int wind, terrain, snow, topography;
    bool postcode, place;
} const kPages[] = {
    {tcdEC_DE, 8, 0, 5, 0, true, false},  {tcdEC_UK, 0, 3, 6, 0, false, false},
    {tcdEC_FR, 8, 5, 8, 2, true, false},  {tcdEC_IT, 9, 4, 4, 3, true, false},
    {tcdEC_CH, 6, 4, 0, 0, false, false}, {tcdEC_AT, 0, 3, 4, 0, false, true},
};

model::TISBelastung withOrdinals(int aOrdinal, TLasteingabe aMode)
{
    model::TISBelastung b;
    b.InitDefaultValues();
    b.FLasteingabe = aMode;
    b.FWindlastzone = static_cast<TWindlastZone>(aOrdinal);
    b.FGelaendekategorie = static_cast<TGelaendekategorie>(aOrdinal);
    b.FSchneelastzone = static_cast<TSchneelastZone>(aOrdinal);
    b.FUmgebung = static_cast<TUmgebung>(std::min(aOrdinal, 2));
    return b;
}

// The value after normalising: the ordinal kept when the list holds it or there is no list.
int expected(int aOrdinal, int aCount)
{
    return aCount == 0 || aOrdinal < aCount ? aOrdinal : 0;
}

TEST(LoadNormalisation, EveryListKeepsItsLastItemAndDropsTheNext)
{
    for (const TPageCase& page : kPages) {
        for (int ordinal = 0; ordinal <= 8; ++ordinal) {
            SCOPED_TRACE("code " + std::to_string(page.design) + ", ordinal " + std::to_string(ordinal));
            model::TISBelastung b = withOrdinals(ordinal, leDirekt);
            NormaliseBelastung(b, page.design);
            EXPECT_EQ(static_cast<int>(b.FWindlastzone), expected(ordinal, page.wind));
            EXPECT_EQ(static_cast<int>(b.FGelaendekategorie), expected(ordinal, page.terrain));
            EXPECT_EQ(static_cast<int>(b.FSchneelastzone), expected(ordinal, page.snow));
            EXPECT_EQ(static_cast<int>(b.FUmgebung), expected(std::min(ordinal, 2), page.topography));
            EXPECT_EQ(b.FLasteingabe, leDirekt);
        }
    }
}

TEST(LoadNormalisation, ModesWithoutLookupOnThePageBecomeZones)
{
    for (const TPageCase& page : kPages) {
        for (const TLasteingabe mode : {lePLZ, leZonen, leDirekt, leOrt}) {
            model::TISBelastung b = withOrdinals(0, mode);
            NormaliseBelastung(b, page.design);
            TLasteingabe want = mode;
            if ((mode == lePLZ && !page.postcode) || (mode == leOrt && !page.place)) {
                want = leZonen;
            }
            EXPECT_EQ(b.FLasteingabe, want) << "code " << page.design << ", mode " << int(mode);
        }
    }
}

TEST(LoadNormalisation, GermanyToSwitzerlandAndCodesWithoutPage)
{
    // A stored Italian ninth wind zone opened under the German code shows the first German zone.
    model::TISBelastung b = withOrdinals(8, lePLZ);
    NormaliseBelastung(b, tcdEC_DE);
    EXPECT_EQ(b.FWindlastzone, TWindlastZone::wlz1);
    EXPECT_EQ(b.FLasteingabe, lePLZ);

    // Germany to Switzerland: postcode input becomes zones, wind zone 7 and terrain 4 the first; the
    // snow zone, for which the Swiss page has no list, and every value stay.
    b = withOrdinals(6, lePLZ);
    b.FGelaendekategorie = TGelaendekategorie::gk5;
    b.FHoeheUeberNN = 512;
    NormaliseBelastung(b, tcdEC_CH);
    EXPECT_EQ(b.FLasteingabe, leZonen);
    EXPECT_EQ(b.FWindlastzone, TWindlastZone::wlz1);
    EXPECT_EQ(b.FGelaendekategorie, TGelaendekategorie::gk1);
    EXPECT_EQ(b.FSchneelastzone, TSchneelastZone::slz7);
    EXPECT_EQ(b.FHoeheUeberNN, 512);

    for (const TTCD design : {tcdEC, tcdEC_CZ, tcdDIN}) {
        b = withOrdinals(8, leOrt);
        NormaliseBelastung(b, design);
        EXPECT_EQ(b.FLasteingabe, leOrt);
        EXPECT_EQ(b.FWindlastzone, TWindlastZone::wlz9);
    }
}

} // namespace
} // namespace modules::onrafter
