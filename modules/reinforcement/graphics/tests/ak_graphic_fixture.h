// What the notch drawing tests share: the frame's drawing fixture with a notch reinforcement position
// (its defaults) as the project's current one, a screw of known size and a result laid out as a test
// chooses, the drawing on the fixture's panel with its jitter seeded, and readers of its dimensions.
#pragma once

#include "app/tests/drawing_fixture.h"
#include "app/tests/scene_readers.h"
#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/line.h"
#include "core/objectstore/universal_object.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/project/skarvel_project.h"
#include "modules/reinforcement/graphics/ak_graphic.h"
#include "modules/reinforcement/graphics/tests/reinforcement_graphic_fixture.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace modules::reinforcement::testing {

using cad::TPoint3D;
using cad::TUniversalCADObject;

// Opens the hint and the jitter generator to the tests.
class TTestAKGraphic : public TAKGraphic
{
public:
    using TAKGraphic::GetHintText;
    using TAKGraphic::TAKGraphic;
};

using AKDimension = TDrawnDimension;

inline std::vector<AKDimension> AKDimensions(const TAKGraphic& aGraphic)
{
    return DimensionsOf(aGraphic);
}

inline std::vector<int> AKDimensionIds(const TAKGraphic& aGraphic)
{
    return DimensionIdsOf(aGraphic);
}

// A new notch position (h 240, h_ef 180, b 140; support a 50, b_A 120, l_A 120, overhang 50; G 5 kN,
// e 0; screws from below) as the current one, and a drawing of it on the fixture's 800 x 600 panel.
// The screw is countersunk, 8 mm, 160 mm long.
class AKGraphicTest : public app::testing::DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        model::TSkarvelProject& project = *model::dmSkarvel->Project();
        position = project.Positions().NewAKPosition();
        project.SetCurrentPosition(position);
        graphic = std::make_unique<TTestAKGraphic>(Panel());
        graphic->SetJitterSeed(4711);
    }

    void TearDown() override
    {
        graphic.reset();
        DrawingTest::TearDown();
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

    void Show(TAKGraphicInput aInput, TAKGraphicView aView)
    {
        graphic->SetGraphicInput(aInput);
        graphic->ChangeView(aView);
    }

    const TUniversalCADObject* group(const char* aName) const
    {
        return app::testing::FindGroup(*graphic->Document(), QString::fromLatin1(aName));
    }

    model::TAKPosition* position = nullptr;
    TTestScrew testScrew{160};
    model::TScrew& screw = testScrew.screw;
    model::TScrewArticle& article = testScrew.article;
    std::unique_ptr<TTestAKGraphic> graphic;
};

} // namespace modules::reinforcement::testing
