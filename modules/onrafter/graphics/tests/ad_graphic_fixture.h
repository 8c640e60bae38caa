// What the tests of the build-up drawing share: a screw position as the project's current one and
// the graphic on a shown panel, with its fields and operations opened to the tests.
#pragma once

#include "app/tests/drawing_fixture.h"
#include "cad/document/cad_document.h"
#include "model/dm_skarvel.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/project/skarvel_project.h"
#include "modules/onrafter/graphics/ad_graphic.h"

#include <memory>

namespace modules::onrafter::testing {

class TTestADGraphic : public TADGraphic
{
public:
    using TADCommonGraphic::FDaemmstoffCut;
    using TADCommonGraphic::FKonterlatteLinksCut;
    using TADCommonGraphic::FplDaemmstoff;
    using TADCommonGraphic::FplKonterlatteLinks;
    using TADCommonGraphic::FplSchalung;
    using TADCommonGraphic::FplSparrenLinks;
    using TADCommonGraphic::FSchalungCut;
    using TADCommonGraphic::FSparrenLinksCut;
    using TADGraphic::TADGraphic;
    using TSkarvelGraphic::AlignTexture;
};

// The position starts with the defaults of a screw position: the gable building 15 m long, 10 m
// wide, 9 m high, overhangs 0.1 m, slope 40°; rafters 200 x 100 mm at 650 mm, no boarding (24 mm
// when present), insulation 100 mm, counter battens 40 x 60 mm. The jitter of the cut lines is
// seeded.
class ADGraphicTest : public app::testing::DrawingTest
{
protected:
    void SetUp() override
    {
        app::testing::DrawingTest::SetUp();
        position = model::dmSkarvel->Project()->Positions().NewADPosition();
        position->InitDefaultValues();
        model::dmSkarvel->Project()->SetCurrentPosition(position);
        graphic = std::make_unique<TTestADGraphic>(Panel());
        graphic->SetJitterSeed(1);
    }

    void TearDown() override
    {
        graphic.reset();
        app::testing::DrawingTest::TearDown();
    }

    // The roof form with the building page's defaults for it.
    void setRoof(engineering::TGebaeude aRoof)
    {
        position->Gebaeude().FGebaeude = aRoof;
        position->Gebaeude().InitDefaultValues(false);
    }

    void setBoarding(bool aPresent) { position->Schalung().FVorhanden = aPresent; }

    // The input shown in the view, as a page switch and a view command do it.
    void show(TADGraphicInput aInput, TADGraphicView aView)
    {
        graphic->SetGraphicInput(aInput);
        graphic->ChangeView(aView);
    }

    const cad::TUniversalCADObject* group(const QString& aName) const
    {
        return app::testing::FindGroup(*graphic->Document(), aName);
    }

    model::TADPosition* position = nullptr;
    std::unique_ptr<TTestADGraphic> graphic;
};

} // namespace modules::onrafter::testing
