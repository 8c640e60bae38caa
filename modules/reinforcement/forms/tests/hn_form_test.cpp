// The beam joint module end to end: registered with the frame, opened by the main window's factory on
// a position read from a project file, designed from the shipped catalogue, shown with its result,
// pages and drawing, printed (every report page against its golden picture), and saved again so that
// a further save gives the same bytes.
#include "app/frame/dm_branding.h"
#include "app/frame/module_registry.h"
#include "app/report/report_prepare.h"
#include "app/tests/gui_fixture.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/reinforcement/hn_position.h"
#include "model/project/skarvel_project.h"
#include "model/project/skarvel_project_info.h"
#include "modules/reinforcement/forms/hn_form.h"
#include "modules/reinforcement/forms/hn_pages.h"
#include "modules/reinforcement/forms/hn_ribbon_form.h"
#include "modules/reinforcement/graphics/hn_graphic.h"
#include "modules/reinforcement/register_module.h"
#include "modules/reinforcement/report/hn_report.h"
#include "reportlib/archive/archive_painter.h"
#include "reportlib/archive/report_archive.h"
#include "testsupport/golden_image.h"
#include "testsupport/test_data.h"

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTest>

namespace modules::reinforcement {
namespace {

class HNModule : public app::testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
        project().SetOnChange([this](std::int32_t aCode, bool) {
            codes << aCode;
            if (form != nullptr)
                form->NotifyChange(aCode);
        });
    }
    void TearDown() override
    {
        form.reset();
        project().SetOnChange({});
        app::TModuleRegistry::Instance().Unregister(model::TSkarvelApplication::HN);
        model::GlobalResources.reset();
        FrameTest::TearDown();
    }

    static model::TSkarvelProject& project() { return *model::dmSkarvel->Project(); }
    static QByteArray bytes(const QString& aFile)
    {
        QFile file(aFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The report through the report library and the archive painter, its pages at 60 dpi against
    // golden/hn_report_page_<n>.png.
    void expectGoldenReport()
    {
        app::TdmBranding::SetReportLogo(QString());
        project().ProjectInfo().InitDefaultValues();
        auto* writer = dynamic_cast<THNReport*>(form->Report());
        ASSERT_NE(writer, nullptr);
        writer->Grafik().SetJitterSeed(17);
        QBuffer stream;
        stream.open(QIODevice::ReadWrite);
        app::TReportFailure failure;
        ASSERT_TRUE(form->ReportPrepare(stream, &failure)) << app::ReportFailureText(failure).toStdString();
        reportlib::TReportArchive archive;
        ASSERT_EQ(reportlib::ReadArchive(stream.data(), archive), reportlib::TArchiveStatus::Ok);
        QBuffer pdf;
        pdf.open(QIODevice::ReadWrite);
        ASSERT_TRUE(reportlib::WriteArchivePdf(archive, pdf));
        pdf.seek(0);
        QPdfDocument document;
        document.load(&pdf);
        ASSERT_TRUE(app::testing::WaitFor([&] { return document.status() == QPdfDocument::Status::Ready; }));
        ASSERT_GT(document.pageCount(), 0);
        QString all;
        for (int page = 0; page < document.pageCount(); ++page) {
            const QSizeF points = document.pagePointSize(page);
            const QImage picture = document.render(page, (points * 60.0 / 72.0).toSize());
            const QString golden =
                QStringLiteral("modules/reinforcement/forms/tests/golden/hn_report_page_%1.png")
                    .arg(page + 1);
            EXPECT_EQ(testsupport::compareWithGolden(picture,
                                                     testsupport::TestDataPath(golden.toUtf8().constData())),
                      "")
                << golden.toStdString();
            all += document.getAllText(page).text();
        }
        for (const std::int32_t id : {20000284, 20000291, 20000295, 20000307, 20000800})
            EXPECT_TRUE(all.contains(model::GetLanguageText(id).left(20))) << id;
    }

    std::unique_ptr<TfrmHN> form;
    QList<int> codes;
};

TEST_F(HNModule, OpensFromAProjectFileDesignsPrintsAndSavesAgainUnchanged)
{
    RegisterModule();
    const app::TModuleDescriptor* module =
        app::TModuleRegistry::Instance().Find(model::TSkarvelApplication::HN);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(dynamic_cast<TfrmHNRibbon*>(module->CreateRibbonForm().get()), nullptr);

    // A project file with one joint position at its defaults.
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("first.vyx"));
    {
        model::THNPosition* position = project().Positions().NewHNPosition();
        position->InitDefaultValues();
        project().SetCurrentPosition(position);
        ASSERT_TRUE(project().SaveToFile(first));
    }
    ASSERT_EQ(project().LoadFromFile(first), model::lpSuccess);
    auto* position = dynamic_cast<model::THNPosition*>(project().CurrentPosition());
    ASSERT_NE(position, nullptr);

    // The main window's factory; Init designs every result and queues 10 and 24.
    std::unique_ptr<app::TfrmApp> created = module->CreateMainForm();
    form.reset(dynamic_cast<TfrmHN*>(created.release()));
    ASSERT_NE(form, nullptr);
    form->resize(1024, 707);
    form->Init();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_GT(position->ResultList().Count(), 0);
    const model::hn::THNResult* r = position->CurrentResult();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->IsPlausible);
    EXPECT_TRUE(codes.contains(11));
    EXPECT_EQ(form->GetAppName(), model::GetLanguageText(20000009));
    const int n = r->AnzahlSchrauben;
    EXPECT_EQ(n % 2, 0);
    EXPECT_TRUE(form->FormResult()
                    ->findChild<QLabel*>(QStringLiteral("lblResultTyp"))
                    ->text()
                    .startsWith(QStringLiteral("%1 x ").arg(n)));

    // The screws page with the chosen result's spacings; code 20 shows the view from above.
    form->NotifyChange(model::ccShowFasteners);
    auto* screws = dynamic_cast<TfrmHNSchrauben*>(form->Page(frame::ipSchrauben));
    ASSERT_NE(screws, nullptr);
    EXPECT_TRUE(screws->isVisible());
    EXPECT_EQ(screws->Abstaende()->count(), n > 2 ? 10 : 6);
    EXPECT_EQ(form->HNGraphic()->GraphicInput(), giSchrauben);
    form->NotifyChange(model::ccViewFront);
    EXPECT_EQ(form->HNGraphic()->GraphicView(), THNGraphic::gv2DOben);

    expectGoldenReport();

    // Saved with its results, read and saved again: the same bytes.
    const QString second = folder.filePath(QStringLiteral("second.vyx"));
    const QString third = folder.filePath(QStringLiteral("third.vyx"));
    ASSERT_TRUE(project().SaveToFile(second));
    form.reset();
    ASSERT_EQ(project().LoadFromFile(second), model::lpSuccess);
    ASSERT_TRUE(project().SaveToFile(third));
    EXPECT_FALSE(bytes(second).isEmpty());
    EXPECT_EQ(bytes(second), bytes(third));
}

} // namespace
} // namespace modules::reinforcement
