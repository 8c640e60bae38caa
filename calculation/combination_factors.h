// The combination factor psi_2 of EN 1990 Annex A1, Table A1.1 (recommended values for buildings), one
// row per kind of variable action, with the language texts of its group and of the row. The frame's
// options dialog, the beam strengthening calculation, its loads page and its dialog read this one
// table.
#pragma once

#include <cstdint>

namespace calculation {

struct TKombinationsbeiwertRow
{
    std::int32_t groupTextId; // the kind of action: imposed loads, snow, wind, temperature
    std::int32_t textId;      // the row; wind and temperature repeat their group text
    double psi_2;
};

// The rows in the order in which positions store them, 0 to 12: categories A to H of imposed loads
// (EN 1991-1-1), snow (EN 1991-1-3: Finland, Iceland, Norway and Sweden; other CEN member states
// above and below 1000 m above sea level), wind (EN 1991-1-4) and temperature (EN 1991-1-5).
inline constexpr std::int32_t cKombinationsbeiwertRows = 13;

// The row; null for an index outside 0 to 12.
const TKombinationsbeiwertRow* KombinationsbeiwertRow(std::int32_t aIndex);
// psi_2 of the row; 0 for an index outside 0 to 12.
double Kombinationsbeiwert_psi_2(std::int32_t aIndex);

} // namespace calculation
