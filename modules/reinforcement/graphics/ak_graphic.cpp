// The notch reinforcement drawing: its views, the scale, the order of the scene build and the hints.
#include "modules/reinforcement/graphics/ak_graphic.h"

#include "model/positions/control_tags.h"
#include "model/positions/reinforcement/ak_position.h"

#include <algorithm>

namespace modules::reinforcement {

// Builds the notch reinforcement scene from the project's current position. The scale is fixed
// first, then the beam and support corners are computed into FplTraeger and FplAuflager, and every
// draw step reads those lists. GetHintText maps a construction's sort order to a resource text
// number through a static table.
TAKGraphic::TAKGraphic(QWidget* aParent) : TReinforcementGraphic(aParent) {}

TAKGraphic::~TAKGraphic() = default;

model::TAKPosition* TAKGraphic::GetPosition() const
{
    return dynamic_cast<model::TAKPosition*>(CurrentPosition());
}

const model::ak::TAKResult* TAKGraphic::CurrentResult(const model::TAKPosition& aPosition)
{
    return aPosition.CurrentResult();
}

void TAKGraphic::CalcScale(const model::TAKPosition& aPosition)
{
    // Sizes are in millimetres; SetScaleDim takes the largest extent that shows in the current
    // view.
    const double h = aPosition.Traeger().FHoehe;
    const double b = aPosition.Traeger().FBreite;
    const double bA = aPosition.Auflager().FBreite;
    // The 275 added here is the drawn length of full-height beam behind the notch. For example,
    // distance 100, length 150 and overhang 50 give 575, so with a 400 mm beam the side view
    // scales by 575 / 950.
    const double length =
        aPosition.Auflager().FAbstand + aPosition.Auflager().FLaenge + aPosition.Auflager().FUeberstand + 275;
    SetScale(0.5);
    // The front view looks along the beam: its length does not count there.
    if (FGraphicView == gv2DVorn)
        SetScaleDim(std::max({h, b, bA}) / 750);
    else
        SetScaleDim(std::max({h, b, bA, length}) / 950);
    SetCameraDistance(1000);
}

void TAKGraphic::BuildScene()
{
    // Cleared before the position check, so a missing position leaves TraegerPoints and
    // AuflagerPoints empty rather than holding the previous build.
    FplTraeger.Clear();
    FplAuflager.Clear();
    FplTraeger_O.clear();
    FplTraeger_U.clear();
    FplTraeger_RO.clear();
    FplTraeger_RU.clear();
    const model::TAKPosition* position = GetPosition();
    if (position == nullptr)
        return;
    // CalcScale must come first, because the corner calculations multiply by Scale(). The draw
    // steps index the corners, so they must follow both Calc calls.
    CalcScale(*position);
    CalcTraeger(*position);
    CalcAuflager(*position);
    AddLights(0, 0, 5000);
    DrawQuerzugbereich(*position);
    DrawRaender();
    DrawSchrauben(*position);
    DrawDimensions(*position);
    DrawLoads(*position);
    DrawTraeger();
    DrawAuflager();
}

QString TAKGraphic::GetHintText(cad::TUniversalCADObject* aConstruction)
{
    using namespace model::ak;
    // Both edge-distance results share one hint text.
    static constexpr THint cAKHints[] = {
        {tagTraegerHoehe, 20000045},       {tagTraegerHoeheResttraeger, 20000017},
        {tagTraegerBreite, 20000046},      {tagAuflagerAbstand, 20000048},
        {tagAuflagerBreite, 20000049},     {tagAuflagerLaenge, 20000050},
        {tagAuflagerUeberstand, 20000051}, {tagAbstandEinwirkung, 20000026},
        {tagStaendigeLast, 20000027},      {tagVeraenderlicheLast, 20000029},
        {idAbstandE0, 20000066},           {idRandabstand, 20000066},
        {idSchraubenabstand, 20000067},    {idQuerzugbereich, 20000246},
    };
    return HintText(aConstruction, cAKHints);
}

} // namespace modules::reinforcement
