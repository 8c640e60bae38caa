// Tests of the document with its view: event binding, limits, the two render passes, the
// off-screen pictures (their small texts raised to a least height) and the host form.
#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_layer.h"
#include "cad/document/cad_spaces.h"
#include "cad/document/cad_zoom.h"
#include "cad/document/fang_stack.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/face.h"
#include "cad/entities/light.h"
#include "cad/entities/line.h"
#include "cad/entities/text.h"
#include "cad/gl/light_source.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/scene_viewer.h"
#include "cad/tests/gl_test_context.h"
#include "cad/view/cad_camera.h"
#include "cad/view/cad_limits.h"
#include "cad/view/cad_main_form.h"
#include "cad/view/cad_view.h"

#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace cad {
namespace {

using test::MatchesGolden;
using test::PixelNear;

class DocumentViewTest : public test::GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        host.resize(400, 300);
        doc.Initialize(&host);
        doc.New(true);
    }

    // A small frame of red lines with a green diagonal, 100 x 60 in the XY plane.
    void drawFrame()
    {
        TCAD_EntityList& list = *doc.CurrentConstruction()->Entities();
        doc.SetCurrentColIndex(1);
        list.AddLine(1, 1, 0, {0, 0, 1}, 0, {0, 0, 0}, {100, 0, 0});
        list.AddLine(1, 1, 0, {0, 0, 1}, 0, {100, 0, 0}, {100, 60, 0});
        list.AddLine(1, 1, 0, {0, 0, 1}, 0, {100, 60, 0}, {0, 60, 0});
        list.AddLine(1, 1, 0, {0, 0, 1}, 0, {0, 60, 0}, {0, 0, 0});
        doc.SetCurrentColIndex(3);
        list.AddLine(3, 1, 0, {0, 0, 1}, 0, {0, 0, 0}, {100, 60, 0});
    }

    QWidget host;
    TCAD_Document doc;
};

TEST_F(DocumentViewTest, InitializeBindsTheViewAndFillsTheHost)
{
    TCAD_View* view = doc.CurrentView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->initialized());
    EXPECT_EQ(view->parentWidget(), &host);
    EXPECT_FALSE(view->ScrollsVisible());
    EXPECT_TRUE(view->UpdateLimit && view->OnRender && view->OnMouseDown && view->OnZoomAllesBtnClick);
    // A second Initialize keeps the view.
    doc.Initialize(&host);
    EXPECT_EQ(doc.CurrentView(), view);
    // The zoom-window button starts the zoom window.
    view->ZoomFensterSBtn->click();
    EXPECT_EQ(doc.Zoom()->ZoomStatus(), zsWindow_FROM);
    doc.Zoom()->Zoom_Cancel();
    EXPECT_EQ(doc.Zoom()->ZoomStatus(), zsNothing);
}

int LightsOf(const TCAD_View& view)
{
    int n = 0;
    for (int i = 0; i < view.RootGLObject()->Count(); ++i)
        n += dynamic_cast<TGLLightSource*>(view.RootGLObject()->Child(i)) != nullptr ? 1 : 0;
    return n;
}

TLight_* AddOmniLight(TCAD_Document& doc)
{
    return doc.CurrentConstruction()->Entities()->AddLight(1, 1, 0, {0, 0, 100}, true, 0, 0, 180, 0, 1,
                                                           clWhite, clWhite, clBlack, lsOmni, {0, 0, -1});
}

TEST_F(DocumentViewTest, ALightMadeBeforeTheViewLightsItOnceTheViewComes)
{
    QWidget laterHost;
    laterHost.resize(200, 150);
    TCAD_Document later;
    later.New(true);
    TLight_* light = AddOmniLight(later);
    EXPECT_EQ(light->LightSource(), nullptr);
    later.Initialize(&laterHost);
    ASSERT_NE(light->LightSource(), nullptr);
    EXPECT_TRUE(light->LightSource()->Shining);
    EXPECT_EQ(LightsOf(*later.CurrentView()), 1);
}

