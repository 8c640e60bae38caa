// The drawing of the general connection with screws.
#include "modules/connection/graphics/al_graphic.h"

#include "model/positions/connection/al_position.h"

namespace modules::connection {

// Returns an empty field when the position has no current result; otherwise the result with its
// n0Sl and n90Sl screw counts.
TALFastenerField ALFastenerField(const model::TALPosition& aPosition)
{
    const model::al::TALResult* result = aPosition.CurrentResult();
    if (result == nullptr)
        return {};
    return {result, result->AnzahlSchrauben_n0Sl, result->AnzahlSchrauben_n90Sl};
}

TALGraphic::TALGraphic(QWidget* aParent) : TALGraphicBase(aParent) {}

TALGraphic::~TALGraphic() = default;

// Yields null when the current position is no TALPosition, because of the dynamic_cast.
model::TALCommonPosition* TALGraphic::GetPosition() const
{
    return dynamic_cast<model::TALPosition*>(CurrentPosition());
}

TALFastenerField TALGraphic::CurrentField(const model::TALCommonPosition& aPosition) const
{
    // Precondition: aPosition must be a TALPosition, since the static_cast does not check the
    // type.
    return ALFastenerField(static_cast<const model::TALPosition&>(aPosition));
}

void TALGraphic::AddFastener(const model::TALCommonPosition& aPosition, const cad::TPoint3D& aHead,
                             const cad::TPoint3D& aDirection)
{
    // Without a current result no screw is added.
    const model::al::TALResult* result = static_cast<const model::TALPosition&>(aPosition).CurrentResult();
    if (result != nullptr)
        AddScrew(result->Screw, result->Article, aHead, aDirection);
}

QString TALGraphic::FastenerGroupName() const
{
    return QStringLiteral("Schrauben");
}

std::int32_t TALGraphic::SpacingHintTextId() const
{
    // "Distance of the screws"
    return 20000067;
}

} // namespace modules::connection
