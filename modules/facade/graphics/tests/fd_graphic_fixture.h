// What the tests of the facade drawing share: a facade position as the project's current one and
// the graphic on a shown panel, with its fields opened to the tests.
#pragma once

#include "app/tests/drawing_fixture.h"
#include "app/tests/scene_readers.h"
#include "cad/document/cad_document.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/positions/facade/fd_position.h"
#include "model/project/skarvel_project.h"
#include "modules/facade/graphics/fd_graphic.h"

#include <memory>

namespace modules::facade::testing {

class TTestFDGraphic : public TFDGraphic
{
public:
    using TFDGraphic::FDaemmstoffCut;
    using TFDGraphic::FKonterlatteLinksCut;
    using TFDGraphic::FPfostenLinksCut;
    using TFDGraphic::FPfostenMitteCut;
    using TFDGraphic::FPfostenRechtsCut;
    using TFDGraphic::FplDaemmstoff;
    using TFDGraphic::FplGebaeude;
    using TFDGraphic::FplKonterlatteLinks;
    using TFDGraphic::FplKonterlatteMitte;
    using TFDGraphic::FplKonterlatteRechts;
    using TFDGraphic::FplPfostenLinks;
    using TFDGraphic::FplPfostenMitte;
    using TFDGraphic::FplPfostenRechts;
    using TFDGraphic::FplSchalung;
    using TFDGraphic::FSchalungCut;
    using TFDGraphic::GetHintText;
    using TFDGraphic::TFDGraphic;
};

// The position starts with the defaults of a facade position: the gable building 15 m long, 10 m
// wide, 9 m high, slope 40°, all four walls designed; posts 200 x 100 mm at 650 mm, boarding
// 24 mm, insulation 100 mm, counter battens 40 x 60 mm. The jitter of the cut lines is seeded.
class FDGraphicTest : public app::testing::DrawingTest
{
protected:
    void SetUp() override
    {
        app::testing::DrawingTest::SetUp();
        position = model::dmSkarvel->Project()->Positions().NewFDPosition();
        position->InitDefaultValues();
        model::dmSkarvel->Project()->SetCurrentPosition(position);
        graphic = std::make_unique<TTestFDGraphic>(Panel());
        graphic->SetJitterSeed(1);
    }

    void TearDown() override
    {
        graphic.reset();
        app::testing::DrawingTest::TearDown();
    }

    // The building's roof form and dimensions, m and degrees.
    void setBuilding(engineering::TGebaeude aRoof, double aLaenge, double aBreite, double aHoehe,
                     double aNeigungTraufe = 0, double aNeigungWalm = 0)
    {
        model::TFDGebaeude& g = position->Gebaeude();
        g.FGebaeude = aRoof;
        g.FLaenge = aLaenge;
        g.FBreite = aBreite;
        g.FHoehe = aHoehe;
        g.FNeigungTraufe = aNeigungTraufe;
        g.FNeigungWalm = aNeigungWalm;
    }

    // The input shown in the view, as a page switch and a view command do it.
    void show(TFDGraphicInput aInput, TFDGraphicView aView)
    {
        graphic->SetGraphicInput(aInput);
        graphic->ChangeView(aView);
    }

    const cad::TUniversalCADObject* group(const QString& aName) const
    {
        return app::testing::FindGroup(*graphic->Document(), aName);
    }

    // Countersunk screws as the chosen results: suction d 8, head 16, 300 mm long; shear d 6, head
    // 12, 240 mm long. Either kind may be left unchosen.
    void chooseScrews(bool aSog = true, bool aSchub = true)
    {
        for (auto [screw, d] : {std::pair{&sogScrew, 8.0}, std::pair{&schubScrew, 6.0}}) {
            screw->record.SetHeadType(engineering::TFastenerHeadType::Countersunk);
            screw->record.SetDiameterOuterThread(d);
            screw->record.SetDiameterHead(2 * d);
        }
        sogArticle.record.SetLength(300);
        schubArticle.record.SetLength(240);
        position->ClearResults();
        if (aSog)
            position->SetCurrentResultSog(
                position->ResultListSog().NewResult(&sogScrew.record, &sogArticle.record));
        if (aSchub)
            position->SetCurrentResultSchub(
                position->ResultListSchub().NewResult(&schubScrew.record, &schubArticle.record));
    }

    model::TFDPosition* position = nullptr;
    std::unique_ptr<TTestFDGraphic> graphic;
    app::testing::TTestRecord<model::TScrew> sogScrew{1};
    app::testing::TTestRecord<model::TScrew> schubScrew{2};
    app::testing::TTestRecord<model::TScrewArticle> sogArticle{3};
    app::testing::TTestRecord<model::TScrewArticle> schubArticle{4};
};

} // namespace modules::facade::testing
