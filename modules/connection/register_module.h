// The registration of the general connection modules with the frame's module registry; the program
// calls it before the frame starts.
#pragma once

namespace modules::connection {

// Hands the descriptor of the general connection with screws (AL) to app::TModuleRegistry.
void RegisterModule();

} // namespace modules::connection
