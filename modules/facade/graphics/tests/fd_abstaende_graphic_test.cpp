// The facade spacing plan, read from the scene: the zone boundaries, labels and dimensions of the
// two walls for the flat and the gable building worked by hand, the gable wall's three cases, the
// mono-pitch wall, unselected walls, the scale of the texts, and the plan with and without
// dimensions.
#include "app/graphics/tests/graphic_fixture.h"
#include "app/tests/scene_readers.h"
#include "cad/document/cad_document.h"
#include "core/objectstore/store_locale.h"
#include "model/dm_skarvel.h"
#include "model/positions/facade/fd_position.h"
#include "model/project/skarvel_project.h"
#include "modules/facade/graphics/fd_abstaende_graphic.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace modules::facade::testing {
namespace {

using app::testing::EntitiesOf;
using app::testing::Near;
using app::testing::TextsIn;
using cad::TPoint3D;
using cad::TPointList;
using namespace engineering;

class TTestFDAbstaendeGraphic : public TFDAbstaendeGraphic
{
public:
    using TFDAbstaendeGraphic::FplBereicheLA1;
    using TFDAbstaendeGraphic::FplBereicheLB2;
    using TFDAbstaendeGraphic::FplBereicheLC;
    using TFDAbstaendeGraphic::FplBereicheWA1;
    using TFDAbstaendeGraphic::FplBereicheWA2;
    using TFDAbstaendeGraphic::FplBereicheWB1;
    using TFDAbstaendeGraphic::FplBereicheWB2;
    using TFDAbstaendeGraphic::FplBereicheWC;
    using TFDAbstaendeGraphic::TFDAbstaendeGraphic;
};

// A zone label: its text, where it stands and how high it is.
struct Label
{
    QString text;
    TPoint3D at;
    double height;
};

class FDAbstaendeGraphicTest : public app::testing::DrawingTest
{
protected:
    void SetUp() override
    {
        app::testing::DrawingTest::SetUp();
        position = model::dmSkarvel->Project()->Positions().NewFDPosition();
        position->InitDefaultValues();
        model::dmSkarvel->Project()->SetCurrentPosition(position);
        graphic = std::make_unique<TTestFDAbstaendeGraphic>(Panel());
        // The texts below carry a decimal point.
        savedLocale = objectstore::StoreLocale();
        objectstore::SetStoreLocale(QLocale::c());
    }

    void TearDown() override
    {
        objectstore::SetStoreLocale(savedLocale);
        graphic.reset();
        app::testing::DrawingTest::TearDown();
    }

    void setBuilding(TGebaeude aRoof, double L, double B, double H, double aPitch = 0)
    {
        model::TFDGebaeude& g = position->Gebaeude();
        g.FGebaeude = aRoof;
        g.FLaenge = L;
        g.FBreite = B;
        g.FHoehe = H;
        g.FNeigungTraufe = aPitch;
    }

    // The detail lengths as the calculation stores them, m, and the lengths of the areas A, B, C of
    // each wall kind that they come from.
    void setZones(const TFacadeWindbereichDetailDouble& aWide, const TFacadeWindbereichDetailDouble& aLong)
    {
        model::fd::TFDWindbereiche& w = position->Result().FWindbereiche;
        w.FLaenge_lw = aWide;
        w.FLaenge_ll = aLong;
        w.FLaenge = {aLong[0], aLong[1], aLong[2], aWide[0], aWide[1], aWide[2]};
    }

    void draw(bool aDimensions)
    {
        graphic->SetGraphicViews(aDimensions ? TFDAbstaendeGraphicViews(Dimensions)
                                             : TFDAbstaendeGraphicViews());
        graphic->ChangeView();
    }

    const cad::TUniversalCADObject* group(const char* aName) const
    {
        return app::testing::FindGroup(*graphic->Document(), QString::fromLatin1(aName));
    }

    // The zone boundaries: the lines of "Raender" after the building's outline of aOutline lines.
    std::vector<std::pair<TPoint3D, TPoint3D>> boundaries(std::size_t aOutline) const
    {
        std::vector<std::pair<TPoint3D, TPoint3D>> result;
        const auto lines = EntitiesOf<cad::TLine_>(group("Raender"));
        for (std::size_t i = aOutline; i < lines.size(); ++i)
            result.emplace_back(lines[i]->P1(), lines[i]->P2());
        return result;
    }

