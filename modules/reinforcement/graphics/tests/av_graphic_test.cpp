// The support reinforcement drawing: its scale, the beam's ends by support kind, the dimensions per
// input and view, the screws by arrangement, the plate's width, what it leaves out without a result,
// the hints, and pictures of every view of every input against their goldens. Defaults: h 240,
// b 140, t 10, end support b_A 120, l_A 120, overhang 50; Scale 0.5.
#include "cad/entities/text.h"
#include "model/positions/control_tags.h"
#include "model/positions/reinforcement/av_position.h"
#include "modules/reinforcement/graphics/av_graphic.h"
#include "modules/reinforcement/graphics/tests/reinforcement_graphic_fixture.h"

#include <cmath>

namespace modules::reinforcement {
namespace {

using namespace testing;
using app::testing::FastenersOf;
using app::testing::Near;

class AVGraphicTest : public ReinforcementGraphicTest<TAVGraphic>
{
protected:
    void MakePosition(model::TSkarvelProject& aProject) override
    {
        position = aProject.Positions().NewAVPosition();
        position->InitDefaultValues();
        aProject.SetCurrentPosition(position);
    }

    model::av::TAVResult& SetResult(int n0, int n90, double aA, double aE0, double aS0, double aE90,
                                    double aS90)
    {
        position->ClearResults();
        model::av::TAVResult& r = *position->ResultList().NewResult(&screw, &article);
        r.AnzahlSchrauben_0 = n0;
        r.AnzahlSchrauben_90 = n90;
        r.AnzahlSchrauben = n0 * n90;
        r.Abstand_a_A = aA;
        r.Abstand_a_E0 = aE0;
        r.Abstand_a_S0 = aS0;
        r.Abstand_a_E90 = aE90;
        r.Abstand_a_S90 = aS90;
        r.IsPlausible = true;
        position->SetCurrentResult(&r);
        return r;
    }

    const ReinforcementDimension* dimension(int aId, int aIndex = 0) const
    {
        static std::vector<ReinforcementDimension> found;
        found.clear();
        for (const ReinforcementDimension& d : Dimensions(*graphic))
            if (d.id == aId)
                found.push_back(d);
        return aIndex < int(found.size()) ? &found[std::size_t(aIndex)] : nullptr;
    }

    // The edges of the group whose both ends lie within 10 drawing units of the end y.
    std::vector<const cad::TLine_*> edgesAtEnd(double y) const
    {
        std::vector<const cad::TLine_*> result;
        for (const cad::TLine_* line : app::testing::EntitiesOf<cad::TLine_>(group("Raender")))
            if (std::abs(line->P1().y - y) < 10 && std::abs(line->P2().y - y) < 10)
                result.push_back(line);
        return result;
    }

    // The attachment of the text of the first construction of the id.
    int attachment(int aId) const
    {
        for (TUniversalCADObject* c : app::testing::Constructions(group("Dimensions")))
            if (c->SortOrder() == aId)
                for (const cad::TText_* text : app::testing::EntitiesIn<cad::TText_>(c))
                    return text->Flag71();
        return -1;
    }

