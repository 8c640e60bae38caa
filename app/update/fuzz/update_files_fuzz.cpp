// Fuzz target of the update client's files: any text as the update settings, the proxy settings and
// the update manifest is taken or refused, never with harm; settings written again read back the same.
#include "app/update/update_meta.h"
#include "app/update/update_settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const app::TUpdateSettings settings(text);
    if (app::TUpdateSettings(settings.SaveToJson(false)) != settings)
        std::abort(); // the settings the program writes must read back
    const app::TProxySettings proxy(text);
    proxy.SaveToJson(false);
    app::TUpdateMetaManifest manifest;
    if (manifest.LoadFromJsonString(text))
        manifest.SaveToJsonString(false);
    return 0;
}

// Seeds: the three files as the program writes them, with values other than the defaults.
extern "C" void VyxFuzzerSeeds(void (*add)(const std::uint8_t*, std::size_t))
{
    app::TUpdateSettings settings;
    settings.AllowCheckForUpdates = app::acOnRequest;
    settings.IntervalCheckForUpdates = app::icMonthly;
    app::TProxySettings proxy;
    proxy.Manual = true;
    proxy.Manual_Address = QStringLiteral("proxy.example.invalid");
    proxy.Manual_Port = 3128;
    proxy.Manual_Auth = true;
    proxy.Manual_Username = QStringLiteral("anna");
    app::TUpdateMetaManifest manifest;
    app::TUpdateChannel* channel = manifest.NewChannel();
    channel->Name = QStringLiteral("stable");
    channel->SubPath = QStringLiteral("stable");
    channel->EulaVersion = 2;
    app::TUpdateModule* module = channel->NewModule();
    module->Name = QStringLiteral("program");
    module->ManifestFile = QStringLiteral("program.json");
    for (const QString& text :
         {settings.SaveToJson(true), proxy.SaveToJson(true), manifest.SaveToJsonString(true)}) {
        const QByteArray bytes = text.toUtf8();
        add(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    }
}
