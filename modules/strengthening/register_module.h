// The registration of the beam strengthening module with the frame's module registry.
#pragma once

namespace modules::strengthening {

// Called once by the program before the frame starts.
void RegisterModule();

} // namespace modules::strengthening
