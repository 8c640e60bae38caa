// The beam strengthening drawing: the corners of both beams and the supports, their edges and faces,
// and the screws of the current result in their rows.
#include "modules/strengthening/graphics/ba_graphic.h"

#include "model/positions/strengthening/ba_position.h"

#include <QString>

#include <cmath>
#include <numbers>

namespace modules::strengthening {

using cad::TPoint3D;
using cad::TPoint3DList;

namespace {

// The eight corners of a box: 0 to 3 on its upper face in the order (x min, y min), (x max, y min),
// (x max, y max), (x min, y max), corner k + 4 directly below corner k.
void AddBox(TPoint3DList& aList, double aHalfWidth, double aY0, double aY1, double aTop, double aBottom)
{
    for (const double z : {aTop, aBottom}) {
        aList.Add(-aHalfWidth, aY0, z);
        aList.Add(aHalfWidth, aY0, z);
        aList.Add(aHalfWidth, aY1, z);
        aList.Add(-aHalfWidth, aY1, z);
    }
}

struct Face
{
    int a, b, c, d;
    TPoint3D extrusion;
    bool vertical; // the upper and lower faces take the material of the grain seen end-on
};

// The long faces are extruded outwards, the end faces into the beam.
constexpr Face cSideXMin{0, 4, 7, 3, {-1, 0, 0}, false};
constexpr Face cUpper{0, 1, 2, 3, {0, 0, 1}, true};
constexpr Face cSideXMax{1, 5, 6, 2, {1, 0, 0}, false};
constexpr Face cLower{4, 5, 6, 7, {0, 0, -1}, true};
constexpr Face cEndYMin{0, 1, 5, 4, {0, 1, 0}, false};
constexpr Face cEndYMax{3, 2, 6, 7, {0, -1, 0}, false};

const QString cHolzHorizontal = QStringLiteral("HolzHorizontal");
const QString cHolzVertikal = QStringLiteral("HolzVertikal");
const QString cAuflager = QStringLiteral("Auflager");

} // namespace

// ---- point lists

void TBAGraphic::CalcBestandstraeger(const model::TBAPosition& aPosition)
{
    const double u = Scale();
    const double S = 1000 * aPosition.Auflager().FStuetzweite;
    const double lA = aPosition.Auflager().FLaenge;
    // It reaches half a support length beyond each support line.
    const double y = (S / 2 + lA / 2) * u;
    FplBestandstraeger.Clear();
    AddBox(FplBestandstraeger, aPosition.Bestandstraeger().FBreite / 2 * u, -y, y, 0,
           -aPosition.Bestandstraeger().FHoehe * u);
}

void TBAGraphic::CalcVerstaerkungstraeger(const model::TBAPosition& aPosition)
{
    FplVerstaerkungstraeger.Clear();
    const double u = Scale();
    const double S = 1000 * aPosition.Auflager().FStuetzweite;
    const double lA = aPosition.Auflager().FLaenge;
    const double hB = aPosition.Bestandstraeger().FHoehe;
    const double hV = aPosition.Verstaerkungstraeger().FHoehe;
    // It fits between the inner faces of the supports.
    const double y = (S / 2 - lA / 2) * u;
    const double halfWidth = aPosition.Verstaerkungstraeger().FBreite / 2 * u;
    switch (aPosition.Verstaerkungstraeger().FAnordnung) {
    case engineering::antOben:
        AddBox(FplVerstaerkungstraeger, halfWidth, -y, y, hV * u, 0);
        break;
    case engineering::antUnten:
        AddBox(FplVerstaerkungstraeger, halfWidth, -y, y, -hB * u, -(hB + hV) * u);
        break;
    }
}

void TBAGraphic::CalcAuflager(const model::TBAPosition& aPosition)
{
    FplAuflagerLinks.Clear();
    FplAuflagerRechts.Clear();
    const double u = Scale();
    const double S = 1000 * aPosition.Auflager().FStuetzweite;
    const double lA = aPosition.Auflager().FLaenge;
    const double hB = aPosition.Bestandstraeger().FHoehe;
    const double hV = aPosition.Verstaerkungstraeger().FHoehe;
    // Both supports take the existing beam's width.
    const double halfWidth = aPosition.Bestandstraeger().FBreite / 2 * u;
    const double outer = (S / 2 + lA / 2) * u;
    const double inner = (S / 2 - lA / 2) * u;
    constexpr double cSlab = 50; // mm, the bearing slab under the existing beam
    switch (aPosition.Verstaerkungstraeger().FAnordnung) {
    case engineering::antOben:
        // A block level with the reinforcing beam on each beam end, a slab under it.
        AddBox(FplAuflagerLinks, halfWidth, -outer, -inner, hV * u, 0);
        AddBox(FplAuflagerLinks, halfWidth, -outer, -inner, -hB * u, -(hB + cSlab) * u);
        AddBox(FplAuflagerRechts, halfWidth, inner, outer, hV * u, 0);
        AddBox(FplAuflagerRechts, halfWidth, inner, outer, -hB * u, -(hB + cSlab) * u);
        break;
    case engineering::antUnten:
        // A block level with the reinforcing beam under each beam end.
        AddBox(FplAuflagerLinks, halfWidth, -outer, -inner, -hB * u, -(hB + hV) * u);
        AddBox(FplAuflagerRechts, halfWidth, inner, outer, -hB * u, -(hB + hV) * u);
        break;
    }
}

// ---- edges, screws, faces, supports

void TBAGraphic::DrawRaender()
{
    BeginGroup(QStringLiteral("Raender"), false);
    for (const TPoint3DList* box : {&FplBestandstraeger, &FplVerstaerkungstraeger})
        AddBoxEdges(*box);
}

void TBAGraphic::DrawSchrauben(const model::TBAPosition& aPosition)
{
    BeginGroup(QStringLiteral("Schrauben"), false);
    const model::ba::TBAResult* result = CurrentResult(aPosition);
    const engineering::TAnordnung arrangement = aPosition.Verstaerkungstraeger().FAnordnung;
    if (result == nullptr || (arrangement != engineering::antOben && arrangement != engineering::antUnten))
        return;
    const bool oben = arrangement == engineering::antOben;
    const double u = Scale();
    const double e = result->Abstand_a_E90_VT;
    const double s90 = result->Abstand_a_S90_VT;
    const double sA = result->Abstand_a_S0[0];
    const double sM = result->Abstand_a_S0[1];
    const double aMD = result->Montagemass_a_MD;
    const int nA = result->AnzahlSchraubenBereich[0];
    const int nM = result->AnzahlSchraubenBereich[1];
    const int r = result->AnzahlSchraubenreihen;

    struct Half
    {
        TPoint3D end;   // the corner at x = -bV/2 on the screwed face
        double towards; // the sign of y towards mid-span
        double angle;   // degrees about y, before the quarter turn about z
    };
    // The screws run at 45 degrees from the screwed face into the existing beam.
    const Half halves[2] = {
        {FplVerstaerkungstraeger[oben ? 3 : 7], -1, oben ? -135.0 : 45.0},
        {FplVerstaerkungstraeger[oben ? 0 : 4], 1, oben ? 135.0 : -45.0},
    };
    for (const Half& half : halves) {
        // The z axis turned by the angle about y, then by 90 degrees about z.
        const double a = half.angle * std::numbers::pi / 180;
        const TPoint3D axis{0, std::sin(a), std::cos(a)};
        for (int k = 0; k < r; ++k) {
            const double x = half.end.x + (e + k * s90) * u;
            const auto screwAt = [&](double aDistance) {
                AddScrew(result->Screw, result->Article,
                         {x, half.end.y + half.towards * aDistance * u, half.end.z}, axis);
            };
            for (int i = 0; i < nA; ++i)
                screwAt(aMD + i * sA);
            for (int j = 1; j <= nM; ++j)
                screwAt(aMD + (nA - 1) * sA + j * sM);
        }
    }
}

void TBAGraphic::DrawBestandstraeger()
{
    BeginGroup(QStringLiteral("Bestandstraeger"), false);
    const TPoint3DList& p = FplBestandstraeger;
    for (const Face& f : {cSideXMin, cUpper, cSideXMax, cLower, cEndYMin, cEndYMax})
        AddQuadPolyline(f.extrusion, p[f.a], p[f.b], p[f.c], p[f.d],
                        f.vertical ? cHolzVertikal : cHolzHorizontal);
    if (FGraphicView == gv3D) {
        constexpr int cColor = 9;
        AddCircleEntity({0, 0, 1}, cColor, p[0].IncY(-350 * Scale()), 1, 0, 32);
    }
}

void TBAGraphic::DrawVerstaerkungstraeger()
{
    BeginGroup(QStringLiteral("Verstaerkungstraeger"), false);
    const TPoint3DList& p = FplVerstaerkungstraeger;
    for (const Face& f : {cSideXMin, cLower, cSideXMax, cUpper, cEndYMin, cEndYMax})
        AddQuadPolyline(f.extrusion, p[f.a], p[f.b], p[f.c], p[f.d],
                        f.vertical ? cHolzVertikal : cHolzHorizontal);
}

void TBAGraphic::DrawAuflager(const model::TBAPosition& aPosition)
{
    BeginGroup(QStringLiteral("Auflager"), false);
    const double u = Scale();
    const double hV = aPosition.Verstaerkungstraeger().FHoehe * u;
    // The upper outline of a block, extruded downwards by its height.
    const auto block = [&](const TPoint3DList& aList, int aFirst, double aHeight) {
        AddClosedPolyline({0, 0, -1},
                          {aList[aFirst], aList[aFirst + 1], aList[aFirst + 2], aList[aFirst + 3]}, aHeight,
                          cAuflager);
    };
    // The left block would hide the section of the reinforcing beam in the front view.
    if (FGraphicView != gv2DVorn)
        block(FplAuflagerLinks, 0, hV);
    block(FplAuflagerRechts, 0, hV);
    if (aPosition.Verstaerkungstraeger().FAnordnung == engineering::antOben) {
        block(FplAuflagerLinks, 8, 50 * u);
        block(FplAuflagerRechts, 8, 50 * u);
    }
}

} // namespace modules::strengthening
