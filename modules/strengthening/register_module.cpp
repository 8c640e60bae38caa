// The registration of the beam strengthening module: nothing is registered until the module has its
// forms.
#include "modules/strengthening/register_module.h"

namespace modules::strengthening {

void RegisterModule() {}

} // namespace modules::strengthening
