// The build-up drawing of the on-rafter module with nails.
#include "modules/onrafter/graphics/ad_nail_graphic.h"

#include "model/positions/onrafter/ad_position.h"

namespace modules::onrafter {

TADNailGraphic::TADNailGraphic(QWidget* aParent) : TADCommonGraphic(aParent) {}

const model::TADNailPosition* TADNailGraphic::CurrentADNailPosition()
{
    // dynamic_cast gives null when the current position is not a TADNailPosition, so callers must
    // check the result.
    return dynamic_cast<const model::TADNailPosition*>(CurrentPosition());
}

const model::TADCommonPosition* TADNailGraphic::Position() const
{
    // Hands the nail position to the shared drawing code, which sees null for a position of
    // another type.
    return CurrentADNailPosition();
}

void TADNailGraphic::DrawFasteners(const model::TADCommonPosition& aPosition)
{
    // Only a TADNailPosition gets nails; for any other position the cast fails and nothing is
    // drawn.
    if (const auto* position = dynamic_cast<const model::TADNailPosition*>(&aPosition))
        DrawNaegel(*position);
}

std::int32_t TADNailGraphic::FastenerSpacingTextId(bool aShear) const
{
    // "Shear nail distance", "Suction nail distance".
    return aShear ? 20000912 : 20000913;
}

void TADNailGraphic::DrawNaegel(const model::TADNailPosition& aPosition)
{
    GetOrCreateGroup(QStringLiteral("Naegel"), 0, false);
    // A missing result becomes a kind with both pointers null, which is passed on to AddNail
    // unchanged.
    const auto kind = [](const auto* aResult) {
        return aResult != nullptr ? TNailKind{aResult->Nail, aResult->Article} : TNailKind{nullptr, nullptr};
    };
    const TNailKind sog = kind(aPosition.CurrentResultSog());
    const TNailKind schub = kind(aPosition.CurrentResultSchub());
    // The shear nail angle sets the suction, shear and row directions that every row shares.
    const TADFastenerDirections directions = FastenerDirections(aPosition.Nails().FWinkelSchub);
    for (const cad::TPoint3D& start : FastenerRowStarts())
        DrawNaegelReihe(start, directions, sog, schub);
}

void TADNailGraphic::DrawNaegelReihe(const cad::TPoint3D& aStart, const TADFastenerDirections& aDirections,
                                     const TNailKind& aSog, const TNailKind& aSchub)
{
    const std::array<cad::TPoint3D, 4> places = FastenerRow(aStart, aDirections.Reihe);
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Odd places take shear: places 0 and 2 get the suction kind and Sog direction, places 1
        // and 3 the shear kind and Schub direction.
        const bool shear = i % 2 == 1;
        const TNailKind& nail = shear ? aSchub : aSog;
        AddNail(nail.Nail, nail.Article, places[i], shear ? aDirections.Schub : aDirections.Sog);
    }
}

} // namespace modules::onrafter
