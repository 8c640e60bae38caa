// What the tests of the build-up drawings share: a screw or nail position as the project's current
// one and its graphic on a shown panel, with its fields and operations opened to the tests, and
// catalogue fasteners for the chosen results.
#pragma once

#include "app/tests/drawing_fixture.h"
#include "app/tests/scene_readers.h"
#include "cad/document/cad_document.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/project/skarvel_project.h"
#include "modules/onrafter/graphics/ad_graphic.h"
#include "modules/onrafter/graphics/ad_nail_graphic.h"

#include <memory>

namespace modules::onrafter::testing {

template <class TGraphic> class TTestGraphic : public TGraphic
{
public:
    using app::TSkarvelGraphic::AlignTexture;
    using TADCommonGraphic::FDaemmstoffCut;
    using TADCommonGraphic::FKonterlatteLinksCut;
    using TADCommonGraphic::FplDaemmstoff;
    using TADCommonGraphic::FplKonterlatteLinks;
    using TADCommonGraphic::FplKonterlatteMitte;
    using TADCommonGraphic::FplKonterlatteRechts;
    using TADCommonGraphic::FplSchalung;
    using TADCommonGraphic::FplSparrenLinks;
    using TADCommonGraphic::FSchalungCut;
    using TADCommonGraphic::FSparrenLinksCut;
    using TADCommonGraphic::GetHintText;
    using TGraphic::TGraphic;
};
using TTestADGraphic = TTestGraphic<TADGraphic>;
using TTestADNailGraphic = TTestGraphic<TADNailGraphic>;

using app::testing::TTestRecord;

// The position starts with the defaults of its module: the gable building 15 m long, 10 m wide,
// 9 m high, overhangs 0.1 m, slope 40°; rafters 200 x 100 mm at 650 mm, no boarding (24 mm when
// present), insulation 100 mm (nails: 35 mm), counter battens 40 x 60 mm; no calculation yet. The
// jitter of the cut lines is seeded.
template <class TGraphic, class TPosition> class OnRafterGraphicTest : public app::testing::DrawingTest
{
protected:
    void SetUp() override
    {
        app::testing::DrawingTest::SetUp();
        model::TSkarvelPositionList& positions = model::dmSkarvel->Project()->Positions();
        if constexpr (std::is_same_v<TPosition, model::TADPosition>)
            position = positions.NewADPosition();
        else
            position = positions.NewADNailPosition();
        position->InitDefaultValues();
        model::dmSkarvel->Project()->SetCurrentPosition(position);
        graphic = std::make_unique<TGraphic>(Panel());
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

    TPosition* position = nullptr;
    std::unique_ptr<TGraphic> graphic;
};

class ADGraphicTest : public OnRafterGraphicTest<TTestADGraphic, model::TADPosition>
{
protected:
    // Countersunk screws as the chosen results, 300 mm long (through batten, insulation and
    // boarding into the rafter): suction d 8, head 16; shear d 6, head 12. Either kind may be left
    // unchosen.
    void chooseScrews(bool aSog = true, bool aSchub = true)
    {
        for (auto [screw, d] : {std::pair{&sogScrew, 8.0}, std::pair{&schubScrew, 6.0}}) {
            screw->record.SetHeadType(engineering::TFastenerHeadType::Countersunk);
            screw->record.SetDiameterOuterThread(d);
            screw->record.SetDiameterHead(2 * d);
        }
        article.record.SetLength(300);
        position->ClearResults();
        if (aSog)
            position->SetCurrentResultSog(
                position->ResultListSog().NewResult(&sogScrew.record, &article.record));
        if (aSchub)
            position->SetCurrentResultSchub(
                position->ResultListSchub().NewResult(&schubScrew.record, &article.record));
    }

    TTestRecord<model::TScrew> sogScrew{1};
    TTestRecord<model::TScrew> schubScrew{2};
    TTestRecord<model::TScrewArticle> article{3};
};

class ADNailGraphicTest : public OnRafterGraphicTest<TTestADNailGraphic, model::TADNailPosition>
{
protected:
    // Nails of the head type as the chosen results, 160 mm long: suction d 4, head 8; shear d 3,
    // head 6.
    void chooseNails(engineering::TFastenerHeadType aHead = engineering::TFastenerHeadType::Round)
    {
        for (auto [nail, d] : {std::pair{&sogNail, 4.0}, std::pair{&schubNail, 3.0}}) {
            nail->record.SetHeadType(aHead);
            nail->record.SetDiameterThread(d);
            nail->record.SetDiameterHead(2 * d);
        }
        article.record.SetLength(160);
        position->ClearResults();
        position->SetCurrentResultSog(position->ResultListSog().NewResult(&sogNail.record, &article.record));
        position->SetCurrentResultSchub(
            position->ResultListSchub().NewResult(&schubNail.record, &article.record));
    }

    TTestRecord<model::TNail> sogNail{1};
    TTestRecord<model::TNail> schubNail{2};
    TTestRecord<model::TNailArticle> article{3};
};

} // namespace modules::onrafter::testing
