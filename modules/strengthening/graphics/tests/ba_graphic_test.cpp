// The beam strengthening drawing on its document: views and scale, the beams and supports, the screws,
// the hints, and what a position without a result or of another module draws.
#include "app/graphics/tests/graphic_fixture.h"
#include "cad/document/cad_zoom.h"
#include "cad/document/mouse_interaction.h"
#include "cad/entities/arrow.h"
#include "cad/entities/circle.h"
#include "cad/gl/material.h"
#include "cad/view/cad_camera.h"
#include "cad/view/cad_view.h"
#include "model/get_resources.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/strengthening/graphics/tests/ba_graphic_fixture.h"

#include <cmath>

namespace modules::strengthening {
namespace {

using namespace testing;
using engineering::antOben;
using engineering::antUnten;

TEST_F(BAGraphicTest, ScaleDimFollowsTheLargestSizeOfTheView)
{
    struct Case
    {
        TBAGraphicView view;
        double hB, bB, hV, bV, span;
        double scaleDim;
    };
    // 3D and side view: max(hB + hV, bB, bV, 1000 L) / 1250; front view: max(hB + hV, bB, bV) / 850.
    const Case cases[] = {
        {gv3D, 240, 200, 160, 200, 5, 5000.0 / 1250},      // the span governs: 4.0
        {gv2DSeite, 240, 200, 160, 200, 5, 5000.0 / 1250}, // 4.0
        {gv2DVorn, 240, 200, 160, 200, 5, 400.0 / 850},    // the span never counts
        {gv2DVorn, 240, 200, 160, 1000, 5, 1000.0 / 850},  // a wide reinforcing beam
        {gv3D, 240, 200, 160, 200, 0.3, 400.0 / 1250},     // a short span: the heights govern
    };
    for (const Case& c : cases) {
        SetMembers(c.hB, c.bB, c.hV, c.bV, 200, c.span);
        graphic->ChangeView(c.view);
        EXPECT_DOUBLE_EQ(graphic->ScaleDim(), c.scaleDim) << int(c.view) << " span " << c.span;
        EXPECT_DOUBLE_EQ(graphic->Scale(), 0.5);
        EXPECT_FLOAT_EQ(graphic->View()->ClientAreaCamera()->CameraZDistance(), 1500);
    }
}

TEST_F(BAGraphicTest, ViewsTurnTheCameraAndBindTheMouse)
{
    struct Case
    {
        TBAGraphicView view;
        cad::TGLCameraStyle style;
        bool rotates;
        // The direction that runs to the right on the screen; the other horizontal axis points into
        // it. The side view looks from the side x min, the front view from the end y min: the sides
        // where the dimensions stand and from which the left support block would hide the section.
        TPoint3D right, depth;
    };
    const Case cases[] = {
        {gv3D, cad::csPerspective, true, {}, {}},
        {gv2DSeite, cad::csOrthogonal, false, {0, -100, 0}, {100, 0, 0}},
        {gv2DVorn, cad::csOrthogonal, false, {100, 0, 0}, {0, 100, 0}},
    };
    const cad::TMouseInteraction& mouse = graphic->Document()->Zoom()->MouseInteraction();
    const cad::TCAD_Zoom& zoom = *graphic->Document()->Zoom();
    for (const Case& c : cases) {
        graphic->ChangeView(c.view);
        app::testing::SettleView(*graphic);
        EXPECT_EQ(graphic->GraphicView(), c.view);
        EXPECT_EQ(graphic->View()->ClientAreaCamera()->CameraStyle(), c.style) << int(c.view);
        EXPECT_TRUE(mouse.BindActions() & cad::TMouseInteraction::baPan) << int(c.view);
        EXPECT_EQ(mouse.PanMouseButton(), Qt::LeftButton);
        EXPECT_EQ(bool(mouse.BindActions() & cad::TMouseInteraction::baRotate), c.rotates) << int(c.view);
        if (c.rotates) {
            EXPECT_EQ(mouse.RotationMode(), cad::rmLimited);
            EXPECT_EQ(mouse.RotationMouseButton(), Qt::RightButton);
            // About x from -180 to 180 degrees, about z from -3600 to 3600.
            EXPECT_EQ(zoom.RotateNewMinAngle1, -180);
            EXPECT_EQ(zoom.RotateNewMaxAngle1, 180);
            EXPECT_EQ(zoom.RotateNewMinAngle2, -3600);
            EXPECT_EQ(zoom.RotateNewMaxAngle2, 3600);
        }
        cad::TCAD_View& view = *graphic->View();
        const QPoint origin = app::testing::ViewPixel(view, {0, 0, 0});
        const QPoint up = app::testing::ViewPixel(view, {0, 0, 100}) - origin;
        // Up is up in every view; the perspective view tilts an upright line off its middle by a
        // pixel at most.
        EXPECT_LT(up.y(), 0) << int(c.view);
        EXPECT_LE(std::abs(up.x()), c.view == gv3D ? 1 : 0) << int(c.view);
        if (c.view == gv3D)
            continue;
        const QPoint across = app::testing::ViewPixel(view, c.right) - origin;
        const QPoint depth = app::testing::ViewPixel(view, c.depth) - origin;
        EXPECT_GT(across.x(), 0) << int(c.view);
        EXPECT_EQ(across.y(), 0) << int(c.view);
        EXPECT_LE(depth.manhattanLength(), 1) << int(c.view);
    }
}

TEST_F(BAGraphicTest, AZoomToAllAfterARotationFitsTheTurnedDrawing)
{
    // The user turns the 3D view, then switches the page (a rebuild and a zoom to all): the whole
    // drawing, turned as it is, fits the view, and fills it across or up.
    SetResult(4, 2, 1, 60, 0, 205, 370, 100);
    Show(giBauteile, gv3D);
    SettleView(*graphic);
    const struct
    {
        double aboutX, aboutZ;
    } turns[] = {{0, 0}, {-25, 40}, {30, -70}, {-60, 120}, {10, 175}};
    cad::TCAD_View& view = *graphic->View();
    const QRectF viewport(0, 0, view.ClientAreaGL()->Buffer().Width(),
                          view.ClientAreaGL()->Buffer().Height());
    for (const auto& t : turns) {
        view.RotateAxis(cad::rotX, t.aboutX);
        view.RotateAxis(cad::rotZ, t.aboutZ);
        graphic->SetGraphicInput(giBelastung);
        graphic->Rebuild_ZoomAll();
        const QRectF shown = ShownLimits(*graphic);
        EXPECT_TRUE(viewport.contains(shown)) << t.aboutX << " " << t.aboutZ << ": " << shown.left() << " "
                                              << shown.top() << " " << shown.right() << " " << shown.bottom();
        EXPECT_TRUE(shown.width() > 0.6 * viewport.width() || shown.height() > 0.6 * viewport.height())
            << t.aboutX << " " << t.aboutZ;
    }
}

TEST_F(BAGraphicTest, BeamsAndSupportsStandOnTheirLines)
{
    struct Block
    {
        double y0, y1, z0, z1;
    };
    struct Case
    {
        engineering::TAnordnung arrangement;
        TBAGraphicView view;
        double reinforcingTop, reinforcingBottom;
        std::vector<Block> supports; // in drawing order
    };
    // S = 4000, lA = 200, hB = 240, hV = 160, in half millimetres: the support lines at y = +-1000,
    // the supports 100 wide about them; hV = 80, hB = 120, the slab 25.
    const Case cases[] = {
        {antOben,
         gv3D,
         80,
         0,
         {{-1050, -950, 0, 80}, {950, 1050, 0, 80}, {-1050, -950, -145, -120}, {950, 1050, -145, -120}}},
        {antOben, gv2DVorn, 80, 0, {{950, 1050, 0, 80}, {-1050, -950, -145, -120}, {950, 1050, -145, -120}}},
        {antUnten, gv3D, -120, -200, {{-1050, -950, -200, -120}, {950, 1050, -200, -120}}},
        {antUnten, gv2DSeite, -120, -200, {{-1050, -950, -200, -120}, {950, 1050, -200, -120}}},
    };
    for (const Case& c : cases) {
        SetMembers(240, 200, 160, 180, 200, 4, c.arrangement);
        graphic->ChangeView(c.view);
        const auto faces = [&](const char* aGroup) {
            Extent all{{1e300, 1e300, 1e300}, {-1e300, -1e300, -1e300}};
            const auto polylines = EntitiesOf<cad::TLWPolyline_>(group(aGroup));
            EXPECT_EQ(polylines.size(), 6u) << aGroup;
            for (const cad::TLWPolyline_* p : polylines) {
                const Extent e = ExtentOf(*p);
                all.min = {std::min(all.min.x, e.min.x), std::min(all.min.y, e.min.y),
                           std::min(all.min.z, e.min.z)};
                all.max = {std::max(all.max.x, e.max.x), std::max(all.max.y, e.max.y),
                           std::max(all.max.z, e.max.z)};
            }
            return all;
        };
        // The existing beam reaches half a support length beyond the support lines, the
        // reinforcing beam ends at their inner faces.
        const Extent existing = faces("Bestandstraeger");
        EXPECT_TRUE(Near(existing.min, {-50, -1050, -120})) << c.arrangement << int(c.view);
        EXPECT_TRUE(Near(existing.max, {50, 1050, 0}));
        const Extent reinforcing = faces("Verstaerkungstraeger");
        EXPECT_TRUE(Near(reinforcing.min, {-45, -950, c.reinforcingBottom})) << c.arrangement << int(c.view);
        EXPECT_TRUE(Near(reinforcing.max, {45, 950, c.reinforcingTop}));

        const auto blocks = EntitiesOf<cad::TLWPolyline_>(group("Auflager"));
        ASSERT_EQ(blocks.size(), c.supports.size()) << c.arrangement << int(c.view);
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const Extent e = ExtentOf(*blocks[i]);
            const Block& b = c.supports[i];
            // The supports are as wide as the existing beam.
            EXPECT_TRUE(Near(e.min, {-50, b.y0, b.z0}) && Near(e.max, {50, b.y1, b.z1}))
                << c.arrangement << c.view << " support " << i << ": " << e.min << " " << e.max;
            EXPECT_EQ(blocks[i]->PrivateBrush(), QStringLiteral("Auflager"));
        }

        // Twelve edges of each beam.
        EXPECT_EQ(EntitiesOf<cad::TLine_>(group("Raender")).size(), 24u);
    }
}

TEST_F(BAGraphicTest, FacesTakeTheMaterialOfTheirGrain)
{
    graphic->ChangeView(gv3D);
    for (const char* name : {"Bestandstraeger", "Verstaerkungstraeger"}) {
        const auto faces = EntitiesOf<cad::TLWPolyline_>(group(name));
        ASSERT_EQ(faces.size(), 6u);
        for (const cad::TLWPolyline_* face : faces) {
            // The upper and lower faces show the end grain pattern, the others the long grain.
            const bool horizontalFace = std::abs(face->Extrusion().z) == 1;
            EXPECT_EQ(face->PrivateBrush(), horizontalFace ? "HolzVertikal" : "HolzHorizontal") << name;
            EXPECT_DOUBLE_EQ(face->Thickness(), 0);
        }
    }
    // The document holds the materials the faces name.
    ASSERT_NE(graphic->Document()->MaterialLibrary(), nullptr);
    for (const char* material : {"HolzHorizontal", "HolzVertikal", "Auflager"})
        EXPECT_NE(graphic->Document()->MaterialLibrary()->LibMaterialByName(QString::fromLatin1(material)),
                  nullptr)
            << material;
}

// The heads of the screws: the bases of the head cones (radius of the head), with their axes.
struct Head
{
    TPoint3D at, axis;
};

std::vector<Head> Heads(const TUniversalCADObject* aGroup, double aHeadRadius)
{
    std::vector<Head> heads;
    for (const cad::TArrow_* arrow : EntitiesOf<cad::TArrow_>(aGroup))
        if (std::abs(arrow->RadiusSpitze() - aHeadRadius) < 1e-9)
            heads.push_back({arrow->P1().FromOcsToWcs(arrow->Extrusion()), arrow->Extrusion()});
    return heads;
}

TEST_F(BAGraphicTest, ScrewsLieInRowsFromBothEndsTowardsMidSpan)
{
    // S = 4000, lA = 200: the reinforcing beam ends at y = +-950; bV = 180: its side at x = -45.
    // aMD 50, sA 100, sM 200 (half: 25, 50, 100); e 40, s90 100 (half: 20, 50).
    const double r = std::sqrt(0.5);
    struct Case
    {
        engineering::TAnordnung arrangement;
        double face;
        TPoint3D rightAxis, leftAxis;
    };
    const Case cases[] = {
        {antOben, 80, {0, -r, -r}, {0, r, -r}},
        {antUnten, -200, {0, r, r}, {0, -r, r}},
    };
    for (const Case& c : cases) {
        SetMembers(240, 200, 160, 180, 200, 4, c.arrangement);
        SetResult(3, 2, 2, 40, 100);
        graphic->ChangeView(gv3D);
        const std::vector<Head> heads = Heads(group("Schrauben"), 7.5 / 2);
        ASSERT_EQ(heads.size(), 20u) << c.arrangement;
        // Right half, row by row, then the left half; in a row the support region, then the middle.
        const double distances[] = {25, 75, 125, 225, 325};
        std::size_t i = 0;
        for (const double side : {1.0, -1.0}) {
            for (const double x : {-25.0, 25.0}) {
                for (const double d : distances) {
                    const Head& h = heads[i++];
                    EXPECT_TRUE(Near(h.at, {x, side * (950 - d), c.face}, 1e-6))
                        << c.arrangement << " screw " << i << " at " << h.at;
                    EXPECT_TRUE(Near(h.axis, side > 0 ? c.rightAxis : c.leftAxis, 1e-6)) << h.axis;
                }
            }
        }
    }

    // One row: the calculation puts it at e = bV / 2, on the beam's axis.
    SetMembers(240, 200, 160, 180, 200, 4, antOben);
    SetResult(1, 0, 1, 90);
    graphic->ChangeView(gv3D);
    const std::vector<Head> heads = Heads(group("Schrauben"), 7.5 / 2);
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_TRUE(Near(heads[0].at, {0, 925, 80}, 1e-6)) << heads[0].at;
    EXPECT_TRUE(Near(heads[1].at, {0, -925, 80}, 1e-6)) << heads[1].at;
}

TEST_F(BAGraphicTest, WithoutAResultTheMembersAreDrawnWithoutScrewsAndLayout)
{
    SetMembers(240, 200, 160, 180, 200, 4, antUnten);
    SetResult(3, 2, 2, 40, 100);
    // A result without its article stands for a catalogue that lost it.
    position->CurrentResult()->Article = nullptr;
    for (const TBAGraphicInput input : {giBauteile, giSchrauben}) {
        Show(input, gv3D);
        EXPECT_TRUE(EntitiesOf<cad::TArrow_>(group("Schrauben")).empty());
        EXPECT_EQ(EntitiesOf<cad::TLWPolyline_>(group("Bestandstraeger")).size(), 6u);
    }
    EXPECT_TRUE(DimensionIdsOf(*graphic).empty());
    position->ClearResults();
    for (const TBAGraphicView view : {gv3D, gv2DSeite, gv2DVorn}) {
        Show(giSchrauben, view);
        EXPECT_TRUE(DimensionIdsOf(*graphic).empty()) << view;
        EXPECT_TRUE(EntitiesOf<cad::TArrow_>(group("Schrauben")).empty());
    }
    Show(giBauteile, gv3D);
    EXPECT_EQ(DimensionIdsOf(*graphic), (std::vector<int>{101, 202, 102, 203, 302}));
}

TEST_F(BAGraphicTest, APositionOfAnotherModuleLeavesTheSceneEmpty)
{
    model::TSkarvelProject& project = *model::dmSkarvel->Project();
    project.SetCurrentPosition(project.Positions().NewADPosition());
    graphic->ChangeView(gv3D);
    for (const char* name : {"Raender", "Schrauben", "Dimensions", "Bestandstraeger", "Auflager"})
        EXPECT_EQ(group(name), nullptr) << name;
    project.SetCurrentPosition(nullptr);
    graphic->ChangeView(gv2DVorn);
    EXPECT_EQ(group("Bestandstraeger"), nullptr);
}

TEST_F(BAGraphicTest, WritingTheInputAloneDoesNotRebuild)
{
    graphic->ChangeView(gv3D);
    ASSERT_FALSE(DimensionIdsOf(*graphic).empty());
    graphic->SetGraphicInput(giBelastung);
    EXPECT_EQ(graphic->GraphicInput(), giBelastung);
    EXPECT_FALSE(DimensionIdsOf(*graphic).empty());
    EXPECT_TRUE(Constructions(group("Loads")).size() <= 1);
    graphic->ChangeView(gv3D);
    EXPECT_TRUE(DimensionIdsOf(*graphic).empty());
    EXPECT_EQ(Constructions(group("Loads")).size(), 3u);
}

TEST_F(BAGraphicTest, HintsNameTheQuantityOfTheConstruction)
{
    model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    const std::pair<int, const char*> hints[] = {
        {101, "Height existing beam"},
        {102, "Width existing beam"},
        {202, "Height reinforcing beam"},
        {203, "Width reinforcing beam"},
        {302, "Effective Span"},
        {402, "Dead load"},
        {404, "Live load"},
        {601, "Installation dimension"},
        {602, "Distance of the screws"},
        {603, "Distance of the screws"},
        {604, "Edge distance"},
        {605, "Distance of the screws"},
        // Inputs without a drawn quantity, and the standard constructions.
        {103, ""},
        {301, ""},
        {0, ""},
    };
    graphic->ChangeView(gv3D);
    TUniversalCADObject* construction = graphic->Document()->CurrentConstruction();
    ASSERT_NE(construction, nullptr);
    for (const auto& [id, text] : hints) {
        construction->SetSortOrder(id);
        EXPECT_EQ(graphic->GetHintText(construction), QString::fromUtf8(text)) << id;
    }
    EXPECT_EQ(graphic->GetHintText(nullptr), QString());
}

} // namespace
} // namespace modules::strengthening
