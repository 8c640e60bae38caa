// The registration of the on-rafter modules.
#include "modules/onrafter/register_module.h"

#include "app/frame/module_registry.h"
#include "modules/onrafter/forms/ad_form.h"
#include "modules/onrafter/forms/ad_ribbon_form.h"

namespace modules::onrafter {

void RegisterModule()
{
    // The chooser draws the cards of both modules itself.
    app::TModuleRegistry::Instance().Register(
        app::MakeModuleDescriptor<TfrmADRibbon, TfrmAD>(model::TSkarvelApplication::AD));
    app::TModuleRegistry::Instance().Register(
        app::MakeModuleDescriptor<TfrmADNailRibbon, TfrmADNail>(model::TSkarvelApplication::ADNail));
}

} // namespace modules::onrafter
