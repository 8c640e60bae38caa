// The notch drawing's scene: its scale, which dimensions each input and view shows with their
// points and texts, the screws by arrangement and count, the loads, and what it leaves out without
// a result. Defaults: h 240, h_ef 180, b 140, a 50, b_A 120, l_A 120, overhang 50; Scale 0.5.
#include "modules/reinforcement/graphics/tests/ak_graphic_fixture.h"

#include "core/objectstore/store_locale.h"
#include "model/positions/control_tags.h"

namespace modules::reinforcement {
namespace {

using namespace testing;
using app::testing::FastenersOf;
using app::testing::Names;

TEST_F(AKGraphicTest, DimensionScaleFollowsTheLargestExtentSeenInTheView)
{
    // 3D: the drawn length a + l_A + overhang + 275 = 495 is the largest, 495 / 950; front: the
    // height 240 over 750.
    Show(giBauteile, gv3D);
    EXPECT_NEAR(graphic->ScaleDim(), 0.5211, 5e-5);
    EXPECT_DOUBLE_EQ(graphic->Scale(), 0.5);
    Show(giBauteile, gv2DVorn);
    EXPECT_NEAR(graphic->ScaleDim(), 0.32, 1e-12);
}

TEST_F(AKGraphicTest, MemberDimensionsByView)
{
    const std::pair<TAKGraphicView, std::vector<int>> cases[] = {
        {gv3D, {101, 102, 103, 202, 201, 203, 204}},
        {gv2DVorn, {101, 102, 103, 202}},
        {gv2DSeite, {101, 102, 201, 203, 204}},
    };
    for (const auto& [view, ids] : cases) {
        Show(giBauteile, view);
        EXPECT_EQ(AKDimensionIds(*graphic), ids) << int(view);
    }
    Show(giBauteile, gv3D);
    // The beam end at (50 + 120 + 50) x 0.5 = 110, the top face at 180 x 0.5 = 90: the overhang runs
    // from the end to the support's outer edge (50 + 120) x 0.5 = 85 and reads 50.
    for (const AKDimension& d : AKDimensions(*graphic)) {
        if (d.id != model::ak::tagAuflagerUeberstand)
            continue;
        EXPECT_TRUE(app::testing::Near(d.from, {35, 110, 90}));
        EXPECT_TRUE(app::testing::Near(d.to, {35, 85, 90}));
        EXPECT_EQ(d.text, QStringLiteral("50"));
    }
}

TEST_F(AKGraphicTest, FrontViewSetsHeightsOffTheWiderOfBeamAndSupport)
{
    // b_A 200 > b 140: the support's sides at x = +-50 decide; SD = 240 / 750, the offset 20 SD = 6.4.
    position->Auflager().FBreite = 200;
    Show(giBauteile, gv2DVorn);
    for (const AKDimension& d : AKDimensions(*graphic)) {
        if (d.id == model::ak::tagTraegerHoehe) {
            EXPECT_NEAR(d.lineA.x, 56.4, 1e-9);
            EXPECT_EQ(d.text, QStringLiteral("240"));
        }
        if (d.id == model::ak::tagTraegerHoeheResttraeger) {
            EXPECT_NEAR(d.lineA.x, -56.4, 1e-9);
            EXPECT_EQ(d.text, QStringLiteral("180"));
        }
    }
}

TEST_F(AKGraphicTest, LoadDistanceIsDrawnAtMost200Long)
{
    // From above the inner support edge (y = 50 x 0.5 = 25) towards the notch.
    const std::pair<double, double> cases[] = {{150, 25 - 75}, {300, 25 - 100}};
    for (const auto& [e, drawnTo] : cases) {
        position->Belastung().FAbstandEinwirkung = e;
        Show(giBelastung, gv3D);
        const auto dimensions = AKDimensions(*graphic);
        ASSERT_EQ(dimensions.size(), 1u);
        EXPECT_EQ(dimensions[0].id, model::ak::tagAbstandEinwirkung);
        EXPECT_TRUE(app::testing::Near(dimensions[0].from, {0, 25, 90}));
        EXPECT_TRUE(app::testing::Near(dimensions[0].to, {0, drawnTo, 90}));
        EXPECT_EQ(dimensions[0].text, QString::number(e));
    }
    // The loads in every view, the dimension not in the front view.
    Show(giBelastung, gv2DVorn);
    EXPECT_TRUE(AKDimensionIds(*graphic).empty());
    EXPECT_EQ(Names(group("Loads")),
              (QStringList{"Last Achse Z", "Abstand Einwirkung", "Staendige Last", "Veraenderliche Last"}));
    EXPECT_EQ(app::testing::TextsIn(app::testing::Named(group("Loads"), "Staendige Last")),
              QStringList{objectstore::StoreLocale().toString(5.0, 'f', 2)});
    Show(giBauteile, gv3D);
    EXPECT_TRUE(Names(group("Loads")).isEmpty());
}

TEST_F(AKGraphicTest, ScrewRowDimensionsByCount)
{
    struct Case
    {
        int n;
        double aE90, aS90;
        std::vector<int> ids;
        QString spacing;
    };
    // The row fills the width 140: a_E90 + (n - 1) a_S90 + a_E90 = 140.
    const Case cases[] = {
        {1, 70, 0, {501, 502, 502}, QString()},
        {2, 30, 80, {501, 502, 502, 503}, QStringLiteral("80")},
        {4, 25, 30, {501, 502, 502, 503}, QStringLiteral("3 x 30")},
    };
    for (const Case& c : cases) {
        SetResult(c.n, 60, c.aE90, c.aS90);
        Show(giSchrauben, gv3D);
        EXPECT_EQ(AKDimensionIds(*graphic), c.ids) << c.n;
        EXPECT_EQ(FastenersOf(group("Schrauben")).size(), std::size_t(c.n));
        for (const AKDimension& d : AKDimensions(*graphic))
            if (d.id == TAKGraphic::idSchraubenabstand) {
                EXPECT_EQ(d.text, c.spacing);
                // From the first screw to the last one, on the top face 60 x 0.5 behind the notch.
                EXPECT_TRUE(app::testing::Near(d.from, {-70 * 0.5 + c.aE90 * 0.5, -30, 90}));
                EXPECT_TRUE(app::testing::Near(d.to, {70 * 0.5 - c.aE90 * 0.5, -30, 90}));
            }
    }
}

TEST_F(AKGraphicTest, ScrewHeadsByArrangementAndView)
{
    // Two screws 30 from the sides, 80 apart, 60 behind the notch face: x = -35 + 15 and -35 + 55.
    SetResult(2, 60, 30, 80);
    struct Case
    {
        engineering::TAnordnung arrangement;
        TAKGraphicView view;
        double z;
        TPoint3D direction;
    };
    // On the top face (90) or the underside of the full-height part (-(240 - 180) x 0.5 = -30); in
    // 3D half a millimetre (0.25) off the face.
    const Case cases[] = {
        {engineering::antOben, gv3D, 90.25, {0, 0, -1}},
        {engineering::antOben, gv2DVorn, 90, {0, 0, -1}},
        {engineering::antUnten, gv3D, -30.25, {0, 0, 1}},
        {engineering::antUnten, gv2DSeite, -30, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        position->Schrauben().FAnordnung = c.arrangement;
        Show(giSchrauben, c.view);
        const auto screws = FastenersOf(group("Schrauben"));
        ASSERT_EQ(screws.size(), 2u);
        EXPECT_TRUE(app::testing::Near(screws[0].at, {-20, -30, c.z})) << int(c.view);
        EXPECT_TRUE(app::testing::Near(screws[1].at, {20, -30, c.z})) << int(c.view);
        EXPECT_TRUE(app::testing::Near(screws[0].direction, c.direction));
    }
}

TEST_F(AKGraphicTest, WithoutAResultNoScrewsAndNoScrewDimensions)
{
    Show(giSchrauben, gv3D);
    EXPECT_TRUE(app::testing::EntitiesOf(group("Schrauben")).empty());
    EXPECT_TRUE(AKDimensionIds(*graphic).empty());
    // The members, support and zone are drawn all the same.
    EXPECT_FALSE(app::testing::EntitiesOf(group("Traeger")).empty());
    EXPECT_FALSE(app::testing::EntitiesOf(group("Querzugbereich")).empty());
}

TEST_F(AKGraphicTest, HintsNameTheQuantity)
{
    Show(giBauteile, gv3D);
    const QStringList dimensionHints = [&] {
        QStringList hints;
        for (TUniversalCADObject* c : app::testing::Constructions(group("Dimensions")))
            hints << graphic->GetHintText(c);
        return hints;
    }();
    EXPECT_EQ(dimensionHints.size(), 7);
    for (const QString& hint : dimensionHints)
        EXPECT_FALSE(hint.isEmpty());
    EXPECT_TRUE(graphic->GetHintText(nullptr).isEmpty());
}

} // namespace
} // namespace modules::reinforcement
