// The registration of the general connection modules with the frame's module registry; the program
// calls it before the frame starts.
#pragma once

namespace modules::connection {

// Hands the descriptors of the general connection with screws (AL) and with nails (ALNail) to
// app::TModuleRegistry.
void RegisterModule();

} // namespace modules::connection
