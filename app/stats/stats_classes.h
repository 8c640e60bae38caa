// The records of the usage statistics: a session of one module in one project with its events
// (printed reports and their articles), and the list of sessions that is merged for the upload.
#pragma once

#include "core/persistence/lists.h"
#include "core/persistence/reflection.h"
#include "core/persistence/value_types.h"

#include <QString>

namespace app {

class TStatsArticle
{
    VYX_PERSIST_CLASS(TStatsArticle, void, "Stats.Classes")
public:
    virtual ~TStatsArticle() = default;
    QString Name() const { return fName; }
    void SetName(const QString& aName) { fName = aName; }
    QString Variant() const { return fVariant; }
    void SetVariant(const QString& aVariant) { fVariant = aVariant; }
    QString Type() const { return fType; }
    void SetType(const QString& aType) { fType = aType; }

private:
    QString fName;
    QString fVariant;
    QString fType;
};

// The base of the events of a session; each event is written with its class name.
class TStatsEvent
{
    VYX_PERSIST_CLASS(TStatsEvent, void, "Stats.Classes")
public:
    virtual ~TStatsEvent() = default;
};

class TStatsEvent_ReportPrinted : public TStatsEvent
{
    VYX_PERSIST_CLASS(TStatsEvent_ReportPrinted, TStatsEvent, "Stats.Classes")
public:
    TStatsArticle* AddArticle(const QString& aType, const QString& aName, const QString& aVariant);
    const persistence::TObjectList<TStatsArticle>& Articles() const { return fArticles; }
    int Type() const { return fType; }
    void SetType(int aType) { fType = aType; }
    int Language() const { return fLanguage; }
    void SetLanguage(int aLanguage) { fLanguage = aLanguage; }

private:
    persistence::TObjectList<TStatsArticle> fArticles;
    int fType = -1;
    int fLanguage = -1;
};

// One use of one module in one project. The six identifiers are -1 and the times 0 until set.
class TStatsSession
{
    VYX_PERSIST_CLASS(TStatsSession, void, "Stats.Classes")
public:
    virtual ~TStatsSession() = default;

    TStatsEvent_ReportPrinted* AddReportPrinted(int aType, int aLanguage);
    const persistence::TObjectList<TStatsEvent>& Events() const { return fEvents; }

    // The compressed file of one session; a file without a compression marker reads as well.
    bool SaveToFile(const QString& aFile) const;
    bool LoadFromFile(const QString& aFile);

    persistence::TDateTime StartTime() const { return fStartTime; }
    void SetStartTime(persistence::TDateTime aTime) { fStartTime = aTime; }
    persistence::TDateTime EndTime() const { return fEndTime; }
    void SetEndTime(persistence::TDateTime aTime) { fEndTime = aTime; }
    int Language() const { return fLanguage; }
    void SetLanguage(int aValue) { fLanguage = aValue; }
    int Region() const { return fRegion; }
    void SetRegion(int aValue) { fRegion = aValue; }
    int DesignMethod() const { return fDesignMethod; }
    void SetDesignMethod(int aValue) { fDesignMethod = aValue; }
    int Program() const { return fProgram; }
    void SetProgram(int aValue) { fProgram = aValue; }
    int Module() const { return fModule; }
    void SetModule(int aValue) { fModule = aValue; }
    int SupervisorRole() const { return fSupervisorRole; }
    void SetSupervisorRole(int aValue) { fSupervisorRole = aValue; }
    QString UserId() const { return fUserId; }
    void SetUserId(const QString& aUserId) { fUserId = aUserId; }

private:
    persistence::TObjectList<TStatsEvent> fEvents;
    persistence::TDateTime fStartTime;
    persistence::TDateTime fEndTime;
    int fLanguage = -1;
    int fRegion = -1;
    int fDesignMethod = -1;
    int fProgram = -1;
    int fModule = -1;
    int fSupervisorRole = -1;
    QString fUserId;
};

// The sessions gathered for the upload (the merged file).
class TStatsSessionList
{
    VYX_PERSIST_CLASS(TStatsSessionList, void, "Stats.Classes")
public:
    virtual ~TStatsSessionList() = default;

    const persistence::TObjectList<TStatsSession>& Items() const { return fItems; }
    TStatsSession* Add(std::unique_ptr<TStatsSession> aSession) { return fItems.Add(std::move(aSession)); }
    void Clear() { fItems.Clear(); }
    // The list replaces the present items only when the whole file has been read.
    bool LoadFromFile(const QString& aFile);
    bool SaveToFile(const QString& aFile) const;
    // Appends the session of one session file; an empty user id is filled from the configuration.
    // A session the list holds already (Contains) is not appended again. False, the list unchanged,
    // when the file cannot be read.
    bool LoadSessionData(const QString& aFile);
    // Whether the list holds a session with the same times, user and module.
    bool Contains(const TStatsSession& aSession) const;

private:
    persistence::TObjectList<TStatsSession> fItems;
};

} // namespace app
