// Each on-rafter module end to end: a project file with a position of the module opened, the module
// shown and designed, its result panel, the report through the print preview as a PDF, and the
// project saved, reopened and saved again byte for byte.
#include "app/report/print_preview.h"
#include "app/report/print_preview_command.h"
#include "app/report/tests/report_pdf.h"
#include "model/get_resources.h"
#include "model/positions/position_classes.h"
#include "modules/onrafter/forms/ad_result_form.h"
#include "modules/onrafter/forms/tests/ad_module_fixture.h"

#include <QLabel>
#include <QTemporaryDir>

namespace modules::onrafter {
namespace {

template <class Base, class TPosition> class ADEndToEndTest : public Base
{
protected:
    void run(const QStringList& aTexts);
};

template <class Base, class TPosition> void ADEndToEndTest<Base, TPosition>::run(const QStringList& aTexts)
{
    model::RegisterPositionClasses();
    model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.vyx"));
    const QString second = dir.filePath(QStringLiteral("second.vyx"));
    model::TSkarvelProject& project = *model::dmSkarvel->Project();

    // 1. A project file that holds a position of the module, opened.
    ASSERT_TRUE(project.SaveToFile(first));
    ASSERT_EQ(project.LoadFromFile(first), model::lpSuccess);
    auto* position = dynamic_cast<TPosition*>(project.CurrentPosition());
    ASSERT_NE(position, nullptr);

    // 2. and 3. The module opened designs the position and shows its result panel.
    this->open();
    ASSERT_NE(position->CurrentResultSchub(), nullptr);
    ASSERT_NE(position->CurrentResultSog(), nullptr);
    EXPECT_TRUE(this->form->FormResult()->isVisible());
    EXPECT_FALSE(this->form->FormResult()->lblResultAnzahlSchub->text().isEmpty());

    // 4. The report through the print preview, as the PDF it shows.
    app::TfrmSkarvelPrintPreview preview;
    ASSERT_TRUE(app::RefreshPrintPreview(*this->form, preview, nullptr));
    int pages = 0;
    const QString text = app::testing::PdfText(preview.PdfBytes(), pages);
    ASSERT_GE(pages, 4);
    for (const QString& expected : aTexts)
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();

    // 5. Saved, reopened and saved again: the same bytes.
    app::testing::ExpectSaveReopenSaveAlike(project, first, second);
    model::GlobalResources.reset();
}

using ADEndToEnd = ADEndToEndTest<testing::ADModule, model::TADPosition>;
using ADNailEndToEnd = ADEndToEndTest<testing::ADNailModule, model::TADNailPosition>;

TEST_F(ADEndToEnd, ProjectFileToDesignToReportPdfToByteIdenticalSaves)
{
    run({QStringLiteral("Shear screws"), QStringLiteral("Pullout of shear screw from counter lath"),
         QStringLiteral("Tensile strength of suction screws"), QStringLiteral("All proofs fulfilled!")});
}

TEST_F(ADNailEndToEnd, ProjectFileToDesignToReportPdfToByteIdenticalSaves)
{
    run({QStringLiteral("Shear nails"), QStringLiteral("Pullout of suction nails from rafters"),
         QStringLiteral("All proofs fulfilled!")});
}

TEST_F(ADEndToEnd, WithoutAResultThePreviewShowsTheWritersFailedStep)
{
    model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    open();
    position->ClearResults();
    app::testing::ExpectPreviewShowsFailedFillContent(*form);
    model::GlobalResources.reset();
}

} // namespace
} // namespace modules::onrafter
