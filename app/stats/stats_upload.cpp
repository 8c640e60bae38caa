// Merging, sending and cleaning up the usage statistics.
#include "app/stats/stats_upload.h"

#include "app/stats/stats_config.h"
#include "core/persistence/gen2/attributes.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace app {

using namespace persistence::gen2;

// These are the JSON names of the three fields in the document described in the header.
VYX_PERSIST_DESCRIBE(TStatsUploadRequest)
{
    VYX_FIELD(fSessions, Persist(QStringLiteral("sessions")));
    VYX_FIELD(fInstallationId, Persist(QStringLiteral("installationId")));
    VYX_FIELD(fCompanyId, Persist(QStringLiteral("companyId")));
}

// Upload calls this before loading, so the sessions of an earlier upload are not sent again. -1
// matches the field's initial value.
void TStatsUploadRequest::Clear()
{
    fSessions.Clear();
    fInstallationId.clear();
    fCompanyId = -1;
}

QByteArray TStatsUploadRequest::GetPayload() const
{
    // A temporary TStatsPersist gives the "_type" and compact-list flavour. pscUncompressed makes
    // the body plain JSON, whereas the tests show that session files are saved compressed.
    return TStatsPersist()
        .Object_SaveToJsonString(persistence::ObjectRef(*this), TStatsPersist::InstanceOptions(),
                                 {pscUncompressed, psoCompact})
        .toUtf8();
}

void TStatsUpload::Prepare()
{
    const TCustomStatsConfig& config = StatsConfig();
    // Nothing is read, renamed or written while collection is off.
    if (!config.IsCollectionEnabled())
        return;
    const QString folder = config.GetDataPath();
    const QString merged = config.GetDataPathFile();
    // With an empty folder, merged would be "/merged.dat", because GetDataPathFile adds a '/' to
    // the empty path. So this returns before merged is used.
    if (folder.isEmpty())
        return;
    TStatsSessionList list;
    // The existing merged file is loaded first, so new sessions are added to it. One that exists
    // but cannot be read is renamed, so the save below does not overwrite it.
    if (QFile::exists(merged) && !list.LoadFromFile(merged)) {
        // Its sessions may still be recovered by hand: it is kept under a name no merge reads.
        const QString aside = folder + QStringLiteral("merged-") +
                              QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmsszzz")) +
                              QStringLiteral(".unreadable");
        // If the rename fails, stopping here keeps the save below from overwriting the unreadable
        // file.
        if (!QFile::rename(merged, aside))
            return;
    }
    QStringList mergedFiles;
    const QDir dir(folder);
    if (dir.exists()) {
        // "*.dat" matches the session files and also the merged file itself, which the next check
        // skips.
        for (const QString& name : dir.entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Unsorted)) {
            // The comparison ignores case, so a differently cased merged file is skipped as well.
            if (name.compare(QFileInfo(merged).fileName(), Qt::CaseInsensitive) == 0)
                continue;
            // A file that cannot be read stays and is tried again next time.
            if (list.LoadSessionData(dir.filePath(name)))
                mergedFiles << dir.filePath(name);
        }
    }
    // If the save fails, the session files stay where they are, so the next Prepare merges them
    // again.
    if (!list.SaveToFile(merged))
        return;
    // Session files are deleted only after the merged file has been saved. The first delete that
    // fails stops the loop, and the remaining files are merged again next time.
    for (const QString& file : mergedFiles) {
        if (!QFile::remove(file))
            break;
    }
}

bool TStatsUpload::Upload()
{
    const TCustomStatsConfig& config = StatsConfig();
    // Off counts as success, and CleanUp likewise does nothing while collection is off.
    if (!config.IsCollectionEnabled())
        return true;
    const QString url = config.GetServerUrl();
    // The address is empty when it is missing, not https or has no host.
    if (url.isEmpty())
        return false;
    fRequest.Clear();
    // When the merged file is missing or unreadable, nothing is sent.
    if (!fRequest.Sessions().LoadFromFile(config.GetDataPathFile()))
        return false;
    fRequest.SetInstallationId(config.GetInstallationId());
    fRequest.SetCompanyId(config.GetCompanyId());
    return Transmit(url);
}

void TStatsUpload::CleanUp()
{
    const TCustomStatsConfig& config = StatsConfig();
    // The result of the removal is not checked.
    if (config.IsCollectionEnabled())
        QFile::remove(config.GetDataPathFile());
}

namespace {

// The HTTP status of one POST, or 0 when there was no answer (no connection, time-out).
int Post(QNetworkAccessManager& aManager, const QUrl& aUrl, const QByteArray& aPayload, int aTimeoutMs)
{
    QNetworkRequest request(aUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // When no data moves for aTimeoutMs, the transfer is aborted and the reply finishes without an
    // HTTP status, which makes the result 0.
    request.setTransferTimeout(aTimeoutMs);
    QNetworkReply* reply = aManager.post(request, aPayload);
    QEventLoop loop;
    // The connection is made before isFinished is checked. A reply that had already finished would
    // never emit finished to this loop, and exec would then wait with nothing to end it.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    reply->deleteLater();
    // Without a status attribute no HTTP response arrived, and the result is 0.
    return status.isValid() ? status.toInt() : 0;
}

} // namespace

bool TStatsUpload::Transmit(const QString& aUrl)
{
    // Transmit is public, so the address is checked here again, not only in GetServerUrl.
    const QUrl url(aUrl);
    if (!url.isValid())
        return false;
    const QByteArray payload = fRequest.GetPayload();
    // One manager serves both attempts, so what HttpClientSetup sets on it applies to the second
    // POST.
    QNetworkAccessManager manager;
    const int status = Post(manager, url, payload, TimeoutMs);
    if (status == 200)
        return true;
    // There is no second attempt when there was no answer at all or when no setup hook is set.
    if (status == 0 || !HttpClientSetup)
        return false;
    HttpClientSetup(manager);
    // Only a 200 on the second attempt counts. For example, a first answer of 407 followed by 200
    // after setup gives true.
    return Post(manager, url, payload, TimeoutMs) == 200;
}

} // namespace app
