// The spacing plan of the on-rafter module with screws.
#pragma once

#include "modules/onrafter/graphics/ad_common_abstaende_graphic.h"

namespace modules::onrafter {

// What the plan shows beside its edge lines: the area numbers and eaves captions, or the
// dimensions of the areas. The spacing page keeps the labels; the report draws both.
enum class TADAbstaendeGraphicInput : std::uint8_t
{
    giBeschriftung,
    giDimensions
};

class TADAbstaendeGraphic : public TADCommonAbstaendeGraphic
{
public:
    explicit TADAbstaendeGraphic(QWidget* aParent);

    // Set by the owner before ChangeView; a new plan shows the labels.
    TADAbstaendeGraphicInput GraphicInput() const { return TADAbstaendeGraphicInput(Annotation()); }
    void SetGraphicInput(TADAbstaendeGraphicInput aValue) { SetAnnotation(std::uint8_t(aValue)); }

    // The project's current position when it is a screw position; null otherwise.
    const model::TADCommonPosition* Position() const override;
};

} // namespace modules::onrafter
