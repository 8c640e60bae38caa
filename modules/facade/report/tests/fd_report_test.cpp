// The facade report: its rows per roof form, walls and load input, the spacing lines, the area lines,
// the summary and the hints written from hand-set values; the pages printed through the real report
// library against their goldens; and the module end to end from a committed project file.
#include "app/frame/dm_branding.h"
#include "app/report/print_preview.h"
#include "app/report/print_preview_command.h"
#include "app/report/tests/report_dump.h"
#include "app/report/tests/report_pdf.h"
#include "calculation/calc_messages.h"
#include "engineering/loads/db_object_list_deu.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/position_classes.h"
#include "model/print_dll.h"
#include "model/project/skarvel_project_info.h"
#include "model/skarvel_common_types_to_str.h"
#include "modules/facade/forms/fd_form.h"
#include "modules/facade/forms/fd_ribbon_form.h"
#include "modules/facade/forms/tests/fd_design_fixture.h"
#include "modules/facade/forms/tests/fd_module_fixture.h"
#include "modules/facade/report/fd_report.h"
#include "modules/frame/schub_sog_result_form.h"
#include "testsupport/test_data.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <stdexcept>

namespace modules::facade::testing {
namespace {

using engineering::TFacadeWindbereich;

QString FDText(std::int32_t aId)
{
    return model::GetLanguageText(aId);
}

using TFDTextFormulaReport = app::testing::TTextFormulaWriter<TFDReport>;

// A designed position; the writer fills a binding of its own whose library does not exist (the tree
// is built, never sent, and the pictures are left out).
class FDReportContent : public FDDesignTest
{
protected:
    void SetUp() override
    {
        FDDesignTest::SetUp();
        model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
        binding = std::make_unique<model::TPrintDLL>(dir.path() + "/kw.print.so");
        writer = std::make_unique<TFDTextFormulaReport>(nullptr, nullptr, binding.get());
    }
    void TearDown() override
    {
        writer.reset();
        binding.reset();
        model::GlobalResources.reset();
        FDDesignTest::TearDown();
    }

    QStringList content()
    {
        writer->ReportFillContent();
        const QStringList lines = app::testing::Dump(*binding->PipeDataList());
        binding->DiscardData();
        return lines;
    }

    // The text cells of the hint rows.
    static QStringList hints(const QStringList& aLines)
    {
        QStringList rows;
        const qsizetype start =
            aLines.indexOf(QRegularExpression(QStringLiteral("^\\s*SubReport_Hinweise$")));
        for (qsizetype i = start + 1; start >= 0 && i < aLines.size(); ++i)
            if (aLines[i].trimmed().startsWith(QStringLiteral("| - ¦ ")))
                rows << aLines[i].trimmed().mid(6);
        return rows;
    }

