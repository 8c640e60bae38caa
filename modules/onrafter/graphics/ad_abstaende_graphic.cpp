// The spacing plan of the on-rafter module with screws.
#include "modules/onrafter/graphics/ad_abstaende_graphic.h"

#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/graphics/ad_graphic.h"

namespace modules::onrafter {

TADAbstaendeGraphic::TADAbstaendeGraphic(QWidget* aParent) : TADCommonAbstaendeGraphic(aParent) {}

const model::TADCommonPosition* TADAbstaendeGraphic::Position() const
{
    return TADGraphic::CurrentADPosition();
}

} // namespace modules::onrafter
