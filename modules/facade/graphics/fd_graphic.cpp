// The facade drawing: views, scale, the order of the scene and its geometry.
#include "modules/facade/graphics/fd_graphic.h"

#include "modules/facade/graphics/fd_building_outline.h"

#include "cad/document/cad_document.h"
#include "cad/gl/camera.h"
#include "cad/view/cad_view.h"
#include "model/positions/facade/fd_position.h"

namespace modules::facade {

using cad::TPoint3D;
using cad::TPointList;

namespace {
// Drawing units of the overview (m) and of the build-up (mm at 0.4), and the extents that one
// dimension size stands for.
constexpr double cScaleGebaeude = 1;
constexpr double cScaleAufbau = 0.4;
constexpr double cExtentPerScaleDimGebaeude = 500;
constexpr double cExtentPerScaleDimAufbau = 1250;
constexpr double cCameraDistanceGebaeude = 50;
constexpr double cCameraDistanceAufbau = 1000;
// The light above the origin, in model units.
constexpr double cLightHeight = 5000;
// Drawn lengths of the build-up, mm: the posts in 3D and the front view (they stand out 75 mm
// beyond the other layers at each end), the posts in the side view and every other layer.
constexpr double cLaengePfosten = 2900;
constexpr double cLaengePfostenSeite = 2750;
constexpr double cLaengeSchichten = 2750;
// Cut lines: amplitude and segment length of the post ends and the side-view sections, and of the
// edges of boarding and insulation in 3D and the front view.
constexpr double cAmplitude = 20;
constexpr int cSegment = 15;
constexpr double cAmplitudeFlaeche = 10;
constexpr int cSegmentFlaeche = 25;

// The eight corners of an axis-parallel box: the back face (z0) in the order (x0, y0), (x1, y0),
// (x1, y1), (x0, y1), then the same corners on the front face (z1).
TPointList Box(double x0, double x1, double y0, double y1, double z0, double z1)
{
    return {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0},
            {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}};
}

// The box moved along x, corner by corner.
TPointList MovedX(const TPointList& aBox, double aDx)
{
    TPointList moved;
    moved.reserve(aBox.size());
    for (const TPoint3D& p : aBox)
        moved.push_back(p + TPoint3D{aDx, 0, 0});
    return moved;
}

TPointList Moved(const TPointList& aLine, const TPoint3D& aShift)
{
    TPointList moved;
    moved.reserve(aLine.size());
    for (const TPoint3D& p : aLine)
        moved.push_back(p + aShift);
    return moved;
}
} // namespace

TFDGraphic::TFDGraphic(QWidget* aParent) : app::TSkarvelGraphic(aParent)
{
    SetUpMaterialsAndAxes();
}

TFDGraphic::~TFDGraphic() = default;

void TFDGraphic::ChangeView(TFDGraphicView aGraphicView)
{
    FGraphicView = aGraphicView;
    Rebuild_ResetView_ZoomAll();
}

const model::TFDPosition* TFDGraphic::GetPosition()
{
    return dynamic_cast<const model::TFDPosition*>(CurrentPosition());
}

// ---- view

void TFDGraphic::SetupView()
{
    // The build-up lies in the wall plane x-y with z out of the wall: unturned, the front view looks
    // at the wall from outside. The overview turns about x and z, the build-up about x and y.
    const bool overview = FGraphicInput == giGebaeude;
    switch (FGraphicView) {
    case gv3D:
        if (overview)
            SetUpView(cad::csPerspective, {{cad::rotX, 80}, {cad::rotZ, 45}});
        else
            SetUpView(cad::csPerspective, {{cad::rotX, -20}, {cad::rotY, -35}}, true);
        break;
    case gv2DVorn:
        if (overview)
            SetUpView(cad::csOrthogonal, {{cad::rotX, 90}, {cad::rotZ, 90}});
        else
            SetUpView(cad::csOrthogonal, {});
        break;
    case gv2DSeite:
        SetUpView(cad::csOrthogonal, {overview ? TViewTurn{cad::rotX, 90} : TViewTurn{cad::rotY, -90}});
        break;
    }
}

