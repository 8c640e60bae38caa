// The project, the one document of the program: its positions with the current one, the header
// texts, the program options, the changed flag and the change queue, and the project file.
#pragma once

#include "model/project/notify_change_manager.h"
#include "model/project/skarvel_position_list.h"
#include "model/project/skarvel_program_options.h"
#include "model/project/skarvel_project_info.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace persistence {
class TJSONObject;
struct TKeyTwice;
} // namespace persistence
namespace persistence::gen1 {
class TJsonObjectProxy;
}

namespace model {

// The outcome of opening a project file.
enum TLoadProjectStatus : std::uint8_t
{
    lpSuccess = 0,
    lpError_TooOld = 1,     // "@Version" below the current format version and not readable
    lpError_TooNew = 2,     // "@Version" above the current format version
    lpError_InvalidFile = 3 // no project file, or a damaged one
};

// The change codes that the program queues; codes from 100 on are the tags of the input controls.
enum TChangeCode : std::int32_t
{
    ccPositionChosen = 1,
    ccShowMembers = 2,
    ccShowLoads = 3,
    ccShowFasteners = 4,
    ccShowBuilding = 5,
    ccShowBattens = 6,
    ccShowSpacings = 7,
    ccDesignChanged = 8,
    ccRecalculate = 9,
    ccChooseResult = 10,
    ccShowResult = 11,
    ccRecomputeCurrentResult = 13,
    ccZoomIn = 14,
    ccZoomOut = 15,
    ccZoomAll = 16,
    ccResetView = 17,
    ccView3D = 18,
    ccViewSide = 19,
    ccViewFront = 20,
    ccClearHighlight = 21,
    ccRebuildDrawing = 24,
    ccFirstControlTag = 100
};

class TSkarvelProject
{
public:
    // The current format version of the project file.
    static constexpr std::int64_t cFileVersion = 0;

    // Loads the program options from the registry; no positions, no current position.
    TSkarvelProject();
    // Frees the positions and writes the program options back to the registry.
    ~TSkarvelProject();
    TSkarvelProject(const TSkarvelProject&) = delete;
    TSkarvelProject& operator=(const TSkarvelProject&) = delete;

    // Set by the frame after a successful open or save.
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& value) { FFileName = value; }
    TSkarvelProjectInfo& ProjectInfo() { return FProjectInfo; }
    const TSkarvelProjectInfo& ProjectInfo() const { return FProjectInfo; }
    TSkarvelProgramOptions& ProgramOptions() { return FProgramOptions; }
    const TSkarvelProgramOptions& ProgramOptions() const { return FProgramOptions; }
    TSkarvelPositionList& Positions() { return FPositions; }
    const TSkarvelPositionList& Positions() const { return FPositions; }

    // A position of the list, or null; a position that is no longer (or never was) in the list
    // reads as null.
    TSkarvelPosition* CurrentPosition() const;
    // Takes the position only when it is in the list; anything else makes it null.
    void SetCurrentPosition(TSkarvelPosition* value);

    // How every part of the program announces a change (see TChangeCode).
    void QueueNotifyChange(std::int32_t aLastChangedItem, bool aIsUserAction);
    const TNotifyChange& OnChange() const { return FNotifyChangeManager.OnChange(); }
    void SetOnChange(TNotifyChange value) { FNotifyChangeManager.SetOnChange(std::move(value)); }
    // Called once after each drain of the change queue.
    const TProc& OnNotifyChangeDone() const { return FOnNotifyChangeDone; }
    void SetOnNotifyChangeDone(TProc value) { FOnNotifyChangeDone = std::move(value); }
    TNotifyChangeManager& NotifyChangeManager() { return FNotifyChangeManager; }

    bool Changed() const { return FChanged; }
    // Setting true also queues (LastChangedItem, user action); setting false queues nothing.
    void SetChanged(bool value);
    // The tag of the control just edited; -1 before any.
    std::int32_t LastChangedItem() const { return FLastChangedItem; }
    void SetLastChangedItem(std::int32_t value) { FLastChangedItem = value; }

    // Writes the project file: compressed envelope, compact JSON text, through a temporary file
    // that replaces the old file only when everything was written, so a failed save leaves the
    // old file intact. Missing folders of the path are created. False with the reason in aError
    // when the file could not be written. FileName and Changed are left to the caller.
    bool SaveToFile(const QString& aFile, QString* aError = nullptr) const;
    // Reads the project file into new positions and project info and takes them over only when
    // the whole file was read; otherwise the project stays exactly as it was and the status (and
    // aReason, when given) says why. A file without positions opens as a project without positions
    // and without a current position; otherwise the current position becomes the one the file
    // names, bounded to the list. After a successful open aNotes,
    // when given, lists what the file held that could not be taken as it stood: members that could
    // not be read (they keep their defaults) and values outside the input ranges (brought back into
    // range). FileName and Changed are left to the caller.
    // aBeforeChange, when given, runs once the whole file was read and just before the project takes
    // the new positions, so that views of the old positions can let go of them first; it does not
    // run when the open fails.
    // A file in which one object holds a key twice is refused (lpError_InvalidFile): which of the two
    // values the file means is not for the reader to choose. aKeyTwice, when given, then names the key
    // and its object's place; otherwise it is left empty.
    // So is a file whose "FPositions" holds an entry that makes no position (no object, or an "@Type"
    // that names no position class): opened without it, the project would lose that position at its
    // next save. aUnreadPositions, when given, then holds the places (from 0) of those entries;
    // otherwise it is left empty.
    TLoadProjectStatus LoadFromFile(const QString& aFile, QString* aReason = nullptr,
                                    QStringList* aNotes = nullptr, const TProc& aBeforeChange = {},
                                    persistence::TKeyTwice* aKeyTwice = nullptr,
                                    std::vector<int>* aUnreadPositions = nullptr);

private:
    void DoNotifyChangeDone();
    void SaveToJson(persistence::TJSONObject& aJson) const;
    TLoadProjectStatus LoadFromJson(persistence::gen1::TJsonObjectProxy* aRoot, QString* aReason,
                                    const TProc& aBeforeChange, std::vector<int>* aUnreadPositions);
    bool LoadVersion0(persistence::gen1::TJsonObjectProxy* aRoot, QString* aReason,
                      const TProc& aBeforeChange, std::vector<int>* aUnreadPositions);

    QString FFileName;
    TSkarvelProjectInfo FProjectInfo;
    TSkarvelProgramOptions FProgramOptions;
    TSkarvelPositionList FPositions;
    TSkarvelPosition* FCurrentPosition = nullptr;
    TNotifyChangeManager FNotifyChangeManager;
    TProc FOnNotifyChangeDone;
    bool FChanged = false;
    std::int32_t FLastChangedItem = -1;
};

} // namespace model
