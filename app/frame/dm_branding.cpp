// The branding data.
#include "app/frame/dm_branding.h"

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

} // namespace app
