// The manifest of the update channels ("meta.json") as the program keeps it. The program never
// fetches a manifest and never runs what one names; its module paths stay inside the update folder.
#pragma once

#include "app/update/update_utils.h"

#include <QString>

#include <memory>
#include <vector>

namespace persistence {
class TJSONObject;
}

namespace app {

class TUpdateModule
{
public:
    QString Name;
    QString Typ;
    QString ManifestFile;
    QString GetDescription() const;
};

class TUpdateChannel
{
public:
    TUpdateChannel() = default;
    TUpdateChannel(const TUpdateChannel& aSource) { Assign(aSource); }
    TUpdateChannel& operator=(const TUpdateChannel& aSource)
    {
        Assign(aSource);
        return *this;
    }
    void Assign(const TUpdateChannel& aSource);
    TUpdateModule* NewModule();
    QString GetDescription() const;

    QString Name;
    QString SubPath;
    QString Typ;
    TFileVersion Version;
    int EulaVersion = 0;
    std::vector<std::unique_ptr<TUpdateModule>> Modules;
};

class TUpdateMetaManifest
{
public:
    TUpdateMetaManifest() = default;
    TUpdateMetaManifest(const TUpdateMetaManifest& aSource) { Assign(aSource); }
    void Assign(const TUpdateMetaManifest& aSource);
    void Clear();
    TUpdateChannel* NewChannel();
    // The first channel of that name, without regard to case; none when there is none.
    const TUpdateChannel* GetByName(const QString& aChannelName) const;

    // True only when the text is a JSON object with "channels" and every channel has "modules".
    bool LoadFromJsonString(const QString& aJsonString);
    // Through the persistence envelope (compressed or plain).
    bool LoadFromFile(const QString& aFile);
    QString SaveToJsonString(bool aPretty) const;
    bool SaveToFile(const QString& aFile) const;

    // Every module's manifest without its folder.
    void DropPaths();
    // Every module's manifest below the base; a manifest that would leave the base is refused and
    // becomes empty (false then).
    bool MakePathsAbsolute(const QString& aBasePath);
    void MakePathsRelative(const QString& aBasePath);

    QString Name;
    std::vector<std::unique_ptr<TUpdateChannel>> Channels;

private:
    bool load(const persistence::TJSONObject& aJson);
};

} // namespace app
