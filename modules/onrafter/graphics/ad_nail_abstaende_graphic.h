// The spacing plan of the on-rafter module with nails: the screw module's plan over a nail
// position, with its own input type.
#pragma once

#include "modules/onrafter/graphics/ad_common_abstaende_graphic.h"

namespace model {
class TADNailPosition;
}

namespace modules::onrafter {

enum class TADNailAbstaendeGraphicInput : std::uint8_t
{
    giBeschriftung,
    giDimensions
};

class TADNailAbstaendeGraphic : public TADCommonAbstaendeGraphic
{
public:
    explicit TADNailAbstaendeGraphic(QWidget* aParent);

    TADNailAbstaendeGraphicInput GraphicInput() const { return TADNailAbstaendeGraphicInput(Annotation()); }
    void SetGraphicInput(TADNailAbstaendeGraphicInput aValue) { SetAnnotation(std::uint8_t(aValue)); }

    // The project's current position as a nail position; null without a project, without a current
    // position, or when it belongs to another module.
    static const model::TADNailPosition* CurrentADNailPosition();
    const model::TADCommonPosition* Position() const override;
};

} // namespace modules::onrafter
