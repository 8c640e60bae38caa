// The build-up drawing of the on-rafter module with screws.
#pragma once

#include "modules/onrafter/graphics/ad_common_graphic.h"

namespace model {
class TADPosition;
}

namespace modules::onrafter {

class TADGraphic : public TADCommonGraphic
{
public:
    explicit TADGraphic(QWidget* aParent);

    // The project's current position as a screw position; null without a project, without a
    // current position, or when it belongs to another module.
    static const model::TADPosition* CurrentADPosition();
    const model::TADCommonPosition* Position() const override;

protected:
    void DrawFasteners(const model::TADCommonPosition& aPosition) override;
    // "Schrauben": the screws of the current pair on the counter battens.
    void DrawSchrauben(const model::TADPosition& aPosition);
};

} // namespace modules::onrafter
