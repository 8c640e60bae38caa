// What the general connection drawing tests share: a general connection position with screws or with
// nails (its defaults) as the project's current one, a fastener of known size, a result whose fastener
// field a test sets, the drawing on the fixture's panel, and its pictures against the goldens.
#pragma once

#include "app/tests/module_graphic_fixture.h"
#include "model/positions/connection/al_position.h"
#include "modules/connection/forms/tests/al_new_position.h"
#include "modules/connection/graphics/al_graphic.h"
#include "modules/connection/graphics/alnail_graphic.h"

#include <QString>

#include <string>
#include <type_traits>

namespace modules::connection::testing {

using app::testing::DimensionIdsOf;
using app::testing::DimensionsOf;
using cad::TPoint3D;
using cad::TUniversalCADObject;

using ALDimension = app::testing::TDrawnDimension;

// A new general connection position of the drawing's module as the current one (beam 100 x 180, 300
// above and below the origin; one horizontal timber plate 80 thick, 160 wide, 300 left and right;
// permanent Y load 1 kN; fasteners at 45 degrees when inclined), and the drawing G of it. The screw is
// countersunk, 8 mm, head 15 mm, 160 mm long; the nail countersunk, 4 mm, head 8 mm, 100 mm long.
template <class G, class TPosition, class TFastener, class TArticle>
class ALCommonGraphicTest : public app::testing::ModuleGraphicTest<G>
{
protected:
    static constexpr bool cNails = std::is_same_v<TPosition, model::TALNailPosition>;

    void MakePosition(model::TSkarvelProject& aProject) override
    {
        position = NewALPositionOf<TPosition>(aProject);
        if constexpr (cNails) {
            app::testing::MakeCountersunk(fastener.record, 4, 8);
            article.record.SetLength(100);
        } else {
            app::testing::MakeCountersunk(fastener.record, 8, 15);
            article.record.SetLength(160);
        }
    }

    void ReleasePosition() override { position->ClearResults(); }

    const char* GoldenFolder() const override { return "modules/connection/graphics/tests/golden/"; }

    // The current result: n0 x n90 fasteners, along the horizontal plate 120 from its ends and 180
    // apart, across it 40 from its edges and 80 apart (they fill the plate exactly for 3 x 2); without
    // its fastener and article when aWithFastener is false.
    auto& SetResult(int n0, int n90, bool aWithFastener = true)
    {
        position->ClearResults();
        auto& result = *position->ResultList().NewResult(aWithFastener ? &fastener.record : nullptr,
                                                         aWithFastener ? &article.record : nullptr);
        if constexpr (cNails) {
            result.NumberFasteners_n0Sl = n0;
            result.NumberFasteners_n90Sl = n90;
        } else {
            result.AnzahlSchrauben_n0Sl = n0;
            result.AnzahlSchrauben_n90Sl = n90;
        }
        result.Abstand_a_E0Sll = 120;
        result.Abstand_a_S0Sl = 180;
        result.Abstand_a_E0Slr = 120;
        result.Abstand_a_E90Slo = 40;
        result.Abstand_a_S90Sl = 80;
        result.Abstand_a_E90Slu = 40;
        result.IsPlausible = true;
        position->SetCurrentResult(&result);
        return result;
    }

    TPosition* position = nullptr;
    app::testing::TTestRecord<TFastener> fastener{1};
    app::testing::TTestRecord<TArticle> article{2};
};

// The drawing with screws, in the group "Schrauben".
class ALGraphicTest
    : public ALCommonGraphicTest<TALGraphic, model::TALPosition, model::TScrew, model::TScrewArticle>
{
};

// The drawing with nails, in the group "Nails".
class ALNailGraphicTest
    : public ALCommonGraphicTest<TALNailGraphic, model::TALNailPosition, model::TNail, model::TNailArticle>
{
};

} // namespace modules::connection::testing