// The view owns the light sources; run under AddressSanitizer a double free or a late use shows.
TEST_F(DocumentViewTest, ALightSourceIsFreedOnceWhetherEntityOrViewGoesFirst)
{
    TCAD_View& view = *doc.CurrentView();
    TLight_* first = AddOmniLight(doc);
    TLight_* second = AddOmniLight(doc);
    ASSERT_NE(first->LightSource(), nullptr);
    EXPECT_EQ(first->LightSource()->Parent(), view.RootGLObject());
    EXPECT_EQ(LightsOf(view), 2);

    // The entity first.
    EXPECT_TRUE(doc.CurrentConstruction()->Entities()->RemoveEntity(first, true));
    EXPECT_EQ(LightsOf(view), 1);

    // The view first: the light keeps its values and lights nothing.
    delete &view;
    EXPECT_EQ(doc.CurrentView(), nullptr);
    EXPECT_EQ(second->LightSource(), nullptr);
    second->SetP1({1, 2, 3});
    EXPECT_EQ(second->P1(), (TPoint3D{1, 2, 3}));
    EXPECT_EQ(AddOmniLight(doc)->LightSource(), nullptr);
}

// A document frees its view before its drawing: the lights of the drawing must not free again.
TEST_F(DocumentViewTest, ADocumentWithLightsGoesWholly)
{
    QWidget otherHost;
    auto other = std::make_unique<TCAD_Document>();
    other->Initialize(&otherHost);
    other->New(true);
    AddOmniLight(*other);
    AddOmniLight(*other);
    EXPECT_EQ(LightsOf(*other->CurrentView()), 2);
    other.reset();
}

// A picture of the document is lit by copies of the view's lights, freed with the picture.
TEST_F(DocumentViewTest, PicturesAreLitAsTheView)
{
    doc.SetCurrentColIndex(7);
    doc.CurrentConstruction()->Entities()->AddSphere(0, {0, 0, 1}, {0, 0, 0}, 10);
    TLight_* light = AddOmniLight(doc);
    auto centre = [&] {
        QImage picture(40, 40, QImage::Format_RGB32);
        EXPECT_TRUE(doc.DrawBitmap2(picture, 1, true));
        return QColor(picture.pixel(20, 20)).lightness();
    };
    const int lit = centre();
    light->SetShining(false);
    const int dark = centre();
    EXPECT_GT(lit, dark + 50);
    EXPECT_EQ(LightsOf(*doc.CurrentView()), 1);
}

TEST_F(DocumentViewTest, LimitsOfEmptyAndFilledModelSpace)
{
    TCAD_ViewDimensions limits;
    doc.UpdateTLimit(false, limits);
    EXPECT_EQ(limits.X().Min(), -200);
    EXPECT_EQ(limits.Y().Max(), 200);
    drawFrame();
    doc.UpdateTLimit(false, limits);
    EXPECT_EQ(limits.X().Min(), 0);
    EXPECT_EQ(limits.X().Max(), 100);
    EXPECT_EQ(limits.Y().Max(), 60);
    // Transformed by the view's OCS: a quarter turn about Z maps x to y.
    doc.CurrentView()->RotateAxis(rotZ, 90);
    TCAD_ViewDimensions turned;
    doc.UpdateTLimit(true, turned);
    EXPECT_NEAR(double(turned.X().Max() - turned.X().Min()), 60, 1e-4);
    EXPECT_NEAR(double(turned.Y().Max() - turned.Y().Min()), 100, 1e-4);
    // A paper space without entities leaves the limits as they were.
    doc.SetCurrentSpace(doc.PaperSpaces()->NewPaperSpace("Blatt"));
    TCAD_ViewDimensions untouched;
    untouched.Init(1, 1, 1, -1, -1, -1);
    doc.UpdateTLimit(false, untouched);
    EXPECT_EQ(untouched.X().Max(), 1);
}

