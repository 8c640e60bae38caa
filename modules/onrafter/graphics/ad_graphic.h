// The build-up drawing of the on-rafter module with screws.
#pragma once

#include "modules/onrafter/graphics/ad_common_graphic.h"

namespace model {
class TADPosition;
class TScrew;
class TScrewArticle;
} // namespace model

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
    std::int32_t FastenerSpacingTextId(bool aShear) const override;
    // "Schrauben": on each counter batten a row of the chosen suction and shear screws. A kind
    // without a chosen result (no calculation yet) is left out.
    void DrawSchrauben(const model::TADPosition& aPosition);

private:
    struct TScrewKind
    {
        const model::TScrew* Screw;
        const model::TScrewArticle* Article;
    };
    // One row from aStart: suction, shear, suction, shear screw.
    void DrawSchraubenReihe(const cad::TPoint3D& aStart, const TADFastenerDirections& aDirections,
                            const TScrewKind& aSog, const TScrewKind& aSchub);
};

} // namespace modules::onrafter
