// The collector of the usage statistics: at most one open session, ended and saved as a file of its
// own into the statistics folder when collection is on.
#pragma once

#include "app/stats/stats_classes.h"

#include <memory>

namespace app {

class TStats
{
public:
    TStats() = default;
    // Ends the open session.
    ~TStats();
    TStats(const TStats&) = delete;
    TStats& operator=(const TStats&) = delete;

    // Ends the open session and opens a new one, stamped now and with the user's id.
    TStatsSession* StartSession(int aLanguage, int aRegion, int aDesignMethod, int aProgram, int aModule,
                                int aSupervisorRole);
    // Re-stamps the open session with the time and the six identifiers; the user id and the events
    // stay. Nothing without an open session.
    void UpdateSession(int aLanguage, int aRegion, int aDesignMethod, int aProgram, int aModule,
                       int aSupervisorRole);
    // Stamps the end time and, when collection is on, saves the session as "{GUID}.dat" into the
    // statistics folder (a failure is ignored); the session is freed in any case.
    void EndSession();
    // Frees the open session without saving it.
    void DiscardSession();

    TStatsSession* Session() const { return fSession.get(); }

private:
    std::unique_ptr<TStatsSession> fSession;
};

// The program's collector.
TStats& Stats();

} // namespace app
