// The scene of the spacing plan, read from the document without rendering: the groups of each
// input, the edge lines of each roof form and their places, the labels, the dimension texts, the
// scale and the nail module's plan.
#include "app/graphics/tests/graphic_fixture.h"
#include "cad/document/cad_zoom.h"
#include "cad/document/mouse_interaction.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/view/cad_camera.h"
#include "cad/view/cad_view.h"
#include "core/objectstore/store_locale.h"
#include "model/get_resources.h"
#include "modules/onrafter/graphics/ad_nail_abstaende_graphic.h"
#include "modules/onrafter/graphics/tests/ad_abstaende_graphic_fixture.h"

#include <cmath>
#include <numbers>

namespace modules::onrafter::testing {
namespace {

using app::testing::GroupNames;
using cad::TPoint3D;
using namespace engineering;
using In = TADAbstaendeGraphicInput;

constexpr double cCos40 = 0.766044443118978;

TEST_F(ADAbstaendeGraphicTest, InputSelectsLabelsOrDimensions)
{
    EXPECT_EQ(plan->GraphicInput(), In::giBeschriftung);
    plan->ChangeView();
    EXPECT_EQ(GroupNames(*plan->Document()), QStringList({"Lights", "Raender", "Beschriftung"}));
    show(In::giDimensions);
    EXPECT_EQ(GroupNames(*plan->Document()), QStringList({"Lights", "Raender", "Dimensions"}));
    EXPECT_EQ(group(QStringLiteral("Beschriftung")), nullptr);
    // A second build draws the same lines, not twice as many.
    const std::size_t count = lines().size();
    plan->ChangeView();
    EXPECT_EQ(lines().size(), count);
}

TEST_F(ADAbstaendeGraphicTest, FixedTopViewTurnedByAQuarter)
{
    plan->ChangeView();
    app::testing::SettleView(*plan);
    cad::TCAD_View& view = *plan->View();
    const cad::TMouseInteraction& mouse = plan->Document()->Zoom()->MouseInteraction();
    EXPECT_EQ(view.ClientAreaCamera()->CameraStyle(), cad::csOrthogonal);
    EXPECT_FALSE(mouse.BindActions() & cad::TMouseInteraction::baPan);
    EXPECT_FALSE(mouse.BindActions() & cad::TMouseInteraction::baRotate);
    // Straight down on the roof; the +x eaves at the bottom of the picture, +y to the right.
    const TPoint3D towardsViewer = cad::MatrixExtrusionDirection(view.GetCurrentOCS()).Normalize();
    EXPECT_NEAR(towardsViewer.z, 1, 1e-9);
    const QPoint origin = app::testing::ViewPixel(view, {0, 0, 0});
    const QPoint plusX = app::testing::ViewPixel(view, {100, 0, 0});
    const QPoint plusY = app::testing::ViewPixel(view, {0, 100, 0});
    EXPECT_GT(plusX.y(), origin.y() + 10);
    EXPECT_LE(std::abs(plusX.x() - origin.x()), 1);
    EXPECT_GT(plusY.x(), origin.x() + 10);
}

TEST_F(ADAbstaendeGraphicTest, ScaleDimFollowsTheLargerPlanExtent)
{
    // Mono-pitch 10 m wide, overhangs 0.5 (eaves) and 0.3 (high side), 12 m long with 0.4 at the
    // gables: max(10.8, 12.8) / 10. Flat: the plan length alone, 12.8 / 10, and empty groups.
    SetBuilding(building(), gdPult, 12, 10, 6, 0.5, 0.4, 0.3, 20);
    plan->ChangeView();
    EXPECT_NEAR(plan->ScaleDim(), 1.28, 1e-12);
    EXPECT_EQ(plan->Scale(), 25);
    SetBuilding(building(), gdSattel, 10, 14, 6, 0.5, 0.4, 0, 20);
    plan->ChangeView();
    EXPECT_NEAR(plan->ScaleDim(), 1.5, 1e-12);
    SetBuilding(building(), gdFlach, 12, 20, 6, 0.5, 0.4, 0.3, 0);
    for (const In input : {In::giBeschriftung, In::giDimensions}) {
        show(input);
        EXPECT_NEAR(plan->ScaleDim(), 1.28, 1e-12);
        const QString annotation = input == In::giBeschriftung ? "Beschriftung" : "Dimensions";
        ASSERT_NE(group(annotation), nullptr);
        EXPECT_TRUE(app::testing::EntitiesOf(group(annotation)).empty());
        ASSERT_NE(group(QStringLiteral("Raender")), nullptr);
        EXPECT_TRUE(lines().empty());
    }
}

TEST_F(ADAbstaendeGraphicTest, EdgeLinesPerRoofForm)
{
    const struct
    {
        TGebaeude roof;
        std::size_t count;
        std::size_t firstDashed, lastDashed; // rows, from 1; 0: none
    } rows[] = {{gdPult, 16, 0, 0}, {gdSattel, 20, 19, 20}, {gdWalm, 44, 5, 10}};
    for (const auto& row : rows) {
        building().FGebaeude = row.roof;
        building().InitDefaultValues(false);
        plan->ChangeView();
        const auto l = lines();
        ASSERT_EQ(l.size(), row.count) << row.roof;
        for (std::size_t i = 0; i < l.size(); ++i) {
            const bool dashed = i + 1 >= row.firstDashed && i + 1 <= row.lastDashed && row.firstDashed > 0;
            EXPECT_EQ(l[i]->LineTypeID(), dashed ? 1 : 0) << row.roof << ", row " << i + 1;
            EXPECT_EQ(l[i]->ColIndex(), 7) << row.roof << ", row " << i + 1;
            EXPECT_EQ(l[i]->LineWidth(), 1) << row.roof << ", row " << i + 1;
        }
    }
}

struct PlanLine
{
    int row; // from 1
    double x1, y1, x2, y2;
};

void ExpectLines(const std::vector<const cad::TLine_*>& aLines, std::initializer_list<PlanLine> aExpected,
                 double aTolerance)
{
    for (const PlanLine& e : aExpected) {
        ASSERT_LE(std::size_t(e.row), aLines.size()) << e.row;
        const cad::TLine_* l = aLines[std::size_t(e.row - 1)];
        EXPECT_NEAR(l->P1().x, e.x1, aTolerance) << "row " << e.row;
        EXPECT_NEAR(l->P1().y, e.y1, aTolerance) << "row " << e.row;
        EXPECT_NEAR(l->P2().x, e.x2, aTolerance) << "row " << e.row;
        EXPECT_NEAR(l->P2().y, e.y2, aTolerance) << "row " << e.row;
    }
}

TEST_F(ADAbstaendeGraphicTest, GableLinesLieOnTheAreaBorders)
{
    // 12 x 9 x 7, overhangs 0.5 and 0.4, in units of 1/25 m: xE = 125, yG = 160, eL = min(14, 12.8)
    // = 12.8 (320), eB = min(14, 10) = 10 (250); inner lines at 125 - 32 = 93 and 160 - 25 = 135,
    // cross lines at 160 - 80 = 80 and 125 - 62.5 = 62.5.
    SetBuilding(building(), gdSattel, 12, 9, 7, 0.5, 0.4, 0, 30);
    plan->ChangeView();
    ExpectLines(lines(),
                {{1, -125, -160, 125, -160},
                 {2, 125, -160, 125, 160},
                 {3, 125, 160, -125, 160},
                 {4, -125, 160, -125, -160},
                 {5, 93, -135, 0, -135},
                 {6, 0, -135, -93, -135},
                 {7, -93, -135, -93, 135},
                 {8, -93, 135, 0, 135},
                 {9, 0, 135, 93, 135},
                 {10, 93, 135, 93, -135},
                 {11, 62.5, -160, 62.5, -135},
                 {12, -62.5, -160, -62.5, -135},
                 {13, -125, -80, -93, -80},
                 {14, -125, 80, -93, 80},
                 {15, -62.5, 160, -62.5, 135},
                 {16, 62.5, 160, 62.5, 135},
                 {17, 125, 80, 93, 80},
                 {18, 125, -80, 93, -80},
                 // The ridge, with a gap of 2 · 15 · ScaleDim (12.8 / 10) = 38.4 for the "1" at its middle.
                 {19, 0, -160, 0, -19.2},
                 {20, 0, 19.2, 0, 160}},
                1e-9);
}

TEST_F(ADAbstaendeGraphicTest, HipLinesMeetTheHips)
{
    // The same building as a hip roof, 35° / 45°: dH = 125 tan 35° = 87.53, yR = 160 - 87.53 =
    // 72.47, dA = max(80, 125) = 125 (hips steeper than the eaves faces). The ridge strip's sides at
    // ±16 meet the hips at 160 - 87.53 (125 - 16) / 125 = 83.68; the inner line of the +x eaves
    // strip (x = 93) meets the hip at -160 + 87.53 · 32 / 125 = -137.59, beyond the hip strip's
    // inner line at -135.
    SetBuilding(building(), gdWalm, 12, 9, 7, 0.5, 0.4, 0, 35, 45);
    plan->ChangeView();
    ExpectLines(lines(),
                {{5, 125, 160, 0, 72.47},
                 {6, 0, 72.47, -125, 160},
                 {7, -125, -160, 0, -72.47},
                 {8, 0, -72.47, 125, -160},
                 // The ridge, with a gap of 2 · 15 · ScaleDim (12.8 / 10) = 38.4 for the "6" at its middle.
                 {9, 0, -72.47, 0, -19.2},
                 {10, 0, 19.2, 0, 72.47},
                 {11, 125, -35, 93, -35},
                 {17, -16, -83.68, -16, -135},
                 {20, 16, 83.68, 16, 135},
                 {21, -93, 35, -16, 35},
                 {25, 62.5, -160, 62.5, -135},
                 {27, -62.5, -135, 62.5, -135},
                 {31, -16, -83.68, -16, 83.68},
                 {33, 93, -35, 93, -137.59},
                 {34, 93, -137.59, 93, -135},
                 {35, 93, -135, 62.5, -135}},
                0.005);
}

TEST_F(ADAbstaendeGraphicTest, LabelTextsPerRoofFormAndLanguage)
{
    const QStringList gable = {"1", "2", "2", "3", "3", "3", "3", "4", "4"};
    const QStringList hip = {"1", "1", "2", "2", "3", "3", "3", "3", "4", "4", "5", "5", "5", "5", "6"};
    const QStringList mono = {"1", "2", "3", "3", "4", "4", "5", "5", "6"};
    const struct
    {
        std::int32_t language;
        TGebaeude roof;
        QStringList texts;
    } rows[] = {
        {model::kLanguageGerman, gdPult, QStringList({"hohe Traufe", "niedrige Traufe"}) + mono},
        {model::kLanguageGerman, gdSattel, QStringList({"Traufe", "Traufe"}) + gable},
        {model::kLanguageGerman, gdWalm, QStringList({"Traufe", "Traufe"}) + hip},
        {model::kLanguageEnglishUK, gdPult, QStringList({"upper eave", "lower eave"}) + mono},
        {model::kLanguageEnglishUK, gdSattel, QStringList({"Eaves", "Eaves"}) + gable},
        {model::kLanguageEnglishUK, gdWalm, QStringList({"Eaves", "Eaves"}) + hip},
    };
    for (const auto& row : rows) {
        model::TGetResources::CreateResClass(row.language);
        building().FGebaeude = row.roof;
        building().InitDefaultValues(false);
        plan->ChangeView();
        EXPECT_EQ(textStrings(QStringLiteral("Beschriftung")), row.texts) << row.language << "/" << row.roof;
    }
}

TEST_F(ADAbstaendeGraphicTest, LabelsStandOnTheirAreas)
{
    // The default gable, 15 x 10, overhangs 0.1: ScaleDim = 15.2 / 10; the eaves at ±127.5, the
    // captions 7.5 · 1.52 = 11.4 outside them; the numbers 15 · 1.52 high, the captions 10 · 1.52.
    // These are the places the plan gives them; the "1" on the ridge keeps its place, where the
    // dashed ridge leaves it a gap.
    plan->ChangeView();
    const auto t = texts(QStringLiteral("Beschriftung"));
    ASSERT_EQ(t.size(), 11u);
    const struct
    {
        std::size_t index;
        double x, y, height;
        int attachment;
    } rows[] = {{0, -138.9, 0, 15.2, 8}, {1, 138.9, 0, 15.2, 2}, {2, 0, 0, 22.8, 5}};
    for (const auto& row : rows) {
        const TPoint3D at = plan->TextHome(*t[row.index]);
        EXPECT_NEAR(at.x, row.x, 1e-9) << row.index;
        EXPECT_NEAR(at.y, row.y, 1e-9) << row.index;
        EXPECT_NEAR(t[row.index]->TextHeight(), row.height, 1e-9) << row.index;
        EXPECT_EQ(t[row.index]->Flag71(), row.attachment) << row.index;
        EXPECT_EQ(t[row.index]->ColIndex(), 7) << row.index;
    }
    for (const cad::TMText_* text : t)
        EXPECT_EQ(text->Extrusion(), TPoint3D(0, 0, 1));
    app::testing::SettleView(*plan);
    EXPECT_TRUE(app::testing::TextsReadable(*plan));
    const TPoint3D shown = t[2]->P1().FromOcsToWcs(t[2]->Extrusion());
    EXPECT_NEAR(shown.x, 0, 1e-9);
    EXPECT_NEAR(shown.y, 0, 1e-9);
}

TEST_F(ADAbstaendeGraphicTest, TheNumberOnTheRidgeKeepsItsPlaceOnThePagesSmallPlan)
{
    // The spacing page shows the plan some 280 x 200 pixels. There the hip roof's ridge strip is hardly
    // higher than its "6": given way to the dashed ridge, the number would stand in the next area. The
    // ridge leaves it a gap, as it does the gable's "1".
    Panel()->resize(280, 200);
    const struct
    {
        TGebaeude roof;
        QString onRidge;
    } rows[] = {{gdSattel, QStringLiteral("1")}, {gdWalm, QStringLiteral("6")}};
    for (const auto& row : rows) {
        building().FGebaeude = row.roof;
        building().InitDefaultValues(false);
        plan->ChangeView();
        app::testing::SettleView(*plan);
        EXPECT_TRUE(app::testing::TextsReadable(*plan)) << row.roof;
        int found = 0;
        for (const cad::TMText_* text : texts(QStringLiteral("Beschriftung"))) {
            const TPoint3D home = plan->TextHome(*text);
            if (PlainText(*text) != row.onRidge || std::fabs(home.x) > 1e-9)
                continue;
            ++found;
            const TPoint3D shown = text->P1().FromOcsToWcs(text->Extrusion());
            EXPECT_NEAR(shown.x, home.x, 1e-9) << row.roof;
            EXPECT_NEAR(shown.y, home.y, 1e-9) << row.roof;
        }
        EXPECT_EQ(found, 1) << row.roof;
    }
}

// The value of a dimension text ("1.98 m ").
double ValueOf(const QString& aText)
{
    return aText.section(QLatin1Char(' '), 0, 0).toDouble();
}

class ADAbstaendeDimensionsTest : public ADAbstaendeGraphicTest
{
protected:
    void SetUp() override
    {
        ADAbstaendeGraphicTest::SetUp();
        FLocale = objectstore::StoreLocale();
        objectstore::SetStoreLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    void TearDown() override
    {
        objectstore::SetStoreLocale(FLocale);
        ADAbstaendeGraphicTest::TearDown();
    }

    QStringList dimensionTexts()
    {
        show(In::giDimensions);
        return textStrings(QStringLiteral("Dimensions"));
    }

private:
    QLocale FLocale;
};

TEST_F(ADAbstaendeDimensionsTest, DefaultGableByHand)
{
    // 15.2 x 10.2 m of roof, H 9: eL = 15.2, eB = 10.2, cos 40° = 0.76604: eL/10/cT = 1.98,
    // eL/4 = 3.80, 15.2 - 7.6 = 7.60, eB/4/cT = 3.33, (10.2 - 5.1)/cT = 6.66, eB/10 = 1.02.
    EXPECT_EQ(dimensionTexts(), QStringList({"1.98 m ", "1.98 m ", "3.80 m ", "7.60 m ", "3.80 m ", "3.33 m ",
                                             "6.66 m ", "3.33 m ", "1.02 m ", "1.02 m "}));
}

TEST_F(ADAbstaendeDimensionsTest, CountsAndSums)
{
    // The corner lengths and the middle of the -x edge make up the roof length bL, those of the
    // +y edge the width W along the slope (to the rounding of the texts).
    const struct
    {
        TGebaeude roof;
        std::size_t count;
        double bL, widthAlongSlope;
    } rows[] = {
        {gdPult, 10, 12.8, 10.8 / cCos40},
        {gdSattel, 10, 12.8, 11 / cCos40},
    };
    for (const auto& row : rows) {
        SetBuilding(building(), row.roof, 12, 10, 6, 0.5, 0.4, 0.3, 40);
        const QStringList t = dimensionTexts();
        ASSERT_EQ(std::size_t(t.size()), row.count) << row.roof;
        EXPECT_NEAR(ValueOf(t[2]) + ValueOf(t[3]) + ValueOf(t[4]), row.bL, 0.015) << row.roof;
        EXPECT_NEAR(ValueOf(t[5]) + ValueOf(t[6]) + ValueOf(t[7]), row.widthAlongSlope, 0.015) << row.roof;
    }
    building().FGebaeude = gdWalm;
    building().InitDefaultValues(false);
    EXPECT_EQ(dimensionTexts().size(), 11);
}

TEST_F(ADAbstaendeDimensionsTest, TextsByCase)
{
    const struct
    {
        const char* what;
        TGebaeude roof;
        double L, B, H, uT, uG, uF, aT, aW;
        std::size_t index;
        const char* text;
    } rows[] = {
        // A level roof shows the plan lengths: eL/10 = 1.52, eB/4 = 2.55.
        {"level", gdSattel, 15, 10, 9, 0.1, 0.1, 0, 0, 0, 0, "1.52 m "},
        {"level", gdSattel, 15, 10, 9, 0.1, 0.1, 0, 0, 0, 5, "2.55 m "},
        // eB = 2H = 15 against W = 16.2: eB/10 = 1.50.
        {"one and a half", gdSattel, 15, 16, 7.5, 0.1, 0.1, 0, 30, 0, 8, "1.50 m "},
        // Hip, W = 10.5: eB/4 = 2.625 rounds away from zero.
        {"tie", gdWalm, 20, 10, 9, 0.25, 0.1, 0, 45, 65, 6, "2.63 m "},
        // Hip 8 x 12 x 8, overhangs 0.1, 30° / 60°: the end length max(2.05, 6.1) is limited to
        // half the roof length, 4.1, and the middle shrinks to nothing instead of -4.00.
        {"clamped", gdWalm, 8, 12, 8, 0.1, 0.1, 0, 30, 60, 3, "4.10 m "},
        {"clamped", gdWalm, 8, 12, 8, 0.1, 0.1, 0, 30, 60, 4, "0.00 m "},
        {"clamped", gdWalm, 8, 12, 8, 0.1, 0.1, 0, 30, 60, 5, "4.10 m "},
    };
    for (const auto& row : rows) {
        SetBuilding(building(), row.roof, row.L, row.B, row.H, row.uT, row.uG, row.uF, row.aT, row.aW);
        const QStringList t = dimensionTexts();
        ASSERT_LT(row.index, std::size_t(t.size())) << row.what;
        EXPECT_EQ(t[qsizetype(row.index)], row.text) << row.what << ", dimension " << row.index + 1;
        for (const QString& text : t)
            EXPECT_FALSE(text.startsWith(QLatin1Char('-'))) << row.what << ": " << text.toStdString();
    }
}

TEST(ADPlanLength, RoundsTiesAwayFromZeroWithTheProgramsSeparator)
{
    const QLocale previous = objectstore::StoreLocale();
    objectstore::SetStoreLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const std::pair<double, const char*> cases[] = {
        {2.625, "2.63 m "},  {1.005, "1.01 m "},   {1.5, "1.50 m "},
        {0.994, "0.99 m "},  {0.995, "1.00 m "},   {-2.625, "-2.63 m "},
        {-0.004, "0.00 m "}, {12.345, "12.35 m "}, {0, "0.00 m "},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatPlanLength(value), text) << value;
    objectstore::SetStoreLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatPlanLength(2.625), "2,63 m ");
    objectstore::SetStoreLocale(previous);
}

class TTestADNailAbstaendeGraphic : public TADNailAbstaendeGraphic
{
public:
    using TADCommonAbstaendeGraphic::FplDachbereiche;
    using TADNailAbstaendeGraphic::TADNailAbstaendeGraphic;
};

TEST_F(ADAbstaendeGraphicTest, NailPlanDrawsTheScrewPlansAreas)
{
    SetBuilding(building(), gdWalm, 12, 9, 7, 0.5, 0.4, 0, 35, 45);
    plan->ChangeView();
    const cad::TPointList screwPoints = plan->FplDachbereiche;
    std::vector<std::pair<TPoint3D, TPoint3D>> screwLines;
    for (const cad::TLine_* l : lines())
        screwLines.emplace_back(l->P1(), l->P2());

    model::TADNailPosition* nails = model::dmSkarvel->Project()->Positions().NewADNailPosition();
    nails->InitDefaultValues();
    SetBuilding(nails->Gebaeude(), gdWalm, 12, 9, 7, 0.5, 0.4, 0, 35, 45);
    model::dmSkarvel->Project()->SetCurrentPosition(nails);
    plan.reset();
    TTestADNailAbstaendeGraphic nailPlan(Panel());
    EXPECT_EQ(nailPlan.GraphicInput(), TADNailAbstaendeGraphicInput::giBeschriftung);
    nailPlan.ChangeView();
    EXPECT_EQ(nailPlan.FplDachbereiche, screwPoints);
    const auto nailLines =
        app::testing::EntitiesOf<cad::TLine_>(app::testing::FindGroup(*nailPlan.Document(), "Raender"));
    ASSERT_EQ(nailLines.size(), screwLines.size());
    for (std::size_t i = 0; i < nailLines.size(); ++i) {
        EXPECT_EQ(nailLines[i]->P1(), screwLines[i].first) << i;
        EXPECT_EQ(nailLines[i]->P2(), screwLines[i].second) << i;
    }
    // The screw plan shows nothing of a nail position.
    TTestADAbstaendeGraphic screwPlan(Panel());
    screwPlan.ChangeView();
    EXPECT_TRUE(GroupNames(*screwPlan.Document()).isEmpty());
}

} // namespace
} // namespace modules::onrafter::testing
