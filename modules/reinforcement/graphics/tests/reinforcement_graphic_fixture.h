// What the reinforcement drawing tests share: the module drawing fixture with a screw of known size,
// the module's drawing with its jitter seeded, readers of its dimension constructions, and the
// comparison of its pictures with their goldens.
#pragma once

#include "app/tests/module_graphic_fixture.h"
#include "cad/document/cad_document.h"
#include "core/objectstore/universal_object.h"
#include "model/catalogue/screw.h"
#include "modules/reinforcement/graphics/reinforcement_graphic.h"

#include <QString>

#include <vector>

namespace modules::reinforcement::testing {

using cad::TPoint3D;
using cad::TUniversalCADObject;

// One dimension construction: its id, the measured points, the dimension line and the text.
using ReinforcementDimension = app::testing::TDrawnDimension;

inline std::vector<ReinforcementDimension> Dimensions(const app::TSkarvelGraphic& aGraphic)
{
    return app::testing::DimensionsOf(aGraphic);
}

inline std::vector<int> DimensionIds(const app::TSkarvelGraphic& aGraphic)
{
    return app::testing::DimensionIdsOf(aGraphic);
}

using app::testing::TTestGraphic;

// The drawing G on the fixture's 800 x 600 panel, its jitter seeded; a countersunk screw of 8 mm,
// head 15 mm, 160 mm long. The module's fixture makes its position current first.
template <class G> class ReinforcementGraphicTest : public app::testing::ModuleGraphicTest<G>
{
protected:
    using Base = app::testing::ModuleGraphicTest<G>;
    using Base::graphic;

    void SetUp() override
    {
        Base::SetUp();
        screw.Init(&screwObject);
        article.Init(&articleObject);
        app::testing::MakeCountersunk(screw, 8, 15);
        article.SetLength(160);
        graphic->SetJitterSeed(4711);
    }

    // The picture of the input in the view, as the report draws it, against golden/<name>.png.
    template <class TInput, class TView> void ExpectPicture(TInput aInput, TView aView, const QString& aName)
    {
        graphic->SetJitterSeed(17);
        Base::ExpectPicture(aInput, aView, aName);
    }

    const char* GoldenFolder() const override { return "modules/reinforcement/graphics/tests/golden/"; }

    objectstore::TUniversalObject screwObject{1, 0, 0, 0, 0, QString(), nullptr};
    objectstore::TUniversalObject articleObject{2, 0, 0, 0, 0, QString(), nullptr};
    model::TScrew screw;
    model::TScrewArticle article;
};

} // namespace modules::reinforcement::testing