    // Where the drawing put them (the view turns the texts to the camera, and moves a label that would
    // cover another).
    std::vector<Label> labels() const
    {
        std::vector<Label> result;
        for (const cad::TMText_* t : EntitiesOf<cad::TMText_>(group("Beschriftung")))
            result.push_back(
                {t->TextStr().section(QLatin1Char(';'), 1), graphic->TextHome(*t), t->TextHeight()});
        return result;
    }

    QStringList dimensionTexts() const
    {
        QStringList texts;
        for (const cad::TMText_* t : EntitiesOf<cad::TMText_>(group("Dimensions")))
            texts << t->TextStr().section(QLatin1Char(';'), 1);
        return texts;
    }

    model::TFDPosition* position = nullptr;
    std::unique_ptr<TTestFDAbstaendeGraphic> graphic;
    QLocale savedLocale;
};

void ExpectLabels(const std::vector<Label>& aDrawn,
                  const std::vector<std::pair<const char*, TPoint3D>>& aExpected, double aHeight)
{
    ASSERT_EQ(aDrawn.size(), aExpected.size());
    for (std::size_t i = 0; i < aDrawn.size(); ++i) {
        EXPECT_EQ(aDrawn[i].text, aExpected[i].first) << i;
        EXPECT_TRUE(Near(aDrawn[i].at, aExpected[i].second, 1e-9)) << i;
        EXPECT_NEAR(aDrawn[i].height, aHeight, 1e-12) << i;
    }
}

TEST_F(FDAbstaendeGraphicTest, FlatBuildingWorkedByHand)
{
    // L 40, B 10, H 5: ScaleDim 40 / 500 = 0.08, labels 22.5 x 0.08 = 1.8 high at H / 2.
    setBuilding(gdFlach, 40, 10, 5);
    setZones({2, 6, 0, 0, 2}, {2, 8, 20, 8, 2});
    draw(true);
    EXPECT_DOUBLE_EQ(graphic->ScaleDim(), 0.08);
    // The seven lines of the outline, then the boundaries: C and B2 of the wide wall have no length.
    const auto b = boundaries(7);
    const std::vector<std::pair<TPoint3D, TPoint3D>> expected = {
        {{-3, -20, 0}, {-3, -20, 5}}, {{3, -20, 0}, {3, -20, 5}}, {{5, -20, 0}, {5, -20, 5}},
        {{5, -18, 0}, {5, -18, 5}},   {{5, -10, 0}, {5, -10, 5}}, {{5, 10, 0}, {5, 10, 5}},
        {{5, 18, 0}, {5, 18, 5}},     {{5, 20, 0}, {5, 20, 5}}};
    ASSERT_EQ(b.size(), expected.size());
    for (std::size_t i = 0; i < b.size(); ++i) {
        EXPECT_TRUE(Near(b[i].first, expected[i].first)) << i;
        EXPECT_TRUE(Near(b[i].second, expected[i].second)) << i;
    }
    ExpectLabels(labels(),
                 {{"WA", {-4, -20, 2.5}},
                  {"WB", {0, -20, 2.5}},
                  {"WA", {4, -20, 2.5}},
                  {"LA", {5, -19, 2.5}},
                  {"LB", {5, -14, 2.5}},
                  {"LC", {5, 0, 2.5}},
                  {"LB", {5, 14, 2.5}},
                  {"LA", {5, 19, 2.5}}},
                 1.8);
    EXPECT_EQ(dimensionTexts(), (QStringList{"2.00 m ", "6.00 m ", "2.00 m ", "2.00 m ", "8.00 m ",
                                             "20.00 m ", "8.00 m ", "2.00 m "}));
}

TEST_F(FDAbstaendeGraphicTest, GableBuildingWorkedByHand)
{
    // L 8, B 24, H 8, 20°: eaves 8 - 12 tan 20° = 3.632; the top at |x| is 8 - |x| tan 20°:
    // 4.215 at 10.4, 6.544 at 4. ScaleDim 24 / 500 = 0.048, labels 1.08 high at 3.632 / 2.
    setBuilding(gdSattel, 8, 24, 8, 20);
    // The long wall, 8 m with e = 16: A 3.2, B 1.6, no C.
    setZones({1.6, 6.4, 8, 6.4, 1.6}, {3.2, 1.6, 0, 0, 3.2});
    draw(true);
    EXPECT_DOUBLE_EQ(graphic->ScaleDim(), 0.048);
    const double t = std::tan(20 * std::numbers::pi / 180);
    const double eaves = 8 - 12 * t, at104 = 8 - 10.4 * t, at4 = 8 - 4 * t;
    EXPECT_NEAR(eaves, 3.632, 5e-4);
    EXPECT_NEAR(at104, 4.215, 5e-4);
    EXPECT_NEAR(at4, 6.544, 5e-4);
    // Outline: five lines, the far slope, three corners, the ridge.
    const auto b = boundaries(10);
    ASSERT_EQ(b.size(), 8u);
    const std::vector<TPoint3D> tops = {{-10.4, -4, at104}, {-4, -4, at4},   {4, -4, at4},
                                        {10.4, -4, at104},  {12, -4, eaves}, {12, -0.8, eaves},
                                        {12, 0.8, eaves},   {12, 4, eaves}};
    ASSERT_EQ(b.size(), tops.size());
    for (std::size_t i = 0; i < b.size(); ++i) {
        EXPECT_TRUE(Near(b[i].first, {tops[i].x, tops[i].y, 0})) << i;
        EXPECT_TRUE(Near(b[i].second, tops[i])) << i;
    }
    const std::vector<TPoint3D> c = {{-4, -4, 0}, {4, -4, 0}, {4, -4, at4}, {0, -4, 8}, {-4, -4, at4}};
    ASSERT_EQ(graphic->FplBereicheWC.size(), c.size());
    for (std::size_t i = 0; i < c.size(); ++i)
        EXPECT_TRUE(Near(graphic->FplBereicheWC[i], c[i])) << i;
    const std::vector<Label> drawn = labels();
    ASSERT_EQ(drawn.size(), 8u);
    EXPECT_TRUE(Near(drawn[6].at, {12, 0, eaves / 2}));
    for (const Label& label : drawn) {
        EXPECT_NEAR(label.at.z, eaves / 2, 1e-9);
        EXPECT_NEAR(label.height, 1.08, 1e-12);
    }
    EXPECT_EQ(dimensionTexts(), (QStringList{"1.60 m ", "6.40 m ", "8.00 m ", "6.40 m ", "1.60 m ", "3.20 m ",
                                             "1.60 m ", "3.20 m "}));
}

TEST_F(FDAbstaendeGraphicTest, GableWallsWithoutZoneBOrC)
{
    // All zone A: one outline through the ridge, one label in the middle, one dimension over B.
    setBuilding(gdSattel, 8, 24, 8, 20);
    setZones({24, 0, 0, 0, 0}, {8, 0, 0, 0, 0});
    draw(true);
    const std::vector<TPoint3D> whole = {{-12, -4, 0},
                                         {12, -4, 0},
                                         {12, -4, 8 - 12 * std::tan(20 * std::numbers::pi / 180)},
                                         {0, -4, 8},
                                         {-12, -4, 8 - 12 * std::tan(20 * std::numbers::pi / 180)}};
    ASSERT_EQ(graphic->FplBereicheWA1.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i)
        EXPECT_TRUE(Near(graphic->FplBereicheWA1[i], whole[i])) << i;
    for (const TPointList* empty : {&graphic->FplBereicheWB1, &graphic->FplBereicheWC,
                                    &graphic->FplBereicheWB2, &graphic->FplBereicheWA2})
        EXPECT_TRUE(empty->empty());
    ASSERT_FALSE(labels().empty());
    EXPECT_EQ(labels()[0].text, "WA");
    EXPECT_NEAR(labels()[0].at.x, 0, 1e-12);
    EXPECT_EQ(dimensionTexts(), (QStringList{"24.00 m ", "8.00 m "}));

    // Without C: B1 is the middle with the ridge, A2 the mirror image of A1.
    setZones({1.6, 20.8, 0, 0, 1.6}, {8, 0, 0, 0, 0});
    draw(false);
    EXPECT_EQ(boundaries(10).size(), 4u);
    ASSERT_EQ(graphic->FplBereicheWB1.size(), 5u);
    EXPECT_TRUE(Near(graphic->FplBereicheWB1[3], {0, -4, 8}));
    EXPECT_TRUE(Near(graphic->FplBereicheWA2[0], {10.4, -4, 0}));
    EXPECT_TRUE(graphic->FplBereicheWC.empty());
    EXPECT_TRUE(graphic->FplBereicheWB2.empty());
    QStringList texts;
    for (const Label& label : labels())
        texts << label.text;
    EXPECT_EQ(texts, (QStringList{"WA", "WB", "WA", "LA"}));
}

TEST_F(FDAbstaendeGraphicTest, MonoPitchTopsFallFromTheHighSide)
{
    // B 10, H 5, 10°: the wide wall's tops at H - (x + 5) tan 10°, the long wall H - 10 tan 10° high.
    setBuilding(gdPult, 40, 10, 5, 10);
    setZones({2, 6, 0, 0, 2}, {40, 0, 0, 0, 0});
    draw(false);
    const double t = std::tan(10 * std::numbers::pi / 180);
    const auto b = boundaries(9);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_TRUE(Near(b[0].second, {-3, -20, 5 - 2 * t}));
    EXPECT_TRUE(Near(b[1].second, {3, -20, 5 - 8 * t}));
    EXPECT_TRUE(Near(b[2].second, {5, -20, 5 - 10 * t}));
    EXPECT_TRUE(Near(b[3].second, {5, 20, 5 - 10 * t}));
    EXPECT_TRUE(Near(graphic->FplBereicheWA1[3], {-5, -20, 5}));
}

TEST_F(FDAbstaendeGraphicTest, AnUnselectedWallKeepsItsOutlineButHasNoZones)
{
    setBuilding(gdFlach, 40, 10, 5);
    setZones({2, 6, 0, 0, 2}, {2, 8, 20, 8, 2});
    position->Gebaeude().FLangeSeite1 = position->Gebaeude().FLangeSeite2 = false;
    draw(true);
    EXPECT_EQ(boundaries(7).size(), 3u);
    EXPECT_EQ(labels().size(), 3u);
    EXPECT_EQ(dimensionTexts().size(), 3);

    position->Gebaeude().FLangeSeite1 = true;
    position->Gebaeude().FBreiteSeite1 = position->Gebaeude().FBreiteSeite2 = false;
    draw(true);
    EXPECT_EQ(boundaries(7).size(), 5u);
    EXPECT_EQ(labels().size(), 5u);
    EXPECT_EQ(labels()[0].text, "LA");
}

TEST_F(FDAbstaendeGraphicTest, ThePagesPlanHasAnEmptyDimensionsGroup)
{
    setBuilding(gdFlach, 40, 10, 5);
    setZones({2, 6, 0, 0, 2}, {2, 8, 20, 8, 2});
    draw(false);
    EXPECT_EQ(app::testing::GroupNames(*graphic->Document()),
              (QStringList{"Lights", "Raender", "Beschriftung", "Dimensions"}));
    ASSERT_NE(group("Dimensions"), nullptr);
    EXPECT_TRUE(EntitiesOf(group("Dimensions")).empty());
    EXPECT_EQ(labels().size(), 8u);
}

TEST_F(FDAbstaendeGraphicTest, PicturesMatchTheirGoldens)
{
    struct Row
    {
        const char* golden;
        TGebaeude roof;
        double L, B, H, pitch;
        TFacadeWindbereichDetailDouble wide, along;
    };
    const Row rows[] = {
        {"plan_flat_dimensions", gdFlach, 40, 10, 5, 0, {2, 6, 0, 0, 2}, {2, 8, 20, 8, 2}},
        {"plan_gable_dimensions", gdSattel, 8, 24, 8, 20, {1.6, 6.4, 8, 6.4, 1.6}, {3.2, 1.6, 0, 0, 3.2}},
    };
    for (const Row& row : rows) {
        setBuilding(row.roof, row.L, row.B, row.H, row.pitch);
        setZones(row.wide, row.along);
        draw(true);
        const app::testing::TPictureTextsCheck pictureTexts(*graphic);
        const std::string mismatch = app::testing::MismatchWithGolden(
            *graphic, std::string("modules/facade/graphics/tests/golden/") + row.golden + ".png");
        EXPECT_TRUE(mismatch.empty()) << row.golden << ": " << mismatch;
        EXPECT_TRUE(pictureTexts.Readable()) << row.golden << " in the picture";
        EXPECT_TRUE(app::testing::TextsReadable(*graphic)) << row.golden;
    }
}

} // namespace
} // namespace modules::facade::testing
