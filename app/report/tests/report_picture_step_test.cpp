// The picture step of the module reports with the real report library: the picture at print
// resolution and template size, one offscreen context for the pictures of a report, a stop from the
// progress window, what is left out when the template or the binding is missing, and a test's look at
// the texts of every picture.
#include "app/report/report_picture_step.h"

#include "app/graphics/custom_graphic.h"
#include "app/report/pipe_data_container.h"
#include "app/report/report_binding.h"
#include "app/report/report_prepare.h"
#include "app/report/report_progress.h"
#include "app/report/tests/report_pdf.h"
#include "app/report/tests/report_tree.h"
#include "app/tests/gui_fixture.h"
#include "cad/gl/offscreen_target.h"
#include "cad/view/cad_camera.h"
#include "cad/view/cad_view.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"

#include <QBuffer>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <map>
#include <string>

namespace app {
namespace {

using testing::Child;
using testing::ChildNamed;
using testing::PictureOf;
using testing::TextOf;

// A black square frame, seen from the top.
class TFrameGraphic : public TCustomGraphic
{
public:
    using TCustomGraphic::TCustomGraphic;

    bool perspective = false;
    // A grey text in the middle (#808080 on white, 3.95:1), too pale for the legibility check.
    bool paleText = false;

protected:
    void SetupView() override
    {
        View()->ClientAreaCamera()->SetCameraStyle(perspective ? cad::csPerspective : cad::csOrthogonal);
    }
    void BuildScene() override
    {
        GetOrCreateGroup(QStringLiteral("Frame"), 1, false);
        const cad::TPoint3D c[] = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
        for (int i = 0; i < 4; ++i)
            AddLineEntity(7, c[i], c[(i + 1) % 4], 1);
        if (paleText)
            AddTextEntity({0, 0, 1}, 8, {50, 50, 0}, QStringLiteral("3.00"), 10, 5, 0);
    }
};

// The three full-width pictures of the template, each in its own sub-report.
const char* const cThreePictures[][2] = {{"SubReport_GraphicH100", "sr_GraphicH100_Graphic"},
                                         {"SubReport_GraphicH60", "sr_GraphicH60_Graphic"},
                                         {"SubReport_GraphicH50", "sr_GraphicH50_Graphic"}};

// A report writer with the three pictures of one drawing, which it draws on the form's first
// hidden parent; it counts what the picture step answered.
class TThreePictureWriter
{
public:
    TThreePictureWriter(QWidget* aParent, QWidget*) : FGraphic(aParent, nullptr) {}
    void ReportFillContent()
    {
        model::TPrintDLL* binding = model::dmSkarvel->PrintDLL();
        for (const auto& [subReport, picture] : cThreePictures) {
            PipeData(binding)->AddSubReport(QStringLiteral("Common"), QString::fromLatin1(subReport));
            const TReportPictureResult result = AddReportPicture(
                binding, FGraphic, QString::fromLatin1(picture), [this] { FGraphic.Rebuild_ResetView(); });
            ++Results()[result];
        }
    }
    static std::map<TReportPictureResult, int>& Results()
    {
        static std::map<TReportPictureResult, int> results;
        return results;
    }

private:
    TFrameGraphic FGraphic;
};

// A progress window that the user stops at its step aStopAt (counted from 1).
class TStoppingProgress : public TReportProgress
{
public:
    explicit TStoppingProgress(int aStopAt) : FStopAt(aStopAt) {}
    bool Step() override
    {
        ++FSteps;
        FCancelled = FCancelled || FSteps >= FStopAt;
        return FCancelled;
    }
    bool Cancelled() const override { return FCancelled; }
    int Steps() const { return FSteps; }

private:
    int FStopAt;
    int FSteps = 0;
    bool FCancelled = false;
};

class ReportPictureStep : public testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
        ASSERT_TRUE(binding()->IsReady()) << binding()->DLLPath().toStdString();
        // A report's drawing parents are hidden panels of the main form.
        parent = std::make_unique<QWidget>();
        parent->resize(400, 300);
        graphic = std::make_unique<TFrameGraphic>(parent.get(), nullptr);
    }
    void TearDown() override
    {
        binding()->DiscardData();
        graphic.reset();
        parent.reset();
        model::GlobalResources.reset();
        FrameTest::TearDown();
    }
    static model::TPrintDLL* binding() { return model::dmSkarvel->PrintDLL(); }
    // The picture step in a new sub-report of "Common"; counts the preparations.
    TReportPictureResult add(const QString& aSubReport, const QString& aPicture)
    {
        PipeData(binding())->AddSubReport(QStringLiteral("Common"), aSubReport);
        return AddReportPicture(binding(), *graphic, aPicture, [this] {
            ++prepared;
            graphic->Rebuild_ResetView();
        });
    }
    std::unique_ptr<objectstore::TUniversalList> tree() const
    {
        return testing::ReadBack(*binding()->PipeDataList());
    }

