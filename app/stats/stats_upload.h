// The upload of the usage statistics: the session files are merged into "merged.dat", which is sent
// to the statistics service as one JSON document and deleted once the service has taken it.
#pragma once

#include "app/stats/stats_classes.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QNetworkAccessManager;

namespace app {

// The document that is sent: {"sessions":{"items":[…]},"installationId":…,"companyId":…}.
class TStatsUploadRequest
{
    VYX_PERSIST_CLASS(TStatsUploadRequest, void, "Stats.Upload")
public:
    virtual ~TStatsUploadRequest() = default;
    void Clear();
    // The document as compact JSON, UTF-8 without byte-order mark.
    QByteArray GetPayload() const;

    TStatsSessionList& Sessions() { return fSessions; }
    QString InstallationId() const { return fInstallationId; }
    void SetInstallationId(const QString& aValue) { fInstallationId = aValue; }
    int CompanyId() const { return fCompanyId; }
    void SetCompanyId(int aValue) { fCompanyId = aValue; }

private:
    TStatsSessionList fSessions;
    QString fInstallationId;
    int fCompanyId = -1;
};

class TStatsUpload
{
public:
    // Prepares the client for the second attempt (the proxy of the update settings).
    using THttpClientSetup = std::function<void(QNetworkAccessManager&)>;

    // Merges the session files into the merged file (nothing when collection is off). A merged file
    // that cannot be read is set aside as "merged-<time>.unreadable", never overwritten; a session
    // already in the merged list is not added twice.
    static void Prepare();
    // Sends the merged file. True without sending when collection is off; false when there is no
    // service address, no merged file or no answer 200.
    bool Upload();
    // Deletes the merged file after a successful upload (nothing when collection is off).
    static void CleanUp();
    // Posts the request's document; a second time, after HttpClientSetup, when the first answer was
    // not 200. A failed connection or a time-out gives false at once.
    bool Transmit(const QString& aUrl);

    TStatsUploadRequest& Request() { return fRequest; }
    THttpClientSetup HttpClientSetup;
    // How long one POST may take.
    int TimeoutMs = 30000;

private:
    TStatsUploadRequest fRequest;
};

} // namespace app
