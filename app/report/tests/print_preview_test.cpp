// The print preview driven through the main window's command: pages, keys and wheel, report type,
// refresh, Save PDF, the customer logo, and a report library that fails.
#include "app/report/print_preview.h"

#include "app/frame/dm_branding.h"
#include "app/frame/new_position.h"
#include "app/frame/skarvel_main.h"
#include "app/platform/desktop.h"
#include "app/report/print_preview_command.h"
#include "app/tests/fake_module.h"
#include "app/tests/gui_fixture.h"
#include "app/widgets/ribbon_bar.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/print_dll.h"
#include "model/project/skarvel_project.h"
#include "model/shared_folders.h"
#include "testsupport/file_size_limit.h"
#include "testsupport/modal_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfSelection>
#include <QPdfView>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>

namespace app {
namespace {

using model::TSkarvelApplication;

// Proof lines of the fake module that fill two pages, and three or more.
constexpr int cTwoPageLines = 60;
constexpr int cThreePageLines = 90;

class PrintPreview : public testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // A shared folder whose report library is the failing fixture over the real kw.print; the
        // catalogue and the language libraries are the build's.
        const QString built = model::GetSharedFolder();
        ASSERT_TRUE(QDir(shared.path()).mkpath("lib"));
        ASSERT_TRUE(QFile::link(built + "data", shared.path() + "/data"));
        for (const QString& library : QDir(built + "lib").entryList({"Lexpack.*"}, QDir::Files))
            ASSERT_TRUE(QFile::link(built + "lib/" + library, shared.path() + "/lib/" + library));
        ASSERT_TRUE(QFile::link(QStringLiteral(VYX_FAILING_KW_PRINT),
                                shared.path() + "/lib/" + model::kReportLibraryFileName));
        qputenv("VYX_DATA_DIR", shared.path().toUtf8());
        qunsetenv("VYX_TEST_KWPRINT_FAIL");
        model::dmSkarvel = std::make_unique<model::TdmSkarvel>();
        ASSERT_TRUE(model::dmSkarvel->PrintDLL()->IsReady());
        model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
        TdmBranding::SetReportLogo(QString());
        TdmBranding::SetReportType(0);
        for (TSkarvelApplication a : {TSkarvelApplication::AL, TSkarvelApplication::ALNail})
            modules.push_back(std::make_unique<testing::FakeModule>(a));
        printed = 0;
        MainWindowServices().PrintPreview = ShowPrintPreview;
        MainWindowServices().ReportPrinted = [this] { ++printed; };
        opened.clear();
        savedHooks = DesktopHooks();
        DesktopHooks().openUrl = [this](const QUrl& aUrl) {
            opened << aUrl.toLocalFile();
            return true;
        };
    }
    void TearDown() override
    {
        window.reset();
        modules.clear();
        MainWindowServices() = TMainWindowServices();
        DesktopHooks() = savedHooks;
        qunsetenv("VYX_TEST_KWPRINT_FAIL");
        qunsetenv("VYX_DATA_DIR");
        model::GlobalResources.reset();
        FrameTest::TearDown();
    }

    void openModule(TSkarvelApplication aApplication)
    {
        window = std::make_unique<TfrmSkarvelMain>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        model::TSkarvelProject* project = model::dmSkarvel->Project();
        project->SetCurrentPosition(NewPosition(project->Positions(), aApplication));
        ASSERT_TRUE(window->OpenModuleForm());
    }

    // Runs the main window's command; aBody runs on the shown preview, which is closed after it.
    void preview(const std::function<void(TfrmSkarvelPrintPreview&)>& aBody)
    {
        bool ran = false;
        testsupport::OnNextModal([&](QWidget* aDialog) {
            auto* shown = dynamic_cast<TfrmSkarvelPrintPreview*>(aDialog);
            if (shown == nullptr) {
                ADD_FAILURE() << "not the print preview: " << aDialog->windowTitle().toStdString();
                aDialog->close();
                return;
            }
            ran = true;
            EXPECT_FALSE(window->actPrintPreview->isEnabled());
            aBody(*shown);
            shown->reject();
        });
        window->actPrintPreview->trigger();
        EXPECT_TRUE(ran);
        EXPECT_TRUE(window->actPrintPreview->isEnabled());
    }

    static bool ready(const TfrmSkarvelPrintPreview& aPreview)
    {
        return testing::WaitFor(
            [&] { return aPreview.pdfDocument()->status() == QPdfDocument::Status::Ready; });
    }
    static int reportFillCount()
    {
        return int(testing::FakeModuleLog().count(QStringLiteral("main ReportFillContent")));
    }

