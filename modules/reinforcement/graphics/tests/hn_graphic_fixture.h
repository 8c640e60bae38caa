// What the beam joint drawing tests share: the frame's drawing fixture with a joint position (its
// defaults: main beam 400 x 200, secondary beam 360 x 180 at 90 degrees) as the project's current one,
// a result laid out as a test chooses, the drawing on the fixture's panel with its jitter seeded, and
// a reader of the screws, which the drawing puts into the edges' group; the screw 240 mm long.
#pragma once

#include "cad/entities/line.h"
#include "model/dm_skarvel.h"
#include "model/positions/reinforcement/hn_position.h"
#include "model/project/skarvel_project.h"
#include "modules/reinforcement/graphics/hn_graphic.h"
#include "modules/reinforcement/graphics/tests/reinforcement_graphic_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace modules::reinforcement::testing {

class HNGraphicTest : public ReinforcementGraphicTest<THNGraphic>
{
protected:
    void SetUp() override
    {
        ReinforcementGraphicTest<THNGraphic>::SetUp();
        article.SetLength(240);
    }

    void MakePosition(model::TSkarvelProject& aProject) override
    {
        position = aProject.Positions().NewHNPosition();
        position->InitDefaultValues();
        aProject.SetCurrentPosition(position);
    }

    // The current result: n screws of the 240 mm article; the pairs spread evenly over the secondary
    // beam's width 180 less a_SC = 1.5 d = 12 (a_E90 = a_S90 = 168 / (pairs + 1)), the heads
    // a_MD = 85 from the joint face, the screws crossing it 120 from the head.
    model::hn::THNResult& SetResult(int n, const model::TScrewArticle* aArticle)
    {
        position->ClearResults();
        model::hn::THNResult& result = *position->ResultList().NewResult(&screw, aArticle);
        const double spacing = 168.0 / (n / 2 + 1);
        result.AnzahlSchrauben = n;
        result.Verankerungslaenge_l_adk = 120;
        result.Verankerungslaenge_l_ads = 120;
        result.Abstand_a_SC = 12;
        result.Abstand_a_E90_NT = spacing;
        result.Abstand_a_S90_NT = spacing;
        result.Abstand_a_S0_HT = spacing;
        result.Montagemass_a_MD = 85;
        result.IsPlausible = true;
        position->SetCurrentResult(&result);
        return result;
    }
    model::hn::THNResult& SetResult(int n) { return SetResult(n, &article); }

    // The screws of the edges' group: every entity there that is no edge line.
    std::vector<app::testing::TDrawnFastener> screws() const
    {
        std::vector<const cad::TCAD_Entity*> bodies;
        for (const cad::TCAD_Entity* entity : app::testing::EntitiesOf(group("Raender")))
            if (dynamic_cast<const cad::TLine_*>(entity) == nullptr)
                bodies.push_back(entity);
        return app::testing::FastenersIn(bodies);
    }

    model::THNPosition* position = nullptr;
};

} // namespace modules::reinforcement::testing
