// What the tests of the modules' main forms and ribbons share: a new position of the module opened as
// the main window opens it (ribbon form first, then the main form, Init, shown, the ribbon's first
// page), with every code of the project's change queue recorded and handed to the main form and then
// the ribbon form.
#pragma once

#include "app/frame/app_ribbon_form.h"
#include "app/tests/drawing_fixture.h"
#include "model/dm_skarvel.h"
#include "model/project/skarvel_project.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <memory>
#include <vector>

namespace modules::frame::testing {

// The rows of a main form's message grid, in order.
template <class TForm> QStringList MessageRows(const TForm& aForm)
{
    QStringList rows;
    for (int row = 0; row < aForm.grdMessages()->count(); ++row)
        rows << aForm.grdMessages()->item(row)->text();
    return rows;
}

// Records every code of the project's change queue in aCodes and hands it to the forms in the order
// given, as the main window does; a form not created yet is passed over.
template <class... TForms>
void RecordChanges(std::vector<std::int32_t>& aCodes, const std::unique_ptr<TForms>&... aForms)
{
    model::dmSkarvel->Project()->SetOnChange([&aCodes, &aForms...](std::int32_t aCode, bool) {
        aCodes.push_back(aCode);
        ((aForms != nullptr ? aForms->NotifyChange(aCode) : void()), ...);
    });
}

template <class TForm, class TRibbon, class TPosition> class MainFormTest : public app::testing::DrawingTest
{
protected:
    // A new position of the module with its defaults, in the project.
    virtual TPosition* NewPosition(model::TSkarvelProject& aProject) = 0;

    void SetUp() override
    {
        DrawingTest::SetUp();
        model::TSkarvelProject& project = *model::dmSkarvel->Project();
        project.ProgramOptions().SetDesign(engineering::tcdEC_DE);
        position = NewPosition(project);
        project.SetCurrentPosition(position);
        project.SetChanged(false);
        RecordChanges(codes, form, ribbon);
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

    QStringList grid() const { return MessageRows(*form); }

    TPosition* position = nullptr;
    std::unique_ptr<TRibbon> ribbon;
    std::unique_ptr<TForm> form;
    // The main window's print preview, which the ribbon's button follows.
    QAction mainPreview;
    std::vector<std::int32_t> codes;
};

} // namespace modules::frame::testing