    QTemporaryDir shared;
    std::vector<std::unique_ptr<testing::FakeModule>> modules;
    std::unique_ptr<TfrmSkarvelMain> window;
    int printed = 0;
    QStringList opened;
    TDesktopHooks savedHooks;
};

TEST_F(PrintPreview, TwoPagesWithPageKeysAndAWheelThatNeverZooms)
{
    openModule(TSkarvelApplication::AL);
    testing::FakeReportProofLines() = cTwoPageLines;
    preview([&](TfrmSkarvelPrintPreview& aPreview) {
        EXPECT_GE(aPreview.width(), 1024);
        EXPECT_GE(aPreview.height(), 768);
        ASSERT_TRUE(ready(aPreview));
        EXPECT_EQ(aPreview.pdfDocument()->pageCount(), 2);
        EXPECT_FALSE(aPreview.lblMessage()->isVisible());
        EXPECT_TRUE(aPreview.actPrint->isEnabled());
        EXPECT_EQ(aPreview.CurrentPage(), 0);
        QTest::keyClick(aPreview.pdfViewer(), Qt::Key_PageDown);
        EXPECT_EQ(aPreview.CurrentPage(), 1);
        EXPECT_FALSE(aPreview.actNextPage->isEnabled());
        QTest::keyClick(aPreview.pdfViewer(), Qt::Key_Home);
        EXPECT_EQ(aPreview.CurrentPage(), 0);
        QTest::keyClick(aPreview.pdfViewer(), Qt::Key_End);
        EXPECT_EQ(aPreview.CurrentPage(), 1);
        // Printing the current page paints the archive's second page.
        QTemporaryDir printed;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed.path() + "/printed.pdf");
        printer.setPrintRange(QPrinter::CurrentPage);
        aPreview.PrintArchive(printer);
        QPdfDocument paper;
        paper.load(printed.path() + "/printed.pdf");
        EXPECT_EQ(paper.pageCount(), 1);
        EXPECT_TRUE(paper.getAllText(0).text().contains("Page 2 of 2"));
        QTest::keyClick(aPreview.pdfViewer(), Qt::Key_PageUp);
        EXPECT_EQ(aPreview.CurrentPage(), 0);

        // At 100 % the page is taller than the view: the arrows and the wheel scroll by 50 pixels.
        QTest::mouseClick(aPreview.ribbonPreview()->Button(0, aPreview.actZoom100), Qt::LeftButton);
        EXPECT_TRUE(aPreview.actZoom100->isChecked());
        EXPECT_FALSE(aPreview.actWholePage->isChecked());
        QScrollBar* vertical = aPreview.pdfViewer()->verticalScrollBar();
        vertical->setValue(0);
        QTest::keyClick(aPreview.pdfViewer(), Qt::Key_Down);
        EXPECT_EQ(vertical->value(), 50);
        const QPdfView::ZoomMode mode = aPreview.pdfViewer()->zoomMode();
        const qreal zoom = aPreview.pdfViewer()->zoomFactor();
        QWidget* viewport = aPreview.pdfViewer()->viewport();
        const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        EXPECT_EQ(vertical->value(), 100);
        EXPECT_EQ(aPreview.pdfViewer()->zoomMode(), mode);
        EXPECT_EQ(aPreview.pdfViewer()->zoomFactor(), zoom);
    });
    EXPECT_EQ(printed, 1);
}

// A zoom change keeps the page the viewer stands on in view, from its top, as the page buttons
// show it at the new zoom; Page Down then goes on to the next page.
TEST_F(PrintPreview, ZoomKeepsTheCurrentPageInView)
{
    openModule(TSkarvelApplication::AL);
    testing::FakeReportProofLines() = cThreePageLines;
    preview([&](TfrmSkarvelPrintPreview& aPreview) {
        ASSERT_TRUE(ready(aPreview));
        const int last = aPreview.pdfDocument()->pageCount() - 1;
        ASSERT_GE(last, 2);
        QScrollBar* vertical = aPreview.pdfViewer()->verticalScrollBar();
        const auto showPage = [&](int aPage) {
            QTest::keyClick(aPreview.pdfViewer(), Qt::Key_Home);
            for (int page = 0; page < aPage; ++page)
                QTest::keyClick(aPreview.pdfViewer(), Qt::Key_PageDown);
            EXPECT_EQ(aPreview.CurrentPage(), aPage);
        };
        const struct
        {
            const char* name;
            QAction* zoom;
        } zooms[] = {
            {"100 %", aPreview.actZoom100},
            {"page width", aPreview.actPageWidth},
            {"whole page", aPreview.actWholePage},
        };
        for (const auto& z : zooms) {
            for (const int page : {0, 1, last}) {
                // From the whole page, or from 100 % for the whole page itself.
                (z.zoom == aPreview.actWholePage ? aPreview.actZoom100 : aPreview.actWholePage)->trigger();
                showPage(page);
                QTest::mouseClick(aPreview.ribbonPreview()->Button(0, z.zoom), Qt::LeftButton);
                ASSERT_TRUE(z.zoom->isChecked()) << z.name;
                EXPECT_EQ(aPreview.CurrentPage(), page) << z.name << ", page " << page + 1;
                const int shown = vertical->value();
                showPage(page);
                EXPECT_EQ(shown, vertical->value()) << z.name << ", page " << page + 1;
                QTest::keyClick(aPreview.pdfViewer(), Qt::Key_PageDown);
                EXPECT_EQ(aPreview.CurrentPage(), std::min(page + 1, last))
                    << z.name << ", page " << page + 1;
            }
        }
    });
}

