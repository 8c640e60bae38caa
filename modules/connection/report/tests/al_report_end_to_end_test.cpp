// The general connection with screws end to end: a project file with a position of the module
// opened, the module shown and designed, its result panel, the report through the print preview as
// a PDF, and the project saved, reopened and saved again byte for byte.
#include "app/report/print_preview.h"
#include "app/report/print_preview_command.h"
#include "app/report/tests/report_pdf.h"
#include "model/get_resources.h"
#include "model/positions/position_classes.h"
#include "modules/connection/forms/tests/al_form_fixture.h"
#include "modules/frame/module_result_form.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

namespace modules::connection::testing {
namespace {

QByteArray ALEndToEndBytes(const QString& aPath)
{
    QFile file(aPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using ALEndToEnd = ALFormTest;

TEST_F(ALEndToEnd, ProjectFileToDesignToReportPdfToByteIdenticalSaves)
{
    model::RegisterPositionClasses();
    model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.vyx"));
    const QString second = dir.filePath(QStringLiteral("second.vyx"));
    // Loads along X and Y, so that every proof block prints.
    position->Belastung().FStaendigeLastX = 1;
    position->Belastung().FVeraenderlicheLastY = 0.5;
    form.reset();

    // 1. A project file that holds the position, opened.
    ASSERT_TRUE(project().SaveToFile(first));
    ASSERT_EQ(project().LoadFromFile(first), model::lpSuccess);
    position = dynamic_cast<model::TALPosition*>(project().CurrentPosition());
    ASSERT_NE(position, nullptr);
    EXPECT_DOUBLE_EQ(position->Belastung().FStaendigeLastX, 1);

    // 2. and 3. The module opened designs the position and shows its result panel.
    open();
    ASSERT_NE(position->CurrentResult(), nullptr);
    EXPECT_TRUE(form->FormResult()->isVisible());
    EXPECT_FALSE(form->FormResult()->findChild<QLabel*>(QStringLiteral("lblResultTyp"))->text().isEmpty());

    // 4. The report through the print preview, as the PDF it shows.
    app::TfrmSkarvelPrintPreview preview;
    ASSERT_TRUE(app::RefreshPrintPreview(*form, preview, nullptr));
    int pages = 0;
    const QString text = app::testing::PdfText(preview.PdfBytes(), pages);
    ASSERT_GE(pages, 3);
    for (const char* expected :
         {"Product information", "Side plates", "Pullout of screw thread from beam", "Shearing of the screws",
          "Combined stress of screws", "All proofs fulfilled!"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;

    // 5. Saved, reopened and saved again: the same bytes.
    form.reset();
    ASSERT_TRUE(project().SaveToFile(first));
    ASSERT_EQ(project().LoadFromFile(first), model::lpSuccess);
    ASSERT_TRUE(project().SaveToFile(second));
    const QByteArray bytes = ALEndToEndBytes(first);
    EXPECT_FALSE(bytes.isEmpty());
    EXPECT_EQ(bytes, ALEndToEndBytes(second));
    model::GlobalResources.reset();
}

TEST_F(ALEndToEnd, WithoutAResultThePreviewShowsTheWritersFailedStep)
{
    model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    position->ClearResults();
    app::TfrmSkarvelPrintPreview preview;
    EXPECT_FALSE(app::RefreshPrintPreview(*form, preview, nullptr));
    EXPECT_TRUE(preview.lblMessage()->text().contains(QStringLiteral("ReportFillContent")))
        << preview.lblMessage()->text().toStdString();
    EXPECT_TRUE(preview.PdfBytes().isEmpty());
    model::GlobalResources.reset();
}

} // namespace
} // namespace modules::connection::testing
