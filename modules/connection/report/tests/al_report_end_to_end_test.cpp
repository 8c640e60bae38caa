// The general connection with screws and with nails end to end: a project file with a position of
// the module opened, the module shown and designed, its result panel, the report through the print
// preview as a PDF, and the project saved, reopened and saved again byte for byte.
#include "app/report/print_preview.h"
#include "app/report/print_preview_command.h"
#include "app/report/tests/report_pdf.h"
#include "model/get_resources.h"
#include "model/positions/position_classes.h"
#include "modules/connection/forms/tests/al_form_fixture.h"
#include "modules/frame/module_result_form.h"

#include <QLabel>
#include <QTemporaryDir>

namespace modules::connection::testing {
namespace {

template <class TFormTest> class ALEndToEndOf : public TFormTest
{
protected:
    // Loads along X and Y, so that every proof block prints, saved to a project file and opened; the
    // module designs it, shows its panel and prints aTexts; then saved, reopened and saved alike.
    void run(const QStringList& aTexts)
    {
        model::RegisterPositionClasses();
        model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.vyx"));
        const QString second = dir.filePath(QStringLiteral("second.vyx"));
        this->position->Belastung().FStaendigeLastX = 1;
        this->position->Belastung().FVeraenderlicheLastY = 0.5;
        this->form.reset();

        // 1. A project file that holds the position, opened.
        model::TSkarvelProject& project = this->project();
        ASSERT_TRUE(project.SaveToFile(first));
        ASSERT_EQ(project.LoadFromFile(first), model::lpSuccess);
        this->position = dynamic_cast<decltype(this->position)>(project.CurrentPosition());
        ASSERT_NE(this->position, nullptr);
        EXPECT_DOUBLE_EQ(this->position->Belastung().FStaendigeLastX, 1);

        // 2. and 3. The module opened designs the position and shows its result panel.
        this->open();
        ASSERT_NE(this->position->CurrentResult(), nullptr);
        EXPECT_TRUE(this->form->FormResult()->isVisible());
        EXPECT_FALSE(this->form->FormResult()
                         ->template findChild<QLabel*>(QStringLiteral("lblResultTyp"))
                         ->text()
                         .isEmpty());

        // 4. The report through the print preview, as the PDF it shows.
        app::TfrmSkarvelPrintPreview preview;
        ASSERT_TRUE(app::RefreshPrintPreview(*this->form, preview, nullptr));
        int pages = 0;
        const QString text = app::testing::PdfText(preview.PdfBytes(), pages);
        ASSERT_GE(pages, 3);
        for (const QString& expected : aTexts)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString();

        // 5. Saved, reopened and saved again: the same bytes.
        this->form.reset();
        app::testing::ExpectSaveReopenSaveAlike(project, first, second);
        model::GlobalResources.reset();
    }

    void previewWithoutResult()
    {
        model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
        this->position->ClearResults();
        app::testing::ExpectPreviewShowsFailedFillContent(*this->form);
        model::GlobalResources.reset();
    }
};

using ALEndToEnd = ALEndToEndOf<ALFormTest>;
using ALNailEndToEnd = ALEndToEndOf<ALNailFormTest>;

TEST_F(ALEndToEnd, ProjectFileToDesignToReportPdfToByteIdenticalSaves)
{
    run({QStringLiteral("Product information"), QStringLiteral("Side plates"),
         QStringLiteral("Pullout of screw thread from beam"), QStringLiteral("Shearing of the screws"),
         QStringLiteral("Combined stress of screws"), QStringLiteral("All proofs fulfilled!")});
}

TEST_F(ALEndToEnd, WithoutAResultThePreviewShowsTheWritersFailedStep)
{
    previewWithoutResult();
}

TEST_F(ALNailEndToEnd, ProjectFileToDesignToReportPdfToByteIdenticalSaves)
{
    // Plates not prone to splitting, which the shipped 6 mm nails fit.
    position->Seitenlaschen().FSpaltgefaehrdet = false;
    run({QStringLiteral("Product information"), QStringLiteral("VYX RN"), QStringLiteral("Side plates"),
         QStringLiteral("Pull-through of screw head"), QStringLiteral("Shear"),
         QStringLiteral("Combined stress of screws"), QStringLiteral("All proofs fulfilled!"),
         QStringLiteral("Fasteners of the same size")});
}

TEST_F(ALNailEndToEnd, WithoutAResultThePreviewShowsTheWritersFailedStep)
{
    previewWithoutResult();
}

} // namespace
} // namespace modules::connection::testing
