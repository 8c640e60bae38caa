// The common module.
#include "reportlib/print/module_common.h"

namespace reportlib {

TModule_Common::TModule_Common(TModuleRegistry& registry) : TCustomPrintModule(registry)
{
    LoadTemplate(ModuleName());
}

} // namespace reportlib
