// The checks of the site: a place chosen in a load-zone table is a site whether or not its row has a
// postcode, and the German zone rules hold for it; loads by postcode or by place without one are errors.
#include "calculation/site_checks.h"

#include "calculation/calc_messages.h"
#include "calculation/postcode_lookup.h"
#include "engineering/loads/db_object_list_deu.h"
#include "engineering/loads/db_object_list_ita.h"
#include "model/message_list.h"
#include "model/positions/onrafter/is_belastung.h"

#include <gtest/gtest.h>

namespace calculation {
namespace {

using engineering::TWindlastZone;

TEST(SiteChecks, AChosenPlaceWithOrWithoutPostcodeIsASite)
{
    // Zone 4 North Sea islands under a 10 m building: error 95 wherever the German zone rules hold.
    const struct
    {
        engineering::TLasteingabe mode;
        const char* plz;
        const char* ort;
        engineering::TTCD design;
        bool noPlace;     // msgKeinePostleitzahl, or msgKeinOrt in the place mode
        bool germanZones; // GermanZonesApply, and so msgNordseeinseln
    } cases[] = {
        {engineering::lePLZ, "10178", "Berlin", engineering::tcdEC_DE, false, true},
        {engineering::lePLZ, "", "Region Hannover", engineering::tcdEC_DE, false, true},
        {engineering::lePLZ, "", "", engineering::tcdEC_DE, true, false},
        {engineering::lePLZ, "", "Pesaro", engineering::tcdEC_IT, false, false},
        {engineering::lePLZ, "", "", engineering::tcdEC_IT, true, false},
        // The zone mode needs no place; the place mode needs a place name, under any design code (a
        // facade file under the German code may hold it).
        {engineering::leZonen, "", "", engineering::tcdEC_DE, false, true},
        {engineering::leDirekt, "", "", engineering::tcdEC_DE, false, false},
        {engineering::leOrt, "", "Wien", engineering::tcdEC_AT, false, false},
        {engineering::leOrt, "", "", engineering::tcdEC_AT, true, false},
        {engineering::leOrt, "", "", engineering::tcdEC_DE, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + c.plz + "/" + c.ort + " code " +
                     std::to_string(c.design));
        model::TISBelastung b;
        b.InitDefaultValues();
        b.FLasteingabe = c.mode;
        b.FPlz = c.plz;
        b.FOrt = c.ort;
        b.FWindlastzone = TWindlastZone::wlz8;
        EXPECT_EQ(PlaceChosen(b), *c.plz != 0 || *c.ort != 0);
        EXPECT_EQ(GermanZonesApply(b, c.design), c.germanZones);
        model::TMessageList list;
        AddSiteMessages(b, 10, c.design, TPostcodeTables{}, list);
        const bool placeMode = c.mode == engineering::leOrt;
        EXPECT_EQ(list.HasMessage(msgKeinePostleitzahl), c.noPlace && !placeMode);
        EXPECT_EQ(list.HasMessage(msgKeinOrt), c.noPlace && placeMode);
        EXPECT_EQ(list.HasMessage(msgNordseeinseln), c.germanZones);
        EXPECT_EQ(list.HasErrors(), c.noPlace || c.germanZones);
    }
}

// A site that the design code's table does not hold is said as a hint: a German place under the Italian
// code and an Italian one under the German code; a site of the table, and any site outside the lookup
// mode, say nothing.
TEST(SiteChecks, ASiteOutsideTheCodesTableIsAHint)
{
    engineering::TDBObjectList_Deu de;
    // Place, district, state, postcode, lowland, wind, snow, latitude, longitude, altitude.
    de.AddItem({"Fehmarn", "Kreis Ostholstein", "SH", "23769", true, "4a", "2", QVariant(), QVariant(), 5.0});
    engineering::TDBObjectList_ITA it;
    // Place, code, postcode, region, province, snow, wind.
    it.AddItem({"Bolzano", "BZ", "39100", "Trentino-Alto Adige", "Bolzano", "Ia", "1"});
    const TPostcodeTables tables{&de, nullptr, &it, nullptr};
    const struct
    {
        engineering::TTCD design;
        engineering::TLasteingabe mode;
        const char* plz;
        const char* ort;
        bool hint;
    } cases[] = {
        {engineering::tcdEC_IT, engineering::lePLZ, "23769", "Fehmarn", true},
        {engineering::tcdEC_DE, engineering::lePLZ, "39100", "Bolzano", true},
        {engineering::tcdEC_DE, engineering::lePLZ, "23769", "Fehmarn", false},
        {engineering::tcdEC_IT, engineering::lePLZ, "39100", "Bolzano", false},
        {engineering::tcdEC_IT, engineering::leZonen, "23769", "Fehmarn", false},
        {engineering::tcdEC_IT, engineering::leDirekt, "23769", "Fehmarn", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.plz) + " " + c.ort + " code " + std::to_string(c.design) + " mode " +
                     std::to_string(c.mode));
        model::TISBelastung b;
        b.InitDefaultValues();
        b.FLasteingabe = c.mode;
        b.FPlz = c.plz;
        b.FOrt = c.ort;
        model::TMessageList list;
        AddSiteMessages(b, 5, c.design, tables, list);
        EXPECT_EQ(list.HasMessage(msgOrtNichtInTabelle), c.hint);
        EXPECT_FALSE(list.HasErrors());
    }
}

} // namespace
} // namespace calculation
