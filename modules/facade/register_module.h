// The registration of the facade module with the frame's module registry; the program calls it
// before the frame starts.
#pragma once

namespace modules::facade {

// Hands the descriptor of the facade module to app::TModuleRegistry.
void RegisterModule();

} // namespace modules::facade
