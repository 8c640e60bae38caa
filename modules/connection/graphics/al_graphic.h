// The drawing of the general connection with screws: the shared general connection drawing with the
// screws of the current result.
#pragma once

#include "modules/connection/graphics/al_graphic_base.h"

namespace model {
class TALPosition;
}

namespace modules::connection {

// The fastener field of the position's current result; no spacings without one.
TALFastenerField ALFastenerField(const model::TALPosition& aPosition);

// Draws a general connection position with screws; another position, or none, leaves the scene
// empty.
class TALGraphic : public TALGraphicBase
{
public:
    explicit TALGraphic(QWidget* aParent);
    ~TALGraphic() override;

protected:
    model::TALCommonPosition* GetPosition() const override;
    TALFastenerField CurrentField(const model::TALCommonPosition& aPosition) const override;
    // The result's screw and article; a result without them draws no body.
    void AddFastener(const model::TALCommonPosition& aPosition, const cad::TPoint3D& aHead,
                     const cad::TPoint3D& aDirection) override;
    QString FastenerGroupName() const override;
    std::int32_t SpacingHintTextId() const override;
};

} // namespace modules::connection
