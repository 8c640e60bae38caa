// What the module drawing tests share: the module's drawing with its hint opened to the tests, made on
// the drawing fixture's panel once the test's position is the project's current one; the page shown in
// a view, the groups and dimensions it drew, its picture as the report draws it against a golden, and
// countersunk fasteners of a size the test gives, and the projects without a position of the module.
#pragma once

#include "app/graphics/coordinate_axes.h"
#include "app/graphics/skarvel_graphic.h"
#include "app/graphics/tests/graphic_fixture.h"
#include "app/report/report_picture_step.h"
#include "app/tests/drawing_fixture.h"
#include "app/tests/scene_readers.h"
#include "app/tests/text_legibility.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/positions/connection/al_position.h"
#include "model/project/skarvel_position_list.h"
#include "model/project/skarvel_project.h"
#include "testsupport/golden_image.h"
#include "testsupport/test_data.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSize>
#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app::testing {

// The module's drawing G with its hint opened to the tests.
template <class G> class TTestGraphic : public G
{
public:
    using G::G;
    using G::GetHintText;
};

// The dimensions of the drawing's group "Dimensions" in their order, and their ids.
inline std::vector<TDrawnDimension> DimensionsOf(const TCustomGraphic& aGraphic)
{
    return DimensionsOf(FindGroup(*aGraphic.Document(), QStringLiteral("Dimensions")));
}

inline std::vector<int> DimensionIdsOf(const TCustomGraphic& aGraphic)
{
    std::vector<int> ids;
    for (const TDrawnDimension& d : DimensionsOf(aGraphic))
        ids.push_back(d.id);
    return ids;
}

// The drawing's picture as the report draws it (600 x 400 pixels at zoom 1) against the golden
// <aFolder><aName>.png, aFolder below the source tree; empty when they match, else what differs.
inline std::string ReportPictureMismatch(TCustomGraphic& aGraphic, const char* aFolder, const QString& aName)
{
    SettleView(aGraphic);
    QImage picture(600, 400, QImage::Format_RGB32);
    if (!aGraphic.DrawToBitmap(picture, 1.0))
        return "no picture";
    return testsupport::compareWithGolden(picture, testsupport::TestDataPath(aFolder) + aName +
                                                       QStringLiteral(".png"));
}

// How far the drawing in a picture is from white: the mean over the drawing's box (the smallest
// rectangle around every pixel that is not white) of 255 minus the mean of a pixel's three
// channels (0 white, 255 black); the white inside the drawing counts. 0 for a white picture.
inline double MeanInk(const QImage& aImage)
{
    constexpr int cWhite = 250; // anti-aliasing leaves no pixel this light outside the drawing
    const QImage image = aImage.convertToFormat(QImage::Format_RGB32);
    const auto pixel = [&](int x, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]; };
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = pixel(x, y);
            if (std::min({qRed(p), qGreen(p), qBlue(p)}) < cWhite)
                box |= QRect(x, y, 1, 1);
        }
    if (box.isEmpty())
        return 0;
    double sum = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = pixel(x, y);
            sum += 255 - (qRed(p) + qGreen(p) + qBlue(p)) / 3.0;
        }
    return sum / (double(box.width()) * box.height());
}

// The drawing as its view shows it on the screen (read back from the X server, as the user sees it)
// without its axis cross, and as the report prints it: at 300 dpi of the view's size, 3.125 times
// its pixels, so that lines and texts keep their share of it.
struct TScreenAndPicture
{
    QImage Screen;
    QImage Picture;
};
inline TScreenAndPicture ScreenAndPicture(TSkarvelGraphic& aGraphic)
{
    SettleView(aGraphic);
    // The axis cross in the view's corner is the screen's alone.
    TCoordinateAxes* axes = aGraphic.CoordinateAxes();
    const bool axesShown = axes != nullptr && axes->Visible();
    if (axes != nullptr)
        axes->SetVisible(false);
    QWidget* viewer = aGraphic.View()->ClientAreaGL();
    viewer->update();
    QTest::qWait(200);
    const QPoint at = viewer->mapTo(viewer->window(), QPoint(0, 0));
    TScreenAndPicture result;
    result.Screen =
        QGuiApplication::primaryScreen()
            ->grabWindow(viewer->window()->winId(), at.x(), at.y(), viewer->width(), viewer->height())
            .toImage();
    result.Picture =
        QImage(qRound(viewer->width() * 3.125), qRound(viewer->height() * 3.125), QImage::Format_RGB32);
    result.Picture.fill(Qt::white);
    if (!aGraphic.DrawToBitmap(result.Picture, 1.0))
        result.Picture = QImage();
    if (axes != nullptr)
        axes->SetVisible(axesShown);
    return result;
}

// The report's picture of the drawing is as far from white as the screen shows it: its mean ink
// (MeanInk) at least cPictureInkShare of the screen's. The two differ only in sampling: the picture
// samples the textures 3.125 times finer (the same colours on average) and draws lines and texts
// 3.125 times wider, so that both keep their share; what is left are anti-aliased edges and the
// fit's margins, within 3 % either way for the build-ups of the on-rafter and facade drawings. A
// picture whose translucent faces were read back as premultiplied (brightened towards white) had
// 24 to 70 % of the screen's ink.
inline constexpr double cPictureInkShare = 0.85;
inline void ExpectPictureLikeScreen(TSkarvelGraphic& aGraphic, const char* aWhat)
{
    const TScreenAndPicture drawn = ScreenAndPicture(aGraphic);
    ASSERT_FALSE(drawn.Screen.isNull()) << aWhat;
    ASSERT_FALSE(drawn.Picture.isNull()) << aWhat;
    const double screen = MeanInk(drawn.Screen);
    const double picture = MeanInk(drawn.Picture);
    ASSERT_GT(screen, 0) << aWhat << ": nothing on the screen";
    EXPECT_GE(picture, cPictureInkShare * screen)
        << aWhat << ": picture " << picture << ", screen " << screen;
}

