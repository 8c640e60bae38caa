// The beam strengthening module as the main window opens it, for the tests of its forms and report:
// a new position at its defaults, the ribbon and the main form created, Init, shown.
#pragma once

#include "app/frame/app_ribbon_form.h"
#include "app/tests/drawing_fixture.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/strengthening/ba_position.h"
#include "model/project/skarvel_project.h"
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
class BAModule : public app::testing::DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
        model::TSkarvelProject& project = *model::dmSkarvel->Project();
        project.ProgramOptions().SetDesign(engineering::tcdEC_DE);
        position = project.Positions().NewBAPosition();
        position->InitDefaultValues();
        project.SetCurrentPosition(position);
        project.SetChanged(false);
        project.SetOnChange([this](std::int32_t aCode, bool) {
            codes.push_back(aCode);
            if (form != nullptr)
                form->NotifyChange(aCode);
            if (ribbon != nullptr)
                ribbon->NotifyChange(aCode);
        });
    }
    void TearDown() override
    {
        model::dmSkarvel->Project()->SetOnChange(nullptr);
        form.reset();
        ribbon.reset();
        DrawingTest::TearDown();
    }

    void open()
    {
        ribbon = app::TfrmCustom::Create<TfrmBARibbon>();
        ribbon->BindPrintPreview(&mainPreview);
        form = app::TfrmCustom::Create<TfrmBA>();
        form->setGeometry(0, 0, 1024, 707);
        form->Init();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get(), 5000));
        QApplication::setActiveWindow(form.get());
        ribbon->FirstPageAction()->trigger();
    }

    static model::TSkarvelProject& project() { return *model::dmSkarvel->Project(); }
    static void queue(std::int32_t aCode) { project().QueueNotifyChange(aCode, true); }

    QString panel(const char* aName) const
    {
        return form->FormResult()->findChild<QLabel*>(QLatin1String(aName))->text();
    }
    QStringList grid() const
    {
        QStringList rows;
        for (int row = 0; row < form->grdMessages()->count(); ++row)
            rows << form->grdMessages()->item(row)->text();
        return rows;
    }
    // A result of the list other than the current one, plausible or not as asked; null when none.
    model::ba::TBAResult* another(bool aPlausible) const
    {
        for (model::ba::TBAResult* r : position->ResultList())
            if (r != position->CurrentResult() && r->IsPlausible == aPlausible)
                return r;
        return nullptr;
    }

    model::TBAPosition* position = nullptr;
    std::unique_ptr<TfrmBARibbon> ribbon;
    std::unique_ptr<TfrmBA> form;
    QAction mainPreview;
    Codes codes;
};

} // namespace modules::strengthening::testing
