// The facade spacing plan: view, scale, the wind zones of the two walls, edges, labels and the zone
// widths.
#include "modules/facade/graphics/fd_abstaende_graphic.h"

#include "cad/document/mouse_interaction.h"
#include "cad/entities/text.h"
#include "cad/gl/camera.h"
#include "cad/view/cad_view.h"
#include "model/positions/facade/fd_position.h"
#include "modules/facade/calc/fd_calculation.h"
#include "modules/facade/graphics/fd_building_outline.h"
#include "modules/facade/graphics/fd_graphic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace modules::facade {

using cad::TPoint3D;
using cad::TPointList;
using engineering::gdFlach;
using engineering::gdPult;
using engineering::gdSattel;
using engineering::gdWalm;
using engineering::TFacadeWindbereich;
using engineering::TFacadeWindbereichDetail;

namespace {

// Drawing units equal model units. SetScale, CalcGebaeude and CalcBereiche multiply every building
// and detail length by Scale(), so lengths are drawn at their model size.
constexpr double cScale = 1;
// ScaleDim is the largest building extent divided by this value. For example, a building 20 long,
// 12 wide and 8 high gives 20 / 500 = 0.04, so labels become 22.5 × 0.04 = 0.9 high.
constexpr double cExtentPerScaleDim = 500;
constexpr double cCameraDistance = 50;
// AddLights takes x, y, z here, so the light sits on the +x axis at this distance.
constexpr double cLightDistance = 5000;
constexpr int cColor = 7;
// Label height in multiples of ScaleDim.
constexpr double cLabelHeight = 22.5;

// The index i is shared by cDetails, BereicheW/BereicheL, the label arrays and the
// FLaenge_lw/FLaenge_ll lengths. All of them must keep the order A1, B1, C, B2, A2.
constexpr TFacadeWindbereichDetail cDetails[] = {TFacadeWindbereichDetail::A1, TFacadeWindbereichDetail::B1,
                                                 TFacadeWindbereichDetail::C, TFacadeWindbereichDetail::B2,
                                                 TFacadeWindbereichDetail::A2};
// Both outer zones A1 and A2 carry the same label, as do B1 and B2.
const char* const cLabelsW[] = {"WA", "WB", "WC", "WB", "WA"};
const char* const cLabelsL[] = {"LA", "LB", "LC", "LB", "LA"};

} // namespace

TFDAbstaendeGraphic::TFDAbstaendeGraphic(QWidget* aParent) : app::TSkarvelGraphic(aParent) {}

TFDAbstaendeGraphic::~TFDAbstaendeGraphic() = default;

void TFDAbstaendeGraphic::ChangeView()
{
    Rebuild_ResetView_ZoomAll();
}

const model::TFDPosition* TFDAbstaendeGraphic::GetPosition()
{
    // Uses the facade drawing's lookup, a dynamic_cast of the current position. Both graphics
    // therefore show the same position, and a non-facade position yields null.
    return TFDGraphic::GetPosition();
}

std::array<TPointList*, 5> TFDAbstaendeGraphic::BereicheW()
{
    return {&FplBereicheWA1, &FplBereicheWB1, &FplBereicheWC, &FplBereicheWB2, &FplBereicheWA2};
}

std::array<TPointList*, 5> TFDAbstaendeGraphic::BereicheL()
{
    return {&FplBereicheLA1, &FplBereicheLB1, &FplBereicheLC, &FplBereicheLB2, &FplBereicheLA2};
}

// CalcBereiche fills the long wall's five lists whether or not a zone exists. This existence check
// is what keeps absent zones out of edges, labels and dimensions.
void TFDAbstaendeGraphic::ForEachZone(const model::TFDPosition& aPosition, const TZoneVisitor& aVisit)
{
    const std::array<TPointList*, 5> W = BereicheW();
    const std::array<TPointList*, 5> L = BereicheL();
    for (std::size_t i = 0; i < W.size(); ++i)
        if (TFDCalculation::AreaDetailWExist(aPosition, cDetails[i]))
            aVisit(*W[i], true, i);
    for (std::size_t i = 0; i < L.size(); ++i)
        if (TFDCalculation::AreaDetailLExist(aPosition, cDetails[i]))
            aVisit(*L[i], false, i);
}

