// The spacing plan of the on-rafter modules, one implementation for the screw and the nail module:
// the roof seen from above in a fixed orthogonal view, divided into the roof areas the design gives
// one fastener spacing each, with either the area numbers and the eaves captions or the dimensions
// of the areas along the roof surface. A module's plan adds its own input type and position class.
#pragma once

#include "app/graphics/skarvel_graphic.h"
#include "cad/geometry/points.h"

#include <cstdint>

class QWidget;

namespace model {
class TADCommonPosition;
}

namespace modules::onrafter {

class TADCommonAbstaendeGraphic : public app::TSkarvelGraphic
{
public:
    // Nothing is drawn before the first ChangeView.
    explicit TADCommonAbstaendeGraphic(QWidget* aParent);
    ~TADCommonAbstaendeGraphic() override;

    // Rebuilds the scene, resets the view and zooms to the whole plan.
    void ChangeView();

    // The position the plan shows: the project's current position when it is one of this module's;
    // null otherwise, and the scene stays empty.
    virtual const model::TADCommonPosition* Position() const = 0;

    // Drawing units per metre.
    static constexpr double cScale = 25;

protected:
    // What the scene build draws after the edge lines: 0 the labels, 1 the dimensions, any other
    // value neither. The module's plan exposes it as its own enumeration.
    static constexpr std::uint8_t cLabels = 0;
    static constexpr std::uint8_t cDimensions = 1;
    std::uint8_t Annotation() const { return FAnnotation; }
    void SetAnnotation(std::uint8_t aValue) { FAnnotation = aValue; }

    // No pan and no rotation by mouse, an orthogonal camera, turned by 90° about z.
    void SetupView() override;
    // Scale, build-up thickness, building outline, roof outline, roof-area points, the light, the
    // edge lines and then the labels or the dimensions.
    void BuildScene() override;

    // Scale 25; ScaleDim one tenth of the larger plan extent of the roof, m (the plan length alone
    // for a flat roof).
    void CalcScale(const model::TADCommonPosition& aPosition);
    void CalcHoeheDach(const model::TADCommonPosition& aPosition);
    void CalcGebaeude(const model::TADCommonPosition& aPosition);
    void CalcDachAussen(const model::TADCommonPosition& aPosition);
    void CalcDachbereiche(const model::TADCommonPosition& aPosition);

    // "Raender": the roof edge, the area boundaries and, dashed (line type 1), ridge and hips.
    void AddEdgeLines(const model::TADCommonPosition& aPosition);
    // "Beschriftung": the eaves captions and the area numbers "1" to "6".
    void AddAreaLabels(const model::TADCommonPosition& aPosition);
    // "Dimensions": depths and lengths of the edge areas in metres along the roof surface.
    void BuildDimensions(const model::TADCommonPosition& aPosition);

    // Point i of a list; the origin beyond its end.
    static cad::TPoint3D PointAt(const cad::TPointList& aList, std::size_t aIndex)
    {
        return aIndex < aList.size() ? aList[aIndex] : cad::TPoint3D{};
    }

    // Height of the roof build-up, m.
    double FHoeheDach = 0;
    // Building outline, roof outline (underside, then top side) and the corners of the roof areas,
    // drawing units (TADRoofGeometry at Scale 25).
    cad::TPointList FplGebaeude, FplDachAussen, FplDachbereiche;

private:
    std::uint8_t FAnnotation = cLabels;
};

// The plans print lengths in metres like every spacing plan of the program.
using app::FormatPlanLength;

} // namespace modules::onrafter
