// The lookup of a site's loads in the national load-zone tables: zone texts, matching, rounding of the
// altitude, and fields the table leaves open, on small tables built in the object store.
#include "calculation/postcode_lookup.h"

#include "engineering/loads/db_object_list_aut.h"
#include "engineering/loads/db_object_list_deu.h"
#include "engineering/loads/db_object_list_fra.h"
#include "engineering/loads/db_object_list_ita.h"
#include "model/positions/onrafter/is_belastung.h"

#include <gtest/gtest.h>

namespace calculation {
namespace {

using engineering::TSchneelastZone;
using engineering::TWindlastZone;
using TDE = engineering::TTCD;

const QVariant none; // a column left out: the row has no such property

TEST(PostcodeLookup, ZoneTextsToOrdinals)
{
    const struct
    {
        TDE design;
        const char* text;
        int wind; // -1: not a wind zone text of the code
        int snow;
    } cases[] = {
        {engineering::tcdEC_DE, "2a", 2, 3},       {engineering::tcdEC_DE, "4b", 7, -1},
        {engineering::tcdEC_DE, "1a", -1, 1},      {engineering::tcdEC_DE, "2A", -1, -1},
        {engineering::tcdEC_IT, "9", 8, -1},       {engineering::tcdEC_IT, "III", -1, 3},
        {engineering::tcdEC_FR, "Reunion", 7, -1}, {engineering::tcdEC_FR, "C2", -1, 5},
        {engineering::tcdEC_AT, "2*", -1, 0},      {engineering::tcdEC_AT, "2*/2", -1, 1},
        {engineering::tcdEC_AT, "2/3", -1, 2},     {engineering::tcdEC_AT, "3/4", -1, 3},
        {engineering::tcdEC_AT, "4", -1, 3},       {engineering::tcdEC_CH, "1", -1, -1},
        {engineering::tcdEC_UK, "1", -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " under code " + std::to_string(c.design));
        const auto wind = WindlastzoneOf(c.text, c.design);
        const auto snow = SchneelastzoneOf(c.text, c.design);
        EXPECT_EQ(wind ? static_cast<int>(*wind) : -1, c.wind);
        EXPECT_EQ(snow ? static_cast<int>(*snow) : -1, c.snow);
        // The plain conversions give the first zone for an unknown text.
        EXPECT_EQ(static_cast<int>(WindlastzoneFromString(c.text, c.design)), std::max(c.wind, 0));
        EXPECT_EQ(static_cast<int>(SchneelastzoneFromString(c.text, c.design)), std::max(c.snow, 0));
    }
}

TEST(PostcodeLookup, AltitudeToWholeMetresHalvesToEven)
{
    const std::pair<double, double> cases[] = {
        {100.5, 100}, {101.5, 102}, {100.49, 100}, {100.51, 101}, {0.5, 0}};
    for (const auto& [altitude, metres] : cases) {
        EXPECT_EQ(WholeMetres(altitude), metres) << altitude;
    }
}

TEST(PostcodeLookup, TextsMatchIgnoringTheCaseOfAsciiLettersOnly)
{
    EXPECT_TRUE(PostcodeTextsMatch("", ""));
    EXPECT_TRUE(PostcodeTextsMatch("Berlin", "BERLIN"));
    EXPECT_FALSE(PostcodeTextsMatch(QStringLiteral("Österreich"), QStringLiteral("österreich")));
    EXPECT_FALSE(PostcodeTextsMatch(" Berlin", "Berlin"));
    EXPECT_FALSE(PostcodeTextsMatch("Berlin", ""));
}

TEST(PostcodeLookup, RowFilterOfTheSearch)
{
    const struct
    {
        const char* search;
        const char* plz;
        const char* place;
        bool visible;
    } cases[] = {
        {"", "10115", "Berlin", true},     {"01", "10115", "Berlin", true},
        {"01", "20095", "Hamburg", false}, {"ERL", "10115", "Berlin", true},
        {"be", "10115", "Berlin", true},   {"13", "", "Linz", false},
        {"inz", "", "Linz", true},         {" Berlin", "10115", "Berlin", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PostcodeRowVisible(c.search, c.plz, c.place), c.visible) << c.search << " / " << c.place;
    }
    // Only A to Z change case: a capital umlaut does not find the small one.
    EXPECT_FALSE(PostcodeRowVisible(QStringLiteral("Ü"), "", QStringLiteral("Überlingen").toLower()));
    EXPECT_TRUE(PostcodeRowVisible(QStringLiteral("Ü"), "", QStringLiteral("Überlingen")));
}

class PostcodeLookupTables : public ::testing::Test
{
protected:
    PostcodeLookupTables()
    {
        belastung.InitDefaultValues();
        // Place, district, state, postcode, lowland, wind, snow, latitude, longitude, altitude, special.
        de.AddItem({"Bremen", "HB", "HB", "28195", true, "2a", "2", none, none, 100.5, 0.85});
        de.AddItem({"Bremen", "HB", "HB", "28195", false, "1", "1", none, none, 5.0, 0.0});
        de.AddItem({"Hoch", "K", "BY", "80000", false, "3", "2a", none, none, 101.5, none});
        de.AddItem({"Ohne", "K", "BY", "80001", false, "5", "7", none, none, none, none});
        // Place, postcode, altitude, snow, wind.
        fr.AddItem({"Lyon", "69001", none, "C2", "Reunion"});
        // Place, code, postcode, region, province, snow, wind.
        it.AddItem({"Cagliari", "CA", "09100", "Sardegna", "CA", "Ib", "9"});
        // Place, state, lowest, highest altitude, velocity, pressure, snow, s_k.
        at.AddItem({"Linz", "OOE", 250, 420, 25.1, none, "2*/2", none});
        at.AddItem({"Irgendwo", "T", none, none, none, none, "5", none});
        tables = {&de, &fr, &it, &at};
    }

