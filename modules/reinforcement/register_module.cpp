// The registration of the reinforcement modules: the notch and the support reinforcement, and the
// main and secondary beam joint.
#include "modules/reinforcement/register_module.h"

#include "app/frame/module_registry.h"
#include "modules/reinforcement/forms/ak_form.h"
#include "modules/reinforcement/forms/ak_ribbon_form.h"
#include "modules/reinforcement/forms/av_form.h"
#include "modules/reinforcement/forms/av_ribbon_form.h"
#include "modules/reinforcement/forms/hn_form.h"
#include "modules/reinforcement/forms/hn_ribbon_form.h"

namespace modules::reinforcement {

void RegisterModule()
{
    app::TModuleRegistry::Instance().Register(
        app::MakeModuleDescriptor<TfrmAKRibbon, TfrmAK>(model::TSkarvelApplication::AK));
    app::TModuleRegistry::Instance().Register(
        app::MakeModuleDescriptor<TfrmAVRibbon, TfrmAV>(model::TSkarvelApplication::AV));
    app::TModuleRegistry::Instance().Register(
        app::MakeModuleDescriptor<TfrmHNRibbon, TfrmHN>(model::TSkarvelApplication::HN));
}

} // namespace modules::reinforcement
