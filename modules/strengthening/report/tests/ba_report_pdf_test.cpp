// The beam strengthening report printed through the real report library and the archive painter:
// every page of a designed position against its golden picture and the page texts; and the module end
// to end: a committed project file opened, designed, its result panel, the report through the print
// preview, the project saved, reopened and saved again byte for byte.
#include "app/frame/dm_branding.h"
#include "app/report/print_preview.h"
#include "app/report/print_preview_command.h"
#include "app/report/tests/report_pdf.h"
#include "app/tests/scene_readers.h"
#include "app/tests/scoped_locale.h"
#include "model/positions/position_classes.h"
#include "model/project/skarvel_project_info.h"
#include "modules/strengthening/forms/tests/ba_module_fixture.h"
#include "testsupport/test_data.h"

#include <QBuffer>
#include <QFile>
#include <QPdfDocument>
#include <QTemporaryDir>

namespace modules::strengthening::testing {
namespace {

const char* const cBAReportProject = "modules/strengthening/report/tests/data/ba_position.vyx";

class BAReportPrint : public BAModule
{
protected:
    void SetUp() override
    {
        BAModule::SetUp();
        ASSERT_TRUE(model::dmSkarvel->PrintDLL()->IsReady());
        app::TdmBranding::SetReportLogo(QString());
        project().ProjectInfo().InitDefaultValues();
    }
    void TearDown() override
    {
        BAModule::TearDown();
        model::GlobalResources.reset();
    }
};

TEST_F(BAReportPrint, PagesMatchTheGoldens)
{
    open();
    ASSERT_NE(position->CurrentResult(), nullptr);
    ASSERT_TRUE(position->CurrentResult()->IsPlausible);
    QBuffer pdf;
    QPdfDocument document;
    app::testing::PrintReportPdf(*form, pdf, document);
    ASSERT_GE(document.pageCount(), 4);
    app::testing::ExpectPdfMatchesGoldens(document,
                                          "modules/strengthening/report/tests/golden/ba_report_page");
    const QString text = app::testing::PdfText(document);
    for (const char* expected :
         {"Product information", "Existing beam", "Strengthening beam", "kN/m", "Screw-in angle",
          "Design loads", "Support area / t = 0", "Middle area", "Shear stress", "Deflection",
          "Pullout of screw from the existing beam", "Tensile strength of screws", "All proofs fulfilled!",
          "responsible bearing structure planner"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    app::testing::ExpectReproduciblePdf(*form);
}

TEST_F(BAReportPrint, ProjectFileToDesignToReportPdfToByteIdenticalSaves)
{
    model::RegisterPositionClasses();
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.vyx"));
    const QString second = dir.filePath(QStringLiteral("second.vyx"));
    // The committed file holds one beam strengthening position at its defaults; VYX_UPDATE_GOLDENS=1
    // writes it anew.
    const QString committed = testsupport::TestDataPath(cBAReportProject);
    if (qEnvironmentVariableIntValue("VYX_UPDATE_GOLDENS") == 1) {
        ASSERT_TRUE(project().SaveToFile(committed));
    }

    // 1. The project file opened.
    ASSERT_TRUE(QFile::copy(committed, first));
    ASSERT_EQ(project().LoadFromFile(first), model::lpSuccess);
    ASSERT_EQ(project().Positions().Count(), 1);
    position = dynamic_cast<model::TBAPosition*>(project().CurrentPosition());
    ASSERT_NE(position, nullptr);

    // 2. and 3. The module designs the position and shows its result panel.
    open();
    ASSERT_NE(position->CurrentResult(), nullptr);
    EXPECT_TRUE(form->FormResult()->isVisible());
    EXPECT_TRUE(panel("lblResultTyp")
                    .startsWith(QStringLiteral("%1 x ").arg(position->CurrentResult()->AnzahlSchrauben)));
    EXPECT_TRUE(ribbon->btnDruckvorschau()->isEnabled());

    // 4. The report through the print preview, as the PDF it shows.
    app::TfrmSkarvelPrintPreview preview;
    ASSERT_TRUE(app::RefreshPrintPreview(*form, preview, nullptr))
        << preview.lblMessage()->text().toStdString();
    QBuffer pdf;
    QPdfDocument document;
    app::testing::LoadPdf(preview.PdfBytes(), pdf, document);
    const QString text = app::testing::PdfText(document);
    for (const char* expected :
         {"Existing beam", "Pullout of screw from the reinforcing beam", "All proofs fulfilled!"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;

    // 5. Saved, reopened and saved again: the same bytes.
    app::testing::ExpectSaveReopenSaveAlike(project(), first, second);
}

// A file whose values were corrected when it was read: the German report says so with the fields named
// as the German pages name them, the key in brackets, and nothing of the program's own names.
TEST_F(BAReportPrint, TheReportOfACorrectedFileNamesItsFieldsAsThePagesDo)
{
    model::RegisterPositionClasses();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("corrected.vyx"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // A span beyond the members page's 10 m and a dead load of text.
    out.write(R"({"@SkarvelProject":{"FPositions":[{"@Type":"BAClasses.TBAPosition",
        "FAuflager":{"FStuetzweite":12.5},"FBelastung":{"FStaendigeLast":"abc"}}]}})");
    out.close();
    ASSERT_EQ(project().LoadFromFile(file), model::lpSuccess);
    position = dynamic_cast<model::TBAPosition*>(project().CurrentPosition());
    ASSERT_NE(position, nullptr);
    ASSERT_EQ(position->ReadCorrections().size(), 2u);

    const app::testing::ScopedLanguage german(model::kLanguageGerman);
    const app::testing::ScopedUserLocale locale(app::testing::GermanLocale());
    open();
    ASSERT_NE(position->CurrentResult(), nullptr);
    QBuffer pdf;
    QPdfDocument document;
    app::testing::PrintReportPdf(*form, pdf, document);
    // The pages' text, the note's lines joined (the page breaks it where it must).
    QString text;
    for (int page = 0; page < document.pageCount(); ++page)
        text += document.getAllText(page).text() + QLatin1Char(' ');
    text = text.simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 1 von"))) << text.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("Werte dieser Position wurden beim Lesen der Projektdatei korrigiert "
                                     "(Stützweite [FStuetzweite], Ständige Last [FStaendigeLast])")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("TBAAuflager"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Values of this position"))) << text.toStdString();
}

TEST_F(BAReportPrint, WithoutAResultThePreviewShowsTheWritersFailedStep)
{
    open();
    position->ClearResults();
    app::testing::ExpectPreviewShowsFailedFillContent(*form);
}

} // namespace
} // namespace modules::strengthening::testing
