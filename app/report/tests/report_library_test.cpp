// The report data with the real report library: sends, template sizes of formula pictures, the
// report header, and a writer's report printed to PDF.
#include "app/frame/app_form.h"
#include "app/frame/dm_branding.h"
#include "app/report/pipe_data_container.h"
#include "app/report/report_binding.h"
#include "app/report/report_prepare.h"
#include "app/report/skarvel_report.h"
#include "app/report/static_data_container.h"
#include "app/report/tests/report_tree.h"
#include "app/tests/gui_fixture.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/print_dll.h"
#include "model/project/skarvel_project.h"
#include "reportlib/archive/archive_painter.h"
#include "reportlib/archive/report_archive.h"

#include <QBuffer>
#include <QImage>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QTemporaryDir>

#include <functional>

namespace app {
namespace {

using testing::Child;
using testing::ChildNamed;
using testing::Names;
using testing::PictureOf;
using testing::TextOf;

// A module main form whose report body is whatever the test writes.
class ReportForm : public TfrmApp
{
public:
    void ReportFillContent() override
    {
        if (Content)
            Content(*this);
    }
    QString GetAppName() const override { return QStringLiteral("Test module"); }
    void DoFormMouseWheel(Qt::KeyboardModifiers, int, const QPoint&, bool&) override {}
    QWidget* DrawParent1() const { return FDrawParent1; }
    QWidget* DrawParent2() const { return FDrawParent2; }

    std::function<void(ReportForm&)> Content;
};

class ReportLibrary : public testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
        ASSERT_TRUE(binding()->IsReady()) << binding()->DLLPath().toStdString();
        form = TfrmCustom::Create<ReportForm>();
    }
    void TearDown() override
    {
        form.reset();
        model::GlobalResources.reset();
        FrameTest::TearDown();
    }

    static model::TPrintDLL* binding() { return model::dmSkarvel->PrintDLL(); }
    static model::TSkarvelProjectInfo& info() { return model::dmSkarvel->Project()->ProjectInfo(); }

    // The header the form fills, read back from the static data before it is sent.
    std::unique_ptr<objectstore::TUniversalList> header()
    {
        form->FillReportHeader();
        auto tree = testing::ReadBack(*binding()->StaticDataList());
        binding()->DiscardData();
        return tree;
    }

    std::unique_ptr<ReportForm> form;
};

TEST_F(ReportLibrary, SendsWithoutDataReturnTheirCodes)
{
    EXPECT_EQ(binding()->AssignStaticValues(), model::cPrintNoStaticData);
    EXPECT_EQ(binding()->CreatePipelines(), model::cPrintNoPipeData);
    StaticData(binding())->AddModule(QStringLiteral("Master"));
    EXPECT_EQ(binding()->AssignStaticValues(), 0);
    // The container went with the send.
    EXPECT_EQ(binding()->AssignStaticValues(), model::cPrintNoStaticData);
}

TEST_F(ReportLibrary, FormulaFieldsTakeTheTemplateSize)
{
    TPipeDataContainer& pipe = *PipeData(binding());
    pipe.AddSubReport(QStringLiteral("Common"), QStringLiteral("SubReport_Nachweise"));
    pipe.AddField(QStringLiteral("sr_Nachweise_Formel"), TFieldDataType::dtFormula);
    pipe.AddField(QStringLiteral("sr_Nachweise_Bezeichnung"), TFieldDataType::dtFormula);
    pipe.AddValues({QStringLiteral("F\\{|d} = 1,5 kN"), QStringLiteral("F\\{|d} = 1,5 kN")});
    const auto tree = testing::ReadBack(pipe);
    binding()->DiscardData();
    const objectstore::TUniversalObject* subReport = Child(tree->Get(0), 0);
    // The template's image is 100 x 3.969 mm: whole millimetres 100 x 4 at 96 pixels per inch give
    // 378 x 15 pixels, drawn at three times that.
    const auto sized = PictureOf(Child(subReport, 0), 0);
    ASSERT_TRUE(sized);
    EXPECT_EQ(testing::Decoded(*sized).size(), QSize(378 * 3, 15 * 3));
    // A memo is no picture component: the size query fails and the formula keeps its own size.
    const auto natural = PictureOf(Child(subReport, 1), 0);
    ASSERT_TRUE(natural);
    EXPECT_NE(testing::Decoded(*natural).size(), QSize(378 * 3, 15 * 3));
    EXPECT_FALSE(testing::Decoded(*natural).isNull());
}

TEST(ReportLogo, FittedIntoThreeTimesTheTemplateOnWhite)
{
    QImage logo(300, 100, QImage::Format_ARGB32);
    logo.fill(Qt::blue);
    const QImage fitted = FitReportLogo(logo, QSize(100, 50));
    ASSERT_EQ(fitted.size(), QSize(300, 150));
    // 300 x 100 keeps its size and sits in the middle: rows 25 to 124 blue, the rest white.
    for (const int y : {0, 24, 125, 149})
        EXPECT_EQ(fitted.pixel(150, y), qRgb(255, 255, 255)) << y;
    for (const int y : {25, 75, 124}) {
        EXPECT_EQ(fitted.pixel(0, y), qRgb(0, 0, 255)) << y;
        EXPECT_EQ(fitted.pixel(299, y), qRgb(0, 0, 255)) << y;
    }
}

