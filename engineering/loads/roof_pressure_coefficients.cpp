// External pressure coefficients c_pe,1 of monopitch, duopitch and hipped roofs and the wind
// loads of the six roof sections of the on-rafter modules (EN 1991-1-4, 7.2.4 to 7.2.6).
#include "engineering/loads/roof_pressure_coefficients.h"

#include "engineering/loads/windlast.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <span>

namespace engineering {

namespace detail {

namespace {

constexpr double kRoofNaN = std::numeric_limits<double>::quiet_NaN();

// One cell of a coefficient table: the suction value (the negative row of the standard's
// table) and the pressure value (the positive row). A single value of the standard stands
// for both.
struct Cell
{
    double suction;
    double pressure;
    constexpr Cell(double single) : suction(single), pressure(single) {}
    constexpr Cell(double s, double p) : suction(s), pressure(p) {}
};

// A table of c_pe,1 by roof pitch (rows, ascending) and zone (columns).
struct Table
{
    std::span<const double> pitches;
    int zones;
    std::span<const Cell> cells; // row-major: pitches.size() x zones

    const Cell& at(int row, int zone) const { return cells[static_cast<size_t>(row * zones + zone)]; }
};

constexpr double kPitchesMono[] = {5, 15, 30, 45, 60, 75};
constexpr double kPitchesDuo[] = {-45, -30, -15, -5, 5, 15, 30, 45, 60, 75};

// EN 1991-1-4 Table 7.3a, wind direction 0°: zones F, G, H.
constexpr Cell kEnMono0[] = {
    {-2.5, 0},   {-2.0, 0},   {-1.2, 0},   //  5°
    {-2.0, 0.2}, {-1.5, 0.2}, {-0.3, 0.2}, // 15°
    {-1.5, 0.7}, {-1.5, 0.7}, {-0.2, 0.4}, // 30°
    {0, 0.7},    {0, 0.7},    {0, 0.6},    // 45°
    {0.7},       {0.7},       {0.7},       // 60°
    {0.8},       {0.8},       {0.8},       // 75°
};
// EN 1991-1-4 Table 7.3a, wind direction 180°: zones F, G, H.
constexpr Cell kEnMono180[] = {
    {-2.5}, {-2.0}, {-1.2}, {-2.8}, {-2.0}, {-1.2}, {-2.3}, {-1.5}, {-0.8},
    {-1.3}, {-0.5}, {-0.7}, {-1.0}, {-0.5}, {-0.5}, {-1.0}, {-0.5}, {-0.5},
};
// EN 1991-1-4 Table 7.3b, wind direction 90°: zones Fup, Flow, G, H, I.
constexpr Cell kEnMono90[] = {
    {-2.6}, {-2.4}, {-2.0}, {-1.2}, {-0.5}, {-2.9}, {-2.4}, {-2.5}, {-1.2}, {-1.2},
    {-2.9}, {-2.0}, {-2.0}, {-1.3}, {-1.2}, {-2.4}, {-2.0}, {-2.0}, {-1.3}, {-1.2},
    {-2.0}, {-2.0}, {-2.0}, {-1.3}, {-1.2}, {-2.0}, {-2.0}, {-2.0}, {-1.3}, {-0.5},
};
// EN 1991-1-4 Table 7.4a, wind direction 0°: zones F, G, H, I, J.
constexpr Cell kEnDuo0[] = {
    {-0.6},      {-0.6},      {-0.8},      {-0.7},      {-1.5},      // -45°
    {-2.0},      {-1.5},      {-0.8},      {-0.6},      {-1.4},      // -30°
    {-2.8},      {-2.0},      {-1.2},      {-0.5},      {-1.2},      // -15°
    {-2.5},      {-2.0},      {-1.2},      {-0.6, 0.2}, {-0.6, 0.2}, //  -5°
    {-2.5, 0},   {-2.0, 0},   {-1.2, 0},   {-0.6},      {-0.6, 0.2}, //   5°
    {-2.0, 0.2}, {-1.5, 0.2}, {-0.3, 0.2}, {-0.4, 0},   {-1.5, 0},   //  15°
    {-1.5, 0.7}, {-1.5, 0.7}, {-0.2, 0.4}, {-0.4, 0},   {-0.5, 0},   //  30°
    {0, 0.7},    {0, 0.7},    {0, 0.6},    {-0.2, 0},   {-0.3, 0},   //  45°
    {0.7},       {0.7},       {0.7},       {-0.2},      {-0.3},      //  60°
    {0.8},       {0.8},       {0.8},       {-0.2},      {-0.3},      //  75°
};
// EN 1991-1-4 Table 7.4b, wind direction 90°: zones F, G, H, I. At 5° zone I has the single
// value -0.6.
constexpr Cell kEnDuo90[] = {
    {-2.0}, {-2.0}, {-1.3}, {-1.2}, {-2.1}, {-2.0}, {-1.3}, {-1.2}, {-2.5}, {-2.0},
    {-1.2}, {-1.2}, {-2.5}, {-2.0}, {-1.2}, {-1.2}, {-2.2}, {-2.0}, {-1.2}, {-0.6},
    {-2.0}, {-2.0}, {-1.2}, {-0.5}, {-1.5}, {-2.0}, {-1.2}, {-0.5}, {-1.5}, {-2.0},
    {-1.2}, {-0.5}, {-1.5}, {-2.0}, {-1.0}, {-0.5}, {-1.5}, {-2.0}, {-1.0}, {-0.5},
};
// EN 1991-1-4 Table 7.5: zones F, G, H, I, J, K, L, M, N.
constexpr Cell kEnHip[] = {
    {-2.5, 0},   {-2.0, 0},   {-1.2, 0},   {-0.3}, {-0.6}, {-0.6}, {-2.0}, {-1.2}, {-0.4}, //  5°
    {-2.0, 0.2}, {-1.5, 0.2}, {-0.3, 0.2}, {-0.5}, {-1.5}, {-2.0}, {-2.0}, {-1.2}, {-0.3}, // 15°
    {-1.5, 0.5}, {-1.5, 0.7}, {-0.2, 0.4}, {-0.4}, {-1.2}, {-0.5}, {-2.0}, {-1.2}, {-0.2}, // 30°
    {0, 0.7},    {0, 0.7},    {0, 0.6},    {-0.3}, {-0.6}, {-0.3}, {-2.0}, {-1.2}, {-0.2}, // 45°
    {0.7},       {0.7},       {0.7},       {-0.3}, {-0.6}, {-0.3}, {-2.0}, {-0.4}, {-0.2}, // 60°
    {0.8},       {0.8},       {0.8},       {-0.3}, {-0.6}, {-0.3}, {-2.0}, {-0.4}, {-0.2}, // 75°
};

// NA to BS EN 1991-1-4: the UK values of the same tables.
constexpr Cell kUkMono0[] = {
    {-1.8, 0},   {-1.2, 0},   {-0.6, 0},   {-1.1, 0.2}, {-0.8, 0.2}, {-0.4, 0.2},
    {-0.5, 0.8}, {-0.5, 0.5}, {-0.2, 0.4}, {0, 0.8},    {0, 0.6},    {0, 0.7},
    {0.8},       {0.8},       {0.8},       {0.8},       {0.8},       {0.8},
};
constexpr Cell kUkMono180[] = {
    {-2.4}, {-1.1}, {-0.8}, {-2.6}, {-1.0}, {-0.9}, {-1.7}, {-1.0}, {-0.9},
    {-0.9}, {-0.8}, {-0.9}, {-1.0}, {-0.7}, {-0.7}, {-1.1}, {-0.7}, {-0.7},
};
constexpr Cell kUkMono90[] = {
    {-2.2, 0},   {-2.1, 0},   {-1.1, 0},   {-0.7, 0},   {-0.7, 0},   //  5°
    {-2.6, 0.2}, {-1.6, 0.2}, {-1.1, 0.2}, {-0.8, 0.2}, {-0.8, 0.2}, // 15°
    {-1.7, 0.5}, {-1.3, 0.5}, {-1.2, 0.4}, {-1.0, 0.3}, {-0.8, 0.2}, // 30°
    {-1.5, 0.6}, {-1.3, 0.6}, {-1.2, 0.5}, {-1.0, 0.4}, {-0.9, 0.3}, // 45°
    {-1.2, 0.7}, {-1.2, 0.7}, {-1.2, 0.7}, {-0.4, 0.5}, {-0.2, 0.5}, // 60°
    {-1.2, 0.8}, {-1.2, 0.8}, {-1.2, 0.8}, {-0.4, 0.7}, {-0.2, 0.6}, // 75°
};
constexpr Cell kUkDuo0[] = {
    {-0.9},      {-0.8},      {-0.9},      {-0.7}, {-1.1},      // -45°
    {-1.7},      {-1.0},      {-0.9},      {-0.7}, {-0.8},      // -30°
    {-2.6},      {-1.0},      {-0.9},      {-0.5}, {-0.7},      // -15°
    {-2.4},      {-1.2},      {-0.8},      {-0.5}, {-0.5, 0.5}, //  -5°
    {-1.8, 0},   {-1.2, 0},   {-0.6, 0},   {-0.4}, {-0.9},      //   5°
    {-1.1, 0.2}, {-0.8, 0.2}, {-0.4, 0.2}, {-0.5}, {-1.3},      //  15°
    {-0.5, 0.8}, {-0.5, 0.5}, {-0.2, 0.4}, {-0.5}, {-0.9},      //  30°
    {0, 0.8},    {0, 0.6},    {0, 0.7},    {-0.5}, {-0.8},      //  45°
    {0.8},       {0.8},       {0.8},       {-0.6}, {-0.8},      //  60°
    {0.8},       {0.8},       {0.8},       {-0.8}, {-0.9},      //  75°
};
constexpr Cell kUkDuo90[] = {
    {-1.5},      {-1.3},      {-1.0},      {-0.9},      // -45°
    {-1.7},      {-1.3},      {-1.0},      {-0.8},      // -30°
    {-2.6},      {-1.4},      {-0.8},      {-0.8},      // -15°
    {-2.2},      {-1.5},      {-0.7},      {-0.7},      //  -5°
    {-2.0, 0},   {-1.1, 0},   {-0.6, 0},   {-0.5, 0},   //   5°
    {-1.6, 0.2}, {-1.5, 0.2}, {-0.6, 0.2}, {-0.4, 0.2}, //  15°
    {-1.2, 0.5}, {-1.1, 0.4}, {-0.6, 0.3}, {-0.5, 0.2}, //  30°
    {-1.2, 0.6}, {-1.2, 0.5}, {-0.6, 0.4}, {-0.4, 0.3}, //  45°
    {-1.2, 0.7}, {-1.2, 0.7}, {-0.7, 0.5}, {-0.6, 0.5}, //  60°
    {-1.2, 0.8}, {-1.2, 0.8}, {-0.7, 0.7}, {-0.6, 0.6}, //  75°
};
constexpr Cell kUkHip[] = {
    {-1.8, 0},   {-1.2, 0},   {-0.6, 0},   {-0.6}, {-0.8}, {-0.6}, {-1.1, 0}, {-0.6, 0}, {-0.6, 0}, //  5°
    {-1.3, 0.2}, {-0.8, 0.2}, {-0.5, 0.2}, {-0.6}, {-1.4}, {-1.3}, {-0.9, 0}, {-0.6, 0}, {-0.4, 0}, // 15°
    {-0.5, 0.8}, {-0.5, 0.5}, {-0.2, 0.4}, {-0.6}, {-1.3}, {-0.8}, {-1.0, 0}, {-0.6, 0}, {-0.5, 0}, // 30°
    {0, 0.8},    {0, 0.6},    {0, 0.7},    {-0.6}, {-0.7}, {-0.4}, {-1.1, 0}, {-0.6, 0}, {-0.4, 0}, // 45°
    {0.8},       {0.8},       {0.8},       {-0.7}, {-0.6}, {-0.3}, {-1.2},    {-0.7},    {-0.6},    // 60°
    {0.8},       {0.8},       {0.8},       {-1.2}, {-0.6}, {-0.3}, {-1.2},    {-0.7},    {-0.6},    // 75°
};

// A zone of one table that contributes to a roof section.
struct ZoneRef
{
    int table = 0; // index into the roof shape's tables
    int zone = 0;
};

// The zones of one roof section (at most eight).
struct Section
{
    ZoneRef refs[8];
    int count;

