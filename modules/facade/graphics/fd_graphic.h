// The drawing of the facade module: the building overview, or a cut-out of the wall build-up (three
// posts, boarding, insulation, three counter battens), each in a perspective 3D view and
// orthogonal front and side views.
#pragma once

#include "app/graphics/skarvel_graphic.h"
#include "cad/geometry/points.h"

#include <cstddef>
#include <cstdint>

class QWidget;

namespace model {
class TFDPosition;
}

namespace modules::facade {

// What the drawing shows: the building overview (building page), or the build-up of the members,
// load and battens pages (giSystem), the screws page and the spacings page. No page selects
// giBelastung; it draws like giSchrauben.
enum TFDGraphicInput : std::uint8_t
{
    giGebaeude,
    giSystem,
    giBelastung,
    giSchrauben,
    giAbstaende
};

enum TFDGraphicView : std::uint8_t
{
    gv3D,
    gv2DVorn,
    gv2DSeite
};

// The ids of the dimensions of the spacing page, which show results, beside the editor tags of the
// input quantities (model::fd::TFDControlTag) that the other dimensions carry.
enum TFDResultDimension : std::int32_t
{
    dimRandabstand = 1001,
    dimAbstandSchub = 1002,
    dimAbstandSog = 1003
};

// The jagged cut lines of one part of the build-up, each a pair: a line and the same line moved
// across the part (TSkarvelGraphic::GetBreakLinePoints).
// - 3D and front view, posts: VO/VU along the lower end (-y) on the back and the front face, HO/HU
//   along the upper end (+y).
// - 3D and front view, boarding: VO/VU, RO/RU, HO/HU, LO/LU along the lower, right, upper and left
//   edge on its back (O) and front (U) face. The insulation's U lines are the boarding's front
//   lines, its O lines those moved out by the insulation's thickness, onto its front face.
// - Side view (left post, boarding, insulation, left counter batten): R and L, the jagged lower and
//   upper edge of the part's -x face.
using TFDCutLines = app::TCutLines;

class TFDGraphic : public app::TSkarvelGraphic
{
public:
    // The document takes the drawings' material library of the branding (none without branding);
    // the axis cross draws x, y and z in the colours 92, 172 and 12, unlit. Starts with the
    // building overview in the 3D view; nothing is drawn before the first rebuild.
    explicit TFDGraphic(QWidget* aParent);
    ~TFDGraphic() override;

    // Set by the owner, which then rebuilds (ChangeView, Rebuild_ResetView_ZoomAll or Rebuild).
    TFDGraphicInput GraphicInput() const { return FGraphicInput; }
    void SetGraphicInput(TFDGraphicInput aValue) { FGraphicInput = aValue; }
    TFDGraphicView GraphicView() const { return FGraphicView; }
    // Stores the view, then rebuilds the scene, resets the view and zooms to the whole drawing.
    void ChangeView(TFDGraphicView aGraphicView);

    // The project's current position as a facade position; null without a project, without a
    // current position, or when it belongs to another module: then the scene stays empty.
    static const model::TFDPosition* GetPosition();

    // The drawing scale itself; SetScale of a position sets it for the input and view.
    using app::TSkarvelGraphic::SetScale;

protected:
    // The mouse bindings, projection and rotations of the input and view, on a reset view matrix.
    void SetupView() override;
    // Scale, geometry, lights and layers of the input, from the current position.
    void BuildScene() override;
    // The name of the quantity a dimension shows, in the current language; 103 follows the roof
    // form as it is now. Empty for anything else.
    QString GetHintText(cad::TUniversalCADObject* aConstruction) override;

    // Scale, ScaleDim and the camera distance of the input and view. The overview draws in metres,
    // the build-up in millimetres at 0.4; ScaleDim follows the largest extent seen in the view.
    void SetScale(const model::TFDPosition& aPosition);

    // ---- geometry
    // The building outline: ground corners 0-3, eaves corners 4-7, ridge ends 8 and 9.
    void CalcGebaeude(const model::TFDPosition& aPosition);
    // The boxes of the build-up and their cut lines in the current view.
    void CalcPfosten(const model::TFDPosition& aPosition);
    void CalcSchalung(const model::TFDPosition& aPosition);
    // Needs the boarding's cut lines of the same build in the 3D and the front view.
    void CalcDaemmstoff(const model::TFDPosition& aPosition);
    void CalcKonterlattung(const model::TFDPosition& aPosition);

    // ---- layers, each in its own group, emptied first
    // "Raender": the visible edges of the building or of the build-up's view, colour 253.
    void DrawRaender(const model::TFDPosition& aPosition);
    // "Schrauben": the screws of the current pair on the counter battens.
    void DrawSchrauben(const model::TFDPosition& aPosition);
    // "Dimensions": on the building, members and spacings pages.
    void DrawDimensions(const model::TFDPosition& aPosition);
    // "Gebaeude": walls, floor and roof faces; a designed wall in "Dach".
    void DrawGebaeude(const model::TFDPosition& aPosition);
    // "Pfosten", "Schalung", "Daemmstoff", "Konterlattung": the build-up.
    void DrawPfosten();
    void DrawSchalung();
    void DrawDaemmstoff();
    void DrawKonterlattung();

    // Building outline, m.
    cad::TPointList FplGebaeude;
    // Boxes of the build-up, eight corners each: 0-3 on the back face (towards the wall) at
    // (x min, y min), (x max, y min), (x max, y max), (x min, y max), corner k + 4 in front of k.
    cad::TPointList FplPfostenLinks, FplPfostenMitte, FplPfostenRechts;
    cad::TPointList FplSchalung, FplDaemmstoff;
    cad::TPointList FplKonterlatteLinks, FplKonterlatteMitte, FplKonterlatteRechts;
    // Their cut lines; a view keeps the lines it does not compute from the build before.
    TFDCutLines FPfostenLinksCut, FPfostenMitteCut, FPfostenRechtsCut;
    TFDCutLines FSchalungCut, FDaemmstoffCut, FKonterlatteLinksCut;

private:
    TFDGraphicInput FGraphicInput = giGebaeude;
    TFDGraphicView FGraphicView = gv3D;
};

} // namespace modules::facade
