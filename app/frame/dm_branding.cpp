// The branding data.
#include "app/frame/dm_branding.h"

#include "app/platform/settings_keys.h"
#include "core/objectstore/registry_helper.h"
#include "model/get_resources.h"

namespace app {

std::unique_ptr<TdmBranding> dmBranding;

TdmBranding::TdmBranding() = default;
TdmBranding::~TdmBranding() = default;

QString TdmBranding::GetProgramName()
{
    return QStringLiteral("Vyx engineering software");
}

QString TdmBranding::GetProjectName()
{
    const bool german =
        model::GlobalResources != nullptr && model::GlobalResources->LanguageID() == model::kLanguageGerman;
    return german ? QStringLiteral("Vyx engineering software Projekte")
                  : QStringLiteral("Vyx engineering software projects");
}

bool TdmBranding::GetScrewFilter()
{
    return objectstore::TRegistryHelper::GetValueOrDefault(
               objectstore::HKEY_CURRENT_USER, QLatin1String(kKeyScrew), QStringLiteral("Screw_Filter"),
               std::int32_t(0)) != 0;
}

void TdmBranding::SetScrewFilter(bool aValue)
{
    objectstore::TRegistryHelper::SetValue(objectstore::HKEY_CURRENT_USER, QLatin1String(kKeyScrew),
                                           QStringLiteral("Screw_Filter"), std::int32_t(aValue ? 1 : 0));
}

} // namespace app