    std::unique_ptr<QWidget> parent;
    std::unique_ptr<TFrameGraphic> graphic;
    int prepared = 0;
};

TEST_F(ReportPictureStep, RendersTheDrawingAt300DpiOfTheTemplateSizeToPrintAtThatSize)
{
    ASSERT_EQ(add(QStringLiteral("SubReport_Graphics"), QStringLiteral("sr_Graphics_GraphicLeft")),
              TReportPictureResult::rpAdded);
    EXPECT_EQ(prepared, 1);
    int height = 0, width = 0;
    ASSERT_EQ(binding()->GetPictureDimensions("Common", "sr_Graphics_GraphicLeft", height, width), 0);

    const auto t = tree();
    const objectstore::TUniversalObject* subReport = Child(t->Get(0), 0);
    EXPECT_EQ(TextOf(ChildNamed(subReport, "StaticKeys"), 0), "sr_Graphics_GraphicLeft");
    const auto picture = PictureOf(ChildNamed(subReport, "StaticValues"), 0);
    ASSERT_TRUE(picture.has_value());
    const QImage image = QImage::fromData(picture->Image());
    ASSERT_FALSE(image.isNull());
    // 300 dpi of the template's pixels of 96 dpi: 317 x 219 pixels give 991 x 685 (317 x 3.125 =
    // 990.6, 219 x 3.125 = 684.4, rounded up).
    EXPECT_EQ(QSize(width, height), QSize(317, 219));
    EXPECT_EQ(image.size(), QSize(991, 685));
    // The template's box is 84 by 58.2 mm (the library answers whole millimetres), at 300 dpi:
    // 11811 dots per metre.
    EXPECT_EQ(image.dotsPerMeterX(), 11811);
    EXPECT_NEAR(image.width() * 1000.0 / image.dotsPerMeterX(), 84, 0.5);
    EXPECT_NEAR(image.height() * 1000.0 / image.dotsPerMeterY(), 58, 0.5);
    // The frame is drawn: dark pixels on the white ground.
    int dark = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 100);
}

TEST_F(ReportPictureStep, ATestSeesTheTextsOfEveryPictureWhileItsCheckLives)
{
    {
        const testing::TReportPicturesTextsCheck check;
        ASSERT_EQ(add(QStringLiteral("SubReport_Graphics"), QStringLiteral("sr_Graphics_GraphicLeft")),
                  TReportPictureResult::rpAdded);
        EXPECT_TRUE(check.Readable());
        graphic->paleText = true;
        ASSERT_EQ(add(QStringLiteral("SubReport_GraphicH100"), QStringLiteral("sr_GraphicH100_Graphic")),
                  TReportPictureResult::rpAdded);
        EXPECT_EQ(check.Pictures(), 2);
        const ::testing::AssertionResult readable = check.Readable();
        EXPECT_FALSE(readable);
        EXPECT_NE(std::string(readable.message()).find("sr_GraphicH100_Graphic: \"3.00\" is pale"),
                  std::string::npos)
            << readable.message();
        EXPECT_EQ(std::string(readable.message()).find("sr_Graphics_GraphicLeft"), std::string::npos)
            << readable.message();
    }
    // Once the check has gone the pictures are drawn as before.
    EXPECT_EQ(add(QStringLiteral("SubReport_GraphicH60"), QStringLiteral("sr_GraphicH60_Graphic")),
              TReportPictureResult::rpAdded);
    EXPECT_EQ(prepared, 3);
}

TEST_F(ReportPictureStep, APerspectiveDrawingOnAHiddenParentIsDrawnAfterManyViews)
{
    // A view that is never drawn fits alike however often it is zoomed to all: a perspective fit
    // refines by a few per cent, where the scene scale once grew about 28-fold with every fit. The
    // picture of it holds the drawing.
    graphic->perspective = true;
    graphic->Rebuild_ResetView_ZoomAll();
    const float once = graphic->View()->ClientAreaCamera()->SceneScale();
    for (int i = 0; i < 3; ++i)
        graphic->Rebuild_ResetView_ZoomAll();
    ASSERT_NEAR(graphic->View()->ClientAreaCamera()->SceneScale(), once, 0.1 * once);
    const float before = graphic->View()->ClientAreaCamera()->SceneScale();
    ASSERT_EQ(add(QStringLiteral("SubReport_GraphicH100"), QStringLiteral("sr_GraphicH100_Graphic")),
              TReportPictureResult::rpAdded);
    // The view keeps its own camera.
    EXPECT_EQ(graphic->View()->ClientAreaCamera()->SceneScale(), before);
    const auto picture = PictureOf(ChildNamed(Child(tree()->Get(0), 0), "StaticValues"), 0);
    ASSERT_TRUE(picture.has_value());
    const QImage image = QImage::fromData(picture->Image());
    int dark = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 100);
}