    QTemporaryDir dir;
    std::unique_ptr<model::TPrintDLL> binding;
    std::unique_ptr<TFDTextFormulaReport> writer;
};

TEST_F(FDReportContent, TheBuildingRowsFollowTheRoofForm)
{
    model::TFDGebaeude& g = position->Gebaeude();
    g.FLaenge = 12.5;
    g.FBreite = 8.25;
    g.FHoehe = 6.4;
    g.FNeigungTraufe = 30;
    g.FNeigungWalm = 45;
    const auto dims = [](std::int32_t aWidth) {
        return QStringLiteral("%1: 12.50 m  | %2: 8.25 m  | %3: 6.40 m ")
            .arg(FDText(20000191), FDText(aWidth), FDText(20000194));
    };
    const QString eaves = FDText(20000203) + QStringLiteral(": 30 ° ");
    const auto name = [](engineering::TGebaeude aRoof) { return model::GebaeudeToStr(aRoof) + " ¦ "; };
    const struct
    {
        engineering::TGebaeude roof;
        QStringList rows;
    } cases[] = {
        // A flat roof: the hip width label and no pitch row.
        {engineering::gdFlach, {name(engineering::gdFlach) + dims(20000193), ""}},
        {engineering::gdPult, {name(engineering::gdPult) + dims(20000192), "", " ¦ " + eaves}},
        {engineering::gdSattel, {name(engineering::gdSattel) + dims(20000192), "", " ¦ " + eaves}},
        {engineering::gdWalm,
         {name(engineering::gdWalm) + dims(20000193), "",
          " ¦ " + eaves + " | " + FDText(20000204) + ": 45 ° "}},
    };
    for (const auto& c : cases) {
        g.FGebaeude = c.roof;
        EXPECT_EQ(app::testing::RowsAfter(content(), FDText(20000190)), c.rows) << int(c.roof);
    }
}

TEST_F(FDReportContent, OnlyLongWallsGiveLSpacingsOfTheUsedSpacingAndNoWideAreaLines)
{
    model::TFDGebaeude& g = position->Gebaeude();
    g.FLangeSeite1 = true;
    g.FLangeSeite2 = false;
    g.FBreiteSeite1 = false;
    g.FBreiteSeite2 = false;
    // EN 1991-1-4, 7.2.2: along a 30 m wall of a building 10 m wide and 6 m high, e = min(10, 2 x 6) =
    // 10 m, so zone A is 2 m, B 8 m and C 20 m long.
    g.FLaenge = 30;
    g.FBreite = 10;
    g.FHoehe = 6;
    design();
    auto& schub = *position->CurrentResultSchub();
    // The spacings used (e) differ from the largest allowed ones (e_Calc): the line prints e.
    schub.e = {0.5, 0.75, 1.0, 0.25, 0.25, 0.25};
    schub.e_Calc = {0.9, 0.9, 0.9, 0.9, 0.9, 0.9};
    schub.FNachweise.FPressungDaemmung.FAuslastung = {12.5, 25, 50, 99, 99, 99};
    ASSERT_TRUE(TFDCalculation::AreaExist(*position, TFacadeWindbereich::lC));
    const QStringList lines = content();
    const QStringList rows = app::testing::RowsAfter(lines, FDText(20000062));
    ASSERT_GE(rows.size(), 5);
    EXPECT_EQ(rows[3], QStringLiteral(" ¦ %1 e1").arg(FDText(20000697)));
    EXPECT_EQ(rows[4], QStringLiteral(" ¦ LA: 0.50 m  | LB: 0.75 m  | LC: 1.00 m "));
    const QString all = lines.join('\n');
    EXPECT_FALSE(all.contains(QStringLiteral("η_{W")));
    EXPECT_TRUE(
        all.contains(QStringLiteral("η_{LA}\\;\\;=\\;\\;12.50\\;%\\quad\\|\\quadη_{LB}\\;\\;=\\;\\;25."
                                    "00\\;%\\quad\\|\\quadη_{LC}\\;\\;=\\;\\;50.00\\;%")));
}

TEST_F(FDReportContent, TheWindRowFollowsTheInputMode)
{
    // The site as a row of the German table. Place, district, state, postcode, lowland, wind, snow,
    // latitude, longitude, altitude.
    model::dmSkarvel->PlzDEList()->AddItem(
        {"Oldenburg", "Oldenburg", "NI", "26121", true, "3", "2", QVariant(), QVariant(), 5.0});
    model::TISBelastung& b = position->Belastung();
    b.FEigengewicht = 0.4;
    b.FWindlast = 0.65;
    b.FWindlastzone = engineering::TWindlastZone::wlz2;
    b.FPlz = QStringLiteral("26121");
    b.FOrt = QStringLiteral("Oldenburg");
    b.FHoeheUeberNN = 350;
    const QString zone =
        QStringLiteral("0.65 kN/m²  | %1: %2")
            .arg(FDText(20000239), model::WindlastZoneToStr(b.FWindlastzone, engineering::tcdEC_DE));
    const QString wind = FDText(20000224) + " ¦ ";
    const QString altitude = " ¦ " + FDText(20000243) + ": 350 m ";
    const struct
    {
        engineering::TLasteingabe mode;
        QStringList rows;
    } cases[] = {
        {engineering::lePLZ,
         {" ¦ " + FDText(20000217) + ": 26121 (Oldenburg) ", "", wind + zone, "", "", altitude, "", ""}},
        {engineering::leZonen, {wind + zone, "", "", altitude, "", ""}},
        // A value given directly: no zone.
        {engineering::leDirekt, {wind + "0.65 kN/m² ", "", "", altitude, "", ""}},
    };
    for (const auto& c : cases) {
        b.FLasteingabe = c.mode;
        const QStringList rows = app::testing::RowsAfter(content(), FDText(20000024));
        ASSERT_GE(rows.size(), 3) << int(c.mode);
        EXPECT_EQ(rows[0], " ¦ " + FDText(20000025) + ": 2");
        EXPECT_EQ(rows[1], FDText(20001022) + " ¦ 0.40 kN/m² ");
        EXPECT_EQ(rows.mid(3), c.rows) << int(c.mode);
    }

    // A place the table lists without postcode: its name alone.
    b.FLasteingabe = engineering::lePLZ;
    b.FPlz.clear();
    b.FOrt = QStringLiteral("Fehmarn");
    QStringList rows = app::testing::RowsAfter(content(), FDText(20000024));
    ASSERT_GE(rows.size(), 5);
    EXPECT_EQ(rows.mid(3, 2), QStringList({" ¦ " + FDText(20000218) + ": Fehmarn ", ""}));

    // A place the German table does not hold is not printed as the site.
    b.FPlz = QStringLiteral("39100");
    b.FOrt = QStringLiteral("Bolzano");
    rows = app::testing::RowsAfter(content(), FDText(20000024));
    ASSERT_GE(rows.size(), 5);
    EXPECT_EQ(rows.mid(3, 2), QStringList({" ¦ " + FDText(20001522), ""}));
}

TEST_F(FDReportContent, TheHintsNameTheDeadLoadsTakenAndEachPilotHoleOnItsOwn)
{
    auto& schub = *position->CurrentResultSchub();
    auto& sog = *position->CurrentResultSog();
    schub.FMessageList.Clear();
    sog.FMessageList.Clear();
    sog.FMessageList.NewMessage(calculation::msgPilotHoleSog, model::TMessageType::Hint);
    QStringList rows = hints(content());
    EXPECT_TRUE(rows.contains(FDText(20001276)));
    EXPECT_FALSE(rows.contains(FDText(20001027)));
    EXPECT_TRUE(rows.contains(FDText(20000076)));
    EXPECT_FALSE(rows.contains(FDText(20000075)));
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.last(), FDText(20000800));

