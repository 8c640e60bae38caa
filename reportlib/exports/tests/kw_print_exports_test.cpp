// The exports of the built kw.print.so, loaded as the program loads it: result codes, dispatch of
// module objects, sub-report copies and static keys, one report's state not leaking into the next,
// picture sizes, the constants file and failures of the engine.
#include "core/objectstore/universal_object.h"
#include "reportlib/archive/report_archive.h"
#include "reportlib/tests/kw_print_library.h"
#include "reportlib/tests/report_data.h"
#include "reportlib/tests/report_test_support.h"
#include "testsupport/test_data.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace reportlib {
namespace {

using testing::TBufferStream;
using testing::TKwPrintLibrary;
using testing::TReportData;

TReportArchive readArchive(const QByteArray& bytes)
{
    TReportArchive archive;
    EXPECT_EQ(ReadArchive(bytes, archive), TArchiveStatus::Ok);
    return archive;
}

// Headings of level 1, each a copy of SubReport_H1 filled through its static key.
QByteArray headings(const QStringList& texts)
{
    TReportData data;
    objectstore::TUniversalObject* common = data.Module(QStringLiteral("Common"));
    for (const QString& text : texts)
        data.StaticKeys(data.Sub(common, QStringLiteral("SubReport_H1")),
                        {{QStringLiteral("H1_Text"), text}});
    return data.Bytes();
}

QByteArray masterTitle(const QString& title)
{
    TReportData data;
    data.Static(data.Module(QStringLiteral("Master")), QStringLiteral("Header_Title"), title);
    return data.Bytes();
}

QString moduleList(TKwPrintLibrary& library)
{
    char* text = nullptr;
    EXPECT_EQ(library.GetModuleList(&text), 0);
    const QString list = QString::fromUtf8(text);
    library.KwpFree(text);
    return list;
}

TEST(KwPrintExports, ResultCodes)
{
    TKwPrintLibrary library;
    ASSERT_TRUE(library.IsLoaded());
    // The two module names, before the common module exists.
    EXPECT_EQ(moduleList(library), QStringLiteral("Master\r\nCommon\r\n"));

    EXPECT_EQ(library.AssignStaticValues(nullptr), KWP_ASSIGN_NO_STREAM);
    EXPECT_EQ(library.LastError(), QStringLiteral("AssignStaticValues: no stream was given."));
    EXPECT_EQ(library.CreatePipelines(nullptr), KWP_PIPELINES_NO_STREAM);
    EXPECT_EQ(library.GetReport(nullptr), KWP_REPORT_NO_STREAM);
    EXPECT_EQ(library.LastError(), QStringLiteral("GetReport: no stream was given."));
    for (const QByteArray& notAList :
         {QByteArray(), QByteArrayLiteral("PK\x03\x04 a zip file, not a list")}) {
        TBufferStream stream(notAList);
        EXPECT_EQ(library.AssignStaticValues(stream.get()), KWP_ASSIGN_NO_LIST);
        EXPECT_EQ(library.CreatePipelines(stream.get()), KWP_PIPELINES_NO_LIST);
    }
    // A list without objects changes nothing; a call that succeeds leaves no reason behind.
    TBufferStream empty(TReportData().Bytes());
    EXPECT_EQ(library.AssignStaticValues(empty.get()), 0);
    EXPECT_EQ(library.CreatePipelines(empty.get()), 0);
    EXPECT_EQ(library.LastError(), QString());

    int32_t height = 0;
    int32_t width = 0;
    EXPECT_EQ(library.GetPictureDimensions("Nothing", "sr_Nachweise_Formel", &height, &width),
              KWP_PICTURE_NO_MODULE);
    EXPECT_EQ(library.GetPictureDimensions("Common", "sr_Nachweise_Formel", nullptr, &width),
              KWP_ENGINE_FAILURE);
    EXPECT_EQ(library.GetModuleList(nullptr), KWP_ENGINE_FAILURE);
    EXPECT_EQ(library.LastError(), QStringLiteral("GetModuleList: no place for the result."));
    EXPECT_EQ(library.CreateConstFile("Nothing", "/tmp/x.pas"), KWP_CONST_NO_MODULE);
}

TEST(KwPrintExports, ReportWithoutGuiApplicationSaysWhy)
{
    // This test program again, as a program that never created a QGuiApplication.
    QProcess program;
    program.start(QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(testing::cNoGuiApplicationArgument)});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << "nothing written into the stream";
    const QString line = QString::fromUtf8(program.readAllStandardOutput()).trimmed();
    EXPECT_TRUE(line.startsWith(QStringLiteral("%1 GetReport: ").arg(KWP_REPORT_NO_GUI_APPLICATION)))
        << line.toStdString();
    EXPECT_TRUE(line.contains(QLatin1String("QGuiApplication"))) << line.toStdString();
}

