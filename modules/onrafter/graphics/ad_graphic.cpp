// The build-up drawing of the on-rafter module with screws.
#include "modules/onrafter/graphics/ad_graphic.h"

#include "model/dm_skarvel.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/project/skarvel_project.h"

namespace modules::onrafter {

TADGraphic::TADGraphic(QWidget* aParent) : TADCommonGraphic(aParent) {}

const model::TADPosition* TADGraphic::CurrentADPosition()
{
    if (model::dmSkarvel == nullptr || model::dmSkarvel->Project() == nullptr)
        return nullptr;
    return dynamic_cast<const model::TADPosition*>(model::dmSkarvel->Project()->CurrentPosition());
}

const model::TADCommonPosition* TADGraphic::Position() const
{
    return CurrentADPosition();
}

void TADGraphic::DrawFasteners(const model::TADCommonPosition& aPosition)
{
    if (const auto* position = dynamic_cast<const model::TADPosition*>(&aPosition))
        DrawSchrauben(*position);
}

void TADGraphic::DrawSchrauben(const model::TADPosition& /*aPosition*/)
{
    GetOrCreateGroup(QStringLiteral("Schrauben"), 0, false);
}

} // namespace modules::onrafter