void TFDGraphic::SetScale(const model::TFDPosition& aPosition)
{
    const TViewKind view = TViewKind(FGraphicView);
    if (FGraphicInput == giGebaeude) {
        const model::TFDGebaeude& g = aPosition.Gebaeude();
        SetScale(cScaleGebaeude);
        SetScaleDim(LargestSeen(view, g.FLaenge, g.FBreite, g.FHoehe) / cExtentPerScaleDimGebaeude);
        SetCameraDistance(cCameraDistanceGebaeude);
        return;
    }
    // Every other input, giBelastung included (which no page sets), is scaled like the build-up of
    // the members page, so that also a first build with it has a scale. The reference lengths: three
    // post spacings, the depth D of the build-up and the drawn post length, mm.
    const double w = 3 * aPosition.Pfosten().FAbstand;
    const double d = aPosition.Pfosten().FHoehe + aPosition.Schalung().FDicke +
                     aPosition.Daemmstoff().FDicke + aPosition.Konterlattung().FHoehe;
    SetScale(cScaleAufbau);
    SetScaleDim(LargestSeen(view, w, d, cLaengePfosten) / cExtentPerScaleDimAufbau);
    SetCameraDistance(cCameraDistanceAufbau);
}

// ---- scene

void TFDGraphic::BuildScene()
{
    const model::TFDPosition* position = GetPosition();
    if (position == nullptr)
        return;
    const model::TFDPosition& p = *position;
    SetScale(p);
    switch (FGraphicInput) {
    case giGebaeude:
        CalcGebaeude(p);
        AddLights(0, 0, cLightHeight);
        DrawRaender(p);
        DrawDimensions(p);
        DrawGebaeude(p);
        break;
    case giSystem:
    case giBelastung:
    case giSchrauben:
    case giAbstaende:
        CalcPfosten(p);
        CalcSchalung(p);
        CalcDaemmstoff(p);
        CalcKonterlattung(p);
        AddLights(0, 0, cLightHeight);
        DrawRaender(p);
        DrawSchrauben(p);
        if (FGraphicInput == giSystem || FGraphicInput == giAbstaende)
            DrawDimensions(p);
        DrawPfosten();
        DrawSchalung();
        DrawDaemmstoff();
        DrawKonterlattung();
        break;
    }
}

// ---- geometry of the overview

void TFDGraphic::CalcGebaeude(const model::TFDPosition& aPosition)
{
    FplGebaeude = FDBuildingOutline(aPosition.Gebaeude(), Scale());
}

// ---- geometry of the build-up

void TFDGraphic::CalcPfosten(const model::TFDPosition& aPosition)
{
    const double s = Scale();
    const double A = aPosition.Pfosten().FAbstand * s;
    const double bP = aPosition.Pfosten().FBreite * s;
    const double hP = aPosition.Pfosten().FHoehe * s;
    const double Lp = (FGraphicView == gv2DSeite ? cLaengePfostenSeite : cLaengePfosten) * s;
    FplPfostenLinks = Box(-A - bP / 2, -A + bP / 2, -Lp / 2, Lp / 2, 0, hP);
    FplPfostenMitte = MovedX(FplPfostenLinks, A);
    FplPfostenRechts = MovedX(FplPfostenLinks, 2 * A);
    if (FGraphicView == gv2DSeite) {
        // The -x face of the left post, cut at the lower and the upper end.
        const TPointList& P = FplPfostenLinks;
        const auto p = [&P](std::size_t i) { return PointAt(P, i); };
        GetBreakLinePoints(MakeQuad(p(0), p(3), p(7), p(4)), p(0) - p(3), cAmplitude, FPfostenLinksCut.R,
                           FPfostenLinksCut.L, cSegment);
        return;
    }
    for (auto [box, cut] : {std::pair{&FplPfostenLinks, &FPfostenLinksCut},
                            {&FplPfostenMitte, &FPfostenMitteCut},
                            {&FplPfostenRechts, &FPfostenRechtsCut}}) {
        const TPointList& P = *box;
        const auto p = [&P](std::size_t i) { return PointAt(P, i); };
        GetBreakLinePoints(MakeQuad(p(0), p(4), p(5), p(1)), p(0) - p(3), cAmplitude, cut->VO, cut->VU,
                           cSegment);
        GetBreakLinePoints(MakeQuad(p(3), p(7), p(6), p(2)), p(3) - p(0), cAmplitude, cut->HO, cut->HU,
                           cSegment);
    }
}

namespace {
// Half the width of boarding and insulation, mm: two thirds of a post spacing beyond the outer
// faces of the outer posts.
double HalfWidthLayers(const model::TFDPosition& aPosition)
{
    const double A = aPosition.Pfosten().FAbstand;
    return A + aPosition.Pfosten().FBreite / 2 + A / 1.5;
}
} // namespace

