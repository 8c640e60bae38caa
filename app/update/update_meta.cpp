// The update manifest's JSON form.
#include "app/update/update_meta.h"

#include "core/persistence/gen2/persist_json.h"
#include "core/persistence/json_value.h"

#include <QFileInfo>

namespace app {

using persistence::TJSONArray;
using persistence::TJSONNumber;
using persistence::TJSONObject;
using persistence::TJSONString;
using persistence::TJSONValue;
using persistence::gen2::TPersist_Json;

namespace {

// Gives the key's text only when it is present and a JSON string; a missing key or a value of any
// other kind gives an empty QString, so one odd field never makes load fail.
QString StringOf(const TJSONObject& aJson, const char* aKey)
{
    const TJSONValue* value = aJson.GetValue(QString::fromLatin1(aKey));
    return value != nullptr && value->IsString() ? value->Value() : QString();
}

void AddString(TJSONObject& aJson, const char* aKey, const QString& aValue)
{
    aJson.AddPair(QString::fromLatin1(aKey), std::make_unique<TJSONString>(aValue));
}

} // namespace

// With Name "Core", Typ "app" and ManifestFile "core.json" this gives "Core (Type: app, Manifest:
// core.json)"; with an empty Typ the type part and its comma are left out.
QString TUpdateModule::GetDescription() const
{
    QString text = Name + QStringLiteral(" (");
    if (!Typ.isEmpty())
        text += QStringLiteral("Type: ") + Typ + QStringLiteral(", ");
    return text + QStringLiteral("Manifest: ") + ManifestFile + QLatin1Char(')');
}

void TUpdateChannel::Assign(const TUpdateChannel& aSource)
{
    // The guard is needed because Modules is cleared before copying, which on self-assignment
    // would destroy the source's modules first; each module is then copied into a new object, so
    // the two channels share none.
    if (&aSource == this)
        return;
    Name = aSource.Name;
    SubPath = aSource.SubPath;
    Typ = aSource.Typ;
    Version = aSource.Version;
    EulaVersion = aSource.EulaVersion;
    Modules.clear();
    for (const auto& module : aSource.Modules)
        Modules.push_back(std::make_unique<TUpdateModule>(*module));
}

// The returned pointer belongs to Modules and stays valid while the vector grows, since only the
// owning pointers move, but not past Assign on this channel or its destruction.
TUpdateModule* TUpdateChannel::NewModule()
{
    Modules.push_back(std::make_unique<TUpdateModule>());
    return Modules.back().get();
}

// Empty SubPath and Typ parts are skipped, while Version and EulaVersion always appear, so a fresh
// channel still ends in "EulaVersion: 0".
QString TUpdateChannel::GetDescription() const
{
    QString text = Name + QStringLiteral(" (");
    if (!SubPath.isEmpty())
        text += QStringLiteral("SubPath: ") + SubPath + QStringLiteral(", ");
    if (!Typ.isEmpty())
        text += QStringLiteral("Type: ") + Typ + QStringLiteral(", ");
    return text + QStringLiteral("Version: ") + Version.AsString() + QStringLiteral(", EulaVersion: ") +
           QString::number(EulaVersion) + QLatin1Char(')');
}

// Each channel is copied through the TUpdateChannel copy constructor, which runs its Assign and so
// copies the modules too.
void TUpdateMetaManifest::Assign(const TUpdateMetaManifest& aSource)
{
    if (&aSource == this)
        return;
    Name = aSource.Name;
    Channels.clear();
    for (const auto& channel : aSource.Channels)
        Channels.push_back(std::make_unique<TUpdateChannel>(*channel));
}

void TUpdateMetaManifest::Clear()
{
    Name.clear();
    Channels.clear();
}

TUpdateChannel* TUpdateMetaManifest::NewChannel()
{
    Channels.push_back(std::make_unique<TUpdateChannel>());
    return Channels.back().get();
}

const TUpdateChannel* TUpdateMetaManifest::GetByName(const QString& aChannelName) const
{
    for (const auto& channel : Channels) {
        if (channel->Name.compare(aChannelName, Qt::CaseInsensitive) == 0)
            return channel.get();
    }
    return nullptr;
}

bool TUpdateMetaManifest::load(const TJSONObject& aJson)
{
    // The manifest is emptied before anything is read, so a false result still leaves what was
    // read so far: the name when "channels" is missing, or every channel when one of them lacks
    // "modules".
    Clear();
    Name = StringOf(aJson, "name");
    const TJSONValue* channels = aJson.GetValue(QStringLiteral("channels"));
    if (channels == nullptr || !channels->IsArray())
        return false;
    bool complete = true;
    const TJSONArray& list = *channels->AsArray();
    // Entries that are not objects are skipped without touching the result; only a channel without
    // a "modules" array makes it false.
    for (int i = 0; i < list.Count(); ++i) {
        const TJSONObject* item = list.Get(i)->AsObject();
        if (item == nullptr)
            continue;
        // The channel is added before its modules are checked, so a channel lacking "modules" is
        // kept with its name, path, type and versions but no modules.
        TUpdateChannel* channel = NewChannel();
        channel->Name = StringOf(*item, "name");
        channel->SubPath = StringOf(*item, "subpath");
        channel->Typ = StringOf(*item, "type");
        channel->Version = TFileVersion(StringOf(*item, "version"));
        // EulaVersion keeps its default 0 when the key is missing, is not a number, or ToInt64
        // reports failure.
        std::int64_t eula = 0;
        const TJSONValue* eulaValue = item->GetValue(QStringLiteral("eula-version"));
        if (eulaValue != nullptr && eulaValue->IsNumber() && eulaValue->AsNumber()->ToInt64(eula))
            channel->EulaVersion = int(eula);
        const TJSONValue* modules = item->GetValue(QStringLiteral("modules"));
        if (modules == nullptr || !modules->IsArray()) {
            complete = false;
            continue;
        }
        const TJSONArray& moduleList = *modules->AsArray();
        for (int j = 0; j < moduleList.Count(); ++j) {
            const TJSONObject* moduleItem = moduleList.Get(j)->AsObject();
            if (moduleItem == nullptr)
                continue;
            TUpdateModule* module = channel->NewModule();
            module->Name = StringOf(*moduleItem, "name");
            module->Typ = StringOf(*moduleItem, "type");
            module->ManifestFile = StringOf(*moduleItem, "manifest");
        }
    }
    return complete;
}

bool TUpdateMetaManifest::LoadFromJsonString(const QString& aJsonString)
{
    // Text that does not parse to an object returns false without calling load, so the manifest
    // keeps its previous contents; only a parsed object clears it.
    const auto json = TPersist_Json::TryParseJsonObject(aJsonString);
    return json != nullptr && load(*json);
}

bool TUpdateMetaManifest::LoadFromFile(const QString& aFile)
{
    std::unique_ptr<TJSONObject> json;
    return TPersist_Json::Json_LoadFromFile(aFile, json) && json != nullptr && load(*json);
}

// Writes exactly the keys load reads, each one even when empty, and "eula-version" as a number, so
// a saved manifest loads back with the same fields.
QString TUpdateMetaManifest::SaveToJsonString(bool aPretty) const
{
    TJSONObject json;
    AddString(json, "name", Name);
    auto channels = std::make_unique<TJSONArray>();
    for (const auto& channel : Channels) {
        auto item = std::make_unique<TJSONObject>();
        AddString(*item, "name", channel->Name);
        AddString(*item, "subpath", channel->SubPath);
        AddString(*item, "type", channel->Typ);
        AddString(*item, "version", channel->Version.AsString());
        item->AddPair(QStringLiteral("eula-version"), std::make_unique<TJSONNumber>(channel->EulaVersion));
        auto modules = std::make_unique<TJSONArray>();
        for (const auto& module : channel->Modules) {
            auto moduleItem = std::make_unique<TJSONObject>();
            AddString(*moduleItem, "name", module->Name);
            AddString(*moduleItem, "type", module->Typ);
            AddString(*moduleItem, "manifest", module->ManifestFile);
            modules->Add(std::move(moduleItem));
        }
        item->AddPair(QStringLiteral("modules"), std::move(modules));
        channels->Add(std::move(item));
    }
    json.AddPair(QStringLiteral("channels"), std::move(channels));
    return TPersist_Json::Json_SaveToString(
        &json, {persistence::gen2::pscUncompressed,
                aPretty ? persistence::gen2::psoPrettyPrint : persistence::gen2::psoCompact});
}

bool TUpdateMetaManifest::SaveToFile(const QString& aFile) const
{
    // The file is written from this object's compact text parsed back into a JSON object, so a
    // false result also covers text that does not parse; the file itself is always uncompressed
    // and pretty-printed.
    const auto json = TPersist_Json::TryParseJsonObject(SaveToJsonString(false));
    return json != nullptr &&
           TPersist_Json::Json_SaveToFile(
               json.get(), aFile, {persistence::gen2::pscUncompressed, persistence::gen2::psoPrettyPrint});
}

// Only the last path component survives: "mods/core.json" becomes "core.json", and a path ending
// in a separator becomes empty.
void TUpdateMetaManifest::DropPaths()
{
    for (const auto& channel : Channels) {
        for (const auto& module : channel->Modules)
            module->ManifestFile = QFileInfo(module->ManifestFile).fileName();
    }
}

bool TUpdateMetaManifest::MakePathsAbsolute(const QString& aBasePath)
{
    // Once a non-empty manifest comes back empty, or an empty one comes back non-empty, the flag
    // stays false, but the loop goes on and every later module is still converted.
    bool inside = true;
    for (const auto& channel : Channels) {
        for (const auto& module : channel->Modules) {
            const QString path = TUpdateUtils::MakePathAbsolute(aBasePath, module->ManifestFile);
            inside = inside && (path.isEmpty() == module->ManifestFile.isEmpty());
            module->ManifestFile = path;
        }
    }
    return inside;
}

void TUpdateMetaManifest::MakePathsRelative(const QString& aBasePath)
{
    for (const auto& channel : Channels) {
        for (const auto& module : channel->Modules)
            module->ManifestFile = TUpdateUtils::MakePathRelative(aBasePath, module->ManifestFile);
    }
}

} // namespace app