    model::TISBelastung belastung;
    engineering::TDBObjectList_Deu de;
    engineering::TDBObjectList_FRA fr;
    engineering::TDBObjectList_ITA it;
    engineering::TDBObjectList_AUT at;
    TPostcodeTables tables;
};

TEST_F(PostcodeLookupTables, GermanRowSetsZonesFlagsAndRoundedAltitude)
{
    belastung.FPlz = "28195";
    belastung.FOrt = "BREMEN";
    const TPostcodeLookup result = SetValuesByPlzOrt(belastung, engineering::tcdEC_DE, tables);
    EXPECT_TRUE(result.matched);
    EXPECT_TRUE(result.gaps.empty());
    // The first of the two Bremen rows.
    EXPECT_EQ(belastung.FWindlastzone, TWindlastZone::wlz3);
    EXPECT_EQ(belastung.FSchneelastzone, TSchneelastZone::slz3);
    EXPECT_TRUE(belastung.FAussergewoehnlicheSchneelast);
    EXPECT_DOUBLE_EQ(belastung.FSonderSchneelast, 0.85);
    EXPECT_EQ(belastung.FHoeheUeberNN, 100);

    belastung.FPlz = "80000";
    belastung.FOrt = "hoch";
    belastung.FSonderSchneelast = 3;
    SetValuesByPlzOrt(belastung, engineering::tcdEC_DE, tables);
    EXPECT_EQ(belastung.FHoeheUeberNN, 102);
    EXPECT_EQ(belastung.FSonderSchneelast, 0); // a row without special snow load has none
    EXPECT_FALSE(belastung.FAussergewoehnlicheSchneelast);
}

TEST_F(PostcodeLookupTables, NoMatchChangesNothing)
{
    const struct
    {
        TDE design;
        const char* plz;
        const char* ort;
    } cases[] = {
        {engineering::tcdEC_DE, "28195", " Bremen"}, // a leading blank never matches
        {engineering::tcdEC_DE, "28195", ""},        {engineering::tcdEC_DE, "", ""},
        {engineering::tcdEC_IT, "9100", "Cagliari"}, {engineering::tcdEC_UK, "28195", "Bremen"},
        {engineering::tcdEC_CH, "28195", "Bremen"},
    };
    for (const auto& c : cases) {
        model::TISBelastung before;
        before.InitDefaultValues();
        before.FPlz = belastung.FPlz = c.plz;
        before.FOrt = belastung.FOrt = c.ort;
        const TPostcodeLookup result = SetValuesByPlzOrt(belastung, c.design, tables);
        EXPECT_FALSE(result.matched) << c.plz << " " << c.ort;
        EXPECT_EQ(belastung.FHoeheUeberNN, before.FHoeheUeberNN);
        EXPECT_EQ(belastung.FWindlastzone, before.FWindlastzone);
        EXPECT_EQ(belastung.FSchneelastzone, before.FSchneelastzone);
    }
}

// The Italian table has no altitudes: the record keeps its own, which the lookup names as a field the
// row could not set, as it names a German row's missing altitude.
TEST_F(PostcodeLookupTables, ItalianRowKeepsTheAltitudeAndNamesIt)
{
    belastung.FPlz = "09100";
    belastung.FOrt = "cagliari";
    belastung.FHoeheUeberNN = 812;
    const TPostcodeLookup result = SetValuesByPlzOrt(belastung, engineering::tcdEC_IT, tables);
    EXPECT_TRUE(result.matched);
    EXPECT_EQ(result.gaps, std::vector<TLookupGap>{TLookupGap::Altitude});
    EXPECT_EQ(result.altitude, 812);
    EXPECT_EQ(belastung.FWindlastzone, TWindlastZone::wlz9);
    EXPECT_EQ(belastung.FSchneelastzone, TSchneelastZone::slz2);
    EXPECT_EQ(belastung.FHoeheUeberNN, 812);
}

// A site in the lookup mode of a design code whose table has no row for it: a German place under the
// Italian code and the reverse, as a file saved under the one and opened under the other holds them.
TEST_F(PostcodeLookupTables, ASiteTheCodesTableDoesNotHoldIsOutsideIt)
{
    using engineering::leOrt;
    using engineering::lePLZ;
    using engineering::leZonen;
    const struct
    {
        TDE design;
        engineering::TLasteingabe mode;
        const char* plz;
        const char* ort;
        bool outside;
    } cases[] = {
        {engineering::tcdEC_DE, lePLZ, "28195", "bremen", false},
        {engineering::tcdEC_IT, lePLZ, "28195", "Bremen", true},
        {engineering::tcdEC_DE, lePLZ, "09100", "Cagliari", true},
        {engineering::tcdEC_IT, lePLZ, "09100", "Cagliari", false},
        {engineering::tcdEC_FR, lePLZ, "69001", "Lyon", false},
        {engineering::tcdEC_FR, lePLZ, "09100", "Cagliari", true},
        // A postcode whose place differs is another site.
        {engineering::tcdEC_DE, lePLZ, "28195", "Lyon", true},
        // Only the lookup mode takes the zones from the site.
        {engineering::tcdEC_DE, leZonen, "09100", "Cagliari", false},
        // No site: the error of a missing place says that.
        {engineering::tcdEC_DE, lePLZ, "", "", false},
        // Austria: the place alone, the postcode left from another code does not count.
        {engineering::tcdEC_AT, leOrt, "28195", "Linz", false},
        {engineering::tcdEC_AT, leOrt, "", "Bremen", true},
        {engineering::tcdEC_AT, leOrt, "28195", "", false},
        // The codes without table have no lookup mode.
        {engineering::tcdEC_UK, lePLZ, "28195", "Nirgends", false},
        {engineering::tcdEC_CH, lePLZ, "28195", "Nirgends", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.plz) + " " + c.ort + " under code " + std::to_string(c.design));
        belastung.FLasteingabe = c.mode;
        belastung.FPlz = c.plz;
        belastung.FOrt = c.ort;
        EXPECT_EQ(SiteOutsideTable(belastung, c.design, tables), c.outside);
    }
    // Without the code's table nothing can be said.
    belastung.FLasteingabe = lePLZ;
    EXPECT_FALSE(SiteOutsideTable(belastung, engineering::tcdEC_IT, TPostcodeTables{&de, &fr, nullptr, &at}));
}

TEST_F(PostcodeLookupTables, AustrianPlaceAloneSetsVelocityAltitudesAndSnowZone)
{
    belastung.FPlz = "4020"; // not used
    belastung.FOrt = "LINZ";
    const TPostcodeLookup result = SetValuesByPlzOrt(belastung, engineering::tcdEC_AT, tables);
    EXPECT_TRUE(result.matched);
    EXPECT_TRUE(result.gaps.empty());
    EXPECT_DOUBLE_EQ(belastung.FWindgeschwindigkeit, 25.1);
    EXPECT_EQ(belastung.FMinSeehoehe, 250);
    EXPECT_EQ(belastung.FMaxSeehoehe, 420);
    EXPECT_EQ(belastung.FHoeheUeberNN, 420);
    EXPECT_EQ(belastung.FSchneelastzone, TSchneelastZone::slz2);
    EXPECT_EQ(belastung.FWindlastzone, TWindlastZone::wlz1); // Austria has no wind zone texts
}

// A row without altitude or velocity, or with a zone text the code does not know, leaves the field as
// it was and names it, while the other fields of the row are still taken over.
TEST_F(PostcodeLookupTables, OpenFieldsKeepTheirValuesAndAreNamed)
{
    using G = TLookupGap;
    belastung.FHoeheUeberNN = 333;
    belastung.FWindgeschwindigkeit = 27;
    belastung.FMinSeehoehe = 10;
    belastung.FMaxSeehoehe = 20;
    belastung.FWindlastzone = TWindlastZone::wlz4;
    belastung.FSchneelastzone = TSchneelastZone::slz5;

    belastung.FOrt = "Irgendwo";
    TPostcodeLookup result = SetValuesByPlzOrt(belastung, engineering::tcdEC_AT, tables);
    EXPECT_TRUE(result.matched);
    EXPECT_EQ(result.gaps, (std::vector<G>{G::Altitude, G::WindVelocity, G::SnowZone}));
    EXPECT_EQ(belastung.FHoeheUeberNN, 333);
    EXPECT_EQ(belastung.FWindgeschwindigkeit, 27);
    EXPECT_EQ(belastung.FMinSeehoehe, 10);
    EXPECT_EQ(belastung.FMaxSeehoehe, 20);
    EXPECT_EQ(belastung.FSchneelastzone, TSchneelastZone::slz5);

    belastung.FPlz = "80001";
    belastung.FOrt = "Ohne";
    result = SetValuesByPlzOrt(belastung, engineering::tcdEC_DE, tables);
    EXPECT_EQ(result.gaps, (std::vector<G>{G::Altitude, G::WindZone, G::SnowZone}));
    EXPECT_EQ(belastung.FHoeheUeberNN, 333);
    EXPECT_EQ(belastung.FWindlastzone, TWindlastZone::wlz4);
    EXPECT_EQ(belastung.FSchneelastzone, TSchneelastZone::slz5);

    // French row without altitude: the zones are still taken over.
    belastung.FPlz = "69001";
    belastung.FOrt = "Lyon";
    result = SetValuesByPlzOrt(belastung, engineering::tcdEC_FR, tables);
    EXPECT_EQ(result.gaps, std::vector<G>{G::Altitude});
    EXPECT_EQ(belastung.FHoeheUeberNN, 333);
    EXPECT_EQ(belastung.FWindlastzone, TWindlastZone::wlz8);
    EXPECT_EQ(belastung.FSchneelastzone, TSchneelastZone::slz6);
}

// Rows the tables list by name alone: a record without postcode matches them by its place, and a
// place with and without postcode in one table are two rows, each found by what identifies it.
TEST(PostcodeLookup, PlacesWithoutPostcodeAreFoundByName)
{
    engineering::TDBObjectList_Deu de;
    // Place, district, state, postcode, lowland, wind, snow, latitude, longitude, altitude.
    de.AddItem({"Region Hannover", "Region Hannover", "NI", "", false, "2", "3", none, none, none});
    de.AddItem({"Berlin", "Berlin", "BE", "10178", true, "2", "2", none, none, 36.0});
    de.AddItem({"Berlin", "Berlin", "BE", "", false, "3", "1a", none, none, none});
    engineering::TDBObjectList_ITA it;
    // Place, code, postcode, region, province, snow, wind.
    it.AddItem({"Pesaro", "PU", "", "Marche", "Pesaro e Urbino", "Ib", "3"});
    engineering::TDBObjectList_AUT at;
    // Place, state, lowest, highest altitude, velocity, pressure, snow, s_k: one name in two states.
    at.AddItem({"Krumbach", "Niederösterreich", 400, 700, 25.1, none, "2", none});
    at.AddItem({"Krumbach", "Vorarlberg", 600, 1100, 27.0, none, "3", none});
    const TPostcodeTables tables{&de, nullptr, &it, &at};

    const struct
    {
        TDE design;
        const char* plz;
        const char* ort;
        const char* bundesland;
        TWindlastZone wind;
        TSchneelastZone snow;
        double altitude; // 500: the record's own, kept
        bool altitudeGap;
    } cases[] = {
        {engineering::tcdEC_DE, "", "region hannover", "", TWindlastZone::wlz2, TSchneelastZone::slz5, 500,
         true},
        {engineering::tcdEC_DE, "", "Berlin", "", TWindlastZone::wlz4, TSchneelastZone::slz2, 500, true},
        {engineering::tcdEC_DE, "10178", "Berlin", "", TWindlastZone::wlz2, TSchneelastZone::slz3, 36, false},
        {engineering::tcdEC_IT, "", "Pesaro", "", TWindlastZone::wlz3, TSchneelastZone::slz2, 500, true},
        // Austria: the stored state tells the two apart; without one the first row in table order.
        {engineering::tcdEC_AT, "", "Krumbach", "Vorarlberg", TWindlastZone::wlz1, TSchneelastZone::slz3,
         1100, false},
        {engineering::tcdEC_AT, "", "Krumbach", "", TWindlastZone::wlz1, TSchneelastZone::slz2, 700, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.plz) + " " + c.ort + " " + c.bundesland);
        model::TISBelastung belastung;
        belastung.InitDefaultValues();
        belastung.FHoeheUeberNN = 500;
        belastung.FPlz = c.plz;
        belastung.FOrt = c.ort;
        belastung.FBundesland = QString::fromUtf8(c.bundesland);
        const TPostcodeLookup result = SetValuesByPlzOrt(belastung, c.design, tables);
        EXPECT_TRUE(result.matched);
        EXPECT_EQ(belastung.FWindlastzone, c.wind);
        EXPECT_EQ(belastung.FSchneelastzone, c.snow);
        EXPECT_EQ(belastung.FHoeheUeberNN, c.altitude);
        EXPECT_EQ(result.gaps == std::vector<TLookupGap>{TLookupGap::Altitude}, c.altitudeGap);
    }

