// The registration of the on-rafter modules.
#include "modules/onrafter/register_module.h"

namespace modules::onrafter {

void RegisterModule()
{
    // The module forms do not exist yet: nothing to register.
}

} // namespace modules::onrafter
