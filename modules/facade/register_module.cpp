// The registration of the facade module.
#include "modules/facade/register_module.h"

namespace modules::facade {

void RegisterModule()
{
    // The module forms do not exist yet: nothing to register.
}

} // namespace modules::facade
