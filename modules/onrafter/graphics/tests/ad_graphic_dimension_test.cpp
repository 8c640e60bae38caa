// The dimensions of the build-up drawings and their hints, read from the scene: the constructions
// per input, roof form and view, where the stacked thicknesses start, the edge distances, the texts
// in the current locale, the hints in the current language, and a click handing a dimension on.
#include "app/graphics/tests/graphic_fixture.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/arrow.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/line.h"
#include "cad/entities/text.h"
#include "core/objectstore/store_locale.h"
#include "model/get_resources.h"
#include "modules/onrafter/graphics/tests/ad_graphic_fixture.h"

#include <QTest>

#include <string>
#include <vector>

namespace modules::onrafter::testing {
namespace {

using app::testing::Constructions;
using app::testing::EntitiesIn;
using app::testing::EntitiesOf;
using app::testing::Measured;
using app::testing::Named;
using app::testing::Names;
using app::testing::Near;
using app::testing::ScopedLanguage;
using app::testing::TextsIn;
using cad::TPoint3D;
using cad::TUniversalCADObject;
using namespace engineering;

TEST_F(ADGraphicTest, EachInputRoofAndViewDimensionsItsQuantities)
{
    struct Row
    {
        TADGraphicInput input;
        TGebaeude roof;
        bool boarding;
        double edgeDistance;
        TADGraphicView view;
        QStringList constructions;
    };
    const Row rows[] = {
        {giGebaeude, gdPult, false, 0, gv3D, {"102", "103", "104", "105", "106", "107", "Neigung Traufe"}},
        {giGebaeude, gdPult, false, 0, gv2DVorn, {"102", "104", "106"}},
        {giGebaeude, gdPult, false, 0, gv2DSeite, {"103", "104", "105", "107", "Neigung Traufe"}},
        {giGebaeude, gdSattel, false, 0, gv3D, {"102", "103", "104", "105", "106", "Neigung Traufe"}},
        {giGebaeude, gdSattel, false, 0, gv2DVorn, {"102", "104", "106"}},
        {giGebaeude,
         gdWalm,
         false,
         0,
         gv3D,
         {"102", "103", "104", "105", "106", "Neigung Traufe", "Neigung Walm"}},
        {giGebaeude, gdWalm, false, 0, gv2DVorn, {"102", "104", "106", "Neigung Walm"}},
        {giGebaeude, gdWalm, false, 0, gv2DSeite, {"103", "104", "105", "Neigung Traufe"}},
        {giGebaeude, gdFlach, false, 0, gv3D, {}},
        {giSystem, gdSattel, true, 0, gv3D, {"202", "203", "502", "201", "302", "403", "501"}},
        {giSystem, gdSattel, true, 0, gv2DVorn, {"202", "203", "502"}},
        {giSystem, gdSattel, true, 0, gv2DSeite, {"201", "302", "403", "501"}},
        {giSystem, gdSattel, false, 0, gv3D, {"202", "203", "502", "201", "403", "501"}},
        {giAbstaende, gdSattel, false, 30, gv3D, {"1001", "1001", "1002", "1003"}},
        {giAbstaende, gdSattel, false, 30, gv2DVorn, {"1001", "1001"}},
        {giAbstaende, gdSattel, false, 30, gv2DSeite, {"1002", "1003"}},
        // No calculation yet: no edge distance.
        {giAbstaende, gdSattel, false, 0, gv3D, {"1002", "1003"}},
        {giAbstaende, gdSattel, false, 0, gv2DVorn, {}},
    };
    for (const Row& row : rows) {
        setRoof(row.roof);
        setBoarding(row.boarding);
        position->Result().Abstand_a_E90_Kl = row.edgeDistance;
        show(row.input, row.view);
        const std::string what =
            std::to_string(row.input) + "/" + std::to_string(row.roof) + "/" + std::to_string(row.view);
        ASSERT_NE(group("Dimensions"), nullptr) << what;
        EXPECT_EQ(Names(group("Dimensions")), row.constructions) << what;
        // Sorted by the tag of the editor, found by the pointer.
        for (const TUniversalCADObject* c : Constructions(group("Dimensions"))) {
            const int tag = c->Name() == "Neigung Traufe" ? 108
                            : c->Name() == "Neigung Walm" ? 109
                                                          : c->Name().toInt();
            EXPECT_EQ(c->SortOrder(), tag) << what;
            EXPECT_TRUE(c->ShellFang()) << what;
        }
    }
}

TEST_F(ADGraphicTest, HipRidgeHeightIsJoinedToTheRidgeEnd)
{
    setRoof(gdWalm);
    show(giGebaeude, gv3D);
    const auto lines = EntitiesIn<cad::TLine_>(Named(group("Dimensions"), "104"));
    // Two extension lines and the dimension line, then the line from the ridge end, which lies the
    // hip's run inside the hip eaves, to the dimension's first point above the gable wall.
    ASSERT_EQ(lines.size(), 4u);
    const cad::TLine_& join = *lines.back();
    EXPECT_EQ(join.ColIndex(), 7);
    const auto [from, to] = Measured(Named(group("Dimensions"), "104"));
    EXPECT_TRUE(Near(join.P2(), from));
    EXPECT_NEAR(join.P1().x, from.x, 1e-12);
    EXPECT_NEAR(join.P1().z, from.z, 1e-12);
    EXPECT_LT(join.P1().y, from.y);
    // The dimension measures from the ridge height down to the back gable corner's wall top.
    EXPECT_NEAR(to.y, from.y, 1e-12);
    EXPECT_NEAR(from.z, position->Gebaeude().FHoehe, 1e-9);

    // Only the hip has it.
    setRoof(gdSattel);
    show(giGebaeude, gv3D);
    EXPECT_EQ(EntitiesIn<cad::TLine_>(Named(group("Dimensions"), "104")).size(), 3u);
}

TEST_F(ADGraphicTest, ThicknessesStackFromTheRafterTop)
{
    // At half size: boarding 24 mm → 12, insulation 100 mm → 50. Without boarding the insulation
    // starts on the rafter.
    for (const bool boarding : {true, false}) {
        setBoarding(boarding);
        show(giSystem, gv3D);
        const auto [rafterBottom, rafterTop] = Measured(Named(group("Dimensions"), "201"));
        const auto [from, to] = Measured(Named(group("Dimensions"), "403"));
        const TPoint3D up = (rafterTop - rafterBottom).Normalize();
        EXPECT_NEAR(rafterTop.Distance(rafterBottom), 100, 1e-9);
        EXPECT_TRUE(Near(from, rafterTop + up.Scale(boarding ? 12 : 0))) << boarding;
        EXPECT_TRUE(Near(to, from + up.Scale(50))) << boarding;
        if (boarding) {
            const auto [boardFrom, boardTo] = Measured(Named(group("Dimensions"), "302"));
            EXPECT_TRUE(Near(boardFrom, rafterTop));
            EXPECT_TRUE(Near(boardTo, from));
        }
    }
}

TEST_F(ADGraphicTest, EdgeDistancesHaveNoArrowsAndSpacingsAreNamed)
{
    // Edge distance 30 mm: 15 at half size, inward from both long top edges of the left batten.
    position->Result().Abstand_a_E90_Kl = 30;
    show(giAbstaende, gv2DVorn);
    const auto edges = Constructions(group("Dimensions"));
    ASSERT_EQ(edges.size(), 2u);
    for (const TUniversalCADObject* edge : edges) {
        EXPECT_TRUE(EntitiesIn<cad::TArrow_>(edge).empty());
        EXPECT_EQ(TextsIn(edge), QStringList{"30"});
        const auto [from, to] = Measured(edge);
        EXPECT_NEAR(from.Distance(to), 15, 1e-9);
    }
    EXPECT_LT(Measured(edges[0]).first.x, Measured(edges[0]).second.x);
    EXPECT_GT(Measured(edges[1]).first.x, Measured(edges[1]).second.x);

    // e1 spans the shear screws at 750 and 2000 mm, e2 the suction screws at 250 and 1500 mm.
    show(giAbstaende, gv2DSeite);
    const TUniversalCADObject* e1 = Named(group("Dimensions"), "1002");
    const TUniversalCADObject* e2 = Named(group("Dimensions"), "1003");
    EXPECT_EQ(TextsIn(e1), QStringList{"e1"});
    EXPECT_EQ(TextsIn(e2), QStringList{"e2"});
    EXPECT_EQ(EntitiesIn<cad::TArrow_>(e1).size(), 2u);
    EXPECT_NEAR(Measured(e1).first.Distance(Measured(e1).second), 625, 1e-9);
    EXPECT_NEAR(Measured(e2).first.Distance(Measured(e2).second), 625, 1e-9);
}

TEST_F(ADGraphicTest, TextsComeFromTheStoredValuesInTheCurrentLocale)
{
    model::TADCommonGebaeude& g = position->Gebaeude();
    g.FLaenge = 12.5;
    g.FNeigungTraufe = 30;
    struct Row
    {
        QLocale locale;
        QString laenge;
    };
    const Row rows[] = {{QLocale::c(), "12.50"}, {QLocale(QLocale::German, QLocale::Germany), "12,50"}};
    const QLocale saved = objectstore::StoreLocale();
    for (const Row& row : rows) {
        objectstore::SetStoreLocale(row.locale);
        show(giGebaeude, gv3D);
        EXPECT_EQ(TextsIn(Named(group("Dimensions"), "102")), QStringList{row.laenge});
        EXPECT_EQ(TextsIn(Named(group("Dimensions"), "Neigung Traufe")), QStringList{"30 °"});
    }
    objectstore::SetStoreLocale(saved);

    show(giSystem, gv3D);
    EXPECT_EQ(TextsIn(Named(group("Dimensions"), "201")), QStringList{"200"});
}

TEST_F(ADGraphicTest, HintsNameTheQuantityInTheCurrentLanguage)
{
    const ScopedLanguage english(model::kLanguageEnglishUK);
    setRoof(gdSattel);
    show(giGebaeude, gv3D);
    const TUniversalCADObject* dimensions = group("Dimensions");
    struct Row
    {
        const char* construction;
        const char* gable;
        const char* hip;
    };
    const Row rows[] = {
        {"Neigung Traufe", "Inclination eaves", "Inclination eaves"},
        {"102", "Length eaves", "Length eaves"},
        {"103", "Width gable", "Width hip"},
        {"106", "Protrusion gable", "Protrusion hip"},
    };
    // The roof form is read when the hint is asked for, not when the dimension was drawn.
    for (const bool hip : {false, true}) {
        position->Gebaeude().FGebaeude = hip ? gdWalm : gdSattel;
        for (const Row& row : rows)
            EXPECT_EQ(graphic->GetHintText(Named(dimensions, row.construction)), hip ? row.hip : row.gable)
                << row.construction;
    }

    // Other tags, the faces' constructions (sort order 0) and none give no hint.
    TUniversalCADObject* other = Named(dimensions, "104");
    other->SetSortOrder(101);
    EXPECT_EQ(graphic->GetHintText(other), QString());
    EXPECT_EQ(graphic->GetHintText(group("Dach")->ChildList()->Items(0)), QString());
    EXPECT_EQ(graphic->GetHintText(nullptr), QString());

    position->Result().Abstand_a_E90_Kl = 30;
    show(giAbstaende, gv3D);
    EXPECT_EQ(graphic->GetHintText(Named(group("Dimensions"), "1001")), "Edge distance");
    EXPECT_EQ(graphic->GetHintText(Named(group("Dimensions"), "1002")), "Shear screw distance");
    EXPECT_EQ(graphic->GetHintText(Named(group("Dimensions"), "1003")), "Suction screw distance");
}

TEST_F(ADNailGraphicTest, HintsOfTheSpacingsNameNails)
{
    const ScopedLanguage german(model::kLanguageGerman);
    show(giAbstaende, gv3D);
    EXPECT_EQ(graphic->GetHintText(Named(group("Dimensions"), "1002")), "Schubnagelabstand");
    EXPECT_EQ(graphic->GetHintText(Named(group("Dimensions"), "1003")), "Sognagelabstand");
    show(giSystem, gv3D);
    EXPECT_EQ(graphic->GetHintText(Named(group("Dimensions"), "201")), "Höhe der Sparren");
}

TEST_F(ADGraphicTest, AClickOnADimensionHandsItsConstructionOn)
{
    setRoof(gdSattel);
    show(giGebaeude, gv2DVorn);
    app::testing::SettleView(*graphic);
    TUniversalCADObject* clicked = nullptr;
    int calls = 0;
    graphic->SetOnCadSelected([&](TUniversalCADObject* c) {
        clicked = c;
        ++calls;
    });
    // The middle of the dimension line of the ridge height.
    const auto lines = EntitiesIn<cad::TLine_>(Named(group("Dimensions"), "104"));
    ASSERT_EQ(lines.size(), 3u);
    const TPoint3D middle = lines[2]->P1().Middle(lines[2]->P2());
    QTest::mouseClick(graphic->View()->ClientAreaGL(), Qt::LeftButton, {},
                      app::testing::ViewPixel(*graphic->View(), middle));
    EXPECT_EQ(calls, 1);
    ASSERT_NE(clicked, nullptr);
    EXPECT_EQ(clicked->Name(), "104");
    EXPECT_EQ(clicked->SortOrder(), 104);
}

TEST_F(ADGraphicTest, TheBuildingsDimensionsReadOnTheRoofInEveryViewAndPicture)
{
    // The overhangs at the eaves and the slopes stand by the dark roof, whose blue (#38579b) leaves
    // black figures at 3.00:1: on the screen and in a picture whose texts are at least as high as the
    // capitals of the report's small text (7 pt Arial, 0.716 of it: 5 pt), in every view of every
    // roof form.
    constexpr double cReportSmallCapitals = 7 * 0.716;
    for (const TGebaeude roof : {gdPult, gdSattel, gdWalm})
        for (const TADGraphicView view : {gv3D, gv2DVorn, gv2DSeite}) {
            const std::string what = std::to_string(int(roof)) + " " + std::to_string(int(view));
            setRoof(roof);
            show(giGebaeude, view);
            app::testing::SettleView(*graphic);
            EXPECT_TRUE(app::testing::TextsReadable(*graphic)) << what;
            const app::testing::TPictureTextsCheck pictureTexts(*graphic);
            QImage picture(1875, 1250, QImage::Format_RGB32);
            graphic->Document()->SetPictureMinTextHeight(cReportSmallCapitals);
            EXPECT_TRUE(graphic->DrawToBitmap(picture, 1.0)) << what;
            graphic->Document()->SetPictureMinTextHeight(0);
            EXPECT_TRUE(pictureTexts.Readable()) << what << " in the picture";
        }
}

} // namespace
} // namespace modules::onrafter::testing
