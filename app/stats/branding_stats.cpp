// The product's statistics identifiers from the user's settings and the open project.
#include "app/stats/branding_stats.h"

#include "app/platform/settings_keys.h"
#include "core/objectstore/registry_helper.h"
#include "model/dm_skarvel.h"
#include "model/project/skarvel_position.h"
#include "model/project/skarvel_project.h"

namespace app {

int TBrandingStats::GetLanguageID()
{
    // Reads "Language" under kKeyVyx in the current user's registry. A missing value reads as 0,
    // which maps to 1.
    return GetLanguageID(objectstore::TRegistryHelper::GetValueOrDefault(
        objectstore::HKEY_CURRENT_USER, QString::fromLatin1(kKeyVyx), QStringLiteral("Language"),
        std::int32_t(0)));
}

int TBrandingStats::GetLanguageID(std::int32_t aLanguage)
{
    // Only 2057 maps to 2; any other code, such as 1031, gives 1.
    return aLanguage == 2057 ? 2 : 1;
}

int TBrandingStats::GetDesignMethodID()
{
    // Without the data module or an open project, the result is 1, the same as for an unlisted
    // design code.
    const model::TSkarvelProject* project =
        model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
    return project != nullptr ? GetDesignMethodID(project->ProgramOptions().Design()) : 1;
}

int TBrandingStats::GetDesignMethodID(engineering::TTCD aDesign)
{
    switch (aDesign) {
    case engineering::tcdEC_AT:
        return 2;
    case engineering::tcdEC_CH:
        return 3;
    case engineering::tcdEC_FR:
        return 4;
    case engineering::tcdEC_IT:
        return 5;
    default:
        return 1;
    }
}

int TBrandingStats::GetModuleID()
{
    const model::TSkarvelProject* project =
        model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
    // Both a missing project and a project without a current position give 1.
    const model::TSkarvelPosition* position = project != nullptr ? project->CurrentPosition() : nullptr;
    return position != nullptr ? GetModuleID(position->Application()) : 1;
}

int TBrandingStats::GetModuleID(model::TSkarvelApplication aApplication)
{
    switch (aApplication) {
    case model::TSkarvelApplication::AD:
        return 2;
    case model::TSkarvelApplication::AL:
        return 3;
    case model::TSkarvelApplication::ALNail:
        return 4;
    default:
        return 1;
    }
}

} // namespace app
