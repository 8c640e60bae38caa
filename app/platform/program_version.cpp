// The version the build gives the program.
#include "app/platform/program_version.h"

namespace app {

QString ProgramVersion()
{
    return QStringLiteral(VYX_PROGRAM_VERSION);
}

} // namespace app
