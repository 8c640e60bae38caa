// A report picture of a small on-rafter build-up at print resolution: rafter, translucent insulation
// and counter batten with the drawings' materials, two inclined screws, linear and aligned
// dimensions, a leader and a hatched cut face, drawn through the graphic base and the CAD entities.
#include "app/frame/dm_branding.h"
#include "app/graphics/skarvel_graphic.h"
#include "app/graphics/tests/graphic_fixture.h"
#include "cad/annotations/dimension_aligned.h"
#include "cad/annotations/dimension_linear.h"
#include "cad/annotations/leader.h"
#include "cad/document/cad_dimstyle.h"
#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/hatch.h"
#include "cad/view/cad_camera.h"
#include "core/objectstore/universal_object.h"
#include "model/catalogue/screw.h"
#include "testsupport/golden_image.h"
#include "testsupport/test_data.h"

#include <QImage>

#include <cmath>
#include <numbers>

namespace app {
namespace {

using cad::TPoint3D;
using cad::TUniversalCADObject;

// The build-up, 1000 mm of it, in the drawing plane: rafter 200 high below y = 0, insulation 160
// and counter batten 60 above, each a prism 120 deep towards the viewer (translucent materials);
// the screws run in the middle of that depth, the annotations lie in front.
class TBuildUpGraphic : public TSkarvelGraphic
{
public:
    using TSkarvelGraphic::TSkarvelGraphic;

    model::TScrew screw;
    model::TScrewArticle article;

protected:
    void SetupView() override { View()->ClientAreaCamera()->SetCameraStyle(cad::csOrthogonal); }

