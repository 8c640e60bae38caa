// What the tests of the on-rafter main forms and ribbons share: a new position of the module opened
// as the main window opens it (ribbon form first, then the main form, Init, shown, the ribbon's first
// page), with every code of the project's change queue recorded and handed to the main form and then
// the ribbon form.
#pragma once

#include "app/frame/app_ribbon_form.h"
#include "app/tests/drawing_fixture.h"
#include "model/dm_skarvel.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/project/skarvel_project.h"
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

template <class TForm, class TRibbon, class TPosition> class ModuleTest : public app::testing::DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        model::TSkarvelProject& project = *model::dmSkarvel->Project();
        project.ProgramOptions().SetDesign(engineering::tcdEC_DE);
        if constexpr (std::is_same_v<TPosition, model::TADPosition>) {
            position = project.Positions().NewADPosition();
            position->InitDefaultValues();
        } else {
            position = project.Positions().NewADNailPosition();
            position->InitDefaultValues();
            // The shipped nail is 6 mm thick: EN 1995-1-1 (8.18) asks 42 mm of the counter batten,
            // more than the default 40 mm, so the build-up has 60 mm counter battens on a firmer
            // insulation board and the design is plausible.
            position->Konterlattung().FHoehe = 60;
            position->Daemmstoff().FDruckfestigkeit = 0.12;
        }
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
        model::TSkarvelProject& project = *model::dmSkarvel->Project();
        project.SetOnChange(nullptr);
        form.reset();
        ribbon.reset();
        project.ProgramOptions().SetDesign(engineering::tcdEC_DE);
        DrawingTest::TearDown();
    }

    // As the main window opens a module; the codes Init queues are handled at once.
    void open()
    {
        ribbon = app::TfrmCustom::Create<TRibbon>();
        ribbon->BindPrintPreview(&mainPreview);
        form = app::TfrmCustom::Create<TForm>();
        form->setGeometry(0, 0, 1024, 707);
        form->Init();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get(), 5000));
        QApplication::setActiveWindow(form.get());
        ribbon->FirstPageAction()->trigger();
    }

    static model::TSkarvelProject& project() { return *model::dmSkarvel->Project(); }
    static void queue(std::int32_t aCode) { project().QueueNotifyChange(aCode, true); }

    QStringList grid() const
    {
        QStringList rows;
        for (int row = 0; row < form->grdMessages()->count(); ++row)
            rows << form->grdMessages()->item(row)->text();
        return rows;
    }

    TPosition* position = nullptr;
    std::unique_ptr<TRibbon> ribbon;
    std::unique_ptr<TForm> form;
    // The main window's print preview, which the ribbon's button follows.
    QAction mainPreview;
    std::vector<std::int32_t> codes;
};

using ADModule = ModuleTest<TfrmAD, TfrmADRibbon, model::TADPosition>;
using ADNailModule = ModuleTest<TfrmADNail, TfrmADNailRibbon, model::TADNailPosition>;
using Codes = std::vector<std::int32_t>;

} // namespace modules::onrafter::testing
