// The usage statistics: the session file's form, the collector's sessions and files, the switch that
// keeps collection off unless the installation turns it on, and the product's identifiers.
#include "app/stats/branding_stats.h"
#include "app/stats/stats_collect.h"
#include "app/stats/stats_config.h"
#include "app/stats/tests/stats_fixture.h"
#include "core/objectstore/registry_helper.h"
#include "core/persistence/gen2/persist_json.h"
#include "core/persistence/json_value.h"
#include "model/project/skarvel_position.h"
#include "testsupport/test_data.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace app {
namespace {

using objectstore::HKEY_CURRENT_USER;
using objectstore::TRegistryHelper;
using persistence::TDateTime;
using persistence::gen2::TPersist_Json;
using testing::StatsTest;

// The same key that EnableCollection writes.
const QString cStatsKey = QStringLiteral("Software\\KRV\\Stats");

// The session of the golden text: a connection with screws, English (UK) texts, the French annex,
// one printed report with one article.
void FillSession(TStatsSession& aSession)
{
    // Fixed values let the saved text match the golden file. The 250 ms end time checks that
    // fractions of a second survive the round trip.
    aSession.SetStartTime(TDateTime::FromDateAndTime(QDate(2024, 3, 1), QTime(9, 15)));
    aSession.SetEndTime(TDateTime::FromDateAndTime(QDate(2024, 3, 1), QTime(10, 0, 30, 250)));
    aSession.SetLanguage(2);
    aSession.SetDesignMethod(4);
    aSession.SetProgram(1);
    aSession.SetModule(3);
    aSession.SetUserId(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
    // By the checks in GoldenTextReadsBackEqual, the three arguments are the type ("Screw"), the
    // name and the variant, in that order.
    aSession.AddReportPrinted(1, -1)->AddArticle(QStringLiteral("Screw"), QStringLiteral("VX 8 x 240"),
                                                 QStringLiteral("A2"));
}

QString GoldenSession()
{
    // trimmed removes any trailing newline in the data file, which the compact JSON never
    // contains.
    return QString::fromUtf8(testsupport::TestData("app/stats/tests/data/session.json")).trimmed();
}

// The text of a statistics file, through the envelope (compressed or not).
QString FileText(const QString& aFile)
{
    std::unique_ptr<persistence::TJSONObject> json;
    // The marker never equals any golden text, so an unreadable file fails the comparison and the
    // output still shows what happened.
    if (!TPersist_Json::Json_LoadFromFile(aFile, json))
        return QStringLiteral("<unreadable>");
    // The text is saved again uncompressed and compact, so compressed and plain files compare as
    // the same text.
    return TPersist_Json::Json_SaveToString(
        json.get(), {persistence::gen2::pscUncompressed, persistence::gen2::psoCompact});
}

using StatsFile = StatsTest;

TEST_F(StatsFile, SessionIsWrittenCompressedAsTheGoldenText)
{
    TStatsSession session;
    FillSession(session);
    const QString file = home.filePath(QStringLiteral("s.dat"));
    ASSERT_TRUE(session.SaveToFile(file));
    // Session files are written compressed.
    EXPECT_TRUE(persistence::gen2::_TPersist_Json_Abstract::IsCompressed(file));
    EXPECT_EQ(FileText(file), GoldenSession());
}

TEST_F(StatsFile, GoldenTextReadsBackEqual)
{
    const QString file = home.filePath(QStringLiteral("plain.dat"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // This file is written uncompressed, so loading has to accept plain text as well.
        out.write(GoldenSession().toUtf8());
    }
    TStatsSession read;
    ASSERT_TRUE(read.LoadFromFile(file));
    TStatsSession expected;
    FillSession(expected);
    EXPECT_EQ(read.StartTime(), expected.StartTime());
    EXPECT_EQ(read.EndTime(), expected.EndTime());
    EXPECT_EQ(read.Language(), 2);
    // FillSession sets no region and no supervisor role, so both read back as -1.
    EXPECT_EQ(read.Region(), -1);
    EXPECT_EQ(read.DesignMethod(), 4);
    EXPECT_EQ(read.Program(), 1);
    EXPECT_EQ(read.Module(), 3);
    EXPECT_EQ(read.SupervisorRole(), -1);
    EXPECT_EQ(read.UserId(), expected.UserId());
    ASSERT_EQ(read.Events().Count(), 1);
    // A successful cast shows that the event's class was chosen from its "_type".
    const auto* event = dynamic_cast<const TStatsEvent_ReportPrinted*>(read.Events()[0]);
    ASSERT_NE(event, nullptr) << "the event is created by its \"_type\"";
    EXPECT_EQ(event->Type(), 1);
    EXPECT_EQ(event->Language(), -1);
    ASSERT_EQ(event->Articles().Count(), 1);
    EXPECT_EQ(event->Articles()[0]->Name(), QStringLiteral("VX 8 x 240"));
    EXPECT_EQ(event->Articles()[0]->Variant(), QStringLiteral("A2"));
    EXPECT_EQ(event->Articles()[0]->Type(), QStringLiteral("Screw"));
}

TEST_F(StatsFile, UnreadableSessionListStaysAsItWas)
{
    TStatsSessionList list;
    auto session = std::make_unique<TStatsSession>();
    FillSession(*session);
    list.Add(std::move(session));
    const QString file = home.filePath(QStringLiteral("merged.dat"));
    ASSERT_TRUE(list.SaveToFile(file));
    // The sessions of the list carry no type name; their events do.
    EXPECT_EQ(FileText(file), QStringLiteral("{\"items\":[") + GoldenSession() + QStringLiteral("]}"));

    QFile broken(home.filePath(QStringLiteral("broken.dat")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The JSON is cut off in the middle, so neither load can succeed.
    broken.write("{\"items\":[{\"startTime\"");
    broken.close();
    EXPECT_FALSE(list.LoadFromFile(broken.fileName()));
    EXPECT_FALSE(list.LoadSessionData(broken.fileName()));
    // Failed loads add nothing and remove nothing: the count is still 1.
    EXPECT_EQ(list.Items().Count(), 1);
    // Loading the file that already holds this session still leaves 1 item.
    ASSERT_TRUE(list.LoadFromFile(file));
    EXPECT_EQ(list.Items().Count(), 1);
}

using StatsCollector = StatsTest;

TEST_F(StatsCollector, SecondStartEndsAndSavesTheFirstSession)
{
    EnableCollection();
    // As this test and the next one show, the first argument is the language, the third the design
    // method and the fifth the module.
    Stats().StartSession(1, -1, 1, 1, 2, -1);
    Stats().StartSession(2, -1, 1, 1, 3, -1);
    ASSERT_NE(Stats().Session(), nullptr);
    EXPECT_EQ(Stats().Session()->Module(), 3);
    const QStringList files = StatsFiles();
    ASSERT_EQ(files.size(), 1);
    // Session files are named by an upper-case GUID in braces, unlike the lower-case user id.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}\\.dat$"))
                    .match(files.first())
                    .hasMatch())
        << files.first().toStdString();
    TStatsSession first;
    // StatsFolder ends with '/', so the name can be appended directly.
    ASSERT_TRUE(first.LoadFromFile(StatsFolder() + files.first()));
    EXPECT_EQ(first.Module(), 2);
    EXPECT_GE(first.EndTime().Value, first.StartTime().Value);
    EXPECT_GT(first.StartTime().Value, 0);
}

TEST_F(StatsCollector, UpdateRestampsTheOpenSessionOnly)
{
    EnableCollection();
    // Without an open session, an update creates none.
    Stats().UpdateSession(2, -1, 5, 1, 4, -1);
    EXPECT_EQ(Stats().Session(), nullptr);
    TStatsSession* session = Stats().StartSession(1, -1, 1, 1, 2, -1);
    session->AddReportPrinted(1, -1);
    const QString user = session->UserId();
    Stats().UpdateSession(2, -1, 5, 1, 4, -1);
    EXPECT_EQ(session->Language(), 2);
    EXPECT_EQ(session->DesignMethod(), 5);
    EXPECT_EQ(session->Module(), 4);
    EXPECT_EQ(session->UserId(), user);
    EXPECT_EQ(session->Events().Count(), 1);
    // Discarding drops the session without writing a file.
    Stats().DiscardSession();
    EXPECT_TRUE(StatsFiles().isEmpty());
}

// Whatever stands in the machine-wide settings, only "NoUpload" = false turns collection on.
TEST_F(StatsCollector, OffUnlessConfiguredWritesNothingAndMakesNoUser)
{
    const struct
    {
        const char* stored; // nullptr: no value
        bool enabled;
    } cases[] = {
        {nullptr, false}, {"dword:1", false}, {"string:no", false}, {"dword:x", false}, {"dword:0", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no value");
        // Each case starts with no settings files and no statistics folder, so nothing written by
        // one case affects the next.
        QFile::remove(TRegistryHelper::SettingsFile(objectstore::HKEY_LOCAL_MACHINE));
        QFile::remove(TRegistryHelper::SettingsFile(HKEY_CURRENT_USER));
        QDir(StatsFolder()).removeRecursively();
        if (c.stored)
            SetMachineValue(cStatsKey, QStringLiteral("NoUpload"), QString::fromLatin1(c.stored));
        EXPECT_EQ(StatsConfig().IsCollectionEnabled(), c.enabled);
        Stats().StartSession(1, -1, 1, 1, 2, -1);
        ASSERT_NE(Stats().Session(), nullptr) << "the session is kept in memory either way";
        // The user id is empty exactly when collection is off.
        EXPECT_EQ(Stats().Session()->UserId().isEmpty(), !c.enabled);
        Stats().EndSession();
        EXPECT_EQ(Stats().Session(), nullptr);
        EXPECT_EQ(StatsFiles().size(), c.enabled ? 1 : 0);
        EXPECT_EQ(TRegistryHelper::ValueExists(HKEY_CURRENT_USER, cStatsKey, QStringLiteral("User")),
                  c.enabled);
    }
}

TEST_F(StatsCollector, BlankUserIsReplacedByANewLowerCaseGuid)
{
    EnableCollection();
    // Three spaces count as blank, because GetUserId trims the value before checking it.
    ASSERT_TRUE(TRegistryHelper::SetValue(HKEY_CURRENT_USER, cStatsKey, QStringLiteral("User"),
                                          QStringLiteral("   ")));
    const QString user = StatsConfig().GetUserId();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$"))
                    .match(user)
                    .hasMatch())
        << user.toStdString();
    EXPECT_EQ(
        TRegistryHelper::GetValueOrDefault(HKEY_CURRENT_USER, cStatsKey, QStringLiteral("User"), QString()),
        user);
    // A stored id is kept as it stands.
    EXPECT_EQ(StatsConfig().GetUserId(), user);
}

TEST_F(StatsCollector, ServiceAddressIsHttpsOrNone)
{
    const struct
    {
        const char* stored;
        const char* url;
    } cases[] = {
        {nullptr, ""},
        {"string:https://stats.example.invalid/api/v1/transmit",
         "https://stats.example.invalid/api/v1/transmit"},
        {"string:http://stats.example.invalid/api/v1/transmit", ""},
        {"string:stats.example.invalid/api/v1/transmit", ""},
        {"string:https://", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no value");
        // Only the machine-wide file is removed, since that file alone holds "ServerUrl".
        QFile::remove(TRegistryHelper::SettingsFile(objectstore::HKEY_LOCAL_MACHINE));
        if (c.stored)
            SetMachineValue(cStatsKey, QStringLiteral("ServerUrl"), QString::fromLatin1(c.stored));
        EXPECT_EQ(StatsConfig().GetServerUrl(), QString::fromLatin1(c.url));
    }
}

using BrandingStats = StatsTest;

TEST_F(BrandingStats, LanguageOfTheUser)
{
    const struct
    {
        std::int32_t stored; // 0: no value
        int id;
    } cases[] = {{2057, 2}, {1031, 1}, {1036, 1}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        QFile::remove(TRegistryHelper::SettingsFile(HKEY_CURRENT_USER));
        if (c.stored != 0) {
            ASSERT_TRUE(TRegistryHelper::SetValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Vyx"),
                                                  QStringLiteral("Language"), c.stored));
        }
        EXPECT_EQ(TBrandingStats::GetLanguageID(), c.id);
    }
}

TEST(BrandingStatsIds, ModuleAndDesignCode)
{
    using model::TSkarvelApplication;
    // AD, AL and ALNail map to 2, 3 and 4; the other applications share 1.
    const std::pair<TSkarvelApplication, int> modules[] = {
        {TSkarvelApplication::AD, 2},     {TSkarvelApplication::AL, 3}, {TSkarvelApplication::ALNail, 4},
        {TSkarvelApplication::ADNail, 1}, {TSkarvelApplication::FD, 1}, {TSkarvelApplication::HN, 1}};
    for (const auto& [application, id] : modules) {
        EXPECT_EQ(TBrandingStats::GetModuleID(application), id) << int(application);
    }
    // No project: the module and the code count as the first.
    EXPECT_EQ(TBrandingStats::GetModuleID(), 1);

    // AT, CH, FR and IT map to 2 through 5; DE, UK and the plain code share 1.
    const std::pair<engineering::TTCD, int> codes[] = {{engineering::tcdEC_AT, 2}, {engineering::tcdEC_CH, 3},
                                                       {engineering::tcdEC_FR, 4}, {engineering::tcdEC_IT, 5},
                                                       {engineering::tcdEC_DE, 1}, {engineering::tcdEC_UK, 1},
                                                       {engineering::tcdEC, 1}};
    for (const auto& [code, id] : codes) {
        EXPECT_EQ(TBrandingStats::GetDesignMethodID(code), id) << int(code);
    }
}

} // namespace
} // namespace app