// The pictures of the report templates in pixels of 96 dpi: the full width of the page, 167 mm, by 100,
// 60 or 50 mm, and the half width, 84 by 58 mm.
inline constexpr QSize cReportPictureH100{631, 378};
inline constexpr QSize cReportPictureH60{631, 227};
inline constexpr QSize cReportPictureH50{631, 189};
inline constexpr QSize cReportPictureHalf{317, 220};

// Countersunk screws and nails of the thread and head diameters given (mm).
inline void MakeCountersunk(model::TScrew& aScrew, double aDiameter, double aHeadDiameter)
{
    aScrew.SetHeadType(engineering::TFastenerHeadType::Countersunk);
    aScrew.SetDiameterOuterThread(aDiameter);
    aScrew.SetDiameterHead(aHeadDiameter);
}

inline void MakeCountersunk(model::TNail& aNail, double aDiameter, double aHeadDiameter)
{
    aNail.SetHeadType(engineering::TFastenerHeadType::Countersunk);
    aNail.SetDiameterThread(aDiameter);
    aNail.SetDiameterHead(aHeadDiameter);
}

// The ways the project lacks a position of the module, set up in turn, each followed by aCheck(what):
// no current position, a position of another module (a general connection) as the current one, and
// no data module.
inline void ForEachProjectWithoutModulePosition(const std::function<void(const char*)>& aCheck)
{
    model::dmSkarvel->Project()->SetCurrentPosition(nullptr);
    aCheck("no current position");
    model::TSkarvelProject& project = *model::dmSkarvel->Project();
    project.SetCurrentPosition(project.Positions().NewALPosition());
    aCheck("a position of another module");
    model::dmSkarvel.reset();
    aCheck("no data module");
}

// A drawing test of one module: MakePosition puts a new position of the module into the project as its
// current one, then the drawing G is made on the fixture's 800 x 600 panel. After the test the drawing
// goes first, then ReleasePosition lets go of what the test gave the position.
template <class G> class ModuleGraphicTest : public DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        MakePosition(*model::dmSkarvel->Project());
        graphic = std::make_unique<TTestGraphic<G>>(Panel());
    }

    void TearDown() override
    {
        graphic.reset();
        ReleasePosition();
        DrawingTest::TearDown();
    }

    virtual void MakePosition(model::TSkarvelProject& aProject) = 0;
    virtual void ReleasePosition() {}

    // The page in the view, as a page switch and a view command show it.
    template <class TInput, class TView> void Show(TInput aInput, TView aView)
    {
        graphic->SetGraphicInput(aInput);
        graphic->ChangeView(aView);
    }

    const cad::TUniversalCADObject* group(const char* aName) const
    {
        return FindGroup(*graphic->Document(), QString::fromLatin1(aName));
    }

    // The page in the view as the report draws it against <GoldenFolder()><aName>.png, and every text
    // of it readable in the picture, laid out for the picture's frame, and on the screen after it.
    template <class TInput, class TView> void ExpectPicture(TInput aInput, TView aView, const QString& aName)
    {
        Show(aInput, aView);
        const TPictureTextsCheck pictureTexts(*graphic);
        const std::string mismatch = ReportPictureMismatch(*graphic, GoldenFolder(), aName);
        EXPECT_TRUE(mismatch.empty()) << aName.toStdString() << ": " << mismatch;
        EXPECT_TRUE(pictureTexts.Readable()) << aName.toStdString() << " in the picture";
        EXPECT_TRUE(TextsReadable(*graphic)) << aName.toStdString();
    }

    // The page in the view, settled on the screen: every text readable.
    template <class TInput, class TView>
    void ExpectTextsReadable(TInput aInput, TView aView, const std::string& aWhat)
    {
        Show(aInput, aView);
        SettleView(*graphic);
        EXPECT_TRUE(TextsReadable(*graphic)) << aWhat;
    }

    // The page in the view: every text readable on the screen, and in the picture the report draws of it
    // for a picture component of aReportPicture unless that is empty.
    template <class TInput, class TView>
    void ExpectReadableOnScreenAndInReport(TInput aInput, TView aView, const std::string& aWhat,
                                           const QSize& aReportPicture = {})
    {
        ExpectTextsReadable(aInput, aView, aWhat);
        if (aReportPicture.isEmpty())
            return;
        const TReportPicturesTextsCheck pictures;
        EXPECT_FALSE(DrawReportPicture(*graphic, QStringLiteral("report picture"), aReportPicture).isNull())
            << aWhat;
        EXPECT_TRUE(pictures.Readable()) << aWhat;
    }

    // The folder of the module's golden pictures below the source tree, with its trailing slash.
    virtual const char* GoldenFolder() const = 0;

    std::unique_ptr<TTestGraphic<G>> graphic;
};

} // namespace app::testing
