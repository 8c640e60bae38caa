// The project: change queue, current position and the project file.
#include "model/project/skarvel_project.h"

#include "core/persistence/diagnostics.h"
#include "core/persistence/gen1/json_persist.h"
#include "core/persistence/gen1/json_proxy.h"
#include "core/persistence/gen1/persist_utils.h"
#include "core/persistence/json_value.h"

#include <algorithm>

namespace model {

using persistence::gen1::TJsonObjectProxy;
using persistence::gen1::TJsonPersist;
using persistence::gen1::TPersistUtils;

namespace {

const QString cVersion = QStringLiteral("@Version");
const QString cSkarvelProject = QStringLiteral("@SkarvelProject");
const QString cCurrentPosition = QStringLiteral("@FCurrentPosition");
const QString cPositions = QStringLiteral("FPositions");
const QString cProjectInfo = QStringLiteral("FProjectInfo");

// The project file: compressed envelope around compact JSON text.
const persistence::gen1::TPersistSaveOptions cProjectFileOptions{persistence::gen1::pscCompressed,
                                                                 persistence::gen1::psoCompact};

TLoadProjectStatus fail(TLoadProjectStatus status, QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
    return status;
}

// The version of the file: 0 without "@Version"; false when the key holds no whole number.
bool readVersion(TJsonObjectProxy* root, std::int64_t& version)
{
    version = 0;
    const persistence::TJSONValue* value = root->GetJsonValue(cVersion);
    if (!value)
        return true;
    return value->IsNumber() && value->AsNumber()->ToInt64(version);
}

} // namespace

TSkarvelProject::TSkarvelProject()
{
    FNotifyChangeManager.SetOnDone([this] { DoNotifyChangeDone(); });
    FProgramOptions.LoadFromRegistry();
}

TSkarvelProject::~TSkarvelProject()
{
    FCurrentPosition = nullptr;
    FPositions.Clear();
    FProgramOptions.SaveToRegistry();
}

TSkarvelPosition* TSkarvelProject::CurrentPosition() const
{
    return FPositions.IndexOf(FCurrentPosition) >= 0 ? FCurrentPosition : nullptr;
}

void TSkarvelProject::SetCurrentPosition(TSkarvelPosition* value)
{
    FCurrentPosition = FPositions.IndexOf(value) >= 0 ? value : nullptr;
}

void TSkarvelProject::QueueNotifyChange(std::int32_t aLastChangedItem, bool aIsUserAction)
{
    FNotifyChangeManager.QueueNotifyChange(aLastChangedItem, aIsUserAction);
}

void TSkarvelProject::SetChanged(bool value)
{
    FChanged = value;
    if (value)
        QueueNotifyChange(FLastChangedItem, true);
}

void TSkarvelProject::DoNotifyChangeDone()
{
    if (const TProc done = FOnNotifyChangeDone)
        done();
}

// ---- project file ------------------------------------------------------------------

void TSkarvelProject::SaveToJson(persistence::TJSONObject& aJson) const
{
    TJsonPersist persist;
    TJsonObjectProxy* project = persist.SetRootObject(&aJson)->AddObject(cSkarvelProject);
    project->AddValue(cCurrentPosition, std::int32_t(FPositions.IndexOf(CurrentPosition())));
    FPositions.SaveToJson(project->AddArray(cPositions));
    FProjectInfo.SaveToJson(project->AddObject(cProjectInfo));
}

bool TSkarvelProject::SaveToFile(const QString& aFile, QString* aError) const
{
    persistence::TJSONObject json;
    SaveToJson(json);
    return TPersistUtils::Json_SaveToFile(&json, aFile, cProjectFileOptions, aError);
}

TLoadProjectStatus TSkarvelProject::LoadFromFile(const QString& aFile, QString* aReason, QStringList* aNotes,
                                                 const TProc& aBeforeChange,
                                                 persistence::TKeyTwice* aKeyTwice,
                                                 std::vector<int>* aUnreadPositions)
{
    if (aNotes)
        aNotes->clear();
    TJsonPersist persist;
    TJsonObjectProxy* root = nullptr;
    QString why;
    if (aKeyTwice)
        *aKeyTwice = {};
    if (aUnreadPositions)
        aUnreadPositions->clear();
    if (!TPersistUtils::Json_LoadFromFile(aFile, &persist, root, &why))
        return fail(lpError_InvalidFile, aReason, why);
    const std::optional<persistence::TKeyTwice> twice =
        root && root->JsonObject() ? persistence::FindKeyTwice(*root->JsonObject()) : std::nullopt;
    if (twice) {
        if (aKeyTwice)
            *aKeyTwice = *twice;
        return fail(
            lpError_InvalidFile, aReason,
            QStringLiteral("the key \"%1\" stands twice in one object (%2)").arg(twice->key, twice->path));
    }
    const TLoadProjectStatus status = LoadFromJson(root, aReason, aBeforeChange, aUnreadPositions);
    if (status == lpSuccess && aNotes)
        *aNotes = persist.Diagnostics().Messages();
    return status;
}

TLoadProjectStatus TSkarvelProject::LoadFromJson(TJsonObjectProxy* aRoot, QString* aReason,
                                                 const TProc& aBeforeChange,
                                                 std::vector<int>* aUnreadPositions)
{
    std::int64_t version = 0;
    if (!readVersion(aRoot, version))
        return fail(lpError_InvalidFile, aReason, QStringLiteral("\"@Version\" is no whole number"));
    if (version > cFileVersion)
        return fail(lpError_TooNew, aReason,
                    QStringLiteral("the file has format version %1, newer than this program's %2")
                        .arg(version)
                        .arg(cFileVersion));
    if (LoadVersion0(aRoot, aReason, aBeforeChange, aUnreadPositions))
        return lpSuccess;
    return version < cFileVersion ? lpError_TooOld : lpError_InvalidFile;
}

bool TSkarvelProject::LoadVersion0(TJsonObjectProxy* aRoot, QString* aReason, const TProc& aBeforeChange,
                                   std::vector<int>* aUnreadPositions)
{
    TJsonObjectProxy* project = aRoot ? aRoot->GetObject(cSkarvelProject) : nullptr;
    if (!project) {
        fail(lpError_InvalidFile, aReason, QStringLiteral("\"@SkarvelProject\" is missing"));
        return false;
    }
    const std::int32_t wanted = project->GetValueOrDefault<std::int32_t>(cCurrentPosition, 0);
    // Everything is read into new objects first: the project changes only when all was read.
    TSkarvelPositionList positions;
    TSkarvelProjectInfo info;
    QString reason;
    const bool positionsRead =
        positions.LoadFromJson(project->GetArray(cPositions), &reason, aUnreadPositions);
    const bool infoRead = info.LoadFromJson(project->GetObject(cProjectInfo));
    if (!positionsRead || !infoRead) {
        fail(lpError_InvalidFile, aReason, reason);
        return false;
    }
    if (aBeforeChange)
        aBeforeChange();
    FCurrentPosition = nullptr;
    FPositions.Swap(positions);
    FProjectInfo = info;
    // A project saved without positions (the frame saves one) opens as a new project does: without a
    // current position.
    if (FPositions.Count() > 0)
        FCurrentPosition = FPositions.Get(std::clamp<int>(wanted, 0, FPositions.Count() - 1));
    return true;
}

} // namespace model