TEST_F(PrintPreview, ReportTypeOnlyInTheModuleWithTwoPrintouts)
{
    openModule(TSkarvelApplication::AL);
    preview([&](TfrmSkarvelPrintPreview& aPreview) {
        EXPECT_FALSE(aPreview.actShortPrintout->isVisible());
        EXPECT_FALSE(aPreview.ribbonPreview()->Button(0, aPreview.actLongPrintout)->isVisible());
    });
    window->CloseModuleForms();
    model::TSkarvelProject* project = model::dmSkarvel->Project();
    project->SetCurrentPosition(NewPosition(project->Positions(), TSkarvelApplication::ALNail));
    ASSERT_TRUE(window->OpenModuleForm());
    preview([&](TfrmSkarvelPrintPreview& aPreview) {
        ASSERT_TRUE(ready(aPreview));
        QToolButton* longPrintout = aPreview.ribbonPreview()->Button(0, aPreview.actLongPrintout);
        ASSERT_NE(longPrintout, nullptr);
        EXPECT_TRUE(longPrintout->isVisible());
        EXPECT_TRUE(aPreview.actShortPrintout->isChecked());
        const int fills = reportFillCount();
        QTest::mouseClick(longPrintout, Qt::LeftButton);
        EXPECT_EQ(TdmBranding::GetReportType(), 1);
        EXPECT_TRUE(aPreview.actLongPrintout->isChecked());
        EXPECT_FALSE(aPreview.actShortPrintout->isChecked());
        // Regenerated at once.
        EXPECT_EQ(reportFillCount(), fills + 1);
    });
}

TEST_F(PrintPreview, SavePdfWritesTheRefreshedDocumentAndTheLogoRefreshes)
{
    openModule(TSkarvelApplication::AL);
    QTemporaryDir files;
    QImage logo(300, 100, QImage::Format_ARGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(files.path() + "/logo.png"));
    const QString target = files.path() + "/report.pdf";
    preview([&](TfrmSkarvelPrintPreview& aPreview) {
        ASSERT_TRUE(ready(aPreview));
        const QByteArray first = aPreview.PdfBytes();

        // Insert: the file dialog is answered with the logo; the report is made again with it.
        auto chooseFile = [](const QString& aPath) {
            testsupport::OnNextModal([aPath](QWidget* aDialog) {
                auto* dialog = qobject_cast<QFileDialog*>(aDialog);
                if (dialog == nullptr) {
                    ADD_FAILURE() << "not a file dialog: " << aDialog->windowTitle().toStdString();
                    aDialog->close();
                    return;
                }
                dialog->selectFile(aPath);
                static_cast<QDialog*>(dialog)->accept();
            });
        };
        chooseFile(files.path() + "/logo.png");
        aPreview.actLogoInsert->trigger();
        EXPECT_EQ(TdmBranding::GetReportLogo(), files.path() + "/logo.png");
        ASSERT_TRUE(ready(aPreview));
        const QByteArray withLogo = aPreview.PdfBytes();
        EXPECT_NE(withLogo, first);

        chooseFile(target);
        aPreview.actSavePdf->trigger();
        QFile saved(target);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), withLogo);
        EXPECT_EQ(opened, QStringList{target});

        aPreview.actLogoRemove->trigger();
        EXPECT_EQ(TdmBranding::GetReportLogo(), QString());
        ASSERT_TRUE(ready(aPreview));
        EXPECT_NE(aPreview.PdfBytes(), withLogo);
    });
}

