// The configuration the program shares with an update client: folders, file names, settings values
// and the update feed; and the start of an update client, which happens only when one is installed
// in the program's own folder. The program never downloads or runs anything else.
#pragma once

#include "app/update/update_settings.h"
#include "app/update/update_utils.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace app {

class TUpdateMetaManifest;
class TUpdateChannel;
class TUpdateModule;

// The folders of the update system, each ending with '/'. Linux has no Windows or system folder
// and no Common Files: those stay empty.
struct TUpdatePaths
{
    QString CommonFilesDir;
    QString ProgramFilesDir;
    QString ProgramDataDir;
    QString WindowsDir;
    QString SystemDir;
    QString InstallDir;
    QString UpdateDownloadDir;
    QString UpdateLogDir;
    QString UpdateConfigDir;
    void Clear() { *this = TUpdatePaths(); }
};

class TCustomUpdateConfig
{
public:
    virtual ~TCustomUpdateConfig() = default;
    // Fills the folders; called once after construction by the instance's creator.
    void InitPaths();
    const TUpdatePaths& Paths() const { return fPaths; }

    virtual QString Dir_Install() const = 0;
    virtual QString Dir_UpdateClient() const = 0;
    virtual QString Dir_UpdateLog() const;
    virtual QString Dir_UpdateConfig() const = 0;
    virtual QString FileName_UpdateClient() const = 0;
    virtual QString FileName_UpdateHelper() const = 0;
    virtual QString Registry_Key() const = 0;
    virtual QString RegValue_EulaVersion() const { return QStringLiteral("EulaVersion"); }
    virtual QString RegValue_UpdateVersion() const { return QStringLiteral("UpdateVersion"); }
    virtual QString RegValue_UpdateChannel() const { return QStringLiteral("UpdateChannel"); }
    virtual QString RegValue_UpdateChannelSwitchPending() const
    {
        return QStringLiteral("UpdateChannelSwitchPending");
    }
    virtual QString Placeholder_InstallDir() const { return QStringLiteral("[InstallDir]"); }
    virtual QString FileName_MetaManifest() const { return QStringLiteral("meta.json"); }
    virtual QString ServiceName() const = 0;
    virtual QString UpdateFeed() const = 0;
    // The folder of a placeholder ("[WinDir]", "[InstallDir]", ... without regard to case); empty
    // for any other text.
    virtual QString ResolveSpecialDir(const QString& aSpecialDir) const;
    virtual bool UseCacheBusting() const { return false; }
    virtual QString Mailslot_Prefix() const = 0;
    virtual bool IsUpdateEnabled() const { return true; }
    // The manifest's first channel; none for no manifest or no channel.
    virtual const TUpdateChannel* GetUpdateChannel(const TUpdateMetaManifest* aMetaManifest) const;
    virtual bool ShouldUpdateModule(const TUpdateMetaManifest*, const TUpdateChannel*,
                                    const TUpdateModule*) const
    {
        return true;
    }
    virtual TUpdateSettings DefaultSettings() const;
    virtual void Hook_ServiceCreated() {}
    virtual void Hook_InstallDoneShown() {}
    virtual bool Stats_IsUploadEnabled() const { return false; }
    virtual bool Stats_Upload() { return false; }

    QString File_UpdateClient() const;
    QString File_UpdateHelper() const;
    static QString FileName_UpdateSettings() { return QStringLiteral("update.settings.json"); }
    static QString FileName_ProxySettings() { return QStringLiteral("update.proxy.json"); }
    static QString FileName_LastBitsJob() { return QStringLiteral("update.resume.json"); }
    static QString FileName_UpdateState() { return QStringLiteral("update.state.json"); }
    static QString FileName_ServiceLog() { return QStringLiteral("update.service.log"); }
    static QString FileName_FilesLog() { return QStringLiteral("update.log"); }
    // The manifest's address (never fetched by the program).
    QString Url_UpdateFeed() const;
    QString Mailslot_ServerName_Client() const;
    QString Mailslot_ServerName_Service() const;
    QString FormatBitsJobName(const QString& aJobName, const QDateTime& aJobDate) const;

    // Settings values under Registry_Key; the machine-wide ones can only be read here.
    int EulaVersion() const;
    int AcceptedEulaVersion() const;
    bool SetEulaVersion(int aValue);
    bool SetAcceptedEulaVersion(int aValue);
    TFileVersion UpdateVersion() const;
    QString UpdateChannelName() const;
    bool UpdateChannelSwitchPending() const;
    QDateTime LastUpdateCheck() const;
    QDateTime LastUpdateInstall() const;

private:
    TUpdatePaths fPaths;
};

// The product's configuration.
class TUpdateConfig : public TCustomUpdateConfig
{
public:
    // The folder of the running program.
    QString Dir_Install() const override;
    QString Dir_UpdateClient() const override { return Dir_Install(); }
    // "Update/" below the user's configuration folder (QStandardPaths::AppConfigLocation).
    QString Dir_UpdateConfig() const override;
    QString FileName_UpdateClient() const override { return QStringLiteral("Vyx.Update"); }
    QString FileName_UpdateHelper() const override { return QStringLiteral("Vyx.Update.Helper"); }
    QString Registry_Key() const override;
    QString ServiceName() const override { return QStringLiteral("VyxUpdateSvc"); }
    QString UpdateFeed() const override;
    QString Mailslot_Prefix() const override { return QStringLiteral("vyx\\"); }
    bool Stats_IsUploadEnabled() const override { return true; }
    // Merges and sends the usage statistics, the second attempt through the proxy of the proxy
    // settings; true when sent (or when collection is off). The program itself never calls it.
    bool Stats_Upload() override;
};

// The process-wide configuration, made on first use from the configuration class.
TCustomUpdateConfig& UpdateConfig();
using TUpdateConfigClass = std::unique_ptr<TCustomUpdateConfig> (*)();
// Chooses the class of the configuration and frees the instance made so far (GUI thread only).
void SetUpdateConfigClass(TUpdateConfigClass aClass);

// Whether an update client is installed: an executable file of the client's name in its folder.
bool UpdateClientInstalled();
// Starts the installed update client with the arguments, without waiting; nothing when none is
// installed or updates are off. True when a client was started.
bool StartUpdateClient(const QStringList& aArguments);
// How a client is started (QProcess::startDetached with an argument list); tests replace it.
using TProgramLauncher = std::function<bool(const QString& aProgram, const QStringList& aArguments)>;
TProgramLauncher& UpdateClientLauncher();

} // namespace app