void TFDAbstaendeGraphic::SetupView()
{
    cad::TCAD_View* view = View();
    if (view == nullptr)
        return;
    const TViewUpdate update(*view);
    MouseInteraction().DisablePan();
    MouseInteraction().DisableRotate();
    SetCameraStyle(cad::csPerspective);
    view->RotateAxis(cad::rotX, 90);
    view->RotateAxis(cad::rotZ, 45);
}

void TFDAbstaendeGraphic::BuildScene()
{
    const model::TFDPosition* position = GetPosition();
    if (position == nullptr)
        return;
    const model::TFDPosition& p = *position;
    // The order is required. CalcGebaeude reads Scale() set here, CalcBereiche anchors zones at
    // FplGebaeude corners, and the Draw steps read both outlines and ScaleDim.
    SetScale(p);
    CalcGebaeude(p);
    CalcBereiche(p);
    AddLights(cLightDistance, 0, 0);
    DrawRaender(p);
    DrawBeschriftung(p);
    DrawDimensions(p);
}

void TFDAbstaendeGraphic::SetScale(const model::TFDPosition& aPosition)
{
    const model::TFDGebaeude& g = aPosition.Gebaeude();
    SetScale(cScale);
    // If length, width and height are all zero, ScaleDim becomes 0 and labels have zero height.
    SetScaleDim(std::max({g.FLaenge, g.FBreite, g.FHoehe}) / cExtentPerScaleDim);
    SetCameraDistance(cCameraDistance);
}

void TFDAbstaendeGraphic::CalcGebaeude(const model::TFDPosition& aPosition)
{
    FplGebaeude = FDBuildingOutline(aPosition.Gebaeude(), Scale());
}