    schub.FMessageList.NewMessage(calculation::msgPilotHoleSchub, model::TMessageType::Hint);
    sog.FMessageList.Clear();
    rows = hints(content());
    EXPECT_TRUE(rows.contains(FDText(20000075)));
    EXPECT_FALSE(rows.contains(FDText(20000076)));
}

TEST_F(FDReportContent, TheSummaryIsMetOnlyForAPlausiblePairWithinItsUtilisation)
{
    ASSERT_TRUE(TFDReport::AllProofsMet(*position));
    EXPECT_TRUE(content().join('\n').contains(FDText(20000302)));
    position->Result().IsPlausible = false;
    EXPECT_FALSE(TFDReport::AllProofsMet(*position));
    const QString all = content().join('\n');
    EXPECT_TRUE(all.contains(FDText(20000303)));
    EXPECT_FALSE(all.contains(FDText(20000302)));
    position->Result().IsPlausible = true;
    position->CurrentResultSog()->MaxAuslastungOK = false;
    EXPECT_FALSE(TFDReport::AllProofsMet(*position));
}

TEST_F(FDReportContent, WithoutAPairTheWriterThrowsAndWritesNothing)
{
    position->SetCurrentResultSog(nullptr);
    EXPECT_THROW(writer->ReportFillContent(), std::runtime_error);
    EXPECT_TRUE(binding->PipeDataList() == nullptr || binding->PipeDataList()->UniList().Count() == 0);
}

// ---- printed through the report library, and end to end

using FDReportModule = FDModuleTest;

TEST_F(FDReportModule, TheDefaultGablePositionsReportPagesMatchTheGoldens)
{
    model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    ASSERT_TRUE(model::dmSkarvel->PrintDLL()->IsReady());
    app::TdmBranding::SetReportLogo(QString());
    project().ProjectInfo().InitDefaultValues();
    open();
    ASSERT_EQ(position->Gebaeude().FGebaeude, engineering::gdSattel);
    app::testing::ExpectGoldenReport(*form, "modules/facade/report/tests/golden/fd_report_page",
                                     {FDText(20000134), FDText(20000381), FDText(20000382), FDText(20001015),
                                      FDText(20000708), FDText(20000709), FDText(20000302)});
    model::GlobalResources.reset();
}

TEST_F(FDReportModule, ACommittedProjectOpensDesignsPrintsAndSavesTheSameBytesAgain)
{
    model::RegisterPositionClasses();
    model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.vyx"));
    const QString second = dir.filePath(QStringLiteral("second.vyx"));

    // 1. The committed project file with one facade position.
    ASSERT_EQ(
        project().LoadFromFile(testsupport::TestDataPath("modules/facade/report/tests/data/fd_gable.vyx")),
        model::lpSuccess);
    position = dynamic_cast<model::TFDPosition*>(project().CurrentPosition());
    ASSERT_NE(position, nullptr);
    ASSERT_EQ(project().Positions().Count(), 1);

    // 2. and 3. Opened, designed, the result panel shown.
    open();
    ASSERT_NE(position->CurrentResultSchub(), nullptr);
    ASSERT_NE(position->CurrentResultSog(), nullptr);
    EXPECT_TRUE(form->FormResult()->isVisible());
    EXPECT_TRUE(form->FormResult()->lblResultAnzahlSchub->text().contains(" x "));

    // 4. The report through the print preview.
    app::TfrmSkarvelPrintPreview preview;
    ASSERT_TRUE(app::RefreshPrintPreview(*form, preview, nullptr));
    int pages = 0;
    const QString text = app::testing::PdfText(preview.PdfBytes(), pages);
    ASSERT_GE(pages, 3);
    EXPECT_TRUE(text.contains(FDText(20000382)));

    // 5. Saved, reopened and saved again: the same bytes.
    app::testing::ExpectSaveReopenSaveAlike(project(), first, second);
    model::GlobalResources.reset();
}

// The facade position (the third) of two project files with input that the design refuses: loads by
// place without a place, and a supporting-batten class that the catalogue does not hold. The message
// is in the grid, the print preview is not offered, and a report written all the same does not call
// the design met.
TEST_F(FDReportModule, RefusedInputFromAFileIsNotPrintedAsMet)
{
    model::RegisterPositionClasses();
    model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    ASSERT_TRUE(model::dmSkarvel->PrintDLL()->IsReady());
    const struct
    {
        const char* file;
        std::int32_t message;
    } cases[] = {
        {"modules/facade/calc/tests/data/by_place_without_place.json", calculation::msgKeinOrt},
        {"modules/facade/calc/tests/data/batten_class_unknown.json", calculation::msgFestigkeitsklasseFehlt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        form.reset();
        ribbon.reset();
        ASSERT_EQ(project().LoadFromFile(testsupport::TestDataPath(c.file)), model::lpSuccess);
        position = dynamic_cast<model::TFDPosition*>(project().Positions().Get(2));
        ASSERT_NE(position, nullptr);
        project().SetCurrentPosition(position);
        open();
        model::TMessageList expected;
        expected.NewMessage(c.message, model::TMessageType::Error);
        EXPECT_TRUE(grid().contains(model::TMessageList::GetMessageText(&*expected.begin())));
        EXPECT_FALSE(ribbon->PrintPreviewAllowed());
        EXPECT_FALSE(ribbon->btnDruckvorschau()->isEnabled());

        app::TfrmSkarvelPrintPreview preview;
        ASSERT_TRUE(app::RefreshPrintPreview(*form, preview, nullptr));
        int pages = 0;
        const QString text = app::testing::PdfText(preview.PdfBytes(), pages);
        EXPECT_TRUE(text.contains(FDText(20000303)));
        EXPECT_FALSE(text.contains(FDText(20000302)));
    }
    model::GlobalResources.reset();
}

} // namespace
} // namespace modules::facade::testing
