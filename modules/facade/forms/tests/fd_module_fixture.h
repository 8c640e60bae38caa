// What the tests of the facade main form, ribbon and report share: the frame's fixture of a shear and
// suction pair module over a new facade position with its defaults.
#pragma once

#include "model/positions/facade/fd_position.h"
#include "modules/facade/forms/fd_form.h"
#include "modules/facade/forms/fd_ribbon_form.h"
#include "modules/frame/tests/schub_sog_module_fixture.h"

namespace modules::facade::testing {

class FDModuleTest : public frame::testing::SchubSogModuleTest<TfrmFD, TfrmFDRibbon, model::TFDPosition>
{
protected:
    model::TFDPosition* NewPosition(model::TSkarvelProject& aProject) override
    {
        model::TFDPosition* position = aProject.Positions().NewFDPosition();
        position->InitDefaultValues();
        return position;
    }
};

} // namespace modules::facade::testing
