// The build-up drawing of the on-rafter module with nails.
#pragma once

#include "modules/onrafter/graphics/ad_common_graphic.h"

namespace model {
class TADNailPosition;
class TNail;
class TNailArticle;
} // namespace model

namespace modules::onrafter {

class TADNailGraphic : public TADCommonGraphic
{
public:
    explicit TADNailGraphic(QWidget* aParent);

    // The project's current position as a nail position; null without a project, without a
    // current position, or when it belongs to another module.
    static const model::TADNailPosition* CurrentADNailPosition();
    const model::TADCommonPosition* Position() const override;

protected:
    void DrawFasteners(const model::TADCommonPosition& aPosition) override;
    std::int32_t FastenerSpacingTextId(bool aShear) const override;
    // "Naegel": on each counter batten a row of the chosen suction and shear nails. A kind without
    // a chosen result (no calculation yet) is left out; heads without a drawing draw nothing.
    void DrawNaegel(const model::TADNailPosition& aPosition);

private:
    struct TNailKind
    {
        const model::TNail* Nail;
        const model::TNailArticle* Article;
    };
    // One row from aStart: suction, shear, suction, shear nail.
    void DrawNaegelReihe(const cad::TPoint3D& aStart, const TADFastenerDirections& aDirections,
                         const TNailKind& aSog, const TNailKind& aSchub);
};

} // namespace modules::onrafter
