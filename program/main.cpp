// Entry point of the VyxSkarvel program: registers the design modules it links, then runs the frame.
#include "app/frame/skarvel_program.h"
#include "app/frame_units.h"

#if VYX_WITH_MODULE_ONRAFTER
#include "modules/onrafter/register_module.h"
#endif
#if VYX_WITH_MODULE_CONNECTION
#include "modules/connection/register_module.h"
#endif
#if VYX_WITH_MODULE_REINFORCEMENT
#include "modules/reinforcement/register_module.h"
#endif
#if VYX_WITH_MODULE_STRENGTHENING
#include "modules/strengthening/register_module.h"
#endif
#if VYX_WITH_MODULE_FACADE
#include "modules/facade/register_module.h"
#endif

#include <QApplication>

namespace {

// Each module library hands its descriptors to the frame's module registry.
void RegisterModules()
{
#if VYX_WITH_MODULE_ONRAFTER
    modules::onrafter::RegisterModule();
#endif
#if VYX_WITH_MODULE_CONNECTION
    modules::connection::RegisterModule();
#endif
#if VYX_WITH_MODULE_REINFORCEMENT
    modules::reinforcement::RegisterModule();
#endif
#if VYX_WITH_MODULE_STRENGTHENING
    modules::strengthening::RegisterModule();
#endif
#if VYX_WITH_MODULE_FACADE
    modules::facade::RegisterModule();
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    RegisterModules();
    QApplication application(argc, argv);
    app::TSkarvelProgram program;
    app::AddFrameUnits(program);
    program.Start(application, QApplication::arguments().mid(1));
    const int result = program.Exec();
    program.Shutdown();
    return result;
}
