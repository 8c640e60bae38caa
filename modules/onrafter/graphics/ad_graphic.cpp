// The build-up drawing of the on-rafter module with screws.
#include "modules/onrafter/graphics/ad_graphic.h"

#include "model/positions/onrafter/ad_position.h"

namespace modules::onrafter {

TADGraphic::TADGraphic(QWidget* aParent) : TADCommonGraphic(aParent) {}

const model::TADPosition* TADGraphic::CurrentADPosition()
{
    // dynamic_cast gives null when the current position is not a TADPosition, so callers must
    // check the result.
    return dynamic_cast<const model::TADPosition*>(CurrentPosition());
}

const model::TADCommonPosition* TADGraphic::Position() const
{
    // Hands the screw position to the shared drawing code, which sees null for a position of
    // another type.
    return CurrentADPosition();
}

void TADGraphic::DrawFasteners(const model::TADCommonPosition& aPosition)
{
    // Only a TADPosition gets screws; for any other position the cast fails and nothing is drawn.
    if (const auto* position = dynamic_cast<const model::TADPosition*>(&aPosition))
        DrawSchrauben(*position);
}

std::int32_t TADGraphic::FastenerSpacingTextId(bool aShear) const
{
    // "Shear screw distance", "Suction screw distance".
    return aShear ? 20000697 : 20000698;
}

void TADGraphic::DrawSchrauben(const model::TADPosition& aPosition)
{
    GetOrCreateGroup(QStringLiteral("Schrauben"), 0, false);
    // A missing result becomes a kind with both pointers null, which is passed on to AddScrew
    // unchanged.
    const auto kind = [](const auto* aResult) {
        return aResult != nullptr ? TScrewKind{aResult->Screw, aResult->Article}
                                  : TScrewKind{nullptr, nullptr};
    };
    const TScrewKind sog = kind(aPosition.CurrentResultSog());
    const TScrewKind schub = kind(aPosition.CurrentResultSchub());
    // The shear screw-in angle sets the directions that every row shares.
    const TADFastenerDirections directions = FastenerDirections(aPosition.Schrauben().FEinschraubwinkelSchub);
    for (const cad::TPoint3D& start : FastenerRowStarts())
        DrawSchraubenReihe(start, directions, sog, schub);
}

void TADGraphic::DrawSchraubenReihe(const cad::TPoint3D& aStart, const TADFastenerDirections& aDirections,
                                    const TScrewKind& aSog, const TScrewKind& aSchub)
{
    const std::array<cad::TPoint3D, 4> places = FastenerRow(aStart, aDirections.Reihe);
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Odd places take shear: places 0 and 2 get the suction kind and Sog direction, places 1
        // and 3 the shear kind and Schub direction.
        const bool shear = i % 2 == 1;
        const TScrewKind& screw = shear ? aSchub : aSog;
        AddScrew(screw.Screw, screw.Article, places[i], shear ? aDirections.Schub : aDirections.Sog);
    }
}

} // namespace modules::onrafter
