// What the notch drawing tests share: the frame's drawing fixture with a notch reinforcement position
// (its defaults) as the project's current one, a screw of known size and a result laid out as a test
// chooses, the drawing on the fixture's panel with its jitter seeded, and readers of its dimensions.
#pragma once

#include "model/positions/reinforcement/ak_position.h"
#include "modules/reinforcement/graphics/ak_graphic.h"
#include "modules/reinforcement/graphics/tests/reinforcement_graphic_fixture.h"

namespace modules::reinforcement::testing {

using cad::TPoint3D;
using cad::TUniversalCADObject;

using AKDimension = ReinforcementDimension;
using TTestAKGraphic = TTestGraphic<TAKGraphic>;

inline std::vector<AKDimension> AKDimensions(const TAKGraphic& aGraphic)
{
    return Dimensions(aGraphic);
}

inline std::vector<int> AKDimensionIds(const TAKGraphic& aGraphic)
{
    return DimensionIds(aGraphic);
}

// A new notch position (h 240, h_ef 180, b 140; support a 50, b_A 120, l_A 120, overhang 50; G 5 kN,
// e 0; screws from below) as the current one, and a drawing of it on the fixture's 800 x 600 panel.
// The screw is countersunk, 8 mm, 160 mm long.
class AKGraphicTest : public ReinforcementGraphicTest<TAKGraphic>
{
protected:
    void MakePosition(model::TSkarvelProject& aProject) override
    {
        position = aProject.Positions().NewAKPosition();
        aProject.SetCurrentPosition(position);
    }

    // The current result: n screws in one row aE0 behind the notch face, aE90 from the sides, aS90
    // apart.
    model::ak::TAKResult& SetResult(int n, double aE0 = 60, double aE90 = 30, double aS90 = 80)
    {
        position->ClearResults();
        model::ak::TAKResult& result = *position->ResultList().NewResult(&screw, &article);
        result.AnzahlSchrauben = n;
        result.Abstand_a_E0 = aE0;
        result.Abstand_a_E90 = aE90;
        result.Abstand_a_S90 = aS90;
        result.IsPlausible = true;
        position->SetCurrentResult(&result);
        return result;
    }

    model::TAKPosition* position = nullptr;
};

} // namespace modules::reinforcement::testing
