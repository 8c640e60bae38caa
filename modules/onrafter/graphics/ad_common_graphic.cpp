// The on-rafter build-up drawing: views, scale, the order of the scene and its geometry.
#include "modules/onrafter/graphics/ad_common_graphic.h"

#include "cad/document/cad_document.h"
#include "cad/gl/camera.h"
#include "cad/view/cad_view.h"
#include "model/positions/onrafter/ad_position.h"

namespace modules::onrafter {

using cad::TPoint3D;
using cad::TPointList;
using G = TADRoofGeometry;

namespace {
// Drawing units of the overview (m) and of the detail (mm at half size), and the extents that one
// dimension size stands for.
constexpr double cScaleGebaeude = 1;
// Half size: a 625 mm rafter spacing becomes 312.5 drawing units.
constexpr double cScaleDetail = 0.5;
// ScaleDim is the largest extent LargestSeen returns for the view, divided by this; for example,
// 12 gives 12 / 500 = 0.024.
constexpr double cExtentPerScaleDimGebaeude = 500;
// For the detail, a largest extent of 2500 mm gives ScaleDim 2500 / 1250 = 2.
constexpr double cExtentPerScaleDimDetail = 1250;
constexpr double cCameraDistanceGebaeude = 50;
constexpr double cCameraDistanceDetail = 1000;
// The light above the origin, in model units.
constexpr double cAdCommonGraphicLightHeight = 5000;
// Cut lines: the segment length of the jagged lines (0: the base's 15) and their amplitude.
constexpr int cSegmentDefault = 0;
// Jagged lines on the rafters, the 2D boarding and insulation, and the side-view counter batten
// use this amplitude with the base's default segment length.
constexpr double cAmplitude = 20;
// Only the boarding's four 3D sides use the finer segments and the smaller amplitude; the
// insulation in 3D copies those lines.
constexpr int cSegmentBoarding3D = 25;
constexpr double cAmplitudeBoarding3D = 10;
} // namespace

TADCommonGraphic::TADCommonGraphic(QWidget* aParent) : app::TSkarvelGraphic(aParent)
{
    SetUpMaterialsAndAxes();
}

TADCommonGraphic::~TADCommonGraphic() = default;

void TADCommonGraphic::ChangeView(TADGraphicView aGraphicView)
{
    // The view is stored before the rebuild because SetupView, CalcScale and every Calc* of the
    // detail read FGraphicView.
    FGraphicView = aGraphicView;
    Rebuild_ResetView_ZoomAll();
}

// ---- view

void TADCommonGraphic::SetupView()
{
    // The overview and the detail lie differently in the model axes. The overview's side view uses
    // the rotation of the detail's front view, and the two other orthogonal views use opposite z
    // turns.
    const bool overview = FGraphicInput == giGebaeude;
    switch (FGraphicView) {
    case gv3D:
        SetUpView(cad::csPerspective,
                  {{cad::rotX, overview ? 80.0 : 75.0}, {cad::rotZ, overview ? 45.0 : -35.0}});
        break;
    case gv2DVorn:
        if (overview)
            SetUpView(cad::csOrthogonal, {{cad::rotX, 90}, {cad::rotZ, 90}});
        else
            SetUpView(cad::csOrthogonal, {{cad::rotX, 90}});
        break;
    case gv2DSeite:
        if (overview)
            SetUpView(cad::csOrthogonal, {{cad::rotX, 90}});
        else
            SetUpView(cad::csOrthogonal, {{cad::rotX, 90}, {cad::rotZ, -90}});
        break;
    }
}

void TADCommonGraphic::CalcScale(const model::TADCommonPosition& aPosition)
{
    // LargestSeen takes the view as a TViewKind, so the extent across the line of sight can be
    // left out.
    const TViewKind view = TViewKind(FGraphicView);
    if (FGraphicInput == giGebaeude) {
        const model::TADCommonGebaeude& g = aPosition.Gebaeude();
        SetScale(cScaleGebaeude);
        SetScaleDim(LargestSeen(view, g.FLaenge, g.FBreite, g.FHoehe) / cExtentPerScaleDimGebaeude);
        SetCameraDistance(cCameraDistanceGebaeude);
        return;
    }
    // The detail's width of three rafter spacings, its length along the rafters and the height of
    // the build-up to the top of the counter battens, mm.
    const double w = 3 * aPosition.Sparren().FAbstand;
    const double l = G::cDetailLaenge;
    // The stack uses the boarding's GetDicke, so the boarding counts here through that accessor
    // and not through FDicke.
    const double c = aPosition.Sparren().FHoehe + aPosition.Schalung().GetDicke() +
                     aPosition.Daemmstoff().FDicke + aPosition.Konterlattung().FHoehe;
    SetScale(cScaleDetail);
    SetScaleDim(LargestSeen(view, w, l, c) / cExtentPerScaleDimDetail);
    SetCameraDistance(cCameraDistanceDetail);
}

// ---- scene

void TADCommonGraphic::BuildScene()
{
    const model::TADCommonPosition* position = Position();
    // Without a position of this module, nothing is calculated or drawn and the scene stays empty.
    if (position == nullptr)
        return;
    const model::TADCommonPosition& p = *position;
    // Scale first: every Calc* below multiplies by Scale(), and the dimensions read ScaleDim.
    CalcScale(p);
    switch (FGraphicInput) {
    case giGebaeude:
        CalcHoeheDach(p);
        CalcGebaeude(p);
        CalcDachAussen(p);
        CalcDachInnen(p);
        // The light is placed after the geometry and before the layers, in both branches.
        AddLights(0, 0, cAdCommonGraphicLightHeight);
        DrawRaender(p);
        DrawDimensions(p);
        DrawGebaeude(p);
        DrawDach(p);
        break;
    case giSystem:
    case giBelastung:
    case giSchrauben:
    case giAbstaende:
        CalcSparren(p);
        // The boarding comes before the insulation, because the insulation's 3D cut lines are
        // copied from FSchalungCut of this same build.
        CalcSchalung(p);
        CalcDaemmstoff(p);
        CalcKonterlattung(p);
        AddLights(0, 0, cAdCommonGraphicLightHeight);
        DrawRaender(p);
        DrawFasteners(p);
        // Only the members page and the spacing page get dimensions; the loads and fastener pages
        // show the build-up and the fasteners alone.
        if (FGraphicInput == giSystem || FGraphicInput == giAbstaende)
            DrawDimensions(p);
        DrawSparren();
        // The boarding's geometry and cut lines are still calculated without boarding, because the
        // insulation reads them.
        if (p.Schalung().FVorhanden)
            DrawSchalung();
        DrawDaemmstoff();
        DrawKonterlattung();
        break;
    }
}

// ---- geometry of the overview

void TADCommonGraphic::CalcHoeheDach(const model::TADCommonPosition& aPosition)
{
    FHoeheDach = G::CalcHoeheDach(aPosition);
}

void TADCommonGraphic::CalcGebaeude(const model::TADCommonPosition& aPosition)
{
    // The overview's Scale is 1, so the outline stays in metres.
    FplGebaeude = G::CalcGebaeude(aPosition, Scale());
}

void TADCommonGraphic::CalcDachAussen(const model::TADCommonPosition& aPosition)
{
    FplDachAussen = G::CalcDachAussen(aPosition, Scale());
}

void TADCommonGraphic::CalcDachInnen(const model::TADCommonPosition& aPosition)
{
    FplDachInnen = G::CalcDachInnen(aPosition, Scale());
}

// ---- geometry of the detail

void TADCommonGraphic::CalcSparren(const model::TADCommonPosition& aPosition)
{
    TADBoxRow row = G::CalcSparren(aPosition, Scale(), FGraphicView);
    // Each box of the row is moved into its field; the temporary row is not used afterwards.
    FplSparrenLinks = std::move(row.Links);
    FplSparrenMitte = std::move(row.Mitte);
    FplSparrenRechts = std::move(row.Rechts);
    if (FGraphicView == gv2DSeite) {
        // The section of the left rafter: its -x side face, cut at the front and the back end.
        const TPointList& X = FplSparrenLinks;
        const auto x = [&X](std::size_t i) { return PointAt(X, i); };
        // The direction from back corner 3 to front corner 0 runs along the rafter, so the jag
        // lies across the cut at the front end.
        GetBreakLinePoints(MakeQuad(x(0), x(3), x(7), x(4)), x(0) - x(3), cAmplitude, FSparrenLinksCut.R,
                           FSparrenLinksCut.L, cSegmentDefault);
        return;
    }
    // Pointers, so that the loop writes into the fields themselves and not into copies of them.
    for (auto [box, cut] : {std::pair{&FplSparrenLinks, &FSparrenLinksCut},
                            {&FplSparrenMitte, &FSparrenMitteCut},
                            {&FplSparrenRechts, &FSparrenRechtsCut}}) {
        const TPointList& X = *box;
        const auto x = [&X](std::size_t i) { return PointAt(X, i); };
        // Front end from corner 0 to 1 and up to 4, 5; back end from 3 to 2 and up to 7, 6.
        GetBreakLinePoints(MakeQuad(x(0), x(4), x(5), x(1)), x(0) - x(3), cAmplitude, cut->VO, cut->VU,
                           cSegmentDefault);
        // The back-end jag uses the opposite direction, 3 minus 0, so both ends point away from
        // the box.
        GetBreakLinePoints(MakeQuad(x(3), x(7), x(6), x(2)), x(3) - x(0), cAmplitude, cut->HO, cut->HU,
                           cSegmentDefault);
    }
}

void TADCommonGraphic::CalcSchalung(const model::TADCommonPosition& aPosition)
{
    FplSchalung = G::CalcSchalung(aPosition, Scale(), FGraphicView);
    const TPointList& S = FplSchalung;
    const auto s = [&S](std::size_t i) { return PointAt(S, i); };
    TADCutLines& cut = FSchalungCut;
    switch (FGraphicView) {
    case gv3D:
        // The four sides, each from its lower edge up across the boarding's thickness.
        GetBreakLinePoints(MakeQuad(s(0), s(4), s(5), s(1)), s(0) - s(3), cAmplitudeBoarding3D, cut.VO,
                           cut.VU, cSegmentBoarding3D);
        // The +x and -x sides have no box edge along their normal here, so they take fixed unit
        // vectors.
        GetBreakLinePoints(MakeQuad(s(1), s(5), s(6), s(2)), TPoint3D{1, 0, 0}, cAmplitudeBoarding3D, cut.RO,
                           cut.RU, cSegmentBoarding3D);
        GetBreakLinePoints(MakeQuad(s(2), s(6), s(7), s(3)), s(3) - s(0), cAmplitudeBoarding3D, cut.HO,
                           cut.HU, cSegmentBoarding3D);
        GetBreakLinePoints(MakeQuad(s(3), s(7), s(4), s(0)), TPoint3D{-1, 0, 0}, cAmplitudeBoarding3D, cut.LO,
                           cut.LU, cSegmentBoarding3D);
        break;
    case gv2DVorn:
        // The front view cuts the boarding across its width: the section quad spans corners 0, 1,
        // 5, 4 along s(1) minus s(0).
        GetBreakLinePoints(MakeQuad(s(0), s(1), s(5), s(4)), s(1) - s(0), cAmplitude, cut.R, cut.L,
                           cSegmentDefault);
        break;
    case gv2DSeite:
        GetBreakLinePoints(MakeQuad(s(0), s(3), s(7), s(4)), s(0) - s(3), cAmplitude, cut.R, cut.L,
                           cSegmentDefault);
        break;
    }
}

void TADCommonGraphic::CalcDaemmstoff(const model::TADCommonPosition& aPosition)
{
    FplDaemmstoff = G::CalcDaemmstoff(aPosition, Scale(), FGraphicView);
    const TPointList& D = FplDaemmstoff;
    const auto d = [&D](std::size_t i) { return PointAt(D, i); };
    TADCutLines& cut = FDaemmstoffCut;
    switch (FGraphicView) {
    case gv3D: {
        // The insulation meets the boarding on the boarding's upper lines; its own upper lines are
        // those moved up by its thickness.
        const TPoint3D up = d(5) - d(1);
        const auto moved = [&up](const TPointList& aLine) {
            TPointList result;
            result.reserve(aLine.size());
            for (const TPoint3D& p : aLine)
                result.push_back(p + up);
            return result;
        };
        // These copies need CalcSchalung to have run first in the same build; otherwise stale or
        // empty lines would be copied.
        cut.VU = FSchalungCut.VU;
        cut.RU = FSchalungCut.RU;
        cut.HU = FSchalungCut.HU;
        cut.LU = FSchalungCut.LU;
        cut.VO = moved(cut.VU);
        cut.RO = moved(cut.RU);
        cut.HO = moved(cut.HU);
        cut.LO = moved(cut.LU);
        break;
    }
    case gv2DVorn:
        GetBreakLinePoints(MakeQuad(d(0), d(1), d(5), d(4)), d(1) - d(0), cAmplitude, cut.R, cut.L,
                           cSegmentDefault);
        break;
    case gv2DSeite:
        GetBreakLinePoints(MakeQuad(d(0), d(3), d(7), d(4)), d(0) - d(3), cAmplitude, cut.R, cut.L,
                           cSegmentDefault);
        break;
    }
}

void TADCommonGraphic::CalcKonterlattung(const model::TADCommonPosition& aPosition)
{
    TADBoxRow row = G::CalcKonterlattung(aPosition, Scale(), FGraphicView);
    FplKonterlatteLinks = std::move(row.Links);
    FplKonterlatteMitte = std::move(row.Mitte);
    FplKonterlatteRechts = std::move(row.Rechts);
    // Only the side view gets a cut line for a counter batten, and only for the left one; the
    // other views compute none here.
    if (FGraphicView == gv2DSeite) {
        const TPointList& K = FplKonterlatteLinks;
        const auto k = [&K](std::size_t i) { return PointAt(K, i); };
        GetBreakLinePoints(MakeQuad(k(0), k(3), k(7), k(4)), k(0) - k(3), cAmplitude, FKonterlatteLinksCut.R,
                           FKonterlatteLinksCut.L, cSegmentDefault);
    }
}

} // namespace modules::onrafter
