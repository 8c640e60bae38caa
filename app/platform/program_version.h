// The program's version, as the build stamps it.
#pragma once

#include <QString>

namespace app {

// "major.minor.patch" of the program file.
QString ProgramVersion();

} // namespace app
