// The wind areas of the facade walls: lengths of the zones A, B, C along each wall (EN 1991-1-4, 7.2.2,
// Figure 7.5), their detail zones, the zone areas by roof form, and which areas exist.
#include "modules/facade/calc/fd_calculation.h"

#include "model/positions/facade/fd_position.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace modules::facade {

using namespace engineering;

namespace {

constexpr int lA = int(TFacadeWindbereich::lA);
constexpr int wA = int(TFacadeWindbereich::wA);

// Area A, B or C of a wall kind: the first index of the kind (lA or wA) plus 0, 1 or 2.
TFacadeWindbereich area(int aFirst, int aOffset)
{
    return TFacadeWindbereich(aFirst + aOffset);
}

// The three zone lengths of a wall of length d with the crosswind dimension b of a building of height H.
void zoneLengths(double d, double b, double H, double& A, double& B, double& C)
{
    const double e = std::min(b, 2 * H);
    if (d <= 2 * e / 5) {
        // The whole wall is one A zone.
        A = d;
        B = 0;
        C = 0;
    } else if (d <= 2 * e) {
        A = e / 5;
        B = d - 2 * e / 5;
        C = 0;
    } else {
        A = e / 5;
        B = 4 * e / 5;
        C = d - 2 * e;
    }
}

// The five detail values A1, B1, C, B2, A2 from the values of the areas A, B, C.
TFacadeWindbereichDetailDouble details(double A, double B, double C)
{
    return {A, B, C, B, A};
}

// B1 and A2 go when area B of the kind does not exist, C and B2 when area C does not.
void zeroMissing(const model::TFDPosition& p, int aFirst, TFacadeWindbereichDetailDouble& aDetails)
{
    if (!TFDCalculation::AreaExist(p, area(aFirst, 1))) {
        aDetails[int(TFacadeWindbereichDetail::B1)] = 0;
        aDetails[int(TFacadeWindbereichDetail::A2)] = 0;
    }
    if (!TFDCalculation::AreaExist(p, area(aFirst, 2))) {
        aDetails[int(TFacadeWindbereichDetail::C)] = 0;
        aDetails[int(TFacadeWindbereichDetail::B2)] = 0;
    }
}

// Zone length times the wall height, zone by zone.
TFacadeWindbereichDetailDouble rectangles(const TFacadeWindbereichDetailDouble& aLengths, double aHeight)
{
    TFacadeWindbereichDetailDouble a{};
    for (int z = 0; z < 5; ++z)
        a[z] = aLengths[z] * aHeight;
    return a;
}

// The wide wall of a mono-pitch roof: strips of the trapezoid falling from H at the first corner. C and
// B2 are walked only when area C exists; A2 goes on from the height the last strip reached.
TFacadeWindbereichDetailDouble monoPitchGable(const model::TFDPosition& p,
                                              const TFacadeWindbereichDetailDouble& w, double H,
                                              double tanPitch)
{
    using D = TFacadeWindbereichDetail;
    const bool withC = TFDCalculation::AreaExist(p, TFacadeWindbereich::wC);
    TFacadeWindbereichDetailDouble a{};
    double h = H;
    for (const D z : {D::A1, D::B1, D::C, D::B2, D::A2}) {
        if (!withC && (z == D::C || z == D::B2))
            continue;
        const double width = w[int(z)];
        const double drop = width * tanPitch;
        a[int(z)] = width * drop / 2 + width * (h - drop);
        h -= drop;
    }
    return a;
}

} // namespace

bool TFDCalculation::AreaExist(const model::TFDPosition& p, TFacadeWindbereich aBereich)
{
    const model::TFDGebaeude& g = p.Gebaeude();
    const bool longWall = int(aBereich) < wA;
    const bool selected = longWall ? g.FLangeSeite1 || g.FLangeSeite2 : g.FBreiteSeite1 || g.FBreiteSeite2;
    return p.Result().FWindbereiche.FLaenge[int(aBereich)] > 0 && selected;
}

bool TFDCalculation::AreaDetailLExist(const model::TFDPosition& p, TFacadeWindbereichDetail aDetail)
{
    const model::TFDGebaeude& g = p.Gebaeude();
    return p.Result().FWindbereiche.FLaenge_ll[int(aDetail)] > 0 && (g.FLangeSeite1 || g.FLangeSeite2);
}

bool TFDCalculation::AreaDetailWExist(const model::TFDPosition& p, TFacadeWindbereichDetail aDetail)
{
    const model::TFDGebaeude& g = p.Gebaeude();
    return p.Result().FWindbereiche.FLaenge_lw[int(aDetail)] > 0 && (g.FBreiteSeite1 || g.FBreiteSeite2);
}

