// The beam strengthening module as the main window opens it, for the tests of its forms and report:
// a new position at its defaults, the ribbon and the main form created, Init, shown.
#pragma once

#include "app/frame/app_ribbon_form.h"
#include "app/tests/drawing_fixture.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/strengthening/ba_position.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/tests/main_form_fixture.h"
#include "modules/strengthening/forms/ba_form.h"
#include "modules/strengthening/forms/ba_ribbon_form.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <memory>
#include <vector>

namespace modules::strengthening::testing {

using Codes = std::vector<std::int32_t>;

// A new beam strengthening position (its defaults) opened as the main window opens a module: ribbon
// form first, then the main form, Init, shown; every queued code goes to the main form, then the
// ribbon.
class BAModule : public frame::testing::MainFormTest<TfrmBA, TfrmBARibbon, model::TBAPosition>
{
protected:
    // In English.
    model::TBAPosition* NewPosition(model::TSkarvelProject& aProject) override
    {
        model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
        model::TBAPosition* created = aProject.Positions().NewBAPosition();
        created->InitDefaultValues();
        return created;
    }

    QString panel(const char* aName) const
    {
        return form->FormResult()->findChild<QLabel*>(QLatin1String(aName))->text();
    }
    // A result of the list other than the current one, plausible or not as asked; null when none.
    model::ba::TBAResult* another(bool aPlausible) const
    {
        for (model::ba::TBAResult* r : position->ResultList())
            if (r != position->CurrentResult() && r->IsPlausible == aPlausible)
                return r;
        return nullptr;
    }
};

} // namespace modules::strengthening::testing
