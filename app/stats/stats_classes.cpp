// The statistics records and their files.
#include "app/stats/stats_classes.h"

#include "app/stats/stats_config.h"
#include "core/persistence/gen2/attributes.h"

namespace app {

using namespace persistence::gen2;

namespace {

// Every session file and list file is written compressed and compact.
const TPersistSaveOptions cStatsFile{pscCompressed, psoCompact};

template <class C> bool SaveObject(const C& aObject, const QString& aFile)
{
    // Both helpers go through a fresh TStatsPersist with its instance options; the bool reports
    // success.
    return TStatsPersist().Object_SaveToFile(persistence::ObjectRef(aObject), aFile,
                                             TStatsPersist::InstanceOptions(), cStatsFile);
}

template <class C> bool LoadObject(C& aObject, const QString& aFile)
{
    return TStatsPersist().Object_LoadFromFile(aFile, persistence::ObjectRef(aObject),
                                               TStatsPersist::InstanceOptions());
}

} // namespace

// These strings are the names the fields are written under, so changing one changes the file
// format.
VYX_PERSIST_DESCRIBE(TStatsArticle)
{
    VYX_FIELD(fName, Persist(QStringLiteral("name")));
    VYX_FIELD(fVariant, Persist(QStringLiteral("variant")));
    VYX_FIELD(fType, Persist(QStringLiteral("type")));
}

// The base class writes no fields of its own; the subclasses add theirs.
VYX_PERSIST_DESCRIBE(TStatsEvent) {}

VYX_PERSIST_DESCRIBE(TStatsEvent_ReportPrinted)
{
    // Articles are written without their type, unlike the events of a session.
    VYX_FIELD(fArticles, Persist(QStringLiteral("articles")), PersistInstance(pitNeverSaveType));
    VYX_FIELD(fType, Persist(QStringLiteral("typeId")));
    VYX_FIELD(fLanguage, Persist(QStringLiteral("languageId")));
}

VYX_PERSIST_DESCRIBE(TStatsSession)
{
    // The reader creates each event by its class name.
    VYX_FIELD(fEvents, Persist(QStringLiteral("events")), PersistInstance(pitSaveTypeInObjectList));
    VYX_FIELD(fStartTime, Persist(QStringLiteral("startTime")));
    VYX_FIELD(fEndTime, Persist(QStringLiteral("endTime")));
    VYX_FIELD(fLanguage, Persist(QStringLiteral("languageId")));
    VYX_FIELD(fRegion, Persist(QStringLiteral("regionId")));
    VYX_FIELD(fDesignMethod, Persist(QStringLiteral("designMethodId")));
    VYX_FIELD(fProgram, Persist(QStringLiteral("programId")));
    VYX_FIELD(fModule, Persist(QStringLiteral("moduleId")));
    VYX_FIELD(fSupervisorRole, Persist(QStringLiteral("supervisorRoleId")));
    VYX_FIELD(fUserId, Persist(QStringLiteral("userId")));
}

VYX_PERSIST_DESCRIBE(TStatsSessionList)
{
    // Sessions in the list are written without their type.
    VYX_FIELD(fItems, Persist(QStringLiteral("items")), PersistInstance(pitNeverSaveType));
}

TStatsArticle* TStatsEvent_ReportPrinted::AddArticle(const QString& aType, const QString& aName,
                                                     const QString& aVariant)
{
    auto article = std::make_unique<TStatsArticle>();
    article->SetType(aType);
    article->SetName(aName);
    article->SetVariant(aVariant);
    // The list takes ownership; the returned pointer stays valid while the event holds the
    // article.
    return fArticles.Add(std::move(article));
}

TStatsEvent_ReportPrinted* TStatsSession::AddReportPrinted(int aType, int aLanguage)
{
    auto event = std::make_unique<TStatsEvent_ReportPrinted>();
    event->SetType(aType);
    event->SetLanguage(aLanguage);
    // The typed pointer is taken before the move, because the unique_ptr is empty afterwards.
    TStatsEvent_ReportPrinted* added = event.get();
    fEvents.Add(std::move(event));
    return added;
}

bool TStatsSession::SaveToFile(const QString& aFile) const
{
    return SaveObject(*this, aFile);
}

bool TStatsSession::LoadFromFile(const QString& aFile)
{
    return LoadObject(*this, aFile);
}

bool TStatsSessionList::LoadFromFile(const QString& aFile)
{
    // Read once aside, so that a file that cannot be read leaves the list as it was.
    TStatsSessionList read;
    // The file is read twice. The second read into *this happens only after the first read into a
    // throwaway list has succeeded.
    return LoadObject(read, aFile) && LoadObject(*this, aFile);
}

bool TStatsSessionList::SaveToFile(const QString& aFile) const
{
    return SaveObject(*this, aFile);
}

bool TStatsSessionList::LoadSessionData(const QString& aFile)
{
    // The session is read into an object of its own, so a failed read leaves the list untouched.
    auto session = std::make_unique<TStatsSession>();
    if (!session->LoadFromFile(aFile))
        return false;
    // A user id of only whitespace also counts as empty.
    if (session->UserId().trimmed().isEmpty())
        session->SetUserId(StatsConfig().GetUserId());
    // A file that is merged again (its deletion failed last time) adds nothing.
    if (!Contains(*session))
        fItems.Add(std::move(session));
    return true;
}

bool TStatsSessionList::Contains(const TStatsSession& aSession) const
{
    // Linear scan comparing four fields only; events and the other identifiers are not compared.
    for (int i = 0; i < fItems.Count(); ++i) {
        const TStatsSession& item = *fItems[i];
        if (item.StartTime() == aSession.StartTime() && item.EndTime() == aSession.EndTime() &&
            item.UserId() == aSession.UserId() && item.Module() == aSession.Module())
            return true;
    }
    return false;
}

} // namespace app
