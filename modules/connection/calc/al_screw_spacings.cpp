// Minimum spacings of the screws of a general connection: axially loaded screws (EN 1995-1-1, 8.7.2,
// Table 8.6), laterally loaded ones by the nail rules (Table 8.2, not pre-drilled) and holes in steel
// plates (EN 1993-1-8, Table 3.3, full resistance).
#include "modules/connection/calc/al_screw_spacings.h"

#include "calculation/catalogue_adapter.h"
#include "engineering/timber/minimum_spacings.h"
#include "model/positions/connection/al_results.h"
#include "modules/connection/calc/al_inputs.h"
#include "modules/connection/calc/al_layout.h"

#include <algorithm>

namespace modules::connection {

namespace {

using engineering::MinimumSpacings;
using model::al::TALResult;

// Which table a member's minima come from.
enum class BeamRule
{
    Axial,        // rule 0: axially loaded screws
    Lateral,      // rule 1: laterally loaded, unloaded ends and edges
    LateralLoaded // rule 2: laterally loaded, the loaded end or edge by the flags
};

enum class PlateRule
{
    Steel,              // rule 0: steel, no loaded direction
    SteelLoaded,        // rule 1: steel, loaded directions by the flags
    TimberAxial,        // rule 2
    TimberLateral,      // rule 3
    TimberLateralLoaded // rule 4
};

// The values of the table rows for one member: Table 8.6 and Table 8.2 (not pre-drilled) at the
// member's density and angle between force and grain.
struct Rules
{
    double d, rho, alpha;
    double a1() const { return MinimumSpacings::GetMindestAbstaendeNaegel_a_1(false, d, rho, alpha); }
    double a2() const { return MinimumSpacings::GetMindestAbstaendeNaegel_a_2(false, d, rho, alpha); }
    double a3c() const { return MinimumSpacings::GetMindestAbstaendeNaegel_a_3c(false, d, rho); }
    double a3t() const
    {
        return MinimumSpacings::GetMindestAbstaendeNaegel_a_3t(false, d, rho, alpha, false,
                                                               engineering::saGerade);
    }
    double a4c() const { return MinimumSpacings::GetMindestAbstaendeNaegel_a_4c(false, d, rho); }
    double a4t() const { return MinimumSpacings::GetMindestAbstaendeNaegel_a_4t(false, d, rho, alpha); }
    double a1Axial() const { return MinimumSpacings::GetMindestAbstaendeSchrauben_a_1(d); }
    double a2Axial() const { return MinimumSpacings::GetMindestAbstaendeSchrauben_a_2(d); }
    double a1CG() const { return MinimumSpacings::GetMindestAbstaendeSchrauben_a_1CG(d); }
    double a2CG() const { return MinimumSpacings::GetMindestAbstaendeSchrauben_a_2CG(d); }
};

void set(TALResult& r, const ALSpacingField (&f)[3], double start, double spacing, double end)
{
    r.*f[0].minimum = start;
    r.*f[1].minimum = spacing;
    r.*f[2].minimum = end;
}

void MinSpacingsBeamAL(const Rules& m, BeamRule rule, bool a, bool c, TALResult& r)
{
    if (rule == BeamRule::Axial) {
        r.Abstand_min_a_E0To = m.a1CG();
        r.Abstand_min_a_S0T = m.a1Axial();
        r.Abstand_min_a_E0Tu = m.a1CG();
        r.Abstand_min_a_E90Tl = m.a2CG();
        r.Abstand_min_a_S90T = m.a2Axial();
        r.Abstand_min_a_E90Tr = m.a2CG();
        return;
    }
    const bool loaded = rule == BeamRule::LateralLoaded;
    r.Abstand_min_a_E0To = m.a3c();
    r.Abstand_min_a_S0T = m.a1();
    r.Abstand_min_a_E0Tu = loaded && c ? m.a3t() : m.a3c();
    r.Abstand_min_a_E90Tl = m.a4c();
    r.Abstand_min_a_S90T = m.a2();
    r.Abstand_min_a_E90Tr = loaded && a ? m.a4t() : m.a4c();
}

void MinSpacingsPlatesAL(const ALInputs& in, const Rules& m, PlateRule rule, bool a, bool c, TALResult& r)
{
    const ALDirectionFields along = AlongFields(in);
    const ALDirectionFields across = AcrossFields(in);
    // The field groups as the rule table names them: horizontal plates along then across, vertical
    // plates across then along, each group (start, spacing, end).
    switch (rule) {
    case PlateRule::Steel:
    case PlateRule::SteelLoaded: {
        const double e1 =
            MinimumSpacings::GetMindestAbstaendeStahl_e_1(m.d, engineering::asMinVolleTragkraft);
        const double e2 =
            MinimumSpacings::GetMindestAbstaendeStahl_e_2(m.d, engineering::asMinVolleTragkraft);
        const double p1 =
            MinimumSpacings::GetMindestAbstaendeStahl_p_1(m.d, engineering::asMinVolleTragkraft);
        const double p2 =
            MinimumSpacings::GetMindestAbstaendeStahl_p_2(m.d, engineering::asMinVolleTragkraft);
        const bool loaded = rule == PlateRule::SteelLoaded;
        // Flag a loads the plates' group along X, flag c the group along Z.
        const bool alongLoaded = loaded && (in.horizontal ? a : c);
        const bool acrossLoaded = loaded && (in.horizontal ? c : a);
        set(r, along.plate, alongLoaded ? e1 : e2, alongLoaded ? p1 : p2, alongLoaded ? e1 : e2);
        set(r, across.plate, acrossLoaded ? e1 : e2, acrossLoaded ? p1 : p2, acrossLoaded ? e1 : e2);
        return;
    }
    case PlateRule::TimberAxial:
        set(r, along.plate, m.a1CG(), m.a1Axial(), m.a1CG());
        set(r, across.plate, m.a2CG(), m.a2Axial(), m.a2CG());
        return;
    case PlateRule::TimberLateral:
    case PlateRule::TimberLateralLoaded: {
        const bool loaded = rule == PlateRule::TimberLateralLoaded;
        set(r, along.plate, m.a3c(), m.a1(), m.a3c());
        set(r, across.plate, m.a4c(), m.a2(), m.a4c());
        // Flag a: the loaded end or edge at the plates' left; flag c: at their top.
        if (in.horizontal) {
            if (loaded && a)
                r.Abstand_min_a_E0Sll = m.a3t();
            if (loaded && c)
                r.Abstand_min_a_E90Slo = m.a4t();
        } else {
            if (loaded && a)
                r.Abstand_min_a_E90Sll = m.a4t();
            if (loaded && c)
                r.Abstand_min_a_E0Slo = m.a3t();
        }
        return;
    }
    }
}

} // namespace

void CalcMinSpacingsAL(const ALInputs& in, const calculation::ScrewValues& s, TALResult& r)
{
    for (const ALSpacingField& field : fields::kAll)
        r.*field.minimum = 0;
    if (!in.designedAlignment())
        return;

    const double d = s.d;
    const Rules beam{d, in.beam.rho_k, in.designLoads.Falpha_T};
    const Rules plate{d, in.plate.rho_k, in.designLoads.Falpha_Sl};
    const bool LX = in.loadedX;
    const bool LZ = in.loadedZ;

    BeamRule beamRule;
    PlateRule plateRule;
    bool a, c;
    if (!in.inclined()) {
        // A load towards an end or edge decides first, the member thickness second.
        const bool L = LX || LZ;
        a = LX;
        c = LZ;
        beamRule = L ? BeamRule::LateralLoaded : 12 * d > in.h_T ? BeamRule::Lateral : BeamRule::Axial;
        if (in.steel)
            plateRule = L ? PlateRule::SteelLoaded : PlateRule::Steel;
        else
            plateRule = L                  ? PlateRule::TimberLateralLoaded
                        : 12 * d > in.h_Sl ? PlateRule::TimberLateral
                                           : PlateRule::TimberAxial;
    } else {
        // Inclined screws: the member thickness decides first. They lean along the plates' grain, so
        // only the load of that direction reaches an end or edge.
        const bool L = in.horizontal ? LX : LZ;
        a = in.horizontal && LX;
        c = !in.horizontal && LZ;
        beamRule = 12 * d <= in.h_T ? BeamRule::Axial : L ? BeamRule::LateralLoaded : BeamRule::Lateral;
        if (in.steel)
            plateRule = L ? PlateRule::SteelLoaded : PlateRule::Steel;
        else
            plateRule = 12 * d <= in.h_Sl ? PlateRule::TimberAxial
                        : L               ? PlateRule::TimberLateralLoaded
                                          : PlateRule::TimberLateral;
    }
    MinSpacingsBeamAL(beam, beamRule, a, c, r);
    MinSpacingsPlatesAL(in, plate, plateRule, a, c, r);

    // Product lines A and B from d 8: larger end distances in members thinner than 5 d.
    if ((s.line == engineering::TScrewType::ScrewLine_A || s.line == engineering::TScrewType::ScrewLine_B) &&
        d >= 8) {
        const double e = 15 * d;
        if (5 * d > in.h_T) {
            r.Abstand_min_a_E0To = std::max(r.Abstand_min_a_E0To, e);
            r.Abstand_min_a_E0Tu = std::max(r.Abstand_min_a_E0Tu, e);
        }
        if (!in.steel && 5 * d > in.h_Sl) {
            double& start = in.horizontal ? r.Abstand_min_a_E0Sll : r.Abstand_min_a_E0Slo;
            double& end = in.horizontal ? r.Abstand_min_a_E0Slr : r.Abstand_min_a_E0Slu;
            start = std::max(start, e);
            end = std::max(end, e);
        }
    }

    // A single row has no spacing.
    if (r.AnzahlSchrauben_n0Sl == 1) {
        r.*AlongFields(in).beam[1].minimum = 0;
        r.Abstand_min_a_S0Sl = 0;
    }
    if (r.AnzahlSchrauben_n90Sl == 1) {
        r.*AcrossFields(in).beam[1].minimum = 0;
        r.Abstand_min_a_S90Sl = 0;
    }
}

} // namespace modules::connection
