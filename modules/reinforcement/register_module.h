// The registration of the reinforcement modules with the frame's module registry.
#pragma once

namespace modules::reinforcement {

// Called once by the program before the frame starts.
void RegisterModule();

} // namespace modules::reinforcement
