// The dimensions of the facade drawing and their hints, read from the scene: the constructions per
// input, roof form and view with their texts, where the ridge height and the flat roof's height
// stand, the hip ridge's extension line, the edge distances as one highlight, and the hint table.
#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "core/objectstore/number_list.h"
#include "core/objectstore/store_locale.h"
#include "modules/facade/graphics/tests/fd_graphic_fixture.h"

#include <vector>

namespace modules::facade::testing {
namespace {

using app::testing::EntitiesIn;
using app::testing::Measured;
using app::testing::Named;
using app::testing::Names;
using app::testing::Near;
using app::testing::TextsIn;
using cad::TPoint3D;
using cad::TUniversalCADObject;
using namespace engineering;

// Sets the members to fixed sizes so that each dimension text below has a known value, and
// switches the store's locale to C for the length of each test.
class FDDimensionsTest : public FDGraphicTest
{
protected:
    void SetUp() override
    {
        // The base SetUp must run first: it creates the position that the following lines write
        // into.
        FDGraphicTest::SetUp();
        // The members the texts below are read from, mm.
        position->Pfosten().FHoehe = 200;
        position->Pfosten().FBreite = 100;
        position->Pfosten().FAbstand = 650;
        position->Schalung().FDicke = 24;
        position->Daemmstoff().FDicke = 100;
        position->Konterlattung().FHoehe = 40;
        position->Konterlattung().FBreite = 60;
        // The edge distance that the two 1001 constructions show. The last check of the
        // edge-distance test sets it to zero, and then no dimension is drawn.
        position->Result().Abstand_a_E90_Kl = 70;
        // The texts below carry a decimal point.
        savedLocale = objectstore::StoreLocale();
        objectstore::SetStoreLocale(QLocale::c());
    }

    void TearDown() override
    {
        // The locale is restored before the base TearDown releases the graphic and the drawing.
        objectstore::SetStoreLocale(savedLocale);
        FDGraphicTest::TearDown();
    }

    // Null when the scene has no group of that name, so tests assert on it before reading from it.
    const TUniversalCADObject* dimensions() const { return group("Dimensions"); }