void TFDCalculation::CalcLaengeWindbereiche()
{
    const model::TFDGebaeude& g = FPosition.Gebaeude();
    TFacadeWindbereichDouble& l = FPosition.Result().FWindbereiche.FLaenge;
    // The long walls run along the length L, the wind on them blows across the width B; and the other
    // way round for the wide walls.
    zoneLengths(g.FLaenge, g.FBreite, g.FHoehe, l[lA], l[lA + 1], l[lA + 2]);
    zoneLengths(g.FBreite, g.FLaenge, g.FHoehe, l[wA], l[wA + 1], l[wA + 2]);
}

void TFDCalculation::CalcLaengeWindbereicheDetail()
{
    model::fd::TFDWindbereiche& w = FPosition.Result().FWindbereiche;
    w.FLaenge_ll = details(w.FLaenge[lA], w.FLaenge[lA + 1], w.FLaenge[lA + 2]);
    w.FLaenge_lw = details(w.FLaenge[wA], w.FLaenge[wA + 1], w.FLaenge[wA + 2]);
    zeroMissing(FPosition, lA, w.FLaenge_ll);
    zeroMissing(FPosition, wA, w.FLaenge_lw);
}

void TFDCalculation::CalcFlaecheWindbereiche()
{
    const model::TFDGebaeude& g = FPosition.Gebaeude();
    model::fd::TFDWindbereiche& w = FPosition.Result().FWindbereiche;
    // The zone lengths before the detail zones lose their missing areas.
    const TFacadeWindbereichDetailDouble l = details(w.FLaenge[lA], w.FLaenge[lA + 1], w.FLaenge[lA + 2]);
    const TFacadeWindbereichDetailDouble b = details(w.FLaenge[wA], w.FLaenge[wA + 1], w.FLaenge[wA + 2]);
    const double H = g.FHoehe;
    const double tanPitch = std::tan(g.FNeigungTraufe * std::numbers::pi / 180.0);
    const double eaves = H - g.FBreite / 2 * tanPitch; // of a gable or hip roof

    TFacadeWindbereichDetailDouble long1{};
    TFacadeWindbereichDetailDouble long2{};
    TFacadeWindbereichDetailDouble wide{};
    switch (g.FGebaeude) {
    case gdFlach:
        long1 = long2 = rectangles(l, H);
        wide = rectangles(b, H);
        break;
    case gdPult:
        // The roof rises across the width: the first long wall is the low one.
        long1 = rectangles(l, H - g.FBreite * tanPitch);
        long2 = rectangles(l, H);
        wide = monoPitchGable(FPosition, b, H, tanPitch);
        break;
    case gdSattel: {
        long1 = long2 = rectangles(l, eaves);
        // Each zone of the gable wall counts with the wall height at its inner edge, C with the ridge
        // height: more than the wall's area, on the safe side.
        const double wa = b[int(TFacadeWindbereichDetail::A1)];
        const double wb = b[int(TFacadeWindbereichDetail::B1)];
        const double wc = b[int(TFacadeWindbereichDetail::C)];
        const double A1 = wa * (eaves + wa * tanPitch);
        const double B1 = wb * (eaves + (wa + wb) * tanPitch);
        wide = {A1, B1, wc * H, B1, A1};
        break;
    }
    case gdWalm:
        long1 = long2 = rectangles(l, eaves);
        wide = rectangles(b, eaves);
        break;
    }
    zeroMissing(FPosition, lA, long1);
    zeroMissing(FPosition, lA, long2);
    zeroMissing(FPosition, wA, wide);
    w.FFlaeche_Al1 = long1;
    w.FFlaeche_Al2 = long2;
    w.FFlaeche_Aw1 = wide;
    w.FFlaeche_Aw2 = wide;
}

double TFDCalculation::GetMaxAuslastungBereiche(const model::TFDPosition& p,
                                                const TFacadeWindbereichDouble& v)
{
    calculation::AreaMask counts{};
    for (int i = 0; i < 6; ++i)
        counts[i] = p.Result().FWindbereiche.FLaenge[i] > 0;
    return calculation::MaxOverAreas(counts, v);
}

double TFDCalculation::GetMaxAuslastungBereicheLC2(const model::TFDPosition& p,
                                                   const TLC2FacadeWindbereichDouble& v)
{
    return calculation::LargerUtilisation(GetMaxAuslastungBereiche(p, v[0]),
                                          GetMaxAuslastungBereiche(p, v[1]));
}

} // namespace modules::facade
