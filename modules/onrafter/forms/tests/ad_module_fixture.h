// What the tests of the on-rafter main forms and ribbons share: the frame's fixture of a shear and
// suction pair module over a new position of the screw or the nail module.
#pragma once

#include "model/dm_skarvel.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/tests/schub_sog_module_fixture.h"
#include "modules/onrafter/forms/ad_form.h"
#include "modules/onrafter/forms/ad_ribbon_form.h"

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
        TPosition* position = nullptr;
        if constexpr (std::is_same_v<TPosition, model::TADPosition>) {
            position = aProject.Positions().NewADPosition();
            position->InitDefaultValues();
        } else {
            position = aProject.Positions().NewADNailPosition();
            position->InitDefaultValues();
            // The shipped nail is 6 mm thick: EN 1995-1-1 (8.18) asks 42 mm of the counter batten,
            // more than the default 40 mm, so the build-up has 60 mm counter battens on a firmer
            // insulation board and the design is plausible.
            position->Konterlattung().FHoehe = 60;
            position->Daemmstoff().FDruckfestigkeit = 0.12;
        }
        return position;
    }
};

using ADModule = ModuleTest<TfrmAD, TfrmADRibbon, model::TADPosition>;
using ADNailModule = ModuleTest<TfrmADNail, TfrmADNailRibbon, model::TADNailPosition>;
using Codes = std::vector<std::int32_t>;

} // namespace modules::onrafter::testing
