// The product drawing base: screws and nails drawn from catalogue data, head by head.
#include "app/graphics/skarvel_graphic.h"

#include "cad/entities/arrow.h"
#include "cad/entities/circle.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"

#include <algorithm>

namespace app {

using cad::TPoint3D;
using engineering::TFastenerHeadType;

namespace {
// The flag word of the fastener bodies: filled top, bottom and walls.
constexpr std::int32_t cFastenerFlags = 7;
} // namespace

void TSkarvelGraphic::AddCone(const TPoint3D& aBase, const TPoint3D& aAxis, double aRadius, double aLength,
                              int aSegments)
{
    // Drawn as an arrow entity with base radius aRadius narrowing over aLength. The flags are set
    // only when the entity exists.
    if (cad::TArrow_* cone = AddArrowEntity(aAxis, cColorBlack, aBase.FromWcsToOcs(aAxis), 0, aRadius, 0,
                                            aLength, aSegments, QString()))
        cone->SetMvxFlag(cFastenerFlags);
}

cad::TCircle_* TSkarvelGraphic::AddCylinder(const TPoint3D& aBase, const TPoint3D& aAxis, double aRadius,
                                            double aThickness, int aSegments)
{
    // A circle with thickness gives the cylinder. The pointer, which may be null, is returned so
    // callers can change its top radius.
    cad::TCircle_* cylinder =
        AddCircleEntity(aAxis, cColorBlack, aBase.FromWcsToOcs(aAxis), aRadius, aThickness, aSegments);
    if (cylinder != nullptr)
        cylinder->SetMvxFlag(cFastenerFlags);
    return cylinder;
}

void TSkarvelGraphic::AddShankAndTip(const TPoint3D& aStart, const TPoint3D& aAxis, double d, double aShank,
                                     double aTip)
{
    // d is a diameter, so both parts use d / 2. The tip cone starts where the shank ends, and both
    // are drawn with 16 segments.
    AddCylinder(aStart, aAxis, d / 2, aShank, 16);
    AddCone(aStart + aAxis.Scale(aShank), aAxis, d / 2, aTip, 16);
}

TPoint3D TSkarvelGraphic::AddScrew(const model::TScrew* aScrew, const model::TScrewArticle* aArticle,
                                   const TPoint3D& aPosition, const TPoint3D& aDirection)
{
    // Without screw or article, nothing is drawn and the position is returned as given. The same
    // happens for an unlisted head type.
    if (aScrew == nullptr || aArticle == nullptr)
        return aPosition;
    switch (aScrew->HeadType()) {
    case TFastenerHeadType::Countersunk:
        AddScrewCountersunk(*aScrew, *aArticle, aPosition, aDirection);
        break;
    case TFastenerHeadType::Wafer:
        AddScrewWafer(*aScrew, *aArticle, aPosition, aDirection);
        break;
    case TFastenerHeadType::Pan:
        AddScrewPan(*aScrew, *aArticle, aPosition, aDirection);
        break;
    case TFastenerHeadType::Cylinder:
        AddScrewCylinder(*aScrew, *aArticle, aPosition, aDirection);
        break;
    default:
        return aPosition;
    }
    const double headRadius = std::max(aScrew->DiameterHead(), aScrew->DiameterOuterThread()) / 2;
    // The text obstacle covers the article's whole length at the larger of the head and thread
    // radii. It is added only after a head was drawn.
    AddTextObstacle(aPosition, aPosition + aDirection.Scale(aArticle->Length() * FScale),
                    headRadius * FScale);
    return aPosition;
}

TPoint3D TSkarvelGraphic::AddNail(const model::TNail* aNail, const model::TNailArticle* aArticle,
                                  const TPoint3D& aPosition, const TPoint3D& aDirection)
{
    if (aNail == nullptr || aArticle == nullptr)
        return aPosition;
    // Round and D heads are drawn the same way.
    switch (aNail->HeadType()) {
    case TFastenerHeadType::Countersunk:
        AddNailCountersunk(*aNail, *aArticle, aPosition, aDirection);
        break;
    case TFastenerHeadType::Round:
    case TFastenerHeadType::D:
        AddNailRound(*aNail, *aArticle, aPosition, aDirection);
        break;
    default:
        return aPosition;
    }
    // The obstacle works as for screws, using the nail's thread diameter.
    const double headRadius = std::max(aNail->DiameterHead(), aNail->DiameterThread()) / 2;
    AddTextObstacle(aPosition, aPosition + aDirection.Scale(aArticle->Length() * FScale),
                    headRadius * FScale);
    return aPosition;
}

// A catalogue without head or tip length gets d for it; the shank is what the article's length
// leaves after both, so the screw is never drawn longer than its article.
void TSkarvelGraphic::AddScrewCountersunk(const model::TScrew& aScrew, const model::TScrewArticle& aArticle,
                                          const TPoint3D& aPosition, const TPoint3D& aDirection)
{
    // Example with S 1, d 5, L 60 and no head or tip length: hl 5, t 5, shank 50.
    const double S = FScale;
    const double d = aScrew.DiameterOuterThread() * S, dh = aScrew.DiameterHead() * S;
    const double L = aArticle.Length() * S;
    const double hl = aScrew.LengthHead() == 0 ? d : aScrew.LengthHead() * S;
    const double t = aScrew.LengthTip() == 0 ? d : aScrew.LengthTip() * S;
    const double shank = L - hl - t;
    const TPoint3D& u = aDirection;
    // The head cone runs 2 × hl, so where the shank starts, at hl, it has narrowed to half the
    // head radius.
    AddCone(aPosition, u, dh / 2, 2 * hl, 32);
    AddShankAndTip(aPosition + u.Scale(hl), u, d, shank, t);
}

void TSkarvelGraphic::AddScrewWafer(const model::TScrew& aScrew, const model::TScrewArticle& aArticle,
                                    const TPoint3D& aPosition, const TPoint3D& aDirection)
{
    // The head length is not used. The head is always d / 2 high, and the shank is L - t, starting
    // at the surface.
    const double S = FScale;
    const double d = aScrew.DiameterOuterThread() * S, dh = aScrew.DiameterHead() * S;
    const double L = aArticle.Length() * S;
    const double t = aScrew.LengthTip() == 0 ? d : aScrew.LengthTip() * S;
    const TPoint3D& u = aDirection;
    // The head stands on the surface.
    AddCylinder(aPosition - u.Scale(d / 2), u, dh / 2, d / 2, 32);
    AddShankAndTip(aPosition, u, d, L - t, t);
}

void TSkarvelGraphic::AddScrewPan(const model::TScrew& aScrew, const model::TScrewArticle& aArticle,
                                  const TPoint3D& aPosition, const TPoint3D& aDirection)
{
    // A zero head length is not replaced by d here, so it gives a head of no height.
    const double S = FScale;
    const double d = aScrew.DiameterOuterThread() * S, dh = aScrew.DiameterHead() * S;
    const double L = aArticle.Length() * S, hl = aScrew.LengthHead() * S;
    const double t = aScrew.LengthTip() == 0 ? d : aScrew.LengthTip() * S;
    const TPoint3D& u = aDirection;
    // Two truncated cones standing on the surface, widening towards it.
    if (cad::TCircle_* lower = AddCylinder(aPosition - u.Scale(hl / 2), u, dh / 2.5, hl / 2, 32))
        lower->SetTopRadius(dh / 2);
    if (cad::TCircle_* upper = AddCylinder(aPosition - u.Scale(hl), u, dh / 5, hl / 2, 32))
        upper->SetTopRadius(dh / 2.5);
    AddShankAndTip(aPosition, u, d, L - t, t);
}

void TSkarvelGraphic::AddScrewCylinder(const model::TScrew& aScrew, const model::TScrewArticle& aArticle,
                                       const TPoint3D& aPosition, const TPoint3D& aDirection)
{
    const double S = FScale;
    const double d = aScrew.DiameterOuterThread() * S, dh = aScrew.DiameterHead() * S;
    const double L = aArticle.Length() * S, hl = aScrew.LengthHead() * S;
    const double t = aScrew.LengthTip() == 0 ? d : aScrew.LengthTip() * S;
    // The head's hl / 2 counts towards L, so head, shank and tip together give the article length.
    const double shank = L - hl / 2 - t;
    const TPoint3D& u = aDirection;
    // The head is sunk into the member.
    AddCylinder(aPosition, u, dh / 2, hl / 2, 32);
    AddShankAndTip(aPosition + u.Scale(hl / 2), u, d, shank, t);
}

void TSkarvelGraphic::AddNailCountersunk(const model::TNail& aNail, const model::TNailArticle& aArticle,
                                         const TPoint3D& aPosition, const TPoint3D& aDirection)
{
    // A nail uses dh for its head depth and d for its tip length. With d 3, dh 7 and L 70 this
    // gives 7 + 60 + 3 = 70.
    const double S = FScale;
    const double d = aNail.DiameterThread() * S, dh = aNail.DiameterHead() * S, L = aArticle.Length() * S;
    const TPoint3D& u = aDirection;
    // The cone runs 2 × dh, so where the shank starts, at dh, it has narrowed to half the head
    // radius.
    AddCone(aPosition, u, dh / 2, 2 * dh, 32);
    AddShankAndTip(aPosition + u.Scale(dh), u, d, L - dh - d, d);
}

void TSkarvelGraphic::AddNailRound(const model::TNail& aNail, const model::TNailArticle& aArticle,
                                   const TPoint3D& aPosition, const TPoint3D& aDirection)
{
    const double S = FScale;
    const double d = aNail.DiameterThread() * S, dh = aNail.DiameterHead() * S, L = aArticle.Length() * S;
    const TPoint3D& u = aDirection;
    // The head cylinder is dh / 2 high and starts at the position. The shank follows it and is L -
    // dh / 2 - d long.
    AddCylinder(aPosition, u, dh / 2, dh / 2, 32);
    AddShankAndTip(aPosition + u.Scale(dh / 2), u, d, L - dh / 2 - d, d);
}

} // namespace app