void TFDGraphic::CalcSchalung(const model::TFDPosition& aPosition)
{
    const double s = Scale();
    const double X = HalfWidthLayers(aPosition) * s;
    const double Ls = cLaengeSchichten * s;
    const double z0 = aPosition.Pfosten().FHoehe * s;
    const double z1 = z0 + aPosition.Schalung().FDicke * s;
    FplSchalung = Box(-X, X, -Ls / 2, Ls / 2, z0, z1);
    const TPointList& S = FplSchalung;
    const auto p = [&S](std::size_t i) { return PointAt(S, i); };
    TFDCutLines& cut = FSchalungCut;
    if (FGraphicView == gv2DSeite) {
        GetBreakLinePoints(MakeQuad(p(0), p(3), p(7), p(4)), p(0) - p(3), cAmplitude, cut.R, cut.L, cSegment);
        return;
    }
    // Lower end, right side, upper end, left side; the first line on the back face.
    GetBreakLinePoints(MakeQuad(p(0), p(4), p(5), p(1)), p(0) - p(3), cAmplitudeFlaeche, cut.VO, cut.VU,
                       cSegmentFlaeche);
    GetBreakLinePoints(MakeQuad(p(1), p(5), p(6), p(2)), cPlusX, cAmplitudeFlaeche, cut.RO, cut.RU,
                       cSegmentFlaeche);
    GetBreakLinePoints(MakeQuad(p(2), p(6), p(7), p(3)), p(3) - p(0), cAmplitudeFlaeche, cut.HO, cut.HU,
                       cSegmentFlaeche);
    GetBreakLinePoints(MakeQuad(p(3), p(7), p(4), p(0)), cMinusX, cAmplitudeFlaeche, cut.LO, cut.LU,
                       cSegmentFlaeche);
}

void TFDGraphic::CalcDaemmstoff(const model::TFDPosition& aPosition)
{
    const double s = Scale();
    const double X = HalfWidthLayers(aPosition) * s;
    const double Ls = cLaengeSchichten * s;
    const double z0 = (aPosition.Pfosten().FHoehe + aPosition.Schalung().FDicke) * s;
    const double z1 = z0 + aPosition.Daemmstoff().FDicke * s;
    FplDaemmstoff = Box(-X, X, -Ls / 2, Ls / 2, z0, z1);
    const TPointList& D = FplDaemmstoff;
    const auto p = [&D](std::size_t i) { return PointAt(D, i); };
    TFDCutLines& cut = FDaemmstoffCut;
    if (FGraphicView == gv2DSeite) {
        GetBreakLinePoints(MakeQuad(p(0), p(3), p(7), p(4)), p(0) - p(3), cAmplitude, cut.R, cut.L, cSegment);
        return;
    }
    // The insulation lies on the boarding's front face: its back lines are the boarding's front
    // lines, so the jags run on across the joint; its front lines are those moved out by its
    // thickness.
    cut.VU = FSchalungCut.VU;
    cut.RU = FSchalungCut.RU;
    cut.HU = FSchalungCut.HU;
    cut.LU = FSchalungCut.LU;
    const TPoint3D thickness = p(5) - p(1);
    cut.VO = Moved(cut.VU, thickness);
    cut.RO = Moved(cut.RU, thickness);
    cut.HO = Moved(cut.HU, thickness);
    cut.LO = Moved(cut.LU, thickness);
}

void TFDGraphic::CalcKonterlattung(const model::TFDPosition& aPosition)
{
    const double s = Scale();
    const double A = aPosition.Pfosten().FAbstand * s;
    const double bK = aPosition.Konterlattung().FBreite * s;
    const double Ls = cLaengeSchichten * s;
    const double z0 =
        (aPosition.Pfosten().FHoehe + aPosition.Schalung().FDicke + aPosition.Daemmstoff().FDicke) * s;
    const double z1 = z0 + aPosition.Konterlattung().FHoehe * s;
    FplKonterlatteLinks = Box(-A - bK / 2, -A + bK / 2, -Ls / 2, Ls / 2, z0, z1);
    FplKonterlatteMitte = MovedX(FplKonterlatteLinks, A);
    FplKonterlatteRechts = MovedX(FplKonterlatteLinks, 2 * A);
    // Only the side view cuts the battens; elsewhere they are whole boxes.
    if (FGraphicView == gv2DSeite) {
        const TPointList& K = FplKonterlatteLinks;
        const auto p = [&K](std::size_t i) { return PointAt(K, i); };
        GetBreakLinePoints(MakeQuad(p(0), p(3), p(7), p(4)), p(0) - p(3), cAmplitude, FKonterlatteLinksCut.R,
                           FKonterlatteLinksCut.L, cSegment);
    }
}

} // namespace modules::facade