void TFDAbstaendeGraphic::CalcBereiche(const model::TFDPosition& aPosition)
{
    const model::TFDGebaeude& g = aPosition.Gebaeude();
    const model::fd::TFDWindbereiche& wb = aPosition.Result().FWindbereiche;
    const double k = Scale();
    const std::array<TPointList*, 5> W = BereicheW();
    const std::array<TPointList*, 5> L = BereicheL();
    // Clearing first matters because several cases assign only some lists: the gable without B or
    // C, the gable without C, and a roof form outside the switch. Without it, the skipped lists
    // would keep the previous build's points.
    for (TPointList* list : W)
        list->clear();
    for (TPointList* list : L)
        list->clear();
    const auto G = [this](std::size_t i) { return PointAt(FplGebaeude, i); };
    const auto width = [&](std::size_t aDetail) { return wb.FLaenge_lw[aDetail] * k; };

    // The wide wall at y of G0: a zone from x0 to x1 under the top edge z(x).
    const double y = G(0).y;
    const auto zone = [y](double x0, double x1, const auto& aTop) {
        // Point order: base start, base end, top above the end, top above the start.
        return TPointList{{x0, y, 0}, {x1, y, 0}, {x1, y, aTop(x1)}, {x0, y, aTop(x0)}};
    };
    // Zones one after the other from G0, each as wide as its detail length.
    const auto rowFromG0 = [&](const auto& aTop) {
        // Widths are laid end to end from G0. With widths 2, 3, 4, 3, 2 and G0.x = -7, the zones
        // run A1 -7..-5, B1 -5..-2, C -2..2, B2 2..5 and A2 5..7.
        double x = G(0).x;
        for (std::size_t i = 0; i < W.size(); ++i) {
            *W[i] = zone(x, x + width(i), aTop);
            x += width(i);
        }
    };
    const double tanP = std::tan(g.FNeigungTraufe * std::numbers::pi / 180);
    switch (g.FGebaeude) {
    case gdFlach:
    case gdWalm: {
        // The top is constant at the eaves height of G4: H for a flat roof, H minus the roof rise
        // for a hip roof.
        const double h = G(4).z;
        rowFromG0([h](double) { return h; });
        break;
    }
    case gdPult: {
        const double x0 = G(0).x, h = G(4).z;
        // The top falls by tanP per unit of x from G4's height. At G1, a full width B further on,
        // it reaches H - B·tanP, which is G5's height.
        rowFromG0([=](double x) { return h - (x - x0) * tanP; });
        break;
    }
    case gdSattel: {
        // G8 is the ridge end on this wall. The top falls from it at tanP on both sides and meets
        // the eaves height at x = ±B/2.
        const TPoint3D ridge = G(8);
        const auto top = [&ridge, tanP](double x) { return ridge.z - std::abs(x - ridge.x) * tanP; };
        // The zone across the ridge: five points, the ridge end between the two tops.
        const auto acrossRidge = [&](double x0, double x1) {
            TPointList outline = zone(x0, x1, top);
            // After the insert, the points go top above x1, then the ridge, then top above x0, so
            // the outline follows both slopes of the gable.
            outline.insert(outline.begin() + 3, ridge);
            return outline;
        };
        // A zone's mirror image about the ridge, its points in the same order.
        const auto mirrored = [&](double x0, double x1) {
            // Reflects x about the ridge and swaps the ends so point 0 stays at the smaller x.
            // With the ridge at 0, zone -7..-5 becomes 5..7.
            return zone(2 * ridge.x - x1, 2 * ridge.x - x0, top);
        };
        const bool withB = TFDCalculation::AreaExist(aPosition, TFacadeWindbereich::wB);
        const bool withC = TFDCalculation::AreaExist(aPosition, TFacadeWindbereich::wC);
        const double a0 = G(0).x, a1 = a0 + width(0), b1 = a1 + width(1);
        // Here C spans from b1 to its mirror across the ridge. Its width and the right side come
        // from mirroring, not from width(2) to width(4).
        if (withB && withC) {
            FplBereicheWA1 = zone(a0, a1, top);
            FplBereicheWB1 = zone(a1, b1, top);
            FplBereicheWB2 = mirrored(a1, b1);
            FplBereicheWA2 = mirrored(a0, a1);
            FplBereicheWC = acrossRidge(b1, 2 * ridge.x - b1);
        } else if (withB) {
            FplBereicheWA1 = zone(a0, a1, top);
            FplBereicheWB1 = acrossRidge(a1, 2 * ridge.x - a1);
            FplBereicheWA2 = mirrored(a0, a1);
        } else {
            // Without B, A1 is the whole gable: five points in the usual order, with G8 as the
            // ridge point.
            FplBereicheWA1 = {G(0), G(1), G(5), G(8), G(4)};
        }
        break;
    }
    default:
        break;
    }

    // The long wall from G1 along +y, up to the height of G5.
    const double x = G(1).x, h = G(5).z;
    // The long wall stands at G1.x and runs from G1.y along +y. Its top is constant at G5's
    // height, which is the low eaves for a mono-pitch roof.
    double y0 = G(1).y;
    for (std::size_t i = 0; i < L.size(); ++i) {
        const double y1 = y0 + wb.FLaenge_ll[i] * k;
        *L[i] = {{x, y0, 0}, {x, y1, 0}, {x, y1, h}, {x, y0, h}};
        y0 = y1;
    }
}

