// The project file: the key tree of a default on-rafter project in the compressed envelope, reading
// it back, the current position, the open failures that leave the project as it was, and saves
// that fail without harming the old file.
#include "model/project/skarvel_project.h"

#include "core/persistence/gen1/persist_utils.h"
#include "core/persistence/json_value.h"
#include "model/positions/connection/al_position.h"
#include "model/positions/facade/fd_position.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/positions/position_classes.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/positions/strengthening/ba_position.h"
#include "model/positions/tests/position_json.h"
#include "model/project/tests/settings_fixture.h"
#include "testsupport/file_size_limit.h"
#include "testsupport/test_data.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include <sys/resource.h>
#include <time.h>
#include <zlib.h>

namespace model {
namespace {

using persistence::gen1::TPersistUtils;
using testing::compact;

// The key tree of a project with one on-rafter screw position with its defaults, made current,
// written from the table of the project file by hand: keys in the order given there, the defaults of
// the on-rafter records, numbers in their shortest form (15, 0.1, 2.3), no "@Version"; compact.
QString defaultOnRafterProject()
{
    return compact(
        testsupport::TestData("model/project/tests/data/default_on_rafter_project.json").constData());
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A project file as plain JSON text (the reader takes both envelopes) with the given positions.
QByteArray projectText(const QString& positions, const QString& before = QString())
{
    return QStringLiteral("{%1\"@SkarvelProject\":{\"FPositions\":[%2]}}").arg(before, positions).toUtf8();
}

const QString cAD = QStringLiteral("{\"@Type\":\"ADClasses.TADPosition\"}");
const QString cADNail = QStringLiteral("{\"@Type\":\"ADNailClasses.TADNailPosition\"}");

class ProjectFile : public testing::SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        RegisterPositionClasses();
        ASSERT_TRUE(files.isValid());
    }
    QString path(const QString& name) const { return files.filePath(name); }

