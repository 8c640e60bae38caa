// The configuration of the usage statistics: whether they are collected, where the files lie, who
// the user and the installation are, where the statistics service is; and the persistence flavour
// of the statistics files.
#pragma once

#include "core/persistence/gen2/persist_json.h"

#include <QString>

#include <memory>

namespace app {

class TCustomStatsConfig
{
public:
    virtual ~TCustomStatsConfig() = default;

    // A new user id: a lower-case GUID without braces (8-4-4-4-12 hexadecimal digits).
    virtual QString NewUserId() const;
    // Collection is off unless the machine-wide settings hold "NoUpload" = false: a missing value,
    // a missing file or a value that cannot be read as a Boolean mean off. The switch belongs to
    // whoever installs the program, so an unconfigured machine sends and keeps nothing.
    virtual bool IsCollectionEnabled() const;
    // The statistics service's endpoint: the machine-wide "ServerUrl" when it is an https address,
    // else empty (no upload).
    virtual QString GetServerUrl() const;
    // The statistics folder, ending with '/'.
    virtual QString GetDataPath() const = 0;
    // The merged file "merged.dat" in the statistics folder.
    QString GetDataPathFile() const;
    virtual int GetCompanyId() const = 0;
    // The user's "User" value; a missing or blank value is replaced by a new id, which is stored.
    // Empty while collection is off (no id is made or kept then) and when the new id cannot be
    // stored (a new id each time would count one user many times).
    virtual QString GetUserId() const;
    virtual QString GetInstallationId() const;
};

// The product's configuration.
class TStatsConfig : public TCustomStatsConfig
{
public:
    // "Stats/" below the user's application data folder (QStandardPaths::AppDataLocation).
    QString GetDataPath() const override;
    int GetCompanyId() const override { return 2; }
    // The machine-wide "InstallType" of the program, empty when it is missing.
    QString GetInstallationId() const override;
};

// The process-wide configuration, created on first use from the configuration class (TStatsConfig
// unless SetStatsConfigClass chose another).
TCustomStatsConfig& StatsConfig();
using TStatsConfigClass = std::unique_ptr<TCustomStatsConfig> (*)();
// Chooses the class of the configuration and frees the instance made so far (GUI thread only).
void SetStatsConfigClass(TStatsConfigClass aClass);

// The statistics files' flavour: the .NET JSON form with the type key "_type" and lists written
// as plain arrays.
class TStatsPersist : public persistence::gen2::TPersist_Json_DotNet
{
public:
    std::unique_ptr<persistence::gen2::TPersist> MakePersist() const override;
    // Fields only, in declaration order, nested objects included, never one created for a missing
    // member; type names only where a member asks for them (the events).
    static persistence::gen2::TPersistInstanceOptions InstanceOptions();
};

} // namespace app