TEST(KwPrintExports, ModuleObjectsAreDispatchedInOrder)
{
    TKwPrintLibrary library;
    // "master" is no module name: skipped.
    TReportData lower;
    lower.Static(lower.Module(QStringLiteral("master")), QStringLiteral("Header_Title"), QStringLiteral("x"));
    TBufferStream lowerStream(lower.Bytes());
    EXPECT_EQ(library.AssignStaticValues(lowerStream.get()), 0);

    // A "Master" without a child list fails with -1, and a later object that succeeds does not
    // change the result.
    TReportData childless;
    childless.Module(QStringLiteral("Master"), false);
    childless.Static(childless.Module(QStringLiteral("Master")), QStringLiteral("Header_Title"),
                     QStringLiteral("T"));
    TBufferStream childlessStream(childless.Bytes());
    EXPECT_EQ(library.AssignStaticValues(childlessStream.get()), KWP_ASSIGN_NO_CHILD_LIST);
    TReportData noSubs;
    noSubs.Module(QStringLiteral("Common"), false);
    noSubs.Module(QStringLiteral("Common"));
    TBufferStream noSubsStream(noSubs.Bytes());
    EXPECT_EQ(library.CreatePipelines(noSubsStream.get()), KWP_PIPELINES_NO_CHILD_LIST);
}

TEST(KwPrintExports, SubReportNamedTwiceGivesTwoCopiesInOrder)
{
    TKwPrintLibrary library;
    const TReportArchive archive =
        readArchive(library.Report(masterTitle(QStringLiteral("Title")), headings({"First", "Second"})));
    const auto first = testing::findTexts(archive, QStringLiteral("First"));
    const auto second = testing::findTexts(archive, QStringLiteral("Second"));
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0].Page, second[0].Page);
    // Below it by the heading's band: 4.233 high and 2 below.
    EXPECT_NEAR(second[0].Run.Rect.top() - first[0].Run.Rect.top(), 4.233 + 2, 1e-9);
    EXPECT_EQ(testing::findTexts(archive, QStringLiteral("Title")).size(), archive.Pages.size());
}

TEST(KwPrintExports, StaticKeyInTwoBandsFillsTheLaterOne)
{
    TKwPrintLibrary library(testsupport::TestDataPath("reportlib/exports/tests/data/twice"));
    TReportData data;
    data.StaticKeys(data.Sub(data.Module(QStringLiteral("Common")), QStringLiteral("SubReport_Twice")),
                    {{QStringLiteral("Wert"), QStringLiteral("filled")}});
    const TReportArchive archive = readArchive(library.Report(TReportData().Bytes(), data.Bytes()));
    const auto filled = testing::findTexts(archive, QStringLiteral("filled"));
    ASSERT_EQ(filled.size(), 1u);
    // The summary's label, at 80 mm in, not the title's.
    EXPECT_EQ(filled[0].Run.Rect.left(), 21 + 80);
}

TEST(KwPrintExports, ReportsDoNotLeakIntoEachOther)
{
    TKwPrintLibrary library;
    const QByteArray statics = masterTitle(QStringLiteral("Aufsparrendämmung"));
    const QByteArray subs = headings({"Eingaben", "Nachweise"});
    const QByteArray first = library.Report(statics, subs);
    ASSERT_FALSE(first.isEmpty());
    // The same data again: the same pages, the first report's copies gone.
    EXPECT_EQ(library.Report(statics, subs), first);

    // A report that never reaches GetReport...
    TBufferStream abortedStatics(masterTitle(QStringLiteral("Secret project")));
    TBufferStream abortedSubs(headings({"Secret heading"}));
    ASSERT_EQ(library.AssignStaticValues(abortedStatics.get()), 0);
    ASSERT_EQ(library.CreatePipelines(abortedSubs.get()), 0);
    // ...leaves nothing in the next one.
    const TReportArchive next = readArchive(library.Report(TReportData().Bytes(), headings({"Next"})));
    EXPECT_TRUE(testing::findText(next, QStringLiteral("Secret")).Page < 0);
    EXPECT_EQ(testing::findTexts(next, QStringLiteral("Next")).size(), 1u);

    // Two CreatePipelines calls in one report print both sets, the second after the first.
    TBufferStream statics2(TReportData().Bytes());
    TBufferStream one(headings({"One"}));
    TBufferStream two(headings({"Two"}));
    TBufferStream out;
    ASSERT_EQ(library.AssignStaticValues(statics2.get()), 0);
    ASSERT_EQ(library.CreatePipelines(one.get()), 0);
    ASSERT_EQ(library.CreatePipelines(two.get()), 0);
    ASSERT_EQ(library.GetReport(out.get()), 0);
    const TReportArchive both = readArchive(out.Bytes());
    EXPECT_LT(testing::findText(both, QStringLiteral("One")).Run.Rect.top(),
              testing::findText(both, QStringLiteral("Two")).Run.Rect.top());
}

