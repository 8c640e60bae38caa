// The registration of the on-rafter modules with the frame's module registry; the program calls it
// before the frame starts.
#pragma once

namespace modules::onrafter {

// Hands the descriptors of the on-rafter modules to app::TModuleRegistry.
void RegisterModule();

} // namespace modules::onrafter