TEST_F(PrintPreview, APdfThatDoesNotFitKeepsTheOldFileAndSaysWhy)
{
    openModule(TSkarvelApplication::AL);
    QTemporaryDir files;
    const QString target = files.path() + "/report.pdf";
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    preview([&](TfrmSkarvelPrintPreview& aPreview) {
        ASSERT_TRUE(ready(aPreview));
        ASSERT_GT(aPreview.PdfBytes().size(), 8192);
        // The save dialog is answered with the file, then the message with OK.
        QString message;
        testsupport::OnNextModal([target](QWidget* aDialog) {
            auto* dialog = qobject_cast<QFileDialog*>(aDialog);
            if (dialog == nullptr) {
                ADD_FAILURE() << "not a file dialog: " << aDialog->windowTitle().toStdString();
                aDialog->close();
                return;
            }
            // The old file is to be replaced: no question about it.
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            dialog->selectFile(target);
            static_cast<QDialog*>(dialog)->accept();
        });
        testsupport::OnNextModal([&message](QWidget* aDialog) {
            auto* box = qobject_cast<QMessageBox*>(aDialog);
            if (box == nullptr) {
                ADD_FAILURE() << "not a message box: " << aDialog->windowTitle().toStdString();
                aDialog->close();
                return;
            }
            message = box->text();
            box->accept();
        });
        {
            const ::testsupport::TFileSizeLimit limit(8192);
            aPreview.actSavePdf->trigger();
        }
        EXPECT_EQ(message, QDir::toNativeSeparators(target) +
                               "\nthe file is too large for the file system or the file-size limit");
    });
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old");
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(PrintPreview, CancelInTheProgressWindowStopsTheReportAndShowsNoPreview)
{
    openModule(TSkarvelApplication::ALNail);
    // The user presses Cancel in the progress window as soon as it takes events: at once, and while
    // the preview refreshes with the other report type.
    const auto pressCancel = [] {
        QTimer::singleShot(0, [] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* progress = qobject_cast<QProgressDialog*>(widget);
                    progress && progress->isVisible())
                    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        });
    };
    const int fills = reportFillCount();
    pressCancel();
    // No preview opens: an unanswered modal dialog would fail the test.
    window->actPrintPreview->trigger();
    EXPECT_EQ(reportFillCount(), fills + 1);
    EXPECT_EQ(printed, 0);
    EXPECT_TRUE(window->actPrintPreview->isEnabled());

    bool closed = false;
    preview([&](TfrmSkarvelPrintPreview& aPreview) {
        ASSERT_TRUE(ready(aPreview));
        pressCancel();
        aPreview.actLongPrintout->trigger();
        closed = !aPreview.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(printed, 0);
    TdmBranding::SetReportType(0);
    // The stopped runs left nothing behind: the next report holds one report's body.
    preview([&](TfrmSkarvelPrintPreview& aPreview) {
        ASSERT_TRUE(ready(aPreview));
        EXPECT_EQ(aPreview.pdfDocument()->getAllText(0).text().count("Fake module report"), 1);
    });
    EXPECT_EQ(printed, 1);
}

TEST_F(PrintPreview, FailingLibraryShowsWhyAndNoReport)
{
    openModule(TSkarvelApplication::AL);
    preview([&](TfrmSkarvelPrintPreview& aPreview) {
        ASSERT_TRUE(ready(aPreview));
        // A refresh that fails shows no earlier report.
        qputenv("VYX_TEST_KWPRINT_FAIL", "CreatePipelines:-2");
        aPreview.actLogoRemove->trigger();
        EXPECT_TRUE(aPreview.lblMessage()->isVisible());
        EXPECT_EQ(aPreview.lblMessage()->text(),
                  "The report could not be prepared: CreatePipelines returned -2.");
        EXPECT_EQ(aPreview.pdfDocument()->pageCount(), 0);
        EXPECT_TRUE(aPreview.PdfBytes().isEmpty());
        EXPECT_FALSE(aPreview.actSavePdf->isEnabled());
        EXPECT_FALSE(aPreview.actPrint->isEnabled());
    });
    EXPECT_EQ(printed, 0);

    preview([&](TfrmSkarvelPrintPreview& aPreview) {
        EXPECT_TRUE(aPreview.lblMessage()->text().contains("CreatePipelines"));
        EXPECT_FALSE(aPreview.actSavePdf->isEnabled());
    });
    EXPECT_EQ(printed, 0);
    // The pipe data of the failed runs went with them: the next report holds one report's body.
    qunsetenv("VYX_TEST_KWPRINT_FAIL");
    preview([&](TfrmSkarvelPrintPreview& aPreview) {
        ASSERT_TRUE(ready(aPreview));
        EXPECT_EQ(aPreview.pdfDocument()->pageCount(), 1);
        EXPECT_EQ(aPreview.pdfDocument()->getAllText(0).text().count("Fake module report"), 1);
    });
    EXPECT_EQ(printed, 1);
}

} // namespace
} // namespace app
