// The corners of the facade building by roof form.
#include "modules/facade/graphics/fd_building_outline.h"

#include "model/positions/facade/fd_position.h"

#include <cmath>
#include <numbers>

namespace modules::facade {

namespace {
double Radians(double aDegrees)
{
    return aDegrees * std::numbers::pi / 180;
}
} // namespace

cad::TPointList FDBuildingOutline(const model::TFDGebaeude& g, double aScale)
{
    const double L = g.FLaenge * aScale;
    const double B = g.FBreite * aScale;
    const double H = g.FHoehe * aScale;
    const double tanTraufe = std::tan(Radians(g.FNeigungTraufe));
    cad::TPointList outline{{-B / 2, -L / 2, 0}, {B / 2, -L / 2, 0}, {B / 2, L / 2, 0}, {-B / 2, L / 2, 0}};
    // The eaves corners 4-7 at the heights of the building's left (-x) and right (+x) walls.
    const auto eaves = [&outline, B, L](double aLeft, double aRight) {
        outline.insert(outline.end(), {{-B / 2, -L / 2, aLeft},
                                       {B / 2, -L / 2, aRight},
                                       {B / 2, L / 2, aRight},
                                       {-B / 2, L / 2, aLeft}});
    };
    switch (g.FGebaeude) {
    case engineering::gdFlach:
        eaves(H, H);
        break;
    case engineering::gdPult: {
        // The roof falls from the high side at -x to the eaves at +x.
        const double a = B * tanTraufe;
        eaves(H, H - a);
        break;
    }
    case engineering::gdSattel: {
        // f: the height of the roof above the eaves.
        const double f = B / 2 * tanTraufe;
        eaves(H - f, H - f);
        outline.insert(outline.end(), {{0, -L / 2, H}, {0, L / 2, H}});
        break;
    }
    case engineering::gdWalm: {
        // e: the height of the roof above the eaves; w: the plan run of a hip end. A hip slope whose
        // tangent is 0 would put the ridge ends at infinity: the hip ends then reach the middle.
        const double e = B / 2 * tanTraufe;
        double w = e / std::tan(Radians(g.FNeigungWalm));
        if (!std::isfinite(w))
            w = L / 2;
        eaves(H - e, H - e);
        outline.insert(outline.end(), {{0, -L / 2 + w, H}, {0, L / 2 - w, H}});
        break;
    }
    }
    return outline;
}

} // namespace modules::facade
