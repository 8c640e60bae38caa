// What the tests of the on-rafter main forms and ribbons share: the frame's fixture of a shear and
// suction pair module over a new position of the screw or the nail module.
#pragma once

#include "model/dm_skarvel.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/tests/schub_sog_module_fixture.h"
#include "modules/onrafter/forms/ad_form.h"
#include "modules/onrafter/forms/ad_ribbon_form.h"
#include "modules/onrafter/forms/tests/ad_new_position.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <memory>
#include <type_traits>
#include <vector>

namespace modules::onrafter::testing {

template <class TForm, class TRibbon, class TPosition>
class ModuleTest : public frame::testing::SchubSogModuleTest<TForm, TRibbon, TPosition>
{
protected:
    TPosition* NewPosition(model::TSkarvelProject& aProject) override
    {
        return NewDesignablePosition<TPosition>(aProject);
    }
};

using ADModule = ModuleTest<TfrmAD, TfrmADRibbon, model::TADPosition>;
using ADNailModule = ModuleTest<TfrmADNail, TfrmADNailRibbon, model::TADNailPosition>;
using Codes = std::vector<std::int32_t>;

} // namespace modules::onrafter::testing
