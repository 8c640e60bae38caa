// The registration of the general connection modules.
#include "modules/connection/register_module.h"

#include "app/frame/module_registry.h"
#include "modules/connection/forms/al_app_form.h"
#include "modules/connection/forms/al_ribbon_form.h"
#include "modules/connection/forms/alnail_app_form.h"
#include "modules/connection/forms/alnail_ribbon_form.h"

namespace modules::connection {

// Registers one descriptor per application kind, AL first and then ALNail, each pairing a ribbon
// form with an application form.
void RegisterModule()
{
    // Both registrations go to the same registry instance, so a module reached through either kind
    // is found through this one call.
    app::TModuleRegistry::Instance().Register(
        app::MakeModuleDescriptor<TfrmALRibbon, TfrmAL>(model::TSkarvelApplication::AL));

    // With nails.
    app::TModuleRegistry::Instance().Register(
        app::MakeModuleDescriptor<TfrmALNailRibbon, TfrmALNail>(model::TSkarvelApplication::ALNail));
}

} // namespace modules::connection