TEST_F(ReportPictureStep, AReportOfThreePicturesMakesOneContextAndKeepsItForTheNext)
{
    const auto form = TfrmCustom::Create<testing::TReportTestForm<TThreePictureWriter>>();
    TThreePictureWriter::Results().clear();
    const int contexts = cad::TGLOffscreenTarget::ContextsMade();
    const int pictures = ReportPictureStats().Pictures;
    QBuffer first;
    first.open(QIODevice::ReadWrite);
    ASSERT_TRUE(form->ReportPrepare(first));
    EXPECT_EQ(TThreePictureWriter::Results()[TReportPictureResult::rpAdded], 3);
    EXPECT_EQ(ReportPictureStats().Pictures - pictures, 3);
    EXPECT_EQ(cad::TGLOffscreenTarget::ContextsMade() - contexts, 1);
    // The form keeps the context: the next report renders its pictures in it.
    QBuffer second;
    second.open(QIODevice::ReadWrite);
    ASSERT_TRUE(form->ReportPrepare(second));
    EXPECT_EQ(TThreePictureWriter::Results()[TReportPictureResult::rpAdded], 6);
    EXPECT_EQ(cad::TGLOffscreenTarget::ContextsMade() - contexts, 1);
}

TEST_F(ReportPictureStep, AStopFromTheProgressWindowEndsTheReportWithoutData)
{
    const auto form = TfrmCustom::Create<testing::TReportTestForm<TThreePictureWriter>>();
    struct Case
    {
        int stopAt;
        int pictures; // made before the stop
    };
    // Each picture is a step (1 to 3), then the writer's end (4) and the report library's steps:
    // the header and the body taken (5, 6) and the report printed (7).
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{4, 3}, Case{5, 3}, Case{6, 3}, Case{7, 3}}) {
        TThreePictureWriter::Results().clear();
        TStoppingProgress progress(c.stopAt);
        const TReportProgressScope steps(progress);
        QBuffer stream;
        stream.open(QIODevice::ReadWrite);
        TReportFailure failure;
        EXPECT_FALSE(form->ReportPrepare(stream, &failure)) << c.stopAt;
        EXPECT_EQ(failure.Step, TReportStep::Cancelled) << c.stopAt;
        EXPECT_EQ(TThreePictureWriter::Results()[TReportPictureResult::rpAdded], c.pictures) << c.stopAt;
        EXPECT_EQ(TThreePictureWriter::Results()[TReportPictureResult::rpCancelled], 3 - c.pictures)
            << c.stopAt;
        // A stop among the pictures is seen after the writer, whose later pictures step at once.
        EXPECT_EQ(progress.Steps(), std::max(c.stopAt, 4)) << c.stopAt;
        // Nothing of the stopped report is left for the next one.
        const auto* left = binding()->PipeDataList();
        EXPECT_TRUE(left == nullptr || left->UniList().Count() == 0) << c.stopAt;
    }
    // Without a stop the same form gives its report.
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    EXPECT_TRUE(form->ReportPrepare(stream));
}

TEST_F(ReportPictureStep, LeavesThePictureOutWhenTheTemplateCannotGiveItsSize)
{
    struct Case
    {
        const char* picture;
        const char* why;
    };
    for (const Case& c :
         {Case{"sr_NoSuchPicture", "no component of that name"}, Case{"H1_Text", "a label, not an image"}}) {
        EXPECT_EQ(add(QStringLiteral("SubReport_Graphics"), QString::fromLatin1(c.picture)),
                  TReportPictureResult::rpUnknownPicture)
            << c.why;
    }
    EXPECT_EQ(prepared, 0);
    // The sub-reports stay, without static values.
    const auto t = tree();
    ASSERT_EQ(t->Count(), 2);
    for (int i = 0; i < t->Count(); ++i)
        EXPECT_EQ(ChildNamed(Child(t->Get(i), 0), "StaticValues"), nullptr);
}

TEST_F(ReportPictureStep, WithoutBindingOrSubReportNothingIsDrawn)
{
    EXPECT_EQ(AddReportPicture(nullptr, *graphic, QStringLiteral("sr_Graphics_GraphicLeft"),
                               [this] { ++prepared; }),
              TReportPictureResult::rpNoBinding);
    binding()->DiscardData();
    EXPECT_EQ(AddReportPicture(binding(), *graphic, QStringLiteral("sr_Graphics_GraphicLeft"),
                               [this] { ++prepared; }),
              TReportPictureResult::rpNoSubReport);
    EXPECT_EQ(prepared, 0);
    EXPECT_EQ(binding()->PipeDataList()->UniList().Count(), 0);
}

} // namespace
} // namespace app
