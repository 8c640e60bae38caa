// The beam joint drawing's scene, read from its document: the square joint's edge and screw heads,
// the pairs and spacing dimensions by count, the loads by view, the hints of the result values, and
// a result without article or with an undefined spacing. Defaults: H 400, B 200, h 360, b 180,
// alpha 90; Scale 0.5.
#include "modules/reinforcement/graphics/tests/hn_graphic_fixture.h"

#include "cad/entities/arrow.h"
#include "model/positions/control_tags.h"

#include <cmath>
#include <limits>

namespace modules::reinforcement {
namespace {

using namespace testing;
using app::testing::Names;
using app::testing::Near;
using G = THNGraphic;

TEST_F(HNGraphicTest, SquareJointEdgeDirectionsAndHeadsOfTheFirstPair)
{
    SetResult(2);
    Show(G::giSchrauben, G::gv3D);
    // The long edges end on the joint face at y = -+b s / 2 = -+45: the end edge NT1-NT2 in x = 0.
    bool jointEdge = false;
    for (const cad::TLine_* line : app::testing::EntitiesOf<cad::TLine_>(group("Raender")))
        jointEdge = jointEdge || (Near(line->P1(), {0, -45, 0}) && Near(line->P2(), {0, 45, 0}));
    EXPECT_TRUE(jointEdge);

    // One pair: heads at x = -+a_MD s = -+42.5 on the edge y = 45, moved by a_E90 s = 84 x 0.5 = 42
    // and by (a_E90 + a_SC) s = 48; both go down at 45 degrees, towards and away from the main beam.
    const auto drawn = screws();
    ASSERT_EQ(drawn.size(), 2u);
    const double c = std::sqrt(0.5);
    EXPECT_TRUE(Near(drawn[0].at, {-42.5, 45 - 42, 0}));
    EXPECT_TRUE(Near(drawn[0].direction, {c, 0, -c}, 1e-6));
    EXPECT_TRUE(Near(drawn[1].at, {42.5, 45 - 48, 0}));
    EXPECT_TRUE(Near(drawn[1].direction, {-c, 0, -c}, 1e-6));
}

TEST_F(HNGraphicTest, PairsAndSpacingDimensionsByCount)
{
    struct Case
    {
        int n;
        std::size_t screws;
        std::vector<int> ids;
        QString spacing; // the text of 504 and 505
    };
    // a_E90 = a_S90 = 168 / (pairs + 1): 84, 56 (two pairs), 42 (three pairs).
    const Case cases[] = {
        {2, 2, {501, 501, 502, 502, 503}, QString()},
        {3, 2, {501, 501, 502, 502, 503}, QString()},
        {4, 4, {501, 501, 502, 502, 503, 504, 505}, QStringLiteral("56")},
        {6, 6, {501, 501, 502, 502, 503, 504, 505}, QStringLiteral("2 x 42")},
    };
    for (const Case& c : cases) {
        SetResult(c.n);
        Show(G::giSchrauben, G::gv3D);
        EXPECT_EQ(DimensionIds(*graphic), c.ids) << c.n;
        EXPECT_EQ(screws().size(), c.screws) << c.n;
        for (const ReinforcementDimension& d : Dimensions(*graphic)) {
            if (d.id == G::idSchraubenabstandNT || d.id == G::idSchraubenabstandHT) {
                EXPECT_EQ(d.text, c.spacing) << c.n << " " << d.id;
            }
            if (d.id == G::idMontagemass) {
                EXPECT_EQ(d.text, QStringLiteral("85"));
            }
        }
    }
    // The side view has the installation dimension alone, the top view no installation dimension.
    SetResult(4);
    Show(G::giSchrauben, G::gv2DSeite);
    EXPECT_EQ(DimensionIds(*graphic), (std::vector<int>{501, 501}));
    Show(G::giSchrauben, G::gv2DOben);
    EXPECT_EQ(DimensionIds(*graphic), (std::vector<int>{502, 502, 503, 504, 505}));
}

TEST_F(HNGraphicTest, LoadArrowsIn3DAndSideTheAxisAloneFromAbove)
{
    SetResult(2);
    const std::pair<G::THNGraphicView, QStringList> cases[] = {
        {G::gv3D, {"Last Achse Z", "Staendige Last", "Veraenderliche Last"}},
        {G::gv2DSeite, {"Last Achse Z", "Staendige Last", "Veraenderliche Last"}},
        {G::gv2DOben, {"Last Achse Z"}},
    };
    for (const auto& [view, names] : cases) {
        Show(G::giBelastung, view);
        EXPECT_EQ(Names(group("Loads")), names) << int(view);
        EXPECT_TRUE(DimensionIds(*graphic).empty());
    }
    Show(G::giBelastung, G::gv3D);
    const TUniversalCADObject* permanent = app::testing::Named(group("Loads"), "Staendige Last");
    ASSERT_NE(permanent, nullptr);
    EXPECT_EQ(permanent->SortOrder(), model::hn::tagStaendigeLast);
    EXPECT_EQ(app::testing::EntitiesIn<cad::TArrow_>(permanent).size(), 1u);
    Show(G::giBauteile, G::gv3D);
    EXPECT_TRUE(Names(group("Loads")).isEmpty());
}

TEST_F(HNGraphicTest, MembersDimensionsAndHints)
{
    SetResult(4);
    const std::pair<G::THNGraphicView, std::vector<int>> cases[] = {
        {G::gv3D, {101, 102, 201, 202}}, {G::gv2DSeite, {101, 102, 201}}, {G::gv2DOben, {102, 202}}};
    for (const auto& [view, ids] : cases) {
        Show(G::giBauteile, view);
        EXPECT_EQ(DimensionIds(*graphic), ids) << int(view);
    }
    // The angle is an arc: a construction 203 beside the straight dimensions, in 3D and from above.
    Show(G::giBauteile, G::gv3D);
    EXPECT_NE(app::testing::Named(group("Dimensions"), "203"), nullptr);

    // Every result value has a hint, and so has every member dimension.
    for (const G::THNGraphicInput input : {G::giBauteile, G::giSchrauben}) {
        Show(input, G::gv3D);
        for (TUniversalCADObject* construction : app::testing::Constructions(group("Dimensions")))
            EXPECT_FALSE(graphic->GetHintText(construction).isEmpty()) << construction->SortOrder();
    }
    EXPECT_TRUE(graphic->GetHintText(nullptr).isEmpty());
}

TEST_F(HNGraphicTest, WithoutArticleNoScrewsAndMembersOfTheFallbackLength)
{
    SetResult(4, nullptr);
    Show(G::giSchrauben, G::gv3D);
    EXPECT_TRUE(screws().empty());
    EXPECT_TRUE(DimensionIds(*graphic).empty());
    // The secondary beam is drawn 150 long: its far end at x = -75.
    Show(G::giBauteile, G::gv3D);
    for (const ReinforcementDimension& d : Dimensions(*graphic))
        if (d.id == model::hn::tagNebentraegerBreite) {
            EXPECT_TRUE(Near(d.from, {-75, -45, 0}));
            EXPECT_TRUE(Near(d.to, {-75, 45, 0}));
        }
    EXPECT_FALSE(app::testing::EntitiesOf(group("Nebentraeger")).empty());
}

TEST_F(HNGraphicTest, AnUndefinedSpacingPutsNoUndefinedPointIntoTheDocument)
{
    // One pair on a beam too narrow for it, with the spacings an older calculation left infinite.
    model::hn::THNResult& result = SetResult(2);
    result.Abstand_a_S90_NT = -std::numeric_limits<double>::infinity();
    result.Abstand_a_S0_HT = -std::numeric_limits<double>::infinity();
    for (const G::THNGraphicView view : {G::gv3D, G::gv2DSeite, G::gv2DOben}) {
        Show(G::giSchrauben, view);
        for (const char* name : {"Raender", "Dimensions", "Haupttraeger", "Nebentraeger"})
            for (const cad::TLine_* line : app::testing::EntitiesOf<cad::TLine_>(group(name)))
                for (const TPoint3D& p : {line->P1(), line->P2()})
                    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << name;
        for (const auto& screw : screws())
            EXPECT_TRUE(std::isfinite(screw.at.x) && std::isfinite(screw.at.y) && std::isfinite(screw.at.z));
    }
    EXPECT_EQ(screws().size(), 2u);
}

} // namespace
} // namespace modules::reinforcement
