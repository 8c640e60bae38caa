// The build-up drawing of the on-rafter modules, one implementation for the screw and the nail
// module: the building overview, or a cut-out of the roof build-up (three rafters, boarding,
// insulation, three counter battens), each in a perspective 3D view and orthogonal front and side
// views. A module's graphic adds its fastener layer and the position class it draws.
#pragma once

#include "app/graphics/skarvel_graphic.h"
#include "cad/geometry/points.h"
#include "modules/onrafter/calc/ad_roof_geometry.h"

#include <array>
#include <cstddef>
#include <cstdint>

class QWidget;

namespace model {
class TADCommonPosition;
}

namespace modules::onrafter {

// What the drawing shows: the building overview (building page), or the build-up detail of the
// members, loads and battens pages (giSystem), the fastener page (giSchrauben, in the nail module
// giNails) and the spacing page. Nothing selects giBelastung; it draws like the fastener page.
enum TADGraphicInput : std::uint8_t
{
    giGebaeude,
    giSystem,
    giBelastung,
    giSchrauben,
    giAbstaende,
    giNails = giSchrauben
};
using TADNailGraphicInput = TADGraphicInput;

// The ids of the dimensions of the spacing page that show results, beside the editor tags of the
// input quantities (model::ad::TADControlTag) that the other dimensions carry.
enum TADResultDimension : std::int32_t
{
    dimRandabstand = 1001,
    dimAbstandSchub = 1002,
    dimAbstandSog = 1003
};

// The jagged cut lines of one part of the detail, each a pair: a line and the same line moved
// across the cut face (TSkarvelGraphic::GetBreakLinePoints).
// - 3D and front view, rafters: VO/VU along the lower/upper edge of the front end (-y), HO/HU of the
//   back end (+y).
// - 3D view, boarding: VO/VU, RO/RU, HO/HU, LO/LU along the lower/upper edges of the front, +x, back
//   and -x sides. The insulation's U lines are the boarding's, its O lines those moved up by the
//   insulation's thickness.
// - Front view (boarding, insulation) and side view (left rafter, boarding, insulation, left counter
//   batten): R and L, the two opposite cut edges of the part's section.
using TADCutLines = app::TCutLines;

class TADCommonGraphic : public app::TSkarvelGraphic
{
public:
    // The document takes the drawings' material library of the branding (none without branding);
    // the axis cross draws x, y and z in the colours 92, 172 and 12, unlit. Starts with the
    // building overview in the 3D view; nothing is drawn before the first rebuild.
    explicit TADCommonGraphic(QWidget* aParent);
    ~TADCommonGraphic() override;

    // Set by the owner, which then rebuilds (ChangeView, Rebuild_ResetView_ZoomAll or Rebuild).
    TADGraphicInput GraphicInput() const { return FGraphicInput; }
    void SetGraphicInput(TADGraphicInput aValue) { FGraphicInput = aValue; }
    TADGraphicView GraphicView() const { return FGraphicView; }
    // Stores the view, then rebuilds the scene, resets the view and zooms to the whole drawing.
    void ChangeView(TADGraphicView aGraphicView);

    // The position the drawing shows: the project's current position when it is one of this
    // module's; null otherwise, and the scene stays empty.
    virtual const model::TADCommonPosition* Position() const = 0;

protected:
    // The mouse bindings, projection and rotations of the input and view, on a reset view matrix.
    void SetupView() override;
    // Scale, geometry, lights and layers of the input, from the current position.
    void BuildScene() override;
    // The name of the quantity a dimension shows, in the current language; the texts of the gable
    // or hip width and overhang follow the roof form as it is now. Empty for anything else.
    QString GetHintText(cad::TUniversalCADObject* aConstruction) override;
    // The text id of the hint of the shear (1002) or suction (1003) fastener spacing.
    virtual std::int32_t FastenerSpacingTextId(bool aShear) const = 0;

    // Scale, ScaleDim and the camera distance of the input and view. The overview draws in metres,
    // the detail in millimetres at half size; ScaleDim follows the largest extent seen in the view.
    void CalcScale(const model::TADCommonPosition& aPosition);

