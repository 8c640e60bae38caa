// The statistics upload against a loopback statistics service and a loopback proxy: merge, send,
// the second attempt through the proxy, and what stays when nothing could be sent.
#include "app/stats/stats_collect.h"
#include "app/stats/stats_config.h"
#include "app/stats/stats_upload.h"
#include "app/update/tests/update_fixture.h"
#include "app/update/update_config.h"
#include "app/update/update_settings.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace app {
namespace {

// A loopback HTTP endpoint: answers every request with one status and keeps what it received.
class LoopbackHttp
{
public:
    // Listens on any free port of the loopback address; port() tells the tests which one was
    // chosen.
    explicit LoopbackHttp(int aStatus) : status(aStatus)
    {
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            // Takes every pending connection, since one newConnection signal may stand for
            // several.
            while (QTcpSocket* socket = server.nextPendingConnection())
                serve(socket);
        });
    }
    quint16 port() const { return server.serverPort(); }

    int status;
    QStringList requestLines;
    QList<QByteArray> bodies;

private:
    void serve(QTcpSocket* aSocket)
    {
        // The buffer is shared with the readyRead handler and collects bytes across calls until a
        // whole request has arrived.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(aSocket, &QTcpSocket::disconnected, aSocket, &QObject::deleteLater);
        QObject::connect(aSocket, &QTcpSocket::readyRead, aSocket, [this, aSocket, buffer] {
            *buffer += aSocket->readAll();
            // The headers end at the first blank line; until it has arrived, the handler waits for
            // more data.
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            qsizetype length = 0;
            // Content-Length is found without regard to case; mid(15) skips the 15 characters of
            // "content-length:". Without that header the body counts as empty.
            for (const QByteArray& line : buffer->left(end).split('\n')) {
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            }
            // Waits for the whole body: e.g. with the blank line at byte 100 and a length of 20,
            // it needs 124 bytes.
            if (buffer->size() < end + 4 + length)
                return;
            // Keeps the request line, e.g. "POST /api/v1/transmit HTTP/1.1", and the body, both in
            // the order of arrival.
            requestLines << QString::fromLatin1(buffer->left(buffer->indexOf("\r\n")));
            bodies << buffer->mid(end + 4, length);
            buffer->clear();
            // Answers with the endpoint's status and an empty body, then closes, so each
            // connection carries exactly one request and one answer.
            aSocket->write(
                QStringLiteral("HTTP/1.1 %1 Status\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
                    .arg(status)
                    .toLatin1());
            aSocket->disconnectFromHost();
        });
    }

    QTcpServer server;
};

// The statistics service of the tests: the loopback endpoint over plain HTTP (the product accepts
// https addresses only, see the configuration's tests).
quint16 gServicePort = 0;
class LoopbackStatsConfig : public TStatsConfig
{
public:
    QString GetServerUrl() const override
    {
        return QStringLiteral("http://127.0.0.1:%1/api/v1/transmit").arg(gServicePort);
    }
};

class StatsUpload : public testing::UpdateTest
{
protected:
    void SetUp() override
    {
        UpdateTest::SetUp();
        // Every statistics configuration made during the test points to the loopback service; a
        // test can go back to the product's class with nullptr.
        SetStatsConfigClass(
            []() -> std::unique_ptr<TCustomStatsConfig> { return std::make_unique<LoopbackStatsConfig>(); });
    }

    // One ended session per module number.
    void WriteSessions(std::initializer_list<int> aModules)
    {
        for (int module : aModules) {
            // Each session is started and ended at once, so it is written as a finished session
            // for Prepare to merge.
            Stats().StartSession(1, -1, 1, 1, module, -1);
            Stats().EndSession();
        }
    }
    // A manual proxy on the loopback, as the update client would have stored it.
    void UseProxy(quint16 aPort)
    {
        // ASSERT_TRUE in this helper leaves only the helper when saving fails; the calling test
        // goes on.
        InstallCipherKey();
        TProxySettings proxy;
        proxy.Manual = true;
        proxy.Manual_Address = QStringLiteral("127.0.0.1");
        proxy.Manual_Port = aPort;
        ASSERT_TRUE(TProxySettings::Save(proxy));
    }
    QString Merged() const { return StatsConfig().GetDataPathFile(); }
};

