// What the general connection drawing tests share: the frame's drawing fixture with a general
// connection position with screws (its defaults) as the project's current one, a screw of known size,
// a result whose fastener field a test sets, the drawing on the fixture's panel, and readers of its
// dimensions.
#pragma once

#include "app/graphics/tests/graphic_fixture.h"
#include "app/tests/drawing_fixture.h"
#include "app/tests/scene_readers.h"
#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "core/objectstore/universal_object.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/positions/connection/al_position.h"
#include "model/project/skarvel_project.h"
#include "modules/connection/graphics/al_graphic.h"
#include "testsupport/golden_image.h"
#include "testsupport/test_data.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace modules::connection::testing {

using cad::TPoint3D;
using cad::TUniversalCADObject;

// Opens the hint to the tests.
class TTestALGraphic : public TALGraphic
{
public:
    using TALGraphic::GetHintText;
    using TALGraphic::TALGraphic;
};

using ALDimension = app::testing::TDrawnDimension;

inline std::vector<ALDimension> ALDimensions(const TALGraphicBase& aGraphic)
{
    return app::testing::DimensionsOf(
        app::testing::FindGroup(*aGraphic.Document(), QStringLiteral("Dimensions")));
}

// The drawing's picture as the report draws it against golden/<name>.png; empty when they match.
inline std::string ALPictureMismatch(TALGraphicBase& aGraphic, const QString& aName)
{
    app::testing::SettleView(aGraphic);
    QImage picture(600, 400, QImage::Format_RGB32);
    if (!aGraphic.DrawToBitmap(picture, 1.0))
        return "no picture";
    return testsupport::compareWithGolden(
        picture, testsupport::TestDataPath("modules/connection/graphics/tests/golden/") + aName +
                     QStringLiteral(".png"));
}

inline std::vector<int> ALDimensionIds(const TALGraphicBase& aGraphic)
{
    std::vector<int> ids;
    for (const ALDimension& d : ALDimensions(aGraphic))
        ids.push_back(d.id);
    return ids;
}

// A new general connection position with screws as the current one (beam 100 x 180, 300 above and
// below the origin; one horizontal timber plate 80 thick, 160 wide, 300 left and right; permanent Y
// load 1 kN; straight screws at 45 degrees when inclined), and a drawing of it on the fixture's
// 800 x 600 panel. The screw is countersunk, 8 mm, 160 mm long.
class ALGraphicTest : public app::testing::DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        model::TSkarvelProject& project = *model::dmSkarvel->Project();
        position = project.Positions().NewALPosition();
        position->InitDefaultValues();
        project.SetCurrentPosition(position);
        screw.Init(&screwObject);
        article.Init(&articleObject);
        screw.SetHeadType(engineering::TFastenerHeadType::Countersunk);
        screw.SetDiameterOuterThread(8);
        screw.SetDiameterHead(15);
        article.SetLength(160);
        graphic = std::make_unique<TTestALGraphic>(Panel());
    }

    void TearDown() override
    {
        graphic.reset();
        position->ClearResults();
        DrawingTest::TearDown();
    }

    // The current result: n0 x n90 screws, along the horizontal plate 120 from its ends and 180
    // apart, across it 40 from its edges and 80 apart (they fill the plate exactly for 3 x 2).
    model::al::TALResult& SetResult(int n0, int n90)
    {
        position->ClearResults();
        model::al::TALResult& result = *position->ResultList().NewResult(&screw, &article);
        result.AnzahlSchrauben_n0Sl = n0;
        result.AnzahlSchrauben_n90Sl = n90;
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

    void Show(TALGraphicInput aInput, TALGraphicView aView)
    {
        graphic->SetGraphicInput(aInput);
        graphic->ChangeView(aView);
    }

    const TUniversalCADObject* group(const char* aName) const
    {
        return app::testing::FindGroup(*graphic->Document(), QString::fromLatin1(aName));
    }

    model::TALPosition* position = nullptr;
    objectstore::TUniversalObject screwObject{1, 0, 0, 0, 0, QString(), nullptr};
    objectstore::TUniversalObject articleObject{2, 0, 0, 0, 0, QString(), nullptr};
    model::TScrew screw;
    model::TScrewArticle article;
    std::unique_ptr<TTestALGraphic> graphic;
};

} // namespace modules::connection::testing