TEST_F(DocumentViewTest, OrthogonalAndPerspectivePicturesRenderOnce)
{
    drawFrame();
    QImage picture(200, 120, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    const int before = doc.PictureRenderCount();
    ASSERT_TRUE(doc.DrawBitmap2(picture, 1, true));
    EXPECT_EQ(doc.PictureRenderCount() - before, 1);
    doc.CurrentView()->ClientAreaCamera()->SetCameraStyle(csPerspective);
    ASSERT_TRUE(doc.DrawBitmap2(picture, 1, true));
    EXPECT_EQ(doc.PictureRenderCount() - before, 2);
    // The picture view takes no lights with it and leaves the document's view as it was.
    EXPECT_EQ(doc.CurrentView()->ClientAreaGL()->Buffer().Width(),
              doc.CurrentView()->ClientAreaGL()->width());
}

TEST_F(DocumentViewTest, APictureRaisesSmallTextsToItsLeastTextHeightAndGivesThemBack)
{
    drawFrame();
    doc.SetCurrentColIndex(7);
    // "100", 2 units high, centred on (30, 30) in the 100 x 60 frame; and a formatted "100" turned
    // upright on (70, 30), whose extents bound a box wider than its glyphs are high.
    TCAD_EntityList& list = *doc.CurrentConstruction()->Entities();
    TText_* plain = list.AddText(1, 1, 0, cZAxis, 0, 0, {30, 30, 0}, {}, "100", "", 2, 0, 0, 0, 1, 2);
    TMText_* turned =
        list.AddMText(1, 1, 0, cZAxis, 0, 90, {70, 30, 0}, {}, "100", "", 2, 0, 0, 0, 1, 0, 5, 0, 1);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(turned, nullptr);
    // The black ink of each half of the picture: its height on the left, its width on the right
    // (the turned text's glyphs stand across the picture).
    const auto ink = [](const QImage& aPicture) {
        QRect left, right;
        for (int y = 0; y < aPicture.height(); ++y)
            for (int x = 0; x < aPicture.width(); ++x) {
                const QRgb p = aPicture.pixel(x, y);
                if (std::max({qRed(p), qGreen(p), qBlue(p)}) < 96)
                    (x < aPicture.width() / 2 ? left : right) |= QRect(x, y, 1, 1);
            }
        return std::pair{left.height(), right.width()};
    };
    const auto picture = [&] {
        QImage image(400, 240, QImage::Format_ARGB32);
        EXPECT_TRUE(doc.DrawBitmap2(image, 1, true));
        return ink(image);
    };
    // 400 pixels across about 105 units: the plain text's figures are 2 x 3.6 = 7 to 8 pixels high
    // (its height is that of its tallest character); the formatted text's are lower (its height is
    // its font's size).
    const auto [plainHeight, turnedHeight] = picture();
    EXPECT_NEAR(plainHeight, 7.5, 1.5);
    EXPECT_GT(turnedHeight, 2);
    EXPECT_LT(turnedHeight, plainHeight);
    // 5 pt at 300 dpi: 5 / 72 x 300 = 20.8 pixels; the ink's anti-aliased edges may leave a pixel.
    doc.SetPictureMinTextHeight(5);
    const auto [plainRaised, turnedRaised] = picture();
    EXPECT_GE(plainRaised, 20);
    EXPECT_LE(plainRaised, 23);
    EXPECT_GE(turnedRaised, 20);
    EXPECT_LE(turnedRaised, 23);
    EXPECT_EQ(plain->TextHeight(), 2);
    EXPECT_EQ(turned->TextHeight(), 2);
    // Texts already higher than the least height stay as they are.
    doc.SetPictureMinTextHeight(1);
    EXPECT_EQ(picture(), std::pair(plainHeight, turnedHeight));
}

TEST_F(DocumentViewTest, PictureOfASmallDrawing)
{
    drawFrame();
    QImage picture(240, 160, QImage::Format_ARGB32);
    ASSERT_TRUE(doc.DrawBitmap2(picture, 1, true));
    // White ground, the frame's red corner lines and the green diagonal through the centre.
    EXPECT_TRUE(PixelNear(picture, 2, 2, 0xFFFFFF));
    EXPECT_TRUE(PixelNear(picture, 120, 80, 0x00FF00, 40));
    EXPECT_TRUE(MatchesGolden(picture, "document/tests/golden/draw_bitmap2_frame.png"));
}

TEST_F(DocumentViewTest, EntitiesInFrontAreDrawnOverTheSolidsNearerToTheEye)
{
    // A red face 10 above a green line across it, seen from above.
    doc.Globals()->SetFillmode(1);
    TCAD_EntityList& list = *doc.CurrentConstruction()->Entities();
    doc.SetCurrentColIndex(1);
    list.AddSolid(1, 1, 0, {0, 0, 10}, {100, 0, 10}, {100, 60, 10}, {0, 60, 10}, {0, 0, 1}, 0)
        ->EnableLightning(false);
    doc.SetCurrentColIndex(3);
    TLine_* line = list.AddLine(5, 1, 0, {0, 0, 1}, 0, {-20, 30, 0}, {120, 30, 0});
    line->EnableLightning(false);
    const auto centre = [this] {
        QImage picture(240, 160, QImage::Format_ARGB32);
        EXPECT_TRUE(doc.DrawBitmap2(picture, 1, true));
        return picture;
    };
    // Behind the face the line is hidden where the face lies; in front it shows across it.
    EXPECT_TRUE(PixelNear(centre(), 120, 80, 0xFF0000, 40));
    line->SetInFront(true);
    EXPECT_TRUE(PixelNear(centre(), 120, 80, 0x00FF00, 40));
}

TEST_F(DocumentViewTest, PosterTilesFollowRowsFromTheTopLeft)
{
    drawFrame();
    QImage whole(240, 160, QImage::Format_ARGB32);
    ASSERT_TRUE(doc.DrawMetafile(whole, 1));
    TMetafilePrint poster;
    poster.mcols = 2;
    poster.mrows = 2;
    for (int i = 0; i < 4; ++i)
        poster.mfiles.emplace_back(120, 80, QImage::Format_ARGB32);
    ASSERT_TRUE(doc.DrawMetafile(poster, 1));
    const QPoint origins[] = {{0, 0}, {120, 0}, {0, 80}, {120, 80}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(poster.mfiles[std::size_t(i)], whole.copy(QRect(origins[i], QSize(120, 80))))
            << "tile " << i;
}

TEST_F(DocumentViewTest, MouseRoutingAsksTheHandlersInOrder)
{
    int downs = 0, ups = 0;
    doc.OnMouseDown = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ++downs; };
    doc.OnMouseUp = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ++ups; };
    doc.Zoom()->Pan_Start();
    EXPECT_TRUE(doc.CurrentView()->PanSBtn->isChecked());
    doc.DoCADViewMouseDown(nullptr, Qt::LeftButton, {}, 10, 10);
    EXPECT_EQ(doc.Zoom()->ZoomStatus(), zsPan_TO);
    EXPECT_EQ(doc.CurrentView()->ViewStatus(), vsPan);
    doc.DoCADViewMouseUp(nullptr, Qt::LeftButton, {}, 10, 10);
    EXPECT_EQ(doc.Zoom()->ZoomStatus(), zsPan_TO);
    // The second click ends the pan and gives the snap options back.
    doc.DoCADViewMouseDown(nullptr, Qt::LeftButton, {}, 20, 20);
    EXPECT_EQ(doc.Zoom()->ZoomStatus(), zsNothing);
    EXPECT_EQ(doc.CurrentView()->ViewStatus(), vsNothing);
    EXPECT_FALSE(doc.CurrentView()->PanSBtn->isChecked());
    EXPECT_EQ(doc.FangStack().Count(), 0);
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 1);
}