TEST_F(ReportLibrary, HeaderSendsOnlyTheValuesThatExist)
{
    info().InitDefaultValues();
    TdmBranding::SetReportLogo(QString());
    auto tree = header();
    ASSERT_EQ(Names(tree.get()), QStringList{"Master"});
    const QStringList withoutLogo = Names(tree->Get(0)->ChildList());
    EXPECT_EQ(withoutLogo, QStringList({"Header_Title", "Header_Info", "Header_Info2", "Header_Seiten_Dummy",
                                        "Footer_Info_1", "Footer_Info_21", "Footer_Info_22", "Footer_Info_3",
                                        "Footer_Info_4", "Footer_Info_5"}));
    const objectstore::TUniversalObject* master = tree->Get(0);
    EXPECT_EQ(TextOf(ChildNamed(master, "Header_Title"), 1), "Test module");
    EXPECT_EQ(TextOf(ChildNamed(master, "Header_Info"), 1), "");
    EXPECT_EQ(TextOf(ChildNamed(master, "Header_Info2"), 1), "Vyx engineering software - Version 0.1.0");
    EXPECT_EQ(TextOf(ChildNamed(master, "Header_Seiten_Dummy"), 1), "Page %d of %d");
    EXPECT_TRUE(TextOf(ChildNamed(master, "Footer_Info_3"), 1)->contains("\r\nTel.: "));

    // A logo file that does not exist is passed over.
    QTemporaryDir dir;
    TdmBranding::SetReportLogo(dir.path() + "/missing.png");
    EXPECT_EQ(Names(header()->Get(0)->ChildList()), withoutLogo);

    // An existing logo at three times the template's size; the planned construction when given.
    QImage logo(300, 100, QImage::Format_ARGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(dir.path() + "/logo.png"));
    TdmBranding::SetReportLogo(dir.path() + "/logo.png");
    info().FBauvorhaben = QStringLiteral("Hall 3");
    tree = header();
    master = tree->Get(0);
    EXPECT_EQ(TextOf(ChildNamed(master, "Header_Bauvorhaben"), 1), "Hall 3");
    int height = 0;
    int width = 0;
    ASSERT_EQ(binding()->GetPictureDimensions("Master", "imgCustomerLogo", height, width), 0);
    const auto picture = PictureOf(ChildNamed(master, "imgCustomerLogo"), 1);
    ASSERT_TRUE(picture);
    EXPECT_EQ(testing::Decoded(*picture).size(), QSize(width * 3, height * 3));
}

TEST_F(ReportLibrary, WriterReportPrintsToPdf)
{
    info().InitDefaultValues();
    info().FPlaner = QStringLiteral("A. Engineer");
    TdmBranding::SetReportLogo(QString());
    form->Content = [](ReportForm& aForm) {
        TSkarvelReport writer(aForm.DrawParent1(), aForm.DrawParent2());
        writer.AddProjectInfo();
        engineering::TWert wert;
        wert.FWert = 3.456;
        wert.FNorm = QStringLiteral("EN 1995-1-1, 8.7.2");
        wert.FFormel = QStringLiteral(R"(F_{ax,Rk}\;=\;n_{ef}\;f_{ax,k}\;d\;l_{ef})");
        wert.FErgebnis = QStringLiteral(R"(F_{ax,Rk}\;=\;%.2f\;kN)");
        writer.AddNachweisV2(QStringLiteral("Withdrawal capacity"), wert);
        writer.AddNachweis(QStringLiteral("Tension capacity"), QStringLiteral(R"(F_{t,Rk}\;=\;20\;kN)"));
        writer.AddZusammenfassung(true);
    };
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    TReportFailure failure;
    ASSERT_TRUE(form->ReportPrepare(stream, &failure)) << ReportFailureText(failure).toStdString();
    // Both lists went with the sends.
    EXPECT_EQ(binding()->StaticDataList(), nullptr);
    EXPECT_EQ(binding()->PipeDataList(), nullptr);

    reportlib::TReportArchive archive;
    ASSERT_EQ(reportlib::ReadArchive(stream.data(), archive), reportlib::TArchiveStatus::Ok);
    QBuffer pdf;
    pdf.open(QIODevice::ReadWrite);
    ASSERT_TRUE(reportlib::WriteArchivePdf(archive, pdf));
    pdf.seek(0);
    QPdfDocument document;
    document.load(&pdf);
    ASSERT_TRUE(testing::WaitFor([&] { return document.status() == QPdfDocument::Status::Ready; }));
    ASSERT_EQ(document.pageCount(), 1);
    const QString text = document.getAllText(0).text();
    for (const char* expected :
         {"Test module", "Project information", "Engineer", "A. Engineer", "Withdrawal capacity",
          "EN 1995-1-1, 8.7.2", "Tension capacity", "All proofs fulfilled!", "Page 1 of 1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

} // namespace
} // namespace app
