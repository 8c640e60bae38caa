// What the tests of the spacing plan share: a screw position as the project's current one and the
// plan on a shown panel, with its point lists opened to the tests, and readers of its lines and
// texts.
#pragma once

#include "app/tests/drawing_fixture.h"
#include "cad/document/cad_document.h"
#include "cad/entities/line.h"
#include "cad/entities/text.h"
#include "model/dm_skarvel.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/project/skarvel_project.h"
#include "modules/onrafter/graphics/ad_abstaende_graphic.h"

#include <memory>
#include <vector>

namespace modules::onrafter::testing {

class TTestADAbstaendeGraphic : public TADAbstaendeGraphic
{
public:
    using TADAbstaendeGraphic::TADAbstaendeGraphic;
    using TADCommonAbstaendeGraphic::FplDachAussen;
    using TADCommonAbstaendeGraphic::FplDachbereiche;
};

// A building record in metres and degrees.
inline void SetBuilding(model::TADCommonGebaeude& g, engineering::TGebaeude aRoof, double L, double B,
                        double H, double uT, double uG, double uF, double aT, double aW = 0)
{
    g.FGebaeude = aRoof;
    g.FLaenge = L;
    g.FBreite = B;
    g.FHoehe = H;
    g.FUeberstandTraufe = uT;
    g.FUeberstandGiebelWalm = uG;
    g.FUeberstandFirst = uF;
    g.FNeigungTraufe = aT;
    g.FNeigungWalm = aW;
}

// The text of a multi-line text without its font prefix.
inline QString PlainText(const cad::TMText_& aText)
{
    return aText.TextStr().section(QLatin1Char(';'), 1);
}

// The position starts with the defaults of a screw position: the gable building 15 m long, 10 m
// wide, 9 m high, overhangs 0.1 m, slope 40°.
class ADAbstaendeGraphicTest : public app::testing::DrawingTest
{
protected:
    void SetUp() override
    {
        app::testing::DrawingTest::SetUp();
        position = model::dmSkarvel->Project()->Positions().NewADPosition();
        position->InitDefaultValues();
        model::dmSkarvel->Project()->SetCurrentPosition(position);
        plan = std::make_unique<TTestADAbstaendeGraphic>(Panel());
    }

    void TearDown() override
    {
        plan.reset();
        app::testing::DrawingTest::TearDown();
    }

    model::TADCommonGebaeude& building() { return position->Gebaeude(); }

    void show(TADAbstaendeGraphicInput aInput)
    {
        plan->SetGraphicInput(aInput);
        plan->ChangeView();
    }

    const cad::TUniversalCADObject* group(const QString& aName) const
    {
        return app::testing::FindGroup(*plan->Document(), aName);
    }

    std::vector<const cad::TLine_*> lines() const
    {
        return app::testing::EntitiesOf<cad::TLine_>(group(QStringLiteral("Raender")));
    }

    std::vector<const cad::TMText_*> texts(const QString& aGroup) const
    {
        return app::testing::EntitiesOf<cad::TMText_>(group(aGroup));
    }

    QStringList textStrings(const QString& aGroup) const
    {
        QStringList result;
        for (const cad::TMText_* text : texts(aGroup))
            result << PlainText(*text);
        return result;
    }

    model::TADPosition* position = nullptr;
    std::unique_ptr<TTestADAbstaendeGraphic> plan;
};

} // namespace modules::onrafter::testing
