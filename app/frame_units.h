// The units of the frame that join its parts at start-up: the main window's services (information,
// options, print preview, usage statistics, update client) and the statistics and update units.
#pragma once

namespace app {

class TSkarvelProgram;

// Adds the units of the frame (statistics, update client) to a program, in their order, and sets
// the main window's services.
void AddFrameUnits(TSkarvelProgram& aProgram);

} // namespace app
