// The layout of the fastener field of a general connection and the check of its spacings.
#include "modules/connection/calc/al_layout.h"

#include "model/message_list.h"
#include "modules/connection/calc/al_inputs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace modules::connection {

using model::al::TALAbstaende;

namespace {

constexpr double cAlLayoutDegToRad = std::numbers::pi / 180.0;
// The tip of an inclined fastener stays at least this far inside the beam, and the last fastener at
// the joint plane this far from the beam's side (mm).
constexpr double cAlLayoutTipClearance = 5.0;

// The reaches of beam and plate from the joint axis towards the start side (left, respectively upper)
// and the end side of a direction.
struct Reaches
{
    double beamStart;
    double plateStart;
    double beamEnd;
    double plateEnd;
};

Reaches alongReaches(const ALInputs& in)
{
    if (in.horizontal)
        return {in.b_T / 2, in.SlAL, in.b_T / 2, in.SlAR};
    return {in.TAO, in.SlAO, in.TAU, in.SlAU};
}

Reaches acrossReaches(const ALInputs& in)
{
    if (in.horizontal)
        return {in.TAO, in.SlB / 2, in.TAU, in.SlB / 2};
    return {in.b_T / 2, in.SlB / 2, in.b_T / 2, in.SlB / 2};
}

// How an inclined fastener shifts the values of the along direction: c_T and c_Sl are half the run of
// its axis in the joint plane inside the beam and inside the plate; the actual values of a member are
// taken at the middle of the fastener's length in it.
struct Inclination
{
    bool active = false;
    double c_T = 0;
    double c_Sl = 0;
    double headClearance = 0; // (d / 2) / sin w + 5: the first fastener clear of the overlap's start
};

// One direction being laid out.
class DirectionLayout
{
public:
    DirectionLayout(const ALDirectionFields& aFields, const Reaches& aReaches, std::int32_t aCount,
                    const Inclination& aInclination, double* aMontageStart, double* aMontageEnd)
        : FFields(aFields), FCount(aCount), FIncl(aInclination), FMontageStart(aMontageStart),
          FMontageEnd(aMontageEnd)
    {
        FOverlap =
            std::min(aReaches.beamStart, aReaches.plateStart) + std::min(aReaches.beamEnd, aReaches.plateEnd);
        FExcessBeamStart = std::max(0.0, aReaches.beamStart - aReaches.plateStart);
        FExcessPlateStart = std::max(0.0, aReaches.plateStart - aReaches.beamStart);
        FExcessBeamEnd = std::max(0.0, aReaches.beamEnd - aReaches.plateEnd);
        FExcessPlateEnd = std::max(0.0, aReaches.plateEnd - aReaches.beamEnd);
    }

    void run(TALAbstaende& r)
    {
        const double even = FOverlap / (FCount + 1);
        set(r, even, even, even);
        if (stands(r))
            return;
        if (FIncl.active)
            relayoutInclined(r);
        else
            relayout(r);
    }

private:
    double& act(TALAbstaende& r, int i, bool beam) const
    {
        return r.*((beam ? FFields.beam : FFields.plate)[i].actual);
    }
    double act(const TALAbstaende& r, int i, bool beam) const
    {
        return r.*((beam ? FFields.beam : FFields.plate)[i].actual);
    }
    double min(const TALAbstaende& r, int i, bool beam) const
    {
        return r.*((beam ? FFields.beam : FFields.plate)[i].minimum);
    }

    // The first fastener at f from the overlap's start, spacing s, the last at l from its end.
    void set(TALAbstaende& r, double f, double s, double l)
    {
        act(r, 0, true) = f + FExcessBeamStart;
        act(r, 1, true) = s;
        act(r, 2, true) = l + FExcessBeamEnd;
        act(r, 0, false) = f + FExcessPlateStart;
        act(r, 1, false) = s;
        act(r, 2, false) = l + FExcessPlateEnd;
        if (!FIncl.active)
            return;
        act(r, 0, true) -= FIncl.c_T;
        act(r, 2, true) += FIncl.c_T;
        act(r, 0, false) += FIncl.c_Sl;
        act(r, 2, false) -= FIncl.c_Sl;
        FTip = act(r, 0, true) - FIncl.c_T;
        *FMontageStart = act(r, 0, false) + FIncl.c_Sl;
        *FMontageEnd = act(r, 2, false) - FIncl.c_Sl;
    }

    bool stands(const TALAbstaende& r) const
    {
        for (int i = 0; i < 3; ++i)
            for (bool beam : {true, false})
                if (!(act(r, i, beam) >= min(r, i, beam)))
                    return false;
        return !FIncl.active || (FTip >= cAlLayoutTipClearance && *FMontageEnd >= 0);
    }

    // The outermost fasteners at the smallest distances from the overlap's ends at which both
    // members' minima hold.
    void relayout(TALAbstaende& r)
    {
        const double f = std::max(min(r, 0, true) - FExcessBeamStart, min(r, 0, false) - FExcessPlateStart);
        if (FCount > 1) {
            const double l = std::max(min(r, 2, true) - FExcessBeamEnd, min(r, 2, false) - FExcessPlateEnd);
            set(r, f, (FOverlap - f - l) / (FCount - 1), l);
        } else {
            set(r, f, 0, FOverlap - f);
        }
    }