    // A postcode the row lacks, or a state the place is not in, finds nothing.
    model::TISBelastung belastung;
    belastung.FPlz = "30159";
    belastung.FOrt = "Region Hannover";
    EXPECT_FALSE(SetValuesByPlzOrt(belastung, engineering::tcdEC_DE, tables).matched);
    belastung.FOrt = "Krumbach";
    belastung.FBundesland = "Tirol";
    EXPECT_FALSE(SetValuesByPlzOrt(belastung, engineering::tcdEC_AT, tables).matched);
}

TEST(PostcodeLookup, SiteTextNamesThePostcodeWhereThereIsOne)
{
    const struct
    {
        TDE design;
        const char* plz;
        const char* ort;
        const char* text;
    } cases[] = {
        {engineering::tcdEC_DE, "10178", "Berlin", "10178 Berlin"},
        {engineering::tcdEC_DE, "", "Region Hannover", "Region Hannover"},
        {engineering::tcdEC_IT, "61121", "", "61121"},
        {engineering::tcdEC_DE, "", "", ""},
        // Austria's table has no postcodes: one left from another code is not shown.
        {engineering::tcdEC_AT, "10178", "Linz", "Linz"},
    };
    for (const auto& c : cases) {
        model::TISBelastung belastung;
        belastung.FPlz = c.plz;
        belastung.FOrt = c.ort;
        EXPECT_EQ(SiteText(belastung, c.design), c.text) << c.plz << "/" << c.ort;
    }
}

} // namespace
} // namespace calculation
