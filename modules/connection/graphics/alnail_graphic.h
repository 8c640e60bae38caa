// The drawing of the general connection with nails: the shared general connection drawing with the
// nails of the current result.
#pragma once

#include "modules/connection/graphics/al_graphic_base.h"

namespace model {
class TALNailPosition;
}

namespace modules::connection {

// The fastener field of the position's current result; no spacings without one.
TALFastenerField ALFastenerField(const model::TALNailPosition& aPosition);

// Draws a general connection position with nails; another position, or none, leaves the scene
// empty.
class TALNailGraphic : public TALGraphicBase
{
public:
    explicit TALNailGraphic(QWidget* aParent);
    ~TALNailGraphic() override;

protected:
    model::TALCommonPosition* GetPosition() const override;
    TALFastenerField CurrentField(const model::TALCommonPosition& aPosition) const override;
    // The result's nail and article; a result without them draws no body.
    void AddFastener(const model::TALCommonPosition& aPosition, const cad::TPoint3D& aHead,
                     const cad::TPoint3D& aDirection) override;
    QString FastenerGroupName() const override;
    std::int32_t SpacingHintTextId() const override;
    // The angles a project file may hold for inclined nails.
    bool InclinationDrawn(int aAngle) const override;
};

} // namespace modules::connection