TEST(KwPrintExports, ArchiveIsWrittenFromTheStartWithoutShortening)
{
    TKwPrintLibrary library;
    TBufferStream statics(TReportData().Bytes());
    TBufferStream subs(headings({"Kopf"}));
    ASSERT_EQ(library.AssignStaticValues(statics.get()), 0);
    ASSERT_EQ(library.CreatePipelines(subs.get()), 0);
    TBufferStream out(QByteArray(4 * 1024 * 1024, 'x'));
    ASSERT_EQ(library.GetReport(out.get()), 0);
    EXPECT_EQ(out.Bytes().size(), 4 * 1024 * 1024);
    EXPECT_TRUE(out.Bytes().startsWith("KWAR"));
    EXPECT_EQ(testing::findTexts(readArchive(out.Bytes()), QStringLiteral("Kopf")).size(), 1u);
}

TEST(KwPrintExports, PictureDimensionsInScreenPixels)
{
    // Whole millimetres x 0.03937 x 96 pixels per inch (the offscreen screen): 100 x 3.969 mm gives
    // 100 and 4 mm, 377.95 and 15.12 pixels; 84 x 58.208 mm gives 84 and 58 mm, 317.5 and 219.2;
    // 17.503 x 15.081 mm gives 18 and 15 mm, 68.03 and 56.69.
    const struct
    {
        const char* module;
        const char* name;
        int result, width, height;
    } cases[] = {
        {"Common", "sr_Nachweise_Formel", 0, 378, 15},
        {"Common", "sr_Graphics_GraphicLeft", 0, 317, 219},
        {"Common", "SR_ZUSAMMENFASSUNG_IMAGE", 0, 68, 57},
        {"Common", "H1_Text", KWP_PICTURE_NOT_AN_IMAGE, -1, -1},
        {"Common", "sr_Nothing", KWP_PICTURE_NO_COMPONENT, -1, -1},
        // The master's product logo is not addressable.
        {"Master", "Header_Logo", KWP_PICTURE_NO_COMPONENT, -1, -1},
    };
    TKwPrintLibrary library;
    for (const auto& c : cases) {
        int32_t height = -1;
        int32_t width = -1;
        EXPECT_EQ(library.GetPictureDimensions(c.module, c.name, &height, &width), c.result) << c.name;
        EXPECT_EQ(width, c.width) << c.name;
        EXPECT_EQ(height, c.height) << c.name;
    }
}

TEST(KwPrintExports, ConstantsFileOfTheMaster)
{
    TKwPrintLibrary library;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KonstantenMaster.pas"));
    ASSERT_EQ(library.CreateConstFile("Master", path.toUtf8().constData()), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    ASSERT_GT(lines.size(), 14);
    EXPECT_EQ(
        lines.mid(0, 10),
        (QStringList{QStringLiteral("unit KonstantenMaster;"), QString(), QStringLiteral("//"),
                     QStringLiteral("// Konstanten für Komponentennamen aus der Print DLL (Modul = Master)"),
                     QStringLiteral("//"), QString(), QStringLiteral("interface"), QString(),
                     QStringLiteral("const"), QString()}));
    // "Module_Master" has 13 characters: padded to 41, after two blanks.
    EXPECT_EQ(lines[10], QStringLiteral("  Module_Master") + QString(28, QLatin1Char(' ')) +
                             QStringLiteral(" = 'Master';"));
    EXPECT_EQ(lines[12], QStringLiteral("\t// SubReports"));
    EXPECT_EQ(lines[13], QString());
    EXPECT_EQ(lines[14], QStringLiteral("\t// Textkomponenten"));
    const QString text = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("  Master_Header_Title") + QString(22, QLatin1Char(' ')) +
                              QStringLiteral(" = 'Header_Title';")));
    EXPECT_TRUE(text.contains(QLatin1String("'imgCustomerLogo'")));
    for (const char* ignored :
         {"'Header_Logo'", "'Header_Seiten'", "'Header_Seiten_Number'", "'Header_Seiten_Count'"})
        EXPECT_FALSE(text.contains(QLatin1String(ignored))) << ignored;
    EXPECT_TRUE(text.endsWith(QLatin1String("implementation\n\nend.\n")));

    // A folder that does not exist: the engine's failure, and nothing written.
    EXPECT_EQ(library.CreateConstFile("Master", "/nonexistent/folder/K.pas"), KWP_ENGINE_FAILURE);
}

TEST(KwPrintExports, TemplatesThatCannotBeReadGiveCodesWithoutACrash)
{
    TKwPrintLibrary library(testsupport::TestDataPath("reportlib/exports/tests/data/broken"));
    ASSERT_TRUE(library.IsLoaded());
    // No master module: the report cannot be printed.
    TBufferStream out;
    EXPECT_EQ(library.GetReport(out.get()), KWP_REPORT_NO_MASTER);
    // The common module cannot be made: the engine's failure for every call that needs it.
    int32_t height = 0;
    int32_t width = 0;
    EXPECT_EQ(library.GetPictureDimensions("Common", "sr_Nachweise_Formel", &height, &width),
              KWP_ENGINE_FAILURE);
    TBufferStream subs(headings({"x"}));
    EXPECT_EQ(library.CreatePipelines(subs.get()), KWP_ENGINE_FAILURE);
    EXPECT_EQ(moduleList(library), QStringLiteral("Master\r\nCommon\r\n"));
}

} // namespace
} // namespace reportlib
