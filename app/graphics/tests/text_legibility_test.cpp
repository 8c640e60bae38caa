// The legibility check of the drawings' texts on small scenes of its own: a clear gap between texts and
// from arrows, no text crossed by a line that shows (its own only touching its edge), letters dark
// enough against what lies behind them; each fault named, and a readable scene passing.
#include "app/graphics/custom_graphic.h"
#include "app/graphics/tests/graphic_fixture.h"
#include "app/tests/text_legibility.h"
#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/face.h"
#include "cad/entities/text.h"
#include "cad/view/cad_camera.h"

#include <functional>
#include <string>

namespace app {
namespace {

using cad::TPoint3D;

// A top view of a frame 200 x 100 (its four sides in the construction "Frame") with what the case
// adds; the texts are 10 high, black unless the case says.
class TCaseGraphic : public TCustomGraphic
{
public:
    using TBuild = std::function<void(TCaseGraphic&)>;
    TCaseGraphic(QWidget* aParent, TBuild aBuild)
        : TCustomGraphic(aParent, nullptr), FBuild(std::move(aBuild))
    {}

    // A construction of its own, current from now on.
    void Construction(const char* aName)
    {
        Document()->CurrentGroup()->ChildList()->NewConstruction(QString::fromLatin1(aName));
    }
    cad::TMText_* Text(const TPoint3D& aAt, const char* aText, int aAttachment, int aColor = 7)
    {
        return AddTextEntity({0, 0, 1}, aColor, aAt, QString::fromLatin1(aText), 10, aAttachment, 0);
    }
    // A dimension of its own construction: its line from A to B and its value at aAt.
    void Dimension(const char* aName, const TPoint3D& A, const TPoint3D& B, const TPoint3D& aAt,
                   const char* aText, int aAttachment)
    {
        Construction(aName);
        AddLineEntity(7, A, B, 1);
        SetDimensionLine(Text(aAt, aText, aAttachment), A, B);
    }

protected:
    void SetupView() override { View()->ClientAreaCamera()->SetCameraStyle(cad::csOrthogonal); }
    void BuildScene() override
    {
        GetOrCreateGroup(QStringLiteral("Case"), 1, true);
        Construction("Frame");
        const TPoint3D c[4] = {{-100, -50, 0}, {100, -50, 0}, {100, 50, 0}, {-100, 50, 0}};
        for (int i = 0; i < 4; ++i)
            AddLineEntity(7, c[i], c[(i + 1) % 4], 1);
        FBuild(*this);
    }

private:
    TBuild FBuild;
};

struct TLegibilityCase
{
    const char* what;
    TCaseGraphic::TBuild build;
    // Empty: the scene reads; else the words its fault names.
    const char* fault;
};

TEST(TextLegibility, NamesEachFaultAndPassesAReadableScene)
{
    // Two values one above the other: bottom centre of "1.00" and top centre of "3.00" at y = 0 touch;
    // 10 apart (some 35 pixels on the screen) they are clear of each other.
    const auto pair = [](double aApart) {
        return [aApart](TCaseGraphic& g) {
            g.Construction("Upper");
            g.Text({0, 0, 0}, "1.00", 8);
            g.Construction("Lower");
            g.Text({0, -aApart, 0}, "3.00", 2);
        };
    };
    // The text "5.00" centred on the origin and a line, of the text's own construction or of another
    // one (an axis), from A to B: points of the text's box (its corners top left, bottom left, bottom
    // right, top right) moved by an offset.
    struct TOnBox
    {
        int corner1, corner2;
        TPoint3D offset1, offset2;
    };
    const auto line = [](bool aOwn, const TOnBox& aLine) {
        return [aOwn, aLine](TCaseGraphic& g) {
            g.Construction("Value");
            cad::TMText_* text = g.Text({0, 0, 0}, "5.00", 5);
            text->RefreshGeometryCaches();
            const cad::TPointList& box = text->ExtentPoints();
            const auto at = [&](int aCorner) { return aCorner < 0 ? TPoint3D{} : box[std::size_t(aCorner)]; };
            if (!aOwn)
                g.Construction("Axis");
            g.AddLineEntity(8, at(aLine.corner1) + aLine.offset1, at(aLine.corner2) + aLine.offset2, 1);
        };
    };
    // Up and down through the middle (-1: the origin).
    const auto crossed = [line](bool aOwn) { return line(aOwn, {-1, -1, {0, -40, 0}, {0, 40, 0}}); };
    // Along its foot (the dimension line a text stands on), and a leader ending at its bottom left.
    const TOnBox foot{1, 2, {-30, 0, 0}, {30, 0, 0}};
    const TOnBox leader{1, 1, {-40, -20, 0}, {0, 0, 0}};
    // A line of another construction across the text 20 below it, with a light grey solid between
    // them (10 below the text) or not: the solid hides the line.
    const auto behind = [](bool aSolid) {
        return [aSolid](TCaseGraphic& g) {
            g.Construction("Value");
            g.Text({0, 0, 0}, "5.00", 5);
            g.Construction("Axis");
            g.AddLineEntity(8, {0, -40, -20}, {0, 40, -20}, 1);
            if (!aSolid)
                return;
            g.Construction("Member");
            cad::TSolid_* solid = g.Document()->CurrentConstruction()->PrepareEntityList()->AddSolid(
                1, 1, 0, {-60, -30, -10}, {60, -30, -10}, {60, 30, -10}, {-60, 30, -10}, {0, 0, 1}, 0);
            solid->SetColIndex(253);
        };
    };
    // A load arrow along -y, its shaft of radius 2 at x (the text's left middle at x = 0, "5.00" some
    // 19 wide): at 20 the shaft reaches into the text, at 45 it stands clear.
    const auto arrow = [](double aX) {
        return [aX](TCaseGraphic& g) {
            g.Construction("Load");
            g.Text({0, 0, 0}, "5.00", 4);
            const TPoint3D tail{aX, 30, 0};
            g.AddArrowEntity({0, -1, 0}, 7, tail.FromWcsToOcs({0, -1, 0}), 2, 5, 40, 15, 16, QString());
        };
    };
    // Two values on one line, "1.20" ending and "1.60" beginning half the gap from the origin: a space
    // of these texts is some 3.9 high (0.278 of the em against the figures' 0.709): 1.5 apart (some 5
    // pixels) they read as one number, 6 apart as two.
    const auto beside = [](double aApart) {
        return [aApart](TCaseGraphic& g) {
            g.Construction("Permanent");
            g.Text({-aApart / 2, 0, 0}, "1.20", 6);
            g.Construction("Variable");
            g.Text({aApart / 2, 0, 0}, "1.60", 4);
        };
    };
    // "3.00" centred on the origin, 10 high and some 19 wide, over a plain face (no texture) of colour
    // 250 (#545454) 10 below it, from x0 to x1 and 60 up and down.
    const auto onFace = [](double aX0, double aX1) {
        return [aX0, aX1](TCaseGraphic& g) {
            g.Construction("Value");
            g.Text({0, 0, 0}, "3.00", 5);
            g.Construction("Plate");
            cad::TSolid_* solid = g.Document()->CurrentConstruction()->PrepareEntityList()->AddSolid(
                1, 1, 0, {aX0, -30, -10}, {aX1, -30, -10}, {aX1, 30, -10}, {aX0, 30, -10}, {0, 0, 1}, 0);
            solid->SetColIndex(250);
        };
    };
    // A dimension 40 long along x, its value "40" with its bottom left corner at (x, y): above its
    // middle at (-5, 2), just beyond its end over the line's continuation at (24, 2).
    const auto dimension = [](double aX, double aY) {
        return [aX, aY](TCaseGraphic& g) {
            g.Dimension("Width", {-20, 0, 0}, {20, 0, 0}, {aX, aY, 0}, "40", 7);
        };
    };
    // A dimension 6 long, shorter than its value "40": its value may stand off it where there is room.
    const auto shortOne = [](double aY) {
        return [aY](TCaseGraphic& g) { g.Dimension("Gap", {-3, 0, 0}, {3, 0, 0}, {-5, aY, 0}, "40", 7); };
    };
    // A dimension up the screen from y = 0 to 40, "e2" beside it with its left middle at (3, y): beside
    // its middle at y = 20, or some 25 below its lower end at y = -30.
    const auto upright = [](double aY) {
        return [aY](TCaseGraphic& g) { g.Dimension("e2", {0, 0, 0}, {0, 40, 0}, {3, aY, 0}, "e2", 4); };
    };
    // A chain up the screen: a spacing from y = 0 to 30 and an edge distance from 0 down to -30, their
    // values beside them with their left middles at x = 3. Stacked, the spacing's value stands beside
    // the edge distance's line below its own line's end, and the edge distance's value below that.
    const auto chain = [](double aSpacingY, double aEdgeY) {
        return [aSpacingY, aEdgeY](TCaseGraphic& g) {
            g.Dimension("Spacing", {0, 30, 0}, {0, 0, 0}, {3, aSpacingY, 0}, "53", 4);
            g.Dimension("Edge", {0, 0, 0}, {0, -30, 0}, {3, aEdgeY, 0}, "35", 4);
        };
    };
    const TLegibilityCase cases[] = {
        {"a dimension's value above its middle", dimension(-5, 2), ""},
        {"a dimension's value beyond its end", dimension(24, 2), ""},
        // Its box 13 above the line against a text height of some 6.3 (the figures' ink).
        {"a dimension's value far above its line", dimension(-5, 13), "\"40\" stands"},
        {"a short dimension's value far above its line", shortOne(13), ""},
        {"a dimension's value beside its middle", upright(20), ""},
        {"a dimension's value detached below its end", upright(-30), "\"e2\" stands"},
        {"a chain's values each beside its line", chain(15, -15), ""},
        {"a chain's values stacked", chain(-8, -21),
         "\"53\" stands nearer the dimension line of \"35\" than its own"},
        {"apart", pair(10), ""},
        {"side by side a space apart", beside(6), ""},
        {"side by side some 5 pixels apart", beside(1.5), "\"1.20\" runs into \"1.60\" on its line"},
        // Black on #545454: (0.0887 + 0.05) / 0.05 = 2.77, below 4.5.
        {"on a dark plain face", onFace(-60, 60), "\"3.00\" is pale"},
        // Its left half on the dark face, its right half on white: the mean of the box would pass.
        {"half on a dark plain face", onFace(-60, 0), "\"3.00\" is pale"},
        {"beside a dark plain face", onFace(-60, -20), ""},
        {"touching", pair(0), "\"1.00\" touches \"3.00\""},
        {"overlapping", pair(-4), "\"1.00\" overlaps \"3.00\""},
        {"crossed by its own line", crossed(true), "\"5.00\" is crossed by its own line"},
        {"its own line along its foot", line(true, foot), ""},
        {"its own leader ending at it", line(true, leader), ""},
        {"another construction's line along its foot", line(false, foot),
         "\"5.00\" is crossed by a line of \"Axis\""},
        {"crossed by another construction's line", crossed(false),
         "\"5.00\" is crossed by a line of \"Axis\""},
        {"a line behind a solid", behind(true), ""},
        {"the same line without the solid", behind(false), "\"5.00\" is crossed by a line of \"Axis\""},
        {"clear of an arrow", arrow(45), ""},
        {"against an arrow", arrow(20), "\"5.00\" touches an arrow of \"Load\""},
        // Colour 8, #808080 on white: (1 + 0.05) / (0.216 + 0.05) = 3.95, below 4.5.
        {"grey on white",
         [](TCaseGraphic& g) {
             g.Construction("Value");
             g.Text({0, 0, 0}, "3.00", 5, 8);
         },
         "\"3.00\" is pale: #808080 against #ffffff, 3.95:1"},
        // Colour 250, #545454 on white: 1.05 / (0.0887 + 0.05) = 7.57.
        {"dark grey on white",
         [](TCaseGraphic& g) {
             g.Construction("Value");
             g.Text({0, 0, 0}, "3.00", 5, 250);
         },
         ""},
    };
    for (const TLegibilityCase& c : cases) {
        const std::unique_ptr<QWidget> panel = testing::ShownPanel();
        TCaseGraphic graphic(panel.get(), c.build);
        ASSERT_TRUE(graphic.View()->initialized()) << graphic.View()->InitializationError().toStdString();
        graphic.Rebuild_ResetView();
        testing::SettleView(graphic);
        // The layout moved the texts apart: the check sees them where the case put them.
        graphic.Document()->Floors()->ForEachObject([&](cad::TUniversalCADObject& aObject) {
            if (aObject.Entities() != nullptr)
                for (const auto& e : *aObject.Entities())
                    if (auto* text = dynamic_cast<cad::TMText_*>(e.get())) {
                        text->SetP1(graphic.TextHome(*text).FromWcsToOcs(text->Extrusion()));
                        text->RefreshGeometryCaches();
                    }
            return true;
        });
        const ::testing::AssertionResult readable = testing::TextsReadable(graphic);
        if (std::string(c.fault).empty()) {
            EXPECT_TRUE(readable) << c.what;
        } else {
            EXPECT_FALSE(readable) << c.what;
            EXPECT_NE(std::string(readable.message()).find(c.fault), std::string::npos)
                << c.what << ": " << readable.message();
        }
    }
}

TEST(TextLegibility, ContrastFollowsTheRelativeLuminances)
{
    // WCAG 2.1: black on white 21:1, white on white 1:1, #808080 on white 3.95:1 (its channels 0.2159
    // linear), #767676 on white 4.54:1, the lightest grey that passes.
    EXPECT_NEAR(testing::ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(testing::ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    EXPECT_NEAR(testing::ContrastRatio(QColor(0x80, 0x80, 0x80), Qt::white), 3.95, 0.005);
    EXPECT_NEAR(testing::ContrastRatio(Qt::white, QColor(0x76, 0x76, 0x76)), 4.54, 0.005);
}

} // namespace
} // namespace app
