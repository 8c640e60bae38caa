// The spacing plan of the on-rafter module with nails.
#include "modules/onrafter/graphics/ad_nail_abstaende_graphic.h"

#include "model/positions/onrafter/ad_position.h"

namespace modules::onrafter {

TADNailAbstaendeGraphic::TADNailAbstaendeGraphic(QWidget* aParent) : TADCommonAbstaendeGraphic(aParent) {}

const model::TADNailPosition* TADNailAbstaendeGraphic::CurrentADNailPosition()
{
    return dynamic_cast<const model::TADNailPosition*>(CurrentPosition());
}

const model::TADCommonPosition* TADNailAbstaendeGraphic::Position() const
{
    return CurrentADNailPosition();
}

} // namespace modules::onrafter
