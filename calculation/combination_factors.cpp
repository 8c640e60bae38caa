// EN 1990 Table A1.1 by row.
#include "calculation/combination_factors.h"

#include <array>

namespace calculation {

namespace {

constexpr std::int32_t cNutzlasten = 20000323;
constexpr std::int32_t cSchnee = 20000332;
constexpr std::int32_t cWind = 20000336;
constexpr std::int32_t cTemperatur = 20000337;

// EN 1990:2002 + A1:2005, Table A1.1, column psi_2.
constexpr std::array<TKombinationsbeiwertRow, cKombinationsbeiwertRows> cRows = {{
    {cNutzlasten, 20000324, 0.3}, // A residential
    {cNutzlasten, 20000325, 0.3}, // B offices
    {cNutzlasten, 20000326, 0.6}, // C congregation
    {cNutzlasten, 20000327, 0.6}, // D shopping
    {cNutzlasten, 20000328, 0.8}, // E storage
    {cNutzlasten, 20000329, 0.6}, // F traffic, vehicle weight <= 30 kN
    {cNutzlasten, 20000330, 0.3}, // G traffic, 30 kN < vehicle weight <= 160 kN
    {cNutzlasten, 20000331, 0.0}, // H roofs
    {cSchnee, 20000333, 0.2},     // Finland, Iceland, Norway, Sweden
    {cSchnee, 20000334, 0.2},     // other CEN member states, sites above 1000 m a.s.l.
    {cSchnee, 20000335, 0.0},     // other CEN member states, sites up to 1000 m a.s.l.
    {cWind, cWind, 0.0},
    {cTemperatur, cTemperatur, 0.0},
}};

} // namespace

const TKombinationsbeiwertRow* KombinationsbeiwertRow(std::int32_t aIndex)
{
    return aIndex >= 0 && aIndex < cKombinationsbeiwertRows ? &cRows[std::size_t(aIndex)] : nullptr;
}

double Kombinationsbeiwert_psi_2(std::int32_t aIndex)
{
    const TKombinationsbeiwertRow* row = KombinationsbeiwertRow(aIndex);
    return row != nullptr ? row->psi_2 : 0.0;
}

} // namespace calculation
