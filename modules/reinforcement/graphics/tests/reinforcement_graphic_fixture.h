// What the reinforcement drawing tests share: the frame's drawing fixture with a screw of known size,
// the module's drawing on the fixture's panel with its jitter seeded and its hints opened, readers of
// its dimension constructions, and the comparison of its pictures with their goldens.
#pragma once

#include "app/graphics/tests/graphic_fixture.h"
#include "app/tests/drawing_fixture.h"
#include "app/tests/scene_readers.h"
#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/line.h"
#include "core/objectstore/universal_object.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/project/skarvel_project.h"
#include "modules/reinforcement/graphics/reinforcement_graphic.h"
#include "testsupport/golden_image.h"
#include "testsupport/test_data.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace modules::reinforcement::testing {

using cad::TPoint3D;
using cad::TUniversalCADObject;

// One dimension construction: its id, the measured points, the dimension line and the text.
struct ReinforcementDimension
{
    int id;
    TPoint3D from, to;
    TPoint3D lineA, lineB;
    QString text;
};

inline std::vector<ReinforcementDimension> Dimensions(const app::TSkarvelGraphic& aGraphic)
{
    std::vector<ReinforcementDimension> result;
    for (TUniversalCADObject* construction : app::testing::Constructions(
             app::testing::FindGroup(*aGraphic.Document(), QStringLiteral("Dimensions")))) {
        const auto lines = app::testing::EntitiesIn<cad::TLine_>(construction);
        const QStringList texts = app::testing::TextsIn(construction);
        if (lines.size() < 3 || texts.isEmpty())
            continue;
        result.push_back({construction->SortOrder(), lines[0]->P1(), lines[1]->P1(), lines[2]->P1(),
                          lines[2]->P2(), texts.first()});
    }
    return result;
}

inline std::vector<int> DimensionIds(const app::TSkarvelGraphic& aGraphic)
{
    std::vector<int> ids;
    for (const ReinforcementDimension& d : Dimensions(aGraphic))
        ids.push_back(d.id);
    return ids;
}

// The module's drawing G with its hint opened to the tests.
template <class G> class TTestGraphic : public G
{
public:
    using G::G;
    using G::GetHintText;
};

// The drawing G on the fixture's 800 x 600 panel, its jitter seeded; a countersunk screw of 8 mm,
// head 15 mm, 160 mm long. The module's fixture makes its position current first.
template <class G> class ReinforcementGraphicTest : public app::testing::DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        MakePosition(*model::dmSkarvel->Project());
        screw.Init(&screwObject);
        article.Init(&articleObject);
        screw.SetHeadType(engineering::TFastenerHeadType::Countersunk);
        screw.SetDiameterOuterThread(8);
        screw.SetDiameterHead(15);
        article.SetLength(160);
        graphic = std::make_unique<TTestGraphic<G>>(Panel());
        graphic->SetJitterSeed(4711);
    }

    void TearDown() override
    {
        graphic.reset();
        DrawingTest::TearDown();
    }

    // A new position of the module as the project's current one.
    virtual void MakePosition(model::TSkarvelProject& aProject) = 0;

    void Show(TReinforcementGraphicInput aInput, TReinforcementGraphicView aView)
    {
        graphic->SetGraphicInput(aInput);
        graphic->ChangeView(aView);
    }

    const TUniversalCADObject* group(const char* aName) const
    {
        return app::testing::FindGroup(*graphic->Document(), QString::fromLatin1(aName));
    }

    // The picture of the input in the view, as the report draws it, against golden/<name>.png.
    void ExpectPicture(TReinforcementGraphicInput aInput, TReinforcementGraphicView aView,
                       const QString& aName)
    {
        graphic->SetJitterSeed(17);
        Show(aInput, aView);
        app::testing::SettleView(*graphic);
        QImage picture(600, 400, QImage::Format_RGB32);
        ASSERT_TRUE(graphic->DrawToBitmap(picture, 1.0)) << aName.toStdString();
        const std::string mismatch = testsupport::compareWithGolden(
            picture, testsupport::TestDataPath("modules/reinforcement/graphics/tests/golden/") + aName +
                         QStringLiteral(".png"));
        EXPECT_TRUE(mismatch.empty()) << aName.toStdString() << ": " << mismatch;
    }

    objectstore::TUniversalObject screwObject{1, 0, 0, 0, 0, QString(), nullptr};
    objectstore::TUniversalObject articleObject{2, 0, 0, 0, 0, QString(), nullptr};
    model::TScrew screw;
    model::TScrewArticle article;
    std::unique_ptr<TTestGraphic<G>> graphic;
};

} // namespace modules::reinforcement::testing