TEST_F(StatsUpload, PrepareMergesTheSessionFilesAndLeavesUnreadableOnes)
{
    EnableCollection();
    WriteSessions({2, 3, 4});
    // A file with a session file's name pattern whose content is not a session.
    QFile broken(StatsFolder() + QStringLiteral("{00000000-0000-0000-0000-000000000000}.dat"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a session");
    broken.close();

    TStatsUpload::Prepare();
    // After merging, only merged.dat and the unreadable file are left in the folder, and
    // merged.dat holds the three sessions.
    EXPECT_EQ(StatsFiles(), QStringList({QStringLiteral("merged.dat"), QFileInfo(broken).fileName()}));
    TStatsSessionList merged;
    ASSERT_TRUE(merged.LoadFromFile(Merged()));
    EXPECT_EQ(merged.Items().Count(), 3);

    // The unreadable file is tried again; a session merged before is not merged twice.
    QFile::copy(Merged(), home.filePath(QStringLiteral("kept.dat")));
    WriteSessions({4});
    const QString again = StatsFolder() + QStringLiteral("{11111111-1111-1111-1111-111111111111}.dat");
    // Writes the first merged session again under a new file name; the next Prepare must not count
    // it twice.
    ASSERT_TRUE(merged.Items()[0]->SaveToFile(again));
    TStatsUpload::Prepare();
    ASSERT_TRUE(merged.LoadFromFile(Merged()));
    // Four sessions: the three from before plus the new one for module 4; the copy is not added
    // again, its file is removed and the unreadable file stays.
    EXPECT_EQ(merged.Items().Count(), 4);
    EXPECT_TRUE(broken.exists());
    EXPECT_FALSE(QFile::exists(again));
}

TEST_F(StatsUpload, UnreadableMergedFileIsSetAside)
{
    EnableCollection();
    ASSERT_TRUE(QDir().mkpath(StatsFolder()));
    QFile merged(Merged());
    ASSERT_TRUE(merged.open(QIODevice::WriteOnly));
    // A merged file cut off in the middle of its JSON.
    merged.write("{\"items\":[{\"startTime\"");
    merged.close();
    WriteSessions({2});
    TStatsUpload::Prepare();
    const QStringList aside =
        QDir(StatsFolder()).entryList({QStringLiteral("merged-*.unreadable")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(StatsFolder() + aside.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The unreadable merged file is set aside byte for byte, and a new merged file holds only the
    // new session.
    EXPECT_EQ(kept.readAll(), QByteArray("{\"items\":[{\"startTime\""));
    TStatsSessionList list;
    ASSERT_TRUE(list.LoadFromFile(Merged()));
    EXPECT_EQ(list.Items().Count(), 1);
}

TEST_F(StatsUpload, AnswerOtherThan200IsRepeatedThroughTheProxy)
{
    const struct
    {
        int status;
        int proxyPosts;
    } cases[] = {{200, 0}, {500, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Each case starts from an empty folder with its own service and proxy.
        QDir(StatsFolder()).removeRecursively();
        EnableCollection();
        LoopbackHttp service(c.status);
        LoopbackHttp proxy(200);
        gServicePort = service.port();
        UseProxy(proxy.port());
        WriteSessions({2, 3});

        // In both cases the upload counts as sent: the service answers 200 directly, or the proxy
        // answers 200 to the second attempt.
        EXPECT_TRUE(UpdateConfig().Stats_Upload());
        ASSERT_EQ(service.requestLines.size(), 1);
        EXPECT_EQ(service.requestLines.first(), QStringLiteral("POST /api/v1/transmit HTTP/1.1"));
        ASSERT_EQ(proxy.requestLines.size(), c.proxyPosts);
        if (c.proxyPosts == 1) {
            // A proxy is asked for the whole address.
            EXPECT_EQ(
                proxy.requestLines.first(),
                QStringLiteral("POST http://127.0.0.1:%1/api/v1/transmit HTTP/1.1").arg(service.port()));
            // The second attempt carries the same body as the first.
            EXPECT_EQ(proxy.bodies.first(), service.bodies.first());
        }
        const QByteArray body = service.bodies.first();
        EXPECT_TRUE(body.startsWith("{\"sessions\":{\"items\":[{\"events\":[],\"startTime\":\""))
            << body.constData();
        EXPECT_TRUE(body.endsWith("}]},\"installationId\":\"\",\"companyId\":2}")) << body.constData();
        // Once the upload is sent, the folder is left empty.
        EXPECT_TRUE(StatsFiles().isEmpty()) << "sent: the merged file is deleted";
    }
}

TEST_F(StatsUpload, RefusedConnectionKeepsTheMergedFile)
{
    EnableCollection();
    LoopbackHttp proxy(200);
    UseProxy(proxy.port());
    {
        // The server is closed when the block ends, so its port has no listener and the connection
        // is refused.
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
        gServicePort = closed.serverPort();
    }
    WriteSessions({2});
    // The failed upload keeps the merged file, so the sessions can be sent later.
    EXPECT_FALSE(UpdateConfig().Stats_Upload());
    EXPECT_TRUE(proxy.requestLines.isEmpty()) << "no second attempt without an answer";
    EXPECT_EQ(StatsFiles(), QStringList{QStringLiteral("merged.dat")});
}

TEST_F(StatsUpload, NothingIsSentWithCollectionOffOrWithoutAddress)
{
    LoopbackHttp service(200);
    gServicePort = service.port();
    // Off: success, and no file is touched.
    ASSERT_TRUE(QDir().mkpath(StatsFolder()));
    QFile leftover(StatsFolder() + QStringLiteral("{22222222-2222-2222-2222-222222222222}.dat"));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    // With collection never enabled, the upload reports success without a request, and the
    // leftover file stays as it was.
    EXPECT_TRUE(UpdateConfig().Stats_Upload());
    EXPECT_EQ(StatsFiles(), QStringList{QFileInfo(leftover).fileName()});
    EXPECT_TRUE(service.requestLines.isEmpty());

    // On, but the product's configuration has no https address: nothing leaves the machine.
    EnableCollection();
    SetStatsConfigClass(nullptr);
    QFile::remove(leftover.fileName());
    WriteSessions({2});
    // Collection is on but no address is usable: the upload fails, nothing is sent and the session
    // stays merged on disk.
    EXPECT_FALSE(UpdateConfig().Stats_Upload());
    EXPECT_TRUE(service.requestLines.isEmpty());
    EXPECT_EQ(StatsFiles(), QStringList{QStringLiteral("merged.dat")});
}

} // namespace
} // namespace app
