// The loads of a site from the national load-zone tables: the zone texts of the tables as zone
// ordinals, and the lookup of a load record's postcode and place, shared by the loads pages of every
// module with snow and wind input.
#pragma once

#include "calculation/postcode_tables.h"
#include "engineering/loads/schneelast.h"
#include "engineering/loads/windlast.h"
#include "engineering/timber/design_types.h"

#include <QString>

#include <optional>
#include <vector>

namespace model {
class TISBelastung;
} // namespace model

namespace calculation {

// A table zone text as the zone ordinal of the design code; letter case counts. None for a text the
// code does not know and for a code without zone texts (Austria has no wind zone texts).
std::optional<engineering::TWindlastZone> WindlastzoneOf(const QString& aText, engineering::TTCD aDesign);
std::optional<engineering::TSchneelastZone> SchneelastzoneOf(const QString& aText, engineering::TTCD aDesign);
// The same, the first zone for a text the code does not know.
engineering::TWindlastZone WindlastzoneFromString(const QString& aText, engineering::TTCD aDesign);
engineering::TSchneelastZone SchneelastzoneFromString(const QString& aText, engineering::TTCD aDesign);

// Two texts of a lookup match when both are empty or when they are equal with the letters A to Z
// compared without case; blanks count.
bool PostcodeTextsMatch(const QString& a, const QString& b);
// Whether the search dialog shows a row for the search text: an empty text shows every row; else the
// text as typed within the postcode (none for Austria's rows, aPlz empty), or the text within the
// place with the letters A to Z in lower case on both sides.
bool PostcodeRowVisible(const QString& aSearch, const QString& aPlz, const QString& aPlace);
// The chosen place as the loads pages and messages name it: "postcode place", the place alone where
// the record has no postcode (and always under the Austrian code, whose table has none), the postcode
// alone where it has no place; empty without a chosen place.
QString SiteText(const model::TISBelastung& aBelastung, engineering::TTCD aDesign);
// A table altitude to whole metres, halves to the even neighbour (100.5 → 100, 101.5 → 102).
double WholeMetres(double aAltitude);

// A field of the load record that the matching row could not set: the row has no value for it or a
// zone text the table's design code does not know. The field keeps its value.
enum class TLookupGap
{
    Altitude,
    WindVelocity,
    WindZone,
    SnowZone
};

struct TPostcodeLookup
{
    bool matched = false;         // a row matched the stored postcode and place
    std::vector<TLookupGap> gaps; // what the matching row could not set, in field order
    double altitude = 0;          // the record's altitude after the lookup, m
};

// Fills the load record from the first row of the design code's table that matches its stored
// postcode and place, field by field. A row without postcode matches a record without one, so a place
// the table lists by name alone (a district, a municipality) is found by its name. Austria's rows have
// no postcode: the place, and the federal state where the record holds one, since two states may have
// places of the same name. Without a match, and under a code without table, nothing changes. Marks
// nothing changed and queues nothing.
TPostcodeLookup SetValuesByPlzOrt(model::TISBelastung& aBelastung, engineering::TTCD aDesign,
                                  const TPostcodeTables& aTables);

// The input mode in which the loads page of a design code takes the site from the code's table: by
// postcode (Germany, France, Italy) or by place (Austria); none for a code without table.
std::optional<engineering::TLasteingabe> LookupModeOf(engineering::TTCD aDesign);

// Whether the load record names a site that the design code's table does not hold: the record is in
// the code's lookup mode, names a site (a postcode or a place; under the Austrian code, whose table has
// no postcodes, a place) and no row matches it as SetValuesByPlzOrt matches. The zones of such a
// record did not come from its site: they are what an earlier site, or a file saved under another
// design code, left. False without a site (the checks of a missing site say that) and where aTables
// has no table of the code.
bool SiteOutsideTable(const model::TISBelastung& aBelastung, engineering::TTCD aDesign,
                      const TPostcodeTables& aTables);

} // namespace calculation
