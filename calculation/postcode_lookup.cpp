// The zone texts of the national load-zone tables and the lookup of a site's loads in them.
#include "calculation/postcode_lookup.h"

#include "calculation/site_checks.h"

#include "engineering/loads/db_object_list_aut.h"
#include "engineering/loads/db_object_list_deu.h"
#include "engineering/loads/db_object_list_fra.h"
#include "engineering/loads/db_object_list_ita.h"
#include "model/common_utils.h"
#include "model/dm_skarvel.h"
#include "model/positions/onrafter/is_belastung.h"

#include <cmath>
#include <span>

namespace calculation {

using engineering::TSchneelastZone;
using engineering::TTCD;
using engineering::TWindlastZone;

namespace {

// The texts of a design code's zones in ordinal order.
const char* const kWindDE[] = {"1", "2", "2a", "3", "3a", "4", "4a", "4b"};
// The wind zone ordinal is the position in the array, so the order here decides the zone each text
// maps to: under the French code "Guadeloupe" at position 4 gives ordinal 4.
const char* const kWindFR[] = {"1", "2", "3", "4", "Guadeloupe", "Guyane", "Martinique", "Reunion"};
const char* const kWindIT[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

// Pairs a table text with an explicit ordinal, so several texts can share one zone, which a plain
// array indexed by position, as for wind, cannot express.
struct TZoneText
{
    const char* text;
    int ordinal;
};

// Here the ordinals equal the positions, so "2a" gives ordinal 3.
const TZoneText kSnowDE[] = {{"1", 0}, {"1a", 1}, {"2", 2}, {"2a", 3}, {"3", 4}};
const TZoneText kSnowFR[] = {{"A1", 0}, {"A2", 1}, {"B1", 2}, {"B2", 3},
                             {"C1", 4}, {"C2", 5}, {"D", 6},  {"E", 7}};
// "Ia" gives ordinal 0 and "III" gives ordinal 3.
const TZoneText kSnowIT[] = {{"Ia", 0}, {"Ib", 1}, {"II", 2}, {"III", 3}};
// Austria's mixed zones ("2*/2") count as the higher of the two.
const TZoneText kSnowAT[] = {{"2*", 0}, {"2", 1}, {"2*/2", 1}, {"3", 2}, {"2/3", 2}, {"4", 3}, {"3/4", 3}};

// Any other code, Austria included, gets an empty span, so the loop in WindlastzoneOf runs zero
// times and finds nothing.
std::span<const char* const> windTexts(TTCD aDesign)
{
    switch (aDesign) {
    case engineering::tcdEC_DE:
        return kWindDE;
    case engineering::tcdEC_FR:
        return kWindFR;
    case engineering::tcdEC_IT:
        return kWindIT;
    default:
        return {};
    }
}

// Unlike windTexts, Austria is listed here, so an Austrian row's snow text can be converted while
// its wind is taken from a velocity.
std::span<const TZoneText> snowTexts(TTCD aDesign)
{
    switch (aDesign) {
    case engineering::tcdEC_DE:
        return kSnowDE;
    case engineering::tcdEC_FR:
        return kSnowFR;
    case engineering::tcdEC_IT:
        return kSnowIT;
    case engineering::tcdEC_AT:
        return kSnowAT;
    default:
        return {};
    }
}

// Sets a zone from a table text, or notes the gap and keeps the zone.
void takeWind(model::TISBelastung& aBelastung, const QString& aText, TTCD aDesign, TPostcodeLookup& aResult)
{
    // On an unknown text the record keeps its previous zone, and the gap lets the loads page say
    // that the zone did not come from this row.
    if (const auto zone = WindlastzoneOf(aText, aDesign)) {
        aBelastung.FWindlastzone = *zone;
    } else {
        aResult.gaps.push_back(TLookupGap::WindZone);
    }
}

void takeSnow(model::TISBelastung& aBelastung, const QString& aText, TTCD aDesign, TPostcodeLookup& aResult)
{
    if (const auto zone = SchneelastzoneOf(aText, aDesign)) {
        aBelastung.FSchneelastzone = *zone;
    } else {
        aResult.gaps.push_back(TLookupGap::SnowZone);
    }
}

// The tables mark a missing altitude or velocity with -1; no site value is below 0.
bool given(double aTableValue)
{
    // The isfinite test excludes infinity, which would pass the comparison with 0; NaN fails the
    // comparison anyway.
    return aTableValue >= 0.0 && std::isfinite(aTableValue);
}

// The altitude is rounded before it is stored, for example 412.5 becomes 412 and 413.5 becomes
// 414; a missing one leaves aField unchanged.
void takeAltitude(double& aField, double aTableValue, TPostcodeLookup& aResult)
{
    if (given(aTableValue)) {
        aField = WholeMetres(aTableValue);
    } else {
        aResult.gaps.push_back(TLookupGap::Altitude);
    }
}

// The first row whose texts match, in table order.
template <class List, class Match>
auto firstMatch(const List* aList, Match aMatch) -> decltype(aList->getItem(0))
{
    // A null list finds no row, which is how a table that aTables lacks finds nothing.
    if (!aList) {
        return nullptr;
    }
    for (int i = 0; i < aList->RowCount(); ++i) {
        // A null row is skipped rather than ending the search, so later rows can still match.
        if (auto* row = aList->getItem(i); row && aMatch(*row)) {
            return row;
        }
    }
    return nullptr;
}

// The first row of a table that matches the record's site, as each table is keyed: German, French
// and Italian rows by postcode and place; Austrian rows by place, and by federal state where the
// record holds one, since two states may have places of the same name.
const engineering::TDBObject_DEU* rowOf(const engineering::TDBObjectList_Deu* aList,
                                        const model::TISBelastung& b)
{
    return firstMatch(aList, [&](const engineering::TDBObject_DEU& r) {
        return PostcodeTextsMatch(r.PLZ(), b.FPlz) && PostcodeTextsMatch(r.Bezeichnung(), b.FOrt);
    });
}

const engineering::TDBObject_FRA* rowOf(const engineering::TDBObjectList_FRA* aList,
                                        const model::TISBelastung& b)
{
    return firstMatch(aList, [&](const engineering::TDBObject_FRA& r) {
        return PostcodeTextsMatch(r.PLZ(), b.FPlz) && PostcodeTextsMatch(r.Bezeichnung(), b.FOrt);
    });
}

const engineering::TDBObject_ITA* rowOf(const engineering::TDBObjectList_ITA* aList,
                                        const model::TISBelastung& b)
{
    return firstMatch(aList, [&](const engineering::TDBObject_ITA& r) {
        return PostcodeTextsMatch(r.PLZ(), b.FPlz) && PostcodeTextsMatch(r.Name(), b.FOrt);
    });
}

const engineering::TDBObject_AUT* rowOf(const engineering::TDBObjectList_AUT* aList,
                                        const model::TISBelastung& b)
{
    // With an empty federal state on the record the state test is skipped, so the first row of
    // that place name in table order wins.
    return firstMatch(aList, [&](const engineering::TDBObject_AUT& r) {
        return PostcodeTextsMatch(r.Name(), b.FOrt) &&
               (b.FBundesland.isEmpty() || PostcodeTextsMatch(r.Bundesland(), b.FBundesland));
    });
}

} // namespace

TPostcodeTables TPostcodeTables::of(const model::TdmSkarvel& aData)
{
    // The tables are pointers into aData and are not owned, so aData must outlive the returned
    // value.
    return {aData.PlzDEList(), aData.PlzFRList(), aData.PlzITList(), aData.PlzATList()};
}

std::optional<TWindlastZone> WindlastzoneOf(const QString& aText, TTCD aDesign)
{
    const auto texts = windTexts(aDesign);
    // The index becomes the ordinal: under the German code "2a" sits at index 2 and gives the zone
    // with ordinal 2.
    for (size_t i = 0; i < texts.size(); ++i) {
        if (aText == QLatin1String(texts[i])) {
            return static_cast<TWindlastZone>(i);
        }
    }
    return std::nullopt;
}

std::optional<TSchneelastZone> SchneelastzoneOf(const QString& aText, TTCD aDesign)
{
    for (const TZoneText& zone : snowTexts(aDesign)) {
        if (aText == QLatin1String(zone.text)) {
            return static_cast<TSchneelastZone>(zone.ordinal);
        }
    }
    return std::nullopt;
}

TWindlastZone WindlastzoneFromString(const QString& aText, TTCD aDesign)
{
    // An unknown text silently becomes wlz1; callers that must tell a real zone 1 from an unknown
    // text use WindlastzoneOf.
    return WindlastzoneOf(aText, aDesign).value_or(TWindlastZone::wlz1);
}

TSchneelastZone SchneelastzoneFromString(const QString& aText, TTCD aDesign)
{
    return SchneelastzoneOf(aText, aDesign).value_or(TSchneelastZone::slz1);
}

bool PostcodeTextsMatch(const QString& a, const QString& b)
{
    return model::SameTextIgnoringAsciiCase(a, b);
}

bool PostcodeRowVisible(const QString& aSearch, const QString& aPlz, const QString& aPlace)
{
    if (aSearch.isEmpty()) {
        return true;
    }
    // The postcode test is a case-sensitive substring test, for example the search "80" shows
    // postcode "80331"; an empty postcode is never tested.
    if (!aPlz.isEmpty() && aPlz.contains(aSearch)) {
        return true;
    }
    // Both sides are case-folded, so the search "BERN" shows the place "Bernau".
    return model::FoldAsciiCase(aPlace).contains(model::FoldAsciiCase(aSearch));
}

QString SiteText(const model::TISBelastung& aBelastung, TTCD aDesign)
{
    // Under the Austrian code the place alone is used even when FPlz still holds a postcode left
    // by another code.
    if (aDesign == engineering::tcdEC_AT || aBelastung.FPlz.isEmpty()) {
        return aBelastung.FOrt;
    }
    if (aBelastung.FOrt.isEmpty()) {
        return aBelastung.FPlz;
    }
    return aBelastung.FPlz + QLatin1Char(' ') + aBelastung.FOrt;
}

double WholeMetres(double aAltitude)
{
    // The default rounding mode rounds halves to the even neighbour.
    return std::nearbyint(aAltitude);
}

TPostcodeLookup SetValuesByPlzOrt(model::TISBelastung& aBelastung, TTCD aDesign,
                                  const TPostcodeTables& aTables)
{
    // The result starts unmatched with no gaps, which is what a code without a table or a row that
    // fails to match returns.
    TPostcodeLookup result;
    switch (aDesign) {
    case engineering::tcdEC_DE:
        if (const auto* row = rowOf(aTables.de, aBelastung)) {
            result.matched = true;
            // Altitude, then wind, then snow: this order of calls gives gaps its field order.
            takeAltitude(aBelastung.FHoeheUeberNN, row->GelaendeHoehe(), result);
            takeWind(aBelastung, row->WindlastZone(), aDesign, result);
            takeSnow(aBelastung, row->SchneelastZone(), aDesign, result);
            // Both flags are copied from the row unconditionally, with no gap check.
            aBelastung.FSonderSchneelast = row->SonderSchneelast();
            aBelastung.FAussergewoehnlicheSchneelast = row->NorddeutscheTieflandZone();
        }
        break;
    case engineering::tcdEC_FR:
        if (const auto* row = rowOf(aTables.fr, aBelastung)) {
            result.matched = true;
            takeAltitude(aBelastung.FHoeheUeberNN, row->Gelaendehoehe(), result);
            takeWind(aBelastung, row->WLZ(), aDesign, result);
            takeSnow(aBelastung, row->SLZ(), aDesign, result);
        }
        break;
    case engineering::tcdEC_IT:
        if (const auto* row = rowOf(aTables.it, aBelastung)) {
            result.matched = true;
            // The Italian table has no altitudes: the record keeps the one it has, which may be the
            // previous site's, and the loads page says so as it does for a German row without one.
            result.gaps.push_back(TLookupGap::Altitude);
            takeWind(aBelastung, row->WLZ(), aDesign, result);
            takeSnow(aBelastung, row->SLZ(), aDesign, result);
        }
        break;
    case engineering::tcdEC_AT:
        // The Austrian branch never calls takeWind, so FWindlastzone keeps its value and the base
        // velocity stands in for the wind input.
        if (const auto* row = rowOf(aTables.at, aBelastung)) {
            result.matched = true;
            // The site's altitude is the highest of the place.
            takeAltitude(aBelastung.FHoeheUeberNN, row->MaxSeehoehe(), result);
            // The minimum and maximum are each copied only when the row gives them; a missing one
            // keeps the record's earlier value and adds no gap.
            if (given(row->MaxSeehoehe())) {
                aBelastung.FMaxSeehoehe = row->MaxSeehoehe();
            }
            if (given(row->MinSeehoehe())) {
                aBelastung.FMinSeehoehe = row->MinSeehoehe();
            }
            if (given(row->Basisgeschwindigkeit())) {
                aBelastung.FWindgeschwindigkeit = row->Basisgeschwindigkeit();
            } else {
                result.gaps.push_back(TLookupGap::WindVelocity);
            }
            takeSnow(aBelastung, row->SchneelastZone(), aDesign, result);
        }
        break;
    default:
        break;
    }
    // This is read from the record even without a match, so the caller always sees the altitude
    // the record now holds.
    result.altitude = aBelastung.FHoeheUeberNN;
    return result;
}

std::optional<engineering::TLasteingabe> LookupModeOf(TTCD aDesign)
{
    switch (aDesign) {
    case engineering::tcdEC_DE:
    case engineering::tcdEC_FR:
    case engineering::tcdEC_IT:
        return engineering::lePLZ;
    case engineering::tcdEC_AT:
        return engineering::leOrt;
    default:
        return std::nullopt;
    }
}

bool SiteOutsideTable(const model::TISBelastung& aBelastung, TTCD aDesign, const TPostcodeTables& aTables)
{
    // A record in any other input mode is never flagged. For a code without a table, nullopt
    // compares unequal to every mode, so the function returns false here.
    if (LookupModeOf(aDesign) != aBelastung.FLasteingabe) {
        return false;
    }
    switch (aDesign) {
    case engineering::tcdEC_DE:
        // A table that aTables lacks gives false before any row is searched.
        return aTables.de && PlaceChosen(aBelastung) && !rowOf(aTables.de, aBelastung);
    case engineering::tcdEC_FR:
        return aTables.fr && PlaceChosen(aBelastung) && !rowOf(aTables.fr, aBelastung);
    case engineering::tcdEC_IT:
        return aTables.it && PlaceChosen(aBelastung) && !rowOf(aTables.it, aBelastung);
    case engineering::tcdEC_AT:
        // The Austrian branch tests only the place, because its rows have no postcode.
        return aTables.at && !aBelastung.FOrt.isEmpty() && !rowOf(aTables.at, aBelastung);
    default:
        return false;
    }
}

} // namespace calculation