    constexpr Section(std::initializer_list<ZoneRef> list) : refs{}, count(0)
    {
        for (const ZoneRef& r : list) {
            refs[count++] = r;
        }
    }
    const ZoneRef* begin() const { return refs; }
    const ZoneRef* end() const { return refs + count; }
};

// Tables of the monopitch roof and its zones: 0° and 180° F, G, H; 90° Fup, Flow, G, H, I.
constexpr int kM0 = 0, kM180 = 1, kM90 = 2;
constexpr int kF = 0, kG = 1, kH = 2;
constexpr int kFup = 0, kFlow = 1, kG90 = 2, kH90 = 3, kI90 = 4;
const Section kMonoSections[6] = {
    {{kM0, kH}, {kM180, kH}, {kM90, kH90}, {kM90, kI90}},
    {{kM0, kG}, {kM180, kH}, {kM90, kH90}, {kM90, kI90}},
    {{kM0, kF}, {kM180, kH}, {kM90, kFlow}, {kM90, kI90}},
    {{kM0, kH}, {kM180, kH}, {kM90, kG90}, {kM90, kI90}},
    {{kM0, kH}, {kM180, kF}, {kM90, kFup}, {kM90, kI90}},
    {{kM0, kH}, {kM180, kG}, {kM90, kH90}, {kM90, kI90}},
};

// Tables of the duopitch roof: 0° F, G, H, I, J; 90° F, G, H, I. Sections 5 and 6 are not
// part of a duopitch roof.
constexpr int kD0 = 0, kD90 = 1;
constexpr int kI = 3, kJ = 4;
const Section kDuoSections[6] = {
    {{kD0, kH}, {kD0, kI}, {kD0, kJ}, {kD90, kH}, {kD90, kI}},
    {{kD0, kG}, {kD0, kH}, {kD0, kI}, {kD90, kG}, {kD90, kH}, {kD90, kI}},
    {{kD0, kF}, {kD0, kG}, {kD0, kH}, {kD0, kI}, {kD90, kF}, {kD90, kG}, {kD90, kH}, {kD90, kI}},
    {{kD0, kG}, {kD0, kH}, {kD0, kI}, {kD0, kJ}, {kD90, kG}, {kD90, kH}, {kD90, kI}},
    Section{},
    Section{},
};

// The one table of the hipped roof: zones F to N.
constexpr int kK = 5, kL = 6, kM = 7, kN = 8;
const Section kHipSections[6] = {
    {{0, kH}, {0, kI}, {0, kN}},
    {{0, kG}, {0, kI}, {0, kN}},
    {{0, kF}, {0, kI}, {0, kJ}, {0, kK}, {0, kL}, {0, kM}, {0, kN}},
    {{0, kG}, {0, kI}, {0, kM}},
    {{0, kH}, {0, kI}, {0, kJ}, {0, kK}, {0, kL}, {0, kM}, {0, kN}},
    {{0, kH}, {0, kI}, {0, kJ}, {0, kK}, {0, kL}, {0, kM}, {0, kN}},
};

template <size_t Rows, size_t Count>
constexpr Table table(const double (&pitches)[Rows], const Cell (&cells)[Count])
{
    static_assert(Count % Rows == 0);
    return Table{pitches, static_cast<int>(Count / Rows), cells};
}

struct RoofShape
{
    std::span<const Table> tables;
    const Section* sections;
};

const Table kEnMonoTables[] = {table(kPitchesMono, kEnMono0), table(kPitchesMono, kEnMono180),
                               table(kPitchesMono, kEnMono90)};
const Table kUkMonoTables[] = {table(kPitchesMono, kUkMono0), table(kPitchesMono, kUkMono180),
                               table(kPitchesMono, kUkMono90)};
const Table kEnDuoTables[] = {table(kPitchesDuo, kEnDuo0), table(kPitchesDuo, kEnDuo90)};
const Table kUkDuoTables[] = {table(kPitchesDuo, kUkDuo0), table(kPitchesDuo, kUkDuo90)};
const Table kEnHipTables[] = {table(kPitchesMono, kEnHip)};
const Table kUkHipTables[] = {table(kPitchesMono, kUkHip)};

// Row indices around a pitch: the greatest table pitch not above it (the first row below the
// table) and the smallest not below it. False when the pitch lies above the last row.
bool bracket(std::span<const double> pitches, double alpha, int& lo, int& hi)
{
    const int rows = static_cast<int>(pitches.size());
    if (!(alpha <= pitches[rows - 1])) {
        return false;
    }
    lo = 0;
    hi = 0;
    while (hi < rows - 1 && pitches[hi] < alpha) {
        ++hi;
    }
    lo = pitches[hi] <= alpha ? hi : (hi > 0 ? hi - 1 : 0);
    return true;
}

double interpolate(double alpha, double aLo, double aHi, double vLo, double vHi)
{
    return aLo == aHi ? vLo : vLo + (vHi - vLo) * (alpha - aLo) / (aHi - aLo);
}

// The suction and pressure value of one zone at pitch alpha: each table value is cut to its
// sign (suction <= 0 <= pressure) before the linear interpolation between the two rows.
void zoneValues(const Table& t, int zone, double alpha, int lo, int hi, double& suction, double& pressure)
{
    const Cell& cLo = t.at(lo, zone);
    const Cell& cHi = t.at(hi, zone);
    const double sLo = cLo.suction < 0.0 ? cLo.suction : 0.0;
    const double sHi = cHi.suction < 0.0 ? cHi.suction : 0.0;
    const double pLo = cLo.pressure > 0.0 ? cLo.pressure : 0.0;
    const double pHi = cHi.pressure > 0.0 ? cHi.pressure : 0.0;
    suction = interpolate(alpha, t.pitches[lo], t.pitches[hi], sLo, sHi);
    pressure = interpolate(alpha, t.pitches[lo], t.pitches[hi], pLo, pHi);
}

bool roofShape(TGebaeude gebaeude, bool uk, RoofShape& shape)
{
    switch (gebaeude) {
    case TGebaeude::gdPult:
        shape = {uk ? std::span<const Table>(kUkMonoTables) : std::span<const Table>(kEnMonoTables),
                 kMonoSections};
        return true;
    case TGebaeude::gdSattel:
        shape = {uk ? std::span<const Table>(kUkDuoTables) : std::span<const Table>(kEnDuoTables),
                 kDuoSections};
        return true;
    case TGebaeude::gdWalm:
        shape = {uk ? std::span<const Table>(kUkHipTables) : std::span<const Table>(kEnHipTables),
                 kHipSections};
        return true;
    default:
        return false;
    }
}

// Least suction and greatest pressure coefficient of every section; false (and nothing
// written) when the pitch lies above the tables.
bool sectionCoefficients(const RoofShape& shape, double alpha, TWindlast& w)
{
    // All tables of a roof shape share their pitches.
    int lo = 0;
    int hi = 0;
    if (!bracket(shape.tables[0].pitches, alpha, lo, hi)) {
        return false;
    }
    for (int s = 0; s < 6; ++s) {
        double least = 0.0;
        double greatest = 0.0;
        for (const ZoneRef& ref : shape.sections[s]) {
            double suction = 0.0;
            double pressure = 0.0;
            zoneValues(shape.tables[ref.table], ref.zone, alpha, lo, hi, suction, pressure);
            least = suction < least ? suction : least;
            greatest = pressure > greatest ? pressure : greatest;
        }
        w.Fmin_c_pe[s] = least;
        w.Fmax_c_pe[s] = greatest;
    }
    return true;
}

} // namespace

void RoofWindLoads(TWindlast& aWindlast)
{
    TWindlast& w = aWindlast;
    RoofShape shape{};
    if (!roofShape(w.FGebaeude, w.FDesign == TTCD::tcdEC_UK, shape)) {
        w.FMessages.add(TLoadMessage::lmDachformOhneBeiwerte);
        w.Fmin_c_pe.fill(kRoofNaN);
        w.Fmax_c_pe.fill(kRoofNaN);
    } else if (!sectionCoefficients(shape, w.FNeigungTraufe, w)) {
        w.FMessages.add(TLoadMessage::lmDachneigungAusserhalb);
        w.Fmin_c_pe.fill(kRoofNaN);
        w.Fmax_c_pe.fill(kRoofNaN);
    }
    const double qp = w.FBoeengeschwindigkeitsdruck_q_p;
    for (int s = 0; s < 6; ++s) {
        double minWk = w.Fmin_c_pe[s] * qp;
        // A limiting suction is the least suction a section is designed for.
        if (w.FIsMaxWindsog && w.FMaxWindsog < minWk) {
            minWk = w.FMaxWindsog;
        }
        w.Fmin_w_k[s] = minWk;
        w.Fmax_w_k[s] = w.Fmax_c_pe[s] * qp;
    }
}

} // namespace detail

} // namespace engineering