    // ---- geometry of the overview (TADRoofGeometry at Scale)
    void CalcHoeheDach(const model::TADCommonPosition& aPosition);
    void CalcGebaeude(const model::TADCommonPosition& aPosition);
    void CalcDachAussen(const model::TADCommonPosition& aPosition);
    void CalcDachInnen(const model::TADCommonPosition& aPosition);
    // ---- geometry of the detail: the boxes of the view and their cut lines
    void CalcSparren(const model::TADCommonPosition& aPosition);
    void CalcSchalung(const model::TADCommonPosition& aPosition);
    // Needs the boarding's cut lines of the same build in the 3D view.
    void CalcDaemmstoff(const model::TADCommonPosition& aPosition);
    void CalcKonterlattung(const model::TADCommonPosition& aPosition);

    // ---- layers, each in its own group, emptied first
    // "Raender": the visible edges of the overview or of the detail's view, colour 253.
    void DrawRaender(const model::TADCommonPosition& aPosition);
    // The fastener layer of the module ("Schrauben", "Naegel"); drawn on every detail page.
    virtual void DrawFasteners(const model::TADCommonPosition& aPosition) = 0;
    // "Dimensions": on the building, members and spacing pages, one construction per quantity,
    // named and sorted by the tag of its editor (the slopes named "Neigung Traufe" and "Neigung
    // Walm").
    void DrawDimensions(const model::TADCommonPosition& aPosition);

    // ---- the schematic fastener rows: on each counter batten, from the middle of its top front
    // edge, a suction, a shear, a suction and a shear fastener at 250, 750, 1500 and 2000 mm along
    // the batten, whatever the spacings of the design.
    struct TADFastenerDirections
    {
        cad::TPoint3D Sog;   // into the batten, at right angles to it
        cad::TPoint3D Schub; // at the shear angle to the batten, towards its back end, downwards
        cad::TPoint3D Reihe; // along the batten from its front end to its back end
    };
    // aShearAngle in degrees between the shear fasteners and the batten.
    TADFastenerDirections FastenerDirections(int aShearAngle) const;
    // The starts of the rows of the left, middle and right batten (the base's FastenerRow places
    // the fasteners of each: suction, shear, suction, shear).
    std::array<cad::TPoint3D, 3> FastenerRowStarts() const;
    // "Gebaeude" and "Dach": walls and roof slab of the overview.
    void DrawGebaeude(const model::TADCommonPosition& aPosition);
    void DrawDach(const model::TADCommonPosition& aPosition);
    // "Sparren", "Schalung" (only with boarding), "Daemmstoff", "Konterlattung": the detail.
    void DrawSparren();
    void DrawSchalung();
    void DrawDaemmstoff();
    void DrawKonterlattung();

    // Height of the roof build-up, m.
    double FHoeheDach = 0;
    // Points of the overview: building outline, outer roof body, wall tops lifted by the build-up.
    cad::TPointList FplGebaeude, FplDachAussen, FplDachInnen;
    // Boxes of the detail, eight corners each (TADRoofGeometry), and their cut lines.
    cad::TPointList FplSparrenLinks, FplSparrenMitte, FplSparrenRechts;
    cad::TPointList FplSchalung, FplDaemmstoff;
    cad::TPointList FplKonterlatteLinks, FplKonterlatteMitte, FplKonterlatteRechts;
    TADCutLines FSparrenLinksCut, FSparrenMitteCut, FSparrenRechtsCut;
    TADCutLines FSchalungCut, FDaemmstoffCut, FKonterlatteLinksCut;

private:
    // The boarding's and the insulation's faces: the section in the front and side views, the
    // jagged strips and the top in 3D.
    void DrawLayerSection(const cad::TPointList& aBox, const TADCutLines& aCut, const QString& aBrush,
                          const std::array<cad::TPoint3D, 4>& aStripNormals);

    TADGraphicInput FGraphicInput = giGebaeude;
    TADGraphicView FGraphicView = gv3D;
};

} // namespace modules::onrafter