    model::TAVPosition* position = nullptr;
};

TEST_F(AVGraphicTest, DimensionScaleFollowsTheLargestExtentSeenInTheView)
{
    // End support: the drawn length l_A + overhang + 250 = 420 beats t + h + 50 = 300; the front view
    // sees 300 alone. Intermediate support: l_A + 500 = 620.
    Show(giBauteile, gv3D);
    EXPECT_DOUBLE_EQ(graphic->ScaleDim(), 420.0 / 850);
    EXPECT_DOUBLE_EQ(graphic->Scale(), 0.5);
    Show(giBauteile, gv2DVorn);
    EXPECT_DOUBLE_EQ(graphic->ScaleDim(), 300.0 / 850);
    position->Auflager().FAuflager = engineering::aufZwischen;
    Show(giBauteile, gv2DSeite);
    EXPECT_DOUBLE_EQ(graphic->ScaleDim(), 620.0 / 850);
}

TEST_F(AVGraphicTest, BeamEndsBySupportKindInEveryView)
{
    // End support: the beam end at (60 + 50) x 0.5 = 55 is straight (only the straight edges lie
    // there); the far end at -(60 + 250) x 0.5 = -155 is jagged. Intermediate: both ends at +-155
    // are jagged.
    for (const TAVGraphicView view : {gv3D, gv2DVorn, gv2DSeite}) {
        position->Auflager().FAuflager = engineering::aufEnd;
        Show(giBauteile, view);
        const auto straight = edgesAtEnd(55);
        ASSERT_FALSE(straight.empty()) << int(view);
        for (const cad::TLine_* line : straight) {
            EXPECT_DOUBLE_EQ(line->P1().y, 55) << int(view);
            EXPECT_DOUBLE_EQ(line->P2().y, 55) << int(view);
        }
        EXPECT_GT(edgesAtEnd(-155).size(), 4u) << int(view);

        position->Auflager().FAuflager = engineering::aufZwischen;
        Show(giBauteile, view);
        EXPECT_TRUE(edgesAtEnd(55).empty()) << int(view);
        for (const double y : {155.0, -155.0}) {
            const auto jagged = edgesAtEnd(y);
            EXPECT_GT(jagged.size(), 4u) << int(view) << " " << y;
            EXPECT_TRUE(std::any_of(jagged.begin(), jagged.end(),
                                    [y](const cad::TLine_* l) { return std::abs(l->P1().y - y) > 1e-9; }))
                << int(view) << " " << y;
        }
    }
}

TEST_F(AVGraphicTest, MemberDimensionsByViewAndSupportKind)
{
    const struct
    {
        engineering::TAuflager kind;
        TAVGraphicView view;
        std::vector<int> ids;
    } cases[] = {
        {engineering::aufEnd, gv3D, {101, 102, 201, 302, 303, 304}},
        {engineering::aufEnd, gv2DVorn, {101, 102, 201, 302}},
        {engineering::aufEnd, gv2DSeite, {101, 201, 303, 304}},
        {engineering::aufZwischen, gv3D, {101, 102, 201, 302, 303}},
        {engineering::aufZwischen, gv2DSeite, {101, 201, 303}},
    };
    for (const auto& c : cases) {
        position->Auflager().FAuflager = c.kind;
        Show(giBauteile, c.view);
        EXPECT_EQ(DimensionIds(*graphic), c.ids) << int(c.kind) << " " << int(c.view);
    }
    // The overhang from the beam end (35, 55, 120) to the support's edge at y = 60 x 0.5 = 30.
    position->Auflager().FAuflager = engineering::aufEnd;
    Show(giBauteile, gv3D);
    const ReinforcementDimension* overhang = dimension(model::av::tagAuflagerUeberstand);
    ASSERT_NE(overhang, nullptr);
    EXPECT_TRUE(Near(overhang->from, {35, 55, 120}));
    EXPECT_TRUE(Near(overhang->to, {35, 30, 120}));
    EXPECT_EQ(overhang->text, QStringLiteral("50"));
}

TEST_F(AVGraphicTest, ThePlateIsAsWideAsTheNarrowerOfBeamAndSupport)
{
    const struct
    {
        double bA;
        double plateX; // half the plate's width, drawn
        int attachment;
    } cases[] = {
        // A support narrower than the beam: the plate as wide as the support, text attached at 3.
        {100, 25, 3},
        // A wider support: the plate as wide as the beam, the thickness text attached at 9.
        {200, 35, 9},
    };
    for (const auto& c : cases) {
        position->Auflager().FBreite = c.bA;
        Show(giBauteile, gv3D);
        EXPECT_DOUBLE_EQ(graphic->PlattePoints()[1].x, c.plateX) << c.bA;
        EXPECT_DOUBLE_EQ(graphic->PlattePoints()[4].z, -5) << c.bA;
        EXPECT_DOUBLE_EQ(graphic->AuflagerPoints()[1].x, c.bA / 4) << c.bA;
        EXPECT_EQ(attachment(model::av::tagPlatteDicke), c.attachment) << c.bA;
    }
}

TEST_F(AVGraphicTest, RowsAlongTheBeamFromTheSupportEdgeOrTheBeamEnd)
{
    // Intermediate support, three rows of one screw, 25 from the support edge and 35 apart: the rows
    // at y = (60 - 25) x 0.5 = 17.5, 0 and -17.5 on the beam axis; 601 from both support edges, 603
    // over 2 x 35 from the first row.
    position->Auflager().FAuflager = engineering::aufZwischen;
    SetResult(3, 1, 25, 0, 35, 70, 0);
    Show(giSchrauben, gv3D);
    const auto screws = FastenersOf(group("Schrauben"));
    ASSERT_EQ(screws.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Near(screws[std::size_t(i)].at, {0, 17.5 - 17.5 * i, -0.25})) << i;
    EXPECT_TRUE(Near(screws[0].direction, {0, 0, 1}));
    EXPECT_EQ(DimensionIds(*graphic), (std::vector<int>{601, 601, 603, 604, 604}));
    EXPECT_TRUE(Near(dimension(601, 0)->from, {35, 30, 120}));
    EXPECT_TRUE(Near(dimension(601, 0)->to, {35, 17.5, 120}));
    EXPECT_TRUE(Near(dimension(601, 1)->from, {35, -30, 120}));
    EXPECT_TRUE(Near(dimension(601, 1)->to, {35, -17.5, 120}));
    EXPECT_TRUE(Near(dimension(603)->from, {35, 17.5, 120}));
    EXPECT_TRUE(Near(dimension(603)->to, {35, -17.5, 120}));
    EXPECT_EQ(dimension(603)->text, QStringLiteral("2 x 35"));

    // End support, one row 75 from the beam end: y = 55 - 37.5 = 17.5; 602 from the end, no 603.
    position->Auflager().FAuflager = engineering::aufEnd;
    SetResult(1, 1, 15, 75, 0, 70, 0);
    Show(giSchrauben, gv2DSeite);
    ASSERT_EQ(FastenersOf(group("Schrauben")).size(), 1u);
    EXPECT_TRUE(Near(FastenersOf(group("Schrauben"))[0].at, {0, 17.5, 0}));
    EXPECT_EQ(DimensionIds(*graphic), (std::vector<int>{602}));
    EXPECT_TRUE(Near(dimension(602)->from, {35, 55, 120}));
    EXPECT_TRUE(Near(dimension(602)->to, {35, 17.5, 120}));
    EXPECT_EQ(dimension(602)->text, QStringLiteral("75"));
}

TEST_F(AVGraphicTest, ScrewsAcrossAreCentredOnTheBeamAxis)
{
    // Four across, 25 from the sides and 30 apart (2 x 25 + 3 x 30 = 140 = b): at +-0.5 and +-1.5 x
    // 30 x 0.5 from the axis; 605 over the three spaces between the edge distances.
    SetResult(1, 4, 15, 75, 0, 25, 30);
    Show(giSchrauben, gv2DVorn);
    const auto screws = FastenersOf(group("Schrauben"));
    ASSERT_EQ(screws.size(), 4u);
    const double xs[] = {-22.5, -7.5, 7.5, 22.5};
    for (std::size_t j = 0; j < 4; ++j)
        EXPECT_TRUE(Near(screws[j].at, {xs[j], 17.5, 0})) << j;
    EXPECT_EQ(DimensionIds(*graphic), (std::vector<int>{604, 604, 605}));
    EXPECT_TRUE(Near(dimension(605)->from, {-22.5, 55, 120}));
    EXPECT_TRUE(Near(dimension(605)->to, {22.5, 55, 120}));
    EXPECT_EQ(dimension(605)->text, QStringLiteral("3 x 30"));

    // One across: on the axis, no 605.
    SetResult(1, 1, 15, 75, 0, 70, 0);
    Show(giSchrauben, gv2DVorn);
    ASSERT_EQ(FastenersOf(group("Schrauben")).size(), 1u);
    EXPECT_DOUBLE_EQ(FastenersOf(group("Schrauben"))[0].at.x, 0);
    EXPECT_EQ(DimensionIds(*graphic), (std::vector<int>{604, 604}));
}

TEST_F(AVGraphicTest, WithoutAResultNeitherScrewsNorTheirDimensions)
{
    position->ClearResults();
    Show(giSchrauben, gv3D);
    EXPECT_TRUE(app::testing::EntitiesOf(group("Schrauben")).empty());
    EXPECT_TRUE(DimensionIds(*graphic).empty());
    // The members are drawn all the same.
    EXPECT_FALSE(app::testing::EntitiesOf(group("Traeger")).empty());
}

TEST_F(AVGraphicTest, LoadDistanceAndLoads)
{
    // e = 300 drawn at 200 from the support edge at y = -30, its text 300; the loads only here.
    position->Belastung().FAbstandEinwirkung = 300;
    Show(giBelastung, gv3D);
    EXPECT_EQ(DimensionIds(*graphic), (std::vector<int>{401}));
    EXPECT_TRUE(Near(dimension(401)->from, {0, -30, 120}));
    EXPECT_TRUE(Near(dimension(401)->to, {0, -130, 120}));
    EXPECT_EQ(dimension(401)->text, QStringLiteral("300"));
    EXPECT_EQ(app::testing::Names(group("Loads")),
              (QStringList{QStringLiteral("Last Achse Z"), QStringLiteral("Abstand Einwirkung"),
                           QStringLiteral("Staendige Last"), QStringLiteral("Veraenderliche Last")}));
    Show(giBelastung, gv2DVorn);
    EXPECT_TRUE(DimensionIds(*graphic).empty());
    Show(giBauteile, gv3D);
    EXPECT_TRUE(app::testing::EntitiesOf(group("Loads")).empty());
}

TEST_F(AVGraphicTest, HintsNameTheQuantity)
{
    cad::TUniversalCADObject construction(1, 0, 0, QStringLiteral("c"), nullptr);
    const std::pair<int, std::int32_t> hints[] = {{101, 20000045}, {201, 20000047}, {304, 20000051},
                                                  {403, 20000027}, {601, 20000048}, {602, 20000066},
                                                  {603, 20000067}, {604, 20000066}, {605, 20000067}};
    for (const auto& [id, text] : hints) {
        construction.SetSortOrder(id);
        EXPECT_EQ(graphic->GetHintText(&construction), model::GetLanguageText(text)) << id;
    }
    construction.SetSortOrder(999);
    EXPECT_TRUE(graphic->GetHintText(&construction).isEmpty());
    EXPECT_TRUE(graphic->GetHintText(nullptr).isEmpty());
}

TEST_F(AVGraphicTest, PicturesOfEveryViewOfEveryInput)
{
    // End support: two rows of two, 75 from the end and 80 apart, 32 from the sides and 76 apart; a
    // variable load of 3 kN 150 before the support.
    position->Belastung().FVeraenderlicheLast = 3;
    position->Belastung().FAbstandEinwirkung = 150;
    SetResult(2, 2, 15, 75, 80, 32, 76);
    const std::pair<TAVGraphicInput, const char*> inputs[] = {
        {giBauteile, "members"}, {giBelastung, "loads"}, {giSchrauben, "screws"}};
    const std::pair<TAVGraphicView, const char*> views[] = {
        {gv3D, "3d"}, {gv2DVorn, "front"}, {gv2DSeite, "side"}};
    for (const auto& [input, inputName] : inputs)
        for (const auto& [view, viewName] : views)
            ExpectPicture(input, view, QStringLiteral("av_end_%1_%2").arg(inputName, viewName));
    // Intermediate support: three rows of one, 15 from the support edges and 45 apart.
    position->Auflager().FAuflager = engineering::aufZwischen;
    SetResult(3, 1, 15, 0, 45, 70, 0);
    for (const auto& [view, viewName] : views) {
        ExpectPicture(giBauteile, view, QStringLiteral("av_intermediate_members_%1").arg(viewName));
        ExpectPicture(giSchrauben, view, QStringLiteral("av_intermediate_screws_%1").arg(viewName));
    }
}

} // namespace
} // namespace modules::reinforcement