    QLocale savedLocale;
};

// For each input, roof form and view, the dimension group must hold exactly these construction
// names in this order. Each sort order must be 108 for the eaves slope, 109 for the hip slope, and
// otherwise the number in the first four characters of the name.
TEST_F(FDDimensionsTest, EachInputRoofAndViewDimensionsItsQuantities)
{
    struct Row
    {
        TFDGraphicInput input;
        TGebaeude roof;
        TFDGraphicView view;
        QStringList constructions;
    };
    const QString traufe = "Neigung Traufe", walm = "Neigung Walm";
    const Row rows[] = {
        {giGebaeude, gdSattel, gv3D, {"102", "103", "104", traufe}},
        {giGebaeude, gdSattel, gv2DVorn, {"102", "104"}},
        {giGebaeude, gdSattel, gv2DSeite, {"103", "104", traufe}},
        {giGebaeude, gdWalm, gv3D, {"102", "103", "104", traufe, walm}},
        {giGebaeude, gdWalm, gv2DVorn, {"102", "104", walm}},
        {giGebaeude, gdWalm, gv2DSeite, {"103", "104", traufe}},
        {giGebaeude, gdPult, gv3D, {"102", "103", "104", traufe}},
        {giGebaeude, gdPult, gv2DVorn, {"102", "104"}},
        {giGebaeude, gdFlach, gv3D, {"102", "103", "104"}},
        {giGebaeude, gdFlach, gv2DSeite, {"103", "104"}},
        {giSystem, gdSattel, gv3D, {"202", "203", "502", "201", "301", "403", "501"}},
        {giSystem, gdSattel, gv2DVorn, {"202", "203", "502"}},
        {giSystem, gdSattel, gv2DSeite, {"201", "301", "403", "501"}},
        {giAbstaende, gdSattel, gv3D, {"1001", "1001_", "1002", "1003"}},
        {giAbstaende, gdSattel, gv2DVorn, {"1001", "1001_"}},
        {giAbstaende, gdSattel, gv2DSeite, {"1002", "1003"}},
    };
    for (const Row& row : rows) {
        position->Gebaeude().FGebaeude = row.roof;
        // Changing the form alone is not enough: the defaults of the new form are loaded, as the
        // hip test's 20 x 10 x 12 m building shows.
        position->Gebaeude().InitDefaultValues(false);
        show(row.input, row.view);
        // Stops this test when the group is missing, before Names reads from it.
        ASSERT_NE(dimensions(), nullptr) << int(row.input);
        EXPECT_EQ(Names(dimensions()), row.constructions)
            << int(row.input) << "/" << int(row.roof) << "/" << int(row.view);
        // Worked case: "1001_".left(4) is "1001", so both edge-distance constructions carry sort
        // order 1001. HighLight(1001) later depends on this.
        for (const TUniversalCADObject* c : app::testing::Constructions(dimensions()))
            EXPECT_EQ(c->SortOrder(), c->Name() == traufe ? 108
                                      : c->Name() == walm ? 109
                                                          : c->Name().left(4).toInt())
                << c->Name().toStdString();
    }
}

// Building sizes appear in metres with two decimals, members in whole millimetres, the slope with
// a degree sign, and the spacings by their symbols e1 and e2.
TEST_F(FDDimensionsTest, TextsAreTheStoredValues)
{
    struct Row
    {
        TFDGraphicInput input;
        const char* construction;
        const char* text;
    };
    const Row rows[] = {
        {giGebaeude, "102", "15.00"}, {giGebaeude, "103", "10.00"},
        {giGebaeude, "104", "9.00"},  {giGebaeude, "Neigung Traufe", "40 °"},
        {giSystem, "201", "200"},     {giSystem, "202", "100"},
        {giSystem, "203", "650"},     {giSystem, "301", "24"},
        {giSystem, "403", "100"},     {giSystem, "501", "40"},
        {giSystem, "502", "60"},      {giAbstaende, "1001", "70"},
        {giAbstaende, "1001_", "70"}, {giAbstaende, "1002", "e1"},
        {giAbstaende, "1003", "e2"},
    };
    // The defaults: the gable building 15 m long, 10 m wide, 9 m high with a 40° slope.
    for (const Row& row : rows) {
        // Every text is read in 3D, where each input shows all of its constructions.
        show(row.input, gv3D);
        EXPECT_EQ(TextsIn(Named(dimensions(), row.construction)), QStringList{row.text}) << row.construction;
    }
}

// In the gable building the height is measured from the ridge at (0, 7.5, 9) down to the eave at x
// = 5. The dimension line lies at 5 + 0.6 = 5.6. A flat roof moves it to the left corner (-5,
// -7.5), rising from 0 to 9, with the line at -5 - 0.6.
TEST_F(FDDimensionsTest, TheHeightStandsBesideTheRidgeOrAtTheLeftOfAFlatRoof)
{
    // 3D, ScaleDim 15 / 500: the dimension line 20 x 0.03 = 0.6 m outside the measured points.
    show(giGebaeude, gv3D);
    const TUniversalCADObject* height = Named(dimensions(), "104");
    EXPECT_TRUE(Near(Measured(height).first, {0, 7.5, 9}));
    EXPECT_TRUE(Near(Measured(height).second, {5, 7.5, 0}));
    auto lines = EntitiesIn<cad::TLine_>(height);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(lines[2]->P1().x, 5.6, 1e-9);

    // Switching to a flat roof and loading its defaults before rebuilding the view.
    position->Gebaeude().FGebaeude = gdFlach;
    position->Gebaeude().InitDefaultValues(false);
    show(giGebaeude, gv3D);
    height = Named(dimensions(), "104");
    EXPECT_TRUE(Near(Measured(height).first, {-5, -7.5, 0}));
    EXPECT_TRUE(Near(Measured(height).second, {-5, -7.5, 9}));
    lines = EntitiesIn<cad::TLine_>(height);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(lines[2]->P1().x, -5.6, 1e-9);
}

// In 3D the height construction gains a fourth line. It runs from the ridge's end at y = 10 -
// 2.33154 = 7.66846 out to the gable line at y = 10, at ridge height 12, in colour 7. The side
// view keeps the usual three lines.
TEST_F(FDDimensionsTest, TheHipRidgeIsExtendedToTheGableLineIn3DOnly)
{
    // Hip defaults: 20 x 10 x 12 m, slopes 45° and 65°; the ridge ends w = 5 tan 45° / tan 65° =
    // 2.33154 m inside the end walls.
    position->Gebaeude().FGebaeude = gdWalm;
    position->Gebaeude().InitDefaultValues(false);
    show(giGebaeude, gv3D);
    const auto lines = EntitiesIn<cad::TLine_>(Named(dimensions(), "104"));
    ASSERT_EQ(lines.size(), 4u);
    // The looser tolerance allows for the five-decimal rounding of w.
    EXPECT_TRUE(Near(lines[3]->P1(), {0, 10 - 2.33154, 12}, 1e-5));
    EXPECT_TRUE(Near(lines[3]->P2(), {0, 10, 12}));
    EXPECT_EQ(lines[3]->ColIndex(), 7);

    show(giGebaeude, gv2DSeite);
    EXPECT_EQ(EntitiesIn<cad::TLine_>(Named(dimensions(), "104")).size(), 3u);
}

// Both edge-distance constructions measure 70 mm x 0.4 = 28 without arrows, in opposite x
// directions: +28 for 1001 and -28 for 1001_. Highlighting sort order 1001 selects both, in that
// order.
TEST_F(FDDimensionsTest, TheEdgeDistancesHaveNoArrowsAndLightUpTogether)
{
    show(giAbstaende, gv2DVorn);
    for (const char* name : {"1001", "1001_"}) {
        const TUniversalCADObject* c = Named(dimensions(), name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_TRUE(EntitiesIn<cad::TArrow_>(c).empty()) << name;
        // 70 mm at 0.4, inward from both edges of the left batten.
        EXPECT_NEAR(Measured(c).first.Distance(Measured(c).second), 28, 1e-9) << name;
    }
    EXPECT_NEAR(Measured(Named(dimensions(), "1001")).second.x -
                    Measured(Named(dimensions(), "1001")).first.x,
                28, 1e-9);
    EXPECT_NEAR(Measured(Named(dimensions(), "1001_")).second.x -
                    Measured(Named(dimensions(), "1001_")).first.x,
                -28, 1e-9);

    // One highlight call is enough for both constructions, because they share the sort order 1001.
    graphic->HighLight(1001);
    const auto id = [this](const char* aName) { return Named(dimensions(), aName)->ID(); };
    EXPECT_EQ(graphic->Document()->Fang()->SelectedConstr().Items(),
              (std::vector<std::int32_t>{id("1001"), id("1001_")}));

    // e1 spans the shear screws, e2 the suction screws: 1250 mm apart each, at 0.4.
    show(giAbstaende, gv3D);
    // Each spacing is 1250 mm x 0.4 = 500 in the drawing.
    for (const char* name : {"1002", "1003"}) {
        const auto [from, to] = Measured(Named(dimensions(), name));
        EXPECT_NEAR(from.Distance(to), 500, 1e-9) << name;
    }

    // Before the first calculation there is no edge distance to show.
    position->Result().Abstand_a_E90_Kl = 0;
    show(giAbstaende, gv2DVorn);
    EXPECT_TRUE(Names(dimensions()).isEmpty());
}

// The hint is looked up from the probe's sort order alone. One probe is renumbered in place for
// each row, and the scene is never rebuilt. The English UK language holds only for this test's
// scope.
TEST_F(FDDimensionsTest, HintsNameTheQuantityInTheCurrentLanguage)
{
    const app::testing::ScopedLanguage english(model::kLanguageEnglishUK);
    show(giGebaeude, gv3D);
    TUniversalCADObject* probe = Named(dimensions(), "102");
    ASSERT_NE(probe, nullptr);
    struct Row
    {
        std::int32_t sortOrder;
        const char* hint;
    };
    const Row rows[] = {
        {102, "Length eaves"},
        {103, "Width gable"},
        {104, "Height roof ridge"},
        {108, "Inclination eaves"},
        {109, "Inclination hip"},
        {201, "Height posts"},
        {202, "Width posts"},
        {203, "Distance posts"},
        {301, "Thickness of boarding"},
        {403, "Thickness of insulation"},
        {501, "Height of counter battens"},
        {502, "Width of counter battens"},
        {1001, "Edge distance"},
        {1002, "Shear screw distance"},
        {1003, "Suction screw distance"},
        // Not in the table: the faces' constructions and other editors' tags.
        {0, ""},
        {101, ""},
        {302, ""},
    };
    for (const Row& row : rows) {
        // Changes only the probe's key; its geometry and name stay those of 102.
        probe->SetSortOrder(row.sortOrder);
        EXPECT_EQ(graphic->GetHintText(probe), QString::fromUtf8(row.hint)) << row.sortOrder;
    }
    // The roof form is read when the hint is asked for.
    probe->SetSortOrder(103);
    // The roof form is changed without a rebuild. The hint for 103 turns to the hip wording
    // because it reads the position when asked, and a null object yields an empty string.
    position->Gebaeude().FGebaeude = gdWalm;
    EXPECT_EQ(graphic->GetHintText(probe), "Width hip");
    EXPECT_EQ(graphic->GetHintText(nullptr), QString());
}

} // namespace
} // namespace modules::facade::testing