    void BuildScene() override
    {
        cad::TCAD_Document& doc = *Document();
        const double depth = 120;
        const auto layer = [&](const QString& name, double y0, double y1, const QString& brush) {
            GetOrCreateGroup(name, 0, false);
            AddConstruction(name, 0, false);
            AddClosedPolyline({0, 0, 1}, {{0, y0, 0}, {1000, y0, 0}, {1000, y1, 0}, {0, y1, 0}}, depth,
                              brush);
            AddOutlineLinesColored({{0, y1, depth}, {1000, y1, depth}}, {{0, y0, depth}, {1000, y0, depth}},
                                   cColorBlack);
        };
        layer(QStringLiteral("Sparren"), -200, 0, QStringLiteral("HolzHorizontal"));
        layer(QStringLiteral("Daemmung"), 0, 160, QStringLiteral("Daemmstoff"));
        layer(QStringLiteral("Konterlatte"), 160, 220, QStringLiteral("LattungHorizontal"));

        // A shear screw at 60 degrees to the rafter and a suction screw at right angles, both
        // from the top of the batten.
        GetOrCreateGroup(QStringLiteral("Schrauben"), 0, false);
        AddConstruction(QStringLiteral("Schrauben"), 0, false);
        const double a = 60 * std::numbers::pi / 180;
        const TPoint3D shearHead{250, 220, depth / 2}, shearAxis{std::cos(a), -std::sin(a), 0};
        AddScrew(&screw, &article, shearHead, shearAxis);
        AddScrew(&screw, &article, {750, 220, depth / 2}, {0, -1, 0});

        // The annotations, on top of the prisms.
        GetOrCreateGroup(QStringLiteral("Bemassung"), 0, false);
        TUniversalCADObject* c = AddConstruction(QStringLiteral("Bemassung"), 0, false);
        cad::TCAD_DimStyle* style = doc.DimStyles()->NewDimStyleEx(QStringLiteral("Aufbau"));
        style->SetDIMTXT(28);
        style->SetDIMASZ(22);
        style->SetDIMEXO(8);
        style->SetDIMEXE(12);
        style->SetDIMGAP(8);
        style->SetDIMDEC(0);
        doc.SetCurrentColIndex(cColorBlack);
        cad::TCAD_EntityList& list = *c->PrepareEntityList();
        const double z = 2 * depth;
        for (const auto& [y0, y1] : {std::pair{-200.0, 0.0}, {0.0, 160.0}, {160.0, 220.0}})
            list.AddDimensionLinear({1000, y0, z}, {1000, y1, z}, {1100, y1, z}, style->Handle());
        list.AddDimensionLinear({0, 220, z}, {1000, 220, z}, {1000, 330, z}, style->Handle());
        const TPoint3D shearTip = shearHead + shearAxis.Scale(400);
        cad::TDimensionAligned_* along = list.AddDimensionAligned(
            {shearHead.x, shearHead.y, z}, {shearTip.x, shearTip.y, z},
            TPoint3D{shearTip.x, shearTip.y, z} + TPoint3D{std::sin(a), std::cos(a), 0}.Scale(-90),
            style->Handle());
        along->SetText(QStringLiteral("L = <>"));
        cad::TLeader_* leader =
            list.AddLeader({{750, 120, z}, {620, 420, z}, {480, 420, z}}, style->Handle());
        leader->SetHasHookLine(1);
        list.AddMText(1, 1, 0, {0, 0, 1}, 0, 0, {470, 420, z}, {}, QStringLiteral("Schraube 8 x 400"),
                      QString(), 28, 0, 0, 0, 1, 0, 6, 0, 1);
        // The cut face of the rafter at its left end, hatched at 45 degrees; the hatch lies at the
        // height of its insertion point.
        cad::THatch_* hatch = list.AddHatch(1, 1, 0, {0, 0, 1}, QStringLiteral("ANSI31"), 0, {0, 0, z}, 0);
        cad::TCAD_EntityList& path = hatch->AddPath(1 | 16);
        const TPoint3D cut[] = {{0, -200, 0}, {80, -200, 0}, {80, 0, 0}, {0, 0, 0}};
        for (int i = 0; i < 4; ++i)
            path.AddLine(1, 1, 0, {0, 0, 1}, 0, cut[i], cut[(i + 1) % 4]);
        cad::THatchpatterndata rising;
        rising.PatternLineAngle = std::numbers::pi / 4;
        rising.PatternLineOffset = {-12 * std::sqrt(0.5), 12 * std::sqrt(0.5)};
        hatch->SetPatternLineData({rising});
    }
};

class BuildUpPicture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        panel = testing::ShownPanel();
        graphic = std::make_unique<TBuildUpGraphic>(panel.get());
        graphic->SetScale(1);
        graphic->SetScaleDim(1);
        graphic->Document()->SetMaterialLibrary(&branding.mlMain());
        graphic->screw.Init(&screwObject);
        graphic->article.Init(&articleObject);
        graphic->screw.SetHeadType(engineering::TFastenerHeadType::Countersunk);
        graphic->screw.SetDiameterOuterThread(8);
        graphic->screw.SetDiameterHead(16);
        graphic->article.SetLength(400);
    }

    TdmBranding branding;
    objectstore::TUniversalObject screwObject{1, 0, 0, 0, 0, QString(), nullptr};
    objectstore::TUniversalObject articleObject{2, 0, 0, 0, 0, QString(), nullptr};
    std::unique_ptr<QWidget> panel;
    std::unique_ptr<TBuildUpGraphic> graphic;
};

TEST_F(BuildUpPicture, BuildUpAtPrintResolution)
{
    graphic->Rebuild_ResetView();
    testing::SettleView(*graphic);
    // 100 x 75 mm at 300 dpi.
    QImage picture(1181, 886, QImage::Format_ARGB32);
    ASSERT_TRUE(graphic->DrawToBitmap(picture, 0.95));
    const std::string mismatch = testsupport::compareWithGolden(
        picture, testsupport::TestDataPath("app/graphics/tests/golden/build_up_300dpi.png"));
    EXPECT_TRUE(mismatch.empty()) << mismatch;
}

} // namespace
} // namespace app
