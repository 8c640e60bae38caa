// The registration of the beam strengthening module.
#include "modules/strengthening/register_module.h"

#include "app/frame/module_registry.h"
#include "modules/strengthening/forms/ba_form.h"
#include "modules/strengthening/forms/ba_ribbon_form.h"

namespace modules::strengthening {

void RegisterModule()
{
    // The chooser draws the module's card itself.
    app::TModuleRegistry::Instance().Register(
        app::MakeModuleDescriptor<TfrmBARibbon, TfrmBA>(model::TSkarvelApplication::BA));
}

} // namespace modules::strengthening