TEST(CADMainForm, ChangeToMorvexStartsTheDocumentOnce)
{
    TCADMainForm form;
    EXPECT_EQ(form.Document(), nullptr);
    form.ChangeToMorvex(false, 0);
    TCAD_Document* doc = form.Document();
    ASSERT_NE(doc, nullptr);
    TCAD_View* view = doc->CurrentView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->ScrollsVisible());
    EXPECT_EQ(view->VisibleZoomButtons(), 0);
    EXPECT_TRUE(view->ScrollPanelUnten()->isHidden());
    EXPECT_EQ(view->ClientAreaColor(), clWhite);
    EXPECT_EQ(doc->Floors()->Count(), 1);

    form.ChangeToMorvex(true, 511);
    EXPECT_EQ(form.Document(), doc);
    EXPECT_EQ(doc->CurrentView(), view);
    EXPECT_EQ(form.CADViewPanel->findChildren<TCAD_View*>().size(), 1);
    EXPECT_TRUE(view->ScrollsVisible());
    EXPECT_EQ(view->VisibleZoomButtons(), 511);

    int closes = 0;
    form.OnFormClose = [&](QObject* sender) {
        EXPECT_EQ(sender, &form);
        ++closes;
    };
    form.show();
    form.close();
    EXPECT_EQ(closes, 1);
}

TEST(CADMainForm, DestroyedWithoutDocument)
{
    auto form = std::make_unique<TCADMainForm>();
    form.reset();
    SUCCEED();
}

} // namespace
} // namespace cad