    QTemporaryDir files;
};

TEST_F(ProjectFile, DefaultOnRafterProjectIsWrittenAsTheKeyTree)
{
    TSkarvelProject project;
    project.SetCurrentPosition(project.Positions().NewADPosition());
    const QString file = path(QStringLiteral("default.vyx"));
    QString error;
    ASSERT_TRUE(project.SaveToFile(file, &error)) << error.toStdString();

    // The compressed envelope: the marker DC 7F 41 02, then a zlib stream (header byte 0x78).
    const QByteArray bytes = fileBytes(file);
    ASSERT_GT(bytes.size(), 6);
    EXPECT_EQ(bytes.left(5), QByteArray("\xDC\x7F\x41\x02\x78", 5));
    EXPECT_EQ(TPersistUtils::_LoadJsonString(file), defaultOnRafterProject());

    // Read back, the project writes the same bytes again.
    TSkarvelProject reopened;
    ASSERT_EQ(reopened.LoadFromFile(file), lpSuccess);
    ASSERT_EQ(reopened.Positions().Count(), 1);
    EXPECT_NE(dynamic_cast<TADPosition*>(reopened.CurrentPosition()), nullptr);
    const QString again = path(QStringLiteral("again.vyx"));
    ASSERT_TRUE(reopened.SaveToFile(again));
    EXPECT_EQ(fileBytes(again), bytes);
}

TEST_F(ProjectFile, EditedValuesAndPositionsReadBackUnchanged)
{
    TSkarvelProject project;
    TADPosition* first = project.Positions().NewADPosition();
    first->Gebaeude().FGebaeude = engineering::gdWalm;
    first->Gebaeude().FLaenge = 23.75;
    first->Belastung().FPlz = QStringLiteral("80331");
    first->Belastung().FAussergewoehnlicheSchneelast = true;
    first->Belastung().FKorrektur = engineering::TKorrektur::kt4;
    first->Schrauben().FTypSchub = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    first->Schrauben().FEinschraubwinkelSchub = 60;
    TADNailPosition* second = project.Positions().NewADNailPosition();
    second->Daemmstoff().FDicke = 0.1 + 0.2; // needs all 17 digits to round-trip exactly
    TADPosition* third = project.Positions().NewADPosition();
    project.SetCurrentPosition(third);
    project.ProjectInfo().FBauvorhaben = QStringLiteral("Dachsanierung \"Süd\"");
    project.ProjectInfo().FAnschrift = QStringLiteral("Hauptstraße 1\r\n80331 München");

    const QString file = path(QStringLiteral("edited.vyx"));
    ASSERT_TRUE(project.SaveToFile(file));
    TSkarvelProject reopened;
    ASSERT_EQ(reopened.LoadFromFile(file), lpSuccess);
    ASSERT_EQ(reopened.Positions().Count(), 3);
    EXPECT_EQ(reopened.Positions().IndexOf(reopened.CurrentPosition()), 2);
    const auto* ad = dynamic_cast<const TADPosition*>(reopened.Positions().Get(0));
    const auto* nail = dynamic_cast<const TADNailPosition*>(reopened.Positions().Get(1));
    ASSERT_NE(ad, nullptr);
    ASSERT_NE(nail, nullptr);
    EXPECT_EQ(nail->Application(), TSkarvelApplication::ADNail);
    EXPECT_EQ(ad->Gebaeude().FGebaeude, engineering::gdWalm);
    EXPECT_EQ(ad->Gebaeude().FLaenge, 23.75);
    EXPECT_EQ(ad->Belastung().FPlz, QStringLiteral("80331"));
    EXPECT_TRUE(ad->Belastung().FAussergewoehnlicheSchneelast);
    EXPECT_EQ(ad->Belastung().FKorrektur, engineering::TKorrektur::kt4);
    EXPECT_EQ(ad->Schrauben().FTypSchub, first->Schrauben().FTypSchub);
    EXPECT_EQ(ad->Schrauben().FEinschraubwinkelSchub, 60);
    // Numbers are written with 15 significant digits: 0.30000000000000004 comes back as 0.3.
    EXPECT_EQ(nail->Daemmstoff().FDicke, 0.3);
    EXPECT_EQ(reopened.ProjectInfo().FBauvorhaben, project.ProjectInfo().FBauvorhaben);
    EXPECT_EQ(reopened.ProjectInfo().FAnschrift, project.ProjectInfo().FAnschrift);

    // A second save of the reopened project is byte-identical to a save of it.
    const QString a = path(QStringLiteral("a.vyx"));
    const QString b = path(QStringLiteral("b.vyx"));
    ASSERT_TRUE(reopened.SaveToFile(a));
    TSkarvelProject third2;
    ASSERT_EQ(third2.LoadFromFile(a), lpSuccess);
    ASSERT_TRUE(third2.SaveToFile(b));
    EXPECT_EQ(fileBytes(a), fileBytes(b));
}

TEST_F(ProjectFile, ValuesThatAreNotFiniteAreWrittenAsNull)
{
    TSkarvelProject project;
    TADPosition* position = project.Positions().NewADPosition();
    position->Gebaeude().FLaenge = std::numeric_limits<double>::quiet_NaN();
    position->Gebaeude().FBreite = std::numeric_limits<double>::infinity();
    const QString file = path(QStringLiteral("nan.vyx"));
    ASSERT_TRUE(project.SaveToFile(file));
    const QString text = TPersistUtils::_LoadJsonString(file);
    EXPECT_TRUE(text.contains(QStringLiteral("\"FLaenge\":null,\"FBreite\":null,"))) << text.toStdString();
    for (const char* token : {":NAN", ":INF", ":-INF", ":nan", ":inf", ":Infinity"})
        EXPECT_FALSE(text.contains(QLatin1String(token))) << token;
}

TEST_F(ProjectFile, CurrentPositionIsBoundedToTheList)
{
    const QString three = cAD + QLatin1Char(',') + cADNail + QLatin1Char(',') + cAD;
    const struct
    {
        const char* current; // the "@FCurrentPosition" pair, empty for none
        int expected;
    } cases[] = {{"", 0},
                 {"\"@FCurrentPosition\":1,", 1},
                 {"\"@FCurrentPosition\":7,", 2},
                 {"\"@FCurrentPosition\":-1,", 0},
                 {"\"@FCurrentPosition\":2,", 2}};
    for (const auto& c : cases) {
        const QString file = path(QStringLiteral("current.vyx"));
        const QString text = QStringLiteral("{\"@SkarvelProject\":{%1\"FPositions\":[%2]}}")
                                 .arg(QString::fromLatin1(c.current), three);
        writeFile(file, text.toUtf8());
        TSkarvelProject project;
        ASSERT_EQ(project.LoadFromFile(file), lpSuccess) << c.current;
        EXPECT_EQ(project.Positions().IndexOf(project.CurrentPosition()), c.expected) << c.current;
    }
}

TEST_F(ProjectFile, FailedOpenLeavesTheProjectAsItWas)
{
    // A project file as the program writes it, then one byte after its packed stream.
    TSkarvelProject written;
    written.SetCurrentPosition(written.Positions().NewADPosition());
    ASSERT_TRUE(written.SaveToFile(path(QStringLiteral("written.vyx"))));
    const QByteArray withTail = fileBytes(path(QStringLiteral("written.vyx"))) + '\n';
    const struct
    {
        const char* what;
        QByteArray bytes; // null: no file at all
        TLoadProjectStatus status;
    } cases[] = {
        {"missing file", QByteArray(), lpError_InvalidFile},
        {"empty file", QByteArray(""), lpError_InvalidFile},
        {"no JSON", QByteArray("Dachdaemmung"), lpError_InvalidFile},
        {"JSON array", QByteArray("[1,2]"), lpError_InvalidFile},
        {"truncated envelope", QByteArray("\xDC\x7F\x41\x02\x78\x9C\x01", 7), lpError_InvalidFile},
        {"bytes after the packed stream", withTail, lpError_InvalidFile},
        {"no project object", QByteArray("{\"FPositions\":[]}"), lpError_InvalidFile},
        {"positions not an array", QByteArray("{\"@SkarvelProject\":{\"FPositions\":{}}}"),
         lpError_InvalidFile},
        {"unknown position class", projectText(QStringLiteral("{\"@Type\":\"ADClasses.TRoof\"},") + cAD),
         lpError_InvalidFile},
        {"class that is no position",
         projectText(cAD + QStringLiteral(",{\"@Type\":\"SkarvelClasses.TSkarvelProjectInfo\"}")),
         lpError_InvalidFile},
        {"position without type", projectText(QStringLiteral("{\"FApplication\":\"AD\"}")),
         lpError_InvalidFile},
        {"version is no number", projectText(cAD, QStringLiteral("\"@Version\":\"1\",")),
         lpError_InvalidFile},
        {"newer version", projectText(cAD, QStringLiteral("\"@Version\":1,")), lpError_TooNew},
        {"older version, unreadable", QByteArray("{\"@Version\":-1}"), lpError_TooOld},
    };
    for (const auto& c : cases) {
        TSkarvelProject project;
        TADPosition* kept = project.Positions().NewADPosition();
        kept->Gebaeude().FLaenge = 31;
        TADNailPosition* current = project.Positions().NewADNailPosition();
        project.SetCurrentPosition(current);
        project.ProjectInfo().FPlaner = QStringLiteral("Ingenieurbüro");
        const QString file = path(QStringLiteral("bad.vyx"));
        QFile::remove(file);
        if (!c.bytes.isNull())
            writeFile(file, c.bytes);

        QString reason;
        int beforeChange = 0;
        EXPECT_EQ(project.LoadFromFile(file, &reason, nullptr, [&beforeChange] { ++beforeChange; }), c.status)
            << c.what;
        EXPECT_EQ(beforeChange, 0) << c.what;
        EXPECT_FALSE(reason.isEmpty()) << c.what;
        ASSERT_EQ(project.Positions().Count(), 2) << c.what;
        EXPECT_EQ(project.Positions().Get(0), kept) << c.what;
        EXPECT_EQ(kept->Gebaeude().FLaenge, 31) << c.what;
        EXPECT_EQ(project.CurrentPosition(), current) << c.what;
        EXPECT_EQ(project.ProjectInfo().FPlaner, QStringLiteral("Ingenieurbüro")) << c.what;
    }
}

// A compressed project file of about 250 KB whose text is nested empty arrays without end: the
// envelope's marker, then a zlib stream of "[[],[],..." deflated piece by piece, so the test never
// holds the unpacked text.
QByteArray compressedArrayBomb(qsizetype fileBytes)
{
    QByteArray out("\xDC\x7F\x41\x02", 4);
    z_stream zs{};
    if (deflateInit(&zs, 9) != Z_OK)
        return {};
    QByteArray piece("{\"@SkarvelProject\":{\"FPositions\":[");
    const QByteArray arrays = QByteArray("[],").repeated(21846);
    char buffer[65536];
    while (out.size() < fileBytes) {
        zs.next_in = reinterpret_cast<Bytef*>(piece.data());
        zs.avail_in = uInt(piece.size());
        do {
            zs.next_out = reinterpret_cast<Bytef*>(buffer);
            zs.avail_out = sizeof buffer;
            deflate(&zs, Z_NO_FLUSH);
            out.append(buffer, qsizetype(sizeof buffer - zs.avail_out));
        } while (zs.avail_out == 0);
        piece = arrays;
    }
    deflateEnd(&zs);
    return out;
}

TEST_F(ProjectFile, TheReasonOfAFileThatCannotBeReadNamesWhatIsWrong)
{
    struct Case
    {
        QString file;
        QString reason;
    } cases[] = {
        {path(QStringLiteral("missing.vyx")), QStringLiteral("the file does not exist")},
        {files.path(), QStringLiteral("it is a folder, not a file")},
    };
    for (const Case& c : cases) {
        TSkarvelProject project;
        QString reason;
        EXPECT_EQ(project.LoadFromFile(c.file, &reason), lpError_InvalidFile) << c.file.toStdString();
        EXPECT_EQ(reason, c.reason);
    }
    // The tests may run as root, whom permissions do not stop; a write-only kernel setting refuses
    // reading to root as well.
    const QString writeOnly = QStringLiteral("/proc/sys/vm/compact_memory");
    if (QFileInfo::exists(writeOnly)) {
        TSkarvelProject project;
        QString reason;
        EXPECT_EQ(project.LoadFromFile(writeOnly, &reason), lpError_InvalidFile);
        EXPECT_EQ(reason, QStringLiteral("no permission to read the file"));
    }
}

TEST_F(ProjectFile, AProjectWithoutPositionsOpensAsANewOne)
{
    TSkarvelProject saved;
    saved.ProjectInfo().FPlaner = QStringLiteral("Ingenieurbüro");
    const QString file = path(QStringLiteral("empty.vyx"));
    ASSERT_TRUE(saved.SaveToFile(file));

    TSkarvelProject project;
    project.SetCurrentPosition(project.Positions().NewADPosition());
    QString reason;
    ASSERT_EQ(project.LoadFromFile(file, &reason), lpSuccess) << reason.toStdString();
    EXPECT_EQ(project.Positions().Count(), 0);
    EXPECT_EQ(project.CurrentPosition(), nullptr);
    EXPECT_EQ(project.ProjectInfo().FPlaner, QStringLiteral("Ingenieurbüro"));
}

TEST_F(ProjectFile, AProjectOf9000PositionsOpensAgain)
{
    // A thousand positions of each of the nine modules. Its file packs more than 100 times (a
    // project of 8,700 positions packed 121:1 and was refused for its ratio).
    TSkarvelProject project;
    TSkarvelPositionList& positions = project.Positions();
    for (int i = 0; i < 1000; ++i) {
        positions.NewADPosition();
        positions.NewADNailPosition();
        positions.NewALPosition();
        positions.NewALNailPosition();
        positions.NewAVPosition();
        positions.NewAKPosition();
        positions.NewBAPosition();
        positions.NewHNPosition();
        project.SetCurrentPosition(positions.NewFDPosition());
    }
    const QString file = path(QStringLiteral("large.vyx"));
    QString error;
    ASSERT_TRUE(project.SaveToFile(file, &error)) << error.toStdString();
    TSkarvelProject reread;
    QString reason;
    ASSERT_EQ(reread.LoadFromFile(file, &reason), lpSuccess) << reason.toStdString();
    EXPECT_EQ(reread.Positions().Count(), 9000);
    EXPECT_EQ(reread.Positions().IndexOf(reread.CurrentPosition()), 8999);
}

TEST_F(ProjectFile, ACompressedBombIsRefusedQuicklyAndWithoutTheMemory)
{
    const QByteArray bomb = compressedArrayBomb(250 * 1024);
    ASSERT_GE(bomb.size(), 250 * 1024);
    const QString file = path(QStringLiteral("bomb.vyx"));
    writeFile(file, bomb);

    TSkarvelProject project;
    TADPosition* kept = project.Positions().NewADPosition();
    project.SetCurrentPosition(kept);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    // The processor time of this thread, so that other programs on a busy machine do not count.
    timespec start{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    QString reason;
    EXPECT_EQ(project.LoadFromFile(file, &reason), lpError_InvalidFile);
    timespec end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    // The text is refused once 64 MiB are inflated (the bound on size alone, whatever the ratio): a
    // fraction of a second on an idle machine, and the memory of that text. The bound leaves room
    // for a machine whose cores are shared, where a thread's processor time grows too.
    EXPECT_LT(double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) * 1e-9, 10.0);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // The peak resident size, in KB, grew by less than 160 MB.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 160 * 1024);
    EXPECT_TRUE(reason.contains(QStringLiteral("the compressed text unpacks to more than")))
        << reason.toStdString();
    ASSERT_EQ(project.Positions().Count(), 1);
    EXPECT_EQ(project.CurrentPosition(), kept);
}

TEST_F(ProjectFile, TheHookBeforeTheChangeRunsOnceWhileTheOldPositionsStillStand)
{
    const QString file = path(QStringLiteral("two.vyx"));
    writeFile(file, projectText(cAD + QStringLiteral(",") + cAD));
    TSkarvelProject project;
    TADNailPosition* old = project.Positions().NewADNailPosition();
    project.SetCurrentPosition(old);
    QList<int> counts;
    ASSERT_EQ(project.LoadFromFile(file, nullptr, nullptr,
                                   [&] {
                                       counts << project.Positions().Count();
                                       EXPECT_EQ(project.CurrentPosition(), old);
                                   }),
              lpSuccess);
    EXPECT_EQ(counts, QList<int>{1});
    EXPECT_EQ(project.Positions().Count(), 2);
}

TEST_F(ProjectFile, OpenReplacesPositionsAndProjectInfo)
{
    // A file without "FProjectInfo" opens with the empty texts of a new project, and an older
    // version that reads is accepted.
    const QString file = path(QStringLiteral("plain.vyx"));
    writeFile(file, projectText(cADNail + QLatin1Char(',') + cAD, QStringLiteral("\"@Version\":-1,")));
    TSkarvelProject project;
    project.Positions().NewADPosition();
    project.ProjectInfo().FPlaner = QStringLiteral("from the project before");
    ASSERT_EQ(project.LoadFromFile(file), lpSuccess);
    ASSERT_EQ(project.Positions().Count(), 2);
    EXPECT_NE(dynamic_cast<TADNailPosition*>(project.Positions().Get(0)), nullptr);
    EXPECT_EQ(project.CurrentPosition(), project.Positions().Get(0));
    EXPECT_FALSE(project.ProjectInfo().Print());
}

TEST_F(ProjectFile, AModuleNamedInTheFileNeverChangesThePositionClass)
{
    const QString file = path(QStringLiteral("application.vyx"));
    writeFile(file,
              projectText(QStringLiteral("{\"@Type\":\"ADClasses.TADPosition\",\"FApplication\":\"HN\"}")));
    TSkarvelProject project;
    ASSERT_EQ(project.LoadFromFile(file), lpSuccess);
    EXPECT_EQ(project.CurrentPosition()->Application(), TSkarvelApplication::AD);
}

TEST_F(ProjectFile, ValuesOutsideTheInputRangesAreCorrectedAndNoted)
{
    const QString file = path(QStringLiteral("ranges.vyx"));
    writeFile(file, projectText(QStringLiteral(R"({"@Type":"ADClasses.TADPosition",
        "FGebaeude":{"FLaenge":-15,"FNeigungTraufe":180},
        "FDaemmstoff":{"FDruckfestigkeit":0,"FDicke":120},
        "FBelastung":{"FDacheindeckung":-0.65,"FHoeheUeberNN":-20},
        "FSchrauben":{"FEinschraubwinkelSchub":0}})")));
    TSkarvelProject project;
    QStringList notes;
    ASSERT_EQ(project.LoadFromFile(file, nullptr, &notes), lpSuccess);
    const auto* position = dynamic_cast<const TADPosition*>(project.CurrentPosition());
    ASSERT_NE(position, nullptr);
    // The nearest limit of the building page: 5 to 50 m, 5 to 75 degrees.
    EXPECT_EQ(position->Gebaeude().FLaenge, 5);
    EXPECT_EQ(position->Gebaeude().FNeigungTraufe, 75);
    EXPECT_EQ(position->Daemmstoff().FDruckfestigkeit, 0.05);
    EXPECT_EQ(position->Daemmstoff().FDicke, 120); // in range: kept
    EXPECT_EQ(position->Belastung().FEigengewicht, 0);
    EXPECT_EQ(position->Belastung().FHoeheUeberNN, 0);
    EXPECT_EQ(position->Schrauben().FEinschraubwinkelSchub, 30);
    EXPECT_EQ(notes.size(), 6) << notes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(notes, position->ReadNotes());
    EXPECT_TRUE(notes.filter(QStringLiteral("ADCommonClasses.TADCommonGebaeude.FLaenge")).size() == 1);
    // Named by the key the file holds.
    EXPECT_TRUE(notes.filter(QStringLiteral("ISClasses.TISBelastung.FDacheindeckung")).size() == 1);

    // A clean file gives no notes.
    ASSERT_TRUE(project.SaveToFile(file));
    ASSERT_EQ(project.LoadFromFile(file, nullptr, &notes), lpSuccess);
    EXPECT_TRUE(notes.isEmpty()) << notes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(project.CurrentPosition()->ReadNotes().isEmpty());
}

// Three files of a project with one position of each module, each with one field mutated, that
// opened silently and designed as met: each opens with the field corrected and noted on its own
// position alone.
TEST_F(ProjectFile, NonsenseInAFieldIsCorrectedAndNotedOnItsPosition)
{
    const struct
    {
        const char* file;
        int position;
        int current;
        const char* note;
        std::function<double(TSkarvelPosition&)> value;
        double expected;
    } cases[] = {
        // A permanent load of text: the notch's default 5 kN, not 0.
        {"nonsense_notch_load_abc.json", 5, 5,
         "AKClasses.TAKBelastung.FStaendigeLast: \"abc\" is of the wrong kind",
         [](TSkarvelPosition& p) { return dynamic_cast<TAKPosition&>(p).Belastung().FStaendigeLast; }, 5},
        // A beam width of 1e308 mm: the members page's 2500 mm.
        {"nonsense_connection_width_1e308.json", 3, 3,
         "ALCommonClasses.TALCommonTraeger.FBreite: 1e+308 is outside 1 .. 2500; taken as 2500",
         [](TSkarvelPosition& p) { return dynamic_cast<TALPosition&>(p).Traeger().FBreite; }, 2500},
        // An existing beam 1e9 mm high: the members page's 2500 mm.
        {"nonsense_strengthening_height_1e9.json", 8, 8,
         "BAClasses.TBABestandstraeger.FHoehe: 1000000000.0 is outside 10 .. 2500; taken as 2500",
         [](TSkarvelPosition& p) { return dynamic_cast<TBAPosition&>(p).Bestandstraeger().FHoehe; }, 2500},
        // A connection's loads record in a list, around an object of 200 kN: the defaults' 1 kN,
        // noted as a record of the wrong kind.
        {"connection_loads_record_in_array.json", 3, 8,
         "ALClasses.TALPosition.FBelastung: a list is of the wrong kind for a record",
         [](TSkarvelPosition& p) { return dynamic_cast<TALPosition&>(p).Belastung().FStaendigeLastY; }, 1},
        // A notch's loads record as text: the default permanent load of 5 kN.
        {"notch_loads_record_as_text.json", 5, 8,
         "AKClasses.TAKPosition.FBelastung: \"see above\" is of the wrong kind for a record",
         [](TSkarvelPosition& p) { return dynamic_cast<TAKPosition&>(p).Belastung().FStaendigeLast; }, 5},
    };
    for (const auto& c : cases) {
        const QString file = path(QString::fromLatin1(c.file));
        writeFile(file,
                  testsupport::TestData((QByteArray("model/project/tests/data/") + c.file).constData()));
        TSkarvelProject project;
        QStringList notes;
        ASSERT_EQ(project.LoadFromFile(file, nullptr, &notes), lpSuccess) << c.file;
        ASSERT_EQ(project.Positions().Count(), 9) << c.file;
        EXPECT_EQ(project.CurrentPosition(), project.Positions().Get(c.current)) << c.file;
        ASSERT_EQ(notes.size(), 1) << c.file << notes.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(notes.first().startsWith(QLatin1String(c.note))) << notes.first().toStdString();
        for (int i = 0; i < project.Positions().Count(); ++i)
            EXPECT_EQ(project.Positions().Get(i)->ReadNotes(), i == c.position ? notes : QStringList())
                << c.file;
        EXPECT_EQ(c.value(*project.Positions().Get(c.position)), c.expected) << c.file;
    }
}

// A record whose key holds no object names the record but none of its values. Its fields keep their
// defaults, as those of a record the file lacks do, but the read notes it on its position with what
// the file held, so that no design is met with values the file never held without a word. Null is
// such a record too: the key stands in the file, and the program never writes null for a record.
// Each kind in the loads record and in a second record of each of the nine position classes.
TEST_F(ProjectFile, ARecordOfTheWrongKindKeepsItsDefaultsAndIsNoted)
{
    const struct
    {
        const char* type;
        const char* records[2];
    } positions[] = {
        {"ADClasses.TADPosition", {"FBelastung", "FSchrauben"}},
        {"ADNailClasses.TADNailPosition", {"FBelastung", "FNails"}},
        {"FDClasses.TFDPosition", {"FBelastung", "FPfosten"}},
        {"ALClasses.TALPosition", {"FBelastung", "FSeitenlaschen"}},
        {"ALNailClasses.TALNailPosition", {"FBelastung", "FFastener"}},
        {"AVClasses.TAVPosition", {"FBelastung", "FDruckverteilungsplatte"}},
        {"AKClasses.TAKPosition", {"FBelastung", "FAuflager"}},
        {"BAClasses.TBAPosition", {"FBelastung", "FVerstaerkungstraeger"}},
        {"HNClasses.THNPosition", {"FBelastung", "FNebentraeger"}},
    };
    const struct
    {
        const char* json;
        const char* read; // as the note for the user shows it
        const char* note; // as the read's diagnostics show it
    } kinds[] = {
        // A list around the values the file meant: neither its loads nor its sizes are taken.
        {R"([{"FStaendigeLast":200,"FStaendigeLastY":200,"FDicke":1,"FHoehe":1}])", "[…]", "a list"},
        {R"("see above")", "\"see above\"", "\"see above\""},
        {"12.5", "12.5", "12.5"},
        {"true", "true", "true"},
        {"null", "null", "null"},
    };
    const auto fileOf = [&](const QString& aRecordValue) {
        QStringList entries;
        for (const auto& p : positions) {
            QString entry = QStringLiteral("{\"@Type\":\"%1\"").arg(QLatin1String(p.type));
            if (!aRecordValue.isEmpty())
                for (const char* record : p.records)
                    entry += QStringLiteral(",\"%1\":%2").arg(QLatin1String(record), aRecordValue);
            entries << entry + QLatin1Char('}');
        }
        return projectText(entries.join(QLatin1Char(',')));
    };
    // The nine positions with their defaults, as a file without the records gives them.
    const QString file = path(QStringLiteral("records.vyx"));
    writeFile(file, fileOf(QString()));
    TSkarvelProject defaults;
    ASSERT_EQ(defaults.LoadFromFile(file), lpSuccess);
    ASSERT_EQ(defaults.Positions().Count(), 9);

    for (const auto& kind : kinds) {
        writeFile(file, fileOf(QString::fromUtf8(kind.json)));
        TSkarvelProject project;
        QStringList notes;
        ASSERT_EQ(project.LoadFromFile(file, nullptr, &notes), lpSuccess) << kind.json;
        ASSERT_EQ(project.Positions().Count(), 9) << kind.json;
        EXPECT_EQ(notes.size(), 18) << kind.json;
        for (int i = 0; i < 9; ++i) {
            const TSkarvelPosition& position = *project.Positions().Get(i);
            const QString type = QLatin1String(positions[i].type);
            EXPECT_EQ(testing::written(position), testing::written(*defaults.Positions().Get(i)))
                << kind.json << " " << positions[i].type;
            ASSERT_EQ(position.ReadCorrections().size(), 2u) << kind.json << " " << positions[i].type;
            ASSERT_EQ(position.ReadNotes().size(), 2) << kind.json << " " << positions[i].type;
            for (const char* record : positions[i].records) {
                const auto note =
                    std::find_if(position.ReadCorrections().begin(), position.ReadCorrections().end(),
                                 [&](const TReadNote& n) { return n.key == QLatin1String(record); });
                ASSERT_NE(note, position.ReadCorrections().end()) << kind.json << " " << record;
                EXPECT_EQ(note->kind, TReadNote::TKind::RecordOfWrongKind);
                EXPECT_EQ(note->record, type);
                EXPECT_EQ(note->read.text, QString::fromUtf8(kind.read)) << kind.json;
                const QString line = QStringLiteral("%1.%2: %3 is of the wrong kind for a record")
                                         .arg(type, QLatin1String(record), QString::fromUtf8(kind.note));
                EXPECT_EQ(position.ReadNotes().filter(line).size(), 1)
                    << line.toStdString() << "\n"
                    << position.ReadNotes().join(QLatin1Char('\n')).toStdString();
            }
        }
    }
}

// An entry of the position list that is no object makes no position. Opened without it, the project
// would hold fewer positions than the file, every later position would move up a place (and the
// current one with them), and the next save would lose it for good; so the file is refused, as one
// whose entry names no position class is, with the places of all such entries, and the project stays
// as it was.
TEST_F(ProjectFile, AnEntryOfThePositionListThatIsNoObjectRefusesTheFile)
{
    const struct
    {
        const char* what;
        QByteArray text;
        std::vector<int> unread;
    } cases[] = {
        {"a position inside a list", projectText(cAD + QStringLiteral(",[") + cAD + QLatin1Char(']')), {1}},
        {"its class name alone", projectText(QStringLiteral("\"ADClasses.TADPosition\",") + cAD), {0}},
        {"a number, true and null",
         projectText(cAD + QStringLiteral(",12,") + cAD + QStringLiteral(",true,null")),
         {1, 3, 4}},
        {"an unknown class and an empty list",
         projectText(QStringLiteral("{\"@Type\":\"ADClasses.TRoof\"},[],") + cADNail),
         {0, 1}},
        // The tenth of ten positions, a notch reinforcement, inside a list.
        {"tenth position in a list",
         testsupport::TestData("model/project/tests/data/tenth_position_in_array.json"),
         {9}},
    };
    for (const auto& c : cases) {
        const QString file = path(QStringLiteral("entries.vyx"));
        writeFile(file, c.text);
        TSkarvelProject project;
        TADPosition* kept = project.Positions().NewADPosition();
        project.SetCurrentPosition(kept);
        QString reason;
        std::vector<int> unread{7};
        bool changed = false;
        EXPECT_EQ(project.LoadFromFile(
                      file, &reason, nullptr, [&] { changed = true; }, nullptr, &unread),
                  lpError_InvalidFile)
            << c.what;
        EXPECT_EQ(unread, c.unread) << c.what;
        EXPECT_TRUE(reason.startsWith(QStringLiteral("position %1: ").arg(c.unread.front())))
            << reason.toStdString();
        EXPECT_FALSE(changed) << c.what;
        ASSERT_EQ(project.Positions().Count(), 1) << c.what;
        EXPECT_EQ(project.CurrentPosition(), kept) << c.what;
    }
    // The same ten positions, the tenth taken out of its list, all open; and a file that opens
    // leaves no place behind.
    QByteArray whole = testsupport::TestData("model/project/tests/data/tenth_position_in_array.json");
    const qsizetype tenth = whole.lastIndexOf("[{\"@Type\"");
    ASSERT_GT(tenth, 0);
    whole.remove(tenth, 1);
    whole.remove(whole.lastIndexOf("]]"), 1);
    const QString file = path(QStringLiteral("ten.vyx"));
    writeFile(file, whole);
    TSkarvelProject project;
    std::vector<int> unread{7};
    ASSERT_EQ(project.LoadFromFile(file, nullptr, nullptr, {}, nullptr, &unread), lpSuccess);
    EXPECT_EQ(project.Positions().Count(), 10);
    EXPECT_NE(dynamic_cast<const TAKPosition*>(project.Positions().Get(9)), nullptr);
    EXPECT_TRUE(unread.empty());
}

// A key written twice in one object: the reader would take the first value, the file may mean the
// other. Such a file is refused whole, with the key and its place, and the project stays as it was.
TEST_F(ProjectFile, AKeyWrittenTwiceRefusesTheFile)
{
    const struct
    {
        QByteArray text;
        const char* key;
        const char* path;
    } cases[] = {
        // The span of the beam strengthening, 3.75 m and then 0 (nine positions).
        {testsupport::TestData("model/project/tests/data/key_twice_span.json"), "FStuetzweite",
         "@SkarvelProject.FPositions[8].FAuflager"},
        {projectText(cAD, QStringLiteral(R"("@Version":0,"@Version":1,)")), "@Version", ""},
        {projectText(QStringLiteral(R"({"@Type":"ADClasses.TADPosition","@Type":"AKClasses.TAKPosition"})")),
         "@Type", "@SkarvelProject.FPositions[0]"},
        {projectText(QStringLiteral(R"({"@Type":"ADClasses.TADPosition","FGebaeude":{},"FGebaeude":{}})")),
         "FGebaeude", "@SkarvelProject.FPositions[0]"},
    };
    for (const auto& c : cases) {
        const QString file = path(QStringLiteral("twice.vyx"));
        writeFile(file, c.text);
        TSkarvelProject project;
        TADPosition* kept = project.Positions().NewADPosition();
        project.SetCurrentPosition(kept);
        QString reason;
        persistence::TKeyTwice twice;
        bool changed = false;
        EXPECT_EQ(project.LoadFromFile(
                      file, &reason, nullptr, [&] { changed = true; }, &twice),
                  lpError_InvalidFile)
            << c.key;
        EXPECT_EQ(twice.key, QLatin1String(c.key));
        EXPECT_EQ(twice.path, QLatin1String(c.path));
        EXPECT_TRUE(reason.contains(QLatin1String(c.key))) << reason.toStdString();
        EXPECT_FALSE(changed) << c.key;
        ASSERT_EQ(project.Positions().Count(), 1);
        EXPECT_EQ(project.CurrentPosition(), kept);
    }
    // Without the second span the same file opens, with its span of 3.75 m.
    QByteArray once = testsupport::TestData("model/project/tests/data/key_twice_span.json");
    once.replace(",\"FStuetzweite\":0}", "}");
    const QString file = path(QStringLiteral("once.vyx"));
    writeFile(file, once);
    TSkarvelProject project;
    persistence::TKeyTwice twice{QStringLiteral("stale"), QStringLiteral("stale")};
    ASSERT_EQ(project.LoadFromFile(file, nullptr, nullptr, {}, &twice), lpSuccess);
    EXPECT_TRUE(twice.key.isEmpty());
    const auto* strengthening = dynamic_cast<const TBAPosition*>(project.Positions().Get(8));
    ASSERT_NE(strengthening, nullptr);
    EXPECT_EQ(strengthening->Auflager().FStuetzweite, 3.75);
}

TEST_F(ProjectFile, AnInterruptedSaveLeavesTheOldFileIntact)
{
    TSkarvelProject project;
    project.SetCurrentPosition(project.Positions().NewADPosition());
    const QString file = path(QStringLiteral("work.vyx"));
    ASSERT_TRUE(project.SaveToFile(file));
    const QByteArray old = fileBytes(file);
    ASSERT_GT(old.size(), 200);

    // More positions make a larger file, which the limit cuts off after 200 bytes.
    for (int i = 0; i < 5; ++i)
        project.Positions().NewADNailPosition();
    QString error;
    {
        const testsupport::TFileSizeLimit limit(200);
        EXPECT_FALSE(project.SaveToFile(file, &error));
    }
    EXPECT_FALSE(error.isEmpty());
    // What happened, not the text of the cancelled temporary file ("Writing canceled by application").
    EXPECT_EQ(error, QStringLiteral("the file is too large for the file system or the file-size limit"));
    EXPECT_EQ(fileBytes(file), old);
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files), QStringList{QStringLiteral("work.vyx")});
    TSkarvelProject reopened;
    EXPECT_EQ(reopened.LoadFromFile(file), lpSuccess);
    EXPECT_EQ(reopened.Positions().Count(), 1);

    // A path below a file cannot be created at all.
    EXPECT_FALSE(project.SaveToFile(file + QStringLiteral("/sub/x.vyx"), &error));
    EXPECT_EQ(fileBytes(file), old);
}

TEST_F(ProjectFile, CurrentPositionIsAlwaysOneOfTheList)
{
    TSkarvelProject project;
    TSkarvelPositionList other;
    TADPosition* foreign = other.NewADPosition();
    TADPosition* own = project.Positions().NewADPosition();
    EXPECT_EQ(project.CurrentPosition(), nullptr);
    project.SetCurrentPosition(own);
    EXPECT_EQ(project.CurrentPosition(), own);
    project.SetCurrentPosition(foreign);
    EXPECT_EQ(project.CurrentPosition(), nullptr);
    project.SetCurrentPosition(own);
    project.Positions().Clear();
    EXPECT_EQ(project.CurrentPosition(), nullptr);
}

} // namespace
} // namespace model