    // Inclined fasteners from the start side at the smallest spacing; the rest goes to the end side.
    void relayoutInclined(TALAbstaende& r)
    {
        const double f = std::max({2 * FIncl.c_T + cAlLayoutTipClearance - FExcessBeamStart,
                                   FIncl.c_T + min(r, 0, true) - FExcessBeamStart, FIncl.headClearance,
                                   min(r, 0, false) - FIncl.c_Sl - FExcessPlateStart});
        if (FCount > 1) {
            const double s = std::max(min(r, 1, false), min(r, 1, true));
            set(r, f, s, FOverlap - f - (FCount - 1) * s);
        } else {
            set(r, f, 0, FOverlap - f);
        }
    }

    ALDirectionFields FFields;
    std::int32_t FCount;
    Inclination FIncl;
    double* FMontageStart;
    double* FMontageEnd;
    double FOverlap = 0;
    double FExcessBeamStart = 0;
    double FExcessPlateStart = 0;
    double FExcessBeamEnd = 0;
    double FExcessPlateEnd = 0;
    double FTip = 0;
};

struct PlateCheck
{
    ALSpacingField field;
    std::int32_t timber;
    std::int32_t steel;
};

// The beam's fields with their messages, then the plates' by arrangement, in the order compared.
constexpr PlateCheck kBeamChecks[] = {{fields::E0To, 37, 37}, {fields::S0T, 38, 38},
                                      {fields::E0Tu, 39, 39}, {fields::E90Tl, 40, 40},
                                      {fields::S90T, 41, 41}, {fields::E90Tr, 42, 42}};
constexpr PlateCheck kHorizontalPlateChecks[] = {{fields::E0Sll, 43, 53}, {fields::S0Sl, 44, 54},
                                                 {fields::E0Slr, 45, 55}, {fields::E90Slo, 46, 56},
                                                 {fields::S90Sl, 47, 57}, {fields::E90Slu, 48, 58}};
// In vertical plates the spacing along the grain is the vertical one (57 for steel), across it the
// horizontal one (54).
constexpr PlateCheck kVerticalPlateChecks[] = {{fields::E0Slo, 51, 56}, {fields::S0Sl, 44, 57},
                                               {fields::E0Slu, 52, 58}, {fields::E90Sll, 49, 53},
                                               {fields::S90Sl, 47, 54}, {fields::E90Slr, 50, 55}};

} // namespace

ALDirectionFields AlongFields(const ALInputs& in)
{
    if (in.horizontal)
        return {{fields::E90Tl, fields::S90T, fields::E90Tr}, {fields::E0Sll, fields::S0Sl, fields::E0Slr}};
    return {{fields::E0To, fields::S0T, fields::E0Tu}, {fields::E0Slo, fields::S0Sl, fields::E0Slu}};
}

ALDirectionFields AcrossFields(const ALInputs& in)
{
    if (in.horizontal)
        return {{fields::E0To, fields::S0T, fields::E0Tu}, {fields::E90Slo, fields::S90Sl, fields::E90Slu}};
    return {{fields::E90Tl, fields::S90T, fields::E90Tr}, {fields::E90Sll, fields::S90Sl, fields::E90Slr}};
}

void ArrangeFastenersAL(const ALInputs& in, const ALFastenerGeometry& f, TALAbstaende& r)
{
    for (const ALSpacingField& field : fields::kAll)
        r.*field.actual = 0;
    r.Montagemass_ml = r.Montagemass_mr = r.Montagemass_mu = r.Montagemass_mo = 0;
    if (!in.designedAlignment())
        return;

    Inclination incl;
    if (in.inclined()) {
        const double w = in.angle * cAlLayoutDegToRad;
        incl.active = true;
        incl.c_T = std::cos(w) * f.l_adT / 2;
        incl.c_Sl = std::cos(w) * f.l_adSl / 2;
        incl.headClearance = f.d / 2 / std::sin(w) + cAlLayoutTipClearance;
    }
    double* montageStart = in.horizontal ? &r.Montagemass_ml : &r.Montagemass_mo;
    double* montageEnd = in.horizontal ? &r.Montagemass_mr : &r.Montagemass_mu;
    DirectionLayout along(AlongFields(in), alongReaches(in), f.n0, incl, montageStart, montageEnd);
    along.run(r);
    DirectionLayout across(AcrossFields(in), acrossReaches(in), f.n90, Inclination{}, nullptr, nullptr);
    across.run(r);
}

void CheckSpacingsAL(const ALInputs& in, const ALFastenerGeometry& f, const TALAbstaende& r,
                     model::TMessageList& aList)
{
    if (!in.designedAlignment())
        return;
    const auto check = [&](const PlateCheck& c) {
        if (LessThan(r.*c.field.actual, r.*c.field.minimum))
            aList.NewMessage(in.steel ? c.steel : c.timber, model::TMessageType::Error);
    };
    for (const PlateCheck& c : kBeamChecks)
        check(c);
    for (const PlateCheck& c : in.horizontal ? kHorizontalPlateChecks : kVerticalPlateChecks)
        check(c);
    if (!in.inclined())
        return;

    // The last fastener of the row along the grain, at the joint plane, with its clearance.
    const double w = in.angle * cAlLayoutDegToRad;
    const double reach = std::cos(w) * f.l_adT / 2 + (f.d / 2) / std::sin(w) + cAlLayoutTipClearance;
    if (in.horizontal) {
        const double u = reach + r.Abstand_a_E90Tl + (f.n0 - 1) * r.Abstand_a_S90T - in.b_T / 2;
        if (LessThan(in.b_T / 2, u) || LessThan(in.SlAR, u))
            aList.NewMessage(42, model::TMessageType::Error);
    } else {
        const double v = reach + r.Abstand_a_E0To + (f.n0 - 1) * r.Abstand_a_S0T;
        if (LessThan(in.TAO + in.TAU, v))
            aList.NewMessage(39, model::TMessageType::Error);
    }
}

} // namespace modules::connection
