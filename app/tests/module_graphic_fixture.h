// What the module drawing tests share: the module's drawing with its hint opened to the tests, made on
// the drawing fixture's panel once the test's position is the project's current one; the page shown in
// a view, the groups and dimensions it drew, its picture as the report draws it against a golden, and
// countersunk fasteners of a size the test gives, and the projects without a position of the module.
#pragma once

#include "app/graphics/tests/graphic_fixture.h"
#include "app/tests/drawing_fixture.h"
#include "app/tests/scene_readers.h"
#include "app/tests/text_legibility.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/positions/connection/al_position.h"
#include "model/project/skarvel_position_list.h"
#include "model/project/skarvel_project.h"
#include "testsupport/golden_image.h"
#include "testsupport/test_data.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app::testing {

// The module's drawing G with its hint opened to the tests.
template <class G> class TTestGraphic : public G
{
public:
    using G::G;
    using G::GetHintText;
};

// The dimensions of the drawing's group "Dimensions" in their order, and their ids.
inline std::vector<TDrawnDimension> DimensionsOf(const TCustomGraphic& aGraphic)
{
    return DimensionsOf(FindGroup(*aGraphic.Document(), QStringLiteral("Dimensions")));
}

inline std::vector<int> DimensionIdsOf(const TCustomGraphic& aGraphic)
{
    std::vector<int> ids;
    for (const TDrawnDimension& d : DimensionsOf(aGraphic))
        ids.push_back(d.id);
    return ids;
}

// The drawing's picture as the report draws it (600 x 400 pixels at zoom 1) against the golden
// <aFolder><aName>.png, aFolder below the source tree; empty when they match, else what differs.
inline std::string ReportPictureMismatch(TCustomGraphic& aGraphic, const char* aFolder, const QString& aName)
{
    SettleView(aGraphic);
    QImage picture(600, 400, QImage::Format_RGB32);
    if (!aGraphic.DrawToBitmap(picture, 1.0))
        return "no picture";
    return testsupport::compareWithGolden(picture, testsupport::TestDataPath(aFolder) + aName +
                                                       QStringLiteral(".png"));
}

// Countersunk screws and nails of the thread and head diameters given (mm).
inline void MakeCountersunk(model::TScrew& aScrew, double aDiameter, double aHeadDiameter)
{
    aScrew.SetHeadType(engineering::TFastenerHeadType::Countersunk);
    aScrew.SetDiameterOuterThread(aDiameter);
    aScrew.SetDiameterHead(aHeadDiameter);
}

inline void MakeCountersunk(model::TNail& aNail, double aDiameter, double aHeadDiameter)
{
    aNail.SetHeadType(engineering::TFastenerHeadType::Countersunk);
    aNail.SetDiameterThread(aDiameter);
    aNail.SetDiameterHead(aHeadDiameter);
}

// The ways the project lacks a position of the module, set up in turn, each followed by aCheck(what):
// no current position, a position of another module (a general connection) as the current one, and
// no data module.
inline void ForEachProjectWithoutModulePosition(const std::function<void(const char*)>& aCheck)
{
    model::dmSkarvel->Project()->SetCurrentPosition(nullptr);
    aCheck("no current position");
    model::TSkarvelProject& project = *model::dmSkarvel->Project();
    project.SetCurrentPosition(project.Positions().NewALPosition());
    aCheck("a position of another module");
    model::dmSkarvel.reset();
    aCheck("no data module");
}

// A drawing test of one module: MakePosition puts a new position of the module into the project as its
// current one, then the drawing G is made on the fixture's 800 x 600 panel. After the test the drawing
// goes first, then ReleasePosition lets go of what the test gave the position.
template <class G> class ModuleGraphicTest : public DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        MakePosition(*model::dmSkarvel->Project());
        graphic = std::make_unique<TTestGraphic<G>>(Panel());
    }

    void TearDown() override
    {
        graphic.reset();
        ReleasePosition();
        DrawingTest::TearDown();
    }

    virtual void MakePosition(model::TSkarvelProject& aProject) = 0;
    virtual void ReleasePosition() {}

    // The page in the view, as a page switch and a view command show it.
    template <class TInput, class TView> void Show(TInput aInput, TView aView)
    {
        graphic->SetGraphicInput(aInput);
        graphic->ChangeView(aView);
    }

    const cad::TUniversalCADObject* group(const char* aName) const
    {
        return FindGroup(*graphic->Document(), QString::fromLatin1(aName));
    }

    // The page in the view as the report draws it against <GoldenFolder()><aName>.png, and every text
    // of it readable on the screen.
    template <class TInput, class TView> void ExpectPicture(TInput aInput, TView aView, const QString& aName)
    {
        Show(aInput, aView);
        const std::string mismatch = ReportPictureMismatch(*graphic, GoldenFolder(), aName);
        EXPECT_TRUE(mismatch.empty()) << aName.toStdString() << ": " << mismatch;
        EXPECT_TRUE(TextsReadable(*graphic)) << aName.toStdString();
    }

    // The page in the view, settled on the screen: every text readable.
    template <class TInput, class TView>
    void ExpectTextsReadable(TInput aInput, TView aView, const std::string& aWhat)
    {
        Show(aInput, aView);
        SettleView(*graphic);
        EXPECT_TRUE(TextsReadable(*graphic)) << aWhat;
    }

    // The folder of the module's golden pictures below the source tree, with its trailing slash.
    virtual const char* GoldenFolder() const = 0;

    std::unique_ptr<TTestGraphic<G>> graphic;
};

} // namespace app::testing
