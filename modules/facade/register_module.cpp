// The registration of the facade module.
#include "modules/facade/register_module.h"

#include "app/frame/module_registry.h"
#include "modules/facade/forms/fd_form.h"
#include "modules/facade/forms/fd_ribbon_form.h"

namespace modules::facade {

void RegisterModule()
{
    // No chooser card: facade positions open from project files.
    app::TModuleRegistry::Instance().Register(
        app::MakeModuleDescriptor<TfrmFDRibbon, TfrmFD>(model::TSkarvelApplication::FD));
}

} // namespace modules::facade
