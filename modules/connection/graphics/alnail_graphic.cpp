// The drawing of the general connection with nails.
#include "modules/connection/graphics/alnail_graphic.h"

#include "model/positions/connection/al_position.h"

namespace modules::connection {

// Reads the counts along (n0) and across (n90) the plate from the position's current result and
// bundles them with that result; without a current result the field is value-initialised.
TALFastenerField ALFastenerField(const model::TALNailPosition& aPosition)
{
    const model::alnail::TALNailResult* result = aPosition.CurrentResult();
    if (result == nullptr)
        return {};
    return {result, result->NumberFasteners_n0Sl, result->NumberFasteners_n90Sl};
}

TALNailGraphic::TALNailGraphic(QWidget* aParent) : TALGraphicBase(aParent) {}

TALNailGraphic::~TALNailGraphic() = default;

model::TALCommonPosition* TALNailGraphic::GetPosition() const
{
    return dynamic_cast<model::TALNailPosition*>(CurrentPosition());
}

TALFastenerField TALNailGraphic::CurrentField(const model::TALCommonPosition& aPosition) const
{
    // Unchecked cast: aPosition must be a TALNailPosition, like the one GetPosition returns; any
    // other type here is undefined behaviour.
    return ALFastenerField(static_cast<const model::TALNailPosition&>(aPosition));
}

void TALNailGraphic::AddFastener(const model::TALCommonPosition& aPosition, const cad::TPoint3D& aHead,
                                 const cad::TPoint3D& aDirection)
{
    const model::alnail::TALNailResult* result =
        static_cast<const model::TALNailPosition&>(aPosition).CurrentResult();
    // Without a current result this head gets no fastener, so nothing is drawn for it.
    if (result != nullptr)
        AddNail(result->Nail, result->Article, aHead, aDirection);
}

QString TALNailGraphic::FastenerGroupName() const
{
    return QStringLiteral("Nails");
}

std::int32_t TALNailGraphic::SpacingHintTextId() const
{
    // "Distance of the nails"
    return 20001052;
}

bool TALNailGraphic::InclinationDrawn(int aAngle) const
{
    // Both ends count: 30 and 90 are drawn, 29 and 91 are not.
    return aAngle >= 30 && aAngle <= 90;
}

} // namespace modules::connection