void TFDAbstaendeGraphic::DrawRaender(const model::TFDPosition& aPosition)
{
    GetOrCreateGroup(QStringLiteral("Raender"), 0, false);
    const auto G = [this](std::size_t i) { return PointAt(FplGebaeude, i); };
    const auto line = [&](std::size_t a, std::size_t b) { AddLineEntity(cColor, G(a), G(b), 1); };
    const auto edge = [&](std::size_t a, std::size_t b) { AddEdgeLine(G(a), G(b), 1); };
    switch (aPosition.Gebaeude().FGebaeude) {
    case gdFlach:
        // Only the two walls meeting at G1 and their tops are drawn. Edges 2-3 and 3-0 are left
        // out.
        for (const auto& [a, b] : {std::pair{0, 1}, {1, 2}, {4, 5}, {5, 6}, {0, 4}, {1, 5}, {2, 6}})
            line(a, b);
        break;
    case gdPult:
        for (const auto& [a, b] :
             {std::pair{0, 1}, {1, 2}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}})
            line(a, b);
        break;
    case gdSattel:
        // Of the far gable only its slope towards the long wall.
        for (const auto& [a, b] : {std::pair{0, 1}, {1, 2}, {4, 8}, {8, 5}, {5, 6}})
            line(a, b);
        edge(6, 9);
        for (const auto& [a, b] : {std::pair{0, 4}, {1, 5}, {2, 6}})
            line(a, b);
        edge(8, 9);
        break;
    case gdWalm:
        for (const auto& [a, b] : {std::pair{0, 1}, {1, 2}, {4, 5}, {5, 6}, {0, 4}, {1, 5}, {2, 6}})
            line(a, b);
        // These are the hip lines from the eaves corners to the ridge ends, plus the ridge itself.
        for (const auto& [a, b] : {std::pair{4, 8}, {5, 8}, {6, 9}, {8, 9}})
            edge(a, b);
        break;
    default:
        break;
    }
    // The boundary at the far end of every existing zone.
    ForEachZone(aPosition, [this](const TPointList& aZone, bool, std::size_t) {
        // Points 1 and 2 of each zone are its base end and the top above it, including in a zone
        // that holds the ridge.
        AddLineEntity(cColor, PointAt(aZone, 1), PointAt(aZone, 2), 1);
    });
}

void TFDAbstaendeGraphic::DrawBeschriftung(const model::TFDPosition& aPosition)
{
    // Both walls' labels at half the wall height of their common corner.
    const double h = PointAt(FplGebaeude, 5).Distance(PointAt(FplGebaeude, 1)) / 2;
    GetOrCreateGroup(QStringLiteral("Beschriftung"), 0, false);
    const auto label = [&](const TPointList& aZone, const char* aText) {
        const TPoint3D foot = PointAt(aZone, 0).Middle(PointAt(aZone, 1));
        const TPoint3D at = foot + cPlusZ.Scale(h);
        // If no text entity is returned, no text line is set for it.
        if (cad::TMText_* text = AddTextEntity(cPlusZ, cColor, at, QString::fromLatin1(aText),
                                               cLabelHeight * ScaleDim(), 5, 0))
            // Where it meets another text or line it moves up or down the zone's middle, then above the
            // wall or below its foot, over its own zone, before it moves beside it over the next one.
            SetTextLine(text, foot, PointAt(aZone, 2).Middle(PointAt(aZone, 3)));
    };
    ForEachZone(aPosition, [&label](const TPointList& aZone, bool aWide, std::size_t aDetail) {
        label(aZone, aWide ? cLabelsW[aDetail] : cLabelsL[aDetail]);
    });
}

void TFDAbstaendeGraphic::DrawDimensions(const model::TFDPosition& aPosition)
{
    // The group is got or created before the flag check, so it exists even when no dimensions are
    // drawn.
    GetOrCreateGroup(QStringLiteral("Dimensions"), 0, true);
    if (!FGraphicViews.testFlag(Dimensions))
        return;
    const model::fd::TFDWindbereiche& wb = aPosition.Result().FWindbereiche;
    // Below the wall's foot, the detail length in metres.
    const auto dim = [this](const TPointList& aZone, double aMetres) {
        // The dimension runs from base start to base end, offset towards -z. Its text is the
        // unscaled detail length from the calculation, not the drawn span.
        AddDimension(PointAt(aZone, 0), PointAt(aZone, 1), cMinusZ, app::FormatPlanLength(aMetres), 2, 0, 0,
                     1, true);
    };
    ForEachZone(aPosition, [&](const TPointList& aZone, bool aWide, std::size_t aDetail) {
        dim(aZone, aWide ? wb.FLaenge_lw[aDetail] : wb.FLaenge_ll[aDetail]);
    });
}

} // namespace modules::facade
