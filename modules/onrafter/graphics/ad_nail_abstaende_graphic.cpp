// The spacing plan of the on-rafter module with nails.
#include "modules/onrafter/graphics/ad_nail_abstaende_graphic.h"

#include "model/dm_skarvel.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/project/skarvel_project.h"

namespace modules::onrafter {

TADNailAbstaendeGraphic::TADNailAbstaendeGraphic(QWidget* aParent) : TADCommonAbstaendeGraphic(aParent) {}

const model::TADNailPosition* TADNailAbstaendeGraphic::CurrentADNailPosition()
{
    if (model::dmSkarvel == nullptr || model::dmSkarvel->Project() == nullptr)
        return nullptr;
    return dynamic_cast<const model::TADNailPosition*>(model::dmSkarvel->Project()->CurrentPosition());
}

const model::TADCommonPosition* TADNailAbstaendeGraphic::Position() const
{
    return CurrentADNailPosition();
}

} // namespace modules::onrafter
