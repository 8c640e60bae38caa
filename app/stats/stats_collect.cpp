// The statistics collector.
#include "app/stats/stats_collect.h"

#include "app/stats/stats_config.h"

#include <QDateTime>
#include <QUuid>

namespace app {

namespace {

persistence::TDateTime Now()
{
    // Local time, not UTC.
    const QDateTime now = QDateTime::currentDateTime();
    return persistence::TDateTime::FromDateAndTime(now.date(), now.time());
}

// Sets the start time and the six identifiers but not the user id or the end time, so
// UpdateSession keeps both.
void Stamp(TStatsSession& aSession, int aLanguage, int aRegion, int aDesignMethod, int aProgram, int aModule,
           int aSupervisorRole)
{
    aSession.SetStartTime(Now());
    aSession.SetLanguage(aLanguage);
    aSession.SetRegion(aRegion);
    aSession.SetDesignMethod(aDesignMethod);
    aSession.SetProgram(aProgram);
    aSession.SetModule(aModule);
    aSession.SetSupervisorRole(aSupervisorRole);
}

} // namespace

TStats::~TStats()
{
    EndSession();
}

TStatsSession* TStats::StartSession(int aLanguage, int aRegion, int aDesignMethod, int aProgram, int aModule,
                                    int aSupervisorRole)
{
    // The previous session is ended, and so saved, before it is replaced.
    EndSession();
    auto session = std::make_unique<TStatsSession>();
    Stamp(*session, aLanguage, aRegion, aDesignMethod, aProgram, aModule, aSupervisorRole);
    session->SetUserId(StatsConfig().GetUserId());
    fSession = std::move(session);
    return fSession.get();
}

void TStats::UpdateSession(int aLanguage, int aRegion, int aDesignMethod, int aProgram, int aModule,
                           int aSupervisorRole)
{
    if (fSession != nullptr)
        Stamp(*fSession, aLanguage, aRegion, aDesignMethod, aProgram, aModule, aSupervisorRole);
}

void TStats::EndSession()
{
    if (fSession == nullptr)
        return;
    // Moving out first leaves fSession null on every return path, and the local frees the session
    // when the function returns.
    const std::unique_ptr<TStatsSession> session = std::move(fSession);
    session->SetEndTime(Now());
    const TCustomStatsConfig& config = StatsConfig();
    // With collection off, the end time is set but the session is dropped without being saved.
    if (!config.IsCollectionEnabled())
        return;
    const QString folder = config.GetDataPath();
    if (folder.isEmpty())
        return;
    // The folder is made by the save; a failure leaves no file and is not reported.
    session->SaveToFile(folder + QUuid::createUuid().toString(QUuid::WithBraces).toUpper() +
                        QStringLiteral(".dat"));
}

void TStats::DiscardSession()
{
    fSession.reset();
}

TStats& Stats()
{
    // Created on the first call; its destructor at program exit ends, and so saves, a session that
    // is still open.
    static TStats stats;
    return stats;
}

} // namespace app
